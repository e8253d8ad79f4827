// The set-up screen: start-up (a second copy, a first start, the station data
// and the UTC offset check), the boxes and their write-backs, the timers,
// "Continue" with its checks and the back-up folder test, "Quit" and the
// close box.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/shell/frmsetup.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/startup.h"
#include "logger/shell/utcfrm.h"
#include "platform/fake/fake.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;
using plat::Control;

const std::vector<std::string> kStation = {
    "W1AW", "John Smith", "225 Main St", "Newington, CT 06111", "", "FN31pr", "CT", "HAR", "08", "CT", "1D",
    "SINGLE-OP", "", "", "W", "66", "A", "05", "OFF", "0", "PH", "MMDDYY", "0"};

const char* const kNewStationFile =
    "\"urCall\"\r\n\"Name, CALL\"\r\n\"Address\"\r\n\"City, ST Zip\"\r\n\"\"\r\n\"FN20jk\"\r\n\"EPA\"\r\n"
    "\"BUX\"\r\n\"08\"\r\n\"PA\"\r\n\"1D\"\r\n\"SINGLE-OP\"\r\n\"\"\r\n\"\"\r\n\"W\"\r\n\"66\"\r\n\"A\"\r\n"
    "\"05\"\r\n\"OFF\"\r\n\"0\"\r\n\"PH\"\r\n\"MMDDYY\"\r\n\"0\"\r\n";

class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tov_setup_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    restart();
  }
  void TearDown() override {
    app.reset();
    fp.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // A new run of the program on the same folder.
  void restart() {
    app.reset();
    fp = std::make_unique<plat::fake::FakePlatform>();
    app = std::make_unique<App>(fp->platform, dir);
  }
  void station(const std::vector<std::string>& items) {
    std::vector<std::string> lines;
    for (auto& i : items) lines.push_back("\"" + i + "\"");
    files::writeLinesAtomic(dir / "TName.dat", lines);
  }
  frmSetup* start() {
    shell::startLogger(*app);
    return app->formIfLoaded<frmSetup>();
  }
  frmSetup& startWith(const std::vector<std::string>& items) {
    station(items);
    frmSetup* f = start();
    if (!f) throw std::runtime_error("the set-up screen did not load");
    return *f;
  }
  std::string file(const char* name) const {
    std::string s;
    files::readText(dir / name, s);
    return s;
  }
  auto& boxes() { return fp->dialogs.boxes; }
  std::string& slot(int i) { return app->st.StationSetup[i]; }

  std::unique_ptr<plat::fake::FakePlatform> fp;
  fs::path dir;
  std::unique_ptr<App> app;
};

// ---- start-up -------------------------------------------------------------------

TEST_F(SetupTest, ASecondCopyIsRefusedBeforeAnyFileIsTouched) {
  fp->system.otherInstance = true;
  EXPECT_EQ(start(), nullptr);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Tovrik326 is already running! Find the\napplication and continue, or close it.");
  EXPECT_EQ(boxes()[0].title, " Only one instance at a time.");
  EXPECT_EQ(boxes()[0].icon(), plat::mb::Exclamation);
  EXPECT_TRUE(fp->system.ended);
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_TRUE(fp->settings.values.empty());
  EXPECT_TRUE(fp->ws.shownForms.empty());
}

TEST_F(SetupTest, ACopyOnAFolderAnotherCopyHoldsIsRefusedNamingTheFolder) {
  fp->system.otherInFolder = true;
  EXPECT_EQ(start(), nullptr);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Tovrik326 is already running on the logging folder\n" + dir.string() +
                                 "\nFind the application and continue, or close it.");
  EXPECT_EQ(boxes()[0].title, " Only one instance at a time.");
  EXPECT_TRUE(fp->system.ended);
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(SetupTest, TheStartRemovesTheCopiesAKilledRewriteLeftAndWatchesTheSettingsFile) {
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* n : {"TName.dat.4242-00c0ffee.tmp~", "mylog.log.tmp~", "mylog.log", "mine.tmp~"}) {
    files::writeTextAtomic(dir / n, "x\r\n");
    fs::last_write_time(dir / n, old);
  }
  ASSERT_NE(start(), nullptr);
  EXPECT_FALSE(fs::exists(dir / "TName.dat.4242-00c0ffee.tmp~"));
  EXPECT_FALSE(fs::exists(dir / "mylog.log.tmp~"));
  EXPECT_TRUE(fs::exists(dir / "mylog.log"));
  EXPECT_TRUE(fs::exists(dir / "mine.tmp~"));  // no file of the program's
  // A settings file that cannot be written is told as any other file.
  ASSERT_TRUE(fp->settings.onWriteFailed);
  boxes().clear();
  fp->settings.onWriteFailed("/home/op/.config/tovrik326/settings.ini", "the file is read-only");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text,
            " The settings file /home/op/.config/tovrik326/settings.ini cannot be written: the file is read-only.\n"
            " The settings are kept in memory only.");
  app.reset();
  EXPECT_FALSE(fp->settings.onWriteFailed);
}

