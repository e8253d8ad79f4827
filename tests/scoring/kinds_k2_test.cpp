// Real-sized logs typed through the entry line into contests whose sponsors'
// rules name a country list, score the points by country and band, weight
// the score by the station's power, or score a log without multipliers.
// Each log's figures were worked out by hand from the rules quoted at its
// row: the window's score and multipliers, CLAIMED-SCORE (where the
// contest's sponsor file is Cabrillo) and the summary sheet must be those
// figures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "logger/sheets/sheets.h"
#include "support/real_logs.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

// The stations, each with its country on the DXCC and WAE lists (the
// `country` of the shared type), its continent, CQ and ITU zones. GM3ZET,
// JW0BEA and 4U1VIC are calls the country file lists for Shetland, Bear
// Island and the Vienna International Centre.
const std::vector<RealStation> kPool = {
    {"I2ABC", "I", "EU", "15", "28", "", ""},     {"IK8XYZ", "I", "EU", "15", "28", "", ""},
    {"IT9ABC", "IT9", "EU", "15", "28", "", ""},  {"IT9XYZ", "IT9", "EU", "15", "28", "", ""},
    {"TA1ABC", "TA1", "EU", "20", "39", "", ""},  {"TA2ABC", "TA", "AS", "20", "39", "", ""},
    {"TA3XYZ", "TA", "AS", "20", "39", "", ""},   {"IG9ABC", "IG9", "AF", "33", "37", "", ""},
    {"GM3ZET", "GM/S", "EU", "14", "27", "", ""}, {"GM4ABC", "GM", "EU", "14", "27", "", ""},
    {"4U1VIC", "4U1V", "EU", "15", "28", "", ""}, {"OE1ABC", "OE", "EU", "15", "28", "", ""},
    {"JW0BEA", "JW/B", "EU", "40", "18", "", ""}, {"JW5ABC", "JW", "EU", "40", "18", "", ""},
    {"9A2AB", "9A", "EU", "15", "28", "", ""},    {"DL1AAA", "DL", "EU", "14", "28", "", ""},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},   {"JA1ABC", "JA", "AS", "25", "45", "", ""},
    {"K1ABC", "W", "NA", "05", "08", "MA", ""},   {"W9RE", "W", "NA", "04", "08", "IN", ""},
    {"K5ZD", "W", "NA", "04", "07", "TX", ""},    {"VE3AAA", "VE", "NA", "04", "04", "ON", ""},
    {"PY2AB", "PY", "SA", "11", "15", "", ""},    {"LU1ABC", "LU", "SA", "13", "14", "", ""},
    {"ZS6ABC", "ZS", "AF", "38", "57", "", ""},   {"VK2ABC", "VK", "OC", "30", "59", "", ""},
    {"XE1ABC", "XE", "NA", "06", "10", "", ""},   {"PA3ABC", "PA", "EU", "14", "27", "", ""},
    {"PA3XYZ", "PA", "EU", "14", "27", "", ""},   {"ON4ABC", "ON", "EU", "14", "27", "", ""},
    {"OH2ABC", "OH", "EU", "15", "18", "", ""},   {"OH2XYZ", "OH", "EU", "15", "18", "", ""},
    {"OK1ABC", "OK", "EU", "15", "28", "", ""},   {"CT1ABC", "CT", "EU", "14", "37", "", ""},
    {"LA9ABC", "LA", "EU", "14", "18", "", ""},   {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"MI0ABC", "GI", "EU", "14", "27", "", ""},   {"F5ABC", "F", "EU", "14", "27", "", ""},
    {"EA3ABC", "EA", "EU", "14", "37", "", ""},   {"SP5ABC", "SP", "EU", "15", "28", "", ""},
    {"HA5ABC", "HA", "EU", "15", "28", "", ""},   {"S51ABC", "S5", "EU", "15", "28", "", ""},
    {"SM5ABC", "SM", "EU", "14", "18", "", ""},   {"OZ1ABC", "OZ", "EU", "14", "18", "", ""},
};

// The hand count of a log: the multipliers and the score.
struct HandCount {
  long mults, score;
  bool cabrillo;  // the sponsor's file is a Cabrillo log with CLAIMED-SCORE
};

