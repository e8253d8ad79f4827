// CONTESTS.md is what the catalogue gives, and names every contest number.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "tools/contest_table.h"
#include "tovrik_paths.h"

// Checks the committed contest list in two ways: byte for byte against the table built from the
// catalogue, then by parsing that generated table for one named row per contest number.
TEST(ContestTable, CommittedFileIsWhatTheCatalogueGives) {
  std::string committed;
  ASSERT_TRUE(tov::files::readText(std::filesystem::path(TOVRIK_SOURCE_DIR) / "CONTESTS.md", committed))
      << "CONTESTS.md is missing: run cmake --build build --target regenerate_contest_table";
  EXPECT_EQ(committed, tov::tools::contestTable())
      << "CONTESTS.md differs from the catalogue: run cmake --build build --target regenerate_contest_table";
}

TEST(ContestTable, EveryNumberFromOneTo271HasARowWithAName) {
  std::istringstream in(tov::tools::contestTable());
  std::set<int> numbers;
  for (std::string line; std::getline(in, line);) {
    // The dash row under the heading does not start with "| ", so only rows that open with a
    // number get past here.
    if (line.rfind("| ", 0) != 0 || line.rfind("| No.", 0) == 0) continue;
    const auto bar = line.find(" | ", 2);
    ASSERT_NE(bar, std::string::npos) << line;
    const int n = std::stoi(line.substr(2, bar - 2));
    // In "| 7 | X |" bar is 3 and the size is 9, just above 8; an empty name gives 8 and fails.
    EXPECT_GT(line.size(), bar + 5) << "no name: " << line;
    EXPECT_TRUE(numbers.insert(n).second) << "twice: " << line;
  }
  for (int n = 1; n <= 271; ++n) EXPECT_TRUE(numbers.count(n)) << "no row for contest " << n;
}
