// The set-up lists of the contests 01-48 (lists "01" .. "48"; "45" is the Six
// Club layout the driver applies after its dispatch). The driver sets the
// contest number before a list runs, and skips a failing step.
#include <filesystem>
#include <string>

#include "logger/contests/members.h"
#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"
#include "logger/core/app.h"
#include "logger/scoring/bonus_forms.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::contests {

namespace {

// The own name sent in the exchange: the text of the operator's name field up
// to its first blank at the third character or later, in capitals (the whole
// field, as typed, when there is no such blank); a name longer than `longest`
// is cut to its first 10 characters.
std::string exchangeName(const std::string& field, size_t longest) {
  std::string name = field;
  size_t blank = field.size() > 2 ? field.find(' ', 2) : std::string::npos;
  if (blank != std::string::npos) name = text::ucase(field.substr(0, blank));
  if (name.size() > longest) name = name.substr(0, 10);
  return name;
}

ValueFn firstFour(int n) { return leftOf(slot(n), 4); }

// Opens "PA_bonus.ini" for appending (so that it exists) and deletes it, then
// clears the bonus values and the bonus window of the log before.
void deletePABonus(SetupContext& c) {
  auto file = c.app.dataFile("PA_bonus.ini");
  if (!files::touch(file)) throw std::runtime_error("cannot open PA_bonus.ini");
  std::filesystem::remove(file);
  clearPABonus(c.app);
}

StepList party(const char* code, std::initializer_list<Step> before = {}) {
  StepList s(before);
  s.push_back(call("SetupQSOParty", code));
  return s;
}

}  // namespace

