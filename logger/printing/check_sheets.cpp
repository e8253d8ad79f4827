// Check sheets: the calls of a band grouped by the first character of their
// suffix, six to a row.
#include <array>
#include <optional>
#include <string>

#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/keyers/keyers.h"
#include "logger/lookup/lookup.h"
#include "logger/printing/printing.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::printing {

namespace {

constexpr int kSheetPageLines = 53;  // a row that brings the count here ends the page
// The columns lie 12 apart, as wide as the call field that checkSheet reads, so even a
// 12-character call ends where the next Tab starts and the row does not wrap.
constexpr int kRowColumns[6] = {2, 14, 26, 38, 50, 62};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool locatorContest(const std::string& cn) {
  for (const char* c : {"05", "45", "46", "80", "84", "106", "196", "209"})
    if (cn == c) return true;
  return false;
}

}  // namespace

// Returns what follows the first digit found at position 2 or 3, counted from 1. In a call of more
// than three characters a second digit right after it is skipped too. "K1ABC" gives "ABC", "W10AB"
// gives "AB" and "K1" gives an empty string; a call with no digit at either position comes back
// whole.
std::string Printing::callSuffix(const std::string& call) {
  const long n = static_cast<long>(call.size());
  for (long k = 2; k <= 3; ++k) {
    // A position beyond the end of the call holds no digit.
    const bool d1 = k <= n && isDigit(call[k - 1]);
    const bool d2 = n > 3 && k + 1 <= n && isDigit(call[k]);
    if (d1 && d2) return text::right(call, n - (k + 1));
    if (d1) return text::right(call, n - k);
  }
  return call;
}

struct Printing::Sheet {
  std::string band;        // the band's name; empty for the whole-log sheet
  bool allBands = false;   // "Print Check Sheets": failures reported, a new page after a band sheet
  // Points at the caller's own hourglass, so that checkSheet can end it before it shows a message
  // box.
  std::optional<Hourglass>* busy = nullptr;
};

void Printing::sheetHeading(const Sheet& s, bool first) {
  const State& st = app.st;
  if (!first) printer.newPage();
  if (locatorContest(st.ContestNumber))
    printer.print({Tab(5), st.ContestName, Tab(43), st.StationSetup[1], Tab(61),
                   "Grid = " + text::left(st.StationSetup[6], 4)});
  else
    printer.print({Tab(5), st.ContestName, Tab(43), st.StationSetup[1], Tab(61), "Sec = " + st.StationSetup[7]});
  printer.print({});
  if (first && !s.band.empty()) printer.print({});
  if (s.band.empty()) {
    printer.print({Tab(30), first ? "CHECK SHEETS" : "CHECK SHEETS  cont'd."});
  } else {
    // A name ending in "m", such as "20m", stands as it is, while "144" becomes "144 MHz.". back()
    // needs the non-empty name that this branch guarantees.
    std::string label = s.band;
    if (label.back() != 'm') label += " MHz.";
    printer.print({Tab(15), label, Tab(30), "CHECK SHEETS"});
  }
  printer.print({});
  printer.print({});
}