struct HandLogRow {
  RealLogRow row;
  std::vector<RealQso> log;
  HandCount want;
};

RealLogRow rowOf(const char* cn, const char* name, const OwnStation* own, const char* rules,
                 std::vector<std::string> bands) {
  return {cn,        name, own, rules, std::move(bands), {"CW"}, nullptr, standardSends,
          [](const std::vector<RealQso>&) { return RulesScore{}; }, &kPool};
}

// The Marconi Memorial HF contest as DL1ABC, CW on 40, 20 and 80 m (the
// 2012 rules: "Each verifiable QSO count 1 point"; "All CQWW countries count
// 1 multiplier. The same multipliers can be counted once for band": the CQ
// WW list, DXCC entities and the WAE list's countries; everybody works
// everybody, the own country a multiplier like any).
//   40 m: 17 QSOs, all of another country: 9A IT9 I TA1 TA GM/S GM 4U1V OE
//         DL IG9 JA W PY VK JW/B JW: 17.
//   20 m: 17 QSOs (and IT9ABC again, a dupe); IK8XYZ, TA3XYZ, DL1AAA and
//         W9RE repeat countries of the band: 9A IT9 I TA1 TA GM/S GM 4U1V
//         OE DL IG9 JA W: 13.
//   80 m: 9 QSOs: 9A IT9 I TA1 TA IG9 JA W VK: 9.
//   43 points x 39 multipliers = 1,677. (By the DXCC list alone the 40 m
//   band would count 11.)
HandLogRow marconi() {
  auto log = roundsLog(kPool,
                   {{"40m", {"9A2AB", "IT9ABC", "I2ABC", "TA1ABC", "TA2ABC", "GM3ZET", "GM4ABC", "4U1VIC", "OE1ABC",
                             "DL2XYZ", "IG9ABC", "JA1ABC", "K1ABC", "PY2AB", "VK2ABC", "JW0BEA", "JW5ABC"}},
                    {"20m", {"9A2AB", "IT9ABC", "I2ABC", "IK8XYZ", "TA1ABC", "TA2ABC", "TA3XYZ", "GM3ZET", "=IT9ABC",
                             "GM4ABC", "4U1VIC", "OE1ABC", "DL2XYZ", "DL1AAA", "IG9ABC", "JA1ABC", "K1ABC", "W9RE"}},
                    {"80m", {"9A2AB", "IT9ABC", "I2ABC", "TA1ABC", "TA2ABC", "IG9ABC", "JA1ABC", "K1ABC", "VK2ABC"}}},
                   "CW");
  return {rowOf("58", "Marconi Memorial as DL1ABC", &kOwnDL,
                "https://www.ybdxc.net/2012/06/03/the-xvi-marconi-memorial-contest-hf-cw-2012/", {"40m", "20m", "80m"}),
          log, {39, 1677, false}};
}

// The DARC 10m contest as DL1ABC, CW then SSB (the 2024 rules: "Each QSO
// counts one QSO point"; "Each WAE country/DXCC area reached per mode and
// each DOK reached per mode results in one multiplier point"; the result
// "the product of the sum of the QSO points and the sum of the
// multipliers"; each station once per mode).
//   CW: 22 QSOs. I IT9 TA1 TA GM/S GM 4U1V OE JW/B 9A JA W VE PY ZS VK PA
//       ON OH: 19 (IK8XYZ, IG9ABC and W9RE repeat a country: African Italy
//       is on no WAE list and the rules name it nowhere, so it is Italy).
//   SSB: 20 QSOs (and K1ABC again, a dupe). IT9 I TA1 TA GM/S 4U1V OE W VE
//       JA OK CT LA G F EA SP HA PA OH: 20, each again on the new mode.
//   42 x 39 = 1,638. (Counted once on the band: 27.)
HandLogRow darc10m() {
  auto log = roundsLog(kPool,
                   {{"10m", {"I2ABC", "IK8XYZ", "IT9ABC", "TA1ABC", "TA2ABC", "IG9ABC", "GM3ZET", "GM4ABC", "4U1VIC",
                             "OE1ABC", "JW0BEA", "9A2AB", "JA1ABC", "K1ABC", "W9RE", "VE3AAA", "PY2AB", "ZS6ABC",
                             "VK2ABC", "PA3ABC", "ON4ABC", "OH2ABC"}}},
                   "CW");
  auto phone = roundsLog(kPool,
                     {{"10m", {"IT9ABC", "I2ABC", "TA1ABC", "TA3XYZ", "GM3ZET", "4U1VIC", "OE1ABC", "K1ABC", "=K1ABC",
                               "VE3AAA", "JA1ABC", "OK1ABC", "CT1ABC", "LA9ABC", "G4XYZ", "F5ABC", "EA3ABC", "SP5ABC",
                               "HA5ABC", "PA3XYZ", "OH2XYZ"}}},
                     "SSB");
  for (RealQso& q : phone) q.serial += 1;
  log.insert(log.end(), phone.begin(), phone.end());
  RealLogRow row = rowOf("92", "DARC 10m as DL1ABC", &kOwnDL,
                         "https://darc.de/en/der-club/referate/conteste/darc-10m-contest/rules", {"10m"});
  row.modes = {"CW", "SSB"};
  return {row, log, {39, 1638, true}};
}

