// The log editor window on fixture logs: opening, the split of a line, each
// field editor's write, adding, deleting, search, save and the ways out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "logedit/logedit_fixture.h"
#include "logger/logedit/editor.h"
#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::logedit::testing {
namespace {

class EditorTest : public LogEditTest {
 protected:
  // A QSO line filled with blanks to 90 columns, `extra` written at its columns.
  static std::string wide(std::string l, std::initializer_list<std::pair<int, std::string>> extra = {}) {
    l = text::padRight(l, 90);
    for (const auto& [from, v] : extra) logline::setCol(l, from, static_cast<int>(v.size()), v);
    return l;
  }
  frmChange& open() {
    m->ChangeLabel_Click();
    return app->form<frmChange>();
  }
  void pick(frmChange& f, int item) { f.QChange.setListIndex(item); }
  void enter(frmChange& f, plat::Control& box, const std::string& v) {
    box.setText(v);
    f.keyPress(box, 13);
  }
  plat::Control& box(frmChange& f, const std::string& name) { return f.get(name); }
  std::string lastBoxText() const { return fp.dialogs.boxes.empty() ? "" : fp.dialogs.boxes.back().text; }
};

TEST_F(EditorTest, EditsWriteTheirColumns) {
  struct Case {
    const char* contest;
    std::vector<std::pair<int, std::string>> extra;  // columns of the fixture line
    const char* box;
    const char* text;
    int from, len;
    const char* want;
  };
  const Case cases[] = {
      {"05", {}, "tBand", "Mmw", 1, 5, "MMW  "},
      {"05", {}, "tBand", "laser", 1, 5, "LASER"},
      {"05", {}, "tBand", "40M", 1, 5, "40m  "},
      {"05", {{52, "57"}}, "tRST", "599", 52, 6, "599   "},
      {"181", {}, "tRST", "w", 55, 2, "W "},
      {"05", {{73, "999"}}, "tPoints", "12", 73, 3, "12 "},
      {"219", {{73, "99999"}}, "tPoints", "12", 73, 5, "12   "},
      {"203", {{73, "X9999"}}, "tPoints", "12", 73, 5, "X12  "},
      {"07", {{58, "AA00aa"}}, "tGrid", "fn20JK", 58, 7, "FN20jk "},
      {"150", {{58, "OH"}}, "tGrid", "9k", 58, 12, "9K   ..mult "},
      {"19", {{48, "OH"}}, "tGrid", "PAX", 48, 2, "PA"},
      {"02", {{76, "12"}}, "DXTag", "123", 76, 4, "123 "},
      // 136 keeps the received serial at 53-57, the region at 58.
      {"136", {{53, "7"}, {58, "RG"}}, "DXTag", "12", 53, 7, "12   RG"},
      // Each field in the save's columns, and only there.
      {"139", {{72, "1"}, {75, "437"}}, "DXTag", "438", 72, 6, "1  438"},
      {"114", {{39, "1"}}, "tCall", "k9zz", 27, 13, "K9ZZ        1"},
      {"190", {{39, "599"}}, "tCall", "k9zz", 27, 15, "K9ZZ        599"},
      {"245", {{66, "612"}, {73, "1000"}}, "DXTag", "613", 66, 11, "613    1000"},
      {"245", {{66, "612"}, {73, "1000"}}, "tPoints", "6130", 66, 13, "612    6130  "},
      {"141", {{65, "EN81"}}, "DXTag", "en82", 65, 6, "EN82  "},
      {"19", {}, "Grid2", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", 52, 24, "ABCDEFGHIJKLMNOPQRSTUVWX"},
      {"85", {}, "tCall", "ABCDEFGHIJKLMNOPQRSTUVWX", 27, 20, "ABCDEFGHIJKLMNOPQRST"},
      {"05", {}, "tCall", "k9zz", 27, 13, "K9ZZ         "},
      {"05", {}, "tMode", "ssb", 7, 4, "SSB "},
      {"05", {}, "tDate", "12/16/26", 11, 8, "12/16/26"},
      {"05", {}, "tTime", "1234", 21, 4, "1234"},
      {"09", {}, "Grid09", "fn20", 78, 6, "FN20  "},
      {"147", {{65, "AA00AA"}}, "DXTag", "fn20jk", 65, 6, "FN20jk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.contest) + " " + c.box + " " + c.text);
    contest(c.contest);
    std::string l = wide(qso("20m", "CW", "12/15/26", "1200", "K1AA"));
    for (const auto& [from, v] : c.extra) logline::setCol(l, from, static_cast<int>(v.size()), v);
    if (std::string(c.contest) == "150") logline::setCol(l, 62, 3, "..");
    setLog({l});
    auto& f = open();
    pick(f, 0);
    enter(f, box(f, c.box), c.text);
    std::string want = c.want;
    if (std::string(c.contest) == "150") want = "9K  " + logline::col(l, 62, 3) + "mult ";
    EXPECT_EQ(logline::col(app->st.LogLines[3], c.from, c.len), want);
    EXPECT_EQ(app->st.LogLines[3].size(), 90u);
    EXPECT_TRUE(f.cmdSave.enabled());
    EXPECT_FALSE(f.cmdExit.enabled());
    // The boxes close; the list keeps the edited line selected.
    EXPECT_EQ(f.QChange.listIndex(), 0);
    EXPECT_FALSE(f.cmdDel.enabled());
    f.mExitNoSave_Click();
    EXPECT_EQ(app->st.LogLines[3], l);
  }
}

// A value at the line's end that the save writes unpadded (228's received
// serial) comes back whole when the correction is longer than the line.
TEST_F(EditorTest, ALongerValueAtTheLinesEndLengthensTheLine) {
  contest("228");
  std::string l = qso("20m", "CW", "12/15/26", "1200", "K1AA");
  l = text::padRight(l, 75) + "123";
  setLog({l});
  auto& f = open();
  pick(f, 0);
  enter(f, box(f, "DXTag"), "12345");
  EXPECT_EQ(logline::col(app->st.LogLines[3], 1, 75), logline::col(l, 1, 75));
  EXPECT_EQ(text::rtrim(app->st.LogLines[3].substr(75)), "12345");
}

// A corrected value brings what the save writes for it: the points of 181's
// class (25 for the bonus station whatever its class) and of 66's member
// number or "NM", and a blank column without a mark for 227's "-" or "0".
TEST_F(EditorTest, CorrectedValuesBringWhatTheSaveWrites) {
  std::ofstream(dir / "lookup_settings.dat") << "BONUS181=K1ABC\n";
  struct Case {
    const char* contest;
    const char* call;
    std::vector<std::pair<int, std::string>> extra;
    const char* box;
    const char* text;
    int from, len;
    std::string want;
  };
  const Case cases[] = {
      {"181", "K1AA", {{55, "C"}, {73, "10"}}, "tRST", "y", 55, 21, "Y" + std::string(17, ' ') + "2  "},
      {"181", "K1AA", {{55, "Y"}, {73, "2"}}, "tRST", "m", 73, 3, "10 "},
      {"181", "K1ABC", {{55, "M"}, {73, "25"}}, "tRST", "s", 73, 3, "25 "},
      {"66", "K1AA", {{58, "1234"}, {73, "5"}}, "tGrid", "NM", 58, 18, "NM" + std::string(13, ' ') + "2  "},
      {"66", "K1AA", {{58, "NM"}, {73, "2"}}, "tGrid", "1234", 73, 3, "5  "},
      {"227", "K1AA", {{57, "4321"}, {65, "mult"}, {73, "1"}}, "tGrid", "-", 57, 17, std::string(16, ' ') + "1"},
      {"227", "K1AA", {{57, "4321"}, {65, "mult"}, {73, "1"}}, "tGrid", "0", 57, 17, std::string(16, ' ') + "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.contest) + " " + c.call + " " + c.box + " " + c.text);
    contest(c.contest);
    std::string l = wide(qso("20m", "CW", "12/15/26", "1200", c.call));
    for (const auto& [from, v] : c.extra) logline::setCol(l, from, static_cast<int>(v.size()), v);
    setLog({l});
    auto& f = open();
    pick(f, 0);
    enter(f, box(f, c.box), c.text);
    EXPECT_EQ(logline::col(app->st.LogLines[3], c.from, c.len), c.want);
    f.mExitNoSave_Click();
    // The same value in a QSO added in front of the line.
    auto& g = open();
    pick(g, 0);
    g.cmdAdd_Click();
    for (auto [b, v] : {std::pair<plat::Control*, const char*>{&g.tBand, "20m"}, {&g.tMode, "CW"},
                        {&g.tDate, "12/15/26"}, {&g.tTime, "1100"}, {&g.tCall, c.call}})
      enter(g, *b, v);
    if (std::string(c.box) != "tGrid") enter(g, g.tGrid, logline::col(l, 58, 7).c_str());
    enter(g, box(g, c.box), c.text);
    g.cmdAccept_Click();
    ASSERT_EQ(app->st.LastLogLine, 4);
    EXPECT_EQ(logline::col(app->st.LogLines[3], c.from, c.len), c.want) << "added";
    g.mExitNoSave_Click();
  }
}

TEST_F(EditorTest, RefusedValuesChangeNothing) {
  struct Case {
    const char* contest;
    const char* box;
    const char* text;
    const char* message;  // "" for a beep only
  };
  const Case cases[] = {
      {"05", "tBand", "6m", "Invalid band entered !"},
      {"05", "tBand", "2m", "Invalid band entered !"},
      {"05", "tBand", "20m", "No band change made..."},
      {"05", "tCall", "K1", "No call change made...\r\nor call <3 characters!"},
      {"05", "tCall", "K1ABCDEFGHIJK", "No call change made...\r\nor call <3 characters!"},
      {"05", "tDate", "12/16", ""},
      {"05", "tMode", "PSK31", ""},
      {"05", "tPoints", "1234", ""},
      {"05", "tRST", "5991234", ""},
      {"05", "tGrid", "ABCDEFGH", ""},
      {"02", "DXTag", "12345", ""},
      {"05", "tGrid", "", "No multiplier change made..."},
      // The save keeps no text for 227's "-": the blank column stays.
      {"227", "tGrid", "-", "No multiplier change made..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.contest) + " " + c.box + " " + c.text);
    contest(c.contest);
    const std::string l = wide(qso("20m", "CW", "12/15/26", "1200", "K1AA"));
    setLog({l});
    auto& f = open();
    pick(f, 0);
    const int beeps = fp.dialogs.beeps;
    const std::size_t boxes = fp.dialogs.boxes.size();
    enter(f, box(f, c.box), c.text);
    EXPECT_EQ(app->st.LogLines[3], l);
    EXPECT_FALSE(f.cmdSave.enabled());
    EXPECT_TRUE(f.cmdExit.enabled());
    if (*c.message) {
      ASSERT_GT(fp.dialogs.boxes.size(), boxes);
      EXPECT_EQ(lastBoxText(), c.message);
    } else {
      EXPECT_EQ(fp.dialogs.beeps, beeps + 1);
      EXPECT_TRUE(box(f, c.box).visible());
      EXPECT_EQ(fp.dialogs.boxes.size(), boxes);
    }
    if (std::string(c.box) == "tCall") {
      EXPECT_EQ(f.tCall.text(), "K1AA");
    }
    f.mExitNoSave_Click();
  }
}

TEST_F(EditorTest, SplitByContest) {
  contest("85");
  std::string l = wide(qso("20m", "SSB", "12/15/26", "1200", ""),
                       {{27, "ABCDEFGHIJKLMNOPQRST"}, {47, "S9 PLUS20"}, {56, "COMMENT TEXT"}});
  setLog({l});
  auto& f = open();
  pick(f, 0);
  EXPECT_EQ(f.tCall.text(), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(f.tRST.text(), "S9 PLUS20");
  EXPECT_EQ(f.tGrid.text(), logline::col(l, 56, 25));
  EXPECT_EQ(f.tGrid.width(), 2175);
  EXPECT_FALSE(f.tPoints.visible());
  EXPECT_EQ(f.Label3.caption(), "Station");
  EXPECT_EQ(app->mod<LogEdit>().EditLineIndex, 3);
  EXPECT_TRUE(f.tCall.hasFocus());
  EXPECT_EQ(f.Dupe.caption(), "Hit <Enter> after each change");
  f.mExitNoSave_Click();

  contest("136");
  setLog({wide(qso("20m", "CW", "12/15/26", "1200", "K1AA"), {{49, "12"}, {53, "RG"}})});
  auto& g = open();
  pick(g, 0);
  EXPECT_EQ(g.DXTag.text(), "RG");
  EXPECT_EQ(g.Label11.caption(), "SN/Reg");
  EXPECT_TRUE(g.DXTag.visible());
}

TEST_F(EditorTest, OpeningWritesTheSafetyCopy) {
  contest("05");
  setLog({});
  auto& f = open();
  EXPECT_TRUE(f.shown());
  EXPECT_EQ(f.caption(), " Edit LOG File");
  EXPECT_EQ(f.QChange.listCount(), 0);
  EXPECT_EQ(read("test.BU1"), (std::vector<std::string>{"2026 Test", "12/15/26  N0CALL         05"}));
  f.mExitNoSave_Click();

  contest("55");
  setLog({qso("20m", "CW", "12/15/26", "1200", "K1AA")});
  m->ChangeLabel_Click();
  EXPECT_EQ(read("test.BU1").size(), 3u);
  EXPECT_EQ(boxesTitled(" Use NotePad..."), 1);
  EXPECT_EQ(fp.dialogs.boxes.back().text.find("This in not an error message.\r\n\r\nA non-standard"), 0u);
  EXPECT_EQ(app->formIfLoaded<frmChange>(), nullptr);
}

TEST_F(EditorTest, SafetyCopyThatCannotBeWrittenKeepsTheEditorClosed) {
  contest("05");
  setLog({qso("20m", "CW", "12/15/26", "1200", "K1AA")});
  std::filesystem::create_directory(dir / "test.BU1");
  m->ChangeLabel_Click();
  EXPECT_EQ(boxesTitled("Disk/Path Error..."), 1);
  EXPECT_EQ(app->formIfLoaded<frmChange>(), nullptr);
}

TEST_F(EditorTest, SearchAndNextCall) {
  contest("05");
  setLog({qso("20m", "CW", "12/15/26", "1200", "K1AA"), qso("20m", "CW", "12/15/26", "1201", "K1AAB"),
          qso("40m", "CW", "12/15/26", "1202", "K1AA"), qso("80m", "CW", "12/15/26", "1203", "K1AA")});
  auto& f = open();
  fp.dialogs.inputAnswers.push_back(std::string("k1aa"));
  f.Command1_Click();
  EXPECT_EQ(fp.dialogs.inputs.back().text, "Enter Call to search for");
  EXPECT_EQ(f.QChange.listIndex(), 0);
  EXPECT_TRUE(f.Command2.enabled());
  for (int want : {0, 2, 3}) {
    f.Command2_Click();
    EXPECT_EQ(f.QChange.listIndex(), want);
  }
  // The found line is edited like any selected line.
  enter(f, f.tMode, "ssb");
  EXPECT_EQ(logline::col(app->st.LogLines[6], 7, 4), "SSB ");
  pick(f, 3);
  f.Command2_Click();
  EXPECT_EQ(lastBoxText(), "Call not found");
  EXPECT_FALSE(f.Command2.enabled());
  fp.dialogs.inputAnswers.push_back(std::string("K1A"));
  f.Command1_Click();
  EXPECT_EQ(lastBoxText(), "K1A not found");
}

TEST_F(EditorTest, BandAndExchangeChangesRemarkTheLog) {
  auto line = [&](const std::string& band, const std::string& call, const std::string& x, const std::string& m) {
    return wide(qso(band, "CW", "12/15/26", "1200", call), {{58, x}, {65, m}});
  };
  auto marks = [&] {
    std::vector<std::string> v;
    for (int i = 3; i <= app->st.LastLogLine; ++i) v.push_back(logline::colTrim(app->st.LogLines[i], 65, 7));
    return v;
  };
  // The first 20m "A" moves to 40m: the other 20m "A" takes the mark.
  contest("08");
  setLog({line("20m", "K1AA", "A", "1-20m"), line("20m", "K2BB", "A", ""), line("40m", "K3CC", "B", "1-40m")});
  auto& f = open();
  pick(f, 0);
  enter(f, f.tBand, "40m");
  EXPECT_EQ(marks(), (std::vector<std::string>{"1-40m", "1-20m", "2-40m"}));
  f.mExitNoSave_Click();

  // An exchange change in a whole-log contest numbers the log afresh.
  contest("21");
  setLog({line("20m", "K1AA", "OH", "1"), line("40m", "K2BB", "MI", "2"), line("15m", "K3CC", "MI", "")});
  auto& g = open();
  pick(g, 1);
  enter(g, g.tGrid, "OH");
  EXPECT_EQ(marks(), (std::vector<std::string>{"1", "", "2"}));
}

TEST_F(EditorTest, AddInFrontOfTheFirstQSO) {
  contest("05");
  const std::string first = wide(qso("20m", "CW", "12/15/26", "1200", "K1AA")),
                    second = wide(qso("40m", "CW", "12/15/26", "1300", "K2BB"));
  setLog({first, second});
  auto& f = open();
  pick(f, 0);
  f.cmdAdd_Click();
  EXPECT_EQ(boxesTitled(" Adding QSOs..."), 1);
  ASSERT_EQ(f.Add3.listCount(), 3);
  EXPECT_EQ(f.Add3.list(0), app->st.LogLines[2]);
  EXPECT_EQ(f.Dupe.caption(), "QSO with K1AA will follow the added QSO.");
  enter(f, f.tBand, "20m");
  EXPECT_EQ(f.tDate.text(), "12/15/26");  // offered from the first QSO on the band
  enter(f, f.tMode, "SSB");
  enter(f, f.tDate, "12/14/26");
  enter(f, f.tTime, "0900");
  enter(f, f.tCall, "w9xyz");
  enter(f, f.tGrid, "IL");
  const int q20 = app->st.BandQSOs[5];
  f.cmdAccept_Click();
  EXPECT_EQ(app->st.LastLogLine, 5);
  const std::string& added = app->st.LogLines[3];
  EXPECT_EQ(logline::col(added, 1, 24), "20m   SSB 12/14/26  0900");
  EXPECT_EQ(logline::call(added), "W9XYZ");
  EXPECT_EQ(logline::col(added, 58, 7), "IL     ");
  EXPECT_EQ(app->st.LogLines[4], first);
  EXPECT_EQ(app->st.LogLines[5], second);
  EXPECT_EQ(app->st.BandQSOs[5], q20 + 1);
  EXPECT_EQ(f.Dupe.caption(), "Changes were made to the LOG file !");
  EXPECT_EQ(f.cmdExit.caption(), "Done");
  EXPECT_EQ(f.QChange.listIndex(), 0);
  EXPECT_TRUE(app->mod<LogEdit>().hasUnsavedChanges());

  // A second add counts only what is entered in it.
  f.cmdAdd_Click();
  f.cmdAccept_Click();
  EXPECT_EQ(lastBoxText(), "All entries must be <Entered> !\r\n     Use <Enter> key...");
  EXPECT_EQ(app->st.LastLogLine, 5);
}

TEST_F(EditorTest, PresetBandCountsOnlyAfterEnter) {
  contest("02");
  setLog({wide(qso("20m", "CW", "12/15/26", "1200", "K1AA"))});
  auto& f = open();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    pick(f, 0);
    f.cmdAdd_Click();
    EXPECT_EQ(f.tBand.text(), "10m");
    for (auto [b, v] : {std::pair<plat::Control*, const char*>{&f.tMode, "CW"}, {&f.tDate, "12/15/26"},
                        {&f.tTime, "1300"}, {&f.tCall, "K2BB"}, {&f.tGrid, "MA"}})
      enter(f, *b, v);
    f.cmdAccept_Click();
    EXPECT_EQ(lastBoxText(), "All entries must be <Entered> !\r\n     Use <Enter> key...");
    EXPECT_EQ(app->st.LastLogLine, 3 + round);
    enter(f, f.tBand, "10m");
    f.cmdAccept_Click();
    EXPECT_EQ(app->st.LastLogLine, 4 + round);
    EXPECT_EQ(logline::band(app->st.LogLines[3]), "10m");
  }
}

TEST_F(EditorTest, DeleteCountsAndBox) {
  contest("05");
  setLog({wide(qso("20m", "CW", "12/15/26", "1200", "K1AA")), wide(qso("144", "CW", "12/15/26", "1300", "K2BB")),
          wide(qso("70", "CW", "12/15/26", "1400", "K3CC"))});
  auto& st = app->st;
  st.BandQSOs.fill(5);
  st.BandMults.fill(5);
  auto& f = open();
  pick(f, 0);
  f.cmdDel_Click();
  EXPECT_EQ(fp.dialogs.boxes.back().title, "Delete QSO !    Tovrik");
  EXPECT_EQ(lastBoxText(), "Are you sure you want to delete QSO:\r\n\r\n   K1AA  on  20m @ 1200 UTC");
  EXPECT_EQ(st.BandQSOs[5], 4);
  EXPECT_EQ(st.BandMults[5], 5);
  EXPECT_EQ(st.LastLogLine, 4);
  EXPECT_EQ(logline::call(st.LogLines[3]), "K2BB");
  pick(f, 0);
  fp.dialogs.msgAnswers.push_back(plat::mb::Cancel);
  f.cmdDel_Click();
  EXPECT_EQ(lastBoxText(), "Are you sure you want to delete QSO:\r\n\r\n   K2BB  on  144 MHz.  @ 1300 UTC");
  EXPECT_EQ(st.LastLogLine, 4);
  // The last QSO, on a band outside bands 1 to 23: no count changes, and
  // "Goto last edited line" finds no item to select.
  pick(f, 1);
  const auto counts = st.BandQSOs;
  f.cmdDel_Click();
  EXPECT_EQ(st.BandQSOs, counts);
  EXPECT_EQ(st.LastLogLine, 3);
  f.Command3_Click();
  EXPECT_EQ(f.QChange.listIndex(), -1);
}

TEST_F(EditorTest, SaveAndTheWaysOut) {
  contest("05");
  const std::string l = wide(qso("20m", "CW", "12/15/26", "1200", "K1AA"));
  setLog({l, wide(qso("40m", "CW", "12/15/26", "1300", "K2BB"))});
  auto& f = open();
  pick(f, 0);
  enter(f, f.tCall, "K9ZZ");
  pick(f, 1);
  f.cmdDel_Click();
  EXPECT_TRUE(app->mod<LogEdit>().hasUnsavedChanges());
  // A QSO saved on the main window meanwhile is on disk and stays.
  const std::string later = wide(qso("15m", "CW", "12/15/26", "1500", "K5EE"));
  app->st.LogLines[++app->st.LastLogLine] = later;
  f.mExitNoSave_Click();
  EXPECT_EQ(app->st.LastLogLine, 5);
  EXPECT_EQ(app->st.LogLines[3], l);
  EXPECT_EQ(logline::call(app->st.LogLines[4]), "K2BB");
  EXPECT_EQ(app->st.LogLines[5], later);
  EXPECT_EQ(app->st.WorkFields[13], "Refresh");
  EXPECT_FALSE(app->mod<LogEdit>().hasUnsavedChanges());
  app->st.WorkFields[13].clear();

  auto& g = open();
  pick(g, 0);
  enter(g, g.tCall, "K9ZZ");
  g.cmdSave_Click();
  EXPECT_EQ(logline::call(read("test.log")[2]), "K9ZZ");
  EXPECT_EQ(g.cmdExit.caption(), "Done");
  EXPECT_TRUE(g.cmdExit.enabled());
  EXPECT_FALSE(g.cmdSave.enabled());
  EXPECT_FALSE(app->mod<LogEdit>().hasUnsavedChanges());
  g.cmdExit_Click();
  EXPECT_EQ(app->st.WorkFields[13], "Refresh");
  EXPECT_EQ(app->formIfLoaded<frmChange>(), nullptr);
  EXPECT_EQ(logline::call(app->st.LogLines[3]), "K9ZZ");
}

TEST_F(EditorTest, FocusColoursAndHelp) {
  contest("05");
  setLog({wide(qso("20m", "CW", "12/15/26", "1200", "K1AA"))});
  auto& f = open();
  pick(f, 0);
  for (auto [b, own] : {std::pair<plat::Control*, plat::Label*>{&f.tTime, &f.Label2}, {&f.tPoints, &f.Label10},
                        {&f.tBand, &f.Label1}}) {
    b->setFocus();
    for (plat::Label* l : {&f.Label1, &f.Label2, &f.Label8, &f.Label10, &f.Label13})
      EXPECT_EQ(l->foreColor(), l == own ? plat::colour::red : plat::colour::green) << l->name();
  }
  f.mEdithelp_Click();
  ASSERT_EQ(fp.system.helps.size(), 1u);
  EXPECT_EQ(fp.system.helps[0].key, "Edit LOG file");
  EXPECT_EQ(fp.system.helps[0].command, 257);
}

TEST_F(EditorTest, CaptionsByContest) {
  struct Case {
    const char* contest;
    const char* prefix;
    const char* mult;   // after a selection
    const char* report;
  };
  const Case cases[] = {
      {"77", "OK", "Serial#", "Report"}, {"77", "DL", "County", "Report"},   {"79", "UA9", "Serial#", "Report"},
      {"79", "DL", "Ob/Ser #", "Report"}, {"07", "DL", "6-digit", "Dist kM"}, {"88", "DL", "Multiplier", "kM."},
      {"144", "DL", "Multiplier", "Name"}, {"245", "DL", "6-digit", "Report"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.contest) + " " + c.prefix);
    contest(c.contest);
    app->st.StationSetup[kStationPrefix] = c.prefix;
    setLog({wide(qso("20m", "CW", "12/15/26", "1200", "K1AA"))});
    auto& f = open();
    pick(f, 0);
    EXPECT_EQ(f.Label4.caption(), c.mult);
    EXPECT_EQ(f.Label8.caption(), c.report);
    f.mExitNoSave_Click();
  }
}

TEST_F(EditorTest, SaveThatFailsKeepsTheChanges) {
  contest("05");
  setLog({wide(qso("20m", "CW", "12/15/26", "1200", "K1AA"))});
  auto& f = open();
  pick(f, 0);
  enter(f, f.tCall, "K9ZZ");
  std::filesystem::remove(dir / "test.log");
  std::filesystem::create_directory(dir / "test.log");
  f.cmdSave_Click();
  EXPECT_EQ(boxesTitled("Disk/Path Error..."), 1);
  EXPECT_TRUE(f.cmdSave.enabled());
  EXPECT_TRUE(app->mod<LogEdit>().hasUnsavedChanges());
  EXPECT_EQ(logline::call(app->st.LogLines[3]), "K9ZZ");
}

TEST_F(EditorTest, UnsavedEditsHoldOffTheMainWindowsRewrites) {
  contest("05");
  setLog({wide(qso("20m", "CW", "12/15/26", "1200", "K1AA")), wide(qso("40m", "CW", "12/15/26", "1300", "K2BB"))});
  auto& f = open();
  pick(f, 0);
  enter(f, f.tCall, "K9ZZ");
  app->mod<LogEdit>().DelLastQSO();
  EXPECT_EQ(app->st.LastLogLine, 4);
  EXPECT_EQ(read("test.log").size(), 4u);
  // Coming back to the editor during an add ends the add.
  pick(f, 0);
  f.cmdAdd_Click();
  f.Activate();
  EXPECT_EQ(app->mod<Editor>().EditorState, 0);
  EXPECT_FALSE(f.Add3.visible());
}

TEST_F(EditorTest, ContestNineShortLineGrid) {
  contest("09");
  setLog({qso("20m", "CW", "12/15/26", "1200", "K1AA")});
  auto& f = open();
  pick(f, 0);
  enter(f, f.Grid09, "fn20jk");
  EXPECT_EQ(app->st.LogLines[3].size(), 83u);
  EXPECT_EQ(logline::col(app->st.LogLines[3], 78, 6), "FN20jk");
}

}  // namespace
}  // namespace tov::logedit::testing
