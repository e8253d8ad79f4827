// The Tennessee QSO Party on real-sized logs typed through the entry line:
// the score through a restart, the bonus window's "Same County Mult." added
// to the counted counties, a county corrected in the log editor, and an
// older log's reopening. (The typed logs' scores against the rules are
// judged by the rules table's rows of the contest.) The figures below were
// worked out by hand from the sponsor's rules: https://tnqp.org/rules/
// (2023): "3 points per QSO regardless of mode", "Stations may be worked
// once per band/mode"; the multipliers as
// http://www.k4ro.net/tcg/tqp/tqp06_rules.html states them: "Multipliers
// are Tennessee counties. (95 max.) Stations in Tennessee may also add U.S.
// States, Canadian provinces/territories, and DXCC countries", and "one
// bonus multiplier for every five additional QSOs with the same county",
// which the operator types in the bonus window's "Same County Mult.". The
// score is the points times the multipliers plus the headquarters and
// mobile bonus points.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "logger/mainform/mainform.h"
#include "logger/scoring/bonus_forms.h"
#include "logger/scoring/scoring.h"
#include "support/editor_logs.h"
#include "support/real_logs.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// Tennessee stations and the county each sends.
const std::vector<RealStation> kTennessee = {
    {"K4AAA", "W", "NA", "04", "08", "DAVI", ""}, {"W4BBB", "W", "NA", "04", "08", "KNOX", ""},
    {"N4CCC", "W", "NA", "04", "08", "SHEL", ""}, {"K4DDD", "W", "NA", "04", "08", "DAVI", ""},
    {"W4EEE", "W", "NA", "04", "08", "HAMI", ""}, {"N4FFF", "W", "NA", "04", "08", "RUTH", ""},
    {"K4GGG", "W", "NA", "04", "08", "KNOX", ""}, {"W4HHH", "W", "NA", "04", "08", "SUMN", ""},
    {"N4III", "W", "NA", "04", "08", "WILS", ""}, {"K4JJJ", "W", "NA", "04", "08", "MONT", ""},
    {"W4KKK", "W", "NA", "04", "08", "DAVI", ""}, {"N4LLL", "W", "NA", "04", "08", "BLOU", ""},
    {"W4MMM", "W", "NA", "04", "08", "LAKE", ""},
};

// Who a station in Tennessee works besides: W and VE stations sending their
// state or province, DX stations their country.
const std::vector<RealStation> kInStatePool = {
    {"K4AAA", "W", "NA", "04", "08", "DAVI", ""},  {"W4BBB", "W", "NA", "04", "08", "KNOX", ""},
    {"N4CCC", "W", "NA", "04", "08", "SHEL", ""},  {"K4DDD", "W", "NA", "04", "08", "DAVI", ""},
    {"K1ABC", "W", "NA", "05", "08", "MA", ""},    {"W1XX", "W", "NA", "05", "08", "MA", ""},
    {"K8ZRT", "W", "NA", "04", "08", "OH", ""},    {"W9RE", "W", "NA", "04", "08", "IN", ""},
    {"K5ZD", "W", "NA", "04", "07", "TX", ""},     {"VE3AAA", "VE", "NA", "04", "04", "ON", ""},
    {"VE7BBB", "VE", "NA", "03", "02", "BC", ""},  {"VE2CCC", "VE", "NA", "02", "04", "QC", ""},
    {"DL2XYZ", "DL", "EU", "14", "28", "DL", ""},  {"JA1ABC", "JA", "AS", "25", "45", "JA", ""},
    {"G4XYZ", "G", "EU", "14", "27", "G", ""},
};

const OwnStation kOwnTN{"K4XYZ", "W", "TN", "TN", "DAVI", "EM66", "08", "04", "80"};

// A round: a band, a mode and the first `count` stations of the pool, then
// (when `dupeOf` is not negative) that station of the round again, a dupe
// answered with Esc.
struct Round {
  const char* band;
  const char* mode;
  std::size_t count;
  int dupeOf = -1;
};

std::vector<RealQso> roundsOf(const std::vector<RealStation>& pool, const std::vector<Round>& rounds) {
  std::vector<RealQso> log;
  for (const Round& r : rounds) {
    for (std::size_t i = 0; i < r.count && i < pool.size(); ++i) log.push_back({r.band, r.mode, &pool[i], 1, false});
    if (r.dupeOf >= 0) log.push_back({r.band, r.mode, &pool[static_cast<std::size_t>(r.dupeOf)], 1, true});
  }
  return log;
}

