// The QSO summary by band and mode (shown or printed) and the CW keyer's
// set-up page.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/entry/entry.h"
#include "logger/keyers/keyer_forms.h"
#include "logger/keyers/keyers.h"
#include "logger/mainform/mainform.h"
#include "logger/printing/printing.h"
#include "logger/scoring/power_class.h"
#include "logger/scoring/scoring.h"
#include "logger/scoring/tallies.h"
#include "logger/writers/columns.h"
#include "platform/dates.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::printing {

using namespace tov::text;

namespace {

// The counts of one band: all QSOs, CW, PH, RTY, PSK and DIG.
struct BandCount {
  int total = 0, cw = 0, ph = 0, rty = 0, psk = 0, dig = 0;
};

std::string count(int n) { return std::to_string(n); }
std::string fill(std::size_t width, const std::string& after) {
  return std::string(width > after.size() ? width - after.size() : 0, ' ');
}

// The row of a band: the counts at offsets 8, 19, 30 and 43 of Field Day,
// or 8, 19, 30, 41 and 54 of the PA QSO party.
std::string rowText(const std::string& band, const BandCount& c, bool pa) {
  std::string r = band + fill(8, band) + count(c.cw) + fill(11, count(c.cw)) + count(c.ph) + fill(11, count(c.ph));
  if (pa) r += count(c.rty) + fill(11, count(c.rty)) + count(c.psk) + fill(13, count(c.psk)) + count(c.total);
  else r += count(c.dig) + fill(13, count(c.dig)) + count(c.total);
  return r;
}

}  // namespace

namespace {

// Counts the QSOs of bands 1 to 18 present in the log, by the exact band
// name and the five counted modes.
std::array<BandCount, 19> countBands(App& app) {
  std::array<BandCount, 19> counts{};
  const State& st = app.st;
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  for (int b = 1; b <= 18; ++b) {
    if (present[b] != 1) continue;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string& l = st.LogLines[i];
      if (trim(mid(l, 1, 5)) != st.BandNames[b]) continue;
      BandCount& c = counts[static_cast<std::size_t>(b)];
      ++c.total;
      const std::string mode = trim(mid(l, 7, 3));
      if (mode == "CW") ++c.cw;
      else if (mode == "PH") ++c.ph;
      else if (mode == "RTY") ++c.rty;
      else if (mode == "PSK") ++c.psk;
      else if (mode == "DIG") ++c.dig;
    }
  }
  return counts;
}

}  // namespace

void Printing::showQsoSummary() {
  Hourglass busy(app);
  markBandsUsed();
  const auto counts = countBands(app);
  const State& st = app.st;
  const bool pa = st.ContestNumber == "06";
  plat::ListBox& list = app.main().List1;
  list.clear();
  list.setForeColor(plat::colour::black);
  list.move(1440, 480, 7572, 1760);
  list.setVisible(true);
  list.addItem(" QSO Summary for " + st.ContestName);
  list.addItem("");
  list.addItem(pa ? " Band  CW QSOs    PH QSOs    RTTY Qs     PSK Qs     Total Qs"
                  : " Band  CW QSOs    PH QSOs    DIG QSOs    Total Qs");
  list.addItem(" " + std::string(pa ? 60 : 48, '-'));
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  for (int b = 1; b <= 18; ++b)
    if (present[b] == 1) list.addItem(" " + rowText(st.BandNames[b], counts[static_cast<std::size_t>(b)], pa));
  list.addItem("");
  list.addItem("     Click to close...");
}

void Printing::printQsoSummary() {
  Hourglass busy(app);
  const State& st = app.st;
  SetPrinterFont();
  printer.print({Tab(5), "QSO Summary for " + st.ContestName});
  printer.print({});
  markBandsUsed();
  const auto counts = countBands(app);
  if (st.ContestNumber == "01" || st.ContestNumber == "109") {
    printer.print({Tab(5), "Band  CW QSOs    PH QSOs    DIG QSOs    Total Qs"});
    printer.print({Tab(5), std::string(48, '-')});
    const auto& present = app.mod<entry::Entry>().BandsPresent;
    for (int b = 1; b <= 18; ++b)
      if (present[b] == 1)
        printer.print({Tab(5), rowText(st.BandNames[b], counts[static_cast<std::size_t>(b)], false)});
  }
  printer.endDoc();
}

