// Real-sized logs of the QSO parties and contests whose multipliers, points,
// category factor or bonus the program counted otherwise than their
// sponsors' published rules, typed through the entry line as an operator
// types them (the program's start taken: the own continent from the own
// call), each scored here from the rules: the saved points, the window's
// multipliers and score, the Cabrillo CLAIMED-SCORE and the summary sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "logger/scoring/scoring.h"
#include "logger/scoring/tallies.h"
#include "platform/text.h"
#include "tests/support/editor_logs.h"
#include "tests/support/file_text.h"
#include "tests/support/real_logs.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {
namespace {

// What the rules make of a typed log.
struct Due {
  long points = 0;
  long mults = 0;
  long score = 0;
};

// What the program made of it.
struct Typed {
  std::vector<std::string> problems;  // QSOs refused, dupes kept, points off the rules
  std::vector<const RealQso*> saved;  // the QSOs saved, in order
  long savedPoints = 0;               // the points field of the saved lines
  TypedRealLog files;                 // the window's score and the files written
};

using Sends = std::function<std::vector<std::pair<Meaning, std::string>>(const RealQso&)>;
using PointsOf = std::function<int(const RealQso&)>;

// Types `log` into a new log of `cn` as `own`, started as the program starts
// (the own continent taken from the own call), then writes the sponsor's
// file and the summary. Each saved line's points are compared with `points`.
// `before` runs on the fresh log before the first QSO (a sent box set).
Typed typeAndWrite(InMemoryLogger& logger, const std::string& cn, const OwnStation& own,
                   const std::vector<RealQso>& log, const Sends& sends, const PointsOf& points,
                   const std::function<void(App&)>& before = {}) {
  Typed out;
  App& app = *logger.app;
  QsoTypist t(app, logger.fp, kBoxMeanings);
  if (!startLog(t, cn, own)) {
    out.problems.push_back("no log of contest " + cn);
    return out;
  }
  if (before) before(app);
  for (const RealQsoTyped& r : typeRealQsos(t, log, sends)) {
    const RealQso& q = *r.qso;
    for (const auto& [what, item] : r.missing) out.problems.push_back("no " + what + " " + item);
    if (q.dupe) {
      if (!r.dupe.noticed) out.problems.push_back(std::string("no dupe notice: ") + q.station->call);
      if (r.dupe.kept) out.problems.push_back(std::string("dupe kept: ") + q.station->call);
      continue;
    }
    if (r.typed.line.empty()) {
      out.problems.push_back(std::string(q.station->call) + " " + q.band + " " + q.mode + ": " + r.typed.shown);
      continue;
    }
    out.saved.push_back(&q);
    const std::string& l = r.typed.line;
    const long got = static_cast<long>(scoring::fieldNumber(l.substr(std::min<std::size_t>(72, l.size()), 3)));
    out.savedPoints += got;
    if (got != points(q)) out.problems.push_back(l + "  (the rules: " + std::to_string(points(q)) + ")");
  }
  writeScoreFiles(logger, own, out.files);
  return out;
}

// The window, CLAIMED-SCORE and the summary say `due`.
void expectScore(const Typed& t, const Due& due) {
  for (const std::string& p : t.problems) ADD_FAILURE() << p;
  EXPECT_EQ(t.savedPoints, due.points) << "the saved points";
  EXPECT_EQ(t.files.windowMults, std::to_string(due.mults)) << "the window's multipliers";
  const std::string score = std::to_string(due.score);
  EXPECT_EQ(t.files.windowScore, score) << "the window's score";
  EXPECT_EQ(t.files.claimed, score) << "CLAIMED-SCORE";
  EXPECT_NE(t.files.summary.find("Claimed score =  " + score), std::string::npos) << t.files.summary;
}

bool phone(const std::string& mode) { return mode == "PH" || mode == "SSB"; }

// The log of `rounds`: each a band, a mode and the calls of `pool` worked in
// order; a call with a leading "=" is a dupe answered with Esc.
struct Round {
  std::string band, mode;
  std::vector<std::string> calls;
};
std::vector<RealQso> logOf(const std::vector<RealStation>& pool, const std::vector<Round>& rounds) {
  std::vector<RealQso> log;
  std::map<std::string, int> serial;
  for (const Round& r : rounds)
    for (std::string call : r.calls) {
      const bool dupe = call.front() == '=';
      if (dupe) call.erase(0, 1);
      log.push_back({r.band, r.mode, &poolStation(pool, call), dupe ? serial[call] : ++serial[call], dupe});
    }
  return log;
}
std::vector<std::string> callsOf(const std::vector<RealStation>& pool) {
  std::vector<std::string> v;
  for (const RealStation& s : pool) v.push_back(s.call);
  return v;
}

// ---- Delaware QSO Party (18) ----------------------------------------------
// https://www.fsarc.org/qsoparty/rules-2022.htm (FSARC, 2022): stations
// outside Delaware work Delaware stations "once per band and mode" and score
// 10 a phone QSO and 20 a CW or digital one; their multipliers are
// "Delaware counties, New Castle (NDE), Kent (KDE), and Sussex (SDE)"
// (three in all: "Delaware Counties (3)", the 2010 text); Delaware stations
// score 1 and 2, count "states, Canadian provinces, and DXCC countries", and
// a QSO with another Delaware station counts "only for QSO point credit".
// The score is the points times the multipliers times the power factor:
// "100 watts or less ... total score X2" (the logs here are at low power).
// A station outside the US and Canada sends "DX".

const std::vector<RealStation> kDelawareStations = {
    {"K3NDA", "W", "NA", "05", "08", "NDE", ""}, {"W3NDB", "W", "NA", "05", "08", "NDE", ""},
    {"N3NDC", "W", "NA", "05", "08", "NDE", ""}, {"K3KDA", "W", "NA", "05", "08", "KDE", ""},
    {"W3KDB", "W", "NA", "05", "08", "KDE", ""}, {"N3KDC", "W", "NA", "05", "08", "KDE", ""},
    {"K3SDA", "W", "NA", "05", "08", "SDE", ""}, {"W3SDB", "W", "NA", "05", "08", "SDE", ""},
};

std::vector<std::pair<Meaning, std::string>> delawareSends(const RealQso& q) {
  return sendsLocation(q, q.station->wve() ? q.station->state : "DX");
}

// From Massachusetts: each county on every band and mode (80, 40 and 20 m,
// CW and phone, and RTTY on 20 m), a Kent station again on 40 m CW (a
// dupe): 52 QSOs, the three counties once.
std::vector<RealQso> delawareFromOutside() {
  const std::vector<std::string> all = callsOf(kDelawareStations);
  std::vector<Round> rounds;
  for (const char* band : {"80m", "40m", "20m"})
    for (const char* mode : {"CW", "PH"}) rounds.push_back({band, mode, all});
  rounds[2].calls.push_back("=K3KDA");
  rounds.push_back({"20m", "RTY", {"K3NDA", "W3KDB", "K3SDA", "N3KDC"}});
  return logOf(kDelawareStations, rounds);
}

int delawareOutsidePoints(const RealQso& q) { return phone(q.mode) ? 10 : 20; }

TEST(MultsPointsBonusLogs, DelawareCountsItsThreeCountiesOnceOutsideTheState18) {
  SCOPED_TRACE("https://www.fsarc.org/qsoparty/rules-2022.htm");
  InMemoryLogger logger;
  const std::vector<RealQso> log = delawareFromOutside();
  const Typed t = typeAndWrite(logger, "18", kOwnW, log, delawareSends, delawareOutsidePoints);
  ASSERT_EQ(t.saved.size(), 52u);
  Due due;
  for (const RealQso* q : t.saved) due.points += delawareOutsidePoints(*q);
  due.mults = 3;
  due.score = due.points * due.mults * 2;
  expectScore(t, due);

  // The first QSO's county corrected in the log editor (New Castle to
  // Sussex): still the three counties, each marked once, on its first QSO.
  App& app = *logger.app;
  app.st.Bu1FileName = "typed.BU1";
  correctInEditor(logger, 0, "tGrid", "SDE");
  ASSERT_EQ(text::trim(app.st.LogLines[3].substr(57, 6)), "SDE") << app.st.LogLines[3];
  std::map<std::string, int> marks;
  std::set<std::string> seen;
  for (int i = 3; i <= app.st.LastLogLine; ++i) {
    const std::string& l = app.st.LogLines[static_cast<std::size_t>(i)];
    const std::string county = text::trim(l.substr(57, 6));
    const bool first = seen.insert(county).second;
    if (l[64] != ' ') ++marks[county];
    EXPECT_EQ(l[64] != ' ', first) << "line " << i << ": " << l;
  }
  EXPECT_EQ(marks, (std::map<std::string, int>{{"KDE", 1}, {"NDE", 1}, {"SDE", 1}}));
  app.mod<scoring::Scoring>().GetQTotals();
  EXPECT_EQ(digitsOf(app.main().lblTMults.caption()), "3") << "after the correction";
}

// The same log as the program saved it before, with the county codes of the
// older rules (NEW, KEN, SUS) and a multiplier mark on each county's first
// QSO of every band and mode, reopens whole and claims the three counties
// once.
TEST(MultsPointsBonusLogs, AnOlderDelawareLogReopensWholeAndCountsItsCountiesOnce18) {
  InMemoryLogger logger;
  const std::vector<RealQso> log = delawareFromOutside();
  const Typed t = typeAndWrite(logger, "18", kOwnW, log, delawareSends, delawareOutsidePoints);
  ASSERT_EQ(t.saved.size(), 52u);
  App& app = *logger.app;
  std::vector<std::string> older(app.st.LogLines.begin() + 1, app.st.LogLines.begin() + app.st.LastLogLine + 1);
  std::set<std::string> marked;
  for (std::size_t i = 2; i < older.size(); ++i) {
    std::string& l = older[i];
    std::string county = text::trim(l.substr(57, 6));
    county = county == "NDE" ? "NEW" : county == "KDE" ? "KEN" : "SUS";
    l.replace(57, 6, text::padRight(county, 6));
    const bool first = marked.insert(l.substr(0, 9) + county).second;
    l.replace(64, 8, text::padRight(first ? "mult" : "", 8));
  }
  const std::filesystem::path file = app.dataFile(app.st.LogFileName);
  reopenAfterRestart(logger, kOwnW);  // the program left and started again
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& l : older) out << l << "\r\n";
  }
  reopenAfterRestart(logger, kOwnW);
  App& again = *logger.app;
  ASSERT_EQ(again.st.LastLogLine, static_cast<int>(older.size()));
  for (std::size_t i = 0; i < older.size(); ++i)
    EXPECT_EQ(again.st.LogLines[i + 1], older[i]) << "line " << i + 1 << " as the older log holds it";
  again.mod<scoring::Scoring>().GetQTotals();
  EXPECT_EQ(digitsOf(again.main().lblTMults.caption()), "3");
  EXPECT_EQ(digitsOf(again.main().lblScore.caption()), std::to_string(t.savedPoints * 3 * 2));
  again.mod<sheets::Sheets>().wSum_Click(true);
  const std::string summary = slurp(logger.dir / "W1AW.sum");
  EXPECT_NE(summary.find("Claimed score =  " + std::to_string(t.savedPoints * 3 * 2)), std::string::npos) << summary;
}

