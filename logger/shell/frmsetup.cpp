#include "logger/shell/frmsetup.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <system_error>

#include "logger/core/app.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/options.h"
#include "logger/shell/station.h"
#include "logger/shell/utcclock.h"
#include "logger/shell/utcfrm.h"
#include "platform/dates.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov {

namespace fs = std::filesystem;
using text::trim;
using text::ucase;

// ---- back-up folders -----------------------------------------------------------

namespace shell {

std::vector<fs::path> removableMediaRoots() {
  std::string user;
  if (const char* u = std::getenv("USER"); u && *u) user = u;
  if (user.empty())
    if (const passwd* pw = ::getpwuid(::getuid())) user = pw->pw_name;
  std::vector<fs::path> roots;
  if (!user.empty()) {
    roots.push_back(fs::path("/media") / user);
    roots.push_back(fs::path("/run/media") / user);
  }
  roots.push_back("/mnt");
  return roots;
}

std::vector<std::string> backupFolderChoices(const fs::path& home, const std::vector<fs::path>& mediaRoots) {
  std::vector<std::string> out{"OFF"};
  auto asChoice = [](const fs::path& p) {
    std::string s = p.string();
    if (s.empty() || s.back() != '/') s += '/';
    return s;
  };
  if (!home.empty()) out.push_back(asChoice(home));
  for (const auto& root : mediaRoots) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    std::vector<std::string> found;
    for (auto it = fs::directory_iterator(root, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
      std::error_code e2;
      std::string name = it->path().filename().string();
      if (name.empty() || name[0] == '.' || !it->is_directory(e2)) continue;
      found.push_back(asChoice(it->path()));
    }
    std::sort(found.begin(), found.end());
    for (auto& f : found)
      if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
  }
  return out;
}

bool removableMediumAbsent(const std::string& folder, const std::vector<fs::path>& mediaRoots) {
  for (const auto& root : mediaRoots) {
    std::string prefix = root.string();
    if (prefix.empty()) continue;
    if (prefix.back() != '/') prefix += '/';
    if (!text::startsWith(folder, prefix) || folder.size() == prefix.size()) continue;
    std::error_code ec;
    return !fs::is_directory(folder, ec);
  }
  return false;
}

}  // namespace shell

// ---- the screen's design -----------------------------------------------------

namespace {

constexpr const char* kQuoteTip = " Do not use quotes in any field ";

// Ways a box writes its slot.
std::string callForm(const std::string& t) { return trim(ucase(t)); }
void zoneForm(const std::string& t, std::string& slot) {
  if (t.size() == 1)
    slot = "0" + t;
  else if (t.size() == 2)
    slot = t;
}
void locatorForm(const std::string& t, std::string& slot) {
  if (t.size() == 6)
    slot = ucase(t.substr(0, 4)) + text::lcase(t.substr(4));
  else if (t.size() == 4)
    slot = ucase(t);
}

}  // namespace

frmSetup::frmSetup(App& a) : plat::Form(a.p, "frmSetup"), app(a) {
  Load = [this] { Form_Load(); };
  QueryUnload = [this](int& cancel, plat::UnloadMode mode) { Form_QueryUnload(cancel, mode); };
  cmdDone.Click = [this] { cmdDone_Click(); };
  cmdQuit.Click = [this] { cmdQuit_Click(); };
  Timer1.OnTimer = [this] { Timer1_Timer(); };
  Timer2.OnTimer = [this] { Timer2_Timer(); };
  Timer3.OnTimer = [this] { Timer3_Timer(); };
  Timer4.OnTimer = [this] { Timer4_Timer(); };
  UTC_2.Click = [this] { ShowUTCWindow(); };
  UTCOff.Click = [this] { ShowUTCWindow(); };
  LTDate.Click = [this] { ShowUTCWindow(); };
  Label24.Click = [this] { ShowUTCWindow(); };
  Label22.Click = [this] { Label22_Click(); };
  Label35.Click = [this] { Label35_Click(); };
  bindBoxes();
}

