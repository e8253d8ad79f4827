// What a DX station's country becomes in the logs of contests that count it,
// beyond the score of a typed log (the rules table's sweep checks that): the
// Kentucky and New England logs keep their score through a restart; a
// Kentucky DX station's box arrives as "DX" and goes to the sponsor so; a
// Kentucky station worked again in the other mode gets that mode's report;
// a corrected DX call in the log editor moves its country's multiplier; the
// entry line names the WAE country (Sicily, European Turkey, Shetland).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "support/cabrillo_reader.h"
#include "support/editor_logs.h"
#include "support/real_logs.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

// The log of `rounds`: each a band, a mode and its calls in order; a call
// marked with a leading "=" is a dupe of that band and mode, answered with
// Esc.
struct Round {
  std::string band, mode;
  std::vector<std::string> calls;
};

// What the hand count gives.
struct HandCount {
  long points, mults, score;
  bool cabrillo;  // the sponsor's file is a Cabrillo log with CLAIMED-SCORE
};

struct PartyLog {
  RealLogRow row;
  std::vector<RealQso> log;
  HandCount want;
};

// ---- Kentucky QSO Party, a Kentucky station ------------------------------
// https://kyqsoparty.org/rules (the 2018 page; those of 2021, 2022 and 2025
// the same): once per band per mode; "1 point per completed Phone QSO", "2
// points per completed CW QSO"; "Multipliers are counted ONCE only": for a
// Kentucky station "Each Kentucky county", "Each USA state including DC",
// "Each Canadian Province/Territory", while "DX contacts count for QSO points
// only. Enter DX for the exchange."; "Low Power: 100 watts or less, Power
// Multiplier = 2"; "total QSO points x total mults x power multiplier".
const OwnStation kOwnKY{"K4ABC", "W", "KY", "KY", "JEF", "EM78ef", "08", "04", "90"};

// The stations: Kentucky stations with their county in `state`, W/VE
// stations with their state or province, DX stations (Finland's OH and
// Belgium's ON among them).
const std::vector<RealStation> kKentuckyPool = {
    {"K4AAA", "W", "NA", "", "", "JEF", ""},  {"W4BBB", "W", "NA", "", "", "FAY", ""},
    {"N4CCC", "W", "NA", "", "", "WAR", ""},  {"K4DDD", "W", "NA", "", "", "JEF", ""},
    {"K1ABC", "W", "NA", "", "", "MA", ""},   {"W1XX", "W", "NA", "", "", "MA", ""},
    {"N1DD", "W", "NA", "", "", "MA", ""},    {"K8ZRT", "W", "NA", "", "", "OH", ""},
    {"W9RE", "W", "NA", "", "", "IN", ""},    {"K5ZD", "W", "NA", "", "", "TX", ""},
    {"W6YX", "W", "NA", "", "", "CA", ""},    {"VE3AAA", "VE", "NA", "", "", "ON", ""},
    {"VE7BBB", "VE", "NA", "", "", "BC", ""}, {"PA3ABC", "PA", "EU", "", "", "", ""},
    {"ON4ABC", "ON", "EU", "", "", "", ""},   {"OH2ABC", "OH", "EU", "", "", "", ""},
    {"JA1ABC", "JA", "AS", "", "", "", ""},   {"G4XYZ", "G", "EU", "", "", "", ""},
};

// What a station sends a Kentucky or New England station: its county, state
// or province, or "DX".
std::vector<std::pair<Meaning, std::string>> kentuckySends(const RealQso& q) {
  return sendsLocation(q, q.station->wve() ? q.station->state : "DX");
}

//   40 m CW: the 18 stations (K1ABC again, a dupe): 18 x 2 = 36 points.
//   40 m phone: K4AAA W4BBB K8ZRT W9RE VE3AAA PA3ABC ON4ABC JA1ABC: 8.
//   20 m CW: K1ABC W1XX K5ZD W6YX VE7BBB OH2ABC G4XYZ N4CCC K4DDD: 9 x 2 = 18.
//   20 m phone: N1DD K8ZRT W6YX VE3AAA VE7BBB PA3ABC OH2ABC JA1ABC: 8.
//   43 QSOs, 70 points. Multipliers, once: JEF FAY WAR, MA OH IN TX CA,
//   ON BC: 10 (the five DX stations none). 70 x 10 x 2 = 1,400.
PartyLog kentucky() {
  std::vector<std::string> all;
  for (const RealStation& s : kKentuckyPool) all.push_back(s.call);
  all.insert(all.begin() + 6, "=K1ABC");
  std::vector<RealQso> log;
  std::map<std::string, int> serial;
  const std::vector<Round> rounds = {
      {"40m", "CW", all},
      {"40m", "PH", {"K4AAA", "W4BBB", "K8ZRT", "W9RE", "VE3AAA", "PA3ABC", "ON4ABC", "JA1ABC"}},
      {"20m", "CW", {"K1ABC", "W1XX", "K5ZD", "W6YX", "VE7BBB", "OH2ABC", "G4XYZ", "N4CCC", "K4DDD"}},
      {"20m", "PH", {"N1DD", "K8ZRT", "W6YX", "VE3AAA", "VE7BBB", "PA3ABC", "OH2ABC", "JA1ABC"}}};
  for (const Round& r : rounds)
    for (std::string call : r.calls) {
      const bool dupe = call.front() == '=';
      if (dupe) call.erase(0, 1);
      log.push_back({r.band, r.mode, &poolStation(kKentuckyPool, call), dupe ? serial[call] : ++serial[call], dupe});
    }
  const HandCount h{70, 10, 1400, true};
  return {{"127", "Kentucky as a Kentucky station", &kOwnKY, "https://kyqsoparty.org/rules", {"40m", "20m"},
           {"CW", "PH"}, nullptr, kentuckySends, [h](const std::vector<RealQso>&) { return RulesScore{h.points, h.mults, h.score, {}}; },
           &kKentuckyPool},
          log, h};
}

