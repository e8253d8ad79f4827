// The club-member look-ups on small fixture lists: the match rules, what a
// member fills in, the own-number mode and the lists that are missing or empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "entry/entry_fixture.h"
#include "logger/exchange/exchange.h"
#include "logger/lookup/lookup.h"
#include "platform/text.h"

namespace tov::exchange::testing {
namespace {

using LookUp = void (Exchange::*)(const std::string&, std::string&);

class MemberListsTest : public entry::testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    m->show();
    x = &app->mod<Exchange>();
  }
  void writeList(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream f(dir / name, std::ios::binary);
    for (const auto& l : lines) f << l << "\r\n";
  }
  // Runs `f` in look-up mode ("1") and returns the result.
  std::string lookUp(LookUp f, const std::string& call) {
    std::string r = "1";
    (x->*f)(call, r);
    return r;
  }
  std::string ownNumber(LookUp f, const std::string& call) {
    std::string r;
    (x->*f)(call, r);
    return r;
  }
  Exchange* x = nullptr;
};

TEST_F(MemberListsTest, FirstSixColumnsNeverMatchALongerCall) {
  writeList("srarsmem.dat", {"W1AW   C-123-SE", "K2XX   C-456", "N3YY   1234", "AB1CDEF 77"});
  struct Case {
    const char* call;
    const char* points;
    const char* contest;
  };
  for (const Case& c : {Case{"W1AW", "20", "#C-123-SE"}, Case{"K2XX", "10", "#C-456"}, Case{"N3YY", "5", "#1234"},
                        Case{"AB1CDEF", "1", "before"}}) {
    m->Contest.setText("before");
    x->GetSRARSMember(c.call);
    EXPECT_EQ(m->Points.text(), c.points) << c.call;
    EXPECT_EQ(m->Contest.text(), c.contest) << c.call;
  }

  writeList("fistsmem.dat", {"G3ABC  John Smith 12345", "AB1CDEF Long Call 00001"});
  m->DXBox.setVisible(true);
  m->DXser.setText("");
  lookUp(&Exchange::GetFISTSMember, "AB1CDEF");
  EXPECT_EQ(m->DXser.text(), "");
  EXPECT_FALSE(m->DXBox.ticked());
  lookUp(&Exchange::GetFISTSMember, "G3ABC");
  EXPECT_EQ(m->DXser.text(), "12345");
  EXPECT_EQ(m->Contest.text(), "John Smith");
  EXPECT_TRUE(m->DXBox.ticked());
}

TEST_F(MemberListsTest, CoastLogPointsForFistsMembers) {
  app->st.LogLines[1] = "2026 FISTS Coast";
  writeList("fistsmem.dat", {"G3ABC  C Smith 12345", "G4XYZ  Jane Doe 00042"});
  m->Points.setText("1");
  lookUp(&Exchange::GetFISTSMember, "K1NOT");
  EXPECT_EQ(m->Points.text(), "0");
  lookUp(&Exchange::GetFISTSMember, "G3ABC");
  EXPECT_EQ(m->Points.text(), "1");
  lookUp(&Exchange::GetFISTSMember, "G4XYZ");
  EXPECT_EQ(m->Points.text(), "0");
}

TEST_F(MemberListsTest, ColumnMatchNeedsTheBlankAfterTheCall) {
  writeList("ruqrp.dat", {"0456RA3XYZ", "0123UA1ABC  Ivan Petrov"});
  m->DXser.setText("");
  lookUp(&Exchange::GetRUQRPMember, "RA3XYZ");
  EXPECT_EQ(m->DXser.text(), "");
  lookUp(&Exchange::GetRUQRPMember, "UA1ABC");
  EXPECT_EQ(m->DXser.text(), "0123");
  EXPECT_EQ(m->Contest.text(), "0123 Ivan Petrov");
  EXPECT_EQ(m->Exchange.text(), "RUQRP");

  m->TXExch.setText("");
  EXPECT_EQ(ownNumber(&Exchange::GetRUQRPMember, "UA1ABC"), "0123");
  EXPECT_EQ(m->TXExch.text(), "RUQRP");
}