// From Kent County: the Delaware stations (points only: their counties are
// no multiplier, the older code "SUS" neither), the W/VE stations of the
// pool (three of Massachusetts), and DX stations sending "DX", among them
// prefixes that spell a state or province (PA3, ON4, OH2, OK1, CT1, LA9,
// MI0, DL2), each of its DXCC country; all of them on 40 m CW, then again
// on 20 m phone and on 40 m phone, a Sussex station again on 20 m phone (a
// dupe).
const OwnStation kOwnDE{"K3ZZ", "W", "DE", "DE", "KDE", "FM29", "08", "05", "62"};

TEST(MultsPointsBonusLogs, DelawareStationCountsStatesProvincesAndCountriesOnceAndDelawareForPointsOnly18) {
  SCOPED_TRACE("https://www.fsarc.org/qsoparty/rules-2022.htm");
  std::vector<RealStation> pool = {
      {"K3NDA", "W", "NA", "05", "08", "NDE", ""},
      {"W3KDB", "W", "NA", "05", "08", "KDE", ""},
      {"N3SDC", "W", "NA", "05", "08", "SDE", ""},
      {"K3OLD", "W", "NA", "05", "08", "SUS", ""},
  };
  pool.insert(pool.end(), kRealStations.begin(), kRealStations.end());
  const std::vector<std::string> all = callsOf(pool);
  const std::vector<std::string> some(all.begin(), all.begin() + 10);
  std::vector<Round> rounds = {{"40m", "CW", all}, {"20m", "PH", some}, {"40m", "PH", {"K1ABC", "DL2XYZ", "PA3ABC"}}};
  rounds[1].calls.push_back("=N3SDC");
  const std::vector<RealQso> log = logOf(pool, rounds);
  auto points = [](const RealQso& q) { return phone(q.mode) ? 1 : 2; };
  InMemoryLogger logger;
  const Typed t = typeAndWrite(logger, "18", kOwnDE, log, delawareSends, points);
  ASSERT_EQ(t.saved.size(), all.size() + some.size() + 3);
  Due due;
  std::set<std::string> mults;
  for (const RealQso* q : t.saved) {
    due.points += points(*q);
    const RealStation& s = *q->station;
    if (!s.wve()) mults.insert(std::string("country ") + s.country);
    else if (std::string(s.state).size() == 2) mults.insert(std::string("state ") + s.state);
  }
  due.mults = static_cast<long>(mults.size());
  EXPECT_EQ(due.mults, 24);  // MA OH IN TX CA ON BC QC and 16 countries
  due.score = due.points * due.mults * 2;
  expectScore(t, due);
}

