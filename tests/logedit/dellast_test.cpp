// Deleting the last QSO: the question, the undo copy, the counts, the next
// serial by contest and the failure paths.
#include <gtest/gtest.h>

#include <filesystem>

#include "logedit/logedit_fixture.h"
#include "logger/mainform/mainform.h"

namespace tov::logedit::testing {
namespace {

class DelLastTest : public LogEditTest {
 protected:
  // `n` QSOs on `band`, the last one `last`.
  void logOf(int n, const std::string& band, const std::string& last = "") {
    std::vector<std::string> v;
    for (int i = 1; i < n; ++i) v.push_back(qso(band, "CW", "12/15/26", "1200", "K" + std::to_string(i) + "AB"));
    v.push_back(last.empty() ? qso(band, "CW", "12/15/26", "1300", "W9XYZ") : last);
    setLog(v);
  }
  int bandIndex(const std::string& band) const {
    for (int i = 1; i <= 25; ++i)
      if (app->st.BandNames[i] == band) return i;
    return 0;
  }
};

struct SerialCase {
  const char* contest;
  const char* prefix;
  const char* section;
  const char* power;
  const char* bandBox;
  const char* serial;
  const char* next;
};

TEST_F(DelLastTest, NextSerialByContest) {
  const SerialCase cases[] = {
      {"04", "W", "", "A", "20m", "38A", "38A"},
      {"41", "HB", "ZH", "", "20m", "38ZH", "38ZH"},
      {"41", "DL", "ZH", "", "20m", "38", "38"},
      {"14", "W", "", "", "20m", "38", "38"},
      {"02", "W", "", "", "20m", "keep", "keep"},
      {"02", "DL", "", "", "20m", "38", "38"},
      {"132", "DL", "", "", "20m", "keep", "keep"},
      {"12", "W", "", "", "20m", "keep", "keep"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.contest) + " " + c.prefix);
    freshLogger();
    contest(c.contest);
    auto& st = app->st;
    st.StationSetup[kStationPrefix] = c.prefix;
    st.StationSetup[kStationSection] = c.section;
    st.StationSetup[kStationPowerLetter] = c.power;
    m->Band.setText(c.bandBox);
    m->SerialNum.setText("keep");
    m->NextSerial.setCaption("keep");
    logOf(38, "20m");
    enter("DL");
    EXPECT_EQ(st.LastLogLine, 39);
    EXPECT_EQ(m->SerialNum.text(), c.serial);
    EXPECT_EQ(m->NextSerial.caption(), c.next);
  }
}

TEST_F(DelLastTest, Contest141RebuildsTheBandCounterFromFourColumns) {
  contest("141");
  m->Band.setText("432");
  setLog({qso("432", "CW", "12/15/26", "1200", "K1AB", " 11"), qso("144", "CW", "12/15/26", "1201", "K2AB", " 99"),
          qso("432", "CW", "12/15/26", "1202", "K3AB", " 12"), qso("1296", "CW", "12/15/26", "1203", "K4AB", " 105")});
  enter("DL");
  EXPECT_EQ(m->SerialNum.text(), " 13");
  EXPECT_EQ(m->NextSerial.caption(), " 13");
  EXPECT_EQ(app->st.lastSerial432(), " 13");
  EXPECT_EQ(app->st.lastSerial144(), "99");
  EXPECT_EQ(app->st.lastSerial1296(), "0");
  // A serial of 100 and more fills 40-43; a field without a number reads 0.
  freshLogger();
  contest("141");
  m->Band.setText("1296");
  setLog({qso("1296", "CW", "12/15/26", "1200", "K1AB", " 104"), qso("144", "CW", "12/15/26", "1201", "K2AB", " x"),
          qso("144", "CW", "12/15/26", "1202", "K3AB", " 5")});
  enter("DL");
  EXPECT_EQ(m->SerialNum.text(), " 105");
  m->Band.setText("144");
  enter("DL");
  EXPECT_EQ(m->SerialNum.text(), " 1");
}

TEST_F(DelLastTest, Contest187TakesTheLettersAfterTheFirstDigit) {
  for (const char* call : {"K1ABC", "2E1ABC"}) {
    SCOPED_TRACE(call);
    freshLogger();
    contest("187");
    m->GSquare.setText("old");
    logOf(2, "20m");
    app->st.LogLines[3] = qso("20m", "CW", "12/15/26", "1200", call);
    enter("DL");
    EXPECT_EQ(m->GSquare.text(), "ABC");
  }
}

TEST_F(DelLastTest, CountsUndoCopyAndLogFile) {
  contest("12");
  auto& st = app->st;
  std::string marked = qso("20m", "CW", "12/15/26", "1300", "W9XYZ");
  logline::setCol(marked, 65, 7, "3-20m");
  logOf(5, "20m", marked);
  const int b = bandIndex("20m");
  st.BandQSOs[b] = 5;
  st.QSOCount = 5;
  st.BandMults[0] = 3;
  st.BandMults[b] = 3;
  enter("DL");
  EXPECT_EQ(st.LastLogLine, 6);
  EXPECT_EQ(st.QSOCount, 4);
  EXPECT_EQ(st.BandQSOs[b], 4);
  EXPECT_EQ(st.BandMults[0], 2);
  EXPECT_EQ(st.BandMults[b], 2);
  EXPECT_EQ(m->Label15.caption(), "4");
  EXPECT_EQ(read("test.BU1").size(), read("test.log").size() + 1);
  EXPECT_EQ(read("test.BU1").back(), marked);
  EXPECT_EQ(read("test.log"), fileLines());
  EXPECT_EQ(view->runs, 1);
  EXPECT_TRUE(app->mod<entry::Entry>().CallHandled);
  // Lines that end before column 65 (contest 239) carry no mark.
  enter("DL");
  EXPECT_EQ(st.BandMults[0], 2);
  EXPECT_EQ(st.BandQSOs[b], 3);
}

TEST_F(DelLastTest, QuestionTextAndCancel) {
  logOf(3, "20m");
  fp.dialogs.msgAnswers.push_back(plat::mb::Cancel);
  enter("DL");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, kDeleteTitle);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "Are you sure you want to delete QSO:\r\n\r\nW9XYZ  on  20m CW @ 1300 UTC");
  EXPECT_EQ(m->CallSign.text(), "");
  EXPECT_EQ(app->st.LastLogLine, 5);
  EXPECT_FALSE(std::filesystem::exists(dir / "test.BU1"));
  EXPECT_EQ(read("test.log").size(), 5u);
  EXPECT_EQ(deleteQuestion(qso("144", "SSB", "12/15/26", "0815", "DL1ABC/P")),
            "Are you sure you want to delete QSO:\r\n\r\nDL1ABC/P  on  144 MHz SSB @ 0815 UTC");
}

