// Real-sized logs typed into further contests, as an operator types them on
// a new log: 40 or more QSOs over several bands and both modes where the
// contest has them, a multiplier again on its band and on another band, one
// station worked in CW and in phone on one band, and one true dupe, refused
// at the call. Each log is scored in the test by a small scorer written from
// the sponsor's published rules (the address stands in the row), and the
// program's claimed score and saved QSOs must be what the rules give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "contests/contests_fixture.h"
#include "logger/core/bands.h"
#include "logger/lookup/lookup.h"
#include "logger/scoring/scoring.h"
#include "logger/sheets/sheets.h"
#include "support/file_text.h"
#include "support/real_logs.h"
#include "support/typed_qsos.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// The worked stations, of the shared station type, as the rules see them:
// their DXCC entity and continent (no zones, place or name: these rules ask
// for none of them).
const std::vector<RealStation> kStations = {
    {"DL1AAA", "DL", "EU", "", "", "", ""}, {"DK2BB", "DL", "EU", "", "", "", ""},
    {"G4ABC", "G", "EU", "", "", "", ""}, {"F5XYZ", "F", "EU", "", "", "", ""}, {"I2ABC", "I", "EU", "", "", "", ""},
    {"SP3AB", "SP", "EU", "", "", "", ""}, {"OK1AB", "OK", "EU", "", "", "", ""},
    {"OM3AB", "OM", "EU", "", "", "", ""}, {"EA3AB", "EA", "EU", "", "", "", ""},
    {"ON4AB", "ON", "EU", "", "", "", ""}, {"PA3ABC", "PA", "EU", "", "", "", ""},
    {"OH2AB", "OH", "EU", "", "", "", ""}, {"SM5AB", "SM", "EU", "", "", "", ""},
    {"LY2AB", "LY", "EU", "", "", "", ""}, {"YU1AB", "YU", "EU", "", "", "", ""},
    {"9A2AB", "9A", "EU", "", "", "", ""}, {"S51AB", "S5", "EU", "", "", "", ""},
    {"HA5AB", "HA", "EU", "", "", "", ""}, {"UA3AB", "UA", "EU", "", "", "", ""},
    {"RW6AB", "UA", "EU", "", "", "", ""}, {"UA1AB", "UA", "EU", "", "", "", ""},
    {"UA9AB", "UA9", "AS", "", "", "", ""}, {"HB9ABC", "HB", "EU", "", "", "", ""},
    {"HB9XYZ", "HB", "EU", "", "", "", ""}, {"HB9DEF", "HB", "EU", "", "", "", ""},
    {"HE9ABC", "HB", "EU", "", "", "", ""}, {"JA1ABC", "JA", "AS", "", "", "", ""},
    {"JH2XYZ", "JA", "AS", "", "", "", ""}, {"JA3AB", "JA", "AS", "", "", "", ""},
    {"JR6AB", "JA", "AS", "", "", "", ""}, {"JA8AB", "JA", "AS", "", "", "", ""},
    {"K1ABC", "W", "NA", "", "", "", ""}, {"W2XYZ", "W", "NA", "", "", "", ""}, {"VE3AB", "VE", "NA", "", "", "", ""},
    {"PY2AB", "PY", "SA", "", "", "", ""}, {"LU1AB", "LU", "SA", "", "", "", ""},
    {"VK2AB", "VK", "OC", "", "", "", ""}, {"ZS6AB", "ZS", "AF", "", "", "", ""},
    {"DJ5CC", "DL", "EU", "", "", "", ""}, {"W3ABC", "W", "NA", "", "", "", ""}, {"K3XYZ", "W", "NA", "", "", "", ""},
    {"N3AB", "W", "NA", "", "", "", ""}, {"W3PP", "W", "NA", "", "", "", ""},
};

const RealStation& station(const std::string& call) { return poolStation(kStations, call); }

// One QSO as typed: band, mode, call and the received exchange (the value of
// the contest's exchange box).
struct Qso {
  std::string band, mode, call, exchange;
};

// The QSOs the program saved, as the rules score them.
using Scorer = std::function<double(const std::vector<Qso>&)>;

struct Own {
  const char* call;
  const char* prefix;   // slot 15
  const char* state;    // slot 10
  const char* section;  // slot 7
  const char* grid;     // slot 6
  const char* letter;   // slot 17, the power letter
};
const Own kDL{"DL1ABC", "DL", "", "DX", "JO62qm", "B"};

struct LogRow {
  const char* name;
  const char* cn;
  const char* title;  // the catalogue entry
  Own own;
  std::vector<Qso> qsos;
  int refused;        // the true dupes, refused at the call
  Scorer score;
  const char* rules;  // the sponsor's rules
  std::vector<std::string> inCabrillo = {};  // texts the Cabrillo file holds
};

// ---- small helpers of the scorers ---------------------------------------------

template <class F>
double sumPoints(const std::vector<Qso>& log, F points) {
  double p = 0;
  for (const Qso& q : log) p += points(q);
  return p;
}

