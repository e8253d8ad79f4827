// Every contest's summary sheet against the main window on a typed log: a
// real-sized log (40 or more QSOs, several bands and both modes where the
// contest has them) typed on the entry line by a W and a DL station, then
// the sheet written as the write menu writes it. The sheet's claimed score
// is the window's score, its TOTALS row holds the log's QSOs, the score's
// points and the window's multipliers, each band row the window's QSOs and
// multipliers of its band. A contest whose sheet shows another figure on
// purpose is a row below, with the reason.
//
// Then a few logs whose sheets the score's factors shape, each judged by
// the sponsor's rules: the BARTG RTTY continents, Field Day's power factor
// (the sheet and the printed summary), the WAE band weights.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logger/scoring/power_class.h"
#include "logger/scoring/scoring.h"
#include "platform/text.h"
#include "support/real_logs.h"

namespace tov::testing {
namespace {

// ---- reading the sheet ---------------------------------------------------------------

struct Sheet {
  std::map<std::string, std::vector<std::string>> bandRows;  // band -> its figures
  std::vector<std::string> totals;                           // QSOs, points, multipliers
  std::string claimed;                                       // the claimed score's digits
  std::vector<std::string> lines;
};

std::vector<std::string> wordsOf(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> v;
  for (std::string w; in >> w;) v.push_back(w);
  return v;
}

// The rows of the band table start at column 5 with the band's name.
Sheet readSheet(const std::string& text, const State& st) {
  Sheet f;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    f.lines.push_back(l);
    const std::vector<std::string> w = wordsOf(l);
    if (w.empty()) continue;
    if (w[0] == "TOTALS") f.totals.assign(w.begin() + 1, w.end());
    for (int b = 1; b <= 25; ++b) {
      const std::string& band = st.BandNames[static_cast<std::size_t>(b)];
      if (!band.empty() && l.size() > 5 && l.compare(4, band.size() + 1, band + " ") == 0)
        f.bandRows[band].assign(w.begin() + 1, w.end());
    }
    if (const auto at = l.find("laimed score"); at != std::string::npos)
      if (const auto eq = l.find('=', at); eq != std::string::npos) f.claimed = digitsOf(l.substr(eq + 1));
  }
  return f;
}

std::string sheetText(InMemoryLogger& logger) {
  App& app = *logger.app;
  logger.fp.dialogs.msgAnswers.clear();
  app.mod<sheets::Sheets>().wSum_Click(true);
  return slurp(std::filesystem::path(app.st.DataFolder) / (app.st.StationSetup[1] + ".sum"));
}


// ---- the sweep -------------------------------------------------------------------------

// The figures a check compares.
enum class Check { Claimed, Qsos, Points, Mults, BandQsos, BandMults };
const char* nameOf(Check c) {
  switch (c) {
    case Check::Claimed: return "claimed";
    case Check::Qsos: return "qsos";
    case Check::Points: return "points";
    case Check::Mults: return "mults";
    case Check::BandQsos: return "band-qsos";
    case Check::BandMults: return "band-mults";
  }
  return "";
}

// A sheet that shows another figure than the window on purpose.
struct Departure {
  const char* contests;
  const char* checks;  // the checks' names
  const char* why;
};
const Departure kDepartures[] = {
    {"01 72", "band-mults",
     "the last column is the power factor the score multiplies the points by (Pwr Mult.), the contest counts no "
     "multiplier"},
    {"109", "mults band-mults",
     "the last column is the power factor the score multiplies the points by (Pwr Mult.), the contest counts no "
     "multiplier"},
    {"07", "mults points band-mults",
     "a distance contest: the table holds the kilometres and the points, no multiplier column"},
    {"148", "mults points", "the sheet's own table of squares and distance points"},
    {"45", "band-qsos band-mults", "the sheet's two rows are the own class's and the DX class's"},
    {"104 222", "mults band-mults", "the window shows no multiplier caption; the sheet's column reads 0"},
    {"206", "mults", "the window shows no multiplier caption; the sheet's column reads 0"},
    {"115 203", "band-mults",
     "multipliers count once in the contest: the sheet shows each on the band the log first has it; the window's "
     "band caption counts none"},
    {"177", "band-mults",
     "the window's band caption counts the class marks alone; each band's row adds the prefixes the score counts "
     "on it"},
    {"226", "band-mults",
     "the score takes no multiplier (the unique 4-digit squares are bonus points); the window's band caption "
     "counts the squares"},
    {"219", "points", "the table's points leave out the member, grid and DXCC bonuses the notes below list"},
    {"259", "mults", "the score is the points alone; the sheet counts the grids"},
    {"263", "band-qsos", "the window's band captions show no QSOs (the member-number tally counts none)"},
};

bool departs(const std::string& cn, Check c) {
  for (const Departure& d : kDepartures)
    if (listHolds(d.contests, cn) && listHolds(d.checks, nameOf(c))) return true;
  return false;
}

// Contests of one band: the log is typed on the band the set-up gives.
constexpr const char* kOneBand = "135 145 166 202 233";

TEST(SummaryEveryContest, TheSheetShowsTheWindowsFigures) {
  std::vector<std::string> wrong;
  std::set<std::string> departed;  // "cn check" of each departure met
  int sheets = 0, powerNotes = 0;
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    for (const OwnStation* own : {&kOwnW, &kOwnDL}) {
      InMemoryLogger logger;
      App& app = *logger.app;
      QsoTypist t(app, logger.fp, kBoxMeanings);
      if (!startLog(t, cn, *own)) continue;
      MainForm& m = app.main();
      const std::string startBand = m.Band.text(), startMode = m.Mode.text();
      std::vector<std::string> bands{startBand};
      bool hf = false;
      for (int b = 1; b <= 9; ++b) hf = hf || app.st.BandNames[static_cast<std::size_t>(b)] == startBand;
      if (hf && !listHolds(kOneBand, cn))
        for (const char* b : {"80m", "40m", "20m"})
          if (bands.size() < 3 && b != startBand) bands.push_back(b);
      std::vector<std::string> modes{startMode};
      if (startMode == "CW") modes.push_back("PH");
      const RealLogRow row{cn.c_str(), "", own, "", bands, modes, {}, workedSends, {}};
      typeRealQsos(t, realLog(row), workedSends);
      const long qsos = app.st.LastLogLine - 2;
      if (qsos <= 0) continue;

      std::map<std::string, std::pair<std::string, std::string>> window;  // band -> QSOs, multipliers
      for (const std::string& b : bands)
        if (pickListItem(m.Band, b)) window[b] = {m.QQSOs.caption(), m.QMults.caption()};
      const std::string score = digitsOf(m.lblScore.caption());
      const std::string mults = m.lblTMults.caption();
      scoring::Scoring& sc = app.mod<scoring::Scoring>();
      sc.GetQTotals();
      const std::string points = text::formatNumber(sc.T.points);

      const std::string text = sheetText(logger);
      if (text.empty()) continue;
      ++sheets;
      const Sheet f = readSheet(text, app.st);
      const std::string who = cn + " " + own->call + ": ";
      auto check = [&](Check c, const std::string& what, const std::string& sheet, const std::string& want) {
        if (sheet == want) return;
        if (departs(cn, c)) {
          departed.insert(cn + " " + nameOf(c));
          return;
        }
        wrong.push_back(who + what + " " + sheet + ", the window's " + want);
      };
      if (!f.claimed.empty()) check(Check::Claimed, "claimed score", f.claimed, score);
      if (f.totals.size() >= 1) check(Check::Qsos, "TOTALS QSOs", f.totals[0], std::to_string(qsos));
      if (f.totals.size() >= 2 && sc.T.points != 0) check(Check::Points, "TOTALS points", f.totals[1], points);
      if (f.totals.size() >= 3) check(Check::Mults, "TOTALS multipliers", f.totals[2], mults);
      // A note of the power factor names the factor the score takes.
      for (const std::string& l : f.lines)
        if (l.find("ower mult") != std::string::npos || l.find("ower Mult") != std::string::npos) {
          const std::string factor = text::formatSingle(scoring::scoreFactor(app.st));
          if (wordsOf(l).back() != factor) wrong.push_back(who + "\"" + l + "\", the score's factor " + factor);
          ++powerNotes;
        }
      for (const auto& [band, figures] : window) {
        const auto it = f.bandRows.find(band);
        if (it == f.bandRows.end()) continue;
        if (!it->second.empty()) check(Check::BandQsos, band + " QSOs", it->second[0], figures.first);
        if (it->second.size() >= 3) check(Check::BandMults, band + " multipliers", it->second[2], figures.second);
      }
    }
  }
  EXPECT_GT(sheets, 400);
  EXPECT_GT(powerNotes, 0);
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " figures off:\n" << [&] {
    std::string s;
    for (const std::string& w : wrong) s += w + "\n";
    return s;
  }();
  // Each departure still stands: a sheet that came to agree leaves its row.
  for (const Departure& d : kDepartures)
    for (const std::string& cn : wordsOf(d.contests))
      for (const std::string& c : wordsOf(d.checks))
        EXPECT_TRUE(departed.count(cn + " " + c)) << cn << "'s " << c << " agrees now: its row (" << d.why
                                                  << ") no longer needs it";
}