void frmSetup::design() {
  using namespace plat;
  setCaption(" Tovrik Logger        Setup Screen");
  place(*this, 1935, 1530, 6390, 5775);
  setBackColor(0xC0C0C0);
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  setFont(Font{"MS Sans Serif", 9.75, true});

  place(Frame1, 0, 0, 6372, 5772);
  Frame1.setBackColor(colour::darkGrey);
  Frame1.setCaption("");

  cmdDone.setCaption("Continue");
  place(cmdDone, 240, 240, 1575, 375);
  cmdDone.setToolTip(" Continue to logging screen ");
  cmdQuit.setCaption("Quit");
  place(cmdQuit, 2355, 240, 1215, 375);
  cmdQuit.setToolTip(" Exit logger ");

  const char* offsetTip = " Click anywhere here to set offset ";
  auto clockLabel = [&](Label& l, const char* caption, int top, Colour back) {
    l.setContainer(&Frame1);
    l.setCaption(caption);
    place(l, 3960, top, 2175, 255);
    l.setBackColor(back);
    l.setToolTip(offsetTip);
    l.setBorder(true);
    l.setAlignment(Align::Center);
  };
  clockLabel(UTC_2, "local time", 240, colour::lightYellow);
  clockLabel(UTCOff, " UTC  Offset", 480, colour::lightGreen);
  clockLabel(LTDate, "------", 720, colour::lightYellow);

  Label21.setContainer(&Frame1);
  place(Label21, 105, 4680, 6135, 915);
  Label21.setBorder(true);
  Label21.setAlignment(Align::Center);
  Label21.setBackColor(colour::lightYellow);
  Label21.setCaption("");
  Label21.setVisible(true);
  Label21.setEnabled(true);

  Timer1.setInterval(1000);
  Timer1.setEnabled(true);
  Timer2.setInterval(2000);
  Timer2.setEnabled(true);
  Timer3.setInterval(500);
  Timer3.setEnabled(false);
  Timer4.setInterval(11000);
  Timer4.setEnabled(true);

  // The station boxes: box, kind, place and width, initial text, caption label.
  int tab = 1;
  auto box = [&](ComboBox& b, ComboStyle style, int x, int y, int w, const char* initial, Label& l,
                 const char* caption, int lx, int ly, const char* tip, bool onFrame = true) {
    if (onFrame) b.setContainer(&Frame1);
    b.setComboStyle(style);
    place(b, x, y, w, 315);
    b.setFont(Font{"MS Sans Serif", 8.25, true});
    b.setBackColor(colour::white);
    b.setText(initial);
    b.setTabIndex(tab++);
    l.setContainer(&Frame1);
    l.setCaption(caption);
    place(l, lx, ly, std::max(600, x - lx - 60), 255);
    l.setBorder(true);
    l.setAlignment(Align::Center);
    l.setBackColor(0xC0C0C0);
    l.setFont(Font{"MS Sans Serif", 8.25, true});
    if (tip) b.setToolTip(tip);
  };
  const auto simple = ComboStyle::Simple;
  const auto drop = ComboStyle::DropDown;
  // In the order of the Enter chain, which the Tab order follows.
  box(Combo4, simple, 1440, 1440, 1455, "urCall", Label7, "CALL", 240, 1455, " Use - or _ instead of / ");
  box(Combo3, simple, 1440, 1800, 2772, "First Last Name", Label6, "Name", 240, 1815,
      " First name used in contest exchange. Enter first name <Space> last name ");
  Label6.setToolTip(" Enter first name <Space> last name - your name used in some contests ");
  box(Combo5, simple, 1440, 2160, 2775, "Address", Label8, "Address", 240, 2190, kQuoteTip);
  box(Combo6, simple, 1440, 2520, 2775, "City, ST Zip", Label9, "City, ST Zip", 240, 2550,
      " Format is City comma 2-letter State <Space> zipcode ");
  box(YearLic, simple, 5640, 2160, 516, "66", Label17, "Year Lic.", 4320, 2160,
      " Year first licensed for contest exchange ");
  box(ClubAff, simple, 1440, 2880, 2775, "", Label11, "Club Affil.", 240, 2910, " Leave blank if no club ");
  box(Grid, simple, 1440, 3240, 1095, "FN20jk", Label10, "Grid Square", 240, 3270, " Use a 6-digit if possible ");
  box(County, simple, 5520, 2880, 612, "BUX", Co, "County abb.", 4320, 2880, " Check the rules for the abbreviation ",
      false);
  box(Class, simple, 5640, 3240, 510, "1D", Label3, "FD Class", 4320, 3240, " This is your ARRL Field Day class ",
      false);
  box(Section, simple, 1440, 3600, 1095, "EPA", Label12, "Sec/Prov", 240, 3630,
      " DX enter Area, Canton, Region, Prov, DOK etc. ", false);
  box(Zone1, simple, 3840, 3240, 390, "08", Label2, "ITU Zone", 2640, 3240, nullptr, false);
  box(CQZone, simple, 3840, 3600, 390, "05", Label1, "CQ Zone", 2640, 3600, nullptr);
  box(Power, simple, 5760, 3600, 390, "A", Label18, "Power/Class", 4320, 3600, nullptr);
  Label18.setToolTip(" Click combo-box at right for hints ");
  box(Combo10, drop, 1440, 3960, 2772, "SINGLE-OP", Label13, "Op Status", 240, 3990,
      " Basic category - edit this in your log submission per the rules ");
  box(Combo11, simple, 1425, 4320, 4692, "Operators", Label14, "Operators", 240, 4350, nullptr);
  box(Combo12, simple, 1440, 4680, 4692, "More Ops ", Label15, "Operators", 240, 4680, nullptr);
  place(Label14, 240, 4350, 1125, 255);
  place(Label15, 240, 4680, 1140, 255);
  box(uRState, simple, 5640, 2520, 492, "PA", Label4, "State/Prov", 4320, 2520, " DX may need to use the Sec/Prov field ");
  box(Country, drop, 5400, 3960, 732, "W", Label16, "DXCC Prefix", 4320, 3960, " See file {dxcc_pre.dat} for your prefix ");
  Label16.setFont(Font{"Arial Narrow", 9, true});
  box(Favorite, drop, 5400, 1800, 735, "PH", Label20, "Favorite", 4320, 1800, " New log will start in this mode ");
  box(DateFormat, drop, 4920, 1080, 1212, "DDMMYY", Label23, "Date format", 3480, 1080,
      " This is the date format set in your PC`s system clock ");
  Label23.setBackColor(colour::white);
  box(Combo1, drop, 4920, 1440, 1215, "OFF", Label19, "Save Back-up to:", 3000, 1440, " Auto back-up to which drive ");
  cmdDone.setTabIndex(0);
  cmdQuit.setTabIndex(tab++);
  for (Control* c : {static_cast<Control*>(&Combo11), static_cast<Control*>(&Combo12),
                     static_cast<Control*>(&Label14), static_cast<Control*>(&Label15)})
    c->setVisible(false);
  for (ComboBox* b : {&Combo10, &Combo1, &Country, &DateFormat, &Favorite}) b->clear();
  for (const char* m : {"PH", "CW", "RY"}) Favorite.addItem(m);
  Favorite.setText("PH");

  auto plainLabel = [&](Label& l, const char* caption, int x, int y, int w, int h, Colour back, const char* tip) {
    l.setContainer(&Frame1);
    l.setCaption(caption);
    place(l, x, y, w, h);
    l.setBackColor(back);
    l.setBorder(true);
    l.setAlignment(Align::Center);
    l.setFont(Font{"MS Sans Serif", 8.25, true});
    l.setToolTip(tip);
  };
  plainLabel(Label5, "Personal Data File", 1440, 1080, 1815, 255, colour::green, kQuoteTip);
  plainLabel(Label35, "No Quotes", 240, 1080, 1095, 255, colour::red, kQuoteTip);
  plainLabel(Label22, "Contests HELP", 4320, 4320, 1812, 252, colour::cyan,
             " Click here - then use index to see help on a contest ");
  plainLabel(Label24, "Click to set offset>>>", 2220, 720, 1695, 255, colour::darkGrey, offsetTip);
  Label24.setBorder(false);
  Label24.setAlignment(Align::Right);
  Label24.setFont(Font{"MS Sans Serif", 8.25, false});
  Label24.setForeColor(colour::white);  // the highlight-text colour
}

