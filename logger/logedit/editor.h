// The log editor's own state and its line rules: the split of a QSO line into
// the editor's boxes by contest, the in-place field write, and the record of
// the log as last saved, from which "Exit without Saving" puts LogLines back.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tov {
class App;
}

namespace tov::logedit {

// The editor's boxes that a split fills.
enum class Box { Band, Mode, Date, Time, Call, Rst, Grid, Points, Grid2, Grid09 };

// The texts of a QSO line as the editor's boxes show them for `contest`.
struct SplitFields {
  std::string band, mode, date, time, call, rst, grid, points, grid2, grid09;
  std::string& of(Box b);
};
SplitFields splitLine(const std::string& contest, const std::string& line);

// The DX tag box for `contest` and the own DXCC prefix `ownPrefix`.
struct DXTagLayout {
  bool shown = false;
  std::string caption;  // empty: shown without a caption
  std::string read;     // what the box shows for `line`
  int writeFrom = 0, writeLen = 0;
  // Digits: a number written with leading zeros to the field's width, as
  // the save writes the serial there.
  enum class Form { Padded, AsTyped, Locator, Digits } form = Form::Padded;
  int addLimit = 0;  // the longest tag the add state takes (0: no limit)
};
DXTagLayout dxTag(const std::string& contest, const std::string& ownPrefix, const std::string& line);

// The outcome of writing a field into a line in place.
enum class Put { Ok, TooWide, PastEnd };
// Writes `value` over columns from .. from+width-1 of `line`: padded with
// blanks to `width` when `pad` (a longer value is TooWide and not written),
// else as many columns as it has characters, at most `width`. Never
// lengthens the line: characters past its end are dropped, and a start past
// its end writes nothing.
Put putField(std::string& line, int from, int width, const std::string& value, bool pad);
// The same on a line first filled with blanks to the field's end.
Put putFieldFilled(std::string& line, int from, int width, const std::string& value, bool pad);

// The locator form: six characters as four upper-case and two lower-case
// ("FN20jk"); other texts upper-cased.
std::string locatorForm(const std::string& s);

// Which columns the call, report, points and multiplier editors write.
struct Field {
  int from = 0, width = 0;
};
Field callField(const std::string& contest);
Field reportField(const std::string& contest);
Field pointsField(const std::string& contest);
Field multField(const std::string& contest);
// The columns of the serial the own station sent, in the contests whose
// lines keep one (width 0: none), and how many characters of it the line
// keeps.
struct SentSerialField {
  Field field;
  int keeps = 0;
  int digits = 0;  // written with leading zeros to this many digits (0: as typed)
};
SentSerialField sentSerialField(const std::string& contest);
// The WorkFields and FieldEntered slot of the sent serial of a QSO being added.
inline constexpr int kSentSerialSlot = 11;

// The report text pre-formatted for `contest` (after the cut to 12).
std::string formatReport(const std::string& contest, std::string text);

class Editor {
 public:
  explicit Editor(App& a) : app(a) {}
  App& app;

  // 0 while the selected line is edited, 1 while a QSO is being added.
  int EditorState = 0;
  std::string SearchCall;
  // The LogLines index of the last "Next Call" hit (0: none).
  int SearchAt = 0;
  // One flag per box, set when its entry is accepted (slot kSentSerialSlot:
  // the sent serial).
  std::array<bool, 12> FieldEntered{};

  // The log as last saved (or as the editor found it): taken when the editor
  // opens without changes and at each "Save Changes".
  void markSaved();
  // A change to LogLines by the editor: `added` lines inserted (negative:
  // deleted) in the middle of the log.
  void changed(int added = 0);
  bool dirty() const { return dirty_; }
  // Puts LogLines back to the log as last saved, keeping the QSOs that the
  // main window appended since.
  void undoChanges();

 private:
  // Sets the log's QSO count from its lines and shows it on the main window.
  void showCount();

  std::vector<std::string> saved_;  // lines 1 .. last as saved
  int net_ = 0;                     // lines the editor added less those it deleted
  bool dirty_ = false;
};

inline constexpr const char* kChangeNotice = "Hit <Enter> after each change";

}  // namespace tov::logedit
