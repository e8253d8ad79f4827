// Mode selection: the defaults of the entry line for the chosen mode (points,
// reports, forced modes and bands), and the rules that keep the mode box to
// the modes a contest allows.
#include <functional>
#include <vector>

#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/entry/mode_rules.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/phone_modes.h"
#include "logger/scoring/received_points.h"
#include "platform/text.h"

namespace tov::entry {

namespace {

bool oneOf(std::string_view s, std::initializer_list<std::string_view> set) {
  for (auto v : set)
    if (v == s) return true;
  return false;
}

struct Ctx {
  MainForm& m;
  State& st;
  // The mode as the points rules read it: every phone word as "PH".
  std::string mode() const { return std::string(scoring::pointsMode(m.Mode.text())); }
  std::string band() const { return m.Band.text(); }
  void points(const std::string& v) { m.Points.setText(v); }
  void forceMode(const char* v) { m.Mode.setText(v); }
  void report(const char* v) { m.Report.setText(v); }
  void reports(const char* v) {
    m.Report.setText(v);
    m.RXSer.setText(v);
  }
};

using Rule = std::function<void(Ctx&)>;
struct Row {
  ContestSet contests;
  const char* name;  // what the row does
  Rule run;
};

// Points by mode: "PH", "CW", "RTY", "PSK", "DIG" and every other code.
struct ByMode {
  const char* v[6];
  std::string of(std::string_view mode) const {
    int i = mode == "PH" ? 0 : mode == "CW" ? 1 : mode == "RTY" ? 2 : mode == "PSK" ? 3 : mode == "DIG" ? 4 : 5;
    return v[i];
  }
};

Rule fixedPoints(const char* v) {
  return [v](Ctx& c) { c.points(v); };
}
Rule pointsAndMode(const char* v, const char* mode) {
  return [v, mode](Ctx& c) {
    c.points(v);
    c.forceMode(mode);
  };
}

// The early rules, tried before the report defaults.
const std::vector<Row>& earlyRules() {
  static const std::vector<Row> rows = {
      {"222 223 257", "1 point, CW forced", pointsAndMode("1", "CW")},
      {"259", "1 point, HS forced", pointsAndMode("1", "HS")},
      {"208", "4 points, CW forced", pointsAndMode("4", "CW")},
      {"215 229 237 249 253", "1 point", fixedPoints("1")},
      {"212 213", "1 point, DIG forced", pointsAndMode("1", "DIG")},
      {"192", "3 points, CW forced", pointsAndMode("3", "CW")},
      {"205", "2 points, CW forced", pointsAndMode("2", "CW")},
      {"187 190 191 199 260 267", "1 point, CW forced", pointsAndMode("1", "CW")},
      {"42 43 45 118 121 123 134 135 139 143 145 160 164 165 169 170 172 173 176 181 185 200 207 210 211 256 "
       "264 265",
       "1 point", fixedPoints("1")},
      {"125 167 263 268", "1 point, PSK forced", pointsAndMode("1", "PSK")},
      {"193 238", "1 point, RTY forced", pointsAndMode("1", "RTY")},
      {"214 221 251", "5 points", fixedPoints("5")},
      {"171", "points by the coast in the log's title",
       [](Ctx& c) { c.points(scoring::fistsOfferedPoints(c.st.LogLines[1])); }},
      {"122 186", "phone 1, other modes 2, reports by mode",
       [](Ctx& c) {
         bool ph = c.mode() == "PH";
         c.points(ph ? "1" : "2");
         c.reports(ph ? "59" : "599");
       }},
      {"117 146 180 220", "2 points", fixedPoints("2")},
      {"166", "3 points", fixedPoints("3")},
      {"119 120 140", "5 points", fixedPoints("5")},
      // The New England QSO Party: a digital QSO, RTTY included, counts as
      // CW (https://neqp.org/faq, 2024).
      {"126", "phone 1, CW and digital 2, reports by mode",
       [](Ctx& c) {
         if (c.mode() == "PH") {
           c.points("1");
           c.reports("59");
         } else if (oneOf(c.mode(), {"PSK", "DIG", "RTY", "CW"})) {
           c.points("2");
           c.reports("599");
         }
       }},
      // The Kentucky QSO Party: phone 1, CW and digital (RTTY) 2
      // (https://kyqsoparty.org/rules/).
      {"127", "phone 1, CW and digital 2, report by mode",
       [](Ctx& c) {
         if (c.mode() == "PH") {
           c.points("1");
           c.report("59");
         } else if (oneOf(c.mode(), {"CW", "RTY", "DIG"})) {
           c.points("2");
           c.report("599");
         }
       }},
      {"182", "1 point, reports by mode",
       [](Ctx& c) {
         c.points("1");
         if (oneOf(c.mode(), {"PSK", "DIG", "RTY", "CW"})) c.reports("599");
         else if (c.mode() == "PH") c.reports("59");
       }},
      // 7QP: phone 2, CW 3, every digital mode 4 (the sponsor's rules at
      // 7qp.org as https://contestcalendar.com/contestdetails.php?ref=404
      // gives them, 2026: "4 points per digital QSO").
      {"203", "phone 2, CW 3, digital 4, report by mode",
       [](Ctx& c) {
         if (c.mode() == "PH") {
           c.points("2");
           c.report("59");
         } else if (c.mode() == "CW") {
           c.points("3");
           c.report("599");
         } else if (oneOf(c.mode(), {"RTY", "PSK", "DIG"})) {
           c.points("4");
           c.report("599");
         }
       }},
      {"73 144 168", "phone 1, PSK RTY CW 2",
       [](Ctx& c) { c.points(c.mode() == "PH" ? "1" : oneOf(c.mode(), {"PSK", "RTY", "CW"}) ? "2" : "0"); }},
      {"244", "phone 1, PSK DIG RTY CW 2",
       [](Ctx& c) { c.points(c.mode() == "PH" ? "1" : oneOf(c.mode(), {"PSK", "DIG", "RTY", "CW"}) ? "2" : "0"); }},
      {"270", "phone 2, PSK DIG RTY CW 4",
       [](Ctx& c) { c.points(c.mode() == "PH" ? "2" : oneOf(c.mode(), {"PSK", "DIG", "RTY", "CW"}) ? "4" : "0"); }},
      // QCWA QSO Party: digital QSOs score as CW (http://www.qcwa.org/2013qso-party.htm).
      {"266", "phone 1, PSK DIG RTY CW 2",
       [](Ctx& c) { c.points(c.mode() == "PH" ? "1" : oneOf(c.mode(), {"PSK", "DIG", "RTY", "CW"}) ? "2" : "0"); }},
      // The Hawaii QSO Party: phone 2, CW and digital 3 on 160 to 10 m
      // (https://www.hawaiiqsoparty.org/rules-page/); other bands and modes
      // keep the points.
      {"55", "phone 2, CW and digital 3 on 160 to 10 m",
       [](Ctx& c) {
         const std::string v = ByMode{{"2", "3", "3", "3", "3", ""}}.of(c.mode());
         if (!v.empty() && oneOf(c.band(), {"160m", "80m", "40m", "20m", "15m", "10m"})) c.points(v);
         // Both reports of the mode (59 for a voice mode, 599 for CW and digital).
         const std::string r = defaultReport(c.m.Mode.text());
         if (!r.empty()) c.reports(r.c_str());
         c.m.DefReport.setCaption(c.m.Report.text());
       }},
      {"141", "points by VHF band, report by mode",
       [](Ctx& c) {
         c.points(c.band() == "144" ? "2" : c.band() == "432" ? "8" : "20");
         if (c.mode() == "PH") c.report("59");
         else if (c.mode() == "CW") c.report("599");
         c.m.DefReport.setCaption(c.m.Report.text());
         c.m.RXSer.setText(c.m.Report.text());
       }},
      {"269", "points by VHF band",
       [](Ctx& c) { c.points(c.band() == "144" ? "1" : oneOf(c.band(), {"222", "432"}) ? "2" : "0"); }},
      {"156", "points by VHF band, report by mode",
       [](Ctx& c) {
         c.points(c.band() == "222" ? "3" : c.band() == "432" ? "10" : "1");
         c.report(c.mode() == "PH" ? "59" : "599");
         c.m.DefReport.setCaption(c.m.Report.text());
       }},
      {"157", "points by HF band",
       [](Ctx& c) {
         c.points(oneOf(c.band(), {"80m", "10m"}) ? "2" : oneOf(c.band(), {"40m", "15m", "20m"}) ? "1" : "0");
       }},
      {"152 153", "CW forced", [](Ctx& c) { c.forceMode("CW"); }},
  };
  return rows;
}

// The late rules, tried after the report defaults.
const std::vector<Row>& lateRules() {
  static const std::vector<Row> rows = {
      {"188", "1 point", fixedPoints("1")},
      {"224", "2 points", fixedPoints("2")},
      {"178", "3 points", fixedPoints("3")},
      {"152 153 159", "2 points", fixedPoints("2")},
      {"151", "points by own country",
       [](Ctx& c) { c.points(oneOf(c.st.StationSetup[15], {"UA", "UA9", "UA2"}) ? "1" : "10"); }},
      {"137 216", "5 points", fixedPoints("5")},
      {"114 150 161 198", "1 point", fixedPoints("1")},
      {"115 129", "3 points", fixedPoints("3")},
      {"91", "1 point, CW forced", pointsAndMode("1", "CW")},
      // The received report is left to be typed, unless the default report
      // is ticked: then the box keeps the default, since the call's Enter
      // passes over it and the save requires it.
      {"99 104", "no points, received report empty unless the default is ticked",
       [](Ctx& c) {
         c.points(" ");
         if (!c.m.DefReport.ticked()) c.m.RXSer.setText("");
       }},
      {"85 86", "points left as they are", [](Ctx&) {}},
      {"77 79", "3 points", fixedPoints("3")},
      // The Maryland-DC QSO Party: "3 points per CW QSO, 1 point per phone
      // QSO", whatever the class the worked station sends
      // (https://contestcalendar.com/contestdetails.php?ref=86, 2024).
      {"65", "phone 1, CW 3", [](Ctx& c) { c.points(scoring::isPhoneMode(c.mode()) ? "1" : "3"); }},
      {"51 92", "1 point", fixedPoints("1")},
      {"31 64", "10 points", fixedPoints("10")},
      {"106 107 130 209", "1 point", fixedPoints("1")},
      {"133", "5 points", fixedPoints("5")},
      {"131 132", "3 points", fixedPoints("3")},
      {"62 63 80 105 108 136 154 155 184", "1 point", fixedPoints("1")},
      // The DIE Contest: an island station scores 2 a QSO, as the received
      // serial's Enter gives, and no QSO scores 1
      // (http://www.sk3bg.se/contest/diec.htm).
      {"142", "2 points", fixedPoints("2")},
      // 66: the HSC CW Contest's non-member points (https://hsc.lima-city.de/en/contests.html).
      {"66 100", "2 points", fixedPoints("2")},
      {"81", "points by band, report by mode",
       [](Ctx& c) {
         static const std::vector<std::pair<std::string_view, const char*>> byBand = {
             {"160m", "20"}, {"80m", "10"}, {"40m", "5"}, {"20m", "1"}, {"15m", "2"}, {"10m", "3"}};
         for (const auto& [band, pts] : byBand)
           if (band == c.band()) c.points(pts);
         if (c.mode() == "PH") c.report("59");
         else if (c.mode() == "CW") c.report("599");
       }},
  };
  return rows;
}

bool digitalOrCw(std::string_view mode) { return oneOf(mode, {"CW", "RTY", "PSK", "DIG"}); }

// The reports and forced modes a points row sets after the points, by the
// mode the row began with.
using Extras = void (*)(Ctx&, const std::string& mode);

void reportsWithTV(Ctx& c, const std::string& mode) {
  if (oneOf(mode, {"STV", "PH", "SSB", "FM", "AM"})) c.report("59");
  else if (oneOf(mode, {"PSK", "RTY", "DIG", "CW", "P31", "P63"})) c.report("599");
  else if (mode == "ATV") c.report("P5");
}
void rttyPskReport(Ctx& c, const std::string& mode) {
  if (mode == "RTY" || mode == "PSK") c.report("599");
}
void reportsDigitalForced(Ctx& c, const std::string& mode) {
  if (mode == "PH") c.report("59");
  else if (mode == "CW") c.report("599");
  else if (oneOf(mode, {"RTY", "PSK", "DIG"})) {
    c.forceMode("DIG");
    c.report("599");
  }
}
// The Delaware QSO Party: a station outside Delaware scores 10 a phone QSO
// and 20 a CW or digital one (https://www.fsarc.org/qsoparty/rules-2022.htm).
void reportsDigitalForcedOutsideDelaware(Ctx& c, const std::string& mode) {
  reportsDigitalForced(c, mode);
  if (c.st.StationSetup[kStationState] == "DE") return;
  const std::string outside = ByMode{{"10", "20", "20", "20", "20", ""}}.of(mode);
  if (!outside.empty()) c.points(outside);
}
void digitalOrCwReport(Ctx& c, const std::string& mode) {
  if (digitalOrCw(mode)) c.report("599");
}
void phoneOrCwReport(Ctx& c, const std::string& mode) {
  if (mode == "PH") c.report("59");
  else if (mode == "CW") c.report("599");
}
void rttyReport(Ctx& c, const std::string& mode) {
  if (mode == "RTY") c.report("599");
}
void digitalReportLowBandsDouble(Ctx& c, const std::string& mode) {
  if (digitalOrCw(mode)) c.report("599");
  if (c.band() == "80m" || c.band() == "160m") c.points(text::formatNumber(2.0 * text::valInt(c.m.Points.text())));
}
void phoneOrDigitalReport(Ctx& c, const std::string& mode) {
  if (mode == "PH") c.report("59");
  else if (digitalOrCw(mode)) c.report("599");
}
void report59OrDigital(Ctx& c, const std::string& mode) {
  c.report("59");
  if (digitalOrCw(mode)) c.report("599");
}
void cwReport(Ctx& c, const std::string& mode) {
  if (mode == "CW") c.report("599");
}

struct PointsRow {
  ContestSet contests;
  const char* name;            // what the row does
  ByMode points;               // "" where the row decides otherwise
  const char* band = nullptr;  // the band the row sets before the points
  Extras extras = nullptr;     // what the row sets after the points
};

// Points of the next QSO by contest and mode: PH, CW, RTY, PSK, DIG, other.
const std::vector<PointsRow>& pointsRows() {
  static const std::vector<PointsRow> rows = {
      // The New Jersey QSO Party: CW and digital 2, phone 1
      // (https://sites.google.com/view/bcrc-k2td/nj-qp/rules).
      {"01 23 25 29 38 49 94 95 109 116 158 163 179 201 218 235", "phone 1, CW and digital 2",
       {{"1", "2", "2", "2", "2", "0"}}},
      // The Minnesota QSO Party: phone 1, CW and digital 2 (the sponsor's
      // rules of 2002, http://www.sk3bg.se/contest/text/mnqp.txt: "1 QSO
      // point for SSB ..., 2 QSO points for CW/RTTY"; of 2008: "Digital
      // modes count as CW").
      {"37", "phone 1, CW and digital 2", {{"1", "2", "2", "2", "2", "0"}}},
      {"02", "10m, phone 2, CW 4", {{"2", "4", "0", "0", "0", "0"}}, "10m"},
      {"03", "160m, CW by own country", {{"0", "", "0", "0", "0", "0"}}, "160m"},
      {"04 16 93 262", "2 points", {{"2", "2", "2", "2", "2", "2"}}},
      {"06", "phone 1, other modes 2", {{"1", "2", "2", "2", "2", "2"}}},
      {"07 08 148", "100 points", {{"100", "100", "100", "100", "100", "100"}}},
      {"09 206", "no points, reports by mode", {{"0", "0", "0", "0", "0", "0"}}, nullptr, reportsWithTV},
      {"10 197", "RTTY and PSK 1", {{"0", "0", "1", "1", "0", "0"}}, nullptr, rttyPskReport},
      {"12 15 24 183 189", "3 points", {{"3", "3", "3", "3", "3", "3"}}},
      {"13 14 17 40 47 52 53 57 58 67 70 74 83 89 128 194", "1 point", {{"1", "1", "1", "1", "1", "1"}}},
      // The Maine QSO Party: 1 point whatever the mode until the received
      // place is known; the save gives a Maine county 2
      // (http://www.ws1sm.com/MEQP.html).
      {"59", "1 point, a Maine county 2 at the save", {{"1", "1", "1", "1", "1", "1"}}},
      {"18", "phone 1, CW and digital 2 (outside Delaware 10 and 20), digital forced",
       {{"1", "2", "2", "2", "2", "0"}}, nullptr, reportsDigitalForcedOutsideDelaware},
      {"250", "phone 1, CW and digital 2, digital forced", {{"1", "2", "2", "2", "2", "0"}}, nullptr,
       reportsDigitalForced},
      {"19", "no points, CW and digital report", {{"0", "0", "0", "0", "0", "0"}}, nullptr, digitalOrCwReport},
      {"21", "phone 2, CW 3", {{"2", "3", "0", "0", "0", "0"}}, nullptr, phoneOrCwReport},
      {"22 26 30 196", "phone 2, CW 3", {{"2", "3", "0", "0", "0", "0"}}},
      {"27 32 33 35 36 56 60 90 96", "phone 1, CW and digital 2, report by mode", {{"1", "2", "2", "2", "2", "0"}},
       nullptr, digitalOrCwReport},
      // The Tennessee QSO Party: 3 points whatever the mode (https://tnqp.org/rules/).
      {"28", "3 points", {{"3", "3", "3", "3", "3", "3"}}},
      {"34 68 261", "phone 1, CW 2", {{"1", "2", "0", "0", "0", "0"}}},
      {"39 41", "3 points, RTTY report", {{"3", "3", "3", "3", "3", "3"}}, nullptr, rttyReport},
      {"44 202", "CW 1", {{"0", "1", "0", "0", "0", "0"}}},
      {"46 50 84 124", "points by band", {{"", "", "", "", "", ""}}},
      // The Louisiana QSO Party: phone 2, CW and digital 4 ("four points for
      // each two-way CW / Digital QSO", http://qsl.net/w5yl/html/rules.html;
      // the Louisiana Contest Club's rules of 2025 keep CW/Digital one class,
      // digital including RTTY, https://laqp.louisianacontestclub.org/laqso-rules-htm).
      {"48", "phone 2, CW and digital 4", {{"2", "4", "4", "4", "4", "0"}}},
      {"54", "phone 1, CW and digital 2, other modes by phone", {{"1", "2", "2", "2", "2", ""}}},
      {"61", "phone 1, CW and digital 2, double on 80m and 160m", {{"1", "2", "2", "2", "2", "0"}}, nullptr,
       digitalReportLowBandsDouble},
      {"75", "phone 2, CW and digital 3", {{"2", "3", "3", "3", "3", "0"}}, nullptr, phoneOrDigitalReport},
      // The South Dakota QSO Party: phone 1, CW and digital 2
      // (https://sdqsoparty.com/, 2018 and 2023).
      {"76", "phone 1, CW and digital 2", {{"1", "2", "2", "2", "2", "1"}}},
      {"82", "5 points", {{"5", "5", "5", "5", "5", "5"}}},
      {"87", "phone 1, CW and digital 2", {{"1", "2", "2", "2", "2", "1"}}, nullptr, report59OrDigital},
      {"97", "points left blank", {{" ", " ", " ", " ", " ", " "}}},
      {"98", "1 point", {{"1", "1", "1", "1", "1", "1"}}},
      // The Washington Salmon Run: phone 2, CW 4 (https://salmonrun.wwdxc.org/rules/);
      // a digital QSO keeps the 3 it had, the current rules having no digital mode.
      {"111", "phone 2, CW 4, DIG 3", {{"2", "4", "0", "0", "3", "0"}}},
      {"112", "CW 25", {{"0", "25", "0", "0", "0", "0"}}},
      {"113", "CW 2, other modes 1", {{"1", "2", "1", "1", "1", "1"}}},
      // The Oklahoma QSO Party: phone 2, CW and every digital mode 3
      // (http://okdxa.org/web/html/rules10.htm).
      {"149", "phone 2, CW and digital 3", {{"2", "3", "3", "3", "3", "0"}}},
      {"174", "phone and CW 1", {{"1", "1", "0", "0", "0", "0"}}, nullptr, cwReport},
      {"204", "CW and digital 2, phone by band", {{"", "2", "2", "2", "2", ""}}, nullptr, phoneOrDigitalReport},
      {"234", "phone 1, CW 2", {{"1", "2", "0", "0", "0", "0"}}, nullptr, phoneOrCwReport},
      {"243", "phone 1, CW and digital 3, other modes 1", {{"1", "2", "3", "3", "3", "1"}}, nullptr,
       report59OrDigital},
      {"254", "phone and CW 1", {{"1", "1", "0", "0", "0", "0"}}},
  };
  return rows;
}

// The points a row leaves open: by band, by own country, or by the mode's family.
std::string openPoints(Ctx& c, std::string_view cn, const std::string& mode) {
  const std::string band = c.band();
  if (cn == "46") return oneOf(band, {"50", "70", "144"}) ? "1" : oneOf(band, {"222", "432"}) ? "2" : "4";
  if (cn == "50") return oneOf(band, {"40m", "80m", "160m"}) ? "2" : "1";
  if (cn == "84")
    return oneOf(band, {"50", "144"}) ? "1" : oneOf(band, {"222", "432"}) ? "2" : oneOf(band, {"903", "1296"}) ? "4" : "8";
  if (cn == "124") return oneOf(band, {"6m", "160m"}) ? "2" : "1";
  if (cn == "03") return oneOf(c.st.StationSetup[15], {"W", "VE"}) ? "2" : "5";
  if (cn == "54") return oneOf(mode, {"SSB", "AM", "FM"}) ? "1" : "0";
  if (cn == "204") return oneOf(band, {"40m", "80m", "160m"}) ? "2" : "1";
  return "0";
}

// The contests whose rules allow no voice mode: a voice mode word typed in
// the call field is refused there, and the log stays in the contest's mode.
struct NoVoiceRow {
  ContestSet contests;
  const char* name;  // what the contest allows
};
const std::vector<NoVoiceRow>& noVoiceRows() {
  static const std::vector<NoVoiceRow> rows = {
      // The ARRL RTTY Roundup: RTTY and the digital modes only
      // (http://www.arrl.org/contests/forms/rtty.rls.html); the other RTTY
      // contests and the digital ones likewise.
      {"10 165 180 197 207 210 211 214 220 221 249 264", "RTTY and digital only"},
      // The EPC contests are BPSK63 only
      // (https://www.nj2x.com/2011/12/2st-epc-ukraine-dx-contest-this-weekend.html).
      {"119 120 121 143 215 237 256", "PSK only"},
      // The KCJ Top Band Contest (http://www.on4ya.be/kcj-topband-contest-cw-160/),
      // the WWSA (https://www.edr.dk/wwsa-gacw-contest-rules/) and the All
      // Austrian 160m Contest: CW only.
      {"172 183 202", "CW only"},
  };
  return rows;
}

}  // namespace

bool voiceModeRefused(std::string_view contest, std::string_view mode) {
  if (!scoring::isPhoneMode(mode)) return false;
  for (const NoVoiceRow& r : noVoiceRows())
    if (r.contests.has(contest)) return true;
  return false;
}

std::string defaultReport(std::string_view mode) {
  if (oneOf(mode, {"PH", "AM", "FM", "SSB", "ATV"})) return "59";
  if (oneOf(mode, {"CW", "PSK", "DIG", "RTY", "P31", "P63", "SAT", "HS"})) return "599";
  return "";
}

bool inGeneralModeSet(std::string_view mode) {
  return oneOf(mode, {"SAT", "STV", "ATV", "P63", "AM", "P31", "HS", "SSB", "FM", "PH", "DIG", "PSK", "RTY", "CW"});
}

bool is228SubMode(std::string_view mode) {
  // "AM" is offered by the contest's list beside "AMT" and stays a sub-mode.
  return oneOf(mode, {"TH", "PT", "AMT", "AM", "AX", "DO", "HE", "JA", "JC", "JM", "CO", "P63", "JB", "MF", "PSK",
                      "RM", "P31", "OL", "RTY", "STV"});
}

bool is233SubMode(std::string_view mode) { return oneOf(mode, {"B12", "Q63", "B63", "Q31", "B31"}); }

std::vector<NamedRow> modeRuleRows() {
  std::vector<NamedRow> out;
  for (const Row& r : earlyRules()) out.push_back({"mode: before the reports", r.name, r.contests});
  for (const Row& r : lateRules()) out.push_back({"mode: after the reports", r.name, r.contests});
  for (const PointsRow& r : pointsRows()) out.push_back({"mode: points by mode", r.name, r.contests});
  for (const NoVoiceRow& r : noVoiceRows()) out.push_back({"mode: voice mode words refused", r.name, r.contests});
  return out;
}

bool Entry::modeEarlyRules() {
  Ctx c{mf(), app.st};
  for (const auto& r : earlyRules())
    if (r.contests.has(cn())) {
      r.run(c);
      return !ContestSet("152 153").has(cn());
    }
  return false;
}

bool Entry::modeLateRules() {
  Ctx c{mf(), app.st};
  for (const auto& r : lateRules())
    if (r.contests.has(cn())) {
      r.run(c);
      return true;
    }
  return false;
}

void Entry::modePointsTable() {
  Ctx c{mf(), app.st};
  for (const auto& r : pointsRows()) {
    if (!r.contests.has(cn())) continue;
    if (r.band) c.m.Band.setText(r.band);
    const std::string mode = c.mode();
    std::string pts = r.points.of(mode);
    c.points(pts.empty() ? openPoints(c, cn(), mode) : pts);
    if (r.extras) r.extras(c, mode);
    return;
  }
}

// The contests whose exchange sends no report (a grid, or a serial and a
// location): there the report box stays as the layout left it, so no report
// is shown that no line sends.
constexpr ContestSet kNoReportSent = "01 05 38 65 80 84 106 107 109 209 269";

void Entry::ModeClick() {
  MainForm& m = mf();
  State& st = app.st;
  if (st.LogLoaded != 1) return;
  // The mode's report in the report box (and the received one while the
  // default report is ticked), but not where the exchange sends none.
  auto putModeReport = [&] {
    const std::string r = defaultReport(m.Mode.text());
    if (r.empty() || kNoReportSent.has(cn())) return false;
    m.Report.setText(r);
    if (m.DefReport.ticked()) m.RXSer.setText(r);
    return true;
  };
  focusIfCan(m.CallSign);
  if (std::string r = defaultReport(m.Mode.text()); !r.empty()) m.DefReport.setCaption(r);
  if (ContestSet("228 233").has(cn())) {
    Mode2();
    return;
  }
  if (cn() == "195") {
    const std::string b = m.Band.text();
    m.Points.setText(b == "80m" || b == "160m" ? "2" : b == "20m" ? "3" : b == "15m" || b == "10m" ? "5" : "1");
  } else if (modeEarlyRules()) {
    // The points are the row's; the report still follows the mode the row
    // leaves, as a reopened log of the same mode offers it.
    if (putModeReport()) m.DefReport.setCaption(m.Report.text());
    return;
  }
  putModeReport();
  if (cn() == "05") {
    m.Points.setText(m.Band.text() == "144" ? "2" : "1");
    return;
  }
  if (ContestSet("72 101 219 226 227 231 232 236 239 240 241 242 245 246 247 248 252 255 258").has(cn())) {
    m.Points.setText("1");
    return;
  }
  if (cn() == "195") return;
  m.DefReport.setCaption(m.Report.text());
  if (m.DefReport.ticked() && !ContestSet("01 04 06 17 22 109").has(cn())) m.RXSer.setText(m.Report.text());
  if (modeLateRules()) return;
  if (!m.mColor.checked()) m.Label6.setBackColor(plat::colour::lightCyan);
  m.Points.setText("0");
  modePointsTable();
}

void Entry::Mode2() {
  MainForm& m = mf();
  if (cn() == "228") {
    if (!is228SubMode(m.Mode.text())) m.Mode.setText("RTY");
    m.Points.setText("1");
    m.Report.setText("599");
    if (m.DefReport.ticked()) m.RXSer.setText("599");
  } else if (cn() == "233") {
    if (!is233SubMode(m.Mode.text())) m.Mode.setText("B31");
    m.RXSer.setText("");
    m.Points.setText("1");
  }
}

void Entry::ModeChange() {
  MainForm& m = mf();
  auto keep = [&](std::initializer_list<std::string_view> stays, const char* replacement) {
    if (!oneOf(m.Mode.text(), stays)) m.Mode.setText(replacement);
    ModeClick();
  };
  const std::string t = m.Mode.text();
  if (ContestSet("233 228").has(cn())) {
    Mode2();
  } else if (cn() == "229") {
    // "SA" is the contest's satellite mode, offered by its list.
    keep({"CW", "DI", "TV", "PH", "SA"}, "PH");
  } else if (cn() == "254") {
    keep({"PH", "CW"}, "PH");
  } else if (ContestSet("186 122").has(cn())) {
    if (t == "SSB") m.Mode.setText("PH");
    const std::string now = m.Mode.text();
    if (now == "PH") {
      m.Report.setText("59");
      m.RXSer.setText("59");
      m.Points.setText("1");
    } else if (oneOf(now, {"PSK", "DIG", "CW", "RTY"})) {
      m.Report.setText("599");
      m.RXSer.setText("599");
      m.Points.setText("2");
    }
  } else if (cn() == "270") {
    if (t == "PH") {
      m.Report.setText("59");
      m.RXSer.setText("59");
      m.Points.setText("2");
    } else if (oneOf(t, {"PSK", "DIG", "CW", "RTY"})) {
      m.Report.setText("599");
      m.RXSer.setText("599");
      m.Points.setText("4");
    }
  } else if (cn() == "259") {
    keep({"HS"}, "HS");
  } else if (cn() == "269") {
    keep({"FM"}, "FM");
  } else if (cn() == "239") {
    keep({"DG", "CW", "DIG", "PH"}, "PH");
  } else if (cn() == "111") {
    if (t == "PSK" || t == "RTY") m.Mode.setText("DIG");
    ModeClick();
  } else if (cn() == "255") {
    keep({"AM", "PSK", "FM", "RTY", "CW", "SSB"}, "SSB");
  } else if (cn() == "124") {
    keep({"P63", "P31"}, "P31");
  } else {
    if (!inGeneralModeSet(t)) m.Mode.setText("CW");
    ModeClick();
  }
}

void Entry::ModeLostFocus() {
  MainForm& m = mf();
  auto keep = [&](std::initializer_list<std::string_view> stays, const char* replacement) {
    if (!oneOf(m.Mode.text(), stays)) m.Mode.setText(replacement);
  };
  if (cn() == "229") return keep({"CW", "DI", "TV", "PH", "SA"}, "PH");
  if (cn() == "239") return keep({"CW", "DG", "DIG", "PH"}, "PH");
  if (cn() == "02") {
    m.Band.setText("10m");
    if (scoring::isPhoneMode(m.Mode.text())) m.Points.setText("2");
    else if (m.Mode.text() == "CW") m.Points.setText("4");
  }
  if (cn() == "111") {
    const std::string t = m.Mode.text();
    if (scoring::isPhoneMode(t)) m.Points.setText("2");
    else if (t == "CW") m.Points.setText("4");
    else if (t == "DIG") m.Points.setText("3");
  }
  if (cn() == "124") return keep({"P63", "P31"}, "P31");
  if (cn() == "270") {
    m.Points.setText("2");
    m.Report.setText("59");
    m.RXSer.setText("59");
    if (oneOf(m.Mode.text(), {"PSK", "DIG", "RTY", "CW"})) {
      m.Points.setText("4");
      m.Report.setText("599");
      m.RXSer.setText("599");
    }
    return;
  }
  if (cn() == "269") return keep({"FM"}, "FM");
  if (cn() == "228") {
    if (!is228SubMode(m.Mode.text())) m.Mode.setText("RTY");
    return;
  }
  if (cn() == "233") return keep({"B12", "Q63", "B63", "Q31", "B31"}, "B31");
  if (cn() == "255") {
    keep({"AM", "SSB", "PSK", "FM", "RTY", "CW"}, "SSB");
    ModeClick();
    return;
  }
  if (!inGeneralModeSet(m.Mode.text())) m.Mode.setText("CW");
}

}  // namespace tov::entry
