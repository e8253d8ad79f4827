/*
 * Holds what the printouts share: the busy pointer, the font choice and the page headers. The
 * contest line of a header comes from a table of rows, each with a contest list, a condition and a
 * function that builds the items. contestLine takes the first row that fits, so special cases must
 * stand above general ones. The entry-order header also shows PageTotal, which getPageTotals has
 * to set beforehand.
 */
#include "logger/printing/printing.h"

#include <functional>
#include <string_view>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "platform/text.h"

namespace tov::printing {

Printing::Printing(App& a) : app(a), printer(a.p.printer) {}

Hourglass::Hourglass(App& a) : app_(a) { app_.main().setMousePointer(plat::Form::Pointer::Hourglass); }
Hourglass::~Hourglass() { release(); }
// on_ lets the pointer be reset once only, so after an early release() the destructor does nothing
// and cannot disturb a pointer set since.
void Hourglass::release() {
  if (!on_) return;
  on_ = false;
  app_.main().setMousePointer(plat::Form::Pointer::Default);
}

// Reads the menu's check mark at each call, so a choice made there takes effect with the next
// printout.
void Printing::SetPrinterFont() {
  if (app.main().mSetPrinterFont.checked())
    SetPrinterFont10();
  else
    SetPrinterFont12();
  printer.setFontName("");
  printer.setFontName("Courier New");
}

void Printing::SetPrinterFont10() { printer.setFontSize(10); }

void Printing::SetPrinterFont12() { printer.setFontSize(12); }

namespace {

bool in(std::string_view c, const std::vector<std::string_view>& set) {
  for (std::string_view s : set)
    if (s == c) return true;
  return false;
}

// One row of a contest-line table: the contests it serves (empty: every
// contest), an extra condition, and the items it prints.
struct HeaderRow {
  std::vector<std::string_view> contests;
  bool (*when)(const State&);
  std::vector<Item> (*items)(const State&);
};

bool always(const State&) { return true; }
bool hungarian(const State& st) { return st.StationSetup[10] == "HA"; }

std::vector<Item> countySent(const State& st) {
  return {Tab(5), st.ContestName, Tab(38), st.StationSetup[1], Tab(56), "County sent = ", st.StationSetup[8]};
}
std::vector<Item> nameAndCall(const State& st) { return {Tab(5), st.ContestName, Tab(48), st.StationSetup[1]}; }
std::vector<Item> section(const State& st) {
  return {Tab(5), st.ContestName, Tab(48), st.StationSetup[1], Tab(61), "Section = ", st.StationSetup[7]};
}

// The contest line of the entry-order header, first matching row.
const HeaderRow kLogHeader[] = {
    {{"86"}, hungarian, countySent},
    {{"86"}, always, nameAndCall},
    {{"20", "141", "147"}, always,
     [](const State& st) -> std::vector<Item> {
       // Contest "20" shows the first 4 characters of the locator, the other two contests up to 6.
       const long keep = st.ContestNumber == "20" ? 4 : 6;
       return {Tab(2), st.ContestName, Tab(40), st.StationSetup[1], Tab(56), "Locator: ",
               text::left(st.StationSetup[6], keep)};
     }},
    {{"07", "71", "88", "148"}, always,
     [](const State& st) -> std::vector<Item> {
       return {Tab(2), st.ContestName, Tab(43), st.StationSetup[1], Tab(54), st.StationSetup[6],
               Tab(64), "Sec = ", st.StationSetup[7]};
     }},
    // A locator of 4 or 6 characters fills column 64, so the section goes to
    // column 64 of the next line.
    {{"05", "46", "72", "80", "84"}, always,
     [](const State& st) -> std::vector<Item> {
       const std::string& loc = st.StationSetup[6];
       // Any other length gives an empty text. The position then stays at column 64, the second
       // Tab(64) moves nothing, and the section prints on the same line.
       std::string shown = loc.size() == 6 ? loc.substr(0, 4) : loc.size() == 4 ? loc : std::string();
       return {Tab(2), st.ContestName, Tab(43), st.StationSetup[1], Tab(64), shown,
               Tab(64), "Sec = ", st.StationSetup[7]};
     }},
    {{}, always, section},
};

// The contest line of the by-band header.
const HeaderRow kBandHeader[] = {
    {{"86"}, hungarian, countySent},
    {{"86"}, always, nameAndCall},
    {{"40", "70"}, always,
     [](const State& st) -> std::vector<Item> {
       return {Tab(5), st.ContestName, Tab(48), st.StationSetup[1], Tab(61), "Zone = ", st.StationSetup[9]};
     }},
    {{}, always, section},
};

template <size_t N>
std::vector<Item> contestLine(const HeaderRow (&rows)[N], const State& st) {
  // Contest numbers are compared as text, so the leading zero in "05" matters. Both tables end in
  // a row that always fits, so the empty result below is not reached with them.
  for (const HeaderRow& r : rows)
    if ((r.contests.size() == 0 || in(st.ContestNumber, r.contests)) && r.when(st)) return r.items(st);
  return {};
}

}  // namespace

void Printing::PrintLogHeader(int& page) {
  printer.print({Tab(52), "LOG  Page ", page, " of ", PageTotal, " Pages"});
  printer.print({});
  printer.print(contestLine(kLogHeader, app.st));
  printer.print({});
}

void Printing::PrintBandLogHeader(int& page) {
  printer.print({Tab(52), "LOG  Page ", page});
  printer.print({});
  printer.print(contestLine(kBandHeader, app.st));
  printer.print({});
}

// Callers run this before they read BandsPresent to choose the bands to print.
void Printing::markBandsUsed() { app.mod<scoring::Scoring>().MarkBandsUsed(); }

// Runs the printing loop without output, so the total follows the same page breaks as the real
// printout.
void Printing::getPageTotals() { PageTotal = logOrder(false); }

}  // namespace tov::printing
