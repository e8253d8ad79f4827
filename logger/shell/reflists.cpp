#include "logger/shell/reflists.h"

#include <filesystem>

#include "logger/core/app.h"
#include "logger/sheets/writemenu.h"
#include "logger/shell/filebrowsers.h"
#include "logger/totals/frmmerge.h"
#include "logger/mainform/mainform.h"
#include "logger/totals/frmusamap.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov {

namespace {

const char* const kClose = "Click text or <Esc> to close.";

}  // namespace

std::string memberFileOf(const std::string& cn) {
  static const std::vector<std::pair<const char*, const char*>> table = {
      {"66", "hsc_mems.dat"},
      {"86", "hadxmems.dat"},
      {"121 233 263 265", "070Club_Call_Nr.txt"},
      {"145", "agbmems.dat"},
      {"170", "srarsmem.dat"},
      {"171", "FistsMem.dat"},
      {"182", "SEANET_Prefixes.dat"},
      {"185", "omiss_m.txt"},
      {"188", "wqf_clubs.dat"},
      {"191 260", "naqcc.dat"},
      {"192", "cqc_mems.dat"},
      {"199", "FOC_mems.dat"},
      {"222", "SKCC_members.dat"},
      {"227", "KDR_members.dat"},
      {"236", "MDXC_members.dat"},
      {"266", "QCWA-Chapters.dat"},
      {"268", "CIS-QPSK63-DXDA.dat"},
  };
  for (const auto& [numbers, file] : table) {
    std::string_view l(numbers);
    size_t pos = 0;
    while (pos <= l.size()) {
      size_t e = l.find(' ', pos);
      if (e == std::string_view::npos) e = l.size();
      if (l.substr(pos, e - pos) == cn) return file;
      pos = e + 1;
    }
  }
  return "";
}

const std::vector<std::string>& keyShortcutLines() {
  static const std::vector<std::string> lines = {
      " <Enter> in callsign field:",
      "",
      "Freq or wavelength changes bands - 160, 80, 14 or 20, 144.",
      "[AM] to change to the AM mode.",
      "[ATV] to change to the ATV mode.",
      "[CW] to change to the CW mode.",
      "[DIG] to change to the DIG mode.",
      "[DL] to delete the last QSO.",
      "[FM] to change to the FM mode.",
      "[G] to display the grid maps.",
      "[HS] to change to the Hellschrieber mode.",
      "[L] for the last call sign entered.",
      "[LI] or [LN] to show the Linear settings.",
      "[M] to display the states map - mode [09].",
      "[P31] to change to the PSK31 mode.",
      "[P63] to change to the PSK63 mode.",
      "[PC] to show `previous calls` entered.",
      "[PH] to change to the Phone mode.",
      "[PK] [PS] or [PSK] to change to the PSK mode.",
      "[RY] [RT] [RTY] or [RTTY] change to the RTTY mode.",
      "[S] to recall the same callsign as previous QSO.",
      "[SA] to show Amplifier/Linear settings.",
      "[SAT] to change to the satellite mode.",
      "[SB] changes to SSB mode, use PH for contests.",
      "[SC] to show `Counties` or whatever is labeled.",
      "[SL] to show the log, after [SC] for example.",
      "[SM] or [SS] to show the states worked map.",
      "[ST] to show the Tuner settings.",
      "[SW] to show the `Worked` window.",
      "[TW] to show the `To Work` window.",
      "<Esc> clears all QSO inputs, stops CW.",
      "<Esc> <Space> or <Enter> cancels CW.",
      "<Ctrl> or <F8> for keyboard CW.",
      "<Ctrl> <F8> or <Esc> to cancel keyboard CW.",
      "<Enter> returns KB CW back to RX, after the buffer plays.",
      "<Esc> <Space> or <Enter> cancels DVK play, RIGblaster mode.",
      "Mic click or footswitch cancels DVK play, RIGblaster mode.",
      "",
      "   <Esc> or Click text to close windows...",
  };
  return lines;
}

std::string iotaFileOf(int index) {
  static const char* const names[] = {"iota_af.dat", "iota_an.dat", "iota_as.dat", "iota_eu.dat",
                                      "iota_na.dat", "iota_oc.dat", "iota_sa.dat"};
  return index >= 0 && index < 7 ? names[index] : "";
}

