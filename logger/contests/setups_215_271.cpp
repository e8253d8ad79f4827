// The new-contest lists of the contests 215-271 and their keys (ranges 8, 9
// and 10). Several ask the operator for the own sent exchange; an own number
// kept in an option slot is asked only while the slot reads as no number and
// is written to the options file at once.
#include <string>
#include <vector>

#include "logger/contests/members.h"
#include "logger/contests/setups_154_271.h"
#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/options.h"
#include "platform/control.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::contests {

namespace {

const ValueFn state = slot(10), county = slot(8), section = slot(7), cqZone = slot(18), ownPrefix = slot(15);
const std::string crlf = "\r\n";

StepList dxcc(int top_) { return {top("PACoun", top_), show("PACoun"), caption("PACoun", "DXCC")}; }

// The own state or province; the own country prefix outside "W" and "VE".
ValueFn ownRegion() {
  return [](SetupContext& c) { return c.slot(15) == "W" || c.slot(15) == "VE" ? c.slot(10) : c.slot(15); };
}
ValueFn firstName10() { return ownFirstName(10); }

plat::Control& control(SetupContext& c, const char* name) { return resolve(*c.registry, c.app, name); }
// An input box; Cancel gives an empty answer.
std::string ask(SetupContext& c, const std::string& prompt, const std::string& title, const std::string& def) {
  return c.app.p.dialogs.inputBox(prompt, title, def).value_or("");
}
Cond varIs(const char* name, const char* value) {
  return [name, value](SetupContext& c) { return c.vars[name] == value; };
}

// ---- own numbers in option slots ------------------------------------------------

std::string& option(SetupContext& c, int n) { return c.app.st.ControlOptions.at(static_cast<size_t>(n)); }
ValueFn optionText(int n) {
  return [n](SetupContext& c) { return option(c, n); };
}
Cond optionIsNumber(int n) {
  return [n](SetupContext& c) { return text::val(option(c, n)) != 0; };
}
// Asked while the slot holds no number; the answer, whatever it is, is kept
// in the slot and the options file is rewritten at once.
Step optionNumber(int n, std::string prompt, const char* title, const char* def) {
  return perform([=](SetupContext& c) {
    if (text::val(option(c, n)) != 0) return;
    option(c, n) = ask(c, prompt, title, def);
    shell::WriteControlIni(c.app);
  });
}
const std::string k070Prompt = "Are you an 070 Club member?" + crlf + crlf + " Enter your number - or <Enter> 0 for none.";

// ---- own numbers in files and member lists ---------------------------------------

// The stored own number offered for confirmation; a number given (not empty
// and not "none") replaces the power "5W" in CN62.
Step ownNumberInCN62(void (Members::*read)(std::string&), void (Members::*confirm)(std::string&)) {
  return perform([read, confirm](SetupContext& c) {
    auto& m = c.app.mod<Members>();
    std::string number;
    (m.*read)(number);
    (m.*confirm)(number);
    if (!number.empty() && text::lcase(number) != "none") control(c, "CN62").setText(number);
  });
}

// A club look-up of the registry in its own-number form: the own number it found.
std::string lookUpOwnNumber(SetupContext& c, const char* lookup) {
  const Registry::Proc* p = c.registry->proc(lookup);
  if (!p) throw UnknownName(std::string("no procedure ") + lookup);
  (*p)(c, "own");
  return c.vars["own"];
}

// The member-number question of the EPC, KDR and MSSTVS contests: the number
// the club list holds for the own call is offered (less its first three
// characters), "0" when it holds none; the answer goes to `answer`.
struct MemberQuestion {
  const char* lookup;
  bool paddedCall;  // the look-up hands the call back with a blank on each side
  const char* found;
  const char* second;
  const char* notFound;
  const char* notFoundSecond;
};
Step memberQuestion(MemberQuestion q) {
  return perform([q](SetupContext& c) {
    const std::string own = lookUpOwnNumber(c, q.lookup);
    const std::string call = q.paddedCall ? " " + c.slot(1) + " " : c.slot(1);
    const std::string tail = crlf + crlf + "Or - <Enter> a 0 (zero) for non-member.";
    std::string prompt, def;
    if (!own.empty()) {
      def = own.size() >= 3 ? own.substr(3) : std::string();
      prompt = std::string(q.found) + crlf + crlf + q.second + tail;
    } else {
      def = "0";
      prompt = call + q.notFound + crlf + crlf + q.notFoundSecond + tail;
    }
    c.vars["answer"] = ask(c, prompt, " Enter just numbers", def);
  });
}
Cond answerLongerThanOne() {
  return [](SetupContext& c) { return c.vars["answer"].size() >= 2; };
}
Cond answerIsNumber() {
  return [](SetupContext& c) { return text::val(c.vars["answer"]) != 0; };
}

// The own Feld Hell number, asked again while it has 1 to 5 characters; an
// empty answer ends with `none` in TXExch.
Step feldHellNumber(const char* none) {
  return perform([none](SetupContext& c) {
    const std::string prompt = "Enter your 6-character FH#### number." + crlf + crlf + "or hit <Enter> or <OK> for none.";
    std::string answer;
    do {
      answer = text::ucase(ask(c, prompt, " Feld Hell # ex: FH0001", ""));
      control(c, "TXExch").setText(answer);
    } while (!answer.empty() && answer.size() < 6);
    if (answer.empty()) control(c, "TXExch").setText(none);
  });
}

// The first name of 218: a word longer than 12 characters keeps its first 10.
ValueFn firstName218() {
  return [](SetupContext& c) {
    std::string name = firstName(c.slot(2));
    return name.size() > 12 ? name.substr(0, 10) : name;
  };
}

// ---- the other questions -------------------------------------------------------------

Step temperature() {
  return perform([](SetupContext& c) {
    const std::string answer = ask(c,
                                   "Enter the outside temp that you will" + crlf + "be sending. Ex: 35F, -3C" + crlf +
                                       crlf + "Can be changed also while logging.",
                                   "Sent temperature", "40F");
    control(c, "CN62").setText(text::trim(answer).empty() ? std::string("40F") : answer);
  });
}

Step motorolaCode() {
  return perform([](SetupContext& c) {
    const std::string answer =
        ask(c, "Do you have a Motorola location code?" + crlf + crlf + " Enter your code - or <Enter> 0 for none.",
            " Motorola employee...", "0");
    if (answer != "0" && !text::trim(answer).empty()) {
      option(c, 39) = text::ucase(answer);
      control(c, "TXExch").setText(text::ucase(answer));
    } else {
      control(c, "TXExch").setText(ownRegion()(c));
    }
  });
}

// The MDXC number: from the member list, else asked; "M" in front.
Step mdxcNumber() {
  return perform([](SetupContext& c) {
    std::string number = lookUpOwnNumber(c, "GetMDXCMember");
    if (number.empty())
      number = ask(c, "Are you an MDXC member?" + crlf + crlf + " Enter your number 001 - or <Enter> 0 for none.",
                   " MDXC member number", "0");
    if (number != "0" && (number.empty() || (number[0] != 'M' && number[0] != 'm'))) number = "M" + number;
    c.vars["mdxc"] = number;
  });
}

// The year first licensed in four digits.
Step fourDigitYear() {
  return perform([](SetupContext& c) {
    std::string year = c.slot(16);
    if (year.size() == 2) {
      const std::string answer = ask(c, "Enter a 4 digit year first licensed", " Contest uses 4-digits...", year);
      year = answer.size() < 4 ? "19" + year : answer;
    }
    control(c, "TXExch").setText(year);
  });
}

Step codeAndYears() {
  return perform([](SetupContext& c) {
    control(c, "TXExch")
        .setText(ask(c,
                     "<Enter> your Bell location code and years of" + crlf + "service - (ex: LA 13 or BHR 23)." +
                         crlf + crlf + "Or - <Enter> ZZ and # years entering this" + crlf +
                         "contest - including this year.",
                     " Enter Code Years", "ZZ 01"));
  });
}

Step ohioPark() {
  return perform([](SetupContext& c) {
    const std::string answer =
        ask(c, "<Enter> the Ohio State Park abbreviation." + crlf + "   or 0 if not a Park station.",
            " Enter Park abbrev", "0");
    const std::string t = text::trim(answer);
    if (t != "0" && !t.empty()) {
      control(c, "TXExch").setText(text::ucase(answer));
      control(c, "Xchange").setCaption("Park-SPC");
    }
  });
}

// The starting serial, asked until it reads 1, 2001 or 5001; kept as typed.
Step startingSerial() {
  return perform([](SetupContext& c) {
    std::string answer;
    for (;;) {
      answer = ask(c, "Enter starting Serial number:" + crlf + "OM = 001   YL = 2001   JLRS = 5001", "001, 2001 or 5001",
                   "001");
      const double v = text::val(answer);
      if (v == 1 || v == 2001 || v == 5001) break;
    }
    control(c, "NextSerial").setCaption(answer);
    control(c, "SerialNum").setText(answer);
  });
}

Step trcMember() {
  return perform([](SetupContext& c) {
    const std::string answer =
        ask(c, "Are you a TRC Member?" + crlf + crlf + " Enter `yes` if you are a member, or hit <Enter> if not.",
            " TRC member?", "No");
    const bool member = text::lcase(answer) != "no" && !text::trim(answer).empty();
    control(c, "TXExch").setText(member ? std::string("TRC") : c.slot(9));
  });
}

// The CWops number; a non-member sends the state (prefix "W" or state field
// "VE") or the own country prefix.
Step cwopsNumber() {
  return perform([](SetupContext& c) {
    const std::string answer = ask(c, "Enter CWops member # - or 0 or <Enter> for none.", " Member #", "0");
    std::string sent = answer;
    if (text::val(answer) == 0 || text::trim(answer).empty())
      sent = c.slot(15) == "W" || c.slot(10) == "VE" ? c.slot(10) : c.slot(15);
    control(c, "TXExch").setText(sent);
  });
}

// The grid-square layout of the UKSMG and ARAM contests.
StepList uksmgGrid() {
  return {show("mGrids"),          hide("mvGrids"),          hide("mpGrids"),         hide("mBlank2"),
          left("TXExch", 6530),    text("TXExch", slot(6)),  show("NextSerial"),      caption("Xchange", "Serial"),
          show("DXLabel"),         show("DXser"),            width("DXLabel", 932),   width("DXser", 932),
          width("Exchange", 645),  width("Xchange", 645),    left("DXLabel", 6525),   left("DXser", 6525),
          caption("DXLabel", "WWL"), show("mGridMenu"),      top("GridMap", 1350),    show("GridMap"),
          top("Label17", 1630),    top("Heading", 1880),     caption("Label17", "Heading"), show("Label17"),
          top("States2Work", 2190), caption("States2Work", "Recip"), show("States2Work"), show("Heading"),
          top("Recip", 2440),      show("Recip")};
}

struct Entry {
  const char* number;
  StepList steps;
};

std::vector<Entry> entries() {
  const Step epc = memberQuestion({"GetEPCMember", true, "Hit <Enter> if this is your EPC member number.",
                                   "Or - <Enter> the correct number (ex: 00008 or 10123)",
                                   " not found in the {epc_members.dat} file.",
                                   "<Enter> the correct number (ex: 00008 or 10123)"});
  const Step kdr = memberQuestion({"GetKDRMember", true, "Hit <Enter> if this is your KDR member number.",
                                   "Or - <Enter> the correct number (ex: 008 or 835)",
                                   " not found in the {KDR_members.dat} file.",
                                   "<Enter> the correct number (ex: 008 or 835)"});
  const Step stv = memberQuestion({"GetMSSTVSMember", false, "Hit <Enter> if this is your STV member number.",
                                   "Or - <Enter> the correct number (ex: 001 or 135)",
                                   " not found in the {MSSTVS_members.dat} file.",
                                   "<Enter> the correct number (ex: 001 or 135)"});
  const StepList serials =
      join({{call("SetupSerialNums")}, dxcc(2400), {hide("TXExch"), show("NextSerial"), caption("Xchange", "Serial#")}});
  return {
      {"215", {bold("Exchange", false), caption("Label4", "TX Exchanges"), caption("Xchange", "sn/EPC#"),
               hide("TXExch"), epc, when(answerLongerThanOne()), left("CN62", 5900), width("CN62", 1100),
               text("CN62", cat({"EPC", var("answer")})), show("CN62"), otherwise(), call("SetupSerialNums"), end(),
               call("SetupCountiesPanel"), caption("PACoun", "EPC Mem"), text("Mode", "P63")}},
      {"216", {caption("Xchange", "FH#/Pwr"), text("Mode", "HS"), call("SetBandMultLabels"),
               call("SetCountiesLabel"), hide("DXser"), hide("DXLabel"), feldHellNumber("5")}},
      {"217", {show("cmdBonus"), call("SetDefaultMode"), call("ShowGridsMenu"), show("PACoun"),
               caption("PACoun", "DXCC"), caption("States2Work", "Unique"), caption("Xchange", "Grid"),
               show("Points"), show("Label5"), text("TXExch", ownLocator4()), left("Label4", 3280),
               left("TXExch", 5480), left("CN62", 6440), left("DXBox", 7300), left("Report", 4640), show("DXser"),
               caption("DXLabel", "#/Pwr"), show("DXLabel"), text("CN62", "5W"),
               ownNumberInCN62(&Members::ReadARCINum, &Members::AskARCINum), top("GridMap", 1325),
               show("GridMap"), show("CN62"), caption("DXBox", "5 points"), show("DXBox"), show("mGridMenu"),
               bold("StatesWorked", false), caption("StatesWorked", "40m Loc`s")}},
      {"218", {show("cmdBonus"), call("HideDefReport"), hide("Report"), text("TXExch", state),
               caption("Label11", "Name"), text("NameBox", firstName218()), show("NameBox"), left("Label4", 3360),
               when(stateIs({"CO"})), text("TXExch", county), end(), call("SetupQSOParty", "CO")}},
      {"219", join({{call("SetupSerialNums"), hide("UseSN"), hide("mAccess"), text("Band", "50")}, uksmgGrid(),
                    {text("CN62", ""), when(isNot(optionIsNumber(13))), call("AskUKSMGNum"), end(),
                     text("CN62", optionText(13)), left("CN62", 7490), show("CN62"),
                     // A member number 0 is no member: nothing is sent, the box stays hidden.
                     perform([](SetupContext& c) {
                       if (text::val(c.app.st.ControlOptions[13]) == 0) c.main().CN62.setVisible(false);
                     })}})},
      {"220", {show("mDXmenu"), show("States2Work"), show("StatesWorked"), bold("StatesWorked", false),
               caption("StatesWorked", bandThen(" Mults")), caption("States2Work", "Unique"), show("PACoun"),
               caption("PACoun", "DXCC"), caption("Xchange", "Age ##"), text("TXExch", slot(16)),
               text("Mode", "RTY"), call("SetBandMultLabels")}},
      {"221", join({{call("SetupSerialNums"), left("NextSerial", 5900), show("NextSerial"), hide("TXExch"),
                     caption("Xchange", "Serial#"), text("Mode", "RTY")},
                    dxcc(1680), {call("SetBandMultLabels"), show("mDXmenu")}})},
      {"222", join({{show("mViewMembers"), call("HideDefReport"), hide("Report"), width("NameBox", 900),
                     left("NameBox", 4600), show("NameBox"), text("NameBox", ownFirstName(12)),
                     caption("Label11", "Name"), text("Mode", "CW"), text("TXExch", state)},
                    dxcc(1320),
                    {caption("Xchange", "St/Pr/DX"), caption("States", "States etc."), text("TXExch", ownRegion()),
                     left("TXExch", 5480), left("CN62", 6440), show("DXser"), caption("DXLabel", "#/Pwr"),
                     show("DXLabel"), text("CN62", "5W"), ownNumberInCN62(&Members::ReadSKCCNum, &Members::AskSKCCNum),
                     show("CN62"), call("SetSectionsLabel"), left("Label4", 2800), caption("Label8", "RST"),
                     text("SerialNum", "599"), backColour("SerialNum", plat::colour::white), left("CN230", 4180),
                     width("CN230", 500), top("CN230", 1200), show("CN230"), text("CN230", "599")}})},
      {"223", join({{call("SetDefaultMode"), text("TXExch", "5W")}, dxcc(2410), {caption("Xchange", "Power")}})},
      {"224", join({{text("TXExch", ownRegion())}, dxcc(1320),
                    {caption("Xchange", "S/P/C"), call("SetSectionsLabel"), bold("States", false),
                     caption("States", "States/Prov"), show("mDXmenu")}})},
      {"225", {hide("SerialNum"), disable("pMults"), hide("Label8"), disable("pCheck"), enable("mADIFMerge"),
               hide("DXser"), hide("lblScore"), hide("Points"), hide("Label5"), show("mADIFMerge"),
               enable("mADIFMerge"), show("mDateSort")}},
      {"226", {call("ShowGridsMenu"), show("mGridMenu"), disable("pMults"), caption("Label17", "Dist (kM)"),
               show("Label17"), show("Heading"), caption("States2Work", "Unique"), caption("Xchange", "Grid"),
               show("Points"), show("Label5"), top("GridMap", 1050), hide("SerialNum"), show("GridMap"),
               bold("StatesWorked", false), caption("StatesWorked", bandThen(" Loc`s")), text("TXExch", slot(6)),
               text("Band", "10m")}},
      {"227", {caption("Label4", "TX Exchanges"), hide("TXExch"), kdr, when(answerIsNumber()), left("TXExch", 5900),
               width("TXExch", 1200), text("TXExch", cat({"KDR", var("answer")})), show("TXExch"), end(),
               caption("Xchange", "KDR#"), call("SetCountiesLabel"), top("PACoun", 2410), show("mViewMembers"),
               hide("DXser"), hide("DXLabel")}},
      {"228", {caption("Label4", "TX Exchanges"), hide("NextSerial"), hide("TXExch"), stv,
               perform([](SetupContext& c) { c.app.mod<Members>().KeepOwnNumber(kMSSTVSFile, c.vars["answer"]); }),
               when(answerIsNumber()),
               left("TXExch", 5900), width("TXExch", 1200), text("TXExch", cat({"STV", var("answer")})),
               show("TXExch"), otherwise(), call("SetupSerialNums"), end(), caption("Xchange", "STV/Ser"),
               call("SetCountiesLabel"), call("SetBandMultLabels"), show("mDXmenu")}},
      {"229", join({{show("DXser"), show("DXLabel")}, dxcc(2400),
                    {show("cmdBonus"), caption("Label11", "Report"), caption("Xchange", "Cat"),
                     caption("DXLabel", "Temp"), text("TXExch", slot(11)), text("Points", "1"), show("CN62"),
                     temperature()}})},
      // 230 hides the points caption with its box.
      {"230", {text("Mode", "PSK"), text("Band", "10m"), top("PACoun", 2400), caption("PACoun", "DXCC"),
               show("PACoun"), hide("Report"), hide("Points"), hide("Label5"), call("HideDefReport"),
               left("Label11", 4480),
               caption("Label11", "Name"), left("RXSer", 4480), width("Label3", 1500), width("CallSign", 1500),
               width("Exchange", 675), left("NameBox", 3500), text("NameBox", firstName10()), left("Exchange", 5450),
               caption("Xchange", "QTH"), left("Xchange", 5450), width("Xchange", 675), show("DXLabel"),
               caption("DXLabel", "10-10"), left("DXLabel", 6110), width("DXLabel", 850), width("DXser", 850),
               show("DXser"), left("DXser", 6110), caption("GridLabel", "070"), left("GridLabel", 6910),
               width("GridLabel", 850), show("GridLabel"), width("Grid", 850), show("Grid"), left("Grid", 6910),
               show("Label26"), left("Label26", 7740), width("Label26", 850), show("CN230"), left("CN230", 7740),
               width("CN230", 850), show("CN230B"), left("CN230B", 4540), width("CN230B", 650),
               text("CN230B", ValueFn([](SetupContext& c) { return c.slot(15) == "W" ? c.slot(10) : c.slot(15); })),
               hide("SerialNum"), hide("Label8"), show("NameBox"), caption("Label4", "TX Exchs"),
               left("Label4", 2400), width("Label4", 1100), left("TXExch", 5195), width("TXExch", 1350),
               left("CN62", 6520), width("CN62", 1030), show("CN62"), left("LYear", 7550), width("LYear", 1100),
               show("LYear"), numbers230()}},
      {"231", join({{call("HideDefReport"), hide("Report"), width("NameBox", 900), left("NameBox", 4600),
                     show("NameBox"), text("NameBox", ownFirstName(12)), caption("Label11", "Name"),
                     text("Mode", "PSK")},
                    dxcc(1320),
                    {call("SetSectionsLabel"), caption("Xchange", "St/Pr/DX"), bold("States", false),
                     caption("States", "States etc."), text("TXExch", ownRegion()), left("TXExch", 6100),
                     left("Label4", 3180), left("CN62", 5490), text("CN62", "OM"), show("CN62"), show("DXser"),
                     caption("DXLabel", "OMYL"), show("DXLabel"), text("DXser", "OM")}})},
      {"232", {show("DXLabel"), caption("DXLabel", "Bonus"), show("DXser"), call("SetupQSOParty", "NNY"),
               caption("Xchange", "County"), show("cmdBonus"), when(stateIs({"NY"})), text("TXExch", state),
               when(slotIs(8, {"ESX", "CLI", "FRK", "FUL", "HAM", "JEF", "LEW", "MGY", "STL", "SHH"})),
               caption("Xchange", "Co/SPC"), text("TXExch", county), text("CN62", ""), show("CN62"), end(), end()}},
      {"233", {call("SetDefaultMode"), call("HideDefReport"), call("SetSectionsLabel"),
               optionNumber(38, k070Prompt, " 070 Club member number", "0"), when(optionIsNumber(38)),
               left("NameBox", 4760), text("NameBox", ownRegion()), left("TXExch", 5840),
               text("TXExch", optionText(38)), otherwise(), left("NameBox", 5720), text("NameBox", firstName10()),
               text("TXExch", ownRegion()), left("TXExch", 4760), end(), left("Label4", 3390),
               caption("Label11", "S/P/C"), show("NameBox"), caption("PACoun", "DXCC"), show("PACoun"),
               caption("Xchange", "Name/#"), bold("States", false), caption("States", "States/Prov"),
               top("PACoun", 1320), text("Points", "1"), text("Band", "20m"), hide("Report")}},
      {"234", join({{motorolaCode(), call("SetSectionsLabel"), caption("PACoun", "DXCC"), show("PACoun"),
                     bold("States", false), caption("States", "States/Prov"), top("PACoun", 1320),
                     caption("Xchange", "SPC/Mot#")}})},
      {"235", {show("cmdBonus"), show("mView"), show("mStates"), hide("mpDXCC"), left("Label4", 3600),
               left("TXExch", 5880), call("SetupQSOParty", "MT"), caption("Xchange", "County"),
               when(stateIs({"MT"})), caption("Xchange", "Exch."), end()}},
      {"236", join({{mdxcNumber(), when(isNot(varIs("mdxc", "0"))),
                     text("TXExch", ValueFn([](SetupContext& c) { return text::ucase(c.vars["mdxc"]); })),
                     otherwise(), call("SetupSerialNums"), left("NextSerial", 5900), show("NextSerial"),
                     hide("TXExch"), end(), caption("Xchange", "M# or Ser")},
                    dxcc(2410), {show("mViewMembers")}})},
      {"237", {show("mDXmenu"), call("SetupSerialNums"), hide("TXExch"), text("Points", "1"),
               caption("Xchange", "Serial#"), text("Mode", "PSK"), call("SetMultsMenu"), call("SetBandMultLabels"),
               call("SetCountiesLabel")}},
      {"238", join({{fourDigitYear(), caption("Xchange", "Yr YYYY")}, dxcc(2410), {text("Mode", "RTY")}})},
      {"239", {show("NameBox"), text("NameBox", firstName10()), caption("Label11", "Name"), fontSize("RXSer", 8),
               left("Label4", 3360), call("HideDefReport"), hide("Report"), caption("Xchange", "CodeYear"),
               show("Label27"), show("Line1"), codeAndYears(), call("SetupCountiesPanel"),
               caption("PACoun", "Codes")}},
      {"240", {caption("Xchange", "Shire/CQ"), call("SetupCountiesPanel"), text("TXExch", section),
               when(isNot(prefixIs({"VK"}))), text("TXExch", cqZone), end()}},
      {"241", serials},
      {"242", serials},
      {"243", qsoParty("NY")},
      // https://www.azqsoparty.org/rules (2020): each station sends the report
      // and its county (Arizona) or its state, province or DX; the report
      // received is typed in the box the older exchange took its year in.
      {"244", {call("SetupQSOParty", "AZ"), show("cmdBonus"), loadBonus3(), top("PACoun", 1690), show("PACoun"),
               caption("PACoun", "Counties"), when(isNot(stateIs({"AZ"}))), caption("Xchange", "AZCoun"),
               text("TXExch", state), otherwise(), caption("Xchange", "QTH"), end(), caption("Label11", "RST"),
               fontSize("RXSer", 8), hide("Report"), left("Label4", 3360)}},
      {"245", join({{call("SetupSerialNums"), hide("mAccess"), text("Band", "144"), text("Mode", "SSB")},
                    uksmgGrid()})},
      {"246", join({{show("mViewList"), caption("Xchange", "St/Pr/DX"), call("SetDefaultMode"),
                     text("TXExch", ownRegion()), left("TXExch", 5480), left("Label4", 3280), left("CN62", 6440),
                     left("DXBox", 7200), left("Report", 4640), show("DXser"), caption("DXLabel", "#/Pwr"),
                     show("DXLabel"), text("CN62", "5W"),
                     ownNumberInCN62(&Members::ReadFlyingPigsNum, &Members::AskFlyingPigsNum), show("CN62"),
                     caption("DXBox", "3 points"), show("DXBox")},
                    dxcc(2400)})},
      {"247", {call("SetupQSOParty", "OH"), text("TXExch", state), caption("Xchange", "OH Parks"),
               text("SerialNum", ""), when(stateIs({"OH"})), ohioPark(), end(), hide("mView")}},
      {"248", {call("SetGridMapLabel"), hide("TXExch"), caption("Xchange", "RX Exch"), show("NextSerial"),
               show("DXser"), show("DXLabel"), caption("DXLabel", "Serial"), when(prefixIs({"UN"})),
               caption("NextSerial", section), otherwise(), call("EnableSerial"), end(), call("SetupCountiesPanel"),
               caption("PACoun", "Districts")}},
      {"249", join({{show("mDXmenu"), call("EnableSerial"), call("SetBandMultLabels"), call("SetCountiesLabel"),
                     hide("TXExch"), text("Points", "1"), text("Mode", "RTY"), caption("Xchange", "Serial#"),
                     show("NextSerial")},
                    dxcc(1680), {text("CN62", "1234"), show("CN62"), left("CN62", 7000), show("cmdBonus")}})},
      {"250", qsoParty("IA")},
      {"251", join({{call("SetupSerialNums")}, dxcc(2400),
                    {hide("TXExch"), show("NextSerial"), caption("Xchange", "Serial#"), text("Mode", "PSK")}})},
      {"252", join({{startingSerial(), call("SetupSerialNums"), left("NextSerial", 5900), show("NextSerial"),
                     hide("TXExch"), caption("Xchange", "Serial#")},
                    dxcc(1680), {call("SetBandMultLabels"), show("mDXmenu")}})},
      {"253", {text("TXExch", state), call("ShowDXCCLabel"), call("SetSectionsLabel"), caption("States", "Mults"),
               hide("Report"), call("HideDefReport"), left("Label11", 4480), caption("Label11", "Name"),
               left("RXSer", 4480), width("Label3", 1500), width("CallSign", 1500), width("Exchange", 675),
               left("Exchange", 5450), left("NameBox", 4500), text("NameBox", firstName10()),
               caption("Xchange", "Yr Lic"), left("Xchange", 5450), width("Xchange", 675), show("DXLabel"),
               caption("DXLabel", "QTH"), left("DXLabel", 6110), width("DXLabel", 850), width("DXser", 850),
               show("DXser"), left("DXser", 6110), hide("SerialNum"), hide("Label8"), show("NameBox"),
               caption("Label4", "TX Exchs"), left("Label4", 3400), width("Label4", 1100), left("TXExch", 6030),
               width("TXExch", 1350), left("LYear", 5550), width("LYear", 500), show("LYear"),
               text("LYear", slot(16))}},
      {"254", join({{call("ShowGridMapLabel")}, dxcc(1320),
                    {top("CountWorked", 1680), show("CountWorked"), caption("CountWorked", "Zones"), hide("GridMap"),
                     caption("StatesWorked", "40m Zones"), show("TXExch"), caption("Xchange", "ITU Zone"),
                     trcMember(), text("SerialNum", "")}})},
      // The mode written here is empty; the mode box's change rule turns it into "SSB".
      {"255", join({{show("mDXmenu"), hide("DXser"), text("Mode", ""), text("Band", "10m"), show("NameBox"),
                     text("NameBox", firstName10()), untick("getDXCC"), caption("Label11", "Name"),
                     fontSize("RXSer", 8), call("HideDefReport"), hide("Report"), caption("Xchange", "State/DX"),
                     left("Label4", 3360), call("SetSectionsLabel"), caption("States", "States"), show("CN112"),
                     left("CN112", 6860), backColour("CN112", plat::colour::white), caption("CN112", optionText(22)),
                     show("GridLabel"), caption("GridLabel", "10-10 #"), show("Grid"), call("AskTenTenNum")},
                    dxcc(1320),
                    {text("TXExch", state)}, narrowPoints(), {text("Points", "1")}})},
      {"256", {show("mDXmenu"), show("TXExch"), caption("Xchange", "RX Exch"), call("SetGridMapLabel"),
               hide("SerialNum"), text("TXExch", section), when(isNot(prefixIs({"UR"}))), hide("TXExch"),
               show("NextSerial"), show("SerialNum"), call("SetupSerialNums"), end(), text("Mode", "PSK"),
               call("SetupCountiesPanel")}},
      {"257", join({dxcc(2400),
                    {cwopsNumber(), text("Mode", "PSK"), show("NameBox"), text("NameBox", firstName10()),
                     untick("getDXCC"), caption("Label11", "Name"), fontSize("RXSer", 8), call("HideDefReport"),
                     hide("Report"), caption("Xchange", "#/St/DX"), left("Label4", 3360)}})},
      {"258", {text("TXExch", "73")}},
      // The DXCC label above the grid-map label, at the reopened log's row.
      {"259", join({{caption("Label11", "Grid"), call("HideDefReport")}, dxcc(2150),
                    {hide("Report"), caption("Xchange", "FH####"), left("Label4", 3600), hide("DXser"),
                     hide("DXLabel"), left("CN62", 5040), show("CN62"), text("CN62", ownLocator4()),
                     feldHellNumber(""), text("Points", "1"), top("GridMap", 2460), show("GridMap"),
                     show("mGrids")}})},
      {"260", join({{show("cmdBonus")}, dxcc(1320),
                    {caption("Xchange", "St/Pr/DX"), show("DXser"), caption("DXLabel", "#/Pwr"), show("DXLabel"),
                     text("Points", "1"), text("TXExch", state), when(ownContinentIs({"EU"})),
                     text("TXExch", slot(15)), end(), show("mViewMembers"), call("SetDefaultMode"),
                     show("CN62"), call("GetNAQCCMember", "own"), text("CN62", varOr("own", "5W"))}})},
      {"261", join({{show("cmdBonus"), when(allOf(prefixIs({"VE"}), sectionIs({"NS", "NB", "PEI"}))),
                     text("TXExch", county), otherwise(), when(prefixIs({"VE", "W"})), text("TXExch", section),
                     otherwise(), text("TXExch", ownPrefix), end(), end(), caption("Xchange", "Exch")},
                    dxcc(2190), {top("States", 2470), show("States"), caption("States", "Mults")}})},
      {"262", join({qsoParty("ZQP"), {text("Points", "2")}})},
      {"263", join({{optionNumber(38, k070Prompt, " 070 Club member number", "0"), when(optionIsNumber(38)),
                     show("CN62"), text("CN62", optionText(38)), show("cmdBonus"), end(), show("mViewMembers"),
                     show("DXser"), caption("DXLabel", "070 #"), show("DXLabel"), show("NameBox"),
                     text("NameBox", firstName10()), untick("getDXCC"), caption("Label11", "Name"),
                     fontSize("RXSer", 8), call("HideDefReport"), hide("Report"), caption("Xchange", "S/P/C"),
                     left("Label4", 3360), call("SetSectionsLabel"), caption("States", "St/Prov")},
                    dxcc(1320), {text("TXExch", ownRegion())}})},
      {"264", {show("DXser"), caption("DXLabel", "DXCC"), show("DXLabel"), show("TXExch"), caption("Xchange", "Zone"),
               text("TXExch", cqZone), call("SetCountiesLabel"), show("CountWorked"), caption("CountWorked", "Zones"),
               top("PACoun", 2080), text("Mode", "RTY")}},
      {"265", join({{optionNumber(38, "Contest is only for members. " + k070Prompt, " 070 Club member number", "0"),
                     show("cmdBonus"), loadBonus3(), call("SetSectionsLabel")},
                    dxcc(1320),
                    {caption("States", "Members"), show("mViewMembers"), show("TXExch"), left("TXExch", 5970),
                     text("TXExch", ownRegion()), when(optionIsNumber(38)), left("CN62", 6930), show("CN62"),
                     text("CN62", optionText(38)), end(), show("DXser"), text("NameBox", firstName10()),
                     left("NameBox", 4920), show("NameBox"), untick("getDXCC"), caption("Label11", "Name"),
                     fontSize("RXSer", 8), call("HideDefReport"), hide("Report"), caption("Xchange", "S/P/C"),
                     width("Exchange", 980), width("Xchange", 980), caption("DXLabel", "070"), show("DXLabel"),
                     left("Label4", 3480)}})},
      {"266", join({{optionNumber(45,
                                  "Are you a QCWA chapter member ?" + crlf + crlf +
                                      " Enter your number - or <Enter> 0 for none.",
                                  " QCWA Chapter number", "0"),
                     when(optionIsNumber(45)), text("TXExch", optionText(45)), end(), left("Label4", 2760),
                     left("CN62", 4180), show("CN62"), text("CN62", slot(16)), left("NameBox", 4930), show("NameBox"),
                     text("NameBox", firstName10()), caption("mViewMembers", "Chapters"), show("mViewMembers"),
                     show("DXser"), caption("DXLabel", "#SPC"), show("DXLabel"), untick("getDXCC"),
                     caption("Label11", "Year"), fontSize("RXSer", 8), call("HideDefReport"), hide("Report"),
                     caption("Xchange", "Name"), call("SetSectionsLabel"), caption("States", "St/Prov")},
                    dxcc(1320),
                    {when([](SetupContext& c) { return option(c, 45) == "0" || option(c, 45).empty(); }),
                     text("TXExch", ownRegion()), end()}})},
      {"267", join({{call("SetDefaultMode")}, dxcc(2400),
                    {hide("Report"), hide("DefReport"), hide("getDXCC"), text("NameBox", firstName10()),
                     caption("Label11", "Serial#"), call("SetupSerialNums"), hide("TXExch"), left("NameBox", 5400),
                     show("NameBox"), left("NextSerial", 4800), left("Label4", 3360), width("Xchange", 1160),
                     caption("Xchange", "Name"), width("Exchange", 1160), text("RXSer", "")}})},
      {"268", join({{show("TXExch"), show("mDXmenu"), caption("Xchange", "RX Exch")}, dxcc(2480),
                    {hide("SerialNum"), hide("NextSerial"), optionNumber(46, "Enter you DXDA number", " DXDA number", "0001"),
                     when(optionIsNumber(46)), text("TXExch", optionText(46)), end(), text("Mode", "PSK"),
                     show("mViewMembers")}})},
      {"269", {call("HideDefReport"), text("Band", "144"), text("Mode", "FM"), text("SerialNum", ""),
               show("mGridMenu"), caption("Label4", "TX Exchange"), top("GridMap", 1055), show("GridMap"),
               caption("Xchange", "Grid"), call("ShowGridMapLabel"), text("TXExch", leftOf(slot(6), 6)),
               caption("Label17", "Dist (kM)"), show("Label17"), show("Heading"), show("Label5"), show("mGrids"),
               caption("States2Work", "Heading"), top("States2Work", 1800), show("States2Work"),
               caption("StatesWorked", bandThen(" Grids")), show("Recip"), top("Recip", 2050)}},
      {"270", join({{show("cmdBonus"), when(allOf(stateIs({"BC"}), prefixIs({"VE"}))), text("TXExch", section),
                     otherwise(), when(prefixIs({"W", "VE"})), text("TXExch", state), otherwise(),
                     text("TXExch", "DX"), end(), end(), loadBonus3(), caption("Xchange", "Exch"),
                     call("SetSectionsLabel"), caption("States", "Mults")},
                    dxcc(1320)})},
      {"271", {show("cmdBonus"), text("Band", "144"), text("Mode", "DIG"), call("HideDefReport"), show("DXser"),
               left("DXser", 6670), width("DXser", 780), left("DXLabel", 6670), width("DXLabel", 780),
               show("DXLabel"), caption("DXLabel", "Miles"), left("Label4", 4450), caption("Label4", "TX Exchange"),
               top("GridMap", 2450), show("GridMap"), caption("Xchange", "Grid"), hide("Report"),
               text("TXExch", leftOf(slot(6), 6)), width("RXSer", 800), width("Label11", 800),
               width("Exchange", 980), width("Xchange", 980), left("Exchange", 5700), left("Xchange", 5700),
               show("mGrids")}},
  };
}

struct Key {
  const char* number;
  const char* name;
  KeyForm form = KeyForm::YearFirst;
};

const Key kKeys8[] = {
    {"215", "EPC PSK63 QSO Party"}, {"216", "FELD HELL Contest"}, {"217", "QRP ARCI HF Grid Square Sprint"},
    {"218", "Colorado QSO Party"}, {"219", "UKSMG 6M Contest"}, {"219", "UKSMG Sporadic-E Contest"},
    {"220", "JARTS WW RTTY Contest"}, {"221", "SARTG WW RTTY Contest"}, {"222", "SKCC Sprint"},
    {"223", "eXtreme CW WW Challenge"}, {"224", "LoTW Contest"}, {"225", "US Prefix Award"},
    {"226", "10m NRAU Activity Contest"}, {"227", "KDR Activity Week"}, {"228", "Russian Digital + SSTV Contest"},
    {"229", "SPAR Winter Field Day"}, {"230", "10-10 Open Season PSK Contest"}, {"231", "070 Club Valentine Sprint"},
    {"232", "NNY Section QSO Party"}, {"233", "070 Club 31 Flavors Contest"}, {"234", "Motorola QSO Party"},
    {"235", "Montana QSO Party"}, {"236", "MDXC Members Trophy"}, {"237", "EPC WW DX Contest"},
    {"238", "SCC RTTY Championship"},
};
const Key kKeys9[] = {
    {"239", "CQ-WE Contest"}, {"240", "VK Shires Contest"}, {"241", "John Moyle Field Day"},
    {"242", "Rememberence Day Contest"}, {"243", "New York QSO Party"}, {"244", "Arizona QSO Party"},
    {"245", "ARAM Concurso VHF/UHF", KeyForm::YearLast}, {"246", "Run For The Bacon"},
    {"246", "Flying Pigs Run For The Bacon"}, {"247", "Ohio State Parks OTA"}, {"248", "UN DX Contest"},
    {"249", "BARTG Sprint Contest"}, {"250", "Iowa QSO Party"}, {"251", "CDX Independence Day Brazil"},
    {"252", "JLRS Party Contest"}, {"253", "ARRL Rookie Roundup"}, {"254", "TRC DX Contest"},
    {"255", "10-10 Spirit of 76 QSO Party"}, {"256", "EPC Ukraine DX Contest"}, {"257", "CWops Mini-Test"},
    {"258", "SYLRA Contest"},
};
const Key kKeys10[] = {
    {"259", "GridLoc HELL"}, {"260", "NAQCC European Sprint"}, {"261", "Maritimes QSO Party"},
    {"262", "ZeroLand QSO Party"}, {"263", "070 Club Jamboree"}, {"264", "OK DX RTTY Contest"},
    {"265", "070 Club St. Patrick's Day Contest"}, {"266", "QCWA QSO Party"}, {"267", "CWops Open"},
    {"268", "CIS QPSK63 DX Contest"}, {"269", "FM Simplex Challenge"}, {"270", "British Columbia QSO Party"},
    {"271", "WSJT Winter Rally"},
};

// A key of a number laid out after the chain only sets the number.
template <size_t N>
void addRange(Registry& r, int range, const Key (&keys)[N], const char* afterChain) {
  std::vector<KeyRow> rows;
  for (const Key& k : keys) {
    const bool after = afterChain && std::string(k.number) == afterChain;
    rows.push_back({k.name, k.form, k.number, after ? "" : k.number});
  }
  r.addKeys(range, std::move(rows));
  if (afterChain) r.addAfterChain(range, {{afterChain, afterChain}});
}

}  // namespace

void addNew215to271(Registry& r) {
  for (Entry& e : entries()) r.addNew(e.number, std::move(e.steps));
  addRange(r, 8, kKeys8, "219");
  addRange(r, 9, kKeys9, "246");
  addRange(r, 10, kKeys10, nullptr);
}

}  // namespace tov::contests
