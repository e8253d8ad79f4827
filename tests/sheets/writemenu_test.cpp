// The write-menu window: its design, its activation by contest, and the
// set-up steps that reach its items.
#include <gtest/gtest.h>

#include <string>

#include "logger/core/state.h"
#include "logger/mainform/mainform.h"
#include "logger/sheets/writemenu.h"
#include "support/logger_test.h"

namespace tov::testing {
namespace {

class WriteMenuTest : public LoggerTest {
 protected:
  WriteMenu& activated(const std::string& contest) {
    app->st.ContestNumber = contest;
    WriteMenu& w = app->form<WriteMenu>();
    w.show();
    app->main().activate();  // the main window in front, then this one
    w.activate();
    return w;
  }
};

TEST_F(WriteMenuTest, Design) {
  WriteMenu& w = app->form<WriteMenu>();
  EXPECT_FALSE(w.shown());
  EXPECT_EQ(w.caption(), " More Write Menus");
  EXPECT_EQ(w.left(), 1140);
  EXPECT_EQ(w.top(), 2280);
  EXPECT_EQ(w.width(), 7050);
  EXPECT_EQ(w.height(), 1965);
  EXPECT_EQ(w.Label2.caption(), "Please wait...");
  EXPECT_EQ(w.Label2.foreColor(), plat::colour::red);
  EXPECT_EQ(w.Command1.caption(), "Click here when done writing files.");
  EXPECT_EQ(w.Command1.left(), 3360);
  EXPECT_EQ(w.Command1.top(), 780);
  EXPECT_EQ(w.Label1.caption().rfind("\r\nUse the above menu selections to write the different datafiles.\r\n\r\n", 0),
            0u);
  std::vector<std::string> names;
  for (plat::Menu* m : w.menus()) names.push_back(m->name());
  EXPECT_EQ(names, (std::vector<std::string>{"mWriteSweep", "mwriteADIF", "mWriteDupes", "mWriteEDI", "mglqp",
                                             "wMults", "wSum", "mWrite185ADIF", "mWriteCab", "writeNonCabrillo"}));
  EXPECT_FALSE(w.mWrite185ADIF.visible());
  EXPECT_FALSE(w.writeNonCabrillo.visible());
  EXPECT_EQ(w.mwriteADIF.caption(), "Write/Export ADIF");
}

TEST_F(WriteMenuTest, Activation) {
  app->st.StationSetup[1] = "K3ZZ";
  struct Case {
    std::string contest, category, band;
    bool hasQso;
    std::string edi, dupes, mults;
    bool multsOn;
  };
  const Case cases[] = {
      {"147", "MULTI-OP", "432", true, "Write EDI Log [04K3ZZ.edi]", "Write Dupes [K3ZZ.txt]", "Write Mults", false},
      {"147", "SINGLE-OP", "144", true, "Write EDI Log [01K3ZZ.edi]", "Write Dupes [K3ZZ.txt]", "Write Mults", false},
      {"147", "mult", "144", false, "Write EDI Log [K3ZZ.edi]", "Write Dupes [K3ZZ.txt]", "Write Mults", false},
      {"233", "", "", false, "Write EDI file", "Write Dupes [K3ZZ.dup]", "Write Mults", false},
      {"14", "", "", false, "Write EDI file", "Write Dupes [K3ZZ.txt]", "Write Prefixes [K3ZZ.mlt]", true},
      {"189", "", "", false, "Write EDI file", "Write Dupes [K3ZZ.txt]", "Write Multipliers [K3ZZ.mlt]", true},
      {"22", "", "", false, "Write EDI file", "Write Dupes [K3ZZ.txt]", "Write Mults", false},
  };
  for (const Case& c : cases) {
    freshLogger();
    app->st.StationSetup[1] = "K3ZZ";
    app->st.StationSetup[12] = c.category;
    app->st.LogLines[3] = c.band + "   CW";
    app->st.LastLogLine = c.hasQso ? 3 : 2;
    WriteMenu& w = activated(c.contest);
    EXPECT_EQ(w.mWriteEDI.caption(), c.edi) << c.contest;
    EXPECT_EQ(w.mWriteDupes.caption(), c.dupes) << c.contest;
    EXPECT_EQ(w.wMults.caption(), c.mults) << c.contest;
    EXPECT_EQ(w.wMults.enabled(), c.multsOn) << c.contest;
    EXPECT_EQ(w.wSum.caption(), "Write Summary [K3ZZ.sum]");
    EXPECT_FALSE(w.Label2.visible());
  }
  WriteMenu& w = activated("144");
  EXPECT_TRUE(w.mglqp.enabled());
  EXPECT_EQ(w.mglqp.caption(), "Write GLQP Summary [K3ZZ.sum]");
  EXPECT_TRUE(w.mWriteSweep.enabled());
  activated("133");
  EXPECT_TRUE(w.mWriteCab.visible());
  EXPECT_FALSE(w.mglqp.enabled());
  EXPECT_FALSE(w.mWriteSweep.enabled());
  activated("247");
  EXPECT_TRUE(w.writeNonCabrillo.visible());
  EXPECT_FALSE(w.mWriteCab.visible());
  // The OMISS item stays once shown, until the window is closed.
  activated("185");
  EXPECT_TRUE(w.mWrite185ADIF.visible());
  activated("01");
  EXPECT_TRUE(w.mWrite185ADIF.visible());
  EXPECT_FALSE(w.writeNonCabrillo.visible());
  w.Command1.Click();
  EXPECT_FALSE(w.loaded());
  EXPECT_FALSE(activated("01").mWrite185ADIF.visible());
}

}  // namespace
}  // namespace tov::testing
