#include "logger/save/dx_numbers.h"

#include <algorithm>

#include "logger/lookup/lookup.h"
#include "platform/text.h"

namespace tov::save {

namespace {

bool allDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
// What a station outside W and VE sends in place of a state or province,
// by contest: a CQ zone (1 to 40), a serial (of at most 4 digits, the
// 5000-QSO limit).
struct DxNumberRow {
  const char* name;
  ContestSet contests;
  bool (*is)(const std::string&);
  // The exchange of a maritime mobile (/MM) that counts no country, as the
  // look-up writes it; nullptr where its home country counts.
  const char* maritimeExchange = nullptr;
};
const DxNumberRow kDxNumbers[] = {
    // CQ 160: "There is no longer any multiplier value for a maritime mobile
    // contact" (https://www.qsl.net/yt1dz/contests_files/htmlrules/cqww160.html).
    {"CQ zone", "16",
     [](const std::string& s) { return allDigits(s) && s.size() <= 2 && std::stoi(s) >= 1 && std::stoi(s) <= 40; },
     "-"},
    {"serial", "10", [](const std::string& s) { return allDigits(s) && s.size() <= 4; }},
};
const DxNumberRow* dxNumberRow(const std::string& cn) {
  for (const DxNumberRow& r : kDxNumbers)
    if (r.contests.has(cn)) return &r;
  return nullptr;
}
// The country of a station outside W and VE as the call's look-up writes it
// into the exchange (the entity's prefix with its "!" mark, "AK" and "HI"
// for KL7 and KH6); "" for a W or VE station or a call of no entity.
std::string dxCountryText(lookup::Lookup& lk, const std::string& call) {
  const lookup::Resolution r = lk.resolveCall(call, lookup::ResolveOptions::dxPrefix());
  if (!r.matched()) return "";
  const std::string& e = r.line->entityPrefix;
  if (e == "W" || e == "VE") return "";
  if (e == "KL7") return "AK";
  if (e == "KH6") return "HI";
  return e;
}

}  // namespace

std::optional<DxNumberOverCountry> dxNumberOverCountry(lookup::Lookup& lk, const std::string& contest,
                                                       const std::string& call, const std::string& typed) {
  const std::string number = text::trim(typed);
  const DxNumberRow* row = dxNumberRow(contest);
  if (!row || !row->is(number)) return std::nullopt;
  const std::string worked = text::ucase(text::trim(call));
  if (row->maritimeExchange && text::endsWith(worked, "/MM")) return DxNumberOverCountry{row->maritimeExchange, number};
  std::string country = dxCountryText(lk, worked);
  if (country.empty()) return std::nullopt;
  return DxNumberOverCountry{std::move(country), number};
}

}  // namespace tov::save
