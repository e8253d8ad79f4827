// CQ 160 and the RTTY Roundup: a station outside W and VE sends a number
// (its CQ zone, its serial) where W and VE stations send their state or
// province, and its country is the multiplier. The operator types the
// number where the look-up put the country; the save keeps the country as
// the exchange and the number in the extra column. A log corrected in the
// editor (the number corrected, or a wrong exchange corrected to the
// number) or with such a QSO added in the editor, the number typed in the
// exchange box, reads as the same log typed right: its lines, the window's
// score and multipliers, the claimed score and the Cabrillo QSO lines.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "logger/core/logline.h"
#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"
#include "support/cabrillo3_checker.h"
#include "support/editor_logs.h"
#include "support/real_logs.h"

namespace tov::testing {
namespace {

// A QSO of the log: band, call and what the station sends in the exchange.
struct Q {
  const char* band;
  const char* call;
  const char* exchange;
};

// One case: a contest's log typed right, the QSO the editor changes, and
// what the log was typed with instead ("" for nothing: the QSO is left out
// and added in the editor in front of the QSO that follows it).
struct Case {
  const char* name;
  const char* contest;
  const char* mode;
  std::vector<Q> log;
  std::size_t changed;
  const char* typedInstead;
  // The received items of the changed QSO's Cabrillo line.
  std::vector<std::string> received;
  // Typed into the DX sn box with `typedInstead`: a DX station's QSO of the
  // RTTY Roundup is saved only with its serial, there or over the country.
  const char* dxSerial = "";
};

// CQ 160: the CQ zone of a DX station; two stations of the Netherlands and
// two of zone 14, W stations of a state spelled like a DX prefix ("OH").
const std::vector<Q> kCq160Log = {
    {"160m", "K1ABC", "MA"},  {"160m", "PA3ABC", "14"}, {"160m", "K8ZRT", "OH"},  {"160m", "JA1ABC", "25"},
    {"160m", "ON4ABC", "14"}, {"160m", "VE3AAA", "ON"}, {"160m", "PD1XYZ", "14"}, {"160m", "OH2ABC", "15"},
};
// CQ 160 with a maritime mobile among them: "Maritime mobile contacts count
// 5 points. There is no longer any multiplier value for a maritime mobile
// contact" (https://www.qsl.net/yt1dz/contests_files/htmlrules/cqww160.html):
// its zone is received all the same, its home country (the Canary Islands,
// worked nowhere else) no multiplier.
const std::vector<Q> kCq160MaritimeLog = {
    {"160m", "K1ABC", "MA"},   {"160m", "PA3ABC", "14"}, {"160m", "EA8AB/MM", "33"}, {"160m", "JA1ABC", "25"},
    {"160m", "VE3AAA", "ON"}, {"160m", "OH2ABC", "15"},
};
// The RTTY Roundup: the serial of a DX station, its country counted once
// over the bands.
const std::vector<Q> kRoundupLog = {
    {"80m", "K1ABC", "MA"},  {"80m", "PA3ABC", "12"}, {"80m", "K8ZRT", "OH"},  {"80m", "JA1ABC", "101"},
    {"40m", "VE3AAA", "ON"}, {"40m", "PD1XYZ", "7"},  {"40m", "PA3ABC", "31"}, {"20m", "ON4ABC", "33"},
};

const Case kCases[] = {
    {"zone corrected", "16", "CW", kCq160Log, 1, "15", {"599", "14"}},
    {"wrong country corrected to the zone", "16", "CW", kCq160Log, 1, "OH", {"599", "14"}},
    {"DX QSO added with its zone", "16", "CW", kCq160Log, 1, "", {"599", "14"}},
    {"DX QSO of a known country added with its zone", "16", "CW", kCq160Log, 6, "", {"599", "14"}},
    {"W station's state corrected", "16", "CW", kCq160Log, 2, "IN", {"599", "OH"}},
    {"maritime mobile's zone corrected", "16", "CW", kCq160MaritimeLog, 2, "32", {"599", "33"}},
    {"maritime mobile added with its zone", "16", "CW", kCq160MaritimeLog, 2, "", {"599", "33"}},
    {"serial corrected", "10", "RTY", kRoundupLog, 1, "21", {"599", "12"}},
    {"wrong country beside the serial corrected to the serial", "10", "RTY", kRoundupLog, 1, "ON", {"599", "12"}, "12"},
    {"DX QSO added with its serial", "10", "RTY", kRoundupLog, 1, "", {"599", "12"}},
    {"DX QSO added with its serial on a later band", "10", "RTY", kRoundupLog, 6, "", {"599", "31"}},
};

struct Typed {
  std::unique_ptr<InMemoryLogger> logger;
  std::vector<std::string> lines;  // the log's QSO lines
  TypedRealLog files;
};

// Types the log of `c` (the changed QSO with `exchange`, or left out when
// `exchange` is null), each QSO at its own minute.
void typeLog(Typed& out, const Case& c, const std::vector<Q>& log, const char* exchange, bool leaveOut) {
  out.logger = std::make_unique<InMemoryLogger>();
  App& app = *out.logger->app;
  QsoTypist t(app, out.logger->fp, kBoxMeanings);
  ASSERT_TRUE(startLog(t, c.contest, kOwnW));
  app.st.Bu1FileName = "typed.BU1";  // the editor's safety copy
  MainForm& m = app.main();
  ASSERT_TRUE(pickListItem(m.Mode, c.mode));
  std::string band;
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (i == c.changed && leaveOut) continue;
    const Q& q = log[i];
    if (q.band != band) {
      ASSERT_TRUE(pickListItem(m.Band, q.band));
    }
    band = q.band;
    const std::string x = i == c.changed && exchange ? exchange : q.exchange;
    LogQso lq{"", "", q.call, {{Meaning::Report, "599"}, {Meaning::State, x}, {Meaning::Text, x}}};
    if (i == c.changed && exchange && *c.dxSerial) lq.sends.emplace_back(Meaning::DxSerial, c.dxSerial);
    ASSERT_FALSE(typeLogQso(t, lq, qsoTime(static_cast<int>(i))).line.empty()) << q.call;
  }
  out.logger->fp.dialogs.msgAnswers.clear();
}

// The log's lines, each multiplier mark read as whether the line carries
// one: the editor's add leaves a mark's count as the add found it.
void readBack(Typed& out) {
  App& app = *out.logger->app;
  out.lines.clear();
  for (int i = 3; i <= app.st.LastLogLine; ++i) {
    std::string l = app.st.LogLines[static_cast<std::size_t>(i)];
    logline::setCol(l, 65, 7, logline::colTrim(l, 65, 7).empty() ? "" : "*");
    out.lines.push_back(l);
  }
  writeScoreFiles(*out.logger, kOwnW, out.files);
}


// What the editor's boxes show for QSO `item`.
std::vector<std::pair<std::string, std::string>> shownBoxes(frmChange& f, std::size_t item) {
  f.QChange.setListIndex(static_cast<int>(item));
  std::vector<std::pair<std::string, std::string>> v;
  for (const char* name : {"tBand", "tMode", "tDate", "tTime", "tCall", "tRST", "tGrid", "tPoints"}) {
    const plat::Control& b = f.get(name);
    if (b.visible() && b.enabled()) v.emplace_back(name, b.text());
  }
  return v;
}

void saveAndLeave(Typed& log, frmChange& f) { testing::saveAndLeave(*log.logger, f); }

TEST(EditorDxNumbers, ACorrectedOrAddedDxNumberLeavesTheLogTypedRight) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.contest) + " " + c.name);
    const bool add = !*c.typedInstead;
    Typed right;
    typeLog(right, c, c.log, nullptr, false);
    // The values the editor shows for the QSO typed right, typed into its
    // boxes to add it, its number in the exchange box.
    auto boxes = shownBoxes(openedEditor(*right.logger->app), c.changed);
    openedEditor(*right.logger->app).mExitNoSave_Click();
    readBack(right);

    Typed edited;
    typeLog(edited, c, c.log, c.typedInstead, add);
    App& app = *edited.logger->app;
    frmChange& f = openedEditor(app);
    f.QChange.setListIndex(static_cast<int>(c.changed));
    if (add) {
      f.cmdAdd_Click();
      for (auto& [name, value] : boxes) {
        if (name == "tGrid") value = c.log[c.changed].exchange;
        plat::Control& b = f.get(name);
        b.setText(value);
        f.keyPress(b, plat::key::Return);
      }
      f.cmdAccept_Click();
    } else {
      f.QChange_Click();
      f.tGrid.setText(c.log[c.changed].exchange);
      f.keyPress(f.tGrid, plat::key::Return);
    }
    saveAndLeave(edited, f);
    readBack(edited);

    ASSERT_EQ(edited.lines.size(), right.lines.size());
    for (std::size_t i = 0; i < right.lines.size(); ++i) EXPECT_EQ(edited.lines[i], right.lines[i]) << "QSO " << i;
    EXPECT_EQ(edited.files.windowScore, right.files.windowScore);
    EXPECT_EQ(edited.files.windowMults, right.files.windowMults);
    EXPECT_EQ(edited.files.claimed, right.files.claimed);
    EXPECT_EQ(edited.files.qsoLines, right.files.qsoLines);
    EXPECT_EQ(cabrilloProblems(edited.files.cabrillo), std::vector<std::string>{});
    ASSERT_GT(edited.files.qsoLines.size(), c.changed);
    const auto& cab = edited.files.qsoLines[c.changed];
    EXPECT_EQ(receivedItems(cab, c.log[c.changed].call), c.received);
  }
}