// ---- the boxes' handlers --------------------------------------------------------

void frmSetup::bindBoxes() {
  using plat::ComboBox;
  auto& s = app.st.StationSetup;
  constexpr int kQuote = '"';
  constexpr int kEnter = plat::key::Return;

  // A box that writes its slot on every change and when it loses the focus,
  // refuses the double quote and passes the focus on with Enter.
  auto plain = [this](ComboBox& b, std::function<void()> store, plat::Control* next) {
    b.Change = store;
    b.LostFocus = store;
    b.KeyPress = [this, &b, next](int& k) {
      if (k == kQuote) {
        app.beep();
        k = 0;
        return;
      }
      if (k == kEnter && next) focus(*next);
    };
  };
  auto asTyped = [&s](ComboBox& b, int slot) { return [&s, &b, slot] { s[slot] = b.text(); }; };
  auto capitals = [&s](ComboBox& b, int slot) { return [&s, &b, slot] { s[slot] = ucase(b.text()); }; };
  // Losing the focus with an empty box puts the default in first.
  auto withDefault = [](ComboBox& b, const char* def, std::function<void()> store) {
    b.LostFocus = [&b, def, store] {
      if (trim(b.text()).empty()) b.setText(def);
      store();
    };
  };

  // Call sign: upper case and trimmed; no slash.
  plain(Combo4, [this, &s] { s[1] = callForm(Combo4.text()); }, &Combo3);
  Combo4.KeyPress = [this, &s](int& k) {
    if (k == kQuote) {
      app.beep();
      k = 0;
      return;
    }
    if (k == '/') {
      app.beep();
      app.msgBox(
          "Use a dash - in place of the slash. Then post contest,\n"
          "edit your submission log using the `Find and Replace`\n"
          "function of NotePad (except the Operator: field).",
          plat::mb::OKOnly);
      k = 0;
      return;
    }
    if (k == kEnter) {
      Combo4.setText(s[1]);
      focus(Combo3);
    }
  };
  plain(Combo3, asTyped(Combo3, 2), &Combo5);
  plain(Combo5, asTyped(Combo5, 3), &Combo6);
  plain(Combo6, asTyped(Combo6, 4), &YearLic);
  plain(YearLic, asTyped(YearLic, 16), &ClubAff);
  plain(ClubAff, asTyped(ClubAff, 5), nullptr);

  // Grid locator: "FN20jk" or "FN20".
  auto grid = [this, &s] { locatorForm(Grid.text(), s[6]); };
  plain(Grid, grid, &County);
  Grid.KeyPress = [this, &s, grid](int& k) {
    if (k == kQuote) {
      app.beep();
      k = 0;
      return;
    }
    if (k == kEnter) {
      grid();
      if (Grid.text().size() == 6 || Grid.text().size() == 4) Grid.setText(s[6]);
      focus(County);
    }
  };
  Grid.GotFocus = [this] {
    app.msgBox(
        "If you operate in contests using 6-digit\n"
        "grids, you must enter a 6-digit square.\n\n"
        "Tovrik will truncate to 4-digits as needed.",
        plat::mb::Exclamation);
  };

  plain(County, capitals(County, 8), &Class);
  plain(Class, capitals(Class, 11), &Section);
  withDefault(Class, "1D", capitals(Class, 11));
  plain(Section, capitals(Section, 7), &Zone1);
  withDefault(Section, "EPA", capitals(Section, 7));
  Section.GotFocus = [this] {
    app.msgBox(
        "Enter ARRL section, RAC, DX County, Shire\n"
        "Province, Area, Canton, District. Non-US\n"
        "contesters may need to use the State/Prov\n"
        "field as well. Log TX exchange info comes\n"
        "from these fields.",
        plat::mb::Exclamation, " Important, this is required.");
  };
  auto zone1 = [this, &s] { zoneForm(Zone1.text(), s[9]); };
  plain(Zone1, zone1, &CQZone);
  withDefault(Zone1, "08", zone1);
  Zone1.GotFocus = [this] {
    app.msgBox(
        "Enter your ITU Zone. Specific contest scoring\n"
        "is determined by this field.",
        plat::mb::Exclamation, " Important, this is required.");
  };
  auto cqZone = [this, &s] { zoneForm(CQZone.text(), s[18]); };
  plain(CQZone, cqZone, &Power);
  withDefault(CQZone, "05", cqZone);
  plain(Power, capitals(Power, 17), &Combo10);
  withDefault(Power, "A", capitals(Power, 17));
  Power.GotFocus = [this] {
    app.msgBox(
        "Enter your power level designator.\n"
        "Usually this will be: A=LOW, B=HIGH or Q=QRP.\n"
        "This field is used for your category class. Follow\n"
        "the sponsor`s rules for log submissions.\n\n"
        "You can select Single-Op LOW or Single-op HIGH\n"
        "in the [Op Status], just enter the corresponding\n"
        "A or B in the Power/Class field. Otherwise you can\n"
        "select any other Op Status and use any code.\n\n"
        "For ex: in ARRL November SS: Q/A/B/U/M/S.\n"
        "In ARRL 10-Meter: A, B or Q - etc.\n"
        "Check your Cabrillo log before submission !!",
        plat::mb::Exclamation, " Class or Power level indicator");
  };
  plain(uRState, capitals(uRState, 10), nullptr);
  plain(Country, capitals(Country, 15), nullptr);
  withDefault(Country, "W", capitals(Country, 15));
  Country.GotFocus = [this] {
    app.msgBox(
        "Enter your DXCC prefix: W, VE, EA, EA8, HB for example.\n"
        "Check the file [ dxcc_pre.dat ] if you are not sure\n"
        "what designator to use. Last characters on the\n"
        "line are your prefix. Specific contest scoring\n"
        "and input / outputs are determined by this field.",
        plat::mb::Exclamation, " Important, this is required.");
  };
  plain(Combo11, capitals(Combo11, 13), nullptr);
  plain(Combo12, capitals(Combo12, 14), nullptr);

  // Favourite mode: Enter stores it but moves nowhere.
  plain(Favorite, asTyped(Favorite, 21), nullptr);
  withDefault(Favorite, "PH", asTyped(Favorite, 21));
  Favorite.KeyPress = [this, &s](int& k) {
    if (k == kQuote) {
      app.beep();
      k = 0;
      return;
    }
    if (k == kEnter) s[21] = Favorite.text();
  };

  // Date format: only a pick from the list or an emptied box is stored.
  DateFormat.Click = [this, &s] { s[22] = DateFormat.text(); };
  DateFormat.LostFocus = [this, &s] {
    if (trim(DateFormat.text()).empty()) {
      s[22] = "MMDDYY";
      DateFormat.setText("MMDDYY");
    }
  };

  // Back-up folder: stored on a pick and when the box loses the focus; the
  // box widens while a long folder is typed. The double quote would break
  // "TName.dat", so it is refused here as well.
  Combo1.Click = [this, &s] { s[19] = Combo1.text(); };
  Combo1.KeyPress = [this](int& k) {
    backupWidth(Combo1.text().size() >= 8);
    platform().doEvents();
    if (k == kQuote) {
      app.beep();
      k = 0;
    }
  };
  Combo1.LostFocus = [this, &s] {
    if (trim(Combo1.text()).empty()) Combo1.setText("OFF");
    s[19] = Combo1.text();
    backupWidth(false);
  };

  // Operator category.
  Combo10.Change = [this] { categoryBoxes(); };
  Combo10.Click = [this] { categoryPick(); };
  Combo10.GotFocus = [this, &s] { s[12] = ucase(Combo10.text()); };
  Combo10.LostFocus = [this, &s] {
    if (trim(Combo10.text()).empty()) Combo10.setText("SINGLE-OP");
    // A typed category is stored as the box is left, not only on its next focus.
    s[12] = ucase(Combo10.text());
  };
  Combo10.KeyPress = [this](int& k) {
    if (k == kQuote) {
      app.beep();
      k = 0;
    }
  };
}