// ---- the score's factors on the sheet -------------------------------------------------

// A log of `calls` in `mode`, each band in turn.
std::vector<RealQso> bandsLog(const std::vector<std::string>& bands, const std::string& mode,
                              const std::vector<std::string>& calls) {
  std::vector<RealQso> log;
  std::map<std::string, int> serial;
  for (const std::string& b : bands)
    for (const std::string& c : calls) log.push_back({b, mode, &realStation(c), ++serial[c], false});
  return log;
}

const std::string* lineWith(const Sheet& f, const std::string& text) {
  for (const std::string& l : f.lines)
    if (l.find(text) != std::string::npos) return &l;
  return nullptr;
}

// BARTG RTTY (https://www.radyoamatorleri.com/index.php?action=printpage&topic=5167.0):
// the score is the QSO points times the multipliers times the continents
// worked. The sheet's note names the continents the score multiplies by.
TEST(SummaryFactors, BartgContinentsNoteIsTheScoresFactor) {
  const std::vector<std::string> calls = {"K8ZRT", "W9RE",   "VE3AAA", "PA3ABC", "OH2ABC", "CT1ABC", "G4XYZ",
                                          "JA1ABC", "VK2ABC", "LU1ABC", "ZS6ABC", "XE1ABC", "KP4ABC", "OK1ABC"};
  for (const OwnStation* own : {&kOwnW, &kOwnDL}) {
    InMemoryLogger logger;
    App& app = *logger.app;
    QsoTypist t(app, logger.fp, kBoxMeanings);
    ASSERT_TRUE(startLog(t, "193", *own));
    typeRealQsos(t, bandsLog({"80m", "40m", "20m"}, app.main().Mode.text(), calls), workedSends);
    ASSERT_EQ(app.st.LastLogLine - 2, 42);
    std::set<std::string> continents;
    for (const std::string& c : calls) continents.insert(realStation(c).continent);
    const std::string window = digitsOf(app.main().lblScore.caption());
    const Sheet f = readSheet(sheetText(logger), app.st);
    const std::string* note = lineWith(f, "No. of Continents worked:");
    ASSERT_NE(note, nullptr) << own->call;
    EXPECT_EQ(wordsOf(*note).back(), std::to_string(continents.size())) << own->call;
    ASSERT_EQ(f.totals.size(), 3u);
    EXPECT_EQ(f.claimed, window) << own->call;
    EXPECT_EQ(std::stol(f.claimed),
              std::stol(f.totals[1]) * std::stol(f.totals[2]) * static_cast<long>(continents.size()))
        << own->call;
  }
}