std::vector<std::pair<Meaning, std::string>> sendsPlace(const RealQso& q) { return sendsLocation(q, q.station->state); }

struct TnLog {
  RealLogRow row;
  std::vector<RealQso> log;
  long mults;
  long score;
};

// W1AW in Massachusetts works the Tennessee stations: the first twelve on
// 20 m CW, 20 m phone and 40 m CW (W4BBB again on 40 m CW: a dupe), then
// six of them and W4MMM on 40 m phone: 12 + 12 + 12 + 7 = 43 QSOs, 129
// points. The counties DAVI, KNOX, SHEL, HAMI, RUTH, SUMN, WILS, MONT, BLOU
// and LAKE: 10 multipliers, each once however often it is worked again on
// another band or mode. 129 x 10 = 1,290.
TnLog outsideTennessee() {
  return {{"28", "Tennessee from MA", &kOwnW, "https://tnqp.org/rules/", {"20m", "40m"}, {"CW", "PH"}, nullptr,
           sendsPlace, nullptr, &kTennessee},
          [] {
            std::vector<RealQso> log = roundsOf(kTennessee, {{"20m", "CW", 12}, {"20m", "PH", 12}, {"40m", "CW", 12, 1}});
            for (int i : {0, 1, 2, 3, 4, 5, 12}) log.push_back({"40m", "PH", &kTennessee[static_cast<std::size_t>(i)], 1, false});
            return log;
          }(),
          10, 1290};
}

// K4XYZ in Davidson County works the pool: all fifteen on 20 m CW and 20 m
// phone, the first twelve on 40 m CW (W4BBB again: a dupe): 15 + 15 + 12 =
// 42 QSOs, 126 points. The counties DAVI, KNOX and SHEL, the states MA, OH,
// IN and TX, the provinces ON, BC and QC and the countries DL, JA and G,
// each once: 13 multipliers. 126 x 13 = 1,638. (The 2006 text's reminder to
// count Tennessee itself as a state and the USA and Canada as countries is
// not counted: the entry line receives no such exchange.)
TnLog insideTennessee() {
  return {{"28", "Tennessee from TN", &kOwnTN, "https://tnqp.org/rules/", {"20m", "40m"}, {"CW", "PH"}, nullptr,
           sendsPlace, nullptr, &kInStatePool},
          roundsOf(kInStatePool, {{"20m", "CW", 15}, {"20m", "PH", 15}, {"40m", "CW", 12, 1}}), 13, 1638};
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& t : v) s += (s.empty() ? "" : "; ") + t;
  return s;
}

std::size_t savedCount(const std::vector<RealQso>& log) {
  std::size_t n = 0;
  for (const RealQso& q : log) n += q.dupe ? 0 : 1;
  return n;
}

void expectScore(App& app, long mults, long score, const char* what) {
  app.mod<scoring::Scoring>().GetQTotals();
  EXPECT_EQ(digitsOf(app.main().lblTMults.caption()), std::to_string(mults)) << what << ": the window's multipliers";
  EXPECT_EQ(digitsOf(app.main().lblScore.caption()), std::to_string(score)) << what << ": the window's score";
}

// Both logs: the window's score and multipliers stay what they were
// through a restart.
TEST(TennesseeLogs, TheScoreStaysThroughARestart) {
  for (const TnLog& t : {outsideTennessee(), insideTennessee()}) {
    SCOPED_TRACE(std::string(t.row.name) + " (" + t.row.rules + ")");
    InMemoryLogger logger;
    const TypedRealLog typed = typeRealLog(logger, t.row, t.log);
    ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
    ASSERT_EQ(typed.windowScore, std::to_string(t.score));
    reopenAfterRestart(logger, *t.row.own);
    expectScore(*logger.app, t.mults, t.score, "after a restart");
  }
}

