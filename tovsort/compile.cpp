#include "tovsort/compile.h"

#include <algorithm>
#include <array>

#include "platform/files.h"
#include "platform/text.h"
#include "tovsort/calllist.h"

namespace tov::tovsort {

std::optional<std::string> lineCall(std::string_view line) {
  // The wider field is tested first, so an 11-character call is refused instead of being cut to
  // its first 10.
  if (text::trim(text::mid(line, 27, 12)).size() > 10) return std::nullopt;
  std::string call = text::trim(text::mid(line, 27, 10));
  if (call.empty()) return std::nullopt;
  return cutSuffixes(std::move(call));
}

std::string cutSuffixes(std::string call) {
  // The order counts: "K1ABC/M/R" loses both suffixes, "K1ABC/R/M" just the "/M".
  if (text::endsWith(call, "/R")) call.resize(call.size() - 2);
  if (text::endsWith(call, "/M")) call.resize(call.size() - 2);
  if (text::endsWith(call, "/")) call.resize(call.size() - 1);
  long n = static_cast<long>(call.size());
  // Positions count from 1: "K1ABC/1234" has n = 10 and its "/" at 6, so 5 characters remain.
  if (n > 8 && text::inStr(call, "/", 4) == n - 4) call.resize(static_cast<size_t>(n - 5));
  return call;
}

int gridColumn(std::string_view contest) {
  static constexpr std::array<std::string_view, 13> at58 = {"05", "07", "20", "45", "63", "69", "71",
                                                            "72", "84", "88", "107", "135", "148"};
  if (contest == "147") return 65;
  return std::find(at58.begin(), at58.end(), contest) != at58.end() ? 58 : 0;
}

CompileResult compileLogs(const std::filesystem::path& folder, const std::vector<std::string>& names,
                          bool withGrid, const CompileHooks& hooks) {
  CompileResult r;
  int n = std::min(static_cast<int>(names.size()), kMaxFiles);
  // The calls so far, keyed as the duplicate test compares entries.
  std::unordered_set<std::string> seen;
  std::string contest;
  std::vector<std::string> lines;
  for (int i = 1; i <= n && !r.limitReached; ++i) {
    const std::string& name = names[static_cast<size_t>(i - 1)];
    if (hooks.fileStarted) hooks.fileStarted(i, n, name);
    if (!files::readLines(files::resolvePath(folder, name), lines)) {
      if (hooks.cannotRead) hooks.cannotRead(name);
      continue;
    }
    ++r.filesRead;
    for (size_t ln = 1; ln <= lines.size(); ++ln) {
      const std::string& line = lines[ln - 1];
      if (ln == 2) contest = text::trim(text::right(line, 4));
      if (ln <= 2) continue;
      auto call = lineCall(line);
      // The call alone is compared, so the first log that has it decides its locator.
      if (!call || seen.count(*call)) continue;
      // Tested after the duplicates: exactly 4000 calls pass, and the limit is reported when a new
      // 4001st turns up.
      if (static_cast<int>(r.entries.size()) >= kMaxCalls) {
        r.limitReached = true;
        r.limitInLastFile = i == n;
        if (hooks.limitReached) hooks.limitReached();
        break;
      }
      seen.insert(*call);
      if (hooks.callAdded) hooks.callAdded(*call, static_cast<int>(r.entries.size()) + 1);
      int col = withGrid ? gridColumn(contest) : 0;
      r.entries.push_back(col ? gridEntry(*call, text::trim(text::mid(line, col, 6))) : *call);
      if (hooks.entryAdded) hooks.entryAdded(r.entries.back());
    }
  }
  return r;
}

}  // namespace tov::tovsort
