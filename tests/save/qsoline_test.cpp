// The QSO line layouts: each line checked column by column.
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "logger/scoring/bonus_forms.h"
#include "save/save_fixture.h"

namespace tov::save::testing {
namespace {

using Cols = std::vector<std::pair<int, std::string>>;  // column (from 1), text there

class QSOLineTest : public SaveTest {
 protected:
  // A typical QSO on the entry line with the work values the save took.
  void SetUp() override {
    SaveTest::SetUp();
    w = SaveWork{};
    type("K1ABC", "ABC");
    m->RXSer.setText("59");
    w.SentSerial = "12";
    w.SentExchText = "MA";
    w.PointsText = "1";
    app->st.NewMultText.clear();
  }
  std::string build(const std::string& cn) {
    app->st.ContestNumber = cn;
    if (kTailLineContests.has(cn)) BuildLineTail(*app, w);
    return BuildQSOLine(*app, w, lineStart("20m", "CW", "12/15/26", "1234"));
  }
  static void expectCols(const std::string& line, const Cols& cols, size_t length) {
    EXPECT_EQ(line.substr(0, 24), "20m   CW  12/15/26  1234");
    for (const auto& [col, text] : cols)
      EXPECT_EQ(line.substr(static_cast<size_t>(col - 1), text.size()), text) << "column " << col << " of [" << line << "]";
    EXPECT_EQ(line.size(), length) << "[" << line << "]";
  }

