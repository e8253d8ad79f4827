// The ADIF export: the command, the header, the record head, the record
// layouts and the prefix field, on fake services, every written file also
// read by the independent ADIF 3.1 reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logger/adif/adif.h"
#include "logger/core/places.h"
#include "logger/core/state.h"
#include "logger/mainform/mainform.h"
#include "logger/sheets/writemenu.h"
#include "support/adif31_checker.h"
#include "support/file_text.h"
#include "support/logger_test.h"
#include "support/qso_line.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// The usual head of a line: 20m CW, 12/05/26 at 1234, the call.
std::string head(const std::string& call = "W1AW", const std::string& band = "20m", const std::string& mode = "CW") {
  return qso({{1, band}, {7, mode}, {11, "12/05/26"}, {21, "1234"}, {27, call}});
}
std::string with(std::string line, std::initializer_list<std::pair<int, std::string>> parts) {
  for (auto& [col, text] : parts) {
    if (line.size() < static_cast<std::size_t>(col - 1 + text.size()))
      line.resize(static_cast<std::size_t>(col - 1 + text.size()), ' ');
    line.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  }
  return line;
}

const std::string kHead = "<call:4>W1AW <qso_date:8:d>20261205 <time_on:4>1234 <band:3>20m <mode:2>CW";

class AdifExportTest : public LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    spit(dir / "dxcc_pre.dat",
         "K.W[United States]<NA>08   W\r\nVA.VE[Canada]<NA>04  VE\r\nOE[Austria]<EU>28  OE\r\n");
    spit(dir / "states.dat", "PA Pennsylvania\r\nOH Ohio\r\nCT\r\n");
    State& st = app->st;
    st.StationSetup[1] = "K3ZZ";
    st.StationSetup[22] = "MMDDYY";
    st.ContestName = "2026 Test Contest";
    st.LogFileName = "field_day.log";
    st.LogLines[1] = st.ContestName;
    st.LastLogLine = 2;
  }
  void log(const std::string& contest, const std::vector<std::string>& lines) {
    app->st.ContestNumber = contest;
    for (std::size_t i = 0; i < lines.size(); ++i) app->st.LogLines[3 + i] = lines[i];
    app->st.LastLogLine = 2 + static_cast<int>(lines.size());
  }
  // Runs the menu item with `answer` in the name box; the file's text.
  std::string exportAs(const std::optional<std::string>& answer, const std::string& file = "CONTEST.ADI") {
    fp.dialogs.inputAnswers.push_back(answer);
    app->form<WriteMenu>().mwriteADIF.Click();
    return slurp(dir / file);
  }
  // The one record of a one-QSO log of `contest`, checked by the reader.
  std::string recordOf(const std::string& contest, const std::string& line) {
    log(contest, {line});
    const std::string text = exportAs(std::string("contest"));
    const AdifFile f = readAdif31(text);
    EXPECT_TRUE(f.problems.empty()) << contest << ": " << (f.problems.empty() ? "" : f.problems[0]) << "\n" << text;
    EXPECT_EQ(f.records.size(), 1u);
    const std::size_t eoh = text.find("<eoh>\r\n");
    return text.substr(eoh + 7, text.size() - eoh - 7 - 2);
  }
};

TEST_F(AdifExportTest, FileNameHeaderAndEditor) {
  log("21", {});
  const std::string text = exportAs(std::string("contest"));
  EXPECT_EQ(text,
            "ADIF Export from Tovrik v8.0\r\n\r\nLog for station: K3ZZ\r\nOperator: K3ZZ\r\n"
            "Contest: 2026 Test Contest\r\n\r\nASCII Log Source: field_day.log\r\nExport date: 12-15-2026\r\n"
            "Records exported: 0\r\n\r\n<adif_ver:5>3.1.4 <programid:6>Tovrik <programversion:4>v8.0\r\n<eoh>\r\n");
  EXPECT_TRUE(readAdif31(text).problems.empty());
  EXPECT_EQ(fp.dialogs.inputDefaults.back(), "field_day");
  ASSERT_FALSE(fp.system.editors.empty());
  EXPECT_EQ(fp.system.editors[0].second, "CONTEST.ADI");
  EXPECT_EQ(app->form<WriteMenu>().mousePointer(), plat::Form::Pointer::Default);

  exportAs(std::string("other.adi"), "OTHER.ADI");
  EXPECT_TRUE(fs::exists(dir / "OTHER.ADI"));
  EXPECT_FALSE(fs::exists(dir / "OTHER.ADI.ADI"));
  // Enter on the offered default.
  app->form<WriteMenu>().mwriteADIF.Click();
  EXPECT_TRUE(fs::exists(dir / "FIELD_DAY.ADI"));
}

