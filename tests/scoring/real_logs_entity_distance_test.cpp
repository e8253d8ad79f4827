// QSO points that follow from the worked station's country, which no entry
// box holds, and from the locator a QSO is saved with, however it is saved.
//
// The Six Club 6-Meter contests (45) score a station of the own country 1
// and a foreign one 2, Alaska and Hawaii counting as countries of their own;
// their box is the grid. The Anatolian contests (119) and the CCCC PSK31
// contest (120) score the own country 5, the own continent 10 and another
// continent 15; their box is the serial. The distance-scored contests score
// the saved locator: a QSO saved by the save key, with no Enter in the
// locator box, gets the points the same QSO gets with that Enter, and that a
// QSO added in the log editor gets.
//
// Each real-sized log is scored in the test from the sponsor's rules (the
// address stands in the row); the distances are great-circle distances
// between the centres of the squares or locators on a sphere of radius
// 6371.291 km, worked out beside the test and written here as numbers, each
// far enough from a point boundary that any sound distance formula gives the
// same points.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "logger/core/logline.h"
#include "logger/logedit/editor.h"
#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"
#include "support/editor_logs.h"
#include "support/real_logs.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

const OwnStation kOwnK1TTT{"K1TTT", "W", "MA", "WMA", "BERK", "FN32ll", "08", "05", "62"};

// A worked station of these logs: its call, its DXCC entity, its continent
// and the grid or locator it sends.
struct Station {
  const char* call;
  const char* country;
  const char* continent;
  const char* locator;
};

// One QSO typed: band and mode as their boxes list them, the station, and
// whether it repeats a QSO of the log on that band and mode (answered with
// Esc at the dupe notice).
struct Qso {
  std::string band, mode;
  const Station* station;
  int serial;
  bool dupe;
};

// How a log is typed: "save key" types every box and saves with the save
// button, no Enter in the locator box; "Enter" presses Enter in the named
// box as soon as the value is typed.
struct Typing {
  const char* name;
  const char* enterIn;  // "" for none
};

// What the program made of a typed log.
struct Typed {
  std::vector<std::string> lines;     // the saved QSO lines
  std::vector<std::string> notSaved;  // QSOs the save refused
  int dupesSaved = 0;
  std::string windowScore, claimed;
};

std::string pointsOf(App& app, const std::string& line) {
  const logedit::Field f = logedit::pointsField(app.st.ContestNumber);
  return logline::colTrim(line, f.from, f.width);
}

// Types `log` into a new log of `cn` for `own`: the band and mode picked
// from their boxes, the call and Enter, every received box, the save; a
// dupe's call and Enter, then Esc.
Typed typeLog(InMemoryLogger& logger, const std::string& cn, const OwnStation& own, const std::vector<Qso>& log,
              const Typing& how, const std::function<void(App&)>& station = {}) {
  Typed out;
  App& app = *logger.app;
  QsoTypist t(app, logger.fp, kBoxMeanings);
  if (!startLog(t, cn, own)) {
    out.notSaved.push_back("no log of contest " + cn);
    return out;
  }
  if (station) station(app);
  if (*how.enterIn) acceptWithEnter(app.main(), {how.enterIn});
  MainForm& m = app.main();
  std::deque<std::string> values;
  std::string band, mode;
  int minute = 0;
  for (const Qso& q : log) {
    if (q.band != band && !pickListItem(m.Band, q.band)) out.notSaved.push_back("no band " + q.band);
    if (q.mode != mode && !pickListItem(m.Mode, q.mode)) out.notSaved.push_back("no mode " + q.mode);
    band = q.band;
    mode = q.mode;
    const std::string time = qsoTime(++minute);
    if (q.dupe) {
      if (typeDupeAndEsc(app, logger.fp, q.station->call, time).kept) ++out.dupesSaved;
      continue;
    }
    const bool phone = q.mode == "PH" || q.mode == "SSB";
    const std::vector<std::pair<Meaning, std::string>> sends = {
        {Meaning::Serial, std::to_string(q.serial)}, {Meaning::Number, std::to_string(q.serial)},
        {Meaning::Report, phone ? "59" : "599"},     {Meaning::Grid, q.station->locator},
        {Meaning::Locator, q.station->locator}};
    RealStation rs{q.station->call, q.station->country, q.station->continent, "", "", "", ""};
    const TypedQso typed = t.type(workedStation(rs, true, sends, values), time);
    if (typed.line.empty())
      out.notSaved.push_back(std::string(q.station->call) + " on " + q.band + ": " + typed.shown);
    else
      out.lines.push_back(typed.line);
  }
  logger.fp.dialogs.msgAnswers.clear();
  TypedRealLog files;
  writeScoreFiles(logger, own, files);
  out.windowScore = files.windowScore;
  out.claimed = files.claimed;
  return out;
}

