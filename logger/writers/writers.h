// The log writers: the "Write ASCII Log" command with its dispatch by
// contest, the failure rule and the editor start every writer shares, and the
// older Cabrillo writer (header, category lines, contest names, the Helvetia
// band table).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "logger/writers/columns.h"

namespace tov {
class App;
}

namespace tov::writers {

namespace cab {
struct Qso;
}
namespace cab3 {
struct Qso;
}

// The Cabrillo name of a contest the name tables give none: its title as
// one word, the year left out ("2026 QCWA QSO Party" is QCWA-QSO-PARTY):
// letters upper-cased, digits kept, the points and apostrophes inside words
// dropped, and every other run of characters one hyphen.
std::string cabrilloWordOf(const std::string& title);

// True for the contests the newer Cabrillo writer writes (contest 147 only
// with a generic title; else its EDI log).
bool writesNewerCabrillo(const std::string& contestNumber);

// The look-up's marks in a saved QSO line, which no file takes. A "!" after
// an entity prefix marks one that spells a state or province ("PA!"); a "*"
// before it marks a DX station's entity in the contests that keep it there
// ("*PA!" in the New England QSO Party, "*G" in the OMISS QSO Party).
//
// The contests whose look-up stars a DX station's entity in the exchange or
// the extra column.
inline constexpr const char* kStarredEntityContests = "126 139 185 203 262";
// The contests whose sponsor takes "DX" for a DX station's location, where
// the line keeps its starred entity: the New England QSO Party ("DX" for a
// station outside the US and Canada, https://neqp.org/faq) and 75.
inline constexpr const char* kStarredEntityIsDX = "75 126";
// `line` with every "!" from column 40 on blanked, so that no field carries
// it and the columns stay.
void blankEntityBangs(std::string& line);
// The contests whose line ends in the operator's own words (the listener
// log's QTH or comments), which keep every character typed.
inline constexpr const char* kTypedTextContests = "85";
// `value` (a field taken from column 40 on, trimmed) as a file of contest
// `cn` takes it: without the "!" after an entity and, where the look-up
// stars a DX station's entity, without the leading "*" (or "DX" for that
// entity where the sponsor takes "DX").
std::string withoutEntityMarks(std::string value, const std::string& cn);
// `line` with the "*" that begins the field at column `col` taken away and
// the field's other characters moved left over it, a blank after them.
void unstarField(std::string& line, int col);

// WorkFields slot of the contest-224 category text the older Cabrillo header
// leaves behind for its category line and for later writers.
inline constexpr int kWorkCategory224 = 16;

// The values of one run of a writer that several of its parts read.
struct RunContext {
  std::string contest;    // ContestNumber as text
  long value = 0;         // its numeric value
  std::string title;      // log line 1
  std::string ownCall;    // as stored (names the file)
  std::string slashCall;  // the "/" form (CALLSIGN, QSO lines)
  std::string ownPrefix;  // own DXCC prefix
  std::string category;   // operator category text
  std::string powerLetter;
  // The Mode box, "PH" as "SSB"; in the older header the mode word of the
  // log's QSOs (logModeWord), "RTY" as "RTTY" after the name look-up.
  std::string mode;
  std::string txExch;     // the sent exchange box
  std::string contestBox; // the contest title box
  std::string fileName;   // the output file, without folder
};

// A file being written: a temporary file beside the output, renamed over it
// when complete.
class FileSink : public Sink {
 public:
  explicit FileSink(const std::filesystem::path& temp);
  ~FileSink() override;
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;
  void write(std::string_view bytes) override;
  // Flushes and syncs the file and closes it.
  void finish();

 private:
  int fd_ = -1;
};

class Writers {
 public:
  explicit Writers(App& a) : app(a) {}
  virtual ~Writers() = default;
  App& app;

  // ---- the command --------------------------------------------------------------
  // The menu item `wASCII`: one writer by the contest. A use while a writer
  // runs (from a box or a pending-events pass) is ignored.
  void wASCII_Click();
  bool busy() const { return busy_; }

