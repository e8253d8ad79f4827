// The log editor's re-checks on fixture logs: the dupe check of a changed
// QSO, the prefix and multiplier re-checks of an edited line and the
// re-marking of the multiplier column.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "logedit/logedit_fixture.h"
#include "logger/checks/edit_checks.h"
#include "logger/lookup/lookup.h"
#include "logger/logedit/frmchange.h"
#include "logger/logedit/logedit.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/qso_line.h"

namespace tov::checks {
namespace {

using tov::testing::qsoLine;

class EditChecksTest : public logedit::testing::LogEditTest {
 protected:
  // The log `qsos` (from line 3) with line `edited` selected in the editor.
  void log(const std::string& contest, const std::vector<std::string>& qsos, int edited) {
    app->st.ContestNumber = contest;
    setLog(qsos, false);
    app->mod<logedit::LogEdit>().EditLineIndex = edited;
  }
  frmChange& form() { return app->form<frmChange>(); }
  // DupeCheck with the editor's boxes set to `band`, `mode` and `call`.
  int dupe(const std::string& band, const std::string& mode, const std::string& call) {
    auto& f = form();
    f.tBand.setText(band);
    f.tMode.setText(mode);
    f.tCall.setText(call);
    int flag = 7;
    app->mod<EditChecks>().DupeCheck(flag, f.tBand, f.tCall);
    return flag;
  }
  std::string mult(int i) { return logline::col(app->st.LogLines[i], 65, 7); }
  // The multiplier re-check of the edited line with the editor's boxes set.
  void recheck(const std::string& band, const std::string& exchange, const std::string& mode = "CW") {
    auto& f = form();
    f.tBand.setText(band);
    f.tGrid.setText(exchange);
    f.tMode.setText(mode);
    app->mod<EditChecks>().CheckNewMult();
  }
  void renum(const std::string& band, const std::string& oldBand = "") {
    form().tBand.setText(band);
    app->mod<EditChecks>().GrCkRenum(oldBand);
  }
  // The multiplier fields 65-71 of every QSO line.
  std::vector<std::string> marks() {
    std::vector<std::string> v;
    for (int i = 3; i <= app->st.LastLogLine; ++i) v.push_back(text::trim(mult(i)));
    return v;
  }
  using V = std::vector<std::string>;
};

// A QSO line with exchange `x` at 58 and multiplier field `m` at 65.
std::string q(const std::string& band, const std::string& x, const std::string& m = "", const std::string& mode = "CW",
              const std::string& call = "K1ABC") {
  std::map<int, std::string> more{{58, x}};
  if (!m.empty()) more[65] = m;
  return qsoLine(band, mode, call, more);
}

TEST_F(EditChecksTest, DupeRulesByContest) {
  struct Case {
    std::string contest, band, mode, call;
    int want;
  };
  // The log: K1ABC on 20m CW, then the edited line.
  const std::vector<Case> cases = {
      {"04", "40m", "PH", "K1ABC", 1}, {"03", "80m", "RY", "K1ABC", 1},  // the call alone
      {"21", "20m", "PH", "K1ABC", 0}, {"21", "20m", "CW", "K1ABC", 1},  // band, mode and call
      {"53", "20m", "PH", "K1ABC", 1}, {"224", "20m", "RY", "K1ABC", 1},  // band and call
      {"224", "20m", "CW", "K1ABD", 0}, {"224", "40m", "CW", "K1ABC", 0},
      {"09", "20m", "CW", "K1ABC", 0}, {"19", "20m", "CW", "K1ABC", 0},  // never
      {"53", "20m", "CW", "k1abc", 0}, {"04", "20m", "CW", "K1ABC/P", 0},  // whole, exact fields
  };
  for (const auto& c : cases) {
    log(c.contest, {qsoLine("20m", "CW", "K1ABC"), qsoLine("15m", "CW", "W9XX")}, 4);
    EXPECT_EQ(dupe(c.band, c.mode, c.call), c.want) << c.contest << " " << c.band << " " << c.mode << " " << c.call;
    if (c.want == 1) {
      EXPECT_TRUE(form().Dupe.visible()) << c.contest;
    }
  }
}

TEST_F(EditChecksTest, DupeNoticeNamesTheFirstDupeAndSkipsTheEditedLine) {
  log("53", {qsoLine("20m", "CW", "K1ABC", {}, "12/15/26", "1432"), qsoLine("20m", "PH", "K1ABC", {}, "12/15/26", "1500")},
      3);
  // The edited line matches its own values and never counts; the other does.
  EXPECT_EQ(dupe("20m", "CW", "K1ABC"), 1);
  EXPECT_EQ(form().Dupe.caption(), "K1ABC would be a dupe for 20m PH at 1500");
  log("53", {qsoLine("20m", "CW", "K1ABC", {}, "12/15/26", "1432"), qsoLine("20m", "PH", "K1ABC", {}, "12/15/26", "1500"),
             qsoLine("40m", "CW", "N2Q")},
      5);
  EXPECT_EQ(dupe("20m", "CW", "K1ABC"), 1);
  EXPECT_EQ(form().Dupe.caption(), "K1ABC would be a dupe for 20m CW at 1432");

  log("53", {qsoLine("144", "PH", "DL1AB", {}, "12/15/26", "0905"), qsoLine("144", "CW", "N2Q")}, 4);
  EXPECT_EQ(dupe("144", "CW", "DL1AB"), 1);
  EXPECT_EQ(form().Dupe.caption(), "DL1AB would be a dupe for 144MHz PH at 905");

  // A time that is no number is shown as stored.
  log("53", {qsoLine("MMW", "CW", "DL1AB", {}, "12/15/26", "12:3"), qsoLine("144", "CW", "N2Q")}, 4);
  EXPECT_EQ(dupe("MMW", "CW", "DL1AB"), 1);
  EXPECT_EQ(form().Dupe.caption(), "DL1AB would be a dupe for MMWMHz CW at 12:3");

  // Only the edited line: nothing.
  log("53", {qsoLine("20m", "CW", "K1ABC")}, 3);
  EXPECT_EQ(dupe("20m", "CW", "K1ABC"), 0);
}

TEST_F(EditChecksTest, PrefixOfTheCall) {
  // Each call is the only QSO of its log, so its prefix is new and written.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"W1AW/VE", "VE0"}, {"W1AW/KH6", "KH6"}, {"W1AW/7", "W1"}, {"VP2V/W1AW", "VP2"}, {"2E0ABC", "2E0"},
      {"ABCD", "AB0"},    {"ABC1", "AB0"},     {"KH6XX", "KH6"}, {"9A2XYZ", "9A2"},     {"W1AW", "W1"},
  };
  for (const auto& [call, prefix] : cases) {
    log("14", {qsoLine("20m", "CW", call)}, 3);
    app->mod<EditChecks>().CkNewPrefix(call);
    EXPECT_EQ(mult(3), text::padRight("* " + prefix, 7)) << call;
  }
}

TEST_F(EditChecksTest, PrefixNewOrNot) {
  // W1 is not new beside W10XYZ: that call begins with W1.
  log("14", {qsoLine("20m", "CW", "W10XYZ"), qsoLine("20m", "CW", "W1AW", {{65, "* W1   "}})}, 4);
  app->mod<lookup::Lookup>().CallPrefix = "X";
  app->mod<EditChecks>().CkNewPrefix("W1AW");
  EXPECT_EQ(mult(4), "       ");
  EXPECT_EQ(app->mod<lookup::Lookup>().CallPrefix, "");

  // The only OH2 call edited to OH2XYZ: "* ", OH2 and two blanks.
  log("14", {qsoLine("20m", "CW", "OH2XYZ"), qsoLine("20m", "CW", "K1ABC", {{65, "* K1   "}})}, 3);
  app->mod<EditChecks>().CkNewPrefix("OH2XYZ");
  EXPECT_EQ(mult(3), "* OH2  ");

  // A portable prefix already marked on an earlier line.
  log("14", {qsoLine("20m", "CW", "W1AW/KH6", {{65, "* KH6  "}}), qsoLine("20m", "CW", "N1XX/KH6")}, 4);
  app->mod<EditChecks>().CkNewPrefix("N1XX/KH6");
  EXPECT_EQ(mult(4), "       ");

  // A prefix longer than the field is written cut to it.
  log("14", {qsoLine("20m", "CW", "ABCDEF12")}, 3);
  app->mod<EditChecks>().CkNewPrefix("ABCDEF12");
  EXPECT_EQ(mult(3), "* ABCDE");

  // A one-character call has no prefix: nothing written.
  log("14", {qsoLine("20m", "CW", "K", {{65, "keep"}})}, 3);
  app->mod<EditChecks>().CkNewPrefix("K");
  EXPECT_EQ(mult(3), "keep");
}

TEST_F(EditChecksTest, PerBandPrefixes) {
  log("161", {qsoLine("40m", "CW", "OH2AB"), qsoLine("20m", "CW", "OH2XYZ")}, 4);
  form().tBand.setText("20m");
  app->mod<EditChecks>().CkNewPrefix("OH2XYZ");
  EXPECT_EQ(mult(4), "OH2    ");  // new again on another band, without the mark
  form().tBand.setText("40m");
  app->mod<EditChecks>().CkNewPrefix("OH2XYZ");
  EXPECT_EQ(mult(4), "       ");
  // The prefix kept in the exchange columns of a line of the band.
  log("161", {qsoLine("20m", "CW", "K1AB", {{58, "OH2"}}), qsoLine("20m", "CW", "OH2XYZ")}, 4);
  form().tBand.setText("20m");
  app->mod<EditChecks>().CkNewPrefix("OH2XYZ");
  EXPECT_EQ(mult(4), "       ");
}

TEST_F(EditChecksTest, MultiplierRecheckByContest) {
  auto& st = app->st;
  st.BandIndex = 5;
  // The only QSO edited is always new.
  log("21", {q("20m", "OH", "x")}, 3);
  recheck("20m", " OH ");
  EXPECT_EQ(mult(3), "1      ");
  EXPECT_EQ(form().tGrid.text(), "OH");

  // Per band: one more than the marks before the line on its band, "-",
  // the edited band, whatever the running count of the main window's band.
  log("08", {q("20m", "ABD", "1-20m"), q("40m", "ABC", "1-40m"), q("20m", "ABC"), q("20m", "ABE", "2-20m")}, 5);
  st.BandMults = {};
  st.BandMults[5] = 2;
  recheck("20m", "ABC");
  EXPECT_EQ(mult(5), "2-20m  ");
  EXPECT_EQ(st.NewMultText, "2-20m");
  EXPECT_EQ(st.BandMults[5], 3);
  log("08", {q("20m", "ABC"), q("20m", "ABC", "1-20m")}, 4);
  recheck("20m", "ABC");
  EXPECT_EQ(mult(4), "       ");

  // Contest 62: "DX" and any two-character exchange leave the line.
  for (const std::string x : {"DX", "OH"}) {
    log("62", {q("20m", x, "keep")}, 3);
    recheck("20m", x);
    EXPECT_EQ(marks()[0], "keep") << x;
  }
  // Contest 266: 999 (a member of no chapter) and NON (no member) are no
  // chapter: a line edited to either keeps no mark; a chapter gets one.
  for (const std::string x : {"999", "NON", "91"}) {
    log("266", {qsoLine("20m", "CW", "K1ABC", {{57, x}, {65, "1"}})}, 3);
    recheck("20m", x);
    EXPECT_EQ(marks()[0].empty(), x != "91") << x;
  }
  // Contest 144: three characters in 66-68; a short exchange never matches.
  log("144", {q("20m", "ABC"), q("20m", "ABC", "zzzzzzz")}, 4);
  st.BandMults[0] = 0;
  recheck("20m", "ABC");
  EXPECT_EQ(mult(4), "z1  zzz");
  // Contest 171: columns 58-60 compared, 65-67 written.
  log("171", {q("20m", "ABCX"), q("20m", "ABD", "zzzzzzz")}, 4);
  recheck("20m", "ABC");
  EXPECT_EQ(mult(4), "   zzzz");
  // Contest 215: a new multiplier in 67-74, a hit blanks 65-71.
  log("215", {q("20m", "12"), q("20m", "12", "zzzzzzzzzzz")}, 4);
  st.BandMults[5] = 0;
  recheck("40m", "12");
  EXPECT_EQ(logline::col(st.LogLines[4], 65, 11), "zz1-40m   z");
  log("215", {q("20m", "12"), q("20m", "12", "zzzzzzzzzzz")}, 4);
  recheck("20m", "12");
  EXPECT_EQ(logline::col(st.LogLines[4], 65, 11), "       zzzz");
  // Contests 31 and 64: an exchange with a digit leaves the line.
  log("31", {q("20m", "VE3", "", "CW"), q("20m", "ON", "keep")}, 4);
  recheck("20m", "VE3");
  EXPECT_EQ(marks()[1], "keep");
  // A text longer than its field is written cut to it.
  std::vector<std::string> nine;
  for (int i = 1; i <= 9; ++i) nine.push_back(q("10368", "A" + std::to_string(i), std::to_string(i) + "-1036"));
  nine.push_back(q("10368", "AB", "keep"));
  log("08", nine, 12);
  recheck("10368", "AB");
  EXPECT_EQ(mult(12), "10-1036");
  // Contest 132: the count of the main window's band, "-", the band.
  log("132", {q("20m", "A")}, 3);
  st.BandMults[5] = 0;
  recheck("20m", "A");
  EXPECT_EQ(mult(3), "1-20m  ");
  EXPECT_EQ(st.BandMults[5], 1);
}

// A DX station's QSO counts for points only: Minnesota's received country
// (the station placed outside the US and Canada by its call) and Georgia's
// "DX" lose their mark when re-checked; a W/VE station's state keeps it.
TEST_F(EditChecksTest, DxStationForPointsOnly) {
  struct Case {
    const char* cn;
    const char* call;
    const char* exchange;
    const char* mark;  // after the re-check
  };
  const Case cases[] = {
      {"37", "DL2XYZ", "DL", ""}, {"37", "JA1ABC", "JA", ""}, {"37", "K1ABC", "MA", "1"},
      {"37", "VE3AAA", "ON", "1"}, {"34", "DL2XYZ", "DX", ""},  {"34", "K1ABC", "MA", "mult"},
  };
  // The entity of a call comes from the prefix table.
  ASSERT_TRUE(files::writeLinesAtomic(dir / "dxcc_pre.dat", {"K.W[USA]<NA>08   W", "VE[Canada]<NA>04  VE",
                                                              "DL[Germany]<EU>28  DL", "JA[Japan]<AS>25  JA"}));
  app->mod<lookup::Lookup>().refreshFiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cn) + " " + c.call);
    app->st.BandIndex = 5;
    app->st.BandMults = {};
    log(c.cn, {q("20m", c.exchange, "x", "CW", c.call)}, 3);
    recheck("20m", c.exchange);
    EXPECT_EQ(text::trim(mult(3)), c.mark);
  }
  // The renumbering after an edit numbers the states and skips the DX QSO.
  log("37", {q("20m", "MA", "", "CW", "K1ABC"), q("20m", "DL", "2", "CW", "DL2XYZ"), q("40m", "ON", "", "CW", "VE3AAA")},
      5);
  renum("40m");
  EXPECT_EQ(marks(), (V{"1", "", "2"}));
}

