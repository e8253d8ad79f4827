// The newer Cabrillo writer's layouts of the AOEC 160 m, FSK441, XCW, CDX,
// CWO and CQ-WE contests (one mode rule), the SPAR Winter Field Day and the
// TARA Grid Dip contest.
#include "logger/core/app.h"
#include "logger/writers/cab_newer.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab3;

namespace {

// Tested in order: 223; 267 or 239; 251; the group layout of 202 and 212.
const std::vector<Row> kSerialGroup = {
    {"XCW", "223", nullptr, {{45, T(40, 42)}, {50, T(45, 49)}, {56, kCall}, {70, T(52, 54)}, {75, T(58, 62)}}},
    {"CWO", "267", nullptr,
     {{45, T(40, 42), "00#"}, {49, K(Kind::NameBox)}, {60, kCall}, {73, T(69, 71), "00#"}, {78, T(58, 67)}}},
    // Each way the name, the location code and the two-digit years: the line
    // keeps the code before the years, as the operator types them.
    {"CQ-WE", "239", nullptr,
     {{44, K(Kind::NameBox)}, {55, T(40, 43)}, {60, T(44, 45)}, {63, kCall}, {76, T(47, 56)}, {87, T(58, 61)},
      {92, T(62, 63)}}},
    {"CDX", "251", nullptr,
     {{45, T(40, 42)}, {49, T(45, 47), "0###"}, {56, kCall}, {70, T(52, 54)}, {74, T(76, 78), "0###"}}},
    // Each way the report and the serial.
    {"group", "202 212", nullptr,
     {{45, T(45, 48)}, {50, T(40, 43), "000#"}, {56, kCall}, {70, T(52, 55)}, {75, T(76, 79), "000#"},
      {81, C(80, 81)}}},
};

// The category and the temperature are two items each way: each written
// whole, the temperature one blank after the category.
const Items kWinterFieldDay = {{44, T(40, 42)}, {48, T(45, 47)}, {0, T(48, 54)}, {56, kCall},
                               {69, T(55, 57)}, {73, T(60, 63)}, {0, T(64, 72)}};

// The call as it stands: twelve characters.
const Items kGridDip = {{44, C(39, 42)}, {49, K(Kind::TXExch)}, {60, C(27, 38)}, {73, C(58, 61)}, {78, C(43, 53)}};

}  // namespace

void Writers::PrintSerialGroup3(Qso& q) {
  std::string mode = convertMode(q.mode(), {{"SSB", "PH"}, {"DIG PSK", "DG"}});
  if (q.run.contest == "251") mode = convertMode(mode, {{"DG", "RY"}});
  if (const Row* r = pick(kSerialGroup, q)) writeLine(q, mode, r->items);
}

void Writers::PrintMicrowave3(Qso& q) { writeLine(q, q.mode(), kWinterFieldDay); }

void Writers::PrintGridDip3(Qso& q) { writeLine(q, convertMode(q.mode(), {{"RTY", "RY"}, {"PSK", "PS"}}), kGridDip); }

}  // namespace tov::writers