void Printing::printCwSetup() {
  const State& st = app.st;
  keyers::Keyers& k = app.mod<keyers::Keyers>();
  CWSetup& setup = app.form<CWSetup>();
  // A line that fails is skipped; the page goes on to its end.
  auto line = [&](std::initializer_list<Item> items) {
    try {
      std::vector<Item> v{Tab(5)};
      v.insert(v.end(), items.begin(), items.end());
      printer.print(v);
    } catch (...) {
    }
  };
  try {
    SetPrinterFont();
  } catch (...) {
  }
  line({"CW Setup for file: " + st.KeyerFileName});
  line({});
  for (int f = 1; f <= 3; ++f) {
    const std::string key = "<F" + std::to_string(f) + ">";
    const std::string& text = k.message(f);
    line({key + " message: " + text});
    const bool serial = ucase(text).find("[SN]") != std::string::npos;
    line({key + (serial ? " message sent with incrementing serial #." : " message sent normally.")});
  }
  if (!trim(k.CwMessageF4).empty()) line({"<F4> message: " + k.CwMessageF4});
  if (!trim(k.CwMessageF5).empty()) {
    line({"<F5> message: " + k.CwMessageF5});
    if (k.RepeatDelaySeconds != 0) {
      if (setup.Repeat.value() == 1) line({"<F5> is repeated after a RX pause for", k.RepeatDelaySeconds, "sec."});
      else line({"<F5> is sent without repeating."});
    }
  }
  if (!trim(k.CwMessageF6).empty()) line({"<F6> message: " + k.CwMessageF6});
  if (!trim(k.CwMessageF7).empty()) {
    line({"<F7> message: " + k.CwMessageF7});
    if (setup.Check3D1.value() == 1) line({"<F7> sent in the beacon mode, with a", k.BeaconIdSeconds, "sec. keydown."});
  }
  if (k.CwPttOn != 0) {
    line({});
    line({"The transceiver`s PTT line is controlled."});
  }
  line({"Speed:", k.CwSpeed, "wpm"});
  const int port = st.KeyingPort;
  if (port == 5) line({"Other interface Com Port: " + st.ControlOptions[19]});
  else if (port == 6) line({"LPT Port: 1"});
  else if (port == 7) line({"K1EL WinKeyer on Com Port: " + st.ControlOptions[43]});
  else if (port <= 4) line({"Real Com Port: ", port});
  line({"Weight:", k.CwWeight});
  line({"Burst speed: " + st.ControlOptions[18] + "wpm"});
  try {
    printer.endDoc();
  } catch (...) {
  }
}

}  // namespace tov::printing

namespace tov::printing {

namespace {

constexpr ContestSet kNoPrintout = "07 11 72 148";
constexpr ContestSet kByBand = "05 12 13 15 52 70 79 84 110 112 137 157 183 189";

// A character at a column of the line; a column past its end holds no mark.
bool marked(const std::string& l, int col) {
  return static_cast<std::size_t>(col) <= l.size() && l[static_cast<std::size_t>(col - 1)] != ' ';
}

}  // namespace

void Printing::printMultipliers() {
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (kNoPrintout.has(cn)) return;
  if (cn == "14" || cn == "176") {
    try {
      PrintMults();
    } catch (...) {
      // The rest of the list is skipped; the pointer is back to normal.
    }
    return;
  }

  Hourglass busy(app);
  // Every step is guarded: a failing one is skipped and the printout goes on.
  auto step = [](const auto& f) {
    try {
      f();
    } catch (...) {
    }
  };
  step([&] { SetPrinterFont(); });
  const bool ja = st.StationSetup[15] == "JA";
  step([&] {
    std::vector<Item> head{Tab(5), st.ContestName, Tab(46), st.StationSetup[1]};
    if (cn == "15" || cn == "183" || cn == "189" || (cn == "157" && !ja)) {
      head.insert(head.end(), {Tab(58), "Zone: " + st.StationSetup[18]});
    } else if (cn == "157") {
      head.insert(head.end(), {Tab(56), "Prefecture: " + st.StationSetup[7]});
    } else {
      head.insert(head.end(), {Tab(58), "Section = " + st.StationSetup[7]});
    }
    printer.print(head);
  });

  long total = 0;
  bool dxMark = false;
  // The row of twelve is the printout's own buffer.
  std::vector<std::string> row;
  auto printRow = [&] {
    std::vector<Item> items;
    for (std::size_t c = 0; c < row.size(); ++c) {
      items.push_back(Tab(static_cast<int>(5 + 6 * c)));
      items.push_back(row[c]);
    }
    row.clear();
    step([&] { printer.print(items); });
  };
  auto add = [&](const std::string& entry) {
    if (row.size() == 12) printRow();
    row.push_back(entry);
    ++total;
    if (!entry.empty() && entry.back() == '!') dxMark = true;
  };
  auto heading = [&](const std::string& text) {
    step([&] {
      printer.print({});
      printer.print({});
      printer.print({Tab(5), text});
      printer.print({});
    });
  };
  auto modeOf = [](const std::string& l) { return trim(mid(l, 7, 3)); };
  bool cw = false, ph = false;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string mode = modeOf(st.LogLines[i]);
    cw = cw || mode == "CW";
    ph = ph || mode == "PH";
  }
  auto closing = [&](const char* dxNote, bool note) {
    step([&] {
      printer.print({});
      printer.print({Tab(5), "Total: ", total});
      printer.print({});
      if (dxMark && note) printer.print({Tab(5), dxNote});
      if (cn == "39") {
        printer.print({});
        printer.print({Tab(5), "*mults are ARI provinces, others are DXCC."});
      }
      if (cn == "98") {
        printer.print({});
        printer.print({Tab(5), "*mults are Portuguese districts, others are DXCC."});
      }
    });
    step([&] { printer.endDoc(); });
    busy.release();
    app.p.doEvents();
  };

