// The "Import ADIF file" command on a log opened from a temporary logging
// folder: what it appends, the back-up copy, all or nothing when a write
// fails, the refusals, the reopening of the merged log, and the converter of
// the OMISS text file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "logedit/logedit_fixture.h"
#include "logger/adif/adif.h"
#include "logger/contests/logopen.h"
#include "logger/core/bands.h"
#include "logger/mainform/mainform.h"
#include "logger/sheets/writemenu.h"
#include "platform/text.h"
#include "support/adif31_checker.h"
#include "support/file_text.h"

namespace tov::logedit::testing {
namespace {

namespace fs = std::filesystem;
using tov::testing::slurp;
using tov::testing::spit;

const std::string kOld = "20m   CW  12/01/26  1200  K1OLD        599         599   MA   BOB          Y";

// Two records as an ordinary log program writes them.
const std::string kTwo =
    "Exported log <ADIF_VER:5>3.1.4\r\n<EOH>\r\n"
    "<CALL:4>W1AW<QSO_DATE:8:D>20261205<TIME_ON:4>1234<BAND:3>20M<MODE:2>CW<RST_SENT:3>599<RST_RCVD:3>579"
    "<STATE:2>CT<NAME:5>HIRAM<GRIDSQUARE:6>FN31pr<EOR>\r\n"
    "<call:4>K3ZZ<qso_date:8>20261206<time_on:4>0100<freq:6>7.0250<mode:3>SSB<rst_sent:2>59<rst_rcvd:2>57"
    "<comment:7>NO NAME<eor>\r\n";
// Their log lines for the general log, written from the layout by hand.
const std::string kW1AW = "20m   CW  12/05/26  1234  W1AW         599         579   CT   HIRAM        Y FN31PR";
const std::string kK3ZZ = "40m   SSB 12/06/26  0100  K3ZZ         59          57       NO NAME      Y ";

class AdifMergeCommandTest : public LogEditTest {
 protected:
  void SetUp() override {
    LogEditTest::SetUp();
    app->mod<Bands>().InitBandList();
  }
  // Writes `name` with the two header lines of `contest` and `qsos`, and
  // opens it as a click on the saved-logs list does.
  void openLog(const std::string& contest, const std::vector<std::string>& qsos, const std::string& name = "MyLog.log") {
    std::string text = "2026 Tovrik Logging\r\n06/27/26       W1AW            " + contest + "\r\n";
    for (const auto& q : qsos) text += q + "\r\n";
    spit(dir / name, text);
    logName = name;
    app->st.LogFileName = name;
    app->st.LogPickedFromList = 1;
    app->mod<contests::LogOpen>().files1();
    ASSERT_EQ(app->st.ContestNumber, contest);
    fp.dialogs.boxes.clear();
  }
  // Chooses `file` in the dialog and runs the command.
  void merge(const fs::path& file) {
    fp.dialogs.fileAnswers.push_back(file.string());
    m->mADIFMerge_Click();
  }
  std::string logText() const { return slurp(dir / logName); }
  std::vector<std::string> memory() const {
    std::vector<std::string> v;
    for (int i = 1; i <= app->st.LastLogLine; ++i) v.push_back(app->st.LogLines[i]);
    return v;
  }
  bool shown(const std::string& title) const {
    for (const auto& b : fp.dialogs.boxes)
      if (b.title == title) return true;
    return false;
  }
  // A box that holds `text` (the failure box names the file and the cause below its first line).
  bool said(const std::string& text) const {
    for (const auto& b : fp.dialogs.boxes)
      if (b.text.find(text) != std::string::npos) return true;
    return false;
  }
  const std::string kMerged = " Files merged:  [ in.adi ] + [ mylog.log ].";
  std::string logName;
};

TEST_F(AdifMergeCommandTest, MergesBacksUpAndReopens) {
  openLog("09", {kOld});
  const std::string before = logText();
  spit(dir / "In.adi", kTwo);
  merge(dir / "In.adi");
  ASSERT_EQ(fp.dialogs.fileRequests.size(), 1u);
  const auto& r = fp.dialogs.fileRequests[0];
  EXPECT_EQ(r.title, " Select an ADIF to merge with current log file: mylog.log");
  EXPECT_EQ(r.filter, "*.adi|*.adi");
  EXPECT_EQ(logText(), before + kW1AW + "\r\n" + kK3ZZ + "\r\n");
  EXPECT_EQ(slurp(dir / "mylog.bak"), before);
  EXPECT_TRUE(shown(kMerged));
  // The log in memory is the merged file: a "DL" removes only the last QSO.
  EXPECT_EQ(app->st.LastLogLine, 5);
  EXPECT_EQ(memory(), read(logName));
  enter("DL");
  EXPECT_EQ(read(logName), (std::vector<std::string>{"2026 Tovrik Logging", "06/27/26       W1AW            09", kOld,
                                                     kW1AW}));
}

TEST_F(AdifMergeCommandTest, AllOrNothing) {
  // A folder where the back-up copy goes: nothing merged.
  openLog("09", {kOld});
  const std::string before = logText();
  spit(dir / "In.adi", kTwo);
  fs::create_directory(dir / "mylog.bak");
  merge(dir / "In.adi");
  EXPECT_EQ(logText(), before);
  EXPECT_TRUE(said(" An Error occurred !"));
  EXPECT_FALSE(shown(kMerged));
  fs::remove(dir / "mylog.bak");

  // A log the operator made read-only: the log as it was, its mode too.
  fp.dialogs.boxes.clear();
  fs::permissions(dir / logName, fs::perms(0444));
  merge(dir / "In.adi");
  EXPECT_EQ(logText(), before);
  EXPECT_EQ(fs::status(dir / logName).permissions(), fs::perms(0444));
  EXPECT_FALSE(shown(kMerged));
  EXPECT_TRUE(said(" An Error occurred !"));
  EXPECT_TRUE(said(logName));
  EXPECT_TRUE(said("read-only"));
  EXPECT_EQ(memory(), read(logName));
  fs::permissions(dir / logName, fs::perms(0644));
}

TEST_F(AdifMergeCommandTest, RefusalsLeaveTheLog) {
  spit(dir / "In.adi", kTwo);
  // A save or a second merge while the merge lets events run.
  openLog("09", {kOld});
  int runs = 0;
  fp.ws.onDoEvents = [&] {
    if (runs++) return;
    m->CallSign.setText("N0NEW");
    m->cmdSave_Click();
    fp.dialogs.fileAnswers.push_back((dir / "In.adi").string());
    m->mADIFMerge_Click();
  };
  merge(dir / "In.adi");
  fp.ws.onDoEvents = nullptr;
  EXPECT_EQ(fp.dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(read(logName).size(), 5u);

  // No log named yet.
  openLog("09", {kOld});
  m->F_name.setCaption("Enter new file");
  const std::string before = logText();
  fp.dialogs.fileRequests.clear();
  merge(dir / "In.adi");
  EXPECT_TRUE(fp.dialogs.fileRequests.empty());
  EXPECT_EQ(logText(), before);
  EXPECT_FALSE(fs::exists(dir / "enter new file.bak"));
}

TEST_F(AdifMergeCommandTest, ByContest) {
  // 225: a record twice in one file gives one line, and the same file
  // merged again gives nothing.
  spit(dir / "dxcc_pre.dat", "K.W[United States]<NA>08   W\r\n");
  openLog("225", {});
  spit(dir / "In.adi", "<EOH><CALL:4>W1AW<BAND:3>20M<MODE:2>CW<EOR><CALL:4>W1AW<BAND:3>20M<MODE:2>CW<EOR>");
  merge(dir / "In.adi");
  EXPECT_EQ(read(logName).size(), 3u);
  merge(dir / "In.adi");
  EXPECT_EQ(read(logName).size(), 3u);
  EXPECT_EQ(memory(), read(logName));

  // The same eQSL download merged twice, in the form it is appended.
  spit(dir / "Eqsl.adi", "Received eQSLs for W1AW <EOH>\r\n<CALL:4>K3ZZ<BAND:3>40M<MODE:2>CW<RST_SENT:3>599<EOR>\r\n");
  for (int pass = 0; pass < 2; ++pass) {
    fp.dialogs.msgAnswers.push_back(plat::mb::Yes);
    merge(dir / "Eqsl.adi");
  }
  EXPECT_TRUE(shown("eQSL ADIF file..."));
  const auto lines = read(logName);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3].size(), 76u);
  EXPECT_EQ(lines[3].back(), 'Y');

