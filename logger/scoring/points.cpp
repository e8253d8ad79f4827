// The points of the QSO being entered by the rules of the current contest
// (GetQSOPoints) and the contest points routines it hands work to. Every
// rule is a decision list: the first line that holds gives the points.
// Comparisons are exact and case-sensitive ("40M" is not "40m", "8" is not
// "08"); numeric tests take the leading number of a text.
#include "logger/scoring/points.h"

#include <stdexcept>
#include <string>

#include "logger/core/app.h"
#include "logger/core/state.h"
#include "logger/lookup/call_areas.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/helvetia.h"
#include "logger/scoring/phone_modes.h"
#include "logger/scoring/scoring.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::scoring {

namespace {

using text::endsWith;
using text::startsWith;

// What every rule reads: the boxes of the main window, the look-up's state
// and the own station.
struct Ctx {
  App& app;
  MainForm& m;
  lookup::Lookup& lk;
  std::string call;      // the worked call
  std::string own;       // the own entity prefix, unmarked
  std::string M;         // the own entity prefix with the "!" mark where the table has one
  std::string dxserIn;   // the DXser box as it was on entry
  std::string zone;      // the own ITU zone

  bool same() const { return lk.CallContinent == lk.OwnContinent; }
  bool other() const { return !same(); }
  std::string band() const { return m.Band.text(); }
  bool bandIs(const char* list) const { return isWordOf(band(), list); }
  std::string exchange() const { return m.Exchange.text(); }
  std::string& prefix() const { return lk.CallPrefix; }
  void set(int points) const { m.Points.setText(std::to_string(points)); }
};

Ctx context(App& app, const std::string& call) {
  MainForm& m = app.main();
  Ctx c{app, m, app.mod<lookup::Lookup>(), call, app.st.StationSetup[kStationPrefix], {}, m.DXser.text(),
        app.st.StationSetup[kStationITUZone]};
  c.M = isWordOf(c.own, kMarkedPrefixes) ? c.own + "!" : c.own;
  return c;
}

// A value by band: `low` on "160m", "80m", "40m", `high` on the others.
int lowHigh(const Ctx& c, int low, int high) { return c.bandIs("160m 80m 40m") ? low : high; }

// ---- table A: the entity from DXPrefixMark ----------------------------------

void cqww15(Ctx& c) {
  if (c.M == c.lk.DXPrefixMark) return c.set(0);
  if (c.same() && c.lk.OwnContinent == "NA" && text::val(c.lk.CallCQZone) <= 9) return c.set(2);
  if (c.same() && c.lk.OwnContinent != "NA") return c.set(1);
  c.set(3);
}
void cqwwRtty189(Ctx& c) {
  if (c.other()) return c.set(3);
  if (c.m.DXser.text() != c.own) return c.set(2);
  c.set(1);
}
void wwsa183(Ctx& c) {
  if (c.M == c.lk.DXPrefixMark) return c.set(0);
  if (c.same()) return c.set(1);
  if (c.lk.CallContinent == "SA") return c.set(5);
  c.set(3);
}
void russianDX79(Ctx& c) {
  if (isWordOf(c.dxserIn, "UA2 UA UA9")) return c.set(10);
  if (c.other()) return c.set(5);
  if (c.M != c.dxserIn) return c.set(3);
  c.set(2);
}
void russianDigital(Ctx& c) { c.set(c.other() ? 10 : 5); }

// ---- table B ------------------------------------------------------------------

void rac(Ctx& c) {
  if (startsWith(c.call, "V") && endsWith(c.call, "RAC")) return c.set(20);
  c.set(c.prefix() == "VE" ? 10 : 2);
}
// A station of the own country 1 ("local contacts ... with fellow
// countrymen"), a foreign one 2, Alaska and Hawaii counting as countries of
// their own (the Six Club's rules, http://www.qsl.net/ve2pij/6clubjuly.html).
// The worked entity comes from DXPrefixMark, which the look-up sets to the
// entity prefix of the call: the grid box holds the grid alone.
void sixClub45(Ctx& c) { c.set(c.M == c.lk.DXPrefixMark ? 1 : 2); }
// A Serbian (YU/YT) station 10 (1 between two Serbian stations), a station
// of another continent 4, of the own continent 2, of the own country 1 (the
// SRJ's rules as published for 2020 at
// https://nrrlcontest.no/index.php/international/european/229-yu-dx-contest/264-yu-dx-contest.html,
// the same for 2023 at https://www.on4ya.be/yu-dx-contest-cwssb-8040201510/).
// The worked entity comes from DXPrefixMark, which the look-up sets to the
// entity prefix of the call in this contest.
void yuDX52(Ctx& c) {
  std::string worked = c.lk.DXPrefixMark;
  if (endsWith(worked, "!")) worked.pop_back();
  if (worked == "YU") return c.set(c.own == "YU" ? 1 : 10);
  if (worked == c.own) return c.set(1);
  c.set(c.same() ? 2 : 4);
}
// The own country 2, another country of the own continent 3, another
// continent 4, times 3 on 160 and 80 m and 2 on 40 m (the GC Contest
// Committee's rules for 2015, http://mailman.qth.net/pipermail/sfdxa/2015-March/011016.html,
// the same in the 2017 rules as summarised at
// https://www.darc.de/der-club/referate/conteste/darc-contestkalender/regeln/yuri-gagarin-dx-contest/):
// "QSO with own <P-150-C> country count 2 points", whatever the ITU zones.
// The worked entity comes from DXPrefixMark, which the look-up sets to the
// entity prefix of the call in this contest.
void gagarin70(Ctx& c) {
  // Rows: own country, another country on the same continent, another
  // continent; columns: "160m"/"80m", "40m", the other bands.
  static constexpr int table[3][3] = {{6, 4, 2}, {9, 6, 3}, {12, 8, 4}};
  std::string worked = c.lk.DXPrefixMark;
  if (endsWith(worked, "!")) worked.pop_back();
  const int row = worked == c.own ? 0 : (c.same() ? 1 : 2);
  const int col = c.bandIs("160m 80m") ? 0 : (c.band() == "40m" ? 1 : 2);
  c.set(table[row][col]);
}
void iaru13(Ctx& c) {
  const std::string x = c.exchange();
  if (text::val(x) == 0) return c.set(1);
  if (x != c.zone) return c.set(c.same() ? 3 : 5);
  c.set(1);
}
void wpx14(Ctx& c) { c.app.mod<Scoring>().get14Points(c.call); }
void cq160(Ctx& c) {
  if (c.M == c.exchange()) return c.set(2);
  c.set(c.same() ? 5 : 10);
}
// CQ 160: "Maritime mobile contacts count 5 points", whatever the ship's
// home country (https://www.qsl.net/yt1dz/contests_files/htmlrules/cqww160.html;
// "mit /MM Stationen 5 Punkte" in the 2025 summary,
// http://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/cq-ww-160m-contest);
// every other QSO scores by country and continent.
void cqWw160(Ctx& c) {
  if (endsWith(c.call, "/MM")) return c.set(5);
  cq160(c);
}
void sartg221(Ctx& c) {
  if (c.own == c.prefix()) return c.set(5);
  c.set(c.same() ? 10 : 15);
}
void naqp17(Ctx& c) {
  if (c.lk.CallContinent == "NA") c.lk.NAMultFlag = 1;
  if (isWordOf(c.exchange(), "KL7 KH6")) c.lk.CallContinent.clear();
}
void spDX24(Ctx& c) {
  if (c.own != "SP") return c.set(c.prefix() == "SP" ? 3 : 0);
  if (c.prefix() == "SP") return c.set(0);
  c.set(c.same() ? 1 : 3);
}
// Own country 0, any Italian station (I, IS0) 10, then 1 on the own
// continent and 3 on another (the ARI's rules, as published at
// http://www.dxcoffee.com/eng/2017/this-weekend-ari-international-dx-contest-3/).
void ari39(Ctx& c) {
  if (c.M == c.exchange()) return c.set(0);
  if (isWordOf(c.prefix(), "I IS IS0") || startsWith(c.call, "IS0") || startsWith(c.call, "IM0")) return c.set(10);
  c.set(c.same() ? 1 : 3);
}
// A Romanian station 8 (0 between two Romanian stations), a station of
// another continent 4, of the own continent 2, of the own country 1 (the
// FRR's rules, http://www.hamradio.ro/media%5Cfiles%5Creg%5CYODX_HF_2008.htm).
void yoDX40(Ctx& c) {
  if (c.prefix() == "YO") return c.set(c.M != "YO" ? 8 : 0);
  if (c.own != c.prefix()) return c.set(c.same() ? 2 : 4);
  c.set(1);
}
void helvetia41(Ctx& c) { c.app.mod<Scoring>().get41Points(c.call); }
// LZ DX: a QSO with an LZ station 10 (1 between two LZ stations), with
// another continent 3, with the own continent 1 (the BFRA's rules,
// http://lzdx.bfra.bg/rulesen.html). The continents alone decide, so the
// rule runs before the zone reaches the Exchange box.
void lzDX43(Ctx& c) {
  if (startsWith(c.call, "LZ")) return c.set(c.own == "LZ" ? 1 : 10);
  c.set(c.other() ? 3 : 1);
}
void croatian53(Ctx& c) {
  if (c.dxserIn == "9A") return c.set(lowHigh(c, 10, 6));
  if (c.other()) return c.set(lowHigh(c, 6, 3));
  c.set(lowHigh(c, 2, 1));
}
// Baltic stations: Europe 1, elsewhere 2; Europeans: ES, YL, LY 10, others 1;
// outside Europe: ES, YL, LY 20, others 1. QSOs with Russia and Belarus are
// not counted (the LRSF's rules, https://www.lrsf.lt/en/balticcontestrules/).
// Russia and Belarus by the ITU's call sign series: R and UA-UI for Russia,
// EU-EW for Belarus.
bool russiaOrBelarus(const std::string& call) {
  if (startsWith(call, "R")) return true;
  return call.size() >= 2 && isWordOf(call.substr(0, 2), "UA UB UC UD UE UF UG UH UI EU EV EW");
}
void baltic57(Ctx& c) {
  if (russiaOrBelarus(c.call)) return c.set(0);
  if (isWordOf(c.own, "LY ES YL")) return c.set(c.other() ? 2 : 1);
  if (startsWith(c.call, "ES") || startsWith(c.call, "YL") || startsWith(c.call, "LY"))
    return c.set(c.lk.OwnContinent == "EU" ? 10 : 20);
  c.set(1);
}
// A QSO between two stations outside Oceania scores nothing; any other keeps
// its band points (the Oceania DX Contest's rules,
// http://www.oceaniadxcontest.com/Rules/rules.html: stations outside Oceania
// work Oceania stations only).
void oceania81(Ctx& c) {
  if (!c.lk.OwnContinent.empty() && c.lk.OwnContinent != "OC" && c.lk.CallContinent != "OC") c.set(0);
}
void marac62(Ctx& c) {
  if (endsWith(c.call, "/M")) return c.set(15);
  if (c.exchange() == "DX" && c.own == "W") return c.set(5);
  c.set(1);
}
void toec63(Ctx& c) {
  if (endsWith(c.app.st.StationSetup[kStationCall], "/M")) return c.set(3);
  if (endsWith(c.call, "/M")) return c.set(3);
  c.set(c.other() ? 3 : 1);
}
void venezuela67(Ctx& c) {
  if (c.other()) return c.set(5);
  c.set(c.M != c.exchange() ? 3 : 1);
}
void colombia74(Ctx& c) {
  if (c.dxserIn == "HK") return c.set(5);
  if (c.other()) return c.set(3);
  c.set(c.M == c.dxserIn ? 0 : 1);
}
void dxColombia194(Ctx& c) { c.set(c.other() ? 2 : 1); }
// OK-OM DX Contest: a station outside OK/OM works everyone and scores 10
// with an OK/OM station, 1 in its own country, 3 in another country of its
// continent and 5 on another continent
// (https://rk-rijeka.hr/tw_feeds/okom-dx-contest-ssb/). An OK/OM station
// keeps the earlier rules: 1 in Europe, 3 elsewhere.
void okom77(Ctx& c) {
  if (isWordOf(c.own, "OL OK OM")) return c.set(c.lk.CallContinent != "EU" ? 3 : 1);
  if (isWordOf(c.prefix(), "OK OM")) return c.set(10);
  if (c.prefix() == c.own) return c.set(1);
  c.set(c.same() ? 3 : 5);
}
void cqmm78(Ctx& c) {
  if (endsWith(c.call, "/MM")) return c.set(3);
  if (c.own == c.prefix()) return c.set(1);
  if (c.bandIs("20m 15m 10m")) return c.set(c.same() ? 2 : 3);
  if (c.bandIs("80m 40m")) return c.set(c.same() ? 4 : 6);
  c.set(1);
}
void sixMeter80(Ctx& c) {
  if (c.other()) return c.set(3);
  if (c.lk.OwnContinent != "NA") return c.set(1);
  const bool workedNA = isWordOf(c.prefix(), "VE W");
  const bool ownNA = isWordOf(c.M, "VE W");
  if (!workedNA && ownNA) return c.set(3);
  if (workedNA && !ownNA) return c.set(3);
  c.set(1);
}
void czebris83(Ctx& c) { c.app.mod<Scoring>().get83Points(); }
void haDX86(Ctx& c) { c.app.mod<Scoring>().get86Points(c.call); }
void kingOfSpain89(Ctx& c) { c.app.mod<Scoring>().get89BandPoints(); }
// IARU Region 1 Field Day: QSOs "between fixed stations: 0", "/p with fixed
// EU: 2", "/p with fixed outside EU: 3", "/p with /p in EU: 4", "/p with /p
// outside EU: 6" (http://www.handrack.net/contest/canzeige.php?ID=37): a
// fixed own station scores only its QSOs with portable stations. The own
// call is portable when it ends in /P, or in -P as the station data takes
// it (the set-up refuses the slash and asks for a dash).
void fieldDay93(Ctx& c) {
  const bool portable = endsWith(c.call, "/P");
  const std::string& own = c.app.st.StationSetup[kStationCall];
  const bool ownPortable = endsWith(own, "/P") || endsWith(own, "-P");
  if (!portable && !ownPortable) return c.set(0);
  const bool both = portable && ownPortable;
  if (c.lk.CallContinent == "EU") return c.set(both ? 4 : 2);
  c.set(both ? 6 : 3);
}
// A Portuguese station (CT, CT3, CU): 5 a QSO with Portugal, 1 with any
// other; any other station: 10 a QSO with Portugal, 1 with the own
// continent, 2 with another (the REP's rules as copied at
// http://www.on4ya.be/?page_id=23677&view=topic&id=95&part=1).
void portugal98(Ctx& c) {
  const bool workedPortugal = isWordOf(c.prefix(), "CT CT3 CU");
  if (isWordOf(c.M, "CU CT3 CT!")) return c.set(workedPortugal ? 5 : 1);
  if (workedPortugal) return c.set(10);
  c.set(c.other() ? 2 : 1);
}
void qrpArci(Ctx& c) { c.set(c.other() ? 4 : 2); }
// Own country 5, another country of the own continent 10, another continent
// 15 (the CCCC's PSK31 rules, https://www.qsl.net/yt1dz/contests_files/rules/psk.txt;
// the Anatolian WW RTTY rules as posted by their manager,
// http://lists.contesting.com/archives/html/WriteLog/2002-04/msg00144.html).
// The worked entity comes from DXPrefixMark, which the look-up sets to the
// entity prefix of the call: the serial box is left for the serial.
void byEntityAndContinent(Ctx& c) {
  if (c.other()) return c.set(15);
  c.set(c.M != c.lk.DXPrefixMark ? 10 : 5);
}
// The Anatolian contest's YM stations score 200 for a station outside
// Turkey; the CCCC's rules give a YM call no points of its own.
void anatolian(Ctx& c) {
  if (c.M != "TA" && startsWith(c.call, "YM")) return c.set(200);
  byEntityAndContinent(c);
}
void scandinavian128(Ctx& c) {
  if (isWordOf(c.own, "JX JW LA LA! OH OH0 OJ0 OX OY OZ SM TF")) return c.set(c.lk.CallContinent != "EU" ? 3 : 2);
  c.set(c.bandIs("40m 80m") && c.lk.OwnContinent != "EU" ? 3 : 1);
}
void lzOpen130(Ctx& c) { c.set(1); }
// A German station: Germany 1, Europe 3, elsewhere 5; any other station
// works Germany only, 3 a QSO (the DARC's rules,
// http://www.darc.de/referate/dx/contest/wag/en/rules/).
void wag132(Ctx& c) {
  if (c.own != "DL") return c.set(3);
  if (c.other()) return c.set(5);
  c.set(c.prefix() != "DL" ? 3 : 1);
}
// Own country 1 for every station (a Ukrainian working Ukraine included),
// Ukraine 10 for the others, then 2 on the same continent and 3 elsewhere
// (http://urdxc.org/rules.php?english).
void ukrainian136(Ctx& c) {
  if (c.prefix() == c.own) return c.set(1);
  if (c.prefix() == "UR") return c.set(10);
  c.set(c.other() ? 3 : 2);
}
void agb145(Ctx& c) { c.set(c.other() ? 3 : 1); }
// A station outside Russia: 10 a QSO with Russia ("non-RU: 10 points per
// QSO with RU station"), nothing with another station outside Russia. A
// Russian station: Russia 1 on the own continent and 2 on the other
// (European and Asiatic Russia), another country 3 on the own continent and
// 5 elsewhere (the TAG/RCC rules http://rdaward.org/rdac1.htm, as summarised
// at https://contestcalendar.com/contestdetails.php?ref=94, 2025).
void rda151(Ctx& c) {
  if (!isWordOf(c.own, "UA UA2 UA9")) return c.set(isWordOf(c.prefix(), "UA UA2 UA9") ? 10 : 0);
  if (isWordOf(c.prefix(), "UA UA2 UA9")) return c.set(c.other() ? 2 : 1);
  c.set(c.other() ? 5 : 3);
}
void agcw152(Ctx& c) { c.set(c.m.DXser.text() != c.own ? 2 : 1); }
void gem184(Ctx& c) { c.set(c.prefix() != c.own ? 5 : 1); }
void grid217(Ctx& c) { c.set(c.other() ? 4 : 2); }
void jarts220(Ctx& c) { c.set(c.other() ? 3 : 2); }

// ---- table C: the contest points routines -------------------------------------

template <void (Scoring::*R)(const std::string&)>
void byCall(Ctx& c) {
  (c.app.mod<Scoring>().*R)(c.call);
}
template <void (Scoring::*R)(const std::string&)>
void byPrefix(Ctx& c) {
  const std::string p = c.prefix();
  (c.app.mod<Scoring>().*R)(p);
}
void okRtty264(Ctx& c) { c.app.mod<Scoring>().get264BandPoints(); }

struct PointsRule {
  ContestSet contests;
  const char* name;
  void (*run)(Ctx&);
};

// The rules that take the worked entity from DXPrefixMark, tried first.
const PointsRule kMarkRules[] = {
    {"15", "cq-ww-dx", cqww15},
    {"189", "cq-ww-rtty", cqwwRtty189},
    {"183", "wwsa-dx", wwsa183},
    {"79", "russian-dx", russianDX79},
    {"154 155", "russian-digital", russianDigital},
};

// The rules past the guard, in the order they are tried.
const PointsRule kRules[] = {
    {"31 64", "rac-canada", rac},
    {"45", "six-club", sixClub45},
    {"52", "yu-dx", yuDX52},
    {"70", "gagarin-country-by-band", gagarin70},
    {"13", "iaru-itu-zone", iaru13},
    {"14", "wpx", wpx14},
    {"16", "cq-160", cqWw160},
    {"224", "lotw", cq160},
    {"221", "sartg-rtty", sartg221},
    {"17", "na-qso-party-mult-flag", naqp17},
    {"24", "sp-dx", spDX24},
    {"39", "ari-dx", ari39},
    {"40", "yo-dx", yoDX40},
    {"41", "helvetia", helvetia41},
    {"43", "lz-dx", lzDX43},
    {"53", "croatian-cw", croatian53},
    {"57", "baltic", baltic57},
    {"81", "oceania-outside-pairs", oceania81},
    {"62", "marac-counties", marac62},
    {"63", "toec-grid", toec63},
    {"67", "venezuela", venezuela67},
    {"74", "colombia", colombia74},
    {"194", "dx-colombia", dxColombia194},
    {"77", "ok-om-dx", okom77},
    {"78", "cqmm", cqmm78},
    {"80", "six-meter-dx", sixMeter80},
    {"83", "czebris-qrp", czebris83},
    {"86", "ha-dx", haDX86},
    {"89", "king-of-spain", kingOfSpain89},
    {"93", "r1-field-day", fieldDay93},
    {"98", "portugal-day", portugal98},
    {"146 101 102 117 103", "qrp-arci", qrpArci},
    {"119", "anatolian", anatolian},
    {"120", "cccc", byEntityAndContinent},
    {"128", "scandinavian", scandinavian128},
    {"130", "lz-open", lzOpen130},
    {"132", "worked-all-germany", wag132},
    {"136", "ukrainian-dx", ukrainian136},
    {"145", "agb", agb145},
    {"151", "rda", rda151},
    {"152", "agcw-qrp", agcw152},
    {"184", "gem-net", gem184},
    {"217", "qrp-arci-grid", grid217},
    {"220", "jarts-rtty", jarts220},
    // the contest points routines
    {"161", "all-asian", byCall<&Scoring::get161Points>},
    {"164", "ref", byCall<&Scoring::get164Points>},
    {"165", "uk-dx-rtty", byCall<&Scoring::get165Points>},
    {"167", "eu-psk-dx", byCall<&Scoring::get167Points>},
    {"169", "cis-dx", byCall<&Scoring::get169Points>},
    {"173", "qrp-arci-newcomer", byCall<&Scoring::get173Points>},
    {"177", "low-power-sprint", byCall<&Scoring::get177Points>},
    {"180", "mexico-rtty", byCall<&Scoring::get180Points>},
    {"188", "wqf-qrp", byCall<&Scoring::get188Points>},
    {"198", "cq-m", byCall<&Scoring::get198Points>},
    {"210 211", "cq-zone-table", byPrefix<&Scoring::get210Points>},
    {"214", "dl-dx-rtty", byPrefix<&Scoring::get214Points>},
    {"237", "epc-ww-dx", byPrefix<&Scoring::get237Points>},
    {"238", "scc-rtty", byCall<&Scoring::get238Points>},
    {"248", "un-dx", byPrefix<&Scoring::get248Points>},
    {"256", "epc-ukraine", byCall<&Scoring::get256Points>},
    {"264", "ok-dx-rtty", okRtty264},
    {"268", "cis-qpsk63", byCall<&Scoring::get268Points>},
};

// The contests whose rule runs whatever the own continent and Exchange.
// 63: the TOEC Grid's points go by the continents alone ("QSO with stations
// outside own continent gives 3 points", http://www.sk3bg.se/contest/toecwwgc.htm),
// and the grid is typed after the call, so an empty Exchange says nothing.
constexpr ContestSet kGuardExempt =
    "24 31 40 43 45 53 57 62 63 64 74 77 78 80 81 83 86 89 93 98 119 120 128 130 132 136 145 151 152 161 164 165 167 169 "
    "173 177 180 184 188 194 198 210 211 214 217 220 221 224 237 238 248 256 264 268";

std::string dropMark(const std::string& s) { return endsWith(s, "!") ? s.substr(0, s.size() - 1) : s; }

}  // namespace

