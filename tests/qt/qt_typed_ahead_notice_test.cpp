// Keys typed ahead at a message box on the real window system, as the
// window system hands them: to the program's focus window, which a notice
// over an active window of the program leaves where it is (a box that took
// the focus would lose the keys on their way while it moves back). A QSO
// typed ahead whole on a dupe goes with the dupe; the key that answers the
// notice (Enter, Esc or Space) and the next QSO typed in one burst with it
// are each taken whole; a question takes its answer and no other key; the
// keys typed at the QSO-limit notice reach the call box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "platform/qt/qt_platform.h"
#include "platform/services.h"
#include "support/qt_app.h"
#include "support/qt_keys.h"
#include "support/qt_window_fixture.h"
#include "support/typed_ahead.h"

using tov::plat::qt::QtWindowSystem;

namespace {

struct QtTypedAheadAtNotice : tov::testing::QtWindowFixture {
  QtTypedAheadAtNotice() : QtWindowFixture("tovqtnotice") {}

  // Each box that shows gets the keys `onSight` gives at once (typed on
  // before the operator sees it) and, once the operator has had the time to
  // see it, those `atBox` gives, in one burst, each where the window system
  // hands them; its title is kept, and whether it asked for the focus.
  std::vector<QString> titles;
  std::function<std::string(const QString& title)> onSight;
  std::function<std::string(const QString& title)> atBox;
  QTimer watch;
  QPointer<QWidget> seen;
  QPointer<QWidget> answered;
  QElapsedTimer seenFor;
  QPointer<QWindow> behind;  // the program's active window, under the boxes
  bool boxAskedForFocus = false;