TEST_F(SetupTest, FirstStartInAnEmptyFolder) {
  frmSetup* f = start();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->shown());
  EXPECT_TRUE(boxes().empty());  // no offset check on a first start
  EXPECT_EQ(file("TName.dat"), kNewStationFile);
  EXPECT_EQ(files::readLines(dir / "Tovrik_Control.Ini").size(), 97u);
  EXPECT_EQ(app->formIfLoaded<UTCfrm>(), nullptr);
  // The boxes show what was stored.
  EXPECT_EQ(f->Combo3.text(), "Name, CALL");
  EXPECT_EQ(f->DateFormat.text(), "MMDDYY");
  EXPECT_EQ(f->Combo11.text(), "");
  EXPECT_EQ(f->UTCOff.caption(), "UTC Offset 0 hrs.");
  EXPECT_EQ(f->UTC_2.caption(), "Local 12:00:00");
  EXPECT_EQ(f->Label21.caption(),
            "Only the <Enter> and <Space> keys are used to accept logging inputs. Duping and multiplier functions "
            "will not be done if the <Tab> key is used. You need a way to move around the logger without the "
            "mouse. Use the <Tab> key to move between fields.");
  EXPECT_EQ(f->left(), (fp->ws.screenWidth() - 6390) / 2);
  EXPECT_EQ(f->top(), (fp->ws.screenHeight() - 5775) / 2);
  // The lists.
  ASSERT_EQ(f->Combo10.listCount(), 17);
  EXPECT_EQ(f->Combo10.list(0), "SINGLE-OP LOW");
  EXPECT_EQ(f->Combo10.list(16), "no ROVERs");
  EXPECT_EQ(f->Combo1.list(0), "OFF");
  EXPECT_EQ(f->Country.items(), (std::vector<std::string>{"W", "VE", "EA", "DL", "HB", "I", "OK", "SP", "YO", "etc."}));
  EXPECT_EQ(f->DateFormat.items(), (std::vector<std::string>{"MMDDYY", "DDMMYY"}));
  EXPECT_EQ(f->Favorite.items(), (std::vector<std::string>{"PH", "CW", "RY"}));
  // "Quit" ends with both files as a new folder has them.
  f->cmdQuit.click();
  EXPECT_TRUE(fp->system.ended);
  EXPECT_EQ(file("TName.dat"), kNewStationFile);
  EXPECT_EQ(files::readLines(dir / "Tovrik_Control.Ini").size(), 97u);
  EXPECT_EQ(fp->settings.values["Tovrik/Setup/PositionTop"], std::to_string((fp->ws.screenHeight() - 5775) / 2));
}

TEST_F(SetupTest, TheWindowGoesBackWhereItWas) {
  fp->settings.values["Tovrik/Setup/PositionTop"] = "1000";
  fp->settings.values["Tovrik/Setup/PositionLeft"] = "2000";
  frmSetup& f = startWith(kStation);
  EXPECT_EQ(f.top(), 1000);
  EXPECT_EQ(f.left(), 2000);
}

TEST_F(SetupTest, LoadingPutsTheSlotsIntoTheBoxesForm) {
  auto items = kStation;
  items[0] = " w1aw ";
  items[5] = "fn31PR";
  items[8] = "8";
  items[11] = "MULTI-ONE";
  items[12] = "k1abc";
  frmSetup& f = startWith(items);
  EXPECT_EQ(slot(1), "W1AW");
  EXPECT_EQ(slot(6), "FN31pr");
  EXPECT_EQ(slot(9), "08");
  EXPECT_EQ(slot(13), "K1ABC");
  EXPECT_EQ(f.Combo4.text(), " w1aw ");
  EXPECT_TRUE(f.Combo11.visible());
  EXPECT_TRUE(f.Label14.visible());
  EXPECT_EQ(f.Label15.caption(), "More Ops");
  ASSERT_NE(app->formIfLoaded<UTCfrm>(), nullptr);
  EXPECT_FALSE(app->formIfLoaded<UTCfrm>()->shown());
}

TEST_F(SetupTest, AShortStationFile) {
  frmSetup& f = startWith({"W1AW", "John Smith", "a", "b", "c"});
  EXPECT_EQ(slot(5), "c");
  EXPECT_EQ(slot(6), "");
  EXPECT_EQ(f.Grid.text(), "");
  EXPECT_EQ(slot(19), "");
  EXPECT_EQ(slot(20), "0");
  EXPECT_EQ(slot(21), "PH");
  EXPECT_EQ(slot(22), "MMDDYY");
  EXPECT_TRUE(boxes().empty());
}

