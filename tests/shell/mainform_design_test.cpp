// The main window as it is first loaded: its controls and menus in their
// designed state, reachable by name, with their handlers bound.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

using plat::Colour;
using plat::ComboStyle;
using plat::Kind;
namespace c = plat::colour;

struct DesignedControl {
  const char* name;
  Kind kind;
  const char* text;
  int left, top, width, height;
  bool visible, enabled;
  Colour back, fore;
  const char* font;
  double size;
  bool bold;
  const char* tip;
};

constexpr const char* MS = "MS Sans Serif";
constexpr bool V = true, H = false;  // visible / hidden
constexpr bool E = true, D = false;  // enabled / disabled

const DesignedControl kControls[] = {
    {"CallLabel", Kind::Label, "Call Sign", 570, 105, 1365, 285, V, E, c::yellow, c::black, MS, 8.25, true, ""},
    {"Label12", Kind::Label, "Contest", 1920, 105, 975, 285, V, E, c::green, c::black, MS, 8.25, true,
     " Click to select new contest "},
    {"Contest", Kind::TextBox, "Contest", 2895, 105, 3945, 285, V, E, c::yellow, c::black, MS, 8.25, true, ""},
    {"List2", Kind::ListBox, "", 7560, 105, 1455, 1020, H, E, c::white, c::black, "Arial Narrow", 9, true, ""},
    {"Image4", Kind::Image, "", 8940, 120, 480, 450, V, E, c::grey, c::black, MS, 8.25, true, " Exit software "},
    {"Label11", Kind::Label, "RX No.", 4920, 480, 975, 255, V, E, c::lightCyan, c::black, MS, 8.25, true, ""},
    {"DXLabel", Kind::Label, "DX sn", 6840, 480, 612, 252, H, E, c::lightCyan, c::black, MS, 8.25, true, ""},
    {"Band", Kind::ComboBox, "40m", 555, 720, 900, 315, V, E, c::white, c::black, MS, 8.25, true,
     " Enter 160 80 40 10 144 in callsign field "},
    {"Mode", Kind::ComboBox, "PH", 1440, 720, 852, 315, V, E, c::white, c::black, MS, 8.25, true,
     " Enter PH CW RTY PSK in callsign field "},
    {"CallSign", Kind::ComboBox, "", 3000, 720, 1935, 360, V, E, c::white, c::black, MS, 8.25, true, ""},
    {"Grid", Kind::ComboBox, "", 6840, 720, 852, 360, H, E, c::white, c::black, MS, 8.25, true, ""},
    {"Points", Kind::ComboBox, "1", 7440, 720, 735, 315, V, E, c::white, c::black, MS, 8.25, true, ""},
    {"SerialNum", Kind::ComboBox, "", 8190, 720, 615, 315, V, E, c::grey, c::black, MS, 8.25, false, ""},
    {"ContNumber", Kind::Label, "00", 9000, 720, 372, 252, V, E, c::grey, c::red, MS, 8.25, true, ""},
    {"RealTime", Kind::OptionButton, "Real Time", 240, 1080, 1332, 252, V, E, c::grey, c::black, MS, 8.25, true, ""},
    {"UseSN", Kind::CheckBox, "Ser#", 8160, 1080, 732, 192, H, E, c::grey, c::black, MS, 8.25, true, ""},
    {"cmdCN185", Kind::CommandButton, "Write Q to text file", 1800, 1200, 1575, 375, H, D, c::grey, c::black, MS,
     8.25, false, ""},
    {"CN230B", Kind::ComboBox, "Combo1", 5500, 1200, 840, 315, V, E, c::white, c::black, MS, 8.25, true, ""},
    {"NextSerial", Kind::Label, "", 5880, 1200, 732, 288, V, E, c::white, c::black, MS, 8.25, true, ""},
    {"TXExch", Kind::ComboBox, "PA", 5880, 1200, 972, 315, H, E, c::white, c::black, MS, 8.25, true, ""},
    {"QDate", Kind::TextBox, "", 120, 1920, 1575, 285, V, E, c::white, c::black, MS, 8.25, true, ""},
    {"Label21", Kind::Label, "mm/dd/yy", 120, 2190, 1575, 255, V, E, c::grey, c::black, MS, 8.25, true,
     " Format is same as system clock and set in setup screen "},
    {"F_name", Kind::Label, "Enter new file", 120, 2700, 1575, 255, V, D, c::lightCyan, c::black, MS, 8.25, true,
     " Click to enter filename "},
    {"List1", Kind::ListBox, "", 1760, 1200, 2265, 1740, H, E, c::white, c::red, "Courier New", 8.25, true,
     " Click line to open that log file "},
    {"Worked2", Kind::ListBox, "", 4020, 1200, 2415, 1815, H, E, c::white, c::red, MS, 8.25, true, ""},
    {"File1", Kind::FileListBox, "", 1800, 1680, 2160, 1260, V, E, c::white, c::black, MS, 8.25, true, ""},
    {"Label13", Kind::Label, "UTC", 4035, 1680, 1935, 495, V, E, c::lightYellow, c::black, "Times New Roman", 20.25,
     true, " Double-click to change format "},
    {"ChangeLabel", Kind::Label, "Edit/Change Log", 4035, 2280, 1935, 255, V, D, c::yellow, c::black, MS, 8.25, true,
     " Click to edit the log - or use NotePad "},
    {"cmdSave", Kind::CommandButton, "Save data to Log", 4050, 2640, 1935, 375, V, E, c::grey, c::black, MS, 8.25,
     true, " Not normally used. Hit <Enter> or <Space> on the last exchange input "},
    {"PrinterSw", Kind::CheckBox, "Printer off", 6120, 2760, 1332, 252, V, E, c::grey, c::black, MS, 8.25, true,
     " Select to activate Printer menu "},
    {"StCo", Kind::ComboBox, "", 8400, 1275, 975, 315, H, E, c::lightGreen, c::black, MS, 8.25, false, ""},
    {"GridMap", Kind::Label, "Grid Map", 8400, 1320, 975, 255, H, E, c::lightGreen, c::black, MS, 8.25, true,
     " Enter `G` or click for map "},
    {"LogFonts", Kind::ComboBox, "10", 120, 3120, 612, 315, V, E, c::white, c::black, MS, 8.25, true, ""},
    {"Label20", Kind::Label, "QSOs", 2760, 3120, 852, 288, V, E, c::cyan, c::black, MS, 8.25, true, ""},
    {"LastQ", Kind::Label, "Last QSO", 120, 3480, 9255, 285, H, E, c::yellow, c::black, "Courier New", 9, true, ""},
    {"Counties", Kind::ListBox, "", 90, 3840, 9255, 1500, H, E, c::white, c::black, "Courier New", 9, true, ""},
    {"Log", Kind::ListBox, "", 105, 3840, 9255, 1500, V, E, c::white, c::black, "Courier New", 10.5, true, ""},
    {"Label9", Kind::Label, "", 360, 3960, 975, 255, V, E, c::green, c::black, MS, 8.25, true, ""},
};

