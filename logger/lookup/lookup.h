// The prefix and DXCC look-up module, reached as app.mod<lookup::Lookup>(). It holds the look-up's
// data files in memory (prefix table, exception list, CQ-zone list,
// Commonwealth list, R-150-S list, look-up settings), reloading a file when
// its modification time or size changes on disk, and the state the look-ups
// write (CallPrefix, DXExchangeSet, NAMultFlag, CallCQZone, ...), which the
// placement chain, the save, the multiplier checks and the points read here.
//
// The resolving itself is the pure resolver of resolver.h; the rules that
// need no table are in rules.h. This module adds the files, the boxes of
// MainForm and the state.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logger/lookup/prefix_files.h"
#include "logger/lookup/resolver.h"

namespace tov {
class App;
namespace plat {
class Control;
}
}  // namespace tov

namespace tov::lookup {

// The controls of MainForm the look-ups read and write. A test or a
// benchmark installs a Lookup whose boxes() are controls of its own form.
struct EntryBoxes {
  plat::Control* CallSign = nullptr;
  plat::Control* Band = nullptr;
  plat::Control* Contest = nullptr;   // the contest title box
  plat::Control* Exchange = nullptr;
  plat::Control* DXser = nullptr;
  plat::Control* CN112 = nullptr;     // label "Verify Prefix"
  plat::Control* GridMap = nullptr;
  plat::Control* Log = nullptr;       // the log list
};

// The matched line of a look-up, as GetDXPrefix yields it to the placement
// chain. The line stays valid as long as the match is kept,
// also across a reload of the table.
struct DXMatch {
  std::shared_ptr<const LineInfo> line;
  MatchSource source = MatchSource::None;
  std::string working;  // the working call the search ended with

  const std::string& text() const { return line->text; }
  const std::string& entityPrefix() const { return line->entityPrefix; }  // "!" kept
  const std::string& countryName() const { return line->name; }
  const std::string& continent() const { return line->continent; }
  const std::string& zone() const { return line->zone; }  // the ITU zone
};

// Whether a DXCC entity prefix (a trailing "!" allowed) is of the US or
// Canada: W, VE, KL7 (Alaska) or KH6 (Hawaii), the stations that send a
// state, province or section where a DX station sends its country.
bool isUsOrCanadaEntity(std::string_view entity);

inline constexpr const char* kCallBeepText = "BEEP   Call OK?   No numeral?  points?";
inline constexpr const char* kNoPrefixPA = "No DXCC prefix found.   Enter it yourself...";

class Lookup {
 public:
  explicit Lookup(App& a);
  virtual ~Lookup();

  // ---- the state the look-ups write (and the shared types) ----
  int DXExchangeSet = 0;      // 1: number and exchange keys lead to the save (39, 98)
  int NAMultFlag = 0;         // 1: counts for the North-American multiplier
  std::string CallPrefix;     // emptied at the start of every look-up
  std::string CallContinent;  // written by the placement chain
  std::string OwnContinent;   // the own continent (takeOwnContinent)
  std::string DXPrefixMark;   // written by the placement chain
  std::string ScratchText;    // the country text of SearchPrefixFile, marks for the save
  std::string CallCQZone;     // GetCQZone: the CQ zone of the call, two characters
  std::optional<DXMatch> LastMatch;  // the matched line of the last GetDXPrefix

  // ---- the one busy guard shared by the look-up, the placement chain and
  // the save. GetDXPrefix and GetCommonwealthArea let pending events run;
  // a save or a look-up started from such an event finds `Busy` set and is
  // ignored. Use:  Lookup::BusyGuard g(lk); if (!g) return;
  bool Busy = false;
  class BusyGuard {
   public:
    explicit BusyGuard(Lookup& l) : l_(l), owner_(!l.Busy) { l_.Busy = true; }
    ~BusyGuard() {
      if (owner_) l_.Busy = false;
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
    // True when this guard took the flag (nothing else was running).
    explicit operator bool() const { return owner_; }

   private:
    Lookup& l_;
    bool owner_;
  };

