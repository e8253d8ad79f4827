// The log on paper: in entry order under headers that count the pages, and
// band by band.
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/guard.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/printing/printing.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::printing {

namespace {

constexpr int kLogPageLines = 55;     // a page is full at this line count
constexpr int kIslandPageLines = 22;  // contest "133", counted by QSO pairs

// The column heading of the two contests that have one.
std::string columnHeading(const std::string& cn) {
  if (cn == "171") return "worked-------tx---rxname-------rx---mult-rx--pt--rx#---tx";
  if (cn == "177") return "worked-----txcat--tx-----rx----mult---#loc----pt-wpx-cat";
  return {};
}

// The QSO line as the entry-order printout shows it: two contests print it cut.
std::string logOrderText(const std::string& cn, const std::string& l) {
  using text::mid;
  using text::right;
  // Leaves out columns 41 to 43 and goes from column 63 straight to the last nine characters.
  if (cn == "72") return mid(l, 1, 40) + mid(l, 44, 20) + right(l, 9);
  if (cn == "105") return mid(l, 1, 42) + mid(l, 44, 18) + mid(l, 65, 10) + right(l, 9);
  return l;
}

}  // namespace

// Runs through the log and returns the number of pages. With print false it sends nothing to the
// printer but takes the same page breaks, which is how getPageTotals learns the total. Any change
// to the counting must therefore apply to both runs.
int Printing::logOrder(bool print) {
  State& st = app.st;
  const std::string cn = st.ContestNumber;
  const bool islands = cn == "133";
  const std::string heading = columnHeading(cn);
  auto out = [&](const std::vector<Item>& items) {
    if (print) guarded([&] { printer.print(items); });
  };
  int page = 1;
  if (print && !islands) guarded([&] { PrintLogHeader(page); });
  int count = heading.empty() ? 7 : 8;
  if (!heading.empty()) out({Tab(27), heading});
  auto nextPage = [&] {
    ++page;
    // Set before the early return, so that the counting run breaks pages where the printing run
    // does. The column heading is not repeated on later pages.
    count = 8;
    if (!print) return;
    guarded([&] { printer.newPage(); });
    if (!islands) guarded([&] { PrintLogHeader(page); });
    out({});
  };
  if (islands) {
    // A two-character sent exchange is labelled as a state or province; any other length, even
    // none, as an island number.
    const std::string tx = app.main().TXExch.text();
    if (tx.size() == 2)
      out({Tab(5), st.ContestName, Tab(48), st.StationSetup[1], Tab(58), "State/Prov = ", tx});
    else
      out({Tab(5), st.ContestName, Tab(48), st.StationSetup[1], Tab(60), "Island # = ", tx});
    out({});
    out({Tab(40), "RST", Tab(45), "QTH", Tab(52), "RST", Tab(58), "Mult."});
    out({"Band", Tab(7), "Mode", Tab(13), "Date", Tab(21), "Time", Tab(27), "Stn Worked", Tab(40), "Sent",
         Tab(45), "Sent", Tab(52), "Rcvd", Tab(58), "Rcvd", Tab(65), "# Mult", Tab(73), "Pts."});
    out({});
  }
  // Without a column heading or split lines, the first page takes 55 - 7 = 48 QSOs and each later
  // one 55 - 8 = 47. So 95 QSOs fill two pages and the 96th opens a third.
  const int full = islands ? kIslandPageLines : kLogPageLines;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string& l = st.LogLines[i];
    if (islands) {
      out({text::left(l, 75)});
      out({"  RX Island = " + text::mid(l, 76)});
    } else {
      const std::string t = logOrderText(cn, l);
      // A line of 85 or more characters prints as two, so it adds 2 to the count and may step over
      // the limit, from 54 to 56.
      if (cn == "09" && t.size() >= 85) {
        out({text::left(t, 84)});
        out({Tab(20), "comment for above QSO: ", text::trim(text::mid(t, 85))});
        ++count;
      } else {
        out({t});
      }
    }
    ++count;
    // The last QSO line opens no page of its own.
    if (count >= full && i < st.LastLogLine) nextPage();
  }
  return page;
}

void Printing::printLogOrder() {
  // The header prints PageTotal on every page, so the counting run has to come before
  // logOrder(true).
  PageTotal = 1;
  Hourglass busy(app);
  guarded([&] { getPageTotals(); });
  guarded([&] { SetPrinterFont(); });
  logOrder(true);
  guarded([&] { printer.endDoc(); });
}

void Printing::printLogByBand() {
  State& st = app.st;
  const std::string cn = st.ContestNumber;
  const std::string heading = columnHeading(cn);
  int page = 1;
  Hourglass busy(app);
  markBandsUsed();
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  for (int b = 1; b <= 9; ++b) {
    if (present[b] != 1) continue;
    const double band = text::val(st.BandNames[b]);
    // The band's lines are gathered first so that the loop below can tell the last one, after
    // which no new page is opened.
    std::vector<int> lines;
    for (int i = 3; i <= st.LastLogLine; ++i)
      if (text::val(text::replaceAll(logline::col(st.LogLines[i], 1, 5), " ", "")) == band) lines.push_back(i);
    SetPrinterFont();
    // The page number runs on from band to band, although each band is ended as a document of its
    // own.
    PrintBandLogHeader(page);
    if (!heading.empty()) printer.print({Tab(27), heading});
    int count = heading.empty() ? 7 : 8;
    for (size_t k = 0; k < lines.size(); ++k) {
      printer.print({st.LogLines[lines[k]]});
      ++count;
      if (count >= kLogPageLines && k + 1 < lines.size()) {
        ++page;
        printer.newPage();
        PrintBandLogHeader(page);
        count = 8;
      }
    }
    printer.endDoc();
    ++page;
  }
  // The loop has already ended each band's document, so nothing is pending here and no extra sheet
  // comes out.
  printer.endDoc();
}

}  // namespace tov::printing
