// Every Cabrillo file the logger writes from the fixture log, contest by
// contest through the whole catalogue: the log is reopened as a saved log of
// the contest (so the contest's own set-up lays out the window and its
// boxes) for a station of each operator class, written by "Write ASCII Log"
// and, where the write menu offers it, by "Write Cabrillo"; each file that is
// a Cabrillo file passes the independent Cabrillo 3.0 checker. The same log
// with control characters in its exchanges and in the station's name gives
// files of every kind (Cabrillo, ASCII, STF, All Asian) without any.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "contests/contests_fixture.h"
#include "logger/contests/logopen.h"
#include "logger/core/bands.h"
#include "logger/sheets/writemenu.h"
#include "logger/writers/writers.h"
#include "platform/files.h"
#include "support/cabrillo3_checker.h"
#include "support/file_text.h"
#include "writers/writers_fixture.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// What the logger keeps on purpose for the sponsors, and nothing else.
CabrilloException keptForTheSponsors() {
  CabrilloException ex;
  // The older header a few sponsors take: contest 47 and the newer writer's
  // contests outside its 3.0 list write "START-OF-LOG: 2.0", where the bare
  // CATEGORY line is at home.
  ex.versions = {"2.0", "3.0"};
  // The sponsors' own header tags.
  ex.sponsorTags = {
      "IOTA-ISLAND-NAME",     // the island's name beside the sent reference
      "TEN TEN Number",       // the own 10-10 number
      "TIME-ZONE",            // the station's time zone, for the operator to fill in
  };
  // The sponsors' own codes of digital, image and satellite QSOs: PSK as PS,
  // or as PM, "31" and "63" by its speed; SSTV as TV, AMTOR as AM, satellite
  // as ST. The logger's own codes (RTY, PSK, DIG, ...) are never on a line:
  // they are written as RY and DG.
  ex.modeCodes = {"PS", "PM", "31", "63", "TV", "AM", "ST"};
  // The contest names the sponsors spell with blanks or small letters.
  ex.contestNames = {"CANADA WINTER", "Wisconsin State QSO Party", "VIRGINIA QSO PARTY", "SPDXContest",
                     "EU-HF-Championship", "MRRC-OhQP", "WASHINGTON SALMON RUN", "UKRAINIAN FIELD DAY",
                     "UKRAINIAN DX 2026", "CANADA DAY", "KDR Activity Week", "MSSTVS Digital", "Run For The Bacon",
                     "10-10 SPRING CW", "10-10 SPRINT", "10-10 WINTER PHONE", "10-10 SUMMER PHONE", "10-10 FALL CW"};
  return ex;
}

// Each run writes the whole catalogue for one operator class of the station.
class EveryCabrilloFile : public ContestsTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ContestsTest::SetUp();
    app->mod<Bands>().InitBandList();
  }
  // The fixture log reopened as a log of contest `cn`; with `controls`, its
  // three QSOs that fill every column from 40 on hold a TAB, a control byte
  // or DEL at every third column, each at other columns, so that every field
  // of every layout holds one.
  void reopen(const std::string& cn, bool controls) {
    for (const auto& f : fs::directory_iterator(kWritersDir / "fixtures"))
      if (f.path().filename() != "fixture.log") fs::copy_file(f.path(), dir / f.path().filename(), fs::copy_options::overwrite_existing);
    std::vector<std::string> lines;
    ASSERT_TRUE(files::readLines(kWritersDir / "fixtures" / "fixture.log", lines));
    lines[0] = title(cn);
    lines[1] = secondLogLine("W1AW", cn);
    if (controls) {
      const char bytes[] = {'\t', '\x01', '\x7f'};
      int k = 0;
      for (const std::size_t i : {2u, 4u, 6u})
        for (std::size_t c = 39; c < lines[i].size(); ++c)
          if ((c + i / 2) % 3 == 0) lines[i][c] = bytes[k++ % 3];
    }
    std::ofstream out(dir / "h.log", std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
    out.close();
    app->st.StationSetup[12] = GetParam();
    app->st.LogFileName = "h.log";
    app->st.LogPickedFromList = 1;
    app->mod<contests::LogOpen>().files1();
    app->st.ClaimedScore = "1234";
    app->main().lblScore.setCaption("1234");
    if (controls) app->st.StationSetup[2] = "Hiram\tPercy\x01Maxim";
  }
  // The log's title as the catalogue gives it to a new log of the contest:
  // the year and the name of its first entry.
  static std::string title(const std::string& cn) {
    for (int range = 1; range <= 10; ++range)
      for (const contests::KeyRow& k : contests::Registry::standard().keys(range))
        if (k.number == cn) return k.keyFor(2026);
    return "2026 Contest " + cn;
  }
  // The files just written for the sponsors (Cabrillo, ASCII, STF, All
  // Asian), each taken away.
  std::vector<std::string> written() {
    std::vector<std::string> files;
    for (const char* ext : {".log", ".cbr", ".txt", ".stf", ".all"}) {
      const fs::path p = dir / (std::string("W1AW") + ext);
      if (!fs::exists(p)) continue;
      files.push_back(slurp(p));
      fs::remove(p);
    }
    return files;
  }
  static bool isCabrillo(const std::string& t) { return t.rfind("START-OF-LOG:", 0) == 0; }
};

