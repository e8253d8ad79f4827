// The items each station sends, and only those, on the Cabrillo QSO lines
// of the UBA DX Contest and the RSGB 1.8 MHz Contest: real-sized logs typed
// by keyboard, scored and laid out here by hand from the sponsors' rules,
// and every file read by the independent Cabrillo reader the way a
// sponsor's generic robot reads it (the rest of each QSO line split evenly
// into a sent and a received side).
//
// UBA DX (https://www.uba.be/en/hf/contest-rules/uba-dx-contest-rules): all
// stations send report and serial, a Belgian station its province after
// them. Outside Belgium a QSO with a Belgian station is 10 points, with a
// station of a European Union country 3, any other 1; the multipliers, on
// each band, are the Belgian provinces, the Belgian prefixes and the EU
// countries; the score is the points times the multipliers.
//
// RSGB 1.8 MHz (http://rsgbcc.org/hf/rules/2017/r160m.shtml): report and
// serial, and "UK&CD entrants also send their 2-character District Code";
// each QSO 2 points, and 5 for the first QSO with each UK&CD district and
// with each DXCC entity outside the UK&CD; the score is the points plus the
// bonus points.
//
// Where a station sends no province or district, "--" keeps its place, so
// that the two sides of a line have as many items and a robot reads each
// item where it stands.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "logger/scoring/scoring.h"
#include "support/cabrillo_reader.h"
#include "support/real_logs.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

const OwnStation kOwnON{"ON4ABC", "ON", "", "AN", "", "JO21ef", "27", "14", "80"};
const OwnStation kOwnG{"G4ABC", "G", "", "DX", "SY", "IO91ab", "27", "14", "80"};

// One QSO as the rules lay out its line: the worked call and what each side
// holds after its call.
struct LaidOut {
  std::string call;
  std::string sent;      // "599 001 AN"
  std::string received;  // "599 011 LG"
};

std::string threeDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() < 3 ? std::string(3 - s.size(), '0') + s : s;
}

// The file must read with the reader, every QSO where the rules put its
// items: the own call and the sent items, then the worked call and the
// received items. A serial is compared by its value, as a robot compares it.
void expectReadAsLaidOut(const std::string& cabrillo, const std::string& own, const std::vector<LaidOut>& want) {
  const std::vector<std::string> said = cabrilloReaderLines(cabrillo);
  if (said.empty()) GTEST_SKIP() << "the shared Cabrillo reader is not installed";
  ASSERT_NE(said[0].find(": ok, " + std::to_string(want.size()) + " QSO(s)"), std::string::npos) << said[0];
  ASSERT_EQ(said.size(), want.size() + 1);
  auto norm = [](const std::string& side) {
    std::istringstream in(side);
    std::string out;
    for (std::string w; in >> w;) {
      if (!w.empty() && w.find_first_not_of("0123456789") == std::string::npos) w = std::to_string(std::stoi(w));
      out += (out.empty() ? "" : " ") + w;
    }
    return out;
  };
  for (std::size_t i = 0; i < want.size(); ++i) {
    const std::string& l = said[i + 1];
    const std::size_t bar = l.find(" | ");
    ASSERT_NE(bar, std::string::npos) << l;
    EXPECT_EQ(norm(l.substr(0, bar)), norm(own + " " + want[i].sent)) << l;
    EXPECT_EQ(norm(l.substr(bar + 3)), norm(want[i].call + " " + want[i].received)) << l;
  }
}

// ---- UBA DX Contest --------------------------------------------------------------

enum class Uba { Belgian, EuropeanUnion, Other };

struct UbaStation {
  const char* call;
  Uba kind;
  const char* province;  // a Belgian station's
  const char* country;   // an EU station's, as the multiplier
};

// Belgian stations of several provinces and prefixes (ON4 twice), stations
// of EU countries (among them prefixes that spell a province or a state:
// CT, PA, OH), and stations outside the EU, in Europe (G, LA) and beyond.
const std::vector<UbaStation> kUbaStations = {
    {"ON4XYZ", Uba::Belgian, "LG", ""},        {"CT1ABC", Uba::EuropeanUnion, "", "CT"},
    {"DL1XYZ", Uba::EuropeanUnion, "", "DL"},  {"K8ZRT", Uba::Other, "", ""},
    {"ON5AA", Uba::Belgian, "AN", ""},         {"PA3ABC", Uba::EuropeanUnion, "", "PA"},
    {"G4XYZ", Uba::Other, "", ""},             {"OT4CC", Uba::Belgian, "WV", ""},
    {"F5AAA", Uba::EuropeanUnion, "", "F"},    {"JA1ABC", Uba::Other, "", ""},
    {"ON4EE", Uba::Belgian, "AN", ""},         {"OH2ABC", Uba::EuropeanUnion, "", "OH"},
    {"I2AAA", Uba::EuropeanUnion, "", "I"},    {"LA9ABC", Uba::Other, "", ""},
    {"ON6BB", Uba::Belgian, "BR", ""},         {"OK1ABC", Uba::EuropeanUnion, "", "OK"},
};

