// The power factor of the contests whose rules weight the score by the
// station's power, on real-sized logs typed through the entry line. Each log
// is typed once with the station data's power letter low ("A", as a new
// station's data holds it), then judged at low power, QRP and high power in
// turn, the letter changed in the station data: the window's score,
// CLAIMED-SCORE and the summary sheet must be the rules' score at that
// class (the points and multipliers counted by hand from the rules, the
// address in each row), and the Cabrillo header must name the class the
// score is of.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logger/mainform/mainform.h"
#include "logger/scoring/bonus_forms.h"
#include "logger/scoring/scoring.h"
#include "logger/sheets/sheets.h"
#include "tests/support/real_logs.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {
namespace {

// A class of the station data's power letter, its factor in the rules, and
// the word the Cabrillo header's CATEGORY-POWER takes.
struct PowerCase {
  const char* letter;
  double factor;
  const char* header;
};

// The rules' score of the saved QSOs at a factor.
using PowerScore = std::function<double(const std::vector<const RealQso*>& saved, double factor)>;

struct PowerRow {
  RealLogRow log;
  PowerScore score;
  std::vector<PowerCase> cases;
  // The log typed (realLog's shape where none is given).
  std::function<std::vector<RealQso>(const RealLogRow&)> shape = {};
};

bool phone(const RealQso& q) { return q.mode == "SSB" || q.mode == "PH"; }

double phoneOneElseTwo(const std::vector<const RealQso*>& saved) {
  double p = 0;
  for (const RealQso* q : saved) p += phone(*q) ? 1 : 2;
  return p;
}

// What a station of these logs sends: the shared exchange, its county in a
// county box.
std::vector<std::pair<Meaning, std::string>> countySends(const RealQso& q) {
  auto sends = standardSends(q);
  sends.emplace_back(Meaning::County, q.station->state);
  return sends;
}

// The QSOs of `log` the program saved: those not dupes.
std::vector<const RealQso*> savedOf(const std::vector<RealQso>& log) {
  std::vector<const RealQso*> out;
  for (const RealQso& q : log)
    if (!q.dupe) out.push_back(&q);
  return out;
}

// ---- ARRL Field Day ----------------------------------------------------------
// http://www.arrl.org/files/file/Field-Day/2016/2016%20Rules.pdf, as quoted at
// https://mail.amsat.org/archives/pipermail/amsat-bb/2016-June/059044.html:
// phone 1 point, CW and digital 2; "the total number of QSO points times the
// power multiplier ... plus the bonus points"; the multiplier 2 at low power
// and at 5 W or less from the mains or a motor-driven generator, 5 at 5 W or
// less from another source (which only the bonus window's Power box tells),
// 1 above the low-power limit. No bonus points are claimed here.
const std::vector<RealStation> kFieldDayStations = {
    {"K1ABC", "W", "NA", "", "", "EMA", ""},  {"W1XX", "W", "NA", "", "", "EMA", ""},
    {"N1DD", "W", "NA", "", "", "WMA", ""},   {"K8ZRT", "W", "NA", "", "", "OH", ""},
    {"W9RE", "W", "NA", "", "", "IN", ""},    {"K5ZD", "W", "NA", "", "", "STX", ""},
    {"W6YX", "W", "NA", "", "", "SCV", ""},   {"VE3AAA", "VE", "NA", "", "", "ON", ""},
    {"VE7BBB", "VE", "NA", "", "", "BC", ""}, {"K4XYZ", "W", "NA", "", "", "KY", ""},
    {"W3ABC", "W", "NA", "", "", "EPA", ""},  {"N2NJ", "W", "NA", "", "", "NNJ", ""},
};

std::vector<std::pair<Meaning, std::string>> fieldDaySends(const RealQso& q) {
  return {{Meaning::Class, "2A"}, {Meaning::State, q.station->state}, {Meaning::Text, q.station->state}};
}

PowerRow fieldDay() {
  return {{"01", "Field Day as W1AW", &kOwnW, "https://mail.amsat.org/archives/pipermail/amsat-bb/2016-June/059044.html",
           {"20m", "40m", "80m"}, {"SSB", "CW"}, {}, fieldDaySends, {}, &kFieldDayStations},
          [](const std::vector<const RealQso*>& saved, double factor) { return phoneOneElseTwo(saved) * factor; },
          {{"A", 2, "LOW"}, {"Q", 2, "QRP"}, {"B", 1, "HIGH"}}};
}

// ---- Kentucky QSO Party ------------------------------------------------------
// https://kyqsoparty.org/rules (2025; the 2022 page the same): a station
// outside Kentucky works Kentucky stations once per band and mode; phone 1
// point, CW 2; its multipliers the Kentucky counties worked, "counted ONCE
// only" (the 2018 page); "High Power: More than 100 watts, Power Multiplier
// = 1", "Low Power: 100 watts or less, Power Multiplier = 2", "QRP: 5 watts
// or less, Power Multiplier = 3"; the score "total QSO points x total mults
// x power multiplier" (the bonus stations' points the committee adds).
const std::vector<RealStation> kKentuckyStations = {
    {"K4AAA", "W", "NA", "", "", "JEF", ""}, {"W4BBB", "W", "NA", "", "", "FAY", ""},
    {"N4CCC", "W", "NA", "", "", "WAR", ""}, {"K4DDD", "W", "NA", "", "", "JEF", ""},
    {"W4EEE", "W", "NA", "", "", "BOO", ""}, {"N4FFF", "W", "NA", "", "", "KEN", ""},
    {"K4GGG", "W", "NA", "", "", "DAV", ""}, {"W4HHH", "W", "NA", "", "", "PIK", ""},
    {"N4III", "W", "NA", "", "", "FAY", ""}, {"K4JJJ", "W", "NA", "", "", "MCC", ""},
    {"W4KKK", "W", "NA", "", "", "LAU", ""}, {"N4LLL", "W", "NA", "", "", "HAR", ""},
};

double distinctPlaces(const std::vector<const RealQso*>& saved, bool perMode) {
  std::set<std::string> seen;
  for (const RealQso* q : saved) seen.insert((perMode ? (phone(*q) ? "PH " : "CW ") : "") + std::string(q->station->state));
  return static_cast<double>(seen.size());
}

PowerRow kentucky() {
  return {{"127", "Kentucky from MA", &kOwnW, "https://kyqsoparty.org/rules", {"80m", "40m", "20m"}, {"CW", "PH"}, {},
           countySends, {}, &kKentuckyStations},
          [](const std::vector<const RealQso*>& saved, double factor) {
            return phoneOneElseTwo(saved) * distinctPlaces(saved, false) * factor;
          },
          {{"A", 2, "LOW"}, {"Q", 3, "QRP"}, {"B", 1, "HIGH"}}};
}

// ---- New Jersey QSO Party ----------------------------------------------------
// https://sites.google.com/view/bcrc-k2td/nj-qp/rules: a station in New
// Jersey works everyone; a CW or digital QSO 2 points, phone 1; its
// multipliers the NJ counties, the states (NJ left out), the Canadian
// provinces and DX, each once ("DX (1)"); "High power = 1x, Low power = 2x,
// QRP = 4x"; "Final Score = QSO score total X Contact Multiplier X Power
// Multiplier". New Jersey stations send their county, others their state,
// province or "DX".
const OwnStation kOwnNJ{"K2XYZ", "W", "NJ", "SNJ", "MIDD", "FM29", "08", "05", "62"};

std::vector<RealStation> njStations() {
  std::vector<RealStation> pool = kRealStations;
  const RealStation counties[] = {{"W2AB", "W", "NA", "", "", "BERG", ""},
                                  {"W2AK", "W", "NA", "", "", "MERC", ""},
                                  {"W2AO", "W", "NA", "", "", "OCEA", ""},
                                  {"N2AM", "W", "NA", "", "", "MERC", ""}};
  pool.insert(pool.begin() + 3, std::begin(counties), std::end(counties));
  return pool;
}
const std::vector<RealStation> kNjPool = njStations();

PowerRow newJersey() {
  return {{"95", "New Jersey from NJ", &kOwnNJ, "https://sites.google.com/view/bcrc-k2td/nj-qp/rules",
           {"80m", "40m", "20m"}, {"CW", "PH"}, {}, countySends, {}, &kNjPool},
          [](const std::vector<const RealQso*>& saved, double factor) {
            std::set<std::string> mults;  // "DX" is one multiplier
            for (const RealQso* q : saved) mults.insert(q->station->wve() ? q->station->state : "DX");
            return phoneOneElseTwo(saved) * static_cast<double>(mults.size()) * factor;
          },
          {{"A", 2, "LOW"}, {"Q", 4, "QRP"}, {"B", 1, "HIGH"}}};
}

// ---- QSO parties from outside the host state --------------------------------
// Each is typed as W1AW in Massachusetts, working the host state's stations
// (each sending its county), once per band and mode.

// Delaware QSO Party, https://www.fsarc.org/qsoparty/rules-2022.htm (2022):
// outside Delaware "10 points per phone QSO, 20 points per digital QSO"
// (CW among the digital modes); the multipliers the Delaware counties, New
// Castle (NDE), Kent (KDE) and Sussex (SDE); "Final score = the total of QSO
// points X location multipliers X power multiplier"; "Greater than 100
// watts ... X1, 100 watts or less ... X2, 5 watts or less ... X3". (The
// K3QBD extra multiplier is not worked.) Whether the three counties count
// once in the log (the 2010 text's "Delaware Counties (3)") or on each band
// and mode the text does not settle, and the program counts them on each
// band and mode; the log keeps to one band and mode, where both readings
// agree: 42 stations once each on 40 m CW, then a dupe.
const std::vector<std::string> kDelawareCalls = [] {
  std::vector<std::string> calls;
  for (int i = 0; i < 42; ++i)
    calls.push_back("K3D" + std::string(1, static_cast<char>('A' + i / 26)) + static_cast<char>('A' + i % 26));
  return calls;
}();
std::vector<RealStation> delawareStations() {
  static const char* const counties[] = {"NDE", "KDE", "SDE", "NDE", "SDE", "NDE"};
  std::vector<RealStation> pool;
  for (std::size_t i = 0; i < kDelawareCalls.size(); ++i)
    pool.push_back({kDelawareCalls[i].c_str(), "W", "NA", "", "", counties[i % 6], ""});
  return pool;
}
const std::vector<RealStation> kDelawareStations = delawareStations();

std::vector<RealQso> eachOnceThenADupe(const RealLogRow& row) {
  std::vector<RealQso> log;
  for (const RealStation& s : *row.pool) log.push_back({row.bands[0], row.modes[0], &s, 1, false});
  RealQso dupe = log[1];
  dupe.dupe = true;
  log.push_back(dupe);
  return log;
}

PowerRow delaware() {
  return {{"18", "Delaware from MA", &kOwnW, "https://www.fsarc.org/qsoparty/rules-2022.htm", {"40m"}, {"CW"}, {},
           countySends, {}, &kDelawareStations},
          [](const std::vector<const RealQso*>& saved, double factor) {
            double points = 0;
            for (const RealQso* q : saved) points += phone(*q) ? 10 : 20;
            return points * distinctPlaces(saved, false) * factor;
          },
          {{"A", 2, "LOW"}, {"Q", 3, "QRP"}, {"B", 1, "HIGH"}},
          eachOnceThenADupe};
}

// Vermont QSO Party, as summarised at
// https://www.contestcalendar.com/weeklycontdetails.php?ref=0038fqyk (2026):
// phone 1 point, CW 2; outside Vermont "each VT county ... once per mode";
// "Power: >150W: 1X, 5-150W: 1.5X, 5W: 2X"; the score "total QSO points x
// total mults x power multiplier".
const std::vector<RealStation> kVermontStations = {
    {"K1VTA", "W", "NA", "", "", "CHI", ""}, {"W1VTB", "W", "NA", "", "", "WAS", ""},
    {"N1VTC", "W", "NA", "", "", "RUT", ""}, {"K1VTD", "W", "NA", "", "", "CHI", ""},
    {"W1VTE", "W", "NA", "", "", "BEN", ""}, {"N1VTF", "W", "NA", "", "", "WND", ""},
    {"K1VTG", "W", "NA", "", "", "ORA", ""}, {"W1VTH", "W", "NA", "", "", "FRA", ""},
    {"N1VTI", "W", "NA", "", "", "WAS", ""}, {"K1VTJ", "W", "NA", "", "", "LAM", ""},
    {"W1VTK", "W", "NA", "", "", "ADD", ""}, {"N1VTL", "W", "NA", "", "", "CAL", ""},
};

PowerRow vermont() {
  return {{"56", "Vermont from MA", &kOwnW, "https://www.contestcalendar.com/weeklycontdetails.php?ref=0038fqyk",
           {"80m", "40m", "20m"}, {"CW", "PH"}, {}, countySends, {}, &kVermontStations},
          [](const std::vector<const RealQso*>& saved, double factor) {
            return phoneOneElseTwo(saved) * distinctPlaces(saved, true) * factor;
          },
          {{"A", 1.5, "LOW"}, {"Q", 2, "QRP"}, {"B", 1, "HIGH"}}};
}

// Montana QSO Party, the FVARC's rules as summarised by the DARC at
// http://www.darc.de/der-club/referate/conteste/darc-contestkalender/regeln/qso-party-montana/
// (2018): CW and digital 2 points, SSB 1; each county once per mode (not per
// band); high power factor 1, low 2, QRP 3, on the points times the
// multipliers.
const std::vector<RealStation> kMontanaStations = {
    {"K7MTA", "W", "NA", "", "", "YEL", ""}, {"W7MTB", "W", "NA", "", "", "MIS", ""},
    {"N7MTC", "W", "NA", "", "", "GAL", ""}, {"K7MTD", "W", "NA", "", "", "YEL", ""},
    {"W7MTE", "W", "NA", "", "", "CAS", ""}, {"N7MTF", "W", "NA", "", "", "FLA", ""},
    {"K7MTG", "W", "NA", "", "", "LEW", ""}, {"W7MTH", "W", "NA", "", "", "SIL", ""},
    {"N7MTI", "W", "NA", "", "", "MIS", ""}, {"K7MTJ", "W", "NA", "", "", "RAV", ""},
    {"W7MTK", "W", "NA", "", "", "HIL", ""}, {"N7MTL", "W", "NA", "", "", "PAR", ""},
};

PowerRow montana() {
  return {{"235", "Montana from MA", &kOwnW,
           "http://www.darc.de/der-club/referate/conteste/darc-contestkalender/regeln/qso-party-montana/",
           {"80m", "40m", "20m"}, {"CW", "PH"}, {}, countySends, {}, &kMontanaStations},
          [](const std::vector<const RealQso*>& saved, double factor) {
            return phoneOneElseTwo(saved) * distinctPlaces(saved, true) * factor;
          },
          {{"A", 2, "LOW"}, {"Q", 3, "QRP"}, {"B", 1, "HIGH"}}};
}

// Wisconsin QSO Party, http://warac.org/wqp/2009/wiqp_rules.htm (2009):
// phone 1 point, CW 2; "Multiply CW + Phone points by Power Level
// multiplier (QRP = 2.0; Low = 1.5; High = 1.0) to determine CONTACT
// points"; outside Wisconsin "Multiply CONTACT points by the number of
// Wisconsin counties worked".
const std::vector<RealStation> kWisconsinStations = {
    {"K9WIA", "W", "NA", "", "", "MIL", ""}, {"W9WIB", "W", "NA", "", "", "DAN", ""},
    {"N9WIC", "W", "NA", "", "", "WAU", ""}, {"K9WID", "W", "NA", "", "", "MIL", ""},
    {"W9WIE", "W", "NA", "", "", "BRO", ""}, {"N9WIF", "W", "NA", "", "", "RAC", ""},
    {"K9WIG", "W", "NA", "", "", "KEN", ""}, {"W9WIH", "W", "NA", "", "", "OUT", ""},
    {"N9WII", "W", "NA", "", "", "DAN", ""}, {"K9WIJ", "W", "NA", "", "", "ROC", ""},
    {"W9WIK", "W", "NA", "", "", "WIN", ""}, {"N9WIL", "W", "NA", "", "", "MAR", ""},
};

PowerRow wisconsin() {
  return {{"33", "Wisconsin from MA", &kOwnW, "http://warac.org/wqp/2009/wiqp_rules.htm", {"80m", "40m", "20m"},
           {"CW", "PH"}, {}, countySends, {}, &kWisconsinStations},
          [](const std::vector<const RealQso*>& saved, double factor) {
            return phoneOneElseTwo(saved) * factor * distinctPlaces(saved, false);
          },
          {{"A", 1.5, "LOW"}, {"Q", 2, "QRP"}, {"B", 1, "HIGH"}}};
}

// Maryland-DC QSO Party, https://contestcalendar.com/contestdetails.php?ref=86
// (2024; the rules at https://www.w3vpr.org/Maryland-DC_QSO_Party): 3
// points a CW QSO, 1 a phone QSO; outside Maryland-DC the multipliers are
// "Each MD county, DC, Baltimore City, once only"; "Power Multiplier: QRP:
// 3x, LP: 2x, HP: 1x" (the category multiplier of a fixed station 1x); the
// score "total QSO points x power mult x category mult x
// county/state/province/country mult". Eleven jurisdictions, short of the
// 13 that bring the bonus.
const std::vector<RealStation> kMarylandStations = {
    {"K3MDA", "W", "NA", "", "", "ALLE", ""}, {"W3MDB", "W", "NA", "", "", "ANNE", ""},
    {"N3MDC", "W", "NA", "", "", "BALT", ""}, {"K3MDD", "W", "NA", "", "", "HOWA", ""},
    {"W3MDE", "W", "NA", "", "", "MONT", ""}, {"N3MDF", "W", "NA", "", "", "PRIN", ""},
    {"K3MDG", "W", "NA", "", "", "ANNE", ""}, {"W3MDH", "W", "NA", "", "", "FRED", ""},
    {"N3MDI", "W", "NA", "", "", "BALT", ""}, {"K3MDJ", "W", "NA", "", "", "CARR", ""},
    {"W3MDK", "W", "NA", "", "", "HARF", ""}, {"N3MDL", "W", "NA", "", "", "WASH", ""},
    {"K3MDM", "W", "NA", "", "", "CALV", ""}, {"W3MDN", "W", "NA", "", "", "MONT", ""},
};

PowerRow maryland() {
  return {{"65", "Maryland-DC from MA", &kOwnW, "https://contestcalendar.com/contestdetails.php?ref=86",
           {"80m", "40m", "20m"}, {"CW", "PH"}, {}, countySends, {}, &kMarylandStations},
          [](const std::vector<const RealQso*>& saved, double factor) {
            double points = 0;
            for (const RealQso* q : saved) points += phone(*q) ? 1 : 3;
            return points * factor * distinctPlaces(saved, false);
          },
          {{"A", 2, "LOW"}, {"Q", 3, "QRP"}, {"B", 1, "HIGH"}}};
}

// A typed log of `row`, as the station at low power.
struct PoweredLog {
  InMemoryLogger logger;
  std::vector<RealQso> log;
  std::vector<const RealQso*> saved;
};

void typePowered(PoweredLog& p, const PowerRow& row) {
  p.log = row.shape ? row.shape(row.log) : realLog(row.log);
  const TypedRealLog typed = typeRealLog(p.logger, row.log, p.log);
  for (const std::string& s : typed.notSaved) ADD_FAILURE() << s;
  EXPECT_EQ(typed.dupesSaved, 0);
  p.saved = savedOf(p.log);
  EXPECT_GE(p.saved.size(), 40u);
}

// The score, CLAIMED-SCORE, header and summary of `p` at class `c`, its
// letter put in the station data; the files written, for further looks.
TypedRealLog judgeClass(PoweredLog& p, const PowerRow& row, const PowerCase& c) {
  App& app = *p.logger.app;
  app.st.StationSetup[kStationPowerLetter] = c.letter;
  app.mod<scoring::Scoring>().GetQTotals();
  TypedRealLog files;
  files.windowScore = digitsOf(app.main().lblScore.caption());
  files.windowMults = digitsOf(app.main().lblTMults.caption());
  // Each class's files written anew, as the operator writes them (the Field
  // Day writer's question answered Yes).
  const std::string call = row.log.own->call;
  for (const char* ext : {".log", ".sum"}) std::filesystem::remove(p.logger.dir / (call + ext));
  files.cabrillo = writtenCabrillo(app, p.logger.fp, p.logger.dir, {plat::mb::Yes});
  files.claimed = digitsOf(cabrilloTag(files.cabrillo, "CLAIMED-SCORE"));
  app.mod<sheets::Sheets>().wSum_Click(true);
  files.summary = slurp(p.logger.dir / (call + ".sum"));
  const double rules = row.score(p.saved, c.factor);
  EXPECT_EQ(rules, std::floor(rules)) << "the log's score must be whole to be judged";
  const std::string score = std::to_string(static_cast<long>(rules));
  EXPECT_EQ(files.windowScore, score) << "the window's score";
  EXPECT_EQ(files.claimed, score) << "CLAIMED-SCORE";
  EXPECT_EQ(cabrilloTag(files.cabrillo, "CATEGORY-POWER"), c.header);
  EXPECT_NE(files.summary.find(score), std::string::npos) << "the summary sheet:\n" << files.summary;
  return files;
}

// Types `row`'s log as the station at low power, then judges every class.
void judge(const PowerRow& row) {
  SCOPED_TRACE(std::string(row.log.contest) + " " + row.log.name + " (" + row.log.rules + ")");
  PoweredLog p;
  typePowered(p, row);
  for (const PowerCase& c : row.cases) {
    SCOPED_TRACE(std::string("power letter ") + c.letter);
    judgeClass(p, row, c);
  }
}

// The summary sheet's rows of the bands `bands` (as the sheet names them),
// each split into its blank-separated items.
std::vector<std::vector<std::string>> bandRows(const std::string& summary, const std::set<std::string>& bands) {
  std::vector<std::vector<std::string>> out;
  std::istringstream in(summary);
  for (std::string l; std::getline(in, l);) {
    std::istringstream items(l);
    std::vector<std::string> row;
    for (std::string i; items >> i;) row.push_back(i);
    if (!row.empty() && bands.count(row[0])) out.push_back(row);
  }
  return out;
}

// Field Day: the factor from the station data's power letter while the
// bonus window holds no power, then from the window's Power box once it is
// saved; the window's multiplier box, the summary's "Pwr Mult." column on
// every band's row and its "Power level Multiplier" line show the factor
// the score takes, and the header names its class.
TEST(PowerFactorLogs, FieldDayFactorFromTheStationDataOrTheBonusWindow01) {
  const PowerRow row = fieldDay();
  SCOPED_TRACE(row.log.rules);
  PoweredLog p;
  typePowered(p, row);
  App& app = *p.logger.app;
  struct WindowCase {
    PowerCase power;
    const char* window;  // typed in the window's Power box and saved ("" none)
  };
  // In this order: once saved, the window's power stays in its file.
  const WindowCase cases[] = {
      {{"A", 2, "LOW"}, ""},   // the log: low power, no bonus window
      {{"Q", 2, "QRP"}, ""},   // QRP, the power source unknown: x2
      {{"B", 1, "HIGH"}, ""},
      {{"Q", 5, "QRP"}, "5"},  // QRP from another source than the mains
      {{"A", 5, "QRP"}, "5"},  // the window's 5 names the QRP class
      {{"B", 2, "LOW"}, "2"},  // and its 2 the low class
      {{"A", 2, "LOW"}, "1"},  // the high class's 1 names none: the letter's
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(std::string("power letter ") + c.power.letter + ", window " + c.window);
    if (*c.window) {
      app.main().cmdBonus_Click();
      frmBonus& bonus = app.form<frmBonus>();
      bonus.Power.setText(c.window);
      bonus.cmdDone_Click();
    }
    const TypedRealLog files = judgeClass(p, row, c.power);
    const std::string factor = std::to_string(static_cast<long>(c.power.factor));
    EXPECT_EQ(files.windowMults, factor) << "the window's multiplier box";
    const auto rows = bandRows(files.summary, {"20m", "40m", "80m", "20", "40", "80"});
    EXPECT_EQ(rows.size(), 3u) << files.summary;
    for (const auto& r : rows) EXPECT_EQ(r.back(), factor) << "the Pwr Mult. column:\n" << files.summary;
    EXPECT_NE(files.summary.find("Power level Multiplier:  " + factor), std::string::npos) << files.summary;
  }
}

TEST(PowerFactorLogs, KentuckyLowAndQrp127) { judge(kentucky()); }
TEST(PowerFactorLogs, NewJerseyLowAndQrp95) { judge(newJersey()); }
TEST(PowerFactorLogs, DelawareLowAndQrp18) { judge(delaware()); }
TEST(PowerFactorLogs, VermontLowAndQrp56) { judge(vermont()); }
TEST(PowerFactorLogs, MontanaLowAndQrp235) { judge(montana()); }
TEST(PowerFactorLogs, WisconsinLowAndQrpOnThePoints33) { judge(wisconsin()); }
TEST(PowerFactorLogs, MarylandDcLowQrpAndHigh65) { judge(maryland()); }

}  // namespace
}  // namespace tov::testing
