// The lists of the write menu: the dupe sheet, the multiplier and prefix
// lists, the clean-sweep list and the plain listing of contest 247. Each is
// written through the writers' failure rule (beside its place, renamed over
// it when complete, a message naming the file otherwise) and opened in the
// text editor.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/entry/entry.h"
#include "logger/keyers/keyers.h"
#include "logger/lookup/lookup.h"
#include "logger/scoring/scoring.h"
#include "logger/scoring/zone_country_qth.h"
#include "logger/sheets/sheets.h"
#include "logger/sheets/writemenu.h"
#include "logger/writers/writers.h"
#include "platform/text.h"

namespace tov {

void WriteMenu::mWriteSweep_Click() { app.mod<sheets::Sheets>().WriteCleanSweep(); }
void WriteMenu::mWriteDupes_Click() { app.mod<sheets::Sheets>().WriteDupeSheet(); }
void WriteMenu::wMults_Click() { app.mod<sheets::Sheets>().WriteMults(); }
void WriteMenu::writeNonCabrillo_Click() { app.mod<sheets::Sheets>().WriteNonCabrillo(); }

}  // namespace tov

namespace tov::sheets {

using namespace tov::text;

namespace {

constexpr ContestSet kGridHeading = "05 45 46 80 84 106 209";
constexpr ContestSet kMultsByBand = "05 15 16 39 40 50 51 53 84 98 183 189";
constexpr ContestSet kPrefixList = "14 124 176 198";
constexpr ContestSet kZoneTitle = "15 183 189";
constexpr ContestSet kSecondMult = "15 157 183";
constexpr ContestSet kNoDxNote = "15 39 98 183 189";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A character of the log line at a column; a column past the end holds none.
bool markedAt(const std::string& line, int col) {
  return static_cast<std::size_t>(col) <= line.size() && line[static_cast<std::size_t>(col - 1)] != ' ';
}

}  // namespace

// The part of a call after its call-area digit, by which the dupe sheet
// files it. A character past the end of the call is no digit.
std::string dupeSuffix(const std::string& call) {
  const long len = static_cast<long>(call.size());
  auto at = [&](long p) { return p >= 1 && p <= len ? call[static_cast<std::size_t>(p - 1)] : '\0'; };
  for (long p = 2; p <= 3; ++p) {
    const char first = at(p);
    const char second = len > 3 ? at(p + 1) : '\0';
    if (isDigit(first) && isDigit(second)) return right(call, std::max(0L, len - p - 1));
    if (isDigit(first)) return right(call, std::max(0L, len - p));
  }
  return call;
}

// ---- the dupe sheet -----------------------------------------------------------------

void Sheets::WriteDupeSheet() {
  State& st = app.st;
  const std::string cn = st.ContestNumber;
  if (cn == "09" || cn == "19") return;
  WriteMenu::Hourglass busy(app.form<WriteMenu>());
  app.mod<scoring::Scoring>().MarkBandsUsed();
  if (cn == "233")
    app.msgBox("The dupe sheet is a simple reference only. A call can\r\nappear in the file up to 5 times - once per mode.");
  const std::string& ownCall = st.StationSetup[1];
  const std::string fileName = ownCall + (cn == "233" ? ".dup" : ".txt");
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  const auto& letters = app.mod<keyers::Keyers>().Letters;
  bool saidBadCall = false;

  app.mod<writers::Writers>().writeFile(fileName, writers::ColumnRule::Plain, [&](writers::Out& out) {
    Lines l(out);
    for (int b = 1; b <= 23; ++b) {
      if (present[b] != 1) continue;
      const std::string& name = st.BandNames[b];
      // MMW and LASER both read as 0: those two are told apart by their names.
      const bool byName = name == "MMW" || name == "LASER";
      const double value = val(name);
      auto onBand = [&](const std::string& line) {
        const std::string band = trim(left(line, 5));
        return byName ? band == name : val(band) == value;
      };
      l.then("  " + st.ContestName).at(43, ownCall);
      if (kGridHeading.has(cn)) l.at(61, "Grid = " + left(st.StationSetup[6], 4)).end();
      else l.at(61, "Sec = " + st.StationSetup[7]).end();
      if (!name.empty() && name.back() == 'm') l.at(5, name).at(12, "DUPES SHEETS").end();
      else l.at(5, name + " MHz.").at(12, "DUPE SHEETS").end();

      long count = 0;
      std::string special;
      std::vector<std::string> cells;
      auto writeRow = [&] {
        static constexpr int kCols[] = {2, 14, 26, 38, 50, 62};
        for (std::size_t c = 0; c < 6; ++c) l.at(kCols[c], c < cells.size() ? cells[c] : std::string());
        l.end();
        cells.clear();
      };
      for (int k = 1; k <= 27; ++k) {
        const std::string& key = letters[static_cast<std::size_t>(k)];
        bool newLetter = true;
        for (int i = 3; i <= st.LastLogLine; ++i) {
          const std::string& line = st.LogLines[i];
          if (!onBand(line)) continue;
          const std::string call = trim(mid(line, 27, 12));
          if (call.size() == 3) special = call;
          if (call.size() < 3 && !saidBadCall) {
            saidBadCall = true;
            app.msgBox("Bad Call !!", plat::mb::Exclamation);
          }
          const std::string suffix = dupeSuffix(call);
          if (key.empty() || suffix.empty() || suffix.substr(0, 1) != key) continue;
          ++count;
          if (newLetter) {
            l.at(9, "-" + key + "-").end();
            newLetter = false;
          }
          cells.push_back(call);
          if (cells.size() == 6) writeRow();
        }
        if (!cells.empty()) writeRow();
      }
      if (!special.empty()) {
        l.then(" Special call " + special).end();
        l.blank();
      }
      l.at(6, "Total QSOs =").thenNum(count).end();
      l.blank();
    }
  });
}

// ---- the multiplier lists --------------------------------------------------------------

void Sheets::WriteMults() {
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const bool ja = st.StationSetup[15] == "JA";
  if (kMultsByBand.has(cn) || (cn == "157" && ja)) WriteMultsFile();
  else if (kPrefixList.has(cn) || cn == "157") WritePrefixList();
}

void Sheets::WritePrefixList() {
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const bool from58 = cn == "124" || cn == "198";
  std::vector<std::string> entries;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string& line = st.LogLines[i];
    if (!markedAt(line, 67)) continue;
    entries.push_back(from58 ? trim(mid(line, 58, 4)) : trim(mid(line, 67, 3)));
  }
  std::sort(entries.begin(), entries.end());
  const long count = static_cast<long>(entries.size());
  app.mod<writers::Writers>().writeFile(st.StationSetup[1] + ".mlt", writers::ColumnRule::Plain,
                                        [&](writers::Out& out) {
    Lines l(out);
    l.at(5, st.ContestName).at(46, st.StationSetup[1]).at(58, st.StationSetup[7] + " Section").end();
    l.blank();
    l.at(5, "Prefix Multipliers:").end();
    l.blank();
    // Read down the columns: line r holds the entries r, r + R, r + 2R ...
    const long rows = count / 10 + 1;
    for (long r = 0; r < rows; ++r) {
      for (long c = 0; c < 11; ++c) {
        const long n = r + c * rows;
        l.at(static_cast<int>(5 + 6 * c), n < count ? entries[static_cast<std::size_t>(n)] : std::string());
      }
      l.end();
    }
    l.blank();
    l.at(5, "Total: ").thenNum(count).end();
  });
}