void frmSetup::backupWidth(bool wide) {
  if (wide)
    Combo1.move(3000, Combo1.top(), 3150, Combo1.height());
  else
    Combo1.move(4920, Combo1.top(), 1215, Combo1.height());
}

namespace {
bool hasOperators(const std::string& category) {
  std::string head = ucase(text::left(category, 4));
  return head == "SCHO" || head == "MULT" || head == "CLUB";
}
}  // namespace

void frmSetup::hideOperators() {
  Combo11.setVisible(false);
  Combo12.setVisible(false);
  Label14.setVisible(false);
  Label15.setVisible(false);
}

void frmSetup::showOperators() {
  Combo12.setWidth(4695);
  Combo11.setVisible(true);
  Combo12.setVisible(true);
  Label14.setVisible(true);
  Label15.setVisible(true);
  Label15.setCaption("More Ops");
}

void frmSetup::categoryBoxes() {
  hideOperators();
  if (hasOperators(Combo10.text())) showOperators();
}

void frmSetup::categoryPick() {
  auto& s = app.st.StationSetup;
  Label21.setVisible(false);
  std::string picked = Combo10.text();
  s[12] = ucase(picked);
  hideOperators();
  if (text::startsWith(ucase(picked), "NO R")) {
    app.beep();
    Combo10.setText("SINGLE-OP");
    s[12] = "SINGLE-OP";
    return;
  }
  if (picked == "SINGLE-OP CLASS-I") Power.setText("I");
  if (hasOperators(picked)) {
    if (picked == "SCHOOL CLASS-S") Power.setText("S");
    if (picked == "CLUB CLASS-C") Power.setText("C");
    showOperators();
  }
}