// ---- Georgia QSO Party (34) ------------------------------------------------
// http://gqp.contesting.com/FAQ.htm: "GA stations always send their county,
// even to other GA stations. You will get credit for GA as a state Mult
// automatically in the final score"; the multipliers count "once each for
// CW and once each for Phone"; phone 1 point, CW 2
// (http://gqp.contesting.com/Rules.htm, 2008: the 51 US multipliers, DC
// apart from MD, and the 13 Canadian areas). The texts read name no DX
// multiplier, so these logs hold no DX station. A Georgia QSO counts for
// its points.

const OwnStation kOwnGA{"K4ZZ", "W", "GA", "GA", "FUL", "EM73", "08", "05", "62"};

std::vector<RealStation> georgiaPool() {
  std::vector<RealStation> pool = {
      {"K4GAA", "W", "NA", "05", "08", "FUL", ""}, {"W4GAB", "W", "NA", "05", "08", "COB", ""},
      {"N4GAC", "W", "NA", "05", "08", "CHE", ""}, {"K4GAD", "W", "NA", "05", "08", "GWI", ""},
      {"W4GAE", "W", "NA", "05", "08", "FUL", ""}, {"N4GAF", "W", "NA", "05", "08", "CHA", ""},
      {"K4GAG", "W", "NA", "05", "08", "RIC", ""}, {"W4GAH", "W", "NA", "05", "08", "COB", ""},
  };
  for (const RealStation& s : kRealStations)
    if (s.wve()) pool.push_back(s);
  return pool;
}

