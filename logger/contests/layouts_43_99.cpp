// The window layouts of the contests 43-99, written once for both sides: the
// steps both sides apply, with the steps of one side only (`s.fresh(...)` for
// a newly chosen contest, `s.reopened(...)` for a reopened log) at the places
// where that side does them. Where the two sides differ in order, the entry
// gives each side's list in full (`s.pick(new, reopened)`). The contests 43-48
// have a reopened side only; the catalogue lays them out when chosen new.
#include "logger/contests/layouts_43_99.h"

#include "logger/contests/members.h"
#include "logger/core/app.h"
#include "logger/exchange/exchange.h"
#include "logger/lists/lists.h"
#include "platform/control.h"

namespace tov::contests {

namespace {

struct Side {
  bool isNew;
  StepList fresh(StepList steps) const { return isNew ? steps : StepList{}; }
  StepList reopened(StepList steps) const { return isNew ? StepList{} : steps; }
  StepList pick(StepList onNew, StepList onReopen) const { return isNew ? onNew : onReopen; }
  Value value(Value onNew, Value onReopen) const { return isNew ? onNew : onReopen; }
};

const ValueFn state = slot(10), county = slot(8), section = slot(7), ituZone = slot(9);

// The sent report and the category after it, as the last QSO line keeps
// them from column 45 ("579QRP", "59VLP" on phone): a reopened log sends
// what the log sent last. `fallback` where the line holds none.
ValueFn sentReportOfLastLine(std::string fallback) {
  return [fallback](SetupContext& c) {
    const std::string sent = lastLineCols(45, 7)(c);
    const std::string report = sent.substr(0, sent.find_first_not_of("0123456789"));
    return report.empty() ? fallback : report;
  };
}
ValueFn sentCategoryOfLastLine(std::string fallback) {
  return [fallback](SetupContext& c) {
    const std::string sent = lastLineCols(45, 7)(c);
    const std::size_t at = sent.find_first_not_of("0123456789");
    return at == std::string::npos || at == 0 ? fallback : sent.substr(at);
  };
}

void hscMember(App& a, const std::string& call, std::string& own) {
  a.mod<exchange::Exchange>().GetHSCMember(call, own);
}
void hadxMember(App& a, const std::string& call, std::string& own) {
  a.mod<exchange::Exchange>().GetHADXMember(call, own);
}

// Zone contest: the ITU zone as the sent exchange, the zones on the side panel.
StepList zoneLabels() {
  return {top("CountWorked", 1680), show("CountWorked"), caption("CountWorked", "Zones"), hide("GridMap"),
          caption("StatesWorked", "40m Zones"), show("TXExch"), caption("Xchange", "ITU Zone"),
          text("TXExch", ituZone)};
}
// Serial-number contest: the serial number is what is sent.
StepList serialContest(const char* xchange) {
  return {call("SetupSerialNums"), hide("TXExch"), caption("Xchange", xchange)};
}
// The multiplier labels of a QSO-party style list with its serial numbers
// (49 and 94): the sent row moved to make room for the next serial.
StepList serialParty(const Side& s) {
  return join({{call("HideDefReport"), show("mView"), show("mStates"), hide("mpDXCC"), call("SetupSerialNums"),
                hide("Report"), caption("Label11", "Serial #"), left("Label4", 4040), left("TXExch", 6180),
                left("NextSerial", 5460)},
               s.fresh({left("UseSN", 8640)}),
               {show("NextSerial")}});
}

using Entry = StepList (*)(const Side&);
struct Layout {
  const char* number;
  Entry steps;
};

const Layout kLayouts[] = {
    {"43", [](const Side&) -> StepList {
       return {call("SetGridMapLabel"), show("mZoneMenu"), when(isNot(prefixIs({"LZ"}))), call("SetupCountiesPanel"),
               caption("PACoun", "Districts"), text("TXExch", ituZone), otherwise(), text("TXExch", section),
               call("ShowGridMapLabel"), fontSize("Grid", 8), caption("CountWorked", "Zones"), show("CountWorked"),
               top("CountWorked", 1680), end(), hide("mView"), caption("Xchange", "Zone/Dist"),
               text("Points", "1")};
     }},
    {"44", [](const Side&) -> StepList {
       return {call("EnableSerial"), call("SetGridMapLabel"), hide("TXExch"), text("Points", "1"), show("NextSerial"),
               show("DXser"), show("DXLabel"), caption("DXLabel", "Serial"), caption("Xchange", "SN/Prov"),
               when(isNot(prefixIs({"EA"}))), caption("NextSerial", nextSerial()), otherwise(),
               text("SerialNum", cat({nextSerial(), section})), bold("SerialNum", false), bold("NextSerial", false),
               caption("NextSerial", cat({nextSerial(), section})), end(), call("SetupCountiesPanel"),
               caption("PACoun", "Provinces")};
     }},
    {"45", [](const Side&) -> StepList {
       // The grid-map label stands on the row above the unique-grid label.
       return {call("HideDefReport"), show("mGridMenu"), top("GridMap", 1680), show("GridMap"),
               caption("Xchange", "Grid"), show("mGrids"), call("ShowGridMapLabel"), hide("Report"),
               caption("Label4", "TX Exchange"), left("TXExch", 5040), text("TXExch", ownLocator4()),
               caption("StatesWorked", "50 Grids"), caption("Label11", "Six Club #"), ownClubNumber(kSixClubFile, kSixClubPrompt, "CN62", false)};
     }},
    {"46", [](const Side&) -> StepList {
       return {show("mGridMenu"), text("Points", "1"), call("HideDefReport"), top("GridMap", 1680), show("GridMap"),
               caption("Xchange", "Grid"), call("ShowGridsMenu"), call("ShowGridMapLabel"), disable("RXSer"),
               hide("Report"), text("TXExch", ownLocator4())};
     }},
    {"47", [](const Side&) -> StepList {
       return {call("SetGridMapLabel"), when(isNot(prefixIs({"PA!", "PA"}))), call("EnableSerial"),
               call("SetupCountiesPanel"), caption("Xchange", "Prov"), hide("TXExch"), show("NextSerial"),
               caption("PACoun", "Provinces"), hide("DXser"), otherwise(), show("States2Work"), show("StatesWorked"),
               bold("StatesWorked", false), caption("StatesWorked", bandThen(" Mults")), caption("Xchange", "SN/Prov"),
               caption("States2Work", "Unique"), text("TXExch", section), show("DXLabel"), show("DXser"),
               caption("DXLabel", "DX Pre"), caption("PACoun", "Provinces"), show("PACoun"), show("mDXmenu"),
               show("mView"), show("mDXCC"), show("mpDXCC"), disable("mStates"), end()};
     }},
    {"48", [](const Side&) -> StepList {
       return join({qsoParty("LA"),
                    {caption("PACoun", "Parishes"), when(stateIs({"LA"})), show("mView"), caption("Xchange", "Par/SPC"),
                     end()}});
     }},
    {"49", [](const Side& s) -> StepList {
       return join({s.fresh(phonePoints()), serialParty(s), qsoParty("OR"),
                    {caption("Xchange", "County"), when(stateIs({"OR"})),
                     caption("Xchange", s.value("Exch.", "Exch")), end()}});
     }},
    {"50", [](const Side& s) -> StepList {
       return join({{show("States2Work"), show("StatesWorked"), caption("States2Work", "Unique"),
                     bold("StatesWorked", false), caption("StatesWorked", bandThen(" Mults")),
                     text("Points", s.value("2", "1")), when(isNot(prefixIs({"4X"}))), call("EnableSerial"),
                     hide("TXExch"), show("NextSerial")},
                    s.reopened({caption("NextSerial", nextSerial()), text("TXExch", "599"), text("RXSer", "599")}),
                    {caption("Xchange", "Area"), otherwise(), caption("Xchange", "Area/Ser#"),
                     text("TXExch", s.value(section, lastLineCols(40, 5))), end()}});
     }},
    {"51", [](const Side& s) -> StepList {
       return {text("Points", s.value("1", "2")), text("TXExch", slot(16)), caption("Xchange", "Year")};
     }},
    // The YU DX Contest: a station outside Serbia sends RS(T) and its serial,
    // a Serbian (YU/YT) one RS(T) and its county (the SRJ's current rules).
    // The County box takes the look-up's DXCC prefix, typed over with a
    // Serbian station's county; the received serial stands in the DX box.
    {"52", [](const Side&) -> StepList {
       return {call("SetGridMapLabel"), show("mDXmenu"), caption("Xchange", "County"), show("DXser"),
               show("DXLabel"), caption("DXLabel", "Serial"), hide("TXExch"), when(isNot(prefixIs({"YU"}))),
               call("SetupSerialNums"), otherwise(), show("TXExch"), text("TXExch", section), end()};
     }},
    {"53", [](const Side& s) -> StepList {
       return join({{show("mDXmenu")}, serialContest("Serial #"),
                    {call("SetMultsMenu"), call("SetBandMultLabels"), call("SetCountiesLabel")},
                    s.fresh({call("SetDefaultMode")})});
     }},
    {"54", [](const Side& s) -> StepList {
       return join({{show("cmdBonus")}, s.reopened({loadBonus3()}), qsoParty("NH")});
     }},
    {"55", [](const Side&) -> StepList {
       return join({{show("cmdBonus")}, qsoParty("HI"), {caption("PACoun", "QTH IDs")}});
     }},
    {"56", [](const Side& s) -> StepList {
       return join({{show("cmdBonus")}, s.reopened({loadBonus3()}), qsoParty("VT")});
     }},
    {"57", [](const Side& s) -> StepList {
       return join({{call("SetupSerialNums"), top("PACoun", 2400), show("PACoun"), caption("PACoun", "DXCC"),
                     hide("TXExch"), caption("Xchange", s.value("Serial #", "Serial#"))},
                    s.pick({caption("Label4", "TX Exchange")}, {text("Points", "1")})});
     }},
    {"58", [](const Side& s) -> StepList {
       return s.pick(join({serialContest("Serial #"), {top("PACoun", 1710), show("PACoun"),
                                                        call("SetBandMultLabels"), call("SetDefaultMode")}}),
                     {call("SetupSerialNums"), show("mDXmenu"), hide("TXExch"), text("Points", "1"),
                      caption("Xchange", "Serial #"), call("SetMultsMenu"), call("SetBandMultLabels"),
                      call("SetCountiesLabel"), text("RXSer", "599")});
     }},
    {"59", [](const Side&) -> StepList { return qsoParty("ME"); }},
    {"60", [](const Side& s) -> StepList {
       return join({{show("cmdBonus")}, s.reopened({loadBonus3()}), qsoParty("WV")});
     }},
    {"61", [](const Side& s) -> StepList {
       return join({{call("SetupCountiesPanel"), caption("PACoun", "Districts")}, s.fresh(phonePoints()),
                    {when(isNot(stateIs({"AK"})))}, s.reopened({text("TXExch", state)}),
                    {caption("Xchange", "District"), otherwise(), text("TXExch", county), caption("Xchange", "Exch."),
                     show("mView"), end()}});
     }},
    {"62", [](const Side& s) -> StepList {
       return s.pick({text("Points", "1"), when(isNot(prefixIs({"W"}))), text("TXExch", "DX"), otherwise(),
                      text("TXExch", cat({state, county})), end(), caption("Xchange", "StCounty"), show("mView"),
                      show("mStates"), show("mpStates"), width("TXExch", 1150), call("SetupCountiesPanel"),
                      show("PACoun"), caption("PACoun", "US Co`s"), perform([](SetupContext& c) {
                        auto& lists = c.app.mod<lists::Lists>();
                        lists.CountyState = "US";
                        lists.SetCountyState("US");
                      })},
                     {text("Points", "1"), text("TXExch", lastLineCols(45, 6)), width("TXExch", 1150),
                      caption("Xchange", "StCounty"), show("PACoun"), show("mView"), show("mStates"),
                      show("mpStates"), call("SetupCountiesPanel")});
     }},
    {"63", [](const Side& s) -> StepList {
       return join({{call("ShowGridsMenu")}, s.reopened({show("mGridMenu"), top("GridMap", 1680), show("GridMap")}),
                    {caption("States2Work", "Unique"), bold("StatesWorked", false), caption("Xchange", "Grid"),
                     show("Points"), show("Label5"), text("TXExch", ownLocator4()),
                     caption("StatesWorked", s.value("40m Loc`s", bandThen(" Loc`s")))}});
     }},
    {"64", [](const Side& s) -> StepList {
       return s.pick({text("Points", "10"), call("SetupCountiesPanel"), caption("Xchange", "QTH/Ser#"),
                      when(isNot(prefixIs({"VE"}))), call("SetupSerialNums"), hide("TXExch"), otherwise(),
                      text("TXExch", section), end()},
                     {text("Points", "10"), caption("Xchange", "QTH/Ser#"), when(isNot(prefixIs({"VE"}))),
                      call("SetupSerialNums"), hide("TXExch"), otherwise(), show("TXExch"), text("TXExch", section),
                      end(), call("SetupCountiesPanel"), caption("PACoun", "Prov/Terr")});
     }},
    {"65", [](const Side& s) -> StepList {
       return join({{hide("DefReport"), caption("Label11", "Category"), clearList("Report"),
                     addItems("Report", {"STD", "CLB", "QRP", "MOB", "TEC"}), text("Report", "STD")},
                    qsoParty("MD"), s.fresh({text("Points", "3")})});
     }},
    {"66", [](const Side& s) -> StepList {
       return join({{show("TXExch")}, s.reopened({bold("StatesWorked", false), text("Points", "1")}),
                    {caption("Xchange", "HSC/NM"), show("mViewMembers")},
                    s.pick({call("SetDefaultMode")},
                           {call("SetCountiesLabel"), text("TXExch", "599"), text("RXSer", "599")}),
                    // The own look-up leaves "NM" in the received box, which the
                    // worked station's look-up fills.
                    {text("TXExch", memberNumber(hscMember, "NM")), text("Exchange", "")}});
     }},
    {"67", [](const Side& s) -> StepList {
       return join({s.reopened({show("mDXmenu")}), {call("SetupSerialNums"), hide("TXExch")},
                    s.reopened({text("Points", "1")}), {caption("Xchange", "Serial#")},
                    s.reopened({call("SetMultsMenu")}), {call("SetBandMultLabels"), call("SetCountiesLabel")}});
     }},
    {"68", [](const Side& s) -> StepList {
       return join({{text("Points", "2")}, s.fresh({when(favouriteModeIs({"PH"})), text("Points", "1"), end()}),
                    s.reopened({show("TXExch")}),
                    {caption("Xchange", "Exch."), when(allOf(isNot(prefixIs({"VE"})), isNot(sectionIs({"ONT"})))),
                     text("TXExch", state), end(), when(allOf(prefixIs({"VE"}), sectionIs({"ONT"}))),
                     text("TXExch", county), end(), call("SetupCountiesPanel")}});
     }},
    {"69", [](const Side& s) -> StepList {
       return join({{call("EnableSerial"), call("HideDefReport"), call("ShowGridsMenu"), call("ShowGridMapLabel"),
                     show("GridMap"), top("GridMap", 2400), hide("Report"), caption("Label17", "Dist (kM)"),
                     show("Label17"), show("Heading"), caption("Xchange", "Grid"), hide("Points"), hide("Label5"),
                     text("TXExch", slot(6)), left("Label4", 4440), caption("Label4", "TX Exchange"),
                     caption("Label11", "Serial #"), disable("pCheck")},
                    // The new contest, too, hides the band label that the grid-map label would lie on.
                    s.pick({disable("pMults"), caption("States2Work", "Unique"), text("Band", "50"),
                            hide("StatesWorked")},
                           {show("mGridMenu"), hide("StatesWorked")})});
     }},
    {"70", [](const Side& s) -> StepList {
       // A reopened log goes on in its last QSO's mode (CW and phone count).
       return join({s.reopened({hide("mView"), show("mZoneMenu")}), {call("ShowGridMapLabel")}, zoneLabels(),
                    s.fresh({call("SetDefaultMode")})});
     }},
    {"71", [](const Side& s) -> StepList {
       return join({{call("HideDefReport"), top("GridMap", 1050), show("GridMap"), show("Label17"), show("Heading"),
                     show("Recip"), hide("Report"), caption("States2Work", "Recip"), show("States2Work"),
                     caption("Label4", "TX Exchange")},
                    s.reopened({left("Label4", 4440)}),
                    {left("Label4", 4240), left("TXExch", 5680), text("TXExch", slot(6)), untick("Initial"),
                     show("Initial"), caption("Xchange", "6-digit"), show("mGrids"), caption("Label11", "Dist. kM")},
                    s.pick({hide("DefReport"), hide("Label25"), text("Band", "903"), text("Points", "100"),
                            backColour("Label11", plat::colour::lightCyan)},
                           {show("mGridMenu"), caption("Label17", "Heading"), text("Points", "")})});
     }},
    {"72", [](const Side& s) -> StepList {
       return join({s.reopened({show("mGridMenu"), disable("pCheck")}),
                    {disable("pMults"), caption("Label17", "Dist (kM)"), show("Label17"), top("Label17", 1270),
                     top("Heading", 1550), show("Heading"), show("cmdBonus"), top("GridMap", 2400), show("GridMap"),
                     call("ShowGridsMenu")},
                    s.reopened({loadBonus3()}),
                    {left("Label4", 4440), hide("Report"), caption("States2Work", "Unique"), caption("Xchange", "Grid"),
                     show("Points"), show("Label5"), text("TXExch", ownLocator4())},
                    // The new contest, too, hides the band label that the grid-map label would lie on.
                    s.pick({text("Band", "160m"), caption("lblTMults", "1"), call("SetDefaultMode"),
                            hide("StatesWorked")},
                           {caption("Label4", "TX Exchange"), hide("StatesWorked")})});
     }},
    {"73", [](const Side&) -> StepList { return qsoParty("AL"); }},
    {"74", [](const Side& s) -> StepList {
       return s.pick(join({serialContest("Serial#"), {call("SetBandMultLabels")}}),
                     {show("mDXmenu"), call("SetupSerialNums"), hide("TXExch"), text("Points", "1"),
                      caption("Xchange", "Serial#"), call("SetMultsMenu"), call("SetBandMultLabels"),
                      call("SetCountiesLabel")});
     }},
    {"75", [](const Side& s) -> StepList {
       return join({{show("cmdBonus")}, qsoParty("KS"), {when(stateIs({"KS"})), show("mDXCC"), end()},
                    s.reopened({loadBonus3()})});
     }},
    {"76", [](const Side& s) -> StepList { return join({qsoParty("SD"), s.fresh(phonePoints())}); }},
    {"77", [](const Side& s) -> StepList {
       return join({{call("SetGridMapLabel"), show("mDXmenu")}, s.fresh({text("Points", "3")}),
                    {caption("Xchange", "Serial #"), text("TXExch", section), when(isNot(prefixIs({"OL", "OK", "OM"}))),
                     call("SetupCountiesPanel"), call("SetupSerialNums"), hide("TXExch"),
                     caption("Xchange", "District"), end(), hide("StatesWorked")},
                    s.fresh({call("SetDefaultMode")})});
     }},
    {"78", [](const Side& s) -> StepList {
       return join({s.fresh({call("SetCountiesLabel"), call("SetDefaultMode")}),
                    {top("PACoun", 2040), show("PACoun"), caption("PACoun", "DXCC"), show("StatesWorked"),
                     caption("Xchange", "Cont*")},
                    s.pick({text("TXExch", ValueFn([](SetupContext& c) {
                              const std::string& power = c.slot(17);
                              const bool classed = power == "Q" || power == "Y" || power == "G" || power == "M";
                              return ownContinent()(c) + (classed ? power : std::string());
                            })),
                            caption("StatesWorked", "40m"), text("Points", "1")},
                           {show("TXExch"), text("TXExch", lastLineCols(40, 4)),
                            caption("StatesWorked", textOf("Band"))})});
     }},
    {"79", [](const Side& s) -> StepList {
       return join({{caption("Xchange", "Ob/Ser #"), call("SetupCountiesPanel"), show("mDXmenu"),
                     text("TXExch", section), when(isNot(prefixIs({"UA9", "UA", "UA2"}))), call("SetupSerialNums"),
                     hide("TXExch"), end(), show("DXser"), caption("DXLabel", "DXCC"), show("DXLabel")},
                    s.fresh({text("Points", "2")})});
     }},
    {"80", [](const Side& s) -> StepList {
       return join({{call("HideDefReport")}, s.fresh({text("Band", "50")}),
                    {caption("Label4", "TX Exchange"), caption("Xchange", "Grid")}, s.fresh({text("Mode", "PH")}),
                    // The grid-map label stands on the row above the unique-grid label.
                    {top("GridMap", 1680), show("GridMap"), caption("StatesWorked", "50 Grids"),
                     text("TXExch", ownLocator4()), call("ShowGridsMenu"), call("ShowGridMapLabel")}});
     }},
    {"81", [](const Side&) -> StepList {
       return {call("SetCountiesLabel"), show("StatesWorked"), call("SetupSerialNums"), caption("Xchange", "Serial #"),
               hide("TXExch")};
     }},
    {"82", [](const Side& s) -> StepList {
       return join({s.reopened({call("SetMultsMenu"), show("mDXmenu")}),
                    {call("SetBandMultLabels"), call("SetCountiesLabel"), caption("Label4", "TX Exchange"),
                     caption("Xchange", "DXCC"), hide("TXExch"), text("Points", "5")}});
     }},
    {"83", [](const Side& s) -> StepList {
       return join({{show("PACoun"), caption("PACoun", "DXCC"), caption("Xchange", s.value("Name", "NAME")),
                     text("TXExch", s.value(ownFirstName(10), firstLineCols(44, 9))), show("DXser"),
                     caption("DXLabel", "Pwr"), show("DXLabel")},
                    s.fresh({call("SetDefaultMode"), call("SetCountiesLabel")})});
     }},
    {"84", [](const Side& s) -> StepList {
       return join({{call("HideDefReport"), call("ShowGridMapLabel"), show("mGrids")},
                    s.fresh({text("Band", "50"), text("Mode", "PH")}),
                    {top("GridMap", 1680), show("GridMap"), caption("StatesWorked", bandThen(" Grids")),
                     caption("Xchange", "Grid")},
                    s.fresh({caption("Label4", "TX Exchange")}),
                    {show("Points"), show("Label5"), text("TXExch", ownLocator4())}});
     }},
    {"85", [](const Side& s) -> StepList {
       return join({s.fresh({hide("DXser")}),
                    {hide("Label4"), disable("mValBands"), hide("TXExch"), hide("Report"), left("Xchange", 6840),
                     left("Exchange", 6840), width("Xchange", 1932), width("Exchange", 1932),
                     caption("Xchange", "QTH/Comments"), left("Label11", 5880), left("RXSer", 5880),
                     width("CallSign", 2895), width("Label3", 2895), hide("SerialNum"), caption("Label3", "Station"),
                     caption("Label11", "Signal")},
                    s.fresh({hide("mAcc")}),
                    {caption("AfterTest", "After entries"), disable("pMults"), hide("Label8"), hide("Points"),
                     hide("Label5"), width("Contest", 5775), hide("Label14"), hide("lblScore"), untick("DefReport")},
                    s.fresh({text("SWLBand", "24MHz"), text("Mode", "AM")}),
                    {show("SWLBand"), hide("Band"), disable("WriteMenu.wSum")},
                    s.reopened({show("mDateSort")})});
     }},
    {"86", [](const Side& s) -> StepList {
       return join({{call("SetGridMapLabel"), hide("TXExch"), show("DXLabel"), show("DXser"), caption("DXLabel", "Co/#"),
                     when(isNot(prefixIs({"HA"}))), call("EnableSerial"), show("NextSerial"), otherwise(),
                     show("TXExch"), text("TXExch", memberNumber(hadxMember, county)), end(),
                     caption("Xchange", "Serial#"), show("mViewMembers"), call("SetupCountiesPanel")},
                    s.fresh({call("SetDefaultMode"), text("Points", "3")})});
     }},
    {"87", [](const Side& s) -> StepList {
       return join({{call("EnableSerial"), call("SetGridMapLabel"), hide("TXExch"), show("NextSerial")},
                    s.fresh(phonePoints()), {caption("Xchange", s.value("Serial #", "Serial#"))}});
     }},
    {"88", [](const Side& s) -> StepList {
       return join({s.fresh({text("Band", "222")}),
                    {call("HideDefReport"), top("GridMap", 1050), show("GridMap"), show("Label17"),
                     caption("Label17", "Heading"), show("Heading"), show("Recip"), hide("DefReport"), hide("Report"),
                     caption("States2Work", "Recip"), show("States2Work"), caption("Label4", "TX Exchange"),
                     left("Label4", 4440), text("TXExch", ownLocator4()), text("Points", s.value(" ", "10")),
                     caption("Xchange", "Grid"), show("mGrids"), caption("Label11", "Dist. kM."),
                     backColour("Label11", plat::colour::lightCyan)}});
     }},
    {"89", [](const Side& s) -> StepList {
       // Both sides compare the first two characters of the own prefix, as the
       // save does, so that an "EA8" station's log lines match its layout.
       return join({{call("SetGridMapLabel"), text("Points", "1")},
                    s.pick({caption("Label4", "TX Exchange"), when(isNot(prefixStartsWith({"EA"}))),
                            call("SetupSerialNums"), hide("TXExch"), caption("Xchange", "Prov"), otherwise(),
                            show("TXExch"), caption("Xchange", "SN/Prov"), text("TXExch", section), end()},
                           {when(isNot(prefixStartsWith({"EA"}))), call("SetupSerialNums"), hide("TXExch"),
                            caption("Xchange", "Prov"), otherwise(), show("TXExch"), caption("Xchange", "SN/Prov"),
                            text("TXExch", lastLineCols(45, 3)), end()}),
                    {call("SetupCountiesPanel"), caption("PACoun", "Provinces")}});
     }},
    {"90", [](const Side& s) -> StepList {
       return join({{call("SetGridMapLabel"), caption("Xchange", "County")}, s.fresh({text("Band", "80m")}),
                    {call("SetupCountiesPanel"), caption("Label4", "TX Exchange"), hide("TXExch")},
                    s.fresh(phonePoints()), {when(allOf(sectionIs({"NS"}), prefixIs({"VE"})))},
                    s.reopened({show("TXExch")}), {text("TXExch", county), end()}});
     }},
    {"91", [](const Side& s) -> StepList {
       return join({{caption("Xchange", "LDK"), hide("TXExch"), caption("Label4", "TX Exchange"), text("Points", "1"),
                     when(prefixIs({"DL"}))},
                    {show("TXExch"), text("TXExch", county), end()},
                    s.fresh({call("SetDefaultMode")})});
     }},
    {"92", [](const Side& s) -> StepList {
       return join({{call("SetupSerialNums"), left("NextSerial", 5900), show("NextSerial"), show("DXLabel"),
                     caption("DXLabel", "Mult"), show("DXser"), caption("Xchange", "Serial#")},
                    s.fresh({text("Band", "10m")}),
                    {top("GridMap", 2400), caption("GridMap", "DOK"), show("GridMap"), caption("PACoun", "DXCC"),
                     // Only a DL station sends its DOK; the others send the serial number alone.
                     show("PACoun"), top("PACoun", 2080), hide("TXExch"), when(prefixIs({"DL"})), left("TXExch", 6640),
                     show("TXExch"), text("TXExch", section), end()}});
     }},
    {"93", [](const Side& s) -> StepList {
       return join({s.reopened({show("mDXmenu")}), serialContest("Serial#"), {text("Points", "2")},
                    s.reopened({call("SetMultsMenu")}), {call("SetBandMultLabels"), call("SetCountiesLabel")}});
     }},
    // The Michigan QSO Party's exchange is the report and the location
    // (the county, state, province or "DX"), no QSO number (the sponsor's
    // rules since 2022, https://miqp.org/index.php/rules/): the received
    // report stands under "RST", the sent one in the report box.
    {"94", [](const Side& s) -> StepList {
       return join({s.fresh(phonePoints()),
                    {show("mView"), show("mStates"), hide("mpDXCC"), caption("Label11", "RST"),
                     left("TXExch", 6180)},
                    qsoParty("MI"),
                    {caption("Xchange", "County"), when(stateIs({"MI"})), caption("Xchange", "Exch."), end()}});
     }},
    {"95", [](const Side& s) -> StepList {
       return join({{caption("Label11", "RST"), left("TXExch", 5870), width("TXExch", 1200), show("TXExch"),
                     width("Exchange", 1200), width("Xchange", 1200), left("Label4", 3640)},
                    s.fresh({text("Points", "1")}), qsoParty("NJ")});
     }},
    {"96", [](const Side&) -> StepList {
       // A reopened log lays out as a new one, the DX check box included.
       return join({{show("DXBox"), untick("DXBox")}, qsoParty("WI")});
     }},
    {"97", [](const Side& s) -> StepList {
       return join({{call("SetGridMapLabel"), caption("Xchange", "Age+Time"), show("TXExch")},
                    s.reopened({text("Points", "1")}), {text("TXExch", slot(16))}});
     }},
    {"98", [](const Side& s) -> StepList {
       return join({{call("SetGridMapLabel"), show("mDXmenu"), hide("TXExch"), caption("Xchange", "RX Exch"),
                     show("NextSerial"), show("DXser"), show("DXLabel"), caption("DXLabel", "Serial")},
                    s.fresh({caption("Label4", "TX Exchange"), text("Mode", "PH"), text("RXSer", "59"),
                             text("Report", "59"), caption("DefReport", "59")}),
                    {when(prefixIs({"CT!", "CT", "CT3", "CU"})), caption("NextSerial", section), otherwise(),
                     call("EnableSerial"), end(), call("SetupCountiesPanel"), caption("PACoun", "Districts")}});
     }},
    {"99", [](const Side& s) -> StepList {
       return join({{call("SetupSerialNums"), top("PACoun", 1680), show("PACoun"), caption("PACoun", "DXCC"),
                     show("TXExch"), left("TXExch", 6600), addItems("TXExch", {"VLP", "QRP", "MP"}),
                     text("TXExch", s.value("QRP", sentCategoryOfLastLine("QRP"))),
                     addItems("Report", {"519", "529", "539", "549", "559", "569", "579", "589", "599"}),
                     text("Report", s.value("559", sentReportOfLastLine("579"))), text("RXSer", ""),
                     caption("Xchange", "Ser/Cat"),
                     // The received report is typed: the default report is
                     // hidden and off on both sides, so the call's Enter
                     // leads to the report box the save requires.
                     hide("DefReport"), untick("DefReport")},
                    s.pick({caption("Label4", "TX Exchange"), text("Mode", "CW")},
                           {hide("StatesWorked")})});
     }},
};

}  // namespace

void addLayouts43to99(Registry& r, bool newContest) {
  const Side side{newContest};
  for (const Layout& l : kLayouts) {
    if (newContest && std::string(l.number) < "49") continue;  // the catalogue's own
    if (newContest)
      r.addNew(l.number, l.steps(side));
    else
      r.addReopen(l.number, l.steps(side));
  }
}

}  // namespace tov::contests