std::string eachOnALine(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += x + "\n";
  return s;
}

// ---- the worked station's country -------------------------------------------

// The Six Club 6-Meter log of K1TTT (FN32) on 50 MHz: W stations (several of
// them in FN42, FN31 and FN46), DX stations, Alaska and Hawaii, in phone and
// in CW, each station once, and one dupe.
const std::vector<Station> kSixClubStations = {
    {"K1ABC", "W", "NA", "FN42"},   {"W1XX", "W", "NA", "FN42"},    {"N1DD", "W", "NA", "FN42"},
    {"W1AW", "W", "NA", "FN31"},    {"K1KI", "W", "NA", "FN31"},    {"K1ME", "W", "NA", "FN46"},
    {"W2XYZ", "W", "NA", "FN20"},   {"K2ABC", "W", "NA", "FN20"},   {"W3ABC", "W", "NA", "FM19"},
    {"K4ABC", "W", "NA", "EM73"},   {"N4XYZ", "W", "NA", "EM73"},   {"W5ABC", "W", "NA", "EM12"},
    {"K8ZRT", "W", "NA", "EN91"},   {"W9RE", "W", "NA", "EN61"},    {"K0ABC", "W", "NA", "EN34"},
    {"W7ABC", "W", "NA", "DN31"},   {"W6YX", "W", "NA", "CM87"},    {"K3XYZ", "W", "NA", "FM19"},
    {"N2ABC", "W", "NA", "FN30"},   {"W4ZZ", "W", "NA", "EM73"},    {"KH6ABC", "KH6", "OC", "BL11"},
    {"KH6XYZ", "KH6", "OC", "BL11"}, {"KL7ABC", "KL7", "NA", "BP51"}, {"VE2CCC", "VE", "NA", "FN46"},
    {"VE2ABC", "VE", "NA", "FN35"}, {"VE3AAA", "VE", "NA", "FN03"}, {"VE3XYZ", "VE", "NA", "FN03"},
    {"VE1ABC", "VE", "NA", "FN84"}, {"VE7BBB", "VE", "NA", "CN89"}, {"XE1ABC", "XE", "NA", "EK09"},
    {"KP4ABC", "KP4", "NA", "FK68"}, {"KP4XYZ", "KP4", "NA", "FK68"}, {"VP9ABC", "VP9", "NA", "FM72"},
    {"G4XYZ", "G", "EU", "IO91"},   {"G3ABC", "G", "EU", "IO91"},   {"DL1ABC", "DL", "EU", "JO62"},
    {"DL2XYZ", "DL", "EU", "JO62"}, {"F5ABC", "F", "EU", "JN18"},   {"EA3ABC", "EA", "EU", "JN11"},
    {"CT1ABC", "CT", "EU", "IM58"}, {"PY2ABC", "PY", "SA", "GG66"}, {"LU1ABC", "LU", "SA", "GF05"},
    {"ZS6ABC", "ZS", "AF", "KG44"},
};