// The bands' distinct keys, counted once per band.
template <class F>
double perBand(const std::vector<Qso>& log, F keys) {
  std::set<std::string> seen;
  for (const Qso& q : log)
    for (const std::string& k : keys(q))
      if (!k.empty()) seen.insert(q.band + "|" + k);
  return static_cast<double>(seen.size());
}

// The WPX prefix of a plain call: its letters and digits up to its last digit.
std::string wpxPrefix(const std::string& call) {
  const auto last = call.find_last_of("0123456789");
  return call.substr(0, last + 1);
}

// ---- the logs ------------------------------------------------------------------------

// QSOs of `calls` on `band` in `mode`, each with `exchange(call)`.
void add(std::vector<Qso>& log, const char* band, const char* mode, std::initializer_list<const char*> calls,
         const std::function<std::string(const std::string&)>& exchange) {
  for (const char* c : calls) log.push_back({band, mode, c, exchange(c)});
}

std::string serial(const std::string&) { return "123"; }

// Russian DX Contest as DL1ABC: Russian stations send their oblast.
LogRow russianDX() {
  const std::map<std::string, std::string> oblast{
      {"UA3AB", "MA"}, {"RW6AB", "KR"}, {"UA1AB", "SP"}, {"UA9AB", "SV"}};
  auto ex = [oblast](const std::string& c) { return oblast.count(c) ? oblast.at(c) : "123"; };
  std::vector<Qso> log;
  add(log, "80m", "CW", {"UA3AB", "RW6AB", "DL1AAA", "G4ABC", "F5XYZ", "UA9AB", "K1ABC"}, ex);
  add(log, "80m", "PH", {"UA3AB", "RW6AB", "G4ABC", "OK1AB", "SP3AB"}, ex);  // again in phone
  add(log, "40m", "CW", {"UA3AB", "UA1AB", "DK2BB", "I2ABC", "EA3AB", "JA1ABC", "PY2AB", "OH2AB"}, ex);
  add(log, "40m", "PH", {"UA1AB", "I2ABC", "SM5AB", "LY2AB"}, ex);
  add(log, "20m", "CW", {"UA9AB", "RW6AB", "VK2AB", "ZS6AB", "W2XYZ", "VE3AB", "LU1AB", "HA5AB", "S51AB"}, ex);
  add(log, "20m", "PH", {"UA9AB", "W2XYZ", "9A2AB", "YU1AB", "ON4AB", "PA3ABC", "OM3AB"}, ex);
  add(log, "15m", "CW", {"UA3AB", "JH2XYZ", "K1ABC", "DL1AAA"}, ex);
  log.push_back({"40m", "CW", "UA3AB", "MA"});  // a true dupe: band and mode again
  return {"Russian DX as a station outside Russia", "79", "Russian DX Contest", kDL, log, 1,
          [](const std::vector<Qso>& l) {
            // Russian stations 10, own country 2, own continent 3, other
            // continent 5; each DXCC entity and each oblast once per band.
            auto points = [](const Qso& q) {
              const RealStation& s = station(q.call);
              const std::string e = s.country;
              if (e == "UA" || e == "UA9" || e == "UA2") return 10;
              if (e == "DL") return 2;
              return std::string(s.continent) == "EU" ? 3 : 5;
            };
            auto keys = [](const Qso& q) {
              const RealStation& s = station(q.call);
              const std::string e = s.country;
              const bool ru = e == "UA" || e == "UA9" || e == "UA2";
              return std::vector<std::string>{"E" + e, ru ? "O" + q.exchange : ""};
            };
            return sumPoints(l, points) * perBand(l, keys);
          },
          "http://www.rdxc.org/asp/pages/rulesg.asp"};
}

