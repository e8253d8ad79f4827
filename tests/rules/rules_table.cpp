// The registry of the rules table, the shared pool, the helpers rows are
// written with, the generic scorer and the log of a row.
#include "tests/rules/rules_table.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tov::testing::rules {

// ---- The registry ----------------------------------------------------------------

const std::vector<Row>& rows() {
  static const std::vector<Row> all = [] {
    std::vector<Row> r;
    for (auto* range : {rowsOf01To47, rowsOf48To95, rowsOf98To134, rowsOf136To182, rowsOf183To223, rowsOf226To271})
      for (Row& row : range())
        r.push_back(std::move(row));
    std::stable_sort(r.begin(), r.end(),
                     [](const Row& a, const Row& b) { return std::stoi(a.contest) < std::stoi(b.contest); });
    return r;
  }();
  return all;
}

// ---- The pool --------------------------------------------------------------------

// {call, DXCC entity, continent, CQ zone, ITU zone, state or province, name,
//  section, grid, county, WAE country}
const std::vector<Station> kPool = {
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42"},
    {"W1XX", "W", "NA", "05", "08", "MA", "BOB", "EMA", "FN42"},
    {"N1DD", "W", "NA", "05", "08", "MA", "DAVE", "WMA", "FN32"},
    {"K8ZRT", "W", "NA", "04", "08", "OH", "HANK", "OH", "EN91"},
    {"W9RE", "W", "NA", "04", "08", "IN", "MIKE", "IN", "EN70"},
    {"PA3ABC", "PA", "EU", "14", "27", "", "HANS", "", "JO22"},
    {"ON4ABC", "ON", "EU", "14", "27", "", "LUC", "", "JO20"},
    {"K5ZD", "W", "NA", "04", "07", "TX", "RAND", "STX", "EL29"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM", "ONS", "FN03"},
    {"OH2ABC", "OH", "EU", "15", "18", "", "PEKKA", "", "KP20"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL", "", "JO62"},
    {"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO", "", "JN87"},
    {"W6YX", "W", "NA", "03", "06", "CA", "ERIC", "SCV", "CM87"},
    {"CN8ABC", "CN", "AF", "33", "37", "", "AHMED", "", "IM63"},
    {"EA3ABC", "EA", "EU", "14", "37", "", "JORDI", "", "JN11"},
    {"OK1ABC", "OK", "EU", "15", "28", "", "JAN", "", "JO70"},
    {"VE7BBB", "VE", "NA", "03", "02", "BC", "LEE", "BC", "CN89"},
    {"CT1ABC", "CT", "EU", "14", "37", "", "JOSE", "", "IM58"},
    {"LA9ABC", "LA", "EU", "14", "18", "", "OLA", "", "JO59"},
    {"JA1ABC", "JA", "AS", "25", "45", "", "TARO", "", "PM95"},
    {"MI0ABC", "GI", "EU", "14", "27", "", "SEAN", "", "IO64"},
    {"VE2CCC", "VE", "NA", "02", "04", "QC", "GUY", "QC", "FN35"},
    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL", "", "IO91"},
    {"VK2ABC", "VK", "OC", "30", "59", "", "BRUCE", "", "QF56"},
    {"IT9ABC", "I", "EU", "15", "28", "", "SALVO", "", "JM77", "", "IT9"},
    {"LU1ABC", "LU", "SA", "13", "14", "", "JUAN", "", "GF05"},
    {"ZS6ABC", "ZS", "AF", "38", "57", "", "PIET", "", "KG33"},
    {"KP4ABC", "KP4", "NA", "08", "11", "", "LUIS", "", "FK68"},
    {"VP9ABC", "VP9", "NA", "05", "11", "", "TOM", "", "FM72"},
    // Further W/VE stations, for the contests that allow one QSO a station.
    {"K1EEE", "W", "NA", "05", "08", "MA", "ED", "WMA", "FN32"},
    {"W2AAA", "W", "NA", "05", "08", "NY", "AL", "WNY", "FN13"},
    {"W3BBB", "W", "NA", "05", "08", "PA", "BILL", "EPA", "FN20"},
    {"K4CCC", "W", "NA", "05", "08", "GA", "CARL", "GA", "EM73"},
    {"N4DDD", "W", "NA", "05", "08", "VA", "DON", "VA", "FM17"},
    {"K4EEE", "W", "NA", "05", "08", "FL", "EARL", "NFL", "EM90"},
    {"W5FFF", "W", "NA", "04", "07", "OK", "FRANK", "OK", "EM15"},
    {"W7GGG", "W", "NA", "03", "06", "AZ", "GARY", "AZ", "DM43"},
    {"K7HHH", "W", "NA", "03", "06", "WA", "HAL", "WWA", "CN87"},
    {"W0III", "W", "NA", "04", "07", "CO", "IKE", "CO", "DM79"},
    {"K0JJJ", "W", "NA", "04", "07", "MN", "JACK", "MN", "EN34"},
    {"W8KKK", "W", "NA", "04", "08", "MI", "KEN", "MI", "EN82"},
    {"W9LLL", "W", "NA", "04", "08", "IL", "LARRY", "IL", "EN52"},
    {"N4MMM", "W", "NA", "05", "08", "TN", "MARK", "TN", "EM66"},
    {"K2NNN", "W", "NA", "05", "08", "NJ", "NED", "NNJ", "FN20"},
    {"W1OOO", "W", "NA", "05", "08", "CT", "OTTO", "CT", "FN31"},
    {"N1PPP", "W", "NA", "05", "08", "NH", "PAUL", "NH", "FN42"},
    {"VE6RRR", "VE", "NA", "04", "02", "AB", "ROY", "AB", "DO33"},
    {"VE1SSS", "VE", "NA", "05", "09", "NS", "SAM", "NS", "FN84"},
    {"VE4TTT", "VE", "NA", "04", "03", "MB", "TED", "MB", "EN19"},
    {"W4VVV", "W", "NA", "05", "08", "NC", "VIC", "NC", "FM05"},
    {"K5WWW", "W", "NA", "04", "07", "LA", "WALT", "LA", "EM40"},
    {"N5XXX", "W", "NA", "04", "07", "NM", "XAVI", "NM", "DM65"},
    {"K7ZZZ", "W", "NA", "03", "06", "OR", "ZEKE", "OR", "CN85"},
    {"W8AAB", "W", "NA", "04", "08", "WV", "ABE", "WV", "EM98"},
    {"K9BBC", "W", "NA", "04", "08", "WI", "BEN", "WI", "EN53"},
    {"W0CCD", "W", "NA", "04", "07", "KS", "CY", "KS", "EM17"},
    {"VE5DDE", "VE", "NA", "04", "03", "SK", "DEE", "SK", "DO61"},
    {"K1GGG", "W", "NA", "05", "08", "MA", "GUS", "EMA", "FN42"},
    {"K6HHJ", "W", "NA", "03", "06", "CA", "HAP", "LAX", "DM04"},
    {"W2GGH", "W", "NA", "05", "08", "NY", "GIL", "NLI", "FN30"},
    {"K3III", "W", "NA", "05", "08", "MD", "IRA", "MDC", "FM19"},
};

// Microwave stations of New England and around, each with its six-character
// locator: the distances of the microwave contests are figured from them.
const std::vector<Station> kMicrowaveStations = {
    {"W1GHZ", "W", "NA", "05", "08", "NH", "PAUL", "NH", "FN42ku"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42jd"},
    {"N1DD", "W", "NA", "05", "08", "MA", "DAVE", "WMA", "FN32mg"},
    {"W2SZ", "W", "NA", "05", "08", "NY", "AL", "ENY", "FN32ar"},
    {"K1TR", "W", "NA", "05", "08", "NH", "TOM", "NH", "FN42gv"},
    {"W1XX", "W", "NA", "05", "08", "MA", "BOB", "EMA", "FN42nb"},
    {"N1PPP", "W", "NA", "05", "08", "NH", "PAUL", "NH", "FN43ja"},
    {"W1OOO", "W", "NA", "05", "08", "CT", "OTTO", "CT", "FN31pr"},
    {"K2NNN", "W", "NA", "05", "08", "NJ", "NED", "NNJ", "FN20xr"},
    {"W1ZZZ", "W", "NA", "05", "08", "ME", "ZACH", "ME", "FN43rp"},
    {"VE2CCC", "VE", "NA", "02", "04", "QC", "GUY", "QC", "FN35fl"},
    {"K1EEE", "W", "NA", "05", "08", "MA", "ED", "WMA", "FN32vd"},
    {"W1NNN", "W", "NA", "05", "08", "VT", "NICK", "VT", "FN33ll"},
    {"K2GGG", "W", "NA", "05", "08", "NY", "GIL", "NLI", "FN30kr"},
    {"N2HHH", "W", "NA", "05", "08", "NY", "HAL", "ENY", "FN31mx"},
    {"W3BBB", "W", "NA", "05", "08", "PA", "BILL", "EPA", "FN20fe"},
};

const std::vector<Station>& poolOf(const Row& row) { return row.pool ? *row.pool : kPool; }

// ---- Facts of a station ------------------------------------------------------------

bool is(const char* a, const char* b) { return std::string(a) == b; }
bool sameCountry(const Row& row, const Station& s) { return is(s.country, row.ownCountry); }
bool sameContinent(const Row& row, const Station& s) { return is(s.continent, row.ownContinent); }
bool phone(const std::string& mode) { return mode == "PH" || mode == "SSB" || mode == "FM" || mode == "AM"; }
bool lowBand(const std::string& band) { return band == "160m" || band == "80m" || band == "40m"; }

std::string countryOf(const Row& row, const Station& s) {
  switch (row.countries) {
    case Countries::None: return "";
    case Countries::Dxcc: return s.country;
    case Countries::DxccAndWae:
    case Countries::Wae: return *s.wae ? s.wae : s.country;
  }
  return s.country;
}

std::string stateOrDx(const Station& s) { return s.wve() ? s.state : "DX"; }

std::string wpxPrefix(const std::string& call) {
  auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(call[i])) != 0; };
  std::size_t end = 0;
  for (std::size_t i = 1; i < call.size(); ++i)
    if (digit(i) && !digit(i - 1) && std::isalpha(static_cast<unsigned char>(call[i - 1]))) {
      std::size_t j = i;
      while (j < call.size() && digit(j)) ++j;
      end = j;
      break;
    }
  if (end == 0) return call.substr(0, 2) + "0";
  return call.substr(0, end);
}

std::string report(const Qso& q) { return phone(q.mode) ? "59" : "599"; }

std::string phoneCwDigital(const std::string& mode) {
  if (phone(mode)) return "PH";
  return mode == "CW" ? "CW" : "DG";
}
std::string digitalAsCw(const std::string& mode) { return phone(mode) ? "PH" : "CW"; }
std::string eachMode(const std::string& mode) { return mode; }

// ---- Shared shapes ---------------------------------------------------------------

int phoneOneCwTwo(const Row&, const Qso& q) { return phone(q.mode) ? 1 : 2; }

PointsFn byContinent(int ownCountry, int ownContinent, int otherContinent) {
  return [=](const Row& row, const Qso& q) {
    if (sameCountry(row, *q.station)) return ownCountry;
    return sameContinent(row, *q.station) ? ownContinent : otherContinent;
  };
}

PointsFn byBand(std::vector<std::pair<std::string, int>> points) {
  return [points = std::move(points)](const Row&, const Qso& q) {
    for (const auto& [band, p] : points)
      if (band == q.band) return p;
    return 0;
  };
}

bool notOwnCountry(const Row& row, const Station& s) { return !sameCountry(row, s); }
bool wveOnly(const Row&, const Station& s) { return s.wve(); }
bool dxOnly(const Row&, const Station& s) { return !s.wve(); }
bool hostOnly(const Row&, const Station& s) { return *s.county != 0; }

std::string cqZone(const Row&, const Qso& q) { return q.station->cq; }
std::string ituZone(const Row&, const Qso& q) { return q.station->itu; }
std::string country(const Row& row, const Qso& q) { return countryOf(row, *q.station); }
std::string prefixOf(const Row&, const Qso& q) { return wpxPrefix(q.station->call); }
std::string hostCounty(const Row&, const Qso& q) { return q.station->county; }
std::string grid(const Row&, const Qso& q) { return std::string(q.station->grid).substr(0, 4); }
std::string section(const Row&, const Qso& q) { return q.station->section; }
std::string wveState(const Row&, const Qso& q) { return q.station->wve() ? q.station->state : ""; }

std::string location(const Station& s) {
  if (*s.county) return s.county;
  return stateOrDx(s);
}

std::vector<std::string> reportAndSerial(const Row&, const Qso& q) { return {report(q), std::to_string(q.serial)}; }
std::vector<std::string> reportAndZone(const Row&, const Qso& q) { return {report(q), q.station->cq}; }
std::vector<std::string> reportAndLocation(const Row&, const Qso& q) { return {report(q), location(*q.station)}; }

Sends standardExchange(const Row& row, const Qso& q) {
  Sends s = standardSends(q);
  s.emplace_back(Meaning::Grid, q.station->grid);
  if (*q.station->section) s.emplace_back(Meaning::CheckSection, "72" + std::string(q.station->section));
  (void)row;
  return s;
}

Sends locationSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  const std::string at = location(*q.station);
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrSerial || m == Meaning::PlaceOrPrefix)
      v = at;
  s.emplace_back(Meaning::County, at);
  return s;
}