TEST_F(EditChecksTest, TwentiethStarredMultiplierIsNoNewOne) {
  std::vector<std::string> qsos;
  for (int k = 0; k < 20; ++k) qsos.push_back(q("20m", "*" + std::to_string(k), "1"));
  qsos.push_back(q("20m", "*NEW"));
  log("126", qsos, 23);
  recheck("20m", "*NEW");
  EXPECT_EQ(mult(23), "       ");
  qsos.erase(qsos.begin());
  log("126", qsos, 22);
  recheck("20m", "*NEW");
  EXPECT_NE(mult(22), "       ");
}

TEST_F(EditChecksTest, InStateQsoPartyRenumbersTheLog) {
  auto& st = app->st;
  st.StationSetup[kStationState] = "CA";
  log("22", {q("20m", "LA", "5"), q("40m", "SF"), q("20m", "ALA", "9"), q("20m", "SD", "1")}, 4);
  recheck("40m", "SF");
  EXPECT_EQ(marks(), (V{"1", "2", "3", "4"}));
  EXPECT_EQ(st.BandMults[0], 4);
  // A hit blanks the edited line only.
  recheck("40m", "LA");
  EXPECT_EQ(marks(), (V{"1", "", "3", "4"}));
  // In Alabama the mode counts too.
  st.StationSetup[kStationState] = "AL";
  log("73", {q("20m", "LEE", "", "PH"), q("40m", "LEE")}, 4);
  recheck("40m", "LEE", "CW");
  EXPECT_EQ(mult(4), "mult   ");
}