  if (cn == "01" || cn == "109") {
    fieldDayBlock();
    step([&] { printer.endDoc(); });
    busy.release();
    app.p.doEvents();
    return;
  }

  if (cn == "135") {
    // The locators and departments, printed and written to the ".mlt" file.
    writers::StringSink fileText;
    writers::Out file(fileText, writers::ColumnRule::Plain);
    auto printRow135 = [&] {
      for (std::size_t c = 0; c < row.size(); ++c) file.at(static_cast<int>(5 + 6 * c), row[c]);
      file.end();
      printRow();
    };
    auto add135 = [&](const std::string& entry) {
      if (row.size() == 12) printRow135();
      row.push_back(entry);
      ++total;
    };
    auto section = [&](const char* title) {
      step([&] {
        printer.print({});
        printer.print({Tab(5), title});
        printer.print({});
      });
      file.end();
      file.at(5, title).end();
      file.end();
    };
    auto finishRow = [&] {
      if (row.empty()) return;
      printRow135();
      step([&] { printer.print({}); });
      file.end();
    };
    file.at(5, st.ContestName).at(40, st.StationSetup[1]).at(52, left(st.StationSetup[6], 4)).at(58, "Dist = ").end();
    step([&] { printer.print({}); });
    section("Locator Mults.");
    for (int i = 3; i <= st.LastLogLine; ++i)
      if (marked(st.LogLines[i], 65)) add135(mid(st.LogLines[i], 58, 4));
    finishRow();
    section("Department Mults.");
    std::set<std::string> departments;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string& l = st.LogLines[i];
      if (!marked(l, 80)) continue;
      const std::string d = trim(mid(l, 80, 3));
      if (!d.empty() && departments.insert(d).second) add135(d);
    }
    finishRow();
    file.end();
    file.at(5, "Total: ").num(total).end();
    const std::string name = st.StationSetup[1] + ".mlt";
    if (files::writeTextAtomic(app.dataFile(name), fileText.text))
      app.msgBox("The file [ " + name + " ] was written.", plat::mb::Information, " MULT file written.");
    else
      app.msgBox("The file [ " + name + " ] could not be written.", plat::mb::Exclamation, " MULT file not written.");
    closing("", false);
    return;
  }

  if (!kByBand.has(cn)) {
    const int width = cn == "71" ? 4 : 6;
    if (cw) {
      heading(cn == "06" ? "Multipliers" : "CW Mults.");
      for (int i = 3; i <= st.LastLogLine; ++i) {
        const std::string& l = st.LogLines[i];
        if (marked(l, 65) && modeOf(l) == "CW") add(trim(mid(l, 58, width)));
        if (cn == "06") {
          const std::string region = trim(mid(l, 78, 3));
          if (region == "EPA" || region == "WPA") add(region);
        }
      }
      if (!row.empty()) printRow();
    }
    if (ph) {
      if (cn != "06") heading("PH Mults.");
      for (int i = 3; i <= st.LastLogLine; ++i) {
        const std::string& l = st.LogLines[i];
        if (marked(l, 65) && modeOf(l) == "PH") add(trim(mid(l, 58, width)));
      }
      if (!row.empty()) printRow();
    }
    if (cw || ph) closing("Mult! = DX, not to be confused with a state or RAC mult.", true);
    else step([&] { printer.endDoc(); });  // the next printout starts a document of its own
    return;
  }

  markBandsUsed();
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  const bool is189 = cn == "189";
  const bool areas = cn == "112" || cn == "137";
  std::set<std::string> remembered;  // contest 189: each value once in the log
  auto bandPass = [&](bool cwPass) {
    for (int b = 1; b <= 23; ++b) {
      if (present[b] != 1) continue;
      const std::string& name = st.BandNames[b];
      step([&] { printer.print({Tab(8), name}); });
      for (int i = 3; i <= st.LastLogLine; ++i) {
        const std::string& l = st.LogLines[i];
        if (trim(mid(l, 1, 5)) != name) continue;
        const std::string mode = modeOf(l);
        if (cwPass) {
          if (marked(l, 65) && mode == (is189 ? "RTY" : "CW"))
            add(areas ? trim(mid(l, 65, 5)) : trim(mid(l, 58, 6)));
          if ((cn == "15" || cn == "79" || cn == "110" || cn == "157" || cn == "183") && marked(l, 76) && mode == "CW")
            add(trim(mid(l, 76, 4)));
          if (is189 && mode == "RTY") {
            const std::string v = trim(mid(l, 76, 4));
            if (!v.empty() && remembered.insert(v).second) add(v);
          }
        } else {
          if (marked(l, 65) && mode == "PH") add(trim(mid(l, 58, 6)));
          if ((cn == "15" || cn == "79" || cn == "157" || cn == "183") && marked(l, 76) && mode == "PH")
            add(trim(mid(l, 76, 4)));
        }
      }
      if (!row.empty()) {
        printRow();
        step([&] { printer.print({}); });
      }
    }
  };
  if (is189 || cw) {
    heading(is189 ? "RTTY Mults." : areas ? "Areas" : "CW Mults.");
    bandPass(true);
  }
  if (ph) {
    heading("PH Mults.");
    bandPass(false);
  }
  static constexpr ContestSet kNoBandNote = "12 15 79 157 183";
  if (is189 || cw || ph) closing("Mult! = DX, not to be confused with a State or RAC mult.", !kNoBandNote.has(cn));
  else step([&] { printer.endDoc(); });
}