std::vector<NamedRow> pointsRuleRows() {
  std::vector<NamedRow> out;
  for (const auto& r : kMarkRules) out.push_back({"qso-points-marked", r.name, r.contests});
  for (const auto& r : kRules) out.push_back({"qso-points", r.name, r.contests});
  return out;
}

ContestSet pointsGuardExempt() { return kGuardExempt; }

void Scoring::GetQSOPoints(const std::string& call) {
  MainForm& m = app.main();
  try {
    Ctx c = context(app, call);
    const std::string& cn = app.st.ContestNumber;
    for (const auto& r : kMarkRules) {
      if (!r.contests.has(cn)) continue;
      if (endsWith(c.lk.DXPrefixMark, "!")) c.lk.CallPrefix = dropMark(c.lk.DXPrefixMark);
      r.run(c);
      return;
    }
    c.lk.CallPrefix = dropMark(c.lk.CallPrefix);
    if (!kGuardExempt.has(cn) && (c.lk.OwnContinent.empty() || m.Exchange.text().empty())) {
      m.Points.setText("1");
      return;
    }
    c.lk.NAMultFlag = 0;
    for (const auto& r : kRules) {
      if (!r.contests.has(cn)) continue;
      r.run(c);
      return;
    }
    m.Points.setText("1");
  } catch (...) {
    // A rule that fails gives the QSO 1 point.
    m.Points.setText("1");
  }
}

