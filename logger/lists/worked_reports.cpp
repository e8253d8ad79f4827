// The worked reports of the general log and of county hunting, to view in
// `List1` or to print: the QSL-confirmed states (in log order or per band)
// and the distinct counties (per band, over all bands, QSL received).
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/lists/lists.h"
#include "logger/mainform/mainform.h"
#include "logger/printing/printing.h"
#include "logger/scoring/scoring.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::lists {

namespace {

using logline::col;
using text::trim;

constexpr const char* kClickToClose = "       Click text to close...";

// The confirmed-states run: the items of "states.dat" read once, the mode
// counts, and the lines in both forms.
struct Confirmed {
  App& app;
  bool print;
  std::vector<std::string> items;
  bool itemsRead = false, failed = false;
  int cw = 0, ph = 0, rty = 0;

  bool loadItems() {
    if (itemsRead) return !failed;
    itemsRead = true;
    std::vector<std::string> lines;
    if (files::tryReadLines(app.dataFile("states.dat"), lines) != files::ReadResult::Ok) return !(failed = true);
    for (const auto& l : lines)
      for (auto& it : files::splitItems(l)) items.push_back(std::move(it));
    return true;
  }
  // Lists a confirmed QSO under its state; false when the list file fails.
  bool qso(const std::string& l, bool& listed) {
    if (trim(col(l, 76, 1)) != "Y") return true;
    if (!loadItems()) return false;
    const std::string state = trim(col(l, 58, 2));
    if (col(l, 60, 1) == "!") return true;
    for (const std::string& it : items) {
      if (it.substr(0, 2) != state) continue;
      const std::string name = it.size() > 2 ? it.substr(2) : std::string();
      if (print)
        app.mod<printing::Printing>().printer.print(
            {" " + col(l, 1, 5) + " " + col(l, 7, 3) + "   " + col(l, 27, 12) + name});
      app.main().List1.addItem(" " + col(l, 1, 5) + col(l, 7, 3) + " " + col(l, 27, 12) + name);
      const std::string mode = trim(col(l, 7, 3));
      if (mode == "CW") ++cw;
      else if (mode == "PH" || mode == "SSB") ++ph;
      else if (mode == "RTY") ++rty;
      listed = true;
      return true;
    }
    return true;
  }
  std::string totals() const {
    if (cw > 0 && ph > 0) return "  Total CW = " + std::to_string(cw) + "       Total PH = " + std::to_string(ph);
    if (cw > 0) return "  Total CW = " + std::to_string(cw);
    if (ph > 0) return "  Total PH = " + std::to_string(ph);
    if (rty > 0) return "  Total RTTY = " + std::to_string(rty);
    return "  0 States";
  }
};

void prepareList1(MainForm& m, int left, int top, int width, bool black) {
  if (black) m.List1.setForeColor(plat::colour::black);
  m.List1.setLeft(left);
  m.List1.setTop(top);
  m.List1.setWidth(width);
  m.List1.setHeight(1760);
  m.List1.clear();
}

}  // namespace

namespace {

// The sections that fold into a state, tested in this order.
struct Fold {
  const char* state;
  std::vector<std::string> sections;
};
const Fold kFolds[] = {
    {"NJ", {"NNJ", "SNJ"}},
    {"MA", {"EMA", "WMA"}},
    {"NY", {"ENY", "WNY", "NLI"}},
    {"PA", {"EPA", "WPA"}},
    {"WA", {"EWA", "WWA"}},
    {"FL", {"SFL", "NFL", "WCF"}},
    {"CA", {"SF", "SV", "LAX", "SCV", "SDG", "SJV", "SB", "EB", "ORG"}},
    {"TX", {"STX", "NTX", "WTX"}},
    {"MD", {"MDC"}},
    {"HI", {"PAC"}},
};

}  // namespace