TEST_F(DelLastTest, OneQsoLeftAndNoMoreDeletion) {
  logOf(2, "20m");
  enter("DL");
  EXPECT_EQ(app->st.LastLogLine, 3);
  EXPECT_EQ(m->Label15.caption(), "1");
  enter("DL");
  EXPECT_EQ(app->st.LastLogLine, 3);
  EXPECT_EQ(fp.dialogs.boxes.size(), 1u);
}

TEST_F(DelLastTest, AFileThatCannotBeWrittenDeletesNothing) {
  for (const char* blocked : {"test.BU1", "test.log"}) {
    SCOPED_TRACE(blocked);
    freshLogger();
    fp.dialogs.boxes.clear();
    contest("14");
    auto& st = app->st;
    logOf(4, "20m");
    const auto before = fileLines();
    const int b = bandIndex("20m");
    st.BandQSOs[b] = 4;
    st.QSOCount = 4;
    m->SerialNum.setText("5");
    // A folder in the place of the file: the rename over it fails.
    if (std::string(blocked) == "test.log") std::filesystem::remove(dir / "test.log");
    std::filesystem::create_directory(dir / blocked);
    enter("DL");
    EXPECT_EQ(boxesTitled(kDiskError), 1);
    EXPECT_NE(fp.dialogs.boxes.back().text.find(blocked), std::string::npos);
    EXPECT_EQ(fileLines(), before);
    EXPECT_EQ(st.QSOCount, 4);
    EXPECT_EQ(st.BandQSOs[b], 4);
    EXPECT_EQ(m->SerialNum.text(), "5");
    if (std::string(blocked) == "test.BU1") {
      EXPECT_EQ(read("test.log"), before);
    }
  }
}

TEST_F(DelLastTest, UnsavedEditorChangesRefuseTheDeletion) {
  struct Busy : LogEdit {
    using LogEdit::LogEdit;
    bool hasUnsavedChanges() const override { return true; }
  };
  app->install<LogEdit>(std::make_unique<Busy>(*app));
  logOf(3, "20m");
  enter("DL");
  EXPECT_EQ(app->st.LastLogLine, 5);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].title, kDeleteTitle);
}

}  // namespace
}  // namespace tov::logedit::testing