// ---- the contest points routines ----------------------------------------------

void Scoring::get14Points(const std::string& call) {
  Ctx c = context(app, call);
  const bool sameEntity = c.exchange() == c.own;
  c.m.Exchange.setText("");
  const bool rtty = c.m.Mode.text() == "RTY";
  // Own country: 1 point on any band in CW and SSB; in RTTY 1 on 20-10 m and
  // 2 on 80 and 40 m, as the other points double there.
  if (sameEntity) return c.set(rtty && c.bandIs("80m 40m") ? 2 : 1);
  if (!rtty) {
    if (c.bandIs("160m 80m 40m")) return c.set(c.other() ? 6 : (c.lk.OwnContinent != "NA" ? 2 : 4));
    if (c.bandIs("20m 15m 10m")) return c.set(c.other() ? 3 : (c.lk.OwnContinent != "NA" ? 1 : 2));
    return;
  }
  if (c.bandIs("80m 40m")) return c.set(c.other() ? 6 : 4);
  if (c.bandIs("20m 15m 10m")) return c.set(c.other() ? 3 : 2);
}

void Scoring::get41Points(const std::string& call) {
  Ctx c = context(app, call);
  c.set(helvetiaPoints(c.prefix() == "HB" || isSwissCall(call), c.same()));
}

