// The printer of the logger: the printer font every printout starts from, the
// print model it prints through, the page headers and the printouts of the
// log and the check sheets.
#pragma once

#include <string>

#include "logger/printing/print_model.h"

namespace tov {
class App;
}

namespace tov::printing {

class Printing {
 public:
  explicit Printing(App& a);

  // Size 10 while the main window's "Printer Set Font10" choice is ticked,
  // else 12; then the font name "Courier New".
  void SetPrinterFont();
  void SetPrinterFont10();
  void SetPrinterFont12();

  // The number of pages the entry-order log printout prints.
  void getPageTotals();
  // The headers of one page of the entry-order and the by-band printouts.
  void PrintLogHeader(int& page);
  void PrintBandLogHeader(int& page);

  // The printouts behind the "Printer" menu.
  void printLogOrder();
  void printLogByBand();
  void printAllCheckSheets();
  void printOneCheckSheet();

  // The QSO summary by band and mode: shown in the main window's list, or
  // printed.
  void showQsoSummary();
  void printQsoSummary();
  // The CW keyer's set-up page.
  void printCwSetup();
  // "Print Multipliers": nothing, the prefix list, the lists by mode or by
  // band, the lists of contest 135 with its ".mlt" file, or the Field Day
  // block, by the contest.
  void printMultipliers();
  void PrintMults();
  // The Field Day block of the printout (contests 01 and 109).
  void fieldDayBlock();
  // "Print Summary": the Field Day claimed score into ClaimedScore, then,
  // when the operator asks for it, the two-page entry form.
  void printFieldDaySummary();
  void fieldDayForm();

  // The suffix of a call: what follows its call-area digit (the whole call
  // when neither position 2 nor 3 holds a digit).
  static std::string callSuffix(const std::string& call);

  App& app;
  PrintModel printer;
  int PageTotal = 0;

 private:
  // Walks the entry-order printout; prints only when `print`. Returns the
  // number of pages.
  int logOrder(bool print);
  // The band-presence table, as the log opening's MarkBandsUsed fills it.
  void markBandsUsed();
  struct Sheet;
  void checkSheet(Sheet& s);
  void sheetHeading(const Sheet& s, bool first);
};

// The main window's hourglass for the life of the object.
class Hourglass {
 public:
  explicit Hourglass(App& a);
  ~Hourglass();
  void release();  // back to the default pointer now

 private:
  App& app_;
  bool on_ = true;
};

}  // namespace tov::printing