std::vector<Qso> sixClubLog() {
  std::vector<Qso> log;
  for (std::size_t i = 0; i < kSixClubStations.size(); ++i)
    log.push_back({"50", i % 3 == 2 ? "CW" : "PH", &kSixClubStations[i], 1, false});
  log.insert(log.begin() + 20, {"50", "PH", &kSixClubStations[0], 1, true});
  return log;
}

// The Six Club's scoring (http://www.qsl.net/ve2pij/6clubjuly.html): "Local
// contacts means contacts made with fellow countrymen. DX is a QSO with a
// foreign country. Alaska and Hawaii are considered separate countries."
// Local QSOs x 1 x the grids of the local QSOs, plus DX QSOs x 2 x the grids
// of the DX QSOs (members and digital QSOs score 3 in categories of their
// own: this log holds none).
struct SixClubScore {
  std::vector<std::string> points;
  long score = 0;
};
SixClubScore sixClubScore(const std::vector<Qso>& log) {
  SixClubScore out;
  long local = 0, dx = 0;
  std::set<std::string> localGrids, dxGrids;
  for (const Qso& q : log) {
    if (q.dupe) continue;
    const bool home = std::string(q.station->country) == "W";
    out.points.push_back(home ? "1" : "2");
    (home ? local : dx) += home ? 1 : 2;
    (home ? localGrids : dxGrids).insert(q.station->locator);
  }
  out.score = local * static_cast<long>(localGrids.size()) + dx * static_cast<long>(dxGrids.size());
  return out;
}

TEST(WorkedEntityPoints, SixClubLocalOneForeignTwoAlaskaAndHawaiiForeign) {
  const std::vector<Qso> log = sixClubLog();
  ASSERT_GE(log.size(), 40u);
  const SixClubScore want = sixClubScore(log);
  for (const Typing& how : {Typing{"save key", ""}, Typing{"Enter", "Exchange"}}) {
    SCOPED_TRACE(how.name);
    InMemoryLogger logger;
    const Typed typed = typeLog(logger, "45", kOwnK1TTT, log, how);
    ASSERT_TRUE(typed.notSaved.empty()) << eachOnALine(typed.notSaved);
    EXPECT_EQ(typed.dupesSaved, 0);
    ASSERT_EQ(typed.lines.size(), want.points.size());
    for (std::size_t i = 0; i < typed.lines.size(); ++i)
      EXPECT_EQ(pointsOf(*logger.app, typed.lines[i]), want.points[i]) << typed.lines[i];
    EXPECT_EQ(typed.windowScore, std::to_string(want.score)) << "the window's score";
  }
}

// The PSK31 and RTTY logs of K1TTT on five bands: W stations of several call
// areas, VE, XE, KP4 and VP9 of the own continent, DX of the others, the TA
// call areas for the Anatolian contests.
const std::vector<Station> kPskStations = {
    {"W1XX", "W", "NA", ""},    {"K1ABC", "W", "NA", ""},  {"N1DD", "W", "NA", ""},  {"K8ZRT", "W", "NA", ""},
    {"W9RE", "W", "NA", ""},    {"K5ZD", "W", "NA", ""},   {"W6YX", "W", "NA", ""},  {"VE3AAA", "VE", "NA", ""},
    {"VE7BBB", "VE", "NA", ""}, {"XE1ABC", "XE", "NA", ""}, {"KP4ABC", "KP4", "NA", ""}, {"VP9ABC", "VP9", "NA", ""},
    {"PA3ABC", "PA", "EU", ""}, {"ON4ABC", "ON", "EU", ""}, {"OH2ABC", "OH", "EU", ""}, {"OK1ABC", "OK", "EU", ""},
    {"CT1ABC", "CT", "EU", ""}, {"LA9ABC", "LA", "EU", ""}, {"DL2XYZ", "DL", "EU", ""}, {"TA3ABC", "TA", "AS", ""},
    {"TA2XYZ", "TA", "AS", ""}, {"JA1ABC", "JA", "AS", ""}, {"JA7XYZ", "JA", "AS", ""}, {"VK2ABC", "VK", "OC", ""},
    {"LU1ABC", "LU", "SA", ""}, {"ZS6ABC", "ZS", "AF", ""},
};

