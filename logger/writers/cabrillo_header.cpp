// The header of the older Cabrillo writer: the tag lines from
// "START-OF-LOG:" to "SOAPBOX: ", the reminder shown on the way, the
// category lines and the Helvetia band table.
#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/writers/writers.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
namespace fs = std::filesystem;

namespace {

// Own prefixes whose stations write their section as the location.
constexpr std::string_view kSectionPrefixes = "KP4 KL7 KH6 W VE";
constexpr ContestSet kNoLocation = "114 141 189 195 205";
constexpr ContestSet kNoSectionLocation = "86 114 141 189 195 205";
// The sponsor of contest 47 takes the older format's header.
constexpr ContestSet kVersion2 = "47";

// The modes of the QSO lines: columns 7-8 "CW"; "PH" or 7-9 "SSB"; 7-9 "PSK" or "RTY".
struct LogModes {
  bool cw = false, phone = false, digital = false;
};
LogModes logModes(const State& st, bool stopAtCwAndPhone) {
  LogModes m;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string& l = st.LogLines[i];
    const std::string two = mid(l, 7, 2), three = mid(l, 7, 3);
    if (two == "CW") m.cw = true;
    if (two == "PH" || three == "SSB") m.phone = true;
    if (three == "PSK" || three == "RTY") m.digital = true;
    if (stopAtCwAndPhone && m.cw && m.phone) break;
  }
  return m;
}

// ---- the category lines -------------------------------------------------------

struct Cat {
  std::string text, letter, power, modeWord, mode, tx, cabName, cat224, prefix;
  std::string category, powerLine, transmitter, assisted, band, modeLine;
};

// The power word by contest and power letter.
struct PowerRow {
  ContestSet contests;
  const char* a;
  const char* q;
  const char* b;
  const char* other;
  bool letterItself;  // "-" and the letter, for every letter
  // The end of a category text that the word's first part completes
  // ("SINGLE-OP" to "SINGLE-OPERATOR"); on any other text that part is left
  // out and the rest stands apart, so that it glues onto no word of the
  // class (SINGLE-OP-ASSISTED keeps its ASSISTED).
  const char* completes = nullptr;
};
constexpr PowerRow kPowerRows[] = {
    {"63", "", "", "", "", false},
    {"72", "LOW", "QRP", "HIGH", "", false},
    {"22", " LO", " QRP", " HP", "", false},
    {"193 249", " ALL LOW RTTY", " ALL QRP RTTY", " ALL HIGH RTTY", "", false},
    {"124", " Class 2", " Class 3", " Class 1", "", false},
    {"168", "ERATOR STANDARD POWER", "ERATOR QRP", "ERATOR STANDARD POWER", "ERATOR STANDARD POWER", false, "-OP"},
    {"166 181", "", "", "", "", true},
};
constexpr PowerRow kPowerDefault = {{}, " LOW", " QRP", " HIGH", "", false};

std::string powerWord(const std::string& cn, const std::string& letter, const std::string& category) {
  const PowerRow* row = &kPowerDefault;
  for (const PowerRow& r : kPowerRows)
    if (r.contests.has(cn)) {
      row = &r;
      break;
    }
  if (row->letterItself) return "-" + letter;
  std::string word = letter == "A" ? row->a : letter == "Q" ? row->q : letter == "B" ? row->b : row->other;
  if (row->completes && !endsWith(ucase(category), row->completes)) word.erase(0, word.find(' '));
  return word;
}

constexpr ContestSet kOwnModeWord = "41 50 86 136 151 195 261";

std::string modeWord(const std::string& cn, const LogModes& m) {
  if (!kOwnModeWord.has(cn)) return m.cw && m.phone ? " MIXED" : "";
  const int kinds = int(m.cw) + int(m.phone) + int(m.digital);
  if (kinds >= 2) return " MIXED";
  if (m.cw) return " CW";
  if (m.digital) return " RTTY";
  return " SSB";
}

// The category line rules, in order; each that applies replaces the line.
struct CategoryRule {
  ContestSet contests;
  const char* name;
  bool arrlNames;  // also every contest whose Cabrillo name begins "ARRL"
  void (*apply)(Cat&);
};