// ---- start-up ------------------------------------------------------------------

void frmSetup::endProgram() {
  ended_ = true;
  platform().system.endProgram(0);
}

void frmSetup::CheckSingleInstance() {
  auto& sys = platform().system;
  std::string name = sys.programName();
  if (sys.anotherInstanceRunning(name)) {
    app.msgBox(name + " is already running! Find the\napplication and continue, or close it.",
               plat::mb::Exclamation, " Only one instance at a time.");
    endProgram();
    unload();
    return;
  }
  // The folder's lock bears the logger's own name, whatever the program
  // file is called: two copies on one folder would overwrite each other's QSOs.
  if (!sys.folderInUse(App::kTitle, app.st.DataFolder)) return;
  app.msgBox(name + " is already running on the logging folder\n" + app.st.DataFolder.string() +
                 "\nFind the application and continue, or close it.",
             plat::mb::Exclamation, " Only one instance at a time.");
  endProgram();
  unload();
}

frmSetup::~frmSetup() {
  // The settings store outlives the program's windows.
  if (watchingSettings_) platform().settings.onWriteFailed = nullptr;
}

void frmSetup::CleanUpAndWatchSettings() {
  files::removeStaleCopies(app.st.DataFolder);
  watchingSettings_ = true;
  platform().settings.onWriteFailed = [this](const std::string& file, const std::string& cause) {
    app.msgBox(" The settings file " + file + " cannot be written: " + cause +
                   ".\n The settings are kept in memory only.",
               plat::mb::Exclamation);
  };
}