// The bonus window's "Same County Mult." still adds to the counted
// counties, and its value stays through a restart. In the log from
// Massachusetts DAVI is worked 11 times (two extra multipliers: the 6th and
// the 11th QSO), KNOX 7 times (one), no other county 6 times: 3 typed.
// 129 x (10 + 3) = 1,677; the headquarters station K4TCG is not in the log.
TEST(TennesseeLogs, TheSameCountyMultipliersAddToTheCountedCounties) {
  const TnLog t = outsideTennessee();
  InMemoryLogger logger;
  const TypedRealLog typed = typeRealLog(logger, t.row, t.log);
  ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
  ASSERT_EQ(typed.windowScore, std::to_string(t.score));
  App& app = *logger.app;
  app.main().cmdBonus_Click();
  frmBonus3& bonus = app.form<frmBonus3>();
  ASSERT_EQ(bonus.Label1.caption(), "Same County Mult.");
  bonus.bonusPts.setText("3");
  bonus.TCG.setText("0");
  bonus.Mobile.setText("0");
  bonus.cmdDone_Click();
  // The files written anew, as the operator writes them again.
  for (const char* ext : {".log", ".sum"}) std::filesystem::remove(logger.dir / (std::string(t.row.own->call) + ext));
  TypedRealLog files;
  writeScoreFiles(logger, *t.row.own, files);
  EXPECT_EQ(files.windowScore, "1677") << "the window's score";
  EXPECT_EQ(files.claimed, "1677") << "CLAIMED-SCORE";
  EXPECT_NE(files.summary.find("1677"), std::string::npos) << "the summary sheet:\n" << files.summary;
  reopenAfterRestart(logger, *t.row.own);
  expectScore(*logger.app, t.mults, 1677, "after a restart");
}

// A county corrected in the log editor moves its multiplier: W4MMM's LAKE,
// the only one, corrected to DAVI leaves 9 counties (129 x 9 = 1,161);
// K4AAA's first DAVI corrected to LAKE makes LAKE count again while K4DDD
// still holds DAVI: 10 (1,290).
TEST(TennesseeLogs, ACorrectedCountyMovesItsMultiplierInTheEditor) {
  const TnLog t = outsideTennessee();
  InMemoryLogger logger;
  const TypedRealLog typed = typeRealLog(logger, t.row, t.log);
  ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
  ASSERT_EQ(typed.windowScore, std::to_string(t.score));
  App& app = *logger.app;
  app.st.Bu1FileName = "typed.BU1";  // the editor's safety copy
  const int last = static_cast<int>(savedCount(t.log)) - 1;
  struct Step {
    int qso;
    const char* county;
    long mults, score;
  };
  for (const Step& s : {Step{last, "DAVI", 9, 1161}, Step{0, "LAKE", 10, 1290}}) {
    SCOPED_TRACE(std::string("QSO ") + std::to_string(s.qso) + " to " + s.county);
    correctInEditor(logger, s.qso, "tGrid", s.county);
    expectScore(app, s.mults, s.score, "after the correction");
  }
}

// A log kept while the save marked no county (its multiplier columns 65-71
// blank) reopens with its lines as they stand; a correction in the log
// editor then numbers its counties once in the log, as the save now does.
TEST(TennesseeLogs, AnOlderLogReopensWholeAndTheEditorNumbersItsCounties) {
  const TnLog t = outsideTennessee();
  InMemoryLogger logger;
  const TypedRealLog typed = typeRealLog(logger, t.row, t.log);
  ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
  const std::string logName = logger.app->st.LogFileName;
  const fs::path file = logger.dir / logName;
  std::string older;
  {
    std::istringstream in(slurp(file));
    int n = 0;
    for (std::string l; std::getline(in, l); ++n) {
      if (n >= 2 && l.size() >= 71) l.replace(64, 7, 7, ' ');
      older += l + "\n";
    }
  }
  std::ofstream(file, std::ios::binary) << older;
  reopenAfterRestart(logger, kOwnW);
  App& app = *logger.app;
  EXPECT_EQ(slurp(file), older) << "the reopening rewrote the log";
  ASSERT_EQ(app.st.LastLogLine - 2, static_cast<int>(savedCount(t.log)));
  app.st.Bu1FileName = "typed.BU1";  // the editor's safety copy
  // K4AAA's first DAVI corrected to LAKE: K4DDD still holds DAVI, W4MMM
  // LAKE: 10 counties.
  correctInEditor(logger, 0, "tGrid", "LAKE");
  expectScore(app, t.mults, t.score, "after a correction in the editor");
}

}  // namespace
}  // namespace tov::testing