TEST_F(AdifExportTest, AnswersThatWriteNothing) {
  log("21", {head()});
  for (std::optional<std::string> a : {std::optional<std::string>("   "), std::optional<std::string>()}) {
    exportAs(a);
    EXPECT_TRUE(fs::is_empty(dir) || !fs::exists(dir / "   .ADI"));
  }
  EXPECT_TRUE(fp.system.editors.empty());
  exportAs(std::string("../up"), "x");
  EXPECT_FALSE(fs::exists(dir.parent_path() / "UP.ADI"));
  ASSERT_FALSE(fp.dialogs.boxes.empty());
  // A folder where the file goes: the failure message, no editor.
  fs::create_directory(dir / "BUSY.ADI");
  fp.dialogs.boxes.clear();
  exportAs(std::string("busy"), "x");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("not completed"), std::string::npos);
  EXPECT_TRUE(fp.system.editors.empty());
}

TEST_F(AdifExportTest, RecordHead) {
  struct Case {
    std::string line, format, contest, want;
  };
  const std::string r = " <pfx:2>W1 <eor>";
  const Case cases[] = {
      {head(), "MMDDYY", "21", kHead + r},
      {with(head(), {{11, "05/11/22"}}), "DDMMYY", "21",
       "<call:4>W1AW <qso_date:8:d>20221105 <time_on:4>1234 <band:3>20m <mode:2>CW" + r},
      {with(head(), {{11, "05/11/22"}}), "MMDDYY", "21",
       "<call:4>W1AW <qso_date:8:d>20220511 <time_on:4>1234 <band:3>20m <mode:2>CW" + r},
      {with(head(), {{17, "49"}}), "MMDDYY", "21",
       "<call:4>W1AW <qso_date:8:d>20491205 <time_on:4>1234 <band:3>20m <mode:2>CW" + r},
      {with(head(), {{17, "50"}}), "MMDDYY", "21",
       "<call:4>W1AW <qso_date:8:d>19501205 <time_on:4>1234 <band:3>20m <mode:2>CW" + r},
      {with(head(), {{17, "99"}}), "MMDDYY", "21",
       "<call:4>W1AW <qso_date:8:d>19991205 <time_on:4>1234 <band:3>20m <mode:2>CW" + r},
      {with(head(), {{17, "00"}}), "MMDDYY", "21",
       "<call:4>W1AW <qso_date:8:d>20001205 <time_on:4>1234 <band:3>20m <mode:2>CW" + r},
      {head("W1AW", "20m", "PH"), "MMDDYY", "21",
       "<call:4>W1AW <qso_date:8:d>20261205 <time_on:4>1234 <band:3>20m <mode:3>SSB" + r},
      {head("W1AW", "20m", "PSK"), "MMDDYY", "21",
       "<call:4>W1AW <qso_date:8:d>20261205 <time_on:4>1234 <band:3>20m <mode:3>PSK <submode:5>PSK31" + r},
      {head("W1AW", "20m", "P31"), "MMDDYY", "21",
       "<call:4>W1AW <qso_date:8:d>20261205 <time_on:4>1234 <band:3>20m <mode:3>PSK <submode:5>PSK31" + r},
      {head("W1AW", "20m", "B63"), "MMDDYY", "21",
       "<call:4>W1AW <qso_date:8:d>20261205 <time_on:4>1234 <band:3>20m <mode:3>PSK <submode:6>BPSK63" + r},
      {head("W1AW", "20m", "RTY"), "MMDDYY", "21",
       "<call:4>W1AW <qso_date:8:d>20261205 <time_on:4>1234 <band:3>20m <mode:4>RTTY" + r},
      {head("W1AW", "144"), "MMDDYY", "21",
       "<call:4>W1AW <qso_date:8:d>20261205 <time_on:4>1234 <band:2>2m <mode:2>CW" + r},
      {head("W1AW", "70"), "MMDDYY", "21",
       "<call:4>W1AW <qso_date:8:d>20261205 <time_on:4>1234 <band:2>4m <mode:2>CW" + r},
      {head("W1AW", "LASER"), "MMDDYY", "21",
       "<call:4>W1AW <qso_date:8:d>20261205 <time_on:4>1234 <mode:2>CW" + r},
      {head("W1AW", "7050"), "MMDDYY", "85",
       "<call:4>W1AW <qso_date:8:d>20261205 <time_on:4>1234 <band:3>40m <freq:4>7.05 <mode:2>CW <comment:0>" + r},
      {head("W1AW", "24MHz"), "MMDDYY", "85",
       "<call:4>W1AW <qso_date:8:d>20261205 <time_on:4>1234 <freq:2>24 <mode:2>CW <comment:0>" + r},
  };
  for (const Case& c : cases) {
    app->st.StationSetup[22] = c.format;
    EXPECT_EQ(recordOf(c.contest, c.line), c.want) << c.line;
  }
  // 237 is always BPSK125.
  EXPECT_NE(recordOf("237", head("W1AW", "20m", "RTY")).find("<mode:3>PSK <submode:7>BPSK125"), std::string::npos);
}