void Printing::fieldDayBlock() {
  State& st = app.st;
  scoring::FieldDayBonus bonus;
  try {
    bonus = scoring::loadFieldDayBonus(app.dataFile("FD_bonus.ini"));
  } catch (...) {
  }
  const auto& it = bonus.items;
  if (bonus.present) st.PowerMultiplier = static_cast<float>(val(it[1]));
  auto label = [&](const char* text, const std::string& value) {
    try {
      printer.print({Tab(5), std::string(text) + value});
    } catch (...) {
    }
  };
  try {
    printer.print({});
    printer.print({Tab(5), "Multiplier and Bonus points"});
    printer.print({});
    printer.print({Tab(5), "Power level Multiplier: ", scoring::scoreFactor(st)});
  } catch (...) {
  }
  label("GOTA Station (400 QSOs): ", it[13]);
  label("100% Emergency Power: ", it[2]);
  label("Message Origination to SM/SEC: ", it[6]);
  label("Received W1AW Bulletin: ", it[9]);
  label("Message Handling: ", it[7]);
  label("Alternate Power: ", it[5]);
  label("Satellite QSO(s): ", it[8]);
  label("Media Publicity: ", it[4]);
  label("Location in public place: ", it[3]);
  label("Public Information Table: ", it[10]);
  label("Educational Activity: ", it[11]);
  try {
    if (isNumeric(it[12])) printer.print({Tab(5), "Site Visitation: ", val(it[12])});
    else printer.print({Tab(5), "Site Visitation: " + it[12]});
    printer.print({});
    printer.print({Tab(5), "Proof attached"});
  } catch (...) {
  }
}

