// The received-exchange box on a headless entry line: its fixed steps, the
// rule groups by contest, the exit stage and the caption colours.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "logger/exchange/exchange.h"
#include "logger/lookup/lookup.h"
#include "logger/save/save.h"
#include "platform/control.h"
#include "platform/services.h"
#include "save/save_fixture.h"

namespace tov::exchange::testing {
namespace {

class ExchangeBoxTest : public save::testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    m->show();
    m->Grid.setVisible(false);
    m->DXser.setVisible(false);
  }

  // A QSO typed up to the exchange box, then `key` pressed in the box.
  int press(const std::string& cn, const std::string& text, int key = 13) {
    useContest(cn);
    m->Exchange.setText(text);
    m->Exchange.setFocus();
    int k = key;
    m->Exchange_KeyPress(k);
    return k;
  }
  void typeQso(const std::string& call, const std::string& points = "1") {
    type(call, "");
    m->Points.setText(points);
  }
  void writeList(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream f(dir / name, std::ios::binary);
    for (const auto& l : lines) f << l << "\r\n";
  }
  std::vector<std::string> prompts() const {
    std::vector<std::string> v;
    for (const auto& b : fp.dialogs.boxes) v.push_back(b.text);
    return v;
  }
  const plat::fake::ShownBox& lastBox() const { return fp.dialogs.boxes.back(); }
  lookup::Lookup& look() { return app->mod<lookup::Lookup>(); }
};

// ---- the fixed steps -----------------------------------------------------------

TEST_F(ExchangeBoxTest, KeysOtherThanEnterAndSpaceAreTyping) {
  typeQso("K1ABC");
  for (int key : {int{'a'}, int{'5'}, 8}) {
    EXPECT_EQ(press("01", " ep ", key), key);
    EXPECT_EQ(m->Exchange.text(), " ep ");
  }
  EXPECT_EQ(press("01", " ep ", 32), 0);
  EXPECT_EQ(m->Exchange.text(), "EPA");
}

TEST_F(ExchangeBoxTest, EmptyBoxIsRefusedExceptByTheEarlyRoutes) {
  typeQso("K1ABC");
  EXPECT_EQ(press("01", ""), 0);
  EXPECT_EQ(m->Exchange.text(), "");
  EXPECT_TRUE(m->Exchange.hasFocus());
  EXPECT_EQ(s->SavesDone, 0);

  typeQso("K1ABC");
  press("170", "");
  EXPECT_EQ(m->Exchange.text(), "");
  EXPECT_TRUE(m->cmdSave.hasFocus());

  typeQso("K1ABC");
  press("90", "");
  EXPECT_EQ(m->Exchange.text(), "NONE");
  EXPECT_TRUE(m->cmdSave.hasFocus());

  typeQso("K1ABC");
  press("99", "");
  EXPECT_TRUE(m->cmdSave.hasFocus());

  // Contests 123, 255, 192 and 09 go to Grid whatever DXser shows.
  m->Grid.setVisible(true);
  m->DXser.setVisible(true);
  for (const char* cn : {"123", "255", "192", "09"}) {
    SCOPED_TRACE(cn);
    typeQso("K1ABC");
    press(cn, "abc");
    EXPECT_EQ(m->Exchange.text(), "ABC");
    EXPECT_TRUE(m->Grid.hasFocus());
  }
}

TEST_F(ExchangeBoxTest, Contest85TakesSpaceAsTextAndAcceptsAnEmptyBox) {
  typeQso("K1ABC");
  EXPECT_EQ(press("85", "n0 call", 32), 32);
  EXPECT_EQ(m->Exchange.text(), "n0 call");

  typeQso("K1ABC");
  press("85", "");
  EXPECT_EQ(m->Exchange.text(), "N/A");
  EXPECT_TRUE(m->cmdSave.hasFocus());

  // The Space accepting the empty box is not typed into i
  typeQso("K1ABC");
  EXPECT_EQ(press("85", "", 32), 0);
  EXPECT_EQ(m->Exchange.text(), "n/a");
  EXPECT_TRUE(m->cmdSave.hasFocus());
}