std::vector<std::pair<Meaning, std::string>> georgiaSends(const RealQso& q) {
  return sendsLocation(q, q.station->state);
}

TEST(MultsPointsBonusLogs, GeorgiaStationIsCreditedGeorgiaOncePerMode34) {
  SCOPED_TRACE("http://gqp.contesting.com/FAQ.htm");
  const std::vector<RealStation> pool = georgiaPool();
  const std::vector<std::string> all = callsOf(pool);
  struct Case {
    const char* what;
    std::vector<std::string> modes;
    const OwnStation* own;
  };
  for (const Case& c : {Case{"CW and phone from Georgia", {"CW", "PH"}, &kOwnGA},
                        Case{"phone only from Georgia", {"PH"}, &kOwnGA},
                        Case{"CW and phone from Massachusetts", {"CW", "PH"}, &kOwnW}}) {
    SCOPED_TRACE(c.what);
    const bool inGeorgia = c.own == &kOwnGA;
    std::vector<Round> rounds;
    for (const char* band : {"80m", "40m", "20m"})
      for (const std::string& mode : c.modes) rounds.push_back({band, mode, all});
    rounds[1].calls.push_back("=K4GAA");
    std::vector<RealQso> log = logOf(pool, rounds);
    // Outside Georgia only the Georgia stations are worked.
    if (!inGeorgia) std::erase_if(log, [](const RealQso& q) { return std::string(q.station->state).size() == 2; });
    auto points = [](const RealQso& q) { return phone(q.mode) ? 1 : 2; };
    InMemoryLogger logger;
    const Typed t = typeAndWrite(logger, "34", *c.own, log, georgiaSends, points);
    ASSERT_GE(t.saved.size(), 40u);
    Due due;
    std::set<std::string> mults;
    for (const RealQso* q : t.saved) {
      due.points += points(*q);
      const std::string place = q->station->state;
      // In Georgia the states and provinces, outside it the counties.
      if ((place.size() == 2) == inGeorgia) mults.insert(q->mode + " " + place);
    }
    due.mults = static_cast<long>(mults.size()) + (inGeorgia ? static_cast<long>(c.modes.size()) : 0);
    due.score = due.points * due.mults;
    expectScore(t, due);
  }
}