TEST_P(EveryCabrilloFile, PassesTheCabrilloChecker) {
  // The assisted line says what the operator class says.
  const bool assistedClass = std::string(GetParam()) == "SINGLE-OP-ASSISTED";
  const std::string assisted = assistedClass ? "ASSISTED" : "NON-ASSISTED";
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    for (const bool controls : {false, true}) {
      const std::string what = "contest " + cn + (controls ? ", log with control characters" : "");
      freshLogger();
      reopen(cn, controls);
      if (cn == "01") fp.dialogs.msgAnswers.push_back(plat::mb::Yes);  // the Cabrillo file of Field Day
      const bool cabrilloCaption = app->main().wASCII.caption().rfind("Write Cab", 0) == 0;
      app->main().wASCII_Click();
      std::vector<std::string> got = written();
      if (cabrilloCaption) {
        EXPECT_TRUE(std::any_of(got.begin(), got.end(), isCabrillo)) << what << ": no Cabrillo file";
      }
      // The write menu, as it shows its items for the contest.
      WriteMenu& menu = app->form<WriteMenu>();
      menu.Form_Activate();
      EXPECT_EQ(menu.mWriteCab.visible(), cn == "133" || cn == "188" || cn == "230") << what;
      if (menu.mWriteCab.visible()) {
        menu.mWriteCab_Click();
        for (std::string& t : written()) got.push_back(std::move(t));
      }
      const CabrilloException ex = keptForTheSponsors();
      for (const std::string& t : got) {
        // No file for a sponsor holds a control character but its line ends.
        const std::size_t bad = t.find_first_of(std::string("\x01\t\x7f", 3));
        EXPECT_EQ(bad, std::string::npos) << what << ": " << t.substr(bad == std::string::npos ? 0 : bad, 40);
        if (!isCabrillo(t)) continue;
        EXPECT_EQ(cabrilloProblems(t, ex), std::vector<std::string>{}) << what;
        // The two contests without a name in the tables name their title.
        if (cn == "206" || cn == "266") {
          EXPECT_NE(t.find(cn == "206" ? "\r\nCONTEST: DXPEDITION\r\n" : "\r\nCONTEST: QCWA-QSO-PARTY\r\n"),
                    std::string::npos)
              << what;
        }
        int assistedLines = 0;
        bool singleOp = false;
        for (const std::string& l : crlfLines(t)) {
          if (l.rfind("CATEGORY-ASSISTED:", 0) == 0) {
            ++assistedLines;
            EXPECT_EQ(l, "CATEGORY-ASSISTED: " + assisted) << what;
          }
          if (l == "CATEGORY-OPERATOR: SINGLE-OP") singleOp = true;
          // A word that completes the operator class stands nowhere else.
          for (std::size_t p = l.find("ERATOR"); p != std::string::npos; p = l.find("ERATOR", p + 1))
            EXPECT_TRUE(p >= 2 && l.compare(p - 2, 2, "OP") == 0) << what << ": " << l;
        }
        // The assisted class is said once wherever the station's class is
        // (contest 224 names the category of the log's modes instead).
        if (assistedClass && singleOp && cn != "224") {
          EXPECT_EQ(assistedLines, 1) << what;
        }
        // Every QSO of the log has its line; its phone QSOs (logged "PH",
        // "SSB" and "FM") read PH, or FM where the layout keeps FM.
        const std::vector<std::string> qsos = qsoLinesOf(t);
        EXPECT_EQ(qsos.size(), 10u) << what;
        if (qsos.size() < 7) continue;
        for (std::size_t i : {1u, 2u}) EXPECT_EQ(qsos[i].substr(11, 3), "PH ") << what << ": " << qsos[i];
        const std::string fm = qsos[6].substr(11, 3);
        EXPECT_TRUE(fm == "PH " || fm == "FM ") << what << ": " << qsos[6];
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OperatorClasses, EveryCabrilloFile, ::testing::Values("SINGLE-OP", "SINGLE-OP-ASSISTED"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                           return std::string(i.param) == "SINGLE-OP" ? std::string("SingleOp")
                                                                      : std::string("SingleOpAssisted");
                         });

}  // namespace
}  // namespace tov::testing
