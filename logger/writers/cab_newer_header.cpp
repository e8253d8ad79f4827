// The newer Cabrillo writer: the claimed score from the score label, the
// file, the header lines from "START-OF-LOG:" to "SOAPBOX: " with their
// category lines and the reminder shown on the way.
#include <filesystem>
#include <stdexcept>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "logger/writers/writers.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSectionPrefixes = "KP4 KL7 KH6 W VE";
constexpr ContestSet kVersion3 = "02 04 78 107 122 200 246 247 248 252 260";

// The whole-number claim of a score caption: its thousands separators
// dropped, a fraction rounded to the nearest whole number, a half to the
// even neighbour.
std::string claimFromCaption(const std::string& caption, char thousands, char decimal) {
  std::string t;
  for (char c : caption) {
    if (c == thousands) continue;
    t += c == decimal ? '.' : c;
  }
  return std::to_string(roundHalfEven(val(trim(t))));
}

// ---- the category lines -----------------------------------------------------------

struct Cat {
  std::string cn, text, letter, power, tx, cabName, logMode, bandWord;
  bool txVisible = false;
  std::string category, powerLine, transmitter, station, assisted, band, mode;
};

// The Cabrillo mode category of the log's QSOs: the mode of them all, MIXED
// when they are of more than one mode or the station has more than one
// operator (a multi-operator entry is mixed only); the mode box's for a log
// without QSOs.
std::string logModeCategory(const State& st, const std::string& category, const std::string& boxMode) {
  struct Family {
    const char* modes;
    const char* value;
  };
  static constexpr Family kFamilies[] = {
      {"CW", "CW"}, {"PH SSB AM FM", "SSB"}, {"RTY", "RTTY"}, {"PSK DIG P31 P63 HS", "DIGI"}};
  auto valueOf = [](const std::string& mode) -> std::string {
    for (const Family& f : kFamilies)
      if (isWordOfList(mode, f.modes)) return f.value;
    return {};
  };
  if (ucase(left(category, 4)) == "MULT") return "MIXED";
  std::string seen;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string v = valueOf(trim(mid(st.LogLines[static_cast<std::size_t>(i)], 7, 3)));
    if (v.empty()) continue;
    if (!seen.empty() && v != seen) return "MIXED";
    seen = v;
  }
  if (seen.empty()) seen = valueOf(boxMode);
  return seen.empty() ? "MIXED" : seen;
}

// The band category of the 2.0 CATEGORY line: the one band of a contest of
// one band, else ALL.
struct BandRow {
  const char* name;
  ContestSet contests;
  const char* band;
};
const BandRow kSingleBand[] = {
    {"the 10-10 contests and the 10 m NRAU contest", "123 226 255", "10M"},
    {"the 160 m contests", "146 202", "160M"},
    {"the UKSMG Sporadic-E contest, on 6 m", "219", "6M"},
    {"the 40 m CW challenge", "223", "40M"},
};
// The VHF sprints of one band name it in their Cabrillo name ("144-SPRINT",
// "VHF-SPRINT-50MHZ-SPRING", "ETDXA-432"); the microwave sprints, of several
// bands, do not.
constexpr ContestSet kBandInName = "106 209";
std::string bandCategory(const std::string& cn, const std::string& cabName) {
  for (const BandRow& r : kSingleBand)
    if (r.contests.has(cn)) return r.band;
  if (kBandInName.has(cn)) {
    static constexpr std::pair<std::string_view, std::string_view> kMHz[] = {
        {"50", "6M"}, {"144", "2M"}, {"222", "222"}, {"432", "432"}};
    std::string word;
    for (std::size_t i = 0; i <= cabName.size(); ++i) {
      if (i < cabName.size() && cabName[i] != '-') {
        word += cabName[i];
        continue;
      }
      if (endsWith(word, "MHZ")) word.resize(word.size() - 3);
      for (const auto& [mhz, band] : kMHz)
        if (word == mhz) return std::string(band);
      word.clear();
    }
  }
  return "ALL";
}

bool version2File(const Cat& c) { return !kVersion3.has(c.cn); }
bool arrlGroup(const Cat& c) { return startsWith(c.cabName, "ARRL") || contestIs(c.cn, "01 02 04 78"); }
bool statePark(const Cat& c) { return c.cn == "247" && c.tx.size() > 2; }
bool fallParty(const Cat& c) { return c.cn == "101" && c.cabName == "ARCI-FALL-QSO-PARTY"; }

