// The layouts of a reopened log of the contests 154-271, one list per number
// (175 included, whose logs can only be reopened), run by the reopen links
// files5 to files10. Each list takes the sent exchange back from the last QSO
// line or rebuilds it from the station data; only a missing stored own number
// (and the locator warning of 213) brings up a box.
#include "logger/contests/members.h"
#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"
#include "logger/contests/setups_154_271.h"
#include "logger/core/app.h"
#include "logger/exchange/exchange.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/save/qsoline.h"
#include "platform/control.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::contests {

namespace {

const ValueFn call1 = slot(1), locator = slot(6), section = slot(7), county = slot(8), state = slot(10),
              prefix = slot(15), power = slot(17), cqZone = slot(18);

using Lookup = void (exchange::Exchange::*)(const std::string&, std::string&);
// The own member number of a member list (the own call looked up with an
// empty number), or `fallback` when the list does not hold the own call.
ValueFn member(Lookup l, Value fallback = "") {
  return memberNumber([l](App& a, const std::string& call, std::string& own) { (a.mod<exchange::Exchange>().*l)(call, own); },
                      std::move(fallback));
}

Cond isVisible(std::string control) {
  return [control = std::move(control)](SetupContext& c) { return resolve(*c.registry, c.app, control).visible(); };
}
Cond shorterThan(std::string control, std::size_t n) {
  return [control = std::move(control), n](SetupContext& c) {
    return resolve(*c.registry, c.app, control).text().size() < n;
  };
}
Cond valueIs(ValueFn v, std::initializer_list<const char*> any) {
  std::vector<std::string> l(any.begin(), any.end());
  return [v = std::move(v), l](SetupContext& c) {
    const std::string x = v(c);
    for (const auto& a : l)
      if (x == a) return true;
    return false;
  };
}
Cond notEmpty(ValueFn v) {
  return [v = std::move(v)](SetupContext& c) { return !v(c).empty(); };
}
Cond optionIsZero(int n) {
  return [n](SetupContext& c) { return text::val(c.app.st.ControlOptions.at(static_cast<size_t>(n))) == 0; };
}
ValueFn option(int n) {
  return [n](SetupContext& c) { return c.app.st.ControlOptions.at(static_cast<size_t>(n)); };
}

// The text of the time box, or "1234" while it is empty.
ValueFn timeOr1234() {
  return [](SetupContext& c) {
    const std::string t = resolve(*c.registry, c.app, "UTCTime").text();
    return t.empty() ? std::string("1234") : t;
  };
}
// The prefix of the own call: up to its first digit after the first character
// (the first three characters when it has none).
ValueFn ownCallPrefix() {
  return [](SetupContext& c) {
    const std::string& call = c.slot(1);
    std::size_t p = 3;
    if (call.size() > 2)
      for (std::size_t i = 1; i < call.size(); ++i)
        if (call[i] >= '0' && call[i] <= '9') {
          p = i + 1;
          break;
        }
    return call.substr(0, p);
  };
}
// The suffix of the call worked last: the characters after its first digit
// found from the second character on. A log without QSO lines has no last
// call, so nothing is read from its header.
Step lastCallSuffix() {
  return perform([](SetupContext& c) {
    if (c.app.st.LastLogLine < 3) return;
    const std::string call = lastLineCols(27, 12)(c);
    for (std::size_t i = 1; i < call.size(); ++i)
      if (call[i] >= '0' && call[i] <= '9') {
        resolve(*c.registry, c.app, "GSquare").setText(call.substr(i + 1));
        return;
      }
  });
}
// The serial number (LastLogLine - 1) without a leading blank.
ValueFn serialText() { return nextSerial(); }

// The own ARCI number, asked only when none is stored; a member sends it in
// CN62, a non-member keeps the "5W" set before.
Step storedArci() {
  return perform([](SetupContext& c) {
    auto& m = c.app.mod<Members>();
    std::string n;
    m.ReadARCINum(n);
    if (n.empty()) m.AskARCINum(n);
    if (!n.empty() && text::lcase(n) != "none") resolve(*c.registry, c.app, "CN62").setText(n);
  });
}

// The narrow exchange row.
StepList narrowRow() {
  return {width("Xchange", 855), width("Exchange", 855), width("DXLabel", 735),
          width("DXser", 735),   left("DXLabel", 6720),  left("DXser", 6720)};
}
StepList bandMults(const char* suffix = " Mults") {
  return {show("States2Work"), show("StatesWorked"), caption("States2Work", "Unique"), bold("StatesWorked", false),
          caption("StatesWorked", bandThen(suffix))};
}
StepList dxcc(int top_) { return {top("PACoun", top_), show("PACoun"), caption("PACoun", "DXCC")}; }
// The serial-number fallback of the DX stations of several rows.
StepList serialInstead() { return {hide("TXExch"), show("NextSerial"), show("SerialNum"), call("SetupSerialNums")}; }

ValueFn upperOf(ValueFn v) {
  return [v = std::move(v)](SetupContext& c) { return text::ucase(v(c)); };
}
// The operator's first name with a row's bounds: a name longer than `above`
// is cut to `to`. In capitals, also a field without a blank, except where the
// row keeps such a field as typed.
ValueFn rowName(std::size_t above, std::size_t to, bool wholeAsTyped = false) {
  return [=](SetupContext& c) {
    const std::string& field = c.slot(2);
    const auto blank = field.size() > 2 ? field.find(' ', 2) : std::string::npos;
    std::string name = blank == std::string::npos ? (wholeAsTyped ? field : text::ucase(field))
                                                  : text::ucase(field.substr(0, blank));
    if (name.size() > above) name = name.substr(0, to);
    return name;
  };
}
// The own state, or the own prefix for a station outside the US and Canada.
ValueFn stateOrPrefixValue() {
  return [](SetupContext& c) {
    const std::string& p = c.slot(15);
    return p == "VE" || p == "W" ? c.slot(10) : p;
  };
}
StepList stateOrPrefix() { return {text("TXExch", stateOrPrefixValue())}; }

// The own SKCC number, asked only when none is stored.
Step storedSkcc() {
  return perform([](SetupContext& c) {
    auto& m = c.app.mod<Members>();
    std::string n;
    m.ReadSKCCNum(n);
    if (n.empty()) m.AskSKCCNum(n);
    if (!n.empty() && text::lcase(n) != "none") resolve(*c.registry, c.app, "CN62").setText(n);
  });
}

// Rows shared by several numbers.
StepList dlRtty() {
  return {call("SetupSerialNums"), left("NextSerial", 5900), show("NextSerial"), hide("TXExch"),
          caption("Xchange", "Serial#"), top("PACoun", 1680), show("PACoun"), caption("PACoun", "DXCC"),
          call("SetBandMultLabels"), show("mDXmenu")};
}
StepList serialDx() {
  return {call("SetupSerialNums"), top("PACoun", 2400), show("PACoun"), caption("PACoun", "DXCC"), hide("TXExch"),
          show("NextSerial"), caption("Xchange", "Serial#")};
}

struct Row {
  const char* number;
  StepList (*steps)();
};

const Row kRows[] = {
    // ---- files5: 154-167 ----
    {"154", [] {
       return StepList{show("mDXmenu"), caption("Xchange", "Ob/Ser #"), call("SetupCountiesPanel"),
                       when(prefixIs({"UA9", "UA", "UA2"})), text("TXExch", section), otherwise(),
                       call("SetupSerialNums"), hide("TXExch"), end(), show("DXser"), caption("DXLabel", "DXCC"),
                       show("DXLabel")};
     }},
    {"155", [] {
       return StepList{show("mDXmenu"), caption("Xchange", "Ob/Zone"), call("SetupCountiesPanel"),
                       text("TXExch", section), when(isNot(prefixIs({"UA9", "UA", "UA2"}))), text("TXExch", cqZone),
                       end(), show("DXser"), caption("DXLabel", "DXCC"), show("DXLabel")};
     }},
    {"156", [] {
       return StepList{call("ShowGridsMenu"), call("ShowGridMapLabel"), call("HideDefReport"), show("mGridMenu"),
                       show("GridMap"), top("GridMap", 2400), hide("Report"), disable("pMults"),
                       caption("States2Work", "Unique"), hide("StatesWorked"), appendItems("Mode", {"HCW"}),
                       appendItems("Mode", {"441"}), caption("Xchange", "Grid"), text("TXExch", ownLocator4()),
                       left("Label4", 4440), caption("Label4", "TX Exchange"), disable("pCheck")};
     }},
    {"157", [] {
       const Cond ja = prefixIs({"JA"});
       return StepList{call("ShowGridMapLabel"), show("mCQZoneMenu"), show("PACoun"), caption("PACoun", "DXCC"),
                       show("States2Work"), show("StatesWorked"), show("TXExch"), when(isNot(ja)),
                       top("PACoun", 1680), otherwise(), show("DXser"), caption("DXLabel", "DXCC"), show("DXLabel"),
                       top("PACoun", 1320), top("CountWorked", 1680), show("CountWorked"),
                       caption("CountWorked", "Zones"), end(), when(isNot(ja)),
                       caption("StatesWorked", bandThen(" Prefs")), caption("Xchange", "Prefect"),
                       text("TXExch", cqZone), otherwise(), caption("StatesWorked", bandThen(" Mults")),
                       caption("Xchange", "Zone"), text("TXExch", section), end()};
     }},
    {"158", [] {
       return join({{call("SetupSerialNums"), show("cmdBonus"), loadBonus3(), show("TXExch"), left("TXExch", 6600)},
                    narrowRow(),
                    {text("Points", "2"), when(stateIs({"MO"})), text("TXExch", county), end(),
                     caption("Xchange", "Serial#"), show("DXser"), when(isNot(stateIs({"MO"}))),
                     caption("DXLabel", "Co"), end(), show("DXLabel")},
                    qsoParty("MO")});
     }},
    {"159", [] {
       return StepList{call("SetupSerialNums"), hide("TXExch"), show("NextSerial"), show("DXser"), show("DXLabel"),
                       caption("DXLabel", "Serial"), caption("Xchange", "SN/Mult"), call("SetupCountiesPanel"),
                       caption("PACoun", "Mults"), text("CN62", section), left("CN62", 6600), show("CN62")};
     }},
    {"160", [] {
       return StepList{call("HideDefReport"), show("mGridMenu"), caption("Label4", "TX Exchange"),
                       caption("Xchange", "Grid"), show("mGrids"), caption("StatesWorked", bandThen(" Grids")),
                       hide("Report"), left("TXExch", 5040), text("CN62", ownLocator4()), left("CN62", 6000),
                       show("CN62"), caption("Label11", "Name"), text("TXExch", rowName(10, 10)),
                       call("ShowGridMapLabel")};
     }},
    {"161", [] {
       return join({{show("mDXmenu"), when(ownContinentIs({"AS"})), call("SetBandMultLabels"), end()}, bandMults(),
                    {show("PACoun"), caption("PACoun", "DXCC"), caption("Xchange", "Age ##"),
                     text("TXExch", lastLineCols(40, 2))}});
     }},
    {"162", [] {
       return StepList{show("mGridMenu"), call("ShowGridsMenu"), call("ShowGridMapLabel"), show("GridMap"),
                       top("GridMap", 2400), disable("pMults"), caption("States2Work", "Unique"),
                       hide("StatesWorked"), caption("Xchange", "Grid"), hide("Points"), hide("Label5"),
                       text("TXExch", ownLocator4()), caption("Label11", "RST"), disable("pCheck"), show("DXLabel"),
                       show("DXser"), caption("DXLabel", "S/P/C"), show("CN62"), text("CN62", state)};
     }},
    {"163", [] {
       return join({qsoParty("AR"), {caption("PACoun", "Counties"), show("cmdBonus"), loadBonus3()}});
     }},
    {"164", [] {
       return join({{show("mDXmenu"), show("TXExch"), caption("Xchange", "RX Exch"), text("TXExch", prefix),
                     call("SetGridMapLabel"), hide("SerialNum"), when(prefixIs({"TM", "F", "TK"})),
                     text("TXExch", lastLineCols(40, 2)), end(),
                     when(prefixIs({"FH", "FG", "FJ", "FK", "FM", "FO", "FP", "FR", "FS", "FT", "FW", "FY", "TO", "F",
                                    "TM", "TK"})),
                     call("SetupCountiesPanel"), otherwise()},
                    serialInstead(), {call("SetupCountiesPanel"), end()}});
     }},
    {"165", [] {
       return join({{show("mDXmenu"), show("TXExch"), caption("Xchange", "RX Exch"), text("TXExch", prefix),
                     call("SetGridMapLabel"), hide("SerialNum"), text("TXExch", section),
                     when(prefixIs({"GI", "G", "GM", "GW", "GU", "GJ", "GD"})), call("SetupCountiesPanel"),
                     otherwise()},
                    serialInstead(), {call("SetupCountiesPanel"), end()}});
     }},
    {"166", [] {
       return join({{show("mDXmenu"), call("SetGridMapLabel"), hide("TXExch"), show("NextSerial"), show("SerialNum"),
                     call("SetupSerialNums"), call("SetupCountiesPanel"), caption("Xchange", "Serial#")}});
     }},
    {"167", [] {
       return join({{show("mDXmenu"), show("TXExch"), caption("Xchange", "RX Exch"), call("SetGridMapLabel"),
                     hide("SerialNum"), text("TXExch", lastLineCols(40, 6)), when(textIs("TXExch", {""})),
                     text("TXExch", section), end(), when(isNot(ownContinentIs({"EU"})))},
                    serialInstead(), {call("SetupCountiesPanel"), otherwise(), call("SetupCountiesPanel"), end()}});
     }},
    // ---- files6: 168-191 ----
    {"168", [] {
       return StepList{hide("Report"), call("HideDefReport"), show("NextSerial"), show("SerialNum"),
                       caption("Label11", "Serial#"), call("SetupSerialNums"), left("NextSerial", 5050),
                       left("TXExch", 5780), show("TXExch"), caption("Xchange", "Mult"), text("TXExch", state),
                       call("SetGridMapLabel"), when(stateIs({"MD", "DE", "NJ", "NY", "PA", "VA", "WV"})),
                       text("TXExch", cat({county, state})), end(), call("SetupCountiesPanel")};
     }},
    {"169", [] {
       return join({{show("TXExch"), show("mDXmenu"), caption("Xchange", "RX Exch"), call("SetGridMapLabel"),
                     hide("SerialNum"), hide("NextSerial"), text("TXExch", lastLineCols(40, 5)),
                     when(textIs("TXExch", {""})), text("TXExch", section), end(),
                     when(isNot(prefixIs({"R1M", "R1F", "4K", "EK", "ER", "EU", "EX", "EY", "EZ", "UA", "UK", "UR", "UN",
                                          "UA2", "UA9"})))},
                    serialInstead(), {end(), call("SetupCountiesPanel"), caption("PACoun", "Areas")}});
     }},
    {"170", [] {
       return StepList{hide("TXExch"), caption("Xchange", "Ref #"), when(prefixIs({"GM", "UA", "UA2", "UA9"})),
                       show("TXExch"), text("TXExch", lastLineCols(45, 5)), when(textIs("TXExch", {""})),
                       text("TXExch", section), end(), otherwise(), show("TXExch"),
                       ownClubNumber(kSRARSFile, kSRARSPrompt, "TXExch", false), end(), caption("PACoun", "RDA List"), show("PACoun"),
                       caption("States2Work", "CAOSA"), caption("StatesWorked", "SRARS"), show("States2Work"),
                       show("StatesWorked"), show("mViewMembers"), call("SetGridMapLabel")};
     }},
    {"171", [] {
       const Cond coast = [](SetupContext& c) {
         return text::ucase(text::right(resolve(*c.registry, c.app, "Contest").text(), 5)) == "COAST";
       };
       return StepList{call("SetSectionsLabel"), text("NameBox", rowName(10, 10)), show("mViewMembers"),
                       caption("Label11", "Name"), fontSize("RXSer", 8), show("NameBox"), show("mDXmenu"),
                       show("mViewList"), caption("Xchange", "St/Pr/DX"), when(isNot(coast)), untick("DXBox"),
                       caption("DXBox", "5 points"), left("DXBox", 7900), show("DXBox"), text("Points", "2"), end(), when(coast), bold("States"),
                       caption("States", "States"), caption("mViewList", "States"), end(), call("HideDefReport"),
                       hide("Report"), show("DXser"), caption("DXLabel", "#/Pwr"), show("DXLabel"),
                       enable("mDXAdd"), text("TXExch", prefix), left("Label4", 2950), caption("Label8", "RST"),
                       text("SerialNum", "599"), backColour("SerialNum", 0xFFFFFF), left("CN230", 4380),
                       width("CN230", 900), top("CN230", 1200), show("CN230"), text("CN230", "599"),
                       when(prefixIs({"VE", "W"})), text("TXExch", state), end(), show("CN62"),
                       text("CN62", member(&exchange::Exchange::GetFISTSMember, "5W")), untick("DXBox")};
     }},
    {"172", [] {
       return StepList{call("ShowDXCCLabel"), call("SetSectionsLabel"), show("TXExch"), caption("Xchange", "Pref/Cont"),
                       text("TXExch", lastLineCols(45, 2, false)), caption("States", "Pref/Code")};
     }},
    {"173", [] {
       return StepList{call("SetSectionsLabel"), call("HideDefReport"), caption("Label11", "Class"),
                       left("NameBox", 4640), text("NameBox", lastLineCols(45, 5)), show("NameBox"),
                       fontSize("RXSer", 8), hide("Report"), show("mDXmenu"), show("cmdBonus"), show("mViewList"),
                       enable("mDXAdd"), caption("Xchange", "St/Pr/DX"), text("TXExch", state),
                       when(isNot(prefixIs({"VE", "W"}))), text("TXExch", prefix), end(), left("Label4", 3280),
                       left("TXExch", 5480), left("CN62", 6440), left("DXBox", 7200), show("DXser"),
                       caption("DXLabel", "#/Pwr"), show("DXLabel"), text("CN62", "5W"), storedArci(), show("CN62"),
                       show("States"), show("StatesWorked"), show("States2Work"), caption("States", "States etc.")};
     }},
    {"174", [] { return qsoParty("MS"); }},
    {"175", [] {
       return StepList{text("TXExch", lastLineCols(45, 5, false)), caption("Xchange", "CountySt"),
                       caption("PACoun", "Counties"), show("PACoun"), show("mView"), show("mStates"), show("mpStates"),
                       call("SetupCountiesPanel")};
     }},
    {"176", [] {
       return join({dxcc(2040),
                    {caption("mView", "Worked"), show("mView"), when(isVisible("mStates")), hide("mStates"), end(),
                     show("mDXCC"), show("mpDXCC"), show("mDXmenu"), call("SetupSerialNums"), show("StatesWorked"),
                     caption("Xchange", "Serial#"), hide("TXExch")}});
     }},
    {"177", [] {
       return StepList{show("mGridMenu"), text("TXExch", ownLocator4()), show("StatesWorked"),
                       caption("StatesWorked", bandThen(" Prefix")), caption("Xchange", "Locator"), show("GridMap"),
                       show("DXser"), caption("DXLabel", "Cat"), show("DXLabel"), show("CN62"),
                       text("CN62", lastLineCols(40, 1)), call("ShowGridsMenu"), call("ShowGridMapLabel")};
     }},
    {"178", [] {
       return StepList{call("ShowDXCCLabel"), show("cmdBonus"), loadBonus3(), caption("PACoun", "DXCC"),
                       caption("Label11", "RST"), width("Xchange", 700), caption("Xchange", "S/P/C"),
                       width("Exchange", 700), left("DXLabel", 6560), left("DXser", 6560), width("DXser", 890),
                       width("DXLabel", 890), show("DXser"), caption("DXLabel", "#/PwrW"), show("DXLabel"),
                       text("TXExch", state), left("CN62", 6840), width("CN62", 1300),
                       text("CN62", lastLineCols(84, 7)), show("CN62"), call("SetSectionsLabel"),
                       bold("States", false), caption("States", "States etc.")};
     }},
    {"179", [] {
       return StepList{call("SetupCountiesPanel"), caption("PACoun", "Regions"), caption("Xchange", "Exch"),
                       show("TXExch"), text("TXExch", lastLineCols(45, 3))};
     }},
    {"180", [] {
       return join({{show("TXExch"), caption("Xchange", "RX Exch"), call("SetGridMapLabel"), hide("SerialNum"),
                     show("DXser"), caption("DXLabel", "Serial"), show("DXLabel"), text("TXExch", section),
                     when(isNot(prefixIs({"XE"})))},
                    serialInstead(),
                    {end(), call("SetupCountiesPanel"), caption("PACoun", "States"), text("Points", "2")}});
     }},
    {"181", [] {
       return StepList{left("NameBox", 5800), show("NameBox"), left("Label4", 2750),
                       text("NameBox", lastLineCols(76, 12)), caption("Label11", "QTH"), fontSize("Exchange", 8),
                       call("HideDefReport"), hide("Report"), caption("mViewList", "States/Prov"), show("mViewList"),
                       caption("Xchange", "Name"), call("SetSectionsLabel"), caption("States", "St/Prov"),
                       show("DXser"), show("DXLabel"), caption("DXLabel", "Categ"), top("PACoun", 1320),
                       show("PACoun"), caption("PACoun", "DXCC"), text("TXExch", power), left("TXExch", 4850),
                       text("Points", "1"), left("CN62", 4200), show("CN62"), text("CN62", state),
                       when(isNot(prefixIs({"VE", "W"}))), text("CN62", prefix), end()};
     }},
    {"182", [] {
       return StepList{show("mDXmenu"), call("SetupSerialNums"), hide("TXExch"), caption("Xchange", "Serial#"),
                       call("SetBandMultLabels"), perform([](SetupContext& c) {
                         // The SEANET look-up hands back "SEANET" for an own prefix it lists.
                         std::string flag = "1";
                         c.app.mod<exchange::Exchange>().GetSEANETPrefix(flag);
                         c.app.st.BandNames[28] = flag == "SEANET" ? flag : std::string();
                       }),
                       call("SetCountiesLabel"), show("mViewMembers"), caption("mViewMembers", "SEANET prefixes")};
     }},
    {"183", [] {
       return StepList{call("ShowDXCCLabel"), call("SetDefaultMode"), show("mCQZoneMenu"), show("mView"),
                       show("mDXmenu"), show("mDXCC"), show("mpDXCC"), show("States2Work"), show("StatesWorked"),
                       caption("CountWorked", "Zones"), fontSize("Grid", 8), caption("States2Work", "Unique"),
                       bold("StatesWorked", false), caption("StatesWorked", bandThen(" Mults")), show("CountWorked"),
                       top("CountWorked", 1680), caption("Xchange", "Zone"), text("TXExch", cqZone),
                       text("Points", "3"), show("DXser"), caption("DXLabel", "DXCC"), show("DXLabel")};
     }},
    {"184", [] {
       return StepList{show("mDXmenu"), call("SetupSerialNums"), hide("TXExch"), text("Points", "1"),
                       caption("Xchange", "Serial#"), call("SetBandMultLabels"), call("SetCountiesLabel")};
     }},
    {"185", [] {
       return StepList{show("mDXmenu"), call("ShowDXCCLabel"), perform([](SetupContext& c) {
                         // The OMISS look-up in its own-number mode (it also empties DXser
                         // and sets the points); its number goes into GSquare.
                         std::string n;
                         c.app.mod<exchange::Exchange>().GetOMISSMember(c.slot(1), n);
                         c.vars["omiss"] = n;
                       }),
                       show("GSquare"), text("GSquare", var("omiss")), left("GSquare", 6840), show("mViewList"),
                       caption("Xchange", "St/Pr/DX"), text("TXExch", state), show("PACoun"), show("DXser"),
                       caption("DXLabel", "OM #"), show("DXLabel"), call("SetSectionsLabel"), show("cmdCN185"),
                       show("mViewMembers"), show("WriteMenu.mWrite185ADIF")};
     }},
    {"186", [] {
       return StepList{caption("Label11", "RST"), left("TXExch", 5580), show("TXExch"), caption("Xchange", "Exch"),
                       text("TXExch", lastLineCols(45, 4)), call("SetupCountiesPanel")};
     }},
    {"187", [] {
       return StepList{call("SetupSerialNums"), hide("TXExch"), call("SetBandMultLabels"), caption("Xchange", "Serial#"),
                       caption("PACoun", "DXCC"), show("PACoun"), caption("DXLabel", "Prev"), text("GSquare", ""),
                       show("GSquare"), left("GSquare", 6600), lastCallSuffix()};
     }},
    {"188", [] {
       return StepList{show("mViewMembers"), text("TXExch", "QRP"),
                       text("GSquare", member(&exchange::Exchange::GetRUQRPMember, "5W")), call("SetBandMultLabels"),
                       caption("mViewMembers", "QRP Clubs"), caption("StatesWorked", "RUQRP"), show("States2Work"),
                       show("StatesWorked"), caption("DXLabel", "#/Pwr"), caption("Xchange", "Club/Pre"),
                       show("GSquare"), left("GSquare", 6840), caption("PACoun", "DXCC"), show("PACoun")};
     }},
    {"189", [] {
       return StepList{call("ShowDXCCLabel"), show("mCQZoneMenu"), show("mView"), show("mDXmenu"), show("mDXCC"),
                       show("mpDXCC"), show("States2Work"), show("StatesWorked"), caption("CountWorked", "Zones"),
                       fontSize("Grid", 8), caption("States2Work", "Unique"), bold("StatesWorked", false),
                       caption("StatesWorked", bandThen(" Mults")), show("CountWorked"), top("CountWorked", 1680),
                       caption("Xchange", "Zone"), text("TXExch", cqZone), text("Points", "3"), show("DXser"),
                       caption("DXLabel", "SPC"), show("DXLabel"), when(prefixIs({"W", "VE"})),
                       text("GSquare", state), show("GSquare"), left("GSquare", 6840), end()};
     }},
    {"190", [] {
       return StepList{call("SetDefaultMode"), caption("PACoun", "DXCC"), show("PACoun"), show("States2Work"),
                       caption("States2Work", "FOC mem"), show("StatesWorked"), show("Report"), left("Report", 4920),
                       left("NameBox", 5760), text("NameBox", rowName(10, 10)), show("DXLabel"),
                       caption("DXLabel", "Num"), caption("Xchange", "Name"), show("DXser"), show("NameBox"),
                       left("TXExch", 6840), left("Label4", 3480), text("Points", "1"), fontSize("Exchange", 8),
                       text("TXExch", member(&exchange::Exchange::GetFOCMember)), when(textIs("TXExch", {""})),
                       hide("TXExch"), end()};
     }},
    {"191", [] {
       return join({{show("cmdBonus")}, dxcc(1320),
                    {caption("Xchange", "St/Pr/DX"), show("DXser"), caption("DXLabel", "#/Pwr"), show("DXLabel"),
                     text("Points", "1"), text("TXExch", state), when(ownContinentIs({"EU"})), text("TXExch", prefix),
                     end(), show("mViewMembers"), call("SetDefaultMode"), call("SetSectionsLabel"), show("CN62"),
                     text("CN62", member(&exchange::Exchange::GetNAQCCMember, "5W"))}});
     }},
    // ---- files7: 192-213 ----
    {"192", [] {
       return StepList{show("mDXmenu"), show("TXExch"), caption("Xchange", "RX Exch`s"), width("Exchange", 600),
                       caption("PACoun", "DXCC"), show("PACoun"), left("Grid", 6500), width("Grid", 200),
                       text("Grid", "W"), show("Grid"), call("SetBandMultLabels"), caption("States2Work", "CQC mem"),
                       caption("DXLabel", "#/Pwr"), text("TXExch", state), show("CN62"), noTabStop("GSquare"),
                       left("GSquare", 6840), width("GSquare", 100),
                       // "W" stands before the first QSO only: a save empties the box.
                       perform([](SetupContext& c) { c.main().GSquare.setText(c.app.st.LastLogLine >= 3 ? "" : "W"); }),
                       show("GSquare"),
                       left("CN62", 7230), text("CN62", member(&exchange::Exchange::GetCQCMember, "5W")),
                       show("mViewMembers")};
     }},
    {"193", [] {
       return StepList{show("mDXmenu"), call("EnableSerial"), call("SetBandMultLabels"), call("SetCountiesLabel"),
                       hide("TXExch"), caption("Xchange", "Serial#"), show("NextSerial"), top("PACoun", 1680),
                       show("PACoun"), caption("PACoun", "DXCC"), text("CN62", timeOr1234()), left("CN62", 7300),
                       width("CN62", 710), show("CN62"), show("cmdBonus"), loadBonus3()};
     }},
    {"194", [] {
       return StepList{show("mDXmenu"), call("SetupSerialNums"), hide("TXExch"), caption("Xchange", "Serial#"),
                       call("SetMultsMenu"), call("SetBandMultLabels"), call("SetCountiesLabel"), show("cmdBonus"),
                       loadBonus3()};
     }},
    {"195", [] {
       return join({bandMults(),
                    {text("Points", "2"), show("TXExch"), caption("Xchange", "Code"), text("TXExch", section),
                     when([](SetupContext& c) { return lastLineCols(45, 4)(c).size() == 4; }),
                     text("TXExch", lastLineCols(45, 4)), end(), call("SetCountiesLabel")}});
     }},
    {"196", [] {
       return StepList{show("mGridMenu"), text("Points", "2"), call("HideDefReport"), top("GridMap", 1680),
                       show("GridMap"), caption("Xchange", "Grid"), call("ShowGridsMenu"), call("ShowGridMapLabel"),
                       disable("RXSer"), hide("Report"), text("TXExch", ownLocator4())};
     }},
    {"197", [] {
       return join({{call("SetMultsMenu"), call("ShowDXCCLabel"), show("mView"), show("mDXmenu"), show("mViewList"),
                     caption("Xchange", "St/Pr/DX"), text("TXExch", state), show("DXser"), show("DXLabel"),
                     text("Points", "1"), text("Mode", "RTY"), call("SetSectionsLabel"),
                     when(isNot(prefixIs({"W", "VE", "KL7", "KH6"})))},
                    serialInstead(), {end()}});
     }},
    {"198", [] {
       return StepList{call("SetupSerialNums"), show("mDXmenu"), hide("TXExch"), caption("Xchange", "Serial#"),
                       call("SetBandMultLabels"), call("SetCountiesLabel")};
     }},
    {"199", [] {
       return StepList{show("cmdBonus"), show("mViewMembers"), loadBonus3(), show("DXLabel"), show("DXser"),
                       caption("DXLabel", "DXCC"), caption("PACoun", "DXCC"), show("PACoun"), show("States2Work"),
                       show("StatesWorked"), caption("States2Work", "FOC mem"), caption("Xchange", "Mem #"),
                       text("TXExch", member(&exchange::Exchange::GetFOCMember)), when(textIs("TXExch", {""})),
                       ownClubNumber(kFOCFile, kFOCPrompt, "TXExch", false), end()};
     }},
    {"200", [] {
       return StepList{call("SetupSerialNums"), show("cmdBonus"), loadBonus3(), show("mDXmenu"), hide("TXExch"),
                       text("Points", "1"), caption("Xchange", "Serial#"), call("SetBandMultLabels"),
                       call("SetCountiesLabel")};
     }},
    {"201", [] {
       return join({{show("cmdBonus"), loadBonus3()}, qsoParty("NM"),
                    {caption("PACoun", "Counties"), call("HideDefReport"), text("NameBox", rowName(10, 10)),
                     show("NameBox"), caption("Label11", "Name"), fontSize("RXSer", 8), left("Label4", 3360),
                     width("Exchange", 852), width("Xchange", 852), hide("Report"), hide("mView")}});
     }},
    {"202", [] {
       return StepList{call("EnableSerial"), call("SetGridMapLabel"), hide("TXExch"), show("NextSerial"),
                       caption("Xchange", "SN/Mult"), show("DXser"), show("DXLabel"), caption("DXLabel", "Serial"),
                       when(isNot(prefixIs({"OE"}))), caption("NextSerial", serialText()), otherwise(),
                       text("SerialNum", cat({serialText(), section})), bold("NextSerial", false),
                       caption("NextSerial", cat({serialText(), section})), end(), call("SetupCountiesPanel"),
                       caption("PACoun", "District")};
     }},
    {"203", [] { return qsoParty("7QP"); }},
    {"204", [] { return qsoParty("ID"); }},
    {"205", [] {
       return StepList{call("SetDefaultMode"), call("SetCountiesLabel"), show("DXLabel"), show("DXser"),
                       caption("DXLabel", "Dist"), left("NextSerial", 6840), call("SetupSerialNums"),
                       show("NextSerial"), show("TXExch"), text("TXExch", county), caption("PACoun", "Districts"),
                       caption("Xchange", "Serial#"), call("SetupCountiesPanel"), text("Points", "2")};
     }},
    {"206", [] {
       return StepList{text("Points", "0"), caption("Xchange", "QTH/DX"), when(notEmpty(lastLineCols(45, 6))),
                       text("TXExch", lastLineCols(45, 6)), otherwise(), text("TXExch", prefix), end(),
                       call("SetCountiesLabel"), call("SetMultsMenu"), show("mDXmenu"), caption("mView", "Worked"),
                       show("checkCN19"), untick("checkCN19"), caption("checkCN19", "Save after Callsign input"),
                       left("checkCN19", 7100), width("checkCN19", 2600), top("PACoun", 2410)};
     }},
    {"207", [] {
       return StepList{show("mDXmenu"), text("Mode", "PSK"), show("NameBox"), text("NameBox", rowName(10, 10)),
                       untick("getDXCC"), caption("Label11", "Name"), fontSize("RXSer", 8), call("HideDefReport"),
                       hide("Report"), caption("Xchange", "Prefix"), text("TXExch", ownCallPrefix()),
                       left("Label4", 3360), top("PACoun", 2400), show("PACoun"), caption("PACoun", "DXCC"),
                       text("RXSer", ""), show("cmdBonus"), loadBonus3()};
     }},
    {"208", [] {
       return join({{call("SetDefaultMode")}, dxcc(2410),
                    {show("Report"), left("Report", 4920), left("NameBox", 5760), text("NameBox", rowName(10, 10)),
                     show("DXLabel"), caption("DXLabel", "Num"), caption("Xchange", "Name"), show("DXser"),
                     show("NameBox"), left("TXExch", 6840), text("TXExch", "000"), left("Label4", 3480),
                     fontSize("Exchange", 8)}});
     }},
    {"209", [] {
       return StepList{call("HideDefReport"), show("mGridMenu"), caption("Label4", "TX Exchange"), top("GridMap", 1055),
                       show("GridMap"), caption("Xchange", "Grid"), call("ShowGridMapLabel"),
                       text("TXExch", leftOf(locator, 6)), caption("Label17", "Dist (kM)"), show("Label17"),
                       show("Heading"), show("Label5"), show("mGrids"), caption("States2Work", "Heading"),
                       top("States2Work", 1800), show("States2Work"), caption("StatesWorked", bandThen(" Grids")),
                       show("Recip"), top("Recip", 2050)};
     }},
    {"210", [] {
       return StepList{call("SetCountiesLabel"), show("TXExch"), text("TXExch", cqZone), caption("Xchange", "CQ Zone"),
                       top("PACoun", 2410), show("PACoun"), caption("PACoun", "DXCC"), show("mCQZoneMenu"),
                       // The square box stands empty, as a save leaves it.
                       text("GSquare", ""), show("GSquare"), left("GSquare", 6840), width("GSquare", 600),
                       text("CN62", timeOr1234()), show("CN62"), left("CN62", 7600)};
     }},
    {"211", [] {
       return StepList{call("SetupSerialNums"), left("NextSerial", 5900), show("NextSerial"), show("DXLabel"),
                       caption("DXLabel", "Zone"), show("DXser"), left("TXExch", 6640), text("TXExch", cqZone),
                       show("TXExch"), caption("Xchange", "Serial#"), show("mCQZoneMenu"), call("SetCountiesLabel"),
                       show("CountWorked"), caption("CountWorked", "Zones"), top("PACoun", 2080)};
     }},
    {"212", [] {
       return StepList{call("HideDefReport"), hide("Report"), top("PACoun", 1680), show("PACoun"),
                       call("ShowGridMapLabel"), caption("PACoun", "DXCC"), caption("States2Work", "Unique"),
                       caption("StatesWorked", "144 Mults"), caption("Xchange", "DXCC"), enable("Xchange"),
                       show("Label11"), show("RXSer"), left("Label4", 3360), caption("Label4", "TX Exchange"),
                       left("TXExch", 4800), text("TXExch", "S2"), show("mDXmenu")};
     }},
    {"213", [] {
       return StepList{call("ShowGridsMenu"), call("HideDefReport"), call("SetupSerialNums"), show("mGridMenu"),
                       top("GridMap", 1680), show("GridMap"), caption("States2Work", "Unique"),
                       bold("StatesWorked", false), caption("StatesWorked", bandThen(" Loc`s")),
                       caption("Xchange", "Grid"), left("NextSerial", 5060), show("NextSerial"),
                       caption("Label11", "Serial#"), hide("Report"), left("TXExch", 5780), text("TXExch", locator),
                       when(shorterThan("TXExch", 6)), perform([](SetupContext& c) {
                         c.app.p.dialogs.msgBox("Enter a 6-digit WWL into the setup...",
                                                plat::mb::OKOnly | plat::mb::Exclamation, " 6-digit required");
                       }),
                       end()};
     }},
    // ---- files8: 214-238 ----
    {"214", [] { return dlRtty(); }},
    {"215", [] {
       return StepList{caption("Label4", "TX Exchanges"), caption("Xchange", "sn/EPC#"), bold("Exchange", false),
                       hide("TXExch"), when(valueIs(leftOf(upperOf(lastLineCols(44, 8)), 3), {"EPC"})),
                       left("CN62", 5900), width("CN62", 1100), text("CN62", lastLineCols(44, 8)), show("CN62"),
                       otherwise(), call("SetupSerialNums"), end(), call("SetupCountiesPanel"),
                       caption("PACoun", "EPC Mem")};
     }},
    {"216", [] {
       return StepList{caption("Xchange", "FH#/Pwr"), text("TXExch", lastLineCols(45, 6)), call("SetBandMultLabels"),
                       call("SetCountiesLabel"), hide("DXser"), hide("DXLabel")};
     }},
    {"217", [] {
       // The log goes on in its last QSO's mode, as the opening restored it.
       return StepList{show("cmdBonus"), caption("Xchange", "Grid"), call("ShowGridsMenu"),
                       show("PACoun"), caption("PACoun", "DXCC"), caption("States2Work", "Unique"),
                       bold("StatesWorked", false), caption("StatesWorked", "40m Loc`s"), show("Points"),
                       show("Label5"), text("TXExch", ownLocator4()), left("Label4", 3280), left("TXExch", 5480),
                       left("CN62", 6440), left("DXBox", 7300), left("Report", 4640), show("DXser"),
                       caption("DXLabel", "#/Pwr"), show("DXLabel"), text("CN62", "5W"), storedArci(), show("CN62"),
                       caption("DXBox", "5 points"), show("DXBox"), top("GridMap", 1325), show("GridMap"),
                       show("mGridMenu")};
     }},
    {"218", [] {
       return join({{show("cmdBonus"), loadBonus3(), call("HideDefReport"), hide("Report"), text("TXExch", state),
                     caption("Label11", "Name"), text("NameBox", rowName(12, 10)), show("NameBox"),
                     left("Label4", 3360), when(stateIs({"CO"})), text("TXExch", county), end()},
                    qsoParty("CO")});
     }},
    {"219", [] {
       return StepList{call("SetupSerialNums"), hide("UseSN"), hide("mAccess"), text("Band", "50"), show("mGrids"),
                       hide("mvGrids"), hide("mpGrids"), hide("mBlank2"), left("TXExch", 6530),
                       text("TXExch", locator), show("NextSerial"), caption("Xchange", "Serial"), show("DXLabel"),
                       show("DXser"), width("DXLabel", 932), width("DXser", 932), width("Exchange", 645),
                       width("Xchange", 645), left("DXLabel", 6525), left("DXser", 6525), caption("DXLabel", "WWL"),
                       show("DXLabel"), show("DXser"), show("mGridMenu"), top("GridMap", 1350), show("GridMap"),
                       top("Label17", 1630), top("Heading", 1880), caption("Label17", "Heading"), show("Label17"),
                       top("States2Work", 2190), caption("States2Work", "Recip"), show("States2Work"),
                       show("Heading"), top("Recip", 2440), show("Recip"), show("CN62"), text("CN62", ""),
                       when(optionIsZero(13)), perform([](SetupContext& c) { c.app.mod<Members>().AskUKSMGNum(); }),
                       end(), when(isNot(optionIsZero(13))), text("CN62", option(13)), left("CN62", 7490), end()};
     }},
    {"220", [] {
       return join({{show("mDXmenu")}, bandMults(),
                    {show("PACoun"), caption("PACoun", "DXCC"), caption("Xchange", "Age ##"),
                     text("TXExch", slot(16)), call("SetBandMultLabels")}});
     }},
    {"221", [] { return dlRtty(); }},
    {"222", [] {
       return join({{call("HideDefReport"), hide("Report"), show("mViewMembers"), caption("Label11", "Name"),
                     text("NameBox", rowName(12, 12)), fontSize("RXSer", 8), width("NameBox", 900),
                     left("NameBox", 4600), show("NameBox")},
                    dxcc(1320), {caption("Xchange", "St/Pr/DX")}, stateOrPrefix(),
                    {left("TXExch", 5480), left("CN62", 6440), show("DXser"), caption("DXLabel", "#/Pwr"),
                     show("DXLabel"), text("CN62", "5W"), storedSkcc(), show("CN62"), call("SetSectionsLabel"),
                     bold("States", false), caption("States", "States/Prov"), left("Label4", 2750),
                     caption("Label8", "RST"), text("SerialNum", "599"), backColour("SerialNum", 0xFFFFFF),
                     left("CN230", 4180), width("CN230", 500), top("CN230", 1200), show("CN230"),
                     text("CN230", "599")}});
     }},
    {"223", [] {
       return join({{call("SetDefaultMode"), text("TXExch", lastLineCols(45, 5))}, dxcc(2410),
                    {caption("Xchange", "Power")}});
     }},
    {"224", [] {
       return join({stateOrPrefix(), dxcc(1320),
                    {caption("Xchange", "S/P/C"), call("SetSectionsLabel"), bold("States", false),
                     caption("States", "States/Prov"), show("mDXmenu")}});
     }},
    {"225", [] {
       return StepList{hide("SerialNum"), disable("pMults"), disable("WriteMenu.wSum"), hide("Label8"),
                       disable("pCheck"), width("Contest", 3975), width("Label14", 851), caption("Label14", "0"),
                       hide("lblScore"), hide("Points"), hide("Label5"), show("mADIFMerge"), enable("mADIFMerge"),
                       show("mDateSort")};
     }},
    {"226", [] {
       return StepList{call("ShowGridsMenu"), show("mGridMenu"), disable("pMults"), caption("Label17", "Dist (kM)"),
                       show("Label17"), show("Heading"), caption("States2Work", "Unique"), bold("StatesWorked", false),
                       caption("StatesWorked", bandThen(" Loc`s")), caption("Xchange", "Grid"), show("Points"),
                       show("Label5"), top("GridMap", 1050), hide("SerialNum"), show("GridMap"),
                       text("TXExch", locator)};
     }},
    {"227", [] {
       return StepList{caption("Label4", "TX Exchanges"), hide("TXExch"),
                       when(valueIs(leftOf(upperOf(lastLineCols(44, 7)), 3), {"KDR"})), left("TXExch", 5900),
                       width("TXExch", 1200), text("TXExch", lastLineCols(44, 7)), show("TXExch"), end(),
                       caption("Xchange", "KDR#"), call("SetCountiesLabel"), top("PACoun", 2410),
                       show("mViewMembers")};
     }},
    {"228", [] {
       return StepList{caption("Label4", "TX Exchanges"), hide("TXExch"), hide("NextSerial"), hide("TXExch"),
                       // The number the set-up's question was answered with, else
                       // the member list's.
                       perform([](SetupContext& c) {
                         std::string kept;
                         c.app.mod<Members>().ReadOwnNumber(kMSSTVSFile, kept);
                         if (!text::trim(kept).empty()) {
                           c.vars["msstvs"] = text::val(kept) != 0 ? "STV" + kept : std::string();
                           return;
                         }
                         std::string n;
                         c.app.mod<exchange::Exchange>().GetMSSTVSMember(" " + c.slot(1) + " ", n);
                         c.vars["msstvs"] = text::trim(n);
                       }),
                       when(notEmpty(var("msstvs"))), left("TXExch", 5900), width("TXExch", 1200),
                       text("TXExch", var("msstvs")), show("TXExch"), otherwise(), call("SetupSerialNums"), end(),
                       caption("Xchange", "STV/Ser"), call("SetCountiesLabel"), call("SetBandMultLabels"),
                       show("mDXmenu")};
     }},
    {"229", [] {
       return join({{show("DXser"), show("DXLabel"), caption("DXLabel", "Temp")}, dxcc(2400),
                    {show("cmdBonus"), caption("Label11", "Report"), caption("Xchange", "Cat"),
                     text("TXExch", slot(11)), show("CN62"), text("CN62", lastLineCols(48, 5)), text("Points", "1"),
                     loadBonus3()}});
     }},
    {"230", [] {
       // The points caption goes with its box.
       return join({{top("PACoun", 2400), caption("PACoun", "DXCC"), show("PACoun"), hide("Report"), hide("Points"),
                     hide("Label5"),
                     call("HideDefReport"), left("Label11", 4480), caption("Label11", "Name"), left("RXSer", 4480),
                     width("Label3", 1500), width("CallSign", 1500), width("Exchange", 675), left("NameBox", 3500),
                     text("NameBox", rowName(10, 10)), left("Exchange", 5450), caption("Xchange", "QTH"),
                     left("Xchange", 5450), width("Xchange", 675), show("DXLabel"), caption("DXLabel", "10-10"),
                     left("DXLabel", 6110), width("DXLabel", 850), width("DXser", 850), show("DXser"),
                     left("DXser", 6110), caption("GridLabel", "070"), left("GridLabel", 6910),
                     width("GridLabel", 850), show("GridLabel"), width("Grid", 850), show("Grid"), left("Grid", 6910),
                     show("Label26"), left("Label26", 7740), width("Label26", 850), show("CN230"),
                     left("CN230", 7740), width("CN230", 850), show("CN230B"), left("CN230B", 4540),
                     width("CN230B", 650), when(prefixIs({"W"})), text("CN230B", state), otherwise(),
                     text("CN230B", prefix), end(), hide("SerialNum"), hide("Label8"), show("NameBox"),
                     caption("Label4", "TX Exchs"), left("Label4", 2400), width("Label4", 1100),
                     left("TXExch", 5195), width("TXExch", 1350), left("CN62", 6520), width("CN62", 1030),
                     show("CN62"), left("LYear", 7550), width("LYear", 1100), show("LYear"), numbers230()}});
     }},
    {"231", [] {
       return join({{call("HideDefReport"), hide("Report"), width("NameBox", 900), left("NameBox", 4600),
                     show("NameBox"), text("NameBox", rowName(12, 12, true)), caption("Label11", "Name"),
                     text("TXExch", state)},
                    dxcc(1320),
                    {call("SetSectionsLabel"), caption("Xchange", "St/Pr/DX"), bold("States", false),
                     caption("States", "States etc.")},
                    stateOrPrefix(),
                    {left("Label4", 3180), left("CN62", 5490), text("CN62", "OM"), show("CN62"), left("TXExch", 6100),
                     show("DXser"), caption("DXLabel", "OMYL"), show("DXLabel"),
                     // "OM" is offered before the first QSO only, as the save
                     // empties the box after each QSO.
                     perform([](SetupContext& c) {
                       c.main().DXser.setText(c.app.st.LastLogLine >= 3 ? "" : "OM");
                     })}});
     }},
    {"232", [] {
       return join({{show("DXLabel"), caption("DXLabel", "Bonus"), show("DXser")}, qsoParty("NNY"),
                    {caption("Xchange", "County"), show("cmdBonus"), when(stateIs({"NY"})), text("TXExch", state),
                     when(slotIs(8, {"ESX", "CLI", "FRK", "FUL", "HAM", "JEF", "LEW", "MGY", "STL", "SHH"})),
                     caption("Xchange", "Co/SPC"), text("TXExch", county), text("CN62", ""), show("CN62"), end(),
                     end()}});
     }},
    {"233", [] {
       return join({{call("SetDefaultMode"), call("HideDefReport"), call("SetSectionsLabel"), show("mViewMembers"),
                     when(isNot(optionIsZero(38))), left("NameBox", 4760), text("NameBox", stateOrPrefixValue()),
                     left("TXExch", 5840), text("TXExch", option(38)), otherwise(), left("NameBox", 5720),
                     text("NameBox", rowName(10, 10)), text("TXExch", stateOrPrefixValue()), left("TXExch", 4760),
                     end(), left("Label4", 3390), caption("Label11", "S/P/C"), show("NameBox"),
                     caption("PACoun", "DXCC"), caption("Xchange", "Name/#"), show("PACoun"),
                     caption("States", "States/Prov"), bold("States", false), top("PACoun", 1320), hide("Report"),
                     text("Mode", lastLineCols(7, 3, false))}});
     }},
    {"234", [] {
       const Cond motorola = [](SetupContext& c) {
         const std::string& s39 = c.app.st.ControlOptions[39];
         return !text::trim(s39).empty() && s39 != "0";
       };
       return StepList{call("SetSectionsLabel"), when(motorola), text("TXExch", option(39)), otherwise(),
                       text("TXExch", stateOrPrefixValue()), end(), caption("PACoun", "DXCC"), show("PACoun"),
                       bold("States", false), caption("States", "States/Prov"), top("PACoun", 1320),
                       caption("Xchange", "SPC/Mot#")};
     }},
    {"235", [] {
       return join({{show("cmdBonus"), show("mView"), show("mStates"), hide("mpDXCC"), left("Label4", 3600),
                     left("TXExch", 5880)},
                    qsoParty("MT"),
                    {caption("Xchange", "County"), when(stateIs({"MT"})), caption("Xchange", "Exch."), end()}});
     }},
    {"236", [] {
       return join({{when(valueIs(leftOf(upperOf(lastLineCols(45, 5)), 1), {"M"})),
                     text("TXExch", upperOf(lastLineCols(45, 5))), otherwise(), call("SetupSerialNums"),
                     left("NextSerial", 5900), show("NextSerial"), hide("TXExch"), end(),
                     caption("Xchange", "M# or Ser")},
                    dxcc(2410), {show("mViewMembers")}});
     }},
    {"237", [] {
       return StepList{show("mDXmenu"), call("SetupSerialNums"), hide("TXExch"), text("Points", "1"),
                       caption("Xchange", "Serial#"), call("SetMultsMenu"), call("SetBandMultLabels"),
                       call("SetCountiesLabel")};
     }},
    {"238", [] {
       return join({{text("TXExch", lastLineCols(45, 4)), caption("Xchange", "Yr YYYY")}, dxcc(2410)});
     }},
    // ---- files9: 239-258 ----
    {"239", [] {
       return StepList{show("NameBox"), text("NameBox", rowName(10, 10)), caption("Label11", "Name"),
                       fontSize("RXSer", 8), left("Label4", 3360), call("HideDefReport"), hide("Report"),
                       caption("Xchange", "CodeYear"), show("Label27"), show("Line1"),
                       // The sent code and years as typed: the line keeps the
                       // code in four columns before the two of the years.
                       text("TXExch", ValueFn([](SetupContext& c) {
                         const std::string code = lastLineCols(40, 4)(c), years = lastLineCols(44, 2)(c);
                         return years.empty() ? code : code + " " + years;
                       })),
                       call("SetupCountiesPanel"), caption("PACoun", "Codes")};
     }},
    {"240", [] {
       return StepList{caption("Xchange", "Shire/CQ"), call("SetupCountiesPanel"), text("TXExch", section),
                       when(isNot(prefixIs({"VK"}))), text("TXExch", cqZone), end()};
     }},
    {"241", [] { return serialDx(); }},
    {"242", [] { return serialDx(); }},
    {"243", [] { return join({qsoParty("NY"), {text("TXExch", lastLineCols(45, 4))}}); }},
    {"244", [] {
       return join({qsoParty("AZ"),
                    {show("cmdBonus"), loadBonus3(), text("TXExch", lastLineCols(40, 5)), top("PACoun", 1690),
                     show("PACoun"), caption("PACoun", "Counties"), when(isNot(stateIs({"AZ"}))),
                     caption("Xchange", "AZCoun"), otherwise(), caption("Xchange", "QTH"), end(),
                     caption("Label11", "RST"), fontSize("RXSer", 8), hide("Report"), left("Label4", 3360)}});
     }},
    {"245", [] {
       return StepList{call("SetupSerialNums"), hide("mAccess"), text("TXExch", locator), left("TXExch", 6530),
                       show("NextSerial"), caption("Xchange", "Serial"), show("DXLabel"), show("DXser"),
                       width("DXLabel", 932), width("DXser", 932), width("Exchange", 645), width("Xchange", 645),
                       left("DXLabel", 6525), left("DXser", 6525), caption("DXLabel", "WWL"), show("DXLabel"),
                       show("DXser"), show("mGridMenu"), top("GridMap", 1350), show("GridMap"), show("mGrids"),
                       hide("mvGrids"), hide("mpGrids"), hide("mBlank2"), top("Label17", 1630), top("Heading", 1880),
                       caption("Label17", "Heading"), show("Label17"), top("States2Work", 2190),
                       caption("States2Work", "Recip"), show("States2Work"), show("Heading"), top("Recip", 2440),
                       show("Recip")};
     }},
    {"246", [] {
       return join({{show("mDXmenu"), call("SetMultsMenu"), call("ShowDXCCLabel"), caption("Xchange", "St/Pr/DX"),
                     text("Points", "2")},
                    stateOrPrefix(),
                    {left("Label4", 3280), left("TXExch", 5480), left("CN62", 6440), left("DXBox", 7200),
                     left("Report", 4640), show("DXser"), caption("DXLabel", "#/Pwr"), show("DXLabel"),
                     text("CN62", "5W"), perform([](SetupContext& c) {
                       auto& m = c.app.mod<Members>();
                       std::string v;
                       m.ReadFlyingPigsNum(v);
                       if (v.empty()) m.AskFlyingPigsNum(v);
                       if (!v.empty() && text::lcase(v) != "none") resolve(*c.registry, c.app, "CN62").setText(v);
                     }),
                     show("CN62"), caption("DXBox", "3 points"), show("DXBox"), hide("mView"), top("PACoun", 2400)}});
     }},
    {"247", [] {
       return join({qsoParty("OH"),
                    {text("TXExch", state), caption("Xchange", "OH Parks"), when(stateIs({"OH"})),
                     when(isNot(valueIs(lastLineCols(45, 4), {"OH"}))), text("TXExch", lastLineCols(45, 4)),
                     caption("Xchange", "Park-SPC"), end(), end()}});
     }},
    {"248", [] {
       return StepList{call("SetGridMapLabel"), hide("TXExch"), caption("Xchange", "RX Exch"), show("NextSerial"),
                       show("DXser"), show("DXLabel"), caption("DXLabel", "Serial"), when(prefixIs({"UN"})),
                       caption("NextSerial", section), otherwise(), call("EnableSerial"), end(),
                       call("SetupCountiesPanel"), caption("PACoun", "Districts")};
     }},
    {"249", [] {
       return StepList{show("mDXmenu"), call("EnableSerial"), call("SetBandMultLabels"), call("SetCountiesLabel"),
                       hide("TXExch"), caption("Xchange", "Serial#"), show("NextSerial"), top("PACoun", 1680),
                       show("PACoun"), caption("PACoun", "DXCC"), text("CN62", timeOr1234()), show("CN62"),
                       left("CN62", 7000), show("cmdBonus"), loadBonus3()};
     }},
    {"250", [] { return join({qsoParty("IA"), {text("TXExch", lastLineCols(45, 4))}}); }},
    {"251", [] { return serialDx(); }},
    {"252", [] {
       return join({{call("SetupSerialNums"), left("NextSerial", 5900), show("NextSerial"), hide("TXExch"),
                     caption("Xchange", "Serial#")},
                    dxcc(1680), {call("SetBandMultLabels"), show("mDXmenu")}});
     }},
    {"253", [] {
       return StepList{text("TXExch", state), call("ShowDXCCLabel"), call("SetSectionsLabel"),
                       caption("States", "Mults"), hide("Report"), call("HideDefReport"), left("Label11", 4480),
                       caption("Label11", "Name"), left("RXSer", 4480), width("Label3", 1500),
                       width("CallSign", 1500), width("Exchange", 675), left("NameBox", 4500),
                       text("NameBox", rowName(10, 10)), left("Exchange", 5450), caption("Xchange", "Yr Lic"),
                       left("Xchange", 5450), width("Xchange", 675), show("DXLabel"), caption("DXLabel", "QTH"),
                       left("DXLabel", 6110), width("DXLabel", 850), width("DXser", 850), show("DXser"),
                       left("DXser", 6110), hide("SerialNum"), hide("Label8"), show("NameBox"),
                       caption("Label4", "TX Exchs"), left("Label4", 3400), width("Label4", 1100),
                       left("TXExch", 6030), width("TXExch", 1350), left("LYear", 5550), width("LYear", 500),
                       show("LYear"), text("LYear", slot(16))};
     }},
    {"254", [] {
       const Cond trc = [](SetupContext& c) {
         const auto& lines = c.app.st.LogLines;
         return lines.size() > 3 && text::mid(lines[3], 45, 3) == "TRC";
       };
       return StepList{call("ShowDXCCLabel"), show("mZoneMenu"), hide("mView"), show("States2Work"),
                       show("StatesWorked"), bold("StatesWorked", false), caption("StatesWorked", bandThen(" Zones")),
                       caption("CountWorked", "Zones"), show("CountWorked"), fontSize("Grid", 8),
                       caption("States2Work", "Unique"), top("CountWorked", 1680), caption("Xchange", "ITU Zone"),
                       when(trc), text("TXExch", "TRC"), otherwise(), text("TXExch", slot(9)), end()};
     }},
    {"255", [] {
       return join({{call("SetMultsMenu"), show("NameBox"), text("NameBox", rowName(10, 10)), show("mDXmenu"),
                       caption("Label11", "Name"), fontSize("RXSer", 8), call("HideDefReport"), hide("Report"),
                       caption("Xchange", "State/DX"), left("Label4", 3360), call("SetSectionsLabel"),
                       caption("States", "States"), show("mViewList"), caption("mViewList", "States List"),
                       show("CN112"), left("CN112", 6860), backColour("CN112", 0xFFFFFF), caption("CN112", option(22)),
                       show("GridLabel"), show("Grid"), caption("GridLabel", "10-10 #"), top("PACoun", 1320),
                       show("PACoun"), caption("PACoun", "DXCC"), text("TXExch", state)},
                      narrowPoints()});
     }},
    {"256", [] {
       return join({{show("mDXmenu"), show("TXExch"), caption("Xchange", "RX Exch"), text("TXExch", prefix),
                     call("SetGridMapLabel"), hide("SerialNum"), text("TXExch", section), when(isNot(prefixIs({"UR"})))},
                    serialInstead(), {end(), call("SetupCountiesPanel")}});
     }},
    {"257", [] {
       return join({dxcc(2400),
                    {text("TXExch", lastLineCols(52, 4)), show("NameBox"), text("NameBox", rowName(10, 10)),
                     untick("getDXCC"), caption("Label11", "Name"), fontSize("RXSer", 8), call("HideDefReport"),
                     hide("Report"), caption("Xchange", "#/St/DX"), left("Label4", 3360)}});
     }},
    {"258", [] {
       return join({dxcc(2400),
                    {caption("Xchange", "Exch"), appendItems("TXExch", {"73"}), appendItems("TXExch", {"88"}),
                     text("TXExch", lastLineCols(45, 2, false))}});
     }},
    // ---- files10: 259-271 ----
    {"259", [] {
       return join({{caption("Label11", "Grid"), call("HideDefReport")}, dxcc(2150),
                    {hide("Report"), left("Label4", 3550), hide("DXser"), hide("DXLabel"),
                     text("TXExch", lastLineCols(45, 6)), left("CN62", 5040), show("CN62"),
                     text("CN62", ownLocator4()), top("GridMap", 2460), show("GridMap"), caption("Xchange", "Grid"),
                     show("mGrids"), show("mGridMenu"), caption("Xchange", "FH####")}});
     }},
    {"260", [] {
       return join({{show("cmdBonus")}, dxcc(2420),
                    {caption("Xchange", "St/Pr/DX"), show("DXser"), caption("DXLabel", "#/Pwr"), show("DXLabel"),
                     text("TXExch", state), when(ownContinentIs({"EU"})), text("TXExch", prefix), end(),
                     show("mViewMembers"), call("SetDefaultMode"),
                     perform([](SetupContext& c) {
                       c.vars["naqcc"] = member(&exchange::Exchange::GetNAQCCMember, "5W")(c);
                     }),
                     show("CN62"), text("CN62", var("naqcc"))}});
     }},
    {"261", [] {
       return join({{show("cmdBonus"), text("TXExch", lastLineCols(45, 4))}, dxcc(2190),
                    {caption("Xchange", "Exch"), top("States", 2470), show("States"), caption("States", "Mults")}});
     }},
    {"262", [] { return qsoParty("ZQP"); }},
    {"263", [] {
       // The own 070 number the set-up kept in the options; the serial box
       // holds the serial the last QSO sent, as it does after each save.
       const ValueFn lastSerial = [](SetupContext& c) {
         const int i = c.app.st.LastLogLine;
         return i >= 3 ? save::jamboreeSerial(c.app.st.LogLines[static_cast<std::size_t>(i)]) : std::string();
       };
       return join({{when(isNot(optionIsZero(38))), show("CN62"), text("CN62", option(38)), show("cmdBonus"), end(),
                     text("SerialNum", lastSerial),
                     show("mViewMembers"), show("DXser"), caption("DXLabel", "070 #"), show("DXLabel"),
                     show("NameBox"), text("NameBox", rowName(10, 10)), untick("getDXCC"),
                     caption("Label11", "Name"), fontSize("RXSer", 8), call("HideDefReport"), hide("Report"),
                     caption("Xchange", "S/P/C"), left("Label4", 3360), call("SetSectionsLabel"),
                     caption("States", "St/Prov")},
                    dxcc(1320), stateOrPrefix()});
     }},
    {"264", [] {
       return StepList{show("DXser"), caption("DXLabel", "DXCC"), show("DXLabel"), show("TXExch"),
                       caption("Xchange", "Zone"), text("TXExch", cqZone), call("SetCountiesLabel"),
                       show("CountWorked"), caption("CountWorked", "Zones"), top("PACoun", 2080)};
     }},
    {"265", [] {
       return join({{show("cmdBonus"), loadBonus3(), call("SetSectionsLabel")}, dxcc(1320),
                    {caption("States", "Members"), show("mViewMembers"), show("TXExch"), left("TXExch", 5970)},
                    stateOrPrefix(),
                    {when(isNot(optionIsZero(38))), left("CN62", 6930), show("CN62"), text("CN62", option(38)), end(),
                     show("DXser"), caption("DXLabel", "070 #"), show("DXLabel"), text("NameBox", rowName(10, 10)),
                     left("NameBox", 4920), show("NameBox"), untick("getDXCC"), caption("Label11", "Name"),
                     fontSize("RXSer", 8), call("HideDefReport"), hide("Report"), caption("Xchange", "S/P/C"),
                     width("Exchange", 980), width("Xchange", 980), show("DXLabel"), caption("DXLabel", "070"),
                     show("DXser"), left("Label4", 3480), show("mViewMembers")}});
     }},
    {"266", [] {
       return StepList{when(isNot(optionIsZero(45))), text("TXExch", option(45)), end(), left("Label4", 2760),
                       left("CN62", 4180), left("NameBox", 4930), top("PACoun", 1320), show("CN62"),
                       text("CN62", slot(16)), caption("mViewMembers", "Chapters"), show("mViewMembers"),
                       show("DXser"), caption("DXLabel", "#SPC"), show("DXLabel"), show("NameBox"),
                       text("NameBox", rowName(10, 10)), untick("getDXCC"), caption("Label11", "Year"),
                       fontSize("RXSer", 8), call("HideDefReport"), hide("Report"), caption("Xchange", "Name"),
                       call("SetSectionsLabel"), caption("States", "St/Prov"), show("PACoun"),
                       caption("PACoun", "DXCC"),
                       when(valueIs(option(45), {"0", ""})), text("TXExch", stateOrPrefixValue()), end()};
     }},
    {"267", [] {
       return StepList{call("SetDefaultMode"), caption("PACoun", "DXCC"), show("PACoun"), top("PACoun", 2400),
                       hide("Report"), hide("DefReport"), hide("getDXCC"), text("NameBox", rowName(10, 10)),
                       caption("Label11", "Serial#"), call("SetupSerialNums"), hide("TXExch"), left("NameBox", 5400),
                       left("NextSerial", 4800), when(notEmpty(lastLineCols(45, 10))),
                       text("NameBox", lastLineCols(45, 10)), end(), show("NameBox"), left("Label4", 3360),
                       hide("Report"), width("Xchange", 1160), caption("Xchange", "Name"), width("Exchange", 1160),
                       // No report is exchanged: the received box takes the serial.
                       text("RXSer", ""), text("Report", "")};
     }},
    {"268", [] {
       return StepList{show("TXExch"), show("mDXmenu"), caption("Xchange", "RX Exch"), top("PACoun", 2480),
                       show("PACoun"), caption("PACoun", "DXCC"), hide("SerialNum"), hide("NextSerial"),
                       text("TXExch", lastLineCols(45, 4)), show("mViewMembers")};
     }},
    {"269", [] {
       return StepList{call("HideDefReport"), text("Band", "144"), text("Mode", "FM"), text("SerialNum", ""),
                       show("mGridMenu"), caption("Label4", "TX Exchange"), top("GridMap", 1055), show("GridMap"),
                       caption("Xchange", "Grid"), call("ShowGridMapLabel"), text("TXExch", leftOf(locator, 6)),
                       caption("Label17", "Dist (kM)"), show("Label17"), show("Heading"), show("Label5"),
                       show("mGrids"), caption("States2Work", "Heading"), top("States2Work", 1800),
                       show("States2Work"), caption("StatesWorked", bandThen(" Grids")), show("Recip"),
                       top("Recip", 2050)};
     }},
    {"270", [] {
       return join({{show("cmdBonus"), loadBonus3(), text("TXExch", lastLineCols(45, 3)), caption("Xchange", "Exch")},
                    dxcc(1680), {caption("Xchange", "Exch"), call("SetSectionsLabel"), caption("States", "Mults")},
                    dxcc(1320)});
     }},
    {"271", [] {
       return StepList{call("HideDefReport"), show("cmdBonus"), loadBonus3(), show("DXser"), left("DXser", 6670),
                       width("DXser", 780), left("DXLabel", 6670), width("DXLabel", 780), show("DXLabel"),
                       caption("DXLabel", "Miles"), left("Label4", 4450), caption("Label4", "TX Exchange"),
                       top("GridMap", 2450), show("GridMap"), caption("Xchange", "Grid"), hide("Report"),
                       text("TXExch", leftOf(locator, 6)), width("RXSer", 800), width("Label11", 800),
                       width("Exchange", 980), width("Xchange", 980), left("Exchange", 5700), left("Xchange", 5700),
                       show("mGrids")};
     }},
};

}  // namespace

void registerReopen154to271(Registry& r) {
  for (const Row& row : kRows) r.addReopen(row.number, row.steps());
}

}  // namespace tov::contests