TEST_F(EditChecksTest, CheckNewOfALineBeingAdded) {
  auto& st = app->st;
  auto check = [&](const std::string& contest, const std::vector<std::string>& qsos, const std::string& grid,
                   const std::string& band) {
    log(contest, qsos, 0);
    st.Call.CheckFlag = 7;
    form().tBand.setText(band);
    app->mod<EditChecks>().CheckNew(grid, form().tBand);
    return st.Call.CheckFlag;
  };
  EXPECT_EQ(check("71", {q("20m", "JO21")}, "J", "20m"), 7);
  EXPECT_EQ(check("20", {q("20m", "JO")}, "JO21", "20m"), 0);
  EXPECT_EQ(check("20", {q("40m", "JO")}, "JO21", "20m"), 1);
  EXPECT_EQ(check("08", {q("20m", "ABC")}, "ABC", "20m"), 0);
  EXPECT_EQ(check("08", {q("20m", "ABCD")}, "ABC", "20m"), 1);
  // The added QSO goes in front of the selected line: only the lines before
  // it count.
  log("08", {q("20m", "XYZ"), q("20m", "ABC"), q("20m", "DEF")}, 4);
  form().tBand.setText("20m");
  app->mod<EditChecks>().CheckNew("ABC", form().tBand);
  EXPECT_EQ(st.Call.CheckFlag, 1);
  app->mod<logedit::LogEdit>().EditLineIndex = 5;
  app->mod<EditChecks>().CheckNew("ABC", form().tBand);
  EXPECT_EQ(st.Call.CheckFlag, 0);
}