Sends locatorSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  s.emplace_back(Meaning::Locator, q.station->grid);
  for (auto& [m, v] : s)
    if (m == Meaning::Grid) v = q.station->grid;
  return s;
}

// ---- The scorer --------------------------------------------------------------------

std::string dupeKey(const Row& row, const Qso& q) {
  const std::string call = q.station->call;
  switch (row.dupes) {
    case Dupes::Once: return call;
    case Dupes::PerBand: return q.band + " " + call;
    case Dupes::PerBandAndMode: return q.band + " " + row.modeGroup(q.mode) + " " + call;
  }
  return call;
}

namespace {
std::string scopeOf(const Row& row, Scope s, const Qso& q) {
  switch (s) {
    case Scope::PerBand: return q.band;
    case Scope::PerBandAndMode: return q.band + " " + row.modeGroup(q.mode);
    case Scope::PerMode: return row.modeGroup(q.mode);
    case Scope::Once: return "";
  }
  return "";
}
}  // namespace

RulesTally scoreByRules(const Row& row, const std::vector<Qso>& log) {
  RulesTally t;
  std::set<std::string> worked, mults, firsts;
  for (const Qso& q : log) {
    RulesQso r;
    r.qso = &q;
    r.dupe = !worked.insert(dupeKey(row, q)).second;
    if (!r.dupe) {
      ++t.saved;
      r.points = row.points ? row.points(row, q) : 0;
      for (const Mult& b : row.bonus.firsts) {
        const std::string key = b.key ? b.key(row, q) : "";
        if (!key.empty() && firsts.insert(scopeOf(row, b.scope, q) + "|" + b.kind + " " + key).second)
          r.points += row.bonus.points;
      }
      t.points += r.points;
      for (const Mult& m : row.mults) {
        const std::string key = m.key ? m.key(row, q) : "";
        if (key.empty()) continue;
        const std::string scoped = scopeOf(row, m.scope, q) + "|" + m.kind + " " + key;
        if (mults.insert(scoped).second) r.newMults.push_back(std::string(m.kind) + " " + key);
      }
    }
    t.qsos.push_back(std::move(r));
  }
  t.mults = static_cast<long>(mults.size());
  if (row.score) {
    t.score = row.score(row, t);
  } else {
    const double mults = row.mults.empty() ? 1.0 : static_cast<double>(t.mults);
    t.score = static_cast<long>(static_cast<double>(t.points) * mults * row.power.factor + 0.5);
  }
  return t;
}