// Rounds of 11 stations a band, each band's round three stations further
// down the pool, the second band's round ending with a dupe of its second
// QSO.
std::vector<Qso> roundsLog(const std::vector<Station>& pool, const std::vector<std::string>& bands,
                           const std::string& mode) {
  std::vector<Qso> log;
  std::map<std::string, int> serial;
  std::size_t start = 0;
  for (std::size_t b = 0; b < bands.size(); ++b) {
    const std::size_t first = log.size();
    for (std::size_t k = 0; k < 11 && k < pool.size(); ++k) {
      const Station& s = pool[(start + k) % pool.size()];
      log.push_back({bands[b], mode, &s, ++serial[s.call], false});
    }
    if (b == 1) log.push_back({log[first + 1].band, mode, log[first + 1].station, 0, true});
    start += 3;
  }
  return log;
}

// The call area of a W, VE, JA or VK station (and of a TA one where the
// contest counts it): the prefix and the call's digit.
std::string callArea(const Station& s, bool ta) {
  const std::string c = s.country;
  if (c != "W" && c != "VE" && c != "JA" && c != "VK" && !(ta && c == "TA")) return "";
  for (const char* p = s.call + 1; *p; ++p)
    if (*p >= '0' && *p <= '9') return c + *p;
  return "";
}

// Own country 5, another country of the own continent 10, another
// continent 15; the multipliers the DXCC countries of each band and, besides,
// the call areas of W, VE, JA and VK (the Anatolian rules add TA's) of each
// band; the score the points times the multipliers.
long pskScore(const std::vector<Qso>& log, bool ta, std::vector<std::string>& points) {
  long sum = 0;
  std::set<std::string> mults;
  for (const Qso& q : log) {
    if (q.dupe) continue;
    const Station& s = *q.station;
    const int p = std::string(s.country) == "W" ? 5 : std::string(s.continent) == "NA" ? 10 : 15;
    points.push_back(std::to_string(p));
    sum += p;
    mults.insert(q.band + " " + s.country);
    if (const std::string a = callArea(s, ta); !a.empty()) mults.insert(q.band + " " + a);
  }
  return sum * static_cast<long>(mults.size());
}

struct PskRow {
  const char* contest;
  const char* rules;
  bool taAreas;
};
const PskRow kPskRows[] = {
    // "QSO with own country, 5 points. QSO with other countries in own
    // continent 10 points. QSO with other continents 15 points." Each DXCC
    // country on each band, and each call area in VK, VE, JA and W.
    {"120", "https://www.qsl.net/yt1dz/contests_files/rules/psk.txt", false},
    // The same points; "Count each DXCC country on each band. Additionally,
    // each call area in TA, VK, VE, JA and W will count as multiplier on
    // each band."
    {"119", "http://lists.contesting.com/archives/html/WriteLog/2002-04/msg00144.html", true},
};

TEST(WorkedEntityPoints, PskOwnCountryFiveOwnContinentTenOtherFifteen) {
  for (const PskRow& row : kPskRows) {
    SCOPED_TRACE(std::string(row.contest) + " (" + row.rules + ")");
    const std::vector<Qso> log = roundsLog(kPskStations, {"80m", "40m", "20m", "15m", "10m"}, "PSK");
    ASSERT_GE(log.size(), 40u);
    std::vector<std::string> points;
    const long score = pskScore(log, row.taAreas, points);
    InMemoryLogger logger;
    const Typed typed = typeLog(logger, row.contest, kOwnK1TTT, log, Typing{"save key", ""});
    ASSERT_TRUE(typed.notSaved.empty()) << eachOnALine(typed.notSaved);
    EXPECT_EQ(typed.dupesSaved, 0);
    ASSERT_EQ(typed.lines.size(), points.size());
    for (std::size_t i = 0; i < typed.lines.size(); ++i)
      EXPECT_EQ(pointsOf(*logger.app, typed.lines[i]), points[i]) << typed.lines[i];
    EXPECT_EQ(typed.windowScore, std::to_string(score)) << "the window's score";
    if (!typed.claimed.empty()) {
      EXPECT_EQ(typed.claimed, std::to_string(score)) << "CLAIMED-SCORE";
    }
  }
}