// Each rule whose test holds replaces the lines it sets, in this order.
struct CategoryRule {
  const char* name;
  ContestSet contests;  // or the test below
  bool (*when)(const Cat&);
  void (*apply)(Cat&);
};
const CategoryRule kCategoryRules[] = {
    // A 2.0 file's CATEGORY line holds the operator, the band and the power
    // categories (the sponsors' own lines below take its place).
    {"operator, band and power", {}, version2File,
     [](Cat& c) { c.category = version2Category(c.text, c.bandWord, c.power); }},
    {"state park", {}, statePark, [](Cat& c) { c.category = "CATEGORY: " + c.text + " STATE PARK" + c.power; }},
    // The ARRL 10-Meter Contest's single operators enter Mixed Mode, Phone
    // only or CW only, its multi-operator stations mixed mode only
    // (http://www.arrl.org/contests/rules/2009/10-meters.html, rule 3).
    {"mode category", "02", nullptr, [](Cat& c) { c.mode = "CATEGORY-MODE: " + c.logMode; }},
    {"the ARRL lines", {}, arrlGroup,
     [](Cat& c) {
       c.category = "CATEGORY-OPERATOR: " + dropFinal(dropFinal(c.text, "HIGH"), "LOW");
       c.powerLine = "CATEGORY-POWER:" + c.power;
       c.transmitter = "CATEGORY-TRANSMITTER: ONE";
       c.assisted = "CATEGORY-ASSISTED: " + cabrilloAssisted(c.text);
       c.station = "CATEGORY-STATION: FIXED";
       c.band = c.cn == "02" ? "CATEGORY-BAND: 10M" : "CATEGORY-BAND: ALL";
     }},
    {"category and power letter", {}, fallParty, [](Cat& c) { c.category = "CATEGORY: " + c.text + " " + c.letter; }},
    {"station class", "122", nullptr,
     [](Cat& c) { c.station = "CATEGORY-STATION: Class-" + (c.letter == "A" ? std::string("I") : c.letter); }},
    {"power letter", "144", nullptr, [](Cat& c) { c.category = "CATEGORY: " + c.letter; }},
    {"all bands", "215", nullptr, [](Cat& c) { c.category = "CATEGORY: SOAB"; }},
    {"operator", "260", nullptr, [](Cat& c) { c.category = "CATEGORY-OPERATOR: " + c.text; }},
    {"power word", "171", nullptr, [](Cat& c) { c.category = "CATEGORY: " + c.power; }},
    {"a CW contest's mode", "223", nullptr, [](Cat& c) { c.category += " CW"; }},
    // The DL-DX RTTY robot reads the sponsor's class letter, the power and
    // the mode ("CATEGORY: A LOW RTTY",
    // http://www.dl-dx.de/Rules/Cabrillo_Info/cabrillo_info.htm):
    // A a single operator on all bands, E a multi-operator station. The
    // six-hour and dipole classes (B, C, D) are the entrant's to write; the
    // station's class does not hold them.
    {"the sponsor's class letter", "214", nullptr,
     [](Cat& c) {
       const ClassAndPower cp = splitClassPower(c.text, c.power);
       const std::string op = cabrilloOperator(cp.operatorWords);
       const char* letter = op == "SINGLE-OP" ? "A" : op == "MULTI-OP" ? "E" : nullptr;
       if (letter) c.category = "CATEGORY: " + std::string(letter) + (cp.power.empty() ? "" : " " + cp.power) + " RTTY";
     }},
    {"member", "227", nullptr,
     [](Cat& c) { c.category = "CATEGORY: " + c.text + (c.txVisible ? " - KDR member" : ""); }},
};

}  // namespace

std::string Writers::newerPowerWord(const std::string& cn, const std::string& letter) {
  struct LetterRow {
    const char* letters;
    const char* word;
  };
  static constexpr LetterRow kAny[] = {{"A", " LOW"}, {"Q", " QRP"}, {"B", " HIGH"}};
  static constexpr LetterRow k171[] = {{"A B", "QRO"}, {"Q", "QRP"}};
  std::string word;
  for (const LetterRow& r : kAny)
    if (isWordOfList(letter, r.letters)) {
      word = r.word;
      break;
    }
  if (cn == "171") {
    word = "CLUB";
    for (const LetterRow& r : k171)
      if (!letter.empty() && isWordOfList(letter, r.letters)) {
        word = r.word;
        break;
      }
  }
  if (cn == "178") {
    float& f = app.st.PowerMultiplier;
    if (f == 0) f = 1;
    struct FactorRow {
      float factor;
      const char* word;
    };
    static constexpr FactorRow kFactors[] = {{7, " VLP"}, {10, " QRP"}, {15, " QRPP"}};
    word = " LP";
    for (const FactorRow& r : kFactors)
      if (f == r.factor) word = r.word;
  }
  return word;
}