std::string frmSetup::GetUTCTime() { return dates::format(platform().clock.utcNow(), "hh:nn"); }

void frmSetup::Form_Load() {
  CheckSingleInstance();
  if (ended_) return;
  CleanUpAndWatchSettings();
  // The logging folder is the working folder the App was started in.
  shell::ReadControlIni(app);

  auto& ws = platform().ws;
  auto& settings = platform().settings;
  int top = static_cast<int>(
      text::val(settings.get("Tovrik", "Setup", "PositionTop", std::to_string((ws.screenHeight() - height()) / 2))));
  int left = static_cast<int>(
      text::val(settings.get("Tovrik", "Setup", "PositionLeft", std::to_string((ws.screenWidth() - width()) / 2))));
  move(left, top);

  LoadPersonalData();
  if (ended_ || !loaded()) return;
  FillSetupLists();

  plat::DateTime now = platform().clock.localNow();
  UTC_2.setCaption("Local " + shell::localTimeText(now));
  LTDate.setCaption("Local " + shell::shortDateText(now));
  Label21.setCaption(
      "Only the <Enter> and <Space> keys are used to accept logging "
      "inputs. Duping and multiplier functions will not be done if "
      "the <Tab> key is used. You need a way to move around the "
      "logger without the mouse. Use the <Tab> key to move between fields.");
  platform().doEvents();
}