// Helvetia Contest as DL1ABC: Swiss stations send their canton.
LogRow helvetia() {
  const std::map<std::string, std::string> canton{
      {"HB9ABC", "ZH"}, {"HB9XYZ", "BE"}, {"HB9DEF", "GE"}, {"HE9ABC", "ZH"}};
  auto ex = [canton](const std::string& c) { return canton.count(c) ? canton.at(c) : "123"; };
  std::vector<Qso> log;
  add(log, "80m", "CW", {"HB9ABC", "HB9XYZ", "DL1AAA", "G4ABC", "F5XYZ", "UA9AB", "K1ABC"}, ex);
  add(log, "80m", "PH", {"HB9ABC", "HB9XYZ", "OK1AB", "SP3AB"}, ex);  // again in phone
  add(log, "40m", "CW", {"HB9DEF", "HE9ABC", "HB9ABC", "DK2BB", "I2ABC", "EA3AB", "JA1ABC", "PY2AB", "OH2AB"}, ex);
  add(log, "40m", "PH", {"HB9DEF", "I2ABC", "SM5AB", "LY2AB"}, ex);
  add(log, "20m", "CW", {"HB9ABC", "VK2AB", "ZS6AB", "W2XYZ", "VE3AB", "LU1AB", "HA5AB", "S51AB"}, ex);
  add(log, "20m", "PH", {"HB9XYZ", "W2XYZ", "9A2AB", "YU1AB", "ON4AB", "PA3ABC", "OM3AB"}, ex);
  add(log, "15m", "CW", {"HB9DEF", "JH2XYZ", "K1ABC", "DL1AAA"}, ex);
  log.push_back({"40m", "CW", "HB9ABC", "ZH"});  // a true dupe: band and mode again
  return {"Helvetia as a station outside Switzerland", "41", "Helvetia Contest", kDL, log, 1,
          [](const std::vector<Qso>& l) {
            // Swiss station 10, own continent 1, other continent 3; each
            // canton and each DXCC entity (Switzerland too) once per band.
            auto points = [](const Qso& q) {
              const RealStation& s = station(q.call);
              if (std::string(s.country) == "HB") return 10;
              return std::string(s.continent) == "EU" ? 1 : 3;
            };
            auto keys = [](const Qso& q) {
              const RealStation& s = station(q.call);
              const bool hb = std::string(s.country) == "HB";
              return std::vector<std::string>{std::string("E") + s.country, hb ? "C" + q.exchange : ""};
            };
            return sumPoints(l, points) * perBand(l, keys);
          },
          "https://www.dbara.org/feeds/helvetia-contest-2017/ (USKA rules of 2017)"};
}

// WPX RTTY as DL1ABC.
LogRow wpxRtty() {
  std::vector<Qso> log;
  add(log, "80m", "RTY", {"DL1AAA", "DK2BB", "G4ABC", "F5XYZ", "K1ABC", "UA9AB", "I2ABC", "SP3AB"}, serial);
  add(log, "40m", "RTY", {"DL1AAA", "DJ5CC", "OK1AB", "OM3AB", "JA1ABC", "PY2AB", "EA3AB", "ON4AB"}, serial);
  add(log, "20m", "RTY", {"DL1AAA", "DK2BB", "W2XYZ", "VE3AB", "VK2AB", "ZS6AB", "LU1AB", "HA5AB", "S51AB"}, serial);
  add(log, "15m", "RTY", {"DJ5CC", "9A2AB", "YU1AB", "JH2XYZ", "K1ABC", "PA3ABC", "OH2AB"}, serial);
  add(log, "10m", "RTY", {"DL1AAA", "SM5AB", "LY2AB", "W2XYZ", "UA3AB", "RW6AB", "DK2BB"}, serial);
  log.push_back({"40m", "RTY", "OK1AB", "123"});  // a true dupe: band again
  return {"WPX RTTY as DL1ABC", "14", "CQ World-Wide WPX RTTY Contest", kDL, log, 1,
          [](const std::vector<Qso>& l) {
            // Other continent 3 on 20-10 m, 6 on 80-40 m; own continent 2
            // and 4; own country 1 and 2. Each prefix once.
            auto points = [](const Qso& q) {
              const RealStation& s = station(q.call);
              const bool low = q.band == "80m" || q.band == "40m";
              const int base = std::string(s.country) == "DL" ? 1 : std::string(s.continent) == "EU" ? 2 : 3;
              return low ? 2 * base : base;
            };
            std::set<std::string> prefixes;
            for (const Qso& q : l) prefixes.insert(wpxPrefix(q.call));
            return sumPoints(l, points) * static_cast<double>(prefixes.size());
          },
          "http://lists.contesting.com/pipermail/cq-contest/2009-February/083958.html (CQ RTTY contest director, "
          "www.cqwpxrtty.com)"};
}

// JIDX CW as DL1ABC: JA stations send their prefecture.
LogRow jidx() {
  const std::map<std::string, std::string> pref{
      {"JA1ABC", "10"}, {"JH2XYZ", "18"}, {"JA3AB", "25"}, {"JR6AB", "40"}, {"JA8AB", "01"}};
  auto ex = [pref](const std::string& c) { return pref.at(c); };
  std::vector<Qso> log;
  for (const char* band : {"160m", "80m", "40m", "20m", "15m", "10m"})
    add(log, band, "CW", {"JA1ABC", "JH2XYZ", "JA3AB", "JR6AB", "JA8AB"}, ex);
  // A second day's calls of the same prefectures, with portable marks.
  for (const char* band : {"80m", "40m", "20m"})
    add(log, band, "CW", {"JA1ABC/1", "JH2XYZ/2", "JA3AB/3"}, [](const std::string& c) {
      return c == "JA1ABC/1" ? "10" : c == "JH2XYZ/2" ? "18" : "25";
    });
  add(log, "15m", "CW", {"JA1ABC/1", "JH2XYZ/2"}, [](const std::string& c) { return c == "JA1ABC/1" ? "10" : "18"; });
  log.push_back({"40m", "CW", "JA3AB", "25"});  // a true dupe
  return {"JIDX as a station outside Japan", "157", "Japan International DX Contest", kDL, log, 1,
          [](const std::vector<Qso>& l) {
            // 160 m 4 points, 80 m and 10 m 2, 40-15 m 1; each prefecture
            // once per band.
            auto points = [](const Qso& q) {
              return q.band == "160m" ? 4 : (q.band == "80m" || q.band == "10m") ? 2 : 1;
            };
            auto keys = [](const Qso& q) { return std::vector<std::string>{q.exchange}; };
            return sumPoints(l, points) * perBand(l, keys);
          },
          "http://jidx.org/jidxrule-e.html (as summarised at https://www.qth.spb.ru/forum/viewtopic.php?f=37&t=3019)"};
}