// ---- the distance points of a saved QSO --------------------------------------

// One QSO with W1AW's station (FN42) to EN81: saved by the save key with no
// Enter in the locator box, saved after that Enter, and added in the log
// editor, it carries the same points. `want` is the figure of the rules
// where they were found ("" where the contest's rules were not found: the
// three ways must agree).
struct OneQso {
  const char* contest;
  const char* locator;    // EN81, or a locator of it where the contest takes six characters
  const char* editorBox;  // the editor's box of the locator
  const char* want;
  const char* rules;
};
const OneQso kOneQso[] = {
    // About 1,000 km: the Stew Perry's 500-km step lies there, so only the
    // agreement of the three ways is asked.
    {"72", "EN81", "tGrid", "", ""},
    {"20", "EN81", "tGrid", "", ""},
    {"209", "EN81", "tGrid", "", ""},
    {"141", "EN81ll", "DXTag", "", ""},
    // 972.44 km from FN42ht to EN81ll on the sphere of 111.2 km a degree:
    // 972 and 1 added.
    {"147", "EN81ll", "DXTag", "973", "http://sp7pki.iq24.pl/podglad_posta.asp?id_komentarza=2328950"},
    // The UKSMG contest: its log has no editor.
    {"219", "EN81ll", "", "", ""},
};

TEST(SavedDistancePoints, OneQsoScoresAlikeWhateverKeySavedItAndInTheEditor) {
  for (const OneQso& c : kOneQso) {
    SCOPED_TRACE(c.contest);
    const Station en81{"K8ABC", "W", "NA", c.locator};
    std::string points[3];
    const Typing typings[] = {{"save key", ""}, {"Enter", ""}};
    for (int i = 0; i < 2; ++i) {
      InMemoryLogger logger;
      QsoTypist t(*logger.app, logger.fp, kBoxMeanings);
      ASSERT_TRUE(startLog(t, c.contest, kOwnW));
      MainForm& m = logger.app->main();
      const bool byTag = std::string(c.locator).size() == 6;
      if (i == 1) acceptWithEnter(m, {byTag ? "DXser" : "Exchange"});
      std::deque<std::string> values;
      RealStation rs{en81.call, en81.country, en81.continent, "", "", "", ""};
      const TypedQso q = t.type(
          workedStation(rs, false,
                        {{Meaning::Serial, "7"},
                         {Meaning::Report, "599"},
                         {Meaning::Grid, en81.locator},
                         {Meaning::Locator, en81.locator}},
                        values),
          "1201");
      ASSERT_FALSE(q.line.empty()) << typings[i].name << ": " << q.shown << [&] {
        std::string v;
        for (const auto& x : q.values) v += " " + x.box + "(" + x.caption + ")=" + x.value;
        return v;
      }();
      points[i] = pointsOf(*logger.app, q.line);
      if (i == 1 || !*c.editorBox) continue;
      // The same QSO added in the editor in front of it.
      logger.app->st.Bu1FileName = "typed.BU1";
      frmChange& f = openedEditor(*logger.app);
      typeAddBefore(f, 0, {"tBand", "tMode", "tDate", "tTime", "tCall", "tRST", "tGrid", "DXTag", "tSent"},
                    {{"tCall", "K8XYZ"}, {c.editorBox, en81.locator}});
      f.cmdAccept_Click();
      saveAndLeave(logger, f);
      ASSERT_EQ(logger.app->st.LastLogLine, 4);
      points[2] = pointsOf(*logger.app, logger.app->st.LogLines[3]);
    }
    EXPECT_NE(points[1], "") << "no distance points after Enter in the locator box";
    EXPECT_EQ(points[0], points[1]) << "the save key against Enter in the locator box";
    if (*c.editorBox) {
      EXPECT_EQ(points[2], points[1]) << "the editor's add against the entry line";
    }
    if (*c.want) {
      EXPECT_EQ(points[1], c.want) << c.rules;
    }
  }
}

