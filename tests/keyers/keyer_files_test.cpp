// Keyer files: the first start, the older and longer forms, the failures,
// the interface caption and the conversion of old ".cnf" files.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "keyers/keyer_fixture.h"
#include "logger/core/state.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// With no default file in the folder, opening the window creates both the default entry and the
// file it names.
TEST_F(KeyerTest, FirstStartMakesTestKyrWithTheNewFileValues) {
  cw();
  EXPECT_EQ(read("key_DEFA.ULT"), (std::vector<std::string>{"\"test.kyr\""}));
  // The order of the items matters to all the tests below: seven messages, then speed, weight,
  // calibration count and interface. The interface here is 4, hence the caption COM4.
  EXPECT_EQ(read("test.kyr"),
            (std::vector<std::string>{"\"CQ DE K9XYZ\"", "\"DE K9XYZ\"", "\"CQ DE K9XYZ\"", "\"CQ DE K9XYZ\"",
                                      "\"CQ DE K9XYZ\"", "\"CQ DE K9XYZ\"", "\"DE K9XYZ/B\"", "20", "1", "1000", "4",
                                      "0", "0", "0", "0", "0", "0", "1", "0", "1", "0", "1"}));
  EXPECT_EQ(cw().Label16.caption(), "COM4");
  EXPECT_EQ(cw().Label19.caption(), "test.kyr");
  EXPECT_EQ(cw().Label13.caption(), "DE K9XYZ/B");
  EXPECT_EQ(app->formIfLoaded<ConfigScrn>(), nullptr);  // the new file touches no port window
}

TEST_F(KeyerTest, AnOldEighteenItemFileLoadsAndSavesAsTwentyTwo) {
  // The short file has no items 19 to 22, so the load must leave these four alone. The values 5 to
  // 8 are markers that show up again at the end of the saved file.
  k->KeyerSpare3 = 5, k->KeyerSpare4 = 6, k->KeyerSpare5 = 7, k->KeyerSpare6 = 8;
  useKeyerFile("old.kyr", keyerItems(18));
  cw();
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  EXPECT_EQ(k->CwSpeed, 25);
  EXPECT_FLOAT_EQ(k->CwWeight, 0.9f);  // ".9" without its leading zero
  EXPECT_EQ(k->CalibrationCount, 1500);
  EXPECT_EQ(app->st.KeyingPort, 2);
  k->SaveKeyerFile();
  auto saved = read("old.kyr");
  ASSERT_EQ(saved.size(), 22u);
  EXPECT_EQ(saved[8], "0.9");
  EXPECT_EQ((std::vector<std::string>(saved.begin() + 18, saved.end())), (std::vector<std::string>{"5", "6", "7", "8"}));

  // Blank lines after the 18 values add none: the file keeps its short form.
  freshLogger();
  auto items = keyerItems(18);
  // The file now has 20 lines but still 18 values. Counted as items, the blanks would make it the
  // twenty-item file that fails with a box in the next test.
  items.insert(items.end(), {"", ""});
  useKeyerFile("old.kyr", items);
  cw();
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  EXPECT_EQ(app->st.KeyingPort, 2);
  EXPECT_EQ(cw().Label19.caption(), "old.kyr");
}