// The Yuri Gagarin DX contest as DL1ABC, CW on 80, 40 and 20 m (the 2015
// rules, the same in 2017: "QSO with own <P-150-C> country count 2 points.
// QSO with a different <P-150-C> country in the same continent - 3 points.
// QSO with a different continent - 4 points"; "QSO points on: 1.8 MHz and
// 3.5MHz multiplied by 3; 7 MHz - 2; 14, 21 and 28 MHz - 1"; the
// multipliers the ITU zones on each band). The own country scores 2 in any
// zone, another European country 3 in the own zone 28 as well.
//   80 m: 18 QSOs: DL2XYZ, DL1AAA 2 x 3 = 6 each (12); PA ON OH OK CT LA G
//         9A 3 x 3 = 9 each (72); K1ABC K5ZD VE3AAA JA1ABC VK2ABC LU1ABC
//         ZS6ABC PY2AB 4 x 3 = 12 each (96): 180. Zones 27 18 28 37 08 07 04
//         45 59 14 57 15: 12.
//   40 m: 14 QSOs (and OK1ABC again, a dupe): DL2XYZ 4; PA OH OK CT 9A G 6
//         each (36); K1ABC VE3AAA JA1ABC VK2ABC LU1ABC ZS6ABC PY2AB 8 each
//         (56): 96. Zones 27 18 28 37 08 04 45 59 14 57 15: 11.
//   20 m: 10 QSOs: DL1AAA 2; ON LA CT 9A 3 each (12); K5ZD JA1ABC VK2ABC
//         PY2AB K1ABC 4 each (20): 34. Zones 27 18 28 07 45 59 15 37 08: 9.
//   310 points x 32 multipliers = 9,920.
HandLogRow gagarin() {
  auto log = roundsLog(kPool,
                   {{"80m", {"PA3ABC", "ON4ABC", "OH2ABC", "OK1ABC", "CT1ABC", "LA9ABC", "G4XYZ", "DL2XYZ", "DL1AAA",
                             "9A2AB", "K1ABC", "K5ZD", "VE3AAA", "JA1ABC", "VK2ABC", "LU1ABC", "ZS6ABC", "PY2AB"}},
                    {"40m", {"PA3ABC", "OH2ABC", "OK1ABC", "CT1ABC", "DL2XYZ", "9A2AB", "=OK1ABC", "K1ABC", "VE3AAA",
                             "JA1ABC", "VK2ABC", "LU1ABC", "ZS6ABC", "PY2AB", "G4XYZ"}},
                    {"20m", {"ON4ABC", "LA9ABC", "DL1AAA", "K5ZD", "JA1ABC", "VK2ABC", "PY2AB", "CT1ABC", "K1ABC",
                             "9A2AB"}}},
                   "CW");
  return {rowOf("70", "Yuri Gagarin as DL1ABC", &kOwnDL, "http://mailman.qth.net/pipermail/sfdxa/2015-March/011016.html",
                {"80m", "40m", "20m"}),
          log, {32, 9920, false}};
}