void Sheets::WriteMultsFile() {
  const State& st = app.st;
  const std::string cn = st.ContestNumber;
  app.mod<scoring::Scoring>().MarkBandsUsed();
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  app.mod<writers::Writers>().writeFile(st.StationSetup[1] + ".mlt", writers::ColumnRule::Plain,
                                        [&](writers::Out& out) {
    Lines l(out);
    l.at(5, st.ContestName).at(46, st.StationSetup[1]);
    if (kZoneTitle.has(cn)) l.at(58, "Zone: " + st.StationSetup[18]);
    else if (cn == "157") l.at(56, "Prefecture: " + st.StationSetup[7]);
    else l.at(58, "Section = " + st.StationSetup[7]);
    l.end();
    l.blank();
    l.at(5, "Multipliers:").end();
    l.blank();
    // The row of twelve is the list's own buffer.
    std::vector<std::string> row;
    long total = 0;
    bool dxMark = false;
    auto writeRow = [&] {
      for (std::size_t c = 0; c < 12; ++c) l.at(static_cast<int>(5 + 6 * c), c < row.size() ? row[c] : std::string());
      l.end();
      row.clear();
    };
    auto add = [&](const std::string& entry, int points = 1) {
      if (row.size() == 12) writeRow();
      row.push_back(entry);
      total += points;
      if (!entry.empty() && entry.back() == '!') dxMark = true;
    };
    for (int b = 1; b <= 23; ++b) {
      if (present[b] != 1) continue;
      const std::string& name = st.BandNames[b];
      l.at(8, (cn == "05" || cn == "84") ? name + " MHz." : name).end();
      // A contest of zones, countries and W/VE QTHs lists each of the band's
      // multipliers once, as the totals count them.
      const bool byValue = scoring::kZoneCountryQthContests.has(cn);
      scoring::BandMults values;
      // A DX station's country prefix that spells a state is listed as its
      // country, with the mark the note below explains.
      auto& lk = app.mod<lookup::Lookup>();
      auto countries = lk.loggedCountries();
      for (int i = 3; i <= st.LastLogLine; ++i) {
        const std::string& line = st.LogLines[i];
        if (trim(mid(line, 1, 5)) != name) continue;
        if (byValue) {
          values.add(line, lk.stateOrCountry(scoring::stationTextOf(line), [&] { return countries.entity(i); }));
          continue;
        }
        if (markedAt(line, 65))
          add(lk.stateOrCountry(mid(line, 58, 6), [&] { return countries.entity(i); }), scoring::multKindWeight(cn, line));
        if (kSecondMult.has(cn) && markedAt(line, 76)) add(trim(mid(line, 76, 4)));
      }
      for (const scoring::BandMult& v : values.inOrder()) add(v.text);
      if (!row.empty()) {
        writeRow();
        l.blank();
      }
    }
    l.at(5, "Total: ").thenNum(total).end();
    if (dxMark && !kNoDxNote.has(cn)) {
      l.blank();
      l.at(5, "Mults identified with ! are DX, otherwise State/RAC.").end();
    }
    if (kZoneTitle.has(cn)) l.at(5, "Mults identified with ! are DX.").end();
    if (cn == "39") {
      l.blank();
      l.at(5, "*mults are ARI provinces, others are DXCC.").end();
    }
    if (cn == "98") {
      l.blank();
      l.at(5, "*mults are Portugese districts, others are DXCC.").end();
    }
  });
}

// ---- the clean-sweep list and the listing of 247 -----------------------------------------------

void Sheets::WriteCleanSweep() {
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const int col = cn == "144" ? 73 : cn == "190" ? 58 : 65;
  app.mod<writers::Writers>().writeFile("clean_sweep.txt", writers::ColumnRule::Plain, [&](writers::Out& out) {
    for (int i = 3; i <= st.LastLogLine; ++i)
      if (markedAt(st.LogLines[i], col)) out.line(st.LogLines[i]);
  });
}

void Sheets::WriteNonCabrillo() {
  const State& st = app.st;
  const bool is247 = st.ContestNumber == "247";
  app.mod<writers::Writers>().writeFile(st.StationSetup[1] + ".log", writers::ColumnRule::Plain,
                                        [&](writers::Out& out) {
    if (!is247) return;
    out.put(trim(left(st.LogLines[2], 26)));
    out.at(27, "worked-------tx---tx-----rx----rx----new mult").end();
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string& line = st.LogLines[i];
      out.line(trim(left(line, std::max(0L, static_cast<long>(line.size()) - 1))));
    }
  });
}

}  // namespace tov::sheets
