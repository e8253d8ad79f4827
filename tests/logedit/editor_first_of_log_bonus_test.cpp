// The log editor in the RSGB 1.8 MHz Contest, whose points follow the order
// of the log: 2 a QSO, and a bonus of 5 for the log's first QSO with each UK
// district and each DXCC entity outside the UK (stations outside the UK send
// "-" for the district). A correction of a district or a call, an add and a
// delete leave every line with the points the rules give the edited log:
// the edited QSO's own, and those of the later QSOs that gain or lose the
// first place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logger/core/logline.h"
#include "logger/logedit/editor.h"
#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"
#include "support/editor_logs.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

// A station that sends `district` as its number.
WorkedStation sending(const char* call, const char* district) {
  return WorkedStation{call, false, {{Meaning::Serial, district}, {Meaning::Report, "579"}}};
}

// The log typed: two QSOs of one district, then two of one entity outside
// the UK.
const std::vector<WorkedStation> kLog = {sending("G4AAA", "LO"), sending("G4BBB", "LO"), sending("K1CCC", "-"),
                                         sending("K2DDD", "-")};

// The points the rules give a log of (call, district) QSOs, in order.
std::vector<std::string> rulePoints(const std::vector<std::pair<std::string, std::string>>& qsos) {
  std::vector<std::string> seen, out;
  for (const auto& [call, district] : qsos) {
    const std::string entity = call.rfind("G", 0) == 0 ? "G" : "K";
    // Every earlier call holds its entity; a district counts once.
    std::string key = district == "-" ? (entity == "G" ? "" : "entity " + entity) : "district " + district;
    bool first = !key.empty();
    for (const std::string& s : seen) first = first && s != key;
    out.push_back(first ? "7" : "2");
    if (!key.empty()) seen.push_back(key);
    if (district != "-") seen.push_back("entity " + entity);
  }
  return out;
}

class EditorFirstOfLogBonus : public ::testing::Test {
 public:
  std::unique_ptr<InMemoryLogger> logger;
  App* app = nullptr;

  void typed() {
    logger.reset();
    logger = std::make_unique<InMemoryLogger>();
    app = logger->app.get();
    QsoTypist t(*app, logger->fp, kBoxMeanings);
    ASSERT_TRUE(t.newLog("205", kOwnW));
    app->st.Bu1FileName = "typed.bu1";
    const char* const times[] = {"1200", "1202", "1204", "1206"};
    for (std::size_t i = 0; i < kLog.size(); ++i) t.type(kLog[i], times[i]);
    ASSERT_EQ(app->st.LastLogLine, 6);
    logger->fp.dialogs.msgAnswers.clear();
  }
  frmChange& editor() { return openedEditor(*app); }
  void saveAndLeave(frmChange& f) { testing::saveAndLeave(*logger, f); }
  void correct(int qso, const char* box, const std::string& value) { correctInEditor(*logger, qso, box, value); }
  // A QSO added in front of QSO `qso`, with its boxes as the editor shows
  // them but the call and the district.
  void addBefore(int qso, const std::string& call, const std::string& district) {
    frmChange& f = editor();
    typeAddBefore(f, qso, {"tBand", "tMode", "tDate", "tTime", "tCall", "tRST", "tGrid", "tPoints", "tSent"},
                  {{"tCall", call}, {"tGrid", district}});
    f.cmdAccept_Click();
    saveAndLeave(f);
  }
  void del(int qso) {
    frmChange& f = editor();
    f.QChange.setListIndex(qso);
    f.cmdDel_Click();
    saveAndLeave(f);
  }
  // The log's (call, district) QSOs and the points of their lines.
  std::vector<std::pair<std::string, std::string>> qsos() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (int i = 3; i <= app->st.LastLogLine; ++i) {
      const std::string& l = app->st.LogLines[static_cast<std::size_t>(i)];
      out.emplace_back(logline::colTrim(l, 27, 12), logline::colTrim(l, 58, 6));
    }
    return out;
  }
  std::vector<std::string> points() const {
    const logedit::Field f = logedit::pointsField("205");
    std::vector<std::string> out;
    for (int i = 3; i <= app->st.LastLogLine; ++i)
      out.push_back(logline::colTrim(app->st.LogLines[static_cast<std::size_t>(i)], f.from, f.width));
    return out;
  }
  std::string describe() const {
    std::string s;
    const auto q = qsos();
    const auto p = points();
    for (std::size_t i = 0; i < q.size(); ++i) s += q[i].first + " " + q[i].second + " " + p[i] + "; ";
    return s;
  }
};

TEST_F(EditorFirstOfLogBonus, EveryLineKeepsThePointsOfItsPlaceInTheEditedLog) {
  typed();
  // The typed log as the rules score it.
  EXPECT_EQ(points(), rulePoints(qsos())) << describe();
  EXPECT_EQ(points(), (std::vector<std::string>{"7", "2", "7", "2"})) << describe();

  struct Case {
    const char* what;
    void (*edit)(EditorFirstOfLogBonus&);
    std::vector<std::string> calls;  // the log's calls after the edit
  };
  const Case cases[] = {
      {"the second district corrected to a new one",
       [](EditorFirstOfLogBonus& t) { t.correct(1, "tGrid", "KT"); }, {"G4AAA", "G4BBB", "K1CCC", "K2DDD"}},
      {"the first district corrected: the second is the first of its district now",
       [](EditorFirstOfLogBonus& t) { t.correct(0, "tGrid", "KT"); }, {"G4AAA", "G4BBB", "K1CCC", "K2DDD"}},
      {"the first of a district deleted", [](EditorFirstOfLogBonus& t) { t.del(0); }, {"G4BBB", "K1CCC", "K2DDD"}},
      {"the first of an entity deleted", [](EditorFirstOfLogBonus& t) { t.del(2); }, {"G4AAA", "G4BBB", "K2DDD"}},
      {"the first of an entity corrected to a UK call",
       [](EditorFirstOfLogBonus& t) { t.correct(2, "tCall", "G4CCC"); }, {"G4AAA", "G4BBB", "G4CCC", "K2DDD"}},
      {"a QSO of the district added in front of the first",
       [](EditorFirstOfLogBonus& t) { t.addBefore(0, "G4EEE", "LO"); }, {"G4EEE", "G4AAA", "G4BBB", "K1CCC", "K2DDD"}},
      {"a QSO of the entity added in front of its first",
       [](EditorFirstOfLogBonus& t) { t.addBefore(2, "W1EEE", "-"); }, {"G4AAA", "G4BBB", "W1EEE", "K1CCC", "K2DDD"}},
  };
  for (const Case& c : cases) {
    typed();
    c.edit(*this);
    std::vector<std::string> calls;
    for (const auto& q : qsos()) calls.push_back(q.first);
    EXPECT_EQ(calls, c.calls) << c.what << ": " << describe();
    EXPECT_EQ(points(), rulePoints(qsos())) << c.what << ": " << describe();
  }
}

}  // namespace
}  // namespace tov::testing