void Scoring::get83Points() {
  Ctx c = context(app, {});
  const std::string& p = c.prefix();
  if (c.lk.OwnContinent == "EU") {
    if (isWordOf(p, "OK OM")) return c.set(4);
    if (!isWordOf(c.own, "OK OM G")) {
      if (p == "G") return c.set(4);
      return c.set(c.other() ? 2 : 1);
    }
    if (c.own == "G") {
      if (p == "G") return c.set(2);
      return c.set(c.other() ? 3 : 2);
    }
    if (p == "G") return c.set(4);
    return c.set(c.other() ? 3 : 2);
  }
  if (isWordOf(p, "OM OK G")) return c.set(4);
  c.set(c.lk.CallContinent == "EU" ? 2 : 1);
}

void Scoring::get86Points(const std::string& call) {
  Ctx c = context(app, call);
  if (startsWith(call, "HA") || startsWith(call, "HG")) {
    c.set(6);
    c.m.Exchange.setText("-");
    return;
  }
  c.set(c.other() ? 3 : 1);
}

void Scoring::get89BandPoints() {
  Ctx c = context(app, {});
  c.set(1);
  // Rows by case; the first value on "160m"/"80m"/"40m", the second on
  // "20m"/"15m"/"10m", 1 on the other bands.
  int low = 0, high = 0;
  const bool workedEA = c.prefix() == "EA";
  if (startsWith(c.own, "EA") && workedEA) low = 2, high = 5;
  else if (workedEA) c.same() ? (low = 5, high = 2) : (low = 8, high = 4);
  else c.same() ? (low = 3, high = 1) : (low = 6, high = 3);
  if (c.bandIs("160m 80m 40m")) c.set(low);
  else if (c.bandIs("20m 15m 10m")) c.set(high);
}

