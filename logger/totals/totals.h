// The lifetime award totals: the four totals files of the logging folder
// ("DXCC_lst.ttl", "grid_lst.ttl", "zone_lst.ttl", "cq_zones.ttl"), the
// counts of their distinct entries that caption the totals menus, the adders
// of the open log and the import of other programs' grid logs.
//
// Every add builds the file's new content in memory and writes it once, beside
// the file, synced and renamed over it: the file on disk is always the old or
// the new one. An add that cannot complete writes nothing and says so.
#pragma once

#include <string>
#include <vector>

namespace tov {
class App;
}

namespace tov::totals {

inline constexpr const char* kDXCCFile = "DXCC_lst.ttl";
inline constexpr const char* kGridFile = "grid_lst.ttl";
inline constexpr const char* kITUFile = "zone_lst.ttl";
inline constexpr const char* kCQFile = "cq_zones.ttl";

// The kept limits: a count stops at these many distinct entries, and the
// DXCC file is sorted only while it holds at most kDXCCSortLimit lines.
inline constexpr int kDXCCCountLimit = 500;
inline constexpr int kGridCountLimit = 2000;
inline constexpr int kZoneCountLimit = 100;
inline constexpr std::size_t kDXCCSortLimit = 5000;
// One add of the open log brings at most this many new lines without a warning.
inline constexpr std::size_t kGridAddWarn = 500;
inline constexpr std::size_t kZoneAddWarn = 100;

// The three file sorts, each as its adder has always ordered the file; they
// differ in the order they leave lines with equal keys.
// DXCC: key from column 49; equal keys stay in place.
void sortDXCCLines(std::vector<std::string>& lines);
// Grids and zones of the open log: key the untrimmed columns 58 on, `width`
// wide; equal keys are exchanged.
void sortEntryLines(std::vector<std::string>& lines, int width);
// Grids of other programs' logs: key columns 58-61, the gap halved to the
// nearest whole number (halves to even); equal keys are exchanged.
void sortImportedGridLines(std::vector<std::string>& lines);

class Totals {
 public:
  explicit Totals(App& a) : app(a) {}
  virtual ~Totals() = default;

  // Each creates its file when missing, counts the distinct trimmed entries
  // and captions its menu ("DXCC[12]"); a file that cannot be read or holds
  // more entries than the count keeps leaves count and caption as they were.
  void LoadDXCCTotals();
  void LoadGridTotals();
  void LoadITUTotals();
  void LoadCQTotals();

  // "Add this Log" of the four menus; true when the file was written.
  bool AddLogToDXCC();
  enum class Kind { Grid, ITU, CQ };
  bool AddLogToEntries(Kind kind);
  // Adds the ".lgg" or ".rlg" log `name` of the logging folder to the grid
  // totals; true when "grid_lst.ttl" was written.
  bool AddOtherLogToGrids(const std::string& name);

  // Opens a totals file in the text editors, as the look-up finds it.
  void viewFile(const char* name);

  // ---- views and prints of the totals files and of the open log's DXCC ----
  // Each fills the main window's List1 and, with `print`, also prints; a
  // view shows the list, a print leaves its visibility as it was.
  void ListDXCCTotal(bool print);
  void ListDXCCByBand(bool print);
  void ListGridTotals(bool print);
  void ListITUTotal(bool print);
  void ListCQTotal(bool print);
  void ListGridsByBand(bool print);
  void ViewITUByBand();
  void ViewCQByBand();
  void PrintITUByBand();
  void PrintCQByBand();
  // The open log's QSOs entity by entity from the prefix table, with the mode
  // totals; a print adds a document of the distinct entities.
  void ListDXCCWorked(bool print);
  // The general log's QSOs marked as QSL received, by entity.
  void ListDXCCConfirmed(bool print);
  // The distinct countries of a log that keeps WPX prefixes, not entities:
  // each QSO's country is the one the DXCC look-up gives its call.
  void ViewDXCCWorked();
  void PrintDXCCWorked();

  // "View Grids" (into List1) and "Print Grids": the open log's grid squares
  // band by band, tallied for the grid contests, listed for the others.
  void GridTally(bool print);

  // Ascending by character code; the gap halved to the nearest whole number,
  // halves to even.
  static void shellSort(std::vector<std::string>& v);

  int UniqueDXCCCount = 0;
  int UniqueGridCount = 0;
  int UniqueITUZoneCount = 0;
  int UniqueCQZoneCount = 0;

  App& app;

 private:
  void count(const char* file, int col, int width, int limit, int& counter, const char* caption, int menu);
  bool readTotals(const char* file, std::vector<std::string>& lines);
  bool writeTotals(const char* file, const std::vector<std::string>& lines);
  struct WholeFileView;
  struct ByBandView;
  void listWholeFile(const WholeFileView& v, bool print);
  void listByBand(const ByBandView& v, bool print);
  void countriesOfPrefixes(bool print);
};

}  // namespace tov::totals
