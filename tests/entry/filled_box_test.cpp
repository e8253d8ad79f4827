// Typing on the entry line over what the program put in a box: a station
// worked again on another band gets its grid from the earlier QSO, the focus
// arrives in that box by Enter with the grid selected, so the grid the
// operator types replaces it, and Enter keeps it.
#include <gtest/gtest.h>

#include <string>

#include "logger/core/logline.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

TEST(FilledBox, TheGridTypedOverThePreFilledOneIsTheGridLogged) {
  InMemoryLogger logger;
  App& app = *logger.app;
  QsoTypist typist(app, logger.fp, {});
  ASSERT_TRUE(typist.newLog("05", kOwnW));
  MainForm& m = app.main();

  // One QSO by keyboard: the call and Enter, then `report`, then at the grid
  // either the typed `grid` or Enter alone (empty `grid`). Returns the grid
  // column of the logged line.
  auto work = [&](const std::string& band, const std::string& grid, const std::string& shownGrid) {
    m.Band.setText(band);
    m.QDate.setText("12/05/26");
    m.UTCTime.setText("1200");
    m.CallSign.setFocus();
    m.type(m.CallSign, "K1TTT");
    m.keyPress(m.CallSign, plat::key::Return);
    plat::Control* box = m.activeControl();
    EXPECT_EQ(box, &m.RXSer) << band;
    m.type(m.RXSer, "59");
    m.keyPress(m.RXSer, plat::key::Return);
    box = m.activeControl();
    EXPECT_EQ(box, &m.Exchange) << band;
    EXPECT_EQ(m.Exchange.text(), shownGrid) << band;
    EXPECT_EQ(m.Exchange.selStart(), 0) << band;
    EXPECT_EQ(m.Exchange.selLength(), static_cast<int>(shownGrid.size())) << band;
    m.type(m.Exchange, grid);
    m.keyPress(m.Exchange, plat::key::Return);
    const int before = app.st.LastLogLine;
    m.cmdSave_Click();
    EXPECT_EQ(app.st.LastLogLine, before + 1) << band << ": " << m.LastQ.caption();
    return logline::colTrim(app.st.LogLines[static_cast<std::size_t>(app.st.LastLogLine)], 58, 6);
  };
  EXPECT_EQ(work("144", "FN32", ""), "FN32");
  EXPECT_EQ(work("50", "FN32", "FN32"), "FN32");   // typed over the pre-fill
  EXPECT_EQ(work("432", "", "FN32"), "FN32");      // Enter keeps it
  EXPECT_EQ(work("222", "FN31", "FN32"), "FN31");  // a changed grid replaces it
}

}  // namespace
}  // namespace tov::testing
