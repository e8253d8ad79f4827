#include "entry_fixture.h"

#include <fstream>

#include "logger/lookup/lookup.h"
#include "platform/files.h"

namespace tov::entry::testing {
namespace {

class CallRules : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    m->RXSer.setVisible(true);
    m->RXSer.setEnabled(true);
    m->Exchange.setVisible(true);
    m->Exchange.setEnabled(true);
    m->SerialNum.setVisible(true);
    m->SerialNum.setEnabled(true);
  }
};

// One entered call and the box the contest's rule fills.
struct BoxCase {
  const char* contest;
  const char* call;
  const char* mode;
  const char* band;
  const char* box;
  const char* value;
};

TEST_F(CallRules, EnteredCallFillsTheBoxes) {
  const BoxCase cases[] = {
      {"253", "K1AB/ROK", "PH", "20m", "Points", "2"},  {"253", "K1AB", "PH", "20m", "Points", "1"},
      {"65", "K3AA", "PH", "20m", "RXSer", "STD"},      {"65", "K3AA/M", "PH", "20m", "RXSer", "MOB"},
      {"65", "K3AA/T", "PH", "20m", "RXSer", "TEC"},    {"62", "K3AA/M", "PH", "20m", "Points", "15"},
      {"62", "K3AA", "PH", "20m", "Points", "1"},       {"168", "K3AA/M", "PH", "20m", "Points", "3"},
      {"60", "K3AA/M", "PH", "20m", "Points", "2"},     {"60", "K3AA/M", "CW", "20m", "Points", "3"},
      {"144", "K8AA/QRP", "PH", "20m", "Points", "3"},  {"144", "K8AA", "CW", "20m", "Points", "2"},
      {"55", "KH6AA", "RTY", "160m", "Points", "3"},    {"55", "KH6AA", "PH", "50", "Points", "9"},
      {"16", "VE3ABC", "CW", "160m", "Exchange", "ON"}, {"16", "VY2AB", "CW", "160m", "Exchange", "PEI"},
      {"215", "DL1AB", "CW", "20m", "Points", "1"},     {"227", "DL1AB", "CW", "20m", "Points", "1"},
      {"227", "DL1AB", "CW", "20m", "Exchange", "-"},   {"222", "K1AB", "CW", "20m", "SerialNum", "599"},
      {"222", "K1AB", "CW", "20m", "Grid", "599"},      {"172", "JA1AB", "CW", "160m", "Points", "1"},
      {"258", "W1AB", "CW", "20m", "Points", "2"},
  };
  for (const auto& c : cases) {
    freshLogger();
    contest(c.contest);
    m->Band.setText(c.band);
    m->Mode.setText(c.mode);
    m->Points.setText("9");
    enter(c.call);
    EXPECT_EQ(m->get(c.box).text(), c.value) << c.contest << " " << c.call << " " << c.box;
  }
}

TEST_F(CallRules, SpecialStationsAreReadFromTheSettingsFile) {
  auto& lk = app->mod<lookup::Lookup>();
  lk.CheckIntervalMs = 0;
  const auto writeSettings = [&](const std::string& text) {
    std::ofstream(dir / "lookup_settings.dat", std::ios::binary) << text;
  };
  writeSettings("# this year's stations\nCLUB222 = k9club\nBONUS179=VE2BON\r\nSPECIAL236=I0SPC\n");
  struct Case {
    const char* contest;
    const char* call;
    const char* points;
  };
  for (const Case& c : {Case{"222", "K9CLUB", "25"}, Case{"179", "VE2BON", "10"}, Case{"236", "I0SPC", "5"}}) {
    contest(c.contest);
    enter(c.call);
    EXPECT_EQ(m->Points.text(), c.points) << c.contest;
  }
  EXPECT_EQ(m->Exchange.text(), "-");

  // An edited file is read again; an empty setting matches no call, not
  // even an empty one.
  writeSettings("CLUB222=\nBONUS179=VE2NEW\n");
  contest("222");
  enter("K9CLUB");
  EXPECT_EQ(m->Points.text(), "1");
  contest("179");
  m->Points.setText("1");
  enter("VE2BON");
  EXPECT_EQ(m->Points.text(), "1");
  enter("VE2NEW");
  EXPECT_EQ(m->Points.text(), "10");
  contest("236");
  m->Exchange.setText("");
  m->Points.setText("1");
  enter("I0SPC");
  EXPECT_EQ(m->Points.text(), "1");
  EXPECT_EQ(m->Exchange.text(), "");
}

TEST_F(CallRules, DepartmentAfterASlashFromTheFifthCharacter) {
  // The department names the county look-up shows (the shipped list's layout).
  files::writeLinesAtomic(dir / "all_coun.dat", {"FRX", "FRX- Departments", "75  Paris", ""});
  contest("135");
  enter("F5ABC/75");
  EXPECT_EQ(app->st.WorkFields[15], "75");
  EXPECT_EQ(m->Contest.text(), "Paris");
  enter("F/75");
  EXPECT_EQ(app->st.WorkFields[15], "");
}

TEST_F(CallRules, CursorStep) {
  contest("14");
  enter("K1AB");
  EXPECT_TRUE(m->RXSer.hasFocus());
  m->RXSer.setVisible(false);
  enter("K1AC");
  EXPECT_TRUE(m->Exchange.hasFocus());
  m->RXSer.setVisible(true);
  contest("30");  // ticks the default report: the cursor goes to the exchange
  enter("K1AD");
  EXPECT_TRUE(m->DefReport.ticked());
  EXPECT_TRUE(m->Exchange.hasFocus());
  contest("134");  // unticks it again
  enter("K1AE");
  EXPECT_FALSE(m->DefReport.ticked());
  EXPECT_TRUE(m->RXSer.hasFocus());
  contest("222");
  enter("K1AF");
  EXPECT_TRUE(m->SerialNum.hasFocus());
}

TEST_F(CallRules, ExchangeTypedBeforeTheCallComesBack) {
  contest("14");
  m->Exchange.setText("ONT");
  enter("VE3AB");
  EXPECT_EQ(app->st.WorkFields[1], "ONT");
  EXPECT_EQ(m->Exchange.text(), "ONT");
  m->getDXCC.setValue(1);  // "Pre": nothing to restore
  m->Exchange.setText("ONT");
  enter("VE3AC");
  EXPECT_EQ(app->st.WorkFields[1], "");
}

}  // namespace
}  // namespace tov::entry::testing