void Scoring::get161Points(const std::string& call) {
  Ctx c = context(app, call);
  // Columns: "160m"; "10m"/"80m"; "15m"/"20m"/"40m"; the other bands.
  static constexpr int kZero[4] = {0, 0, 0, 0};
  static constexpr int kFar[4] = {9, 6, 3, 1};
  static constexpr int kNear[4] = {3, 2, 1, 1};
  const int* row;
  if (c.lk.OwnContinent == "AS") {
    if (c.m.DXser.text() == c.own) row = kZero;
    else row = c.other() ? kFar : kNear;
  } else {
    row = c.lk.CallContinent != "AS" ? kZero : kNear;
  }
  const int col = c.band() == "160m" ? 0 : c.bandIs("10m 80m") ? 1 : c.bandIs("15m 20m 40m") ? 2 : 3;
  c.set(row[col]);
}

namespace {
// The REF Contest's points by who works whom, a French station being one of
// mainland France, Corsica or the overseas departments and territories: the
// rules of 2025 (https://concours.r-e-f.org/reglements/actuels/reg_cdfhfdx_en_20250315.pdf,
// as summarised at https://www.contestcalendar.com/contestdetails.php?ref=233):
// "French: 6 points per QSO with French station same continent, 15 points
// per QSO with French station on different continent, 1 point per QSO with
// non-French station same continent, 2 points per QSO with non-French
// station on different continent; non-French: 1 point per QSO with French
// station same continent, 3 points per QSO with French station on different
// continent". A station outside France works French stations only.
struct FrenchPairPoints {
  bool ownFrench, workedFrench;
  int sameContinent, otherContinent;
};
constexpr FrenchPairPoints kRefPoints[] = {
    {true, true, 6, 15},
    {true, false, 1, 2},
    {false, true, 1, 3},
    {false, false, 0, 0},
};
bool french164(const std::string& entity) { return entity == "F" || isWordOf(entity, kFrenchOverseas); }
}  // namespace