constexpr CategoryRule kCategoryRules[] = {
    // The file of the older format (kVersion2): its one CATEGORY line holds
    // the operator, the band and the power categories.
    {"47", "operator, band and power", false, [](Cat& c) { c.category = version2Category(c.text, "ALL", c.power); }},
    {"72", "category text alone", false, [](Cat& c) { c.category = "CATEGORY: " + c.text; }},
    {"14", "all bands, power and mode", false,
     [](Cat& c) { c.category = "CATEGORY: " + c.text + " ALL" + c.power + " " + c.mode; }},
    {"16", "160 metres and power", false, [](Cat& c) { c.category = "CATEGORY: " + c.text + " 160M" + c.power; }},
    {"181", "sent exchange", false, [](Cat& c) { c.category = "CATEGORY: " + c.text + " " + c.tx; }},
    {"50 136 151 195", "mode word", false, [](Cat& c) { c.category = "CATEGORY: " + c.text + c.modeWord; }},
    {"261", "operator and mode word", false,
     [](Cat& c) { c.category = "CATEGORY-OPERATOR: " + c.text + c.modeWord; }},
    {"235", "operator and power word", false, [](Cat& c) { c.category = "CATEGORY-OPERATOR: " + c.text + c.power; }},
    {"15 113", "separate operator, power, transmitter, assisted and band lines", true,
     [](Cat& c) {
       c.powerLine = "CATEGORY-POWER:" + c.power;
       const std::string op = dropFinal(dropFinal(c.text, "HIGH"), "LOW");
       c.category = "CATEGORY-OPERATOR: " + op;
       c.transmitter = "CATEGORY-TRANSMITTER: ONE";
       c.assisted = "CATEGORY-ASSISTED: " + cabrilloAssisted(c.text);
     }},
    {"86", "separate operator, power, band and mode lines", false,
     [](Cat& c) {
       c.powerLine = "CATEGORY-POWER:" + c.power;
       c.category = "CATEGORY-OPERATOR: " + c.text;
       c.band = "CATEGORY-BAND: ALL";
       c.modeLine = "CATEGORY-MODE:" + c.modeWord;
     }},
    {"186", "operator and all bands", false,
     [](Cat& c) {
       c.powerLine.clear();
       c.category = "CATEGORY-OPERATOR: " + c.text;
       c.band = "CATEGORY-BAND: ALL";
     }},
    {"32", "single operator with its own power word", false,
     [](Cat& c) {
       c.power = c.letter == "Q" ? "QRP" : c.letter == "B" ? "HP" : "LP";
       c.category = "CATEGORY-OPERATOR: SO" + c.power;
       c.transmitter = "CATEGORY-TRANSMITTER: ONE";
       c.assisted = "CATEGORY-ASSISTED: " + cabrilloAssisted(c.text);
     }},
    {"13 52", "power and mode word", false,
     [](Cat& c) { c.category = "CATEGORY: " + c.text + c.power + c.modeWord; }},
    {"81", "all bands, power and mode", false,
     [](Cat& c) { c.category = "CATEGORY: " + c.text + " ALL" + c.power + " " + c.mode; }},
    {"10 128 197", "all bands and power", false,
     [](Cat& c) { c.category = "CATEGORY: " + c.text + " ALL" + c.power; }},
    {"41 131", "power and mode word", false,
     [](Cat& c) { c.category = "CATEGORY: " + c.text + c.power + c.modeWord; }},
    {"31 64", "all bands", false, [](Cat& c) { c.category = "CATEGORY: " + c.text + " ALL"; }},
    {"159", "category text alone", false, [](Cat& c) { c.category = "CATEGORY: " + c.text; }},
    {"224", "the category of the log's modes", false, [](Cat& c) { c.category = "CATEGORY: " + c.cat224; }},
    {"234", "letter by power, sent exchange and prefix", false,
     [](Cat& c) {
       const bool longTx = c.tx.size() > 2;
       const bool wve = c.prefix == "W" || c.prefix == "VE";
       const char* letter = "B";
       if (c.letter == "A") letter = longTx ? (wve ? "B" : "D") : (wve ? "J" : "K");
       else if (c.letter == "B") letter = longTx ? (wve ? "C" : "E") : (wve ? "L" : "M");
       c.category = std::string("CATEGORY: ") + letter;
     }},
};

}  // namespace

