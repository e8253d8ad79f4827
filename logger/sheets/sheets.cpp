#include "logger/sheets/sheets.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/entry/entry.h"
#include "logger/lookup/lookup.h"
#include "logger/scoring/power_class.h"
#include "logger/scoring/scoring.h"
#include "logger/mainform/mainform.h"
#include "logger/sheets/writemenu.h"
#include "logger/shell/filebrowsers.h"
#include "logger/shell/utcclock.h"
#include "logger/writers/writers.h"
#include "platform/text.h"

namespace tov::sheets {

using namespace tov::text;
namespace fs = std::filesystem;

bool SumRecord::addSeen(const std::string& text) {
  if (std::find(seen.begin(), seen.end(), text) != seen.end()) return false;
  seen.push_back(text);
  return true;
}

namespace {

constexpr ContestSet kNoBandRows = "02 03 06 11 16 19 29 49 50 52 56 61 69 80 90 107 123 135 212 255";
constexpr ContestSet kTenBandsExtra = "118 119 120 193 214 221 249";
constexpr ContestSet kNoTitle = "20 71 141 147";
constexpr ContestSet kNoClaimed = "01 30 33 38 60 99 100 104 109 187 190 219";
constexpr ContestSet kClaimedInclBonus = "01 30 33 38 60 109";
constexpr ContestSet kNoClosing = "02 03 04 05 07 08 09 10 12 13 14 15 16 19 20 148 189";
constexpr ContestSet kFieldDay = "01 109";
// The contests whose band table's last column is the power factor ("Pwr
// Mult."): each band row and the totals row show the factor the score takes.
constexpr ContestSet kPowerColumn = "01 72 109";
// The contests whose sheet scores by its own formula (points times
// multipliers times the power multiplier for 17, where the main window counts
// QSOs times multipliers); their exported score stays the main window's.
constexpr ContestSet kOwnSheetScore = "17";

const char* const kRule44 = "--------------------------------------------";

std::string hyphens(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

// The heading line of the band table: the text in the place of "Band" and the
// zone headings after it.
struct Heading {
  ContestSet contests;
  const char* first;
  std::vector<const char*> zones;
};
const std::vector<Heading>& headings() {
  static const std::vector<Heading> rows = {
      {"07", "", {"QSOs", "  kM.", "QSO pts."}},
      {"80", "", {"QSOs", "QSO pts.", "Grids."}},
      {"45 71", "Band", {"QSOs", "QSO pts.", "Mults."}},
      {"190", "Band", {"QSOs", "FOCs"}},
      {"112", "Band", {"QSOs", "QSO pts.", "Call Areas"}},
      {"01 72 109", "Band", {"QSOs", "QSO pts.", "Pwr Mult."}},
      {"05 08 12 13 15 17 18 46 84 183 189", "Band", {"QSOs", "QSO pts.", "Mults."}},
  };
  return rows;
}

}  // namespace

std::string Sheets::fileName() const { return app.st.StationSetup[1] + ".sum"; }

void Sheets::startEditor(const std::string& file) { openInEditor(app, file); }

void Sheets::scoreMessage() {
  State& st = app.st;
  SumRecord seen;
  long u = 0;
  for (int i = 3; i <= st.LastLogLine; ++i)
    if (seen.addSeen(trim(mid(st.LogLines[i], 27, 12)))) ++u;
  const long q = std::max(0, st.LastLogLine - 2);
  const std::string product = std::to_string(u * q);
  app.msgBox("No summary...\r\nScore = " + std::to_string(u) + " Unique callsigns  X  " + std::to_string(q) +
                 " QSOs = " + product,
             plat::mb::OKOnly, " Score = " + product);
}

void Sheets::wSum_Click(bool noEditor) {
  State& st = app.st;
  const std::string cn = st.ContestNumber;
  if (cn == "06") {
    WritePAQPSummary();
    return;
  }
  if (cn == "257" || cn == "267") {
    scoreMessage();
    return;
  }
  WriteMenu& wm = app.form<WriteMenu>();
  WriteMenu::Hourglass busy(wm);
  sum = SumRecord{};
  bandTableDone_ = false;
  printedScore_ = static_cast<long>(val(st.ClaimedScore));
  if (cn == "239") {
    int arg = 0;
    wm.CN_CQWE(arg);
    return;
  }
  if (!SummaryTallies()) return;
  if (kOwnSheetScore.has(cn)) printedScore_ = TallyScore;
  const bool ok = writeSheet([this](Lines& l) {
    writeHeader(l);
    writeBandTable(l);
    writeScoreLines(l);
  });
  if (!ok) return;
  if (noEditor && !kFieldDay.has(cn)) return;
  startEditor(fileName());
}

bool Sheets::writeSheet(const std::function<void(Lines&)>& fill) {
  const std::string name = fileName();
  const fs::path folder = app.st.DataFolder;
  const fs::path target = folder / name;
  const fs::path temp = folder / ("~" + name + ".part");
  try {
    {
      writers::FileSink sink(temp);
      {
        writers::Out out(sink, writers::ColumnRule::Plain);
        Lines l(out);
        fill(l);
        l.close();
      }
      sink.finish();
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) throw std::runtime_error("rename failed");
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
    return true;
  } catch (...) {
    std::error_code ec;
    fs::remove(temp, ec);
    app.mod<writers::Writers>().sayWriteFailed(name);
    return false;
  }
}

// ---- the header ----------------------------------------------------------------

void Sheets::writeHeader(Lines& l) {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  MainForm& m = app.main();
  const std::string& call = st.StationSetup[1];
  if (!kNoTitle.has(cn)) l.at(5, st.ContestName).at(std::max(1, 49 - static_cast<int>(call.size())), call).end();
  // Member numbers.
  if (cn == "191") {
    l.blank();
    l.then("    Member #/Power level: " + m.CN62.text()).end();
  } else if (cn == "192") {
    l.blank();
    l.then("    Antenna Class: " + m.GSquare.text()).at(30, "CQC#/Pwr Level: " + m.CN62.text()).end();
  } else if (cn == "185" && !m.GSquare.text().empty()) {
    l.blank();
    l.then("    Member #: " + m.GSquare.text()).end();
  } else if (cn == "190" && m.TXExch.visible()) {
    l.blank();
    l.then("    Member #: " + m.TXExch.text()).end();
  }
  if (cn == "71") {
    l.at(3, st.ContestName).at(42, call).end();
    l.blank();
    l.at(15, "Grid Locator: ").then(st.StationSetup[6]).end();
  }
  if (cn == "01") l.at(5, "Entry Class = " + st.StationSetup[11]).end();
  if (cn == "20" || cn == "141" || cn == "147") {
    const std::string category = st.StationSetup[12] + sum.SumPowerClassText;
    l.at(2, st.ContestName).at(33, call).at(45, "Locator: ").then(left(st.StationSetup[6], cn == "20" ? 4 : 6)).end();
    l.blank();
    l.at(5, cn == "20" ? category + sum.SumModeText : category).end();
  }
  l.blank();
  writeStationLines(l);
  if (cn == "171") {
    const std::string name = m.NameBox.text();
    if (name.size() <= 12)
      l.at(5, "TX Name: " + name + space(static_cast<long>(12 - name.size())) + " Member #: 0000  TX Power: 0W").end();
  }
  if (ContestSet("100 101 102 103 104 108 146 201 217").has(cn)) {
    st.BonusPoints = st.PowerMultiplier;
    l.blank();
    if (cn == "104")
      l.at(5, "Equip desc: Station weight =").thenNum(st.BonusPoints).end();
    else
      l.at(5, "Equip desc:").end();
    l.blank();
  }
  if (ucase(left(st.StationSetup[12], 5)) == "MULTI") {
    l.at(5, "Operators:").end();
    if (!st.StationSetup[13].empty()) l.at(5, st.StationSetup[13]).end();
    if (!st.StationSetup[14].empty()) l.at(5, st.StationSetup[14]).end();
  }
  l.blank();
}

// ---- the station lines of the header ------------------------------------------

namespace {

// The contests whose station line names the state (mostly state QSO parties).
constexpr ContestSet kStateFamily =
    "18 21 22 25 26 27 28 29 30 32 33 34 35 36 37 38 48 49 54 55 56 59 61 65 68 73 76 94 95 96 111 113 116 127 "
    "131 133 144 145 149 158 163 174";

struct StateCode {
  ContestSet contests;
  const char* code;
};
constexpr StateCode kStateCodes[] = {
    {"18", "DE"}, {"21 113", "OH"}, {"22", "CA"}, {"25", "NE"}, {"26", "TX"}, {"27", "MA"}, {"28", "TN"},
    {"29", "IL"}, {"30", "NC"},     {"32", "CT"}, {"33 96", "WI"}, {"34", "GA"}, {"35", "NV"}, {"36", "RI"},
    {"37", "MN"}, {"38", "VA"},     {"48", "LA"}, {"49", "OR"},    {"54", "NH"}, {"55", "HI"}, {"56", "VT"},
    {"59", "ME"}, {"61", "AK"},     {"65", "MD"}, {"68", "ONT"},   {"73", "AL"}, {"76", "SD"}, {"94", "MI"},
    {"95", "NJ"}, {"111", "WA"},    {"116", "IN"}, {"127", "KY"},  {"149", "OK"}, {"158", "MO"}, {"163", "AR"},
    {"174", "MS"},
};

// What the station lines read.
struct StationValues {
  const State& st;
  const MainForm& m;
  std::string category;  // the operator category and its power class
  std::string code;      // the contest's state code (state family)
  std::string location;  // the location text
  bool same() const { return code == location; }
  const std::string& tx() const { return m.TXExch.text(); }
};
using StationWhen = bool (*)(const StationValues&);
using StationWrite = void (*)(const StationValues&, Lines&);
// A row applies to its contests, or with `allBut` to every contest of the
// family except them.
struct StationRow {
  ContestSet contests;
  bool allBut;
  StationWhen when;  // nullptr: always
  StationWrite write;
};

void qthLine(const StationValues& v, Lines& l, const std::string& text) {
  l.at(5, v.category).at(37, "QTH = ").then(text).end();
}

const std::vector<StationRow>& stateRows() {
  static const std::vector<StationRow> rows = {
      {"144", false, nullptr, [](const StationValues& v, Lines& l) { qthLine(v, l, v.code); }},
      {"145", false, nullptr,
       [](const StationValues& v, Lines& l) {
         l.at(5, v.category).at(37, "QTH = ").then(v.location);
         if (left(v.tx(), 4) == "AGB:") l.at(20, v.tx());
         l.end();
       }},
      {"94 95 144 158", true, [](const StationValues& v) { return v.same(); },
       [](const StationValues& v, Lines& l) { qthLine(v, l, v.st.StationSetup[8]); }},
      {"94 95 131 133 144 145 158", true, [](const StationValues& v) { return !v.same(); },
       [](const StationValues& v, Lines& l) { qthLine(v, l, v.location); }},
      {"131", false, [](const StationValues& v) { return v.tx().empty(); },
       [](const StationValues& v, Lines& l) { qthLine(v, l, v.location); }},
      {"131", false, [](const StationValues& v) { return !v.tx().empty(); },
       [](const StationValues& v, Lines& l) { qthLine(v, l, left(v.tx(), 2) + "-" + right(v.tx(), 3)); }},
      {"133", false, [](const StationValues& v) { return v.tx().size() == 2; },
       [](const StationValues& v, Lines& l) { qthLine(v, l, v.location); }},
      {"133", false, [](const StationValues& v) { return v.tx().size() != 2; },
       [](const StationValues& v, Lines& l) { l.at(5, v.category).at(32, "Island # = ").then(v.tx()).end(); }},
      {"94 95 158", false, [](const StationValues& v) { return v.same(); },
       [](const StationValues& v, Lines& l) { l.at(5, v.category).at(35, "QTH Sent = ").then(v.tx()).end(); }},
      {"94 95 158", false, [](const StationValues& v) { return !v.same(); },
       [](const StationValues& v, Lines& l) { l.at(5, v.category).at(35, "QTH Sent = ").then(v.location).end(); }},
      {"127", false, nullptr,
       [](const StationValues& v, Lines& l) { l.at(18, "Name sent = ").then(v.m.NameBox.text()).end(); }},
  };
  return rows;
}

constexpr ContestSet kDxccLocation = "01 02 03 04 07 08 10 11 12 14 109 148 176 197";

const std::vector<StationRow>& sectionRows() {
  static const std::vector<StationRow> rows = {
      {"05 13 15 20 43 45 52 63 70 72 80 106 141 147 157 171 177 183 187 188 189 209", true, nullptr,
       [](const StationValues& v, Lines& l) { l.at(5, v.category).at(36, v.location).end(); }},
      {"171 187 188", false, nullptr,
       [](const StationValues& v, Lines& l) {
         l.at(5, "Single-Op").at(41, "QTH = " + v.st.StationSetup[10]).end();
       }},
      {"13 43 52 70", false, nullptr,
       [](const StationValues& v, Lines& l) {
         l.at(5, v.category).at(36, "Zone: ").then(v.st.StationSetup[9]).end();
       }},
      {"15 183 189 157", false,
       [](const StationValues& v) { return v.st.ContestNumber != "157" || v.st.StationSetup[15] != "JA"; },
       [](const StationValues& v, Lines& l) {
         l.at(5, v.category).at(36, "Zone: ").then(v.st.StationSetup[18]).end();
       }},
      {"157", false, [](const StationValues& v) { return v.st.StationSetup[15] == "JA"; },
       [](const StationValues& v, Lines& l) {
         l.at(5, v.category).at(35, "Prefecture: ").then(v.st.StationSetup[7]).end();
       }},
      {"05 45 63 72 80 106 177 209", false, nullptr,
       [](const StationValues& v, Lines& l) {
         l.at(5, v.category).at(36, "Locator: ").then(left(v.st.StationSetup[6], 4)).end();
       }},
  };
  return rows;
}

}  // namespace

void Sheets::writeStationLines(Lines& l) {
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  StationValues v{st, app.main(), st.StationSetup[12] + sum.SumPowerClassText, "", ""};
  const std::vector<StationRow>* rows = nullptr;
  if (kStateFamily.has(cn)) {
    for (const StateCode& c : kStateCodes)
      if (c.contests.has(cn)) v.code = c.code;
    if (cn == "144") v.code = v.m.CN62.visible() ? v.m.CN62.text() + "-" + v.tx() : v.tx();
    v.location = st.StationSetup[15] == "W" ? st.StationSetup[10] : st.StationSetup[7];
    rows = &stateRows();
  } else {
    // Each step overrides the one before it where it applies.
    v.location = st.StationSetup[7] + " Section";
    if (cn == "114" && st.StationSetup[15] == "ON") v.location = st.StationSetup[7] + " Province";
    if (cn == "62" || cn == "175")
      v.location = "   QTH = " + mid(st.LogLines[static_cast<std::size_t>(std::max(0, st.LastLogLine))], 45, 6);
    else if (st.StationSetup[15] == "W")
      v.location = "   QTH = " + st.StationSetup[10];
    if (kDxccLocation.has(cn))
      v.location = st.StationSetup[15] != "W" ? "DXCC = " + st.StationSetup[15] : st.StationSetup[7] + " Section";
    rows = &sectionRows();
  }
  for (const StationRow& r : *rows)
    if (r.contests.has(cn) != r.allBut && (!r.when || r.when(v))) r.write(v, l);
}

// ---- the band table ------------------------------------------------------------

void Sheets::writeBandTable(Lines& l) {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const long qsos = std::max(0, st.LastLogLine - 2);
  auto bandMults = [&](int b) { return static_cast<float>(st.BandMults[static_cast<std::size_t>(b)]); };

  // 1. The heading.
  if (cn == "148") {
    l.at(13, "QSOs   Mult X  kM. =  kM.pts.   QSO pts.").end();
  } else if (!(cn == "14" || cn == "176")) {
    const Heading* h = nullptr;
    for (const Heading& row : headings())
      if (row.contests.has(cn)) h = &row;
    const char* first = h ? h->first : "";
    const std::vector<const char*> zones = h ? h->zones : std::vector<const char*>{"QSOs", "QSO pts.", "Mults."};
    l.at(5, first);
    for (const char* z : zones) l.zone(z);
    l.end();
  }
  const int ruleLen = cn == "148" ? 47 : cn == "190" ? 29 : 44;
  // 2. The first rule line stays open.
  l.at(5, hyphens(ruleLen));

  if (!kNoBandRows.has(cn)) {
    // 4. Contest 45's own rows, then the score lines.
    if (cn == "45") {
      l.at(5, "50").zoneNum(sum.SumQsoPoints).zoneNum(sum.SumQsoPoints).zone(" " + std::to_string(sum.SumMults)).end();
      l.at(5, "50 DX").zoneNum(static_cast<long>(sum.SumDxPoints / 2)).zoneNum(static_cast<long>(sum.SumDxPoints));
      l.zoneNum(static_cast<long>(sum.SumDxMults)).end();
      l.at(5, kRule44);
      sum.SumMults += sum.SumDxMults;
      l.at(5, "Totals").zoneNum(qsos).zone("  ").zoneNum(static_cast<long>(sum.SumMults)).end();
      bandTableDone_ = true;
      return;
    }
    // 5. Contest 233's PSK multipliers on band 5.
    if (cn == "233") {
      st.BandMults[5] = static_cast<int>(sum.SumAltScore);
      printedScore_ = static_cast<long>(st.BandQSOs[5] * sum.SumAltScore);
      sum.SumMults = sum.SumAltScore;
    }
    // 6. The band rows.
    const int lastBand = kTenBandsExtra.has(cn) ? 10 : 23;
    for (int b = 1; b <= 23; ++b) {
      const auto bi = static_cast<std::size_t>(b);
      if (cn == "161" && b <= 10) AllAsianBandPoints[bi] = sum.SumBandPoints[bi];
      if (b > lastBand || st.BandQSOs[bi] == 0) continue;
      const long q = st.BandQSOs[bi];
      const long pts = static_cast<long>(sum.SumBandPoints[bi]);
      l.at(5, st.BandNames[bi]);
      if (cn == "07") {
        l.zoneNum(q).zoneNum(bandMults(b)).zoneNum(pts);
      } else if (cn == "190") {
        l.zoneNum(q).zoneNum(bandMults(b));
      } else if (cn == "148") {
        l.at(12, numberText(q)).at(20, numberText(static_cast<long>(sum.SumBandFactor[bi])));
        l.at(27, numberText(bandMults(b))).at(35, numberText(static_cast<long>(sum.SumBandWeightedMults[bi])));
        l.at(45, numberText(pts));
      } else if (kTenBandsExtra.has(cn)) {
        l.zoneNum(q).zoneNum(pts).zoneNum(bandMults(b) + static_cast<float>(sum.SumBandExtraMults[bi]));
      } else if (kPowerColumn.has(cn)) {
        // The power factor stands on every band's row.
        l.zoneNum(q).zoneNum(pts).zoneNum(scoring::scoreFactor(st));
      } else {
        l.zoneNum(q).zoneNum(pts).zoneNum(bandMults(b));
        // Multipliers the score counts more than once on their band say so.
        const int weight = cn == "71" && b >= 20 ? 2 : scoring::bandMultWeight(cn, st.BandNames[bi]);
        if (weight > 1) l.then("X" + std::to_string(weight));
      }
      l.end();
    }
    // 7. Contest 21's bonus multipliers.
    if (cn == "21") l.at(31, "Bonus mults:").thenNum(sum.SumBonusMult1 + sum.SumBonusMult2 + sum.SumBonusMult3).end();
    // 8. The second rule line stays open.
    if (cn != "187") l.at(5, hyphens(ruleLen));
  }

  // 9. The totals row.
  const long mults = static_cast<long>(sum.SumMults);
  if (cn == "71" || cn == "135" || cn == "145") {
    l.at(5, "TOTALS").zoneNum(qsos).zoneNum(sum.SumQsoPoints).zone(" ").thenNum(mults).end();
  } else if (cn == "07") {
    l.at(5, "TOTALS").zoneNum(qsos).zoneNum(static_cast<long>(sum.SumBandFactor[2])).zoneNum(sum.SumQsoPoints).end();
  } else if (cn == "190") {
    l.at(5, "TOTALS").zoneNum(qsos).zoneNum(mults).end();
  } else if (cn == "148") {
    l.at(5, "TOTALS").at(12, numberText(qsos)).at(28, "Score =").at(35, numberText(static_cast<long>(sum.SumBandFactor[2])));
    l.at(44, "+").at(45, numberText(sum.SumQsoPoints)).end();
  } else if (cn == "125" && endsWith(st.ContestName, "PSKFEST")) {
    l.at(5, "TOTALS").zoneNum(qsos).zoneNum(sum.SumQsoPoints).zoneNum(static_cast<float>(mults) + st.BonusPoints).end();
  } else if (cn == "125" || cn == "162" || cn == "230") {
    // no totals row
  } else if (kPowerColumn.has(cn)) {
    l.at(5, "TOTALS").zoneNum(qsos).zoneNum(sum.SumQsoPoints).zoneNum(scoring::scoreFactor(st)).end();
  } else {
    l.at(5, "TOTALS").zoneNum(qsos).zoneNum(sum.SumQsoPoints).zoneNum(mults).end();
  }
}

// ---- the bonus and note lines ------------------------------------------------

namespace {

// What a bonus or note line reads.
struct NoteValues {
  App& app;
  const State& st;
  const SumRecord& sum;
  const scoring::Scoring& sc;
  float bp() const { return st.BonusPoints; }
  float pm() const { return st.PowerMultiplier; }
  // The power factor the score takes: the power class's where the rules
  // weight the score by power, else the one entered on the bonus form.
  float factor() const { return scoring::scoreFactor(st); }
};
using NoteWhen = bool (*)(const NoteValues&);
using NoteWrite = void (*)(const NoteValues&, Lines&);
struct NoteRow {
  ContestSet contests;
  NoteWhen when;  // nullptr: always
  NoteWrite write;
};

std::string digits(std::int64_t n) { return std::to_string(n); }

const std::vector<NoteRow>& noteRows() {
  static const std::vector<NoteRow> rows = {
      // The contests whose score is multiplied by the power factor say it.
      {"18 23 56 65 95 117 127 143 173 178 207 218 235", nullptr,
       [](const NoteValues& v, Lines& l) { l.at(27, "Power mult:").thenNum(v.factor()).end(); }},
      {"260 191", [](const NoteValues& v) { return v.st.ContestNumber != "191" || v.pm() != 1; },
       [](const NoteValues& v, Lines& l) { l.at(18, "Straight Key mult:").thenNum(v.pm()).end(); }},
      // The BARTG contests' factor: the continents the score multiplies by.
      {"193 249",
       [](const NoteValues& v) { return v.st.ContestNumber != "249" || scoring::continentFactor(v.app) != 1; },
       [](const NoteValues& v, Lines& l) {
         l.at(18, "No. of Continents worked:").thenNum(scoring::continentFactor(v.app)).end();
       }},
      {"25 33 54", nullptr,
       [](const NoteValues& v, Lines& l) { l.at(27, "Power mult: ").thenNum(v.sum.SumPowerFactor).end(); }},
      {"263", nullptr, [](const NoteValues& v, Lines& l) { l.at(27, "Multiplier: ").thenNum(v.pm()).end(); }},
      {"25 55 158 199 261 271", [](const NoteValues& v) { return v.bp() != 0; },
       [](const NoteValues& v, Lines& l) { l.at(25, "+ Bonus points: ").thenNum(v.bp()).end(); }},
      {"200", [](const NoteValues& v) { return v.bp() > 1; },
       [](const NoteValues& v, Lines& l) { l.at(20, "* Weighted bonus mult: ").thenNum(v.bp()).end(); }},
      {"125", [](const NoteValues& v) { return endsWith(v.st.ContestName, "PSKFEST") && v.bp() != 0; },
       [](const NoteValues& v, Lines& l) {
         l.blank();
         l.at(5, "Additional mults - 1st W/VE/KL7/KH6 QSOs").thenNum(v.bp()).end();
       }},
      {"52 248", nullptr,
       [](const NoteValues& v, Lines& l) {
         l.at(26, "+ " + scoring::hostCountryName(v.st.ContestNumber) + " DXCC mults:")
             .thenNum(scoring::hostCountryBands(v.st))
             .end();
       }},
      {"41", [](const NoteValues& v) { return scoring::swissMults(v.st) != 0; },
       [](const NoteValues& v, Lines& l) { l.at(26, "+ HB9 DXCC mults:").thenNum(scoring::swissMults(v.st)).end(); }},
      {"114", [](const NoteValues& v) { return v.st.StationSetup[15] != "ON" && v.sum.SumIncludedMults != 0; },
       [](const NoteValues& v, Lines& l) {
         l.blank();
         l.at(8, "Multiplier total includes").thenNum(v.sum.SumIncludedMults).then("ON prefixes.").end();
       }},
      {"150", [](const NoteValues& v) { return v.sum.SumIncludedMults != 0; },
       [](const NoteValues& v, Lines& l) {
         l.blank();
         l.at(5, "Multiplier total includes").thenNum(v.sum.SumIncludedMults).then("9K station mults.").end();
       }},
      {"226", nullptr,
       [](const NoteValues& v, Lines& l) { l.at(8, "Bonus points from unique 4-digits:").thenNum(v.bp()).end(); }},
      {"194", nullptr, [](const NoteValues& v, Lines& l) { l.at(26, "+ HK country mults:").thenNum(v.bp()).end(); }},
      {"30 38 54 121 144 163 244", nullptr,
       [](const NoteValues& v, Lines& l) {
         l.blank();
         l.at(22, "Bonus points:").thenNum(v.bp()).end();
       }},
      // The QRP ARCI contests' power multiplier, by which the score is
      // multiplied.
      {"101 102 103 108 146 201 217", nullptr,
       [](const NoteValues& v, Lines& l) {
         l.blank();
         l.at(22, "Power Multiplier: ").thenNum(v.factor()).end();
       }},
      {"100", nullptr,
       [](const NoteValues& v, Lines& l) {
         l.blank();
         l.at(22, "Power Multiplier: ").then(v.sc.PowerMultiplierText).end();
       }},
      {"82", [](const NoteValues& v) { return v.sum.SumBonusMult1 != 0; },
       [](const NoteValues& v, Lines& l) {
         l.blank();
         l.at(28, "Total VP9 QSOs:").thenNum(v.sum.SumBonusMult1).end();
       }},
      {"36", [](const NoteValues& v) { return v.sc.BonusStationPoints != 0; },
       [](const NoteValues& v, Lines& l) {
         l.at(22, "Bonus points:").thenNum(static_cast<long>(v.sc.BonusStationPoints)).end();
       }},
      {"75", [](const NoteValues& v) { return v.sum.SumDxNoteMults != 0; },
       [](const NoteValues& v, Lines& l) {
         l.blank();
         l.at(9, "Note: ").thenNum(v.sum.SumDxNoteMults).then("of the above mults are DX mults.").end();
       }},
      {"136", nullptr,
       [](const NoteValues& v, Lines& l) {
         l.blank();
         l.at(5, "Note: " + digits(v.sum.SumAddedMults) + " Oblast mults were added to DXCC mults.").end();
       }},
      {"140", nullptr,
       [](const NoteValues& v, Lines& l) {
         l.blank();
         l.at(19, v.sum.SumLocationText + " location multiplier = " + digits(v.sum.SumAddedMults)).end();
       }},
      {"40 138", nullptr,
       [](const NoteValues& v, Lines& l) {
         l.blank();
         l.at(5, "Note: ").then(digits(v.sum.SumAddedMults) + " County mults were added to the DXCC mults.").end();
       }},
      {"165 167 169 256", nullptr,
       [](const NoteValues& v, Lines& l) {
         l.blank();
         l.at(5, "Note: ").then(digits(v.sum.SumAddedMults) + " Area mults were added to the DXCC mults.").end();
       }},
      {"192", nullptr,
       [](const NoteValues& v, Lines& l) {
         l.blank();
         l.at(5, "Note: ").then(digits(v.sum.SumAddedMults) + " CQC # mults were added to the S/P/C mults.").end();
       }},
      {"166", nullptr,
       [](const NoteValues& v, Lines& l) {
         l.blank();
         l.at(5, "Note: ").then(digits(v.sum.SumDeptMults) + " Department mults were added to the DXCC mults.").end();
       }},
      {"60 75 124", [](const NoteValues& v) { return v.bp() != 0; },
       [](const NoteValues& v, Lines& l) { l.at(24, "Bonus points:").thenNum(v.bp()).end(); }},
      {"229 232 270", [](const NoteValues& v) { return v.pm() != 0; },
       [](const NoteValues& v, Lines& l) { l.at(24, "Bonus points:").thenNum(v.pm()).end(); }},
  };
  return rows;
}

}  // namespace

void Sheets::writeNoteLines(Lines& l) {
  const NoteValues v{app, app.st, sum, app.mod<scoring::Scoring>()};
  for (const NoteRow& r : noteRows())
    if (r.contests.has(app.st.ContestNumber) && (!r.when || r.when(v))) r.write(v, l);
}

// ---- the score and closing lines ---------------------------------------------

void Sheets::writeScoreLines(Lines& l) {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (!bandTableDone_) writeNoteLines(l);
  if (cn != "187") l.blank();
  if (cn == "71") {
    l.at(28, "pts. X Mults =").thenNum(sum.SumScoreProduct).end();
    l.at(27, "+ Bonus points:").thenNum(st.BonusPoints).end();
  }
  if (cn == "219") {
    // Members, grids and DXCC entities, 500 points for each distinct one.
    auto count = [&](auto itemOf) {
      sum.clearSeen();
      long n = 0;
      for (int i = 3; i <= st.LastLogLine; ++i)
        if (sum.addSeen(itemOf(st.LogLines[static_cast<std::size_t>(i)]))) ++n;
      sum.SumAddedMults = n;
      sum.SumQsoPoints += static_cast<float>(500 * n);
      return n;
    };
    const long members = count([](const std::string& w) {
      std::string m = trim(mid(w, 79, 6));
      return m == "0" ? std::string() : m;
    });
    l.at(28, "Members: ").thenNum(members).end();
    l.at(30, "Grids: ").thenNum(count([](const std::string& w) { return trim(mid(w, 58, 4)); })).end();
    lookup::Lookup& lk = app.mod<lookup::Lookup>();
    l.at(31, "DXCC: ").thenNum(count([&lk](const std::string& w) {
      std::string p = trim(mid(w, 27, 12));
      if (p.empty()) return p;
      if (!lk.getDXCCMults(p)) p.clear();
      return p;
    })).end();
    printedScore_ = roundHalfEven(sum.SumQsoPoints);
    l.at(22, "Claimed Score: ").thenNum(printedScore_).end();
  }
  if (cn == "99" || cn == "104") l.at(27, "Claimed score was not computed.").end();
  if (cn == "105") {
    const std::string cls = app.main().TXExch.text();
    if (cls == "VLP" || cls == "LP" || cls == "QRP") {
      l.at(28, "Mults = Mults X 2").end();
      l.blank();
    }
  }
  if (!kNoClaimed.has(cn)) l.at(26, "Claimed score = ").thenNum(printedScore_).end();
  if (kClaimedInclBonus.has(cn)) l.at(9, "Claimed score (incl. bonus pts.) = ").thenNum(printedScore_).end();
  if (cn == "100") l.at(26, "Claimed score  = ").thenNum(static_cast<long>(sum.SumAltScore)).end();
  if (cn == "71") {
    scoring::Scoring& sc = app.mod<scoring::Scoring>();
    sc.MarkBandsUsed();
    const auto& present = app.mod<entry::Entry>().BandsPresent;
    if (present[20] == 1 || present[21] == 1 || present[22] == 1 || present[23] == 1) {
      l.blank();
      l.at(1, "   Note: Mults are X2 for >=24000 MHz.").end();
    }
  }

  if (kNoClosing.has(cn)) return;
  if (cn == "230") WriteClubNums(l);
  l.blank();
  l.at(1, "  I have observed all competition rules as well as all regulations for").end();
  l.at(1, "Amateur Radio in my country. My report is correct and true to the best").end();
  l.at(1, "of my knowledge. I agree to be bound by the decisions of the contest sponsor.").end();
  l.blank();
  l.at(10, "Date: ").then(shell::shortDateText(app.p.clock.localNow())).end();
  l.blank();
  l.at(16, st.StationSetup[2]);
  if (cn == "187" || cn == "188") l.then("    Signature: ________________________");
  l.end();
  l.at(16, st.StationSetup[3]).end();
  l.at(16, st.StationSetup[4]).end();
  if (st.StationSetup[15] == "W") l.at(16, "USA").end();
  if (cn == "144" || cn == "187") l.at(16, "E-Mail address:").end();
  if (kFieldDay.has(cn)) writeFieldDayBlock(l);
}

void Sheets::writeFieldDayBlock(Lines& l) {
  const FieldDayValues& f = sum.fd;
  l.blank();
  l.at(3, "Multiplier and Bonus Points").end();
  l.blank();
  l.at(5, "Power level Multiplier: ").thenNum(scoring::scoreFactor(app.st)).end();
  const std::pair<const char*, long> rows[] = {
      {"GOTA Station (400 QSOs): ", f.gotaPts},
      {"100% Emergency Power: ", f.emer},
      {"Message Origination to SM/SEC: ", f.orig},
      {"Received W1AW Bulletin: ", f.W1Mess},
      {"Message Handling: ", f.relay},
      {"Alternate Power: ", f.nat},
      {"Satellite QSO: ", f.Sat},
      {"Media Publicity: ", f.med},
      {"Location in public place: ", f.loca},
      {"Public Information Table: ", f.Disp},
      {"Educational Activity: ", f.EducationActiv},
      {"Site Visitation: ", f.VisitPts},
  };
  for (const auto& [label, value] : rows) l.at(5, label).thenNum(value).end();
  l.blank();
  l.at(3, "Proof attached").end();
}

std::string ownClubNumber(const std::string& field, const std::string& tag) {
  const std::string t = ucase(trim(field));
  if (t.empty() || t == tag || t == tag + " 00000") return "";
  std::string n = t;
  if (startsWith(t, tag)) n = trim(t.substr(tag.size()));
  if (n == "00000" || val(n) == 0) return "";
  return n;
}

void Sheets::WriteClubNums(Lines& l) {
  State& st = app.st;
  long tenTen = 0, c070 = 0, epc = 0;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string& w = st.LogLines[static_cast<std::size_t>(i)];
    if (trim(mid(w, 56, 9)).size() > 4) ++tenTen;
    if (trim(mid(w, 66, 9)).size() > 4) ++c070;
    if (trim(mid(w, 76, 9)).size() > 4) ++epc;
  }
  l.at(5, "10-10 numbers:").thenNum(tenTen).end();
  l.at(7, "070 numbers:").thenNum(c070).end();
  l.at(7, "EPC numbers:").thenNum(epc).end();
  MainForm& m = app.main();
  const std::string own1010 = ownClubNumber(m.TXExch.text(), "10X");
  const std::string own070 = ownClubNumber(m.CN62.text(), "070");
  const std::string ownEpc = ownClubNumber(m.LYear.text(), "EPC");
  l.blank();
  l.at(5, "Club member number(s) sent:").end();
  if (!own1010.empty()) l.at(8, "10-10: ").then(own1010).end();
  if (!own070.empty()) l.at(10, "070: ").then(own070).end();
  if (!ownEpc.empty()) l.at(10, "EPC: ").then(ownEpc).end();
}

}  // namespace tov::sheets