// ---- The log of a row ----------------------------------------------------------------

std::vector<Qso> logOf(const Row& row) {
  std::vector<const Station*> pool;
  for (const Station& s : poolOf(row))
    if (!row.works || row.works(row, s)) pool.push_back(&s);
  std::vector<Qso> log;
  if (pool.empty() || row.bands.empty() || row.modes.empty()) return log;
  std::vector<std::pair<std::string, std::string>> rounds;
  for (const std::string& band : row.bands)
    for (const std::string& mode : row.modes) rounds.emplace_back(band, mode);
  // About 44 QSOs over one pass of the rounds, at least 8 a round where the
  // pool holds them.
  const std::size_t wanted = std::max<std::size_t>(8, (44 + rounds.size() - 1) / rounds.size());
  const std::size_t perRound = std::min(pool.size(), wanted);
  std::set<std::string> worked;
  std::map<const Station*, int> serial;
  std::size_t start = 0, saved = 0;
  bool dupeTyped = false;
  for (std::size_t r = 0; r < rounds.size() * 6 && (saved < 40 || r < rounds.size()); ++r) {
    const auto& [band, mode] = rounds[r % rounds.size()];
    std::size_t inRound = 0;
    for (std::size_t k = 0; k < pool.size() && inRound < perRound; ++k) {
      const Station* s = pool[(start + k) % pool.size()];
      Qso q{band, mode, s, 0, false};
      if (!worked.insert(dupeKey(row, q)).second) continue;
      q.serial = ++serial[s];
      log.push_back(q);
      ++saved;
      ++inRound;
      // The dupe: the second QSO of the second round worked again, or of
      // the first where one band and one mode make the only round.
      if ((r == 1 || rounds.size() == 1) && inRound == 2 && !dupeTyped) {
        Qso d = log.back();
        d.dupe = true;
        log.push_back(d);
        dupeTyped = true;
      }
    }
    start += 3;
  }
  // A log of one round (one band, one mode, a station once) has no second
  // round for its dupe: the second QSO is worked again after the twelfth.
  if (!dupeTyped && log.size() > 1) {
    Qso d = log[1];
    d.dupe = true;
    log.insert(log.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(log.size(), 12)), d);
  }
  return log;
}

// ---- The summary sheet ---------------------------------------------------------------

std::string summaryClaimed(const std::string& summary) {
  std::size_t from = 0;
  while (from < summary.size()) {
    std::size_t end = summary.find('\n', from);
    if (end == std::string::npos) end = summary.size();
    const std::string line = summary.substr(from, end - from);
    const std::string low = [&] {
      std::string s = line;
      for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return s;
    }();
    // The sheet's "Claimed score" line, or the "Score = ... = N" of the
    // message a contest that writes no sheet shows.
    if (low.find("claimed score") != std::string::npos || low.rfind("score = ", 0) == 0) {
      const std::size_t at = line.find_last_of("=:");
      if (at != std::string::npos) return digitsOf(line.substr(at + 1));
    }
    from = end + 1;
  }
  return "";
}

}  // namespace tov::testing::rules