TEST_F(ExchangeBoxTest, LongExchangeIsCutTo12ExceptInContest85) {
  typeQso("K1ABC");
  press("12", "ABCDEFGHIJKLMNO");
  EXPECT_EQ(m->Exchange.text(), "ABCDEFGHIJKL");
  typeQso("K1ABC");
  press("85", "ABCDEFGHIJKLMNO");
  EXPECT_EQ(m->Exchange.text(), "ABCDEFGHIJKLMNO");
}

// ---- the exit stage -------------------------------------------------------------

TEST_F(ExchangeBoxTest, ExitTableUnderManualAndAuto) {
  struct Case {
    bool grid, dxser, dxserEnabled, autoAcc;
    const char* focus;  // "Grid", "DXser", "cmdSave" or "" (saved)
  };
  const Case cases[] = {
      {true, false, true, false, "Grid"},     {true, false, true, true, "Grid"},
      {true, true, false, true, "Grid"},      {false, true, true, false, "DXser"},
      {true, true, true, true, "DXser"},      {false, false, true, false, "cmdSave"},
      {false, false, true, true, ""},         {false, true, false, false, "cmdSave"},
      {false, true, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.focus) + (c.autoAcc ? " auto" : " manual"));
    const int saves = s->SavesDone;
    typeQso("K1ABC");
    m->Grid.setVisible(c.grid);
    m->DXser.setVisible(c.dxser);
    m->DXser.setEnabled(c.dxserEnabled);
    m->mMan.setChecked(!c.autoAcc);
    m->mAuto.setChecked(c.autoAcc);
    press("12", "ma");
    const std::string focus = c.focus;
    EXPECT_EQ(s->SavesDone, saves + (focus.empty() ? 1 : 0));
    EXPECT_EQ(m->Grid.hasFocus(), focus == "Grid");
    EXPECT_EQ(m->DXser.hasFocus(), focus == "DXser");
    if (!focus.empty()) {
      EXPECT_EQ(m->cmdSave.hasFocus(), focus == "cmdSave");
    }
  }
}

TEST_F(ExchangeBoxTest, Contest140SavesOncePerEnterUnderAuto) {
  m->Grid.setVisible(true);  // the exit table is not asked in 140
  m->mMan.setChecked(false);
  m->mAuto.setChecked(true);
  typeQso("K1ABC");
  press("140", "ma");
  EXPECT_EQ(s->SavesDone, 1);
  typeQso("K2ABC");
  press("140", "ma");
  EXPECT_EQ(s->SavesDone, 2);
}

TEST_F(ExchangeBoxTest, AcceptanceFromAPendingEventOfALookupIsIgnored) {
  typeQso("K1ABC");
  lookup::Lookup::BusyGuard busy(look());
  EXPECT_EQ(press("01", "ep"), 0);
  EXPECT_EQ(m->Exchange.text(), "ep");
}

TEST_F(ExchangeBoxTest, CaptionColoursFollowTheFocus) {
  m->Label3.setBackColor(plat::colour::red);
  m->Exchange_GotFocus();
  EXPECT_EQ(m->Xchange.backColor(), plat::colour::red);
  for (auto* l : {&m->Label3, &m->Label11, &m->GridLabel, &m->DXLabel})
    EXPECT_EQ(l->backColor(), plat::colour::lightCyan);
  m->Exchange_LostFocus();
  EXPECT_EQ(m->Xchange.backColor(), plat::colour::lightCyan);
}

// ---- the rules by contest -----------------------------------------------------------

struct RuleCase {
  const char* cn;
  const char* text;
  const char* wantText;
  const char* wantPoints;  // nullptr: not checked
  const char* wantDXser;   // nullptr: not checked
  const char* wantPrompt;  // "": no message box
  bool focusKept;          // the handler ended in the box
  std::function<void()> setup = nullptr;
};