std::vector<std::string> validBandLines(const std::string* bandNames, int slots) {
  std::vector<std::string> lines{""};
  for (int i = 1; i <= 25; i += 2) {
    const std::string& a = i < slots ? bandNames[i] : std::string();
    const std::string& b = i + 1 < slots ? bandNames[i + 1] : std::string();
    std::string row = "  " + a + text::space(a.size() < 10 ? static_cast<long>(10 - a.size()) : 0) + b;
    lines.push_back(text::rtrim(row));
  }
  return lines;
}

MainForm& RefLists::m() { return app.main(); }

void RefLists::place(int left, int top, int width, int height) {
  MainForm& f = m();
  f.List1.move(left, top, width, height);
  f.List1.setForeColor(plat::colour::black);
  f.List1.setVisible(true);
  f.List1.clear();
}

void RefLists::add(const std::string& line) { m().List1.addItem(line); }

void RefLists::showMerge() { app.form<frmMerge>().show(); }

void RefLists::showSectionShortcuts() {
  place(1440, 480, 7572, 2500);
  std::vector<std::string> lines;
  if (files::readLines(app.dataFile("arrl_sec.txt"), lines))
    for (size_t i = 0; i < lines.size(); ++i) add(i == 0 ? lines[i] + text::space(7) + "See end of file below." : lines[i]);
  add("");
  add(kClose);
}

void RefLists::showStateShortcuts() {
  place(1440, 480, 7572, 2500);
  add("State look-up     See end of file below.");
  add("");
  std::vector<std::string> lines;
  if (files::readLines(app.dataFile("arrl_st.txt"), lines))
    for (const std::string& l : lines) add(l);
  add("");
  add(kClose);
}

void RefLists::showIndentedFile(const std::string& file, int left, int width) {
  place(left, 480, width, 1760);
  std::vector<std::string> lines;
  if (!files::readLines(app.dataFile(file), lines)) return;
  for (const std::string& l : lines) add(" " + l);
}

void RefLists::showIslands(const std::string& file) { showIndentedFile(file, 300, 9000); }

void RefLists::showIOTA(int index) {
  std::string file = iotaFileOf(index);
  if (!file.empty()) showIndentedFile(file, 1440, 6732);
}

void RefLists::showKeyShortcuts() {
  place(1440, 480, 7572, 2500);
  for (const std::string& l : keyShortcutLines()) add(l);
}

void RefLists::showValidBands() {
  place(3000, 480, 2400, 3800);
  for (const std::string& l : validBandLines(app.st.BandNames.data(), static_cast<int>(app.st.BandNames.size())))
    add(l);
}

void RefLists::openMembers() {
  std::string file = memberFileOf(app.st.ContestNumber);
  if (file.empty()) {
    // No member file for this contest: the editor opens with nothing.
    for (const char* editor : {"NOTEPAD.exe", "EDITPAD.exe"}) {
      try {
        app.p.system.startEditor(editor, app.st.DataFolder, "");
      } catch (...) {
      }
    }
    return;
  }
  if (!openInEditor(app, file, "NOTEPAD.exe", "EDITPAD.exe"))
    app.msgBox("The member list \"" + file + "\" is not in the logging folder.", plat::mb::Information,
               " " + m().mViewMembers.caption());
}

void RefLists::toggleDupeShow() {
  plat::Menu& d = m().mDupeShow;
  d.setChecked(!d.checked());
  d.setCaption(d.checked() ? "Don't show Dupe info" : "Show Dupe info");
  app.st.ControlOptions[23] = d.checked() ? "NoShow" : "Show";
}

void RefLists::toggleSingleWindow() {
  plat::Menu& s = m().mSin;
  s.setChecked(!s.checked());
  s.setCaption(s.checked() ? "Use 2 separate windows" : "Use Single window");
  app.st.ControlOptions[28] = s.checked() ? "Double" : "Single";
  m().Worked2.setLeft(s.checked() ? 4320 : 1680);
}

void RefLists::flipQsoAcc() {
  MainForm& f = m();
  f.mAuto.setChecked(!f.mAuto.checked());
  f.mMan.setChecked(!f.mMan.checked());
  // The caption names the ticked choice.
  f.mAcc.setCaption(f.mAuto.checked() ? "QSO Acc[auto]" : "QSO Acc[man]");
}

void RefLists::showWriteMenu() { app.form<WriteMenu>().show(); }
void RefLists::showStatesMap() { app.form<frmUSAMap>().show(); }

}  // namespace tov