// Items take effect one by one as they are read, so a failure leaves the earlier ones in place. A
// file that ends after item 20, or names interface 8, has already set the speed to 25; 40000 fails
// at the speed itself, which keeps its starting 0.
TEST_F(KeyerTest, ItemCountsAndBadValues) {
  struct {
    const char* name;
    std::vector<std::string> items;
    bool box;
    int speed;  // what the load left in the speed
  } cases[] = {
      {"twenty items stop after item 20", keyerItems(20), true, 25},
      {"twenty-five items read as 22", keyerItems(25), false, 25},
      {"a speed beyond 16 bits", [] {
         auto v = std::vector<std::string>{"\"A\"", "\"B\"", "\"C\"", "\"D\"", "\"E\"", "\"F\"", "\"G\"", "40000"};
         // Padding to the full 22 items leaves 40000 as the only thing that can fail.
         v.resize(22, "1");
         return v;
       }(), true, 0},
      {"interface 8", keyerItems(22, 8), true, 25},
  };
  for (const auto& c : cases) {
    // A new start for each row, as the 25 left by an earlier row would hide that the 40000 row
    // sets no speed.
    freshLogger();
    useKeyerFile("k.kyr", c.items);
    cw();
    EXPECT_EQ(fp.dialogs.boxes.size(), c.box ? 1u : 0u) << c.name;
    EXPECT_EQ(k->CwSpeed, c.speed) << c.name;
    if (!c.box) {
      // The spare is the last of the 22 items, so its value shows that the load got through to the
      // end and ignored items 23 to 25.
      EXPECT_EQ(k->KeyerSpare6, 16) << c.name;
    } else {
      EXPECT_EQ(cw().Label19.caption(), "filename") << c.name;  // the window is not touched
    }
  }
}

TEST_F(KeyerTest, ADefaultNamingAMissingFileMakesItEmptyAndChangesNothing) {
  // Unlike the first start, a default entry exists here and only its file is missing. The file is
  // then created with no bytes rather than with the new file's values, and the speed stays 0.
  write("key_DEFA.ULT", {"gone.kyr"});
  cw();
  EXPECT_TRUE(fs::exists(dir / "gone.kyr"));
  EXPECT_EQ(fs::file_size(dir / "gone.kyr"), 0u);
  EXPECT_EQ(app->st.KeyerFileName, "gone.kyr");
  EXPECT_EQ(k->CwSpeed, 0);
  EXPECT_EQ(cw().Label19.caption(), "filename");
}

TEST_F(KeyerTest, InterfaceZeroIsOneAndTheOptionsPortOverridesTheFile) {
  useKeyerFile("k.kyr", keyerItems(22, 0));
  cw();
  // The file says 0, which is taken as interface 1.
  EXPECT_EQ(app->st.KeyingPort, 1);
  EXPECT_EQ(cw().Label16.caption(), "COM1");

  freshLogger();
  // The last character of the option, 3, wins over the 1 in the file.
  app->st.ControlOptions[kOptKeyerPort] = "COM3";
  useKeyerFile("k.kyr", keyerItems(22, 1));
  m->cmdCW.setValue(1);
  cw();
  auto& port = app->form<ConfigScrn>();
  // The port window still marks the file's interface 1, although interface 3 is the one in use.
  EXPECT_EQ(port.ComPort(1).value(), 1);
  EXPECT_EQ(app->st.KeyingPort, 3);
  EXPECT_EQ(cw().Label16.caption(), "COM3");
  EXPECT_EQ(app->st.KeyPortAddress, 1004);
  EXPECT_TRUE(fp.serial.ports[3].open);

  // A last character naming no interface overrides nothing.
  freshLogger();
  app->st.ControlOptions[kOptKeyerPort] = "COM8";
  useKeyerFile("k.kyr", keyerItems(22, 2));
  cw();
  EXPECT_EQ(app->st.KeyingPort, 2);
}

// Interface 6 is always captioned LPT. For interface 5 the number comes from the start of slot 19:
// "3x" gives 3, and "-" gives 0. "USB" in slot 30 is added to the caption, but an address such as
// "&H2F8" is not.
TEST_F(KeyerTest, InterfaceCaptions) {
  struct {
    int port;
    const char* slot19;
    const char* slot30;
    const char* caption;
  } cases[] = {{6, "", "", "LPT"}, {5, "6", "USB", "COM6 USB"}, {5, "-", "usb", "COM0"}, {5, "3x", "&H2F8", "COM3"}};
  for (const auto& c : cases) {
    freshLogger();
    app->st.ControlOptions[kOptOtherPortIndex] = c.slot19;
    app->st.ControlOptions[kOptOtherPortAddress] = c.slot30;
    useKeyerFile("k.kyr", keyerItems(22, c.port));
    cw();
    EXPECT_EQ(cw().Label16.caption(), c.caption) << c.caption;
  }
}

