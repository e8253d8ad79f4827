// The set-up lists of a reopened log of the contests 01-42. Each list runs
// after the log opening has reset the window and restored band, mode, report
// and date from the last QSO; it lays the window out for its contest, with
// the sent exchange taken from the station data (or, for 06, 07 and 19, from
// the log itself).
#include <string>

#include "logger/contests/logopen.h"
#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/lists/lists.h"
#include "logger/sheets/writemenu.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::contests {

namespace {

// An item of the write menu, where the write menu has it (Summary, Sweep).
Step writeMenuItem(const char* name, bool visibleProp, bool on) {
  return perform([name, visibleProp, on](SetupContext& c) {
    if (plat::Control* item = c.app.form<WriteMenu>().find(name)) {
      if (visibleProp)
        item->setVisible(on);
      else
        item->setEnabled(on);
    }
  });
}

}  // namespace

void registerReopen01to42(Registry& r) {
  const auto nameBox = [](std::size_t cutAbove) {
    return perform([cutAbove](SetupContext& c) {
      c.main().NameBox.setText(firstNameForBox(c.slot(2), cutAbove));
    });
  };
  const auto bandThen = [](const char* tail) { return cat({textOf("Band"), tail}); };

  r.addReopen("01", {call("ShowDXCCLabel"), call("HideDefReport"), call("SetSectionsMenu"), call("SetMultsMenu"),
                     call("SetSectionsLabel"), caption("Label11", "Class/RST"), caption("Xchange", "Sec/QTH"),
                     text("TXExch", slot(7)), text("Report", slot(11)), show("cmdBonus"), show("mDXmenu"),
                     show("mARRLsc"), show("fdView"), show("mView"), caption("mView", "Worked"), disable("mDXAdd"),
                     writeMenuItem("mWriteSweep", true, false)});
  r.addReopen("02", {call("SetMultsMenu"), call("ShowDXCCLabel"), call("SetSectionsLabel"),
                     caption("Xchange", "St/Sc/DX"), show("DXser"), show("DXLabel"), text("TXExch", slot(10)),
                     show("mARRLst"), show("mDXmenu"), caption("mStates", "View State/RAC"),
                     caption("mpStates", "Print State/RAC"), show("mViewList"),
                     when(isNot(prefixIs({"W", "VE", "KL7", "KH6"}))), call("SetupSerialNums"), hide("TXExch"),
                     text("TXExch", textOf("SerialNum")), tick("UseSN"), end()});
  r.addReopen("03", {call("SetMultsMenu"), call("ShowDXCCLabel"), call("SetSectionsMenu"), call("SetSectionsLabel"),
                     width("Label11", 855), width("RXSer", 855), left("Xchange", 5760), width("Xchange", 1095),
                     left("Exchange", 5760), width("Exchange", 1095), caption("Xchange", "Sections"),
                     text("TXExch", ""), show("mARRLsc"), show("mDXmenu"), caption("mStates", "View Sections"),
                     caption("mpStates", "Print Sections"), when(prefixIs({"W", "VE"})),
                     caption("Xchange", "Sec/DXCC"), show("DXBox"), text("TXExch", slot(7)), end()});
  r.addReopen("04", {call("SetMultsMenu"), call("HideDefReport"), call("SetSectionsMenu"), call("SetSectionsLabel"),
                     call("SetupSerialNums"), hide("Report"), caption("Label11", "SerPrec"), caption("Xchange", "CkSec"),
                     left("Label4", 2300), left("NextSerial", 3740), text("SSCall", cat({" ", slot(1)})),
                     show("SSCall"), caption("Label7", "Check"), show("Label7"), left("Label7", 5400),
                     left("LYear", 6110), text("LYear", slot(16)), show("LYear"), text("TXExch", slot(7)),
                     text("SerialNum", cat({nextSerial(), slot(17)})), caption("NextSerial", textOf("SerialNum")),
                     show("mARRLsc"), show("mView"), caption("mView", "Mults"), show("mStates"), show("mpStates"),
                     caption("mStates", "View Sections"), caption("mpStates", "Print Sections"), show("mStates2"),
                     show("mpStates2"), hide("mDXCC"), hide("mpDXCC")});
  r.addReopen("05", {call("HideDefReport"), call("ShowGridMapLabel"), caption("Xchange", "Grid"), show("Points"),
                     show("Label5"), text("TXExch", leftOf(slot(6), 4)), show("mGridMenu"), show("mGrids"),
                     top("GridMap", 1680), show("GridMap"), caption("StatesWorked", bandThen(" Grids")),
                     caption("States2Work", "Unique"), show("States2Work")});
  r.addReopen("06", {call("HideDefReport"), call("SetupSerialNums"), call("SetupCountiesPanel"), hide("Report"),
                     caption("Label11", "Serial #"), show("cmdBonus"), show("PAQPSw"), left("Label4", 4040),
                     show("NextSerial"), left("NextSerial", 5460), left("TXExch", 6180), left("UseSN", 8640),
                     show("fdView"), hide("pfdSum"), caption("mStates", "Section/RAC mults"),
                     caption("mpStates", "Print Sec/RAC mults"), when(isNot(stateIs({"PA"}))),
                     // Outside Pennsylvania the ARRL or RAC section is sent.
                     text("TXExch", slot(7)), caption("Xchange", "County"), otherwise(), text("TXExch", slot(8)),
                     caption("Xchange", "Co/Sec"), show("mView"), show("mStates"), hide("mpDXCC"), show("GridMap"),
                     top("GridMap", 1320), caption("GridMap", "Sections"), end()});
  r.addReopen("07", {call("HideDefReport"), hide("Report"), hide("SerialNum"), caption("Label11", "Dist. kM"),
                     caption("Xchange", "6-digit"), caption("Label4", "TX Exchange"), left("Label4", 4440),
                     width("TXExch", 1095), text("TXExch", slot(6)),
                     perform([](SetupContext& c) {
                       const std::string sent = lastLineCols(45, 6)(c);
                       if (!sent.empty()) c.main().TXExch.setText(sent);
                     }),
                     show("mGridMenu"), show("mGrids"), top("GridMap", 1050), show("GridMap"),
                     caption("Label17", "Heading"), show("Label17"), show("Heading"), show("States2Work"),
                     caption("States2Work", "Recip"), show("Recip")});
  r.addReopen("08", {call("HideDefReport"), call("SetMultsMenu"), call("ShowGridMapLabel"), hide("GridMap"),
                     hide("Report"), set("Label11", "BackColor", std::to_string(0xFFFF80)), show("Label11"),
                     show("RXSer"), caption("Xchange", "Multi."), enable("Xchange"),
                     caption("Label4", "TX Exchange"), left("Label4", 3360), text("TXExch", "S2"),
                     left("TXExch", 4800), hide("mStates"), caption("PACoun", "DXCC"), top("PACoun", 1680),
                     show("PACoun"), caption("StatesWorked", bandThen(" Mults")), caption("States2Work", "Unique"),
                     show("States2Work")});
  r.addReopen("09", {call("SetCountiesLabel"), call("SetMultsMenu"), call("SetSectionsLabel"), show("GridLabel"),
                     show("Grid"), caption("Xchange", "State/DX"), hide("Points"), hide("Label5"), hide("SerialNum"),
                     hide("Label8"), left("Label4", 2550), left("Report", 4000), left("TXExch", 4880),
                     width("TXExch", 860), text("TXExch", slot(10)), text("GSquare", ""), show("GSquare"),
                     left("GSquare", 7300), caption("Label25", "Grid"), show("Label25"),
                     caption("AfterTest", "After entries"), disable("mCount"), show("mGridMenu"), show("mGrids"),
                     show("mARRLsc"), show("cfm"), show("mDXmenu"), show("mView"), caption("mView", "Worked"),
                     caption("mStates", "View States/RAC/DXCC"), enable("mStates"),
                     caption("mpStates", "Print States/RAC/DXCC"), disable("pMults"), disable("pCheck"),
                     show("mMerge"), show("mADIFMerge"), enable("mADIFMerge"), show("mDateSort"),
                     caption("mViewList", "State List"), writeMenuItem("wSum", false, false), top("GridMap", 1365),
                     show("GridMap"), caption("States", "States"), bold("States"), show("States"),
                     show("StatesWorked"), show("States2Work"), top("List2", 0), left("List2", 7715),
                     // The band list ends above the counties label.
                     width("List2", 1080), set("List2", "Height", "1050"), show("List2"), width("Contest", 3975),
                     width("Label14", 851), hide("lblScore"),
                     // The focus goes to the time box; the opening moves it to the call at its end.
                     perform([](SetupContext& c) {
                       if (c.main().UTCTime.visible() && c.main().UTCTime.enabled()) c.main().UTCTime.setFocus();
                     }),
                     // The states per band in List2, then the worked count and the all-states message.
                     perform([](SetupContext& c) { c.app.mod<lists::Lists>().ShowStatesList(); }),
                     perform([](SetupContext& c) { c.app.mod<lists::Lists>().CheckWorkedAll(); })});
  r.addReopen("10", {call("SetMultsMenu"), call("ShowDXCCLabel"), call("SetSectionsLabel"),
                     caption("Xchange", "St/Pr/DX"), text("TXExch", slot(10)), show("DXser"), show("DXLabel"),
                     text("Mode", "RTY"), show("mView"), caption("mView", "Mults"), show("mDXmenu"),
                     show("mViewList"), when(isNot(prefixIs({"W", "VE"}))), hide("TXExch"), show("NextSerial"),
                     show("SerialNum"), call("SetupSerialNums"), end()});
  r.addReopen("11", {call("ShowDXCCLabel"), caption("Xchange", "St/Pr/DX"), text("TXExch", slot(10)),
                     hide("Points"), hide("Label5"), caption("mStates", "View States/DX"),
                     caption("mpStates", "Print States/DX"), show("mViewList"), call("SetMultsMenu"),
                     call("SetSectionsLabel")});

  r.addReopen("12", {call("SetMultsMenu"), show("mDXmenu"), show("States2Work"), show("StatesWorked"),
                     bold("StatesWorked", false), caption("StatesWorked", bandThen(" Mults")),
                     when(prefixIs({"W", "VE"})), caption("Xchange", "DX Mult"), text("TXExch", slot(10)),
                     show("DXser"), caption("DXLabel", "Power"), show("DXLabel"), caption("States2Work", "Unique"),
                     top("PACoun", 1680), show("PACoun"), caption("PACoun", "DXCC"), otherwise(),
                     caption("Xchange", "St/Prov"), text("TXExch", "KW"), hide("DXser"),
                     caption("States2Work", "To Work"), show("States"), call("SetupCountiesPanel"), end()});
  r.addReopen("13", {call("ShowDXCCLabel"), caption("Xchange", "ITU Zone"), text("TXExch", slot(9)),
                     set("Grid", "FontSize", "8"), show("mZoneMenu"), hide("mView"), show("States2Work"),
                     caption("States2Work", "Unique"), show("StatesWorked"), bold("StatesWorked", false),
                     caption("StatesWorked", bandThen(" Zones")), show("CountWorked"), caption("CountWorked", "Zones"),
                     top("CountWorked", 1680)});
  r.addReopen("14", {call("SetupSerialNums"), caption("Xchange", "Serial #"), hide("TXExch"),
                     caption("mView", "Worked"), show("mView"), disable("mStates"), show("mDXCC"), show("mpDXCC"),
                     show("mDXmenu"), top("PACoun", 2040), show("PACoun"), caption("PACoun", "DXCC"),
                     show("StatesWorked")});
  r.addReopen("15", {call("ShowDXCCLabel"), set("Grid", "FontSize", "8"), caption("Xchange", "Zone"),
                     text("TXExch", slot(18)), show("DXser"), caption("DXLabel", "DXCC"), show("DXLabel"),
                     show("mCQZoneMenu"), show("mView"), show("mDXmenu"), show("mDXCC"), show("mpDXCC"),
                     show("States2Work"), caption("States2Work", "Unique"), show("StatesWorked"),
                     bold("StatesWorked", false), caption("StatesWorked", bandThen(" Mults")), show("CountWorked"),
                     caption("CountWorked", "Zones"), top("CountWorked", 1680)});
  r.addReopen("16", {call("SetMultsMenu"), call("SetSectionsLabel"), call("ShowDXCCLabel"),
                     caption("Xchange", "St/Pr/DX"), text("TXExch", slot(10)), show("mDXmenu"), show("mViewList"),
                     show("States")});
  r.addReopen("17", {call("SetMultsMenu"), call("HideDefReport"), call("SetSectionsLabel"), show("NameBox"),
                     nameBox(10), untick("getDXCC"), caption("Label11", "Name"), set("RXSer", "FontSize", "8"),
                     hide("Report"), caption("Xchange", "St/Pr/DX"), left("Label4", 3360), text("TXExch", slot(10)),
                     caption("mStates", "View States/RAC"), caption("mpStates", "Print States/RAC"), show("States"),
                     bold("States", false), top("GridMap", 1320), show("GridMap"), caption("GridMap", "RAC only")});
  r.addReopen("18", {show("cmdBonus"), call("SetupQSOParty", "DE"), caption("Xchange", "QTH")});
  r.addReopen("19", {show("lblCN19"), show("checkCN19"), caption("AfterTest", "After entries"), hide("SerialNum"),
                     hide("Label8"), hide("Points"), hide("Label5"), caption("Label11", "RST"), show("DXser"),
                     show("DXLabel"), caption("DXLabel", "County"), left("DXser", 5870), width("DXser", 1572),
                     left("DXLabel", 5870), width("DXLabel", 1572), caption("Xchange", "State"),
                     width("Label11", 492), width("RXSer", 492), width("Xchange", 492), width("Exchange", 492),
                     left("Xchange", 5400), left("Exchange", 5400), show("TXExch"), text("TXExch", slot(8)),
                     enable("mUSMap"), disable("mCount"), disable("pMults"), disable("pCheck"), show("mCN19"),
                     show("mViewList"), caption("mViewList", "State List"), show("mADIFMerge"), enable("mADIFMerge"),
                     show("mDateSort"), writeMenuItem("wSum", false, false), call("SetCountiesLabel"),
                     caption("PACoun", cat({lastLineCols(48, 3), " Co`s"})), show("Count2Work"),
                     top("Count2Work", 2400), caption("Count2Work", "US Co`s"), show("List2"), top("List2", 120),
                     // The worked list ends above the county-name switch and its caption.
                     left("List2", 7445), width("List2", 1330), set("List2", "Height", "1080"),
                     perform([](SetupContext& c) { c.app.mod<lists::Lists>().RefreshWorkedList(); }), hide("lblScore"),
                     width("Contest", 3975)});
  r.addReopen("20", {call("ShowGridsMenu"), caption("Xchange", "Grid"), show("Points"), show("Label5"),
                     hide("SerialNum"), text("TXExch", leftOf(slot(6), 4)), disable("pCheck"), show("mGridMenu"),
                     caption("Label17", "Dist (kM)"), show("Label17"), show("Heading"),
                     caption("States2Work", "Unique"), bold("StatesWorked", false),
                     caption("StatesWorked", bandThen(" Loc`s")), top("GridMap", 1050), show("GridMap")});
  r.addReopen("21", {when(isNot(stateIs({"OH"}))), call("SetupSerialNums"),
                     text("TXExch", slot(10)), caption("Xchange", "County"), tick("UseSN"), otherwise(),
                     text("TXExch", slot(8)), caption("Label11", "Ser#/RST"), caption("Xchange", "Exch."),
                     show("mView"), end(), caption("PACoun", "Counties"), call("SetupCountiesPanel")});
  r.addReopen("22", {call("SetupSerialNums"), call("HideDefReport"), call("SetupQSOParty", "CA"),
                     caption("Label11", "Serial#"), left("Label4", 4440), hide("Report"),
                     caption("PACoun", "Counties")});
  r.addReopen("23", {call("SetupQSOParty", "FL"), show("cmdBonus")});
  r.addReopen("24", {call("SetupCountiesPanel"), when(isNot(prefixIs({"SP"}))), call("SetupSerialNums"),
                     hide("TXExch"), caption("Xchange", "Province"), caption("PACoun", "Provinces"), otherwise(),
                     text("TXExch", slot(7)), caption("Xchange", "Prov/SN"), show("DXser"), show("DXLabel"),
                     caption("DXLabel", "Mult."), caption("PACoun", "DXCC"), hide("Count2Work"),
                     hide("CountWorked"), end()});
  for (const auto& [n, party] : {std::pair{"25", "NE"}, {"26", "TX"}, {"28", "TN"}, {"32", "CT"}})
    r.addReopen(n, {call("SetupQSOParty", party), show("cmdBonus")});
  for (const auto& [n, party] :
       {std::pair{"27", "MA"}, {"29", "IL"}, {"34", "GA"}, {"36", "RI"}})
    r.addReopen(n, {call("SetupQSOParty", party)});
  // Nevada: a station outside the state sends its ARRL/RAC section.
  r.addReopen("35", {call("SetupQSOParty", "NV"), when(isNot(stateIs({"NV"}))), text("TXExch", slot(7)), end()});
  // The first call of a log ticks the default report, which stays ticked
  // and fills the received box after each save: a log that holds a QSO
  // comes back with it ticked.
  r.addReopen("30", {call("HideDefReport"), call("SetupQSOParty", "NC"), show("cmdBonus"), hide("Report"),
                     caption("Label4", "TX Exchange"), left("Label4", 4440),
                     when([](SetupContext& c) { return c.app.st.LastLogLine >= 3; }), tick("DefReport"), end()});
  r.addReopen("31", {text("Points", "10"), caption("Xchange", "QTH/Ser#"), when(isNot(prefixIs({"VE"}))),
                     call("SetupSerialNums"), hide("TXExch"), otherwise(), show("TXExch"), text("TXExch", slot(7)),
                     end(), call("SetupCountiesPanel"), caption("PACoun", "Prov/Terr")});
  r.addReopen("33", {when(isNot(stateIs({"WI"}))), text("TXExch", slot(10)), caption("Xchange", "County"),
                     otherwise(), text("TXExch", slot(8)), caption("Xchange", "Exch."), show("mView"), end(),
                     show("cmdBonus"), caption("PACoun", "Counties"), call("SetupCountiesPanel"),
                     caption("Label4", "TX Exchange"), left("Label4", 4400), hide("Report"), show("DXBox"),
                     untick("DXBox"), call("SetupQSOParty", "WI")});
  r.addReopen("37", {call("HideDefReport"), hide("Report"), text("TXExch", slot(10)), when(stateIs({"MN"})),
                     text("TXExch", slot(8)), end(), caption("Label11", "Name"), show("NameBox"), nameBox(12),
                     left("Label4", 3360), call("SetupQSOParty", "MN")});
  r.addReopen("38", {call("SetupSerialNums"), call("HideDefReport"), call("SetupQSOParty", "VA"), show("cmdBonus"),
                     caption("Label11", "Serial#")});
  r.addReopen("39", {call("SetGridMapLabel"), when(isNot(prefixIs({"I"}))), call("EnableSerial"), end(),
                     call("SetupCountiesPanel"), show("NextSerial"), hide("TXExch"), caption("Xchange", "RX Exch"),
                     when(prefixIs({"I"})), caption("NextSerial", slot(7)), end(), show("DXser"), show("DXLabel"),
                     caption("DXLabel", "Serial"), show("mDXmenu"), caption("PACoun", "Provinces")});
  r.addReopen("40", {call("SetGridMapLabel"), when(isNot(prefixIs({"YO"}))), call("SetupSerialNums"), end(),
                     caption("Xchange", "Serial#"), hide("TXExch"), when(prefixIs({"YO"})), show("TXExch"),
                     text("TXExch", slot(7)), end(), show("mDXmenu"), call("SetupCountiesPanel")});
  r.addReopen("41", {call("EnableSerial"), call("SetGridMapLabel"), call("SetupCountiesPanel"), hide("TXExch"),
                     text("Points", "3"), show("NextSerial"), show("DXser"), show("DXLabel"),
                     caption("DXLabel", "Serial"), when(isNot(prefixIs({"HB"}))), width("Label11", 855),
                     width("RXSer", 855), width("Xchange", 1095), width("Exchange", 1095), left("Xchange", 5760),
                     left("Exchange", 5760), text("SerialNum", nextSerial()), caption("NextSerial", nextSerial()),
                     caption("Xchange", "SNCanton"), otherwise(), show("cmdBonus"), caption("Xchange", "RX Exch"),
                     bold("NextSerial", false), text("SerialNum", cat({nextSerial(), slot(7)})),
                     caption("NextSerial", cat({nextSerial(), slot(7)})), end(), show("mDXmenu"),
                     caption("PACoun", "Cantons")});
  r.addReopen("42", {call("SetupQSOParty", "ND"), show("TXExch")});
}

}  // namespace tov::contests
