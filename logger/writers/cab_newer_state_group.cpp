// The newer Cabrillo writer's layouts of the VK Shires, John Moyle,
// Remembrance Day, OSPOTA, UN DX, ZeroLand and Arizona contests, and of the
// UBA Spring Contest.
#include "logger/core/app.h"
#include "logger/writers/cab_newer.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab3;

namespace {

// UN DX: the received number when it reads as one other than 0, else the
// received exchange.
std::string unDxReceived(Qso& q) {
  return val(q.trimmed(76, 79)) != 0 ? q.trimmed(76, 79) : q.trimmed(58, 61);
}

// Arizona: the county the line keeps as AZ and its three letters (AZMCP)
// goes on the Cabrillo line as the three letters the station sends; a
// state, province or DX as it stands.
std::string azPlace(const std::string& t) { return t.size() == 5 && startsWith(t, "AZ") ? t.substr(2) : t; }
std::string azSent(Qso& q) { return azPlace(q.trimmed(40, 44)); }
std::string azReceived(Qso& q) { return azPlace(q.trimmed(58, 62)); }
// The report sent, which the line does not keep: the default of the mode.
std::string azSentReport(Qso& q) { return isWordOfList(q.mode(), "PH SSB FM AM") ? "59" : "599"; }

Items group(Src received) {
  return {{45, T(40, 42)}, {49, C(45, 48)}, {56, kCallAsItStands}, {70, T(52, 54)}, {74, received}};
}

const std::vector<Row> kStateGroup = {
    // https://www.azqsoparty.org/rules (2020): each station sends the report
    // and its county (Arizona) or its state, province or DX; the received
    // report in the columns the line kept the year of the older exchange, so
    // that a line of that exchange still writes what it holds.
    {"Arizona", "244", nullptr,
     {{45, F(azSentReport)}, {49, F(azSent)}, {56, kCallAsItStands}, {70, T(47, 56)}, {74, F(azReceived)}}},
    {"ZeroLand: six received columns", "262", nullptr, group(T(58, 63))},
    {"UN DX", "248", nullptr, group(F(unDxReceived))},
    // The line keeps the serial before the report; each way the report
    // comes first.
    {"John Moyle and Remembrance Day", "241 242", nullptr,
     {{45, T(45, 48)}, {49, T(40, 42)}, {56, kCallAsItStands}, {70, T(52, 54)}, {74, T(58, 61)}}},
    {"group", "240 247", nullptr, group(T(58, 61))},
};

// The section the serial caption ends with, for a Belgian station.
std::string ubaSection(Qso& q) {
  const std::string p = q.slot(15);
  return p == "ON" || p == "ON!" ? right(q.run.nextSerial, 3) : std::string("-");
}

const Items kUba = {{45, T(45, 47)}, {49, C(39, 42), "000#"}, {54, F(ubaSection)}, {57, kCallAsItStands},
                    {71, T(52, 54)}, {75, T(76, 79), "000#"}, {80, C(58, 61)}};

}  // namespace

void Writers::PrintStateGroup3(Qso& q) {
  const std::string mode = q.run.contest == "247"
                               ? convertMode(q.mode(), {{"SSB", "PH"}, {"DIG RTY PSK", "RY"}})
                               : convertMode(q.mode(), {{"SSB FM AM", "PH"}, {"DIG RTY PSK", "RY"}});
  if (const Row* r = pick(kStateGroup, q)) writeLine(q, mode, r->items);
}

void Writers::PrintSentSection3(Qso& q) { writeLine(q, convertMode(q.mode(), {{"SSB", "PH"}}), kUba); }

}  // namespace tov::writers