// EU HF Championship as DL1ABC: every station sends the year of its first
// licence.
LogRow euHf() {
  const std::map<std::string, std::string> year{
      {"DL1AAA", "82"}, {"G4ABC", "75"}, {"F5XYZ", "90"}, {"I2ABC", "82"}, {"SP3AB", "99"}, {"OK1AB", "75"},
      {"OM3AB", "05"},  {"EA3AB", "88"}, {"ON4AB", "90"}, {"PA3ABC", "82"}, {"OH2AB", "67"}, {"SM5AB", "71"},
      {"LY2AB", "93"},  {"K1ABC", "70"}, {"JA1ABC", "66"}, {"PY2AB", "80"}, {"W2XYZ", "77"}, {"HB9ABC", "85"}};
  auto ex = [year](const std::string& c) { return year.at(c); };
  std::vector<Qso> log;
  add(log, "80m", "CW", {"DL1AAA", "G4ABC", "F5XYZ", "I2ABC", "SP3AB", "K1ABC", "OK1AB"}, ex);
  add(log, "80m", "PH", {"DL1AAA", "G4ABC", "OM3AB", "EA3AB"}, ex);  // again in phone
  add(log, "40m", "CW", {"DL1AAA", "ON4AB", "PA3ABC", "OH2AB", "SM5AB", "JA1ABC", "LY2AB", "HB9ABC"}, ex);
  add(log, "40m", "PH", {"PA3ABC", "I2ABC", "SP3AB"}, ex);
  add(log, "20m", "CW", {"G4ABC", "F5XYZ", "W2XYZ", "PY2AB", "OK1AB", "OM3AB", "EA3AB", "K1ABC", "HB9ABC"}, ex);
  add(log, "20m", "PH", {"G4ABC", "SM5AB", "LY2AB", "OH2AB"}, ex);
  add(log, "15m", "CW", {"DL1AAA", "I2ABC", "JA1ABC", "ON4AB", "SP3AB"}, ex);
  add(log, "10m", "CW", {"F5XYZ", "PA3ABC", "W2XYZ"}, ex);
  log.push_back({"40m", "CW", "SM5AB", "71"});  // a true dupe
  return {"EU HF Championship as DL1ABC", "51", "European HF Championship", kDL, log, 1,
          [](const std::vector<Qso>& l) {
            // Only QSOs between European stations count: 1 point each; each
            // year once per band.
            auto eu = [](const Qso& q) { return std::string(station(q.call).continent) == "EU"; };
            auto points = [eu](const Qso& q) { return eu(q) ? 1 : 0; };
            auto keys = [eu](const Qso& q) { return std::vector<std::string>{eu(q) ? q.exchange : ""}; };
            return sumPoints(l, points) * perBand(l, keys);
          },
          "https://cq.sk/en/european-hf-championship-2023 (Slovenia Contest Club rules)"};
}

// The centre of a four-character grid square, in degrees.
std::pair<double, double> gridCentre(const std::string& g) {
  const double lon = (g[0] - 'A') * 20.0 - 180 + (g[2] - '0') * 2.0 + 1;
  const double lat = (g[1] - 'A') * 10.0 - 90 + (g[3] - '0') + 0.5;
  return {lat, lon};
}
double km(const std::string& a, const std::string& b) {
  const double r = 3.14159265358979323846 / 180;
  const auto [la1, lo1] = gridCentre(a);
  const auto [la2, lo2] = gridCentre(b);
  const double h = std::pow(std::sin((la2 - la1) * r / 2), 2) +
                   std::cos(la1 * r) * std::cos(la2 * r) * std::pow(std::sin((lo2 - lo1) * r / 2), 2);
  return 2 * 6371 * std::asin(std::sqrt(h));
}

const Own kW1AW{"W1AW", "W", "MA", "EMA", "FN42ht", "A"};