// ARRL Field Day (http://mailman.qth.net/pipermail/elecraft/2006-July/057908.html):
// phone 1 point, CW 2; the points times the power multiplier (5 for 5 W or
// less from a power source other than the mains), then the bonus points.
// The sheet and the printed summary claim that score, and the sheet's class
// is the power the factor stands for.
TEST(SummaryFactors, FieldDayPowerFactorOnTheSheetAndThePrintedSummary) {
  InMemoryLogger logger;
  App& app = *logger.app;
  // The bonus window's file: the power multiplier, then twelve bonus items.
  std::ofstream(logger.dir / "FD_bonus.ini", std::ios::binary)
      << "5\r\n100\r\n0\r\n100\r\n0\r\n0\r\n0\r\n50\r\n0\r\n0\r\n0\r\n100\r\n0\r\n";
  const long bonus = 100 + 100 + 50 + 100;
  QsoTypist t(app, logger.fp, kBoxMeanings);
  ASSERT_TRUE(startLog(t, "01", kOwnW));
  const RealLogRow row{"01", "Field Day", &kOwnW, "", {"80m", "40m", "20m"}, {"CW", "PH"}, {}, workedSends, {}};
  const std::vector<RealQso> log = realLog(row);
  const std::vector<RealQsoTyped> typed = typeRealQsos(t, log, workedSends);
  long points = 0;
  for (const RealQsoTyped& q : typed)
    if (!q.qso->dupe && !q.typed.line.empty()) points += q.qso->mode == "CW" ? 2 : 1;
  ASSERT_GE(app.st.LastLogLine - 2, 40);
  const std::string window = digitsOf(app.main().lblScore.caption());
  EXPECT_EQ(window, std::to_string(points * 5 + bonus));

  const Sheet f = readSheet(sheetText(logger), app.st);
  EXPECT_EQ(f.claimed, window);
  EXPECT_NE(lineWith(f, "-QRP"), nullptr) << "the class of the factor 5";
  EXPECT_EQ(lineWith(f, "-LP"), nullptr);
  ASSERT_EQ(f.totals.size(), 3u);
  EXPECT_EQ(f.totals[2], "5") << "the Pwr Mult. column";

  app.st.ClaimedScore.clear();
  logger.fp.dialogs.msgAnswers = {plat::mb::No};
  app.main().pSummary_Click();
  EXPECT_EQ(app.st.ClaimedScore, window) << "the printed summary's claim";
}

