// The county box of the county-hunter contests (62 from the catalogue, 175
// reached by reopening its log) refuses a county code of the wrong length:
// Enter keeps the box, its text and the focus, nothing is saved, and the
// Last QSO line says what the box wants; the code mended and Enter again
// saves the QSO whole. A state typed alone lists its counties and keeps the
// focus for the county, the list's count on the Last QSO line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "logger/contests/driver.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/operator_keys.h"
#include "support/shown_boxes.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

struct CountyBox : ::testing::Test {
  InMemoryLogger logger;
  plat::fake::OperatorKeys keys{logger.fp.ws};

  App& app() { return *logger.app; }
  MainForm& m() { return app().main(); }
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (int i = 3; i <= app().st.LastLogLine; ++i) out.push_back(app().st.LogLines[static_cast<std::size_t>(i)]);
    return out;
  }
  // A new log of 62 for a W station, named before its first QSO.
  void start62() {
    setOwnStation(app(), kOwnW);
    app().st.StationSetup[19] = "OFF";
    app().st.ContestName = contestKey("62");
    app().mod<contests::Driver>().ContNum(2026);
    ASSERT_EQ(app().st.ContestNumber, "62") << shownBoxes(logger.fp.dialogs);
    app().st.LogFileName = "county.log";
    app().st.Bu1FileName = "county.bu1";
    app().st.BakFileName = "county.bak";
    m().mMan.setChecked(true);
    m().RealTime.setValue(1);
    logger.fp.ws.advance(1000);
    m().CallSign.setFocus();
  }
  // The log of 62, its contest number made 175 on disk, opened again from
  // the log-file list after a restart, as a log of 175 is reached.
  void reopenAs175() {
    const std::filesystem::path path = logger.dir / app().st.LogFileName;
    std::vector<std::string> file;
    {
      std::ifstream in(path, std::ios::binary);
      for (std::string l; std::getline(in, l);) file.push_back(l);
    }
    ASSERT_GE(file.size(), 3u);
    std::string& head = file[1];
    const std::size_t at = head.rfind("62");
    ASSERT_NE(at, std::string::npos) << head;
    head.replace(at, 2, "175");
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      for (const std::string& l : file) out << l << "\n";
    }
    reopenAfterRestart(logger, kOwnW);
    ASSERT_EQ(app().st.ContestNumber, "175") << shownBoxes(logger.fp.dialogs);
    m().mMan.setChecked(true);
    m().RealTime.setValue(1);
    m().CallSign.setFocus();
  }

  struct Case {
    const char* wrong;  // typed after the call and Enter, then Enter
    const char* mend;   // typed in the emptied box, then Enter and Enter on the save button
  };
  // Each case's QSO: the wrong code refused with `why`, then the mended one
  // saved whole.
  void typeCases(const std::vector<Case>& cases, const std::string& why) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.wrong);
      const std::size_t before = lines().size();
      const std::string call = "W" + std::to_string(before % 10) + "XYZ";
      const int beeps = logger.fp.dialogs.beeps;
      m().QDate.setText("12/05/26");
      m().UTCTime.setText("13" + std::to_string(10 + before));
      keys.type(m(), call + "\r" + c.wrong + "\r");
      EXPECT_EQ(lines().size(), before);
      EXPECT_EQ(m().LastQ.caption(), why);
      EXPECT_EQ(logger.fp.dialogs.beeps, beeps + 1);
      EXPECT_EQ(m().activeControl(), &m().Exchange);
      EXPECT_EQ(m().Exchange.text(), c.wrong);
      EXPECT_EQ(m().CallSign.text(), call);
      m().Exchange.setText("");
      keys.type(m(), std::string(c.mend) + "\r\r");
      ASSERT_EQ(lines().size(), before + 1) << shownBoxes(logger.fp.dialogs) << m().LastQ.caption();
      EXPECT_EQ(logline::call(lines().back()), call);
      EXPECT_NE(lines().back().find(c.mend), std::string::npos) << lines().back();
    }
  }
};

TEST_F(CountyBox, AWrongLengthIsRefusedWithItsReasonAndTheMendedCodeSaves) {
  start62();
  typeCases({{"NYAL", "NYALB"}, {"NYA", "NYALBA"}, {"N", "MAESS"}},
            "The county is the state and its abbreviation, five or six characters !! NYALB");
  reopenAs175();
  typeCases({{"ALBN", "ALBNY"}, {"ALBNYX", "SUFMA"}, {"NYALBA", "ESXMA"}},
            "The county is its abbreviation and state, five characters !! ALBNY");
}

TEST_F(CountyBox, AStateAloneListsItsCountiesAndWaitsForTheCounty) {
  start62();
  const int beeps = logger.fp.dialogs.beeps;
  keys.type(m(), "K1ABC\rMA\r");
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(m().PACoun.caption(), "MA Co`s");
  EXPECT_EQ(m().activeControl(), &m().Exchange);
  EXPECT_EQ(logger.fp.dialogs.beeps, beeps);
  EXPECT_NE(m().LastQ.caption().find("MA Counties"), std::string::npos) << m().LastQ.caption();
}

}  // namespace
}  // namespace tov::testing