void registerNew01to48(Registry& r) {
  r.addForm("frmBonus", [](App& a) -> plat::Form& { return a.form<frmBonus>(); });
  r.addForm("frmBonus2", [](App& a) -> plat::Form& { return a.form<frmBonus2>(); });
  r.addForm("frmBonus3", [](App& a) -> plat::Form& { return a.form<frmBonus3>(); });
  const Cond wve = prefixIs({"W", "VE"});

  r.addNew("01", {
      call("HideDefReport"), show("mARRLsc"), show("mDXmenu"), show("fdView"),
      top("PACoun", 1320), show("PACoun"), caption("PACoun", "DXCC"), caption("mView", "Worked"), show("cmdBonus"),
      caption("Label11", "Class/RST"), caption("Xchange", "Sec/QTH"), text("TXExch", slot(7)), text("Report", slot(11)),
      caption("lblTMults", ValueFn([](SetupContext& c) { return text::formatNumber(c.app.st.PowerMultiplier); })),
      disable("pfdSum"), text("Points", "2"), disable("mDXAdd"), call("SetSectionsLabel"),
      call("Load", "frmBonus"),
      perform([](SetupContext& c) {
        if (c.app.st.PowerMultiplier < 1) c.app.st.PowerMultiplier = 1;
      }),
      when(favouriteModeIs({"PH"})), text("Points", "1"), end(),
  });

  r.addNew("02", {
      show("mARRLst"), show("mViewList"), top("PACoun", 1320), show("PACoun"), caption("PACoun", "DXCC"),
      show("DXser"), show("DXLabel"), caption("DXLabel", "DX sn"), caption("Xchange", "St/Sc/DX"),
      text("Band", "10m"), text("Points", "4"), call("SetSectionsLabel"),
      when(favouriteModeIs({"PH"})), text("Points", "2"), end(),
      bold("States", false), text("TXExch", slot(10)),
      when(isNot(prefixIs({"W", "VE", "KL7", "KH6"}))),
        call("SetupSerialNums"), hide("TXExch"), text("TXExch", textOf("SerialNum")), tick("UseSN"),
      end(),
  });

  r.addNew("03", {
      call("SetDefaultMode"), text("Band", "160m"), call("SetMultsMenu"), show("mARRLsc"), show("mDXmenu"),
      call("ShowDXCCLabel"), call("SetSectionsMenu"),
      width("Label11", 855), width("RXSer", 855), width("Xchange", 1095), width("Exchange", 1095),
      left("Xchange", 5760), left("Exchange", 5760), caption("Xchange", "Sections"),
      call("SetSectionsLabel"), caption("States", "Sections"), text("TXExch", ""), text("Points", "5"),
      when(wve), caption("Xchange", "Sec/DXCC"), text("Points", "2"), show("DXBox"), text("TXExch", slot(7)), end(),
  });

  r.addNew("04", {
      call("HideDefReport"), show("mARRLsc"), call("SetupSerialNums"), hide("Report"),
      show("SSCall"), text("SSCall", cat({" ", slot(1)})),
      text("SerialNum", cat({"1", slot(17)})),
      left("Label4", 2300), left("NextSerial", 3740), caption("NextSerial", textOf("SerialNum")),
      show("LYear"), left("LYear", 6110), text("LYear", slot(16)), show("Label7"), left("Label7", 5380),
      text("TXExch", slot(7)), hide("GridLabel"), hide("Grid"), text("Points", "2"), caption("Xchange", "CkSec"),
      caption("Label11", "SerPrec"), call("SetSectionsLabel"),
  });

  r.addNew("05", {
      call("HideDefReport"), call("ShowGridMapLabel"), text("Band", "144"), text("Points", "2"),
      caption("Xchange", "Grid"), text("Mode", "PH"),
      caption("StatesWorked", "144 Grids"), text("TXExch", firstFour(6)),
  });

  r.addNew("06", {
      call("SetupCountiesPanel"), show("fdView"), show("cmdBonus"), show("TXExch"), hide("Report"),
      top("GridMap", 1320), show("GridMap"), caption("GridMap", "Sections"),
      call("HideDefReport"), call("SetupSerialNums"), caption("Label11", "Serial #"), text("TXExch", slot(8)),
      perform(deletePABonus),
      // Outside Pennsylvania the sponsor's exchange is the ARRL or RAC
      // section ("EMA"), not the state.
      when(isNot(stateIs({"PA"}))), text("TXExch", slot(7)), caption("Xchange", "County"),
      otherwise(), text("TXExch", slot(8)), caption("Xchange", "Co/Sec"), end(),
      hide("pfdSum"), show("PAQPSw"), left("Label4", 4040), left("TXExch", 6180), left("NextSerial", 5460),
      left("UseSN", 8640), show("NextSerial"),
      caption("mStates", "Section/RAC mults"), caption("mpStates", "Print Sec/RAC mults"),
      perform([](SetupContext& c) {
        auto& pa = c.app.mod<PABonus>();
        pa.EPAWorked = 0;
        pa.WPAWorked = 0;
      }),
  });

  r.addNew("07", {
      call("HideDefReport"), top("GridMap", 1050), show("GridMap"), hide("SerialNum"),
      show("Label17"), show("Heading"), show("Recip"), hide("DefReport"), caption("States2Work", "Recip"),
      show("States2Work"), hide("Report"),
      caption("Label4", "TX Exchange"), left("Label4", 4440), text("TXExch", slot(6)),
      text("Band", "10368"), text("Mode", "CW"), text("Points", "100"),
      caption("Xchange", "6-digit"), show("mGrids"), caption("Label11", "Dist. kM"),
      set("Label11", "BackColor", "&HFFFF80"),
  });

  r.addNew("08", {
      call("HideDefReport"), call("ShowGridMapLabel"), hide("Report"), top("PACoun", 1620), show("PACoun"),
      caption("PACoun", "DXCC"), hide("GridMap"),
      caption("States2Work", "Unique"), bold("StatesWorked", false), caption("StatesWorked", "432 Mults"),
      caption("Label4", "TX Exchange"),
      text("Band", "432"), text("Points", "100"),
      left("TXExch", 4800), left("Label4", 3360), caption("Xchange", "Multi."), enable("Xchange"),
      text("TXExch", "S2"), set("Label11", "BackColor", "&HFFFF80"),
  });

  r.addNew("09", {
      disable("pCheck"), show("cfm"), caption("mViewList", "State List"), show("mViewList"), enable("mViewList"),
      disable("mCount"), show("mARRLsc"),
      top("GridMap", 1365), show("GridMap"), disable("mValBands"), hide("SerialNum"), hide("mAcc"),
      caption("AfterTest", "After entries"), disable("pMults"), hide("Label8"),
      show("GSquare"), show("Label25"), hide("Points"), hide("Label5"), text("GSquare", ""), left("GSquare", 7300),
      show("Grid"), show("GridLabel"),
      left("Label4", 2550), left("Report", 4000), left("TXExch", 4880), width("TXExch", 860),
      text("TXExch", slot(10)),
      width("Contest", 4692), hide("Label14"), hide("lblScore"), show("mGrids"),
      caption("Xchange", "State/DX"), call("SetSectionsLabel"), call("SetCountiesLabel"), bold("States"),
      caption("States", "States"),
      show("mADIFMerge"), enable("mADIFMerge"), hide("DXser"),
  });

  r.addNew("10", {
      call("SetMultsMenu"), call("ShowDXCCLabel"), show("mViewList"), caption("Xchange", "St/Pr/DX"),
      text("TXExch", slot(10)),
      show("PACoun"), show("DXser"), show("DXLabel"), caption("DXLabel", "DX sn"), text("Mode", "RTY"),
      call("SetSectionsLabel"),
      when(isNot(wve)), hide("TXExch"), show("NextSerial"), show("SerialNum"), call("SetupSerialNums"), end(),
  });

  r.addNew("11", {
      top("PACoun", 1320), show("mViewList"), show("PACoun"), caption("PACoun", "DXCC"),
      hide("Points"), hide("Label5"), caption("Xchange", "St/Pr/DX"), text("Points", ""),
      call("SetSectionsLabel"), caption("States", "States etc."), call("SetDefaultMode"),
  });

  r.addNew("12", {
      show("mView"), show("mStates"), show("mpStates"), show("States2Work"), show("StatesWorked"),
      bold("StatesWorked", false), caption("StatesWorked", "40m Mults"), text("Points", "3"),
      when(wve),
        caption("States2Work", "Unique"), show("mDXCC"), show("mpDXCC"), caption("Xchange", "DX Mult"),
        text("TXExch", slot(10)), show("DXser"), show("DXLabel"), caption("DXLabel", "Power"),
        call("SetCountiesLabel"), top("PACoun", 1680), show("PACoun"), caption("PACoun", "DXCC"),
      otherwise(),
        caption("States2Work", "To Work"), show("States"), hide("PACoun"), caption("Xchange", "St/Prov"),
        text("TXExch", "KW"), hide("DXser"),
      end(),
  });

  r.addNew("13", {
      call("ShowGridMapLabel"), top("PACoun", 1320), show("PACoun"), caption("PACoun", "DXCC"),
      top("CountWorked", 1680), show("CountWorked"), caption("CountWorked", "Zones"), hide("GridMap"),
      caption("StatesWorked", "40m Zones"), show("TXExch"), caption("Xchange", "ITU Zone"), text("TXExch", slot(9)),
      text("SerialNum", ""),
  });

  r.addNew("14", {
      when(keyIs("CQ World-Wide WPX RTTY Contest")), text("Mode", "RTY"), end(),
      call("SetupSerialNums"), call("SetCountiesLabel"), top("PACoun", 2040), show("PACoun"),
      caption("PACoun", "DXCC"), hide("TXExch"), show("StatesWorked"), caption("Xchange", "Serial #"),
      show("mView"), caption("mView", "Worked"), show("mDXCC"), show("mpDXCC"), show("mDXmenu"), hide("mStates"),
  });

  r.addNew("15", {
      call("ShowGridMapLabel"), show("mDXmenu"), top("PACoun", 1320), show("PACoun"), caption("PACoun", "DXCC"),
      top("CountWorked", 1680), show("CountWorked"), caption("CountWorked", "Zones"),
      show("States2Work"), show("DXser"), show("DXLabel"), caption("DXLabel", "DXCC"), show("StatesWorked"),
      bold("StatesWorked", false), caption("StatesWorked", "40m Mults"),
      show("TXExch"), caption("Xchange", "Zone"), text("TXExch", slot(18)), text("Points", "3"),
  });

  r.addNew("16", {
      show("mDXmenu"), show("PACoun"), show("mViewList"), top("PACoun", 1320), caption("PACoun", "DXCC"),
      caption("Xchange", "St/Pr/DX"),
      text("Band", "160m"), text("Points", "2"), call("SetSectionsLabel"),
  });

  r.addNew("17", {
      call("HideDefReport"), call("SetSectionsLabel"),
      perform([](SetupContext& c) { c.vars["name"] = exchangeName(c.slot(2), 10); }),
      hide("Report"), text("NameBox", var("name")), caption("Label11", "Name"), caption("Xchange", "St/Pr/DX"),
      caption("mStates", "View States/RAC"), caption("mpStates", "Print States/RAC"), show("NameBox"),
      top("GridMap", 1320), caption("GridMap", "RAC only"), show("GridMap"), left("Label4", 3360),
      call("SetMultsMenu"), set("RXSer", "FontSize", 8),
      show("States"), bold("States", false), text("TXExch", slot(10)), text("Points", "1"),
  });

  r.addNew("18", {show("cmdBonus"), call("SetupQSOParty", "DE"), caption("Xchange", "QTH")});

  r.addNew("19", {
      disable("mCount"), show("lblCN19"), caption("checkCN19", "Allow Spaces"), left("checkCN19", 8055),
      width("checkCN19", 1335), show("checkCN19"),
      disable("pCheck"), disable("ChangeLabel"), show("mADIFMerge"), enable("mADIFMerge"), hide("TXExch"),
      show("mViewList"), show("mCN19"), disable("pMults"), caption("Label11", "RST"),
      hide("List2"), hide("SerialNum"), hide("Label8"), hide("Label14"), hide("lblScore"), hide("Points"),
      hide("Label5"), hide("mView"), width("Contest", 4452),
      show("Count2Work"), show("DXser"), show("DXLabel"), top("Count2Work", 2400), caption("Count2Work", "US Co`s"),
      width("Label11", 492), width("RXSer", 492), caption("DXLabel", "County"), left("DXLabel", 5870),
      left("DXser", 5870), width("DXLabel", 1572), width("DXser", 1572),
      caption("Xchange", "State"), width("Xchange", 492), width("Exchange", 492), left("Xchange", 5400),
      left("Exchange", 5400),
      show("TXExch"), text("TXExch", slot(8)), text("Points", ""), call("SetCountiesLabel"),
  });

  r.addNew("20", {
      call("ShowGridsMenu"), disable("pMults"), caption("Label17", "Dist (kM)"), show("Label17"), show("Heading"),
      caption("States2Work", "Unique"), bold("StatesWorked", false),
      caption("StatesWorked", cat({textOf("Band"), " Loc`s"})), caption("Xchange", "Grid"), show("Points"),
      show("Label5"), top("GridMap", 1050), hide("SerialNum"), show("GridMap"), text("TXExch", firstFour(6)),
  });

  r.addNew("21", {
      show("TXExch"),
      when(favouriteModeIs({"CW"})), text("Points", "3"), end(),
      when(favouriteModeIs({"PH"})), text("Points", "2"), end(),
      when(isNot(stateIs({"OH"}))),
        call("SetupSerialNums"), caption("Label11", "Report"), text("TXExch", slot(10)),
        caption("Xchange", "County"),
      end(),
      when(stateIs({"OH"})),
        text("TXExch", slot(8)), caption("Label11", "Ser#/RST"), caption("Xchange", "Exch."), hide("DefReport"),
        show("mView"),
      end(),
      call("SetupCountiesPanel"),
  });

  r.addNew("22", {
      when(favouriteModeIs({"CW"})), text("Points", "3"), end(),
      when(favouriteModeIs({"PH"})), text("Points", "2"), end(),
      call("SetupSerialNums"), call("HideDefReport"), caption("Label11", "Serial#"), call("SetupQSOParty", "CA"),
      left("Label4", 4440), hide("Report"),
  });

  r.addNew("23", party("FL", {show("cmdBonus")}));

  r.addNew("24", {
      text("Points", "3"), call("SetupCountiesPanel"),
      when(isNot(prefixIs({"SP"}))),
        call("SetupSerialNums"), hide("TXExch"), caption("Xchange", "Province"), caption("PACoun", "Provinces"),
      otherwise(),
        text("TXExch", slot(7)), caption("Xchange", "Prov/SN"), show("DXser"), show("DXLabel"),
        caption("DXLabel", "Mult."), caption("PACoun", "DXCC"), hide("Count2Work"), hide("CountWorked"),
      end(),
  });

  r.addNew("25", party("NE", {show("cmdBonus")}));
  r.addNew("26", {call("SetupQSOParty", "TX"), show("cmdBonus"), text("Points", "3")});
  r.addNew("27", party("MA"));
  r.addNew("28", party("TN", {show("cmdBonus"), text("Points", "2")}));
  r.addNew("29", party("IL"));

  r.addNew("30", {
      show("cmdBonus"), call("Load", "frmBonus3"), call("HideDefReport"), hide("Report"),
      caption("Label4", "TX Exchange"), left("Label4", 4440), text("Points", "3"),
      when(textIs("Mode", {"PH"})), text("Points", "2"), end(),
      call("SetupQSOParty", "NC"), text("SerialNum", ""),
  });

  r.addNew("31", {
      text("Points", "10"), call("SetupCountiesPanel"), caption("Xchange", "QTH/Ser#"),
      when(isNot(prefixIs({"VE"}))), call("SetupSerialNums"), hide("TXExch"),
      otherwise(), show("TXExch"), text("TXExch", slot(7)), end(),
  });

  r.addNew("32", party("CT", {show("cmdBonus"), call("Load", "frmBonus3")}));

  r.addNew("33", {
      when(isNot(stateIs({"WI"}))),
        text("TXExch", slot(10)), caption("Xchange", "County"), caption("PACoun", "Counties"),
      otherwise(),
        show("mView"), text("TXExch", slot(8)), caption("PACoun", "Coun/VE"), caption("Xchange", "Exch."),
      end(),
      caption("Label4", "TX Exchange"), left("Label4", 4400), hide("Report"), show("DXBox"), untick("DXBox"),
      show("cmdBonus"), call("SetupQSOParty", "WI"),
  });

  r.addNew("34", party("GA"));
  // http://nvqso.com/contest-rules (2021): a station outside Nevada sends the
  // report and its ARRL/RAC section.
  r.addNew("35", {call("SetupQSOParty", "NV"), when(isNot(stateIs({"NV"}))), text("TXExch", slot(7)), end()});
  r.addNew("36", party("RI"));

  r.addNew("37", {
      call("HideDefReport"), hide("Report"), text("TXExch", slot(10)), caption("Label11", "Name"),
      text("NameBox", ValueFn([](SetupContext& c) { return exchangeName(c.slot(2), 12); })), show("NameBox"),
      left("Label4", 3360),
      when(stateIs({"MN"})), text("TXExch", slot(8)), end(),
      call("SetupQSOParty", "MN"),
  });

  r.addNew("38", party("VA", {show("cmdBonus"), call("SetupSerialNums"), call("HideDefReport"),
                              caption("Label11", "Serial#")}));

  r.addNew("39", {
      call("SetGridMapLabel"), hide("TXExch"), caption("Xchange", "RX Exch"), show("NextSerial"), show("DXser"),
      show("DXLabel"), caption("DXLabel", "Serial"),
      when(prefixIs({"I"})), caption("NextSerial", slot(7)), otherwise(), call("EnableSerial"), end(),
      call("SetupCountiesPanel"), caption("PACoun", "Provinces"),
  });

  r.addNew("40", {
      call("SetGridMapLabel"), show("mDXmenu"), text("Points", "1"), caption("Xchange", "Serial#"), hide("TXExch"),
      when(isNot(prefixIs({"YO"}))), call("SetupSerialNums"),
      otherwise(), show("TXExch"), text("TXExch", slot(7)), end(),
      call("SetupCountiesPanel"),
  });

  r.addNew("41", {
      show("mDXmenu"), call("EnableSerial"), call("SetGridMapLabel"), show("DXser"), show("DXLabel"),
      when(isNot(prefixIs({"HB"}))),
        width("Label11", 855), width("RXSer", 855), width("Xchange", 1095), width("Exchange", 1095),
        left("Xchange", 5760), left("Exchange", 5760), caption("DXLabel", "Serial"), caption("Xchange", "SN/Canton"),
      otherwise(),
        show("cmdBonus"), caption("Xchange", "Serial#"), text("SerialNum", cat({"1", slot(7)})),
        bold("NextSerial", false), caption("NextSerial", cat({"1", slot(7)})),
      end(),
      hide("TXExch"), text("Points", "10"), show("NextSerial"), call("SetupCountiesPanel"),
      caption("PACoun", "Cantons"),
  });

  r.addNew("42", party("ND", {show("TXExch")}));

  r.addNew("43", {
      call("SetGridMapLabel"),
      when(prefixIs({"LZ"})),
        text("TXExch", slot(7)), call("ShowGridMapLabel"), set("Grid", "FontSize", 8),
        caption("CountWorked", "Zones"), show("CountWorked"), top("CountWorked", 1680),
      otherwise(),
        call("SetupCountiesPanel"), caption("PACoun", "Districts"), text("TXExch", slot(9)),
      end(),
      hide("mView"), caption("Xchange", "Zone/Dist"), text("Points", "1"),
  });

  r.addNew("44", {
      call("EnableSerial"), call("SetGridMapLabel"), hide("TXExch"), text("Points", "1"), show("NextSerial"),
      show("DXser"), show("DXLabel"), caption("DXLabel", "Serial"), caption("Xchange", "SN/Prov"),
      when(isNot(prefixIs({"EA"}))), caption("NextSerial", "1"),
      otherwise(),
        bold("SerialNum", false), text("SerialNum", cat({"1", slot(7)})), bold("NextSerial", false),
        caption("NextSerial", cat({"1", slot(7)})),
      end(),
      call("SetupCountiesPanel"), caption("PACoun", "Provinces"),
  });

  // The grid-map label stands on the row above the unique-grid label.
  r.addNew("45", {
      call("HideDefReport"), call("ShowGridMapLabel"), top("GridMap", 1680), text("Band", "50"),
      caption("Xchange", "Grid"), text("Mode", "PH"), caption("StatesWorked", "50 Grids"),
      text("TXExch", firstFour(6)), caption("Label4", "TX Exchange"), hide("Report"), left("TXExch", 5040),
      caption("Label11", "Six Club #"), ownClubNumber(kSixClubFile, kSixClubPrompt, "CN62", true),
  });

  r.addNew("46", {
      call("HideDefReport"), call("ShowGridsMenu"), call("ShowGridMapLabel"), text("Band", "144"),
      caption("Xchange", "Grid"), text("Mode", "PH"), caption("StatesWorked", "144 Grids"),
      text("TXExch", firstFour(6)), disable("RXSer"), hide("Report"),
  });

  r.addNew("47", {
      call("SetGridMapLabel"),
      when(isNot(prefixIs({"PA", "PA!"}))),
        call("EnableSerial"), call("SetupCountiesPanel"), hide("DXser"), caption("Xchange", "Prov"),
        hide("TXExch"), show("NextSerial"), caption("PACoun", "Provinces"),
      otherwise(),
        show("States2Work"), show("StatesWorked"), bold("StatesWorked", false),
        caption("StatesWorked", "40m Mults"), caption("States2Work", "Unique"), caption("PACoun", "Provinces"),
        show("PACoun"), show("mView"), show("mDXmenu"), show("mDXCC"), show("mpDXCC"),
        caption("Xchange", "SN/Prov"), text("TXExch", slot(7)), show("DXLabel"), show("DXser"),
        caption("DXLabel", "DX Pre"),
      end(),
  });

  r.addNew("48", {
      call("SetupQSOParty", "LA"), caption("PACoun", "Parishes"),
      when(stateIs({"LA"})), show("mView"), caption("Xchange", "Par/SPC"), end(),
  });
}

}  // namespace tov::contests