std::vector<std::string> Writers::categoryLines(const RunContext& ctx) {
  const State& st = app.st;
  const std::string& cn = ctx.contest;
  Cat c;
  c.text = ctx.category;
  c.letter = ctx.powerLetter;
  c.power = powerWord(cn, c.letter, c.text);
  c.modeWord = modeWord(cn, logModes(st, true));
  c.mode = ctx.mode;
  c.tx = ctx.txExch;
  c.prefix = ctx.ownPrefix;
  c.cat224 = st.WorkFields[kWorkCategory224];
  {
    std::string name = ctx.title, mode = ctx.mode;
    getCabrilloName(name, mode);
    c.cabName = name;
  }
  if (cn == "32") c.band = "CATEGORY-STATION: FIXED";

  // The first rule: the category text with the power word unless it already
  // holds the power.
  c.category = "CATEGORY: " + c.text;
  const std::string up = ucase(c.category);
  const bool holds = (c.letter == "B" && inStr(up, "HIGH") > 0) || (c.letter == "A" && inStr(up, "LOW") > 0);
  if (!holds) {
    const std::string pw = trim(c.power);
    const bool ends = (endsWith(c.text, "HIGH") && pw == "HIGH") || (endsWith(c.text, "LOW") && pw == "LOW");
    if (!ends) c.category += c.power;
  }
  for (const CategoryRule& r : kCategoryRules) {
    if (!r.contests.has(cn) && !(r.arrlNames && startsWith(c.cabName, "ARRL"))) continue;
    r.apply(c);
    if (r.arrlNames) c.band = cn == "03" ? "CATEGORY-BAND: 160M" : "CATEGORY-BAND: ALL";  // the band of that rule
  }

  std::vector<std::string> built;
  if (cn != "205") {
    built.push_back(c.category);
    for (const std::string* l : {&c.powerLine, &c.transmitter, &c.assisted})
      if (!l->empty()) built.push_back(*l);
    if (ctx.value < 200 && !c.band.empty()) built.push_back(c.band);
  }
  if (cn == "186") {
    built.push_back("CATEGORY-STATION: FIXED");
    built.push_back("CATEGORY-TRANSMITTER: ONE");
  }
  if (cn == "86") built.push_back(c.modeLine);
  if (cn == "72") built.push_back("CATEGORY-POWER: " + c.power);
  if (cn == "131") built.push_back("CATEGORY-TIME: 24-HOURS");
  return cabrilloCategoryLines(built, !kVersion2.has(cn));
}

std::vector<Writers::ModeFamily> Writers::logModeFamilies() const {
  const State& st = app.st;
  struct Family {
    const char* modes;  // the log's mode texts
    const char* word;
  };
  static constexpr Family kFamilies[] = {{"CW", "CW"}, {"PH SSB FM AM", "SSB"}, {"RTY PSK DIG P31 P63 HS", "RTTY"}};
  std::vector<ModeFamily> out;
  for (const Family& f : kFamilies) out.push_back({f.word, 0});
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string m = trim(mid(st.LogLines[static_cast<std::size_t>(i)], 7, 3));
    for (std::size_t k = 0; k < std::size(kFamilies); ++k)
      if (isWordOfList(m, kFamilies[k].modes)) ++out[k].qsos;
  }
  return out;
}

std::string Writers::logModeWord(const std::string& boxWord) const {
  const std::vector<ModeFamily> families = logModeFamilies();
  const ModeFamily* most = nullptr;
  bool tie = false;
  for (const ModeFamily& f : families) {
    if (most && f.qsos == most->qsos) tie = true;
    if (!most || f.qsos > most->qsos) {
      most = &f;
      tie = false;
    }
  }
  if (most->qsos == 0 || tie) return boxWord;
  return most->word;
}

void Writers::noteLogOfModes(std::vector<std::string>& reminder) const {
  std::string counts;
  int families = 0;
  for (const ModeFamily& f : logModeFamilies()) {
    if (f.qsos == 0) continue;
    ++families;
    counts += (counts.empty() ? "" : ", ") + f.word + " " + std::to_string(f.qsos);
  }
  if (families < 2) return;
  for (const std::string& l : {std::string(), "Note: this log holds QSOs of more than one mode (" + counts + ").",
                               std::string("Each mode is a contest of its own, and the CONTEST"),
                               std::string("line names one of them: check the mode of each QSO.")})
    reminder.push_back(l);
}