// A station of a distance log and the points its distance gives by the
// rules, worked out from the distance written beside it.
struct Far {
  Station station;
  long points;
};

// The Stew Perry log of W1AW (FN42) on 160 m CW: "The number of QSO points
// for each contact depends on the distance between the two stations. This
// is computed by taking the distance between the centers of the two grid
// squares. Count a minimum of one point per QSO and an additional point for
// every 500 kilometers distance." Score: the QSO points (high power: no
// factor).
const std::vector<Far> kStewPerry = {
    {{"K1ABC", "W", "NA", "FN42"}, 1},     // 0 km
    {{"W1XX", "W", "NA", "FN41"}, 1},      // 111.2
    {{"N1DD", "W", "NA", "FN43"}, 1},      // 111.2
    {{"K1KI", "W", "NA", "FN31"}, 1},      // 199.2
    {{"W1ZZ", "W", "NA", "FN32"}, 1},      // 164.0
    {{"K1ME", "W", "NA", "FN44"}, 1},      // 222.4
    {{"W2XYZ", "W", "NA", "FN20"}, 1},     // 400.5
    {{"K2ABC", "W", "NA", "FN21"}, 1},     // 348.7
    {{"N2ABC", "W", "NA", "FN30"}, 1},     // 277.8
    {{"W3ABC", "W", "NA", "FM29"}, 1},     // 473.2
    {{"K3XYZ", "W", "NA", "FM19"}, 2},     // 603.8
    {{"W4ABC", "W", "NA", "FM18"}, 2},     // 674.4
    {{"K8ZRT", "W", "NA", "EN91"}, 2},     // 833.3
    {{"W8ABC", "W", "NA", "EN82"}, 2},     // 983.0
    {{"W9RE", "W", "NA", "EN61"}, 3},      // 1324.9
    {{"K9ABC", "W", "NA", "EN52"}, 3},     // 1473.0
    {{"K4ABC", "W", "NA", "EM79"}, 3},     // 1219.7
    {{"N4XYZ", "W", "NA", "EM73"}, 4},     // 1579.5
    {{"W5ABC", "W", "NA", "EM12"}, 6},     // 2535.1
    {{"K5ZD", "W", "NA", "EM10"}, 6},      // 2663.9
    {{"W0ABC", "W", "NA", "DM79"}, 6},     // 2853.6
    {{"K7ABC", "W", "NA", "DM43"}, 8},     // 3608.5
    {{"W6YX", "W", "NA", "CM87"}, 9},      // 4394.8
    {{"W7ABC", "W", "NA", "CN87"}, 9},     // 4049.2
    {{"K0ABC", "W", "NA", "DN70"}, 6},     // 2821.4
    {{"N5ABC", "W", "NA", "EL29"}, 6},     // 2583.8
    {{"VE3AAA", "VE", "NA", "FN03"}, 2},   // 659.8
    {{"VE2ABC", "VE", "NA", "FN25"}, 1},   // 462.1
    {{"VE2CCC", "VE", "NA", "FN35"}, 1},   // 369.9
    {{"VE2XYZ", "VE", "NA", "FN46"}, 1},   // 444.8
    {{"VE9ABC", "VE", "NA", "FN65"}, 1},   // 462.1
    {{"VE1ABC", "VE", "NA", "FN74"}, 2},   // 532.4
    {{"VE7BBB", "VE", "NA", "CN89"}, 9},   // 4008.6
    {{"VE4ABC", "VE", "NA", "EN19"}, 5},   // 2140.7
    {{"KP4ABC", "KP4", "NA", "FK68"}, 6},  // 2695.4
    {{"C6AXX", "C6", "NA", "FL73"}, 5},    // 2184.1
    {{"VP9ABC", "VP9", "NA", "FM72"}, 3},  // 1230.7
    {{"XE1ABC", "XE", "NA", "DL44"}, 9},   // 4162.2
    {{"G4XYZ", "G", "EU", "IO91"}, 11},    // 5194.1
    {{"DL1ABC", "DL", "EU", "JO62"}, 13},  // 6043.2
    {{"F5ABC", "F", "EU", "JN18"}, 12},    // 5577.8
    {{"CT1ABC", "CT", "EU", "IM58"}, 11},  // 5143.6
    {{"GI4ABC", "GI", "EU", "IO64"}, 10},  // 4722.1
    {{"KH6ABC", "KH6", "OC", "BL11"}, 17}, // 8097.0
    {{"KL7ABC", "KL7", "NA", "BP51"}, 11}, // 5357.0
};