TEST_F(SetupTest, TheStoredOffsetAgainstThePCsTimeZone) {
  struct Case {
    const char* stored;
    int localHour;
    long pcOffsetMinutes;  // UTC = local + this
    int answer;
    bool asked;
    const char* shownStored;
    const char* after;
    int hours, minutes;
  };
  const Case cases[] = {
      {"-5", 14, 300, plat::mb::OK, true, "-5", "5", 5, 0},
      {"-5", 14, 300, plat::mb::Cancel, true, "-5", "-5", -5, 0},
      {"5", 23, 300, plat::mb::OK, false, "", "5", 5, 0},  // 04 - 23 = -19, folded to 5
      {"05", 12, 300, plat::mb::OK, false, "", "5", 5, 0},
      {"+5", 12, 0, plat::mb::Cancel, true, "5", "+5", 5, 0},
      {"5.5", 12, 300, plat::mb::Cancel, true, "5.5", "5.5", 5, 30},
      {"-5.5", 12, -300, plat::mb::Cancel, true, "-5.5", "-5.5", -5, -30},
      {"", 12, 0, plat::mb::OK, false, "", "0", 0, 0},
  };
  for (const auto& c : cases) {
    restart();
    fp->clock.local = {2026, 6, 10, c.localHour, 30, 0};
    fp->clock.utcOffsetMinutes = c.pcOffsetMinutes;
    fp->dialogs.msgAnswers.push_back(c.answer);
    auto items = kStation;
    items[19] = c.stored;
    frmSetup& f = startWith(items);
    ASSERT_EQ(boxes().size(), c.asked ? 1u : 0u) << c.stored;
    if (c.asked) {
      int diff = c.pcOffsetMinutes / 60;
      std::string d = std::to_string(diff);
      EXPECT_EQ(boxes()[0].text, std::string("The UTC offset in your ini file of [ ") + c.shownStored +
                                     " hrs ] is different than\nthe [ " + d +
                                     " hrs ] reported by your PC`s Time Zone setup.\n\nClick {OK} to change the "
                                     "offset to [ " + d + " hrs ].\n\nOr - Click {Cancel} to use your own offset.\n"
                                     "Your own offset can only be in 0.5 hour increments.");
      EXPECT_EQ(boxes()[0].title, " Check the UTC Offset...");
      EXPECT_EQ(boxes()[0].style, plat::mb::OKCancel);
    }
    EXPECT_EQ(slot(20), c.after) << c.stored;
    EXPECT_EQ(app->st.UTCOffsetHours, c.hours) << c.stored;
    EXPECT_EQ(app->st.UTCOffsetMinutes, c.minutes) << c.stored;
    EXPECT_EQ(f.UTCOff.caption(), std::string("UTC Offset ") + c.after + " hrs.");
    EXPECT_EQ(app->formIfLoaded<UTCfrm>()->Offset.text(), c.after);
  }
}

TEST_F(SetupTest, AStoredOffsetTheClockCannotKeepEndsThroughTheRecovery) {
  auto items = kStation;
  items[19] = "99999";
  station(items);
  fp->dialogs.msgAnswers = {plat::mb::Cancel, plat::mb::OK};
  fp->dialogs.inputAnswers.push_back("2");
  EXPECT_EQ(start(), nullptr);
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[1].title, " Clock Error at [ Form load ]");
  EXPECT_TRUE(fp->system.ended);
  EXPECT_TRUE(fp->ws.shownForms.empty());
  EXPECT_EQ(files::readLines(dir / "TName.dat")[19], "\"2\"");
}

// ---- the timers and labels ------------------------------------------------------

TEST_F(SetupTest, TheClockAndTheBlinkingHint) {
  frmSetup& f = startWith(kStation);
  auto& ws = fp->ws;
  ws.advance(1000);
  EXPECT_EQ(f.UTC_2.caption(), "Local 12:00:01");
  ws.advance(1000);  // 2 s: greyed
  EXPECT_FALSE(f.Label21.enabled());
  ws.advance(500);  // shown again
  EXPECT_TRUE(f.Label21.enabled());
  ws.advance(2000);
  EXPECT_FALSE(f.Label21.enabled());
  ws.advance(6500);  // 11 s: the blinking ends
  EXPECT_TRUE(f.Label21.enabled());
  EXPECT_FALSE(f.Timer2.enabled());
  EXPECT_FALSE(f.Timer3.enabled());
  ws.advance(30000);
  EXPECT_TRUE(f.Label21.enabled());
}