TEST_F(MemberListsTest, WordMatchNeedsTheBlankBeforeTheCall) {
  writeList("epc_members.dat", {"EW2BB 456", "123 EW1AA"});
  struct Case {
    const char* call;
    const char* exchangeBefore;
    bool pre;
    const char* exchangeAfter;
    const char* result;
  };
  const Case cases[] = {
      {"EW1AA", "", false, "123", "5"},      // a member fills an empty box
      {"EW1AA", "77", false, "77", "5"},     // a filled box is kept
      {"EW1AA", "77", true, "123", "5"},     // unless "Pre" is ticked
      {"EW2BB", "77", false, "", "1"},       // the line begins with the call: no member
      {"EW2BB", "77", true, "77", "1"},      // a non-member leaves the box while "Pre" is ticked
  };
  for (const Case& c : cases) {
    m->getDXCC.setValue(c.pre ? 1 : 0);
    m->Exchange.setText(c.exchangeBefore);
    EXPECT_EQ(lookUp(&Exchange::GetEPCMember, c.call), c.result) << c.call << c.exchangeBefore;
    EXPECT_EQ(m->Exchange.text(), c.exchangeAfter) << c.call << c.exchangeBefore;
  }
  m->getDXCC.setValue(0);
  EXPECT_EQ(ownNumber(&Exchange::GetEPCMember, "EW1AA"), "123");

  writeList("arci_mems.dat", {"  12345 I1ABC Mario "});
  m->DXser.setText("");
  EXPECT_EQ(lookUp(&Exchange::GetARCIMember, "i1abc"), "5");
  EXPECT_EQ(m->DXser.text(), "12345");
  m->DXser.setText("");
  EXPECT_EQ(ownNumber(&Exchange::GetARCIMember, "I1ABC"), "");
  EXPECT_EQ(m->DXser.text(), "");
}

TEST_F(MemberListsTest, ClubNumbersByContest) {
  // The empty line and the line without a comma hold no member: the search reads on.
  writeList("070Club_Call_Nr.txt", {"", "PA0", "PA0ABC,12", "PA1XYZ,34,Utrecht"});
  struct Case {
    const char* contest;
    const char* call;
    const char* dxser;
    const char* exchange;
    bool focusMoves;
  };
  const Case cases[] = {
      {"233", "PA0ABC", "", "", true},
      {"233", "PA1XYZ", "", "34", true},
      {"121", "PA0ABC", "12", "", false},
      {"121", "PA1XYZ", "34", "Utrecht", true},
  };
  for (const Case& c : cases) {
    contest(c.contest);
    m->DXser.setText("");
    m->Exchange.setText("");
    m->CallSign.setFocus();
    x->Get070ClubNr(c.call);
    EXPECT_EQ(m->DXser.text(), c.dxser) << c.contest << c.call;
    EXPECT_EQ(m->Exchange.text(), c.exchange) << c.contest << c.call;
    EXPECT_EQ(m->Exchange.hasFocus(), c.focusMoves) << c.contest << c.call;
  }
}

TEST_F(MemberListsTest, StartsEndsAndContainsMatchLongerCalls) {
  writeList("hadxmems.dat", {"HA5XYZ Budapest 0001", "HA5XY  Pest 0002"});
  lookUp(&Exchange::GetHADXMember, "HA5XY");
  EXPECT_EQ(m->DXser.text(), "0001");

  writeList("agbmems.dat", {"    101 PA1ABC", "    202  A1ABC"});
  lookUp(&Exchange::GetAGBMember, "A1ABC");
  EXPECT_EQ(m->DXser.text(), "101");
  EXPECT_EQ(m->Points.text(), "5");
  lookUp(&Exchange::GetAGBMember, "K1NOT");
  EXPECT_EQ(m->Points.text(), "2");

  writeList("MDXC_Members.dat", {"007 Bond OK1ABCD", "008 Other OK1ABC"});
  m->Exchange.setText("");
  lookUp(&Exchange::GetMDXCMember, "OK1ABC");
  EXPECT_EQ(m->Exchange.text(), "M007");
}

TEST_F(MemberListsTest, OwnNumbers) {
  writeList("naqcc.dat", {text::padRight("1234     John Q Public", 30) + "K1ABC    xx NJ"});
  writeList("cqc_mems.dat", {"0042  K1ABC Jim - Boston, MA"});
  writeList("hsc_mems.dat", {"1777 DL1ABC"});
  writeList("foc_mems.dat", {"G3ABC Fred 1234"});
  writeList("omiss_m.txt", {text::padRight("12345  K1ABC       Jim Smith", 33) + "NJ"});
  writeList("msstvs_members.dat", {"55 K1ABC"});
  struct Case {
    LookUp f;
    const char* call;
    const char* own;
  };
  const Case cases[] = {
      {&Exchange::GetNAQCCMember, "K1ABC", "1234"}, {&Exchange::GetCQCMember, "K1ABC", "0042"},
      {&Exchange::GetHSCMember, "DL1ABC", "1777"},  {&Exchange::GetFOCMember, "G3ABC", "1234"},
      {&Exchange::GetOMISSMember, "K1ABC", "1234"}, {&Exchange::GetMSSTVSMember, "K1ABC", "55"},
      {&Exchange::GetNAQCCMember, "W9NOT", ""},
  };
  for (const Case& c : cases) {
    m->DXser.setText("");
    EXPECT_EQ(ownNumber(c.f, c.call), c.own) << c.call;
  }
}