  // The boxes of the main window that the look-ups read and write.
  virtual EntryBoxes boxes();

  // ---- the DXCC look-up -------------------------------------------------------
  // The look-up of the call in CallSign; returns the matched line (also kept
  // in LastMatch) after the placement chain ran (Placement::Run, under the
  // busy guard, inside the look-up's failure trap: an exception it throws
  // takes the failure path), nullopt when the look-up
  // ended before a match (or is ignored because a look-up or save is busy).
  std::optional<DXMatch> GetDXPrefix();

  // ---- the other prefix-table look-ups ----------------------------------------
  // `country` := the country name of the call's line (unchanged when nothing
  // matches); `call` := the working call. Returns whether a line matched.
  bool SearchPrefixFile(std::string& call, std::string& country);
  // `Prefix1` := the entity prefix of the call ("!" kept); the working call
  // when the matched line holds no "<"; "" when no line matches (an
  // unmatched call adds nothing to a count). Returns whether a line matched.
  bool getDXCCMults(std::string& Prefix1);
  std::string GetMyCountryName();
  // `line` := "OK" when the open log file does not hold it, "" when it does.
  // Throws std::runtime_error when the log file cannot be read.
  void IsLineInLog(std::string& line);
  void GridMap_DblClick();

  // ---- WPX prefixes -----------------------------------------------------------
  // The prefix into Exchange, or into `result` in contest 225.
  void GetWPXPrefix(const std::string& call, std::string& result);
  void CkNewPrefix();

  // ---- call areas, sections and zones -----------------------------------------
  void CkCallArea();
  void GetCN4Section();
  void GetCQZone();
  // The area is written only when a line is found (callers clear it first).
  void GetCommonwealthArea(const std::string& call, std::string& area);
  void CheckNewHIQPMult();

  // ---- R-150-S multipliers ----------------------------------------------------
  void GetR150S(const std::string& call, std::string& multiplier);

  // ---- the DXCC count of a log ------------------------------------------------
  // The distinct DXCC entities of LogLines[3 .. lastLine] (no cap).
  void CountLogDXCC(int& result, int lastLine);
  int CountLogDXCC(int lastLine) {
    int r = 0;
    CountLogDXCC(r, lastLine);
    return r;
  }
  void getNAQCCMults();
  // The DXCC entity prefix of `call` ("!" kept), as the log's DXCC count
  // resolves a logged call; "" when no line matches.
  std::string EntityOfCall(const std::string& call);
  // Whether a call of LogLines[3 .. lastLine] resolves to `entity`.
  bool LogHoldsEntity(const std::string& entity, int lastLine);

  // ---- a state or a country ---------------------------------------------------
  // Whether `text` (blanks around it cut, one trailing "!" allowed) spells a
  // country prefix that the prefix table marks with "!" because its letters
  // are also a US state or Canadian province code ("CT", "HI", "LA", "OH",
  // "OK", "ON", "PA", "TN").
  bool spellsState(std::string_view text);
  // The multiplier a received place `text` stands for, in the exchange
  // columns of a log line or in the exchange box: the country, written with
  // its mark ("ON!"), when the text carries the mark (as the look-up fills
  // it) or when the station's own DXCC entity is that country (its prefix
  // typed without the mark); the state or province of those letters for
  // any other station (a W/VE station). Any other text stands as it is,
  // blanks around it cut. `entity()` gives the station's DXCC entity as
  // EntityOfCall does; it is asked only for a text that spells a state.
  template <class EntityFn>
  std::string stateOrCountry(std::string_view text, EntityFn&& entity) {
    std::string t = trimmedText(text);
    if (!spellsState(t)) return t;
    if (t.back() == '!') return t;
    return entity() == t + "!" ? t + "!" : t;
  }
  // The same for a station of `call`.
  std::string stateOrCountryOfCall(std::string_view text, const std::string& call);