TEST_F(SetupTest, Labels) {
  frmSetup& f = startWith(kStation);
  for (Control* l : {static_cast<Control*>(&f.UTC_2), static_cast<Control*>(&f.UTCOff),
                     static_cast<Control*>(&f.LTDate), static_cast<Control*>(&f.Label24)}) {
    l->click();
    UTCfrm* u = app->formIfLoaded<UTCfrm>();
    ASSERT_NE(u, nullptr) << l->name();
    EXPECT_TRUE(u->shown());
    EXPECT_TRUE(u->Timer.enabled());
    u->Offset.setText("-4");
    u->focus(u->Offset);
    u->focus(u->Command1);
    u->Command1.click();
    EXPECT_EQ(app->formIfLoaded<UTCfrm>(), nullptr);
    EXPECT_EQ(f.UTCOff.caption(), "UTC Offset -4 hrs.");
  }
  f.Label35.click();
  EXPECT_EQ(boxes().back().text, "Please do not use quotes in your personal data...");
  EXPECT_EQ(boxes().back().title, " Use no quotes");
  f.Label22.click();
  app->st.ControlOptions[42] = "Default - WinHelp32";
  f.Label22.click();
  auto& helps = fp->system.helps;
  ASSERT_EQ(helps.size(), 2u);
  EXPECT_EQ(fs::path(helps[0].file).filename(), "Contests.chm");
  EXPECT_EQ(helps[0].command, 15);
  EXPECT_EQ(helps[0].context, 10);
  EXPECT_EQ(fs::path(helps[1].file).filename(), "CONTESTS.HLP");
  EXPECT_EQ(helps[1].command, 3);
}

// ---- the boxes ------------------------------------------------------------------

enum class Act { Change, Enter, Leave, Pick };

TEST_F(SetupTest, BoxesWriteTheirSlots) {
  struct Case {
    const char* box;
    Act act;
    const char* input;
    int slot;
    const char* stored;  // nullptr: the slot keeps its value
    const char* shown;   // the box's text afterwards (nullptr: the input)
  };
  const Case cases[] = {
      {"Combo4", Act::Change, " w1aw ", 1, "W1AW", nullptr},
      {"Combo4", Act::Enter, " w1aw ", 1, "W1AW", "W1AW"},
      {"Combo3", Act::Change, "Jo Ann", 2, "Jo Ann", nullptr},
      {"Combo5", Act::Change, "1 Elm st", 3, "1 Elm st", nullptr},
      {"Combo6", Act::Leave, "Erie, PA 1", 4, "Erie, PA 1", nullptr},
      {"ClubAff", Act::Change, "frc", 5, "frc", nullptr},
      {"Grid", Act::Change, "fn20JK", 6, "FN20jk", nullptr},
      {"Grid", Act::Change, "fn20", 6, "FN20", nullptr},
      {"Grid", Act::Change, "fn2", 6, nullptr, nullptr},
      {"Grid", Act::Enter, "fn20jk", 6, "FN20jk", "FN20jk"},
      {"Grid", Act::Enter, "fn2", 6, nullptr, "fn2"},
      {"Section", Act::Change, "epa", 7, "EPA", nullptr},
      {"Section", Act::Leave, " ", 7, "EPA", "EPA"},
      {"County", Act::Change, "bux", 8, "BUX", nullptr},
      {"Zone1", Act::Change, "8", 9, "08", nullptr},
      {"Zone1", Act::Change, "123", 9, nullptr, nullptr},
      {"Zone1", Act::Leave, "", 9, "08", "08"},
      {"uRState", Act::Leave, "ct", 10, "CT", nullptr},
      {"Class", Act::Change, "2a", 11, "2A", nullptr},
      {"Class", Act::Leave, "", 11, "1D", "1D"},
      {"Combo11", Act::Change, "k1abc k1def", 13, "K1ABC K1DEF", nullptr},
      {"Combo12", Act::Change, "w2xyz", 14, "W2XYZ", nullptr},
      {"Country", Act::Change, "ve", 15, "VE", nullptr},
      {"Country", Act::Leave, "", 15, "W", "W"},
      {"YearLic", Act::Change, "72", 16, "72", nullptr},
      {"Power", Act::Change, "b", 17, "B", nullptr},
      {"Power", Act::Leave, "", 17, "A", "A"},
      {"CQZone", Act::Change, "5", 18, "05", nullptr},
      {"CQZone", Act::Leave, "", 18, "05", "05"},
      {"Combo1", Act::Change, "/tmp/bu", 19, nullptr, nullptr},
      {"Combo1", Act::Leave, "/tmp/bu", 19, "/tmp/bu", nullptr},
      {"Combo1", Act::Leave, " ", 19, "OFF", "OFF"},
      {"Favorite", Act::Change, "CW", 21, "CW", nullptr},
      {"Favorite", Act::Leave, "", 21, "PH", "PH"},
      {"DateFormat", Act::Change, "DDMMYY", 22, nullptr, nullptr},
      {"DateFormat", Act::Pick, "DDMMYY", 22, "DDMMYY", nullptr},
      {"DateFormat", Act::Leave, "", 22, "MMDDYY", "MMDDYY"},
      {"Combo10", Act::Change, "multi-one", 12, nullptr, nullptr},
      {"Combo10", Act::Leave, "multi-one", 12, "MULTI-ONE", nullptr},
      {"Combo10", Act::Leave, "", 12, "SINGLE-OP", "SINGLE-OP"},
  };
  for (const auto& c : cases) {
    restart();
    auto items = kStation;
    items[5] = "FN31pr";
    frmSetup& f = startWith(items);
    Control& box = f.get(c.box);
    std::string before = slot(c.slot);
    switch (c.act) {
      case Act::Change:
        box.setText(c.input);
        break;
      case Act::Enter:
        box.setText(c.input);
        f.keyPress(box, plat::key::Return);
        break;
      case Act::Leave:
        f.focus(box);
        box.setText(c.input);
        f.focus(f.cmdDone);
        break;
      case Act::Pick:
        for (int i = 0; i < box.listCount(); ++i)
          if (box.list(i) == c.input) box.setListIndex(i);
        break;
    }
    EXPECT_EQ(slot(c.slot), c.stored ? c.stored : before) << c.box << " " << c.input;
    EXPECT_EQ(box.text(), c.shown ? c.shown : c.input) << c.box << " " << c.input;
  }
}

