// The rules table: one row per contest and own station, written from the
// contest's published rules (never from the logger's code), and what the
// keyboard sweep (rules_sweep_test.cpp) needs of it: the generic scorer, the
// log of a row, and the typist that types that log into the main window by
// keys.
//
// How to write a row. A range's rows live in its own file (rows_01_47.cpp
// ... rows_226_271.cpp), in the one function that file defines
// (rowsOf01To47() ...); the registry (rows() in rules_table.cpp) joins the
// ranges in number order. A row is a `Row` written with designated
// initializers in the order the fields are declared below; what a row leaves
// out takes the default beside the field. The fields:
//   contest, name            the contest number ("76") and a name for output
//   own, ownCountry, ownContinent
//                            the own station typed (an OwnStation, its power
//                            letter in `power`), its DXCC entity and continent
//                            as the pool spells them ("W", "NA")
//   rules, year              the address of the rules read and the year of
//                            that text (cite it in a comment beside the row)
//   bands, modes             as the Band and Mode boxes list them ("80m",
//                            "CW", "PH", "RTY")
//   pool, works              the stations (kPool unless named) and whom the
//                            own station may work (everyone unless given)
//   dupes, modeGroup         a station once per band, per band and mode, or
//                            once; the rules' mode groups (digitalAsCw ...)
//   points                   the points of a QSO (helpers: phoneOneCwTwo,
//                            byContinent, byBand ...)
//   mults                    each kind of multiplier with its scope (per band,
//                            per band and mode, per mode, once) and the key a
//                            QSO gives it ("" where it gives none)
//   countries                the country list the rules name
//   power                    the factor of the own power class typed, and how
//                            the class is given to the program
//   sends, received          what each station sends, by the meaning of the
//                            entry line's boxes; the received items of its
//                            Cabrillo line in the sponsor's template
//   dx                       what a DX station's exchange must hold
//   score                    where the score is not points x multipliers x
//                            the power factor
//   pointsText, multsText    short texts for the closing table
//   pointsAt, marks, markedKinds, markAt
//                            where the contest's log line keeps the points,
//                            whether it keeps a multiplier mark in columns
//                            65-72, and of which kinds (every kind unless
//                            named); the mark's columns where a contest's
//                            line keeps it in fewer of them
//   departs                  where the program cannot follow the rules: the
//                            reason with the rules' address; the row is typed
//                            and reported, nothing may be lost, the score is
//                            not judged
//   bonus                    points a QSO earns for each key it brings first
//                            (a first district, a first entity), added to its
//                            points
//   unread                   what the rules text read does not say (its
//                            points, its multipliers), with the reason: the
//                            row is typed as far as the text goes; the
//                            points are judged where `points` is given, the
//                            marks where `mults` are, the dupes, the files'
//                            items and nothing lost always, the score never
//   noScore                  the contest keeps no score (an activity night):
//                            the row is typed, nothing may be lost, and no
//                            score may be claimed (the window's, the summary
//                            sheet's and the Cabrillo file's are 0 or absent)
// One example (the rows of rows_48_95.cpp hold more):
//   {.contest = "76", .name = "South Dakota from Ohio", .own = kOwnOH, .ownCountry = "W",
//    .ownContinent = "NA", .rules = "https://sdqsoparty.com/", .year = 2018,
//    .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"}, .pool = &kSouthDakota,
//    .works = hostOnly, .points = phoneOneCwTwo,
//    .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None,
//    .sends = locationSends, .received = reportAndLocation, .dx = DxExchange::DX,
//    .pointsText = "phone 1, CW and digital 2", .multsText = "SD counties once"}
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/real_logs.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing::rules {

using Station = RealStation;
using Qso = RealQso;
using Sends = std::vector<std::pair<Meaning, std::string>>;

// How often a station may be worked.
enum class Dupes { PerBand, PerBandAndMode, Once };
// How often a multiplier counts.
enum class Scope { PerBand, PerBandAndMode, PerMode, Once };
// The country list the rules count by.
enum class Countries { None, Dxcc, DxccAndWae, Wae };
// What a DX station's exchange must hold: the rules say nothing of it, its
// "DX", its serial, nothing.
enum class DxExchange { Unsaid, DX, Serial, Nothing };
// Where the contest's log line keeps a multiplier mark: in the multiplier
// columns (65-72, blank for a QSO that is no new multiplier), or nowhere the
// sweep can compare.
enum class Marks { Column65, NotKept };

struct Row;
using PointsFn = std::function<int(const Row& row, const Qso& q)>;
using KeyFn = std::function<std::string(const Row& row, const Qso& q)>;
using WorksFn = std::function<bool(const Row& row, const Station& s)>;
using SendsFn = std::function<Sends(const Row& row, const Qso& q)>;
using ItemsFn = std::function<std::vector<std::string>(const Row& row, const Qso& q)>;
// The mode a rule compares: the rules' group of `mode` ("PH", "CW", "DG").
using ModeGroup = std::string (*)(const std::string& mode);

// A kind of multiplier: its name, how often it counts, and the key a QSO
// gives it ("" where the QSO gives none).
struct Mult {
  const char* kind;
  Scope scope;
  KeyFn key;
};

// The power factor of the own class typed, and how the class is given.
struct Power {
  double factor = 1;
  const char* text = "-";  // for the closing table: "x2 at low power, the power letter A"
};

// The columns of the saved line that hold the QSO's points.
struct PointsAt {
  int col = 73;
  int width = 3;
};

// What the rules give a log: per QSO the points due and the multipliers it
// brings new, and the totals.
struct RulesQso {
  const Qso* qso = nullptr;
  bool dupe = false;  // by the rules' dupe rule
  int points = 0;
  std::vector<std::string> newMults;  // "kind key" of each multiplier the QSO brings new
};
struct RulesTally {
  std::vector<RulesQso> qsos;  // every QSO of the log, in order
  long saved = 0;              // QSOs that are no dupe
  long points = 0;
  long mults = 0;
  long score = 0;
};

using ScoreFn = std::function<long(const Row& row, const RulesTally& t)>;

std::string phoneCwDigital(const std::string& mode);  // PH, CW, DG
std::string digitalAsCw(const std::string& mode);     // PH, CW (the digital modes with CW)
std::string eachMode(const std::string& mode);        // every mode its own

struct Row {
  const char* contest;
  const char* name;
  OwnStation own;
  const char* ownCountry;
  const char* ownContinent;
  const char* rules;
  int year;
  std::vector<std::string> bands;
  std::vector<std::string> modes;
  const std::vector<Station>* pool = nullptr;  // kPool where none is named
  WorksFn works = {};                          // everyone where none is given
  Dupes dupes = Dupes::PerBandAndMode;
  ModeGroup modeGroup = phoneCwDigital;
  PointsFn points = {};
  std::vector<Mult> mults = {};
  Countries countries = Countries::Dxcc;
  Power power = {};
  SendsFn sends = {};
  ItemsFn received = {};
  DxExchange dx = DxExchange::Unsaid;
  ScoreFn score = {};  // points x multipliers (1 where there are none) x the power factor
  const char* pointsText = "-";
  const char* multsText = "-";
  PointsAt pointsAt = {};
  Marks marks = Marks::Column65;
  // The kinds whose new multiplier the mark in columns 65-72 shows, where a
  // contest's line keeps the others elsewhere (every kind where empty).
  std::vector<std::string> markedKinds = {};
  PointsAt markAt = {65, 8};  // the columns of the mark
  const char* departs = nullptr;
  // Points a QSO earns on top of its points for each key it brings first
  // (5 for the first QSO with a district or an entity), counted in its
  // points.
  struct FirstBonus {
    int points = 0;
    std::vector<Mult> firsts = {};
  } bonus = {};
  const char* unread = nullptr;
  // Each multiplier's key earns a bonus that `score` adds, no multiplier:
  // the marks are judged, the window's count of multipliers is not.
  bool multsAsBonus = false;
  // The contest keeps no score: nothing may be claimed.
  bool noScore = false;
  // The operator keeps every fill the program leaves in a received box and
  // types only into an empty one (the sweeps of what a fill becomes).
  bool keepFills = false;
};

// The rows of each range, and of the whole table in number order.
std::vector<Row> rowsOf01To47();
std::vector<Row> rowsOf48To95();
std::vector<Row> rowsOf98To134();
std::vector<Row> rowsOf136To182();
std::vector<Row> rowsOf183To223();
std::vector<Row> rowsOf226To271();
const std::vector<Row>& rows();

// ---- The pool ---------------------------------------------------------------

// The shared pool: W/VE stations of one state (MA) and of many others, each
// with its section and grid; DX stations of every continent, among them
// those whose prefixes spell a state or province (DL, HA, CN, EA, PA, ON,
// OH, OK, CT, LA, MI), and Sicily (a WAE country of its own).
extern const std::vector<Station> kPool;
// Microwave stations with six-character locators.
extern const std::vector<Station> kMicrowaveStations;
const std::vector<Station>& poolOf(const Row& row);

// ---- Facts of a station, as the row reads them ---------------------------------

bool is(const char* a, const char* b);
bool sameCountry(const Row& row, const Station& s);
bool sameContinent(const Row& row, const Station& s);
bool phone(const std::string& mode);
bool lowBand(const std::string& band);  // 160, 80 and 40 m
// The station's country on the row's list ("" on no list).
std::string countryOf(const Row& row, const Station& s);
// A W/VE station's state or province, "DX" for any other.
std::string stateOrDx(const Station& s);
// The WPX prefix of a call: up to the end of its last digit run that follows
// a letter (K1, 9A1, KP4, MI0); a call with no digit takes its first two
// letters and "0".
std::string wpxPrefix(const std::string& call);
std::string report(const Qso& q);  // "59" on phone, "599" otherwise

// ---- Shared shapes -------------------------------------------------------------

int phoneOneCwTwo(const Row& row, const Qso& q);
// Points by who works whom: the own country, another country of the own
// continent, another continent.
PointsFn byContinent(int ownCountry, int ownContinent, int otherContinent);
// Points by band: each band with its points, any other band 0.
PointsFn byBand(std::vector<std::pair<std::string, int>> points);
// Everyone but the own country (the rules' own-country QSOs count nothing).
bool notOwnCountry(const Row& row, const Station& s);
bool wveOnly(const Row& row, const Station& s);
bool dxOnly(const Row& row, const Station& s);
// A QSO party's host station: one with a county.
bool hostOnly(const Row& row, const Station& s);

// Multiplier keys.
std::string cqZone(const Row& row, const Qso& q);
std::string ituZone(const Row& row, const Qso& q);
std::string country(const Row& row, const Qso& q);
std::string prefixOf(const Row& row, const Qso& q);
std::string hostCounty(const Row& row, const Qso& q);
std::string grid(const Row& row, const Qso& q);
std::string section(const Row& row, const Qso& q);
// A W/VE station's state or province ("" for any other).
std::string wveState(const Row& row, const Qso& q);

// Sends: the standard exchange (serial, report, zones, the state or "DX",
// the name, the section, the grid), and the same with a location (a host
// station's county, a W/VE station's state or province, "DX" elsewhere) in
// every box that takes a place.
Sends standardExchange(const Row& row, const Qso& q);
Sends locationSends(const Row& row, const Qso& q);
// The standard exchange with the station's locator in every box that takes
// one (a six-character locator where the pool gives it).
Sends locatorSends(const Row& row, const Qso& q);
// A host station's county, a W/VE station's state or province, "DX".
std::string location(const Station& s);

// Received items of the common Cabrillo templates: the report and the
// serial, the zone, or the location.
std::vector<std::string> reportAndSerial(const Row& row, const Qso& q);
std::vector<std::string> reportAndZone(const Row& row, const Qso& q);
std::vector<std::string> reportAndLocation(const Row& row, const Qso& q);
// A received item that is the time of the QSO (the worked station sends its
// UTC time): the sweep compares it with the time the saved line keeps.
inline constexpr const char* kQsoTime = "<the QSO's time>";

// ---- The scorer ----------------------------------------------------------------

// What the rules give `log`, from the row only: each QSO's dupe by the
// row's dupe rule, its points, the multiplier keys it brings new (by kind
// and scope), and the totals (points, multipliers, claimed score).
RulesTally scoreByRules(const Row& row, const std::vector<Qso>& log);
// The dupe key of a QSO by the row's dupe rule.
std::string dupeKey(const Row& row, const Qso& q);

// ---- The log of a row ------------------------------------------------------------

// A real-sized log of the row: at least 40 QSOs that are no dupe, over the
// row's bands and modes, from the stations of its pool it may work; each
// band worked in each mode in turn, each round beginning three stations
// further down the pool, so that stations (and multipliers) come again on
// their band and on another band; the MA stations in the first round; and
// one dupe (the second QSO of the second round worked again, of the first
// where one band and one mode make the only round). A station the dupe rule
// refuses elsewhere is not called.
std::vector<Qso> logOf(const Row& row);

// ---- The typist --------------------------------------------------------------------

// One box the focus reached while a QSO was typed.
struct Visit {
  std::string box, caption;
  Meaning meaning = Meaning::Text;
  std::string fill;   // what the box held when the focus came
  std::string typed;  // what was typed over it ("" where Enter alone was pressed)
  bool received = false;  // a received box of the entry line (its meaning from its caption)
};

// One QSO typed by keys and what the program made of it.
struct KeyedQso {
  const Qso* qso = nullptr;
  std::vector<Visit> visits;
  std::string line;     // the log line the save wrote ("" where none)
  bool noticed = false;  // a dupe notice came up
  std::string shown;    // the message boxes that came up, for failure output
  std::string failure;  // why the typing stopped ("" where it ended with the save)
};

struct KeyedLog {
  std::string failure;  // the log could not be started
  std::vector<KeyedQso> qsos;
  TypedRealLog files;  // the window's score and multipliers, the files written
};

// Types `log` into a new log of `logger`'s main window by keys, as the
// operator types it after the program's start, then writes the sponsor's
// file and the summary sheet.
KeyedLog typeByKeys(InMemoryLogger& logger, const Row& row, const std::vector<Qso>& log);

// The digits of the summary sheet's claimed score, or of the score the message
// of a contest that writes no sheet shows ("" where it has none).
std::string summaryClaimed(const std::string& summary);

}  // namespace tov::testing::rules