void frmSetup::LoadPersonalData() {
  auto& s = app.st.StationSetup;
  auto path = app.dataFile(shell::kStationFileName);
  files::touch(path);

  // The boxes take their slots; each change handler writes its slot back in
  // the box's own form.
  auto fillBoxes = [&] {
    plat::ComboBox* boxes[] = {&Combo4,  &Combo3,  &Combo5,  &Combo6,  &ClubAff, &Grid,    &Section,
                               &County,  &Zone1,   &uRState, &Class,   &Combo10, &Combo11, &Combo12,
                               &Country, &YearLic, &Power,   &CQZone,  &Combo1};
    for (int i = 0; i < 19; ++i) boxes[i]->setText(s[i + 1]);
  };

  if (files::size(path) == 0) {
    shell::applyNewStationData(s);
    shell::WritePersonalData(app);
    // The boxes show what was stored, not their design texts.
    fillBoxes();
    DateFormat.setText(s[22]);
    Favorite.setText(s[21]);
    UTCOff.setCaption("UTC Offset " + s[20] + " hrs.");
    return;
  }
  std::vector<std::string> items;
  if (files::tryReadItems(path, items) == files::ReadResult::Failed)
    app.msgBox(" The station file " + path.string() + " cannot be read.\n Check the fields before you continue:"
               " \"Continue\" writes them to that file.",
               plat::mb::Exclamation);
  shell::readStationItems(items, s);

  // The stored offset against the PC's time zone.
  auto& clock = platform().clock;
  int localHour = clock.localNow().hour;
  int utcHour = static_cast<int>(text::val(GetUTCTime().substr(0, 2)));
  int diff = utcHour - localHour;
  if (diff < -12) diff += 24;
  if (diff > 12) diff -= 24;
  double stored = text::val(s[20]);
  if (stored != diff) {
    std::string storedText = text::formatNumber(stored == 0 ? 0.0 : stored);
    std::string d = std::to_string(diff);
    int answer = app.msgBox("The UTC offset in your ini file of [ " + storedText + " hrs ] is different than\n"
                            "the [ " + d + " hrs ] reported by your PC`s Time Zone setup.\n\n"
                            "Click {OK} to change the offset to [ " + d + " hrs ].\n\n"
                            "Or - Click {Cancel} to use your own offset.\n"
                            "Your own offset can only be in 0.5 hour increments.",
                            plat::mb::OKCancel, " Check the UTC Offset...");
    if (answer == plat::mb::OK) s[20] = d;
  } else {
    s[20] = std::to_string(diff);
  }

  fillBoxes();
  int hours = 0, minutes = 0;
  shell::parseUtcOffset(s[20], hours, minutes);
  app.st.UTCOffsetHours = hours;
  app.st.UTCOffsetMinutes = minutes;
  if (s[22].empty()) s[22] = "MMDDYY";
  DateFormat.setText(s[22]);
  if (s[21].empty()) s[21] = "PH";
  Favorite.setText(s[21]);
  UTCOff.setCaption("UTC Offset " + s[20] + " hrs.");

  // The offset window loads hidden and parses the offset; a stored offset it
  // cannot use ends the program through its recovery.
  UTCfrm& utc = app.form<UTCfrm>();
  if (!utc.loaded() || !loaded() || ended_) return;
  utc.Offset.setText(s[20]);

  if (ucase(text::left(s[12], 4)) == "MULT") {
    Label15.setCaption("More Ops");
    Label14.setVisible(true);
    Label15.setVisible(true);
    Combo11.setVisible(true);
    Combo12.setVisible(true);
  }
}

void frmSetup::FillSetupLists() {
  for (const char* c : {"SINGLE-OP LOW", "SINGLE-OP HIGH", "SINGLE-OP", "SINGLE-OP-ASSISTED", "MONO-OPERATOR",
                        "MULTI-ONE", "MULTI-TWO", "MULTI-MULTI", "SCHOOL-CLUB", "SINGLE-OP-QRP-PORTABLE",
                        "MULTI-LIMITED", "MULTI-UNLIMITED", "SCHOOL CLASS-S", "CLUB CLASS-C", "SINGLE-OP CLASS-I",
                        "CHECKLOG", "no ROVERs"})
    Combo10.addItem(c);
  const char* home = std::getenv("HOME");
  for (auto& f : shell::backupFolderChoices(home ? fs::path(home) : fs::path(), shell::removableMediaRoots()))
    Combo1.addItem(f);
  for (const char* c : {"W", "VE", "EA", "DL", "HB", "I", "OK", "SP", "YO", "etc."}) Country.addItem(c);
  for (const char* c : {"MMDDYY", "DDMMYY"}) DateFormat.addItem(c);
}

// ---- timers and labels ----------------------------------------------------------

void frmSetup::Timer1_Timer() { UTC_2.setCaption("Local " + shell::localTimeText(platform().clock.localNow())); }

void frmSetup::Timer2_Timer() {
  Label21.setEnabled(false);
  Timer2.setEnabled(false);
  Timer3.setEnabled(true);
}

void frmSetup::Timer3_Timer() {
  Label21.setEnabled(true);
  Timer3.setEnabled(false);
  Timer2.setEnabled(true);
}

void frmSetup::Timer4_Timer() {
  Label21.setEnabled(true);
  Timer2.setEnabled(false);
  Timer3.setEnabled(false);
}

void frmSetup::ShowUTCWindow() {
  UTCfrm& utc = app.form<UTCfrm>();
  if (!utc.loaded()) return;
  utc.show();
  utc.Timer.setEnabled(true);
}

void frmSetup::Label22_Click() {
  platform().doEvents();
  try {
    if (app.st.ControlOptions[42] != "Default - WinHelp32") {
      platform().system.showHelp(platform().system.programFolder() / "Contests.chm", 15, 10, "Main");
    } else {
      CommonDialog1.helpFile = app.dataFile("CONTESTS.HLP").string();
      CommonDialog1.helpCommand = 3;
      CommonDialog1.showHelp();
    }
  } catch (const std::exception&) {
    // A help viewer that fails is passed over.
  }
  platform().doEvents();
}

void frmSetup::Label35_Click() {
  app.msgBox("Please do not use quotes in your personal data...", plat::mb::Exclamation, " Use no quotes");
}