TEST_F(AdifExportTest, LinesWithoutCallOrDateWriteNoRecord) {
  log("21", {"", with(head(), {{27, "    "}}), with(head(), {{11, "        "}}), head("K1AB"),
             with(head(), {{11, "02/30/26"}}), with(head(), {{11, "12/05   "}}), with(head(), {{11, "1x/05/26"}})});
  const std::string text = exportAs(std::string("contest"));
  const AdifFile f = readAdif31(text);
  EXPECT_TRUE(f.problems.empty()) << (f.problems.empty() ? "" : f.problems[0]);
  ASSERT_EQ(f.records.size(), 1u);
  EXPECT_EQ(f.records[0].at("CALL"), "K1AB");
  EXPECT_NE(text.find("Records exported: 1\r\n"), std::string::npos);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find(" 6 lines were left out"), std::string::npos) << fp.dialogs.boxes[0].text;
  EXPECT_FALSE(fp.system.editors.empty());
}

TEST_F(AdifExportTest, FullLog) {
  std::vector<std::string> lines(5000, head());
  log("21", lines);
  const std::string text = exportAs(std::string("contest"));
  const AdifFile f = readAdif31(text);
  EXPECT_TRUE(f.problems.empty());
  EXPECT_EQ(f.records.size(), 5000u);
  EXPECT_NE(text.find("Records exported: 5000\r\n"), std::string::npos);
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(AdifExportTest, PrefixField) {
  adif::Adif& a = app->mod<adif::Adif>();
  struct Case {
    const char* call;
    const char* want;
  };
  const Case cases[] = {
      {"W1AW", " <pfx:2>W1"},   {"W1AW/4", " <pfx:2>W4"}, {"OE/W1AW", " <pfx:3>OE0"}, {"4U1WB", " <pfx:3>4U1"},
      {"AB", " <pfx:3>AB0"},    {"AB5", " <pfx:3>AB5"},   {"A", ""},                  {"AB12", " <pfx:4>AB12"},
      {"DL1ABC", " <pfx:3>DL1"}, {"WA2B", " <pfx:3>WA2"},
  };
  for (const Case& c : cases) EXPECT_EQ(a.ADIF_Prefixes(c.call), c.want) << c.call;
  // A call the look-up finds no entry for gives the same field whatever
  // call came before it.
  a.ADIF_Prefixes("W1AW/4");
  const std::string afterUs = a.ADIF_Prefixes("ZZ/K1AB");
  a.ADIF_Prefixes("OE/W1AW");
  EXPECT_EQ(a.ADIF_Prefixes("ZZ/K1AB"), afterUs);
  EXPECT_EQ(afterUs, " <pfx:3>ZZ0");
}

TEST_F(AdifExportTest, Layouts) {
  app->main().TXExch.setText("CT ");
  app->main().CN62.setText("5W");
  app->main().NameBox.setText("JOE");
  app->st.ControlOptions[kOpt070ClubNumber] = "0";
  app->st.StationSetup[15] = "W";
  const std::string r = " <pfx:2>W1 <eor>";
  struct Case {
    std::string contest, line, want;
  };
  const Case cases[] = {
      // 185: the state only when listed.
      {"185", with(head(), {{58, "PA"}}), kHead + " <state:2>PA" + r},
      {"185", with(head(), {{58, "pa"}}), kHead + " <srx_string:2>PA" + r},
      // 85: the comment, a band text of six characters and a long call.
      {"85", with(head(), {{56, "  weak signal  "}}),
       "<call:4>W1AW <qso_date:8:d>20261205 <time_on:4>1234 <band:3>20m <mode:2>CW <comment:11>weak signal" + r},
      {"85", qso({{1, "144300"}, {7, "CW"}, {11, "12/05/26"}, {21, "1234"}, {27, "W1AW/ABCDEFGHIJKLMNO"}}),
       "<call:20>W1AW/ABCDEFGHIJKLMNO <qso_date:8:d>20261205 <time_on:4>1234 <band:2>2m <freq:5>144.3 "
       "<mode:2>CW <comment:0> <pfx:2>W1 <eor>"},
      // Layout 3 with blank 58-61.
      {"238", with(head(), {{40, "599"}, {45, "001"}, {52, "579"}}),
       kHead + " <stx:3>001 <rst_sent:3>599 <srx:0> <rst_rcvd:3>579" + r},
      // Layout 34: 05 grid and four empty fields; 147 from 65-70.
      {"05", with(head(), {{58, "FN20AB"}}), kHead + " <gridsquare:6>FN20AB <srx:0> <stx:0> <rst_sent:0> <rst_rcvd:0>" + r},
      {"147", with(head(), {{40, "001"}, {45, "599"}, {52, "599"}, {58, "002"}, {65, "JO22AB"}}),
       kHead + " <gridsquare:6>JO22AB <srx:3>002 <stx:3>001 <rst_sent:3>599 <rst_rcvd:3>599" + r},
      // Layout 35: two locators.
      {"259", with(head(), {{58, "FN20"}, {63, "FN31"}}), kHead + " <gridsquare:4>FN20 <srx_string:4>FN31" + r},
      // Layout 6, 131: IOTA on the second line.
      {"131", with(head(), {{40, "001"}, {45, "599"}, {52, "599"}, {58, "EU005"}}),
       kHead + " <stx:3>001 <rst_sent:3>599 <srx:0> <rst_rcvd:3>599 \r\n<iota:6>EU-005" + r},
      {"131", with(head(), {{40, "001"}, {45, "599"}, {52, "599"}, {58, "0012"}}),
       kHead + " <stx:3>001 <rst_sent:3>599 <srx:0> <rst_rcvd:3>599 \r\n" + r},
      {"215", with(head(), {{44, "00000001"}, {40, "599"}, {54, "599"}, {79, "0123"}}),
       kHead + " <stx:8>00000001 <rst_sent:3>599 <srx:4>0123 <rst_rcvd:3>599 \r\n" + r},
      // 228: "-" gives an empty srx.
      {"228", with(head(), {{39, "001"}, {45, "599"}, {52, "599"}, {76, "-"}}),
       kHead + " <stx:3>001 <rst_sent:3>599 <srx:0> <rst_rcvd:3>599" + r},
      // 10: column 76 blank takes 58-62.
      {"10", with(head(), {{40, "599"}, {45, "1"}, {52, "599"}, {58, "33"}, {77, "44"}}),
       kHead + " <rst_sent:3>599 <stx:1>1 <rst_rcvd:3>599 <srx:2>33" + r},
      // 139: the leading "*" goes.
      {"139", with(head(), {{45, "BOB"}, {58, "*OH"}, {76, "12"}}),
       kHead + " <name:3>BOB <qth:2>OH <srx:2>12" + r},
      // 263: slot 38 "0" gives an empty sent number; the box text as STX_STRING.
      {"263", with(head(), {{43, "ANN"}, {55, "OH"}, {65, "77"}}),
       kHead + " <stx_string:3>CT  <state:2>OH <name:3>ANN <srx:2>77 <stx:0>" + r},
      // 17: listed state -> layout 26, else 27.
      {"17", with(head(), {{43, "ANN"}, {58, "OH"}}), kHead + " <stx_string:3>CT  <state:2>OH <name:3>ANN" + r},
      {"17", with(head(), {{43, "ANN"}, {58, "ONT"}}), kHead + " <stx_string:3>CT  <srx_string:3>ONT <name:3>ANN" + r},
      // 02: listed state, three digits, the look-up's "!" (no part of the
      // value), a line of 75 characters.
      {"02", with(head(), {{40, "599"}, {52, "599"}, {58, "PA"}, {76, "1"}}),
       kHead + " <srx:1>1 <rst_sent:3>599 <rst_rcvd:3>599 <state:2>PA" + r},
      {"02", with(head(), {{40, "599"}, {52, "599"}, {58, "123"}, {75, " "}}),
       kHead + " <srx:0> <rst_sent:3>599 <rst_rcvd:3>599 <qth:3>123" + r},
      {"02", with(head(), {{40, "599"}, {52, "599"}, {58, "12!"}, {76, " "}}),
       kHead + " <srx:2>12 <rst_sent:3>599 <rst_rcvd:3>599 <qth:0>" + r},
      // 125: a found state gives two state fields.
      {"125", with(head(), {{40, "599"}, {45, "CT"}, {52, "599"}, {58, "OH"}}),
       kHead + " <rst_sent:3>599 <rst_rcvd:3>599 <my_state:2>CT <state:2>OH" + r},
      // 12 by the own prefix.
      {"12", with(head(), {{40, "599"}, {52, "599"}, {58, "100"}, {76, "KW"}}),
       kHead + " <rst_sent:3>599 <rst_rcvd:3>599 <srx_string:2>KW" + r},
      // 14: its own prefix field from 67-71.
      {"14", with(head(), {{40, "001"}, {45, "599"}, {52, "599"}, {58, "002"}, {67, "W1"}}),
       kHead + " <stx:3>001 <rst_sent:3>599 <srx:3>002 <rst_rcvd:3>599 <pfx:2>W1 <eor>"},
      // 135: the untrimmed grid, left out when it is no locator.
      {"135", with(head(), {{40, "001"}, {45, "599"}, {52, "599"}, {58, "FN31"}, {76, "2"}}),
       kHead + " <stx:3>001 <rst_sent:3>599 <srx:1>2 <rst_rcvd:3>599 <gridsquare:4>FN31" + r},
      {"135", with(head(), {{40, "001"}, {45, "599"}, {52, "599"}, {58, "FN3 "}, {76, "2"}}),
       kHead + " <stx:3>001 <rst_sent:3>599 <srx:1>2 <rst_rcvd:3>599" + r},
      // 19: state, comma, county; qsl_rcvd.
      {"19", with(head(), {{40, "599"}, {44, "599"}, {48, "PA"}, {52, "Bucks"}, {77, "Y"}}),
       "<call:4>W1AW <qso_date:8:d>20261205 <time_on:4>1234 <band:3>20m <mode:2>CW <rst_sent:3>599 "
       "<rst_rcvd:3>599 <cnty:8>PA,Bucks <qsl_rcvd:1>Y" + r},
      // 09 with a line of 77 characters: an empty gridsquare.
      {"09", with(head(), {{40, "599"}, {52, "599"}, {58, "OH"}, {76, "N"}, {77, " "}}),
       kHead + " <rst_sent:3>599 <rst_rcvd:3>599 <comment:0> <state:2>OH <qsl_rcvd:1>N <gridsquare:0>" + r},
      // Layout 13: the second box and the sent location box.
      {"100", with(head(), {{40, "599"}, {52, "599"}, {58, "OH"}, {76, "5"}}),
       kHead + " <rst_sent:3>599 <rst_rcvd:3>599 <stx_string:6>5W CT  <srx:1>5 <state:2>OH" + r},
  };
  for (const Case& c : cases) EXPECT_EQ(recordOf(c.contest, c.line), c.want) << c.contest << " " << c.line;
  app->st.StationSetup[15] = "KH6";
  EXPECT_EQ(recordOf("12", with(head(), {{40, "599"}, {52, "599"}, {58, "100"}, {76, "KW"}})),
            kHead + " <rst_sent:3>599 <rst_rcvd:3>599 <srx_string:2>KW" + r);
  app->st.StationSetup[15] = "DL";
  EXPECT_EQ(recordOf("12", with(head(), {{40, "599"}, {52, "599"}, {58, "100"}, {76, "KW"}})),
            kHead + " <rst_sent:3>599 <rst_rcvd:3>599 <srx:3>100" + r);
  // A missing state list is created empty.
  fs::remove(dir / "states.dat");
  recordOf("185", with(head(), {{58, "PA"}}));
  EXPECT_TRUE(fs::exists(dir / "states.dat"));
}

TEST_F(AdifExportTest, IotaOnlyForAReference) {
  const std::string line = with(head(), {{40, "001"}, {45, "599"}, {52, "599"}});
  const std::string fields = kHead + " <stx:3>001 <rst_sent:3>599 <srx:0> <rst_rcvd:3>599 \r\n";
  struct Case {
    const char* exchange;
    std::string want;  // the record's second line
  };
  const Case cases[] = {
      {"EU005", "<iota:6>EU-005 <pfx:2>W1 <eor>"},
      {"oc123", "<iota:6>oc-123 <pfx:2>W1 <eor>"},
      {"EU0", " <pfx:2>W1 <eor>"},    // a line ending at column 60
      {"EU000", " <pfx:2>W1 <eor>"},  // no island group 000
      {"XX123", " <pfx:2>W1 <eor>"},  // no continent XX
      {"EUABC", " <pfx:2>W1 <eor>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(recordOf("131", with(line, {{58, c.exchange}})), fields + c.want) << c.exchange;
}

// Fields of the layouts whose value is not of the field's ADIF form are left
// out (a received place goes to SRX_STRING instead); an empty value stays.
TEST_F(AdifExportTest, FieldsOfTheWrongFormAreLeftOut) {
  struct Case {
    std::string contest, line, want;
  };
  const std::string r = " <pfx:2>W1 <eor>";
  const Case cases[] = {
      {"211", with(head(), {{40, "001"}, {45, "599"}, {52, "599"}, {58, "14"}}),
       kHead + " <stx:3>001 <rst_sent:3>599 <srx:0> <rst_rcvd:3>599 \r\n<cqz:2>14" + r},
      {"211", with(head(), {{40, "001"}, {45, "599"}, {52, "599"}, {58, "41"}}),
       kHead + " <stx:3>001 <rst_sent:3>599 <srx:0> <rst_rcvd:3>599 \r\n" + r},
      {"148", with(head(), {{58, "JO22ab"}}), kHead + " <gridsquare:6>JO22ab" + r},
      {"148", with(head(), {{58, "ZZ22AB"}}), kHead + r},
      {"148", with(head(), {{58, "JO2"}}), kHead + r},
      {"148", with(head(), {{58, "JO22AY"}}), kHead + r},
      {"238", with(head(), {{40, "599"}, {45, "001"}, {52, "579"}}),
       kHead + " <stx:3>001 <rst_sent:3>599 <srx:0> <rst_rcvd:3>579" + r},
      {"48", with(head(), {{58, "ON"}}), kHead + " <rst_sent:0> <stx:0> <rst_rcvd:0> <state:2>ON" + r},
      // A received place of no enumeration is the received exchange.
      {"48", with(head(), {{58, "O-N"}}), kHead + " <rst_sent:0> <stx:0> <rst_rcvd:0> <srx_string:3>O-N" + r},
      {"21", with(head(), {{21, "2460"}}), "<call:4>W1AW <qso_date:8:d>20261205 <band:3>20m <mode:2>CW" + r},
      {"21", with(head(), {{21, "12 4"}}), "<call:4>W1AW <qso_date:8:d>20261205 <band:3>20m <mode:2>CW" + r},
  };
  for (const Case& c : cases) EXPECT_EQ(recordOf(c.contest, c.line), c.want) << c.contest << " " << c.line;
}

// A received place goes to STATE when it is a US state, DC or a Canadian
// province or territory, to ARRL_SECT when it is an ARRL or RAC section (a
// section column tries the sections first), and any other value, upper case,
// to SRX_STRING, after the layout's own SRX_STRING and only once. STATE and
// ARRL_SECT never hold another value; MY_STATE, a sent value, stays left out.
TEST_F(AdifExportTest, ReceivedPlacesGoToStateSectionOrSrxString) {
  struct Case {
    std::string contest, line, want;
  };
  const std::string r = " <pfx:2>W1 <eor>";
  const std::string ss = kHead + " <stx:3>123 <srx:2>45 <precedence:0> <check:0>";
  const std::string ssLine = with(head(), {{40, "123"}, {52, "45"}});
  const std::string fd = kHead + " <stx_string:2>2A <stx:0>";
  const std::string fdLine = with(head(), {{40, "2A"}, {52, "3F"}});
  const std::string s160 = kHead + " <rst_sent:3>599 <stx:0> <rst_rcvd:3>579";
  const std::string s160Line = with(head(), {{40, "599"}, {52, "579"}});
  const std::string pa = kHead + " <rst_sent:0> <stx:0> <rst_rcvd:0>";
  const std::string c100 = kHead + " <rst_sent:0> <rst_rcvd:0> <stx_string:6>5W CT ";
  const Case cases[] = {
      // Sweepstakes: its section in either case; what is none goes to SRX_STRING.
      {"04", with(ssLine, {{58, "EMA"}}), ss + " <arrl_sect:3>EMA" + r},
      {"04", with(ssLine, {{58, "ONS"}}), ss + " <arrl_sect:3>ONS" + r},
      {"04", with(ssLine, {{58, "scv"}}), ss + " <arrl_sect:3>scv" + r},
      {"04", with(ssLine, {{58, "stu"}}), ss + " <srx_string:3>STU" + r},
      {"04", with(ssLine, {{58, "N31"}}), ss + " <srx_string:3>N31" + r},
      {"04", with(ssLine, {{58, "DX"}}), ss + " <srx_string:2>DX" + r},
      // Field Day: a section that is also a state stays a section, a
      // province that is no section is STATE; "DX" is SRX_STRING beside the
      // received class.
      {"01", with(fdLine, {{58, "SCV"}}), fd + " <class:2>3F <arrl_sect:3>SCV" + r},
      {"01", with(fdLine, {{58, "CT"}}), fd + " <class:2>3F <arrl_sect:2>CT" + r},
      {"01", with(fdLine, {{58, "ON"}}), fd + " <class:2>3F <state:2>ON" + r},
      {"01", with(fdLine, {{58, "DX"}}), fd + " <class:2>3F <srx_string:2>DX" + r},
      {"01", with(fdLine, {{58, "3f"}}), fd + " <class:2>3F <srx_string:2>3F" + r},
      {"03", with(s160Line, {{58, "ONS"}}), s160 + " <arrl_sect:3>ONS" + r},
      {"03", with(s160Line, {{58, "DX"}}), s160 + " <srx_string:2>DX" + r},
      // A state column: a state, DC or a province first, then a section; a
      // county, "DX" or a number goes to SRX_STRING.
      {"30", with(fdLine, {{58, "NC"}}), fd + " <srx_string:2>3F <state:2>NC" + r},
      {"30", with(fdLine, {{58, "wake"}}), fd + " <srx_string:7>3F WAKE" + r},
      {"48", with(head(), {{58, "DC"}}), pa + " <state:2>DC" + r},
      {"48", with(head(), {{58, "qc"}}), pa + " <state:2>qc" + r},
      {"48", with(head(), {{58, "OH"}}), pa + " <state:2>OH" + r},
      {"48", with(head(), {{58, "SCV"}}), pa + " <arrl_sect:3>SCV" + r},
      {"48", with(head(), {{58, "DX"}}), pa + " <srx_string:2>DX" + r},
      {"48", with(head(), {{58, "12"}}), pa + " <srx_string:2>12" + r},
      {"48", with(head(), {{58, "S\tTX"}}), pa + " <arrl_sect:3>STX" + r},
      {"48", with(head(), {{58, "M\tER"}}), pa + " <srx_string:3>MER" + r},
      // A layout whose own SRX_STRING follows the place: the place is still
      // appended to it.
      {"233", with(head(), {{45, "ABC"}, {58, "MER"}}), kHead + " <stx_string:3>CT  <srx_string:7>ABC MER" + r},
      {"233", with(head(), {{45, "MER"}, {58, "mer"}}), kHead + " <stx_string:3>CT  <srx_string:3>MER" + r},
      {"100", with(head(), {{58, "MER"}, {76, "AB"}}), c100 + " <srx_string:6>AB MER" + r},
      {"100", with(head(), {{58, "MER"}, {76, "5"}}), c100 + " <srx:1>5 <srx_string:3>MER" + r},
      // 125: the state the check leaves, or the exchange it does not find.
      {"125", with(head(), {{40, "599"}, {45, "XX"}, {52, "599"}, {58, "OH"}}),
       kHead + " <rst_sent:3>599 <rst_rcvd:3>599 <state:2>OH" + r},
      {"125", with(head(), {{40, "599"}, {45, "CT"}, {52, "599"}, {58, "MER"}}),
       kHead + " <rst_sent:3>599 <rst_rcvd:3>599 <stx_string:2>CT <srx_string:3>MER" + r},
  };
  app->main().TXExch.setText("CT ");
  app->main().CN62.setText("5W");
  for (const Case& c : cases) EXPECT_EQ(recordOf(c.contest, c.line), c.want) << c.contest << " " << c.line;
}

// The Pennsylvania QSO Party and Field Day files of a log of counties,
// sections, states, provinces and "DX": every received place is in the
// record, in STATE, ARRL_SECT or SRX_STRING, and the reader takes the file.
TEST_F(AdifExportTest, QsoPartyAndFieldDayKeepEveryReceivedPlace) {
  struct Place {
    const char* value;
    const char* pa;  // its field in contest 06, whose column holds a county or a place
    const char* fd;  // its field in contest 01, whose column holds a section
  };
  const Place places[] = {
      {"MER", "SRX_STRING", "SRX_STRING"}, {"CHE", "SRX_STRING", "SRX_STRING"}, {"ALL", "SRX_STRING", "SRX_STRING"},
      {"STX", "ARRL_SECT", "ARRL_SECT"},   {"MDC", "ARRL_SECT", "ARRL_SECT"},   {"NLI", "ARRL_SECT", "ARRL_SECT"},
      {"LAX", "ARRL_SECT", "ARRL_SECT"},   {"WMA", "ARRL_SECT", "ARRL_SECT"},   {"PA", "STATE", "STATE"},
      {"OH", "STATE", "ARRL_SECT"},        {"ON", "STATE", "STATE"},            {"QC", "STATE", "ARRL_SECT"},
      {"DX", "SRX_STRING", "SRX_STRING"},
  };
  struct Contest {
    const char* number;
    std::initializer_list<std::pair<int, std::string>> sentAndReceived;
    const char* rcvdText;  // the SRX_STRING of the layout itself
    const char* rcvdClass;
  };
  const Contest contests[] = {{"06", {{40, "1"}, {45, "CHE"}, {52, "12"}}, "", ""},
                              {"01", {{40, "2A"}, {45, "EPA"}, {52, "3A"}}, "", "3A"}};
  for (const Contest& c : contests) {
    std::vector<std::string> lines;
    for (const Place& p : places) lines.push_back(with(with(head("K1AB"), c.sentAndReceived), {{58, p.value}}));
    log(c.number, lines);
    const AdifFile f = readAdif31(exportAs(std::string("contest")));
    EXPECT_EQ(f.problems, std::vector<std::string>{}) << c.number;
    ASSERT_EQ(f.records.size(), std::size(places)) << c.number;
    for (std::size_t i = 0; i < std::size(places); ++i) {
      const Place& p = places[i];
      auto rec = f.records[i];
      const std::string field = c.number == std::string("06") ? p.pa : p.fd;
      const std::string own = c.rcvdText;
      const std::string want = field == "SRX_STRING" && !own.empty() ? own + " " + p.value : p.value;
      EXPECT_EQ(rec[field], want) << c.number << " " << p.value;
      for (const char* other : {"STATE", "ARRL_SECT"}) {
        if (field != other) {
          EXPECT_EQ(rec.count(other), 0u) << c.number << " " << p.value << " " << other;
        }
      }
      if (field != "SRX_STRING") {
        EXPECT_EQ(rec.count("SRX_STRING") ? rec["SRX_STRING"] : "", own) << c.number;
      }
      EXPECT_EQ(rec.count("CLASS") ? rec["CLASS"] : "", c.rcvdClass) << c.number;
    }
  }
}

// The two enumerations are exactly the codes of the project's table of
// places, the one the shipped section and state lists are made from.
TEST(AdifEnumerations, AreTheCodesOfTheTableOfPlaces) {
  using places::PlaceKind;
  std::set<std::string> sections, states;
  for (const places::Place& p : places::placeTable()) {
    if (p.kind == PlaceKind::Section) sections.insert(p.code);
    if (p.kind == PlaceKind::State || p.kind == PlaceKind::District || p.kind == PlaceKind::Province)
      states.insert(p.code);
  }
  EXPECT_EQ(sections.size(), 85u);
  EXPECT_EQ(states.size(), 64u);
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::vector<std::string> codes;
  for (char a : letters)
    for (char b : letters) {
      codes.push_back({a, b});
      for (char c : letters) codes.push_back({a, b, c});
    }
  for (const std::string& c : codes) {
    EXPECT_EQ(adif::validValue("arrl_sect", c), sections.count(c) == 1) << c;
    EXPECT_EQ(adif::validValue("state", c), states.count(c) == 1) << c;
    EXPECT_EQ(adif::validValue("my_state", c), states.count(c) == 1) << c;
  }
}

// A control character inside a field (a TAB typed into the call, a report,
// an exchange, a name or a location) is dropped from the value before its
// length is taken; the prefix is that of the call as written.
TEST_F(AdifExportTest, ControlCharactersLeaveTheValues) {
  struct Case {
    std::string contest, line, want;
  };
  const std::string h = "<call:5>DL1AC <qso_date:8:d>20261205 <time_on:4>1234 <band:3>20m <mode:2>CW";
  const Case cases[] = {
      {"238", with(head("DL1A\tC"), {{40, "59\t"}, {45, "A\tB"}, {52, "5\x07" "7"}, {58, "X\tY"}}),
       h + " <stx_string:2>AB <rst_sent:2>59 <srx_string:2>XY <rst_rcvd:2>57 <pfx:3>DL1 <eor>"},
      {"238", with(head("DL1A\tC"), {{40, "599"}, {45, "0\t12"}, {52, "579"}, {58, "3\r4"}}),
       h + " <stx:3>012 <rst_sent:3>599 <srx:2>34 <rst_rcvd:3>579 <pfx:3>DL1 <eor>"},
      {"121", with(head(), {{39, "599"}, {43, "579"}, {47, "JO\tE"}, {58, "12"}}),
       kHead + " <rst_sent:3>599 <name:3>JOE <stx:0> <srx:2>12 <rst_rcvd:3>579 <pfx:2>W1 <eor>"},
      {"139", with(head(), {{45, "BOB"}, {58, "O\tH"}, {76, "12"}}),
       kHead + " <name:3>BOB <qth:2>OH <srx:2>12 <pfx:2>W1 <eor>"},
  };
  for (const Case& c : cases) EXPECT_EQ(recordOf(c.contest, c.line), c.want) << c.contest << " " << c.line;
  // A call of control characters alone is no call: no record.
  log("238", {head("\t\t"), head()});
  const AdifFile f = readAdif31(exportAs(std::string("contest")));
  EXPECT_EQ(f.problems, std::vector<std::string>{});
  EXPECT_EQ(f.records.size(), 1u);
}

TEST(ListenerFrequency, Texts) {
  double mhz = 0;
  EXPECT_TRUE(adif::listenerFrequency("7050", mhz));
  EXPECT_EQ(adif::mhzText(mhz), "7.05");
  EXPECT_TRUE(adif::listenerFrequency("24MHz", mhz));
  EXPECT_EQ(adif::mhzText(mhz), "24");
  EXPECT_TRUE(adif::listenerFrequency("3525kHz", mhz));
  EXPECT_EQ(adif::bandOfFrequency(mhz), "80m");
  for (const char* t : {"", ".", "20m", "MHz", "7.0.5"}) EXPECT_FALSE(adif::listenerFrequency(t, mhz)) << t;
}

TEST(Adif31Reader, RejectsWhatAStrictImporterRejects) {
  const std::string ok =
      "x\r\n<eoh>\r\n<call:4>W1AW <qso_date:8:d>20261205 <band:3>20m <mode:2>CW <iota:6>eu-005 "
      "<gridsquare:6>FN31pr <cqz:2>40 <eor>\r\n";
  EXPECT_TRUE(readAdif31(ok).problems.empty());
  EXPECT_TRUE(readAdif31("x<eoh><arrl_sect:3>scv <state:2>DC <my_state:2>on <eor>").problems.empty());
  for (const char* badText : {
           "x<eoh><call:3>W1AW <eor>",                   // a length short of its value
           "x<eoh><qso_date:8:d>20 <time_on:4>12 <eor>",  // a length past its value
           "x<eoh><band:3>2m  <eor>",                    // not a band
           "x<eoh><mode:3>PH1 <eor>",                    // not a mode
           "x<eoh><mode:3>PSK <submode:6>BPSK99 <eor>",  // not a submode of PSK
           "x<eoh><stx:2>5W <eor>",                      // not a whole number
           "x<eoh><qth_sent:2>CT <eor>",                 // not a field
           "x<eoh><call:4>W1AW",                         // no record end
           "x<eoh><iota:6>EU-EU0 <eor>",                 // not an IOTA reference
           "x<eoh><iota:6>EU-000 <eor>",
           "x<eoh><gridsquare:4>FN3  <eor>",             // not a locator
           "x<eoh><gridsquare:6>FN31PZ <eor>",
           "x<eoh><cqz:2>41 <eor>",                      // no such zone
           "x<eoh><comment:4>a\r\nb <eor>",              // a line break in a one-line field
           "x<eoh><name:3>A\tB <eor>",                   // a control character
           "x<eoh><arrl_sect:3>STU <eor>",               // no such section
           "x<eoh><arrl_sect:2>DX <eor>",
           "x<eoh><state:3>SCV <eor>",                   // a section, not a state
           "x<eoh><state:2>DX <eor>",
           "x<eoh><my_state:2>XX <eor>",
       })
    EXPECT_FALSE(readAdif31(badText).problems.empty()) << badText;
}

}  // namespace
}  // namespace tov::testing
