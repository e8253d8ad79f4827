// The states worked report: the list file of the contest against the marked
// QSO lines of the log, every matching QSO under its entry, the mode totals
// and, printed, a second page with each entry worked.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/lists/lists.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/printing/printing.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::lists {

namespace {

using logline::col;
using printing::Item;
using printing::Tab;
using text::trim;

enum class Rule { General, County, GeneralThenCounty, State };
enum class Page2 { Default, None, StatesOnly, Own };

struct Settings {
  const char* file;
  int width, multCol, markCol;
  Rule rule;
  const char* viewHead;
  const char* printHead;
  Page2 page2;
  bool shortCode = false;
};

constexpr const char* kHeadV = "  State/RAC multipliers  ";
constexpr const char* kHeadP = "State/RAC multipliers  ";

struct SettingsRow {
  ContestSet contests;
  Settings s;
};
const SettingsRow kSettings[] = {
    {"06", {"Paqpsecs.dat", 3, 58, 65, Rule::General, "  Sections/RAC multipliers  ", "Sections/RAC multipliers  ",
            Page2::Own}},
    {"03 04", {"sections.dat", 3, 58, 65, Rule::General, kHeadV, kHeadP, Page2::None}},
    // The 10-metre contest reads its own multiplier list: DC and its Canadian
    // areas are multipliers there.
    {"02", {"10m-StatesPlus.dat", 2, 58, 65, Rule::General, kHeadV, kHeadP, Page2::Default}},
    {"100 101 102 103 108 117 146", {"statesp.dat", 2, 58, 65, Rule::General, kHeadV, kHeadP, Page2::Default}},
    {"10", {"statesr.dat", 2, 58, 65, Rule::General, kHeadV, kHeadP, Page2::Default}},
    {"12", {"statesdx.dat", 2, 58, 65, Rule::General, kHeadV, kHeadP, Page2::None}},
    {"16", {"statescq.dat", 3, 58, 65, Rule::General, kHeadV, kHeadP, Page2::Default}},
    {"17", {"statnaqp.dat", 2, 58, 65, Rule::General, kHeadV, kHeadP, Page2::Default}},
    {"62", {"states.dat", 2, 58, 65, Rule::County, "  County/State multipliers  ", "County/State multipliers  ",
            Page2::None}},
    {"175", {"states.dat", 3, 58, 65, Rule::GeneralThenCounty, "  County/State multipliers  ",
             "County/State multipliers  ", Page2::None}},
    {"123 255", {"states.dat", 2, 55, 65, Rule::General, "  States worked ", "States worked ", Page2::Default}},
    {"124", {"states.dat", 2, 58, 65, Rule::General, "  State multipliers  ", kHeadP, Page2::StatesOnly}},
    {"203", {"states.dat", 2, 58, 68, Rule::General, kHeadV, kHeadP, Page2::Default, true}},
    {"204", {"states.dat", 2, 58, 65, Rule::General, kHeadV, kHeadP, Page2::Default}},
    {"127 243", {"states+14Prov.dat", 3, 58, 65, Rule::General, kHeadV, kHeadP, Page2::Default}},
    {"250", {"states14Prov.dat", 3, 58, 65, Rule::General, kHeadV, kHeadP, Page2::Default}},
    {"189", {"48plus.dat", 3, 76, 0, Rule::State, kHeadV, kHeadP, Page2::None}},
    {"206", {"statespl.dat", 2, 58, 58, Rule::General, "  States/RAC worked  ", "States/RAC worked  ", Page2::Default,
             true}},
    {"21 22 23 25 26 27 28 29 30 32 33 34 35 36 37 38 42 49 54 55 56 59 60 61 65 73 75 76 94 95 96 111 113 122 125 "
     "139 149 158 218",
     {"statespl.dat", 2, 58, 65, Rule::General, kHeadV, kHeadP, Page2::Default}},
    {"15 183", {"statespl.dat", 3, 58, 65, Rule::General, kHeadV, kHeadP, Page2::None}},
};
const Settings kOther = {"statespl.dat", 3, 58, 65, Rule::General, kHeadV, kHeadP, Page2::Default};

// The contests whose report is the Field Day group report.
constexpr ContestSet kFieldDayGroup = "01 09 11 109";

struct Run {
  Run(App& a, bool p, printing::PrintModel& m) : app(a), print(p), pr(m) {}
  App& app;
  bool print;
  printing::PrintModel& pr;
  int cw = 0, ph = 0, rtty = 0, psk = 0, rac = 0;
  std::vector<std::string> names;
  std::string last;