// ---- New England QSO Party, a New England station ------------------------
// https://neqp.org/faq (2024): a New England station counts "Countries"
// once, beside the states and provinces, while a DX station sends "DX"; a
// CW QSO counts 2 points, a phone QSO 1. Beside W1AW (Massachusetts): W/VE
// stations with their state or province in `state`, DX stations of eleven
// countries (England's G4XYZ and Scotland's GM4ABC two of them; Finland's OH,
// Belgium's ON, the Netherlands' PA and Portugal's CT spelling a state or
// province).
const std::vector<RealStation> kNewEnglandPool = {
    {"K8ZRT", "W", "NA", "", "", "OH", ""},   {"W9RE", "W", "NA", "", "", "IN", ""},
    {"K5ZD", "W", "NA", "", "", "TX", ""},    {"W6YX", "W", "NA", "", "", "CA", ""},
    {"N4CCC", "W", "NA", "", "", "KY", ""},   {"W4BBB", "W", "NA", "", "", "FL", ""},
    {"W3LPL", "W", "NA", "", "", "PA", ""},   {"VE3AAA", "VE", "NA", "", "", "ON", ""},
    {"VE7BBB", "VE", "NA", "", "", "BC", ""}, {"VE2CCC", "VE", "NA", "", "", "QC", ""},
    {"PA3ABC", "PA", "EU", "", "", "", ""},   {"ON4ABC", "ON", "EU", "", "", "", ""},
    {"OH2ABC", "OH", "EU", "", "", "", ""},   {"OK1ABC", "OK", "EU", "", "", "", ""},
    {"CT1ABC", "CT", "EU", "", "", "", ""},   {"LA9ABC", "LA", "EU", "", "", "", ""},
    {"G4XYZ", "G", "EU", "", "", "", ""},     {"GM4ABC", "GM", "EU", "", "", "", ""},
    {"DL2XYZ", "DL", "EU", "", "", "", ""},   {"JA1ABC", "JA", "AS", "", "", "", ""},
    {"PY2AB", "PY", "SA", "", "", "", ""},
};

//   40 m CW: the 21 stations (OH2ABC again, a dupe): 21 x 2 = 42 points.
//   20 m CW: K8ZRT W6YX VE3AAA PA3ABC OH2ABC G4XYZ DL2XYZ JA1ABC W3LPL
//     VE2CCC: 10 x 2 = 20.
//   20 m phone: K5ZD W9RE VE7BBB ON4ABC OK1ABC GM4ABC PY2AB LA9ABC CT1ABC
//     N4CCC: 10.
//   41 QSOs, 72 points. Multipliers, once: OH IN TX CA KY FL PA, ON BC QC,
//   and the countries PA ON OH OK CT LA G GM DL JA PY: 21. 72 x 21 = 1,512.
PartyLog newEngland() {
  std::vector<std::string> all;
  for (const RealStation& s : kNewEnglandPool) all.push_back(s.call);
  all.insert(all.begin() + 14, "=OH2ABC");
  std::vector<RealQso> log;
  std::map<std::string, int> serial;
  const std::vector<Round> rounds = {
      {"40m", "CW", all},
      {"20m", "CW",
       {"K8ZRT", "W6YX", "VE3AAA", "PA3ABC", "OH2ABC", "G4XYZ", "DL2XYZ", "JA1ABC", "W3LPL", "VE2CCC"}},
      {"20m", "PH",
       {"K5ZD", "W9RE", "VE7BBB", "ON4ABC", "OK1ABC", "GM4ABC", "PY2AB", "LA9ABC", "CT1ABC", "N4CCC"}}};
  for (const Round& r : rounds)
    for (std::string call : r.calls) {
      const bool dupe = call.front() == '=';
      if (dupe) call.erase(0, 1);
      log.push_back(
          {r.band, r.mode, &poolStation(kNewEnglandPool, call), dupe ? serial[call] : ++serial[call], dupe});
    }
  const HandCount h{72, 21, 1512, true};
  return {{"126", "New England as W1AW", &kOwnW, "https://neqp.org/faq", {"40m", "20m"}, {"CW", "PH"}, nullptr,
           kentuckySends, [h](const std::vector<RealQso>&) { return RulesScore{h.points, h.mults, h.score, {}}; }, &kNewEnglandPool},
          log, h};
}