 public:
  // The case table sets these.
  using SaveTest::app;
  using SaveTest::lk;
  using SaveTest::m;
  SaveWork w;
};

struct Case {
  const char* name;
  const char* cn;
  std::function<void(QSOLineTest&)> set;
  Cols cols;
  size_t length;
};


const std::vector<Case>& cases() {
  static const std::vector<Case> c = {
      {"StandardLayout", "05", [](QSOLineTest&) {},
       {{25, "  K1ABC        "}, {40, "12   "}, {45, "MA     "}, {52, "59    "}, {58, "ABC    "}, {65, "        "}, {73, "1"}},
       73},
      {"LongExchangeCutTo6", "05", [](QSOLineTest& f) { f.m->Exchange.setText("ABCDEFGH"); },
       {{58, "ABCDEF "}, {73, "1"}}, 73},
      {"ExtraInCapitals02", "02", [](QSOLineTest& f) { f.w.ExtraText = "ab"; },
       {{73, "1  "}, {76, "AB  "}}, 79},
      {"LongExtraWrittenWhole", "02", [](QSOLineTest& f) { f.w.ExtraText = "abcdef"; }, {{76, "ABCDEF"}}, 81},
      {"ExtraOf24OnlyForSP", "24", [](QSOLineTest& f) { f.w.ExtraText = "ab"; }, {{73, "1"}}, 73},
      {"Extra210Unpadded", "210", [](QSOLineTest& f) { f.m->CN62.setText("xy"); }, {{73, "1  "}, {76, "XY"}}, 77},
      {"Dxser187CutTo7", "187",
       [](QSOLineTest& f) {
         f.w.PointsText = "12";
         f.m->DXser.setText("ABCDEFGHI");
       },
       {{73, "12   "}, {78, "ABCDEFG"}}, 84},
      {"Grid09", "09",
       [](QSOLineTest& f) {
         f.m->Exchange.setText("EXCHG1");
         f.app->st.NewMultText = "FN42";
         f.w.PointsText.clear();
         f.w.ExtraText = "FN43";
       },
       // An exchange longer than its column is cut to leave the blank before the new mult.
       {{58, "EXCH "}, {63, "FN42"}, {78, "FN43"}}, 81},
      {"Grid09ShortExchange", "09",
       [](QSOLineTest& f) {
         f.m->Exchange.setText("AB");
         f.app->st.NewMultText = "FN42";
         f.w.PointsText.clear();
         f.w.ExtraText = "FN43";
       },
       {{58, "AB   "}, {63, "FN42"}, {67, "           "}, {78, "FN43"}}, 81},
      {"RightAligned25", "25", [](QSOLineTest& f) { f.w.ExtraText = "DX"; }, {{73, "1  DX"}}, 77},
      {"Lario69OnePoint", "69", [](QSOLineTest&) {}, {{65, "        1 "}}, 74},
      {"Lario69OtherPoint", "69", [](QSOLineTest& f) { f.w.PointsText = "2"; }, {{65, "       2 "}}, 73},
      {"Uba114PrefixAsExchange", "114",
       [](QSOLineTest& f) {
         f.lk->CallPrefix = "DL";
         f.lk->ScratchText = "EU";
         f.w.ExtraText = "x";
       },
       {{27, "K1ABC       "}, {39, "12    "}, {58, "DL     "}, {73, "1   "}, {77, "X   "}, {81, "EU  "}}, 84},
      {"Contest206EndsWithExchange", "206", [](QSOLineTest&) {}, {{58, "ABC      "}}, 66},
      {"Contest244NoSerial", "244", [](QSOLineTest&) {}, {{27, "K1ABC        "}, {40, "MA     "}, {47, "59         "}, {58, "ABC"}}, 73},
      {"Contest104DxserAsPoints", "104", [](QSOLineTest& f) { f.m->DXser.setText("77"); }, {{73, "77  "}}, 76},  // blanks counted from the Points box
      {"Contest138KeepsDxserOnlyForYO", "138",
       [](QSOLineTest& f) {
         f.lk->CallPrefix = "YO";
         f.m->DXser.setText("7");
       },
       {{73, "1      "}, {80, "7  "}}, 82},
      {"Pa06DxMark", "06",
       [](QSOLineTest& f) {
         f.app->st.StationSetup[10] = "PA";
         f.lk->CallPrefix = "DX";
       },
       {{73, "1      DX"}}, 81},
      {"Contest229", "229",
       [](QSOLineTest& f) {
         f.m->CN62.setText("");
         f.m->DXser.setText("-5");
         f.m->Exchange.setText("1B");
       },
       {{40, "12   "}, {45, "MA "}, {48, "       "}, {55, "59   "}, {60, "1B  "}, {64, "-5       "}, {73, "1"}}, 73},
      {"Contest233Alaska", "233",
       [](QSOLineTest& f) {
         f.m->RXSer.setText("AK");
         f.lk->CallPrefix = "W";
       },
       {{27, "K1ABC             "}, {45, "ABC          "}, {58, "AK     "}, {65, "        "}, {73, "1  KL7"}}, 78},
      {"Contest233OtherCountry", "233", [](QSOLineTest& f) { f.lk->CallPrefix = "DL"; }, {{73, "1  "}}, 75},
      // The sprint and QSO-party group.
      {"Party17OutsideNA", "17",
       [](QSOLineTest& f) {
         f.lk->CallContinent = "EU";
         f.m->RXSer.setText("BOB");
       },
       {{40, "MA   "}, {45, "BOB         "}, {57, " "}, {58, "ABC    "}, {73, "1  DX "}}, 78},
      {"Party17Hawaii", "17",
       [](QSOLineTest& f) {
         f.lk->CallContinent = "OC";
         f.m->Exchange.setText("KH6");
       },
       {{73, "1    "}}, 78},
      {"Party218", "218",
       [](QSOLineTest& f) {
         f.lk->CallContinent = "EU";
         f.w.PointsText = "2";
       },
       {{73, "2    "}, {78, "DX "}}, 80},
      {"Party123EmptyGrid", "123", [](QSOLineTest&) {},
       {{40, "   "}, {43, "59         "}, {54, " "}, {55, "ABC       "}, {65, "0       "}, {73, "1  "}}, 75},
      {"Party263Dxser", "263", [](QSOLineTest& f) { f.m->DXser.setText("1234"); }, {{40, "12 "}, {65, "1234    "}}, 75},
      {"Sprint222Defaults", "222",
       [](QSOLineTest& f) {
         f.m->SerialNum.setText("");
         f.m->TXExch.setText("MA");
         f.m->DXser.setText("NH");
       },
       {{40, "MA   "}, {45, "59"}, {58, "ABC    "}, {65, "   "}, {68, "599  1  "}, {76, "NH     "}, {83, "599"}}, 85},
      {"Sprint139", "139",
       [](QSOLineTest& f) {
         f.m->SerialNum.setText("12");
         f.m->Exchange.setText("ABCD");
         f.m->DXser.setText("MA");
         f.m->RXSer.setText("123");
       },
       {{40, "12   "}, {45, "ABCD         "}, {58, "MA     "}, {65, "1      "}, {72, "1  123"}}, 77},  // the log's first multiplier
      {"Sprint160", "160",
       [](QSOLineTest& f) { f.m->CN62.setText("FN42"); },
       {{27, "K1ABC       "}, {39, "FN42 "}, {44, "59            "}, {58, "ABC    "}, {73, "1  "}}, 75},
      {"Kids181", "181",
       [](QSOLineTest& f) {
         f.w.SentExchText = "BOB 12";
         f.m->DXser.setText("Y");
         f.m->NameBox.setText("Bob");
         f.m->CN62.setText("MA");
       },
       // The sent state after the own name.
       {{40, "BOB 12         "}, {55, "Y  "}, {58, "ABC    "}, {65, "        "}, {73, "2  "}, {76, "Bob         "}, {88, " MA"}}, 90},
      // The tails.
      {"Tail230Empty", "230", [](QSOLineTest& f) { f.m->RXSer.setText("599"); },
       {{40, "599        "}, {51, "ABC  "}, {56, "10x:"}, {66, "070:"}, {76, "EPC:"}, {86, "1"}}, 86},
      {"Tail219", "219",
       [](QSOLineTest& f) {
         f.m->SerialNum.setText("7");
         f.m->Exchange.setText("12");
         f.m->CN230B.setText("");
       },
       {{40, "599  "}, {45, "0007   "}, {52, "59    "}, {58, "        "}, {66, "0012   "}, {73, "1     0"}}, 79},
      {"Tail245LongSerial", "245", [](QSOLineTest& f) { f.m->SerialNum.setText("1234"); f.m->Exchange.setText("7"); },
       {{40, "599  "}, {45, "1234    "}, {53, "59    "}, {67, "007    1"}}, 74},
      {"Tail259CutsSerial", "259",
       [](QSOLineTest& f) {
         f.m->RXSer.setText("123456");
         f.m->CN62.setText("");
         f.w.PointsText.clear();  // the tail contests take no points text
       },
       {{40, "     MA           "}, {58, "1234 "}, {63, "ABC       "}, {73, "1"}, {74, "            "}}, 85},
      {"Tail201DxMark", "201", [](QSOLineTest& f) { f.lk->CallPrefix = "DL"; },
       {{40, "MA   "}, {45, "59           "}, {58, "ABC    "}, {65, "        "}, {73, "1  DX"}}, 77},
      // The other blocks.
      {"Listener85", "85", [](QSOLineTest& f) { f.m->CallSign.setText("ABCDEFGHIJKLMNOPQRSTUV"); },
       {{27, "ABCDEFGHIJKLMNOPQRST"}, {47, "59       "}, {56, "ABC"}}, 80},
      {"Valentine231Alaska", "231",
       [](QSOLineTest& f) {
         f.m->Exchange.setText("AK");
         f.m->Points.setText("2");
         f.m->DXser.setText("12");
       },
       {{27, "K1ABC         "}, {41, "12  "}, {45, "59           "}, {58, "AK     "}, {73, "2  KL7"}}, 78},
      {"Valentine231Prefix", "231", [](QSOLineTest& f) { f.lk->CallPrefix = "W"; }, {{73, "1  W"}}, 76},
      {"CqWe239", "239",
       [](QSOLineTest& f) {
         f.m->TXExch.setText("12 MA");
         f.m->Exchange.setText("34CT");
         f.m->RXSer.setText("ABCDEFGHIJKL");
       },
       {{40, "12  MA "}, {47, "ABCDEFGHIJ "}, {58, "34  CT"}}, 63},
      {"CqWe239ShortExchange", "239",
       [](QSOLineTest& f) {
         f.m->TXExch.setText("5");
         f.m->Exchange.setText("");
       },
       {{40, "5      "}, {58, "    "}}, 61},
      {"Club121", "121",
       [](QSOLineTest& f) {
         f.w.OldExchange = "MA";
         f.m->Exchange.setText("1234");
         f.m->Report.setText("599");
       },
       {{27, "K1ABC       "}, {39, "599 "}, {43, "59  "}, {47, "MA         "}, {58, "1234   "}, {73, "1"}}, 73},
      {"Club265", "265",
       [](QSOLineTest& f) {
         f.m->RXSer.setText("ABCDEFGHIJKL");
         f.m->DXser.setText("55");
         f.app->st.BandNames[27] = "DL";
       },
       {{39, "MA    "}, {45, "ABCDEFGHIJ   "}, {58, "ABC    "}, {73, "1 55    DL"}}, 82},
      {"County19", "19",
       [](QSOLineTest& f) {
         f.m->Exchange.setText("ma");
         f.m->DXser.setText("abcdefghijklmnopqrstuvwxyz1234");
       },
       {{40, "599 "}, {44, "59  "}, {48, "MA  "}, {52, "ABCDEFGHIJKLMNOPQRSTUVWX  "}}, 77},
      {"Ukraine136", "136",
       [](QSOLineTest& f) {
         f.app->st.StationSetup[15] = "UR";
         f.app->st.StationSetup[7] = "KO";
         f.m->DXser.setText("DL");
         f.lk->CallPrefix = "DL";
         f.m->Exchange.setText("12");
       },
       {{40, "KO  "}, {44, "599  "}, {49, "59  "}, {53, "12   "}, {58, "DL     "}, {65, "1-20m   "}, {73, "1"}}, 73},  // the band's first multiplier
  };
  return c;
}

class LayoutTest : public QSOLineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LayoutTest, ColumnsOfTheLine) {
  const Case& c = GetParam();
  c.set(*this);
  expectCols(build(c.cn), c.cols, c.length);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST_F(QSOLineTest, CutsChangeTheBoxes) {
  m->Exchange.setText("ABCDEFGH");
  build("05");
  EXPECT_EQ(m->Exchange.text(), "ABCDEF");
  m->Exchange.setText("ABCDEFGH");
  build("215");
  EXPECT_EQ(m->Exchange.text(), "ABCDEFGH");
  m->Exchange.setText("ABCDEFGHIJ");
  build("215");
  EXPECT_EQ(m->Exchange.text(), "ABCDEFGH");
  m->Exchange.setText("ABCDEFGHIJKL");
  build("09");
  EXPECT_EQ(m->Exchange.text(), "ABCDEFGHIJKL");
  m->DXser.setText("ABCDEFGHI");
  build("187");
  EXPECT_EQ(m->DXser.text(), "ABCDEFG");
  m->RXSer.setText("BOB");
  build("17");
  EXPECT_EQ(m->RXSer.text(), "");
  m->Exchange.setText("ma");
  m->DXser.setText("county");
  build("19");
  EXPECT_EQ(m->DXser.text(), "MA");
  EXPECT_EQ(m->Exchange.text(), "COUNTY");
  EXPECT_EQ(lk->CallPrefix, "");
}

TEST_F(QSOLineTest, Contest150MovesExchangeToExtraColumn) {
  lk->CallPrefix = "9K";
  m->Exchange.setText("ab");
  m->DXser.setText("");
  const std::string line = build("150");
  EXPECT_EQ(m->DXser.text(), "9K");
  EXPECT_EQ(line.substr(57, 7), "9K     ");
  EXPECT_EQ(line.substr(72), "1  AB 9K ");  // the extra column of 6
}

TEST_F(QSOLineTest, Contest104KeepsMultTextInLineOnly) {
  app->st.NewMultText = "W1";
  m->DXser.setText("5");
  const std::string line = build("104");
  EXPECT_EQ(line.substr(64, 8), "W1      ");
  EXPECT_EQ(app->st.NewMultText, "");
}

TEST_F(QSOLineTest, Contest181CarriesTheRulePointsAndTheBonusStation) {
  std::ofstream(dir / "lookup_settings.dat") << "BONUS181=K1ABC\n";
  m->DXser.setText("M");
  const std::string line = build("181");
  EXPECT_EQ(m->Points.text(), "25");
  EXPECT_EQ(line.substr(72, 3), "25 ");
}

TEST_F(QSOLineTest, PaRegionMarksOncePerRegion) {
  app->st.StationSetup[10] = "PA";
  {
    std::ofstream(dir / "PAQP-EPA.dat") << "BUC Bucks\r\nPHI Philadelphia\r\n";
  }
  m->Exchange.setText("PHI");
  std::string line = build("06");
  EXPECT_EQ(line.substr(72), "1    EPA");
  EXPECT_EQ(app->mod<PABonus>().EPAWorked, 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "PAQP-WPA.dat"));
  w.PointsText = "1";
  m->Exchange.setText("BUC");
  line = build("06");
  EXPECT_EQ(line.substr(72), "1    ");
  w.PointsText = "1";
  m->Exchange.setText("phi");
  app->mod<PABonus>().EPAWorked = 0;
  EXPECT_EQ(build("06").substr(72), "1    ");
}

TEST_F(QSOLineTest, SavedQSOOfTheStandardLayout) {
  useContest("05");
  saveQSO("K1ABC", "ABC");
  const std::string& line = app->st.LogLines[app->st.LastLogLine];
  EXPECT_EQ(line.substr(26, 13), "K1ABC        ");
  EXPECT_EQ(line.substr(57, 7), "ABC    ");
}

}  // namespace
}  // namespace tov::save::testing
