// The log editor's re-checks on fixture logs: the dupe check of a changed
// QSO and the prefix re-check of an edited call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logedit/logedit_fixture.h"
#include "logger/checks/edit_checks.h"
#include "logger/lookup/lookup.h"
#include "logger/logedit/frmchange.h"
#include "logger/logedit/logedit.h"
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
};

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

  // A portable prefix already marked on another line.
  log("14", {qsoLine("20m", "CW", "N1XX/KH6"), qsoLine("20m", "CW", "W1AW/KH6", {{65, "* KH6  "}})}, 3);
  app->mod<EditChecks>().CkNewPrefix("N1XX/KH6");
  EXPECT_EQ(mult(3), "       ");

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

}  // namespace
}  // namespace tov::checks