class ExchangeRulesTest : public ExchangeBoxTest {
 protected:
  void run(const RuleCase& c) {
    SCOPED_TRACE(std::string(c.cn) + " " + c.text);
    freshLogger();
    m->show();
    m->Grid.setVisible(false);
    m->DXser.setVisible(false);
    fp.dialogs.boxes.clear();
    typeQso("K1ABC", "1");
    m->TXExch.setText("");
    m->DXser.setText("");
    if (c.setup) c.setup();
    press(c.cn, c.text);
    EXPECT_EQ(m->Exchange.text(), c.wantText);
    if (c.wantPoints) {
      EXPECT_EQ(m->Points.text(), c.wantPoints);
    }
    if (c.wantDXser) {
      EXPECT_EQ(m->DXser.text(), c.wantDXser);
    }
    const std::string want = c.wantPrompt;
    if (want.empty())
      EXPECT_TRUE(fp.dialogs.boxes.empty()) << prompts().front();
    else
      ASSERT_EQ(prompts(), std::vector<std::string>{want});
    EXPECT_EQ(m->Exchange.hasFocus(), c.focusKept);
    EXPECT_EQ(s->SavesDone, 0);
  }
  std::function<void()> own(const char* tx) {
    return [this, tx] { m->TXExch.setText(tx); };
  }
};


TEST_F(ExchangeRulesTest, GroupsAToC) {
  auto special = [this] {
    std::ofstream(dir / "lookup_settings.dat") << "SPECIAL236=K1ABC\n";
    look().refreshFiles();
  };
  const RuleCase cases[] = {
      {"236", "", "-", "5", nullptr, "", false, special},
      {"236", "m123", "M123", "2", nullptr, "", false},
      {"236", "123", "123", "1", nullptr, "", false},
      {"54", "belk", "BEL", nullptr, nullptr, "", false},
      {"54", "hils", "HILS", nullptr, nullptr, "", false},
      {"54", "belk", "BELK", nullptr, nullptr, "", false, [this] { m->DXBox.setValue(1); }},
      {"216", "fh01", "FH01", nullptr, nullptr, "Use the FH0001 format...", true},
      {"215", "epc01", "EPC01", "5", nullptr, "Use the 8-character format EPC00001", true},
      {"215", "epc00001", "EPC00001", "5", nullptr, "", false},
      {"41", "12/zh", "12ZH", nullptr, nullptr,
       "Do not use the slash! Enter the number \r\nand mult as one entry - 12ZH", true},
      {"254", "trx", "TRX", "1", nullptr, "", false},
  };
  for (const auto& c : cases) run(c);
}

TEST_F(ExchangeRulesTest, MessageBoxTitlesAndButtons) {
  typeQso("K1ABC");
  press("04", "7EPA");
  EXPECT_EQ(lastBox().title, " Invalid entry...");
  EXPECT_EQ(lastBox().icon(), plat::mb::Exclamation);
  press("41", "12/ZH");
  EXPECT_EQ(lastBox().title, " No slash...");
  EXPECT_EQ(lastBox().icon(), plat::mb::Exclamation);
  press("215", "EPC1");
  EXPECT_EQ(lastBox().title, "Maintain EPC##### format...");
  press("105", "012QRP");
  EXPECT_EQ(lastBox().text, "Use a / to separate the serial # and category...");
  EXPECT_EQ(lastBox().title, App::kTitle);
  EXPECT_EQ(lastBox().buttons(), plat::mb::OKOnly);
}

TEST_F(ExchangeRulesTest, SpecialEventQuestionOnAnEmptyBox) {
  typeQso("K9XYZ");
  fp.dialogs.msgAnswers = {plat::mb::No};
  press("236", "");
  EXPECT_EQ(lastBox().text, "Is this QSO with Special Events station ?");
  EXPECT_EQ(lastBox().title, " SES or HQ station ?");
  EXPECT_EQ(lastBox().style, plat::mb::YesNo | plat::mb::DefaultButton2);
  EXPECT_EQ(m->Exchange.text(), "");
  EXPECT_TRUE(m->Exchange.hasFocus());

  fp.dialogs.msgAnswers = {plat::mb::Yes};
  press("236", "");
  EXPECT_EQ(m->Exchange.text(), "-");
  EXPECT_EQ(m->Points.text(), "3");
  EXPECT_TRUE(m->cmdSave.hasFocus());
}

