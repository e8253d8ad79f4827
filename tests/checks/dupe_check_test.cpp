#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "logger/checks/checks.h"
#include "logger/core/app.h"
#include "logger/core/bands.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/fake.h"
#include "platform/files.h"
#include "support/logger_test.h"
#include "support/qso_line.h"
#include "tovrik_paths.h"

namespace tov::checks {
namespace {

// A window system whose pending events the test scripts.
struct ScriptedEvents : plat::fake::FakeWindowSystem {
  using FakeWindowSystem::FakeWindowSystem;
  std::function<void()> pending;
  void doEvents() override {
    FakeWindowSystem::doEvents();
    if (!pending) return;
    auto once = std::move(pending);  // the queued events run once
    pending = nullptr;
    once();
  }
};

// A QSO line built by columns: {column, text} pairs over the standard ones.
struct Q {
  std::string band = "20m", mode = "CW", call;
  std::map<int, std::string> more{};
};

class DupeCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tov::testing::freshFolder("tov_dupe_");
    app = std::make_unique<App>(platform, dir);
    for (int i = 1; i <= 25; ++i) app->st.BandNames[i] = std::string(kBandTable[i]);
    app->st.LogLoaded = 1;
    m = &app->main();
    cs = &app->st.Call;
    ck = &app->mod<Checks>();
  }
  void TearDown() override {
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  static std::string line(const Q& q) { return tov::testing::qsoLine(q.band, q.mode, q.call, q.more); }
  void log(const std::string& cn, std::initializer_list<Q> qsos) {
    auto& st = app->st;
    st.ContestNumber = cn;
    st.LogLines[1] = "2026 Test";
    st.LogLines[2] = "12/15/26       N0CALL         " + cn;
    st.LastLogLine = 2;
    m->Log.clear();
    for (const auto& q : qsos) {
      st.LogLines[++st.LastLogLine] = line(q);
      m->Log.addItem(st.LogLines[st.LastLogLine]);
    }
  }
  // Runs the check for `call` on the entry line's band and mode.
  void check(const std::string& call, const std::string& band = "20m", const std::string& mode = "CW") {
    m->Band.setText(band);
    m->Mode.setText(mode);
    m->CallSign.setText(call);
    ck->CheckDupeQSO();
  }
  const plat::fake::ShownBox* lastBox() const { return fake.dialogs.boxes.empty() ? nullptr : &fake.dialogs.boxes.back(); }

  plat::fake::FakePlatform fake;
  ScriptedEvents events{fake.clock};
  plat::Platform platform{fake.dialogs, fake.clock,  fake.settings, fake.system, fake.printer,
                          fake.serial,  fake.ports,  fake.sound,    events};
  std::filesystem::path dir;
  std::unique_ptr<App> app;
  MainForm* m = nullptr;
  CallState* cs = nullptr;
  Checks* ck = nullptr;
};

TEST_F(DupeCheck, RulesByContest) {
  struct Case {
    const char* contest;
    const char* band;
    const char* mode;
    bool dupe;
  };
  // The call was logged on 20m CW.
  const Case cases[] = {
      {"01", "20m", "PH", false}, {"01", "20m", "CW", true}, {"25", "20m", "PH", false}, {"55", "20m", "PH", false},
      {"04", "40m", "PH", true},  {"227", "80m", "CW", true}, {"19", "20m", "CW", false}, {"14", "20m", "PH", true},
      {"14", "40m", "CW", false}, {"45", "20m", "PH", true},
  };
  for (const auto& c : cases) {
    log(c.contest, {{.call = "K1ABC"}, {.call = "W2XY"}});
    fake.dialogs.boxes.clear();
    check("K1ABC", c.band, c.mode);
    EXPECT_EQ(!fake.dialogs.boxes.empty(), c.dupe) << c.contest << " " << c.band << " " << c.mode;
    EXPECT_EQ(ck->LastDupe.index, c.dupe ? 3 : 0) << c.contest;
  }
}

TEST_F(DupeCheck, NameRuleOfContest181) {
  log("181", {{.call = "K1ABC", .more = {{76, "JOHN          "}}}});
  m->NameBox.setText("john");
  check("K1ABC");
  EXPECT_EQ(fake.dialogs.boxes.size(), 1u);
  m->NameBox.setText("MARY");
  check("K1ABC");
  EXPECT_EQ(fake.dialogs.boxes.size(), 1u);
}

TEST_F(DupeCheck, GeneralNoticeRefusesTheCallThroughTheEntryLine) {
  log("04", {{.band = "40m", .call = "K1ABC"}});
  m->CallSign.setText("k1abc");
  m->Exchange.setText("A 12");
  int key = 13;
  m->CallSign_KeyPress(key);
  ASSERT_NE(lastBox(), nullptr);
  EXPECT_EQ(lastBox()->text, "K1ABC Dupe - 40m CW at 1200 on 12/15/26");
  EXPECT_EQ(lastBox()->title, " Duplicate QSO");
  EXPECT_EQ(lastBox()->style, 48);
  EXPECT_EQ(m->CallSign.text(), "");
  EXPECT_EQ(m->Exchange.text(), "");
  EXPECT_EQ(cs->LastCall, "K1ABC");
  EXPECT_EQ(cs->DupeNotice, 1);
  EXPECT_EQ(m->Log.listIndex(), 0);
}

TEST_F(DupeCheck, NoticesAndWhatTheyLeave) {
  struct Case {
    const char* contest;
    const char* call;
    const char* band;
    bool noShow;
    const char* title;
    const char* text;  // "" when not compared
    int checkFlag, dupeNotice;
  };
  const Case cases[] = {
      {"25", "K1ABC/M", "20m", false, " Dupe notice.",
       "Hit <Enter> or <Space>. If the rules allow it, change\r\nthe exchange and log it, otherwise hit <Esc> to cancel.",
       0, 0},
      {"01", "K1ABC/R", "20m", false, " Dupe notice - Rover.", "", 0, 0},
      {"25", "K1ABC", "20m", false, " Duplicate QSO",
       "K1ABC Dupe - 20m CW at 1200 on 12/15/26\r\n\r\n     Dupe QSO. Hit <Enter> or <Space>.\r\n\r\n          Then <Esc> "
       "to cancel.",
       0, 206},
      {"25", "K1ABC", "20m", true, "Dupe", "K1ABC", 0, 206},
      {"14", "K1ABC", "20m", true, "Dupe", "K1ABC", 1, 1},
      {"14", "K1ABC", "144", false, " Duplicate QSO", "K1ABC Dupe - 144 MHz CW at 1200 on 12/15/26", 1, 1},
      {"192", "K1ABC", "20m", false, " Dupe notice.",
       "Hit <Enter> or <Space>. \r\nDid 30min. pass since last QSO?\r\nLog it if you want, otherwise <Esc> to cancel.",
       0, 0},
      {"71", "K1ABC", "20m", true, " Dupe on 20m MHz !", "", 1, 1},
      {"88", "K1ABC", "20m", false, " Dupe on 20m MHz !", "", 0, 1},
      {"07", "K1ABC", "20m", false, " Dupe on 20m MHz !",
       "K1ABC - worked on 20m MHz on 12/15/26\r\n\r\nIf this is a different grid, you may work K1ABC\r\nagain. Check the "
       "LOG for other QSOs with K1ABC.\r\nIf this QSO is legal, go ahead and log it.",
       0, 1},
  };
  for (const auto& c : cases) {
    log(c.contest, {{.band = c.band, .call = c.call}});
    app->st.ControlOptions[23] = c.noShow ? "NoShow" : "Show";
    fake.dialogs.boxes.clear();
    fake.dialogs.beeps = 0;
    check(c.call, c.band);
    ASSERT_EQ(fake.dialogs.boxes.size(), 1u) << c.contest << " " << c.call;
    // The notices that beep also select the dupe's row in the log list.
    const bool beeps = std::string(c.title) != " Dupe notice." && std::string(c.title) != " Dupe notice - Rover.";
    EXPECT_EQ(fake.dialogs.beeps, beeps ? 1 : 0) << c.contest << " " << c.call;
    EXPECT_EQ(m->Log.listIndex(), beeps ? 0 : -1) << c.contest << " " << c.call;
    EXPECT_EQ(lastBox()->title, c.title) << c.contest << " " << c.call;
    if (*c.text) {
      EXPECT_EQ(lastBox()->text, c.text) << c.contest << " " << c.call;
    }
    // The exclamation mark and OK; a notice whose text offers Esc to cancel
    // the dupe is answered Cancel by Esc.
    const bool offersEsc = std::string(lastBox()->text).find("<Esc> to cancel") != std::string::npos;
    EXPECT_EQ(lastBox()->style, 48 | (offersEsc ? plat::mb::EscapeCancels : 0)) << c.contest << " " << c.call;
    EXPECT_EQ(cs->CheckFlag, c.checkFlag) << c.contest << " " << c.call;
    EXPECT_EQ(cs->DupeNotice, c.dupeNotice) << c.contest << " " << c.call;
  }
}

TEST_F(DupeCheck, GeneralNoticeOf271And241) {
  for (const bool noShow : {false, true}) {
    log("271", {{.call = "K1ABC", .more = {{73, "5"}}}});
    app->st.ControlOptions[23] = noShow ? "NoShow" : "";
    check("K1ABC");
    EXPECT_EQ(m->DXser.text(), noShow ? "5" : "");
    EXPECT_EQ(m->Points.text(), noShow ? "5" : "");
  }
  log("241", {{.call = "K1ABC", .more = {{58, "ON"}}}});
  m->RXSer.setText("599");
  check("K1ABC");
  EXPECT_EQ(m->Exchange.text(), "");
  EXPECT_EQ(m->RXSer.text(), "599");
  EXPECT_EQ(cs->CheckFlag, 0);
  EXPECT_EQ(cs->DupeNotice, 1);
}

TEST_F(DupeCheck, PointsPresets) {
  std::filesystem::copy_file(std::filesystem::path(TOVRIK_SOURCE_DIR) / "data" / "lookup_settings.dat",
                             dir / "lookup_settings.dat");
  log("68", {});
  m->Band.setText("20m");
  m->Mode.setText("CW");
  const std::string before = m->Points.text();
  check("VE3AAA");
  EXPECT_EQ(m->Points.text(), before);  // the shipped list is empty
  files::writeLinesAtomic(dir / "lookup_settings.dat", {"BONUS68=VE3AAA, VE3BBB,VE3CCC"});
  app->mod<lookup::Lookup>().refreshFiles();  // read again now, not after the check interval
  log("68", {{.call = "VE3BBB"}});
  check("VE3BBB");
  EXPECT_EQ(m->Points.text(), "10");
  EXPECT_EQ(fake.dialogs.boxes.size(), 1u);  // and the dupe notice after it
  log("71", {});
  check("K1ABC");
  EXPECT_EQ(m->Points.text(), "100 ");
  log("71", {{.band = "40m", .call = "K1ABC"}});
  check("K1ABC");
  EXPECT_EQ(m->Points.text(), "    ");
}

TEST_F(DupeCheck, EmptyLogAndTheWorkedList) {
  log("14", {});
  m->Worked.setVisible(false);
  check("K1ABC");
  EXPECT_EQ(cs->MatchCount, 0);
  EXPECT_EQ(cs->CallChecked, 1);
  EXPECT_FALSE(m->Worked.visible());
  EXPECT_TRUE(fake.dialogs.boxes.empty());

  log("14", {{.band = "20m", .call = "K1ABC", .more = {{58, "MA"}}}, {.call = "W1AW"}});
  m->Worked2.setVisible(true);
  check("K1ABC", "40m");
  EXPECT_TRUE(fake.dialogs.boxes.empty());
  EXPECT_EQ(cs->CheckFlag, 0);
  EXPECT_TRUE(m->Worked.visible());
  EXPECT_FALSE(m->Worked2.visible());
  EXPECT_EQ(m->Worked.top(), 1200);
  EXPECT_EQ(m->Worked.height(), 1815);
  EXPECT_EQ(m->Worked.fontSize(), 8);
  EXPECT_EQ(m->Worked.items(), (std::vector<std::string>{"K1ABC", "worked on: exch:", "", "20m  CW   MA"}));
}

TEST_F(DupeCheck, WorkedListLimits) {
  struct Case {
    const char* contest;
    int qsos;
    int entryRows;
  };
  for (const Case c : {Case{"45", 101, 100}, Case{"87", 20, 16}}) {
    log(c.contest, {});
    for (int i = 0; i < c.qsos; ++i) app->st.LogLines[++app->st.LastLogLine] = line({.band = "40m", .call = "K1ABC"});
    check("K1ABC");
    EXPECT_EQ(cs->MatchCount, c.qsos);
    EXPECT_EQ(static_cast<int>(ck->EarlierQSOs.size()), std::min(c.qsos, 100));
    EXPECT_EQ(m->Worked.listCount(), 2 + c.entryRows) << c.contest;  // no empty row above six
  }
}

TEST_F(DupeCheck, NonContestLogShowsTheEarlierQSOsInTheLog) {
  log("09", {{.call = "K1ABC", .more = {{58, "FN42"}}}, {.call = "W1AW"}, {.band = "40m", .call = "K1ABC", .more = {{58, "FN43"}}}});
  cs->CallChecked = 0;
  check("K1ABC");
  EXPECT_EQ(m->Log.items(), (std::vector<std::string>{app->st.LogLines[3], app->st.LogLines[5]}));
  EXPECT_EQ(m->ShowLog.backColor(), plat::colour::lightGreen);
  EXPECT_EQ(m->Exchange.text(), "FN43");
  EXPECT_TRUE(fake.dialogs.boxes.empty());
  EXPECT_EQ(cs->CheckFlag, 1);
  EXPECT_EQ(cs->CallChecked, 0);
}

TEST_F(DupeCheck, PreFill) {
  struct Case {
    const char* contest;
    std::map<int, std::string> cols1, cols2;  // of the two earlier QSOs
    const char* exchange;
    const char* dxser;
  };
  const Case cases[] = {
      {"22", {{58, "ALB"}}, {{58, "ESX"}}, "ESX", "pre"},
      {"144", {}, {{58, "ABCD-EF"}}, "EF", "ABCD"},
      {"144", {}, {{58, "AB-CDEF"}}, "AB", "pre"},
      {"144", {}, {{58, "FN42AB"}}, "FN", "pre"},
      {"165", {}, {{58, "MA"}, {76, "1ABC"}}, "pre", "pre"},
      {"165", {}, {{58, "MA"}, {76, "ONT"}}, "ONT", "pre"},
      {"230", {{58, "ALB"}}, {{58, "ESX"}}, "pre", "pre"},
      {"19", {}, {{48, "ESX"}, {52, "ESSEX COUNTY"}}, "ESX", "ESSEX COUNTY"},
  };
  for (const auto& c : cases) {
    log(c.contest, {{.band = "40m", .call = "K1ABC", .more = c.cols1}, {.band = "80m", .call = "K1ABC", .more = c.cols2}});
    m->Exchange.setText("pre");
    m->DXser.setText("pre");
    check("K1ABC");
    EXPECT_EQ(m->Exchange.text(), c.exchange) << c.contest;
    EXPECT_EQ(m->DXser.text(), c.dxser) << c.contest;
  }
}

// The Kentucky QSO Party's report box takes the report of an earlier QSO of
// the call in the mode shown, and keeps its own where the earlier QSOs are
// of another mode.
TEST_F(DupeCheck, KentuckyRecallsTheReportOfTheModeShownOnly) {
  struct Case {
    std::vector<Q> earlier;
    const char* mode;    // the entry line's mode at the check
    const char* report;  // the report box afterwards
  };
  const Case cases[] = {
      {{{.mode = "CW", .call = "K1ABC", .more = {{40, "579"}}}}, "CW", "579"},
      {{{.mode = "CW", .call = "K1ABC", .more = {{40, "599"}}}}, "PH", "59"},
      {{{.mode = "PH", .call = "K1ABC", .more = {{40, "59"}}}}, "CW", "599"},
      {{{.mode = "PH", .call = "K1ABC", .more = {{40, "57"}}}, {.band = "40m", .mode = "CW", .call = "K1ABC", .more = {{40, "599"}}}},
       "PH", "57"},
  };
  for (const auto& c : cases) {
    log("127", {});
    for (const Q& q : c.earlier) {
      app->st.LogLines[++app->st.LastLogLine] = line(q);
      m->Log.addItem(app->st.LogLines[app->st.LastLogLine]);
    }
    m->RXSer.setText(std::string(c.mode) == "CW" ? "599" : "59");  // the mode's own report
    check("K1ABC", "80m", c.mode);
    EXPECT_EQ(m->RXSer.text(), c.report) << c.earlier.size() << " earlier, " << c.mode;
  }
}

TEST_F(DupeCheck, LocatorContestsStartNoSave) {
  log("147", {{.call = "OK1AB", .more = {{65, "JO60AB"}}}});
  m->mAuto.setChecked(true);
  check("OK1AB");
  EXPECT_EQ(m->DXser.text(), "JO60ab");
  EXPECT_EQ(app->st.LastLogLine, 3);
  EXPECT_EQ(lastBox()->title, " Dupe notice - Rover.");
  EXPECT_EQ(ck->EarlierQSOs.at(0).exchange, "JO60AB");
}

TEST_F(DupeCheck, ASaveOrCheckFromThePendingEventsIsIgnored) {
  log("14", {{.call = "K1ABC"}});
  bool busy = false;
  int boxesAtEvent = -1;
  events.pending = [&] {
    busy = ck->Busy();
    boxesAtEvent = static_cast<int>(fake.dialogs.boxes.size());
    m->cmdSave_Click();
    int key = 13;
    m->CallSign_KeyPress(key);  // a second call check
  };
  check("K1ABC");
  EXPECT_TRUE(busy);
  EXPECT_EQ(boxesAtEvent, 0);
  EXPECT_EQ(app->st.LastLogLine, 3);
  EXPECT_EQ(fake.dialogs.boxes.size(), 1u);  // one notice, from the one check
  EXPECT_FALSE(ck->Busy());
}

}  // namespace
}  // namespace tov::checks
