// The per-contest steps of the save, each an ordered table of rule rows that
// read the boxes as the rows before them left them.
#include <algorithm>
#include <utility>
#include <vector>

#include "logger/checks/checks.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/lookup/lookup.h"
#include "logger/scoring/zone_country_qth.h"
#include "logger/save/dx_numbers.h"
#include "logger/save/qsoline.h"
#include "logger/save/save.h"
#include "logger/save/save_rules.h"
#include "logger/scoring/received_points.h"
#include "logger/scoring/scoring.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::save {

using namespace tov::text;

namespace {

bool isOneOf(std::string_view s, std::initializer_list<std::string_view> list) {
  for (auto x : list)
    if (s == x) return true;
  return false;
}
bool isFrench(std::string_view p) {
  return isOneOf(p, {"F", "FG", "FH", "FJ", "FK", "FM", "FO", "FP", "FR", "FS", "FT", "FW", "FY", "TK", "TM",
                     "TO"});
}
bool isBritish(std::string_view p) { return isOneOf(p, {"G", "GD", "GI", "GJ", "GM", "GU", "GW"}); }
bool isCIS(std::string_view p) {
  return isOneOf(p, {"4K", "4L", "EK", "ER", "EU", "EX", "EY", "EZ", "UA", "UA2", "UA9", "UK", "UN", "UR"});
}
bool isGreatLakes(std::string_view s) {
  return isOneOf(s, {"PA", "IN", "IL", "MI", "OH", "WI", "MN", "NY", "ON", "QC"});
}
bool isRussian(std::string_view p) { return isOneOf(p, {"UA", "UA2", "UA9"}); }
std::string locatorCase(const std::string& s) { return ucase(ltrim(left(s, 4))) + lcase(right(s, 2)); }

// The contests whose typed exchange moves to the extra column (132 and 151
// only for some own stations).
constexpr ContestSet kExchangeMoveContests =
    "40 53 58 67 74 86 92 93 105 114 115 119 120 128 129 131 133 135 138 150 152 153 158 161 166 "
    "182 184 193 194 198 200 205 211 214 220 221 228 237 249 251 252 264";
bool inExchangeMoveGroup(const std::string& c, const std::string& own) {
  return kExchangeMoveContests.has(c) || (c == "132" && own == "DL") || (c == "151" && isRussian(own));
}

// The contests where the own station sends its state or province if it is
// one of `sendsPlace`, else its serial (the set-up shows the serial box to
// the others).
struct OwnPlaceRow {
  ContestSet contests;
  const char* sendsPlace;
};
constexpr OwnPlaceRow kOwnPlaceRows[] = {
    // The TARA RTTY Melee: "US: Send RST and State. Canada: Send RST and
    // Province. DX: Send RST and serial number starting with #001"
    // (http://n2ty.org/seasons/tara_melee_rules.html, 2013): Alaska and
    // Hawaii are states of the US, and a KL7 or KH6 station sends "AK" or
    // "HI", only the others outside W and VE the serial.
    {"02 197", "W VE KL7 KH6"},
    // The RTTY Roundup: KH6 and KL7 stations count as DX and send their
    // serial, as the set-up shows them
    // (http://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/arrlrttyrup,
    // 2025).
    {"10", "W VE"},
};
constexpr ContestSet ownSerialContests() {
  ContestSet s;
  for (const OwnPlaceRow& r : kOwnPlaceRows) s = s | r.contests;
  return s;
}
bool sendsOwnPlace(const std::string& c, const std::string& own) {
  for (const OwnPlaceRow& r : kOwnPlaceRows)
    if (r.contests.has(c)) return tov::isWordOf(own, r.sendsPlace);
  return false;
}

constexpr Step Go = Step::GoOn;

SaveRule R(ContestSet cs, const char* name, Step (*f)(SaveCtx&)) { return SaveRule{cs, false, name, f}; }
SaveRule All(const char* name, Step (*f)(SaveCtx&)) { return SaveRule{ContestSet{}, false, name, f}; }
SaveRule AllBut(ContestSet cs, const char* name, Step (*f)(SaveCtx&)) { return SaveRule{cs, true, name, f}; }

void runRules(const std::vector<SaveRule>& rules, SaveCtx& x) {
  for (const SaveRule& r : rules) {
    if (!r.contests.empty() && r.contests.has(x.c) == r.except) continue;
    if (r.run(x) == Step::Stop) return;
  }
}

}  // namespace

SaveCtx Save::context(SaveWork& w) {
  State& st = app.st;
  auto& lk = app.mod<lookup::Lookup>();
  return SaveCtx{app, *this, mf(), st, lk, w, cn(), st.StationSetup[kStationPrefix], st.StationSetup[kStationState], lk.CallPrefix};
}

// ---- preparation of the entry boxes ----------------------------------------------