struct UbaLog {
  std::vector<LogQso> log;
  std::vector<const UbaStation*> stations;
  std::vector<std::string> bands;
};

// Four bands, each a round of eleven stations starting three further down
// the list, so that every band repeats stations of the band before.
UbaLog ubaLog(const std::string& ownCall) {
  UbaLog out;
  int serial = 10;
  std::size_t start = 0;
  for (const char* band : {"80", "40", "20", "15"}) {
    for (std::size_t k = 0; k < 11; ++k) {
      const UbaStation& s = kUbaStations[(start + k) % kUbaStations.size()];
      if (ownCall == s.call) continue;
      std::vector<std::pair<Meaning, std::string>> sends = {{Meaning::Serial, std::to_string(++serial)}};
      if (s.kind == Uba::Belgian) sends.emplace_back(Meaning::State, s.province);
      out.log.push_back({band, "CW", s.call, sends});
      out.stations.push_back(&s);
      out.bands.push_back(band);
    }
    start += 3;
  }
  return out;
}

// The points and multipliers of a station outside Belgium, by the rules.
long ubaScoreOutsideBelgium(const UbaLog& l) {
  long points = 0;
  std::set<std::string> mults;
  for (std::size_t i = 0; i < l.log.size(); ++i) {
    const UbaStation& s = *l.stations[i];
    const std::string& band = l.bands[i];
    if (s.kind == Uba::Belgian) {
      points += 10;
      mults.insert(band + " province " + s.province);
      mults.insert(band + " prefix " + std::string(s.call).substr(0, 3));
    } else if (s.kind == Uba::EuropeanUnion) {
      points += 3;
      mults.insert(band + " country " + s.country);
    } else {
      points += 1;
    }
  }
  return points * static_cast<long>(mults.size());
}

std::vector<LaidOut> ubaLaidOut(const UbaLog& l, const std::string& ownProvince) {
  std::vector<LaidOut> out;
  for (std::size_t i = 0; i < l.log.size(); ++i) {
    const UbaStation& s = *l.stations[i];
    out.push_back({s.call, "599 " + threeDigits(static_cast<int>(i) + 1) + " " + ownProvince,
                   "599 " + l.log[i].sends[0].second + " " + (s.kind == Uba::Belgian ? s.province : "--")});
  }
  return out;
}

struct TypedUba {
  std::unique_ptr<InMemoryLogger> lg;
  std::string cabrillo;
};

TypedUba typeUba(const OwnStation& own, const UbaLog& l) {
  TypedUba out;
  out.lg = std::make_unique<InMemoryLogger>();
  QsoTypist t(*out.lg->app, out.lg->fp, kBoxMeanings);
  EXPECT_TRUE(startLog(t, "114", own));
  for (const TypedQso& q : typeLog(t, l.log)) EXPECT_FALSE(q.line.empty()) << q.call << ": " << q.shown;
  out.lg->app->mod<scoring::Scoring>().GetQTotals();
  out.cabrillo = writtenCabrillo(*out.lg->app, out.lg->fp, out.lg->dir);
  return out;
}

// A European station (DL1ABC) and a DX station (W1AW) send report and
// serial: their lines keep "--" in the province's place on the sent side,
// and on the received side the province of a Belgian station only, never
// the country prefix the look-up keeps as the multiplier ("CT", "PA").
TEST(SponsorLineItems, UbaDxLinesCarryAProvinceOnlyFromABelgianStation) {
  for (const OwnStation* own : {&kOwnDL, &kOwnW}) {
    SCOPED_TRACE(own->call);
    const UbaLog l = ubaLog(own->call);
    ASSERT_GE(l.log.size(), 40u);
    const TypedUba u = typeUba(*own, l);
    EXPECT_EQ(u.lg->app->st.ClaimedScore, std::to_string(ubaScoreOutsideBelgium(l)));
    EXPECT_EQ(cabrilloTag(u.cabrillo, "CONTEST"), "UBA-DX");
    expectReadAsLaidOut(u.cabrillo, own->call, ubaLaidOut(l, "--"));
  }
}

// A Belgian station sends its own province after its serial and receives a
// province from Belgian stations only; the log's "*" that marks a province
// among its multipliers stays off the line.
TEST(SponsorLineItems, UbaDxBelgianStationSendsItsProvince) {
  const UbaLog l = ubaLog(kOwnON.call);
  ASSERT_GE(l.log.size(), 40u);
  const TypedUba u = typeUba(kOwnON, l);
  expectReadAsLaidOut(u.cabrillo, kOwnON.call, ubaLaidOut(l, "AN"));
}