TEST_F(MainWindowTest, ControlsHaveTheirDesignedState) {
  designOnly();
  for (const auto& want : kControls) {
    SCOPED_TRACE(want.name);
    plat::Control* ctl = m->find(want.name);
    ASSERT_NE(ctl, nullptr);
    EXPECT_EQ(ctl->kind(), want.kind);
    EXPECT_EQ(ctl->text(), want.text);
    EXPECT_EQ(ctl->left(), want.left);
    EXPECT_EQ(ctl->top(), want.top);
    EXPECT_EQ(ctl->width(), want.width);
    EXPECT_EQ(ctl->height(), want.height);
    EXPECT_EQ(ctl->visible(), want.visible);
    EXPECT_EQ(ctl->enabled(), want.enabled);
    EXPECT_EQ(ctl->backColor(), want.back);
    EXPECT_EQ(ctl->foreColor(), want.fore);
    EXPECT_EQ(ctl->fontName(), want.font);
    EXPECT_DOUBLE_EQ(ctl->fontSize(), want.size);
    EXPECT_EQ(ctl->fontBold(), want.bold);
    EXPECT_EQ(ctl->toolTip(), want.tip);
  }
}

TEST_F(MainWindowTest, WindowItself) {
  designOnly();
  EXPECT_EQ(m->caption(), " Tovrik   v8.0");
  EXPECT_EQ(m->name(), "MainForm");
  EXPECT_EQ(m->left(), 1500);
  EXPECT_EQ(m->top(), 2040);
  EXPECT_EQ(m->width(), 9465);
  EXPECT_EQ(m->height(), 5445);
  EXPECT_EQ(m->backColor(), c::grey);
  EXPECT_EQ(m->font(), (plat::Font{"MS Sans Serif", 9.75, true}));
  EXPECT_TRUE(m->keyPreview);
}