void Lists::ListSectionsWorked(bool print) {
  MainForm& m = app.main();
  const State& st = app.st;
  auto& pr = app.mod<printing::Printing>();
  using printing::Tab;
  if (!print) m.List1.setVisible(true);
  printing::Hourglass busy(app);
  prepareList1(m, 1440, 480, 6732, true);
  m.List1.addItem("  States worked " + st.ContestName);
  m.List1.addItem("");
  if (print) {
    pr.SetPrinterFont();
    pr.printer.print({Tab(5), "States worked " + st.ContestName});
    pr.printer.print({});
  }
  std::vector<std::string> states;
  if (files::tryReadLines(app.dataFile("states.dat"), states) != files::ReadResult::Ok) {
    if (print) pr.printer.endDoc();
    return;
  }
  bool used[std::size(kFolds)] = {};
  int cw = 0, ph = 0;
  for (const std::string& s : states) {
    const std::string code = trim(s.substr(0, std::min<std::size_t>(2, s.size())));
    const std::string name = s.size() > 2 ? s.substr(2) : std::string();
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
      // A line that ends before the mark column carries no mark.
      if (!markAt(l, 65)) continue;
      std::string section = trim(col(l, 58, 4));
      for (std::size_t r = 0; r < std::size(kFolds); ++r) {
        const auto& f = kFolds[r].sections;
        if (std::find(f.begin(), f.end(), section) == f.end()) continue;
        if (!used[r]) {
          section = kFolds[r].state;
          if (section == code) used[r] = true;
        }
        break;
      }
      if (section != code) continue;
      if (print) pr.printer.print({Tab(5), col(l, 1, 5) + col(l, 7, 3) + " " + col(l, 27, 12) + name});
      m.List1.addItem(" " + col(l, 1, 5) + col(l, 7, 3) + " " + col(l, 27, 12) + name);
      const std::string mode = trim(col(l, 7, 3));
      if (mode == "CW") ++cw;
      if (mode == "PH" || mode == "SSB") ++ph;
    }
  }
  std::string total, tail;
  if (cw && ph) {
    total = " Total CW = " + std::to_string(cw) + "      Total PH = " + std::to_string(ph);
    tail = "    Click text to close...";
  } else if (cw) {
    total = " Total CW = " + std::to_string(cw);
    tail = "     Click text to close...";
  } else if (ph) {
    total = " Total PH = " + std::to_string(ph);
    tail = "     Click text to close...";
  }
  if (print) {
    pr.printer.print({});
    if (!total.empty()) pr.printer.print({Tab(5), total});
    pr.printer.endDoc();
  }
  m.List1.addItem("");
  if (!total.empty()) m.List1.addItem(total + tail);
}

void Lists::ListStatesConfirmed(bool print) { statesConfirmed(print, false); }
void Lists::ListStatesConfirmedBand(bool print) { statesConfirmed(print, true); }

void Lists::statesConfirmed(bool print, bool perBand) {
  MainForm& m = app.main();
  const State& st = app.st;
  auto& pr = app.mod<printing::Printing>();
  if (!print) m.List1.setVisible(true);
  printing::Hourglass busy(app);
  prepareList1(m, 1440, 480, 6732, true);
  const std::string heading = "  States confirmed in " + st.LogFileName;
  m.List1.addItem(heading);
  m.List1.addItem("");
  if (print) {
    pr.SetPrinterFont();
    pr.printer.print({heading});
    pr.printer.print({});
  }
  Confirmed run{app, print, {}};
  auto fail = [&] {
    if (print) pr.printer.endDoc();
  };
  if (!perBand) {
    bool listed = false;
    for (int i = 3; i <= st.LastLogLine; ++i)
      if (!run.qso(st.LogLines[static_cast<std::size_t>(i)], listed)) return fail();
  } else {
    for (int b = 1; b <= 20; ++b) {
      const std::string band = trim(st.BandNames[static_cast<std::size_t>(b)]);
      bool listed = false;
      for (int i = 3; i <= st.LastLogLine; ++i) {
        const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
        if (trim(col(l, 1, 5)) != band) continue;
        if (!run.qso(l, listed)) return fail();
      }
      if (listed) {
        m.List1.addItem("");
        if (print) pr.printer.print({});
      }
    }
  }
  if (print) {
    pr.printer.print({});
    pr.printer.print({run.totals()});
    pr.printer.endDoc();
  }
  // The per-band list goes straight from its last band to the totals.
  if (!perBand) m.List1.addItem("");
  m.List1.addItem(run.totals() + kClickToClose);
}

namespace {

using CountyKey = std::pair<std::string, std::string>;
CountyKey countyKey(const std::string& l) { return {trim(col(l, 48, 3)), trim(col(l, 52, 24))}; }

// The line of a county QSO in the all-band view (`lead` one blank) and in
// the printouts (two blanks).
std::string countyLine(const std::string& l, const std::string& lead) {
  return lead + col(l, 1, 5) + " " + col(l, 11, 14) + "  " + col(l, 7, 3) + " " + col(l, 44, 3) + "  " +
         col(l, 27, 12) + col(l, 48, 3) + "  " + col(l, 52, 24) + col(l, 77, 1);
}

}  // namespace

