// The name-and-location QSO layouts of the older Cabrillo writer, with their
// two mode converters.
#include "logger/core/app.h"
#include "logger/writers/cab_older.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab;

namespace {

constexpr Src kName = V(Val::RecName);
constexpr Src kLoc = V(Val::RecLoc);
constexpr Src kMode = V(Val::SentExch);  // the converted mode

// Contest 181's sent state, province or prefix: the text after the own name
// in the log line; a line saved without it takes the box's text.
std::string sentState181(Qso& q) {
  const std::string t = trim(mid(q.w, 89, 12));
  return t.empty() ? q.run.cn62 : t;
}

// Contest 124's own state; a station without a state in its station data
// sends the country its sent-exchange box holds.
std::string ownPlace124(Qso& q) {
  return trim(q.run.slot10).empty() ? trim(q.run.txExch) : q.run.slot10;
}

// The own name and `place` sent; the name and location received.
Items ownNameAndPlace(Src place) { return {{47, K(Kind::NameBox)}, {58, place}, {62, kCall}, {78, kName}, {89, kLoc}}; }

const std::vector<Row> kNameLayouts = {
    {"own name and state", "17", nullptr, ownNameAndPlace(K(Kind::Slot10))},
    {"own name and state or country", "124", nullptr, ownNameAndPlace(F(ownPlace124))},
    // The own member number or power stands in CN62.
    {"name, state and number or power each way", "117", nullptr,
     {{47, K(Kind::NameBox)}, {58, K(Kind::Slot10)}, {62, K(Kind::CN62)}, {69, kCall}, {85, kName}, {96, kLoc},
      {101, T(76, 81)}}},
    {"own name and sent location", "218", nullptr,
     {{44, K(Kind::NameBox)}, {58, T(40, 43)}, {63, kCall}, {76, kName}, {89, kLoc}}},
    {"sent exchange and texts by position", "181", nullptr,
     {{45, K(Kind::TXExchCaps)}, {47, T(76, 87)}, {60, F(sentState181)}, {64, kCall}, {78, C(55, 55)},
      {80, C(40, 50)}, {91, C(58, 61)}}},
};

}  // namespace

void Writers::NotmyNum124(std::string& myNumb) {
  if (myNumb == "SSB") myNumb = "PH";
  if (myNumb == "RTY") myNumb = "RY";
  if (myNumb == "PSK" || myNumb == "DIG") myNumb = "DG";
}

void Writers::myNum124(std::string& myNumb) {
  if (myNumb == "P31") myNumb = "31";
  if (myNumb == "P63") myNumb = "63";
  if (myNumb == "PSK") myNumb = "31";
}

void Writers::PrintNameQSO(Qso& q) {
  const std::string& cn = app.st.ContestNumber;
  std::string mode = q.trimmed(7, 9);
  if (cn == "124") myNum124(mode);
  else NotmyNum124(mode);
  q[Val::SentExch] = mode;
  q[Val::RecName] = q.trimmed(45, 55);
  if (cn == "124") q[Val::RecLoc] = q.trimmed(58, 61);
  else {
    const std::string dx = q.trimmed(76, 78);
    q[Val::RecLoc] = dx == "DX" ? dx : q.trimmed(58, 61);
  }
  const Row* row = pick(kNameLayouts, cn, q);
  if (!row) return;
  writeCommon(q, cn == "181" ? q.cols(7, 9) : mode);
  writeItems(q, row->items);
  q.out.end();
}

}  // namespace tov::writers
