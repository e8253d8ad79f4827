// The window layouts of the contests 100-153, written once for both sides in
// the way of the contests 43-99: the steps both sides apply, with the steps of
// one side only (`s.fresh(...)` new contest, `s.reopened(...)` reopened log),
// or each side's list in full (`s.pick(new, reopened)`) where the order differs.
#include "logger/contests/layouts_100_153.h"

#include "logger/contests/members.h"
#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "platform/control.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::contests {

namespace {

struct Side {
  bool isNew;
  StepList fresh(StepList steps) const { return isNew ? steps : StepList{}; }
  StepList reopened(StepList steps) const { return isNew ? StepList{} : steps; }
  StepList pick(StepList onNew, StepList onReopen) const { return isNew ? onNew : onReopen; }
  Value value(Value onNew, Value onReopen) const { return isNew ? onNew : onReopen; }
};

const ValueFn state = slot(10), section = slot(7);

// The own state, or the own prefix for a station outside the US and Canada.
StepList ownStateOrPrefix() {
  return {text("TXExch", state), when(isNot(prefixIs({"VE", "W"}))), text("TXExch", slot(15)), end()};
}
StepList dxccLabel(int top_) { return {top("PACoun", top_), show("PACoun"), caption("PACoun", "DXCC")}; }
StepList bandMults(Value caption_) {
  return {show("States2Work"), show("StatesWorked"), bold("StatesWorked", false), caption("StatesWorked", caption_),
          caption("States2Work", "Unique")};
}

// The own ARCI number: read, then asked (always on a new contest, on a
// reopened log only when none is stored); a member sends it in CN62, a
// non-member keeps the power "5W" there.
Step arciNumber(const Side& s) {
  const bool alwaysAsk = s.isNew;
  return perform([alwaysAsk](SetupContext& c) {
    auto& m = c.app.mod<Members>();
    std::string number;
    m.ReadARCINum(number);
    if (alwaysAsk || number.empty()) m.AskARCINum(number);
    const std::string small = text::lcase(number);
    if (!number.empty() && small != "none") resolve(*c.registry, c.app, "CN62").setText(number);
  });
}
StepList arciLine(const Side& s) {
  return {left("Label4", 3280), left("TXExch", 5480), left("CN62", 6440), left("DXBox", 7200), left("Report", 4640),
          show("DXser"),        caption("DXLabel", "#/Pwr"), show("DXLabel"), text("CN62", "5W"), arciNumber(s),
          show("CN62"),         caption("DXBox", "5 points"), show("DXBox")};
}

// The power multiplier of contest 100, the first item of "mi_bonus.ini".
Step readMiBonus() {
  return perform([](SetupContext& c) {
    const auto path = c.app.dataFile("mi_bonus.ini");
    if (!files::touch(path)) throw plat::RuntimeError(75, "Path/File access error: mi_bonus.ini");
    std::vector<std::string> lines;
    if (!files::readLines(path, lines)) throw plat::RuntimeError(75, "Path/File access error: mi_bonus.ini");
    if (files::size(path) == 0 || lines.empty()) return;
    std::string item = lines[0];
    item = item.substr(0, item.find(','));
    item = text::trim(item);
    if (item.size() >= 2 && item.front() == '"') item = item.substr(1, item.find('"', 1) - 1);
    c.app.mod<scoring::Scoring>().PowerMultiplierText = item;
  });
}

// The band prompt of the VHF and microwave sprints: the title form and band.
Step sprintBand() {
  return perform([](SetupContext& c) {
    const std::string crlf = "\r\n";
    const std::string prompt = "Enter the band: 50  144  222  432  903  or  Micro." + crlf + crlf +
                               "903 = 903 MHz and up Sprint." + crlf + "Micro = Microwave Sprint.";
    const std::string answer =
        c.app.p.dialogs.inputBox(prompt, " Generic/Fall VHF and Microwave Sprints", "").value_or("");
    const bool fall = text::endsWith(c.key, "Fall Microwave Sprint") || text::endsWith(c.key, "Fall VHF Sprints");
    const std::string fallWord = fall ? " Fall" : "";
    std::string title, band;
    if (answer == "144" || answer == "222" || answer == "432") {
      title = " " + answer + "MHz" + fallWord + " Sprint", band = answer;
    } else if (answer == "903") {
      title = fall ? " Microwave Fall Sprint" : " 903MHz and up Sprint", band = fall ? "1296" : "903";
    } else if (text::ucase(answer) == "MICRO") {
      title = fall ? " Microwave Fall Sprint" : " Microwave Sprint", band = "1296";
    } else {
      title = " 50MHz" + fallWord + " Sprint", band = "50";
    }
    c.key = std::to_string(c.year) + title;
    c.vars["band"] = band;
  });
}

// The SMIRK number of contest 107 from the last QSO line, or the reminder.
Step smirkNumber() {
  return perform([](SetupContext& c) {
    const std::string number = lastLineCols(40, 5)(c);
    if (!number.empty()) {
      resolve(*c.registry, c.app, "Report").setText(number);
      return;
    }
    const std::string crlf = "\r\n";
    c.app.p.dialogs.msgBox("If you have a SMIRK #, insert it into the" + crlf +
                               "{TX Exchange RST} field so it shows up in" + crlf +
                               "the log file. Otherwise keep the RST field" + crlf +
                               "blank, so the RST doesn't show in the log.",
                           plat::mb::OKOnly | plat::mb::Exclamation, " SMIRK# ?");
  });
}

// The running serial of 114 and 115 with the own section after it.
ValueFn serialAndSection(const Side& s) { return cat({s.value("1", nextSerial()), section}); }

using Entry = StepList (*)(const Side&);
struct Layout {
  const char* number;
  Entry steps;
};

const Layout kLayouts[] = {
    {"100", [](const Side& s) -> StepList {
       return s.pick(join({{when(allOf(keyIs("Michigan QRP Labor Day CW Sprint"), stateIs({"MI"}))), show("mDXCC"),
                            show("mView"), end(), show("mViewList"), show("cmdBonus")},
                           dxccLabel(1320),
                           {caption("Xchange", "St/Pr/DX"), show("DXser"), caption("DXLabel", "#/Pwr"),
                            show("DXLabel"), text("Points", "2"), text("CN62", "5W"), show("CN62"),
                            left("DXBox", 7200), caption("DXBox", "5 points"), show("DXBox"),
                            call("SetDefaultMode"), call("SetSectionsLabel")}}),
                     {show("mViewList"), show("mDXmenu"), readMiBonus(), call("SetMultsMenu"), show("cmdBonus"),
                      call("ShowDXCCLabel"), caption("Xchange", "St/Pr/DX"), show("DXser"),
                      caption("DXLabel", "#/Pwr"), show("DXLabel"), call("SetSectionsLabel"), text("TXExch", state),
                      text("Points", "2"), text("CN62", "5W"), show("CN62"), left("DXBox", 7200),
                      caption("DXBox", "5 points"), show("DXBox")});
     }},
    {"101", [](const Side& s) -> StepList {
       return s.pick(join({{caption("frmBonus3.Label1", "Power Mult."), show("mViewList"), show("cmdBonus")},
                           dxccLabel(1320), {caption("Xchange", "St/Pr/DX"), call("SetDefaultMode")},
                           ownStateOrPrefix(), arciLine(s), {call("SetSectionsLabel")}}),
                     join({{show("mViewList"), show("mDXmenu"), call("SetMultsMenu"), show("cmdBonus"),
                            loadBonus3(), call("ShowDXCCLabel"), caption("Xchange", "St/Pr/DX"),
                            text("Points", "2")},
                           ownStateOrPrefix(), arciLine(s), {call("SetSectionsLabel")}}));
     }},
    {"102", [](const Side& s) -> StepList {
       return s.pick(join({{caption("frmBonus3.Label1", "Power Mult."), show("cmdBonus"), show("mViewList")},
                           dxccLabel(1320), {caption("Xchange", "St/Pr/DX"), caption("States", "States etc.")},
                           ownStateOrPrefix(), arciLine(s),
                           {text("Mode", "PH"), call("SetSectionsLabel"), top("States2Work", 2040)}}),
                     join({{show("mDXmenu"), show("mViewList"), call("SetMultsMenu"), show("cmdBonus"),
                            loadBonus3(), call("ShowDXCCLabel"), caption("Xchange", "St/Pr/DX"),
                            caption("States", "States etc.")},
                           ownStateOrPrefix(), arciLine(s), {call("SetSectionsLabel")}}));
     }},
    {"103", [](const Side& s) -> StepList {
       return s.pick(join({{show("cmdBonus"), show("mViewList")}, dxccLabel(1320),
                           {caption("Xchange", "St/Pr/DX"), caption("States", "States etc.")}, ownStateOrPrefix(),
                           arciLine(s),
                           {call("SetSectionsLabel"), top("States2Work", 2040), call("SetDefaultMode")}}),
                     join({{show("mDXmenu"), show("mViewList"), call("SetMultsMenu"), show("cmdBonus"),
                            loadBonus3(), call("ShowDXCCLabel"), caption("Xchange", "St/Pr/DX"),
                            caption("States", "States etc.")},
                           ownStateOrPrefix(), arciLine(s), {call("SetSectionsLabel")}}));
     }},
    {"104", [](const Side& s) -> StepList {
       return s.pick(join({{show("mViewList"), show("cmdBonus")}, dxccLabel(1320),
                           {caption("Xchange", "St/Pr/DX"), show("DXser"), caption("DXLabel", "Power"),
                            show("DXLabel"), text("Points", "2"), call("SetDefaultMode"), call("SetSectionsLabel")}}),
                     {show("mDXmenu"), show("mViewList"), show("cmdBonus"), loadBonus3(), call("ShowDXCCLabel"),
                      caption("Xchange", "St/Pr/DX"), show("DXser"), show("States"), text("TXExch", state),
                      caption("DXLabel", "Power"), show("DXLabel"), show("StatesWorked"), show("States2Work"),
                      caption("States", "States etc.")});
     }},
    {"105", [](const Side& s) -> StepList {
       const StepList categories = {show("TXExch"), left("TXExch", 6600),
                                    addItems("TXExch", {"VLP", "QRP", "LP", "QRO"})};
       const Step reports = addItems("Report", {"519", "529", "539", "549", "559", "569", "579", "589", "599"});
       return s.pick(
           join({{call("SetupSerialNums"), call("SetMultsMenu")}, dxccLabel(1680), categories,
                 {text("TXExch", "QRO"), reports, text("Report", "599")}, bandMults("40m Mults"),
                 {show("mDXmenu"), caption("Label4", "TX Exchange"), caption("Xchange", "Ser/Cat"),
                  call("SetDefaultMode")}}),
           join({{call("SetupSerialNums"), call("SetMultsMenu")}, bandMults(bandThen(" Mults")), {show("mDXmenu")},
                 dxccLabel(1680), categories,
                 {text("TXExch", ValueFn([](SetupContext& c) {
                    const std::string cat = lastLineCols(48, 4)(c);
                    return cat.empty() ? std::string("QRP") : cat;
                  })),
                  reports, text("Report", "599"), text("RXSer", ""), show("DXser"), show("DXLabel"),
                  caption("DXLabel", "DXCC"), caption("Xchange", "Ser/Cat")}}));
     }},
    {"106", [](const Side& s) -> StepList {
       return s.pick({sprintBand(), call("HideDefReport"), text("Contest", ValueFn([](SetupContext& c) { return c.key; })),
                      text("Band", var("band")), caption("Label4", "TX Exchange"), caption("Xchange", "Grid"),
                      text("Mode", "PH"), show("mGrids"), caption("StatesWorked", "Grids"),
                      text("TXExch", slot(6)), call("ShowGridMapLabel")},
                     {call("HideDefReport"), caption("Label4", "TX Exchange"), top("GridMap", 2040),
                      show("GridMap"), caption("Xchange", "Grid"), show("mGrids"), call("ShowGridMapLabel"),
                      show("mGridMenu"), text("TXExch", slot(6))});
     }},
    {"107", [](const Side& s) -> StepList {
       return s.pick({call("HideDefReport"), caption("Label11", "SMIRK#"), text("Band", "50"),
                      caption("Xchange", "Grid"), text("Mode", "PH"), top("GridMap", 2040),
                      caption("StatesWorked", "50 Grids"), text("TXExch", ownLocator4()), call("ShowGridsMenu"),
                      call("ShowGridMapLabel")},
                     {call("HideDefReport"), caption("Label11", "SMIRK#"), caption("Xchange", "Grid"),
                      top("GridMap", 2040), show("GridMap"), call("ShowGridsMenu"), call("ShowGridMapLabel"),
                      caption("StatesWorked", "50 Grids"), text("TXExch", ownLocator4()), text("Points", "1"),
                      text("Report", ""), smirkNumber()});
     }},
    {"108", [](const Side& s) -> StepList {
       return s.pick(join({{call("ShowDXCCLabel"), show("mDXmenu"), show("cmdBonus"), show("mViewList"),
                            text("Mode", "PH"), text("RXSer", "59"), caption("Xchange", "St/Pr/DX"), show("States"),
                            text("TXExch", state), show("StatesWorked"), show("States2Work"),
                            caption("States", "States etc.")},
                           ownStateOrPrefix(), arciLine(s), {call("SetSectionsLabel"), top("States2Work", 2040)}}),
                     join({{show("mDXmenu"), show("mViewList"), call("SetMultsMenu"), show("cmdBonus"),
                            loadBonus3(), call("ShowDXCCLabel"), caption("Xchange", "St/Pr/DX"),
                            caption("States", "States etc.")},
                           ownStateOrPrefix(), arciLine(s), {call("SetSectionsLabel")}}));
     }},
    {"109", [](const Side& s) -> StepList {
       return s.pick(
           join({{call("HideDefReport"), show("mDXmenu"), show("fdView")}, dxccLabel(1320),
                 {caption("mView", "Worked"), show("cmdBonus"), caption("Label11", "Class/RST"),
                  caption("Xchange", "Sec/QTH"), text("TXExch", section), text("Report", slot(11)),
                  caption("lblTMults", ValueFn([](SetupContext& c) {
                            return text::trim(text::str(static_cast<double>(c.app.st.PowerMultiplier)));
                          })),
                  disable("pfdSum"), text("Points", "2"), call("SetSectionsLabel"), top("States2Work", 2040),
                  call("Load", "frmBonus"), perform([](SetupContext& c) {
                    if (c.app.st.PowerMultiplier < 1) c.app.st.PowerMultiplier = 1;
                  }),
                  when(favouriteModeIs({"PH"})), text("Points", "1"), end()}}),
           {show("mDXmenu"), show("fdView"), call("ShowDXCCLabel"), call("HideDefReport"), caption("mView", "Worked"),
            call("SetSectionsMenu"), call("SetMultsMenu"), show("cmdBonus"), caption("Label11", "Class/RST"),
            caption("Xchange", "Sec/QTH"), text("TXExch", section), text("Report", slot(11)),
            call("SetSectionsLabel"), caption("States", "Sections")});
     }},
    {"110", [](const Side& s) -> StepList {
       const StepList row = {width("Label11", 855),  width("RXSer", 855),   width("Xchange", 1095),
                             width("Exchange", 1095), left("Xchange", 5760), left("Exchange", 5760)};
       return s.pick(join({{call("SetDefaultMode")}, dxccLabel(1320), {text("TXExch", state), text("Band", "160m")},
                           row, {caption("Xchange", "St/Pr/Dist"), call("SetSectionsLabel")}}),
                     join({{call("SetMultsMenu"), hide("mView"), call("ShowDXCCLabel"), show("mAccess"),
                            call("SetSectionsMenu")},
                           row,
                           {caption("Xchange", "St/Pr/Dist"), call("SetSectionsLabel"), show("mDXmenu"),
                            text("TXExch", state)}}));
     }},
    {"111", [](const Side& s) -> StepList {
       return s.pick(join({{show("cmdBonus")}, qsoParty("WA"),
                           {when(stateIs({"WA"})), show("mDXCC"), show("mView"), end(), text("Points", "4"),
                            when(favouriteModeIs({"PH"})), text("Points", "2"), end()}}),
                     join({{show("cmdBonus"), loadBonus3(), when(stateIs({"WA"})), show("mDXCC"), end()},
                           qsoParty("WA")}));
     }},
    {"112", [](const Side& s) -> StepList {
       const StepList hq = {when(sectionIs({"HQ"})), left("CN62", 6500), show("CN62"), text("CN62", "HQ"), end()};
       return s.pick(join({{call("SetDefaultMode"), call("SetupSerialNums"), call("SetMultsMenu"),
                            call("SetBandMultLabels"), call("SetCountiesLabel")},
                           hq,
                           {bold("StatesWorked", false), caption("Label22", "Areas"),
                            caption("StatesWorked", "40m Areas"), caption("Label4", "TX Exchange"), hide("TXExch"),
                            text("Points", "25"), caption("mView", "Mults"), caption("Xchange", "Serial #")}}),
                     join({{call("SetupSerialNums"), call("SetMultsMenu"), call("SetBandMultLabels"),
                            call("ShowDXCCLabel"), call("SetCountiesLabel")},
                           hq,
                           {caption("mView", "Mults"), caption("Xchange", "Serial#"), hide("TXExch"),
                            text("TXExch", "599"), text("RXSer", "599"), text("Points", "25"),
                            caption("Label22", "Areas"), caption("StatesWorked", bandThen(" Areas")),
                            show("mDXmenu")}}));
     }},
    {"113", [](const Side& s) -> StepList {
       return join({s.fresh({text("Points", "2"), when(favouriteModeIs({"PH"})), text("Points", "1"), end()}),
                    {call("HideDefReport"), show("mView"), show("mStates"), hide("mpDXCC"), call("SetupSerialNums"),
                     hide("Report"), caption("Label11", "Serial #"), left("Label4", 4040), left("TXExch", 6180),
                     left("NextSerial", 5460)},
                    s.fresh({left("UseSN", 8640)}),
                    {show("NextSerial")}, qsoParty("OH"),
                    {caption("Xchange", "County"), when(stateIs({"OH"})), caption("Xchange", "Exch."), end()}});
     }},
    {"114", [](const Side& s) -> StepList {
       const StepList belgian = {hide("GridMap"), caption("PACoun", "DXCC"), width("SerialNum", 750),
                                 text("SerialNum", serialAndSection(s)), caption("NextSerial", serialAndSection(s))};
       return s.pick(join({{call("EnableSerial"), show("mDXmenu"), hide("TXExch"), show("NextSerial"),
                            show("DXLabel"), show("DXser"), caption("DXLabel", "Prov"), call("SetupCountiesPanel"),
                            hide("CountWorked"), hide("Count2Work"), caption("PACoun", "Provinces"),
                            caption("Xchange", "Serial#"), top("GridMap", 1320), show("GridMap"),
                            caption("GridMap", "Eur mults"), when(prefixIs({"ON"}))},
                           belgian, {end()}}),
                     join({{call("EnableSerial"), hide("TXExch"), show("NextSerial"), bold("NextSerial", false),
                            show("DXLabel"), show("DXser"), caption("DXLabel", "Prov"), call("SetupCountiesPanel"),
                            text("Points", "1"), caption("GridMap", "Eur mults"), show("GridMap"),
                            top("GridMap", 1320), caption("Xchange", "Serial#"), text("SerialNum", nextSerial()),
                            caption("NextSerial", nextSerial()), show("mDXmenu"), when(prefixIs({"ON"})),
                            hide("Count2Work"), hide("CountWorked")},
                           belgian, {end()}}));
     }},
    {"115", [](const Side& s) -> StepList {
       return join({{call("EnableSerial"), hide("TXExch"), show("NextSerial"), show("DXLabel"), show("DXser"),
                     caption("DXLabel", "Sec"), call("SetupCountiesPanel"), text("Points", "3"),
                     caption("PACoun", "Sections"), caption("Xchange", "Serial#")},
                    s.pick({when(prefixIs({"ON"})), width("SerialNum", 750), text("SerialNum", serialAndSection(s)),
                            caption("NextSerial", serialAndSection(s)), end()},
                           {text("SerialNum", nextSerial()), caption("NextSerial", nextSerial()),
                            when(prefixIs({"ON!", "ON"})), width("SerialNum", 800),
                            text("SerialNum", serialAndSection(s)), width("NextSerial", 1000),
                            caption("NextSerial", serialAndSection(s)), end()})});
     }},
    {"116", [](const Side& s) -> StepList {
       return join({qsoParty("IN"),
                    s.pick({text("Points", "2"), when(favouriteModeIs({"PH"})), text("Points", "1"), end()},
                           {when(stateIs({"IN"})), show("mView"), end()})});
     }},
    {"117", [](const Side& s) -> StepList {
       return s.pick({call("SetSectionsLabel"), call("HideDefReport"), show("NameBox"),
                      text("NameBox", ownFirstName(10)), caption("Label11", "Name"), fontSize("RXSer", 8),
                      left("Label4", 3360), caption("DXBox", "5 points"), show("DXBox"), hide("Report"),
                      show("mDXmenu"), text("Band", "20m"), show("cmdBonus"), show("mViewList"), enable("mDXAdd"),
                      text("Mode", "PSK"), caption("Xchange", "St/Pr/DX"), show("DXser"),
                      caption("DXLabel", "#/Pwr"), show("DXLabel"), show("States"), text("TXExch", state),
                      show("StatesWorked"), show("States2Work"), caption("States", "States etc."),
                      text("Points", "2")},
                     {call("SetSectionsLabel"), show("NameBox"), text("NameBox", ownFirstName(10)),
                      caption("Label11", "Name"), fontSize("RXSer", 8), left("Label4", 3360), show("mDXmenu"),
                      show("cmdBonus"), loadBonus3(), caption("DXBox", "5 points"), show("DXBox"),
                      show("mViewList"), text("Points", "2"), call("HideDefReport"), hide("Report"),
                      caption("Xchange", "St/Pr/DX"), show("DXser"), caption("DXLabel", "#/Pwr"), show("DXLabel"),
                      show("States"), enable("mDXAdd"), text("TXExch", state), show("StatesWorked"),
                      show("States2Work"), caption("States", "States etc.")});
     }},
    {"118", [](const Side& s) -> StepList {
       const StepList nameRow = {show("NameBox"), text("NameBox", ownFirstName(12)), caption("Label11", "Name")};
       return s.pick(join({{call("HideDefReport")}, bandMults("40m Mults"), dxccLabel(1680), {hide("Report")},
                           {text("NameBox", ownFirstName(12)), caption("Label11", "Name"),
                            caption("Xchange", "Area/DX"), show("NameBox"), text("Mode", "PSK"),
                            call("GetMyCallArea", "area"), text("TXExch", var("area")), left("Label4", 3360),
                            fontSize("RXSer", 8), show("DXLabel"), caption("DXLabel", "Mult"), show("DXser"),
                            disable("DXser")}}),
                     join({{disable("pMults")}, dxccLabel(1680), bandMults(bandThen(" Mults")), nameRow,
                           {fontSize("RXSer", 8), left("Label4", 3360), show("DXLabel"), caption("DXLabel", "Mult"),
                            show("DXser"), disable("DXser"), text("Points", "1"), call("HideDefReport"),
                            hide("Report"), caption("Xchange", "Area/DX"), text("TXExch", lastLineCols(40, 4)),
                            when(textIs("TXExch", {""})), call("GetMyCallArea", "area"),
                            text("TXExch", var("area")), end()}}));
     }},
};

// Keys of ContNum2 for 100-124, in the order each number tests them; an
// empty list id means the number's layout runs in the block after the chain.
struct KeyOf {
  const char* number;
  const char* name;
  bool afterChain;
};
const KeyOf kKeys2[] = {
    {"100", "Michigan QRP January CW Contest", true},
    {"100", "Michigan QRP Memorial Day CW Sprint", true},
    {"100", "Michigan QRP 4th of July CW Sprint", true},
    {"100", "Michigan QRP Labor Day CW Sprint", true},
    {"101", "QRP ARCI Hootowl Sprint", true},
    {"101", "QRP ARCI Fall QSO Party", true},
    {"101", "QRP ARCI Holiday Homebrew Sprint", true},
    {"101", "QRP ARCI Summer Homebrew Sprint", true},
    {"101", "QRP ARCI Pet Rock Sprint", true},
    {"102", "QRP ARCI Fireside SSB Sprint", false},
    {"103", "QRP ARCI Spring QSO Party", false},
    {"104", "Spartan Sprints", false},
    {"105", "SP QRP Contest", false},
    {"106", "Fall Microwave Sprint", true},
    {"106", "Fall VHF Sprints", true},
    {"106", "Generic Microwave Sprint", true},
    {"106", "Generic VHF Sprints", true},
    {"106", "VHF/UHF Sprint", true},
    {"107", "SMIRK 6-Meter QSO Party", false},
    {"108", "QRP ARCI Summer Daze SSB Sprint", false},
    {"109", "QRP ARCI Milliwatt Field Day", false},
    {"110", "IARU R1 160-Meter Contest", false},
    {"111", "Washington Salmon Run", false},
    {"112", "RSGB Commonwealth Contest", false},
    {"113", "Ohio QSO Party", false},
    {"114", "UBA DX Contest", false},
    {"115", "UBA Spring Contest", false},
    {"116", "Indiana QSO Party", false},
    {"117", "QRP ARCI End of Summer PSK-31 Sprint", true},
    {"117", "QRP ARCI Summer PSK-31 Sprint", true},
    {"118", "TARA PSK Rumble", false},
};

}  // namespace

void addLayouts100to153(Registry& r, bool newContest) {
  const Side side{newContest};
  for (const Layout& l : kLayouts) {
    if (newContest)
      r.addNew(l.number, l.steps(side));
    else
      r.addReopen(l.number, l.steps(side));
  }
  if (!newContest) return;
  std::vector<KeyRow> rows;
  std::vector<Registry::AfterBlock> blocks;
  for (const KeyOf& k : kKeys2) {
    rows.push_back({k.name, KeyForm::YearFirst, k.number, k.afterChain ? "" : k.number});
    if (k.afterChain && (blocks.empty() || blocks.back().number != k.number)) blocks.push_back({k.number, k.number});
  }
  r.addKeys(2, std::move(rows));
  r.addAfterChain(2, std::move(blocks));
}

}  // namespace tov::contests