// Stew Perry as W1AW at low power, on 160 m: every station sends its grid.
LogRow stewPerry() {
  const char* grids[] = {"EN91", "FN20", "EM12", "DN70", "CN87", "FN31", "EL98", "DM79", "EM48", "EN52",
                         "FM18", "EN61", "EM73", "DM43", "CM87", "EN34", "FN03", "EL29", "DN17", "FN64",
                         "IO91", "JO62", "JN48", "KO85", "IO64", "JO31", "IN93", "JN18", "KP20", "FK68",
                         "GG66", "EL88", "EM95", "EN42", "EM29", "DM68", "CN94", "EN70", "FM29", "EN26"};
  std::vector<Qso> log;
  int n = 0;
  for (const char* g : grids) {
    std::string call = "K" + std::to_string(n % 10) + std::string(1, static_cast<char>('A' + n / 10)) + "XY";
    log.push_back({"160m", "CW", call, g});
    ++n;
  }
  log.push_back({"160m", "CW", "K3AXY", "FN20"});  // a true dupe
  return {"Stew Perry as W1AW at low power", "72", "Stew Perry TopBand Challenge", kW1AW, log, 1,
          [](const std::vector<Qso>& l) {
            // One point a QSO and one for every 500 km between the squares'
            // centres; the score times 1.5 at low power.
            double p = 0;
            for (const Qso& q : l) {
              const double d = km("FN42", q.exchange);
              EXPECT_GT(std::fmod(d, 500), 15) << q.exchange << " lies too near a 500 km step to judge";
              EXPECT_LT(std::fmod(d, 500), 485) << q.exchange << " lies too near a 500 km step to judge";
              p += 1 + std::floor(d / 500);
            }
            return std::round(p * 1.5);
          },
          "http://topband.blog.cz/0808/13th-stew-perry-topband-distance-challenge-2008 (rules since 2008)"};
}

// ---- New Jersey QSO Party: https://sites.google.com/view/bcrc-k2td/nj-qp/rules:
// a station may be worked on CW, digital and phone on each band; a CW or
// digital QSO 2 points, a phone QSO 1; a station in New Jersey counts the NJ
// counties, the states, the Canadian provinces and "DX" once each in the
// whole log, a station outside New Jersey works New Jersey stations and
// counts their 21 counties; the score is the QSO points times the
// multipliers times the power factor (1 at high power). New Jersey stations
// send their county, others their state, province or "DX".

// A New Jersey station of each county.
const std::vector<std::pair<const char*, const char*>> kNjStations = {
    {"W2AA", "ATLA"}, {"W2AB", "BERG"}, {"W2AC", "BURL"}, {"W2AD", "CAMD"}, {"W2AE", "CAPE"}, {"W2AF", "CUMB"},
    {"W2AG", "ESSE"}, {"W2AH", "GLOU"}, {"W2AI", "HUDS"}, {"W2AJ", "HUNT"}, {"W2AK", "MERC"}, {"W2AL", "MIDD"},
    {"W2AM", "MONM"}, {"W2AN", "MORR"}, {"W2AO", "OCEA"}, {"W2AP", "PASS"}, {"W2AQ", "SALE"}, {"W2AR", "SOME"},
    {"W2AS", "SUSS"}, {"W2AT", "UNIO"}, {"W2AU", "WARR"}};

double njScore(const std::vector<Qso>& l) {
  std::set<std::string> mults;  // "DX" is one value: once in the log
  for (const Qso& q : l) mults.insert(q.exchange);
  return sumPoints(l, [](const Qso& q) { return q.mode == "PH" ? 1 : 2; }) * static_cast<double>(mults.size());
}

const Own kNJ{"K2XYZ", "W", "NJ", "SNJ", "FM29", "B"};
const Own kMAHigh{"W1AW", "W", "MA", "EMA", "FN42ht", "B"};

// As a station in New Jersey: W/VE stations of several states, a state
// again on another band and in phone, New Jersey counties, DX stations
// (those whose prefixes spell a state among them) sending "DX".
LogRow njInside() {
  const std::map<std::string, std::string> place{
      {"K1ABC", "MA"}, {"W2XYZ", "NY"}, {"VE3AB", "ON"}, {"W3ABC", "PA"}, {"W3PP", "PA"}, {"K3XYZ", "PA"},
      {"N3AB", "PA"},  {"W2AB", "BERG"}, {"W2AK", "MERC"}, {"W2AO", "OCEA"}, {"W2AM", "MONM"}};
  auto ex = [place](const std::string& c) { return place.count(c) ? place.at(c) : std::string("DX"); };
  std::vector<Qso> log;
  add(log, "80m", "CW", {"K1ABC", "W2XYZ", "VE3AB", "G4ABC", "DL1AAA", "W2AK", "W3ABC", "JA1ABC"}, ex);
  add(log, "80m", "PH", {"K1ABC", "W2XYZ", "W2AK", "F5XYZ", "VE3AB"}, ex);  // again in phone
  add(log, "40m", "CW", {"K1ABC", "W2AB", "W2AO", "W3PP", "PA3ABC", "ON4AB", "OH2AB", "I2ABC", "K3XYZ"}, ex);
  add(log, "40m", "PH", {"W2XYZ", "W2AB", "VE3AB", "SP3AB"}, ex);
  add(log, "20m", "CW", {"N3AB", "W3ABC", "JA1ABC", "VK2AB", "ZS6AB", "LU1AB", "W2AM", "OK1AB"}, ex);
  add(log, "20m", "PH", {"N3AB", "W2AM", "EA3AB", "K1ABC"}, ex);
  add(log, "15m", "CW", {"K1ABC", "W2AK", "W3PP", "PY2AB"}, ex);
  log.push_back({"40m", "CW", "W2AB", "BERG"});  // a true dupe: band and mode again
  return {"New Jersey QSO Party in New Jersey", "95", "New Jersey QSO Party", kNJ, log, 1, njScore,
          "https://sites.google.com/view/bcrc-k2td/nj-qp/rules"};
}