// ---- leaving the screen ---------------------------------------------------------

std::optional<frmSetup::Refusal> frmSetup::checkStationData() {
  auto& s = app.st.StationSetup;
  if (Combo4.text().empty() || ucase(Combo4.text()) == "URCALL" || Grid.text().empty())
    return Refusal{"Enter Call, Section, Grid etc. !", ""};
  if (trim(Country.text()).empty())
    return Refusal{"Enter your DXCC prefix. It is used to calculate the QSO points !", ""};
  // An unknown prefix would score every QSO and head every file as DX.
  if (!app.mod<lookup::Lookup>().IsKnownOwnPrefix(Country.text()))
    return Refusal{ucase(Country.text()) +
                       " is not a DXCC prefix of the file [ dxcc_pre.dat ].\n"
                       "Enter your DXCC prefix: W, VE, EA, EA8, HB for example.",
                   ""};
  if (text::endsWith(s[12], "HIGH") && s[17] == "A")
    return Refusal{"Your [Op Status] power level HIGH conflicts\nwith your Power/Class setting A=LOW",
                   " Power settings conflict..."};
  if (text::endsWith(s[12], "LOW") && s[17] == "B")
    return Refusal{"Your [Op Status] power level LOW conflicts\nwith your Power/Class setting B=HIGH",
                   " Power settings conflict..."};
  std::string name = trim(s[2]);
  if (!name.empty() && name.find(' ') == std::string::npos)
    return Refusal{"Enter a <Space> after your first name.\nTovrik gets your first name from this field.",
                   " " + s[2]};
  if (trim(Zone1.text()).empty() || trim(CQZone.text()).empty())
    return Refusal{"Enter your Zones. They are used to calculate the QSO points !", ""};
  std::string folder = ucase(app.st.DataFolder.string());
  std::string backup = ucase(s[19]);
  if (backup == folder || (!backup.empty() && backup.substr(0, backup.size() - 1) == folder))
    return Refusal{"Cannot save the backup file to the logging folder!", "", true};
  return std::nullopt;
}

bool frmSetup::testBackupFolder() {
  const std::string& folder = app.st.StationSetup[19];
  if (folder == "OFF") return true;
  fs::path dir(folder);
  if (dir.is_relative()) dir = app.st.DataFolder / dir;
  if (files::writeTextAtomic(dir / "test.fle", "")) return true;
  app.beep();
  if (shell::removableMediumAbsent(folder, shell::removableMediaRoots()))
    app.msgBox("Insert diskette in drive " + folder +
                   "\n\nor change to a valid drive\\path.\n\nIf not saving a back-up, select OFF.",
               plat::mb::Exclamation);
  else
    app.msgBox("Drive\\Path is:  " + folder +
                   "  ?\n\nMake sure the drive\\path is correct.\n\nIf not saving a back-up, select OFF.",
               plat::mb::Exclamation);
  return false;
}

void frmSetup::cmdDone_Click() {
  auto& s = app.st.StationSetup;
  if (UTCfrm* utc = app.formIfLoaded<UTCfrm>()) utc->unload();

  if (auto refusal = checkStationData()) {
    app.msgBox(refusal->message, plat::mb::Exclamation, refusal->title);
    if (refusal->backupToOff) {
      Combo1.setText("OFF");
      s[19] = "OFF";
      platform().doEvents();
    }
    return;
  }
  // A back-up folder left empty means no back-up copy.
  if (trim(s[19]).empty()) {
    s[19] = "OFF";
    Combo1.setText("OFF");
  }

  // The first touch of the main window loads it, its whole start-up included.
  MainForm& main = app.main();
  main.mBUFile.setCaption("BU file path: " + s[19]);

  shell::WritePersonalData(app);
  if (!testBackupFolder()) return;

  app.st.WorkFields[12] = "continue";
  Timer1.setEnabled(false);
  unload();
  app.main().show();
}

void frmSetup::cmdQuit_Click() {
  shell::WritePersonalData(app);
  unload();
}

void frmSetup::Form_QueryUnload(int& cancel, plat::UnloadMode mode) {
  if (ended_) return;  // the program has already ended
  auto& settings = platform().settings;
  settings.save("Tovrik", "Setup", "PositionTop", std::to_string(top()));
  settings.save("Tovrik", "Setup", "PositionLeft", std::to_string(left()));
  if (app.st.WorkFields[12] != "continue") endProgram();
}

}  // namespace tov