  // Whether the window system gives `box` the keyboard focus: a modal box
  // takes it, and so does one that accepts it (the test platform hands it
  // to every window shown, which a desktop's window manager does not do for
  // a window that refuses it).
  static bool takesFocus(const QWidget* box) {
    return box->isModal() || !(box->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
  }
  // The window a typed key goes to: the box when it takes the focus, else
  // the window that kept it.
  QWindow* keysWindow(QWidget* box) const {
    if (takesFocus(box) || !behind) return box->windowHandle();
    return behind;
  }

  void SetUp() override {
    QtWindowFixture::SetUp();
    dismisser.stop();
    QObject::connect(&watch, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(tov::testing::dialogUp());
      if (!box || box == answered || !box->windowHandle()) return;
      if (box != seen) {
        if (takesFocus(box)) boxAskedForFocus = true;
        seen = box;
        seenFor.start();
        titles.push_back(box->windowTitle());
        if (onSight) tov::testing::postTyped(keysWindow(box), onSight(box->windowTitle()));
        return;
      }
      if (seenFor.elapsed() < 400) return;
      answered = box;
      tov::testing::postTyped(keysWindow(box), atBox ? atBox(box->windowTitle()) : "\r");
    });
    watch.start(5);
  }
  void TearDown() override {
    watch.stop();
    QtWindowFixture::TearDown();
  }

};

// Each QSO of the log file as "CALL ZONE BAND MODE".
std::vector<std::string> savedLines(const tov::App& app, const std::filesystem::path& dir) {
  std::vector<std::string> out;
  const auto file = tov::files::readLines(dir / app.st.LogFileName);
  for (std::size_t i = 2; i < file.size(); ++i)
    out.push_back(tov::testing::callAndZone(file[i]) + " " + tov::logline::band(file[i]) + " " +
                  tov::logline::mode(file[i]));
  return out;
}

TEST_F(QtTypedAheadAtNotice, DupesTypedAheadWholeAndTheNextQsosTypedWithTheAnswerAreEachTakenWhole) {
  tov::App app(*qt, dir);
  ASSERT_TRUE(showAheadLog(app));
  tov::MainForm& m = app.main();
  QWindow* win = QtWindowSystem::window(m)->windowHandle();
  ASSERT_NE(win, nullptr);
  behind = win;

  const auto qsos = tov::testing::aheadQsos(13);
  tov::testing::postTyped(win, qsos[0].keys());
  ASSERT_TRUE(waitFor([&] { return app.st.LastLogLine == 3; })) << m.LastQ.caption();
  const std::string band = tov::logline::band(app.st.LogLines[3]);
  const std::string mode = tov::logline::mode(app.st.LogLines[3]);
  auto whole = [&](const tov::testing::AheadQso& q) { return q.call + " " + q.zone + " " + band + " " + mode; };
  std::vector<std::string> want = {whole(qsos[0])};

  // Ten dupes, each typed whole before its notice shows (the rest of the
  // QSO read as a band word and as a mode word in the emptied call box if it
  // reached it); every other one typed on into the notice as it comes up,
  // with the next call and its Space, as a burst typed ahead does; the
  // notice's answer (Enter, Esc, Space in turn) and the next QSO in one
  // burst.
  const std::vector<std::string> rests = {"15\r", "hs ", "13\r\r\r", "cw\r", "33\r\r\r"};
  const std::string answers[] = {"\r", "\x1b", " "};
  std::size_t next = 1;
  int dupe = 0;
  onSight = [&](const QString&) { return dupe % 2 ? "14\r\r\rsm1aa 14\r\r\r" : ""; };
  atBox = [&](const QString&) { return answers[dupe % 3] + qsos[next].keys(); };
  for (int i = 0; i < 10; ++i) {
    dupe = i;
    SCOPED_TRACE("dupe " + std::to_string(i + 1));
    const std::size_t boxes = titles.size();
    tov::testing::postTyped(win, qsos[0].call + " " + rests[i % rests.size()]);
    want.push_back(whole(qsos[next]));
    ASSERT_TRUE(waitFor([&] { return app.st.LastLogLine == static_cast<int>(want.size()) + 2; }))
        << m.LastQ.caption();
    EXPECT_EQ(titles.size(), boxes + 1);
    ++next;
  }

  // "DL" and Enter, the question answered with Enter on its default Cancel
  // or with Esc, and the next QSO in one burst: nothing deleted, that QSO
  // taken whole.
  onSight = nullptr;
  for (const std::string answer : {"\r", "\x1b"}) {
    SCOPED_TRACE(answer == "\r" ? "DL, Enter" : "DL, Esc");
    const std::size_t boxes = titles.size();
    atBox = [&](const QString&) { return answer + qsos[next].keys(); };
    tov::testing::postTyped(win, "DL\r");
    want.push_back(whole(qsos[next]));
    ASSERT_TRUE(waitFor([&] { return app.st.LastLogLine == static_cast<int>(want.size()) + 2; }))
        << m.LastQ.caption();
    EXPECT_EQ(titles.size(), boxes + 1);
    ++next;
  }

  EXPECT_EQ(savedLines(app, dir), want);
  EXPECT_EQ(m.CallSign.text(), "");
  EXPECT_EQ(m.activeControl(), &m.CallSign);
  EXPECT_TRUE(qt->ws.keys.empty());
  EXPECT_FALSE(boxAskedForFocus);
}

// A dupe whose call check ran from the report box's Enter or from the save
// (Tab passed the call box) is refused as one checked in the call box: the
// entry line is left as Esc leaves it, with the focus in the call box, so the
// next QSO typed with the notice's answer, a station of the refused one's
// zone, gets the zone typed, not that zone appended to the look-up's fill.
TEST_F(QtTypedAheadAtNotice, ADupeCheckedFromAnotherBoxLeavesTheEntryLineAsEscDoes) {
  tov::App app(*qt, dir);
  app.installShippedData();
  tov::MainForm& m = app.main();
  ASSERT_TRUE(tov::testing::newAheadLog(app));
  m.show();
  activate(m);
  m.CallSign.setFocus();
  ASSERT_TRUE(waitFor([&] { return !m.UTCTime.text().empty(); }, 5000));
  QWindow* win = QtWindowSystem::window(m)->windowHandle();
  behind = win;
  tov::testing::postTyped(win, "G3ABC\r14\r\r\r");
  ASSERT_TRUE(waitFor([&] { return app.st.LastLogLine == 3; })) << m.LastQ.caption();
  std::vector<std::string> want = {"G3ABC 14"};
  // G4XY. is in G3ABC's zone 14, which the look-up fills.
  const char* ways[] = {"\r", "\t579\r", "\t\t14\r\r\r"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(ways[i]);
    const std::string next = std::string("G4XY") + static_cast<char>('A' + i);
    const std::size_t boxes = titles.size();
    atBox = [&](const QString&) { return "\r" + next + "\r33\r\r\r"; };
    tov::testing::postTyped(win, std::string("G3ABC") + ways[i]);
    want.push_back(next + " 33");
    ASSERT_TRUE(waitFor([&] { return app.st.LastLogLine == static_cast<int>(want.size()) + 2; }))
        << m.LastQ.caption() << "; call box " << m.CallSign.text() << ", zone box " << m.Exchange.text();
    EXPECT_EQ(titles.size(), boxes + 1);
  }
  std::vector<std::string> saved;
  for (int i = 3; i <= app.st.LastLogLine; ++i) saved.push_back(tov::testing::callAndZone(app.st.LogLines[i]));
  EXPECT_EQ(saved, want);
  EXPECT_EQ(m.activeControl(), &m.CallSign);
  EXPECT_FALSE(boxAskedForFocus);
}

// At the 5000-QSO limit the refused QSO stays on the line, and the keys typed
// on into the notice and those typed with its answer reach the call box in
// order, in place of the refused call, not the Save button: the next QSO is
// refused in its turn with its own notice.
TEST_F(QtTypedAheadAtNotice, KeysTypedAtTheQsoLimitNoticeReachTheCallBox) {
  tov::App app(*qt, dir);
  ASSERT_TRUE(showAheadLog(app));
  tov::MainForm& m = app.main();
  QWindow* win = QtWindowSystem::window(m)->windowHandle();
  behind = win;
  const auto qsos = tov::testing::aheadQsos(3);
  tov::testing::postTyped(win, qsos[0].keys());
  ASSERT_TRUE(waitFor([&] { return app.st.LastLogLine == 3; })) << m.LastQ.caption();
  for (int i = 4; i <= 5002; ++i) app.st.LogLines[i] = app.st.LogLines[3];
  app.st.LastLogLine = 5002;
  const auto before = tov::files::readLines(dir / app.st.LogFileName);

  // The refused QSO with the next call's first letters typed straight on;
  // the answer with the rest of that QSO.
  atBox = [&](const QString&) { return titles.size() == 1 ? "\r" + qsos[2].call.substr(3) + "\r" + qsos[2].zone : "\r"; };
  tov::testing::postTyped(win, qsos[1].keys() + qsos[2].call.substr(0, 3));
  ASSERT_TRUE(waitFor([&] { return m.Exchange.text() == qsos[2].zone; })) << m.CallSign.text();
  EXPECT_EQ(titles, std::vector<QString>{" QSO limit reached !"});
  EXPECT_EQ(m.CallSign.text(), qsos[2].call);
  EXPECT_EQ(m.activeControl(), &m.Exchange);
  tov::testing::postTyped(win, "\r\r\r");
  ASSERT_TRUE(waitFor([&] { return titles.size() == 2 && !tov::testing::dialogUp(); }));
  EXPECT_EQ(m.CallSign.text(), qsos[2].call);
  EXPECT_EQ(m.activeControl(), &m.CallSign);
  EXPECT_EQ(tov::files::readLines(dir / app.st.LogFileName), before);
  EXPECT_FALSE(boxAskedForFocus);
}

// A letter typed into a question is no answer to it, even the letter of a
// button ("y" for Yes), however long after the question came up: Enter then
// takes the default No.
TEST_F(QtTypedAheadAtNotice, ALetterTypedIntoAQuestionDoesNotAnswerIt) {
  int posted = 0;
  QTimer later;
  atBox = [&](const QString&) {
    ++posted;
    // Enter only once a button's delayed click would have come.
    QObject::connect(&later, &QTimer::timeout, [this, &later] {
      later.stop();
      if (answered && answered->windowHandle()) tov::testing::postTyped(answered->windowHandle(), "\r");
    });
    later.start(300);
    return std::string("y");
  };
  const int answer = qt->dialogs.msgBox("Delete it?", tov::plat::mb::YesNo | tov::plat::mb::DefaultButton2, "Question");
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(answer, tov::plat::mb::No);
}

// Every message box takes Esc, with the answer of a box closed without a
// button (Cancel where it has one, else its last button), and Alt with a
// button's letter; Tab moves the default button on, and Enter presses it.
TEST_F(QtTypedAheadAtNotice, EscAltWithALetterAndTabAnswerEveryKindOfBox) {
  using namespace tov::plat;
  watch.stop();  // this test types into the boxes itself
  QWidget window;
  window.show();
  QApplication::setActiveWindow(&window);
  settle();
  behind = window.windowHandle();
  struct Case {
    const char* what;
    int style;
    std::vector<std::string> bursts;  // typed after a pause each
    int answer;
  };
  const Case cases[] = {
      {"OK alone, Esc", mb::OKOnly, {"\x1b"}, mb::OK},
      {"OK and Cancel, Esc", mb::OKCancel, {"\x1b"}, mb::Cancel},
      {"Yes and No, Esc", mb::YesNo, {"\x1b"}, mb::No},
      {"Yes, No and Cancel, Esc", mb::YesNoCancel, {"\x1b"}, mb::Cancel},
      {"Retry and Cancel, Esc", mb::RetryCancel, {"\x1b"}, mb::Cancel},
      {"Abort, Retry and Ignore, Esc", mb::AbortRetryIgnore, {"\x1b"}, mb::Ignore},
      {"Yes and No, Alt+N", mb::YesNo, {"alt+n"}, mb::No},
      {"Yes, No and Cancel, Tab twice and Enter", mb::YesNoCancel, {"\t", "\t", "\r"}, mb::Cancel},
      {"OK and Cancel on Cancel, Shift+Tab and Space", mb::OKCancel | mb::DefaultButton2, {"backtab", " "}, mb::OK},
      // A notice whose text offers Esc to cancel: Esc answers Cancel, Enter OK.
      {"OK alone offering Esc, Esc", mb::OKOnly | mb::Exclamation | mb::EscapeCancels, {"\x1b"}, mb::Cancel},
      {"OK alone offering Esc, Enter", mb::OKOnly | mb::Exclamation | mb::EscapeCancels, {"\r"}, mb::OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t sent = 0;
    QTimer typist;
    QElapsedTimer since;
    QObject::connect(&typist, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(tov::testing::dialogUp());
      if (!box || !box->windowHandle() || sent >= c.bursts.size()) return;
      if (!since.isValid()) {
        since.start();
        if (takesFocus(box)) boxAskedForFocus = true;
      }
      if (since.elapsed() < 300 * static_cast<qint64>(sent + 1)) return;
      QWindow* to = keysWindow(box);
      const std::string& b = c.bursts[sent++];
      auto post = [to](int key, Qt::KeyboardModifiers mods) {
        QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, mods));
        QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, mods));
      };
      if (b == "alt+n")
        post(Qt::Key_N, Qt::AltModifier);
      else if (b == "backtab")
        post(Qt::Key_Backtab, Qt::ShiftModifier);
      else if (b == "\t")
        post(Qt::Key_Tab, Qt::NoModifier);
      else
        tov::testing::postTyped(to, b);
    });
    typist.start(5);
    EXPECT_EQ(qt->dialogs.msgBox(c.what, c.style, "Question"), c.answer);
    EXPECT_EQ(sent, c.bursts.size());
  }
  EXPECT_FALSE(boxAskedForFocus);
}

}  // namespace
