// The grid squares of the open log, band by band: "View Grids" into List1
// and "Print Grids" onto the printer. The grid contests collect the distinct
// squares of each band (the tally form); the others list the QSO lines of a
// band range with their mode totals (the listing form).
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/guard.h"
#include "logger/entry/entry.h"
#include "logger/mainform/mainform.h"
#include "logger/printing/printing.h"
#include "logger/scoring/scoring.h"
#include "logger/totals/totals.h"
#include "platform/text.h"

namespace tov::totals {

using printing::Tab;
using text::mid;
using text::trim;

namespace {

// The row of a tallied QSO: band field, mode, call and the key.
enum class TallyRow { Four, Six, General };
// Which lines a band of the listing takes and how a row reads.
enum class Taken { Every, Marked, CountEveryShowMarked };
// listRow lays out Short, Call and Tail for the view. printLine lays out Line71, Line226 and Tail,
// and gives any other value the Call layout.
enum class ListRow { Short, Call, Tail, Line71, Line226 };

// The tables below fill these fields by position, so a field added in the middle shifts every row.
// The tally flag decides which half GridTally reads; a listing row fills the tally fields only to
// reach taken and list.
struct GridForm {
  ContestSet contests;  // empty: every other contest
  bool tally;
  // Both ends are included. They index BandNames and the band flags, so neither may pass the last
  // band.
  int from, to;  // band indexes
  // Tally form.
  int keyCol = 0, keyWidth = 4;
  bool fullKeyAnd78 = false;  // the key has no blank at either end, the line holds 78 characters
  bool noQuestion = false;    // a "?" at column 65 keeps the line out
  TallyRow row = TallyRow::Four;
  // Listing form.
  Taken taken = Taken::Marked;
  ListRow list = ListRow::Call;
};

// The first row holding the contest wins, so the row without contests must stay last; placed
// higher it would hide the rows below it. A contest can change form between the two tables: 07 is
// tallied here over bands 16 to 23, but printed as a listing of bands 10 to 23.
const GridForm kViewForms[] = {
    {"09", true, 1, 25, 78, 4, true, false, TallyRow::General},
    {"217", true, 1, 25, 58, 4, true, false, TallyRow::Four},
    {"07 148", true, 16, 23, 58, 4, false, false, TallyRow::Four},
    {"141 147", true, 10, 23, 65, 6, false, true, TallyRow::Six},
    {"88", true, 10, 23, 58, 4, false, true, TallyRow::Four},
    {"71", false, 14, 23, 0, 4, false, false, TallyRow::Four, Taken::CountEveryShowMarked, ListRow::Short},
    {"226", false, 1, 9, 0, 4, false, false, TallyRow::Four, Taken::Marked, ListRow::Short},
    {"20 63", false, 1, 9, 0, 4, false, false, TallyRow::Four, Taken::Every, ListRow::Tail},
    {"72", false, 1, 1, 0, 4, false, false, TallyRow::Four, Taken::Every, ListRow::Tail},
    {"69", false, 10, 10, 0, 4, false, false, TallyRow::Four, Taken::Every, ListRow::Call},
    {"160", false, 1, 12, 0, 4, false, false, TallyRow::Four, Taken::Marked, ListRow::Call},
    {"", false, 10, 23, 0, 4, false, false, TallyRow::Four, Taken::Marked, ListRow::Call},
};

// Print Grids of contest 217 prints the tally its view shows.
const GridForm kPrintForms[] = {
    {"09", true, 1, 25, 78, 4, true, false, TallyRow::General},
    {"217", true, 1, 25, 58, 4, true, false, TallyRow::Four},
    {"141 147", true, 10, 25, 65, 6, false, true, TallyRow::Six},
    {"88", true, 10, 25, 58, 4, false, true, TallyRow::Four},
    {"71", false, 10, 23, 0, 4, false, false, TallyRow::Four, Taken::Marked, ListRow::Line71},
    {"226", false, 1, 9, 0, 4, false, false, TallyRow::Four, Taken::Marked, ListRow::Line226},
    {"20 63", false, 1, 9, 0, 4, false, false, TallyRow::Four, Taken::Every, ListRow::Tail},
    {"72", false, 1, 1, 0, 4, false, false, TallyRow::Four, Taken::Every, ListRow::Tail},
    {"160", false, 1, 12, 0, 4, false, false, TallyRow::Four, Taken::Marked, ListRow::Call},
    {"07 148 69", false, 10, 23, 0, 4, false, false, TallyRow::Four, Taken::Every, ListRow::Call},
    {"", false, 10, 23, 0, 4, false, false, TallyRow::Four, Taken::Marked, ListRow::Call},
};

// The result refers into a static table, so it stays valid after the call.
const GridForm& formOf(const GridForm* begin, const GridForm* end, const std::string& cn) {
  for (const GridForm* f = begin; f != end; ++f)
    if (f->contests.empty() || f->contests.has(cn)) return *f;
  return *(end - 1);
}

struct Heading {
  ContestSet contests;
  bool except;  // every contest but these
  const char* text;
  bool withContestName;
};
// Each row is tested by itself, so a contest gets every heading that fits: 217 is outside the
// first list and inside the third, and its view opens with two headings.
const Heading kViewHeadings[] = {
    {"148 147 141 07 09 71", true, "  Grid Squares  ", true},
    {"71", false, "  Unique 4-Digit Squares  ", true},
    {"07 148 217 09", false, "    Unique 4-Digit Grid Squares", false},
    {"147 141", false, "    Unique 6-Digit Grid Locators", false},
};
// These rows exclude one another: 09 takes the second, 141 and 147 the third, any other contest
// the first.
const Heading kPrintHeadings[] = {
    {"141 147 09", true, "Grid Squares  ", true},
    {"09", false, "Unique 4-Digit Grid Squares (VUCC)", false},
    {"141 147", false, "Unique 6-Digit Grid Squares", false},
};

// A line ending before column 65 carries no new-multiplier mark.
bool marked(const std::string& l) { return l.size() >= 65 && l[64] != ' '; }

// Columns 1 to 6 must stay the band field, since GridTally reads them back to group the rows, and
// the row must end in the key for sortByLastFour. With full-width fields 6 + 3 + 2 + 12 + 2 = 25
// columns come before the text added to the head.
std::string tallyRow(TallyRow r, const std::string& l) {
  const std::string head = mid(l, 1, 6) + mid(l, 7, 3) + "  " + mid(l, 27, 12) + "  ";
  switch (r) {
    case TallyRow::Four: return head + mid(l, 58, 4);
    // Six characters are shown but the sort sees the last four: FN31PR is ordered by 31PR.
    case TallyRow::Six: return head + mid(l, 65, 6);
    // Upper case as in the key GridTally builds from column 78, so the row shows and sorts by the
    // same text.
    case TallyRow::General: return head + mid(l, 58, 4) + "  " + text::ucase(mid(l, 78, 4));
  }
  return head;
}

std::string listRow(ListRow r, const std::string& l) {
  switch (r) {
    case ListRow::Short: return " " + mid(l, 1, 5) + mid(l, 7, 3) + "  " + mid(l, 58, 4);
    case ListRow::Call: return " " + mid(l, 1, 5) + " " + mid(l, 27, 12) + mid(l, 7, 3) + "  " + mid(l, 58, 6);
    case ListRow::Tail: return " " + mid(l, 1, 5) + mid(l, 7, 3) + "  " + mid(l, 58, 6) + "  " + mid(l, 76, 5);
    // Line71 and Line226 end here with an empty row; the view table does not use them.
    default: return {};
  }
}

// The default case serves Call. Tail takes everything from column 76 on, where the view's Tail row
// stops after five characters.
std::string printLine(ListRow r, const std::string& l) {
  const std::string head = mid(l, 1, 5) + "  " + mid(l, 7, 3) + "  ";
  switch (r) {
    case ListRow::Line71: return head + mid(l, 58, 6);
    case ListRow::Line226: return head + mid(l, 58, 4);
    case ListRow::Tail: return head + mid(l, 58, 6) + "  " + mid(l, 76);
    default: return head + mid(l, 27, 12) + " " + mid(l, 58, 6);
  }
}

// Ascending by the last four characters; the gap halved with the fraction
// dropped, a pair with equal keys left in place.
void sortByLastFour(std::vector<std::string>& rows) {
  const long n = static_cast<long>(rows.size());
  auto key = [&](long i) { return text::right(rows[static_cast<std::size_t>(i - 1)], 4); };
  // A Shell sort with positions counted from 1: seven rows are compared at gaps 3 and 1. With
  // fewer than two rows the gap starts at 0 and nothing is touched.
  for (long gap = n / 2; gap > 0; gap /= 2)
    for (long k = 1; k <= n - gap; ++k)
      for (long j = k; j >= 1; j -= gap) {
        const long m = j + gap;
        // Once a pair is in order, the earlier pairs of the same chain are too, so the walk back
        // can stop.
        if (key(j) <= key(m)) break;
        std::swap(rows[static_cast<std::size_t>(j - 1)], rows[static_cast<std::size_t>(m - 1)]);
      }
}

}  // namespace

// Puts out the headings, picks the form, then runs either the tally or the listing. The band flags
// belong to the entry module and are changed through a reference, so the changes outlive the call:
// after a completed tally or view, a flag in the form's range is 1 only where the band gave a row.
void Totals::GridTally(bool print) {
  State& st = app.st;
  MainForm& m = app.main();
  auto& pr = app.mod<printing::Printing>();
  auto& present = app.mod<entry::Entry>().BandsPresent;
  const std::string cn = st.ContestNumber;
  // Capped to the vector: with 30 lines and a LastLogLine of 40 the loops end at index 29. The
  // unchecked indexing below depends on it.
  const int last = std::min(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);
  printing::Hourglass busy(app);
  if (!print) {
    m.List1.setForeColor(plat::colour::black);
    m.List1.move(1440, 480, 6732, 1760);
    m.List1.setVisible(true);
    m.List1.clear();
  }
  try {
    if (print) {
      app.p.doEvents();
      pr.SetPrinterFont();
    }
    auto blank = [&] {
      if (print) pr.printer.print({});
      else m.List1.addItem("");
    };
    // The two tables differ in length and so in type. Copying each into a vector gives both
    // branches one type, and the temporary lives until the loop ends.
    for (const auto& h : print ? std::vector<Heading>(std::begin(kPrintHeadings), std::end(kPrintHeadings))
                               : std::vector<Heading>(std::begin(kViewHeadings), std::end(kViewHeadings))) {
      // Skips the row when membership equals the except flag. Contest 88 is not in the first view
      // list, false against true, so that heading is shown.
      if (h.contests.has(cn) == h.except) continue;
      const std::string t = std::string(h.text) + (h.withContestName ? st.ContestName : "");
      if (print) pr.printer.print({Tab(8), t});
      else m.List1.addItem(t);
    }
    blank();

    const GridForm& f = print ? formOf(std::begin(kPrintForms), std::end(kPrintForms), cn)
                              : formOf(std::begin(kViewForms), std::end(kViewForms), cn);
    app.mod<scoring::Scoring>().MarkBandsUsed();
    auto bandOf = [&](const std::string& l) { return trim(mid(l, 1, 6)); };

    if (f.tally) {
      constexpr std::size_t kRows = 500;
      std::vector<std::string> rows;
      std::set<std::pair<std::string, std::string>> seen;  // band, trimmed key
      // Set when a 501st distinct square turns up; exactly 500 leave it false. It ends both loops,
      // so the lower band indexes fill the table first.
      bool full = false;
      for (int b = f.from; b <= f.to && !full; ++b) {
        if (present[b] != 1) continue;
        const std::string& name = st.BandNames[static_cast<std::size_t>(b)];
        for (int i = 3; i <= last && !full; ++i) {
          const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
          const std::string raw = mid(l, f.keyCol, f.keyWidth);
          // The length test covers the whole line even where the key sits at column 58, as for
          // 217. The literal 4 ties this flag to a key width of 4.
          if (f.fullKeyAnd78 && (trim(raw).size() != 4 || l.size() < 78)) continue;
          if (f.noQuestion && mid(l, 65, 1) == "?") continue;
          if (bandOf(l) != name) continue;
          std::string key = trim(raw);
          if (key.empty()) continue;
          // Makes fn31 and FN31 one square. Keys from other columns are compared in the case the
          // log holds.
          if (f.keyCol == 78) key = text::ucase(key);
          if (seen.count({name, key})) continue;
          // Tested after the duplicate check, so a repeated square does not end a tally that is
          // exactly full.
          if (rows.size() == kRows) {
            full = true;
            break;
          }
          seen.insert({name, key});
          rows.push_back(tallyRow(f.row, l));
        }
      }
      // One sort over all bands is enough: the loop below picks the rows band by band and keeps
      // this order.
      sortByLastFour(rows);
      for (int b = f.from; b <= f.to; ++b) {
        if (present[b] != 1) continue;
        // Cleared first and set again by a row put out, so a band without a row loses its flag and
        // gets no blank line.
        present[b] = 0;
        const std::string& name = st.BandNames[static_cast<std::size_t>(b)];
        for (const auto& r : rows) {
          if (r.empty() || trim(mid(r, 1, 6)) != name) continue;
          if (print) pr.printer.print({Tab(5), r});
          else m.List1.addItem(r);
          present[b] = 1;
        }
        if (present[b] == 1) blank();
      }
      // Counts pairs of band and square: FN31 worked on two bands adds 2.
      const std::string total = "Total Grids all bands " + std::to_string(rows.size());
      if (print) pr.printer.print({Tab(5), total});
      else m.List1.addItem("  " + total);
    } else {
      int cw = 0, ph = 0, psk = 0, m441 = 0, hcw = 0;
      for (int b = f.from; b <= f.to; ++b) {
        if (present[b] != 1) continue;
        // Print leaves the flags as it found them, since its rows do not set them again.
        if (!print) present[b] = 0;
        const std::string& name = st.BandNames[static_cast<std::size_t>(b)];
        for (int i = 3; i <= last; ++i) {
          const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
          // An unmarked line leaves before the mode count, so with Marked the totals cover only
          // lines that are shown.
          if (f.taken == Taken::Marked && !marked(l)) continue;
          if (bandOf(l) != name) continue;
          // With CountEveryShowMarked an unmarked line gets no row but still reaches the mode
          // count.
          if (f.taken != Taken::CountEveryShowMarked || marked(l)) {
            if (print) pr.printer.print({Tab(5), printLine(f.list, l)});
            else {
              m.List1.addItem(listRow(f.list, l));
              present[b] = 1;
            }
          }
          const std::string mode = trim(mid(l, 7, 3));
          if (mode == "CW") ++cw;
          else if (mode == "PH") ++ph;
          else if (!print && mode == "PSK") ++psk;
          else if (!print && mode == "441") ++m441;
          else if (!print && mode == "HCW") ++hcw;
        }
        // Print ends each band it went through with an empty line, the view only a band that gave
        // a row.
        if (print) pr.printer.print({});
        else if (present[b] == 1) m.List1.addItem("");
      }
      const std::string click = "       Click to close...";
      const auto n = [](int v) { return std::to_string(v); };
      if (print) {
        pr.printer.print({});
        if (cn != "71") {
          if (cw != 0 && ph == 0) pr.printer.print({Tab(5), "Total CW = ", cw});
          else if (cw == 0 && ph != 0) pr.printer.print({Tab(5), "Total PH = ", ph});
          else if (cw != 0 && ph != 0) pr.printer.print({Tab(5), "Total CW = " + n(cw) + "       Total PH = ", ph});
          else pr.printer.print({Tab(5), "0 Grids"});
        }
      } else {
        // The three CW and PH cases exclude one another, so at most one of their lines appears.
        // PSK needs both of those counts at zero; the 441 and HSCW lines do not look at them.
        if (cw != 0 && ph == 0) m.List1.addItem("  Total CW = " + n(cw) + click);
        if (cw == 0 && ph != 0) m.List1.addItem("  Total PH = " + n(ph) + click);
        if (cw != 0 && ph != 0) m.List1.addItem("  Total CW = " + n(cw) + "       Total PH = " + n(ph) + click);
        if (cw == 0 && ph == 0 && psk != 0 && m441 == 0) m.List1.addItem("  Total PSK = " + n(psk) + "      Click to close...");
        if (cw == 0 && ph == 0 && m441 != 0 && psk != 0) m.List1.addItem("  Total PSK = " + n(psk));
        if (m441 != 0 && hcw == 0) m.List1.addItem("  Total 441 = " + n(m441) + click);
        if (m441 != 0 && hcw != 0) m.List1.addItem("  Total 441 = " + n(m441));
        if (hcw != 0 && m441 == 0) m.List1.addItem("  Total HSCW = " + n(hcw) + click);
        if (hcw != 0 && m441 != 0) m.List1.addItem("  Total HSCW = " + n(hcw));
      }
    }
    // Inside the try, so a failure while closing the document also leads to killDoc.
    if (print) pr.printer.endDoc();
  } catch (...) {
    // Drops the unfinished print job. The exception goes no further in either mode, and a failed
    // view keeps the rows already added.
    if (print) guarded([&] { pr.printer.killDoc(); });
  }
}

}  // namespace tov::totals