TEST_F(MemberListsTest, MembersFillTheEntryLine) {
  writeList("cqc_mems.dat", {"0042  K1ABC Jim - Boston, MA", "0043  K2ABC Joe Nowhere NY"});
  lookUp(&Exchange::GetCQCMember, "K1ABC");
  EXPECT_EQ(m->Contest.text(), "Mem: 0042 - Boston, MA");
  EXPECT_EQ(m->Exchange.text(), "MA");
  EXPECT_EQ(m->DXser.text(), "0042");
  lookUp(&Exchange::GetCQCMember, "K2ABC");
  EXPECT_EQ(m->Contest.text(), "Mem: 0043 - 0043  K2ABC Joe Nowhere NY");

  writeList("omiss_m.txt", {text::padRight("12345  K1ABC       Jim Smith", 33) + "NJ"});
  for (const char* before : {"*VE", "NY"}) {
    m->Exchange.setText(before);
    lookUp(&Exchange::GetOMISSMember, "K1ABC");
    EXPECT_EQ(m->Exchange.text(), std::string(before) == "*VE" ? "*VE" : "NJ");
    EXPECT_EQ(m->DXser.text(), "12345");
    EXPECT_EQ(m->Points.text(), "2");
  }

  writeList("SKCC_Members.dat", {"1234T K1ABC Jim          MA"});
  app->st.lookupMark().clear();
  m->DXser.setText("");
  lookUp(&Exchange::GetSKCCMember, "K1ABC");
  EXPECT_EQ(m->DXser.text(), "1234T");
  EXPECT_EQ(m->Exchange.text(), "MA");
  app->st.lookupMark() = "DX";
  app->mod<lookup::Lookup>().CallPrefix = "DL";
  lookUp(&Exchange::GetSKCCMember, "DL1NOT");
  EXPECT_EQ(m->Exchange.text(), "DL");

  writeList("CWOpsClub-Mems.dat", {"K1ABC Jim 1234 MA"});
  x->GetCWOpsMember("K1ABC");
  EXPECT_EQ(m->RXSer.text(), "Jim");
  EXPECT_EQ(m->Exchange.text(), "MA");
}

TEST_F(MemberListsTest, MissingListIsCreatedEmptyAndKeepsTheDefaults) {
  ASSERT_FALSE(std::filesystem::exists(dir / "hsc_mems.dat"));
  EXPECT_EQ(lookUp(&Exchange::GetHSCMember, "DL1ABC"), "1");
  EXPECT_TRUE(std::filesystem::exists(dir / "hsc_mems.dat"));
  // A non-member's points: 2 (the HSC's rules, https://hsc.lima-city.de/en/contests.html).
  EXPECT_EQ(m->Points.text(), "2");
  EXPECT_EQ(m->Exchange.text(), "NM");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(MemberListsTest, SeanetEntities) {
  writeList("SEANET_Prefixes.dat", {"9M2", "HS"});
  auto& mark = app->st.lookupMark();
  struct Case {
    const char* worked;
    const char* ownFlag;
    const char* points;
    const char* markAfter;
  };
  for (const Case& c : {Case{"JA", "", "0", ""}, Case{"JA", "SEANET", "1", ""}, Case{"HS", "", "1", "SEANET"}}) {
    mark = c.worked;
    app->st.BandNames[28] = c.ownFlag;
    std::string r = "0";
    x->GetSEANETPrefix(r);
    EXPECT_EQ(m->Points.text(), c.points) << c.worked;
    EXPECT_EQ(mark, c.markAfter) << c.worked;
    EXPECT_EQ(m->DXser.text(), c.worked);
    EXPECT_EQ(r, std::string(c.markAfter) == "SEANET" ? "SEANET" : "0");
  }
  app->st.StationSetup[kStationPrefix] = "9M2";
  std::string own = "1";
  x->GetSEANETPrefix(own);
  EXPECT_EQ(own, "SEANET");

  // An empty list is said once per run.
  writeList("SEANET_Prefixes.dat", {});
  for (int i = 0; i < 2; ++i) {
    std::string r = "0";
    x->GetSEANETPrefix(r);
  }
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("SEANET_Prefixes.dat"), std::string::npos);
}

}  // namespace
}  // namespace tov::exchange::testing