// The IARU Region 1 VHF log of DL1ABC (JO62qm) on 144, 432 and 1296 MHz:
// one point per kilometre, the distance between the locators' centres cut
// to whole kilometres and 1 km added (the VHF Handbook's 5.3.9, as quoted
// at http://sp7pki.iq24.pl/podglad_posta.asp?id_komentarza=2328950); the
// score is the sum of the points.
const std::vector<Far> kIaruVhf = {
    {{"OK1AAA", "OK", "EU", "JO70ee"}, 269},  // 268.59 km
    {{"OK2BBB", "OK", "EU", "JN89ab"}, 428},  // 427.75
    {{"SP1ABC", "SP", "EU", "JO73gk"}, 129},  // 128.42
    {{"SP9XYZ", "SP", "EU", "KO00aa"}, 541},  // 540.43
    {{"OZ1ABC", "OZ", "EU", "JO65hp"}, 351},  // 350.92
    {{"OZ7XY", "OZ", "EU", "JO55wm"}, 348},   // 347.67
    {{"DL2ABC", "DL", "EU", "JO62kk"}, 36},   // 35.11
    {{"DK3ZZ", "DL", "EU", "JO50vf"}, 278},   // 277.51
    {{"DF5AA", "DL", "EU", "JN58td"}, 503},   // 502.07
    {{"DJ6BB", "DL", "EU", "JO31ng"}, 451},   // 450.67
    {{"DL7CC", "DL", "EU", "JO62rl"}, 8},     // 7.30
    {{"PA3ABC", "PA", "EU", "JO21ex"}, 616},  // 615.25
    {{"ON4ABC", "ON", "EU", "JO20ku"}, 615},  // 614.16
    {{"G4XYZ", "G", "EU", "IO91wm"}, 930},    // 929.08
    {{"F6ABC", "F", "EU", "JN18eu"}, 875},    // 874.40
    {{"HB9ABC", "HB", "EU", "JN47pi"}, 645},  // 644.34
    {{"OE1ABC", "OE", "EU", "JN88ef"}, 523},  // 522.40
    {{"HA5ABC", "HA", "EU", "JN97lm"}, 684},  // 683.86
    {{"SM5ABC", "SM", "EU", "JO89xi"}, 812},  // 811.25
    {{"LY2ABC", "LY", "EU", "KO24ok"}, 811},  // 810.48
    {{"YL2ABC", "YL", "EU", "KO26cx"}, 853},  // 852.36
    {{"S51ABC", "S5", "EU", "JN76jb"}, 726},  // 725.44
    {{"9A2ABC", "9A", "EU", "JN95dd"}, 896},  // 895.07
    {{"OM3ABC", "OM", "EU", "JN88nd"}, 555},  // 554.38
    {{"DL8DD", "DL", "EU", "JO62qm"}, 1},     // the own locator: 0 km, and 1 added
};