const std::vector<SaveRule>& prepareRules() {
  static const std::vector<SaveRule> rules = {
      All("clear the extra and new-mult texts", [](SaveCtx& x) {
        x.w.ExtraText.clear();
        x.st.NewMultText.clear();
        return Go;
      }),
      R("112 137 141 147", "headquarters: DX box as new mult, serial of 3 digits", [](SaveCtx& x) {
        x.st.NewMultText = x.m.DXser.text();
        x.m.CN112.setVisible(false);
        if (x.m.SerialNum.text().size() < 3) x.m.SerialNum.setText(serialDigits(x.m.SerialNum.text(), 3));
        return Go;
      }),
      R("112", "headquarters points", [](SaveCtx& x) {
        x.app.mod<scoring::Scoring>().GetHQPoints(x.m.DXser.text(), x.m.Band.text());
        if (x.m.Points.text() == "5") {
          x.m.Points.setText("5 ");
          x.st.NewMultText.clear();
        }
        return Go;
      }),
      R("112 137 141 147", "let pending events run", [](SaveCtx& x) { return x.app.p.doEvents(), Go; }),
      R("142", "serial of 3 digits", [](SaveCtx& x) {
        return x.m.SerialNum.setText(serialDigits(x.m.SerialNum.text(), 3)), Go;
      }),
      R("130", "DX box as new mult", [](SaveCtx& x) { return x.st.NewMultText = x.m.DXser.text(), Go; }),
      R("126", "sent exchange with the New England county, exchange of 5", [](SaveCtx& x) {
        auto& Exchange = x.m.Exchange;
        x.w.SentExchText = x.m.TXExch.text();
        if (isOneOf(x.ownState, {"CT", "NH", "ME", "MA", "RI", "VT"}))
          x.w.SentExchText = x.m.TXExch.text() + x.m.CN62.text();
        if (Exchange.text().size() == 3 && !x.m.DXser.text().empty()) Exchange.setText(Exchange.text() + x.m.DXser.text());
        if (Exchange.text().size() > 5) Exchange.setText(left(Exchange.text(), 5));
        return Go;
      }),
      R("109 01", "refuse without a received serial", [](SaveCtx& x) {
        if (!x.m.RXSer.text().empty()) return Go;
        x.save.ScreenNote();
        x.ok = false;
        return Step::Stop;
      }),
      R("162", "points from the DX box", [](SaveCtx& x) { return x.m.Points.setText(field(x.m.DXser.text(), 4)), Go; }),
      R("66", "5 points for a member", [](SaveCtx& x) {
        if (const auto points = scoring::hscPoints(x.m.Exchange.text())) x.m.Points.setText(*points);
        return Go;
      }),
      R("59", "points by the received place", [](SaveCtx& x) {
        if (const auto points = scoring::placePoints(x.c, x.m.Exchange.text())) x.m.Points.setText(*points);
        return Go;
      }),
      R("172", "points by the two stations' countries", [](SaveCtx& x) {
        const std::string worked = x.app.mod<lookup::Lookup>().EntityOfCall(text::ucase(text::trim(x.m.CallSign.text())));
        if (const auto points = scoring::countryPairPoints(x.c, x.own, worked)) x.m.Points.setText(*points);
        return Go;
      }),
      R("78", "10 points for an exchange ending in Q, Y or M", [](SaveCtx& x) {
        const std::string e = x.m.Exchange.text();
        if (!e.empty() && isOneOf(right(e, 1), {"Q", "Y", "M"})) x.m.Points.setText("10");
        return Go;
      }),
      R("122", "report with the power, serial with the class", [](SaveCtx& x) {
        MainForm& m = x.m;
        const std::string& power = x.st.StationSetup[kStationPowerLetter];
        m.Report.setText(m.Report.text().size() == 2 ? m.Report.text() + " " + power : m.Report.text() + power);
        m.RXSer.setText(m.RXSer.text().size() == 2 ? m.RXSer.text() + " " + m.SchClass.text()
                                                   : m.RXSer.text() + m.SchClass.text());
        return Go;
      }),
      R(kExchangeMoveContests | ContestSet{"132 151"}, "typed exchange to the extra column", [](SaveCtx& x) {
        if (!inExchangeMoveGroup(x.c, x.own)) return Go;
        const std::string& c = x.c;
        auto& Exchange = x.m.Exchange;
        auto& DXser = x.m.DXser;
        std::string& extra = x.w.ExtraText;
        if (c == "131" && DXser.text().empty()) DXser.setText("NONE");
        extra = Exchange.text();
        if (ContestSet("105 152 153").has(c)) extra = " " + Exchange.text();
        if (c == "133" && Exchange.text().size() < 5) extra = "NONE";
        if (c == "133" && Exchange.text().size() > 4) DXser.setText(left(Exchange.text(), 2));
        // Contest 114 from Belgium marks the received province.
        if (c == "114" && x.own == "ON" && !DXser.text().empty() && !endsWith(DXser.text(), "*"))
          DXser.setText(DXser.text() + "*");
        // The DX box takes the exchange column.
        if (c != "86" && !DXser.text().empty()) Exchange.setText(DXser.text());
        if (c == "129") Exchange.setText(trim(DXser.text()).empty() ? "-" : DXser.text());
        if (ContestSet("86 105 151 152 153 228").has(c)) Exchange.setText(DXser.text());
        if ((c == "138" && x.callPrefix == "YO") || c == "40") Exchange.setText(x.callPrefix);
        return Go;
      }),
      R("89", "prefix as exchange outside Spain", [](SaveCtx& x) {
        if (left(x.callPrefix, 2) == "EA") return Go;
        x.w.ExtraText = x.m.Exchange.text();
        x.m.Exchange.setText(x.callPrefix);
        return Go;
      }),
      R("83 54", "DX box to the extra column", [](SaveCtx& x) {
        if (x.c == "54" && x.ownState != "NH") return Go;
        x.w.ExtraText = x.m.DXser.text();
        x.m.DXser.setText("");
        return Go;
      }),
      R("41 44 52 159 180 185 202", "DX box as extra column", [](SaveCtx& x) { return x.w.ExtraText = x.m.DXser.text(), Go; }),
      R("02", "DX box of 4 as extra column", [](SaveCtx& x) {
        if (x.m.DXser.text().empty()) return Go;
        x.m.DXser.setText(field(x.m.DXser.text(), 4));
        x.w.ExtraText = x.m.DXser.text();
        return Go;
      }),
      R("97", "points from the exchange", [](SaveCtx& x) { return x.m.Points.setText(x.m.Exchange.text()), Go; }),
      // The SYLRA Contest: "YL-stations give ten (10) points per every
      // complete [contact]", OM stations two
      // (http://lists.contesting.com/pipermail/ccf/2010-July/008836.html);
      // the exchange box's 88 (a YL) or 73 (an OM) as it stands at the save,
      // typed after the call's Enter gave the points of an empty box.
      R("258", "YL or OM points from the exchange", [](SaveCtx& x) {
        const std::string e = trim(x.m.Exchange.text());
        if (e == "88") x.m.Points.setText("10");
        if (e == "73") x.m.Points.setText("2");
        return Go;
      }),
      All("empty points are 0", [](SaveCtx& x) {
        if (trim(x.m.Points.text()).empty()) x.m.Points.setText("0");
        return Go;
      }),
      R("07", "0 points padded", [](SaveCtx& x) {
        if (x.m.Points.text() == "0") x.m.Points.setText("0  ");
        return Go;
      }),
      // One blank after the points: the blank of the QSO before, left in the
      // box, is not added to again.
      R("65", "points with a blank",
        [](SaveCtx& x) { return x.m.Points.setText(text::rtrim(x.m.Points.text()) + " "), Go; }),
      R("76", "points of 2", [](SaveCtx& x) { return x.m.Points.setText(field(x.m.Points.text(), 2)), Go; }),
      All("points column from the box", [](SaveCtx& x) { return x.w.PointsText = x.m.Points.text(), Go; }),
      R("99", "no points", [](SaveCtx& x) {
        x.w.PointsText = " ";
        x.m.Points.setText(" ");
        return Go;
      }),
      R("88", "blank points box", [](SaveCtx& x) { return x.m.Points.setText(" "), Go; }),
      AllBut("126 248", "sent exchange from the sent box", [](SaveCtx& x) {
        return x.w.SentExchText = x.m.TXExch.text(), Go;
      }),
      R("248 251", "sent exchange is the next serial", [](SaveCtx& x) {
        return x.w.SentExchText = x.m.NextSerial.caption(), Go;
      }),
      AllBut("83 227", "sent exchange of 6", [](SaveCtx& x) {
        if (x.w.SentExchText.size() > 6) x.w.SentExchText = left(x.w.SentExchText, 6);
        return Go;
      }),
      R(ownSerialContests(), "serial as sent exchange of a DX own station", [](SaveCtx& x) {
        if (!sendsOwnPlace(x.c, x.own)) x.w.SentExchText = x.m.SerialNum.text();
        return Go;
      }),
      R("236", "serial of 4 as sent exchange without a sent box", [](SaveCtx& x) {
        if (!x.m.TXExch.visible()) x.w.SentExchText = serialDigits(x.m.SerialNum.text(), 4);
        return Go;
      }),
      // "KDR" and the own number whole, so a reopened log finds it again.
      R("227", "sent exchange of 7", [](SaveCtx& x) {
        if (x.w.SentExchText.size() > 7) x.w.SentExchText = left(x.w.SentExchText, 7);
        return Go;
      }),
      R("83", "sent exchange of 9", [](SaveCtx& x) {
        if (x.w.SentExchText.size() > 9) x.w.SentExchText = left(x.w.SentExchText, 9);
        return Go;
      }),
      All("trim date and call", [](SaveCtx& x) {
        x.m.QDate.setText(trim(x.m.QDate.text()));
        x.m.CallSign.setText(trim(x.m.CallSign.text()));
        return Go;
      }),
      AllBut("07 69 71 88 129 148 150", "exchange in capitals", [](SaveCtx& x) {
        return x.m.Exchange.setText(ucase(trim(x.m.Exchange.text()))), Go;
      }),
      R("71", "locator case of a 6-character exchange", [](SaveCtx& x) {
        if (x.m.Exchange.text().size() == 6) x.m.Exchange.setText(locatorCase(x.m.Exchange.text()));
        return Go;
      }),
      R("07 148", "locator case of the exchange", [](SaveCtx& x) {
        return x.m.Exchange.setText(locatorCase(x.m.Exchange.text())), Go;
      }),
      All("received serial in capitals", [](SaveCtx& x) { return x.m.RXSer.setText(ucase(trim(x.m.RXSer.text()))), Go; }),
      // A station worked before on another band comes with its exchange
      // filled in from that QSO, and the call's look-up does not run: its
      // continent (whether it is DX, whether it counts for the North
      // American multipliers) is taken from its call here.
      R(kContinentAtSave, "the continent of a station the look-up passed over", [](SaveCtx& x) {
        if (!x.lk.CallContinent.empty()) return Go;
        const lookup::Resolution r =
            x.lk.resolveCall(ucase(trim(x.m.CallSign.text())), lookup::ResolveOptions::dxccMults());
        if (!r.matched() || !r.line->hasContinent) return Go;
        x.lk.CallContinent = r.line->continent;
        if (x.c == "17") {
          const bool state = stateOutsideNorthAmerica(x.c, r.line->entityPrefix);
          x.lk.NAMultFlag = x.lk.CallContinent == "NA" || state ? 1 : 0;
          const std::string ex = x.m.Exchange.text();
          if (ex == "KL7" || ex == "KH6") x.lk.CallContinent.clear();
        }
        return Go;
      }),
  };
  return rules;
}

