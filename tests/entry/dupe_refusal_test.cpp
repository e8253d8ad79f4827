// A QSO the dupe notice refuses, whichever key ran the call check (Enter in
// the call box, Enter in the report box after Tab passed the call box, the
// save after Tab passed every box): nothing is saved, the save asks for no
// box, and the entry line is left as Esc leaves it, with the focus in the
// call box, so that the next QSO's look-up fills its boxes anew and the keys
// typed there replace the fills (a next station of the refused one's zone
// gets the zone typed, not the zone appended to the fill).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/operator_keys.h"
#include "support/shown_boxes.h"
#include "support/typed_ahead.h"

namespace tov::testing {
namespace {

struct DupeRefusal : ::testing::Test {
  InMemoryLogger logger;
  App& app = *logger.app;
  plat::fake::FakePlatform& fp = logger.fp;
  MainForm& m = app.main();
  plat::fake::OperatorKeys keys{fp.ws};

  // What the operator meets on the entry line: the QSO's boxes, whether the
  // worked list shows, and where the keys go.
  std::string entryLine() const {
    const plat::Control* focus = m.activeControl();
    return "call[" + m.CallSign.text() + "] report[" + m.RXSer.text() + "] zone[" + m.Exchange.text() + "] dxcc[" +
           m.DXser.text() + "] points[" + m.Points.text() + "] worked " + (m.Worked.visible() ? "shown" : "hidden") +
           ", focus " + (focus ? focus->name() : std::string("none"));
  }
};

TEST_F(DupeRefusal, TheRefusedQsoLeavesTheEntryLineAsEscDoes) {
  ASSERT_TRUE(newAheadLog(app));
  fp.ws.advance(1000);
  m.CallSign.setFocus();
  // G3ABC and G4XYZ are both in zone 14, which the look-up fills.
  keys.type(m, "G3ABC\r14\r\r\r");
  ASSERT_EQ(app.st.LastLogLine, 3) << shownBoxes(fp.dialogs);
  keys.type(m, "G4AAA\r");
  keys.press(m, plat::key::Escape);
  const std::string asEsc = entryLine();

  struct Case {
    const char* how;
    const char* keys;  // typed after the dupe's call
  };
  const Case cases[] = {
      {"Enter in the call box", "\r"},
      {"Enter in the report box, Tab past the call box", "\t579\r"},
      {"the save, Tab past the call and report boxes", "\t\t14\r\r\r"},
  };
  std::vector<std::string> want = {"G3ABC 14"};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const std::size_t boxes = fp.dialogs.boxes.size();
    keys.type(m, std::string("G3ABC") + c.keys);
    ASSERT_EQ(fp.dialogs.boxes.size(), boxes + 1) << shownBoxes(fp.dialogs);
    EXPECT_EQ(fp.dialogs.boxes.back().title, " Duplicate QSO");
    EXPECT_EQ(app.st.LastLogLine, 3 + n);
    EXPECT_EQ(entryLine(), asEsc);
    EXPECT_EQ(m.LastQ.caption().find("Not all fields"), std::string::npos) << m.LastQ.caption();
    // The next station, of the refused one's zone, with the zone it sends.
    const std::string call = std::string("G4XY") + static_cast<char>('A' + n);
    keys.type(m, call + "\r33\r\r\r");
    ++n;
    want.push_back(call + " 33");
    std::vector<std::string> saved;
    for (int i = 3; i <= app.st.LastLogLine; ++i) saved.push_back(callAndZone(app.st.LogLines[i]));
    EXPECT_EQ(saved, want) << shownBoxes(fp.dialogs);
  }
}

// The notices that leave a dupe to the operator ("... otherwise hit <Esc> to
// cancel."): Esc answering the notice refuses the dupe as the general
// notice does, so the next QSO's keys start a QSO of their own instead of
// completing the dupe; Enter leaves the dupe on the line for its exchange.
TEST_F(DupeRefusal, EscAtANoticeThatOffersItCancelsTheDupe) {
  struct Case {
    const char* contest;
    const char* first;  // the first QSO, typed whole
    const char* title;  // of the notice its dupe brings
    const char* next;   // the next QSO, typed whole
  };
  const Case cases[] = {
      {"127", "K1ABC\rMA\r\r", " Dupe notice.", "W9XYZ\rIL\r\r"},
      {"06", "K3ABC\r001\rBUX\r\r", " Duplicate QSO", "K3XYZ\r002\rALL\r\r"},
      {"128", "OH2ABC\r001\r\r", " Dupe notice.", "SM5XYZ\r002\r\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contest);
    InMemoryLogger fresh;
    App& a = *fresh.app;
    plat::fake::FakePlatform& p = fresh.fp;
    MainForm& mf = a.main();
    plat::fake::OperatorKeys k{p.ws};
    ASSERT_TRUE(newNamedLog(a, c.contest, kOwnW, "esc")) << shownBoxes(p.dialogs);
    p.ws.advance(1000);
    mf.CallSign.setFocus();
    k.type(mf, c.first);
    ASSERT_EQ(a.st.LastLogLine, 3) << shownBoxes(p.dialogs) << " call[" << mf.CallSign.text() << "] rx["
                                   << mf.RXSer.text() << "] exch[" << mf.Exchange.text() << "] focus "
                                   << (mf.activeControl() ? mf.activeControl()->name() : "") << " " << mf.LastQ.caption();
    const std::string dupeCall = logline::call(a.st.LogLines[3]);

    // Enter: the dupe stays on the line, for the operator to log or drop.
    k.type(mf, dupeCall + "\r");
    ASSERT_FALSE(p.dialogs.boxes.empty());
    EXPECT_EQ(p.dialogs.boxes.back().title, c.title);
    EXPECT_EQ(mf.CallSign.text(), dupeCall);
    k.press(mf, plat::key::Escape);

    // Esc at the notice: refused, and the next QSO is its own.
    p.dialogs.msgAnswers.push_back(plat::mb::Cancel);
    const std::size_t shown = p.dialogs.boxes.size();
    k.type(mf, dupeCall + "\r");
    ASSERT_EQ(p.dialogs.boxes.size(), shown + 1) << shownBoxes(p.dialogs);
    EXPECT_NE(p.dialogs.boxes.back().style & plat::mb::EscapeCancels, 0);
    EXPECT_EQ(mf.CallSign.text(), "");
    EXPECT_TRUE(mf.CallSign.hasFocus());
    k.type(mf, c.next);
    ASSERT_EQ(a.st.LastLogLine, 4) << shownBoxes(p.dialogs);
    EXPECT_NE(logline::call(a.st.LogLines[4]), dupeCall);
  }
}

}  // namespace
}  // namespace tov::testing