// A QSO typed with a wrong call, the call corrected in the editor: the line
// takes what the look-up gives the right call where it kept what it gave the
// wrong one (the country as the exchange over the number, the country's tag
// on its band's first QSO) and is judged again, so the log reads as typed
// right. A station outside W and VE typed with a W call keeps its number as
// the exchange until the right call gives it its country. Between a W and a
// DX call the points the look-up gave stand (`points` false): the lines are
// compared without them, and the multipliers alone.
struct CallCase {
  const char* contest;
  const char* mode;
  const std::vector<Q>* log;
  std::size_t changed;
  const char* typedCall;
  bool points = true;
};
const CallCase kCallCases[] = {
    {"16", "CW", &kCq160Log, 1, "F5XYZ"},         {"15", "CW", &kCq160Log, 1, "F5XYZ"},
    {"11", "CW", &kCq160Log, 1, "F5XYZ"},         {"10", "RTY", &kRoundupLog, 1, "F5XYZ"},
    {"16", "CW", &kCq160Log, 3, "K1ABD", false},  {"10", "RTY", &kRoundupLog, 3, "K1ABD", false},
    {"16", "CW", &kCq160Log, 2, "F5ZRT", false},
};

// A line with its points columns blanked.
std::string withoutPoints(std::string l) {
  logline::setCol(l, 73, 3, "");
  return l;
}

