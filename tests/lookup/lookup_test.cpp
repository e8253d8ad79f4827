// The look-up module (logger/lookup/lookup): GetDXPrefix and the other
// look-ups on the fixture tables of
// tests/lookup/fixtures, with the boxes of a small test form, and a few
// checks on the real shipped data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/lookup/box_form.h"
#include "tests/support/test_modules.h"
#include "logger/core/app.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/fake.h"
#include "platform/form.h"
#include "tovrik_paths.h"

namespace fs = std::filesystem;
using namespace tov;
using tov::lookup::Lookup;

namespace {

using tov::testing::BoxForm;

void write(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

struct Env {
  fs::path dir;
  plat::fake::FakePlatform fp;
  std::unique_ptr<App> app;
  BoxForm form{fp.platform};
  tov::testing::BoxedLookup* lk = nullptr;

  // `withFixtures`: the fixture tables; `real`: the shipped data files.
  explicit Env(bool withFixtures = true, bool real = false) {
    dir = fs::temp_directory_path() / ("tovlookup-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path from = real ? fs::path(TOVRIK_SOURCE_DIR) / "data" : fs::path(TOVRIK_TEST_DIR) / "lookup" / "fixtures";
    if (withFixtures || real)
      for (const char* n : {"dxcc_pre.dat", "DXCC_Exceptions.dat", "cq_zones.dat", "comwelth.dat",
                            "R150S_mults.dat", "lookup_settings.dat"})
        if (fs::exists(from / n)) fs::copy_file(from / n, dir / n);
    app = std::make_unique<App>(fp.platform, dir);
    form.load();
    lk = &tov::testing::installBoxedLookup(*app, form);
    lk->CheckIntervalMs = 0;
    app->st.ContestNumber = "01";
  }
  ~Env() {
    app.reset();
    fs::remove_all(dir);
  }
  std::optional<lookup::DXMatch> look(const std::string& call) {
    form.CallSign.setText(call);
    return lk->GetDXPrefix();
  }
  std::string entity(const std::string& call) {
    auto m = look(call);
    return m ? m->entityPrefix() : std::string("-");
  }
  void logLine(int i, const std::string& band, const std::string& call, const std::string& at58 = "",
               const std::string& at65 = "", const std::string& at76 = "", const std::string& at82 = "") {
    std::string l(90, ' ');
    l.replace(0, band.size(), band);
    l.replace(26, call.size(), call);
    l.replace(56, at58.size(), at58);  // from column 57 for the callers that want 57
    l.replace(64, at65.size(), at65);
    l.replace(75, at76.size(), at76);
    l.replace(81, at82.size(), at82);
    app->st.LogLines[static_cast<std::size_t>(i)] = l;
    app->st.LastLogLine = std::max(app->st.LastLogLine, i);
  }
};

}  // namespace

TEST(LookupModule, GetDXPrefixFindsTheEntity) {
  Env e;
  std::string placed;
  tov::testing::installPlacement(*e.app, [&](const lookup::DXMatch& m) { placed = m.countryName() + "/" + m.continent() + "/" + m.zone(); });
  auto m = e.look("K1ABC");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->entityPrefix(), "W");
  EXPECT_EQ(placed, "USA/NA/08");
  EXPECT_EQ(e.lk->LastMatch->entityPrefix(), "W");
  EXPECT_EQ(e.entity("N1ABC"), "-");  // no line: nothing, no message
  EXPECT_EQ(e.fp.dialogs.beeps, 0);
  EXPECT_EQ(e.entity("DL1ABC/P"), "DL");
  EXPECT_EQ(e.entity("K1ABC/7"), "W");
  EXPECT_EQ(e.entity("K1ABC/KH6"), "KH6");
  EXPECT_EQ(e.entity("K1ABC/VE3"), "VE");
  EXPECT_EQ(e.entity("DL/K1ABC"), "DL");
  EXPECT_EQ(e.entity("F/K1ABC"), "F");
  EXPECT_EQ(e.entity("KG4ABC"), "W");
  EXPECT_EQ(e.entity("4U1ITU"), "4U1I");
  EXPECT_EQ(e.entity("AB1CD/P"), "KH6");  // exception, second pass
  EXPECT_EQ(e.entity("K1XX"), "F");
  EXPECT_EQ(e.lk->LastMatch->source, lookup::MatchSource::Exception);
  EXPECT_TRUE(e.fp.dialogs.boxes.empty());
}

TEST(LookupModule, StateAndBoxesAtTheStart) {
  Env e;
  e.lk->CallPrefix = "XX";
  e.lk->DXExchangeSet = 1;
  e.lk->NAMultFlag = 1;
  e.form.Exchange.setText("59");
  e.look("K1ABC");
  EXPECT_EQ(e.lk->CallPrefix, "");
  EXPECT_EQ(e.lk->DXExchangeSet, 0);
  EXPECT_EQ(e.lk->NAMultFlag, 0);
  EXPECT_EQ(e.form.Exchange.text(), "");  // contest 01 is not on the keep list
  e.app->st.ContestNumber = "13";
  e.form.Exchange.setText("59");
  e.look("K1ABC");
  EXPECT_EQ(e.form.Exchange.text(), "59");
  // Contest 54 with text in Exchange: nothing runs.
  e.app->st.ContestNumber = "54";
  e.lk->LastMatch.reset();
  EXPECT_FALSE(e.look("K1ABC"));
  EXPECT_FALSE(e.lk->LastMatch);
  // Contest 253 with "/ROK": nothing.
  e.app->st.ContestNumber = "253";
  EXPECT_FALSE(e.look("HL1ABC/ROK"));
  // Contest 147: the match is not placed, except a 10a or 11a match.
  e.app->st.ContestNumber = "147";
  int placed = 0;
  tov::testing::installPlacement(*e.app, [&](const lookup::DXMatch&) { ++placed; });
  EXPECT_TRUE(e.look("K1ABC"));
  EXPECT_EQ(placed, 0);
  e.look("K1ABC/KH6");
  e.look("KG4ABC");
  EXPECT_EQ(placed, 2);
}

TEST(LookupModule, DigitCheckAndFailurePath) {
  Env e;
  EXPECT_FALSE(e.look("ABCDEF"));
  EXPECT_EQ(e.form.Contest.text(), lookup::kCallBeepText);
  EXPECT_EQ(e.fp.dialogs.beeps, 1);
  e.form.Contest.setText("");
  EXPECT_FALSE(e.look("1ABC"));  // a digit in the first position alone does not count
  EXPECT_EQ(e.form.Contest.text(), lookup::kCallBeepText);
  // A failure inside the placement chain takes the failure path.
  e.form.Contest.setText("");
  tov::testing::installPlacement(*e.app, [](const lookup::DXMatch&) { throw plat::RuntimeError(5, "bad"); });
  EXPECT_FALSE(e.look("K1ABC"));
  EXPECT_EQ(e.form.Contest.text(), lookup::kCallBeepText);
  e.app->st.ContestNumber = "47";
  e.app->st.StationSetup[15] = "PA!";
  e.form.Contest.setText("");
  e.look("K1ABC");
  EXPECT_EQ(e.form.Contest.text(), lookup::kNoPrefixPA);
  e.app->st.StationSetup[15] = "DL";
  e.form.Contest.setText("");
  const int beeps = e.fp.dialogs.beeps;
  e.look("K1ABC");
  EXPECT_EQ(e.form.Contest.text(), "");  // the beep alone
  EXPECT_EQ(e.fp.dialogs.beeps, beeps + 1);
}

TEST(LookupModule, UnreadableTablesTakeTheFailurePathNotTheEmptyTable) {
  // A folder of the file's name: it exists but cannot be read (as a file with
  // no read permission or an I/O error), and it is no empty table.
  for (const char* name : {"dxcc_pre.dat", "DXCC_Exceptions.dat"}) {
    SCOPED_TRACE(name);
    Env e;
    fs::remove(e.dir / name);
    fs::create_directories(e.dir / name);
    EXPECT_FALSE(e.look("K1ABC"));
    EXPECT_EQ(e.form.Contest.text(), lookup::kCallBeepText);
    EXPECT_EQ(e.fp.dialogs.beeps, 1);
    EXPECT_TRUE(e.fp.dialogs.boxes.empty());  // no " The prefix table ... is empty."
    e.app->st.ContestNumber = "47";
    e.app->st.StationSetup[15] = "PA!";
    e.form.Contest.setText("");
    e.look("K1ABC");
    EXPECT_EQ(e.form.Contest.text(), lookup::kNoPrefixPA);
  }
  // An empty table is still said to be empty.
  Env e;
  write(e.dir / "dxcc_pre.dat", "");
  e.look("K1ABC");
  ASSERT_EQ(e.fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(e.fp.dialogs.boxes[0].text.find("is empty."), std::string::npos);
}

TEST(LookupModule, MissingExceptionListIsEmpty) {
  Env e;
  fs::remove(e.dir / "DXCC_Exceptions.dat");
  EXPECT_EQ(e.entity("K1ABC"), "W");  // a missing exception list is an empty one
  EXPECT_EQ(e.fp.dialogs.beeps, 0);
  std::string p = "DL1ABC";
  EXPECT_TRUE(e.lk->getDXCCMults(p));
  EXPECT_EQ(p, "DL");
  e.logLine(3, "20m", "DL1ABC");
  EXPECT_EQ(e.lk->CountLogDXCC(3), 1);
  e.form.CallSign.setText("DL1ABC");
  e.app->st.WorkFields[15].clear();
  e.lk->getNAQCCMults();
  EXPECT_EQ(e.app->st.WorkFields[15], "EU");
}

TEST(LookupModule, EmptyPrefixTableIsSaidOnce) {
  Env e;
  write(e.dir / "dxcc_pre.dat", "");
  EXPECT_FALSE(e.look("K1ABC"));
  EXPECT_FALSE(e.look("K2ABC"));
  ASSERT_EQ(e.fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(e.fp.dialogs.boxes[0].text.find("dxcc_pre.dat"), std::string::npos);
  EXPECT_NE(e.fp.dialogs.boxes[0].text.find("empty"), std::string::npos);
  EXPECT_EQ(e.fp.dialogs.beeps, 0);
  // Filled again, then emptied again: said again.
  fs::copy_file(fs::path(TOVRIK_TEST_DIR) / "lookup" / "fixtures" / "dxcc_pre.dat", e.dir / "dxcc_pre.dat",
                fs::copy_options::overwrite_existing);
  EXPECT_EQ(e.entity("K1ABC"), "W");
  write(e.dir / "dxcc_pre.dat", "");
  e.look("K1ABC");
  EXPECT_EQ(e.fp.dialogs.boxes.size(), 2u);
}

TEST(LookupModule, TablesReloadWhenTheFileChanges) {
  Env e;
  e.lk->CheckIntervalMs = 60000;  // only refreshFiles makes it look
  EXPECT_EQ(e.entity("N1ABC"), "-");
  write(e.dir / "dxcc_pre.dat", "K.N.W[USA]<NA>08   W\r\n");
  EXPECT_EQ(e.entity("N1ABC"), "-");  // not checked yet
  e.lk->refreshFiles();
  EXPECT_EQ(e.entity("N1ABC"), "W");
  // A match keeps its line across a reload.
  auto m = e.look("N1ABC");
  write(e.dir / "dxcc_pre.dat", "DL[Germany]<EU>28  DL\r\n");
  e.lk->refreshFiles();
  EXPECT_EQ(e.entity("N1ABC"), "-");
  EXPECT_EQ(m->countryName(), "USA");
}

TEST(LookupModule, BusyGuardIgnoresASecondLookUp) {
  Env e;
  {
    Lookup::BusyGuard g(*e.lk);
    ASSERT_TRUE(g);
    Lookup::BusyGuard inner(*e.lk);
    EXPECT_FALSE(inner);
    e.lk->CallPrefix = "kept";
    EXPECT_FALSE(e.look("K1ABC"));
    EXPECT_EQ(e.lk->CallPrefix, "kept");
  }
  EXPECT_FALSE(e.lk->Busy);
  EXPECT_TRUE(e.look("K1ABC"));
  // The placement chain runs under the guard.
  bool busyInside = false;
  tov::testing::installPlacement(*e.app, [&](const lookup::DXMatch&) { busyInside = e.lk->Busy; });
  e.look("K1ABC");
  EXPECT_TRUE(busyInside);
  EXPECT_FALSE(e.lk->Busy);
}

TEST(LookupModule, Contests112And137AndTheTORule) {
  Env e;
  e.app->st.ContestNumber = "112";
  EXPECT_FALSE(e.look("GB5CC"));
  EXPECT_EQ(e.lk->CallPrefix, "HQ");
  EXPECT_EQ(e.form.DXser.text(), "HQ");
  EXPECT_EQ(e.form.Contest.text(), "RSGB HQ Station");
  e.look("VE3ABC");
  EXPECT_EQ(e.lk->CallPrefix, "VE3");
  EXPECT_EQ(e.form.DXser.text(), "VE3");
  EXPECT_EQ(e.form.Contest.text(), "- Canada");
  EXPECT_GE(e.fp.ws.doEventsCalls, 1);
  e.app->st.ContestNumber = "137";
  e.form.CN112.setVisible(false);
  EXPECT_EQ(e.entity("DL1ABC"), "DL");  // no Commonwealth area: the look-up goes on
  EXPECT_TRUE(e.form.CN112.visible());
  std::string area;
  e.lk->GetCommonwealthArea("GM3ABC", area);
  EXPECT_EQ(area, "G");
  area.clear();
  fs::remove(e.dir / "comwelth.dat");
  e.lk->GetCommonwealthArea("GM3ABC", area);  // a missing list: quietly nothing
  EXPECT_EQ(area, "");
  // Contest 164: a "TO" call that no line matches.
  e.app->st.ContestNumber = "164";
  int points = 0;
  std::string pointsCall;
  tov::testing::installScoring(*e.app, [&](const std::string& call) {
    ++points;
    pointsCall = call;
  });
  EXPECT_FALSE(e.look("TO5ABC"));
  EXPECT_EQ(e.lk->CallPrefix, "TO");
  EXPECT_EQ(e.form.Exchange.text(), "TO");
  EXPECT_EQ(points, 1);
  EXPECT_EQ(pointsCall, "TO5ABC");
}

TEST(LookupModule, SearchPrefixFileAndCountryNames) {
  Env e;
  std::string call = "DL/K1ABC", country = "before";
  EXPECT_TRUE(e.lk->SearchPrefixFile(call, country));
  EXPECT_EQ(country, "Germany");
  call = "4U1WB";
  e.lk->SearchPrefixFile(call, country);
  EXPECT_EQ(country, "USA");
  call = "KH2GV";  // configured in lookup_settings.dat
  e.lk->SearchPrefixFile(call, country);
  EXPECT_EQ(country, "Mariana Is.");
  call = "ZZ9ZZ";
  country = "kept";
  EXPECT_FALSE(e.lk->SearchPrefixFile(call, country));
  EXPECT_EQ(country, "kept");
  call = "W1ABC/P";
  e.lk->SearchPrefixFile(call, country);
  EXPECT_EQ(call, "W1ABC");
  e.app->st.StationSetup[15] = "W";
  EXPECT_EQ(e.lk->GetMyCountryName(), "USA");
  e.app->st.StationSetup[15] = "F";  // "F[France]": the name from column 2
  EXPECT_EQ(e.lk->GetMyCountryName(), "France");
  e.app->st.StationSetup[15] = "PA!";
  EXPECT_EQ(e.lk->GetMyCountryName(), "Netherlands");
  e.app->st.StationSetup[15] = "PA";
  EXPECT_EQ(e.lk->GetMyCountryName(), "");
  e.lk->takeOwnContinent();
  EXPECT_EQ(e.lk->OwnContinent, "EU");
  e.app->st.StationSetup[15] = "JA";
  e.lk->takeOwnContinent();
  EXPECT_EQ(e.lk->OwnContinent, "AS");
}

TEST(LookupModule, DxccMultsAndCountLogDXCC) {
  Env e;
  std::string p = "K1ABC/VE3";
  e.lk->getDXCCMults(p);
  EXPECT_EQ(p, "W");
  p = "ZZ9ZZ/P";
  EXPECT_FALSE(e.lk->getDXCCMults(p));
  EXPECT_EQ(p, "");  // an unmatched call is no entity (mended)
  e.logLine(3, "20m", "DL1ABC");
  e.logLine(4, "20m", "DL2XYZ");
  e.logLine(5, "20m", "W1ABC/P");
  e.logLine(6, "20m", "W1XYZ");
  e.logLine(7, "20m", "ZZ9ZZ");               // matches nothing: adds nothing
  e.logLine(8, "20m", "JA1ABC", "", "??????");  // skipped
  e.logLine(9, "20m", "4U1ITU");
  EXPECT_EQ(e.lk->CountLogDXCC(9), 3);  // DL, W, 4U1I
  EXPECT_EQ(e.lk->CountLogDXCC(2), 0);
}

TEST(LookupModule, CountLogDXCCHasNoCap) {
  Env e(false);
  std::string table;
  for (int i = 0; i < 400; ++i) {
    char pfx[8];
    std::snprintf(pfx, sizeof pfx, "Q%03d", i);
    table += std::string(pfx) + "[E" + std::to_string(i) + "]<EU>28" + pfx + "\r\n";
  }
  write(e.dir / "dxcc_pre.dat", table);
  for (int i = 0; i < 400; ++i) {
    char call[12];
    std::snprintf(call, sizeof call, "Q%03dAB", i);
    e.logLine(3 + i, "20m", call);
  }
  EXPECT_EQ(e.lk->CountLogDXCC(e.app->st.LastLogLine), 400);  // no cap at 300
}

TEST(LookupModule, WpxAndNewPrefix) {
  Env e;
  std::string result = "untouched";
  e.lk->GetWPXPrefix("2E0ABC", result);
  EXPECT_EQ(e.form.Exchange.text(), "2E0");
  EXPECT_EQ(result, "untouched");
  e.app->st.ContestNumber = "225";
  e.form.Exchange.setText("x");
  e.lk->GetWPXPrefix("K1ABC/2", result);
  EXPECT_EQ(result, "K2");
  EXPECT_EQ(e.form.Exchange.text(), "x");
  e.lk->GetWPXPrefix("DL/G3ABC", result);  // Germany: a portable prefix
  EXPECT_EQ(result, "DL0");
  EXPECT_EQ(e.lk->ScratchText, "Germany");
  // Contest 14: the first W1 counts; another W1 on another band does not.
  e.app->st.ContestNumber = "14";
  e.form.Band.setText("20m");
  e.form.CallSign.setText("W1XYZ");
  e.lk->CkNewPrefix();
  EXPECT_EQ(e.app->st.BandMults[0], 1);
  EXPECT_EQ(e.app->st.NewMultText, "* W1");
  e.logLine(3, "20m", "W1XYZ", "", "  * W1");
  e.form.Band.setText("40m");
  e.form.CallSign.setText("W1ABC");
  e.lk->CkNewPrefix();
  EXPECT_EQ(e.app->st.BandMults[0], 1);
  EXPECT_EQ(e.app->st.NewMultText, "");
  EXPECT_EQ(e.lk->CallPrefix, "");
  // Contest 177: only WorkFields[15].
  e.app->st.ContestNumber = "177";
  e.app->st.NewMultText = "same";
  e.form.CallSign.setText("K2ABC");
  e.lk->CkNewPrefix();
  EXPECT_EQ(e.app->st.WorkFields[15], "K2");
  EXPECT_EQ(e.app->st.NewMultText, "same");
  EXPECT_EQ(e.app->st.BandMults[0], 1);
  // Contest 81 when neither continent is OC.
  e.app->st.ContestNumber = "81";
  e.lk->CallPrefix = "EU";
  e.lk->OwnContinent = "NA";
  e.app->st.NewMultText = "x";
  e.lk->CkNewPrefix();
  EXPECT_EQ(e.app->st.NewMultText, "");
}

TEST(LookupModule, CallAreaSectionsZones) {
  Env e;
  for (const auto& [call, area] :
       std::vector<std::pair<std::string, std::string>>{{"LB2XYZ", "LA2"}, {"7S5ABC", "SM5"}, {"OF0ABC", "OH0"}}) {
    e.form.CallSign.setText(call);
    e.lk->CkCallArea();
    EXPECT_EQ(e.form.Exchange.text(), area) << call;
  }
  e.form.Contest.setText("title");
  e.form.CallSign.setText("W1ABC");
  e.lk->GetCN4Section();
  EXPECT_EQ(e.form.Contest.text(), "title");
  e.form.CallSign.setText("KL7ABC");
  e.lk->GetCN4Section();
  EXPECT_EQ(e.form.Contest.text(), "Section is AK");
  // CQ zones: the empty line of the fixture no longer matches every call.
  e.form.Exchange.setText("");
  e.form.CallSign.setText("W1ABC");
  e.lk->GetCQZone();
  EXPECT_EQ(e.form.Exchange.text(), "05");
  EXPECT_EQ(e.lk->CallCQZone, "05");
  e.form.CallSign.setText("W6ABC");
  e.lk->GetCQZone();
  EXPECT_EQ(e.lk->CallCQZone, "03");
  e.app->st.ContestNumber = "211";
  e.form.CallSign.setText("DL1ABC");
  e.lk->GetCQZone();
  EXPECT_EQ(e.form.DXser.text(), "14");
  e.form.CallSign.setText("ZZ1ABC");
  e.lk->GetCQZone();
  EXPECT_EQ(e.lk->CallCQZone, "14");  // unchanged
  EXPECT_EQ(e.lk->CallPrefix, "JA");  // the last prefix read
  fs::remove(e.dir / "cq_zones.dat");
  e.form.CallSign.setText("4U1VIC");
  e.lk->GetCQZone();
  EXPECT_EQ(e.lk->CallCQZone, "15");
  e.form.CallSign.setText("W1ABC");
  e.lk->GetCQZone();
  EXPECT_EQ(e.lk->CallCQZone, "15");  // missing file: nothing changes
}

TEST(LookupModule, HiqpMultiplier) {
  Env e;
  e.form.Exchange.setText("MAU");
  e.lk->CheckNewHIQPMult();
  EXPECT_EQ(e.app->st.NewMultText, "1");
  e.logLine(3, "20m", "KH6ABC", "MAU");
  e.lk->CallPrefix = "x";
  e.lk->CheckNewHIQPMult();
  EXPECT_EQ(e.app->st.NewMultText, "");
  EXPECT_EQ(e.lk->CallPrefix, "");
  EXPECT_EQ(e.app->st.BandMults[0], 1);
}

TEST(LookupModule, R150S) {
  Env e;
  std::string mult = "before";
  e.lk->GetR150S("OE1ABC", mult);
  EXPECT_EQ(mult, "OE");
  EXPECT_EQ(e.form.Contest.text(), "R-150-S: Austria");
  e.lk->GetR150S("UA9ABC", mult);  // UA9A inside UA9AB in the four-character pass
  EXPECT_EQ(mult, "UA9");
  e.form.Contest.setText("title");
  e.lk->GetR150S("DL1ABC", mult);  // no "]": the multiplier, Contest stays
  EXPECT_EQ(mult, "DL");
  EXPECT_EQ(e.form.Contest.text(), "title");
  e.lk->GetR150S("4U1VIC", mult);
  EXPECT_EQ(mult, "4U1V");
  EXPECT_EQ(e.form.Contest.text(), "R-150-S: Vienna UN HQ");
  e.lk->GetR150S("ZZ1ABC", mult);
  EXPECT_EQ(mult, "");
  fs::remove(e.dir / "R150S_mults.dat");
  mult = "kept";
  e.lk->GetR150S("OE1ABC", mult);
  EXPECT_EQ(mult, "kept");
  EXPECT_EQ(e.form.Contest.text(), "[ R150S_mults.dat ] file missing...");
  EXPECT_TRUE(fs::exists(e.dir / "R150S_mults.dat"));  // created empty
}

TEST(LookupModule, NaqccContinent) {
  Env e;
  auto& wf = e.app->st.WorkFields[15];
  e.form.CallSign.setText("DL1ABC");
  wf.clear();
  e.lk->getNAQCCMults();
  EXPECT_EQ(wf, "EU");
  e.logLine(3, "20m", "DL2ABC", "", "", "", "");
  e.app->st.LogLines[3].replace(57, 2, "EU");
  wf.clear();
  e.lk->getNAQCCMults();
  EXPECT_EQ(wf, "not EU");
  e.form.CallSign.setText("w1abc");
  wf.clear();
  e.lk->getNAQCCMults();
  EXPECT_EQ(wf, "NA");
  e.logLine(4, "20m", "W2ABC", "", "", "", "NA");
  wf.clear();
  e.lk->getNAQCCMults();
  EXPECT_EQ(wf, "");
}

TEST(LookupModule, IsLineInLogAndGridMapSearch) {
  Env e;
  e.app->st.LogFileName = "test.log";
  write(e.dir / "test.log", "title\r\n  20m CW  line one  \r\n");
  std::string line = "20m CW  line one";
  e.lk->IsLineInLog(line);
  EXPECT_EQ(line, "");
  line = "another";
  e.lk->IsLineInLog(line);
  EXPECT_EQ(line, "OK");
  e.app->st.LogFileName = "missing.log";
  EXPECT_THROW(e.lk->IsLineInLog(line), std::runtime_error);

  e.app->st.ContestNumber = "01";
  e.lk->GridMap_DblClick();  // not one of its contests
  EXPECT_TRUE(e.fp.dialogs.inputs.empty() && e.fp.dialogs.inputDefaults.empty());
  e.app->st.ContestNumber = "39";
  e.fp.dialogs.inputAnswers.push_back(std::string("germany"));
  e.lk->GridMap_DblClick();
  EXPECT_EQ(e.form.Log.listCount(), 11);
  EXPECT_EQ(e.form.Log.listIndex(), 3);  // the Germany line
  EXPECT_EQ(e.form.GridMap.backColor(), plat::colour::red);
  e.fp.dialogs.inputAnswers.push_back(std::string("DL"));
  e.lk->GridMap_DblClick();
  EXPECT_EQ(e.form.Log.listIndex(), 3);
  ASSERT_FALSE(e.fp.dialogs.inputDefaults.empty());
  EXPECT_EQ(e.fp.dialogs.inputDefaults.back(), "GERMANY");  // the previous search offered
}

// ---- the real shipped data ---------------------------------------------------

TEST(LookupShippedData, CommonCalls) {
  Env e(false, true);
  EXPECT_EQ(e.entity("K1ABC"), "W");
  EXPECT_EQ(e.lk->LastMatch->continent(), "NA");
  EXPECT_EQ(e.entity("DL1ABC/P"), "DL");
  EXPECT_EQ(e.lk->LastMatch->countryName(), "Fed. Rep. of Germany");
  EXPECT_EQ(e.lk->LastMatch->zone(), "28");
  EXPECT_EQ(e.entity("JA1ABC"), "JA");
  EXPECT_EQ(e.entity("VE3ABC"), "VE");
  EXPECT_EQ(e.entity("KH6ABC"), "KH6");
  EXPECT_EQ(e.entity("K1ABC/KH6"), "KH6");
  EXPECT_EQ(e.entity("G3ABC"), "G");
  EXPECT_EQ(e.entity("F/K1ABC"), "F");
  EXPECT_EQ(e.entity("4U1ITU"), "4U1I");
  EXPECT_EQ(e.entity("UA9ABC"), "UA9");
  EXPECT_EQ(e.entity("9M4SDX"), "1S");  // from the exception list
  EXPECT_EQ(e.lk->LastMatch->source, lookup::MatchSource::Exception);
  EXPECT_EQ(e.lk->LastMatch->continent(), "AS");
  std::string call = "KH2GV", country;
  e.lk->SearchPrefixFile(call, country);  // the configured Mariana call
  EXPECT_EQ(country, "Mariana Is.");
  e.app->st.StationSetup[15] = "DL";
  EXPECT_EQ(e.lk->GetMyCountryName(), "Fed. Rep. of Germany");
  e.form.CallSign.setText("W6ABC");
  e.lk->GetCQZone();
  EXPECT_EQ(e.lk->CallCQZone, "03");
  e.logLine(3, "20m", "DL1ABC");
  e.logLine(4, "20m", "DL2XYZ");
  e.logLine(5, "20m", "W1ABC/P");
  e.logLine(6, "20m", "W1XYZ");
  e.logLine(7, "20m", "JA1ABC");
  EXPECT_EQ(e.lk->CountLogDXCC(7), 3);
  EXPECT_TRUE(e.fp.dialogs.boxes.empty());
  EXPECT_EQ(e.fp.dialogs.beeps, 0);
}

// The British calls of the M and 2 series are each of their own DXCC
// entity, as the G series are: a Welsh MW call is Wales, not England.
TEST(LookupShippedData, TheBritishEntitiesOfEachSeries) {
  Env e(false, true);
  const std::pair<const char*, const char*> cases[] = {
      {"MW0CNA", "GW"}, {"2W0ABC", "GW"}, {"GW4ABC", "GW"}, {"MM0XYZ", "GM"}, {"2M0ABC", "GM"}, {"MI0ABC", "GI"},
      {"MD0ABC", "GD"}, {"MJ0ABC", "GJ"}, {"MU0ABC", "GU"}, {"M0ABC", "G"},   {"2E0ABC", "G"},
  };
  for (const auto& [call, entity] : cases) EXPECT_EQ(e.entity(call), entity) << call;
}

TEST(LookupMainForm, WritesTheMainWindowsBoxes) {
  Env e;
  e.lk->form = nullptr;  // MainForm's own controls
  MainForm& m = e.app->main();
  e.app->st.ContestNumber = "01";
  m.CallSign.setText("ABCDEF");
  EXPECT_FALSE(e.lk->GetDXPrefix());
  EXPECT_EQ(m.Contest.text(), lookup::kCallBeepText);
  m.CallSign.setText("DL1ABC/P");
  auto r = e.lk->GetDXPrefix();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->entityPrefix(), "DL");
}