TEST_F(SetupTest, EnterMovesTheFocusOn) {
  frmSetup& f = startWith(kStation);
  const std::pair<const char*, const char*> chain[] = {
      {"Combo4", "Combo3"}, {"Combo3", "Combo5"}, {"Combo5", "Combo6"}, {"Combo6", "YearLic"},
      {"YearLic", "ClubAff"}, {"Grid", "County"}, {"County", "Class"}, {"Class", "Section"},
      {"Section", "Zone1"}, {"Zone1", "CQZone"}, {"CQZone", "Power"}, {"Power", "Combo10"},
  };
  for (auto [from, to] : chain) {
    f.focus(f.get(from));
    f.keyPress(plat::key::Return);
    EXPECT_EQ(f.activeControl(), &f.get(to)) << from;
  }
  // Favorite stores on Enter and stays.
  f.focus(f.Favorite);
  f.Favorite.setText("RY");
  f.keyPress(plat::key::Return);
  EXPECT_EQ(f.activeControl(), &f.Favorite);
  EXPECT_EQ(slot(21), "RY");
}

TEST_F(SetupTest, TheDoubleQuoteIsRefusedAndTheSlashInTheCall) {
  frmSetup& f = startWith(kStation);
  for (const char* name : {"Combo4", "Combo3", "Combo5", "Combo6", "ClubAff", "Grid", "Section", "Combo10", "Combo11",
                           "Combo12", "DateFormat", "Combo1", "Favorite", "YearLic", "uRState", "County", "Class",
                           "Zone1", "CQZone", "Power", "Country"}) {
    Control& box = f.get(name);
    box.setText("AB");
    box.setSelStart(2);
    int beeps = fp->dialogs.beeps;
    f.keyPress(box, '"');
    if (std::string(name) == "DateFormat") {
      EXPECT_EQ(box.text(), "AB\"");  // typed texts are not stored there
    } else {
      EXPECT_EQ(box.text(), "AB") << name;
      EXPECT_EQ(fp->dialogs.beeps, beeps + 1) << name;
    }
  }
  size_t shown = boxes().size();
  f.Combo4.setText("W1AW");
  f.Combo4.setSelStart(4);
  f.keyPress(f.Combo4, '/');
  EXPECT_EQ(f.Combo4.text(), "W1AW");
  ASSERT_EQ(boxes().size(), shown + 1);
  EXPECT_EQ(boxes().back().text,
            "Use a dash - in place of the slash. Then post contest,\nedit your submission log using the `Find and "
            "Replace`\nfunction of NotePad (except the Operator: field).");
  EXPECT_EQ(boxes().back().style, plat::mb::OKOnly);
  EXPECT_EQ(boxes().back().title, "Tovrik326");
}

TEST_F(SetupTest, FocusHints) {
  frmSetup& f = startWith(kStation);
  struct Hint {
    const char* box;
    const char* title;
    const char* start;
  };
  const Hint hints[] = {
      {"Grid", "Tovrik326", "If you operate in contests using 6-digit\n"},
      {"Section", " Important, this is required.", "Enter ARRL section, RAC, DX County, Shire\n"},
      {"Zone1", " Important, this is required.", "Enter your ITU Zone. Specific contest scoring\n"},
      {"Country", " Important, this is required.", "Enter your DXCC prefix: W, VE, EA, EA8, HB for example.\n"},
      {"Power", " Class or Power level indicator", "Enter your power level designator.\n"},
  };
  for (const auto& h : hints) {
    f.focus(f.cmdDone);
    size_t n = boxes().size();
    f.focus(f.get(h.box));
    ASSERT_EQ(boxes().size(), n + 1) << h.box;
    EXPECT_EQ(boxes().back().title, h.title);
    EXPECT_EQ(boxes().back().icon(), plat::mb::Exclamation);
    EXPECT_TRUE(text::startsWith(boxes().back().text, h.start)) << boxes().back().text;
  }
}

