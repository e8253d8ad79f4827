// A DX station whose country prefix is also a state or province code
// (ON4ABC's "ON", OH2ABC's "OH", PA3ABC's "PA") beside a W/VE station of
// that state or province, in what reads the log after the save: the log
// editor's re-check and renumbering, the totals of a reopened log, the
// worked and to-work lists, the states worked report, the US map, the
// multiplier sheet, ADIF and the Cabrillo file. The DX line holds its
// country's prefix with the look-up's mark ("OH!", the fill kept) or
// without it (typed so, as older logs hold it too); either way it stands
// for the country, and the W/VE line for the state.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "logger/totals/frmusamap.h"
#include "logger/sheets/sheets.h"
#include "logger/sheets/writemenu.h"
#include "platform/text.h"
#include "support/adif31_checker.h"
#include "support/editor_logs.h"
#include "support/file_text.h"
#include "support/real_logs.h"

namespace tov::testing {
namespace {

using V = std::vector<std::string>;

// A DX station typing its country prefix as `place` ("" keeps the
// look-up's fill) in a box that takes a state or a prefix, and a W/VE
// station sending `place` there.
WorkedStation dx(const char* call, const char* place, const char* serial) {
  WorkedStation w{call, true, {{Meaning::Report, "599"}, {Meaning::DxSerial, serial}}};
  if (*place)
    for (Meaning m : {Meaning::State, Meaning::Text, Meaning::PlaceOrPrefix}) w.sends.push_back({m, place});
  return w;
}
WorkedStation wve(const char* call, const char* place) {
  WorkedStation w{call, false, {{Meaning::Report, "599"}}};
  for (Meaning m : {Meaning::State, Meaning::Text, Meaning::PlaceOrPrefix, Meaning::PlaceOrSerial})
    w.sends.push_back({m, place});
  return w;
}

struct TypedLog {
  InMemoryLogger logger;
  App& app() { return *logger.app; }
  MainForm& m() { return logger.app->main(); }
  std::string line(int qso) { return app().st.LogLines[static_cast<std::size_t>(3 + qso)]; }
  V marks() {
    V v;
    for (int i = 3; i <= app().st.LastLogLine; ++i) v.push_back(text::trim(app().st.LogLines[i].substr(64, 7)));
    return v;
  }
  std::string mults() {
    app().mod<scoring::Scoring>().GetQTotals();
    return digitsOf(m().lblTMults.caption());
  }
};

// A new log of `cn` as `own` (W1AW in Massachusetts) with `worked` typed.
void typeLog(TypedLog& log, const std::string& cn, const std::vector<WorkedStation>& worked,
             const OwnStation& own = kOwnW) {
  QsoTypist t(log.app(), log.logger.fp, kBoxMeanings);
  ASSERT_TRUE(startLog(t, cn, own));
  log.app().st.Bu1FileName = "typed.BU1";
  int minute = 10;
  for (const WorkedStation& w : worked) {
    const TypedQso q = t.type(w, "12" + std::to_string(minute++));
    ASSERT_FALSE(q.line.empty()) << w.call << ": " << q.shown << [&] {
      std::string s = log.m().LastQ.caption();
      for (const Typed& v : q.values) s += " " + v.box + "(" + v.caption + ")=" + v.value;
      return s;
    }();
  }
  log.logger.fp.dialogs.boxes.clear();
}

// The STATE of each call's ADIF record ("none" where it has none).
std::map<std::string, std::string> adifStates(TypedLog& log) {
  log.logger.fp.dialogs.inputAnswers.push_back(std::string("typed"));
  log.app().form<WriteMenu>().mwriteADIF.Click();
  const AdifFile f = readAdif31(slurp(log.app().st.DataFolder / "TYPED.ADI"));
  EXPECT_EQ(f.problems, V{});
  std::map<std::string, std::string> stateOf;
  for (const auto& r : f.records) stateOf[r.at("CALL")] = r.count("STATE") ? r.at("STATE") : "none";
  return stateOf;
}

// The codes of the side panel's list, without the blank and "Tot" lines.
V listed(MainForm& m) {
  V out;
  for (const std::string& s : m.Counties.items())
    if (!s.empty() && s.rfind("Tot ", 0) != 0) out.push_back(text::trim(s));
  return out;
}
bool holds(const V& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// The ARRL 10-Meter Contest: its states, provinces and DX countries per
// mode. Ontario and Ohio come in by the editor's corrections, after
// Belgium's "ON" and Finland's "OH" were typed without the mark.
TEST(StateLetters, TheEditorMarksAStateCorrectedToTheLettersOfACountryWorkedBefore) {
  TypedLog log;
  typeLog(log, "02", {wve("VE3AAA", "QC"), dx("ON4ABC", "ON", "5"), dx("OH2ABC", "OH", "6"), wve("K8ZRT", "NY")});
  ASSERT_EQ(log.marks(), (V{"mult", "mult", "mult", "mult"}));
  // The first line becomes Ontario: the renumbering keeps Belgium after it.
  correctInEditor(log.logger, 0, "tGrid", "ON");
  EXPECT_EQ(log.marks(), (V{"mult", "mult", "mult", "mult"})) << log.line(1);
  // The last becomes Ohio: the re-check finds no Ohio before it, only Finland.
  correctInEditor(log.logger, 3, "tGrid", "OH");
  EXPECT_EQ(text::trim(log.line(3).substr(57, 6)), "OH");
  EXPECT_EQ(log.marks(), (V{"mult", "mult", "mult", "mult"})) << log.line(3);
  EXPECT_EQ(log.mults(), "4");
  // Ohio worked again is no new multiplier.
  correctInEditor(log.logger, 0, "tGrid", "OH");
  EXPECT_EQ(log.marks(), (V{"mult", "mult", "mult", ""}));
  EXPECT_EQ(log.mults(), "3");
  // The log reopened after a restart counts and exports as it did.
  correctInEditor(log.logger, 0, "tGrid", "ON");
  reopenAfterRestart(log.logger, kOwnW);
  EXPECT_EQ(log.mults(), "4");
  // (ADIF's STATE takes a state of the US list only: Ontario has none either.)
  EXPECT_EQ(adifStates(log), (std::map<std::string, std::string>{
                                 {"VE3AAA", "none"}, {"ON4ABC", "none"}, {"OH2ABC", "none"}, {"K8ZRT", "OH"}}));
}

TEST(StateLetters, TheListsTheSheetAndAdifReadTheCountryAsNoState) {
  TypedLog log;
  typeLog(log, "02", {dx("ON4ABC", "ON", "1"), dx("OH2ABC", "", "2"), dx("PA3ABC", "PA", "3"), wve("K8ZRT", "OH")});
  ASSERT_EQ(text::trim(log.line(1).substr(57, 6)), "OH!");  // the look-up's fill kept
  MainForm& m = log.m();
  EXPECT_EQ(log.mults(), "4");

  m.StatesWorked_Click();
  EXPECT_EQ(listed(m), (V{"OH"}));
  m.States2Work_Click();
  const V toWork = listed(m);
  EXPECT_TRUE(holds(toWork, "ON"));
  EXPECT_TRUE(holds(toWork, "PA"));
  EXPECT_FALSE(holds(toWork, "OH"));

  // The states worked report lists Ohio's QSO alone.
  m.mStates_Click();
  const V report = m.List1.items();
  for (const char* call : {"ON4ABC", "OH2ABC", "PA3ABC"})
    EXPECT_FALSE(std::any_of(report.begin(), report.end(), [&](const std::string& l) { return l.find(call) != l.npos; }))
        << call;
  EXPECT_TRUE(std::any_of(report.begin(), report.end(), [](const std::string& l) { return l.find("K8ZRT") != l.npos; }));

  // The US map marks Ohio alone.
  m.mUSMap_Click();
  frmUSAMap& map = log.app().form<frmUSAMap>();
  std::set<std::string> marked;
  for (const auto& st : frmUSAMap::kStates)
    if (map.stateLabel(st.code)->foreColor() == plat::colour::black) marked.insert(st.code);
  EXPECT_EQ(marked, (std::set<std::string>{"OH"}));
  map.unload();

  // The multiplier sheet lists each country with its mark and the note.
  log.app().mod<sheets::Sheets>().WriteMultsFile();
  const std::string sheet = slurp(log.app().st.DataFolder / "W1AW.mlt");
  for (const char* s : {"ON!", "OH!", "PA!", "Mults identified with ! are DX"})
    EXPECT_NE(sheet.find(s), std::string::npos) << s << " not in:\n" << sheet;
  EXPECT_EQ(sheet.find("ON "), std::string::npos) << sheet;

  // ADIF: the W/VE station's state, no state for a DX station.
  EXPECT_EQ(adifStates(log), (std::map<std::string, std::string>{
                                 {"ON4ABC", "none"}, {"OH2ABC", "none"}, {"PA3ABC", "none"}, {"K8ZRT", "OH"}}));
}

// The ARRL 160-Meter Contest saves a DX station's prefix without the mark
// ("OH", "DX" beside it): its sections list reads it as the country.
TEST(StateLetters, TheSectionsListReadsAFinnishOhAsNoSection) {
  TypedLog log;
  typeLog(log, "03", {dx("OH2ABC", "OH", "1"), dx("CT1ABC", "", "2"), wve("W3BBB", "EPA")});
  ASSERT_EQ(text::trim(log.line(0).substr(57, 3)), "OH");
  MainForm& m = log.m();
  m.StatesWorked_Click();
  EXPECT_EQ(listed(m), (V{"EPA"}));
  m.States2Work_Click();
  EXPECT_TRUE(holds(listed(m), "OH"));
  EXPECT_TRUE(holds(listed(m), "CT"));
}

// The CQ WW RTTY DX Contest counts zones, countries and W/VE QTHs per band:
// PA3ABC's "PA" typed in the QTH box is the Netherlands beside W3BBB's
// Pennsylvania, on the multiplier list and in the totals, and its Cabrillo
// line says "DX".
TEST(StateLetters, AZoneCountryAndQthLogCountsAndWritesTheCountryAsDx) {
  TypedLog log;
  const WorkedStation pa{"PA3ABC", true, {{Meaning::Report, "599"}, {Meaning::Zone, "14"}, {Meaning::State, "PA"}}};
  const WorkedStation pennsylvania{"W3BBB", false, {{Meaning::Report, "599"}, {Meaning::Zone, "05"}, {Meaning::State, "PA"}}};
  typeLog(log, "189", {pa, pennsylvania});
  ASSERT_EQ(text::trim(log.line(0).substr(75, 4)), "PA");  // as typed, without the mark
  // Zones 14 and 5, the Netherlands and the US, Pennsylvania.
  EXPECT_EQ(log.mults(), "5");
  TypedRealLog files;
  writeScoreFiles(log.logger, kOwnW, files);
  EXPECT_NE(files.multList.find("14    PA!   05    W     PA "), std::string::npos) << files.multList;
  std::map<std::string, V> received;
  for (const V& l : files.qsoLines)
    for (const char* call : {"PA3ABC", "W3BBB"})
      if (std::find(l.begin(), l.end(), call) != l.end()) received[call] = receivedItems(l, call);
  EXPECT_TRUE(holds(received["PA3ABC"], "DX")) << files.cabrillo;
  EXPECT_FALSE(holds(received["PA3ABC"], "PA")) << files.cabrillo;
  EXPECT_TRUE(holds(received["W3BBB"], "PA")) << files.cabrillo;
}

// The Delaware and Georgia QSO Parties as a station of the state: ON4ABC
// typed "ON" is Belgium beside VE3AAA's Ontario, at the save, through the
// log editor's re-check and after a restart. Delaware counts each DXCC
// country once (ON4ABC's "ON" is saved "DX", and ON5ZZ's "DX" is Belgium
// again); Georgia counts a DX station for its points only, and credits
// Georgia itself.
TEST(StateLetters, AnInStatePartyCountsADxStationsLettersAsItsCountry) {
  struct Case {
    const char* cn;
    OwnStation own;
    const char* mults;
  };
  const Case cases[] = {
      {"18", {"W3NEW", "W", "DE", "DE", "NDE", "FM29", "08", "05", "62"}, "6"},  // ON VE3 OH K8 PA W3
      {"34", {"W4NEW", "W", "GA", "GA", "FUL", "EM73", "08", "05", "62"}, "4"},  // VE3 K8 W3, GA credited
  };
  auto inCounty = [](WorkedStation w, const char* place) {
    if (*place) w.sends.push_back({Meaning::County, place});
    return w;
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.cn);
    TypedLog log;
    typeLog(log,
            k.cn,
            {inCounty(dx("ON4ABC", "ON", "1"), "ON"), inCounty(wve("VE3AAA", "ON"), "ON"), dx("OH2ABC", "", "2"),
             inCounty(wve("K8ZRT", "OH"), "OH"), inCounty(dx("ON5ZZ", "DX", "3"), "DX"),
             inCounty(dx("PA3ABC", "PA", "4"), "PA"), inCounty(wve("W3BBB", "PA"), "PA"), dx("PA5ZZ", "", "5")},
            k.own);
    const V saved = log.marks();
    EXPECT_EQ(log.mults(), k.mults) << log.line(0);
    // Ontario corrected away and back: Belgium's line takes no mark of it.
    correctInEditor(log.logger, 1, "tGrid", "QC");
    EXPECT_EQ(log.marks()[0], saved[0]) << log.line(0);
    correctInEditor(log.logger, 1, "tGrid", "ON");
    EXPECT_EQ(log.marks(), saved);
    EXPECT_EQ(log.mults(), k.mults);
    reopenAfterRestart(log.logger, k.own);
    EXPECT_EQ(log.mults(), k.mults);
  }
}

}  // namespace
}  // namespace tov::testing