  // Another contest: nothing appended, the merged message all the same.
  openLog("21", {kOld});
  const std::string before = logText();
  fp.dialogs.boxes.clear();
  merge(dir / "In.adi");
  EXPECT_EQ(logText(), before);
  EXPECT_TRUE(shown(" Files merged:  [ in.adi ] + [ mylog.log ]."));

  // A file that is no ADIF: the back-up copy, nothing merged.
  openLog("09", {kOld});
  spit(dir / "Text.adi", "just some text\r\n");
  merge(dir / "Text.adi");
  EXPECT_TRUE(shown(" OOPS - Nothing merged..."));
  EXPECT_EQ(read(logName).size(), 3u);
}

TEST_F(AdifMergeCommandTest, CapitalsInNamesAndTheQsoLimit) {
  // A chosen file in a folder whose name holds capitals, a log whose name
  // holds capitals.
  fs::create_directory(dir / "Downloads");
  spit(dir / "Downloads" / "In.ADI", kTwo);
  std::vector<std::string> many(4999, kOld);
  openLog("09", many, "BigLog.log");
  merge(dir / "Downloads" / "In.ADI");
  const auto lines = read("BigLog.log");
  ASSERT_EQ(lines.size(), 5002u);
  EXPECT_EQ(lines.back(), kW1AW);  // the 5000th QSO; the record after it refused
  bool told = false;
  for (const auto& b : fp.dialogs.boxes) told |= text::startsWith(b.text, "1 QSO(s) of the ADIF file were not merged");
  EXPECT_TRUE(told);
  EXPECT_TRUE(fs::exists(dir / "biglog.bak"));

  // A log cut at opening is not merged into.
  openLog("09", std::vector<std::string>(5001, kOld), "Cut.log");
  ASSERT_TRUE(app->mod<contests::LogOpen>().logWasCut());
  const std::string before = logText();
  merge(dir / "Downloads" / "In.ADI");
  EXPECT_EQ(logText(), before);
}

// ---- the OMISS converter -------------------------------------------------------

class OmissConverterTest : public AdifMergeCommandTest {
 protected:
  std::vector<std::string> convert(const std::vector<std::string>& lines) {
    std::string t;
    for (const auto& l : lines) t += l + "\r\n";
    spit(dir / "omiss.txt", t);
    fp.dialogs.fileAnswers.push_back((dir / "omiss.txt").string());
    app->form<WriteMenu>().mWrite185ADIF_Click();
    return read("OMISS.ADI");
  }
};

std::string member(const std::string& date, const std::string& mode, const std::string& county,
                   const std::string& band = "20m") {
  std::string l;
  logline::setCol(l, 1, 5, band);
  logline::setCol(l, 7, 3, mode);
  logline::setCol(l, 11, 8, date);
  logline::setCol(l, 21, 4, "1234");
  logline::setCol(l, 27, 12, "W1AW");
  logline::setCol(l, 40, 3, "599");
  logline::setCol(l, 52, 3, "579");
  logline::setCol(l, 55, 12, "HIRAM");
  logline::setCol(l, 69, 2, "CT");
  logline::setCol(l, 73, 6, "FN31PR");
  if (!county.empty()) logline::setCol(l, 80, static_cast<int>(county.size()), county);
  return l;
}

TEST_F(OmissConverterTest, RecordsPerLine) {
  openLog("185", {});
  const auto out = convert({member("12/05/99", "PH", "HARTFORD Co."), member("12/05/05", "CW", "")});
  ASSERT_EQ(out.size(), 14u);
  EXPECT_EQ(out[6], "ASCII Log Source: omiss.txt");
  EXPECT_EQ(out[8], "Records exported: 2");
  EXPECT_EQ(out[11], "<eoh>");
  const std::string tail = " <gridsquare:6>FN31PR <name:5>HIRAM <state:2>CT";
  EXPECT_EQ(out[12], "<call:4>W1AW <qso_date:8:d>19991205 <time_on:4>1234 <band:3>20m <mode:3>SSB" + tail +
                         " <cnty:8>HARTFORD <rst_sent:3>599 <rst_rcvd:3>579 <pfx:2>W1 <eor>");
  EXPECT_EQ(out[13], "<call:4>W1AW <qso_date:8:d>20051205 <time_on:4>1234 <band:3>20m <mode:2>CW" + tail +
                         " <cnty:0> <rst_sent:3>599 <rst_rcvd:3>579 <pfx:2>W1 <eor>");
  EXPECT_TRUE(fp.dialogs.boxes.empty());

  // Day first: the record's date is still year, month, day.
  app->st.StationSetup[kStationDateFormat] = "DDMMYY";
  EXPECT_EQ(convert({member("05/12/26", "CW", "")})[12].substr(13, 23), "<qso_date:8:d>20261205 ");

  // More than 500 lines: one record each.
  EXPECT_EQ(convert(std::vector<std::string>(501, member("12/05/26", "CW", ""))).size(), 513u);
}

// The band and the mode as the export writes them.
TEST_F(OmissConverterTest, BandAndModeAsTheExportWritesThem) {
  openLog("185", {});
  struct Case {
    const char* band;
    const char* mode;
    const char* want;  // the record from its band field to the grid
  };
  const Case cases[] = {
      {"144", "CW", " <band:2>2m <mode:2>CW <gridsquare"},
      {"432", "RTY", " <band:4>70cm <mode:4>RTTY <gridsquare"},
      {"40m", "PH", " <band:3>40m <mode:3>SSB <gridsquare"},
      {"20m", "PSK", " <band:3>20m <mode:3>PSK <submode:5>PSK31 <gridsquare"},
      {"laser", "FM", " <mode:2>FM <gridsquare"},
      {"20m", "DIG", " <band:3>20m <gridsquare"},
  };
  for (const Case& c : cases) {
    const std::string rec = convert({member("12/05/26", c.mode, "", c.band)})[12];
    const std::size_t at = rec.find(" <time_on:4>1234") + 16;
    EXPECT_EQ(rec.substr(at, rec.find("<gridsquare") + 11 - at), c.want) << c.band << " " << c.mode;
  }
}

// A line without a call or a full date gives no record, and the closing
// message counts it; every written record declares its own lengths.
TEST_F(OmissConverterTest, LinesWithoutCallOrDateAreLeftOut) {
  openLog("185", {});
  std::string noCall = member("12/05/26", "CW", "");
  logline::setCol(noCall, 27, 12, "");
  const auto out = convert({"", member("12/05", "CW", ""), noCall, member("12/05/26", "CW", ""), "   ",
                            member("13/05/26", "CW", "")});
  ASSERT_EQ(out.size(), 13u);
  EXPECT_EQ(out[8], "Records exported: 1");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find(" 5 lines were left out"), std::string::npos) << fp.dialogs.boxes[0].text;
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Write OMISS text file to ADIF");
  const tov::testing::AdifFile f = tov::testing::readAdif31(slurp(dir / "OMISS.ADI"));
  EXPECT_EQ(f.problems, std::vector<std::string>{});
  EXPECT_EQ(f.records.size(), 1u);
}