  // ---- the other writers (built by their own work) ---------------------------------
  virtual void wASCII3();
  // The All Asian e-log, the STF log and the plain ASCII log.
  virtual void wASCII4();
  virtual void wSTFFile();
  virtual void wASCIIFile();
  // The "QSO: " lines of the older Cabrillo writer: one per log line from 3
  // to LastLogLine, by the layout of the contest.
  virtual void PrintCabQSOs(Out& out, RunContext& ctx);

  // ---- shared by every writer ---------------------------------------------------------
  RunContext context();
  // Writes `fileName` of the logging folder through `fill`: into a temporary
  // file beside it, synced and renamed over it only when complete, then opened
  // in the text editor. Any error (at the flush, sync or rename too) removes
  // the temporary file, leaves an older file whole, shows the failure message
  // and starts no editor. Returns whether the file was written. A
  // `beforeEditor` runs once the file is in place and before the editor
  // starts (a hint the writer shows, the pointer it restores).
  bool writeFile(const std::string& fileName, ColumnRule rule, const std::function<void(Out&)>& fill,
                 const std::function<void()>& beforeEditor = {});
  // A log for a sponsor (the Cabrillo, ASCII, STF and All Asian files),
  // written as writeFile writes a file: no text item of it keeps a control
  // character, which a sponsor's robot refuses (Controls::Dropped).
  bool writeLog(const std::string& fileName, ColumnRule rule, const std::function<void(Out&)>& fill,
                const std::function<void()>& beforeEditor = {});
  // The failure message naming `fileName` (none named when empty).
  void sayWriteFailed(const std::string& fileName);

  // ---- the older Cabrillo writer ---------------------------------------------------------
  void writeOlderCabrillo();
  void cabrilloHeader(Out& out, RunContext& ctx);
  // The category lines of the header, as written.
  std::vector<std::string> categoryLines(const RunContext& ctx);
  void helvetiaTable(Out& out);
  // `name` in: the log's title; out: the contest's Cabrillo name (unchanged
  // when the contest has none). `mode` "RTY" becomes "RTTY".
  void getCabrilloName(std::string& name, std::string& mode) const;
  // The mode word a contest's name carries, from the log's QSOs: "CW", "SSB"
  // or "RTTY" for the mode family of every QSO, or of most QSOs; `boxWord`
  // (the Mode box's word) on a tie or when no QSO has a family.
  std::string logModeWord(const std::string& boxWord) const;
  // The log's QSOs by mode family ("CW", "SSB", "RTTY"), in that order.
  struct ModeFamily {
    std::string word;
    long qsos = 0;
  };
  std::vector<ModeFamily> logModeFamilies() const;
  // For a contest whose Cabrillo name carries the mode: the reminder's note
  // that the log holds QSOs of more than one mode family (nothing when it
  // holds one).
  void noteLogOfModes(std::vector<std::string>& reminder) const;
  // Whether the contest's Cabrillo name (older and newer writer) carries
  // the log's mode word.
  bool olderNameTakesMode(const std::string& cn) const;
  bool newerNameTakesMode(const std::string& cn) const;
  void getIOTA(std::string& name);
  void getSezioni(std::string& name);
  // The operator text of the OPERATORS line.
  std::string operatorText(const RunContext& ctx) const;
  // The reminder box shown while a Cabrillo header is written: `lines`
  // joined by CR LF.
  void showCabrilloReminder(const std::vector<std::string>& lines);

  // The QSO layouts of the older Cabrillo writer; each writes one line.
  void PrintSerialQSO(cab::Qso& q);
  void PrintNameQSO(cab::Qso& q);
  void PrintRegionQSO(cab::Qso& q);
  void PrintExchangeQSO(cab::Qso& q);
  // The received canton of a Helvetia Contest QSO: its exchange when the
  // station is Swiss and "Swiss_cantons.dat" lists it, else "--".
  std::string FindSwissCanton(const std::string& working);
  // The CQ zone of `call` from "cq_zones.dat" (the first line whose prefix
  // begins the call); "" when no line gives one.
  std::string CqZoneOfCall(const std::string& call);
  // Mode texts of the name layouts, rewritten in place.
  void NotmyNum124(std::string& myNumb);
  void myNum124(std::string& myNumb);

