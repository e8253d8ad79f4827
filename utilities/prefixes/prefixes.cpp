/*
 * Looks up a call sign's main prefix in a text table and shows the table, a sorted view of it or a
 * reference list in one list box. Return or Space in findDXCC refills the list with the table,
 * then getDXPrefix settles on one line through the exceptions, the special cases and ever shorter
 * searches, and selects its row. Log_Click breaks a selected row up into the caption boxes. Row
 * numbers equal table line numbers only while ShowDXCCFile's view is up, so that refill must come
 * before a look-up.
 */
#include "utilities/prefixes/prefixes.h"

#include <cmath>

#include "platform/files.h"
#include "platform/text.h"

namespace tov::prefixes {

using sideprog::cutMark;
using sideprog::forEachLine;
using sideprog::last4;

namespace {

constexpr const char* kTable = "dxcc_pre.dat";
constexpr const char* kExceptions = "DXCC_Exceptions.dat";
constexpr const char* kCQZones = "CQ_zones.dat";
constexpr plat::Colour kBoxBack = 0xFFFFC0;  // RGB (192, 255, 255)

sideprog::FrameLayout frameLayout() {
  sideprog::FrameLayout s;
  s.product = "Prefixes";
  s.settingsApp = "QQ_Prefx";
  s.defaultFont = "10";
  s.listHeight = 2460;
  s.aboutCaption = "Prefixes v3.2";
  s.aboutText = "\r\n" + text::space(28) + "Prefixes Software\r\n\r\n" + text::space(4) +
                "DXCC prefixes by Call + IOTA, Islands, Continents etc.";
  s.aboutInnerHeight = 2310;
  s.aboutButtonTop = 1800;
  s.helpTitle = " Prefixes";
  s.helpLines = {"Enter a call sign to check. You can",
                 "also click a line in the data file and",
                 "use the up / down arrows.",
                 "",
                 "Or, click a line in the data file and hit",
                 "a key to find each prefix beginning",
                 "with that letter. Same key for next.",
                 "",
                 "Exit using the upper right < X > to",
                 "save the current window position."};
  return s;
}

// The text of `s` from 0-based position `i`, `n` characters (fewer at the end).
std::string sub(const std::string& s, size_t i, size_t n) { return i < s.size() ? s.substr(i, n) : std::string(); }

char at(const std::string& s, size_t i) { return i < s.size() ? s[i] : '\0'; }

// Whether the `n` characters of `line` at `i` (0-based) equal `search`, by the
// rule of the `n`-character pass.
bool passMatch(const std::string& line, size_t i, const std::string& search, int n) {
  if (sub(line, i, n) != search) return false;
  // Four characters may match from any position before the bracket; shorter ones must be a whole
  // entry, or "K" would hit inside "KH6". In "K.W[USA]", "W" at index 2 follows a '.' and precedes
  // the '[', so it matches.
  if (n == 4) return true;
  char after = at(line, i + n);
  bool endsEntry = after == '.' || after == '[';
  if (i == 0) return endsEntry;
  if (i == 1) return false;
  return line[i - 1] == '.' && endsEntry;
}

// The two characters after the first `mark` at or after 0-based `from`; the
// line's first two characters when there is none.
std::string afterMark(const std::string& line, char mark, size_t from) {
  size_t p = line.find(mark, from);
  return p == std::string::npos ? sub(line, 0, 2) : sub(line, p + 1, 2);
}

}  // namespace

// Rounds to the nearest page after adding one: 27 entries give 1.49 and so 1, 28 give 1.51 and so
// 2, and 55 give 2.
int windowPages(int entries) { return static_cast<int>(std::lround(entries / 55.0 + 1.0)); }

Prefixes::Prefixes(plat::Platform& p, sideprog::fs::path folder) : main(p, std::move(folder)) {}

// ---- design ------------------------------------------------------------------------------

MainForm::MainForm(plat::Platform& p, sideprog::fs::path folder) : sideprog::SideForm(p, std::move(folder), frameLayout()) {
  Load = [this] { Form_Load(); };
  Unload = [this] { Form_Unload(); };
  // Escape resets the window from whichever control has the focus, which relies on design()
  // turning keyPreview on.
  KeyDown = [this](int& code, int) {
    if (code == plat::key::Escape) Reset();
  };
  fonts.Change = [this] { fonts_Change(); };
  fonts.Click = [this] { fonts_Change(); };
  findDXCC.KeyPress = [this](int& k) { findDXCC_KeyPress(k); };
  findDXCC.GotFocus = [this] { ListClicks = 0; };
  Timer1.OnTimer = [this] { Timer1_Tick(); };
  Log.Click = [this] { Log_Click(); };
  Log.DblClick = [this] { Log_DblClick(); };
  Image1.Click = [this] { cmdExit_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
  fAbout.Click = [this] { fAbout_Click(); };
  mHelp.Click = [this] { mHelp_Click(); };
  mEsc.Click = [this] { Reset(); };
  pDXCC.Click = [this] { pDXCC_Click(); };
  mPrintWindow.Click = [this] { mPrintWindow_Click(); };

  mvDX.Click = [this] {
    Continent.setCaption("Continent");
    ShowDXCCFile();
  };
  mARRLSec.Click = [this] {
    resetList(true);
    Continent.setCaption("Sections");
    Country.setCaption("ARRL Sections");
    forEachLine(file("sections.dat"), [this](const std::string& l) {
      Log.addItem(l);
      return true;
    });
    listFilled();
  };
  mAlpha.Click = [this] { showAlphabetical(); };
  struct Cont {
    plat::Menu* m;
    const char* code;
  };
  for (Cont c : {Cont{&mAf, "AF"}, Cont{&mAs, "AS"}, Cont{&mEU, "EU"}, Cont{&mNA, "NA"}, Cont{&mOc, "OC"},
                 Cont{&mSA, "SA"}}) {
    // The code is copied into a string the handler owns, since the loop variable is gone by the
    // time the menu is clicked.
    std::string code = c.code;
    c.m->Click = [this, code] { showContinent(code); };
  }
  mViewITU.Click = [this] { showITUZones(); };
  mvZones2.Click = [this] { showList("Continent", "", "cq_zones.txt"); };
  mDIE.Click = [this] { showList("Inland Islands", "  Inland Islands", "die_list.dat"); };
  mDIEI.Click = [this] { showList("Sea Islands", "  Sea Islands", "diei_lst.dat"); };
  struct Iota {
    plat::Menu* m;
    const char* box;
    const char* file;
  };
  for (Iota i : {Iota{&mAfrica, "Africa", "iota_af.dat"}, Iota{&mAnt, "Antarctica", "iota_an.dat"},
                 Iota{&mAsia, "Asia", "iota_as.dat"}, Iota{&mEurope, "Europe", "iota_eu.dat"},
                 Iota{&mNAIOTA, "N. America", "iota_na.dat"}, Iota{&mOcean, "Oceana", "iota_oc.dat"},
                 Iota{&mSAIOTA, "S. America", "iota_sa.dat"}}) {
    std::string box = i.box, name = i.file;
    i.m->Click = [this, box, name] { showList(box, "  IOTAs - " + box, name); };
  }
  mCanada.Click = [this] { showList("Canadian Islands", "", "CISA_dir.dat"); };
  mUSA.Click = [this] { showList("United States", "", "USI_dir.dat"); };
  mvStates.Click = [this] { showList("Continent", "  State abbreviations", "states.dat"); };
}

void MainForm::design() {
  using namespace plat;
  setCaption(" Prefixes       v3.2");
  move(30, 3570, 11325, 4335);
  setFont(Font{"MS Sans Serif", 9.75, true});
  keyPreview = true;
  designFrame({{240, 120, 1215, 255},
               {1320, 120, 735, 315},
               {120, 960, 11040, 2460},
               {10290, 60, 480, 480},
               {7680, 1200, 855, 255},
               {"8", "9", "10", "11", "12"},
               " Hint: drag window size also ",
               ""});
  Timer2.setEnabled(false);

  findDXCC.move(2760, 120, 1815, 315);
  findDXCC.setComboStyle(ComboStyle::Simple);
  findDXCC.setFont(Font{"MS Sans Serif", 8.25, true});
  findDXCC.setText("Enter a Call Sign");
  auto box = [](Control& c, const char* caption, int l, int t, int w, int h, bool centred) {
    c.setText(caption);
    c.move(l, t, w, h);
    c.setBorder(true);
    c.setBackColor(kBoxBack);
    c.setForeColor(colour::black);
    if (centred) c.setAlignment(Align::Center);
  };
  box(CallS, " Call Sign", 4560, 120, 1815, 300, true);
  box(CQZone, " CQ Zone", 7440, 120, 1455, 300, false);
  box(Prefx, " Pre", 600, 600, 855, 300, true);
  box(Country, " Country", 1680, 600, 3255, 300, true);
  box(Continent, " Continent", 5280, 600, 1815, 300, true);
  box(Zone, " ITU Zone", 7440, 600, 1455, 300, false);

  ffile.setText("File");
  fAbout.setText("About...");
  pDXCC.setText("Print DXCC");
  mPrintWindow.setText("Print Window");
  mSep.setText("-");
  cmdExit.setText("Exit");
  vStates.setText("View");
  mARRLSec.setText("ARRL sections");
  mAlpha.setText("By Aphabetical");
  mvCont.setText("By Continent");
  mAf.setText("AF");
  mAs.setText("AS");
  mEU.setText("EU");
  mNA.setText("NA");
  mOc.setText("OC");
  mSA.setText("SA");
  mViewITU.setText("By ITU Zone");
  mvZones2.setText("CQ Zones");
  mDIEm.setText("DIE Islands");
  mDIE.setText("Inland Islands");
  mDIEI.setText("Sea Islands");
  mvDX.setText("DXCC file");
  mIOTA.setText("IOTAs");
  mAfrica.setText("Africa");
  mAnt.setText("Antarctica");
  mAsia.setText("Asia");
  mEurope.setText("Europe");
  mNAIOTA.setText("North America");
  mOcean.setText("Oceana");
  mSAIOTA.setText("South America");
  mWVE.setText("W/VE Islands");
  mCanada.setText("Canadian");
  mUSA.setText("USA");
  mvStates.setText("States");
  mHelp.setText("Help");
  mBlank.setText(" ");
  mBlank.setEnabled(false);
  mEsc.setText("<Esc> to reset");
}

// ---- start, close -------------------------------------------------------------------------

void MainForm::Form_Load() {
  ActiveResize1.RestoreForm(layout.product, true, *this);
  fonts.setTextAlways(storedFont());
  files::touch(file(kTable));
  ShowDXCCFile();
  // The list is filled and pending events are handled before the timer starts, whose tick clears
  // the entry box and gives it the focus.
  platform().doEvents();
  startTimer1();
}

void MainForm::Form_Unload() { ActiveResize1.SaveForm(layout.product, true, *this); }

void MainForm::cmdExit_Click() {
  // unload() comes first so that Form_Unload can store the window position, and the program ends
  // only when unload() returns true.
  if (unload()) platform().system.endProgram(0);
}

void MainForm::fonts_Change() {
  std::string t = text::trim(fonts.text());
  if (t.empty() || t == "0") {
    fonts.setText("10");  // runs this handler again with the usable text
    return;
  }
  applyFontSize();
  ShowDXCCFile();
}

void MainForm::Timer1_Tick() {
  findDXCC.setText("");
  try {
    // A refused focus raises RuntimeError; it is caught so that the tick still reaches the line
    // that disables the timer.
    findDXCC.setFocus();
  } catch (const plat::RuntimeError&) {
  }
  Timer1.setEnabled(false);
  ListClicks = 0;
}

// ---- the call entry and the look-up ---------------------------------------------------

void MainForm::findDXCC_KeyPress(int k) {
  CallS.setCaption("");
  if (k != plat::key::Return && k != plat::key::Space) return;
  // The refill must precede the look-up: getCounter returns a table line number, and that number
  // is a list row only while the plain table is shown.
  ShowDXCCFile();
  getDXPrefix(findDXCC.text());
  startTimer1();
}

// Each pass reads the table from the top with the call cut one character shorter, so a longer
// match beats a shorter one and, within a pass, the first line wins. "K1ABC" is tried as "K1AB",
// "K1A", "K1" and "K". A call of two letters can match only from the two-character pass on.
std::string MainForm::searchPasses(const std::string& call, int first) {
  for (int n = first; n >= 1; --n) {
    std::string search = call.substr(0, std::min<size_t>(n, call.size()));
    std::string found;
    forEachLine(file(kTable), [&](const std::string& line) {
      size_t bracket = line.find('[', 1);
      if (bracket == std::string::npos) return true;
      for (size_t i = 0; i < bracket; ++i)
        if (passMatch(line, i, search, n)) {
          found = line;
          return false;
        }
      return true;
    });
    if (!found.empty()) return found;
  }
  return "";
}

void MainForm::getDXPrefix(std::string call) {
  auto exceptions = file(kExceptions);
  files::touch(exceptions);
  call = text::ucase(call);

  auto exceptionLine = [&](const std::string& c) {
    // The added space makes the whole call count: "K1A " is not found at the front of a line that
    // starts with "K1AB ".
    std::string want = text::lcase(c) + " ", found;
    forEachLine(exceptions, [&](const std::string& line) {
      if (text::lcase(line.substr(0, std::min(line.size(), want.size()))) == want) {
        found = line;
        return false;
      }
      return true;
    });
    return found;
  };

  std::string found = exceptionLine(call);
  if (found.empty()) {
    // Without a slash this repeats the same search; "W1AW/4" is tried again as "W1AW". A slash at
    // index 0 is not seen, so the shortened call keeps at least that character.
    size_t slash = call.find('/', 1);
    found = exceptionLine(call.substr(0, slash));
  }
  // Length decides here: "KG4ABC" has six characters and gets the USA line, while "KG4AB" has five
  // and goes on to the table.
  if (found.empty() && (call.rfind("KG4", 0) == 0 || call.rfind("KG6", 0) == 0) && call.size() > 5) found = kUSALine;
  if (found.empty()) {
    // With a slash after two characters, as in "VE/W1AW", the four- and three-character passes
    // would take in the slash, so the search starts at two.
    if (at(call, 2) == '/') {
      found = searchPasses(call, 2);
    } else {
      std::string four = call.substr(0, std::min<size_t>(4, call.size()));
      // "4U1ITU" becomes "4U#I" and "4U1UN" becomes "4U#U", so the digit plays no part in the
      // search.
      if (four != "4U9U" && four != "4U9Q" && call.rfind("4U", 0) == 0 && (at(call, 3) == 'I' || at(call, 3) == 'U'))
        call = std::string("4U#") + call[3];
      found = searchPasses(call, 4);
    }
  }
  if (found.empty()) return;

  // A line found in the table gives a row in the first round, since it carries its own last four
  // characters. The second round serves a line from the exception list, or kUSALine, whose main
  // prefix ends no table line.
  for (int round = 0; round < 2; ++round) {
    std::string main = text::trim(last4(found));
    int counter = -1;
    getCounter(main, counter);
    CallS.setCaption(call);
    if (counter >= 0) {
      if (counter < Log.listCount()) Log.setListIndex(counter);
      return;
    }
    // A main prefix no table line carries: its own prefix-list entry decides.
    if (round == 1) return;
    call = main;
    found = searchPasses(call, 4);
    if (found.empty()) return;
  }
}

// Counts from -1 so that the first line is 0, the number of its list row: a match on the third
// line gives 2, and no match leaves -1. Prefix has to come trimmed, as the line's own ending is
// trimmed before they are compared.
void MainForm::getCounter(const std::string& Prefix, int& counter) {
  counter = -1;
  int n = -1;
  bool hit = false;
  forEachLine(file(kTable), [&](const std::string& line) {
    ++n;
    if (text::trim(last4(line)) == Prefix) {
      hit = true;
      return false;
    }
    return true;
  });
  if (hit) counter = n;
}

void MainForm::Reset() {
  Continent.setCaption("Continent");
  Country.setCaption("Country");
  Zone.setCaption(" ITU Zone");
  CQZone.setCaption(" CQ Zone");
  Prefx.setCaption("Pre");
  ShowDXCCFile();
  try {
    findDXCC.setFocus();
  } catch (const plat::RuntimeError&) {
  }
}

void MainForm::ShowDXCCFile() {
  resetList(true);
  // Each line read becomes one row and none is dropped, because getCounter's line numbers are used
  // as row numbers.
  forEachLine(file(kTable), [this](const std::string& line) {
    Log.addItem(cutMark(line));
    return true;
  });
  listFilled();
}

// ---- the line display -----------------------------------------------------------------------

void MainForm::Log_Click() {
  int i = Log.listIndex();
  if (i < 0) return;
  std::string entry = Log.list(i);
  CQZone.setCaption(" CQ Zone  ");
  // The first selection counted from 0 leaves the call in CallS; the second clears it.
  if (ListClicks == 1) CallS.setCaption("");
  ++ListClicks;
  size_t open = entry.find('[');
  size_t close = open == std::string::npos ? std::string::npos : entry.find(']', open + 1);
  // The prefix is taken from the end of the row because some views cut off what stands before the
  // '['. For "W[USA]<NA>08   W" the boxes get "W", "USA", "08" and "NA".
  Prefx.setCaption(cutMark(text::trim(last4(entry))));
  // A row without a closed bracket, such as a heading, leaves the country, ITU zone and continent
  // boxes as they were.
  if (close == std::string::npos) return;
  Country.setCaption(" " + entry.substr(open + 1, close - open - 1));
  Zone.setCaption(" ITU Zone  " + afterMark(entry, '>', 2));
  Continent.setCaption("Continent  " + afterMark(entry, '<', 2));
  std::string pre = Prefx.caption();
  forEachLine(file(kCQZones), [&](const std::string& line) {
    std::string p = text::trim(sub(line, 0, 3));
    // The first line whose trimmed field begins the prefix wins, so a longer prefix has to stand
    // before its own beginning in the file: with "W" first, "WH6" would not be reached.
    if (pre.compare(0, p.size(), p) == 0 && pre.size() >= p.size()) {
      CQZone.setCaption(" CQ Zone  " + text::right(line, 2));
      return false;
    }
    return true;
  });
}

void MainForm::Log_DblClick() {
  CallS.setCaption("");
  Continent.setCaption("Continent");
  ShowDXCCFile();
}

// ---- the views -------------------------------------------------------------------------------

void MainForm::showList(const std::string& continent, const std::string& heading, const std::string& name) {
  resetList(true);
  Continent.setCaption(continent);
  if (!heading.empty()) {
    Log.addItem(heading);
    Log.addItem("");
  }
  forEachLine(file(name), [this](const std::string& l) {
    Log.addItem(l);
    return true;
  });
  listFilled();
}

void MainForm::showContinent(const std::string& code) {
  resetList(true);
  Continent.setCaption("Continent  " + code);
  if (code != "EU") {
    Log.addItem("  " + Continent.caption());
    Log.addItem("");
  }
  // A '<' before this index is passed over; if none follows, afterMark gives the line's first two
  // characters for the comparison.
  size_t from = code == "AS" ? 6 : 9;
  std::string tail;
  forEachLine(file(kTable), [&](const std::string& raw) {
    std::string line = cutMark(raw);
    if (afterMark(line, '<', from) != code) return true;
    if (code == "AF") line = cutMark(line);
    size_t b = line.find('[', 2);
    std::string entry = b == std::string::npos ? line : line.substr(b);
    // Neighbouring entries of one main prefix are shown once. Only lines of this continent set
    // `tail`, so lines of another one between them do not bring the prefix up again.
    if (last4(line) != tail) Log.addItem(entry);
    tail = last4(line);
    return true;
  });
  listFilled();
}

void MainForm::showITUZones() {
  resetList(true);
  Continent.setCaption("Continent");
  Log.addItem("  ITU Zones");
  Log.addItem("");
  // One pass over the file per zone sorts the rows by zone, while lines of the same zone keep
  // their file order.
  for (int zone = 1; zone <= 75; ++zone) {
    bool ok = forEachLine(file(kTable), [&](const std::string& line) {
      std::string two = afterMark(line, '>', 7);
      size_t i = 0;
      while (i < two.size() && two[i] == ' ') ++i;
      // Leading spaces and a leading zero make no difference: " 8" and "08" both give 8. Text
      // without digits gives 0, which matches no zone from 1 to 75.
      int v = 0;
      for (; i < two.size() && two[i] >= '0' && two[i] <= '9'; ++i) v = v * 10 + (two[i] - '0');
      if (v == zone) Log.addItem(line);
      return true;
    });
    // The callback never asks to stop, so a false result comes from the reading itself, and the
    // passes still to come are dropped.
    if (!ok) break;
  }
  listFilled();
}

void MainForm::showAlphabetical() {
  resetList(true);
  Continent.setCaption("Continent");
  Zone.setCaption(" ITU Zone");
  CQZone.setCaption(" CQ Zone");
  Log.addItem("  by Alphabet - DXCC");
  Log.addItem("");
  // `tail` lives across the letters, so a main prefix that ends one letter and opens the next is
  // listed once.
  std::string tail;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    bool ok = forEachLine(file(kTable), [&](const std::string& raw) {
      std::string line = cutMark(raw);
      size_t b = line.find('[', 2);
      // The letter is that of the name after the '[', or of the line's start without one. Only
      // capitals A to Z are asked for, so a name that begins otherwise is not listed.
      char first = b == std::string::npos ? at(line, 0) : at(line, b + 1);
      if (first != letter) return true;
      if (last4(line) != tail) Log.addItem(b == std::string::npos ? line : line.substr(b));
      tail = last4(line);
      return true;
    });
    if (!ok) break;
  }
  listFilled();
}

// ---- printing ------------------------------------------------------------------------------

void MainForm::pDXCC_Click() {
  if (!confirm("Print the ~8 pages of DXCC prefix data ... OK ?", " DXCC data file printout")) return;
  auto& pr = platform().printer;
  pr.print(sideprog::atColumn(10, "DXCC data file"));
  pr.print("");
  pr.print("");
  bool ok = forEachLine(file(kTable), [&](const std::string& line) {
    pr.print(" " + cutMark(line));
    return true;
  });
  // finishPrint learns whether the table was read to its end; the window printout passes true,
  // since its rows are already in memory.
  finishPrint(ok);
}

void MainForm::mPrintWindow_Click() {
  int n = Log.listCount();
  if (n == 0) return;
  if (!confirm("Print the ~" + std::to_string(windowPages(n)) + " pages of the window... OK ?",
               " Window data printout"))
    return;
  auto& pr = platform().printer;
  // The rows are printed as they stand in the list, so whichever view is open is what comes out.
  for (int i = 0; i < n; ++i) pr.print(Log.list(i));
  finishPrint(true);
}

}  // namespace tov::prefixes