TEST_F(EditChecksTest, RenumberGeneralPass) {
  // Whole log: first occurrences numbered in log order, repeats blanked.
  log("21", {q("20m", "OH", "x"), q("40m", "OH", "7"), q("40m", "MI"), q("20m", "MI", "3")}, 3);
  renum("20m");
  EXPECT_EQ(marks(), (V{"1", "", "2", ""}));
  // In Ohio nothing changes.
  app->st.StationSetup[kStationState] = "OH";
  log("21", {q("20m", "OH", "x"), q("40m", "OH", "7")}, 3);
  renum("20m");
  EXPECT_EQ(marks(), (V{"x", "7"}));
  app->st.StationSetup[kStationState] = "";
  // Per band: only the band in the box, numbered with its band.
  log("08", {q("20m", "A", "9-20m"), q("40m", "A", "5-40m"), q("20m", "B"), q("20m", "A", "x")}, 3);
  renum("20m");
  EXPECT_EQ(marks(), (V{"1-20m", "5-40m", "2-20m", ""}));
  // The plain number of 32, the number with the band of 90; 90's empty
  // exchange repeats once a key is numbered.
  log("32", {q("20m", "A", "x"), q("40m", "B")}, 3);
  renum("20m");
  EXPECT_EQ(marks(), (V{"1", "2"}));
  log("90", {q("20m", ""), q("20m", "A"), q("20m", "", "x")}, 3);
  renum("20m");
  EXPECT_EQ(marks(), (V{"1-20m", "2-20m", ""}));
  // Contests that keep their marks.
  for (const std::string c : {"02", "14"}) {
    log(c, {q("20m", "A", "x"), q("20m", "A", "y")}, 3);
    renum("20m");
    EXPECT_EQ(marks(), (V{"x", "y"})) << c;
  }
  // 144: an exchange shorter than five characters repeats once a key is met.
  log("144", {q("20m", "ABCDE"), q("20m", "AB", "xxxx"), q("20m", "ABCDE", "yyyy")}, 3);
  renum("20m");
  EXPECT_EQ(marks(), (V{"1", "x", "y"}));  // 66-68 blanked
  // 215: short exchanges repeat as well as full ones.
  log("215", {q("20m", "12"), qsoLine("20m", "CW", "K1ABC", {{58, "12"}, {67, "zzzzzzz"}})}, 3);
  renum("20m");
  EXPECT_EQ(logline::colTrim(app->st.LogLines[3], 67, 7), "1-20m");
  EXPECT_EQ(logline::colTrim(app->st.LogLines[4], 65, 9), "");
}