TEST_F(ExchangeRulesTest, GroupE) {
  auto ownPrefix = [this](const char* p, const char* callPrefix) {
    return [this, p, callPrefix] {
      app->st.StationSetup[kStationPrefix] = p;
      look().CallPrefix = callPrefix;
    };
  };
  auto call = [this](const char* c, const char* prefix = "") {
    return [this, c, prefix] {
      m->CallSign.setText(c);
      look().CallPrefix = prefix;
    };
  };
  auto loc = [this](const char* own, const char* band) {
    return [this, own, band] {
      app->st.StationSetup[kStationLocator] = own;
      m->Band.setText(band);
    };
  };
  const char* year = "Enter a 2-digit year";
  const char* slash = "Use a / to separate the serial # and category...";
  const RuleCase cases[] = {
      {"156", "fn20jk", "FN20", nullptr, nullptr, "", false},
      {"04", "72epa", "72EPA", nullptr, nullptr, "", false},
      {"04", "85ep", "85EPA", nullptr, nullptr, "", false},
      {"04", "7EPA", "7EPA", nullptr, nullptr, year, true},
      {"04", "723EPA", "723EPA", nullptr, nullptr, year, true},
      {"04", "729EPA", "729EPA", nullptr, nullptr, year, true},
      {"04", "72E", "72E", nullptr, nullptr, "", true},
      {"244", "mar", "AZMAR", nullptr, nullptr, "", false},
      {"239", "zz12", "ZZ12", "0", nullptr, "", false, own("ZZ")},
      {"239", "ab12", "AB12", "12", nullptr, "", false, own("ZZ")},
      {"233", "abcdefghijkl", "ABCDEFGHIJ", nullptr, nullptr, "", false},
      {"126", "mdxma", "MDXMA", nullptr, "MA", "", false},
      {"133", "ny", "NY", "5", nullptr, "", true, own("PA")},
      {"133", "ny", "NY", "1", nullptr, "", false, own("NY001")},
      {"112", "5hq", "005", "25", "HQ", "", false},
      {"112", "12", "012", nullptr, nullptr, "", false},
      {"105", "012/qro", "012/QRO", "3", nullptr, "", false, own("QRP")},
      {"105", "012/qro", "012/QRO", "0", nullptr, "", false, own("QRO")},
      {"105", "012/vlp", "012/VLP", "6", nullptr, "", false, own("VLP")},
      {"105", "012/qro", "012/QRO", "1", nullptr, "", false, own("LP")},
      {"105", "012/lp", "012/LP", "1", nullptr, "", false, own("QRO")},
      {"105", "012qrp", "012QRP", nullptr, nullptr, slash, true, own("QRP")},
      {"153", "012/qrp", "012/QRP", "3", nullptr, "", false, own("VLP")},
      {"153", "012/lp", "012/LP", "2", nullptr, "", false, own("VLP")},
      {"153", "012/qro", "012/QRO", "0", nullptr, "", false, own("QRO")},
      // A Swiss station's canton is taken alone, as it is sent since 2017;
      // an older exchange's serial before the canton goes to the serial box.
      {"41", "12zh", "ZH", nullptr, "12", "", false, ownPrefix("DL", "HB")},
      {"41", "5zh", "ZH", nullptr, "5", "", false, ownPrefix("DL", "HB")},
      {"41", "zh", "ZH", nullptr, "", "", false, ownPrefix("DL", "HB")},
      {"41", "z", "Z", nullptr, "", "", true, ownPrefix("DL", "HB")},
      {"41", "zh", "ZH", nullptr, "", "", false, ownPrefix("HB", "HB")},
      {"41", "z", "Z", nullptr, "", "", true, ownPrefix("HB", "HB")},
      {"41", "12zh", "12ZH", nullptr, "", "", false, ownPrefix("HB", "DL")},
      {"44", "123m", "M", nullptr, "123", "", false, call("EA1ABC", "EA")},
      {"44", "123m", "-", nullptr, "123", "", false, call("DL1ABC", "DL")},
      {"44", "m", "", nullptr, "M", "", false, call("EA1ABC", "EA")},
      {"159", "1", "1", nullptr, "", "", true},
      {"202", "12w", "12W", nullptr, "", "", false, call("DL1ABC", "DL")},
      {"202", "12w", "W", nullptr, "12", "", false, call("OE1ABC", "OE")},
      {"39", "mi", "*MI", nullptr, nullptr, "", false, call("I1ABC")},
      {"39", "*mi", "*MI", nullptr, nullptr, "", false, call("I1ABC")},
      {"39", "mi", "MI", nullptr, nullptr, "", false, call("DL1ABC")},
      {"98", "li", "*LI", nullptr, nullptr, "", false, call("CT1ABC")},
      {"195", "mi01", "MI01", nullptr, nullptr, "", false,
       [this] { writeList("sezioni.txt", {"MI01 Milano"}); }},
      {"195", "mi1", "MI1", nullptr, nullptr, "", true},
      {"07", "fn20jk", "FN20jk", nullptr, nullptr, "", false},
      {"07", "fn20", "FN20", nullptr, nullptr, "", true},
      {"71", "5", "5", nullptr, nullptr, "", false},
      {"88", "fn20ab", "FN20ab", "30", nullptr, "", false, loc("FN20JK", "1296")},
      {"88", "fn20ab", "FN20ab", "250", nullptr, "", false, loc("FN20JK", "144")},
      {"88", "fn21ab", "FN21ab", "", nullptr, "", false, loc("FN20JK", "1296")},
      {"72", "fn20", "FN20", "1", nullptr, "", false, loc("FN20JK", "160m")},
      {"69", "jn45ab", "JN45ab", "1", nullptr, "", false, loc("JN45AB", "50")},
      {"63", "jn4", "JN4", nullptr, nullptr, "", true},
      {"70", "5", "05", nullptr, nullptr, "", false},
      {"70", "123", "123", nullptr, nullptr, "", true},
      {"15", "5", "05", nullptr, nullptr, "", false},
      {"189", "123", "123", nullptr, nullptr, "", true},
      {"254", "5", "05", "1", nullptr, "", false},
      {"13", "iaru", "IARU", "1", nullptr, "", false},
      {"65", "md", "MD", "3", nullptr, "", false, [this] {
         m->Mode.setText("CW");
         m->RXSer.setText("MOB");
       }},
      {"65", "md", "MD", "1", nullptr, "", false, [this] {
         m->Mode.setText("PH");
         m->RXSer.setText("STD");
       }},
  };
  for (const auto& c : cases) run(c);
}