void Lists::ListCountiesByBand(bool print) {
  MainForm& m = app.main();
  const State& st = app.st;
  auto& pr = app.mod<printing::Printing>();
  using printing::Tab;
  if (print) {
    pr.SetPrinterFont();
    pr.printer.print({Tab(3), "Counties per band  -  " + st.ContestName});
    pr.printer.print({});
    pr.printer.print({});
  }
  if (!print) m.List1.setVisible(true);
  printing::Hourglass busy(app);
  prepareList1(m, 400, 100, 8500, true);
  for (int b = 1; b <= 16; ++b) {
    int cw = 0, ph = 0, rty = 0, psk = 0;
    std::set<CountyKey> seen;
    app.mod<scoring::Scoring>().MarkBandsUsed();
    if (app.mod<entry::Entry>().BandsPresent[static_cast<std::size_t>(b)] != 1) continue;
    const std::string band = trim(st.BandNames[static_cast<std::size_t>(b)]);
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
      if (trim(col(l, 1, 5)) != band || !seen.insert(countyKey(l)).second) continue;
      const std::string mode = trim(col(l, 7, 3));
      if (mode == "CW") ++cw;
      else if (mode == "PH") ++ph;
      else if (mode == "RTY") ++rty;
      else if (mode == "PSK") ++psk;
      m.List1.addItem(" " + col(l, 1, 4) + " " + col(l, 7, 3) + " " + col(l, 27, 12) + col(l, 48, 3) + "  " +
                      col(l, 52, 24) + col(l, 77, 1));
      if (print) pr.printer.print({countyLine(l, "  ")});
    }
    if (print) {
      pr.printer.print({});
      if (cw) pr.printer.print({"  Total CW = " + std::to_string(cw)});
      if (ph) pr.printer.print({"  Total PH = " + std::to_string(ph)});
      if (rty) pr.printer.print({"  Total RTY = " + std::to_string(rty)});
      if (psk) pr.printer.print({"  Total PSK = " + std::to_string(psk)});
      pr.printer.print({});
      pr.printer.print({});
    }
    if (cw && ph)
      m.List1.addItem(" Total CW = " + std::to_string(cw) + "       Total PH = " + std::to_string(ph));
    else if (cw)
      m.List1.addItem(" Total CW = " + std::to_string(cw));
    else if (ph)
      m.List1.addItem(" Total PH = " + std::to_string(ph));
    if (rty) m.List1.addItem(" Total RTTY = " + std::to_string(rty));
    if (psk) m.List1.addItem(" Total PSK = " + std::to_string(psk));
    m.List1.addItem("");
  }
  m.List1.addItem("");
  m.List1.addItem(kClickToClose);
  if (print) pr.printer.endDoc();
}

void Lists::ListCountiesTotal(bool print) { countiesTotal(print, false); }
void Lists::ListCountiesQSL(bool print) { countiesTotal(print, true); }

void Lists::countiesTotal(bool print, bool qslOnly) {
  MainForm& m = app.main();
  const State& st = app.st;
  auto& pr = app.mod<printing::Printing>();
  using printing::Tab;
  if (!print) m.List1.setVisible(true);
  printing::Hourglass busy(app);
  prepareList1(m, 400, 100, 8500, false);
  const std::string heading =
      "Total Unique Counties all bands  -  " + st.ContestName + (qslOnly ? "  -  QSL rcvd" : "");
  m.List1.addItem(" " + heading);
  m.List1.addItem("");
  if (print) {
    pr.SetPrinterFont();
    pr.printer.print({Tab(3), heading});
    pr.printer.print({});
    pr.printer.print({});
  }
  std::set<CountyKey> seen;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
    if (trim(col(l, 48, 3)).empty()) continue;
    if (qslOnly && trim(col(l, 77, 1)).empty()) continue;
    if (!seen.insert(countyKey(l)).second) continue;
    if (print) pr.printer.print({countyLine(l, "  ")});
    m.List1.addItem(countyLine(l, " "));
  }
  const std::string total = std::to_string(seen.size());
  if (print) {
    pr.printer.print({});
    pr.printer.print({"  Total = " + total});
    pr.printer.endDoc();
  }
  m.List1.addItem(" ");
  m.List1.addItem("   Total = " + total);
}

}  // namespace tov::lists