// Each station once on the one band, a dupe after the twentieth QSO.
std::vector<Qso> onceEach(const std::vector<Far>& pool, const std::string& band, const std::string& mode) {
  std::vector<Qso> log;
  for (const Far& f : pool) log.push_back({band, mode, &f.station, 1, false});
  log.insert(log.begin() + 20, {band, mode, &pool[3].station, 1, true});
  return log;
}

long pointsFor(const std::vector<Far>& pool, const Station* s) {
  for (const Far& f : pool)
    if (&f.station == s) return f.points;
  return -1;
}

struct DistanceRow {
  const char* contest;
  const char* name;
  const OwnStation* own;
  const std::vector<Far>* pool;
  std::function<std::vector<Qso>()> log;
  const char* locatorBox;  // where Enter is pressed in the Enter run
};

TEST(SavedDistancePoints, RealLogsScoreTheSavedLocatorWithEnterAndWithTheSaveKey) {
  const OwnStation ownDL{"DL1ABC", "DL", "", "DX", "", "JO62qm", "28", "14", "71"};
  const DistanceRow rows[] = {
      {"72", "Stew Perry as W1AW", &kOwnW, &kStewPerry, [] { return onceEach(kStewPerry, "160m", "CW"); },
       "Exchange"},
      {"147", "IARU R1 VHF as DL1ABC", &ownDL, &kIaruVhf,
       [] {
         // Each band's round starts a little further down the pool, so
         // stations come again on the next band; a dupe on the second band.
         std::vector<Qso> log;
         const std::vector<std::string> bands = {"144", "432", "1296"};
         for (std::size_t b = 0; b < bands.size(); ++b) {
           for (std::size_t k = 0; k < 15; ++k)
             log.push_back({bands[b], "SSB", &kIaruVhf[(b * 5 + k) % kIaruVhf.size()].station, 1, false});
           if (b == 1) log.push_back({bands[b], "SSB", log[16].station, 1, true});
         }
         return log;
       },
       "DXser"},
  };
  for (const DistanceRow& row : rows) {
    const std::vector<Qso> log = row.log();
    ASSERT_GE(log.size(), 40u) << row.name;
    std::vector<std::string> want;
    long score = 0;
    for (const Qso& q : log) {
      if (q.dupe) continue;
      const long p = pointsFor(*row.pool, q.station);
      want.push_back(std::to_string(p));
      score += p;
    }
    for (const Typing& how : {Typing{"save key", ""}, Typing{"Enter", row.locatorBox}}) {
      SCOPED_TRACE(std::string(row.name) + ", " + how.name);
      InMemoryLogger logger;
      // The station runs high power: the score takes no power factor.
      const Typed typed =
          typeLog(logger, row.contest, *row.own, log, how, [](App& app) { app.st.StationSetup[kStationPowerLetter] = "B"; });
      ASSERT_TRUE(typed.notSaved.empty()) << eachOnALine(typed.notSaved);
      EXPECT_EQ(typed.dupesSaved, 0);
      ASSERT_EQ(typed.lines.size(), want.size());
      for (std::size_t i = 0; i < typed.lines.size(); ++i)
        EXPECT_EQ(pointsOf(*logger.app, typed.lines[i]), want[i]) << typed.lines[i];
      EXPECT_EQ(typed.windowScore, std::to_string(score)) << "the window's score";
      if (!typed.claimed.empty()) {
        EXPECT_EQ(typed.claimed, std::to_string(score)) << "CLAIMED-SCORE";
      }
    }
  }
}

}  // namespace
}  // namespace tov::testing