TEST_F(SetupTest, CategoryPicks) {
  struct Case {
    const char* pick;
    bool operators;
    const char* slot12;
    const char* power;
    bool beep;
  };
  const Case cases[] = {
      {"MULTI-TWO", true, "MULTI-TWO", "A", false},
      {"SINGLE-OP", false, "SINGLE-OP", "A", false},
      {"CLUB CLASS-C", true, "CLUB CLASS-C", "C", false},
      {"SCHOOL CLASS-S", true, "SCHOOL CLASS-S", "S", false},
      {"SINGLE-OP CLASS-I", false, "SINGLE-OP CLASS-I", "I", false},
      {"no ROVERs", false, "SINGLE-OP", "A", true},
  };
  for (const auto& c : cases) {
    restart();
    frmSetup& f = startWith(kStation);
    int i = 0;
    while (f.Combo10.list(i) != c.pick) ++i;
    if (std::string(c.pick) == "SINGLE-OP") f.Combo10.setListIndex(6);  // from MULTI-TWO
    f.Combo10.setListIndex(i);
    EXPECT_FALSE(f.Label21.visible()) << c.pick;
    EXPECT_EQ(f.Combo11.visible(), c.operators) << c.pick;
    EXPECT_EQ(f.Combo12.visible(), c.operators) << c.pick;
    EXPECT_EQ(f.Label15.visible(), c.operators) << c.pick;
    if (c.operators) {
      EXPECT_EQ(f.Label15.caption(), "More Ops");
      EXPECT_EQ(f.Combo12.width(), 4695);
    }
    EXPECT_EQ(slot(12), c.slot12) << c.pick;
    EXPECT_EQ(f.Combo10.text(), c.beep ? "SINGLE-OP" : c.pick);
    EXPECT_EQ(f.Power.text(), c.power) << c.pick;
    EXPECT_EQ(slot(17), c.power) << c.pick;
    EXPECT_EQ(fp->dialogs.beeps, c.beep ? 1 : 0) << c.pick;
  }
}

TEST_F(SetupTest, TheBackupBoxWidensForALongFolder) {
  frmSetup& f = startWith(kStation);
  f.focus(f.Combo1);
  f.Combo1.setText("/home/op");
  f.Combo1.setSelStart(8);
  f.keyPress(f.Combo1, '/');
  EXPECT_EQ(f.Combo1.width(), 3150);
  EXPECT_EQ(f.Combo1.left(), 3000);
  f.Combo1.setText("OFF");
  f.keyPress(f.Combo1, 'x');
  EXPECT_EQ(f.Combo1.width(), 1215);
  EXPECT_EQ(f.Combo1.left(), 4920);
  f.Combo1.setText("/home/op/logs");
  f.keyPress(f.Combo1, 'x');
  f.focus(f.cmdDone);
  EXPECT_EQ(f.Combo1.width(), 1215);
  EXPECT_EQ(slot(19), f.Combo1.text());
}

TEST(BackupFolders, ChoicesAndAbsentMedia) {
  fs::path root = fs::temp_directory_path() / ("tov_media_" + std::to_string(std::random_device{}()));
  fs::create_directories(root / "media" / "STICK");
  fs::create_directories(root / "media" / "CARD");
  auto choices = shell::backupFolderChoices("/home/op", {root / "media", root / "nothing"});
  EXPECT_EQ(choices, (std::vector<std::string>{"OFF", "/home/op/", (root / "media" / "CARD").string() + "/",
                                               (root / "media" / "STICK").string() + "/"}));
  std::vector<fs::path> roots{root / "media"};
  EXPECT_FALSE(shell::removableMediumAbsent((root / "media" / "STICK").string() + "/", roots));
  EXPECT_TRUE(shell::removableMediumAbsent((root / "media" / "GONE").string() + "/", roots));
  EXPECT_FALSE(shell::removableMediumAbsent("/no/such/folder/", roots));
  fs::remove_all(root);
}

// ---- leaving the screen -----------------------------------------------------------