std::vector<std::string> Writers::newerCategoryLines(const RunContext& ctx, const std::string& name) {
  Cat c;
  c.cn = ctx.contest;
  c.text = ctx.category;
  c.letter = ctx.powerLetter;
  c.power = newerPowerWord(c.cn, c.letter);
  c.tx = ctx.txExch;
  c.txVisible = app.main().TXExch.visible();
  c.cabName = name;
  c.bandWord = bandCategory(c.cn, name);
  c.logMode = logModeCategory(app.st, ctx.category, ctx.mode);
  c.band = "CATEGORY-BAND: ";
  c.category = "CATEGORY: " + c.text;
  const std::string up = ucase(c.text);
  const bool holds = (c.letter == "B" && inStr(up, "HIGH") > 0) || (c.letter == "A" && inStr(up, "LOW") > 0);
  if (!holds) c.category += c.power;
  for (const CategoryRule& r : kCategoryRules)
    if (r.when ? r.when(c) : r.contests.has(c.cn)) r.apply(c);

  std::vector<std::string> built{c.category};
  for (const std::string* l : {&c.powerLine, &c.transmitter, &c.station, &c.assisted})
    if (!l->empty()) built.push_back(*l);
  if (ctx.value < 200 && !contestIs(c.cn, "01 122")) built.push_back(c.band);
  if (!c.mode.empty()) built.push_back(c.mode);
  std::vector<std::string> lines = cabrilloCategoryLines(built, kVersion3.has(c.cn));
  // Field Day's class is the sponsor's own tag, right after the category;
  // a Cabrillo 3.0 robot refuses a log with a tag it does not know, and
  // skips one that begins "X-".
  if (c.cn == "01")
    lines.insert(lines.begin() + (lines.empty() ? 0 : 1), "X-CATEGORY-CLASS: " + app.st.StationSetup[11]);
  return lines;
}

