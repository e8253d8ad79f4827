// The contests where every station sends a number after its state, province
// or country (a member its member number or rig serial, any other station
// its power), typed by keys as W1AW into the DX box: a QSO typed without it
// is refused (the beep, "Not all fields have data entered !!", nothing
// saved, the focus in the DX box), where the number typed and Enter, Enter
// save it whole, with the points the sponsor's rules give it. Every
// Cabrillo line of the log then reads with the generic reader, its sides
// even. An older log saved with the box empty reopens with its lines as
// they were, and its next QSO waits for the number all the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "logger/contests/driver.h"
#include "logger/contests/logopen.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "logger/sheets/writemenu.h"
#include "platform/fake/operator_keys.h"
#include "platform/text.h"
#include "support/file_text.h"
#include "support/shown_boxes.h"
#include "support/fresh_log_test.h"
#include "support/typed_ahead.h"
#include "support/typed_qsos.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

struct NumberOrPowerBox : FreshLogTest {
  // A fresh logger with a new log of `cn` for W1AW, named before its first
  // QSO, the focus in the call box.
  void start(const std::string& cn) {
    startLog(cn, kOwnW, "power");
  }
  // Types `typed`; the QSO waits for its number in the DX box, where
  // `number` typed and Enter, Enter save it.
  void typeWithoutTheNumber(const std::string& typed, const std::string& number) {
    const std::size_t before = lines().size();
    const int beeps = logger->fp.dialogs.beeps;
    keys->type(m(), typed);
    EXPECT_EQ(lines().size(), before);
    EXPECT_EQ(m().LastQ.caption(), "Not all fields have data entered !!");
    EXPECT_EQ(logger->fp.dialogs.beeps, beeps + 1);
    EXPECT_EQ(m().activeControl(), &m().DXser);
    keys->type(m(), number + "\r\r");
    ASSERT_EQ(lines().size(), before + 1) << shownBoxes(logger->fp.dialogs) << m().LastQ.caption();
  }
  static fs::path readerPath() {
    return fs::path(TOVRIK_SOURCE_DIR).parent_path() / "shared" / "tools" / "cabrillo-reader" / "read.py";
  }
  static bool readerPresent() { return fs::exists(readerPath()); }
  // The log's Cabrillo files, as the reader of the sponsors' robots reads
  // them ("" where the contest writes none).
  std::string cabrilloAsRead() {
    app().main().wASCII_Click();
    WriteMenu& menu = app().form<WriteMenu>();
    menu.Form_Activate();
    if (menu.mWriteCab.visible()) menu.mWriteCab_Click();
    const fs::path folder = logger->dir / "cabrillo";
    fs::create_directories(folder);
    int n = 0;
    for (const auto& f : fs::directory_iterator(logger->dir)) {
      if (!f.is_regular_file()) continue;
      const std::string t = slurp(f.path());
      if (t.rfind("START-OF-LOG: 3.0", 0) == 0)
        std::ofstream(folder / (std::to_string(n++) + ".log"), std::ios::binary) << t;
    }
    if (n == 0 || !readerPresent()) return "";
    const fs::path reader = readerPath();
    std::string out;
    if (FILE* p = ::popen(("python3 '" + reader.string() + "' '" + folder.string() + "' 2>&1").c_str(), "r")) {
      char buf[4096];
      for (std::size_t k; (k = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, k);
      ::pclose(p);
    }
    return out;
  }
};

// A worked station: its call, the state typed (a DX station's country the
// look-up fills) and its name.
struct Worked {
  const char* call;
  const char* state;
  const char* name;
};
const Worked kOhio{"K8ZRT", "OH", "HANK"};
const Worked kEngland{"G4XYZ", "", "NIGEL"};
const Worked kIndiana{"W9RE", "IN", "MIKE"};
// The contests whose entry line takes the report (filled) and the name
// before the state.
constexpr const char* kNameFirst = "222";

// The keys of `w` up to the save, the DX box passed with Enter.
std::string keysOf(const std::string& cn, const Worked& w) {
  std::string k = std::string(w.call) + "\r";
  if (listHolds(kNameFirst, cn)) k += std::string("\r") + w.name + "\r";
  return k + w.state + "\r\r\r";
}

// A QSO's number and the points the sponsor gives it ("" where the program
// keeps no score).
struct Case {
  const char* contest;
  const Worked* worked;
  const char* number;  // typed where the QSO waits
  const char* points;
};
const Case kCases[] = {
    // Michigan QRP: non-member W/VE 2, non-member DX 4
    // (https://www.miqrp.net/contest).
    {"100", &kOhio, "5W", "2"},
    {"100", &kEngland, "5W", "4"},
    // QRP ARCI: member 5, non-member 2 on the own continent, 4 off it.
    {"101", &kOhio, "5W", "2"},
    {"101", &kEngland, "1W", "4"},
    {"101", &kIndiana, "1234", "5"},
    {"103", &kEngland, "5W", "4"},
    {"103", &kIndiana, "1234", "5"},
    {"146", &kOhio, "5W", "2"},
    {"146", &kEngland, "1234", "5"},
    // Elecraft: a rig serial 5, any other station 3.
    {"178", &kOhio, "5W", "3"},
    {"178", &kEngland, "23001", "5"},
    // NAQCC: a non-member 1.
    {"191", &kOhio, "5W", "1"},
    {"191", &kEngland, "5W", "1"},
    {"260", &kOhio, "5W", "1"},
    {"260", &kEngland, "1W", "1"},
    // SKCC: no score is kept.
    {"222", &kOhio, "5W", ""},
    {"222", &kEngland, "1234", ""},
};

TEST_F(NumberOrPowerBox, AQsoWaitsForItsNumberAndSavesItWithItsPoints) {
  std::string contest;
  // The Michigan QRP and NAQCC sprints write an ASCII log, no Cabrillo.
  auto readerTakesTheLog = [&] {
    const std::string said = cabrilloAsRead();
    if (!readerPresent()) return;
    // The others write a Cabrillo file, 3.0 (read here) or 2.0 (which the
    // reader of 3.0 files does not take).
    if (listHolds("100 191", contest)) EXPECT_TRUE(said.empty()) << contest << ":\n" << said;
    if (!said.empty()) EXPECT_NE(said.find(": ok,"), std::string::npos) << contest << ":\n" << said;
    EXPECT_EQ(said.find("refused"), std::string::npos) << contest << ":\n" << said;
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.contest) + " " + c.worked->call + " " + c.number);
    if (contest != c.contest) {
      if (!contest.empty()) readerTakesTheLog();
      contest = c.contest;
      start(contest);
    }
    typeWithoutTheNumber(keysOf(contest, *c.worked), c.number);
    const std::string line = lines().back();
    EXPECT_NE(line.find(" " + std::string(c.number)), std::string::npos) << line;
    if (*c.points) {
      EXPECT_EQ(text::trim(logline::col(line, 73, 3)), c.points) << line;
    }
  }
  readerTakesTheLog();
}