  // ---- the countries of the logged calls, kept with their lines ----------------
  // Each log line's call is looked up once and its answer kept beside the
  // line: a recount of the totals reads it, and looks the call up again
  // only when the line's call is no longer the one looked up (a save, a
  // correction in the editor, a reopen, a sort or a merge) or the contest or
  // a country table changed since. LoggedCountries checks the contest and
  // the tables once, for the scan over the log that follows.
  class LoggedCountries {
   public:
    // The DXCC entity of LogLines[i]'s call, as EntityOfCall gives it.
    const std::string& entity(int i);
    // The continent of LogLines[i]'s call (the country the contest counts),
    // "" when no line matches or the line holds no call.
    const std::string& continent(int i);

   private:
    friend class Lookup;
    explicit LoggedCountries(Lookup& lk) : lk_(lk) {}
    Lookup& lk_;
  };
  LoggedCountries loggedCountries();

  // ---- the own continent (Initialize) ---------------------------
  // OwnContinent := the continent of the table line whose entity prefix
  // (less one "!") equals StationSetup[15] (less one "!"); "EU" for "TO".
  void takeOwnContinent();
  // The line of an own prefix (one trailing "!" dropped on both sides): the
  // first prefix-table line whose entity prefix it is, else the WAE list's
  // line of it; nullptr when neither has it.
  std::shared_ptr<const LineInfo> ownPrefixLine(std::string_view own);
  // True when `prefix`, in ASCII upper case, is an own prefix the logger
  // knows ("TO" or one of ownPrefixLine), or when the prefix table is
  // missing, empty or unreadable.
  bool IsKnownOwnPrefix(std::string_view prefix);

  // ---- the tables ----------------------------------------------------------
  // A file is checked on disk (modification time and size) at most once per
  // CheckIntervalMs; refreshFiles() makes the next access check at once.
  int CheckIntervalMs = 200;
  void refreshFiles();
  std::shared_ptr<const PrefixTable> prefixTable();
  std::shared_ptr<const ExceptionTable> exceptionTable();
  const LookupSettings& settings();
  // The resolver over the in-memory tables with the given options; the
  // matched line is the call's country on the list the contest counts
  // (country_lists.h), its DXCC entity with `options.dxccOnly`.
  Resolution resolveCall(std::string_view call, const ResolveOptions& options);
  // The WAE list's own countries ("wae_pre.dat", "WAE_Exceptions.dat").
  std::shared_ptr<const PrefixTable> waeTable();
  std::shared_ptr<const ExceptionTable> waeExceptionTable();

 private:
  struct Files;
  App& app;
  std::unique_ptr<Files> files_;
  bool emptyTableSaid_ = false;
  bool waeMissingSaid_ = false;
  // The line of the call's country where the contest's list gives it one
  // other than the DXCC entity `dxcc` found (kept alive by its table).
  struct ContestCountry {
    std::shared_ptr<const LineInfo> line;
  };
  ContestCountry contestCountry(std::string_view call, const Resolution& dxcc);
  std::string previousGridSearch_;
  // What a log line's call was looked up as, for LoggedCountries.
  struct LineCountry {
    std::string call;  // the call it was looked up for, trimmed
    std::string entity, continent;
    bool entityDone = false, continentDone = false;
  };
  std::vector<LineCountry> lineCountries_;
  // The contest and the tables the kept answers were looked up with (held,
  // so that a table read again is never taken for the one it replaced).
  struct LookedUpWith {
    std::string contest;
    std::shared_ptr<const void> tables[5];
    bool operator==(const LookedUpWith&) const = default;
  };
  LookedUpWith lineCountriesWith_;
  // The prefixes the prefix table marks with "!", without the mark, and the
  // table they were read from.
  std::shared_ptr<const PrefixTable> markedFrom_;
  std::vector<std::string> marked_;
  static std::string trimmedText(std::string_view text);
  LineCountry& lineCountry(int i);
  ResolveConfig config();
  void checkFolder();
  void sayEmptyTableOnce();
};

}  // namespace tov::lookup