// The HA DX contest as DL1ABC with no Hungarian station worked, CW on 80, 40
// and 20 m (the rules: the own country and another country of the own
// continent 1 point, another continent 3, a Hungarian station 6; the
// multipliers the Hungarian counties and HA-DXC member numbers per band;
// "If no Hungarian stations were reached multiply QSO points by one").
//   The Gagarin log: 80 m 10 European QSOs x 1 and 8 others x 3 = 34; 40 m
//   7 x 1 and 7 x 3 = 28; 20 m 5 x 1 and 5 x 3 = 20.
//   82 points x 1 = 82; no multiplier.
HandLogRow haDx() {
  HandLogRow r = gagarin();
  r.row.contest = "86";
  r.row.name = "HA DX as DL1ABC, no HA station";
  r.row.rules = "http://www.ha-dx.com/HADX/html/rules_en.html";
  r.want = {0, 82, true};
  return r;
}


TEST(KindsK2Logs, EachLogScoresAsItsRulesCount) {
  for (const HandLogRow& r : {marconi(), darc10m(), gagarin(), haDx()}) {
    SCOPED_TRACE(std::string(r.row.contest) + " " + r.row.name + " (" + r.row.rules + ")");
    std::size_t saved = 0;
    for (const RealQso& q : r.log) saved += q.dupe ? 0 : 1;
    ASSERT_GE(saved, 40u);
    InMemoryLogger logger;
    const TypedRealLog typed = typeRealLog(logger, r.row, r.log);
    ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
    EXPECT_EQ(typed.dupesSaved, 0) << "a dupe answered with Esc was saved";
    EXPECT_EQ(typed.saved.size(), saved);
    const std::string score = std::to_string(r.want.score);
    EXPECT_EQ(digitsOf(typed.windowMults), std::to_string(r.want.mults)) << "the window's multipliers";
    EXPECT_EQ(typed.windowScore, score) << "the window's score";
    if (r.want.cabrillo) {
      EXPECT_EQ(typed.claimed, score) << "CLAIMED-SCORE";
    }
    EXPECT_NE(typed.summary.find(score), std::string::npos) << "the summary sheet:\n" << typed.summary;
  }
}

// The look-up's window shows the WAE country where the contest counts the
// WAE list.
TEST(KindsK2Logs, TheEntryLineShowsTheWaeCountry) {
  struct Case {
    const char* cn;
    const char* call;
    const char* shown;  // the country name the look-up shows
  };
  const Case cases[] = {
      {"58", "IT9ABC", "Sicily"},
      {"92", "TA1ABC", "European Turkey"},
      {"93", "4U1VIC", "Vienna Intl Ctr"},
      {"93", "TA2ABC", "Turkey"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cn) + " " + c.call);
    InMemoryLogger logger;
    QsoTypist t(*logger.app, logger.fp, kBoxMeanings);
    ASSERT_TRUE(t.newLog(c.cn, kOwnDL));
    MainForm& m = logger.app->main();
    m.CallSign.setFocus();
    m.CallSign.setText(c.call);
    int enter = plat::key::Return;
    m.CallSign_KeyPress(enter);
    auto& lk = logger.app->mod<lookup::Lookup>();
    ASSERT_TRUE(lk.LastMatch);
    EXPECT_EQ(lk.LastMatch->countryName(), c.shown);
  }
}