// ---- the operator text, the island and section names ------------------------------------

std::string Writers::operatorText(const RunContext& ctx) const {
  std::string op = ctx.slashCall;
  const std::string& stored = ctx.ownCall;
  long p = inStr(stored, "_");
  if (p == 0) p = inStr(stored, "-");
  const long len = static_cast<long>(op.size());
  if (p > 0 && p == len - 1) op = left(op, len - 2);
  if (p >= 2 && p <= 4) op = mid(op, p + 1);
  if (ucase(left(ctx.category, 4)) == "MULT") op = app.st.StationSetup[13];
  return op;
}

void Writers::getIOTA(std::string& name) {
  const std::string ref = app.main().TXExch.text();
  name = ref;
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kFiles{{{"AF", "iota_af.dat"},
                                                                                       {"AN", "iota_an.dat"},
                                                                                       {"AS", "iota_as.dat"},
                                                                                       {"EU", "iota_eu.dat"},
                                                                                       {"NA", "iota_na.dat"},
                                                                                       {"OC", "iota_oc.dat"},
                                                                                       {"SA", "iota_sa.dat"}}};
  std::string file;
  for (const auto& [cont, f] : kFiles)
    if (left(ref, 2) == cont) file = f;
  if (file.empty()) return;
  std::vector<std::string> items;
  const fs::path path = app.dataFile(file);
  if (files::tryReadItems(path, items) != files::ReadResult::Ok) return;
  if (items.empty()) {
    sayEmptyOnce(file, "the island's name is left as its reference.");
    return;
  }
  const std::string key = left(ref, 2) + "-" + right(ref, 3);
  for (const std::string& item : items) {
    if (left(item, 6) != key) continue;
    if (item.size() < 11) return;
    std::string n = item.substr(11);
    if (endsWith(n, "total")) n = trim(n.substr(0, n.size() >= 10 ? n.size() - 10 : 0));
    name = n;
    return;
  }
}

void Writers::getSezioni(std::string& name) {
  const fs::path path = app.dataFile("sezioni.txt");
  files::touch(path);
  std::vector<std::string> lines;
  if (!files::readLines(path, lines)) return;
  if (lines.empty()) {
    sayEmptyOnce("sezioni.txt", "the section's name is left out.");
    return;
  }
  const std::string tx = app.main().TXExch.text();
  for (const std::string& l : lines)
    if (left(l, 4) == tx) {
      name = mid(l, 6);
      return;
    }
}

// ---- the header ----------------------------------------------------------------------------------