TEST_F(MainWindowTest, StylesListsAndValues) {
  // Combo styles: simple lists against drop-downs.
  for (auto* name : {"SWLBand", "UTCTime", "CallSign", "RXSer", "SchClass", "Exchange", "CN230", "DXser", "Grid",
                     "Points", "SerialNum", "SSCall", "NameBox", "LYear", "CN230B", "CN62", "GSquare"})
    EXPECT_EQ(m->get(name).comboStyle(), ComboStyle::Simple) << name;
  for (auto* name : {"Band", "Mode", "Report", "TXExch", "StCo", "LogFonts"})
    EXPECT_EQ(m->get(name).comboStyle(), ComboStyle::DropDown) << name;

  EXPECT_EQ(m->Report.items(), (std::vector<std::string>{"59", "599"}));
  EXPECT_EQ(m->Report.text(), "59");
  EXPECT_EQ(m->LogFonts.items(), (std::vector<std::string>{"8", "9", "10", "11", "12"}));
  EXPECT_EQ(m->StCo.items(), (std::vector<std::string>{"Counties", "States", "St/Prov", "Prov"}));
  EXPECT_EQ(m->Worked2.columns(), 2);
  EXPECT_TRUE(m->Worked2.sorted());
  EXPECT_EQ(m->Counties.columns(), 10);
  EXPECT_EQ(m->File1.pattern(), "*.log");
  EXPECT_EQ(m->dta.pattern(), "*.dta");
  EXPECT_EQ(m->QDate.maxLength(), 8);

  EXPECT_EQ(m->UseSN.value(), 2);  // greyed
  EXPECT_EQ(m->RealTime.value(), 1);
  EXPECT_EQ(m->AfterTest.value(), 0);
  EXPECT_EQ(m->getDXCC.value(), 0);

  EXPECT_TRUE(m->CallLabel.border());
  EXPECT_EQ(m->CallLabel.alignment(), plat::Align::Center);
  for (auto* name : {"ContNumber", "Label27", "QRate", "lblCN19"}) EXPECT_FALSE(m->get(name).border()) << name;

  EXPECT_EQ(m->Line1.kind(), Kind::Line);
  EXPECT_FALSE(m->Line1.visible());
  EXPECT_EQ(m->Line1.x1(), 7260);
  EXPECT_EQ(m->Line1.y1(), 1170);
  EXPECT_EQ(m->Line1.x2(), 6795);
  EXPECT_EQ(m->Line1.y2(), 840);
  EXPECT_EQ(m->CommonDialog1.kind(), Kind::CommonDialog);
  EXPECT_EQ(m->Target.kind(), Kind::CommonDialog);
}

