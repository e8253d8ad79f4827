// The log editor's re-marking of a contest that counts each multiplier once
// per mode on its one band: the re-check of an edited line and the
// renumbering of the multiplier column keep a country worked again on
// another mode as a new multiplier, and a repeat on the same mode as none.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "logedit/logedit_fixture.h"
#include "logger/checks/edit_checks.h"
#include "logger/core/logline.h"
#include "logger/logedit/frmchange.h"
#include "logger/logedit/logedit.h"
#include "platform/text.h"
#include "support/qso_line.h"

namespace tov::checks {
namespace {

using tov::testing::qsoLine;

class EditPerModeTest : public logedit::testing::LogEditTest {
 protected:
  void log(const std::vector<std::string>& qsos, int edited) {
    app->st.ContestNumber = "92";
    app->st.BandIndex = 9;
    setLog(qsos, false);
    app->mod<logedit::LogEdit>().EditLineIndex = edited;
  }
  frmChange& form() { return app->form<frmChange>(); }
  std::vector<std::string> marks() {
    std::vector<std::string> v;
    for (int i = 3; i <= app->st.LastLogLine; ++i) v.push_back(logline::colTrim(app->st.LogLines[i], 65, 7));
    return v;
  }
  using V = std::vector<std::string>;
};

// A 10 m QSO line on `mode` with the country `x` at 58 and the mark `m` at 65.
std::string q(const std::string& mode, const std::string& x, const std::string& m = "") {
  std::map<int, std::string> more{{58, x}};
  if (!m.empty()) more[65] = m;
  return qsoLine("10m", mode, "G4ABC", more);
}

TEST_F(EditPerModeTest, TheRecheckCountsTheCountryOncePerMode) {
  struct Case {
    const char* what;
    std::vector<std::string> log;  // the edited line is the last
    const char* mode;
    const char* want;  // the edited line's mark afterwards
  };
  const Case cases[] = {
      {"first on CW after the same country on phone", {q("PH", "G", "1-10m"), q("CW", "G")}, "CW", "2-10m"},
      {"again on CW", {q("PH", "G", "1-10m"), q("CW", "G", "2-10m"), q("CW", "G", "x")}, "CW", ""},
      {"again on phone, the CW mark before", {q("PH", "G", "1-10m"), q("CW", "G", "2-10m"), q("PH", "G", "x")}, "PH",
       ""},
      {"another country on the same mode", {q("PH", "G", "1-10m"), q("PH", "F")}, "PH", "2-10m"},
  };
  for (const Case& c : cases) {
    log(c.log, static_cast<int>(c.log.size()) + 2);
    form().tBand.setText("10m");
    form().tGrid.setText(logline::colTrim(c.log.back(), 58, 6));
    form().tMode.setText(c.mode);
    app->mod<EditChecks>().CheckNewMult();
    EXPECT_EQ(marks().back(), c.want) << c.what;
  }
}

TEST_F(EditPerModeTest, TheRenumberingCountsTheCountryOncePerMode) {
  // Numbered in log order on the band; a repeat on its mode is blanked.
  log({q("PH", "G", "x"), q("CW", "G"), q("CW", "G", "y"), q("PH", "F"), q("PH", "G", "z"), q("CW", "F", "")}, 3);
  form().tBand.setText("10m");
  app->mod<EditChecks>().GrCkRenum("");
  EXPECT_EQ(marks(), (V{"1-10m", "2-10m", "", "3-10m", "", "4-10m"}));
}

}  // namespace
}  // namespace tov::checks