TEST_F(SetupTest, TheChecksOfContinue) {
  using Edit = std::function<void(frmSetup&, State&)>;
  struct Case {
    const char* name;
    Edit edit;
    const char* message;  // nullptr: Continue passes
    const char* title;
  };
  const std::string folder = dir.string();
  // The own prefix typed with a prefix table in the folder.
  auto prefix = [this](const char* typed) {
    return [this, typed](frmSetup& f, State&) {
      files::writeLinesAtomic(dir / "dxcc_pre.dat", {"AA.AB.K.N.W[United States of America]<NA>08   W",
                                                     "VA.VE[Canada]<NA>09  VE", "AM8.EA8[Canary Islands]<AF>36 EA8",
                                                     "CQ.CT[Portugal]<EU>37 CT!"});
      f.Country.setText(typed);
    };
  };
  const char* unknownK = "K is not a DXCC prefix of the file [ dxcc_pre.dat ].\n"
                         "Enter your DXCC prefix: W, VE, EA, EA8, HB for example.";
  const Case cases[] = {
      {"no call", [](frmSetup& f, State&) { f.Combo4.setText(""); }, "Enter Call, Section, Grid etc. !", "Tovrik326"},
      {"urcall", [](frmSetup& f, State&) { f.Combo4.setText("urcall"); }, "Enter Call, Section, Grid etc. !",
       "Tovrik326"},
      {"no grid", [](frmSetup& f, State&) { f.Grid.setText(""); }, "Enter Call, Section, Grid etc. !", "Tovrik326"},
      {"no prefix", [](frmSetup& f, State&) { f.Country.setText("  "); },
       "Enter your DXCC prefix. It is used to calculate the QSO points !", "Tovrik326"},
      {"K, a prefix of the US but not its entity's", prefix("K"), unknownK, "Tovrik326"},
      {"k in lower case", prefix("k"), unknownK, "Tovrik326"},
      {"W", prefix("W"), nullptr, nullptr},
      {"w in lower case", prefix("w"), nullptr, nullptr},
      {"VE", prefix("VE"), nullptr, nullptr},
      {"EA8", prefix("EA8"), nullptr, nullptr},
      {"CT, marked CT! in the file", prefix("CT"), nullptr, nullptr},
      {"K without a prefix table",
       [this](frmSetup& f, State&) {
         fs::remove(dir / "dxcc_pre.dat");
         f.Country.setText("K");
       },
       nullptr, nullptr},
      {"HIGH with A", [](frmSetup&, State& st) { st.StationSetup[12] = "SINGLE-OP HIGH"; },
       "Your [Op Status] power level HIGH conflicts\nwith your Power/Class setting A=LOW",
       " Power settings conflict..."},
      {"LOW with B",
       [](frmSetup& f, State& st) {
         st.StationSetup[12] = "SINGLE-OP LOW";
         f.Power.setText("b");
       },
       "Your [Op Status] power level LOW conflicts\nwith your Power/Class setting B=HIGH",
       " Power settings conflict..."},
      {"LOW with A", [](frmSetup&, State& st) { st.StationSetup[12] = "SINGLE-OP LOW"; }, nullptr, nullptr},
      {"first name only", [](frmSetup& f, State&) { f.Combo3.setText("John"); },
       "Enter a <Space> after your first name.\nTovrik gets your first name from this field.", " John"},
      {"no name", [](frmSetup& f, State&) { f.Combo3.setText(""); }, nullptr, nullptr},
      {"no ITU zone", [](frmSetup& f, State&) { f.Zone1.setText(" "); },
       "Enter your Zones. They are used to calculate the QSO points !", "Tovrik326"},
      {"no CQ zone", [](frmSetup& f, State&) { f.CQZone.setText(""); },
       "Enter your Zones. They are used to calculate the QSO points !", "Tovrik326"},
      {"back-up to the logging folder", [folder](frmSetup&, State& st) { st.StationSetup[19] = folder; },
       "Cannot save the backup file to the logging folder!", "Tovrik326"},
      {"...with a slash, in capitals", [folder](frmSetup&, State& st) { st.StationSetup[19] = text::ucase(folder) + "/"; },
       "Cannot save the backup file to the logging folder!", "Tovrik326"},
      {"an empty back-up folder counts as OFF", [](frmSetup&, State& st) { st.StationSetup[19] = ""; }, nullptr,
       nullptr},
  };
  for (const auto& c : cases) {
    restart();
    frmSetup& f = startWith(kStation);
    c.edit(f, app->st);
    f.cmdDone.click();
    if (c.message) {
      ASSERT_EQ(boxes().size(), 1u) << c.name;
      EXPECT_EQ(boxes()[0].text, c.message) << c.name;
      EXPECT_EQ(boxes()[0].title, c.title) << c.name;
      EXPECT_EQ(boxes()[0].icon(), plat::mb::Exclamation) << c.name;
      EXPECT_TRUE(f.loaded()) << c.name;
      EXPECT_FALSE(app->mainLoaded()) << c.name;
      EXPECT_FALSE(fp->system.ended) << c.name;
    } else {
      EXPECT_TRUE(boxes().empty()) << c.name << ": " << (boxes().empty() ? "" : boxes()[0].text);
      EXPECT_FALSE(f.loaded()) << c.name;
      EXPECT_TRUE(app->main().shown()) << c.name;
      EXPECT_EQ(app->st.WorkFields[12], "continue");
      EXPECT_FALSE(fp->system.ended) << c.name;
      EXPECT_EQ(slot(19), "OFF") << c.name;
    }
  }
  // The refusal of the logging folder puts the box and the slot back to OFF.
  restart();
  frmSetup& f = startWith(kStation);
  slot(19) = folder + "/";
  f.Combo1.setText(folder + "/");
  f.cmdDone.click();
  EXPECT_EQ(f.Combo1.text(), "OFF");
  EXPECT_EQ(slot(19), "OFF");
  f.cmdDone.click();
  EXPECT_TRUE(app->main().shown());
}

