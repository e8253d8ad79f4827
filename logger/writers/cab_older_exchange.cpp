// The general exchange QSO layout of the older Cabrillo writer and its
// variants: the mode code, the received-exchange width, the sent and received
// exchanges, then the line as sent part, received part and ending, each part
// taken from the contest's row of its table or else the general one.
#include <algorithm>

#include "logger/core/app.h"
#include "logger/exchange/exchange.h"
#include "logger/lookup/lookup.h"
#include "logger/writers/cab_older.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab;

namespace {

// ---- the mode code --------------------------------------------------------------

struct ModeRule {
  const char* name;
  ContestSet contests;  // empty: every contest
  const char* from;     // blank-separated mode texts
  const char* to;
};
const ModeRule kModeRules[] = {
    {"FM is phone", {}, "FM", "PH"},
    {"digital", {}, "PSK DIG", "DG"},
    {"RTTY", {}, "RTY", "RY"},
    {"SSB is phone", {}, "SSB", "PH"},
    {"satellite", {}, "SAT", "ST"},
    // The South Carolina QSO Party's digital modes, RTTY and PSK, stand as
    // "RY" on each contact (http://scqso.com/rules/, 4.3).
    {"digital modes as RTTY", "18 23 32 76 111 169 186 201 235 243 250", "PS DG", "RY"},
    {"digital modes as CW", "42", "PS DG RY", "CW"},
    {"digital modes as CW, PS kept", "34 149", "DG RY", "CW"},
};

std::string modeCode(const std::string& cn, std::string m) {
  const auto named = [&cn](const std::string& code) {
    for (const ModeRule& r : kModeRules)
      if ((r.contests.empty() || r.contests.has(cn)) && isWordOf(code, r.from)) return true;
    return false;
  };
  if (const std::string family = digitalFamily(m); !family.empty() && !named(m) && named(family)) m = family;
  for (const ModeRule& r : kModeRules)
    if ((r.contests.empty() || r.contests.has(cn)) && isWordOf(m, r.from)) m = r.to;
  return m;
}

// ---- widths and fields ---------------------------------------------------------------

struct WidthRow {
  ContestSet contests;
  int width;
};
constexpr WidthRow kWidths[] = {
    // Nevada's five-letter state and county code, NVWAS
    // (http://nvqso.com/contest-rules, 2021).
    {"35 50 168 169", 5},
    {"07 13 71 95 126 203 204 234", 6},
    {"206", 9},
};
// State QSO parties: seven characters received at a station of the state.
struct PartyRow {
  ContestSet contests;
  const char* state;
};
constexpr PartyRow kParties[] = {
    {"22", "CA"}, {"25", "NE"}, {"34", "GA"}, {"35", "NV"}, {"48", "LA"},
    {"75", "KS"}, {"149", "OK"}, {"163", "AR"}, {"174", "MS"},
};

int receivedWidth(const std::string& cn, const Qso& q) {
  int width = 4;
  for (const WidthRow& r : kWidths)
    if (r.contests.has(cn)) width = r.width;
  for (const PartyRow& r : kParties)
    if (r.contests.has(cn) && q.run.slot10 == r.state) width = 7;
  return width;
}

struct SentRow {
  ContestSet contests;
  int from, to;
};
constexpr SentRow kSentColumns[] = {
    {"07 13 71 95 126 203 206", 45, 50}, {"35 168", 45, 49}, {"167", 47, 49}, {"98", 45, 47}, {"201", 45, 54},
};

// The sent exchange: rules on the value the sent columns gave.
struct SentItemRule {
  const char* name;
  ContestSet contests;
  void (*apply)(Qso&, std::string&);
};
const SentItemRule kSentItemRules[] = {
    // CQ 160: a station outside W and VE sends its CQ zone.
    {"CQ zone of an own station outside W and VE", "16",
     [](Qso& q, std::string& v) {
       const std::string zone = trim(q.writers.app.st.StationSetup[kStationCQZone]);
       if (q.run.ownPrefix != "W" && q.run.ownPrefix != "VE" && !zone.empty()) v = zone;
     }},
};

// Column 76 holds a character other than a blank (a shorter line has none).
bool col76(const Qso& q) {
  const std::string c = q.cols(76, 76);
  return !c.empty() && c != " ";
}
std::string dropLast(const std::string& s) { return s.substr(0, s.size() - 1); }

// The DXCC entity prefix of the worked call, the "!" that marks a prefix
// spelling a state dropped; "" when the prefix table has no entity for it.
std::string workedEntity(Qso& q) {
  const lookup::Resolution r =
      q.writers.app.mod<lookup::Lookup>().resolveCall(q.trimmed(27, 38), lookup::ResolveOptions::dxPrefix());
  if (!r.matched()) return "";
  std::string e = r.line->entityPrefix;
  if (endsWith(e, "!")) e = dropLast(e);
  return e;
}

// A Belgian station's sent serial box shows its serial with its section
// after it ("12AN"); the line takes the serial alone, the section having
// its own place.
std::string ubaSentSerial(Qso& q) {
  const std::string t = q.trimmed(39, 43);
  const std::size_t digits = t.find_first_not_of("0123456789");
  return formatPattern(digits == std::string::npos ? t : t.substr(0, digits), "000#");
}

// The received exchange: rules in order, each on the value the ones before
// it left. The last two take effect after the sent part is written.
struct RecvRule {
  const char* name;
  ContestSet contests;
  void (*apply)(Qso&, std::string&);
};
const RecvRule kReceivedRules[] = {
    // A station outside W and VE sends its report alone; the look-up marks
    // it "DX" at 76-77 and keeps its prefix in the section's place, which a
    // sponsor's robot would read as a section ("OH" as Ohio).
    {"DX for a station outside W and VE", "03", [](Qso& q, std::string& v) { if (q.trimmed(76, 77) == "DX") v = "DX"; }},
    // CQ 160: a station outside W and VE sends its CQ zone where W/VE send
    // their state or province; the log keeps its country, the multiplier,
    // and the zone as received at columns 76-79 where the operator typed
    // it, else the zone of the call is written. A maritime mobile (/MM)
    // sends the zone its ship is in, never its home country's: without one
    // typed, its line's "-" (the exchange) is written.
    {"CQ zone of a station outside W and VE", "16",
     [](Qso& q, std::string& v) {
       if (col76(q)) {
         v = q.trimmed(76, 79);
         return;
       }
       const std::string call = q.trimmed(27, 38);
       // An older log's maritime mobile line keeps its home country as the
       // exchange: its line is written with that country's zone, as before.
       if (endsWith(ucase(call), "/MM") && trim(v) == "-") return;
       const lookup::Resolution r =
           q.writers.app.mod<lookup::Lookup>().resolveCall(call, lookup::ResolveOptions::dxPrefix());
       if (!r.matched() || r.line->entityPrefix == "W" || r.line->entityPrefix == "VE") return;
       if (std::string zone = q.writers.CqZoneOfCall(call); !zone.empty()) v = zone;
     }},
    {"a trailing ! dropped", "203", [](Qso&, std::string& v) { if (endsWith(v, "!")) v = dropLast(v); }},
    {"multiplier field", "166", [](Qso& q, std::string& v) { v = q.trimmed(76, 78); }},
    {"received number, else the field", "86",
     [](Qso& q, std::string& v) {
       v = formatPattern(q.trimmed(76, 79), "000#");
       if (v == "-") v = q.trimmed(58, 61);
     }},
    {"starred field", "39",
     [](Qso& q, std::string& v) { v = left(v, 1) != "*" ? q.trimmed(76, 79) : q.trimmed(59, 60); }},
    {"end of the line", "10 165 197 256 264",
     [](Qso& q, std::string& v) { if (col76(q)) v = trim(right(q.w, 4)); }},
    {"columns 76-80", "169", [](Qso& q, std::string& v) { v = q.trimmed(76, 80); }},
    {"columns 76-80 when present", "198", [](Qso& q, std::string& v) { if (col76(q)) v = q.trimmed(76, 80); }},
    {"three-digit number", "182", [](Qso& q, std::string& v) { v = formatPattern(q.trimmed(76, 81), "0##"); }},
    {"columns 76-81", "138 167", [](Qso& q, std::string& v) { v = q.trimmed(76, 81); }},
    {"columns 76-79", "40", [](Qso& q, std::string& v) { v = q.trimmed(76, 79); }},
    {"starred field, else columns 76-79", "98",
     [](Qso& q, std::string& v) {
       const std::string f = q.trimmed(58, 61);
       v = left(f, 1) == "*" ? mid(f, 2) : q.trimmed(76, 79);
     }},
};
const RecvRule kLateReceivedRules[] = {
    {"a trailing * dropped", "234", [](Qso&, std::string& v) { if (endsWith(v, "*")) v = dropLast(v); }},
    {"starred is DX", kStarredEntityIsDX, [](Qso&, std::string& v) { if (left(v, 1) == "*") v = "DX"; }},
};

// ---- the parts of the line ------------------------------------------------------------

constexpr Src kSentX = V(Val::SentExch);
constexpr Src kRecX = V(Val::RecExch);
constexpr Src kRep = T(52, 54);

bool czech(const Qso& q) { return isWordOf(q.run.ownPrefix, "OK OL OM"); }
bool hungarian(const Qso& q) { return q.run.ownPrefix == "HA"; }
bool northAmerican(const Qso& q) { return isWordOf(q.run.ownPrefix, "W VE"); }
bool belgian(const Qso& q) { return isWordOf(q.run.ownPrefix, "ON ON!"); }
bool serbian(const Qso& q) { return q.run.ownPrefix == "YU"; }

// The own club number of the box that keeps it; a non-member, who has none,
// keeps the column with "-" so the sent side stays as long as the received.
std::string ownNumberOrDash(Qso& q) {
  const std::string t = trim(q.run.cn62);
  return t.empty() ? std::string("-") : t;
}

std::string sentExchOrDash(Qso& q) {
  const std::string& t = q[Val::SentExch];
  return t.empty() ? std::string("-") : t;
}
std::string txExchOrDash(Qso& q) {
  const std::string t = trim(q.run.txExch);
  return t.empty() ? std::string("-") : t;
}

const Items kGeneralSent = {{45, T(40, 43)}, {49, kSentX}};
const Items kGeneralReceived = {{56, kCall}, {70, kRep}, {74, kRecX}};

bool outsideNorthAmerica(const Qso& q) { return !northAmerican(q); }

const std::vector<Row> kSentParts = {
    // A station outside W and VE sends no section: its exchange is "DX".
    {"report and DX", "03", outsideNorthAmerica, {{45, T(40, 43)}, {49, L("DX")}}},
    {"serial first, four digits", "06 22 38", nullptr, {{44, T(40, 43), "000#"}, {49, kSentX}}},
    {"exchange first, four-digit serial", "14 176 98", nullptr, {{45, kSentX}, {49, T(40, 43), "000#"}}},
    {"exchange only", "33", nullptr, {{49, kSentX}}},
    {"exchange first, three-column serial", "39", nullptr, {{45, kSentX}, {49, T(40, 42), "000#"}}},
    {"report first, three-digit serial of five columns", "40", nullptr, {{45, kSentX}, {49, T(40, 44), "00#"}}},
    // The own club number stands in CN62, the grid in the sent exchange.
    {"own number and grid", "45", nullptr, {{44, F(ownNumberOrDash)}, {49, kSentX}}},
    // The report, then the own member number of the sent-exchange box,
    // which the log line does not keep.
    {"report and the sent-exchange box", "170", nullptr, {{45, T(40, 43)}, {49, F(txExchOrDash)}}},
    // The report, then the own member number the line keeps ("-" for none).
    {"report and own member number", "199", nullptr, {{45, T(40, 43)}, {49, F(sentExchOrDash)}}},
    {"report first, long serial", "50", nullptr, {{45, kSentX}, {49, T(40, 44)}}},
    // YU DX: RS(T), then the county of a Serbian station, else the serial.
    {"report and county", "52", serbian, {{45, T(40, 43)}, {49, kSentX}}},
    {"report and serial", "52", nullptr, {{45, kSentX}, {49, T(40, 43), "00#"}}},
    {"exchange first, serial as sent", "77", czech, {{45, kSentX}, {49, T(40, 42)}}},
    {"exchange first, blank and serial", "77", nullptr, {{45, kSentX}, {49, T(40, 42), " 00#"}}},
    {"exchange at 44, three-digit serial", "81", nullptr, {{44, kSentX}, {49, T(40, 42), "00#"}}},
    {"exchange and the sent-exchange box", "86", hungarian, {{45, kSentX}, {49, K(Kind::TXExch)}}},
    {"exchange first, long four-digit serial", "86", nullptr, {{45, kSentX}, {49, T(40, 44), "000#"}}},
    // The report as the line keeps it (a log of the years of the QSO number
    // keeps its serial there), then the location.
    {"report as kept, then the location", "94", nullptr, {{45, T(40, 44)}, {50, kSentX}}},
    {"three-column serial first", "95 186", nullptr, {{45, T(40, 42)}, {49, kSentX}}},
    {"exchange first, serial from 39", "114", nullptr, {{45, kSentX}, {49, F(ubaSentSerial)}}},
    {"exchange at 44, serial at 48", "158", nullptr, {{44, kSentX}, {48, T(40, 43), "000#"}}},
    {"exchange first, long serial", "164", nullptr, {{45, kSentX}, {49, T(40, 44)}}},
    {"three-digit serial first", "168 264", nullptr, {{45, T(40, 42), "00#"}, {49, kSentX}}},
    {"report first, three-digit serial", "165 166 256", nullptr, {{45, kSentX}, {49, T(40, 42), "00#"}}},
    // The report is sent first, as it is received.
    {"report first, serial", "31 64 138 198", nullptr, {{45, kSentX}, {49, T(40, 43)}}},
    {"exchange first, six-column serial", "167", nullptr, {{45, kSentX}, {49, T(40, 45), "000#"}}},
    {"exchange first, three-digit serial", "169", nullptr, {{45, kSentX}, {49, T(40, 42), "00#"}}},
    {"exchange first, three-digit serial of four columns", "182", nullptr,
     {{45, kSentX}, {49, T(40, 43), "00#"}}},
    {"serial, exchange and own state", "189", northAmerican,
     {{45, T(40, 42)}, {49, kSentX}, {52, K(Kind::Slot10)}}},
    {"serial, exchange and DX", "189", nullptr, {{45, T(40, 42)}, {49, kSentX}, {52, L("DX")}}},
    {"own name, then serial", "201", nullptr, {{44, K(Kind::NameBox)}, {55, T(40, 43)}}},
    {"serial, exchange at 50", "235", nullptr, {{45, T(40, 43)}, {50, kSentX}}},
};

// Contest 266's received year stands at column 55, as long as it was
// typed, and the chapter number or region after it and one blank.
std::string qcwaYear(Qso& q) {
  const std::string rest = mid(q.w, 55);
  return trim(rest.substr(0, rest.find(' ')));
}
std::string qcwaChapter(Qso& q) {
  const std::string rest = mid(q.w, 55);
  const std::size_t blank = rest.find(' ');
  return blank == std::string::npos ? std::string() : trim(mid(rest, static_cast<long>(blank) + 2, 7));
}

std::string serial205(Qso& q) {
  const std::string serial = q.trimmed(76, 79);
  return serial.empty() ? q.trimmed(58, 61) : serial;
}

// The DXCC entities of the UK and the Crown Dependencies, whose stations
// send their district in the RSGB's contests.
bool ukEntity(const std::string& e) { return isWordOf(e, "G GM GW GI GD GJ GU"); }

// A UK&CD station sends its district after its serial; any other station
// sends none, and "--" holds the district's place, so that a robot reads
// both sides alike.
std::string ownDistrict205(Qso& q) {
  const std::string d = trim(q.run.txExch);
  return ukEntity(q.run.ownPrefix) && !d.empty() ? d : std::string("--");
}
std::string district205(Qso& q) {
  // A district is letters; where none was typed, 58-61 hold the serial.
  const std::string d = q.trimmed(58, 61);
  const bool letters = !d.empty() && std::all_of(d.begin(), d.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
  if (!ukEntity(workedEntity(q)) || !letters || d == "DX") return "--";
  return d;
}

const std::vector<Row> kWholeLines = {
    {"name, serial, call, exchanges", "37", nullptr,
     {{44, K(Kind::NameBoxTrimmed)}, {55, T(40, 43)}, {59, kCall}, {72, T(45, 54)}, {83, C(58, 61)}}, true},
    // Report, serial and district each way (RSGB rules,
    // http://rsgbcc.org/hf/rules/2017/r160m.shtml: "UK&CD entrants also send
    // their 2-character District Code"). The serial received: the save keeps
    // it at 76-79, the district (or the district box's "-") at 58-61; a line
    // without a serial at 76 has it at 58. The own district stands in the
    // sent-exchange box.
    {"report, serial and district each way", "205", nullptr,
     {{45, kSentX}, {49, T(40, 44), "00#"}, {54, F(ownDistrict205)}, {61, kCall}, {75, kRep},
      {79, F(serial205), "00#"}, {84, F(district205)}},
     true},
    // The own locator stands in the sent-exchange box.
    {"report, serial and locator each way", "141", nullptr,
     {{45, kSentX}, {49, T(40, 43), "00#"}, {54, K(Kind::TXExch)}, {61, kCall}, {75, kRep}, {79, kRecX, "00#"},
      {84, T(65, 70)}},
     true},
    {"year, name and chapter or region each way", "266", nullptr,
     {{45, K(Kind::CN62)}, {50, K(Kind::NameBoxTrimmed)}, {61, K(Kind::TXExch)}, {69, T(27, 42)}, {86, F(qcwaYear)},
      {91, T(43, 53)}, {102, F(qcwaChapter)}},
     true},
};

// Only a Belgian station sends its province (UBA rules); the exchange column
// of any other station holds the multiplier the look-up gave it (its country
// prefix, which a robot would read as a province), so its line keeps the
// province's place with "--". A Belgian log marks a province "*" there.
std::string ubaProvinceOrDashes(Qso& q) {
  std::string p = q[Val::RecExch];
  if (workedEntity(q) != "ON") return "--";
  if (endsWith(p, "*")) p = dropLast(p);
  return p.empty() ? "--" : p;
}
std::string multiplierElseField(Qso& q) {
  const std::string t = q.trimmed(76, 79);
  return t.empty() ? q.trimmed(58, 61) : t;
}
std::string dxElseExchange(Qso& q) { return q.trimmed(76, 77).empty() ? q[Val::RecExch] : std::string("DX"); }

const std::vector<Row> kReceivedParts = {
    {"four-digit report", "06 38", nullptr, {{56, kCall}, {70, T(52, 55), "000#"}, {75, kRecX}}},
    {"four-digit exchange", "14 39 165 167 169 176 256", nullptr, {{56, kCall}, {70, kRep}, {74, kRecX, "000#"}}},
    {"two-digit exchange", "264", nullptr, {{56, kCall}, {70, kRep}, {74, kRecX, "0#"}}},
    {"call at 63", "22", nullptr, {{63, kCall}, {76, T(52, 55), "000#"}, {81, kRecX}}},
    // The exchange is the QTH, the grid or the locator alone, with no report.
    {"no report", "05 07 33 71 80 84", nullptr, {{56, kCall}, {74, kRecX}}},
    // The exchange is the signal report alone; the multiplier box is the
    // look-up's.
    {"report alone", "08", nullptr, {{56, kCall}, {70, kRep}}},
    {"report at 69", "45", nullptr, {{56, kCall}, {69, T(52, 55)}, {74, kRecX}}},
    {"four-digit exchange at 75", "50", nullptr, {{56, kCall}, {70, kRep}, {75, kRecX, "000#"}}},
    {"exchange as received", "77", czech, {{56, kCall}, {70, kRep}, {74, kRecX}}},
    {"four-digit exchange, serial received", "77", nullptr, {{56, kCall}, {70, kRep}, {74, kRecX, "000#"}}},
    {"report as kept, then the location", "94", nullptr, {{56, kCall}, {70, T(52, 55)}, {75, T(58, 61)}}, true},
    // UBA DX: report, serial and, from a Belgian station, its province, each
    // way; "--" holds the province's place for any other station
    // (https://www.uba.be/en/hf/contest-rules/uba-dx-contest-rules).
    {"own section, call, serial and section", "114", belgian,
     {{54, K(Kind::Slot7)}, {61, kCall}, {75, kRep}, {79, T(77, 79), "000#"}, {84, F(ubaProvinceOrDashes)}}},
    {"no own section, call, serial and section", "114", nullptr,
     {{54, L("--")}, {61, kCall}, {75, kRep}, {79, T(77, 79), "000#"}, {84, F(ubaProvinceOrDashes)}}},
    {"sent-exchange box, call, serial and exchange", "158", nullptr,
     {{53, K(Kind::TXExch)}, {58, kCall}, {71, kRep}, {75, T(76, 79), "000#"}, {80, kRecX}}},
    {"multiplier, else the field", "164", nullptr, {{56, kCall}, {70, kRep}, {74, F(multiplierElseField)}}, true},
    // YU DX: the received serial (the DX box's column 76), else the field:
    // a Serbian station's county, or an older log's zone.
    {"serial, else the county", "52", nullptr, {{56, kCall}, {70, kRep}, {74, F(multiplierElseField)}}, true},
    {"three-digit report", "168", nullptr, {{56, kCall}, {70, kRep, "00#"}, {74, kRecX}}},
    {"report at 69, exchange at 76", "195", nullptr, {{56, kCall}, {69, T(52, 55)}, {76, kRecX}}, true},
    {"call at 60, sent exchange, DX", "201", nullptr, {{60, kCall}, {73, kSentX}, {84, F(dxElseExchange)}}},
    {"call at 57", "235", nullptr, {{57, kCall}, {71, T(52, 55)}, {76, kRecX}}},
};

std::string blanksToFive(Qso& q) {
  return std::string(static_cast<std::size_t>(std::max<long>(0, 5 - static_cast<long>(q[Val::RecExch].size()))), ' ');
}
// The station's state or province, "DX" for any other text: a DX station's
// entity prefix keeps its "!" here, so that "PA!" is written "DX", never PA,
// and so is its prefix typed without the mark ("PA" of PA3ABC).
std::string stateOrDX(Qso& q) {
  std::string code = q.writers.app.mod<lookup::Lookup>().stateOrCountryOfCall(mid(q.saved, 76, 4), trim(mid(q.saved, 27, 12)));
  q.writers.app.mod<exchange::Exchange>().Get48Plus(code);
  return code;
}

const std::vector<Row> kEndings = {
    {"three-digit number from 79", "54", nullptr, {{0, F(blanksToFive)}, {0, C(76, 78), "00#"}}},
    {"state or province, else DX", "189", nullptr, {{77, F(stateOrDX)}}},
};

}  // namespace

void Writers::PrintExchangeQSO(Qso& q) {
  const std::string& cn = app.st.ContestNumber;
  const std::string mode = modeCode(cn, q.trimmed(7, 9));
  const int width = receivedWidth(cn, q);
  q[Val::SentExch] = q.trimmed(45, 48);
  for (const SentRow& r : kSentColumns)
    if (r.contests.has(cn)) q[Val::SentExch] = q.trimmed(r.from, r.to);
  for (const SentItemRule& r : kSentItemRules)
    if (r.contests.has(cn)) r.apply(q, q[Val::SentExch]);
  std::string& rec = q[Val::RecExch];
  rec = trim(mid(q.w, 58, width));
  for (const RecvRule& r : kReceivedRules)
    if (r.contests.has(cn)) r.apply(q, rec);

  writeCommon(q, mode);
  if (const Row* whole = pick(kWholeLines, cn, q)) {
    writeItems(q, whole->items);
    q.out.end();
    return;
  }
  const Row* sent = pick(kSentParts, cn, q);
  writeItems(q, sent ? sent->items : kGeneralSent);
  for (const RecvRule& r : kLateReceivedRules)
    if (r.contests.has(cn)) r.apply(q, rec);
  const Row* received = pick(kReceivedParts, cn, q);
  writeItems(q, received ? received->items : kGeneralReceived);
  if (!(received && received->endsLine))
    if (const Row* ending = pick(kEndings, cn, q)) writeItems(q, ending->items);
  q.out.end();
}

}  // namespace tov::writers
