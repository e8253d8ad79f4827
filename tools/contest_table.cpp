#include "tools/contest_table.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "logger/contests/catalogue.h"
#include "logger/contests/setup_engine.h"
#include "platform/text.h"

namespace tov::tools {

namespace {

// The dispatch ranges: range 1 is the driver's own (01-48), ranges 2 to 10
// the chained set-ups.
constexpr int kFirstRange = 1;
constexpr int kLastRange = 10;
// The contest numbers run from 01 to 271.
constexpr int kLastNumber = 271;
// Any year: the table does not depend on it.
constexpr int kYear = 2000;

// A name as a Markdown table cell: a bar would end the cell.
std::string cell(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '|') out += "\\|";
    else out += c;
  }
  return out;
}

void addName(std::vector<std::string>& names, const std::string& name) {
  for (const auto& s : names)
    if (s == name) return;
  names.push_back(name);
}

}  // namespace

std::string contestTable() {
  const auto& reg = contests::Registry::standard();

  // The number each dispatch key sets, by its key text.
  struct Target {
    int number;
    std::string name;
  };
  std::vector<std::pair<std::string, Target>> keys;
  for (int range = kFirstRange; range <= kLastRange; ++range)
    for (const auto& k : reg.keys(range)) {
      const int n = static_cast<int>(text::val(k.number));
      if (n > 0) keys.push_back({k.keyFor(kYear), {n, k.name}});
    }
  auto numberOf = [&](const std::string& key) -> const Target* {
    for (const auto& [text, target] : keys)
      if (text == key) return &target;
    return nullptr;
  };

  // Each catalogue entry under the number its "Continue" sets up (after the
  // catalogue's own renames).
  std::map<int, std::vector<std::string>> byNumber;
  std::set<std::string> reached;
  for (const auto& entry : contests::catalogue::entries()) {
    if (contests::catalogue::isSeparator(entry)) continue;
    std::string key = contests::catalogue::contestKey(entry, kYear);
    std::string renamed;
    bool inTitle = false;
    if (contests::catalogue::applyAlias(key, kYear, renamed, inTitle)) key = renamed;
    if (const Target* t = numberOf(key)) {
      addName(byNumber[t->number], entry);
      reached.insert(t->name);
    }
  }
  // Keys that no entry of the list gives: the names of logs saved under an
  // older name of the contest, which still open with its layout.
  for (const auto& [text, target] : keys)
    if (!reached.count(target.name)) addName(byNumber[target.number], target.name + " (older logs only)");

  std::string out =
      "# Contest numbers\n"
      "\n"
      "Every contest the catalogue sets up, by the number the entry line shows at its\n"
      "right (and that the log's header keeps). A number with more than one name is\n"
      "one set-up shared by those catalogue entries; a name marked \"older logs only\"\n"
      "is not in the catalogue's list, but a saved log under that name opens with the\n"
      "number's layout. This file is generated from the catalogue by\n"
      "`tools/make_contest_table` (`cmake --build build --target\n"
      "regenerate_contest_table`); do not edit it by hand.\n"
      "\n"
      "| No. | Catalogue entry |\n"
      "|---|---|\n";
  for (int n = 1; n <= kLastNumber; ++n) {
    const std::string num = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    const auto it = byNumber.find(n);
    if (it == byNumber.end()) {
      // A number the catalogue does not set up: only a saved log that holds it
      // opens with its layout.
      out += "| " + num + " | (no catalogue entry; a saved log of this number opens with it) |\n";
      continue;
    }
    std::string joined;
    for (const auto& s : it->second) {
      if (!joined.empty()) joined += "; ";
      joined += cell(s);
    }
    out += "| " + num + " | " + joined + " |\n";
  }
  return out;
}

}  // namespace tov::tools
