// The new-contest lists of the contests 154-214 and their keys (ranges 5, 6
// and 7). The contests 171 and 209 have several keys that only set the
// number; their layout runs after the range's whole key chain.
#include <string>
#include <vector>

#include "logger/contests/members.h"
#include "logger/contests/setups_154_271.h"
#include "logger/core/app.h"
#include "platform/control.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::contests {

namespace {

const ValueFn state = slot(10), county = slot(8), section = slot(7), cqZone = slot(18), ownPrefix = slot(15);

// The station sends serial numbers in place of the text of TXExch.
StepList serialSwap() { return {hide("TXExch"), show("NextSerial"), show("SerialNum"), call("SetupSerialNums")}; }
Cond wveStation() { return prefixIs({"W", "VE"}); }
// "1" point, "2" for a QSO in CW (the Mode box as the set-up finds it).
StepList cwPoints() { return {text("Points", "1"), when(textIs("Mode", {"CW"})), text("Points", "2"), end()}; }
StepList dxcc(int top_) { return {top("PACoun", top_), show("PACoun"), caption("PACoun", "DXCC")}; }

// A club look-up in its own-number form, its number into variable "own".
Step ownNumber(const char* lookup) { return call(lookup, "own"); }
const ValueFn own = var("own");

// The SEANET check of the own prefix; BandNames 28 keeps the answer as the
// own station's flag for the points of later QSOs.
StepList seanetStation() {
  return {call("GetSEANETPrefix", "seanet"), perform([](SetupContext& c) {
            c.app.st.BandNames[28] = c.vars["seanet"] == "SEANET" ? "SEANET" : "";
          })};
}

// The entry class of the newcomers' run: "ELMER" for an answer E, else "NEW".
Step entryClass() {
  return perform([](SetupContext& c) {
    const auto answer = c.app.p.dialogs.inputBox("What is your class, ELMER or NEWcomer ?\r\n\r\nEnter E or N",
                                                 "Entry class", "N");
    if (text::ucase(answer.value_or("")) == "E") resolve(*c.registry, c.app, "NameBox").setText("ELMER");
  });
}

// The own ARCI number: the stored one offered; a number given (not empty and
// not "none") is sent in CN62 in place of the power.
Step arciNumber() {
  return perform([](SetupContext& c) {
    auto& m = c.app.mod<Members>();
    std::string number;
    m.ReadARCINum(number);
    m.AskARCINum(number);
    if (!number.empty() && text::lcase(number) != "none") resolve(*c.registry, c.app, "CN62").setText(number);
  });
}

// The FISTS Coast to Coast key (as against the four sprints).
Cond coastToCoast() {
  return [](SetupContext& c) { return text::ucase(text::right(c.key, 5)) == "COAST"; };
}
Cond continentNot(const char* continent) {
  return [continent](SetupContext& c) { return ownContinent()(c) != continent; };
}

// The band of the ETDXA and Spring sprints, from the key.
ValueFn sprintBand() {
  return [](SetupContext& c) -> std::string {
    for (const char* mhz : {"144", "222", "432"})
      if (c.key.find(std::string(" ") + mhz + " MHz") != std::string::npos) return mhz;
    if (c.key.find("Microwave") != std::string::npos) return "1296";
    return "50";
  };
}

// A short own locator is pointed out; the set-up goes on.
Step sixCharacterLocator() {
  return perform([](SetupContext& c) {
    if (resolve(*c.registry, c.app, "TXExch").text().size() < 6)
      c.app.p.dialogs.msgBox("Enter a 6-digit WWL into the setup...", plat::mb::Exclamation, " 6-digit required");
  });
}

struct Entry {
  const char* number;
  StepList steps;
};

std::vector<Entry> entries() {
  const auto ua = prefixIs({"UA9", "UA", "UA2"});
  return {
      {"154", {show("mDXmenu"), caption("Xchange", "Ob/Ser #"), call("SetupCountiesPanel"), when(ua),
               text("TXExch", section), otherwise(), call("SetupSerialNums"), hide("TXExch"), end(), show("DXser"),
               caption("DXLabel", "DXCC"), show("DXLabel"), text("Points", "5"), text("Mode", "PSK")}},
      {"155", {show("mDXmenu"), caption("Xchange", "Ob/Zone"), call("SetupCountiesPanel"), text("TXExch", section),
               when(isNot(ua)), text("TXExch", cqZone), end(), show("DXser"), caption("DXLabel", "DXCC"),
               show("DXLabel"), text("Points", "5"), text("Mode", "RTY")}},
      // 156 and 162 hide the band label under the grid-map label, as their reopened logs do.
      {"156", {call("ShowGridsMenu"), call("ShowGridMapLabel"), call("HideDefReport"), show("GridMap"),
               top("GridMap", 2400), hide("Report"), disable("pMults"), caption("States2Work", "Unique"),
               hide("StatesWorked"), text("Band", "144"), text("Points", "1"), addItems("Mode", {"HCW", "441"}),
               text("Mode", "DIG"),
               caption("Xchange", "Grid"), text("TXExch", ownLocator4()), left("Label4", 4440),
               caption("Label4", "TX Exchange"), disable("pCheck")}},
      {"157", {call("ShowGridMapLabel"), show("PACoun"), caption("PACoun", "DXCC"), show("States2Work"),
               show("StatesWorked"), show("TXExch"), when(isNot(prefixIs({"JA"}))), top("PACoun", 1680),
               caption("StatesWorked", "40m Prefs"), caption("Xchange", "Prefect"), text("TXExch", cqZone),
               otherwise(), show("DXser"), caption("DXLabel", "DXCC"), show("DXLabel"), top("PACoun", 1320),
               top("CountWorked", 1680), show("CountWorked"), caption("CountWorked", "Zones"),
               caption("StatesWorked", "40m Mults"), caption("Xchange", "Zone"), text("TXExch", section), end(),
               text("Points", "1")}},
      {"158", join({{call("SetupSerialNums"), show("cmdBonus")}, phonePoints(),
                    {width("Xchange", 855), width("Exchange", 855), width("DXLabel", 735), width("DXser", 735),
                     left("DXLabel", 6720), left("DXser", 6720), left("TXExch", 6600), caption("Xchange", "Serial#"),
                     show("DXser"), caption("DXLabel", "Mult"), show("DXLabel")},
                    qsoParty("MO")})},
      {"159", {text("Points", "2"), call("SetupSerialNums"), hide("TXExch"), show("NextSerial"), show("DXser"),
               show("DXLabel"), caption("DXLabel", "Serial"), caption("Xchange", "SN/Mult"),
               call("SetupCountiesPanel"), caption("PACoun", "Mults"), text("CN62", section), left("CN62", 6600),
               show("CN62")}},
      {"160", {call("HideDefReport"), caption("Xchange", "Grid"), text("Mode", "PSK"), show("mGrids"),
               caption("StatesWorked", bandThen(" Grids")), hide("Report"), left("TXExch", 5040),
               text("CN62", ownLocator4()), left("CN62", 6000), show("CN62"), caption("Label11", "Name"),
               text("TXExch", ownFirstName(10)), text("Points", "1"), call("ShowGridMapLabel")}},
      {"161", {show("mDXmenu"), show("States2Work"), show("StatesWorked"), bold("StatesWorked", false),
               caption("StatesWorked", bandThen(" Mults")), caption("States2Work", "Unique"), show("PACoun"),
               caption("PACoun", "DXCC"), caption("Xchange", "Age ##"), text("TXExch", slot(16)),
               text("Points", "1")}},
      {"162", {call("ShowGridsMenu"), call("ShowGridMapLabel"), show("GridMap"), top("GridMap", 2400),
               disable("pMults"), caption("States2Work", "Unique"), hide("StatesWorked"), text("Band", "50"),
               caption("Xchange", "Grid"),
               hide("Points"), hide("Label5"), text("TXExch", ownLocator4()), caption("Label4", "TX Exchanges"),
               caption("Label11", "RST"), disable("pCheck"), show("DXLabel"), show("DXser"),
               caption("DXLabel", "S/P/C"), text("Mode", "PSK"), show("CN62"), text("CN62", state)}},
      {"163", join({{show("cmdBonus")}, qsoParty("AR"), {caption("PACoun", "Counties")}, phonePoints()})},
      {"164", join({{show("mDXmenu"), show("TXExch"), caption("Xchange", "RX Exch"), text("TXExch", ownPrefix),
                     call("SetGridMapLabel"), hide("SerialNum"), when(prefixIs({"TM", "F", "TK"})),
                     text("TXExch", "00"), end(),
                     when(isNot(prefixIs({"FH", "FG", "FJ", "FK", "FM", "FO", "FP", "FR", "FS", "FT", "FW", "FY",
                                          "TO", "F", "TM", "TK"})))},
                    serialSwap(), {end(), call("SetupCountiesPanel")}})},
      {"165", join({{show("TXExch"), caption("Xchange", "RX Exch"), text("TXExch", ownPrefix),
                     call("SetGridMapLabel"), hide("SerialNum"), text("TXExch", section),
                     when(isNot(prefixIs({"GI", "G", "GM", "GW", "GU", "GJ", "GD"})))},
                    serialSwap(), {end(), text("Mode", "RTY"), call("SetupCountiesPanel")}})},
      {"166", join({{show("mDXmenu"), call("SetGridMapLabel"), show("PACoun"), caption("PACoun", "DXCC")},
                    serialSwap(),
                    {call("SetupCountiesPanel"), caption("Xchange", "Serial#"), text("Band", "160m"),
                     text("Points", "3"), text("Mode", "CW")}})},
      {"167", join({{show("mDXmenu"), show("TXExch"), caption("Xchange", "RX Exch"), call("SetGridMapLabel"),
                     hide("SerialNum"), text("TXExch", section), when(continentNot("EU"))},
                    serialSwap(), {end(), call("SetupCountiesPanel"), text("Mode", "PSK")}})},
      {"168", join({{call("HideDefReport"), hide("Report"), show("NextSerial"), show("SerialNum"),
                     caption("Label11", "Serial#"), call("SetupSerialNums"), left("NextSerial", 5050),
                     left("TXExch", 5780), show("TXExch"), caption("Xchange", "Mult"), text("TXExch", state),
                     call("SetGridMapLabel"), when(stateIs({"MD", "DE", "NJ", "NY", "PA", "VA", "WV"})),
                     text("TXExch", cat({county, state})), end()},
                    cwPoints(), {call("SetupCountiesPanel")}})},
      {"169", join({{show("TXExch"), caption("Xchange", "RX Exch"), call("SetGridMapLabel"), hide("SerialNum"),
                     hide("NextSerial"), text("TXExch", section),
                     when(isNot(prefixIs({"R1M", "R1F", "4K", "EK", "ER", "EU", "EX", "EY", "EZ", "UA", "UK", "UR",
                                          "UN", "UA2", "UA9"})))},
                    serialSwap(), {end(), call("SetupCountiesPanel"), text("Points", "1")}})},
      // Outside Scotland and Russia the own member number is sent.
      {"170", {hide("TXExch"), caption("Xchange", "Ref #"), when(prefixIs({"GM", "UA", "UA2", "UA9"})),
               show("TXExch"), text("TXExch", section), otherwise(), show("TXExch"),
               ownClubNumber(kSRARSFile, kSRARSPrompt, "TXExch", true), end(), text("Points", "1"), caption("PACoun", "RDA List"),
               show("PACoun"), caption("States2Work", "CAOSA"), caption("StatesWorked", "SRARS"),
               show("States2Work"), show("StatesWorked"), show("mViewMembers"), call("SetGridMapLabel")}},
      {"171", {call("SetSectionsLabel"), show("mViewMembers"), show("NameBox"), text("NameBox", ownFirstName(12)),
               caption("Label11", "Name"), fontSize("RXSer", 8), show("mDXmenu"), text("Points", "1"),
               when(isNot(coastToCoast())), left("DXBox", 7900), caption("DXBox", "5 points"), show("DXBox"),
               text("Points", "2"), end(), show("mViewList"), call("HideDefReport"), hide("Report"),
               caption("Xchange", "St/Pr/DX"), show("DXser"), caption("DXLabel", "#/Pwr"), show("DXLabel"),
               show("States"), enable("mDXAdd"), text("TXExch", ownPrefix), when(wveStation()),
               text("TXExch", state), end(), show("StatesWorked"), show("States2Work"),
               caption("States", "States etc."), when(coastToCoast()), bold("States"), caption("States", "States"),
               caption("mViewList", "States"), end(), text("Mode", "CW"), left("Label4", 2950), show("CN62"),
               caption("Label8", "RST"), text("SerialNum", "599"), backColour("SerialNum", plat::colour::white),
               left("CN230", 4330), width("CN230", 500), top("CN230", 1200), show("CN230"), text("CN230", "599"),
               ownNumber("GetFISTSMember"), text("CN62", varOr("own", "5W")), untick("DXBox")}},
      // The KCJ Top Band Contest: a station outside Japan sends its CQ zone
      // ("DX: RST plus CQ Zone number", http://www.on4ya.be/kcj-topband-contest-cw-160/).
      {"172", {call("ShowDXCCLabel"), text("TXExch", county), when(isNot(prefixIs({"JA"}))),
               text("TXExch", cqZone), end(), call("SetSectionsLabel"), show("TXExch"),
               caption("Xchange", "Pref/Cont"), caption("States", "Pref/Code"), text("Points", "1"),
               text("Band", "160m")}},
      {"173", {show("mDXmenu"), call("SetSectionsLabel"), call("HideDefReport"), caption("Label11", "Class"),
               text("NameBox", "NEW"), entryClass(), show("NameBox"), fontSize("RXSer", 8), left("Label4", 3360),
               hide("Report"), show("mDXmenu"), show("cmdBonus"), show("mViewList"), enable("mDXAdd"),
               caption("Xchange", "St/Pr/DX"), text("TXExch", state), when(isNot(wveStation())),
               text("TXExch", ownPrefix), end(), left("Label4", 3280), left("TXExch", 5480), left("CN62", 6440),
               show("DXser"), caption("DXLabel", "#/Pwr"), show("DXLabel"), text("CN62", "5W"), arciNumber(),
               show("CN62"),
               show("States"), show("StatesWorked"), show("States2Work"), caption("States", "States etc."),
               text("Points", "1"), call("SetDefaultMode")}},
      {"174", qsoParty("MS")},
      {"176", join({{call("SetupSerialNums"), call("SetCountiesLabel"), show("mDXmenu")}, dxcc(2040),
                    {hide("TXExch"), show("StatesWorked"), caption("Xchange", "Serial#"), show("mView"),
                     caption("mView", "Worked"), show("mDXCC"), show("mpDXCC"), show("mDXmenu"), hide("mStates")}})},
      {"177", {show("mGridMenu"), text("TXExch", ownLocator4()), show("StatesWorked"),
               caption("StatesWorked", "40m Prefix"), caption("Xchange", "Locator"), show("GridMap"), show("DXser"),
               caption("DXLabel", "Cat"), show("DXLabel"), show("CN62"), text("CN62", slot(17)),
               call("ShowGridsMenu"), call("ShowGridMapLabel"), call("SetDefaultMode"), text("Points", "1")}},
      // The DXCC label keeps its row above the states labels, as on the reopened log.
      {"178", join({{call("ShowDXCCLabel"), show("cmdBonus"), loadBonus3()},
                    {caption("Label11", "RST"), width("Xchange", 700), caption("Xchange", "S/P/C"),
                     width("Exchange", 700), left("DXLabel", 6560), left("DXser", 6560), width("DXser", 890),
                     width("DXLabel", 890), show("DXser"), caption("DXLabel", "#/PwrW"), show("DXLabel"),
                     text("TXExch", state), left("CN62", 6840), width("CN62", 1300), text("CN62", "23000"),
                     show("CN62"), call("SetSectionsLabel"), bold("States", false),
                     caption("States", "States etc.")}})},
      {"179", {text("Points", "1"), call("SetupCountiesPanel"), caption("PACoun", "Regions"),
               caption("Xchange", "Exch"),
               when(allOf(stateIs({"QC"}), prefixIs({"VE"}))), text("TXExch", section), end()}},
      {"180", join({{text("Mode", "RTY"), show("TXExch"), caption("Xchange", "RX Exch"), call("SetupCountiesPanel"),
                     caption("PACoun", "States"), call("SetGridMapLabel"), show("DXser"),
                     caption("DXLabel", "Serial"), show("DXLabel"), hide("SerialNum"), text("TXExch", section),
                     when(isNot(prefixIs({"XE"})))},
                    serialSwap(), {end()}})},
      {"181", join({{text("Mode", "PH"), text("Band", "80m"), left("NameBox", 5800), show("NameBox"),
                     left("Label4", 2750), text("NameBox", ownFirstName(12)), caption("Label11", "QTH"),
                     fontSize("Exchange", 8), call("HideDefReport"), hide("Report"), caption("Xchange", "Name"),
                     call("SetSectionsLabel"), caption("States", "St/Prov"), show("DXser"), show("DXLabel"),
                     caption("DXLabel", "Categ"), enable("mViewList"), show("mViewList"),
                     caption("mViewList", "States/Prov")},
                    dxcc(1320),
                    {text("TXExch", slot(17)), left("TXExch", 4850), text("Points", "1"), left("CN62", 4200),
                     show("CN62"), text("CN62", state), when(isNot(wveStation())), text("CN62", ownPrefix),
                     end()}})},
      {"182", join({seanetStation(), {call("SetupSerialNums"), show("mDXmenu"), hide("TXExch"),
                                     caption("Xchange", "Serial#"), call("SetBandMultLabels"), call("SetCountiesLabel"),
                                     show("mViewMembers"), caption("mViewMembers", "SEANET prefixes")}})},
      {"183", {call("ShowDXCCLabel"), text("Mode", "CW"), show("mView"), show("mDXmenu"), show("mDXCC"),
               show("mpDXCC"), show("States2Work"), show("StatesWorked"), caption("CountWorked", "Zones"),
               fontSize("Grid", 8), caption("States2Work", "Unique"), bold("StatesWorked", false),
               caption("StatesWorked", bandThen(" Mults")), show("CountWorked"), top("CountWorked", 1680),
               caption("Xchange", "Zone"), text("TXExch", cqZone), text("Points", "3"), show("States2Work"),
               show("DXser"), caption("DXLabel", "DXCC"), show("DXLabel")}},
      {"184", {call("SetupSerialNums"), show("mDXmenu"), hide("TXExch"), text("Points", "1"),
               caption("Xchange", "Serial#"), call("SetBandMultLabels"), call("SetCountiesLabel")}},
      {"185", {show("mDXmenu"), call("ShowDXCCLabel"), ownNumber("GetOMISSMember"), text("GSquare", own),
               left("GSquare", 6840), show("GSquare"), show("mViewList"), caption("Xchange", "St/Pr/DX"),
               text("TXExch", state), show("mViewList"), show("PACoun"), show("DXser"), caption("DXLabel", "OM #"),
               show("DXLabel"), text("Mode", "PH"), call("SetSectionsLabel"), show("cmdCN185"),
               show("mViewMembers"), show("WriteMenu.mWrite185ADIF")}},
      {"186", join({{caption("Label11", "RST"), left("TXExch", 5780), show("TXExch"), caption("Xchange", "Exch"),
                     text("TXExch", state), when(stateIs({"SC"})), text("TXExch", county), end(),
                     when(isNot(wveStation())), text("TXExch", "DX"), end()},
                    cwPoints(), {call("SetupCountiesPanel")}})},
      {"187", {call("SetupSerialNums"), hide("TXExch"), call("SetBandMultLabels"), show("GSquare"),
               left("GSquare", 6600), text("GSquare", "QRP"), text("Points", "1"), caption("Xchange", "Serial#"),
               text("Mode", "CW"), caption("DXLabel", "Prev"), caption("PACoun", "DXCC"), show("PACoun")}},
      {"188", {caption("mViewMembers", "QRP Clubs"), show("mViewMembers"), text("TXExch", "QRP"),
               call("SetBandMultLabels"), caption("DXLabel", "#/Pwr"), caption("Xchange", "Club/Pre"),
               show("GSquare"), left("GSquare", 6840), caption("PACoun", "DXCC"), show("PACoun"),
               ownNumber("GetRUQRPMember"), text("GSquare", varOr("own", "5W"))}},
      // The state is sent by a station of prefix "W" or one whose state field reads "VE".
      {"189", join({{call("ShowGridMapLabel"), show("mDXmenu")}, dxcc(1320),
                    {top("CountWorked", 1680), show("CountWorked"), caption("CountWorked", "Zones"),
                     show("States2Work"), show("DXser"), caption("DXLabel", "SPC"), show("DXLabel"),
                     text("Mode", "RTY"), show("StatesWorked"), bold("StatesWorked", false),
                     caption("StatesWorked", "40m Mults"), show("TXExch"), caption("Xchange", "Zone"),
                     text("TXExch", cqZone), text("Points", "3"),
                     when([](SetupContext& c) { return c.slot(15) == "W" || c.slot(10) == "VE"; }),
                     text("GSquare", state), show("GSquare"), left("GSquare", 6840), end()}})},
      {"190", {call("SetDefaultMode"), caption("PACoun", "DXCC"), show("PACoun"), show("States2Work"),
               show("StatesWorked"), caption("States2Work", "FOC mem"), show("Report"), left("Report", 4920),
               left("NameBox", 5760), text("NameBox", ownFirstName(10)), show("DXLabel"), caption("DXLabel", "Num"),
               caption("Xchange", "Name"), show("DXser"), show("NameBox"), left("TXExch", 6840),
               left("Label4", 3480), text("Points", "1"), fontSize("Exchange", 8),
               ownNumber("GetFOCMember"), text("TXExch", own), when(textIs("TXExch", {""})), hide("TXExch"), end()}},
      {"191", join({{show("cmdBonus")}, dxcc(1320),
                    {caption("Xchange", "St/Pr/DX"), show("DXser"), caption("DXLabel", "#/Pwr"), show("DXLabel"),
                     text("Points", "1"), text("TXExch", state), when(ownContinentIs({"EU"})),
                     text("TXExch", ownPrefix), end(), show("mViewMembers"), call("SetDefaultMode"),
                     call("SetSectionsLabel"), show("CN62"), ownNumber("GetNAQCCMember"), text("CN62", varOr("own", "5W"))}})},
      {"192", {text("Mode", "CW"), show("mDXmenu"), show("mViewMembers"), show("TXExch"), width("Exchange", 600),
               caption("PACoun", "DXCC"), show("PACoun"), left("Grid", 6500), width("Grid", 200), text("Grid", "W"),
               show("Grid"), call("SetBandMultLabels"), caption("States2Work", "CQ mem"),
               caption("DXLabel", "#/Pwr"), text("TXExch", state), show("CN62"), set("GSquare", "TabStop", "False"),
               left("GSquare", 6840), width("GSquare", 100), text("GSquare", "W"), show("GSquare"),
               text("Points", "3"), left("CN62", 7230), ownNumber("GetCQCMember"), text("CN62", varOr("own", "5W")),
               caption("Xchange", "RX Exch`s")}},
      {"193", join({{show("mDXmenu"), call("EnableSerial"), call("SetBandMultLabels"), call("SetCountiesLabel"),
                     hide("TXExch"), text("Points", "1"), text("Mode", "RTY"), caption("Xchange", "Serial#"),
                     show("NextSerial")},
                    dxcc(1680), {text("CN62", "1234"), show("CN62"), left("CN62", 7000), show("cmdBonus")}})},
      {"194", {show("mDXmenu"), call("SetupSerialNums"), show("cmdBonus"), loadBonus3(), hide("TXExch"),
               text("Points", "1"), caption("Xchange", "Serial#"), call("SetMultsMenu"), call("SetBandMultLabels"),
               call("SetCountiesLabel")}},
      {"195", {show("States2Work"), show("StatesWorked"), caption("States2Work", "Unique"),
               bold("StatesWorked", false), caption("StatesWorked", bandThen(" Mults")), text("Points", "1"),
               text("TXExch", section), caption("Xchange", "Code"), call("SetCountiesLabel")}},
      {"196", {call("HideDefReport"), call("ShowGridsMenu"), call("ShowGridMapLabel"), caption("Xchange", "Grid"),
               text("Mode", "PH"), caption("StatesWorked", "40m Grids"), text("TXExch", ownLocator4()),
               disable("RXSer"), hide("Report")}},
      {"197", join({{call("SetMultsMenu"), call("ShowDXCCLabel"), show("mViewList"), caption("Xchange", "St/Pr/DX"),
                     text("TXExch", state), show("PACoun"), show("DXser"), caption("DXLabel", "DX sn"),
                     show("DXLabel"), text("Mode", "RTY"), call("SetSectionsLabel"),
                     // US stations, Alaska and Hawaii too, and Canadian ones send their state or
                     // province, DX stations a serial (http://n2ty.org/seasons/tara_melee_rules.html).
                     when(isNot(prefixIs({"W", "VE", "KL7", "KH6"})))},
                    serialSwap(), {end()}})},
      {"198", {call("SetupSerialNums"), show("mDXmenu"), hide("TXExch"), caption("Xchange", "Serial#"),
               call("SetBandMultLabels"), call("SetCountiesLabel")}},
      {"199", {call("SetDefaultMode"), show("mViewMembers"), show("cmdBonus"), show("DXser"), show("DXLabel"),
               caption("DXLabel", "DXCC"), caption("PACoun", "DXCC"), show("PACoun"), show("States2Work"),
               show("StatesWorked"), caption("States2Work", "FOC mem"), caption("Xchange", "Mem #"),
               text("Points", "1"), ownNumber("GetFOCMember"), text("TXExch", own), when(textIs("TXExch", {""})),
               ownClubNumber(kFOCFile, kFOCPrompt, "TXExch", true), end()}},
      {"200", {call("SetupSerialNums"), show("cmdBonus"), show("mDXmenu"), hide("TXExch"), text("Points", "1"),
               caption("Xchange", "Serial#"), call("SetBandMultLabels"), call("SetCountiesLabel")}},
      {"201", join({{show("cmdBonus")}, qsoParty("NM"),
                    {caption("PACoun", "Counties"), text("Points", "2"), when(textIs("Mode", {"PH"})),
                     text("Points", "1"), end(), call("HideDefReport"), text("NameBox", ownFirstName(10)),
                     show("NameBox"), caption("Label11", "Name"), fontSize("RXSer", 8), left("Label4", 3360),
                     width("Exchange", 852), width("Xchange", 852), hide("Report"), hide("mView")}})},
      {"202", {call("EnableSerial"), call("SetGridMapLabel"), hide("TXExch"), caption("Xchange", "SN/Mult"),
               show("NextSerial"), show("DXser"), show("DXLabel"), caption("DXLabel", "Serial"),
               when(prefixIs({"OE"})), text("SerialNum", cat({"1", section})),
               caption("NextSerial", cat({"1", section})), bold("NextSerial", false), end(),
               call("SetupCountiesPanel"), call("SetDefaultMode"), text("Band", "160m"),
               caption("PACoun", "Districts"),
               addItems("Log", {"", "     Hints: Enter OE Serial# and District as one entry in the SN/Mult field.",
                                "  Enter non-OE DXCC mult and Serial# in separate fields. See HELP {About this "
                                "contest}."})}},
      {"203", join({qsoParty("7QP"), {text("Points", "3"), when(favouriteModeIs({"PH"})), text("Points", "2"),
                                      end()}})},
      {"204", qsoParty("ID")},
      {"205", {call("SetDefaultMode"), call("SetCountiesLabel"), show("DXLabel"), show("DXser"),
               caption("DXLabel", "Dist"), call("SetupSerialNums"), left("NextSerial", 6840), show("NextSerial"),
               show("TXExch"), text("TXExch", county), caption("PACoun", "Districts"),
               caption("Xchange", "Serial#"), call("SetupCountiesPanel"), text("Band", "160m")}},
      {"206", {call("SetCountiesLabel"), hide("DXser"), top("PACoun", 2410), text("Points", "0"),
               caption("Xchange", "QTH/DX"), text("TXExch", ownPrefix), show("checkCN19"), untick("checkCN19"),
               caption("checkCN19", "Save after Callsign input"), left("checkCN19", 7100),
               width("checkCN19", 2600)}},
      {"207", join({{show("mDXmenu"), text("Mode", "PSK"), show("NameBox"), text("NameBox", ownFirstName(10)),
                     untick("getDXCC"), caption("Label11", "Name"), fontSize("RXSer", 8), call("HideDefReport"),
                     hide("Report"), caption("Xchange", "Prefix"),
                     text("TXExch", ValueFn([](SetupContext& c) { return callPrefix(c.slot(1)); })),
                     left("Label4", 3360), show("cmdBonus")},
                    dxcc(2400)})},
      {"208", join({{call("SetDefaultMode")}, dxcc(2410),
                    {show("Report"), left("Report", 4920), left("NameBox", 5760), text("NameBox", ownFirstName(10)),
                     show("DXLabel"), caption("DXLabel", "Num"), caption("Xchange", "Name"), show("DXser"),
                     show("NameBox"), left("TXExch", 6840), text("TXExch", "000"), left("Label4", 3480),
                     fontSize("Exchange", 8)}})},
      {"209", {call("HideDefReport"), text("Band", sprintBand()), text("SerialNum", ""), show("mGridMenu"),
               caption("Label4", "TX Exchange"), top("GridMap", 1055), show("GridMap"), caption("Xchange", "Grid"),
               call("ShowGridMapLabel"), text("TXExch", leftOf(slot(6), 6)), caption("Label17", "Dist (kM)"),
               show("Label17"), show("Heading"), show("Label5"), show("mGrids"), caption("States2Work", "Heading"),
               top("States2Work", 1800), show("States2Work"), caption("StatesWorked", bandThen(" Grids")),
               show("Recip"), top("Recip", 2050)}},
      {"210", join({{call("SetCountiesLabel"), show("TXExch"), text("TXExch", cqZone), text("Mode", "RTY"),
                     show("mCQZoneMenu"), caption("Xchange", "CQ Zone")},
                    dxcc(2410),
                    {text("CN62", "1234"), show("CN62"), left("CN62", 7600), show("GSquare"), left("GSquare", 6840),
                     width("GSquare", 600)}})},
      {"211", {call("SetupSerialNums"), left("NextSerial", 5900), show("NextSerial"), show("DXLabel"),
               caption("DXLabel", "Zone"), show("DXser"), left("TXExch", 6640), text("TXExch", cqZone),
               show("TXExch"), caption("Xchange", "Serial#"), show("mCQZoneMenu"), call("SetCountiesLabel"),
               show("CountWorked"), caption("CountWorked", "Zones"), top("PACoun", 2080)}},
      {"212", {show("mDXmenu"), call("HideDefReport"), hide("Report"), top("PACoun", 1680), show("PACoun"),
               call("ShowGridMapLabel"), caption("PACoun", "DXCC"), caption("States2Work", "Unique"),
               caption("StatesWorked", "144 Mults"), caption("Xchange", "DXCC"), enable("Xchange"),
               show("Label11"), show("RXSer"), backColour("Label11", plat::colour::lightCyan),
               left("Label4", 3360), caption("Label4", "TX Exchange"), left("TXExch", 4800), text("TXExch", "S2"),
               text("Mode", "DIG")}},
      {"213", {call("ShowGridsMenu"), call("HideDefReport"), call("SetupSerialNums"), show("mGridMenu"),
               top("GridMap", 1680), show("GridMap"), caption("States2Work", "Unique"), caption("Xchange", "Grid"),
               left("NextSerial", 5060), show("NextSerial"), caption("Label11", "Serial#"), hide("Report"),
               left("TXExch", 5780), text("TXExch", slot(6)), sixCharacterLocator(), text("Mode", "DIG"),
               bold("StatesWorked", false), caption("StatesWorked", bandThen(" Loc`s"))}},
      {"214", join({{call("SetupSerialNums"), left("NextSerial", 5900), show("NextSerial"), hide("TXExch"),
                     caption("Xchange", "Serial#"), text("Mode", "RTY")},
                    dxcc(1680), {call("SetBandMultLabels"), show("mDXmenu")}})},
  };
}

struct Key {
  const char* number;
  const char* name;
};

const Key kKeys5[] = {
    {"154", "Russian PSK WW Contest"}, {"155", "Russian RTTY WW Contest"}, {"156", "NA Meteor Scatter Contest"},
    {"157", "Japan International DX Contest"}, {"158", "Missouri QSO Party"}, {"159", "NRAU - Baltic Contest"},
    {"160", "TARA Grid Dip Contest"}, {"161", "All Asian Contest"}, {"162", "2 Weekends for 6 Meters"},
    {"163", "Arkansas QSO Party"}, {"164", "REF Contest"}, {"165", "UK DX RTTY Contest"},
    {"166", "REF 160m Contest"},
};
const Key kKeys6[] = {
    {"167", "EU PSK DX Contest"}, {"168", "Mid-Atlantic QSO Party"}, {"169", "CIS DX Contest"},
    {"170", "Scottish-Russian Marathon"}, {"171", "FISTS Coast to Coast"}, {"171", "FISTS Fall Sprint"},
    {"171", "FISTS Summer Sprint"}, {"171", "FISTS Spring Sprint"}, {"171", "FISTS Winter Sprint"},
    {"172", "KCJ TopBand Contest"}, {"173", "QRP ARCI Newcomer's Run"}, {"174", "Mississippi QSO Party"},
    {"176", "Asia-Pacific Sprint Contest"}, {"177", "Low Power Spring Sprint"}, {"178", "Elecraft QSO Party"},
    {"179", "Quebec QSO Party"}, {"180", "Mexico International RTTY Contest"}, {"181", "Kids Roundup"},
    {"182", "SEANET Contest"}, {"183", "GACW WWSA DX Contest"}, {"184", "GEM Net World Wide Contest"},
    {"185", "OMISS QSO Party"}, {"186", "South Carolina QSO Party"}, {"187", "Wake-Up! QRP Sprint"},
    {"188", "World QRP Federation QRP Party"}, {"189", "CQ WW RTTY DX Contest"}, {"190", "Bill Windle QSO Party"},
    {"191", "NAQCC Sprint"},
};
const Key kKeys7[] = {
    {"192", "Great Colorado Snowshoe Run"}, {"193", "BARTG RTTY Contest"},
    {"194", "DX Colombia International Contest"}, {"195", "ARI Contest delle Sezioni"}, {"196", "Tesla Cup"},
    {"197", "TARA RTTY Melee"}, {"198", "CQ-M International DX Contest"}, {"199", "FOC Marathon"},
    {"200", "Worked All Europe DX Contest"}, {"201", "New Mexico QSO Party"}, {"202", "All Austrian 160m Contest"},
    {"203", "7th Call Area QSO Party"}, {"204", "Idaho QSO Party"}, {"205", "RSGB 1.8 MHz Contest"},
    {"206", "DXpedition"}, {"207", "TARA Skirmish"}, {"208", "QRP TAC Sprint Contest"},
    {"209", "ETDXA 50 MHz Sprint"}, {"209", "ETDXA 144 MHz Sprint"}, {"209", "ETDXA 222 MHz Sprint"},
    {"209", "ETDXA 432 MHz Sprint"}, {"209", "ETDXA Microwave Sprint"}, {"209", "Spring 50 MHz Sprint"},
    {"209", "Spring 144 MHz Sprint"}, {"209", "Spring 222 MHz Sprint"}, {"209", "Spring 432 MHz Sprint"},
    {"209", "Spring Microwave Sprint"}, {"210", "ANARTS WW RTTY Contest"}, {"211", "Volta RTTY DX Contest"},
    {"212", "Summer FSK-441 MS Contest"}, {"213", "Digital Pentathlon"}, {"214", "DL DX RTTY Contest"},
};

// A key of a number laid out after the chain only sets the number.
template <size_t N>
void addRange(Registry& r, int range, const Key (&keys)[N], const char* afterChain) {
  std::vector<KeyRow> rows;
  for (const Key& k : keys) {
    const bool after = afterChain && std::string(k.number) == afterChain;
    rows.push_back({k.name, KeyForm::YearFirst, k.number, after ? "" : k.number});
  }
  r.addKeys(range, std::move(rows));
  if (afterChain) r.addAfterChain(range, {{afterChain, afterChain}});
}

}  // namespace

std::string callPrefix(const std::string& call) {
  if (call.size() >= 3)
    for (size_t i = 1; i < call.size(); ++i)
      if (call[i] >= '0' && call[i] <= '9') return call.substr(0, i + 1);
  return call.substr(0, 3);
}

void addNew154to214(Registry& r) {
  for (Entry& e : entries()) r.addNew(e.number, std::move(e.steps));
  addRange(r, 5, kKeys5, nullptr);
  addRange(r, 6, kKeys6, "171");
  addRange(r, 7, kKeys7, "209");
}

}  // namespace tov::contests