  void view(const std::string& s) { app.main().List1.addItem(s); }
  static std::string head(const std::string& l) { return " " + col(l, 1, 5) + col(l, 7, 3) + " " + col(l, 27, 12); }
  void printHead(const std::string& l, std::vector<Item>& items) {
    items.insert(items.end(), {Tab(3), trim(col(l, 1, 5)), " ", trim(col(l, 7, 3)), "  ", col(l, 27, 12)});
  }
  void countMode(const std::string& l, bool withPsk = true) {
    const std::string m = trim(col(l, 7, 3));
    if (m == "CW") ++cw;
    else if (m == "PH" || m == "FM" || m == "SSB") ++ph;
    else if (m == "RTY") ++rtty;
    else if (withPsk && (m == "PSK" || m == "P63" || m == "P31")) ++psk;
  }
};

}  // namespace

void Lists::ListStatesWorked(bool print) {
  MainForm& m = app.main();
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  auto& printing = app.mod<printing::Printing>();
  if (cn == "06")
    for (const char* f : {"PAQP-EPA.dat", "PAQP-WPA.dat"}) files::touch(files::resolve(st.DataFolder, f));
  if (!print) m.List1.setVisible(true);
  printing::Hourglass busy(app);
  m.List1.setForeColor(plat::colour::black);
  m.List1.setTop(480);
  m.List1.setWidth(6732);
  m.List1.setHeight(1760);
  m.List1.setLeft(1440);
  m.List1.clear();
  if (print) printing.SetPrinterFont();
  if (kFieldDayGroup.has(cn)) return fieldDayReport(print);

  const Settings* s = &kOther;
  for (const auto& r : kSettings)
    if (r.contests.has(cn)) {
      s = &r.s;
      break;
    }
  Run run(app, print, printing.printer);
  auto& pr = printing.printer;
  run.view(s->viewHead + st.ContestName);
  run.view("");
  if (print) {
    pr.print({Tab(3), s->printHead + st.ContestName});
    pr.print({});
  }
  std::vector<std::string> list;
  if (files::tryReadLines(app.dataFile(s->file), list) != files::ReadResult::Ok) {
    if (print) pr.endDoc();
    return;
  }

  // The Pennsylvania lines of contest 06 for a station in the state.
  const bool paCheck = cn == "06" && st.StationSetup[kStationState] == "PA";
  bool eastFound = false, westFound = false;
  auto pennsylvania = [&](const std::string& l, const std::string& code) {
    auto half = [&](bool& found, const char* file, const char* text) {
      if (found) return false;
      std::vector<std::string> lines;
      files::tryReadLines(files::resolve(st.DataFolder, file), lines);
      if (lines.empty()) {
        found = true;
        return true;
      }
      for (const auto& p : lines) {
        if (p.substr(0, std::min<std::size_t>(3, p.size())) != code) continue;
        found = true;
        run.view(Run::head(l) + col(l, 58, 4) + std::string(10, ' ') + text);
        if (print) {
          std::vector<Item> items;
          run.printHead(l, items);
          items.insert(items.end(), {Tab(23), col(l, 58, 4), Tab(39), text});
          pr.print(items);
        }
        run.countMode(l, false);
        return true;
      }
      return false;
    };
    if (half(eastFound, "PAQP-EPA.dat", "Eastern Pennsylvania")) return;
    half(westFound, "PAQP-WPA.dat", "Western Pennsylvania");
  };

  // Each marked line's multiplier, read once: a DX station's country
  // prefix that spells a state ("ON" of ON4ABC) stands for its country,
  // marked "!", and is listed under no state or province.
  auto& lk = app.mod<lookup::Lookup>();
  auto countries = lk.loggedCountries();
  std::vector<std::string> fields(static_cast<std::size_t>(std::max(st.LastLogLine + 1, 0)));
  std::vector<std::string> qcodes(fields.size());
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
    auto entity = [&] { return countries.entity(i); };
    const auto k = static_cast<std::size_t>(i);
    fields[k] = lk.stateOrCountry(col(l, s->multCol, 6), entity);
    qcodes[k] = s->shortCode ? lk.stateOrCountry(col(l, s->multCol, s->width), entity) : fields[k];
  }

  for (const std::string& entry : list) {
    const std::string code = listCode(entry, s->width);
    const std::string name = listName(entry, s->width);
    const bool starred = !entry.empty() && entry.back() == '*';
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
      if (s->rule == Rule::General || s->rule == Rule::GeneralThenCounty) {
        // A line that ends before the mark column carries no mark.
        if (markAt(l, s->markCol)) {
          const std::string& field = fields[static_cast<std::size_t>(i)];
          const std::string& qcode = qcodes[static_cast<std::size_t>(i)];
          if (paCheck && !(eastFound && westFound)) pennsylvania(l, qcode);
          if (qcode == code) {
            run.view(Run::head(l) + col(l, 58, 4) + name);
            if (print) {
              std::vector<Item> items;
              run.printHead(l, items);
              items.insert(items.end(), {col(l, 58, 4), "  ", name});
              pr.print(items);
            }
            if (field != run.last) run.names.push_back(name);
            run.countMode(l);
            if (starred) ++run.rac;
            run.last = code;
          }
        }
      }
      if (s->rule == Rule::County || s->rule == Rule::GeneralThenCounty) {
        const int at = s->rule == Rule::County ? 58 : 61;
        if (markAt(l, 65) && trim(col(l, at, 2)) == trim(entry.substr(0, std::min<std::size_t>(2, entry.size())))) {
          run.view(Run::head(l) + trim(col(l, 58, 6)) + (entry.size() > 2 ? entry.substr(2) : std::string()));
          if (print) {
            std::vector<Item> items;
            run.printHead(l, items);
            items.push_back(trim(col(l, 58, 6)));
            pr.print(items);
          }
          const std::string md = trim(col(l, 7, 3));
          if (md == "CW") ++run.cw;
          else if (md == "PH" || md == "SSB") ++run.ph;
        }
      }
      if (s->rule == Rule::State) {
        const std::string qcode = trim(col(l, 76, s->width));
        if (qcode == code) {
          run.view(Run::head(l) + name);
          if (print) {
            std::vector<Item> items;
            run.printHead(l, items);
            items.push_back(name);
            pr.print(items);
          }
          if (qcode != run.last) run.names.push_back(name);
          if (trim(col(l, 7, 3)) == "RTY") ++run.rtty;
          if (starred) ++run.rac;
          run.last = code;
        }
      }
    }
  }

  if (cn == "17") {
    for (const char* where : {"KL7", "KH6"}) {
      const bool alaska = std::string(where) == "KL7";
      const std::string text = alaska ? "Alaska" : "Hawaii";
      for (int i = 3; i <= st.LastLogLine; ++i) {
        const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
        if (!markAt(l, 65) || trim(col(l, 58, 5)) != where) continue;
        run.view(Run::head(l) + " " + text);
        if (print) {
          std::vector<Item> items;
          run.printHead(l, items);
          items.push_back(text);
          pr.print(items);
        }
        run.names.push_back(text);
        const std::string md = trim(col(l, 7, 3));
        if (md == "CW") ++run.cw;
        else if (md == "PH" || md == "SSB") ++run.ph;
        else if (alaska && (md == "PSK" || md == "P63" || md == "P31" || md == "RTY")) ++run.rtty;
      }
    }
  }

  run.view("");
  run.view(" Total CW = " + std::to_string(run.cw) + "  PH = " + std::to_string(run.ph) +
           "  RTTY = " + std::to_string(run.rtty) + "  PSK = " + std::to_string(run.psk) + "  click to close...");
  if (!print) return;

  pr.print({});
  std::vector<Item> totals;
  int sum = 0;
  if (run.cw > 0 && run.ph == 0) {
    totals = {"  Total CW =", run.cw};
    sum = run.cw;
  } else if (run.cw == 0 && run.ph > 0) {
    totals = {"  Total PH =", run.ph};
    sum = run.ph;
  } else if (run.cw > 0 && run.ph > 0) {
    totals = {"  Total CW =", run.cw, "       Total PH =", run.ph};
    sum = run.cw + run.ph;
  } else if (run.rtty > 0) {
    totals = {"   Total RTTY/PSK =", run.rtty};
    sum = run.rtty;
  }
  if (!totals.empty()) {
    if (cn == "06") {
      totals.insert(totals.end(), {"   Sections/RAC =", sum});
    } else if (cn != "62" && cn != "175") {
      totals.insert(totals.end(), {"   RAC =", run.rac});
    }
    pr.print(totals);
  }
  pr.endDoc();
  if (s->page2 == Page2::None || s->page2 == Page2::Own) return;

  printing.SetPrinterFont();
  const bool statesOnly = s->page2 == Page2::StatesOnly;
  pr.print({Tab(3), (statesOnly ? "Different States  " : "Different States/RAC  ") + st.ContestName});
  pr.print({});
  int stars = 0;
  for (const auto& n : run.names) {
    const bool indented = cn == "17" && (n == "Alaska" || n == "Hawaii");
    pr.print({Tab(indented ? 9 : 3), n});
    if (!n.empty() && n.back() == '*') ++stars;
  }
  pr.print({});
  const int entries = static_cast<int>(run.names.size());
  if (statesOnly)
    pr.print({Tab(3), "Total States =", entries});
  else
    pr.print({Tab(3), "Total States =", entries - stars, "    * RAC = ", stars});
  pr.endDoc();
}

