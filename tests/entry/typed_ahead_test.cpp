// Keys typed ahead of the program: a whole QSO's keys typed while the call's
// Enter still runs its look-up each reach the box the focus has moved to by
// their turn, so every QSO is saved whole and in order.
#include <gtest/gtest.h>

#include <functional>

#include "logger/mainform/mainform.h"
#include "support/shown_boxes.h"
#include "platform/fake/operator_keys.h"
#include "support/typed_ahead.h"

namespace tov::testing {
namespace {

struct TypedAhead : ::testing::Test {
  InMemoryLogger logger;
  App& app = *logger.app;
  plat::fake::FakePlatform& fp = logger.fp;
  MainForm& m = app.main();
  plat::fake::OperatorKeys keys;

  std::vector<std::string> savedLines() const {
    std::vector<std::string> out;
    for (int i = 3; i <= app.st.LastLogLine; ++i) out.push_back(callAndZone(app.st.LogLines[i]));
    return out;
  }
  // A new CQ WW log with the clock's time, the call box taking the keys.
  void start() {
    ASSERT_TRUE(newAheadLog(app)) << shownBoxes(fp.dialogs);
    fp.ws.advance(1000);
    m.CallSign.setFocus();
  }
  void expectSaved(const std::vector<AheadQso>& qsos) {
    std::vector<std::string> want;
    for (const auto& q : qsos) want.push_back(q.call + " " + q.zone);
    EXPECT_EQ(savedLines(), want) << shownBoxes(fp.dialogs);
    EXPECT_EQ(m.CallSign.text(), "");
    EXPECT_EQ(m.activeControl(), &m.CallSign);
    EXPECT_TRUE(keys.queue.empty());
  }
};

TEST_F(TypedAhead, KeysTypedOneAtATimeSaveEachQso) {
  start();
  const auto qsos = aheadQsos(20);
  for (const auto& q : qsos) keys.type(m, q.keys());
  expectSaved(qsos);
}

// All the keys of 40 QSOs arrive while the first call's Enter runs its
// look-up: none reaches the call box it was not typed for, none is lost.
TEST_F(TypedAhead, ABurstOfFortyQsosTypedDuringTheFirstLookUpIsSavedWholeAndInOrder) {
  start();
  const auto qsos = aheadQsos(40);
  std::string rest = qsos[0].keys().substr(qsos[0].call.size() + 1);
  for (std::size_t i = 1; i < qsos.size(); ++i) rest += qsos[i].keys();
  bool sent = false;
  fp.ws.onDoEvents = [&] {
    if (sent) return;
    sent = true;
    keys.type(m, rest);
  };
  keys.type(m, qsos[0].call + "\r");
  expectSaved(qsos);
}

// Each QSO's keys arrive while the save of the QSO before it still runs, as
// a fast operator types the next call at once.
TEST_F(TypedAhead, EachQsoTypedWhileTheOneBeforeIsSavedIsSavedWhole) {
  start();
  const auto qsos = aheadQsos(30);
  std::size_t next = 0;
  bool armed = false;
  std::function<void()> typeNext = [&] {
    const std::string k = qsos[next++].keys();
    keys.type(m, k.substr(0, k.size() - 1));
    armed = next < qsos.size();  // the next QSO comes during this one's save
    keys.type(m, "\r");
  };
  fp.ws.onDoEvents = [&] {
    if (!armed) return;
    armed = false;
    typeNext();
  };
  while (next < qsos.size()) typeNext();
  expectSaved(qsos);
}

}  // namespace
}  // namespace tov::testing