// ---- CCCC PSK31 Contest (120) ----------------------------------------------
// https://www.qsl.net/yt1dz/contests_files/rules/psk.txt (2000; no later
// rules found): "QSO with own country, 5 points. QSO with other countries in
// own continent 10 points. QSO with other continents 15 points"; "Same
// station can be worked once on each band". A Turkish YM station scores as
// any other station of its continent. Typed from Massachusetts on 40 and
// 20 m in PSK31.

TEST(MultsPointsBonusLogs, CcccPsk31ScoresAYmStationByItsContinent120) {
  SCOPED_TRACE("https://www.qsl.net/yt1dz/contests_files/rules/psk.txt");
  std::vector<RealStation> pool = {
      {"YM3ABC", "TA", "AS", "20", "39", "", ""},
      {"YM1XYZ", "TA1", "EU", "20", "39", "", ""},
      {"TA2ABC", "TA", "AS", "20", "39", "", ""},
  };
  pool.insert(pool.end(), kRealStations.begin(), kRealStations.end());
  const std::vector<std::string> all = callsOf(pool);
  std::vector<Round> rounds = {{"40m", "PSK", all}, {"20m", "PSK", all}};
  rounds[1].calls.push_back("=YM3ABC");
  const std::vector<RealQso> log = logOf(pool, rounds);
  auto points = [](const RealQso& q) {
    const RealStation& s = *q.station;
    if (std::string(s.country) == "W") return 5;
    return std::string(s.continent) == "NA" ? 10 : 15;
  };
  auto sends = [](const RealQso& q) { return standardSends(q); };
  InMemoryLogger logger;
  const Typed t = typeAndWrite(logger, "120", kOwnW, log, sends, points);
  EXPECT_EQ(t.saved.size(), 2 * all.size());
  for (const std::string& p : t.problems) ADD_FAILURE() << p;
}