// The bytes are sums of two line bits, 1 for DTR and 2 for RTS. Normally RTS keys and DTR is PTT;
// Swap exchanges them. With PTT on, its bit stays set while the key is up: unswapped, down is 2 +
// 1 = 3 and up is 1; swapped, down is 1 + 2 = 3 and up is 2.
TEST_F(KeyerTest, ComLineBytesFromPttAndSwap) {
  struct {
    int ptt;
    const char* swap;
    int down, up, pttByte;
  } cases[] = {{0, "", 2, 0, 0}, {1, "", 3, 1, 1}, {0, "Swap", 1, 0, 0}, {1, "Swap", 3, 2, 2}};
  for (const auto& c : cases) {
    freshLogger();
    app->st.ControlOptions[kOptSwapDtrRts] = c.swap;
    auto items = keyerItems(22, 2);
    items[11] = std::to_string(c.ptt);
    useKeyerFile("k.kyr", items);
    m->cmdCW.setValue(1);
    cw();
    EXPECT_EQ(k->KeyDownByte, c.down);
    EXPECT_EQ(k->KeyUpByte, c.up);
    EXPECT_EQ(k->PttByte, c.pttByte);
    EXPECT_EQ(app->st.KeyPortAddress, 764);
    // Loading writes once, and writes 0 even where the key-up byte is 1 or 2, so PTT isn't raised
    // before something is sent.
    EXPECT_EQ(fp.ports.writes, (std::vector<std::pair<int, int>>{{764, 0}}));
  }
}

TEST_F(KeyerTest, PortStepOfTheOtherCardAndTheParallelPort) {
  app->st.ControlOptions[kOptOtherPortIndex] = "2";
  app->st.ControlOptions[kOptOtherPortAddress] = "&H2F8";
  useKeyerFile("k.kyr", keyerItems(22, 5));
  m->cmdCW.setValue(1);
  cw();
  // The lines are driven through the register 4 above the port's base: &H2F8 is 760, and 760 + 4 =
  // 764.
  EXPECT_EQ(app->st.KeyPortAddress, 764);
  EXPECT_TRUE(fp.serial.ports[2].open);
  EXPECT_EQ(fp.ports.writes, (std::vector<std::pair<int, int>>{{764, 0}}));

  freshLogger();
  app->st.ControlOptions[kOptOtherPortAddress] = "card";  // no number: nothing set, nothing written
  useKeyerFile("k.kyr", keyerItems(22, 5));
  m->cmdCW.setValue(1);
  cw();
  EXPECT_EQ(app->st.KeyPortAddress, 0);
  EXPECT_TRUE(fp.ports.writes.empty());

  freshLogger();
  app->st.ControlOptions[kOptLptAddress] = "&H378";
  // A leftover from a serial port, set so that the 0 checked below can only come from the port
  // step clearing it.
  k->PttByte = 1;
  useKeyerFile("k.kyr", keyerItems(22, 6));
  m->cmdCW.setValue(1);
  cw();
  // On the parallel port the control register lies 2 above the base: &H378 is 888, and 888 + 2 =
  // 890.
  EXPECT_EQ(app->st.KeyPortAddress, 890);
  EXPECT_EQ(k->KeyDownByte, 1);
  EXPECT_EQ(k->PttByte, 0);  // PTT on the parallel port never keys the carrier
  EXPECT_EQ(fp.ports.writes, (std::vector<std::pair<int, int>>{{890, 0}}));

  freshLogger();
  // The hex mark must be a leading "&H", so this text yields no address and nothing is written.
  app->st.ControlOptions[kOptLptAddress] = "378h";
  useKeyerFile("k.kyr", keyerItems(22, 6));
  m->cmdCW.setValue(1);
  cw();
  EXPECT_TRUE(fp.ports.writes.empty());
  EXPECT_TRUE(fp.dialogs.boxes.empty());  // the port step never reports
}

