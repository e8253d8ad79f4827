// The window layouts of the contests 100-153, written once for both sides in
// the way of the contests 43-99: the steps both sides apply, with the steps of
// one side only (`s.fresh(...)` new contest, `s.reopened(...)` reopened log),
// or each side's list in full (`s.pick(new, reopened)`) where the order differs.
#include "logger/contests/layouts_100_153.h"

#include <optional>
#include <string>
#include <vector>

#include "logger/contests/members.h"
#include "logger/core/app.h"
#include "logger/exchange/exchange.h"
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
// `afterLabel` goes in after the power label is shown.
StepList arciLine(const Side& s, StepList afterLabel = {}) {
  return join({{left("Label4", 3280), left("TXExch", 5480), left("CN62", 6440), left("DXBox", 7200),
                left("Report", 4640), show("DXser"), caption("DXLabel", "#/Pwr"), show("DXLabel")},
               afterLabel,
               {text("CN62", "5W"), arciNumber(s), show("CN62"), caption("DXBox", "5 points"), show("DXBox")}});
}

// The power multiplier of contest 100, the first item of "mi_bonus.ini".
Step readMiBonus() {
  return perform([](SetupContext& c) {
    const auto path = c.app.dataFile("mi_bonus.ini");
    if (!files::touch(path)) throw plat::RuntimeError(75, "Path/File access error: mi_bonus.ini");
    std::vector<std::string> lines;
    if (!files::readLines(path, lines)) throw plat::RuntimeError(75, "Path/File access error: mi_bonus.ini");
    if (files::size(path) == 0 || lines.empty()) return;
    std::string item = text::withoutControlChars(lines[0]);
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

// The SMIRK number of contest 107 from the last QSO line, else asked.
Step smirkNumber() {
  return perform([](SetupContext& c) {
    const std::string number = lastLineCols(40, 5)(c);
    if (!number.empty()) {
      resolve(*c.registry, c.app, "Report").setText(number);
      return;
    }
    c.app.mod<Members>().AskSMIRKNum();
  });
}

// The running serial of 114 and 115 with the own section after it.
ValueFn serialAndSection(const Side& s) { return cat({s.value("1", nextSerial()), section}); }

// An option slot of the options file.
ValueFn option(int n) {
  return [n](SetupContext& c) { return c.app.st.ControlOptions.at(static_cast<size_t>(n)); };
}
// True when the value is not blank.
Cond notBlank(ValueFn v) {
  return [v = std::move(v)](SetupContext& c) { return !text::trim(v(c)).empty(); };
}
// The key's name without the year.
std::string keyName(const SetupContext& c) { return text::mid(c.key, 6); }

// The mode a key of 119, 123 or 139 carries.
ValueFn modeOfKey() {
  return [](SetupContext& c) -> std::string {
    const std::string k = keyName(c);
    if (k == "Anatolian ATA PSK31 Contest") return "PSK";
    if (k == "Anatolian WW RTTY Contest" || k == "Anatolian 160m RTTY Contest") return "RTY";
    if (k == "10-10 Summer QSO Party" || k == "10-10 Winter QSO Party") return "PH";
    if (k == "10-10 Fall QSO Party" || k == "10-10 Spring QSO Party") return "CW";
    if (k == "North American RTTY Sprint") return "RTY";
    return c.slot(21);  // the Day Sprint and the North American Sprint: the favourite mode
  };
}
// The band a key of 143 carries.
ValueFn bandOfKey() {
  return [](SetupContext& c) -> std::string {
    return keyName(c) == "070 Club 160m Great Pumpkin Sprint" ? "160m" : "80m";
  };
}

// The own island a set-up's question was answered with, kept in the logging
// folder ("none" for a station on no island), so that a reopened log sends
// it again without asking; nullopt when none is kept.
std::optional<std::string> keptIsland(SetupContext& c, const char* file) {
  std::string kept;
  c.app.mod<Members>().ReadOwnNumber(file, kept);
  kept = text::ucase(text::trim(kept));
  if (kept.empty()) return std::nullopt;
  return kept == "NONE" ? std::string() : kept;
}
void keepIsland(SetupContext& c, const char* file, const std::string& answer) {
  c.app.mod<Members>().KeepOwnNumber(file, answer.empty() ? std::string("none") : answer);
}

// The own IOTA reference of 131, asked until the answer is empty or five
// characters long; an empty answer (or Cancel) sends none. A reopened log
// takes the kept answer back without asking.
Step iotaPrompt(const Side& s) {
  const bool isNew = s.isNew;
  return perform([isNew](SetupContext& c) {
    const std::string crlf = "\r\n";
    const std::string prompt = "Enter your 5 character IOTA number, no dash." + crlf + crlf +
                               (isNew ? "or hit <Enter> for none." : "or hit <Enter> or <OK> for none.");
    plat::Control& tx = resolve(*c.registry, c.app, "TXExch");
    const std::optional<std::string> kept = isNew ? std::nullopt : keptIsland(c, kOwnIotaFile);
    for (;;) {
      const std::string answer =
          kept ? *kept : text::ucase(c.app.p.dialogs.inputBox(prompt, " IOTA ex: NA001", "").value_or(""));
      tx.setText(answer);
      if (answer.empty() || answer.size() == 5) {
        if (answer.empty()) tx.setVisible(false);
        if (!kept) keepIsland(c, kOwnIotaFile, answer);
        return;
      }
      if (kept) return;
    }
  });
}

// The own island number of 133 (new contest): five or six characters, or
// none, when the own state is sent.
Step islandPrompt133() {
  return perform([](SetupContext& c) {
    const std::string crlf = "\r\n";
    const std::string prompt = "Enter your 5 or 6 character Island number." + crlf + crlf + "or hit <Enter> for none.";
    plat::Control& tx = resolve(*c.registry, c.app, "TXExch");
    for (;;) {
      const std::string answer =
          text::ucase(c.app.p.dialogs.inputBox(prompt, " Island # ex: AK001S", "").value_or(""));
      tx.setText(answer);
      if (answer.empty()) {
        tx.setText(c.slot(10));
        return;
      }
      if (answer.size() == 5 || answer.size() == 6) {
        resolve(*c.registry, c.app, "Xchange").setCaption("Is#/SPC");
        return;
      }
    }
  });
}

// The sent exchange of a reopened log of 133, from its last line: an island
// number (5 or 6 characters) brings the island caption, as the question of
// a new log does; the own state keeps the caption.
Step reopenedIsland133() {
  return perform([](SetupContext& c) {
    const std::string sent = lastLineCols(45, 6)(c);
    resolve(*c.registry, c.app, "TXExch").setText(sent);
    if (sent.size() == 5 || sent.size() == 6) resolve(*c.registry, c.app, "Xchange").setCaption("Is#/SPC");
  });
}

// The own island number of 142. A reopened log whose last line holds it
// (column 43 not blank) takes it back without asking.
Step islandPrompt142(const Side& s) {
  const bool isNew = s.isNew;
  return perform([isNew](SetupContext& c) {
    const std::string crlf = "\r\n";
    const std::string prompt =
        "Enter your 5 or 6 character Island number." + crlf + crlf + "or hit <Enter> or <OK> for none.";
    plat::Control& tx = resolve(*c.registry, c.app, "TXExch");
    plat::Control& useSN = resolve(*c.registry, c.app, "UseSN");
    for (;;) {
      // An island station sends its island number in place of the serial
      // number, so the next serial number is put away with the serial's tick.
      plat::Control& next = resolve(*c.registry, c.app, "NextSerial");
      if (!isNew && !lastLineCols(43, 1)(c).empty()) {
        tx.setText(lastLineCols(40, 6)(c));
        useSN.setValue(0);
        useSN.setVisible(false);
        next.setVisible(false);
        return;
      }
      // A reopened log whose lines send the serial: the answer kept for it.
      const std::optional<std::string> kept = isNew ? std::nullopt : keptIsland(c, kOwnDieIslandFile);
      const std::string answer =
          kept ? *kept : text::ucase(c.app.p.dialogs.inputBox(prompt, " Island # ex: SS-001", "").value_or(""));
      tx.setText(answer);
      if (answer.empty()) {
        tx.setVisible(false);
        resolve(*c.registry, c.app, "Xchange").setCaption("Island #");
        if (!kept) keepIsland(c, kOwnDieIslandFile, answer);
        return;
      }
      if (answer.size() > 4) {
        useSN.setVisible(false);
        useSN.setValue(0);
        next.setVisible(false);
        if (!kept) keepIsland(c, kOwnDieIslandFile, answer);
        return;
      }
      if (kept) return;
    }
  });
}

// The own AGB number of 145 from the member list, or the option slot 29
// (emptied when it holds only the label "AGB:").
Step agbNumber() {
  return perform([](SetupContext& c) {
    std::string own;
    c.app.mod<exchange::Exchange>().GetAGBMember(c.slot(1), own);
    const std::string& stored = c.app.st.ControlOptions[29];
    std::string sent = !own.empty() ? "AGB: " + own : stored == "AGB:" ? std::string() : stored;
    resolve(*c.registry, c.app, "TXExch").setText(sent);
  });
}

// The narrow exchange row of 135-153.
StepList narrowRow() {
  return {width("Xchange", 855), width("Exchange", 855), width("DXLabel", 735),
          width("DXser", 735),   left("DXLabel", 6720),  left("DXser", 6720)};
}
// The locator block of 141 and 147; `band` goes in before the grids menu.
StepList locatorBlock(StepList band, int recipTop) {
  return join({{show("TXExch"), left("TXExch", 6600), width("Xchange", 732), width("Exchange", 732),
                width("DXLabel", 852), width("DXser", 852), left("DXLabel", 6600), left("DXser", 6600),
                text("TXExch", slot(6)), caption("Xchange", "Serial#"), show("DXser"), caption("DXLabel", "Loc"),
                show("DXLabel"), disable("pMults"), caption("Label17", "Dist (kM)"), show("Label17"),
                show("Heading"), show("Label5")},
               band,
               {show("mGrids"), top("GridMap", 2500), show("GridMap"), caption("States2Work", "Heading"),
                top("States2Work", 1800), show("States2Work"), show("Recip"), top("Recip", recipTop)}});
}
// The band-mults panel of 145, 152 and 153: the band as it stands.
StepList bandPanel() { return bandMults(bandThen(" Mults")); }
// The category block of 152 and 153.
StepList agcwBlock(const Side& s, std::initializer_list<const char*> entries, const char* fallback) {
  const std::string def = fallback;
  return join({bandPanel(), {show("mDXmenu")}, dxccLabel(1680),
               {show("TXExch"), left("TXExch", 6600), addItems("TXExch", entries),
                text("TXExch", s.value(def, ValueFn([def](SetupContext& c) {
                                         const std::string cat = lastLineCols(48, 4)(c);
                                         return cat.empty() ? def : cat;
                                       }))),
                text("Report", "599"), text("RXSer", ""), show("DXser"), show("DXLabel"), caption("DXLabel", "DXCC"),
                caption("Xchange", "Ser/Cat")}});
}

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
                    // The sent report and category stand together from column
                    // 45 ("599QRO", "59QRO" on phone): the category follows
                    // the report's digits.
                    const std::string sent = lastLineCols(45, 7)(c);
                    const std::size_t at = sent.find_first_not_of("0123456789");
                    const std::string cat = at == std::string::npos ? std::string() : sent.substr(at);
                    return cat.empty() ? std::string("QRP") : cat;
                  })),
                  reports, text("Report", "599"), text("RXSer", ""), caption("Xchange", "Ser/Cat")}}));
     }},
    {"106", [](const Side& s) -> StepList {
       return s.pick({sprintBand(), call("HideDefReport"), text("Contest", ValueFn([](SetupContext& c) { return c.key; })),
                      text("Band", var("band")), caption("Label4", "TX Exchange"), caption("Xchange", "Grid"),
                      text("Mode", "PH"), show("mGrids"), caption("StatesWorked", "Grids"),
                      text("TXExch", slot(6)), call("ShowGridMapLabel")},
                     // The grid-map label on the row above the unique-grid label, as on the new contest.
                     {call("HideDefReport"), caption("Label4", "TX Exchange"), top("GridMap", 1680),
                      show("GridMap"), caption("Xchange", "Grid"), show("mGrids"), call("ShowGridMapLabel"),
                      show("mGridMenu"), text("TXExch", slot(6))});
     }},
    // The grid-map label stands on the row above the unique-grid label.
    {"107", [](const Side& s) -> StepList {
       return s.pick({call("HideDefReport"), caption("Label11", "SMIRK#"), text("Band", "50"),
                      caption("Xchange", "Grid"), text("Mode", "PH"), top("GridMap", 1680),
                      caption("StatesWorked", "50 Grids"), text("TXExch", ownLocator4()), call("ShowGridsMenu"),
                      call("ShowGridMapLabel"), text("Report", ""), call("AskSMIRKNum")},
                     {call("HideDefReport"), caption("Label11", "SMIRK#"), caption("Xchange", "Grid"),
                      top("GridMap", 1680), show("GridMap"), call("ShowGridsMenu"), call("ShowGridMapLabel"),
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
       // The own ARCI number, or the power of a non-member, is sent in CN62.
       const StepList ownNumber = {text("CN62", "5W"), arciNumber(s), left("CN62", 6440), show("CN62")};
       return join({s.pick({call("SetSectionsLabel"), call("HideDefReport"), show("NameBox"),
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
                      show("States2Work"), caption("States", "States etc.")}),
                    ownNumber});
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
    {"119", [](const Side& s) -> StepList {
       return join({s.fresh({call("SetupSerialNums")}), {show("mDXmenu")}, s.reopened({call("EnableSerial")}),
                    {call("SetBandMultLabels"), call("SetCountiesLabel")}, s.fresh({call("SetDefaultMode")}),
                    {disable("DXser"), hide("TXExch"), text("Points", "5")}, s.reopened({text("Mode", "PSK")}),
                    {caption("Xchange", "Serial#"), show("NextSerial")}, dxccLabel(1680),
                    s.fresh({text("Band", "20m"), text("Mode", modeOfKey()), caption("StatesWorked", "20m Mults"),
                             when(keyIs("Anatolian 160m RTTY Contest")), text("Band", "160m"),
                             caption("StatesWorked", "160m Mults"), end()})});
     }},
    {"120", [](const Side& s) -> StepList {
       return join({s.fresh({call("SetupSerialNums")}), {show("mDXmenu")}, s.reopened({call("EnableSerial")}),
                    {call("SetBandMultLabels"), call("SetCountiesLabel")}, s.fresh({call("SetDefaultMode")}),
                    {disable("DXser"), hide("TXExch"), text("Points", "5")}, s.reopened({text("Mode", "PSK")}),
                    {caption("Xchange", "Serial#"), show("NextSerial")}, dxccLabel(1680)});
     }},
    {"121", [](const Side& s) -> StepList {
       return join({{call("SetDefaultMode"), show("mViewMembers"), call("SetSectionsLabel")}, dxccLabel(1320),
                    {caption("States", "Members"), show("Report"), left("Report", 4920), left("NameBox", 5760),
                     text("NameBox", ownFirstName(10)), show("DXLabel"), caption("DXLabel", "Num"),
                     caption("Xchange", "Name"), show("DXser"), show("NameBox"), left("TXExch", 6840),
                     text("TXExch", "000"), left("Label4", 3480), text("Points", "1"), fontSize("Exchange", 8),
                     show("cmdBonus")},
                    s.reopened({loadBonus3()})});
     }},
    {"122", [](const Side& s) -> StepList {
       const Cond home = s.isNew ? prefixIs({"VE", "W"}) : prefixIs({"VE", "W", "KH6", "KL7"});
       const ValueFn power = slot(17);
       // The sent power letter after a blank, as the new log shows it and the
       // Cabrillo log sends it.
       const Value year = cat({" ", power});
       return join({{disable("pMults"), call("SetMultsMenu"), call("ShowDXCCLabel"), caption("Xchange", "QTH"),
                     call("SetSectionsLabel"), left("TXExch", 6140), when(home), text("TXExch", state), otherwise(),
                     text("TXExch", "DX"), end(), caption("States", "St/Prov"), width("RXSer", 732),
                     width("Label11", 732), show("Label24"), width("Exchange", 972), left("Exchange", 6240),
                     left("Xchange", 6240), show("SchClass"), text("RXSer", "599"), width("Report", 692),
                     left("LYear", 5720), show("LYear"), text("LYear", year)},
                    s.fresh({perform([](SetupContext& c) {
                      c.app.p.dialogs.msgBox("C and S mults are not scored", plat::mb::OKOnly, "Partial scoring");
                    })})});
     }},
    {"123", [](const Side& s) -> StepList {
       return join({s.reopened({call("SetMultsMenu")}), {show("mDXmenu")},
                    s.fresh({hide("DXser"), text("Mode", modeOfKey()), text("Band", "10m")}),
                    {show("NameBox"), text("NameBox", ownFirstName(10))}, s.fresh({untick("getDXCC")}),
                    {caption("Label11", "Name"), fontSize("RXSer", 8), call("HideDefReport"), hide("Report"),
                     caption("Xchange", "State/DX"), left("Label4", 3360), call("SetSectionsLabel"),
                     caption("States", "States")},
                    s.reopened({show("mViewList"), caption("mViewList", "States List")}),
                    {show("CN112"), left("CN112", 6860), backColour("CN112", 0xFFFFFF), caption("CN112", option(22)),
                     show("GridLabel"), caption("GridLabel", "10-10 #"), show("Grid")},
                    s.fresh({call("AskTenTenNum")}),
                    dxccLabel(1320),
                    {text("TXExch", state)}, narrowPoints(),
                    s.fresh({text("Points", "1")})});
     }},
    {"124", [](const Side& s) -> StepList {
       return join({{disable("pMults"), show("cmdBonus"), loadBonus3()}, s.fresh({text("Mode", "P31")}),
                    dxccLabel(1680), {call("SetMultsMenu")}, bandMults(s.value("40m Mults", bandThen(" Mults"))),
                    {show("mDXmenu"), show("NameBox"), text("NameBox", ownFirstName(10)), caption("Label11", "Name"),
                     fontSize("RXSer", 8), left("Label4", 3360), call("HideDefReport"), hide("Report"),
                     caption("Xchange", "St/Pr/DX")},
                    ownStateOrPrefix(), {show("mViewList"), caption("mViewList", "50 States")},
                    s.fresh({enable("mViewList"), perform([](SetupContext& c) { c.app.p.doEvents(); })})});
     }},
    {"125", [](const Side& s) -> StepList {
       return join({s.fresh({text("Mode", "PSK")}), {disable("pMults")}, dxccLabel(1680),
                    {call("SetMultsMenu"), show("States2Work"), show("StatesWorked"),
                     caption("StatesWorked", s.value("40 Mults", bandThen(" Mults")))},
                    s.fresh({bold("StatesWorked", false)}), {caption("States2Work", "Unique"), show("mDXmenu")},
                    s.fresh({text("Points", "1")}), {caption("Xchange", "St/Pr/DX")}, ownStateOrPrefix(),
                    {show("mViewList"), caption("mViewList", "States etc."), show("cmdBonus")},
                    s.reopened({loadBonus3()})});
     }},
    {"126", [](const Side&) -> StepList {
       return join({qsoParty("NEQ"), {show("DXser"), caption("DXLabel", "State"), show("DXLabel")}});
     }},
    {"127", [](const Side& s) -> StepList {
       return join({qsoParty("KY"), {caption("PACoun", "Counties")}, s.reopened({text("TXExch", lastLineCols(45, 4))})});
     }},
    {"128", [](const Side&) -> StepList {
       return join({{call("SetupSerialNums"), hide("TXExch"), caption("Xchange", "Serial #")}, dxccLabel(1710),
                    {call("SetBandMultLabels")}});
     }},
    {"129", [](const Side& s) -> StepList {
       return join({{call("EnableSerial"), hide("TXExch"), show("NextSerial"), show("DXLabel"), show("DXser"),
                     caption("DXLabel", "Club"), text("Points", "3"), caption("Xchange", "Serial#")},
                    s.reopened({text("SerialNum", nextSerial()), caption("NextSerial", nextSerial())}),
                    {when(prefixIs({"ON"})), left("CN62", 6600), show("CN62"), text("CN62", section), otherwise(),
                     text("CN62", "-"), end(), call("SetupCountiesPanel")}});
     }},
    {"130", [](const Side& s) -> StepList {
       return join({{call("SetupSerialNums"), hide("TXExch"), left("Label4", 4450), left("CN62", 6600),
                     caption("Xchange", "Serial #")},
                    dxccLabel(2410),
                    {show("DXser"), caption("DXLabel", "Corr #"), show("DXLabel"), hide("DefReport"), hide("Report"),
                     show("CN62")},
                    s.pick({text("CN62", "0"), call("SetDefaultMode")}, {text("CN62", lastLineCols(58, 4))})});
     }},
    {"131", [](const Side& s) -> StepList {
       return join({{call("SetupSerialNums"), show("TXExch"), left("TXExch", 6600), width("Xchange", 855),
                     width("Exchange", 855), width("DXLabel", 735), width("DXser", 735), left("DXLabel", 6720),
                     left("DXser", 6720), text("Points", "3"), caption("Xchange", "Serial#"), show("DXser"),
                     caption("DXLabel", "IOTA"), show("DXLabel")},
                    bandMults(s.value("40m Mults", bandThen(" Mults"))), {show("mIOTA"), iotaPrompt(s)}});
     }},
    {"132", [](const Side&) -> StepList {
       return {call("SetupSerialNums"), caption("Label4", "TX Exchanges"), hide("TXExch"), text("Points", "3"),
               top("PACoun", 1710), show("PACoun"), when(prefixIs({"DL"})), caption("PACoun", "DXCC"),
               show("TXExch"), text("TXExch", section), caption("Xchange", "SN/DOK"), otherwise(),
               caption("PACoun", "DOK"), caption("Xchange", "DOK"), end(), call("SetBandMultLabels")};
     }},
    {"133", [](const Side& s) -> StepList {
       return join({{caption("Xchange", "Island #")}, bandMults(s.value("40m Mults", bandThen(" Mults"))),
                    {show("mIslands")},
                    s.pick({islandPrompt133()}, {text("Points", "5"), reopenedIsland133()})});
     }},
    {"134", [](const Side& s) -> StepList {
       return join({{call("SetGridMapLabel"), hide("Report"), hide("DefReport")},
                    {text("NameBox", ownFirstName(10)), caption("Label11", "Serial#"), call("SetupSerialNums"),
                     hide("TXExch"), left("NameBox", 5400), left("NextSerial", 4800)},
                    s.reopened({when(notBlank(lastLineCols(45, 10))), text("NameBox", lastLineCols(45, 10)), end()}),
                    {show("NameBox"), left("Label4", 3360), hide("Report"), width("Xchange", 1160),
                     caption("Xchange", "Name"), width("Exchange", 1160), text("RXSer", "")},
                    // No report is exchanged: the received box takes the serial.
                    s.reopened({text("Points", "1"), text("Report", "")})});
     }},
    {"135", [](const Side& s) -> StepList {
       return join({{call("SetupSerialNums")}, s.reopened({show("mGridMenu")}),
                    {call("SetupCountiesPanel"), show("TXExch"), left("TXExch", 6600)}, narrowRow(),
                    {text("TXExch", ownLocator4()), caption("Xchange", "Serial#"), show("DXser"),
                     caption("DXLabel", "Grid"), show("DXLabel"), top("GridMap", 1320), show("GridMap"),
                     call("ShowGridsMenu"), call("ShowGridMapLabel"), top("StatesWorked", 1680)},
                    s.fresh({text("Band", "50")}), {caption("StatesWorked", "50 Grids")}});
     }},
    {"136", [](const Side& s) -> StepList {
       return join({{show("mDXmenu"), hide("TXExch"), when(isNot(prefixIs({"UR"}))), caption("Xchange", "#/Oblast"),
                     call("SetupSerialNums"), otherwise(), caption("Xchange", "Serial #"), show("TXExch"),
                     text("TXExch", section)},
                    s.fresh({left("TXExch", 6600)}), {end()}, narrowRow(),
                    {text("Points", "1"), show("DXser"), caption("DXLabel", "DXCC"), show("DXLabel"),
                     call("SetupCountiesPanel")}});
     }},
    {"137", [](const Side& s) -> StepList {
       return join({{call("SetupSerialNums"), call("SetMultsMenu"), call("SetBandMultLabels"), call("ShowDXCCLabel"),
                     call("SetCountiesLabel"), show("mDXmenu"), caption("mView", "Mults"), caption("Xchange", "Serial#"),
                     hide("TXExch"), caption("Label22", "Areas"),
                     caption("StatesWorked", s.value("40m Areas", bandThen(" Areas")))},
                    s.fresh({text("Points", "5")})});
     }},
    {"138", [](const Side& s) -> StepList {
       return join({{call("SetupSerialNums")}, s.fresh({text("Band", "80m"), text("Mode", "PSK")}),
                    {hide("TXExch"), when(prefixIs({"YO"})), show("TXExch"), text("TXExch", section), end(),
                     left("TXExch", 6600)},
                    narrowRow(),
                    {text("Points", "1"), caption("Xchange", "Serial#"), show("DXser"), caption("DXLabel", "County"),
                     show("DXLabel"), call("SetupCountiesPanel")}});
     }},
    {"139", [](const Side& s) -> StepList {
       return join({{call("SetupSerialNums"), show("mDXmenu")}, s.fresh({text("Mode", modeOfKey())}),
                    {left("NextSerial", 4200), call("HideDefReport"), hide("Report"), hide("DefReport"),
                     text("NameBox", ownFirstName(10))},
                    s.reopened({fontSize("Exchange", 8)}),
                    {call("SetBandMultLabels"), call("SetMultsMenu"), caption("States", "States etc."),
                     bold("States", false), caption("Label11", "Serial#"), caption("Xchange", "Name"),
                     caption("DXLabel", "SPC"), caption("mStates", "View States/RAC"),
                     caption("mpStates", "Print States/RAC"), show("NameBox"), text("TXExch", state),
                     left("Label4", 2800), call("SetupCountiesPanel")}});
     }},
    {"140", [](const Side& s) -> StepList {
       return join({s.reopened({show("mDXmenu")}),
                    {show("mViewList"), enable("mViewList"), caption("mViewList", "States etc."), disable("pMults"),
                     call("ShowDXCCLabel"), width("Xchange", 692), caption("Xchange", "S/P/C"),
                     call("SetSectionsLabel"), text("TXExch", state), caption("States", "St/Prov"),
                     width("RXSer", 732), width("Label11", 732), left("Label24", 5640), caption("Label24", "Cat"),
                     show("Label24"), width("Label24", 692), width("Exchange", 692), left("Exchange", 6320),
                     left("Xchange", 6320), width("SchClass", 692), left("SchClass", 5640), show("SchClass"),
                     width("Report", 972), left("TXExch", 6390), left("LYear", 6000), show("LYear"),
                     text("Report", "599"), caption("DefReport", "599")},
                    s.pick({text("LYear", "H"), text("Mode", "CW"), text("Points", "1")},
                           {text("LYear", lastLineCols(49, 1))})});
     }},
    {"141", [](const Side& s) -> StepList {
       return join({{call("SetupSerialNums")}, s.reopened({show("mGridMenu")}),
                    locatorBlock(s.fresh({text("Band", "144")}), 2150),
                    s.fresh({perform([](SetupContext& c) {
                      for (int i : {28, 29, 30}) c.app.st.BandNames[static_cast<size_t>(i)] = "1";
                    })})});
     }},
    {"142", [](const Side& s) -> StepList {
       return join({{call("SetupSerialNums"), show("mDIE")}, s.fresh({text("Points", "2")}),
                    {caption("Xchange", "Is# / SN"), islandPrompt142(s)}});
     }},
    {"143", [](const Side& s) -> StepList {
       return join({{call("SetSectionsLabel")}, s.fresh({text("Mode", "PSK"), text("Band", bandOfKey())}),
                    {text("Report", "599"), caption("DefReport", "599"), text("RXSer", "599"), show("mDXmenu")},
                    s.fresh({hide("DXser")}),
                    {show("mViewList"), enable("mViewList"), caption("mViewList", "States etc."), enable("mDXAdd"),
                     caption("Xchange", "St/Pr/DX"), show("States"), text("TXExch", state), show("StatesWorked"),
                     show("States2Work"), caption("States", s.value("St/Prov", "States etc.")),
                     text("Points", "1")}});
     }},
    {"144", [](const Side& s) -> StepList {
       return join(
           {{call("SetupCountiesPanel"), call("HideDefReport"), text("NameBox", ownFirstName(12)), show("NameBox"),
             caption("Label11", "Name"), fontSize("RXSer", 8), left("Label4", 3360), width("Exchange", 852),
             width("Xchange", 852), left("DXser", 6720), left("DXLabel", 6720), width("DXser", 732),
             width("DXLabel", 732), hide("Report"), show("cmdBonus")},
            s.reopened({loadBonus3()}),
            {show("mCounty"), caption("Xchange", "State/Pr"), show("DXser"), caption("DXLabel", "County"),
             show("DXLabel"), text("TXExch", state), when(stateIs({"DX"})), text("TXExch", slot(15)), end()},
            s.reopened({when(notBlank(lastLineCols(40, 2))), text("TXExch", lastLineCols(40, 2, false)), end()}),
            {when(stateIs({"IL", "IN", "MI", "MN", "NY", "OH", "PA", "WI", "ON", "QC"})), show("CN62"),
             text("CN62", slot(8)), caption("Xchange", "St/Pr/DX"), end()},
            s.fresh({caption("WriteMenu.mglqp", cat({"Write GLQP summary  [", slot(1), ".sum]"}))}),
            {disable("mCount"), show("WriteMenu.mglqp")}});
     }},
    {"145", [](const Side& s) -> StepList {
       return join({{show("mViewMembers"), show("mDXmenu"), call("SetupSerialNums")}, s.fresh({text("Band", "80m")}),
                    {left("TXExch", 6600), width("TXExch", 1400)}, narrowRow(), s.fresh({text("Points", "1")}),
                    {caption("Xchange", "Serial#"), show("DXser"), caption("DXLabel", "Mem#"), show("DXLabel")},
                    bandPanel(), {show("PACoun"), caption("PACoun", "DXCC"), agbNumber()}});
     }},
    {"146", [](const Side& s) -> StepList {
       return join({{show("mDXmenu"), call("SetMultsMenu"), show("mViewList"), show("cmdBonus")}, dxccLabel(1320),
                    {caption("Xchange", "St/Pr/DX")}, ownStateOrPrefix(),
                    arciLine(s, s.fresh({text("Points", "2")})), {call("SetSectionsLabel")}});
     }},
    {"147", [](const Side& s) -> StepList {
       return join({{call("SetupSerialNums")},
                    s.pick({show("WriteMenu.mWriteEDI"),
                            caption("WriteMenu.mWriteEDI", cat({"Write EDI Log  [", slot(1), ".log]"}))},
                           {show("mGridMenu")}),
                    locatorBlock(s.fresh({text("Band", "50")}), s.isNew ? 2150 : 2050)});
     }},
    {"148", [](const Side& s) -> StepList {
       return join({{call("HideDefReport")}, s.fresh({hide("DefReport")}),
                    {top("GridMap", 1050), show("GridMap"), hide("SerialNum"), show("Label17"), show("Heading"),
                     show("Recip"), caption("States2Work", "Recip"), show("States2Work"), hide("Report"),
                     caption("Label4", "TX Exchange"), left("Label4", 4440), text("TXExch", slot(6))},
                    s.reopened({width("TXExch", 1095), when(notBlank(lastLineCols(45, 6))),
                                text("TXExch", lastLineCols(45, 6)), end()}),
                    {caption("Xchange", "6-digit"), show("mGrids"), caption("Label11", "Dist. kM")},
                    s.pick({text("Band", "2304"), text("Mode", "CW"), text("Points", "100"),
                            backColour("Label11", 0xFFFF80)},
                           {show("mGridMenu"), caption("Label17", "Heading")})});
     }},
    {"149", [](const Side& s) -> StepList {
       return join({qsoParty("OK"), {caption("PACoun", "Counties")},
                    s.fresh({text("Points", "3"), when(textIs("Mode", {"PH"})), text("Points", "2"), end()})});
     }},
    {"150", [](const Side& s) -> StepList {
       return join({{call("EnableSerial"), show("mDXmenu"), hide("TXExch"), show("NextSerial"),
                     caption("Xchange", "Serial#"), text("Points", "1"), show("StatesWorked"),
                     bold("StatesWorked", false), caption("StatesWorked", "DXCC Mults"), top("PACoun", 2040),
                     show("PACoun"), caption("PACoun", "DXCC")},
                    s.fresh({text("Band", "15m")})});
     }},
    {"151", [](const Side& s) -> StepList {
       return join({{show("NextSerial"), hide("TXExch"), when(isNot(prefixIs({"UA9", "UA", "UA2"}))),
                     text("Points", "10")},
                    s.fresh({hide("mDXmenu")}),
                    {caption("Xchange", "Dist"), call("SetupSerialNums"), otherwise(), text("Points", "1")},
                    s.reopened({hide("mDXmenu")}),
                    {caption("Xchange", "SN/Dist"), show("DXser"), show("DXLabel"), caption("DXLabel", "DXCC"),
                     caption("NextSerial", section), end(), call("SetupCountiesPanel")}});
     }},
    {"152", [](const Side& s) -> StepList {
       return join({{call("SetMultsMenu"), call("SetDefaultMode"), call("SetupSerialNums")},
                    agcwBlock(s, {"A", "B"}, "B"), s.reopened({bold("Exchange", false)})});
     }},
    {"153", [](const Side& s) -> StepList {
       return join({s.pick({call("SetupSerialNums"), call("SetDefaultMode"), call("SetMultsMenu")},
                           {call("SetMultsMenu"), call("SetupSerialNums"), call("SetDefaultMode")}),
                    agcwBlock(s, {"VLP", "QRP", "MP", "QRO"}, "QRP"), {bold("Exchange", false)}});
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
    {"119", "Anatolian ATA PSK31 Contest", true},
    {"119", "Anatolian WW RTTY Contest", true},
    {"119", "Anatolian 160m RTTY Contest", true},
    {"120", "CCCC PSK31 Contest", true},
    {"121", "070 Club Three Day Weekend", false},
    {"122", "School Club Roundup", false},
    {"123", "10-10 Day Sprint", true},
    {"123", "10-10 Summer QSO Party", true},
    {"123", "10-10 Fall QSO Party", true},
    {"123", "10-10 Spring QSO Party", true},
    {"123", "10-10 Winter QSO Party", true},
    {"124", "MDXA PSK Death Match", false},
};
// ContNum3, 125-134.
const KeyOf kKeys3[] = {
    {"125", "070 Club PSKFEST", true},
    {"125", "070 Club Firecracker Sprint", true},
    {"126", "New England QSO Party", false},
    {"127", "Kentucky QSO Party", false},
    {"128", "Scandinavian Activity Contest", false},
    {"129", "ON DX Contest", false},
    {"130", "LZ Open CW Contest", false},
    {"131", "RSGB IOTA Contest", false},
    {"132", "Worked All Germany Contest", false},
    {"133", "W/VE QSO Party", false},
    {"134", "EU Sprint", false},
};
// ContNum4, 135-153.
const KeyOf kKeys4[] = {
    {"135", "DDFM 50-MHz Contest", false},
    {"136", "Ukrainian DX Contest", false},
    {"137", "RSGB Jubilee Contest", false},
    {"138", "YO International PSK31 Contest", false},
    {"139", "North American Sprint", false},
    {"139", "North American RTTY Sprint", false},
    {"140", "QRP To The Field", false},
    {"141", "Ukrainian Field Day", false},
    {"142", "DIE Contest", false},
    {"143", "070 Club 160m Great Pumpkin Sprint", false},
    {"143", "070 Club 80m Autumn Sprint", false},
    {"143", "070 Club Jay Hudak Memorial Sprint", false},
    {"144", "Great Lakes QSO Party", false},
    {"145", "AGB NEMIGA Contest", false},
    {"145", "AGB NYSB Contest", false},
    {"145", "AGB PARTY Contest", false},
    {"146", "QRP ARCI TopBand Sprint", false},
    {"147", "Generic 6-Digit Contest", false},
    {"147", "IARU R1 VHF/UHF Contest", false},
    {"147", "R1 Children`s Contest", false},
    {"147", "R1 Easter Contest", false},
    {"147", "R1 March Contest VHF", false},
    {"148", "2GHz+ WW Microwave Contest", false},
    {"149", "Oklahoma QSO Party", false},
    {"150", "9KCC 15-Meter Contest", false},
    {"151", "Russian District Award Contest", false},
    {"152", "AGCW QRP / QRP Party", false},
    {"153", "AGCW QRP Summer Contest", false},
    {"153", "AGCW QRP Winter Contest", false},
};

// Registers a range's keys and its blocks after the chain.
template <std::size_t N>
void addKeysOf(Registry& r, int range, const KeyOf (&keys)[N]) {
  std::vector<KeyRow> rows;
  std::vector<Registry::AfterBlock> blocks;
  for (const KeyOf& k : keys) {
    rows.push_back({k.name, KeyForm::YearFirst, k.number, k.afterChain ? "" : k.number});
    if (k.afterChain && (blocks.empty() || blocks.back().number != k.number)) blocks.push_back({k.number, k.number});
  }
  r.addKeys(range, std::move(rows));
  r.addAfterChain(range, std::move(blocks));
}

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
  addKeysOf(r, 2, kKeys2);
  addKeysOf(r, 3, kKeys3);
  addKeysOf(r, 4, kKeys4);
}

}  // namespace tov::contests