  // ---- the newer Cabrillo writer --------------------------------------------------------
  // The contest's Cabrillo name of the newer writer (`mode`: the mode text).
  std::string newerCabrilloName(const std::string& mode) const;
  // The header lines from "START-OF-LOG:" to "SOAPBOX: ", with the reminder.
  void newerCabrilloHeader(Out& out, RunContext& ctx, const std::string& name);
  // The category lines of the newer header, as written.
  std::vector<std::string> newerCategoryLines(const RunContext& ctx, const std::string& name);
  // The power word of the newer header; contest 178 sets a factor of 0 to 1.
  std::string newerPowerWord(const std::string& cn, const std::string& letter);
  // The "QSO: " lines of the newer writer, one per log line from 3 to
  // LastLogLine, by the layout of the contest.
  void PrintCab3QSOs(Out& out, RunContext& ctx);
  // `DX1` stays when a line of "StatesProv.dat" begins with it, else "DX".
  void checkStateProv(std::string& DX1);

  // The QSO layouts of the newer writer; each writes one line.
  void PrintFieldDay3(cab3::Qso& q);        // 01 254
  void PrintTwoEachWay3(cab3::Qso& q);      // 02 12 258 260 268
  void PrintSweepstakes3(cab3::Qso& q);     // 04
  void PrintSerialGroup3(cab3::Qso& q);     // 202 212 223 239 251 267
  void PrintNameExchange3(cab3::Qso& q);    // 208
  void PrintNameNumber3(cab3::Qso& q);      // 257
  void PrintVhfGroup3(cab3::Qso& q);        // 106 107 147 160 209 213 219 226 245 269 271
  void PrintGridDip3(cab3::Qso& q);         // 160
  void PrintRttyGroup3(cab3::Qso& q);       // 118 178 210 220 221 236 252 253 270
  void PrintZoneGroup3(cab3::Qso& q);       // 112 211 214
  void PrintMixedMode3(cab3::Qso& q);       // 78
  void PrintSentSection3(cab3::Qso& q);   // 115
  void PrintSchoolClub3(cab3::Qso& q);      // 122
  void PrintPreviousSerial3(cab3::Qso& q);  // 130
  void PrintSprintName3(cab3::Qso& q);      // 139
  void PrintMemberNumber3(cab3::Qso& q);    // 171 222 259
  void PrintLakesName3(cab3::Qso& q);       // 144
  void PrintTenTen3(cab3::Qso& q);          // 123 255
  void PrintMicrowave3(cab3::Qso& q);       // 229
  void PrintConstantPS3(cab3::Qso& q);      // 125 231 263
  void PrintSerialSection3(cab3::Qso& q);   // 129
  void PrintStateGroup3(cab3::Qso& q);      // 240 241 242 244 247 248 262
  void PrintQrpGroup3(cab3::Qso& q);        // the QRP ARCI group and 246
  void PrintDigitalGroup3(cab3::Qso& q);    // 215 216 227 228 232

 protected:
  // The sink of an output file (tests put a failing one in its place).
  virtual std::unique_ptr<Sink> openSink(const std::filesystem::path& temp);
  // Finishes the sink before the rename (flush and sync).
  virtual void finishSink(Sink& sink);

 private:
  void dispatch();
  bool write(const std::string& fileName, ColumnRule rule, Controls controls, const std::function<void(Out&)>& fill,
             const std::function<void()>& beforeEditor);
  void sayEmptyOnce(const std::string& file, const std::string& what);
  bool busy_ = false;
  std::string writing_;  // the file a writer of this command writes
  std::set<std::string> saidEmpty_;
  // "Swiss_cantons.dat" as read once per run of the older Cabrillo writer.
  std::vector<std::string> cantons_;
  bool cantonsRead_ = false;
  // "cq_zones.dat" as read once per run of the older Cabrillo writer.
  std::vector<std::string> cqZones_;
  bool cqZonesRead_ = false;
};

}  // namespace tov::writers