// WAE DX (http://www.yf1ar.com/2011/05/worked-all-europe-dx-contest-rules-2010.html):
// each multiplier counts 4 times on 80 m, 3 times on 40 m and twice on the
// higher bands. Each band row names its weight beside its count, and the
// TOTALS multipliers are the weighted sum the score multiplies by.
TEST(SummaryFactors, WaeBandRowsNameTheirWeights) {
  const std::map<std::string, long> weight = {{"80m", 4}, {"40m", 3}, {"20m", 2}, {"15m", 2}, {"10m", 2}};
  const std::vector<std::string> outside = {"K1ABC", "K8ZRT",  "W9RE",   "K5ZD",   "W6YX",   "VE3AAA", "VE7BBB",
                                            "JA1ABC", "VK2ABC", "LU1ABC", "ZS6ABC", "XE1ABC", "KP4ABC", "VP9ABC"};
  const std::vector<std::string> europe = {"PA3ABC", "ON4ABC", "OH2ABC", "OK1ABC", "CT1ABC", "LA9ABC", "MI0ABC",
                                           "G4XYZ",  "DL2XYZ", "PA3ABC", "ON4ABC", "OH2ABC", "OK1ABC", "CT1ABC"};
  for (const OwnStation* own : {&kOwnW, &kOwnDL}) {
    InMemoryLogger logger;
    App& app = *logger.app;
    QsoTypist t(app, logger.fp, kBoxMeanings);
    ASSERT_TRUE(startLog(t, "200", *own));
    // A European station works the stations outside Europe, the others work
    // Europe (the RTTY contest aside).
    std::vector<std::string> calls = own == &kOwnDL ? outside : europe;
    if (own != &kOwnDL) calls.resize(9);
    typeRealQsos(t, bandsLog({"80m", "40m", "20m", "15m", "10m"}, "CW", calls), workedSends);
    ASSERT_GE(app.st.LastLogLine - 2, 40) << own->call;
    const Sheet f = readSheet(sheetText(logger), app.st);
    long weighted = 0;
    for (const auto& [band, w] : weight) {
      const auto it = f.bandRows.find(band);
      ASSERT_NE(it, f.bandRows.end()) << own->call << " " << band;
      ASSERT_EQ(it->second.size(), 4u) << own->call << " " << band;
      EXPECT_EQ(it->second[3], "X" + std::to_string(w)) << own->call << " " << band;
      weighted += std::stol(it->second[2]) * w;
    }
    ASSERT_EQ(f.totals.size(), 3u);
    EXPECT_EQ(f.totals[2], std::to_string(weighted)) << own->call;
    EXPECT_EQ(f.totals[2], app.main().lblTMults.caption()) << own->call;
    EXPECT_EQ(f.claimed, digitsOf(app.main().lblScore.caption())) << own->call;
  }
}

}  // namespace
}  // namespace tov::testing