TEST(EditorDxNumbers, ACorrectedCallTakesTheLookUpOfTheRightCall) {
  for (const CallCase& cc : kCallCases) {
    SCOPED_TRACE(std::string(cc.contest) + " " + cc.typedCall);
    const Case c{"call", cc.contest, cc.mode, *cc.log, cc.changed, nullptr, {}};
    Typed right;
    typeLog(right, c, c.log, nullptr, false);
    readBack(right);
    std::vector<Q> wrong = c.log;
    wrong[c.changed].call = cc.typedCall;
    Typed edited;
    typeLog(edited, c, wrong, nullptr, false);
    frmChange& f = openedEditor(*edited.logger->app);
    f.QChange.setListIndex(static_cast<int>(c.changed));
    f.QChange_Click();
    f.tCall.setText(c.log[c.changed].call);
    f.keyPress(f.tCall, plat::key::Return);
    saveAndLeave(edited, f);
    readBack(edited);
    ASSERT_EQ(edited.lines.size(), right.lines.size());
    for (std::size_t i = 0; i < right.lines.size(); ++i)
      EXPECT_EQ(withoutPoints(edited.lines[i]), withoutPoints(right.lines[i])) << "QSO " << i;
    EXPECT_EQ(edited.files.windowMults, right.files.windowMults);
    if (!cc.points) continue;
    EXPECT_EQ(edited.lines, right.lines);
    EXPECT_EQ(edited.files.windowScore, right.files.windowScore);
    EXPECT_EQ(edited.files.claimed, right.files.claimed);
    EXPECT_EQ(edited.files.qsoLines, right.files.qsoLines);
  }
}

}  // namespace
}  // namespace tov::testing