void Lists::fieldDayReport(bool print) {
  MainForm& m = app.main();
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  auto& printing = app.mod<printing::Printing>();
  auto& pr = printing.printer;
  const bool fd = cn == "01";
  if (print) {
    pr.print({Tab(3), "States/RAC/DXCC worked in: " + st.LogFileName});
    pr.print({});
  }
  // The codes met, in order; the empty first entry keeps blank codes off
  // the list.
  std::vector<std::string> codes = {""};
  std::set<std::string> known = {""};
  int cw = 0, ph = 0, rtty = 0;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
    if (fd && col(l, 58, 2) == "DX") continue;
    const std::string md = trim(col(l, 7, 3));
    if (md == "CW") ++cw;
    else if (md == "PH" || md == "SSB") ++ph;
    else if (md == "RTY") ++rtty;
    const std::string code = trim(col(l, 58, 3));
    if (!known.insert(code).second) continue;
    m.List1.addItem(col(l, 1, 39) + col(l, 52, 20));
    if (print) pr.print({l});
    codes.push_back(code);
  }
  if (print) {
    pr.print({});
    std::vector<Item> totals;
    if (cw > 0 && ph == 0) totals = {" Q Total CW =", cw};
    else if (cw == 0 && ph > 0) totals = {" Q Total PH =", ph};
    else if (cw > 0 && ph > 0) totals = {" Q Total CW =", cw, "     Q Total PH =", ph};
    else if (rtty > 0) totals = {" Total RTTY =", rtty};
    if (!totals.empty()) {
      const bool cwOnly = cw > 0 && ph == 0;
      if (fd && cwOnly) {
        totals.push_back("   Unique sections displayed");
        pr.print(totals);
      } else {
        pr.print(totals);
        if (fd)
          pr.print({"   Unique sections displayed"});
        else if (!cwOnly)
          pr.print({});
      }
    }
    pr.endDoc();
  }
  m.List1.addItem("");
  const std::string tailA = fd ? "  Unique shown     click window to close." : "   click window to close.";
  const std::string tailB = fd ? "  Unique shown    click window to close." : "   click window to close.";
  if (cw > 0 && ph == 0)
    m.List1.addItem(" Q Total CW = " + std::to_string(cw) + tailA);
  else if (cw == 0 && ph > 0)
    m.List1.addItem(" Q Total PH = " + std::to_string(ph) + tailA);
  else if (cw > 0 && ph > 0)
    m.List1.addItem(" Q Total CW = " + std::to_string(cw) + "       Q Total PH = " + std::to_string(ph) + tailB);
  else if (rtty > 0)
    m.List1.addItem(" Q Total RTTY = " + std::to_string(rtty) + tailB);
  if (!print) return;

  // Page 2: the states among the codes. The empty first entry is left out
  // here, so an empty line of the list matches nothing.
  printing.SetPrinterFont();
  pr.print({Tab(3), "Different States/RAC worked in: " + st.LogFileName});
  pr.print({});
  std::vector<std::string> lines;
  if (files::tryReadLines(app.dataFile("states.dat"), lines) != files::ReadResult::Ok) return pr.endDoc();
  int count = 0, stars = 0;
  for (const std::string& l : lines) {
    const std::string two = l.substr(0, std::min<std::size_t>(2, l.size()));
    for (std::size_t k = 1; k < codes.size(); ++k) {
      if (codes[k] != two) continue;
      ++count;
      pr.print({Tab(3), l.size() > 2 ? l.substr(2) : std::string()});
      if (!codes[k].empty() && codes[k].back() == '*') ++stars;
    }
  }
  pr.print({});
  pr.print({Tab(3), "Total States =", count - stars, "    * RAC = ", stars});
  pr.endDoc();

  // Page 3: the DXCC entities among the codes, each main prefix once.
  printing.SetPrinterFont();
  pr.print({Tab(3), "Different DXCC worked in: " + st.LogFileName});
  pr.print({});
  if (files::tryReadLines(app.dataFile("dxcc_pre.dat"), lines) != files::ReadResult::Ok) return pr.endDoc();
  count = 0;
  std::string lastPrinted;
  const std::set<std::string> entries(codes.begin() + 1, codes.end());
  for (const std::string& l : lines) {
    const std::string prefix = trim(text::right(l, 4));
    if (!entries.count(prefix) || prefix == lastPrinted) continue;
    ++count;
    const std::size_t open = l.find('[', 2);
    pr.print({Tab(3), open == std::string::npos ? l : l.substr(open)});
    lastPrinted = prefix;
  }
  pr.print({});
  pr.print({Tab(3), "Total Countries =", count});
  pr.endDoc();
}

}  // namespace tov::lists