// Reads the whole log once for each of the 27 entries of Letters, so groups follow the order of
// that table and calls within a group keep log order. The document is left open: the caller has to
// call endDoc.
void Printing::checkSheet(Sheet& s) {
  State& st = app.st;
  const auto& letters = app.mod<keyers::Keyers>().Letters;
  std::string& callPrefix = app.mod<lookup::Lookup>().CallPrefix;
  std::array<std::string, 7> slot{};
  int next = 1;
  bool groupHeading = true;
  std::string special;
  bool hasSpecial = false;
  int listed = 0;
  SetPrinterFont();
  sheetHeading(s, true);
  int count = 1;
  auto printRow = [&] {
    std::vector<Item> row;
    for (int k = 1; k <= 6; ++k) {
      row.push_back(Tab(kRowColumns[k - 1]));
      row.push_back(slot[k]);
    }
    printer.print(row);
    ++count;
  };
  auto continuation = [&] {
    sheetHeading(s, false);
    count = 0;
  };
  for (int L = 1; L <= 27; ++L) {
    for (int i = 3; i <= st.LastLogLine; ++i) {
      try {
        const std::string& l = st.LogLines[i];
        if (!s.band.empty() && logline::colTrim(l, 1, 5) != s.band) continue;
        const std::string call = logline::colTrim(l, 27, 12);
        // Noted before the group test, so a three-character call is reported even if it falls into
        // no group. A later one replaces an earlier one, and the last one is printed.
        if (call.size() == 3) {
          hasSpecial = true;
          special = call;
        }
        callPrefix = callSuffix(call);
        // The suffix's first character is compared with the whole entry, so only a one-character
        // entry can match. A call with an empty suffix joins no group and stays out of the total.
        if (callPrefix.empty() || letters[L].empty() || callPrefix.compare(0, 1, letters[L]) != 0) continue;
        ++listed;
        if (groupHeading) {
          printer.print({Tab(9), "-" + letters[L] + "-"});
          // The heading counts as a line but is not tested against the limit. At 52 it makes 53
          // and the row below it 54, so the tests use >= and not ==.
          ++count;
          groupHeading = false;
        }
        slot[next] = call;
        if (next != 6) {
          ++next;
          continue;
        }
        printRow();
        // The group goes on on the next page without its heading.
        if (count >= kSheetPageLines) continuation();
        next = 1;
      } catch (const std::exception&) {
        if (s.allBands) {
          // The pointer goes back to normal before the message box waits for the user. The loop
          // then carries on with the next log line.
          if (s.busy && *s.busy) (*s.busy)->release();
          app.msgBox("Bad Call !!", plat::mb::Exclamation);
        }
      }
    }
    if (next != 1) {
      // The slots still hold the previous full row. With 8 calls in a group, the second row
      // overwrites slots 1 and 2, and 3 to 6 must be cleared or old calls would print again.
      for (int k = next; k <= 6; ++k) slot[k].clear();
      printRow();
      if (count >= kSheetPageLines) {
        continuation();
        groupHeading = true;
      }
    }
    next = 1;
    groupHeading = true;
    slot.fill({});
  }
  printer.print({});
  if (hasSpecial) {
    printer.print({" Special call " + special});
    printer.print({});
  }
  printer.print({Tab(6), "Total QSOs =", listed});
  // After the last band this opens a page that stays empty, and endDoc drops it.
  if (s.allBands && !s.band.empty()) printer.newPage();
}

void Printing::printAllCheckSheets() {
  State& st = app.st;
  if (st.ContestNumber == "09" || st.ContestNumber == "19") return;
  std::optional<Hourglass> busy(std::in_place, app);
  markBandsUsed();
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  if (st.ContestNumber == "04") {
    // The empty band name switches off the band filter, so this contest gets one sheet for the
    // whole log.
    Sheet s{"", true, &busy};
    checkSheet(s);
  } else {
    for (int b = 1; b <= 23; ++b) {
      if (present[b] != 1) continue;
      Sheet s{st.BandNames[b], true, &busy};
      checkSheet(s);
    }
  }
  busy.reset();
  printer.endDoc();
}

void Printing::printOneCheckSheet() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (cn == "09" || cn == "19" || cn == "206") return;
  std::string prompt = "Enter band to print Check Sheets...";
  for (const char* c : {"01", "02", "03", "04", "06", "10", "11", "16", "17", "18", "109", "144", "197"})
    if (cn == c) prompt += "\n\n160m 80m 40m 20m 15m 10m 50 144";
  if (cn == "05" || cn == "46" || cn == "84")
    prompt += "\n\n50  144  222  432  903  1296\n 2304  3456  10368  24192  MMW  LASER";
  const auto answer = app.p.dialogs.inputBox(prompt, "Tovrik", "");
  if (!answer || answer->empty()) return;
  markBandsUsed();
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  int band = 0;
  // The answer has to equal the name of a band in use, apart from upper and lower case. The bands
  // listed in the prompt are not consulted here.
  for (int b = 1; b <= 23 && band == 0; ++b)
    if (present[b] == 1 && text::ucase(st.BandNames[b]) == text::ucase(*answer)) band = b;
  if (band == 0) {
    app.beep();
    return;
  }
  std::optional<Hourglass> busy(std::in_place, app);
  Sheet s{st.BandNames[band], false, &busy};
  checkSheet(s);
  busy.reset();
  printer.endDoc();
}

}  // namespace tov::printing