TEST_F(ExchangeRulesTest, BeepsKeepTheFocus) {
  for (auto [cn, text, tx] : {std::tuple{"133", "NY", "PA"}, {"195", "MI1", ""}, {"70", "123", ""},
                              {"183", "123", ""}}) {
    SCOPED_TRACE(cn);
    typeQso("K1ABC");
    m->TXExch.setText(tx);
    const int beeps = fp.dialogs.beeps;
    press(cn, text);
    EXPECT_EQ(fp.dialogs.beeps, beeps + 1);
    EXPECT_TRUE(m->Exchange.hasFocus());
  }
}

TEST_F(ExchangeRulesTest, NonDXStationIsSavedAtOnceInContests02And10) {
  m->mMan.setChecked(false);
  m->mAuto.setChecked(true);
  m->Grid.setVisible(true);  // the save comes before the exit table
  typeQso("K1ABC");
  press("10", "ma");
  EXPECT_EQ(s->SavesDone, 1);

  typeQso("DL1ABC");
  app->st.lookupMark() = "DX";
  press("10", "001");
  EXPECT_EQ(s->SavesDone, 1);
  EXPECT_TRUE(m->Grid.hasFocus());
}

TEST_F(ExchangeRulesTest, Contest152DoublesOnce) {
  typeQso("DL1ABC", "3");
  press("152", "015/a");
  EXPECT_EQ(m->Points.text(), "6");
  press("152", "015/A");
  EXPECT_EQ(m->Points.text(), "6");
  press("152", "015/B");
  EXPECT_EQ(m->Points.text(), "3");
  press("152", "015/A");
  EXPECT_EQ(m->Points.text(), "6");

  // A new QSO starts from its own points.
  typeQso("DL2ABC", "6");
  press("152", "015/A");
  EXPECT_EQ(m->Points.text(), "12");
  press("152", "015A");
  EXPECT_EQ(lastBox().text, "Use a / to separate the serial # and category...");
  EXPECT_EQ(m->Points.text(), "12");
}