// The Kentucky and New England logs reopen after a restart with the score
// they were typed to: the reopened Kentucky log's counties count and its DX
// stations do not; the reopened New England log's DX stations count their
// countries.
TEST(DxCountryLogs, TheScoreStandsAfterARestart) {
  for (const PartyLog& r : {kentucky(), newEngland()}) {
    SCOPED_TRACE(r.row.name);
    InMemoryLogger logger;
    const TypedRealLog typed = typeRealLog(logger, r.row, r.log);
    ASSERT_EQ(typed.windowScore, std::to_string(r.want.score));
    reopenAfterRestart(logger, *r.row.own);
    MainForm& m = logger.app->main();
    EXPECT_EQ(digitsOf(m.lblTMults.caption()), std::to_string(r.want.mults));
    EXPECT_EQ(digitsOf(m.lblScore.caption()), std::to_string(r.want.score));
  }
}

// The Kentucky log typed as an operator takes the entry line's fill: a DX
// station's box arrives as "DX" ("DX contacts count for QSO points only.
// Enter DX for the exchange"), Enter keeps it, and the sponsor's file gives
// it as the location; the score is the rules' 1,400, not a multiplier a
// country more.
TEST(DxCountryLogs, KentuckysDxStationsKeepTheFilledDx) {
  PartyLog r = kentucky();
  r.row.sends = [](const RealQso& q) { return sendsLocation(q, q.station->wve() ? q.station->state : ""); };
  InMemoryLogger logger;
  acceptWithEnter(logger.app->main(), {"Exchange"});
  const TypedRealLog typed = typeRealLog(logger, r.row, r.log);
  ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
  EXPECT_EQ(typed.windowMults, std::to_string(r.want.mults));
  EXPECT_EQ(typed.windowScore, std::to_string(r.want.score));
  EXPECT_EQ(typed.claimed, std::to_string(r.want.score));
  int dx = 0;
  for (std::size_t i = 0; i < typed.saved.size() && i < typed.qsoLines.size(); ++i) {
    const RealStation& s = poolStation(kKentuckyPool, typed.saved[i].call);
    if (s.wve()) continue;
    ++dx;
    EXPECT_EQ(receivedItems(typed.qsoLines[i], s.call).back(), "DX") << s.call;
  }
  EXPECT_GT(dx, 10);
}

// The Kentucky log typed as the operator types it, the report box left as
// the entry line fills it ("59" ticked: the call's Enter skips the box).
// Every station is worked on 40 m CW first, so each of the 16 phone QSOs (8
// on 40 m, 8 on 20 m, VE3AAA and PA3ABC on both) is with a station worked
// on CW before, and K1ABC, W1XX and others come again on 20 m CW. Every QSO
// line of the Cabrillo file, as the sponsor's robot reads it, sends and
// receives the report of its own mode: 59 on phone, 599 on CW.
TEST(DxCountryLogs, AStationWorkedAgainInTheOtherModeGetsThatModesReport) {
  PartyLog r = kentucky();
  r.row.sends = [](const RealQso& q) {
    auto sends = kentuckySends(q);
    std::erase_if(sends, [](const auto& s) { return s.first == Meaning::Report; });
    return sends;
  };
  InMemoryLogger logger;
  const TypedRealLog typed = typeRealLog(logger, r.row, r.log);
  ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
  EXPECT_EQ(typed.windowScore, std::to_string(r.want.score));
  ASSERT_EQ(typed.qsoLines.size(), typed.saved.size()) << typed.cabrillo;
  // The robot's two sides of each line: the own call and the sent items,
  // the worked call and the received items.
  const std::vector<std::string> read = cabrilloReaderLines(typed.cabrillo);
  ASSERT_TRUE(read.empty() || read.size() == typed.saved.size() + 1) << joined(read);
  int secondMode = 0;
  std::set<std::string> cwCalls;
  for (std::size_t i = 0; i < typed.qsoLines.size(); ++i) {
    const std::vector<std::string>& line = typed.qsoLines[i];
    const std::string& call = typed.saved[i].call;
    const bool phone = line.at(2) == "PH";  // the tokens: "QSO:", frequency, mode, date, time, own call
    const std::string report = phone ? "59" : "599";
    std::vector<std::string> sent(line.begin() + 6, std::find(line.begin() + 6, line.end(), call));
    std::vector<std::string> received = receivedItems(line, call);
    if (!read.empty()) {
      const std::string& r = read[i + 1];
      const std::size_t bar = r.find(" | ");
      ASSERT_NE(bar, std::string::npos) << r;
      std::istringstream de(r.substr(0, bar)), dx(r.substr(bar + 3));
      sent.clear();
      received.clear();
      for (std::string t; de >> t;) sent.push_back(t);
      for (std::string t; dx >> t;) received.push_back(t);
      ASSERT_GE(sent.size(), 2u) << r;
      ASSERT_GE(received.size(), 2u) << r;
      EXPECT_EQ(received.front(), call) << r;
      sent.erase(sent.begin());
      received.erase(received.begin());
    }
    ASSERT_FALSE(sent.empty() || received.empty()) << joined(line);
    EXPECT_EQ(sent.front(), report) << joined(line);
    EXPECT_EQ(received.front(), report) << joined(line);
    if (!phone) cwCalls.insert(call);
    if (phone && cwCalls.count(call)) ++secondMode;
  }
  EXPECT_EQ(secondMode, 16) << "the phone QSOs with stations worked on CW before";
}