void Writers::newerCabrilloHeader(Out& out, RunContext& ctx, const std::string& name) {
  State& st = app.st;
  MainForm& m = app.main();
  const std::string& cn = ctx.contest;
  const auto& s = st.StationSetup;

  out.line(kVersion3.has(cn) ? "START-OF-LOG: 3.0" : "START-OF-LOG: 2.0");
  out.line("CREATED-BY: Tovrik " + st.VersionText);
  std::string location;
  if (cn == "220") {
    out.line("LOCATION: " + app.mod<lookup::Lookup>().OwnContinent);
  } else {
    location = "LOCATION: DX";
    if (isWordOfList(ctx.ownPrefix, kSectionPrefixes))
      location = "LOCATION: " + s[7] + (cn == "247" && ctx.txExch.size() > 2 ? "P" : "");
    out.line(location);
  }
  out.line("CONTEST: " + name);
  // The own club number, for the operator to fill in, in a tag the robots
  // skip.
  if (cn == "171") out.line("X-FISTS-NUMBER: ");
  if (cn == "231") out.line("X-070-NUMBER: ");
  out.line("CALLSIGN: " + ctx.slashCall);
  const std::vector<std::string> cats = newerCategoryLines(ctx, name);
  for (const std::string& l : cats) out.line(l);

  // The reminder: the header so far, with the class after the power line.
  std::vector<std::string> r = {"This is only a reminder to check your Cabrillo log",
                                "file before submitting it - Category, Power etc.", "",
                                "Tovrik will write this partial header information:", "CONTEST: " + name, location};
  std::string classLine;
  bool power = false;
  for (const std::string& l : cats) {
    if (startsWith(l, "X-CATEGORY-CLASS:")) classLine = l;
    if (startsWith(l, "CATEGORY-POWER:")) power = true;
  }
  for (const std::string& l : cats) {
    if (l == classLine) continue;
    const bool first = r.size() == 6;
    r.push_back(l);
    if (!classLine.empty() && (power ? startsWith(l, "CATEGORY-POWER:") : first)) r.push_back(classLine);
  }
  if (cn == "171") r.push_back("X-FISTS-NUMBER: ");
  if (newerNameTakesMode(cn)) noteLogOfModes(r);
  for (const char* l : {"", "If anything in the header isn`t correct, change it.",
                        "Verify that the file is in the correct format per",
                        "the current rules. Use Google to find the contest",
                        "sponsor`s web page and check the current rules."})
    r.push_back(l);
  if (ucase(right(ctx.fileName, 3)) == "CBR") {
    r.push_back("");
    r.push_back("Notes: This file is named { urCall.cbr } not .log");
    if (cn == "215") r.push_back("CATEGORY is <SOAB>, Mode is <RY> per sponsor.");
  }
  showCabrilloReminder(r);
  app.p.doEvents();

  const std::string score = trim(formatPattern(st.ClaimedScore, "########"));
  out.line("CLAIMED-SCORE: " + (score.empty() ? std::string("0") : score));
  out.line("OPERATORS: " + (ucase(left(s[12], 4)) == "MULT" ? s[13] : ctx.slashCall));
  if (cn == "123") {
    // The caption reads "10-10: " and the number, or "10-10:" without one.
    std::string number = trim(m.CN112.caption());
    if (number == "10-10:") number.clear();
    else if (number.size() > 7) number = number.substr(7);
    out.line("TEN TEN Number: " + number);
  }
  if (cn != "215") out.line("CLUB: " + s[5]);
  out.line("NAME: " + s[2]);
  if (ctx.ownPrefix != "W" && !fs::exists(app.dataFile("dxcc_pre.dat")))
    throw std::runtime_error("the prefix table dxcc_pre.dat is missing");
  const std::string country = app.mod<lookup::Lookup>().GetMyCountryName();
  out.line("ADDRESS: " + s[3]);
  if (cn != "122") {
    out.line("ADDRESS: " + s[4]);
    out.line("ADDRESS: " + country);
  } else {
    // Slot 4 reads "City, ST Zip".
    const std::string& a = s[4];
    std::string city = a;
    if (const auto b = a.find(' '); b != std::string::npos) city = trim(a.substr(0, b + 1));
    if (endsWith(city, ",")) city.pop_back();
    std::string state = a.size() > 5 ? trim(a.substr(0, a.size() - 5)) : std::string();
    if (const auto b = state.rfind(' '); b != std::string::npos) state = trim(state.substr(b + 1));
    out.line("ADDRESS-CITY: " + city);
    out.line("ADDRESS-STATE-PROVINCE: " + state);
    out.line("ADDRESS-POSTALCODE: " + (a.size() > 5 ? a.substr(a.size() - 5) : a));
    out.line("ADDRESS-COUNTRY: " + country);
  }
  if (contestIs(cn, "123 255")) {
    long members = 0, others = 0;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string l = rtrim(st.LogLines[static_cast<std::size_t>(i)]);
      if (endsWith(l, "2")) ++members;
      if (endsWith(l, "1")) ++others;
    }
    out.put("SOAPBOX: Total Contacts:").num(st.LastLogLine - 2);
    out.end();
    out.put("SOAPBOX: Contacts with 10-10#:").num(members);
    out.end();
    out.put("SOAPBOX: Contacts without 10-10#:").num(others);
    out.end();
  }
  if (cn == "271") out.line("TIME-ZONE:");
  out.line("SOAPBOX: ");
}

void Writers::wASCII3() {
  State& st = app.st;
  MainForm& m = app.main();
  RunContext ctx = context();
  const auto& sc = app.mod<scoring::Scoring>();
  st.ClaimedScore = claimFromCaption(m.lblScore.caption(), sc.ThousandsSeparator, sc.DecimalSeparator);
  // The mode word of a name such as ARRL-SS- is the log's, as in the older
  // writer's names.
  const std::string name = newerCabrilloName(logModeWord(ctx.mode));
  ctx.fileName = ctx.ownCall + (contestIs(ctx.contest, "215 216") ? ".cbr" : ".log");
  writeLog(ctx.fileName, ColumnRule::Cabrillo, [&](Out& out) {
    newerCabrilloHeader(out, ctx, name);
    PrintCab3QSOs(out, ctx);
    out.line("END-OF-LOG:");
  });
}

}  // namespace tov::writers