void Writers::cabrilloHeader(Out& out, RunContext& ctx) {
  State& st = app.st;
  const std::string& cn = ctx.contest;
  const bool sectionPrefix = isWordOfList(ctx.ownPrefix, kSectionPrefixes);

  out.line(kVersion2.has(cn) ? "START-OF-LOG: 2.0" : "START-OF-LOG: 3.0");
  out.line("CREATED-BY: Tovrik " + st.VersionText);
  std::string location;
  if (!kNoLocation.has(cn) && !sectionPrefix) {
    location = "LOCATION: DX";
    out.line(location);
  }
  if (cn == "141") out.line("GRID-LOCATOR: " + ucase(ctx.txExch));
  if (!kNoSectionLocation.has(cn) && sectionPrefix) {
    location = "LOCATION: " + st.StationSetup[7];
    out.line(location);
  }

  // The contest's Cabrillo name, its mode word (and that of the category
  // lines) by the log's QSOs.
  ctx.mode = logModeWord(ctx.mode);
  std::string name = cabrilloWordOf(st.ContestName);
  if (cn != "224") getCabrilloName(name, ctx.mode);
  if (cn == "136") name = "UKRAINIAN DX " + left(st.LogLines[1], 4);
  if (cn == "45") {
    name = "MAJOR-SIX-CLUB-CONTEST";
    if (ucase(right(ctx.contestBox, 6)) == "SPRINT") name = "SIX-CLUB-SPRINT";
    if (ucase(right(ctx.contestBox, 14)) == "WINTER CONTEST") name = "SIX-CLUB-WINTER";
  }
  if (cn == "117")
    name = inStr(ucase(ctx.contestBox), "END OF SUMMER", 10) > 0 ? "ARCI-END-SUMMER-PSK-SPRINT" : "ARCI-SUMMER-PSK-SPRINT";
  if (cn == "143") {
    name = trim(left(st.LogLines[static_cast<std::size_t>(st.LastLogLine)], 5)) == "160m" ? "070-PUMPKIN" : "070-AUTUMN";
    if (inStr(ucase(ctx.contestBox), "KA3X") > 0) name = "070-KA3X-SPRINT";
  }
  if (cn == "224") {
    const LogModes m = logModes(st, false);
    name = "LOTW-SSB";
    st.WorkFields[kWorkCategory224] = "Single Operator SSB";
    if (m.cw && !m.phone) {
      name = "LOTW-CW";
      st.WorkFields[kWorkCategory224] = "Single Operator CW";
    } else if (m.digital && !m.cw && !m.phone) {
      name = "LOTW-RTTY";
      st.WorkFields[kWorkCategory224] = "Single Operator RTTY/Digital";
    }
  }
  out.line("CONTEST: " + name);
  out.line("CALLSIGN: " + ctx.slashCall);

  const std::vector<std::string> cats = categoryLines(ctx);
  for (const std::string& l : cats) out.line(l);

  std::string island;
  if (cn == "131" && !ctx.txExch.empty()) {
    getIOTA(island);
    out.line("IOTA-ISLAND-NAME: " + island);
  }
  // The overlay line of contest 14 has no value for the operator to keep:
  // an empty category value writes no line.

  // The reminder.
  std::vector<std::string> r = {"This is only a reminder to check your Cabrillo log",
                                "file before submitting it - Category, Power etc.",
                                "",
                                "Tovrik will write this partial header information:",
                                "CONTEST: " + name};
  // The contests' own further lines are told after the location.
  struct Later {
    ContestSet contests;
    const char* tag;
  };
  static constexpr Later kLater[] = {{"72", "CATEGORY-POWER"},
                                     {"86", "CATEGORY-MODE"},
                                     {"186", "CATEGORY-STATION"},
                                     {"186", "CATEGORY-TRANSMITTER"},
                                     {"131", "CATEGORY-TIME"}};
  auto later = [&](const std::string& l) {
    for (const Later& x : kLater)
      if (x.contests.has(cn) && startsWith(l, std::string(x.tag) + ":")) return true;
    return false;
  };
  for (const std::string& l : cats)
    if (!later(l)) r.push_back(l);
  if (!kNoLocation.has(cn)) r.push_back(location);
  for (const std::string& l : cats)
    if (later(l)) r.push_back(l);
  if (cn == "131" && !ctx.txExch.empty()) r.push_back("IOTA-ISLAND-NAME: " + island);
  if (olderNameTakesMode(cn)) noteLogOfModes(r);
  for (const char* l : {"", "If any part of the header is wrong, then change it.",
                        "Verify the file is in the correct format", "per the current contest rules."})
    r.push_back(l);
  if (iequals(right(ctx.fileName, 3), "cbr")) {
    r.push_back("");
    r.push_back("Note: This file is named { urCall.cbr } not .log");
  }
  if (cn == "189")
    for (const char* l : {"", "Note: Any State/Area not found in the datafile",
                          "[ 48plus.dat ] is tagged `DX` in the Cabrillo file.",
                          "Verify that the S/P/Cs are spelled correctly."})
      r.push_back(l);
  showCabrilloReminder(r);

  out.line("CLAIMED-SCORE: " + (cn == "11" || cn == "80" ? std::string() : trim(formatPattern(st.ClaimedScore, "########"))));
  out.line("OPERATORS: " + operatorText(ctx));
  if (cn == "195") {
    std::string sezione;
    getSezioni(sezione);
    out.line("CLUB: Sezione ARI di " + sezione + " code " + ctx.txExch);
  } else if (!st.StationSetup[5].empty()) {
    out.line("CLUB: " + st.StationSetup[5]);
  }
  out.line("NAME: " + st.StationSetup[2]);
  out.line("ADDRESS: " + st.StationSetup[3]);
  out.line("ADDRESS: " + st.StationSetup[4]);
  if (cn == "126" && isWordOfList(st.StationSetup[10], "CT NH ME MA RI VT"))
    out.line("ADDRESS: " + st.StationSetup[8] + " County");
  if (ctx.ownPrefix != "W" && !fs::exists(app.dataFile("dxcc_pre.dat")))
    throw std::runtime_error("the prefix table dxcc_pre.dat is missing");
  out.line("ADDRESS-COUNTRY: " + app.mod<lookup::Lookup>().GetMyCountryName());
  if (cn == "41" && ctx.ownPrefix == "HB") helvetiaTable(out);
  out.line("SOAPBOX: ");
}