void Printing::PrintMults() {
  Hourglass busy(app);
  const State& st = app.st;
  SetPrinterFont();
  printer.print({Tab(5), st.ContestName, Tab(46), st.StationSetup[1], Tab(58), "Section = " + st.StationSetup[7]});
  printer.print({});
  printer.print({});
  printer.print({Tab(5), "Prefix Mults."});
  printer.print({});
  std::vector<std::string> prefixes;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string& l = st.LogLines[i];
    // A column past the end of the line holds no mark.
    if (l.size() >= 67 && l[66] != ' ') prefixes.push_back(trim(mid(l, 67, 3)));
  }
  std::sort(prefixes.begin(), prefixes.end());
  const long count = static_cast<long>(prefixes.size());
  printer.print({});
  const long rows = count / 10 + 1;
  for (long r = 0; r < rows; ++r) {
    std::vector<Item> items;
    for (long c = 0; c < 10; ++c) {
      const long n = r + c * rows;
      if (n < count) {
        items.push_back(Tab(static_cast<int>(5 + 6 * c)));
        items.push_back(prefixes[static_cast<std::size_t>(n)]);
      }
    }
    printer.print(items);
  }
  printer.print({});
  printer.print({});
  printer.print({Tab(5), "Total: ", count});
  printer.endDoc();
}

}  // namespace tov::printing

namespace tov::printing {

namespace {

// Two columns of one printed line: the left text in columns 1 to 34 (28 on
// the bonus page), the right one from the next column on. A line with no
// right text ends with the left one.
std::string twoColumns(const std::string& leftText, std::size_t width, const std::string& rightText) {
  if (rightText.empty()) return leftText;
  std::string l = leftText;
  if (l.size() < width) l.resize(width, ' ');
  return l + rightText;
}

}  // namespace

void Printing::printFieldDaySummary() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (cn != "01" && cn != "109") return;
  // The claimed score the window shows: the points as the score reads them
  // times the power factor, plus every bonus of the bonus file.
  st.ClaimedScore = "0";
  for (int i = 0; i <= 23; ++i) st.BandQSOs[static_cast<std::size_t>(i)] = st.BandMults[static_cast<std::size_t>(i)] = 0;
  const scoring::PointsField field = scoring::pointsField(cn);
  double points = 0;
  for (int i = 3; i <= st.LastLogLine; ++i) points += scoring::fieldNumber(mid(st.LogLines[i], field.col, field.width));
  try {
    st.ClaimedScore = std::to_string(scoring::fieldDayScore(app, points));
  } catch (...) {
    // An unreadable bonus file leaves the score at 0, as the window's does.
  }

  const int answer = app.msgBox(
      "The form will be printed, but not filled out. This form\r\n"
      "is for field stations that need a completed form.\r\n\r\n"
      "Do {Log}{Write More Files Menu}{Write Summary} to get\r\n"
      "some detail that will help fill out the summary form.\r\n\r\n"
      "    Do you want to print this form anyway?",
      plat::mb::YesNo | plat::mb::DefaultButton2, " This only writes the form...");
  if (answer != plat::mb::Yes) return;
  app.p.doEvents();
  Hourglass busy(app);
  try {
    fieldDayForm();
  } catch (...) {
    // What was printed stays in the open document.
  }
}

