// The per-contest steps of the save, as tables of cases.
#include <fstream>
#include <map>

#include "save/save_fixture.h"

namespace tov::save::testing {
namespace {

using Boxes = std::map<std::string, std::string>;

// One case: the contest and station, the boxes before the step, and what the
// boxes and the work values read afterwards (only the names given are checked).
struct StepCase {
  std::string cn;
  std::string own;       // own prefix
  std::string ownState;  // own state
  std::string callPrefix;
  Boxes before;
  Boxes after;  // box names, or "=Extra", "=SentExch", "=SentSerial", "=PointsText", "=NewMult"
};

class SaveStepsTest : public SaveTest {
 protected:
  void arrange(const StepCase& c) {
    useContest(c.cn);
    app->st.StationSetup[15] = c.own;
    app->st.StationSetup[10] = c.ownState;
    lk->CallPrefix = c.callPrefix;
    for (const auto& [box, text] : c.before) m->find(box)->setText(text);
  }
  void check(const StepCase& c, const SaveWork& w) {
    for (const auto& [what, text] : c.after) {
      SCOPED_TRACE(c.cn + " " + what);
      if (what == "=Extra") EXPECT_EQ(w.ExtraText, text);
      else if (what == "=SentExch") EXPECT_EQ(w.SentExchText, text);
      else if (what == "=SentSerial") EXPECT_EQ(w.SentSerial, text);
      else if (what == "=PointsText") EXPECT_EQ(w.PointsText, text);
      else if (what == "=NewMult") EXPECT_EQ(app->st.NewMultText, text);
      else EXPECT_EQ(m->find(what)->text(), text);
    }
  }
};

TEST_F(SaveStepsTest, Preparation) {
  const StepCase cases[] = {
      {"142", "W", "", "", {{"SerialNum", "7"}}, {{"SerialNum", "007"}}},
      {"112", "W", "", "", {{"SerialNum", "45"}, {"DXser", "HQ"}}, {{"SerialNum", "045"}, {"=NewMult", "HQ"}}},
      {"137", "W", "", "", {{"SerialNum", "1234"}}, {{"SerialNum", "1234"}}},
      {"142", "W", "", "", {{"SerialNum", "x7"}}, {{"SerialNum", "x7"}}},  // not a number: as typed
      {"126", "W", "MA", "", {{"TXExch", "MA"}, {"CN62", "X"}, {"Exchange", "ABC"}, {"DXser", "DE"}},
       {{"=SentExch", "MAX"}, {"Exchange", "ABCDE"}}},
      {"126", "W", "NY", "", {{"TXExch", "NY"}, {"Exchange", "ABCDEFG"}}, {{"=SentExch", "NY"}, {"Exchange", "ABCDE"}}},
      {"66", "W", "", "", {{"Exchange", "NM"}, {"Points", "2"}}, {{"Points", "2"}}},
      {"66", "W", "", "", {{"Exchange", "TX"}, {"Points", "2"}}, {{"Points", "5"}, {"=PointsText", "5"}}},
      {"88", "W", "", "", {{"Points", "7"}}, {{"Points", " "}, {"=PointsText", "7"}}},
      {"99", "W", "", "", {{"Points", "7"}}, {{"Points", " "}, {"=PointsText", " "}}},
      {"131", "W", "", "", {{"Exchange", "abc"}, {"DXser", ""}}, {{"Exchange", "NONE"}, {"DXser", "NONE"}, {"=Extra", "abc"}}},
      {"129", "W", "", "", {{"Exchange", "x"}, {"DXser", " "}}, {{"Exchange", "-"}}},
      {"133", "W", "", "", {{"Exchange", "ABCDE"}}, {{"Exchange", "AB"}, {"=Extra", "ABCDE"}}},
      {"40", "W", "", "YO", {{"Exchange", "12"}}, {{"Exchange", "YO"}, {"=Extra", "12"}}},
      {"71", "W", "", "", {{"Exchange", "fn20JK"}}, {{"Exchange", "FN20jk"}}},
      {"71", "W", "", "", {{"Exchange", "fn20"}}, {{"Exchange", "fn20"}}},
      {"07", "W", "", "", {{"Exchange", "fn20"}, {"Points", "0"}}, {{"Exchange", "FN2020"}, {"Points", "0  "}}},
      {"122", "W", "", "", {{"Report", "59"}, {"RXSer", "59"}, {"SchClass", "A"}}, {{"Report", "59 "}, {"RXSer", "59 A"}}},
      {"122", "W", "", "", {{"Report", "599"}}, {{"Report", "599"}}},
      {"12", "W", "", "", {{"Exchange", " ma "}, {"TXExch", "ABCDEFGH"}, {"Points", ""}, {"RXSer", " 5nn "}},
       {{"Exchange", "MA"}, {"=SentExch", "ABCDEF"}, {"Points", "0"}, {"RXSer", "5NN"}}},
      {"02", "W", "", "", {{"DXser", "AB"}}, {{"DXser", "AB  "}, {"=Extra", "AB  "}}},
      {"02", "DL", "", "", {{"SerialNum", "17"}, {"TXExch", "X"}}, {{"=SentExch", "17"}}},
  };
  for (const auto& c : cases) {
    arrange(c);
    SaveWork w;
    EXPECT_TRUE(s->Prepare(w)) << c.cn;
    check(c, w);
  }
}

TEST_F(SaveStepsTest, PreparationRefusesAnEmptyReceivedSerial) {
  for (const char* cn : {"01", "109"}) {
    arrange({cn, "W", "", "", {{"RXSer", ""}}, {}});
    SaveWork w;
    EXPECT_FALSE(s->Prepare(w));
    EXPECT_EQ(m->LastQ.caption(), "Not all fields have data entered !!");
  }
}

TEST_F(SaveStepsTest, RequiredFields) {
  struct Case {
    std::string cn, scratch;
    std::vector<std::string> empty;
    bool passes;
  };
  const Case cases[] = {
      {"09", "", {"Mode", "Exchange", "RXSer"}, true},
      {"206", "", {"Mode", "Exchange"}, true},
      {"12", "", {"Exchange"}, false},
      {"12", "", {"QDate"}, false},
      {"12", "", {"DXser"}, true},
      {"139", "", {"DXser"}, false},
      {"114", "", {"DXser", "RXSer", "Exchange"}, true},  // an unmarked station needs nothing
      {"114", "ON4", {"DXser"}, false},
      {"114", "ON4", {"Exchange"}, true},
      {"86", "", {"Exchange"}, true},
      {"271", "", {"RXSer"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cn);
    type("K1ABC", "5");
    m->DXser.setText("X");
    useContest(c.cn);
    lk->ScratchText = c.scratch;
    for (const auto& b : c.empty) m->find(b)->setText("");
    EXPECT_EQ(s->RequiredFields(), c.passes);
  }
}

TEST_F(SaveStepsTest, ScreenNoteMarksTheEmptyBoxes) {
  type("", "");
  m->QDate.setText("");
  EXPECT_FALSE(s->RequiredFields());
  EXPECT_EQ(m->Label3.backColor(), plat::colour::red);
  EXPECT_EQ(m->Xchange.backColor(), plat::colour::red);
  EXPECT_NE(m->Label1.backColor(), plat::colour::red);
  EXPECT_EQ(m->LastQ.alignment(), plat::Align::Center);
}

TEST_F(SaveStepsTest, LastChecks) {
  logQsos({{"20m", "CW", "K1AA", "1"}});
  app->st.LogLines[3] += std::string(79 - app->st.LogLines[3].size() - 3, ' ') + "ABC";
  const StepCase cases[] = {
      {"04", "W", "", "", {{"Exchange", "66EPA"}, {"LYear", "Y"}, {"TXExch", "T"}},
       {{"=Extra", "66"}, {"Exchange", "EPA"}, {"=SentExch", "YT"}}},
      {"15", "W", "", "", {{"DXser", "ABC"}, {"Band", "20m"}}, {{"=Extra", ""}}},
      {"15", "W", "", "", {{"DXser", "ABC"}, {"Band", "40m"}}, {{"=Extra", "ABC"}}},
      {"40", "DL", "", "", {{"Report", "599"}}, {{"=SentExch", "599"}}},
      {"40", "YO", "", "", {{"Report", "599"}}, {{"=SentExch", ""}}},
      {"145", "W", "", "DL", {{"Exchange", "14"}}, {{"=Extra", "14"}, {"Exchange", "DL"}}},
      {"254", "W", "", "", {{"Exchange", "TRC"}, {"TXExch", "X"}, {"DXser", "D1"}, {"Band", "40m"}},
       {{"Points", "10"}, {"=PointsText", "10"}, {"=Extra", "D1"}}},
  };
  for (const auto& c : cases) {
    arrange(c);
    SaveWork w;
    bool skip = false;
    EXPECT_TRUE(s->LastChecks(w, skip)) << c.cn;
    check(c, w);
  }
  arrange({"04", "W", "", "", {{"Exchange", "EPA"}}, {}});
  SaveWork w;
  bool skip = false;
  EXPECT_FALSE(s->LastChecks(w, skip));
  EXPECT_EQ(m->LastQ.caption(), "The YearSection is not the correct format !! 66EPA");
}

TEST_F(SaveStepsTest, DXBoxSkipsTheExchangeStep) {
  struct Case {
    std::string cn;
    int dxBoxCount;
    bool skip;
  };
  for (const Case& c : {Case{"25", 28, false}, Case{"25", 29, true}, Case{"29", 5, true}, Case{"30", 0, false},
                        Case{"36", 1, true}, Case{"33", 0, true}, Case{"12", 99, false}}) {
    useContest(c.cn);
    app->st.DXBoxCount = c.dxBoxCount;
    m->DXBox.setValue(1);
    m->Exchange.setText("X");
    SaveWork w;
    bool skip = false;
    s->LastChecks(w, skip);
    EXPECT_EQ(skip, c.skip) << c.cn << " " << c.dxBoxCount;
  }
}

TEST_F(SaveStepsTest, ExchangeStep) {
  const StepCase cases[] = {
      {"90", "W", "", "", {{"Exchange", "none"}}, {{"Exchange", " "}}},
      {"164", "F", "", "DL", {{"Exchange", "12"}, {"TXExch", "75"}}, {{"Exchange", "DL"}, {"=Extra", "12"}, {"=SentSerial", "75"}}},
      {"164", "F", "", "F", {{"Exchange", "12"}, {"TXExch", "75"}}, {{"Exchange", "12"}, {"=SentSerial", "75"}}},
      {"164", "DL", "", "F", {{"Exchange", "12"}, {"SerialNum", "9"}}, {{"Exchange", "12"}, {"=SentSerial", "9"}}},
      {"165", "GM", "", "DL", {{"Exchange", "12"}, {"TXExch", "AB"}}, {{"Exchange", "DL"}, {"=SentSerial", "AB"}}},
      {"165", "DL", "", "G", {{"Exchange", "12"}, {"SerialNum", "3"}}, {{"Exchange", "G"}, {"=SentSerial", "3"}}},
      {"119", "W", "", "", {{"Exchange", "A"}, {"DXser", "B"}}, {{"Exchange", "B"}, {"DXser", "A"}}},
      {"119", "W", "", "", {{"Exchange", "A"}, {"DXser", ""}}, {{"Exchange", "A"}, {"DXser", ""}}},
      {"258", "W", "", "", {{"Exchange", "A"}, {"DXser", "B"}}, {{"Exchange", "B"}, {"DXser", "B"}, {"=Extra", "A"}}},
      {"144", "W", "OH", "W", {{"Exchange", "ABC"}, {"DXser", "X"}}, {{"=SentSerial", ""}, {"Exchange", "X-ABC"}, {"DXser", "X-ABC"}}},
      {"144", "DL", "DX", "DX", {{"Exchange", "ABC"}, {"DXser", "X"}}, {{"=SentSerial", "DL"}, {"DXser", ""}}},
      {"202", "W", "", "OE", {{"Exchange", "W1"}}, {{"Exchange", "OE"}}},
      {"199", "W", "", "", {{"DXser", "M1"}}, {{"=NewMult", "M1"}}},
  };
  for (const auto& c : cases) {
    arrange(c);
    SaveWork w;
    s->ExchangeStep(w);
    check(c, w);
  }
  arrange({"167", "DL", "", "HB", {{"Exchange", "ABCDEFGH"}, {"TXExch", "T"}}, {}});
  lk->OwnContinent = "EU";
  SaveWork w;
  s->ExchangeStep(w);
  EXPECT_EQ(w.ExtraText, "ABCDEF");
  EXPECT_EQ(w.SentSerial, "T");
  EXPECT_EQ(m->Exchange.text(), "HB");
  arrange({"202", "W", "", "OE", {{"Exchange", "W1"}}, {}});
  s->ExchangeStep(w);
  EXPECT_EQ(app->st.WorkFields[15], "W1");
  arrange({"202", "W", "", "DL", {{"Exchange", "W1"}}, {}});
  s->ExchangeStep(w);
  EXPECT_EQ(app->st.WorkFields[15], "");
}

// A station outside W and VE sends a number where W and VE stations send
// their state or province (CQ 160 its CQ zone, the RTTY Roundup its
// serial): a number typed where the look-up put the country goes to the
// extra column and the exchange takes the country back, as the look-up
// writes it (also where the DX box held the same number); anything else
// stays as typed.
TEST_F(SaveStepsTest, DxNumberTypedOverTheCountry) {
  {
    std::ofstream pre(dir / "dxcc_pre.dat", std::ios::binary);
    pre << "K.W.N[USA]<NA>08   W\r\nVE.VA[Canada]<NA>04  VE\r\nPA.PD[Netherlands]<EU>27 PA!\r\n"
           "JA[Japan]<AS>45  JA\r\nKL7[Alaska]<NA>01 KL7\r\n";
  }
  lk->refreshFiles();
  struct Case {
    const char* cn;
    const char* call;
    const char* typed;
    const char* extraBefore;  // what the DX box's step left in the extra column
    const char* exchange;
    const char* extra;
  };
  const Case cases[] = {
      {"16", "PA3ABC", "14", "", "PA!", "14"},   {"16", "JA1ABC", "25", "", "JA", "25"},
      {"16", "KL7ABC", "1", "", "AK", "1"},      {"16", "PA3ABC", "PA!", "", "PA!", ""},
      {"16", "PA3ABC", "41", "", "41", ""},      {"16", "K5ZD", "14", "", "14", ""},
      {"16", "VE3AAA", "4", "", "4", ""},        {"10", "PA3ABC", "001", "", "PA!", "001"},
      {"10", "JA1ABC", "1234", "", "JA", "1234"}, {"10", "PA3ABC", "12345", "", "12345", ""},
      {"10", "PA3ABC", "3", "7", "3", "7"},      {"10", "K5ZD", "12", "", "12", ""},
      // The same number typed in the DX box too: the country comes back.
      {"10", "PA3ABC", "7", "7", "PA!", "7"},    {"16", "JA1ABC", "25", "25", "JA", "25"},
      {"15", "PA3ABC", "14", "", "14", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cn) + " " + c.call + " " + c.typed);
    arrange({c.cn, "W", "MA", "", {{"CallSign", c.call}, {"Exchange", c.typed}}, {}});
    SaveWork w;
    w.ExtraText = c.extraBefore;
    s->ExchangeStep(w);
    EXPECT_EQ(m->Exchange.text(), c.exchange);
    EXPECT_EQ(w.ExtraText, c.extra);
  }
}

// NAQCC: a DX station sends "DX" where W and VE stations send their state
// or province, and its country counts: the exchange takes back the country
// as the look-up writes it (its "!" keeping Belgium's ON apart from
// Ontario); a W station's "DX" and anything else stay as typed.
TEST_F(SaveStepsTest, DxSpcTypedOverTheCountry) {
  {
    std::ofstream pre(dir / "dxcc_pre.dat", std::ios::binary);
    pre << "K.W.N[USA]<NA>08   W\r\nVE.VA[Canada]<NA>04  VE\r\nON.OO[Belgium]<EU>27 ON!\r\n"
           "JA[Japan]<AS>45  JA\r\n";
  }
  lk->refreshFiles();
  struct Case {
    const char* call;
    const char* typed;
    const char* exchange;
  };
  const Case cases[] = {
      {"ON4ABC", "DX", "ON!"}, {"JA1ABC", "dx", "JA"}, {"K5ZD", "DX", "DX"},
      {"VE3AAA", "ON", "ON"},  {"ON4ABC", "ON!", "ON!"}, {"JA1ABC", "JA", "JA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + c.typed);
    arrange({"191", "W", "MA", "", {{"CallSign", c.call}, {"Exchange", c.typed}}, {}});
    SaveWork w;
    s->ExchangeStep(w);
    EXPECT_EQ(m->Exchange.text(), c.exchange);
  }
}

TEST_F(SaveStepsTest, CountAndSentColumns) {
  const StepCase cases[] = {
      {"47", "PA", "", "", {{"Exchange", "E"}, {"DXser", "D"}, {"Report", "599"}}, {{"=Extra", "E"}, {"Exchange", "D"}, {"=SentSerial", "599"}, {"=SentExch", "SEC"}}},
      {"47", "DL", "", "", {{"SerialNum", "4"}}, {{"=SentSerial", "4"}}},
      {"132", "DL", "", "", {{"Report", "599"}}, {{"=SentSerial", "599"}}},
      {"132", "F", "", "", {{"Report", "599"}, {"SerialNum", "4"}}, {{"=SentSerial", "4"}, {"=SentExch", "599"}}},
      {"89", "EA8", "", "", {{"Report", "599"}, {"TXExch", "T"}}, {{"=SentSerial", "599"}, {"=SentExch", "T"}}},
      {"89", "W", "", "", {{"Report", "599"}, {"SerialNum", "4"}}, {{"=SentSerial", "4"}, {"=SentExch", "599"}}},
      {"102", "W", "", "", {{"Report", "59"}}, {{"=SentSerial", "59"}}},
      {"105", "W", "", "", {{"Report", "59"}, {"SerialNum", "4"}}, {{"=SentSerial", "4"}}},
      {"134", "W", "", "", {{"RXSer", "1234"}}, {{"=NewMult", "1234"}, {"RXSer", ""}}},
      {"09", "W", "", "", {{"Grid", "FN20"}, {"GSquare", ""}}, {{"=NewMult", "FN20"}, {"=Extra", ""}, {"=PointsText", ""}}},
      {"08", "W", "", "", {{"SerialNum", "4"}}, {{"=SentSerial", ""}}},
  };
  app->st.StationSetup[7] = "SEC";
  for (const auto& c : cases) {
    arrange(c);
    SaveWork w;
    s->CountAndSentColumns(w);
    check(c, w);
  }
  EXPECT_EQ(app->st.QSOCount, 11);
  EXPECT_EQ(m->Label15.caption(), "11");
  useContest("106");
  m->Contest.setText("2026 Other Title");
  SaveWork w;
  s->CountAndSentColumns(w);
  EXPECT_EQ(app->st.ContestName, "2026 Other Title");
}

TEST_F(SaveStepsTest, PreSave) {
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"OH!", "OH"}, {"PA!", "PA"}, {"HI!", "HI"}, {"oh!", "oh!"}, {"OH", "OH"}}) {
    useContest("128");
    m->DXser.setText(from);
    s->PreSave();
    EXPECT_EQ(m->DXser.text(), to);
  }
  struct Case {
    std::string cn, tx, title;
  };
  for (const Case& c : {Case{"121", "000", " What`s your 070 Number?"}, Case{"265", "0001", ""},
                        Case{"208", "0001", " What`s your area code ?"}, Case{"208", "000", " What`s your area code ?"},
                        Case{"12", "000", ""}}) {
    fp.dialogs.boxes.clear();
    useContest(c.cn);
    m->TXExch.setText(c.tx);
    s->PreSave();
    if (c.title.empty()) {
      EXPECT_TRUE(fp.dialogs.boxes.empty()) << c.cn;
    } else {
      ASSERT_EQ(fp.dialogs.boxes.size(), 1u) << c.cn;
      EXPECT_EQ(fp.dialogs.boxes[0].title, c.title);
      EXPECT_EQ(m->TXExch.text(), c.tx);
    }
  }
}

TEST(Points252, Table) {
  struct Case {
    const char *s, *x, *p;
  };
  for (const Case& c : {Case{"2000", "2000", "0"}, Case{"2000", "2001", "1"}, Case{"2000", "5000", "1"},
                        Case{"2000", "5001", "5"}, Case{"2001", "2000", "1"}, Case{"2001", "2001", "5"},
                        Case{"5", "abc", "0"}, Case{"2500", "abc", "1"}, Case{"12x", "6000", "5"}})
    EXPECT_EQ(points252(c.s, c.x), c.p) << c.s << " " << c.x;
}

}  // namespace
}  // namespace tov::save::testing
