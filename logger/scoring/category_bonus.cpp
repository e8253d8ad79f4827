#include "logger/scoring/category_bonus.h"

#include <iterator>
#include <set>
#include <string_view>

#include "logger/core/logline.h"
#include "platform/text.h"

namespace tov::scoring {

namespace {

using logline::colTrim;

const std::string& lineAt(const State& st, int i) { return st.LogLines[static_cast<std::size_t>(i)]; }

// The call of a line without a portable designator after a "/".
std::string baseCall(std::string_view l) {
  std::string call = colTrim(l, 27, 12);
  const auto slash = call.find('/');
  return slash == std::string::npos ? call : call.substr(0, slash);
}

bool workedCall(const State& st, std::string_view call) {
  for (int i = 3; i <= st.LastLogLine; ++i)
    if (baseCall(lineAt(st, i)) == call) return true;
  return false;
}

// Maryland-DC QSO Party (2024): "Bonus: 50 points for at least one QSO with
// W3VPR"; "Bonus: 250 points for working 13 of the 25 MDC jurisdictions",
// "Bonus: 500 points for working all 25 MDC jurisdictions" (the larger one
// taken for a sweep). Outside Maryland-DC every multiplier is a
// jurisdiction ("Each MD county, DC, Baltimore City, once only"), so the
// log's distinct received locations are the jurisdictions worked; inside,
// the program holds no list of the jurisdictions' codes to tell them from
// the states, provinces and countries, and gives that bonus none.
long sponsorStation65(const State& st) { return workedCall(st, "W3VPR") ? 50 : 0; }
long jurisdictions65(const State& st) {
  const std::string own = text::trim(st.StationSetup[kStationState]);
  if (own == "MD" || own == "DC") return 0;
  std::set<std::string> worked;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    std::string x = colTrim(lineAt(st, i), 58, 6);
    if (!x.empty()) worked.insert(std::move(x));
  }
  return worked.size() >= 25 ? 500 : worked.size() >= 13 ? 250 : 0;
}

constexpr const char* kMdc = "https://contestcalendar.com/contestdetails.php?ref=86";

}  // namespace

const LogBonusRow kLogBonuses[] = {
    {"a QSO with the sponsor's station", "65", sponsorStation65, kMdc},
    {"13 or all 25 jurisdictions outside Maryland-DC", "65", jurisdictions65, kMdc},
};
const std::size_t kLogBonusCount = std::size(kLogBonuses);

float categoryFactor(const State& st) {
  if (st.LastLogLine < 3) return 1;
  const std::string sent = colTrim(lineAt(st, st.LastLogLine), 40, 3);
  for (const CategoryFactorRow& r : kCategoryFactors)
    if (r.contests.has(st.ContestNumber) && sent == r.category) return r.factor;
  return 1;
}

long logBonusPoints(const State& st) {
  long sum = 0;
  for (std::size_t k = 0; k < kLogBonusCount; ++k)
    if (kLogBonuses[k].contests.has(st.ContestNumber)) sum += kLogBonuses[k].points(st);
  return sum;
}

}  // namespace tov::scoring
