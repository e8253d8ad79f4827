// The band after a reopened log: the band box and the next saved line both
// take the band of the log's last QSO, whatever band was set before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/frmsetup.h"
#include "logger/shell/startup.h"
#include "platform/files.h"
#include "logger/core/logline.h"
#include <functional>
#include "support/logger_test.h"
#include "support/shown_boxes.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

class ReopenBand : public LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    fp.clock.local = {2026, 12, 15, 14, 30, 0, 0};
    shell::startLogger(*app);
    app->installShippedData();
    auto& setup = app->form<frmSetup>();
    setup.Combo4.setText("W1AW");
    setup.cmdDone.click();
    ASSERT_TRUE(app->mainLoaded()) << shownBoxes(fp.dialogs);
    m = &app->main();
  }
  void write(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(dir / name, std::ios::binary);
    for (auto& l : lines) out << l << "\r\n";
  }
  void pickFromFileList(const std::string& name) {
    m->File1.refresh();
    for (int i = 0; i < m->File1.listCount(); ++i)
      if (m->File1.list(i) == name) {
        m->File1.setListIndex(i);
        return;
      }
    FAIL() << "no " << name << " in the log-file list";
  }
  MainForm* m = nullptr;
};

TEST_F(ReopenBand, BoxAndNextSavedLineTakeTheLastQSOsBand) {
  struct Case {
    const char* how;
    std::function<void()> set40;
    const char* cn;
    std::vector<std::string> log;
    const char* exch;
    const char* band;
  };
  auto pick = [&] { m->Band.setListIndex(2); };
  auto word = [&] {
    m->CallSign.setText("40");
    int enter = plat::key::Return;
    m->CallSign_KeyPress(enter);
  };
  auto other = [&] {
    write("other.log", {"2026 CQ World-Wide DX Contest", "12/14/26       W1AW            15",
                        "40m   CW  12/14/26  1400  G3ABC         599  05    599  14     *14     3"});
    pickFromFileList("other.log");
  };
  std::vector<std::string> ten = {"2026 ARRL 10-Meter Contest", "12/14/26       W1AW            02",
                                  "10m   CW  12/14/26  1400  K1ABC         599  CT    599  MA     *MA     4"};
  std::vector<std::string> wpx = {"2026 CQ World-Wide WPX Contest", "12/14/26       W1AW            14",
                                  "20m   CW  12/14/26  1400  DL1ABC        599  001   599  005    *DL1    3"};
  std::vector<std::string> vhf = {"2026 CQ World-Wide VHF Contest", "12/14/26       W1AW            05",
                                  "144   CW  12/14/26  1400  K1ABC         599  FN20  599  FN31   *FN31   2"};
  Case cases[] = {
      {"pick", pick, "02", ten, "NJ", "10m"},  {"word", word, "02", ten, "NJ", "10m"},
      {"other", other, "02", ten, "NJ", "10m"}, {"other", other, "14", wpx, "7", "20m"},
      {"word", word, "14", wpx, "7", "20m"},   {"pick", pick, "05", vhf, "FN42", "144"},
      {"other", other, "05", vhf, "FN42", "144"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.how) + " " + c.cn);
    const std::string name = std::string(c.how) + c.cn + ".log";
    write(name, c.log);
    c.set40();
    ASSERT_EQ(m->Band.text(), "40m");
    pickFromFileList(name);
    ASSERT_EQ(app->st.ContestNumber, c.cn) << shownBoxes(fp.dialogs);
    EXPECT_EQ(m->Band.text(), c.band);
    EXPECT_EQ(m->InUse.caption(), c.band);
    EXPECT_EQ(app->st.BandNames[app->st.BandIndex], c.band);
    fp.ws.advance(1000);
    m->CallSign.setFocus();
    m->CallSign.setText("K2XYZ");
    int enter = plat::key::Return;
    m->CallSign_KeyPress(enter);
    if (m->RXSer.effectivelyVisible() && m->RXSer.text().empty()) m->RXSer.setText("599");
    if (m->Exchange.text().empty()) m->Exchange.setText(c.exch);
    m->cmdSave.click();
    EXPECT_EQ(m->CallSign.text(), "") << m->LastQ.caption() << shownBoxes(fp.dialogs);
    auto lines = files::readLines(dir / name);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(logline::band(lines[3]), c.band) << lines[3];
  }
}

}  // namespace
}  // namespace tov::testing