void Scoring::get164Points(const std::string& call) {
  Ctx c = context(app, call);
  const std::string& hq = c.lk.settings().hqStation164;
  if (!hq.empty() && call == hq) c.m.Exchange.setText("00");
  const bool ownFrench = french164(c.own);
  const bool workedFrench = french164(c.prefix());
  for (const FrenchPairPoints& r : kRefPoints)
    if (r.ownFrench == ownFrench && r.workedFrench == workedFrench)
      return c.set(c.same() ? r.sameContinent : r.otherContinent);
}

void Scoring::get165Points(const std::string& call) {
  Ctx c = context(app, call);
  if (!isWordOf(c.own, kBritishEntities) && isWordOf(c.prefix(), kBritishEntities)) return c.set(5);
  if (c.other()) return c.set(3);
  c.set(c.prefix() != c.own ? 2 : 1);
}

void Scoring::get167Points(const std::string& call) {
  Ctx c = context(app, call);
  if (c.lk.OwnContinent != "EU" && c.lk.CallContinent == "EU") return c.set(5);
  if (c.other()) return c.set(3);
  c.set(c.prefix() != c.own ? 2 : 1);
}

void Scoring::get169Points(const std::string& call) {
  Ctx c = context(app, call);
  if (!isWordOf(c.own, kFormerSovietEntities) && isWordOf(c.prefix(), kFormerSovietEntities)) return c.set(5);
  if (c.other()) return c.set(3);
  c.set(c.prefix() != c.own ? 2 : 1);
}