// As a station outside New Jersey: New Jersey stations only, a county again
// on another band and in phone.
LogRow njOutside() {
  const std::map<std::string, std::string> county(kNjStations.begin(), kNjStations.end());
  auto ex = [county](const std::string& c) { return county.at(c); };
  std::vector<Qso> log;
  add(log, "80m", "CW", {"W2AA", "W2AB", "W2AC", "W2AD", "W2AE", "W2AF", "W2AG", "W2AH"}, ex);
  add(log, "80m", "PH", {"W2AA", "W2AB", "W2AI", "W2AJ"}, ex);  // again in phone
  add(log, "40m", "CW", {"W2AK", "W2AL", "W2AM", "W2AN", "W2AO", "W2AA", "W2AP", "W2AQ"}, ex);
  add(log, "40m", "PH", {"W2AR", "W2AS", "W2AK", "W2AL"}, ex);
  add(log, "20m", "CW", {"W2AA", "W2AB", "W2AC", "W2AK", "W2AL", "W2AM", "W2AR"}, ex);
  add(log, "20m", "PH", {"W2AC", "W2AD", "W2AE"}, ex);
  add(log, "15m", "CW", {"W2AF", "W2AG", "W2AH", "W2AI", "W2AJ", "W2AK"}, ex);
  log.push_back({"40m", "CW", "W2AL", "MIDD"});  // a true dupe: band and mode again
  return {"New Jersey QSO Party outside New Jersey", "95", "New Jersey QSO Party", kMAHigh, log, 1, njScore,
          "https://sites.google.com/view/bcrc-k2td/nj-qp/rules"};
}

std::vector<LogRow> logs() {
  std::vector<LogRow> rows{russianDX(), helvetia(), wpxRtty(), jidx(), euHf(), stewPerry(), njInside(), njOutside()};
  for (LogRow& r : rows) {
    const std::string cn = r.cn;
    // The sponsor's contest name; each Swiss station's canton on its line;
    // the power class the score's factor is of.
    if (cn == "79") r.inCabrillo = {"CONTEST: RDXC\r\n"};
    if (cn == "41") r.inCabrillo = {"HB9ABC        599 ZH", "HB9XYZ        59  BE", "HE9ABC        599 ZH"};
    if (cn == "72") r.inCabrillo = {"CATEGORY-POWER: LOW\r\n"};
  }
  return rows;
}


class RealLogsMore : public ContestsTest {
 protected:
  void open(const LogRow& row) {
    freshLogger();
    m = &app->main();
    app->ShippedDataFolder = fs::path(TOVRIK_SOURCE_DIR) / "data";
    app->installShippedData();
    for (const char* f : {"dxcc_pre.dat", "DXCC_Exceptions.dat"})
      fs::copy_file(app->ShippedDataFolder / f, dir / f, fs::copy_options::overwrite_existing);
    app->mod<Bands>().InitBandList();
    auto& s = app->st.StationSetup;
    s[1] = row.own.call;
    s[2] = "HIRAM";
    s[6] = row.own.grid;
    s[7] = row.own.section;
    s[10] = row.own.state;
    s[12] = "SINGLE-OP";
    s[15] = row.own.prefix;
    s[16] = "71";
    s[17] = row.own.letter;
    s[18] = "14";
    s[9] = "28";
    s[19] = "OFF";
    app->mod<lookup::Lookup>().takeOwnContinent();  // as the program's start takes it
    app->st.ContestName = "2026 " + std::string(row.title);
    driver().ContNum(2026);
    ASSERT_EQ(app->st.ContestNumber, row.cn);
    app->st.DataFolder = dir;
    app->st.LogFileName = "real.log";
    m->mMan.setChecked(true);
    app->mod<lookup::Lookup>().refreshFiles();  // the prefix table just copied
    app->mod<lookup::Lookup>().takeOwnContinent();
  }

  // Types a whole log with its one dupe; the QSOs saved, in order.
  std::vector<Qso> typeAll(const LogRow& row, const std::vector<Qso>& log) {
    int n = 0, refused = 0;
    std::vector<Qso> saved;
    for (const Qso& q : log) {
      if (type(row, q, n++)) saved.push_back(q);
      else ++refused;
    }
    EXPECT_EQ(refused, 1) << "the one dupe refused, and nothing else";
    return saved;
  }