TEST_F(NumberOrPowerBox, AnOlderLogSavedWithoutTheNumberReopensWhole) {
  start("101");
  typeWithoutTheNumber(keysOf("101", kOhio), "5W");
  typeWithoutTheNumber(keysOf("101", kEngland), "1234");
  // The older save left the box empty: its first line ends without the
  // number.
  const fs::path file = logger->dir / "power.log";
  std::vector<std::string> onDisk = crlfLines(slurp(file));
  ASSERT_GE(onDisk.size(), 4u);
  const std::size_t at = onDisk[2].rfind(" 5W");
  ASSERT_NE(at, std::string::npos) << onDisk[2];
  onDisk[2].replace(at, 3, "   ");
  {
    std::ofstream out(file, std::ios::binary);
    for (const std::string& l : onDisk)
      if (!l.empty()) out << l << "\r\n";
  }
  app().st.LogPickedFromList = 1;
  app().mod<contests::LogOpen>().files1();
  ASSERT_EQ(app().st.LastLogLine, 4);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(app().st.LogLines[static_cast<std::size_t>(i)], onDisk[static_cast<std::size_t>(i - 1)]);
  m().CallSign.setFocus();
  keys->type(m(), "20\r");
  typeWithoutTheNumber(keysOf("101", kOhio), "5W");
  EXPECT_EQ(app().st.LogLines[3], onDisk[2]);
}

}  // namespace
}  // namespace tov::testing