TEST_F(ExchangeRulesTest, CountyHunters) {
  typeQso("K1ABC");
  press("175", "dx");
  EXPECT_EQ(m->Points.text(), "5");
  EXPECT_EQ(m->PACoun.caption(), "US Co`s");
  EXPECT_TRUE(m->cmdSave.hasFocus());

  typeQso("K1ABC");
  press("175", "ma");
  EXPECT_EQ(m->PACoun.caption(), "MA Co`s");
  EXPECT_TRUE(m->Exchange.hasFocus());

  typeQso("VE3ABC");
  look().CallPrefix = "VE";
  press("62", "on");
  EXPECT_EQ(m->Points.text(), "1");
  EXPECT_TRUE(m->cmdSave.hasFocus());

  typeQso("");
  press("62", "maess");
  EXPECT_TRUE(m->CallSign.hasFocus());
}

// ---- contest 142: DIE islands and serials -------------------------------------------

TEST_F(ExchangeRulesTest, DieIslandsAndSerials) {
  writeList("die_list.dat", {"\"E-066 Isla de Ons\",\"E-067 Sálvora\""});
  writeList("diei_lst.dat", {"TF-001 Heimaey"});
  typeQso("EA1ABC");
  press("142", "e066");
  EXPECT_EQ(m->Exchange.text(), "E-066");
  EXPECT_EQ(m->Contest.text(), "E-066 Isla de Ons");
  // A new log before its first save: the missing previous line reads empty.
  EXPECT_EQ(m->Points.text(), "5");

  press("142", "tf001");
  EXPECT_EQ(m->Exchange.text(), "TF-001");
  EXPECT_EQ(m->Contest.text(), "TF-001 Heimaey");

  m->Contest.setText("Contest");
  press("142", "012");
  EXPECT_EQ(m->Exchange.text(), "012");
  EXPECT_EQ(m->Points.text(), "2");
  EXPECT_EQ(m->Contest.text(), "Contest");

  press("142", "1234");
  EXPECT_EQ(m->Exchange.text(), "1-234");

  press("142", "E999");
  EXPECT_EQ(m->Contest.text(), "Island not found...");
  EXPECT_TRUE(m->cmdSave.hasFocus());
}

TEST_F(ExchangeRulesTest, DieListMissingIsReportedAndEndsTheHandler) {
  typeQso("EA1ABC");
  press("142", "E066");
  EXPECT_EQ(m->Contest.text(), "Data file [ die_list.dat ] not found...");
  EXPECT_EQ(m->Exchange.text(), "E066");
  EXPECT_TRUE(m->Exchange.hasFocus());
}

TEST_F(ExchangeRulesTest, FirstIslandAfterAFullPreviousLineScores2) {
  writeList("diei_lst.dat", {"TF-001 Heimaey"});
  logQsos({{"20m", "CW", "EA1AAA", "12345"}, {"20m", "CW", "EA1AAB", "12345"}});
  app->st.LogLines[3] += std::string(60, ' ');
  app->st.LogLines[3].replace(39, 5, "E-066");
  typeQso("EA1ABC");
  press("142", "TF001");
  EXPECT_EQ(m->Points.text(), "2");
}

}  // namespace
}  // namespace tov::exchange::testing