TEST_F(MainWindowTest, FileListShowsTheLogsOfTheLoggingFolder) {
  for (auto* f : {"a.log", "b.dta", "c.txt"}) std::ofstream(dir / f) << "x\n";
  ASSERT_TRUE(app->main().unload());
  m = &app->main();
  EXPECT_EQ(m->File1.items(), (std::vector<std::string>{"a.log"}));
  EXPECT_EQ(m->dta.items(), (std::vector<std::string>{"b.dta"}));
}

TEST_F(MainWindowTest, Timers) {
  struct {
    const char* name;
    int interval;
    bool running;
  } const timers[] = {{"Timer1", 1000, true},  {"Timer2", 200, true},   {"Timer4", 200, false}, {"Timer5", 100, false},
                      {"Timer6", 1000, false}, {"Timer7", 500, false}, {"Timer8", 1000, false}};
  for (const auto& t : timers) {
    SCOPED_TRACE(t.name);
    auto& ctl = m->get(t.name);
    EXPECT_EQ(ctl.kind(), Kind::Timer);
    EXPECT_EQ(ctl.interval(), t.interval);
    EXPECT_EQ(ctl.enabled(), t.running);
  }
  // The running clock ticks once a second.
  int ticks = 0;
  m->Timer1.OnTimer = [&] { ++ticks; };
  fp.ws.advance(3000);
  EXPECT_EQ(ticks, 3);
}

struct DesignedMenu {
  const char* name;
  int index;
  const char* caption;
  const char* parent;  // "" for the menu bar
  bool visible, enabled, checked;
};

const DesignedMenu kMenus[] = {
    {"ffile", -1, "File", "", V, E, false},
    {"mnewLog", -1, "New filename", "ffile", V, D, false},
    {"cmdExit", -1, "Exit", "ffile", V, E, false},
    {"mLiteColor", -1, "Bright Colors", "mV", V, E, false},
    {"mF1", 1, "", "mSFile", V, E, false},
    {"mUSA", -1, "Show USA map", "mV", H, E, false},
    {"pCheck", -1, "Alpha Check Sheets", "mPrinter", V, D, false},
    {"pOneCheck", -1, "Print Check Sh (1 band)", "pCheck", V, E, false},
    {"mSetPrinterFont", -1, "Printer Set Font12", "mPrinter", V, E, false},
    {"LogF", -1, "Log", "", V, E, false},
    {"mBlnk", -1, "-", "LogF", V, E, false},
    {"mCWSet", -1, "CW", "", V, D, false},
    {"mAcc", -1, "QSO Acc[man]", "", H, E, false},
    {"mMan", -1, "Manual", "mAcc", V, E, true},
    {"mAuto", -1, "Auto", "mAcc", V, E, false},
    {"mpStates", -1, "Print States", "mView", H, D, false},
    {"mGridUS", -1, "US Map", "mGrids", V, E, true},
    {"mMapBand", -1, "Map by Band", "mGrids", V, E, true},
    {"mScreen19Q", -1, "View Total Co`s - QSL rcvd", "mCN19", V, E, false},
    {"pfdSum", -1, "Print QSO Summary", "fdView", V, E, false},
    {"mgridsFile", -1, "View [ grid_lst.ttl ] file", "mGridMenu", V, E, false},
    {"mCQBandPrint", -1, "Print By Band", "mCQZoneMenu", V, D, false},
    {"mIOTAindex", 5, "Oceana", "mIOTA", V, E, false},
    {"mIndex", 9, "Wisconsin", "mCounty", V, E, false},
    {"mViewMembers", -1, "Members", "", H, E, false},
};

TEST_F(MainWindowTest, MenusHaveTheirDesignedState) {
  designOnly();
  for (const auto& want : kMenus) {
    SCOPED_TRACE(std::string(want.name) + "(" + std::to_string(want.index) + ")");
    plat::Control* ctl = m->find(want.name, want.index);
    ASSERT_NE(ctl, nullptr);
    ASSERT_EQ(ctl->kind(), Kind::Menu);
    auto* menu = static_cast<plat::Menu*>(ctl);
    EXPECT_EQ(menu->caption(), want.caption);
    EXPECT_EQ(menu->parent ? menu->parent->name() : std::string(), want.parent);
    EXPECT_EQ(menu->visible(), want.visible);
    EXPECT_EQ(menu->enabled(), want.enabled);
    EXPECT_EQ(menu->checked(), want.checked);
  }
}