  // Types one QSO; false when the call was refused as a dupe.
  bool type(const LogRow& row, const Qso& q, int n) {
    m->Band.setText(q.band);
    m->Mode.setText(q.mode);
    m->QDate.setText("06/15/26");
    char time[16];
    std::snprintf(time, sizeof time, "%02d%02d", 12 + n / 60, n % 60);
    m->UTCTime.setText(time);
    m->CallSign.setFocus();
    m->CallSign.setText(q.call);
    fp.dialogs.boxes.clear();
    int enter = plat::key::Return;
    m->CallSign_KeyPress(enter);
    if (m->CallSign.text().empty()) return false;
    // A dupe the notice leaves on the line (a station on a county line may
    // be worked again) is answered with Esc, as its notice asks.
    for (const auto& b : fp.dialogs.boxes)
      if (b.title.find("Dup") != std::string::npos) {
        int esc = plat::key::Escape;
        m->Form_KeyDown(esc, 0);
        return false;
      }
    // JIDX's portable calls are not in the pool: their entity is JA.
    const RealStation* s = findStation(kStations, q.call);
    // Helvetia: a station outside Switzerland's serial goes to the serial
    // box, the look-up having put its entity in the exchange box.
    // The PA QSO Party's received serial has a box of its own.
    if (std::string(row.cn) == "06") m->RXSer.setText("12");
    // The 070 Club's received name goes to the serial box, its member
    // number to the DX box.
    if (std::string(row.cn) == "265") {
      m->RXSer.setText("PAT");
      m->DXser.setText("1234");
    }
    // A Swiss station's serial and canton go together into the exchange box.
    const bool helvetia = std::string(row.cn) == "41";
    if (helvetia && s && std::string(s->country) != "HB") m->DXser.setText(q.exchange);
    else m->Exchange.setText(helvetia ? "123" + q.exchange : q.exchange);
    const int before = app->st.LastLogLine;
    // Enter in the exchange box, as the operator ends the QSO; the save
    // button where that leaves it unsaved.
    m->Exchange.setFocus();
    int enterExchange = plat::key::Return;
    m->Exchange_KeyPress(enterExchange);
    if (app->st.LastLogLine > before) return true;
    m->cmdSave_Click();
    EXPECT_EQ(app->st.LastLogLine, std::max(before, 2) + 1) << q.call << ": " << m->LastQ.caption();
    return app->st.LastLogLine > before;
  }

  double claimed() {
    app->mod<scoring::Scoring>().GetQTotals();
    return std::stod(digitsOf(m->lblScore.caption()));
  }
};

TEST_F(RealLogsMore, EachLogScoresAsItsRulesGive) {
  for (const LogRow& row : logs()) {
    SCOPED_TRACE(std::string(row.name) + " (" + row.rules + ")");
    open(row);
    ASSERT_GE(row.qsos.size(), 40u);
    std::vector<Qso> saved;
    int refused = 0;
    for (std::size_t i = 0; i < row.qsos.size(); ++i) {
      if (type(row, row.qsos[i], static_cast<int>(i))) saved.push_back(row.qsos[i]);
      else ++refused;
    }
    EXPECT_EQ(refused, row.refused);
    EXPECT_EQ(claimed(), row.score(saved));
    if (!row.inCabrillo.empty()) {
      m->wASCII_Click();
      const std::string file = slurp(dir / (std::string(row.own.call) + ".log"));
      for (const std::string& t : row.inCabrillo) EXPECT_NE(file.find(t), std::string::npos) << t << "\n" << file;
    }
  }
}

// The PA QSO Party from outside Pennsylvania: the sent exchange is the ARRL
// or RAC section (the Nittany ARC's rules, http://www.nittany-arc.net/paqsorules.html:
// "serial number plus county or ARRL or Canadian section"), in the TX
// Exchanges box and on every Cabrillo line. Its score is left to the majors
// sweep's row.
TEST_F(RealLogsMore, PaQsoPartyOutsidePennsylvaniaSendsTheSection) {
  LogRow row{"PA QSO Party as W1AW in EMA", "06", "Pennsylvania QSO Party", kW1AW, {}, 0, nullptr, ""};
  open(row);
  EXPECT_EQ(m->TXExch.text(), "EMA");
  const char* counties[] = {"ADA", "ALL", "BUX", "CHE", "DAU", "DCO", "LAN", "LEH", "MGY", "PHI"};
  int n = 0;
  for (const char* band : {"80m", "40m", "20m", "15m"})
    for (const char* county : counties) {
      const std::string call = "W3" + std::string(1, static_cast<char>('A' + n % 26)) + "PA";
      ASSERT_TRUE(type(row, {band, n % 2 ? "PH" : "CW", call, county}, n)) << call;
      ++n;
    }
  EXPECT_EQ(m->TXExch.text(), "EMA");
  m->wASCII_Click();
  const std::string file = slurp(dir / "W1AW.log");
  const auto lines = cabrilloQsoItems(file);
  for (const auto& items : lines) {
    // The sent section stands between other items of the line.
    ASSERT_GE(items.size(), 2u);
    EXPECT_NE(std::find(items.begin(), items.end() - 1, "EMA"), items.end() - 1) << file;
  }
  EXPECT_EQ(lines.size(), 40u);
}

