// Keys typed ahead at the dupe notice, at a call-box command's question and
// at the QSO-limit notice: the keys typed for a QSO the dupe notice refuses
// go with it (none of them runs as a command in the emptied call box), every
// key typed after the answer reaches the call box in order, and after a
// command and its question the focus is back in the call box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/contests/driver.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/operator_keys.h"
#include "platform/files.h"
#include "support/shown_boxes.h"
#include "support/typed_ahead.h"

namespace tov::testing {
namespace {

struct TypedAheadAtNotice : ::testing::Test {
  InMemoryLogger logger;
  App& app = *logger.app;
  plat::fake::FakePlatform& fp = logger.fp;
  MainForm& m = app.main();
  plat::fake::OperatorKeys keys{fp.ws};

  void start() {
    ASSERT_TRUE(newAheadLog(app)) << shownBoxes(fp.dialogs);
    fp.ws.advance(1000);
    m.CallSign.setFocus();
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (int i = 3; i <= app.st.LastLogLine; ++i) out.push_back(app.st.LogLines[i]);
    return out;
  }
  // Each QSO of the log file as "CALL ZONE BAND MODE".
  std::vector<std::string> saved() const {
    std::vector<std::string> out;
    const auto file = files::readLines(logger.dir / app.st.LogFileName);
    for (std::size_t i = 2; i < file.size(); ++i)
      out.push_back(callAndZone(file[i]) + " " + logline::band(file[i]) + " " + logline::mode(file[i]));
    return out;
  }
  static std::string whole(const AheadQso& q, const std::string& band, const std::string& mode) {
    return q.call + " " + q.zone + " " + band + " " + mode;
  }
};

// A dupe's QSO typed whole before the notice is answered, each time with the
// next QSO typed straight after the answer, ten times in a row: the dupes
// are not logged, none of their keys changes the band or the mode, and every
// QSO typed after an answer is logged whole.
TEST_F(TypedAheadAtNotice, AQsoTypedAheadOnADupeGoesWithItAndTheNextIsLoggedWhole) {
  start();
  const auto fresh = aheadQsos(11);
  keys.type(m, fresh[0].keys());
  ASSERT_EQ(lines().size(), 1u) << shownBoxes(fp.dialogs);
  const std::string band = logline::band(lines()[0]);
  const std::string mode = logline::mode(lines()[0]);
  // The rest of the dupe's QSO, as typed while the notice comes up: its zone
  // as a band word and as a mode word, each with its Enter.
  const std::vector<std::string> rests = {"15\r", "hs\r", "13 ", "cw\r\r\r", "33\r\r\r"};
  std::size_t next = 1;
  int notices = 0;
  fp.dialogs.onShown = [&](const plat::fake::ShownBox&) {
    ++notices;
    keys.type(m, rests[notices % rests.size()]);
  };
  fp.dialogs.onAnswered = [&](const plat::fake::ShownBox&) {
    if (next < fresh.size()) keys.type(m, fresh[next++].keys());
  };
  while (next < fresh.size()) {
    const std::size_t before = next;
    keys.type(m, fresh[0].call + " ");  // the dupe and the Space that checks it
    ASSERT_GT(next, before) << "no notice for the dupe\n" << shownBoxes(fp.dialogs);
  }
  EXPECT_EQ(notices, 10);
  std::vector<std::string> want;
  for (const auto& q : fresh) want.push_back(whole(q, band, mode));
  EXPECT_EQ(saved(), want) << shownBoxes(fp.dialogs);
  EXPECT_EQ(m.CallSign.text(), "");
  EXPECT_EQ(m.activeControl(), &m.CallSign);
  EXPECT_TRUE(keys.queue.empty());
}

// After a command word and its question the next call lands in the call
// box, whatever box the command's Enter moved the focus to: "DL" answered
// with Enter on the default Cancel deletes nothing; band and mode words.
TEST_F(TypedAheadAtNotice, AfterACommandAndItsQuestionTheNextQsoIsTypedIntoTheCallBox) {
  start();
  const auto qsos = aheadQsos(7);
  keys.type(m, qsos[0].keys() + qsos[1].keys());  // "DL" needs a QSO below the first
  ASSERT_EQ(lines().size(), 2u) << shownBoxes(fp.dialogs);
  const std::string band = logline::band(lines()[0]);
  const std::string mode = logline::mode(lines()[0]);
  struct Case {
    const char* word;
    int answer;  // the question's answer, 0 for none
  };
  const Case cases[] = {{"DL", plat::mb::Cancel}, {"dl", plat::mb::Cancel}, {band.c_str(), 0}, {mode.c_str(), 0}};
  std::vector<std::string> want = {whole(qsos[0], band, mode), whole(qsos[1], band, mode)};
  std::size_t next = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::size_t asked = fp.dialogs.boxes.size();
    if (c.answer) fp.dialogs.msgAnswers.push_back(c.answer);
    keys.type(m, std::string(c.word) + "\r");
    if (c.answer) {
      EXPECT_EQ(fp.dialogs.boxes.size(), asked + 1) << shownBoxes(fp.dialogs);
    }
    EXPECT_EQ(m.activeControl(), &m.CallSign);
    keys.type(m, qsos[next].keys());
    want.push_back(whole(qsos[next++], band, mode));
    EXPECT_EQ(saved(), want) << shownBoxes(fp.dialogs);
  }
}

// At the 5000-QSO limit the refused QSO stays on the line, and the keys typed
// straight on into the notice and those after its answer reach the call box,
// in order, in place of the refused call: the next QSO is refused in its
// turn, with its own notice, and nothing reaches the log file.
TEST_F(TypedAheadAtNotice, KeysTypedAtTheQsoLimitNoticeReachTheCallBox) {
  start();
  const auto qsos = aheadQsos(3);
  keys.type(m, qsos[0].keys());
  ASSERT_EQ(lines().size(), 1u) << shownBoxes(fp.dialogs);
  for (int i = 4; i <= 5002; ++i) app.st.LogLines[i] = app.st.LogLines[3];
  app.st.LastLogLine = 5002;
  const auto before = files::readLines(logger.dir / app.st.LogFileName);
  const std::size_t boxes = fp.dialogs.boxes.size();
  int notices = 0;
  fp.dialogs.onShown = [&](const plat::fake::ShownBox& b) {
    if (b.title == " QSO limit reached !" && ++notices == 1) keys.type(m, qsos[2].call.substr(0, 3));
  };
  fp.dialogs.onAnswered = [&](const plat::fake::ShownBox& b) {
    if (b.title == " QSO limit reached !" && notices == 1) keys.type(m, qsos[2].call.substr(3) + "\r" + qsos[2].zone);
  };
  keys.type(m, qsos[1].keys());
  EXPECT_EQ(notices, 1) << shownBoxes(fp.dialogs);
  EXPECT_EQ(m.activeControl(), &m.Exchange);
  EXPECT_EQ(m.CallSign.text(), qsos[2].call);
  EXPECT_EQ(m.Exchange.text(), qsos[2].zone);
  keys.type(m, "\r\r\r");
  EXPECT_EQ(notices, 2) << shownBoxes(fp.dialogs);
  EXPECT_EQ(fp.dialogs.boxes.size(), boxes + 2);
  EXPECT_EQ(m.CallSign.text(), qsos[2].call);
  EXPECT_EQ(m.activeControl(), &m.CallSign);
  EXPECT_EQ(files::readLines(logger.dir / app.st.LogFileName), before);
  EXPECT_EQ(app.st.LastLogLine, 5002);
}

// Sweepstakes, whose call Enter moves the focus to "SerPrec" before the
// command runs: after "DL" and Enter on the question's default Cancel the
// next call is typed into the call box, and its QSO is saved. A check and
// section shorter than four characters is refused with its reason at once.
TEST_F(TypedAheadAtNotice, SweepstakesDeleteCancelledAndAShortCheckAndSection) {
  ASSERT_TRUE(newNamedLog(app, "04", kOwnW, "ss")) << shownBoxes(fp.dialogs);
  fp.ws.advance(1000);
  m.CallSign.setFocus();

  keys.type(m, "K1ABC\r12A\r72CT\r\rK2ABC\r13A\r73CT\r\r");
  ASSERT_EQ(lines().size(), 2u) << shownBoxes(fp.dialogs) << m.LastQ.caption();
  fp.dialogs.msgAnswers.push_back(plat::mb::Cancel);
  const std::size_t asked = fp.dialogs.boxes.size();
  keys.type(m, "DL\r");
  EXPECT_EQ(fp.dialogs.boxes.size(), asked + 1) << shownBoxes(fp.dialogs);
  EXPECT_EQ(m.activeControl(), &m.CallSign);
  keys.type(m, "W2XYZ\r34B\r55NNJ\r\r");
  ASSERT_EQ(lines().size(), 3u) << shownBoxes(fp.dialogs) << m.LastQ.caption();
  EXPECT_EQ(logline::call(lines()[1]), "K2ABC");
  EXPECT_EQ(logline::call(lines()[2]), "W2XYZ");

  keys.type(m, "N1EK\r7B\r5AZ\r");
  EXPECT_EQ(m.LastQ.caption(), "The YearSection is not the correct format !! 66EPA");
  EXPECT_EQ(m.activeControl(), &m.Exchange);
  EXPECT_EQ(lines().size(), 3u);
}

}  // namespace
}  // namespace tov::testing
