// The default points of the next QSO, and for some contests its default
// reports or mode, from the contest, the mode, the band, the own prefix and
// the log title. Rules that run later for the QSO may overwrite them.
#include <string>
#include <string_view>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/state.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/phone_modes.h"
#include "logger/scoring/received_points.h"
#include "logger/scoring/scoring.h"
#include "platform/text.h"

namespace tov::scoring {

namespace {

constexpr const char* kNoPoints = "    ";  // no default: the operator or a later rule fills them in

// ---- points that ignore mode and band -------------------------------------

struct FlatRow {
  ContestSet contests;
  const char* points;
  const char* mode;  // also written (after the points), or nullptr
};

constexpr FlatRow kFlatPoints[] = {
    {"0 11 13 14 17 40 42 43 44 45 47 51 52 53 57 58 62 67 70 71 72 74 78 80 83 85 86 89 91 92 98 105 106 107 "
     "110 114 118 121 123 125 128 130 134 135 136 138 139 150 160 161 164 165 167 169 170 172 173 175 176 177 181 "
     "182 184 185 187 188 190 191 193 194 197 198 199 200 202 207 209 210 211 212 213 219 222 223 227 228 229 231 "
     "232 236 238 240 241 242 246 247 249 252 253 254 255 256 257 258 259 260 263 264 265 267 268",
     "1", nullptr},
    // The WW Locator, Lario and IARU Region 1 VHF/UHF contests score a QSO by
    // its distance, which the locator's Enter writes; until then the entry
    // line offers 0, as its mode rule gives a new log, so a reopened log
    // offers the same.
    {"20 69 147", "0", nullptr},
    // The 10m NRAU Activity Contest: 1 a QSO, as the entry line's mode rule
    // gives a new log, until its distance points are built.
    {"226", "1", nullptr},
    {"04 16 93 100 117 142 146 152 153 159 180 217 220 262", "2", nullptr},
    {"12 15 24 39 77 79 115 129 131 132 166 178 183 189 192", "3", nullptr},
    // The RSGB 1.8 MHz Contest: 2 points a QSO, the bonuses added at the save
    // (RSGB rules, http://rsgbcc.org/hf/rules/2017/r160m.shtml).
    {"205", "2", nullptr},
    // The HSC CW Contest: a QSO with a non-member is 2 points, with a member
    // 5 (the member look-up), https://hsc.lima-city.de/en/contests.html.
    {"66", "2", nullptr},
    // The Maine QSO Party: 1 point a QSO in every mode until the received
    // place is known; the save gives a Maine county 2
    // (http://www.ws1sm.com/MEQP.html).
    {"59", "1", nullptr},
    // The Helvetia Contest: a QSO with a Swiss station, the one the look-up
    // leaves unscored outside Switzerland, is 10 points (USKA rules).
    {"41", "10", nullptr},
    {"82 119 120 133 137 140 154 155 214 216 221", "5", nullptr},
    {"31 64", "10", nullptr},
    {"07 148", "100", nullptr},
    {"08", "100", "CW"},
    {"10", "1", "RTY"},
    {"88 97 101 102 103 108 143 145 162 215 224 225 230 233 237 239 245 248 251 271", kNoPoints, nullptr},
};

// Contests 99, 104 and 105 start with an empty received report, to be typed,
// unless the default report is ticked (then the box keeps the default the
// tick shows, and the call's Enter passes over it); 99 and 104 with one
// blank for the points, 105 with the 1 point its entry line's mode rule
// gives a new log (the category's Enter writes the category points).
constexpr ContestSet kNoReport = "99 104 105";
constexpr ContestSet kBlankPoints = "99 104";

// ---- points by mode ---------------------------------------------------------

enum class Rep { None, Sent, Both };  // which reports a cell writes

struct Cell {
  const char* points;  // nullptr: the four blanks stay
  Rep rep = Rep::None;
  const char* report = nullptr;  // "59" or "599"
  const char* mode = nullptr;    // contest 18's forced mode
};

constexpr Cell B{};  // blank
constexpr Cell p(const char* v) { return Cell{v}; }
constexpr Cell sent(const char* v, const char* r) { return Cell{v, Rep::Sent, r}; }
constexpr Cell both(const char* v, const char* r) { return Cell{v, Rep::Both, r}; }

// The columns: phone (every phone word), "CW", "DIG", "PSK", "RTY", any other
// mode text.
struct ModeRow {
  ContestSet contests;
  Cell cells[6];
};

constexpr ModeRow kModePoints[] = {
    {"23 25 49 63 73 87 94", {p("1"), p("2"), p("2"), p("2"), p("1"), p("1")}},
    // The Maryland-DC QSO Party: "3 points per CW QSO, 1 point per phone
    // QSO" (https://contestcalendar.com/contestdetails.php?ref=86, 2024).
    {"65", {p("1"), p("3"), p("3"), p("3"), p("3"), p("3")}},
    // Field Day, Montana and Iowa: phone 1, CW and every digital mode (RTTY
    // included) 2 (the ARRL's rules, as
    // https://caarc.ca/news/counting-your-qso-score quotes those of 2020; the
    // FVARC's rules as summarised at
    // http://www.darc.de/der-club/referate/conteste/darc-contestkalender/regeln/qso-party-montana/;
    // the Iowa QSO Party's rules, http://w0yl.com/IAQP).
    {"01 235 250", {p("1"), p("2"), p("2"), p("2"), p("2"), p("1")}},
    // The Illinois QSO Party counts every digital mode as CW (the ILQP
    // committee, http://mailman.qth.net/pipermail/ilqso/2003-October/000568.html),
    // and so does the Minnesota QSO Party (the sponsor's rules of 2002,
    // http://www.sk3bg.se/contest/text/mnqp.txt, and of 2008): phone 1, CW
    // and digital 2, as the entry line's mode rule gives.
    {"29 37", {p("1"), p("2"), p("2"), p("2"), p("2"), p("0")}},
    // Colorado: CW and every digital mode 2, phone 1 (the PPRAA's rules as
    // summarised at http://www.hornucopia.com/contestcal/contestdetails.php?ref=431).
    // New Jersey likewise (https://sites.google.com/view/bcrc-k2td/nj-qp/rules).
    {"27 32 33 35 36 54 56 60 95 96 218", {p("1"), p("2"), p("2"), p("2"), p("2"), p("1")}},
    {"179 244", {p("1"), p("2"), p("2"), p("2"), p("2"), B}},
    {"109 158", {p("1"), p("2"), p("2"), p("2"), B, B}},
    {"113 116 163 234", {p("1"), p("2"), B, B, B, B}},
    {"34 38 90", {p("1"), p("2"), p("1"), p("1"), p("1"), p("1")}},
    {"21 22 26 30", {p("2"), p("3"), p("1"), p("1"), p("1"), p("1")}},
    // The Oklahoma QSO Party: phone 2, CW and every digital mode 3
    // (http://okdxa.org/web/html/rules10.htm).
    {"149", {p("2"), p("3"), p("3"), p("3"), p("3"), B}},
    {"196", {p("2"), p("3"), B, B, B, B}},
    {"02", {p("2"), p("4"), p("1"), p("1"), p("1"), p("1")}},
    // The Louisiana QSO Party: phone 2, CW and digital 4
    // (http://qsl.net/w5yl/html/rules.html; CW/Digital one class in the
    // rules of 2025, https://laqp.louisianacontestclub.org/laqso-rules-htm).
    {"48", {p("2"), p("4"), p("4"), p("4"), p("4"), p("0")}},
    {"208", {p("2"), p("4"), B, B, B, B}},
    {"111", {p("2"), p("4"), p("3"), B, B, B}},
    {"03", {p("0"), p("5"), p("1"), p("1"), p("1"), p("1")}},  // CW: 2 for a W or VE station (below)
    {"112", {p("0"), p("25"), B, B, B, B}},
    {"06", {p("1"), p("2"), p("2"), p("2"), p("2"), p("2")}},
    // The Tennessee QSO Party: 3 points a QSO whatever the mode
    // (https://tnqp.org/rules/).
    {"28", {p("3"), p("3"), p("3"), p("3"), p("3"), p("3")}},
    // The South Dakota QSO Party: phone 1, CW and digital 2 ("Phone contacts
    // are worth 1 point. CW and digital contacts are worth 2 points",
    // https://sdqsoparty.com/, 2018 and 2023; the same since 2014,
    // http://www.kb0wsw.com/SDQP/page_home.html).
    {"76", {p("1"), p("2"), p("2"), p("2"), p("2"), p("1")}},
    {"144 168 201", {p("1"), p("2"), p("0"), p("2"), p("2"), p("0")}},
    {"261", {p("1"), p("2"), p("0"), p("0"), p("0"), p("0")}},
    // The Mississippi QSO Party: phone and CW 1, as the entry line's mode
    // rule gives a new log, so a reopened log scores its QSOs alike.
    {"174", {p("1"), p("1"), p("0"), p("0"), p("0"), p("0")}},
    // QCWA QSO Party: CW and the digital modes 2, phone 1 (the QCWA's rules,
    // http://www.qcwa.org/2013qso-party.htm).
    {"266", {p("1"), p("2"), p("2"), p("2"), p("2"), p("0")}},
    {"243", {p("1"), p("2"), p("3"), p("3"), p("3"), p("1")}},
    {"68", {sent("1", "59"), sent("2", "599"), p("1"), p("3"), p("3"), p("1")}},
    {"75", {sent("2", "59"), sent("3", "599"), sent("3", "599"), sent("3", "599"), sent("3", "599"), p("1")}},
    {"18",
     {sent("1", "59"), sent("2", "599"), Cell{"2", Rep::Sent, "599", "DIG"}, Cell{"2", Rep::Sent, "599", "DIG"},
      Cell{"2", Rep::Sent, "599", "DIG"}, p("1")}},
    {"122 186",
     {both("1", "59"), both("2", "599"), both("2", "599"), both("2", "599"), both("2", "599"), both("2", "599")}},
    // Phone 2, CW and the digital modes 4, as the mode box counts them.
    {"270",
     {both("2", "59"), both("4", "599"), both("4", "599"), both("4", "599"), both("4", "599"), both("0", "599")}},
    // New England QSO Party: RTTY, like every digital mode, as CW.
    {"126", {both("1", "59"), both("2", "599"), both("2", "599"), both("2", "599"), both("2", "599"), B}},
    // The Kentucky QSO Party: phone 1, CW and digital (RTTY) 2
    // (https://kyqsoparty.org/rules/).
    {"127", {both("1", "59"), both("2", "599"), both("2", "599"), B, both("2", "599"), B}},
    // The 7th Call Area QSO Party: phone 2, CW 3, every digital mode 4 ("2
    // points per SSB QSO 3 points per CW QSO 4 points per digital QSO", the
    // sponsor's rules at 7qp.org as the contest calendar gives them, 2026).
    {"203", {both("2", "59"), both("3", "599"), both("4", "599"), both("4", "599"), both("4", "599"), B}},
};

int modeColumn(std::string_view mode) {
  if (isPhoneMode(mode)) return 0;
  if (mode == "CW") return 1;
  if (mode == "DIG") return 2;
  if (mode == "PSK") return 3;
  if (mode == "RTY") return 4;
  return 5;
}

// Contests 09 and 19 write no points; their reports follow the mode, and the
// default-report box offers the sent report.
constexpr ContestSet kReportsOnly = "09 19";

// ---- points by band, and the rules of the own station and the title -----------

struct Ctx {
  MainForm& m;
  State& st;
  const std::string& band;
  const std::string& mode;
  bool on(std::initializer_list<const char*> bands) const {
    for (const char* b : bands)
      if (band == b) return true;
    return false;
  }
  void points(const char* v) const { m.Points.setText(v); }
};

struct BandRow {
  ContestSet contests;
  void (*apply)(const Ctx& c);
};

constexpr BandRow kBandPoints[] = {
    {"05", [](const Ctx& c) { c.points(c.on({"144"}) ? "2" : "1"); }},
    {"46", [](const Ctx& c) { c.points(c.on({"50", "70", "144"}) ? "1" : c.on({"222", "432"}) ? "2" : "4"); }},
    {"84",
     [](const Ctx& c) {
       c.points(c.on({"50", "144"}) ? "1" : c.on({"222", "432"}) ? "2" : c.on({"903", "1296"}) ? "4" : "8");
     }},
    {"156",
     [](const Ctx& c) {
       c.points(c.on({"50", "144"}) ? "1" : c.on({"222"}) ? "3" : c.on({"432"}) ? "10" : "0");
     }},
    {"269", [](const Ctx& c) { c.points(c.on({"144"}) ? "1" : c.on({"222", "432"}) ? "2" : "0"); }},
    {"141", [](const Ctx& c) { c.points(c.on({"144"}) ? "2" : c.on({"432"}) ? "8" : "20"); }},
    // JIDX band points: 160 m 4, 80 m and 10 m 2, 40 m to 15 m 1.
    {"157",
     [](const Ctx& c) {
       c.points(c.on({"160m"}) ? "4" : c.on({"80m", "10m"}) ? "2" : c.on({"40m", "20m", "15m"}) ? "1" : "0");
     }},
    {"195",
     [](const Ctx& c) {
       c.points(c.on({"160m", "80m"}) ? "2" : c.on({"20m"}) ? "3" : c.on({"15m", "10m"}) ? "5" : "1");
     }},
    {"124", [](const Ctx& c) { c.points(c.on({"6m", "160m"}) ? "2" : "1"); }},
    {"50", [](const Ctx& c) { c.points(c.on({"160m", "80m", "40m"}) ? "2" : "1"); }},
    {"81",
     [](const Ctx& c) {
       c.points(c.on({"160m"})  ? "20"
                : c.on({"80m"}) ? "10"
                : c.on({"40m"}) ? "5"
                : c.on({"15m"}) ? "2"
                : c.on({"10m"}) ? "3"
                                : "1");
       if (isPhoneMode(c.mode)) c.m.Report.setText("59");
       if (c.mode == "CW") c.m.Report.setText("599");
     }},
    {"61",
     [](const Ctx& c) {
       c.points(c.mode == "CW" || c.mode == "DIG" || c.mode == "PSK" || c.mode == "RTY" ? "2" : "1");
       if (c.on({"80m", "160m"})) c.m.Points.setText(std::to_string(2 * static_cast<long>(text::val(c.m.Points.text()))));
     }},
    {"204",
     [](const Ctx& c) {
       if (c.mode == "CW" || c.mode == "DIG" || c.mode == "PSK" || c.mode == "RTY") {
         c.points("2");
         c.m.Report.setText("599");
         return;
       }
       c.points(c.on({"160m", "80m", "40m"}) ? "2" : "1");
       if (isPhoneMode(c.mode)) c.m.Report.setText("59");
     }},
    {"171", [](const Ctx& c) {
       // A new log takes its title from the contest name at its first QSO.
       const std::string& stored = c.st.LogLines.size() > 1 ? c.st.LogLines[1] : std::string();
       const std::string title = text::ucase(stored.empty() ? c.st.ContestName : stored);
       c.points(fistsOfferedPoints(title).c_str());
     }},
    {"151", [](const Ctx& c) {
       const std::string& prefix = c.st.StationSetup[kStationPrefix];
       c.points(prefix == "UA" || prefix == "UA2" || prefix == "UA9" ? "1" : "10");
     }},
    // The Delaware QSO Party: a station outside Delaware scores 10 a phone
    // QSO and 20 a CW or digital one
    // (https://www.fsarc.org/qsoparty/rules-2022.htm).
    {"18", [](const Ctx& c) {
       if (c.st.StationSetup[kStationState] == "DE") return;
       if (isPhoneMode(c.mode)) c.points("10");
       if (c.mode == "CW" || c.mode == "DIG" || c.mode == "PSK" || c.mode == "RTY") c.points("20");
     }},
    // The Hawaii QSO Party: phone 2, CW and every digital mode 3 on 160 to
    // 10 m, the contest's bands (https://www.hawaiiqsoparty.org/rules-page/).
    {"55", [](const Ctx& c) {
       if (!c.on({"160m", "80m", "40m", "20m", "15m", "10m"})) return;
       if (isPhoneMode(c.mode)) c.points("2");
       if (c.mode == "CW" || c.mode == "DIG" || c.mode == "PSK" || c.mode == "RTY") c.points("3");
     }},
    // A W or VE station counts 2 for a CW QSO with a DX station.
    {"03", [](const Ctx& c) {
       const std::string& prefix = c.st.StationSetup[kStationPrefix];
       if (c.mode == "CW" && (prefix == "W" || prefix == "VE")) c.points("2");
     }},
};

void applyCell(const Ctx& c, const Cell& cell, bool modeFirst) {
  if (modeFirst && cell.mode) c.m.Mode.setText(cell.mode);
  if (modeFirst && cell.rep != Rep::None) c.m.Report.setText(cell.report);
  if (cell.points) c.points(cell.points);
  if (!modeFirst && cell.rep != Rep::None) c.m.Report.setText(cell.report);
  if (cell.rep == Rep::Both) c.m.RXSer.setText(cell.report);
}

}  // namespace

void Scoring::QSOPoints() {
  MainForm& m = app.main();
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (cn == "206") {
    m.Points.setText("0");
    return;
  }
  m.Points.setText(kNoPoints);
  // Each value is read when the procedure starts: a forced mode does not
  // change the column the rest of the rules read.
  const std::string band = m.Band.text();
  const std::string mode = m.Mode.text();
  const Ctx c{m, st, band, mode};
  bool named = false;

  for (const FlatRow& r : kFlatPoints) {
    if (!r.contests.has(cn)) continue;
    named = true;
    m.Points.setText(r.points);
    if (r.mode) m.Mode.setText(r.mode);
  }
  if (kNoReport.has(cn)) {
    named = true;
    if (kBlankPoints.has(cn)) m.Points.setText(" ");
    if (!m.DefReport.ticked()) m.RXSer.setText("");
  }
  for (const ModeRow& r : kModePoints) {
    if (!r.contests.has(cn)) continue;
    named = true;
    // Contest 18 forces its mode first, so that the points written after it stand.
    applyCell(c, r.cells[modeColumn(mode)], cn == "18");
  }
  if (kReportsOnly.has(cn)) {
    named = true;
    const char* report = nullptr;
    if (mode == "CW" || mode == "PSK" || mode == "RTY" || mode == "P31" || mode == "P63") report = "599";
    if (mode == "PH" || mode == "AM" || mode == "FM" || mode == "SSB") report = "59";
    if (report) {
      m.Report.setText(report);
      m.RXSer.setText(report);
    }
    m.DefReport.setCaption(m.Report.text());
  }
  for (const BandRow& r : kBandPoints) {
    if (!r.contests.has(cn)) continue;
    named = true;
    r.apply(c);
  }
  if (!named && text::val(cn) < 101) m.Points.setText("1");
}

}  // namespace tov::scoring
