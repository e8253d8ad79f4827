// The catalogue's entries and look-ups.
#include <gtest/gtest.h>

#include <string>

#include "logger/contests/catalogue.h"

namespace cat = tov::contests::catalogue;

namespace {

// The size check is an ASSERT because the fixed indexes below, up to 389, would otherwise read
// past the end of a shorter list.
TEST(Catalogue, EntriesGroupsAndSeparators) {
  const auto& e = cat::entries();
  ASSERT_EQ(e.size(), 390u);
  int separators = 0;
  for (const auto& s : e) separators += cat::isSeparator(s);
  EXPECT_EQ(separators, 8);
  // Together with the count of 8, these positions pin where the groups break: a separator entry is
  // exactly one space.
  for (int i : {5, 17, 24, 196, 230, 290, 327, 368}) EXPECT_EQ(e[static_cast<size_t>(i)], " ") << i;
  const char* firsts[] = {"County Hunting", "ARRL 10-Meter Contest", "CQ World-Wide DX Contest",
                          "9KCC 15-Meter Contest", "070 Club 31 Flavors Contest", "7th Call Area QSO Party",
                          "AGCW QRP / QRP Party", "2GHz+ WW Microwave Contest", "Allessandro Volta RTTY DX Contest"};
  for (int g = 0; g < 9; ++g) EXPECT_EQ(e[static_cast<size_t>(cat::kGroupFirst[g])], firsts[g]) << g;
  EXPECT_EQ(e[389], "Volta RTTY DX Contest");
  EXPECT_EQ(e[101], "IOTA Contest");
}

// Matching ignores case and accepts text from inside an entry: "iota" finds "IOTA Contest" and
// "Bacon" finds an entry that ends with it. Blank or empty input must give -1, even though the
// separators are themselves blank.
TEST(Catalogue, Search) {
  struct {
    const char* typed;
    // With an entry given, -1 leaves the position open and only the text found is compared.
    int index;
    const char* entry;
  } cases[] = {
      {"iota", 101, "IOTA Contest"},
      {"Sprint", -1, "10-10 Day Sprint"},
      {"Bacon", -1, "Flying Pigs Run For The Bacon"},
      {"eu psk", -1, "EU PSK DX Contest"},
      {"no such contest", -1, nullptr},
      {"   ", -1, nullptr},
      {"", -1, nullptr},
  };
  for (const auto& c : cases) {
    int hit = cat::search(c.typed);
    if (!c.entry) {
      EXPECT_EQ(hit, -1) << c.typed;
      continue;
    }
    // A miss has to stop the test here, since -1 cast to size_t would index far outside the list.
    ASSERT_GE(hit, 0) << c.typed;
    EXPECT_EQ(cat::entries()[static_cast<size_t>(hit)], c.entry);
    if (c.index >= 0) {
      EXPECT_EQ(hit, c.index);
    }
  }
}

// Unlike the search, the jump is case-sensitive: 'e' reaches "eXtreme CW WW Challenge", while 'a'
// finds nothing despite the entries that start with "A".
TEST(Catalogue, FirstLetterJumpEndsOnTheLastMatch) {
  struct {
    char key;
    int last;  // -1: nothing matches
    const char* entry;
  } cases[] = {
      {'C', 377, "CQ World-Wide WPX RTTY Contest"}, {'W', -1, "WSJT Winter Rally"},
      {'0', -1, "070 Club Valentine Sprint"},      {'1', 207, "10-10 Open Season PSK Contest"},
      {'e', -1, "eXtreme CW WW Challenge"},         {' ', 368, " "},
      {'a', -1, nullptr},
  };
  for (const auto& c : cases) {
    auto hits = cat::firstLetterMatches(static_cast<unsigned char>(c.key));
    if (!c.entry) {
      EXPECT_TRUE(hits.empty()) << c.key;
      continue;
    }
    ASSERT_FALSE(hits.empty()) << c.key;
    EXPECT_EQ(cat::entries()[static_cast<size_t>(hits.back())], c.entry) << c.key;
    // A last of -1 skips just the index check; 'W' has -1 and must still end on "WSJT Winter
    // Rally".
    if (c.last >= 0) {
      EXPECT_EQ(hits.back(), c.last) << c.key;
    }
  }
  // Entry 0 is never tested.
  auto h = cat::firstLetterMatches('C');
  // front() is valid because the 'C' row above would have ended the test on an empty result.
  EXPECT_NE(h.front(), 0);
}

TEST(Catalogue, KeysAndAliases) {
  EXPECT_EQ(cat::contestKey("ARRL Field Day", 2026), "2026 ARRL Field Day");
  EXPECT_EQ(cat::contestKey("County Hunting", 2026), "County Hunting");
  EXPECT_EQ(cat::contestKey("Tovrik Logging", 2026), "Tovrik Logging");
  EXPECT_EQ(cat::contestKey("Tovrik SWL Logging", 2026), "2026 Tovrik SWL Logging");
  struct {
    const char* key;
    const char* rewritten;  // nullptr: no row applies
    bool inTitle;
  } cases[] = {
      {"2026 IOTA Contest", "2026 RSGB IOTA Contest", false},
      {"2026 W/VE Islands Contest", "2026 W/VE QSO Party", false},
      {"2026 HA DX Contest", "2026 Hungarian DX Contest", false},
      {"2026 ARAM Concurso VHF/UHF", "ARAM Concurso VHF/UHF 2026", true},
      {"2026 Manchester Mineira Contest", "2026 CWJF CQMMDX Contest", false},
      {"2026 RSGB IOTA Contest", nullptr, false},
      {"County Hunting", nullptr, false},
  };
  for (const auto& c : cases) {
    // Both outputs start afresh for each row, so no result carries over from the row before.
    std::string out;
    bool title = false;
    bool hit = cat::applyAlias(c.key, 2026, out, title);
    EXPECT_EQ(hit, c.rewritten != nullptr) << c.key;
    if (!hit) continue;
    EXPECT_EQ(out, c.rewritten);
    EXPECT_EQ(title, c.inTitle) << c.key;
  }
}

}  // namespace