TEST_F(EditChecksTest, BandChangeRemarksTheOldBandToo) {
  // The first 20m "A" moved to 40m: the next 20m "A" takes the mark.
  log("08", {q("40m", "A", "1-20m"), q("20m", "A"), q("40m", "B", "1-40m")}, 3);
  renum("40m", "20m");
  EXPECT_EQ(marks(), (V{"1-40m", "1-20m", "2-40m"}));
}

TEST_F(EditChecksTest, RenumberingFamily) {
  struct Case {
    std::string contest;
    std::vector<std::string> qsos;
    V want;
  };
  auto tagged = [](const std::string& m) { return qsoLine("20m", "CW", "K1ABC", {{65, m}, {76, "D"}}); };
  std::vector<std::string> t25, t29;
  V w25, w29;
  for (int k = 1; k <= 30; ++k) {
    t25.push_back(tagged("x"));
    w25.push_back(k < 30 ? std::to_string(k) : "");
  }
  for (int k = 1; k <= 6; ++k) {
    t29.push_back(tagged("x"));
    w29.push_back(k < 6 ? std::to_string(k) : "");
  }
  const std::vector<Case> cases = {
      {"45", {q("20m", "A", "x"), q("20m", "B"), q("40m", "C", "y")}, {"1-50", "", "2-50"}},
      {"30", {tagged("7"), q("20m", "A"), tagged("8"), q("20m", "B", "9")}, {"1", "", "", "2"}},
      {"25", t25, w25},
      {"29", t29, w29},
      {"129", {q("20m", "-", "4"), q("20m", "A", "5")}, {"", "1"}},
  };
  for (const auto& c : cases) {
    log(c.contest, c.qsos, 3);
    renum("20m");
    EXPECT_EQ(marks(), c.want) << c.contest;
  }
}

TEST_F(EditChecksTest, PaQsoPartyRenumbering) {
  auto& st = app->st;
  auto dx = [](const std::string& x) { return q("20m", x) + std::string(20, ' ') + "DX"; };
  log("06", {q("20m", "AB"), q("20m", "VE6"), dx("XX"), dx("YY"), q("20m", "ALL")}, 3);
  // No list: nothing changes.
  renum("20m");
  EXPECT_EQ(marks(), (V{"", "", "", "", ""}));
  ASSERT_TRUE(files::writeLinesAtomic(dir / "paqpsecs.dat", {"AB =VE6  Alberta *", "ALL Allegheny *", "XX"}));
  renum("20m");
  // VE6 is the other form of AB; the second DX station is no multiplier and
  // the line after it is numbered.
  EXPECT_EQ(marks(), (V{"1", "", "2", "", "3"}));
  EXPECT_FALSE(files::exists(dir, "PAQPSecs.dat") && !std::filesystem::exists(dir / "paqpsecs.dat"));
  (void)st;
}

}  // namespace
}  // namespace tov::checks
