// Where the log editor window opens.
#include <gtest/gtest.h>

#include "logedit/logedit_fixture.h"
#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"

namespace tov::logedit::testing {
namespace {

using EditorPlaceTest = LogEditTest;

// In the middle of the screen, and there again at the next opening after the
// operator moved it away.
TEST_F(EditorPlaceTest, OpensCentredOnTheScreenEachTime) {
  contest("05");
  setLog({qso("20m", "CW", "12/15/26", "1200", "K1AA")});
  const int sw = fp.ws.screenWidth(), sh = fp.ws.screenHeight();
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    m->ChangeLabel_Click();
    auto& f = app->form<frmChange>();
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(f.left() * 2 + f.width(), sw);
    EXPECT_EQ(f.top() * 2 + f.height(), sh);
    f.move(0, 0);
    f.cmdExit_Click();
  }
}

}  // namespace
}  // namespace tov::logedit::testing