// ---- Maryland-DC QSO Party (65) --------------------------------------------
// https://contestcalendar.com/contestdetails.php?ref=86 (2024; the rules at
// https://www.w3vpr.org/Maryland-DC_QSO_Party): "3 points per CW QSO, 1
// point per phone QSO" (the worked station's class adds none); outside
// Maryland-DC "Each MD county, DC, Baltimore City, once only"; "Power
// Multiplier: QRP: 3x, LP: 2x, HP: 1x"; "Category Multiplier: Club: 1x,
// Rover: 4x, Portable: 3x, Mobile: 2x, Fixed: 1x"; "Bonus: 50 points for at
// least one QSO with W3VPR", "Bonus: 250 points for working 13 of the 25 MDC
// jurisdictions"; the score "(total QSO points x power mult x category mult
// x county/state/province/country mult) + bonus points".
// Typed from Massachusetts at low power, as a fixed station (the sent
// category "STD") and as a mobile ("MOB"): 14 Maryland-DC stations (W3VPR
// and a mobile among them), 14 jurisdictions, on 80, 40 and 20 m in CW and
// on 40 m in phone, a dupe on 40 m CW.

const std::vector<RealStation> kMarylandStations = {
    {"K3MDA", "W", "NA", "", "", "ALLE", ""},   {"W3MDB/M", "W", "NA", "", "", "ANNE", ""},
    {"N3MDC", "W", "NA", "", "", "BALT", ""},   {"K3MDD", "W", "NA", "", "", "HOWA", ""},
    {"W3MDE", "W", "NA", "", "", "MONT", ""},   {"N3MDF", "W", "NA", "", "", "PRIN", ""},
    {"W3VPR", "W", "NA", "", "", "WASH", ""},   {"W3MDH", "W", "NA", "", "", "FRED", ""},
    {"N3MDI", "W", "NA", "", "", "BCIT", ""},   {"K3MDJ", "W", "NA", "", "", "CARR", ""},
    {"W3MDK", "W", "NA", "", "", "HARF", ""},   {"N3MDL", "W", "NA", "", "", "CECI", ""},
    {"K3MDM", "W", "NA", "", "", "CALV", ""},   {"W3MDN", "W", "NA", "", "", "TALB", ""},
};

TEST(MultsPointsBonusLogs, MarylandDcScoresTheCategoryAndTheBonusPoints65) {
  SCOPED_TRACE("https://contestcalendar.com/contestdetails.php?ref=86");
  const std::vector<std::string> all = callsOf(kMarylandStations);
  std::vector<Round> rounds = {{"80m", "CW", all}, {"40m", "CW", all}, {"20m", "CW", all}, {"40m", "PH", all}};
  rounds[1].calls.push_back("=N3MDC");
  const std::vector<RealQso> log = logOf(kMarylandStations, rounds);
  auto points = [](const RealQso& q) { return phone(q.mode) ? 1 : 3; };
  auto sends = [](const RealQso& q) {
    auto s = standardSends(q);
    s.emplace_back(Meaning::County, q.station->state);
    return s;
  };
  for (const auto& [category, factor] : {std::pair{"STD", 1}, {"MOB", 2}}) {
    SCOPED_TRACE(std::string("sent category ") + category);
    InMemoryLogger logger;
    const Typed t = typeAndWrite(logger, "65", kOwnW, log, sends, points, [category = category](App& app) {
      ASSERT_TRUE(pickListItem(app.main().Report, category));
    });
    ASSERT_EQ(t.saved.size(), 56u);
    Due due;
    for (const RealQso* q : t.saved) due.points += points(*q);
    due.mults = 14;
    due.score = due.points * 2 * factor * due.mults + 50 + 250;
    expectScore(t, due);
    // The category stands in the log: a restart claims the same.
    reopenAfterRestart(logger, kOwnW);
    logger.app->mod<scoring::Scoring>().GetQTotals();
    EXPECT_EQ(digitsOf(logger.app->main().lblScore.caption()), std::to_string(due.score)) << "after a restart";
  }
}

}  // namespace
}  // namespace tov::testing
