// The multiplier worked and to-work lists as the log view uses them, and the
// worked-states map: the side panel's idle state and the way a view opens in
// it, the list-file readers, and the lists built from the list files and from
// the log alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace tov {
class App;
namespace plat {
class Control;
}
}  // namespace tov

namespace tov::lists {

inline constexpr int kListHeight = 1728;  // twips: the height every list view gives its box

// What the `Log` list box holds: the log itself, or a list a view put there.
enum class LogContent { Log, List };

// The views that open in the side panel's list boxes.
enum class View { None, ToWork, Worked, AllStates, Unique, BandMults, Prefixes, Members, Other };

// One line of a states-type list: its code (the first W characters, blanks
// cut) and its name (the rest of the line, unchanged).
std::string listCode(std::string_view line, int width);
std::string listName(std::string_view line, int width);
// The mark test of a QSO line: the character at `column` is there and is not
// a blank (a line that ends before it holds no mark).
bool markAt(std::string_view line, int column);

class Lists {
 public:
  explicit Lists(App& a) : app(a) {}
  virtual ~Lists() = default;
  App& app;

  // ---- shared values of the side panel --------------------------------------
  int GridMapShown = 0;       // 1 while the grid-map window opened from its label is up
  std::string LogSearchText;  // the text of the last search in the prefix table

  // ---- the side panel ------------------------------------------------------------
  // Hides the side lists and puts the side labels back to their green.
  virtual void ResetSidePanel();
  // Opens a view: the panel reset, `label` red, `box` (`Log` or `Counties`)
  // visible and empty, `columns` set on `Counties` (0 keeps them), height
  // 1728 twips. Records the open view and what `Log` holds.
  void OpenView(plat::Control& label, plat::Control& box, View view, int columns);
  View OpenedView() const { return open_; }
  LogContent LogHolds() const { return logHolds_; }
  // The section key of the contest in the county list; `key` keeps what it
  // came with for a contest without one.
  void GetPartyState(std::string& key) const;

  // ---- the list files --------------------------------------------------------------
  // The lines of the list file `name` of the logging folder (found whatever
  // the case of its name), held in memory and read again when the file
  // changed; nullptr when it is missing or cannot be read. An empty list
  // is said once per view and file.
  const std::vector<std::string>* ListLines(const std::string& name, View view);
  // Says, once per view, file and section, that the list file `name` holds
  // no section `code` (the header code, blanks and its closing "-" cut), as
  // a shipped list without it is: a missing or empty file, or an empty code,
  // says nothing here.
  void SayNoSection(const std::string& name, const std::string& code, View view);

  // ---- the states lists --------------------------------------------------------------
  void StatesToWork();    // the To Work label (and "TW")
  void StatesWorked();    // the Worked label (and "SW")
  void StatesAll();       // the states label
  // The list file, code width, log column and width and column count of a
  // To Work or Worked run; the file is empty when none is named.
  struct ListRule {
    std::string file;
    int W = 2, C = 58, L = 3, columns = 12;
  };
  ListRule RuleFor(bool toWork) const;

  // ---- the county lists ---------------------------------------------------------------
  // The counties (districts, members, ...) of the contest not yet worked
  // (the To Work label) or worked (the Worked label), with title and total.
  void CountiesToWork();
  void CountiesWorked();

  // ---- the abbreviation lists and searches ----------------------------------------------
  // The contest's abbreviation list (the `PACoun` label and "SC").
  void AbbreviationList();
  // The text search in the prefix table (contest 175: the US county list).
  void AbbreviationSearch();
  // A right click in `Log` while the abbreviations label is red: the next match.
  void NextSearchMatch(int button);
  // A click (or double click) on a QSO of the log list takes its state for
  // the county lists.
  void StateFromLogRow(bool doubleClick);
  // One Great Lakes state's counties in `List1` (the menu index).
  void GreatLakesCounties(int index);
  // The contest's states list in `List1`.
  void StatesListView();
  // The printout of the sections or counties still to work (right click).
  void PrintToWork(int button);
  // The text last typed into a search prompt, offered next time.
  std::string SearchDefault;

  // ---- the worked reports (view in List1, or print) ------------------------------------
  // The QSL-confirmed QSOs of the general log under their states, in log
  // order or per band.
  // The states (provinces, sections) of the contest's list file worked, with
  // their QSOs, the mode totals and, printed, the entries worked on a page
  // of their own.
  void ListStatesWorked(bool print);
  void ListStatesConfirmed(bool print);
  // The sections of the log folded into their states, in "states.dat" order.
  void ListSectionsWorked(bool print);
  void ListStatesConfirmedBand(bool print);
  // The distinct counties of county hunting: per band, over all bands, and
  // over all bands with the QSL received.
  void ListCountiesByBand(bool print);
  void ListCountiesTotal(bool print);
  void ListCountiesQSL(bool print);

  // ---- the lists from the log alone --------------------------------------------------
  void ShowUniqueMults();
  void ShowBandMultsWorked(const std::string& band);
  void ShowWorkedPrefixes();  // after the Worked preparation

  // ---- the grid-map label lists -------------------------------------------------------
  void ShowPrefixList();   // "dxcc_pre.dat" in `Log`
  void ShowDOKList();      // the German DOKs
  void ShowPASections();   // the Pennsylvania sections in `List1`
  void ShowNAQPStates();   // the Canadian lines of "statnaqp.dat"
  void ShowUBAList();      // the European multipliers

  // ---- the worked counts of the general log and of county hunting -----------------------
  // The states worked per band of the general log, into `List2`.
  void ShowStatesList();
  // Recounts the states or counties worked (contests 09 and 19).
  virtual void CheckWorkedAll();
  // The distinct counties of the last count of county hunting, one row each
  // (band, date and time, mode, the field at 44, call, state and county).
  std::vector<std::string> WorkedRows;
  // The state whose counties the county list shows ("US": all of them).
  virtual void SetCountyState(const std::string& state);
  // The state whose counties the lists show and count; "US" (contest 62)
  // stands for the counties of all states.
  std::string CountyState;
  // The worked-counties panel of contest 19.
  virtual void RefreshWorkedList();
  // The US states worked map window, shown not modal.
  virtual void ShowUSAMap();

 private:
  struct Held {
    std::int64_t mtimeNs = -1, size = -1;
    std::vector<std::string> lines;
  };
  void contest17LastQ();
  void toWorkFromFile(const ListRule& r);
  void workedFromFile(const ListRule& r);
  void sectionsList(bool toWork);
  void memberList(View view, plat::Control& label, const std::string& file, int columns, int kind);
  void addTotal(plat::Control& box, long count);
  bool countiesSection(const std::string& key, std::size_t& start, std::size_t& end);
  void statesConfirmed(bool print, bool perBand);
  void fieldDayReport(bool print);
  void countiesTotal(bool print, bool qslOnly);
  void countiesList(bool toWork);
  void countySection(bool toWork, const std::string& file, int columns);
  void countyRange(bool toWork, const std::string& file, int first, int last, int columns);
  void countyWholeFile(bool toWork, const std::string& file, int columns);
  void countyHunter(bool toWork);
  void countiesTextView();
  void zonesView();
  void entitiesView();

  View open_ = View::None;
  LogContent logHolds_ = LogContent::Log;
  std::map<std::filesystem::path, Held> held_;
  std::set<std::pair<int, std::string>> emptySaid_;
};

}  // namespace tov::lists