// A control character in a line (a TAB in the name) is dropped and the line
// written with the good ones; a line that still gives no record (a call of
// control characters alone) is left out and counted; a contest title with a
// TAB does not stop the file either.
TEST_F(OmissConverterTest, ControlCharactersAreDroppedAndTheGoodLinesWritten) {
  openLog("185", {});
  app->st.ContestName = "2026 OMISS\tQSO Party";
  std::string tab = member("12/05/26", "CW", "");
  logline::setCol(tab, 55, 12, "HI\tRAM");
  std::string noCall = member("12/05/26", "CW", "");
  logline::setCol(noCall, 27, 12, "\t\x01");
  const auto out = convert({member("12/05/26", "CW", ""), tab, noCall});
  ASSERT_EQ(out.size(), 14u);
  EXPECT_EQ(out[8], "Records exported: 2");
  EXPECT_EQ(out[12], out[13]);
  EXPECT_NE(out[13].find(" <name:5>HIRAM "), std::string::npos) << out[13];
  const tov::testing::AdifFile f = tov::testing::readAdif31(slurp(dir / "OMISS.ADI"));
  EXPECT_EQ(f.problems, std::vector<std::string>{});
  EXPECT_EQ(f.records.size(), 2u);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find(" 1 line was left out"), std::string::npos) << fp.dialogs.boxes[0].text;
}

TEST_F(OmissConverterTest, UnreadableTextFileWritesNothing) {
  openLog("185", {});
  fs::create_directory(dir / "bad.txt");
  fp.dialogs.fileAnswers.push_back((dir / "bad.txt").string());
  app->form<WriteMenu>().mWrite185ADIF_Click();
  EXPECT_FALSE(fs::exists(dir / "BAD.ADI"));
  ASSERT_FALSE(fp.dialogs.boxes.empty());
  EXPECT_NE(fp.dialogs.boxes.back().text.find("bad.txt"), std::string::npos);
}

}  // namespace
}  // namespace tov::logedit::testing