void Scoring::get268Points(const std::string& call) {
  Ctx c = context(app, call);
  c.set(!isWordOf(c.own, kFormerSovietEntities) && isWordOf(c.prefix(), kFormerSovietEntities) ? 3 : 1);
}

void Scoring::get173Points(const std::string& call) {
  Ctx c = context(app, call);
  const std::string rx = c.m.RXSer.text();
  const bool newName = c.m.NameBox.text() == "NEW";
  if (rx == "NEW" && newName) return c.set(c.same() ? 15 : 20);
  if (rx == "ELMER" && newName) return c.set(c.same() ? 5 : 10);
  c.set(1);
}

void Scoring::get177Points(const std::string& call) {
  Ctx c = context(app, call);
  if (startsWith(call, "OM")) return c.set(18);
  c.set(c.other() ? 9 : 3);
}

// Any Mexican station 4, the own country 2, any other country 3 (the
// FMRE's rules, as summarised at
// https://www.contestcalendar.com/weeklycontdetails.php?ref=0038d6dd).
void Scoring::get180Points(const std::string& call) {
  Ctx c = context(app, call);
  if (c.prefix() == "XE") return c.set(4);
  c.set(c.prefix() == c.own ? 2 : 3);
}

void Scoring::get188Points(const std::string& call) {
  Ctx c = context(app, call);
  c.set(c.other() ? 3 : 1);
}

// A European station outside Russia scores 2 for a QSO with Russia, its
// European or Asiatic part ("mit Stationen aus Russland 2 Punkte",
// "DL - RA0: 2 Punkte": the sponsor's rules as the DARC calendar gives them,
// https://www.darc.de/der-club/referate/conteste/darc-contestkalender/regeln/cqm/,
// 2018); otherwise another continent 3, the own continent 2, the own
// country 1.
void Scoring::get198Points(const std::string& call) {
  Ctx c = context(app, call);
  constexpr const char* kRussia = "UA UA2 UA9";
  if (c.lk.OwnContinent == "EU" && !isWordOf(c.own, kRussia) && isWordOf(c.prefix(), kRussia)) return c.set(2);
  if (c.other()) return c.set(3);
  c.set(c.prefix() != c.own ? 2 : 1);
}

// Ukraine 10, another continent 5, the same continent 2, the own country 1
// (the EPC's rules, https://www.nj2x.com/2011/12/2st-epc-ukraine-dx-contest-this-weekend.html).
void Scoring::get256Points(const std::string& call) {
  Ctx c = context(app, call);
  if (c.prefix() == "UR") return c.set(10);
  if (c.other()) return c.set(5);
  c.set(c.prefix() != c.own ? 2 : 1);
}

void Scoring::get210Points(const std::string& prefix) {
  Ctx c = context(app, {});
  const std::string cn = app.st.ContestNumber;
  const auto path = app.dataFile("anarts_volta.txt");
  if (!std::filesystem::exists(path)) files::touch(path);
  c.set(1);
  std::vector<std::string> lines;
  if (files::tryReadLines(path, lines) == files::ReadResult::Failed)
    throw std::runtime_error("anarts_volta.txt cannot be read");
  if (lines.empty() && !zoneTableSaid_) {
    zoneTableSaid_ = true;
    app.msgBox(" The zone points table " + path.filename().string() +
                   " is empty: QSOs get 1 point until it holds the points by CQ zone.",
               48);
  }
  const long ownZone = text::valInt(app.st.StationSetup[kStationCQZone]);
  std::string field;  // the points the table gives, empty when none was read
  if (ownZone >= 1 && ownZone <= static_cast<long>(lines.size())) {
    const std::string& row = lines[static_cast<std::size_t>(ownZone - 1)];
    const long zone = text::valInt(cn == "211" ? c.m.DXser.text() : c.exchange());
    if (zone >= 1) {
      field = text::trim(text::mid(row, 3 * zone - 2, 2));
      c.m.Points.setText(field);
    }
  }
  if (cn != "211") return;
  if (prefix == c.own) return c.set(0);
  // Another continent on 10 m or 80 m counts the table's points twice; with
  // no table value the QSO keeps its 1 point, as the empty-table note says.
  if (c.other() && c.bandIs("10m 80m") && !field.empty()) c.set(2 * static_cast<int>(text::valInt(field)));
}

void Scoring::get214Points(const std::string&) {
  Ctx c = context(app, {});
  // Columns: other continent; same continent and another entity; the own
  // entity.
  static constexpr int kOther[3] = {15, 10, 5};
  static constexpr int kDLinEU[3] = {18, 13, 8};
  static constexpr int kDLoutside[3] = {20, 15, 5};
  const std::string& p = c.prefix();
  const int* row = p != "DL" ? kOther : (c.lk.OwnContinent == "EU" ? kDLinEU : kDLoutside);
  const int col = p == c.own ? 2 : (c.other() ? 0 : 1);
  c.set(row[col]);
}