// Blanks around the number are allowed, but the rest must be all digits, or "&H" in either case
// followed by hex digits: "&h3bc" is 768 + 176 + 12 = 956. A sign, a trailing letter or a bare
// "&H" fails.
TEST(StrictNumber, WholeTextDigitsOrHex) {
  struct {
    const char* t;
    bool ok;
    long v;
  } cases[] = {{"&H378", true, 888}, {" 6 ", true, 6}, {"&h3bc", true, 956}, {"6x", false, 0},
               {"", false, 0},       {"-1", false, 0}, {"&H", false, 0},     {"USB", false, 0}};
  for (const auto& c : cases) {
    long v = 0;
    EXPECT_EQ(keyers::strictNumber(c.t, v), c.ok) << c.t;
    // The output value is checked only on success; a refusal promises nothing about it.
    if (c.ok) {
      EXPECT_EQ(v, c.v) << c.t;
    }
  }
}

TEST_F(KeyerTest, WeightIsWrittenWithAPointUnderACommaLocale) {
  cw();
  k->CwWeight = 1.15f;
  // Copied into a string, because a later setlocale call may overwrite the text that the returned
  // pointer refers to.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  // setlocale returns null and changes nothing when the locale isn't installed, so the test goes
  // on in the current one.
  const bool de = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  k->SaveKeyerFile();
  // The locale belongs to the whole process, so it is put back before the checks, which could
  // otherwise leave it changed for later tests.
  std::setlocale(LC_ALL, before.c_str());
  if (!de) GTEST_LOG_(INFO) << "no comma locale here; the point is still checked";
  EXPECT_EQ(read("test.kyr")[8], "1.15");
  k->LoadKeyerFile();
  EXPECT_FLOAT_EQ(k->CwWeight, 1.15f);
  EXPECT_EQ(cw().Label20.caption(), "1.15");
}

// The default entry is written between quotes, which is what keeps the comma part of the name.
// Without quotes the name ends at the comma, as the bare name below shows.
TEST_F(KeyerTest, ANameWithACommaSurvivesASaveAndAReload) {
  useKeyerFile("a,b.kyr", keyerItems(22));
  cw();
  EXPECT_EQ(app->st.KeyerFileName, "a,b.kyr");
  EXPECT_EQ(k->CwSpeed, 25);
  // And a bare name still reads up to its comma.
  EXPECT_EQ(keyers::defaultFileItem({"plain.kyr,x"}), "plain.kyr");
  EXPECT_EQ(keyers::defaultFileItem({"  \"q.kyr\"  "}), "q.kyr");
}

TEST_F(KeyerTest, AMessageWithAQuoteIsNotWritten) {
  cw();
  const auto before = read("test.kyr");
  k->CwMessageF3 = "SAY \"HI\"";
  k->SaveKeyerFile();
  // One bad message stops the whole save, not just its own item, and the box names the key to
  // correct.
  EXPECT_EQ(read("test.kyr"), before);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("<F3>"), std::string::npos);
}

TEST_F(KeyerTest, AFailedWriteKeepsTheOldFileAndTells) {
  cw();
  // The folder doesn't exist, so the write has to fail. The values in memory survive it.
  app->st.KeyerFileName = "nodir/x.kyr";
  k->SaveKeyerFile();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("nodir/x.kyr"), std::string::npos);
  EXPECT_EQ(k->CwSpeed, 20);
}