// ---- RSGB 1.8 MHz Contest ---------------------------------------------------------

struct RsgbStation {
  const char* call;
  const char* district;  // a UK&CD station's, "" elsewhere
  const char* entity;    // the DXCC entity of a station outside the UK&CD
};

// UK&CD stations of England, Scotland, Wales, Northern Ireland and the Crown
// Dependencies, two districts worked twice; stations outside the UK&CD,
// entities worked more than once, among them W stations of one state.
const std::vector<RsgbStation> kRsgbStations = {
    {"G4XYZ", "SY", ""},  {"M0ABC", "LN", ""},  {"G3TXF", "SY", ""},  {"GM3ABC", "AB", ""}, {"MM0XYZ", "AB", ""},
    {"GW4ABC", "CF", ""}, {"GI4ABC", "BT", ""}, {"GD4ABC", "IM", ""}, {"GJ4ABC", "JE", ""}, {"GU4ABC", "GY", ""},
    {"2E0ABC", "LN", ""}, {"G0AAA", "KT", ""},  {"M5XYZ", "BS", ""},  {"GM4XYZ", "EH", ""}, {"MW0ABC", "CF", ""},
    {"G4BBB", "NR", ""},  {"M1CCC", "KT", ""},  {"G8DDD", "OX", ""},  {"K8ZRT", "", "K"},   {"W8AAA", "", "K"},
    {"K3LR", "", "K"},    {"VE3EJ", "", "VE"},  {"PA3ABC", "", "PA"}, {"ON4ABC", "", "ON"}, {"OH2ABC", "", "OH"},
    {"OK1ABC", "", "OK"}, {"CT1ABC", "", "CT"}, {"LA9ABC", "", "LA"}, {"DL1AAA", "", "DL"}, {"DL2BBB", "", "DL"},
    {"F5AAA", "", "F"},   {"I2AAA", "", "I"},   {"EA5XX", "", "EA"},  {"SM5AAA", "", "SM"}, {"OZ1AAA", "", "OZ"},
    {"JA1ABC", "", "JA"}, {"PA3XYZ", "", "PA"}, {"EI5DI", "", "EI"},  {"EI7CC", "", "EI"},  {"VE7CC", "", "VE"},
    {"G4DDD", "SY", ""},  {"GM0EEE", "ED", ""},
};

// A UK station (G4ABC, district SY) and a DX station (W1AW): the score by
// the rules, each line with the own district or "--", the serial received
// and the worked station's district or "--", and a dupe answered with Esc.
TEST(SponsorLineItems, Rsgb160LinesCarryTheDistrictsOfUkStations) {
  for (const OwnStation* own : {&kOwnG, &kOwnW}) {
    SCOPED_TRACE(own->call);
    const bool ownUk = std::string(own->call) == "G4ABC";
    std::vector<LogQso> log;
    std::vector<LaidOut> want;
    long points = 0;
    std::set<std::string> bonus;
    int serial = 600;
    for (const RsgbStation& s : kRsgbStations) {
      const bool uk = *s.district != 0;
      std::vector<std::pair<Meaning, std::string>> sends = {{Meaning::Serial, std::to_string(++serial)}};
      if (uk) sends.emplace_back(Meaning::Number, s.district);
      log.push_back({"160", "CW", s.call, sends});
      points += 2 + (bonus.insert(uk ? std::string("district ") + s.district : std::string("entity ") + s.entity).second
                         ? 5
                         : 0);
      want.push_back({s.call, "599 " + threeDigits(static_cast<int>(log.size())) + " " + (ownUk ? "SY" : "--"),
                      "599 " + std::to_string(serial) + " " + (uk ? s.district : "--")});
    }
    ASSERT_GE(log.size(), 40u);
    InMemoryLogger lg;
    QsoTypist t(*lg.app, lg.fp, kBoxMeanings);
    ASSERT_TRUE(startLog(t, "205", *own));
    for (const TypedQso& q : typeLog(t, log)) EXPECT_FALSE(q.line.empty()) << q.call << ": " << q.shown;
    const DupeAnswer dupe = typeDupeAndEsc(*lg.app, lg.fp, "GM3ABC", "1330");
    EXPECT_TRUE(dupe.noticed);
    EXPECT_FALSE(dupe.kept);
    lg.app->mod<scoring::Scoring>().GetQTotals();
    EXPECT_EQ(lg.app->st.ClaimedScore, std::to_string(points));
    const std::string cab = writtenCabrillo(*lg.app, lg.fp, lg.dir);
    EXPECT_EQ(cabrilloTag(cab, "CONTEST"), "RSGB-160");
    EXPECT_EQ(cabrilloTag(cab, "CLAIMED-SCORE"), std::to_string(points));
    expectReadAsLaidOut(cab, own->call, want);
  }
}

}  // namespace
}  // namespace tov::testing
