// The contest lists made from their sponsors' rules (tools/contest_lists.cpp)
// and the CQ-zone list made from the country file: the committed files are
// what the tools give, and each contest scores or shows with its list as it
// ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "support/typed_qsos.h"
#include "tools/contest_lists.h"
#include "tools/list_data.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kDataDir = fs::path(TOVRIK_SOURCE_DIR) / "data";

std::vector<std::string> dataLines(const std::string& name) {
  std::vector<std::string> out;
  EXPECT_TRUE(tov::files::readLines(kDataDir / name, out)) << name;
  return out;
}

std::string trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

TEST(ContestLists, CommittedFilesAreWhatTheTablesGive) {
  for (const auto& [name, bytes] : tov::tools::generateContestListFiles()) {
    std::string committed;
    ASSERT_TRUE(tov::files::readText(kDataDir / name, committed)) << name << " is missing from data/";
    EXPECT_EQ(committed, bytes) << name << " differs: run cmake --build build --target regenerate_lists";
  }
}

// The states-and-provinces lists made from the contests' rules: each list's
// size, codes it must and must not hold, and "*" ending exactly its Canadian
// lines (the states worked report counts those as provinces).
struct RulesList {
  const char* file;
  std::size_t lines;
  std::vector<std::string> holds;
  std::vector<std::string> lacks;
  std::size_t canadian;
};
const RulesList kRulesLists[] = {
    {"10m-StatesPlus.dat", 65, {"AL", "WY", "DC", "NB", "NF", "LB", "NU", "PE"}, {"NL", "MX", "DX"}, 14},
    {"States+9Prov.dat", 64, {"KY", "DC", "NL", "NU", "YT"}, {"NF", "LB", "DX"}, 13},
    {"states+14Prov.dat", 64, {"KY", "DC", "NL", "NU"}, {"NF", "LB"}, 13},
    {"RAC9Prov.dat", 13, {"AB", "NL", "NU", "YT"}, {"NF", "DC"}, 13},
    {"OHQP-States.dat", 49, {"PA", "MI", "AK", "HI"}, {"OH", "DC", "ON"}, 0},
    {"States+11Prov.dat", 62, {"PA", "NL", "NU"}, {"OH", "DC"}, 13},
    {"RAC11Prov.dat", 13, {"NL", "NU", "QC"}, {"OH"}, 13},
    // Iowa's rules write "PEI" and "NWT", which its lists read three letters wide.
    {"States14Prov.dat", 64, {"IA", "NF", "LB", "NU", "PEI", "NWT"}, {"NL", "DC", "PE", "NT"}, 14},
    {"RAC14Prov.dat", 14, {"NF", "LB", "NWT", "YT"}, {"NL", "IA"}, 14},
    {"StatesProvGQP.dat", 64, {"GA", "MD", "DC", "NL", "NU"}, {"NF", "LB"}, 13},
};

TEST(ContestLists, RulesStatesProvinceListsHoldTheirRulesSets) {
  const std::vector<std::string>& empty = tov::tools::emptyListFiles();
  std::set<std::string> tabled;
  for (const RulesList& r : kRulesLists) {
    SCOPED_TRACE(r.file);
    tabled.insert(r.file);
    EXPECT_EQ(std::count(empty.begin(), empty.end(), r.file), 0) << "also in the lists shipped empty";
    const auto lines = dataLines(r.file);
    EXPECT_EQ(lines.size(), r.lines);
    std::set<std::string> codes;
    std::size_t canadian = 0;
    for (const std::string& l : lines) {
      ASSERT_GE(l.size(), 5u) << l;
      const std::string code = trimmed(l.substr(0, 3));
      // The code in columns 1-3 and blanks up to the name in column 5: a
      // two-letter code reads the same by widths 2 and 3.
      EXPECT_TRUE(code.size() == 2 || code.size() == 3) << l;
      EXPECT_EQ(l.substr(code.size(), 4 - code.size()), std::string(4 - code.size(), ' ')) << l;
      EXPECT_NE(l[4], ' ') << l;
      EXPECT_TRUE(codes.insert(code).second) << code << " twice";
      if (l.back() == '*') ++canadian;
    }
    EXPECT_EQ(canadian, r.canadian);
    // The Canadian lines come last, after the states (and DC).
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].back() == '*', i >= lines.size() - canadian);
    for (const std::string& c : r.holds) EXPECT_TRUE(codes.count(c)) << c;
    for (const std::string& c : r.lacks) EXPECT_FALSE(codes.count(c)) << c;
  }
  // Each list made from rules is in the table above, and has its source.
  const auto files = tov::tools::generateContestListFiles();
  for (const auto& src : tov::tools::statesProvinceListSources()) {
    EXPECT_TRUE(tabled.count(src.file)) << src.file;
    EXPECT_TRUE(files.count(src.file)) << src.file;
    EXPECT_GT(std::string(src.contests).size(), 0u) << src.file;
    EXPECT_NE(std::string(src.source).find('.'), std::string::npos) << src.file << ": no address";
    EXPECT_GT(std::string(src.says).size(), 10u) << src.file;
  }
  EXPECT_EQ(tov::tools::statesProvinceListSources().size(), std::size(kRulesLists));
}

