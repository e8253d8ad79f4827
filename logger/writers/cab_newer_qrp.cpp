// The newer Cabrillo writer's group of the QRP ARCI contests and Run For The
// Bacon, with the layouts of the EPC PSK63, FELD HELL, KDR, MSSTVS and NNY
// contests that leave it after the mode step.
#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/writers/cab_newer.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab3;

namespace {

// Contest 101's third received item: a power ending in "W" as it is, else a
// number in five digits.
std::string arciReceived(Qso& q) {
  const std::string t = ucase(q.trimmed(76, 80));
  return endsWith(t, "W") ? t : formatPattern(t, "0####");
}

// The layout of the group: sent report, sent number, the further item of
// the entry line, received call, report, exchange and number.
Items qrpGroup(Src sentNumber, Src received) {
  return {{44, T(40, 42)}, {48, sentNumber}, {53, K(Kind::CN62)}, {59, kCallAsItStands}, {72, T(52, 54)},
          {76, C(58, 61)}, {81, received}};
}

const std::vector<Row> kQrpLayouts = {
    {"Fall QSO Party and the sprints", "101", nullptr, qrpGroup(C(45, 48), F(arciReceived))},
    {"Run For The Bacon", "246", nullptr, qrpGroup(K(Kind::TXExch), C(76, 80))},
    // The entry class first each way, as the entry line receives it.
    {"Newcomer's Run", "173", nullptr,
     {{44, C(45, 48)}, {49, T(40, 42)}, {53, K(Kind::CN62)}, {59, kCallAsItStands}, {72, T(52, 54)},
      {76, C(58, 61)}, {81, C(76, 80)}}},
    {"QRP ARCI", "102 103 108 109 146 217", nullptr, qrpGroup(C(45, 48), C(76, 80))},
};

// The sent exchange of 228: the box while it is shown, else the log's number.
std::string msstvsSent(Qso& q) {
  return q.run.txVisible ? q.run.txExch : formatPattern(q.trimmed(40, 43), "000#");
}
// The own KDR number: the sent-exchange box shows it after "KDR" (the line
// keeps the box cut to seven); the number alone is sent, as it is received.
std::string kdrSent(Qso& q) {
  std::string t = trim(q.run.txVisible ? q.run.txExch : q.trimmed(44, 50));
  if (startsWith(ucase(t), "KDR")) t.erase(0, 3);
  return t;
}
// A received number, or the fall-back columns while it is empty.
std::string epcReceived(Qso& q) {
  const std::string t = q.trimmed(79, 82);
  return t.empty() ? q.trimmed(58, 65) : t;
}
std::string feldReceived(Qso& q) {
  const std::string t = q.trimmed(76, 80);
  return t.empty() ? q.trimmed(58, 64) : t;
}

const std::vector<Row> kDigitalLayouts = {
    {"KDR", "227", nullptr,
     {{45, T(40, 42)}, {49, F(kdrSent)}, {56, kCallAsItStands}, {70, T(52, 54)}, {74, T(57, 62)}}},
    {"NNY", "232", nullptr,
     {{44, T(40, 42)}, {48, T(45, 47)}, {53, kCallAsItStands}, {67, T(52, 54)}, {71, T(58, 61)}}},
    {"MSSTVS", "228", nullptr,
     {{45, T(45, 47)}, {49, F(msstvsSent)}, {57, kCallAsItStands}, {70, T(52, 54)}, {74, T(76, 81)}}},
    {"EPC PSK63", "215", nullptr,
     {{45, T(40, 42)}, {49, C(44, 51), "000#"}, {58, kCallAsItStands}, {71, T(54, 56)}, {75, F(epcReceived), "000#"}}},
    {"FELD HELL", "216", nullptr,
     {{45, T(40, 42)}, {49, C(45, 50)}, {56, kCallAsItStands}, {70, T(52, 54)}, {74, F(feldReceived)}}},
};

std::string groupMode(const Qso& q) {
  return convertMode(q.mode(), {{"SSB", "PH"}, {"PSK HS DIG", "DG"}});
}

}  // namespace

void Writers::PrintQrpGroup3(Qso& q) {
  const std::string& cn = q.run.contest;
  if (contestIs(cn, "215 216 227 228 232")) {
    PrintDigitalGroup3(q);
    return;
  }
  // The Milliwatt Field Day sends no further item: its box is emptied (a
  // code write, so its handlers run) before each line.
  if (cn == "109") {
    app.main().CN62.setText("");
    q.run.cn62 = app.main().CN62.text();
  }
  if (const Row* r = pick(kQrpLayouts, q)) writeLine(q, groupMode(q), r->items);
}

void Writers::PrintDigitalGroup3(Qso& q) {
  const std::string& cn = q.run.contest;
  std::string mode = groupMode(q);
  if (cn == "228") mode = convertMode(q.mode(), {{"RTY", "RY"}, {"STV", "TV"}, {"PSK P31 P63", "PM"}, {"AMT", "AM"}});
  if (cn == "232") mode = convertMode(q.mode(), {{"RTY", "RY"}, {"SSB", "PH"}, {"PSK HS DIG", "DG"}});
  // The EPC PSK63 party's file, of the older format (no DG), writes every
  // QSO RY as its sponsor asks
  // (http://lists.contesting.com/pipermail/na-user/2006-September/002881.html).
  if (cn == "215") mode = "RY";
  if (const Row* r = pick(kDigitalLayouts, q)) writeLine(q, mode, r->items);
}

}  // namespace tov::writers
