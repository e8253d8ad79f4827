// The set-up steps of a reopened log reach the write-menu items.
#include <filesystem>
#include <fstream>

#include "contests/contests_fixture.h"
#include "logger/contests/logopen.h"
#include "logger/core/bands.h"
#include "logger/sheets/writemenu.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

class WriteMenuSetupTest : public ContestsTest {
 protected:
  void SetUp() override {
    ContestsTest::SetUp();
    app->mod<Bands>().InitBandList();
  }
  WriteMenu& reopen(const std::string& number) {
    std::ofstream(dir / "h.log") << "2026 Some Contest\r\n06/27/26       W1AW           " << number << "\r\n";
    app->st.LogFileName = "h.log";
    app->st.LogPickedFromList = 1;
    app->mod<contests::LogOpen>().files1();
    return app->form<WriteMenu>();
  }
};

TEST_F(WriteMenuSetupTest, ReopenedLogsSetTheItems) {
  WriteMenu& w = app->form<WriteMenu>();
  w.Label2.setVisible(true);
  EXPECT_FALSE(reopen("09").wSum.enabled());
  EXPECT_FALSE(w.Label2.visible());
  EXPECT_FALSE(reopen("19").wSum.enabled());
  EXPECT_TRUE(reopen("03").wSum.enabled());
  EXPECT_TRUE(w.mWriteSweep.visible());
  EXPECT_FALSE(reopen("01").mWriteSweep.visible());
  // Every write-menu name the layouts use now exists.
  for (const auto& line : contests::Registry::standard().validate(*app))
    EXPECT_EQ(line.find("WriteMenu."), std::string::npos) << line;
}

}  // namespace
}  // namespace tov::testing