void Printing::fieldDayForm() {
  const State& st = app.st;
  const bool arrl = st.ContestNumber == "01";
  const auto& s = st.StationSetup;
  SetPrinterFont();
  auto out = [&](const std::string& text) { printer.print({text}); };
  auto blank = [&] { printer.print({}); };

  // ---- page 1
  blank();
  if (arrl) {
    out(std::string(27, ' ') + "ARRL Field Day");
    blank();
  } else {
    out(std::string(10, ' ') + st.ContestName);
  }
  out("1. Field Day Call Used:  " + s[1]);
  blank();
  out("2. Club or group name:   " + s[5]);
  blank();
  out("3. Field Day location:   " + s[7] + "  " + std::string(32, '_'));
  blank();
  out("4. Set-up began before        5. Number of people     6. Transmitters in");
  out("   1800 UTC Saturday?            participating:          simultaneous");
  out("   Yes __  No __                 ______                  operation: ______");
  blank();
  out("7. ARRL/Canadian Section:  " + s[7]);
  blank();
  out("8. Entry Class (check one only)");
  blank();
  static const char* kClasses[26] = {
      "A __ Club or non-club group",   "     (3 or more operators)",  "B __ Non-club portable",
      "     1 op ___   2 op ___",      "     List operators:",        "     ____________________",
      "     ____________________",     "     ____________________",   "C __ Mobile",
      "D __ Home station,",            "     commercial power",       "E __ Home station,",
      "     emergency power",          "",                            "9. Power Source (check)",
      "   __ Generator",               "   __ Battery",                "   __ Commercial mains",
      "   __ Other: __________",       "",                            "10. Call of the Novice/Tech",
      "    station (2A and up):",      "    ____________",             "",
      "",                              ""};
  // The band table and the totals box span columns 35 to 75.
  const std::string rule = "+------+----------+----------+----------+";
  std::vector<std::string> table{"11.", rule, "|BAND  |    CW    | DIGITAL  |  PHONE   |",
                                 "|      |QSOs|PWR  |QSOs|PWR  |QSOs|PWR  |", "|      |    |OUT  |    |OUT  |    |OUT  |",
                                 rule};
  for (const char* band : {"160", " 80", " 40", " 20", " 15", " 10", "  6", "  2", "OTHER", "OTHER"}) {
    std::string name = band;
    name.resize(6, ' ');
    table.push_back("|" + name + "|    |     |    |     |    |     |");
    table.push_back(rule);
  }
  for (std::size_t i = 0; i < 26; ++i) out(twoColumns(kClasses[i], 34, table[i]));
  out("12. Total");
  static const char* kScore[12] = {"CW QSOs      ____ x 2 = ______", "Digital QSOs ____ x 2 = ______",
                                   "Phone QSOs   ____ x 1 = ______", "Total QSO points      = ______",
                                   "",                                "13. Total QSO points   ______",
                                   "    x power multiplier ____",     "    (5 W or less x5,",
                                   "     150 W or less x2,",          "     over 150 W x1)",
                                   "    = claimed score less",        "      bonus points:    ______"};
  const std::string box = "+----+-------+----+-------+----+--------+";
  const std::vector<std::string> totals{box, "|    |CW     |    |DIG    |    |PHONE   |", box,
                                        "|    |Nov CW |    |Nov DIG|    |Nov PH  |", box,
                                        "|    |Tot CW |    |Tot DIG|    |Tot PH  |", box, "", "", "", "", ""};
  for (std::size_t i = 0; i < 12; ++i) out(twoColumns(kScore[i], 34, totals[i]));
  printer.newPage();

  // ---- page 2
  blank();
  static const char* kNote[12] = {"14. Bonus Points", "Proof is required for", "every bonus claimed.",
                                  "Bonus points are added", "at ARRL headquarters.", "", "", "", "", "", "", ""};
  static const char* kBoxes[12][2] = {{"__ 100% emergency power", "__ W1AW Field Day message"},
                                      {"", ""},
                                      {"__ Media publicity", "__ Messages relayed (___)"},
                                      {"__ Public location", "__ GOTA station"},
                                      {"", ""},
                                      {"__ Information booth", "__ Satellite QSO"},
                                      {"__ Message to SM/SEC", "__ Natural power"},
                                      {"", ""},
                                      {"__ Educational activity", "__ Other: ________"},
                                      {"", ""},
                                      {"", ""},
                                      {"", ""}};
  for (std::size_t i = 0; i < 12; ++i) {
    std::string right = kBoxes[i][0];
    if (*kBoxes[i][1]) right = twoColumns(right, 26, kBoxes[i][1]);
    out(twoColumns(kNote[i], 28, right));
  }
  blank();
  blank();
  out("15.  I have observed all competition rules as well as all regulations for");
  out("     amateur radio in my country. My report is correct and true to the best");
  out("     of my knowledge. I agree to be bound by the decisions of the");
  out(arrl ? "    ARRL Awards Committee." : "    QRP ARCI Awards Committee.");
  blank();
  out("Date  " + dates::format(app.p.clock.localNow(), "mm-dd-yyyy") + "  Signature _________________________  Call  " + s[1]);
  out(std::string(28, ' ') + "(chairman or club President)");
  blank();
  out("16.  Full mailing address (please print)");
  blank();
  blank();
  for (int slot : {2, 3, 4}) out(std::string(16, ' ') + s[static_cast<std::size_t>(slot)]);
  blank();
  out("    E-Mail Adr: ___________________________");
  printer.endDoc();
}

}  // namespace tov::printing