void Writers::showCabrilloReminder(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  app.msgBox(text, plat::mb::OKOnly | plat::mb::Exclamation, " Reminder to check your log...");
}

// ---- the Helvetia band table ---------------------------------------------------------------

void Writers::helvetiaTable(Out& out) {
  State& st = app.st;
  // The bands-present flags, refreshed from the log (the flags of the log
  // opening's band mark).
  auto& present = app.mod<entry::Entry>().BandsPresent;
  std::fill(present.begin(), present.end(), 0);
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string band = rtrim(left(st.LogLines[static_cast<std::size_t>(i)], 5));
    for (std::size_t b = 1; b <= 25; ++b)
      if (!st.BandNames[b].empty() && st.BandNames[b] == band) present[b] = 1;
  }
  enum { Qs, EuQs, EuMults, DxQs, DxMults, Cantons, Mults, kCounters };
  std::array<std::array<long, kCounters>, 11> n{};
  std::array<bool, 11> swiss{};
  for (int b = 1; b <= 10; ++b) {
    if (!present[static_cast<std::size_t>(b)]) continue;
    auto& c = n[static_cast<std::size_t>(b)];
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
      if (trim(left(l, 5)) != st.BandNames[static_cast<std::size_t>(b)]) continue;
      const std::string call2 = mid(l, 27, 2);
      const bool hb = call2 == "HB" || call2 == "HE";
      const bool mark = !trim(mid(l, 65, 1)).empty();
      const long points = static_cast<long>(val(trim(mid(l, 73, 1))));
      ++c[Qs];
      if (points == 1) {
        ++c[EuQs];
        if (!swiss[static_cast<std::size_t>(b)] && hb && mark) {
          ++c[EuMults];
          swiss[static_cast<std::size_t>(b)] = true;
        }
        if (!hb && mark) ++c[EuMults];
      }
      if (points == 3) {
        ++c[DxQs];
        if (mark) ++c[DxMults];
      }
      if (hb && mark) ++c[Cantons];
    }
    c[Mults] = c[EuMults] + c[DxMults] + c[Cantons];
  }
  auto row = [&](const std::string& label, const std::array<long, kCounters>& c) {
    out.put("SOAPBOX: " + label);
    out.at(17, c[EuQs]).at(25, c[EuMults]).at(33, c[DxQs]).at(41, c[DxMults]).at(53, c[Cantons]);
    out.at(63, "|").at(65, c[Mults]).at(71, c[Qs]);
    out.end();
  };
  out.line("SOAPBOX: Band  EU Qs  EU mults  DX Qs  DX mults  Canton mults | Mults  QSOs");
  std::array<long, kCounters> total{};
  int flags = 0;
  for (int b = 1; b <= 10; ++b) {
    const auto& c = n[static_cast<std::size_t>(b)];
    for (int k = 0; k < kCounters; ++k) total[static_cast<std::size_t>(k)] += c[static_cast<std::size_t>(k)];
    if (swiss[static_cast<std::size_t>(b)]) ++flags;
    if (c[Qs] != 0) row(st.BandNames[static_cast<std::size_t>(b)], c);
  }
  row("Totals", total);
  if (flags != 0) {
    out.put("SOAPBOX: This includes").num(flags).put("HB9 DXCC mults.");
    out.end();
  }
}

}  // namespace tov::writers