bool Save::Prepare(SaveWork& w) {
  SaveCtx x = context(w);
  runRules(prepareRules(), x);
  return x.ok;
}

// ---- required boxes and the last checks -----------------------------------------

namespace {

// The contests where some stations send their place (a W/VE station its
// state or province) and the others (the DX stations) a number in its place,
// which the Cabrillo line takes as the received item: a DX station's QSO is
// not saved without it (the country the look-up or the recall put in the
// exchange is no such number); the others leave the DX box empty.
struct DxItemRow {
  ContestSet contests;
  const char* sendsPlace;  // the worked stations' entities that send their place
  const char* ownIn;       // the own entities the row is for ("" for every one)
  bool numberInExchange;   // the number may also be typed where the country stands
  bool dxBox = true;       // the entry line has a DX box for it
  bool maritimeExempt = true;  // a maritime mobile (/MM) sends something else, or nothing asked of it
};
const DxItemRow kDxItemRows[] = {
    // The ARRL 10-Meter Contest: "W/VE stations ... send signal report and
    // state or province", "DX stations (including KH2, KP4, etc, but not
    // including KH6 or KL7) transmit signal report and sequential serial
    // number"; Mexican stations send their state, maritime mobiles their ITU
    // region (http://www2.arrl.org/contests/rules/2006/10-meters.html; the
    // current rules say the same). The serial goes into the DX box, or over
    // the country.
    {"02", "W VE KL7 KH6 XE", "", true},
    // The ARRL RTTY Roundup: "United States: Signal report and State",
    // "Canada: Signal report and Province", "DX: Signal report and
    // consecutive serial number" (http://www.arrl.org/contests/forms/rtty.rls.html,
    // 2006); KH6 and KL7 stations count as DX and send the serial, and so
    // does every other station outside W and VE, by the current rules
    // (http://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/arrlrttyrup,
    // 2025). The serial goes into the "DX sn" box, or over the country; a
    // maritime mobile is a DX station too.
    {"10", "W VE", "", true, true, false},
    // The ARRL International DX Contest from W/VE: W/VE stations send their
    // state or province, DX stations RST and power
    // (http://www.arrl.org/contests/rules/2003/intldx.html, as quoted at
    // http://mailman.qth.net/pipermail/kcdxc/2003-February/003022.html),
    // typed into the DX box.
    {"12", "W VE KL7 KH6", "W VE KL7 KH6", false},
    // The Helvetia Contest: "Standort-Kanton ... oder Verbindungsnummer aus
    // dem Ausland" (https://uska.ch/en/contest/): a Swiss station sends its
    // canton, every other station a serial, typed into the serial box.
    {"41", "HB", "", false},
    // The UN DX Contest: "Kazakhstan stations should send signal report +
    // district code", others "signal report + QSO number"
    // (http://undxc.kz/rules-eng/), typed into the serial box.
    {"248", "UN", "", false},
};

bool isWordOf(std::string_view word, std::string_view list) {
  while (!list.empty()) {
    const std::size_t end = std::min(list.find(' '), list.size());
    if (list.substr(0, end) == word) return true;
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return false;
}

const DxItemRow* dxItemRow(App& app, const std::string& c) {
  for (const DxItemRow& r : kDxItemRows) {
    if (!r.contests.has(c)) continue;
    if (*r.ownIn && !isWordOf(app.st.StationSetup[kStationPrefix], r.ownIn)) return nullptr;
    const std::string call = ucase(trim(app.main().CallSign.text()));
    if (r.maritimeExempt && endsWith(call, "/MM")) return nullptr;
    const std::string entity = app.mod<lookup::Lookup>().EntityOfCall(call);
    return entity.empty() || isWordOf(entity, r.sendsPlace) ? nullptr : &r;
  }
  return nullptr;
}

// The box that waits for a DX station's number the row asks for, nullptr
// when the number is there or none is asked for.
plat::Control* dxItemMissing(App& app, const std::string& c) {
  const DxItemRow* r = dxItemRow(app, c);
  if (!r) return nullptr;
  MainForm& m = app.main();
  // A set-up that shows no DX box for this own station asks for nothing here.
  if (r->dxBox && (!m.DXser.effectivelyVisible() || !trim(m.DXser.text()).empty())) return nullptr;
  const std::string typed = trim(m.Exchange.text());
  if (r->numberInExchange && !typed.empty() && typed.find_first_not_of("0123456789") == std::string::npos)
    return nullptr;
  return r->dxBox ? static_cast<plat::Control*>(&m.DXser) : &m.Exchange;
}

// The contests where every station, W/VE or DX, sends a number after its
// state, province or country: a member its member number (or rig serial), any
// other station its power. The DX box takes it; the log line keeps it after
// the points, and the sponsor's line takes it as the received item after the
// place, so a QSO is not saved without it (an empty box would leave the
// Cabrillo line an item short, and counts as a member's number in the
// points).
const ContestSet kNumberOrPowerRows[] = {
    // The Michigan QRP sprints: "Members send: RST, State/Province/Country,
    // MI-QRP Member Number", "Non-members send: RST, State/Province/Country,
    // Power output" (https://www.miqrp.net/contest, 2017).
    "100",
    // The QRP ARCI sprints and QSO parties: "Members send: RST,
    // State/Province/Country, ARCI member number", "Non-Members send: RST,
    // State/Province/Country, Power Out"
    // (http://qrparci.org/contests/166-new-years-sprint, 2020; the Summer
    // Homebrew Sprint's "RST + (state/province/country) + (ARCI no./power)",
    // https://www.contestcalendar.com/contestdetails.php?ref=69, 2024; the
    // Spring QSO Party's "ARCI no. if member, power output if non member");
    // the Top Band Sprint's "Members send: RS(T), State/Province/Country,
    // ARCI member number", "Non-Members send: RS(T), State/Province/Country,
    // Power Out" (http://qrparci.org/contests/138-topbandsprint, 2018).
    "101 103 146",
    // The Elecraft QSO Party: "Elecraft rig users: RST, S/P/C, rig & serial
    // #", "Others: RST, S/P/C, power output (e.g. "559 FL 5W")"
    // (http://www.elecraft.com/Awards/eqp_2006.htm; the 2011 summary
    // http://www.hornucopia.com/contestcal/contestdetails.php?ref=472 the
    // same).
    "178",
    // The NAQCC sprints, the European Sprint under the general rules:
    // "Members send: RST, SPC (State, Province, or "DX"), NAQCC Membership
    // Number", non-members "559 NY 5W" (https://naqcc.info/sprint_rules.html,
    // 2021).
    "191 260",
    // The SKCC Sprint: "Members exchange NAME, SKCC# and SPC",
    // "Non-members exchange NAME, SPC and POWER followed by 'W'"
    // (http://skccgroup.com/sprint/sprint-rules.htm, 2024).
    "222",
};

// Whether the DX box that a row above asks for is shown and empty.
bool numberOrPowerMissing(App& app, const std::string& c) {
  MainForm& m = app.main();
  for (const ContestSet& r : kNumberOrPowerRows)
    if (r.has(c)) return m.DXser.effectivelyVisible() && trim(m.DXser.text()).empty();
  return false;
}

}  // namespace

bool Save::RequiredFields() {
  MainForm& m = mf();
  const std::string c = cn();
  enum Box { QDate, Mode, Band, CallSign, Exchange, UTCTime, RXSer, DXser };
  plat::Control* boxes[] = {&m.QDate, &m.Mode, &m.Band, &m.CallSign, &m.Exchange, &m.UTCTime, &m.RXSer, &m.DXser};
  std::vector<Box> need;
  if (ContestSet("09 206").has(c))
    need = {QDate, Band, CallSign, UTCTime};
  else if (ContestSet("05 45 46 80 84 106 107 156 196 209 269").has(c))
    need = {QDate, Mode, Band, CallSign, Exchange, UTCTime};
  else if (ContestSet("86 115 170").has(c))
    need = {QDate, RXSer, Mode, Band, CallSign, UTCTime};
  else if (c == "114") {
    // A station the look-up did not mark as Belgian needs nothing here.
    if (app.mod<lookup::Lookup>().ScratchText.empty()) return true;
    need = {DXser, QDate, RXSer, Mode, Band, CallSign, UTCTime};
  } else if (c == "99")
    need = {QDate, RXSer, Mode, Band, CallSign, UTCTime};
  else if (c == "121")
    // The 070 number is the exchange; the name, where the station gives
    // one, is kept beside it.
    need = {QDate, RXSer, Mode, Band, CallSign, UTCTime, DXser};
  else if (c == "271")
    need = {QDate, Mode, Band, CallSign, Exchange, UTCTime};
  else if (c == "139")
    need = {QDate, RXSer, Mode, Band, CallSign, Exchange, UTCTime, DXser};
  else
    need = {QDate, RXSer, Mode, Band, CallSign, Exchange, UTCTime};
  for (Box b : need)
    if (boxes[b]->text().empty()) {
      ScreenNote(b == DXser ? &m.DXser : nullptr);
      return false;
    }
  if (plat::Control* box = dxItemMissing(app, c)) {
    ScreenNote(box);
    return false;
  }
  if (numberOrPowerMissing(app, c)) {
    ScreenNote(&m.DXser);
    return false;
  }
  return true;
}

void Save::Report2temp(std::string& sentExch) {
  static constexpr ContestSet kReportSent =
      "14 24 39 41 44 47 50 53 57 67 74 77 78 79 81 82 86 87 90 91 92 93 98 112 114 115 119 120 128 129 131 "
      "135 137 138 141 145 147 150 151 154 155 158 159 161 164 165 166 167 169 176 177 180 182 184 187 188 193 "
      "194 198 200 202 205 211 214 221 228 229 237 241 242 249 256";
  const std::string c = cn();
  const std::string& own = app.st.StationSetup[kStationPrefix];
  if (kReportSent.has(c) || (c == "40" && own != "YO") || (c == "52" && own != "YU")) sentExch = mf().Report.text();
}

void Save::bandMarkTest(std::string& mark) {
  const State& st = app.st;
  const std::string band = mf().Band.text();
  for (int i = 3; i <= st.LastLogLine; ++i)
    if (logline::colTrim(st.LogLines[i], 1, 5) == band && logline::colTrim(st.LogLines[i], 76, 4) == mark) {
      mark.clear();
      return;
    }
}

const std::vector<SaveRule>& lastCheckRules() {
  static const std::vector<SaveRule> rules = {
      R("10 12 39 98 197 248", "DX box as extra column", [](SaveCtx& x) {
        if (!x.m.DXser.text().empty()) x.w.ExtraText = x.m.DXser.text();
        return Go;
      }),
      R("03", "DX stations: extra DX, 5 points", [](SaveCtx& x) {
        if (x.lk.ScratchText.empty()) return Go;
        x.w.ExtraText = "DX";
        x.w.PointsText = "5";
        return Go;
      }),
      R("81", "no points outside Oceania", [](SaveCtx& x) {
        if (x.lk.OwnContinent != "OC" && x.lk.CallPrefix != "OC") x.w.PointsText = "0";
        return Go;
      }),
      R("30", "clear the received serial", [](SaveCtx& x) { return x.m.RXSer.setText(""), Go; }),
      R("145", "prefix as exchange", [](SaveCtx& x) {
        x.w.ExtraText = x.m.Exchange.text();
        x.m.Exchange.setText(x.lk.CallPrefix);
        return Go;
      }),
      R("15 54 77 79 110 154 155 183 189 157", "mark the first DX-box mult on the band", [](SaveCtx& x) {
        if (x.c == "157" && x.own != "JA") return Go;
        // An OK/OM station counts the prefixes, not the countries.
        if (x.c == "77" && isOneOf(x.own, {"OK", "OL", "OM"})) return Go;
        if (x.m.DXser.text().empty()) return Go;
        x.lk.ScratchText = x.m.DXser.text();
        // A contest of zones, countries and W/VE QTHs keeps the station's
        // state, province or country on every line: its file writes it, and
        // its multipliers are counted from it.
        if (!scoring::kZoneCountryQthContests.has(x.c)) x.save.bandMarkTest(x.lk.ScratchText);
        x.w.ExtraText = x.lk.ScratchText;
        return Go;
      }),
      R("254", "TRC points and the band mark", [](SaveCtx& x) {
        MainForm& m = x.m;
        x.w.ExtraText.clear();
        if (m.TXExch.text() == "TRC" && m.Exchange.text() == "TRC") {
          m.Points.setText("1");
          x.w.PointsText = "1";
        }
        x.lk.ScratchText = m.DXser.text();
        if (m.Exchange.text() == "TRC") {
          if (m.TXExch.text() != "TRC") {
            m.Points.setText("10");
            x.w.PointsText = "10";
          }
          x.save.bandMarkTest(x.lk.ScratchText);
          x.w.ExtraText = x.lk.ScratchText;
        }
        return Go;
      }),
      All("report as sent exchange", [](SaveCtx& x) { return x.save.Report2temp(x.w.SentExchText), Go; }),
      R("31 64", "report as sent exchange outside Canada", [](SaveCtx& x) {
        if (x.own != "VE") x.w.SentExchText = x.m.Report.text();
        return Go;
      }),
      R("04", "year and section", [](SaveCtx& x) {
        MainForm& m = x.m;
        if (m.Exchange.text().size() < 4) {
          x.app.beep();
          m.LastQ.setAlignment(plat::Align::Center);
          if (!m.mColor.checked()) m.LastQ.setBackColor(plat::colour::red);
          m.LastQ.setCaption("The YearSection is not the correct format !! 66EPA");
          x.ok = false;
          return Step::Stop;
        }
        x.w.ExtraText = left(m.Exchange.text(), 2);
        m.Exchange.setText(mid(m.Exchange.text(), 3));
        x.w.SentExchText = m.LYear.text() + m.TXExch.text();
        return Go;
      }),
      R("25 29 30 32 36 149", "DX box ticked as extra DX", [](SaveCtx& x) {
        return x.w.ExtraText = x.m.DXBox.ticked() ? "DX" : "", Go;
      }),
      R("25 29 30 36 54 33 48 96 149", "DX box sends the QSO straight on to the count", [](SaveCtx& x) {
        const int n = x.st.DXBoxCount;
        const std::string& c = x.c;
        x.skipExchange = x.m.DXBox.ticked() && ((c == "25" && n > 28) || (c == "29" && n > 4) ||
                                                (ContestSet("30 36 54").has(c) && n != 0) ||
                                                ContestSet("33 48 96 149").has(c));
        return Go;
      }),
  };
  return rules;
}

bool Save::LastChecks(SaveWork& w, bool& skipExchange) {
  SaveCtx x = context(w);
  runRules(lastCheckRules(), x);
  skipExchange = x.skipExchange;
  return x.ok;
}

// ---- exchange rewriting and the multiplier decision -------------------------------

// The serial a station of the contest's own country sends: the sent box,
// else the running serial.
static void sentSerialByHome(SaveCtx& x, bool home) { x.w.SentSerial = home ? x.m.TXExch.text() : x.m.SerialNum.text(); }

const std::vector<SaveRule>& exchangeRules() {
  static const std::vector<SaveRule> rules = {
      R("90 91", "exchange NONE is blank", [](SaveCtx& x) {
        if (ucase(x.m.Exchange.text()) != "NONE") return Go;
        x.m.Exchange.setText(" ");
        return Step::Stop;
      }),
      R("164", "French stations send the sent box; prefix as exchange", [](SaveCtx& x) {
        if (isFrench(x.own)) {
          x.w.SentSerial = x.m.TXExch.text();
          if (!isFrench(x.lk.CallPrefix)) {
            x.w.ExtraText = x.m.Exchange.text();
            x.m.Exchange.setText(x.lk.CallPrefix);
          }
        } else {
          x.w.SentSerial = x.m.SerialNum.text();
        }
        return Go;
      }),
      // NAQCC counts each country but W/VE once, and its members send "DX"
      // for the SPC (https://naqcc.info/sprint_rules.html, 2021): a DX
      // station's "DX" takes back the entity the call's look-up writes
      // there, so that each country counts.
      R("191", "a DX station's SPC is its entity", [](SaveCtx& x) {
        if (ucase(trim(x.m.Exchange.text())) != "DX") return Go;
        std::string entity = trim(x.m.CallSign.text());
        if (!x.lk.getDXCCMults(entity) || entity.empty() || lookup::isUsOrCanadaEntity(entity)) return Go;
        x.m.Exchange.setText(entity);
        return Go;
      }),
      R("165 256", "prefix as exchange", [](SaveCtx& x) {
        x.w.ExtraText = x.m.Exchange.text();
        x.m.Exchange.setText(x.lk.CallPrefix);
        return Go;
      }),
      R("165", "British stations send the sent box", [](SaveCtx& x) { return sentSerialByHome(x, isBritish(x.own)), Go; }),
      R("256", "Ukrainian stations send the sent box", [](SaveCtx& x) { return sentSerialByHome(x, x.own == "UR"), Go; }),
      R("241 242", "report as sent box", [](SaveCtx& x) { return x.m.TXExch.setText(x.m.Report.text()), Go; }),
      R("215", "EPC members", [](SaveCtx& x) {
        x.w.ExtraText = "   ";
        x.w.SentExchText = x.m.CN62.visible() ? x.m.CN62.text() : x.m.SerialNum.text();
        // Anything but a member number goes to the extra column of 4 at
        // the line's end, cut to it.
        if (left(x.m.Exchange.text(), 3) != "EPC") {
          x.w.ExtraText = left(x.m.Exchange.text(), 4);
          x.m.Exchange.setText(" ");
        }
        return Go;
      }),
      R("216", "FH members", [](SaveCtx& x) {
        x.w.ExtraText = "   ";
        if (left(x.m.Exchange.text(), 2) != "FH") {
          x.w.ExtraText = left(x.m.Exchange.text(), 4);
          x.m.Exchange.setText(" ");
        }
        return Go;
      }),
      R("167", "exchange of 6 to the extra column; Europeans send the sent box", [](SaveCtx& x) {
        x.m.Exchange.setText(left(x.m.Exchange.text(), 6));
        x.w.ExtraText = field(x.m.Exchange.text(), 6);
        x.m.Exchange.setText(x.lk.CallPrefix);
        sentSerialByHome(x, x.lk.OwnContinent == "EU");
        return Go;
      }),
      R("169", "exchange of 5 to the extra column; CIS stations send the sent box", [](SaveCtx& x) {
        x.w.ExtraText = field(x.m.Exchange.text(), 5);
        x.m.Exchange.setText(x.lk.CallPrefix);
        sentSerialByHome(x, isCIS(x.own));
        return Go;
      }),
      R("170", "no sent exchange outside Scotland and Russia", [](SaveCtx& x) {
        if (!isOneOf(x.own, {"GM", "UA", "UA2", "UA9"})) x.w.SentExchText.clear();
        return Go;
      }),
      R("119 120 193 214 221 249", "swap exchange and DX box", [](SaveCtx& x) {
        if (x.m.DXser.text().empty()) return Go;
        const std::string e = x.m.Exchange.text(), d = x.m.DXser.text();
        x.m.Exchange.setText(d);
        x.m.DXser.setText(e);
        return Go;
      }),
      R("121 190 208 258", "DX box as exchange", [](SaveCtx& x) {
        x.w.OldExchange = x.m.Exchange.text();
        x.m.Exchange.setText(x.m.DXser.text());
        if (x.c == "258") x.w.ExtraText = x.w.OldExchange;
        return Go;
      }),
      R("24", "Polish stations: DX box as exchange", [](SaveCtx& x) {
        if (x.own != "SP") return Go;
        x.w.ExtraText = x.m.Exchange.text();
        x.m.Exchange.setText(x.m.DXser.text());
        return Go;
      }),
      R("199", "DX box as new mult", [](SaveCtx& x) { return x.st.NewMultText = x.m.DXser.text(), Go; }),
      R("144", "sent state and the county pair", [](SaveCtx& x) {
        std::string& sent = x.w.SentSerial;
        sent = x.ownState;
        if (x.ownState == "DX") sent = x.own;
        if (isGreatLakes(x.ownState)) sent.clear();
        if (x.lk.CallPrefix == "DX") x.m.DXser.setText("");
        if (!x.m.DXser.text().empty()) {
          const std::string joined = x.m.DXser.text() + "-" + x.m.Exchange.text();
          x.m.DXser.setText(joined);
          x.m.Exchange.setText(joined);
        }
        return Go;
      }),
      R("188", "a prefix as exchange ends the step", [](SaveCtx& x) {
        if (x.m.Exchange.text() == "RUQRP") return Go;
        if (endsWith(x.m.Exchange.text(), "!")) x.lk.CallPrefix += "!";
        if (!x.lk.CallPrefix.empty() && x.lk.CallPrefix == x.m.Exchange.text()) return Step::Stop;
        return Go;
      }),
      R("181", "exchange as sent, received serial as exchange", [](SaveCtx& x) {
        x.w.SentExchText = x.m.Exchange.text();
        x.m.Exchange.setText(x.m.RXSer.text());
        return Go;
      }),
      // A station outside W and VE sends a number that counts for no
      // multiplier (CQ 160: its CQ zone; the RTTY Roundup: its serial); its
      // country does. A number typed where the look-up put the country goes
      // to the extra column (the Cabrillo line's received item), and the
      // exchange takes the country back as the look-up writes it, so that
      // every count of the log reads the country. Where the number was also
      // typed into the entry line's own DX box, the extra column holds it
      // already and the exchange takes the country back all the same; a
      // different number in the two boxes is left as typed.
      R(kDxNumberContests, "a DX station's number to the extra column, its country as exchange", [](SaveCtx& x) {
        const auto d = dxNumberOverCountry(x.lk, x.c, x.m.CallSign.text(), x.m.Exchange.text());
        if (!d) return Go;
        if (!x.w.ExtraText.empty() && text::trim(x.w.ExtraText) != d->number) return Go;
        x.w.ExtraText = d->number;
        x.m.Exchange.setText(d->country);
        return Go;
      }),
      R("202", "Austrian stations hand their exchange over", [](SaveCtx& x) {
        std::string& handOver = x.st.WorkFields[kWorkExtraColumn];
        handOver.clear();
        if (x.lk.CallPrefix == "OE") {
          handOver = x.m.Exchange.text();
          x.m.Exchange.setText("OE");
        }
        return Go;
      }),
      AllBut("01 07 09 11 47 109 112 114 115 123 136 137 139 141 147 148 206 222 223 255", "new-mult check",
             [](SaveCtx& x) { return x.app.mod<checks::Checks>().CheckNewMult(), Go; }),
      All("let pending events run", [](SaveCtx& x) { return x.app.p.doEvents(), Go; }),
      R("06 31 64 205", "points column from the box", [](SaveCtx& x) { return x.w.PointsText = x.m.Points.text(), Go; }),
  };
  return rules;
}

void Save::ExchangeStep(SaveWork& w) {
  SaveCtx x = context(w);
  runRules(exchangeRules(), x);
}

// ---- the count and the sent columns --------------------------------------------------

const std::vector<SaveRule>& countRules() {
  static const std::vector<SaveRule> rules = {
      All("count the QSO", [](SaveCtx& x) {
        x.st.BandQSOs[x.st.BandIndex] += 1;
        x.st.QSOCount += 1;
        x.m.Label15.setCaption(std::to_string(x.st.QSOCount));
        return Go;
      }),
      R("177", "second serial sent, DX box as extra column", [](SaveCtx& x) {
        x.w.SentSerial = x.m.CN62.text();
        x.w.ExtraText = x.m.DXser.text();
        return Go;
      }),
      R("229", "DX box as new mult, sent box as sent exchange", [](SaveCtx& x) {
        x.st.NewMultText = x.m.DXser.text();
        x.w.SentExchText = x.m.TXExch.text();
        return Go;
      }),
      AllBut("144 164 165 167 169 177 256 266", "running serial as sent serial", [](SaveCtx& x) {
        return x.w.SentSerial = x.m.SerialNum.text(), Go;
      }),
      R("47", "Dutch stations send report and section", [](SaveCtx& x) {
        if (x.own != "PA" && x.own != "PA!") return Go;
        x.w.ExtraText = x.m.Exchange.text();
        x.m.Exchange.setText(x.m.DXser.text());
        x.w.SentSerial = x.m.Report.text();
        x.w.SentExchText = x.st.StationSetup[kStationSection];
        return Go;
      }),
      R("47", "new-mult check", [](SaveCtx& x) { return x.app.mod<checks::Checks>().CheckNewMult(), Go; }),
      R("85", "exchange N/A is blank", [](SaveCtx& x) {
        if (x.m.Exchange.text() == "N/A") x.m.Exchange.setText(" ");
        return Go;
      }),
      R("77 39 98", "home stations send their section", [](SaveCtx& x) {
        const bool home = (x.c == "77" && isOneOf(x.own, {"OK", "OL", "OM"})) || (x.c == "39" && x.own == "I") ||
                          (x.c == "98" && isOneOf(x.own, {"CT", "CT!", "CT3", "CU"}));
        if (home) x.w.SentSerial = x.st.StationSetup[kStationSection];
        return Go;
      }),
      R("21", "Ohio stations send the report", [](SaveCtx& x) {
        if (x.ownState == "OH") x.w.SentSerial = x.m.Report.text();
        return Go;
      }),
      All("report contests send the report", [](SaveCtx& x) {
        if (isReportContest(x.c, x.own)) x.w.SentSerial = x.m.Report.text();
        return Go;
      }),
      R("132", "report sent: German stations as serial, others as exchange", [](SaveCtx& x) {
        if (x.own != "DL")
          x.w.SentExchText = x.m.Report.text();
        else
          x.w.SentSerial = x.m.Report.text();
        return Go;
      }),
      R("50 180 24 78", "sent box as sent serial", [](SaveCtx& x) {
        const bool send = (x.c == "50" && x.own == "4X") || (x.c == "180" && x.own == "XE") ||
                          (x.c == "24" && x.own == "SP") || x.c == "78";
        if (send) x.w.SentSerial = x.m.TXExch.text();
        return Go;
      }),
      R("151 154", "Russian stations send the next serial", [](SaveCtx& x) {
        if (isRussian(x.own)) x.w.SentSerial = x.m.NextSerial.caption();
        return Go;
      }),
      R("31 64", "Canadian stations send the report", [](SaveCtx& x) {
        if (x.own == "VE") x.w.SentSerial = x.m.Report.text();
        return Go;
      }),
      R("57", "prefix as new mult", [](SaveCtx& x) { return x.st.NewMultText = x.lk.CallPrefix, Go; }),
      R("08", "no sent serial", [](SaveCtx& x) { return x.w.SentSerial.clear(), Go; }),
      R("09", "grid and square columns", [](SaveCtx& x) {
        x.st.NewMultText.clear();
        x.w.ExtraText.clear();
        x.w.PointsText.clear();
        if (!x.m.Grid.text().empty()) x.st.NewMultText = x.m.Grid.text();
        if (!x.m.GSquare.text().empty()) x.w.ExtraText = x.m.GSquare.text();
        x.w.MultGap = std::max(0, 14 - static_cast<int>(x.st.NewMultText.size()));
        return Go;
      }),
      R("142 252", "report as sent exchange", [](SaveCtx& x) { return x.w.SentExchText = x.m.Report.text(), Go; }),
      R("89", "report sent: as exchange outside Spain, as serial in Spain", [](SaveCtx& x) {
        if (left(x.own, 2) != "EA") {
          x.w.SentExchText = x.m.Report.text();
        } else {
          x.w.SentSerial = x.m.Report.text();
          x.w.SentExchText = x.m.TXExch.text();
        }
        return Go;
      }),
      R("90 91", "home stations send their province or district", [](SaveCtx& x) {
        if ((x.c == "90" && x.own == "VE") || (x.c == "91" && x.own == "DL"))
          x.w.SentSerial = x.st.StationSetup[kStationCounty];
        return Go;
      }),
      R("173", "sent box and name sent", [](SaveCtx& x) {
        x.w.SentSerial = x.m.TXExch.text();
        x.w.SentExchText = x.m.NameBox.text();
        return Go;
      }),
      R("238 241 242", "sent box as sent exchange", [](SaveCtx& x) { return x.w.SentExchText = x.m.TXExch.text(), Go; }),
      R("134 267", "exchange of 10, received serial as new mult, name sent", [](SaveCtx& x) {
        x.m.Exchange.setText(left(x.m.Exchange.text(), 10));
        x.st.NewMultText = x.m.RXSer.text();
        x.m.RXSer.setText("");
        x.w.SentExchText = x.m.NameBox.text();
        return Go;
      }),
      R("144 160 244", "received serial of 10", [](SaveCtx& x) { return x.m.RXSer.setText(left(x.m.RXSer.text(), 10)), Go; }),
      R("99 105 152 153", "report and sent box as sent exchange", [](SaveCtx& x) {
        return x.w.SentExchText = x.m.Report.text() + x.m.TXExch.text(), Go;
      }),
      R("106", "contest box as contest name", [](SaveCtx& x) { return x.st.ContestName = x.m.Contest.text(), Go; }),
  };
  return rules;
}

void Save::CountAndSentColumns(SaveWork& w) {
  SaveCtx x = context(w);
  runRules(countRules(), x);
}

std::vector<NamedRow> saveRuleRows() {
  std::vector<NamedRow> out;
  const std::pair<const char*, const std::vector<SaveRule>*> tables[] = {
      {"save: preparation", &prepareRules()},
      {"save: last checks", &lastCheckRules()},
      {"save: exchange", &exchangeRules()},
      {"save: count and sent columns", &countRules()},
  };
  for (const auto& [name, rules] : tables)
    for (const SaveRule& r : *rules) out.push_back({name, r.name, r.contests, r.except});
  return out;
}

}  // namespace tov::save