TEST_F(SetupTest, ContinueHandsOverToTheMainWindow) {
  fs::create_directories(dir / "bu");
  auto items = kStation;
  items[18] = (dir / "bu").string();
  frmSetup& f = startWith(items);
  f.UTC_2.click();  // the offset window is open
  f.Combo3.setText("Jo Smith");
  f.cmdDone.click();
  EXPECT_EQ(app->formIfLoaded<UTCfrm>(), nullptr);
  EXPECT_FALSE(f.loaded());
  EXPECT_TRUE(app->main().shown());
  EXPECT_EQ(app->main().mBUFile.caption(), "BU file path: " + (dir / "bu").string());
  EXPECT_TRUE(fs::exists(dir / "bu" / "test.fle"));
  EXPECT_EQ(fs::file_size(dir / "bu" / "test.fle"), 0u);
  EXPECT_EQ(files::readLines(dir / "TName.dat")[1], "\"Jo Smith\"");
  EXPECT_FALSE(fp->system.ended);
  EXPECT_EQ(fp->settings.values.count("Tovrik/Setup/PositionLeft"), 1u);
  EXPECT_EQ(app->st.WorkFields[12], "continue");
}

TEST_F(SetupTest, ABackupFolderThatCannotBeWritten) {
  struct Case {
    std::string folder;
    std::string message;
  };
  const Case cases[] = {
      {"/no/such/tovrik/folder/",
       "Drive\\Path is:  /no/such/tovrik/folder/  ?\n\nMake sure the drive\\path is correct.\n\nIf not saving a "
       "back-up, select OFF."},
      {"/mnt/tovrik-no-such-medium/",
       "Insert diskette in drive /mnt/tovrik-no-such-medium/\n\nor change to a valid drive\\path.\n\nIf not saving "
       "a back-up, select OFF."},
  };
  for (const auto& c : cases) {
    restart();
    auto items = kStation;
    items[18] = c.folder;
    frmSetup& f = startWith(items);
    f.Combo3.setText("Jo Smith");
    f.cmdDone.click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, c.message);
    EXPECT_EQ(boxes()[0].title, "Tovrik326");
    EXPECT_EQ(fp->dialogs.beeps, 1);
    EXPECT_TRUE(f.loaded());
    EXPECT_TRUE(app->mainLoaded());
    EXPECT_FALSE(app->main().shown());
    EXPECT_EQ(files::readLines(dir / "TName.dat")[1], "\"Jo Smith\"");
    // A second Continue with OFF opens the main window.
    f.focus(f.Combo1);
    f.Combo1.setText("OFF");
    f.focus(f.cmdDone);
    f.cmdDone.click();
    EXPECT_TRUE(app->main().shown());
  }
}

TEST_F(SetupTest, QuitAndTheCloseBox) {
  // Quit saves the edits and ends, after a refused Continue too.
  frmSetup& f = startWith(kStation);
  f.Combo3.setText("John");
  f.cmdDone.click();
  EXPECT_EQ(boxes().size(), 1u);
  f.cmdQuit.click();
  EXPECT_TRUE(fp->system.ended);
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(files::readLines(dir / "TName.dat")[1], "\"John\"");
  EXPECT_EQ(fp->settings.values.count("Tovrik/Setup/PositionTop"), 1u);

  // The close box ends without saving.
  restart();
  frmSetup& g = startWith(kStation);
  g.Combo3.setText("Jane Doe");
  g.move(300, 400);
  g.unload(plat::UnloadMode::CloseBox);
  EXPECT_TRUE(fp->system.ended);
  EXPECT_EQ(files::readLines(dir / "TName.dat")[1], "\"John Smith\"");
  EXPECT_EQ(fp->settings.values["Tovrik/Setup/PositionTop"], "400");
  EXPECT_EQ(fp->settings.values["Tovrik/Setup/PositionLeft"], "300");
}

}  // namespace
}  // namespace tov::testing
