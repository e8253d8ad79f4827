// The newer Cabrillo writer's layouts with two sent items, the worked call
// and two received items: Field Day and the TRC DX Contest; the ARRL 10-Meter
// and DX contests with SYLRA, the NAQCC European Sprint and the CIS QPSK63
// contest; and the CQMMDX contest.
#include "logger/core/app.h"
#include "logger/writers/cab_newer.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab3;

namespace {

constexpr std::string_view kNorthAmerica = "W VE KL7 KH6";
bool northAmerican(const Qso& q) { return isWordOfList(q.slot(15), kNorthAmerica); }

// Contest 12's sent exchange (the own state or province, or a DX station's
// power): columns 45-50 of the log line. A line that holds the report there
// as well, as the save wrote them before it kept the sent exchange, takes the
// text of the sent-exchange box.
std::string sentExchangeBox(Qso& q) {
  std::string t = q.trimmed(45, 50);
  return t == q.trimmed(40, 44) ? trim(q.run.txExch) : t;
}

// Contest 12's received item from abroad: columns 58-61 less a final "!".
std::string dxReceived(Qso& q) {
  std::string t = q.trimmed(58, 61);
  if (endsWith(t, "!")) t.pop_back();
  return t;
}

const std::vector<Row> kFieldDay = {
    {"Field Day and TRC", "01 254", nullptr,
     {{45, T(40, 42)}, {49, T(45, 47)}, {56, kCall}, {70, T(52, 54)}, {74, T(58, 61)}}},
};

bool tenMeterDx(const Qso& q) { return q.run.contest == "02" && !northAmerican(q); }
constexpr Src kSentExchangeBox = F(sentExchangeBox);

// Contest 02's received item: a DX station's serial stands at columns
// 76-79; a line without it holds the state or province at 58-60.
std::string tenMeterReceived(Qso& q) {
  const std::string c = q.cols(76, 76);
  return c.empty() || c == " " ? q.trimmed(58, 60) : q.trimmed(76, 79);
}
constexpr Src kTenMeterReceived = F(tenMeterReceived);

const std::vector<Row> kTwoEachWay = {
    {"10 m abroad: sent item right-aligned", "02", tenMeterDx,
     {{45, T(40, 42)}, {49, T(45, 47), nullptr, 6}, {56, kCall}, {70, T(52, 54)}, {74, kTenMeterReceived, nullptr, 4}}},
    {"10 m", "02", nullptr,
     {{45, T(40, 42)}, {49, T(45, 47)}, {56, kCall}, {70, T(52, 54)}, {74, kTenMeterReceived, nullptr, 4}}},
    {"ARRL DX from W, VE, KL7 and KH6", "12", northAmerican,
     {{45, T(40, 42)}, {49, kSentExchangeBox}, {56, kCall}, {70, T(52, 54)}, {74, T(76, 79)}}},
    {"ARRL DX abroad", "12", nullptr,
     {{45, T(40, 42)}, {49, kSentExchangeBox}, {56, kCall}, {70, T(52, 54)}, {74, F(dxReceived)}}},
    {"SYLRA", "258", nullptr,
     {{45, T(40, 42)}, {49, T(45, 47)}, {56, kCall}, {70, T(52, 54)}, {74, T(76, 79)}}},
    {"NAQCC Europe", "260", nullptr,
     {{44, T(40, 42)}, {48, T(45, 47)}, {53, K(Kind::CN62)}, {59, kCall}, {72, T(52, 54)}, {76, T(58, 62)},
      {81, T(76, 80)}}},
    {"CIS QPSK63", "268", nullptr,
     {{45, T(40, 42)}, {49, T(45, 48)}, {56, kCall}, {70, T(52, 54)}, {74, T(58, 61)}}},
};

// Each way the report and the continent (with the own class letter).
const Items kMixedMode = {{45, T(47, 49)}, {49, T(40, 43)}, {56, kCall}, {70, T(52, 54)}, {74, T(58, 61)}};

void writeRow(const std::vector<Row>& rows, Qso& q, const std::string& mode) {
  if (const Row* r = pick(rows, q)) writeLine(q, mode, r->items);
}

}  // namespace

// Field Day counts every digital mode alike; its file takes the format's
// codes, RY for RTTY and DG for every other digital mode.
void Writers::PrintFieldDay3(Qso& q) { writeRow(kFieldDay, q, convertMode(q.mode(), {{"SSB", "PH"}})); }

// The CIS QPSK63 file is of the older format, whose one digital code is RY
// (it has no DG); the contest is one of QPSK63 alone.
void Writers::PrintTwoEachWay3(Qso& q) {
  const std::string mode = q.run.contest == "268" ? std::string("RY") : convertMode(q.mode(), {{"SSB", "PH"}});
  writeRow(kTwoEachWay, q, mode);
}

void Writers::PrintMixedMode3(Qso& q) { writeLine(q, q.mode3(), kMixedMode); }

}  // namespace tov::writers