TEST_F(KeyerTest, OldCnfFilesAreConverted) {
  write("key_DEFA.ULT", {"mine.cnf"});
  // Old files may hold several items to a line, split at commas. These two lines give 7 texts and
  // 11 numbers, 18 items in all, which then load as the short form.
  write("mine.cnf", {"\"CQ TEST\",\"DE ME\",\"A\",\"B\",\"C\",\"D\",\"E\"", "22,1.1,900,3,0,0,0,0,0,0,1"});
  // A name in capitals is converted too, and the new file's name is in small letters.
  write("OTHER.CNF", {"\"X\""});
  write("big.cnf", std::vector<std::string>(26, "1"));
  write("gap.cnf", {"\"A\"", "", "\"C\"", "25"});
  // Conversion runs before the load, so the window opens on mine.kyr and the default entry already
  // names it.
  cw();
  // An empty line is an empty text: the items after it keep their places.
  EXPECT_EQ(read("gap.kyr"), (std::vector<std::string>{"\"A\"", "\"\"", "\"C\"", "25"}));
  EXPECT_EQ(read("key_DEFA.ULT"), (std::vector<std::string>{"\"mine.kyr\""}));
  EXPECT_FALSE(fs::exists(dir / "mine.cnf"));
  EXPECT_FALSE(fs::exists(dir / "OTHER.CNF"));
  EXPECT_EQ(read("other.kyr"), (std::vector<std::string>{"\"X\""}));
  EXPECT_TRUE(fs::exists(dir / "big.cnf"));  // more than 25 items: left alone
  EXPECT_EQ(k->CwMessageF1, "CQ TEST");
  EXPECT_EQ(k->CwSpeed, 22);
  EXPECT_EQ(app->st.KeyingPort, 3);

  freshLogger();
  write("key_DEFA.ULT", {"MINE.CNF"});
  write("MINE.CNF", {"\"A\""});
  cw();
  EXPECT_EQ(read("key_DEFA.ULT"), (std::vector<std::string>{"MINE.CNF"}));  // capitals: not renamed
  EXPECT_TRUE(fs::exists(dir / "mine.kyr"));
}

TEST_F(KeyerTest, SpeedConstantFromTheOptions) {
  // An empty option falls back to 1000. Further down, a valid 2500 reaches both the keyer and this
  // option slot, whereas "abc" only brings back 1000.
  app->st.ControlOptions[kOptCWCalibration] = "";
  cw();
  EXPECT_EQ(k->SpeedConstant, 1000);
  EXPECT_EQ(cw().SpConstant.text(), "1000");
  cw().SpConstant.setText("abc");
  EXPECT_EQ(cw().SpConstant.text(), "1000");
  cw().SpConstant.setText("2500");
  EXPECT_EQ(k->SpeedConstant, 2500);
  EXPECT_EQ(app->st.ControlOptions[kOptCWCalibration], "2500");
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

TEST_F(KeyerTest, ThePortWindowRefusesItsCloseBoxUntilOK) {
  useKeyerFile("k.kyr", keyerItems(22, 3));
  cw();
  auto& port = app->form<ConfigScrn>();
  // Loading a file with a serial interface brings up the port window in a pending state, with the
  // file's interface marked in red.
  EXPECT_TRUE(port.ConfigScrnPending);
  EXPECT_EQ(port.ComPort(3).value(), 1);
  EXPECT_EQ(port.ComPort(3).foreColor(), plat::colour::red);
  EXPECT_FALSE(port.unload(plat::UnloadMode::CloseBox));
  // Clicking another interface changes it at once.
  port.ComPort(6).setValue(1);
  EXPECT_EQ(app->st.KeyingPort, 6);
  EXPECT_EQ(cw().Label16.caption(), "LPT");
  EXPECT_EQ(port.ComPort(3).value(), 0);
  // Swapping concerns DTR and RTS, which are serial lines, so it is disabled for the parallel
  // port.
  EXPECT_FALSE(port.SwapCom.enabled());
}

TEST_F(KeyerTest, TheCWSetupUnloadClosesItsPort) {
  useKeyerFile("k.kyr", keyerItems(22, 2));
  // The CW switch goes on before the window opens, as in the other tests here that expect an open
  // port or a write to it.
  m->cmdCW.setValue(1);
  cw();
  EXPECT_TRUE(fp.serial.ports[2].open);
  cw().unload();
  EXPECT_FALSE(fp.serial.ports[2].open);
}

}  // namespace
}  // namespace tov::testing