TEST_F(MainWindowTest, MenuBarOrderAndArrays) {
  std::vector<std::string> bar;
  for (plat::Menu* menu : m->menus())
    if (!menu->parent) bar.push_back(menu->name());
  EXPECT_EQ(bar, (std::vector<std::string>{"ffile", "mV", "mPrinter", "LogF", "mCWSet", "mDVKSet", "mTovHelp",
                                           "mAcc", "mView", "mGrids", "cfm", "mCN19", "fdView", "mGridMenu",
                                           "mDXmenu", "mZoneMenu", "mCQZoneMenu", "mDIE", "mIslands", "mIOTA",
                                           "mAccess", "mViewList", "mCounty", "mViewMembers"}));
  // The counties array has no item 8.
  EXPECT_EQ(m->find("mIndex", 8), nullptr);
  EXPECT_FALSE(m->mIndex.has(8));
  EXPECT_THROW(m->mIndex(8), plat::RuntimeError);
  EXPECT_EQ(m->mIndex(7).caption(), "Pennsylvania");
  EXPECT_EQ(m->mIOTAindex(0).caption(), "Africa");
  EXPECT_EQ(&m->mF1(2), m->find("mF1", 2));
}

TEST_F(MainWindowTest, HandlersAreBound) {
  // A sample of each kind of event the window handles.
  EXPECT_TRUE(m->Load && m->Unload && m->Click && m->KeyDown && m->MouseMove);
  EXPECT_TRUE(m->CallSign.KeyPress && m->CallSign.Change && m->CallSign.GotFocus && m->CallSign.LostFocus);
  EXPECT_TRUE(m->TXExch.KeyDown);
  EXPECT_TRUE(m->Log.MouseDown && m->Log.Click && m->Log.DblClick);
  EXPECT_TRUE(m->Label12.MouseMove && m->F_name.DblClick && m->List2.DblClick);
  EXPECT_TRUE(m->Timer7.OnTimer);
  EXPECT_FALSE(m->Label14.Click);  // a caption without a handler
  // Array items hand their index to the handler; the colour items run theirs.
  for (plat::Menu* item : m->mIndex.members()) EXPECT_TRUE(item->Click) << item->index();
  m->mLiteColor.click();
  EXPECT_TRUE(m->mLiteColor.checked());
}

TEST_F(MainWindowTest, ReloadingPutsTheDesignBack) {
  m->Band.setText("20m");
  m->LogF.setEnabled(false);
  m->LastQ.setVisible(true);
  m->Report.addItem("5NN");
  m->UseSN.setValue(1);
  m->AfterTest.setValue(1);
  m->Log.setFontSize(12);
  m->mMan.setChecked(false);
  m->Timer8.setEnabled(true);
  m->Load = nullptr;  // the design alone, without the start-up
  ASSERT_TRUE(m->unload());
  m = &app->main();
  EXPECT_EQ(m->Band.text(), "40m");
  EXPECT_TRUE(m->LogF.enabled());
  EXPECT_FALSE(m->LastQ.visible());
  EXPECT_EQ(m->Report.listCount(), 2);
  EXPECT_EQ(m->UseSN.value(), 2);
  EXPECT_EQ(m->RealTime.value(), 1);
  EXPECT_EQ(m->AfterTest.value(), 0);
  EXPECT_DOUBLE_EQ(m->Log.fontSize(), 10.5);
  EXPECT_TRUE(m->mMan.checked());
  EXPECT_FALSE(m->Timer8.enabled());
}

}  // namespace
}  // namespace tov::testing