// ---- Maryland-DC QSO Party: the power factor ---------------------------------
// https://contestcalendar.com/contestdetails.php?ref=86 (2024; the rules at
// https://www.w3vpr.org/Maryland-DC_QSO_Party): 3 points a CW QSO; outside
// Maryland-DC the multipliers are "Each MD county, DC, Baltimore City, once
// only"; "Power Multiplier: QRP: 3x, LP: 2x, HP: 1x" (the category
// multiplier of a fixed station 1x); the score "total QSO points x power
// mult x category mult x county/state/province/country mult".
// Typed as W1AW in Massachusetts, CW on 80, 40 and 20 m, each Maryland
// station sending its county.
const std::vector<RealStation> kMarylandStations = {
    {"K3MDA", "W", "NA", "", "", "ALLE", ""}, {"W3MDB", "W", "NA", "", "", "ANNE", ""},
    {"N3MDC", "W", "NA", "", "", "BALT", ""}, {"K3MDD", "W", "NA", "", "", "HOWA", ""},
    {"W3MDE", "W", "NA", "", "", "MONT", ""}, {"N3MDF", "W", "NA", "", "", "PRIN", ""},
    {"K3MDG", "W", "NA", "", "", "ANNE", ""}, {"W3MDH", "W", "NA", "", "", "FRED", ""},
    {"N3MDI", "W", "NA", "", "", "BALT", ""}, {"K3MDJ", "W", "NA", "", "", "CARR", ""},
    {"W3MDK", "W", "NA", "", "", "HARF", ""}, {"N3MDL", "W", "NA", "", "", "WASH", ""},
    {"K3MDM", "W", "NA", "", "", "CALV", ""}, {"W3MDN", "W", "NA", "", "", "MONT", ""},
};

std::vector<std::pair<Meaning, std::string>> marylandSends(const RealQso& q) {
  auto sends = standardSends(q);
  sends.emplace_back(Meaning::County, q.station->state);
  return sends;
}

// 14 stations on each of 80, 40 and 20 m, then K3MDA again on 40 m (a dupe):
// 42 QSOs x 3 = 126 points; the counties ALLE ANNE BALT HOWA MONT PRIN FRED
// CARR HARF WASH CALV once each: 11. At low power 126 x 2 x 11 = 2,772; QRP
// 126 x 3 x 11 = 4,158; high power 126 x 11 = 1,386.
TEST(KindsK2Logs, MarylandDcScoresThePowerFactor65) {
  const char* rules = "https://contestcalendar.com/contestdetails.php?ref=86";
  SCOPED_TRACE(rules);
  RealLogRow row{"65", "Maryland-DC from MA", &kOwnW, rules, {"80m", "40m", "20m"}, {"CW"}, nullptr, marylandSends,
                 [](const std::vector<RealQso>&) { return RulesScore{}; }, &kMarylandStations};
  std::vector<RealQso> log;
  for (const char* band : {"80m", "40m", "20m"})
    for (const RealStation& s : kMarylandStations) log.push_back({band, "CW", &s, 1, false});
  log.push_back({"40m", "CW", &kMarylandStations[0], 1, true});
  InMemoryLogger logger;
  const TypedRealLog typed = typeRealLog(logger, row, log);
  ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
  EXPECT_EQ(typed.dupesSaved, 0);
  ASSERT_EQ(typed.saved.size(), 42u);
  EXPECT_EQ(typed.windowMults, "11");

  App& app = *logger.app;
  struct PowerCase {
    const char* letter;
    const char* score;
    const char* header;
  };
  for (const PowerCase& c : {PowerCase{"A", "2772", "LOW"}, PowerCase{"Q", "4158", "QRP"},
                             PowerCase{"B", "1386", "HIGH"}}) {
    SCOPED_TRACE(std::string("power letter ") + c.letter);
    app.st.StationSetup[kStationPowerLetter] = c.letter;
    app.mod<scoring::Scoring>().GetQTotals();
    EXPECT_EQ(digitsOf(app.main().lblScore.caption()), c.score) << "the window's score";
    for (const char* ext : {".log", ".sum"}) std::filesystem::remove(logger.dir / (std::string("W1AW") + ext));
    const std::string cabrillo = writtenCabrillo(app, logger.fp, logger.dir);
    EXPECT_EQ(digitsOf(cabrilloTag(cabrillo, "CLAIMED-SCORE")), c.score) << "CLAIMED-SCORE";
    EXPECT_EQ(cabrilloTag(cabrillo, "CATEGORY-POWER"), c.header);
    app.mod<sheets::Sheets>().wSum_Click(true);
    const std::string summary = slurp(logger.dir / "W1AW.sum");
    EXPECT_NE(summary.find(c.score), std::string::npos) << "the summary sheet:\n" << summary;
  }
}

}  // namespace
}  // namespace tov::testing