// A New England station's "DX" QSOs in the log editor: the first QSO of
// each country holds its multiplier, so a corrected call moves it. PA3ABC,
// PA3XYZ (the Netherlands twice) and G4XYZ (England) hold two; PA3ABC
// corrected to DL2XYZ (Germany) leaves PA3XYZ the first of the Netherlands:
// three; DL2XYZ corrected to G4ABC makes the first QSO England's, G4XYZ
// left without: two.
TEST(DxCountryLogs, ACorrectedDxCallMovesItsCountryInTheEditor) {
  const auto dx = [](const char* call) {
    return WorkedStation{call, true, {{Meaning::County, "DX"}, {Meaning::State, "DX"}, {Meaning::Text, "DX"}}};
  };
  const WorkedStation pa = dx("PA3ABC"), pa2 = dx("PA3XYZ"), g = dx("G4XYZ");
  EditorLog log;
  ASSERT_TRUE(typeLog(log, "126", kOwnW, {&pa, &pa2, &g}));
  App& app = log.app();
  const auto marked = [&app] {
    std::string s;
    for (int i = 3; i <= app.st.LastLogLine; ++i)
      s += text::trim(app.st.LogLines[static_cast<std::size_t>(i)].substr(64, 6)).empty() ? '-' : 'M';
    return s;
  };
  const auto mults = [&app] {
    app.mod<scoring::Scoring>().GetQTotals();
    return digitsOf(app.main().lblTMults.caption());
  };
  ASSERT_EQ(app.st.LastLogLine, 5);
  EXPECT_EQ(marked(), "M-M");
  EXPECT_EQ(mults(), "2");
  struct Step {
    const char* call;
    const char* marks;
    const char* mults;
  };
  for (const Step& st : {Step{"DL2XYZ", "MMM", "3"}, Step{"G4ABC", "MM-", "2"}}) {
    SCOPED_TRACE(st.call);
    correctInEditor(*log.logger, 0, "tCall", st.call);
    ASSERT_EQ(text::trim(app.st.LogLines[3].substr(26, 12)), st.call);
    EXPECT_EQ(marked(), st.marks);
    EXPECT_EQ(mults(), st.mults);
  }
}

// The look-up's window names the WAE country in these contests.
TEST(DxCountryLogs, TheEntryLineShowsTheWaeCountry) {
  struct Case {
    const char* cn;
    const char* call;
    const char* shown;  // the country name the look-up shows
  };
  const Case cases[] = {
      {"110", "IT9ABC", "Sicily"},         {"110", "TA1ABC", "European Turkey"}, {"110", "I2ABC", "Italy"},
      {"132", "GM3ZET", "Shetland Islands"}, {"132", "IT9ABC", "Sicily"},       {"132", "TA2ABC", "Turkey"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cn) + " " + c.call);
    InMemoryLogger logger;
    QsoTypist t(*logger.app, logger.fp, kBoxMeanings);
    ASSERT_TRUE(t.newLog(c.cn, kOwnDL));
    MainForm& m = logger.app->main();
    m.CallSign.setFocus();
    m.CallSign.setText(c.call);
    int enter = plat::key::Return;
    m.CallSign_KeyPress(enter);
    auto& lk = logger.app->mod<lookup::Lookup>();
    ASSERT_TRUE(lk.LastMatch);
    EXPECT_EQ(lk.LastMatch->countryName(), c.shown);
  }
}

}  // namespace
}  // namespace tov::testing