// The rules' 41 entities, each once, each an entity prefix of the shipped
// prefix table (the look-up compares the worked and the own entity prefix
// with the list's columns 1-4).
TEST(ContestLists, SeanetEntitiesAreEntitiesOfThePrefixTable) {
  std::set<std::string> entityPrefixes;
  for (const std::string& l : dataLines("dxcc_pre.dat"))
    if (l.size() >= 4) entityPrefixes.insert(trimmed(l.substr(l.size() - 4)));
  std::set<std::string> seen;
  for (const auto& e : tov::tools::seanetEntities()) {
    EXPECT_TRUE(entityPrefixes.count(e.prefix)) << e.prefix << " (" << e.rules << ") is no entity prefix";
    EXPECT_TRUE(seen.insert(e.prefix).second) << e.prefix << " twice";
  }
  EXPECT_EQ(seen.size(), 41u);
}

class ShippedContestLists : public ::testing::Test {
 protected:
  std::unique_ptr<InMemoryLogger> logger;
  App* app = nullptr;

  bool newLog(const std::string& cn, const OwnStation& own) {
    logger = std::make_unique<InMemoryLogger>();
    app = logger->app.get();
    QsoTypist t(*app, logger->fp, {});
    return t.newLog(cn, own);
  }
  // The points the entry line shows once the call is typed and Enter pressed.
  std::string pointsAfterCall(const std::string& call) {
    MainForm& m = app->main();
    m.CallSign.setFocus();
    m.CallSign.setText(call);
    int enter = plat::key::Return;
    m.CallSign_KeyPress(enter);
    return trimmed(m.Points.text());
  }
};

// SEANET: 1 point a QSO that has a SEANET station at either end, none
// between two stations outside the region (the rules: "Rest of the World
// stations may only contact SEANET Stations").
TEST_F(ShippedContestLists, SeanetScoresByTheShippedEntities) {
  const OwnStation ownHS{"HS0ZAA", "HS", "", "DX", "", "OK03", "49", "26", "90"};
  struct Case {
    const OwnStation* own;
    const char* call;
    const char* points;
  };
  const Case cases[] = {
      {&kOwnDL, "9M2AB", "1"},  {&kOwnDL, "JA1XYZ", "1"}, {&kOwnDL, "VK2ABC", "1"}, {&kOwnDL, "BV9PA", "1"},
      {&kOwnDL, "K8ZRT", "0"},  {&kOwnDL, "G4XYZ", "0"},  {&kOwnDL, "ZL2AB", "0"},  {&ownHS, "K8ZRT", "1"},
      {&ownHS, "G4XYZ", "1"},   {&ownHS, "HS1AB", "1"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(newLog("182", *c.own));
    EXPECT_EQ(pointsAfterCall(c.call), c.points) << c.own->call << " working " << c.call;
  }
}

// The zones view lists the 40 zones with their entities.
TEST(ContestLists, ZoneListHoldsTheFortyZonesWithTheirEntities) {
  const auto lines = dataLines("cq_zones.txt");
  int zones = 0;
  std::string zone;
  std::set<std::string> inZone14, inZone25;
  for (const std::string& l : lines) {
    if (l.rfind("Zone ", 0) == 0) {
      ++zones;
      zone = l.substr(5);
    } else if (l.size() > 2 && zone == "14") {
      inZone14.insert(trimmed(l.substr(2, 5)));
    } else if (l.size() > 2 && zone == "25") {
      inZone25.insert(trimmed(l.substr(2, 5)));
    }
  }
  EXPECT_EQ(zones, 40);
  EXPECT_TRUE(inZone14.count("DL") && inZone14.count("G") && inZone14.count("F"));
  EXPECT_TRUE(inZone25.count("JA") && inZone25.count("HL"));
  EXPECT_FALSE(inZone25.count("DL"));
}


// The zones-worked view of the CQ World-Wide DX Contest shows the shipped
// list line by line.
TEST_F(ShippedContestLists, ZonesViewShowsTheShippedZoneList) {
  ASSERT_TRUE(newLog("15", kOwnDL));
  MainForm& m = app->main();
  m.Log.clear();
  m.CountWorked.click();
  const auto& items = m.Log.items();
  EXPECT_NE(std::find(items.begin(), items.end(), "Zone 14"), items.end());
  EXPECT_NE(std::find(items.begin(), items.end(), "Zone 40"), items.end());
}

}  // namespace
}  // namespace tov::testing