void Scoring::get237Points(const std::string&) {
  Ctx c = context(app, {});
  if (c.m.DXser.text() == c.own) return c.set(1);
  // "80m", "40m", "20m", "15m", "10m"; the other bands keep the box.
  static constexpr const char* kBands[5] = {"80m", "40m", "20m", "15m", "10m"};
  static constexpr int kFar[5] = {6, 4, 4, 4, 5};
  static constexpr int kNear[5] = {2, 2, 2, 3, 3};
  for (int i = 0; i < 5; ++i)
    if (c.band() == kBands[i]) return c.set(c.other() ? kFar[i] : kNear[i]);
}

void Scoring::get238Points(const std::string& call) {
  Ctx c = context(app, call);
  if (c.other()) return c.set(3);
  const std::string prefix = c.prefix();
  if (prefix != c.own) return c.set(2);
  // Within the own country, a QSO between two of its call areas scores as
  // one between countries where the rules count the areas so.
  const bool areas = lookup::betweenCallAreas(app.st.ContestNumber, prefix, app.st.StationSetup[kStationCall], call);
  c.set(areas ? 2 : 1);
}

void Scoring::get248Points(const std::string& prefix) {
  Ctx c = context(app, {});
  if (c.own != "UN" && prefix == "UN") return c.set(10);
  if (c.same() && prefix != c.own) return c.set(3);
  c.set(c.other() ? 5 : 2);
}

void Scoring::get264BandPoints() {
  Ctx c = context(app, {});
  c.set(1);
  if (c.bandIs("80m 40m")) c.set(c.other() ? 6 : 3);
  else if (c.bandIs("20m 15m 10m")) c.set(c.other() ? 2 : 1);
}

void Scoring::getMSSTVSPoints(const std::string& member) {
  Ctx c = context(app, {});
  const std::string mode = c.m.Mode.text();
  if (member == "30") return c.set(30);
  if (mode == "STV") return c.set(12);
  if (isWordOf(mode, "MF RTY PSK P63")) {
    if (c.other()) return c.set(3);
    return c.set(c.m.DXser.text() != c.own ? 2 : 1);
  }
  c.set(6);
}

void Scoring::GetHQPoints(const std::string& station, const std::string& band) {
  MainForm& m = app.main();
  m.Points.setText("25");
  if (station == "HQ") return;
  const auto& st = app.st;
  const int last = std::min<int>(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);
  int count = 0;
  for (int i = 3; i <= last; ++i) {
    const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
    if (text::trim(text::mid(l, 1, 5)) == band && text::trim(text::mid(l, 65, 5)) == station && ++count == 3) {
      m.Points.setText("5");
      return;
    }
  }
}

namespace {

// The Asia-Pacific Sprint's region, "3D2(all), 1S/9M0, 9M2, 9M6/8, 9V, BV,
// BV9(Pratas), BY, BS(Scarborough), C2, DU, FK8, FW, H4, HL, HS, JA,
// JD1/Ogasawara, JD1/Marcus, KC6(Belau), KH2, KH9, KH0, P29, T2, T30, T33,
// UA0, V6/KC6, V7, V85, VK1-9(all except VK9X & VK9Y), VS6, XU, XV/3W, XX9,
// YB, YJ, ZL(all except Chatham & Kermadec)" (the sponsor's list,
// http://lists.contesting.com/archives/html/cq-contest/1996-02/msg00323.html;
// the 2024 rules, http://jsfc.org/apsprint/aprulej.txt: a station outside
// the region "アジアパシフィック地域の局との交信のみが有効"), by the entity
// prefixes of the prefix table (Belau T8, Hong Kong VR); UA0 by the call.
constexpr const char* kAsiaPacificEntities =
    "3D2 3D2C 3D2R 1S 9M2 9M6 9V BV BV9P BY BS7 C2 DU FK FW H4 H40 HL HS JA JD/O JD/M T8 KH2 KH9 KH0 P2 T2 T30 T33 "
    "V6 V7 V8 VK VK9L VK9M VK9N VK9W VR XU 3W XX9 YB YJ ZL ZL9";

bool inAsiaPacific(const std::string& entity, const std::string& call) {
  const std::string e = dropMark(entity);
  if (e == "UA9") {
    // The Russian district 0: the call's first digit.
    for (char ch : call)
      if (ch >= '0' && ch <= '9') return ch == '0';
    return false;
  }
  return !e.empty() && isWordOf(e, kAsiaPacificEntities);
}

}  // namespace

bool asiaPacificQsoCounts(App& app, const std::string& call) {
  auto& lk = app.mod<lookup::Lookup>();
  const std::string& ownCall = app.st.StationSetup[1];
  if (inAsiaPacific(lk.EntityOfCall(ownCall), ownCall)) return true;
  return inAsiaPacific(lk.EntityOfCall(call), call);
}

// The Maryland-DC QSO Party scores "3 points per CW QSO, 1 point per phone
// QSO" (https://contestcalendar.com/contestdetails.php?ref=86, 2024): the
// class the worked station sends (club, mobile, QRP) no longer adds points.
void Scoring::SetClassPoints() {
  MainForm& m = app.main();
  const std::string mode = m.Mode.text();
  std::string points;
  if (isPhoneMode(mode)) points = "1";
  if (isWordOf(mode, "CW RTY ATV")) points = "3";
  if (!points.empty()) m.Points.setText(points);
}

}  // namespace tov::scoring