// The New England QSO Party as W1AW (Massachusetts), https://neqp.org/faq
// (the sponsor's FAQ, 2024): a station once per band in CW (digital
// counting as CW) and once in phone; phone 1 point, CW and digital 2; a New
// England station's multipliers are the states, provinces and countries
// (W and VE left out), each once, not per band or mode.
TEST_F(RealLogsMore, NewEnglandMultipliersOncePerContest126) {
  LogRow row{"NEQP as W1AW", "126", "New England QSO Party", kW1AW, {}, 0, nullptr, "https://neqp.org/faq"};
  open(row);
  const std::vector<std::pair<const char*, const char*>> stations = {
      {"K8ZRT", "OH"}, {"W9XYZ", "IL"}, {"N4ABC", "FL"}, {"W6YX", "CA"}, {"K0COA", "CO"}, {"W3ABC", "PA"},
      {"K3XYZ", "PA"}, {"VE3AB", "ON"}, {"VE7AB", "BC"}, {"DL1AAA", "DL"}, {"G4ABC", "G"}, {"JA1ABC", "JA"}};
  std::vector<Qso> log;
  for (const char* band : {"80m", "40m", "20m"})
    for (const char* mode : {"CW", "PH"})
      for (const auto& [call, spc] : stations) log.push_back({band, mode, call, spc});
  log.push_back({"40m", "RTY", "K8ZRT", "OH"});  // a dupe: digital counts as CW, worked in CW on the band
  log.push_back({"15m", "RTY", "K8ZRT", "OH"});  // a new band: saved, 2 points
  const std::vector<Qso> saved = typeAll(row, log);
  ASSERT_GE(saved.size(), 40u);
  double points = 0;
  std::set<std::string> mults;
  for (const Qso& q : saved) {
    points += q.mode == "PH" ? 1 : 2;
    mults.insert(q.exchange);
  }
  EXPECT_EQ(claimed(), points * static_cast<double>(mults.size()));
}

// The 070 Club St. Patrick's Day Contest as W1AW, in PSK31: each station
// once per band, 1 point a QSO; the multipliers are the different states,
// provinces and countries worked, once each, the first US, VE, Alaska and
// Hawaii station each counting as its country too. The contest's own rules
// page was not found; these are the club's rules for its SPC contests (the
// 070 Club's general rules and its 40 m Firecracker Sprint,
// http://www.podxs070.com//contests/40m_sprint_rules09.htm). The window's
// score and the summary sheet's claimed score must both be the rules'.
TEST_F(RealLogsMore, StPatricksDaySummaryAndWindowScoreAsTheRules265) {
  LogRow row{"St. Patrick's Day as W1AW", "265", "070 Club St. Patrick's Day Contest", kW1AW, {}, 0, nullptr,
             "http://www.podxs070.com//contests/40m_sprint_rules09.htm"};
  open(row);
  const std::vector<std::pair<const char*, const char*>> stations = {
      {"K1ABC", "MA"}, {"W2XYZ", "NY"}, {"W3ABC", "PA"}, {"K3XYZ", "PA"}, {"N3AB", "PA"}, {"W3PP", "PA"},
      {"VE3AB", "ON"}, {"DL1AAA", "DL"}, {"DK2BB", "DL"}, {"G4ABC", "G"}, {"F5XYZ", "F"}, {"I2ABC", "I"},
      {"JA1ABC", "JA"}, {"PY2AB", "PY"}, {"VK2AB", "VK"}, {"ZS6AB", "ZS"}};
  std::vector<Qso> log;
  for (const char* band : {"80m", "40m", "20m"})
    for (const auto& [call, spc] : stations) log.push_back({band, "PSK", call, spc});
  log.push_back({"40m", "PSK", "W2XYZ", "NY"});  // a true dupe: the band again
  const std::vector<Qso> saved = typeAll(row, log);
  ASSERT_GE(saved.size(), 40u);
  std::set<std::string> spcs, countries;
  for (const Qso& q : saved) {
    spcs.insert(q.exchange);
    const std::string c = q.call;
    if (c[0] == 'K' || c[0] == 'W' || c[0] == 'N') countries.insert("W");
    if (c.rfind("VE", 0) == 0) countries.insert("VE");
  }
  const double score = static_cast<double>(saved.size()) * static_cast<double>(spcs.size() + countries.size());
  EXPECT_EQ(claimed(), score);
  app->mod<sheets::Sheets>().wSum_Click(true);
  std::string summary;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".sum" || e.path().filename().string().find("sum") != std::string::npos)
      summary = slurp(e.path());
  const auto at = summary.find("Claimed score");
  ASSERT_NE(at, std::string::npos) << summary;
  EXPECT_EQ(digitsOf(summary.substr(at, summary.find('\n', at) - at)), std::to_string(static_cast<long>(score)))
      << summary;
}

}  // namespace
}  // namespace tov::testing
