#include "logger/logedit/logview.h"

#include <cerrno>
#include <filesystem>

#include "logger/contests/logopen.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/logedit/logedit.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "logger/shell/logfiles.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::logedit {

namespace fs = std::filesystem;

namespace {
constexpr const char* kCRLF = "\r\n";

bool digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Days from 1 Jan 1900 to the given date (proleptic Gregorian).
long long dayNumber(int y, int m, int d) {
  // Days before the year, from 1900.
  auto leap = [](int yy) { return (yy % 4 == 0 && yy % 100 != 0) || yy % 400 == 0; };
  long long days = 0;
  for (int yy = 1900; yy < y; ++yy) days += leap(yy) ? 366 : 365;
  static const int cum[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  days += cum[m - 1] + (m > 2 && leap(y) ? 1 : 0) + d - 1;
  return days;
}

int monthDays(int y, int m) {
  static const int md[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : md[m - 1];
}
}  // namespace

bool numberedRows(std::string_view fontSize) {
  if (!text::isNumeric(fontSize)) return false;
  return text::val(fontSize) < 9;
}

std::vector<std::string> logRows(const std::vector<std::string>& logLines, int lastLogLine, bool numbered) {
  std::vector<std::string> rows;
  const int last = std::min<int>(lastLogLine, static_cast<int>(logLines.size()) - 1);
  if (last >= 3) rows.reserve(static_cast<std::size_t>(last - 2));
  for (int i = 3; i <= last; ++i) rows.push_back(shell::logViewLine(i - 2, logLines[i], numbered));
  return rows;
}

void LogView::totals() { app.mod<scoring::Scoring>().GetQTotals(); }

void LogView::redraw() {
  State& st = app.st;
  MainForm& m = app.main();
  app.mod<LogEdit>().EditLineIndex = 0;
  m.Log.clear();
  for (auto& row : logRows(st.LogLines, st.LastLogLine, numberedRows(m.LogFonts.text()))) m.Log.addItem(std::move(row));
  if (st.LastLogLine > 2 && st.LogLoaded == 1) totals();
  // With no QSO line 2 is the header, whose date columns hold no date.
  if (st.LastLogLine > 2) m.QDate.setText(logline::date(st.LogLines[st.LastLogLine]));
  // The last-QSO line shows the log's last QSO as it now stands, also the
  // only one after a correction in the editor.
  if (st.LastLogLine > 2 && st.LastLogLine <= kMaxLogLines)
    m.LastQ.setCaption(
        shell::logViewLine(st.LastLogLine - 2, st.LogLines[st.LastLogLine], numberedRows(m.LogFonts.text())));
  if (m.Check1.ticked() && m.Log.listCount() > 0) m.Log.setListIndex(m.Log.listCount() - 1);
}

std::vector<std::string> LogView::logLines(int last) const {
  const State& st = app.st;
  std::vector<std::string> lines;
  for (int i = 1; i <= last && i <= kMaxLogLines; ++i) lines.push_back(st.LogLines[i]);
  return lines;
}

namespace {
void cannotWrite(App& app, const fs::path& path, files::WriteResult r, const std::string& consequence) {
  app.beep();
  app.msgBox("Cannot write the file " + path.string() + ": " + files::causeText(r) + "." + kCRLF + kCRLF + consequence,
             plat::mb::Exclamation, kDiskError);
}
}  // namespace

bool LogView::rewriteLog(const std::vector<std::string>& lines, const std::string& consequence,
                         const std::string& changed, bool* wasChanged) {
  if (wasChanged) *wasChanged = false;
  const auto path = app.dataFile(app.st.LogFileName);
  const files::WriteResult r =
      files::rewriteLines(path, lines, &app.mod<contests::LogOpen>().logStamp());
  if (r == files::WriteResult::Ok) return true;
  if (r != files::WriteResult::Changed) {
    cannotWrite(app, path, r, consequence);
    return false;
  }
  if (wasChanged) *wasChanged = true;
  app.beep();
  app.msgBox("The log file " + path.string() + " was changed on disk by another program since it was read" + kCRLF +
                 "(a QSO added by another copy of the program, say). Nothing was written to it." + kCRLF + kCRLF +
                 changed + kCRLF + "The log is read again from the file, with what the other program wrote.",
             plat::mb::Exclamation, kChangedTitle);
  return false;
}

void LogView::reopenLog() {
  app.st.LogPickedFromList = 1;
  app.mod<contests::LogOpen>().files1();
}

bool LogView::copyLog(const std::string& name, const std::string& consequence) {
  const State& st = app.st;
  const auto path = app.dataFile(name);
  const auto log = app.dataFile(st.LogFileName);
  std::string text;
  files::WriteResult r = files::WriteResult::Failed;
  if (files::tryReadText(log, text) == files::ReadResult::Ok) {
    r = files::rewriteText(path, text);
  } else if (!app.mod<contests::LogOpen>().logWasCut()) {
    // The file is gone or unreadable: what memory holds is the whole log.
    r = files::rewriteLines(path, logLines(st.LastLogLine));
  } else {
    errno = 0;
    app.beep();
    app.msgBox("The log file " + log.string() + " cannot be read, and only its first 5000 QSOs are in memory:" +
                   kCRLF + "no whole copy " + path.string() + " can be made." + kCRLF + kCRLF + consequence,
               plat::mb::Exclamation, kDiskError);
    return false;
  }
  if (r == files::WriteResult::Ok) return true;
  cannotWrite(app, path, r, consequence);
  return false;
}

// ---- the date sort ------------------------------------------------------

std::optional<SortKey> sortKey(std::string_view line, bool dayFirst) {
  if (line.size() < 11) return SortKey{true, 0};
  const std::string date = logline::date(line);
  const std::string hh = logline::col(line, 21, 2), mm = logline::col(line, 23, 2);
  const std::string a = text::mid(date, 1, 2), b = text::mid(date, 4, 2), yy = text::mid(date, 7, 2);
  if (!digits(a) || !digits(b) || !digits(yy) || !digits(hh) || !digits(mm)) return std::nullopt;
  const int month = std::stoi(dayFirst ? b : a), day = std::stoi(dayFirst ? a : b);
  int year = std::stoi(yy);
  year += year < 80 ? 2000 : 1900;
  const int h = std::stoi(hh), mi = std::stoi(mm);
  if (month < 1 || month > 12 || day < 1 || day > monthDays(year, month) || h > 23 || mi > 59) return std::nullopt;
  return SortKey{false, dayNumber(year, month, day) * 1440 + h * 60 + mi};
}

void shellSort(std::vector<std::string>& lines, std::vector<SortKey>& keys) {
  const long n = static_cast<long>(lines.size());
  // Positions are 1-based as the method is stated: line p is lines[p - 1].
  auto later = [&](long j, long k) {
    const SortKey& x = keys[static_cast<std::size_t>(j - 1)];
    const SortKey& y = keys[static_cast<std::size_t>(k - 1)];
    if (x.blank || y.blank) return false;
    return x.minutes > y.minutes;
  };
  for (long gap = n / 2; gap > 0; gap /= 2) {
    for (long i = 1; i <= n - gap; ++i) {
      for (long j = i; j >= 1 && later(j, j + gap); j -= gap) {
        std::swap(lines[static_cast<std::size_t>(j - 1)], lines[static_cast<std::size_t>(j + gap - 1)]);
        std::swap(keys[static_cast<std::size_t>(j - 1)], keys[static_cast<std::size_t>(j + gap - 1)]);
      }
    }
  }
}

void LogView::dateSort() {
  State& st = app.st;
  if (app.mod<LogEdit>().hasUnsavedChanges()) {
    app.mod<LogEdit>().unsavedChangesNotice();
    return;
  }
  if (!app.mod<contests::LogOpen>().mayRewriteLog()) return;
  const std::string copyName = text::left(st.Bu1FileName, static_cast<long>(st.Bu1FileName.size()) - 4) + ".bu2";
  const std::string question = "[ " + copyName + " ] will be saved as a back-up file." + kCRLF +
                               "BUT, be aware that it will be overwritten each" + kCRLF +
                               "time you do this date sort function !";
  if (app.msgBox(question, plat::mb::OKCancel, kSortTitle) != plat::mb::OK) return;

  const int last = std::min(st.LastLogLine, kMaxLogLines);
  const bool dayFirst = text::ucase(text::trim(st.StationSetup[kStationDateFormat])) == "DDMMYY";
  std::vector<std::string> qsos;
  std::vector<SortKey> keys;
  for (int i = 3; i <= last; ++i) {
    auto key = sortKey(st.LogLines[i], dayFirst);
    if (!key) {
      const std::string& l = st.LogLines[i];
      app.msgBox("The date and time of this QSO cannot be read:" + std::string(kCRLF) + kCRLF + logline::call(l) +
                     "  " + logline::date(l) + "  " + logline::time(l) + kCRLF + kCRLF +
                     "The log was not sorted and nothing was written.",
                 plat::mb::Exclamation, kSortTitle);
      return;
    }
    qsos.push_back(st.LogLines[i]);
    keys.push_back(*key);
  }
  if (!copyLog(copyName, "The log was not sorted.")) return;
  shellSort(qsos, keys);
  std::vector<std::string> lines = {st.LogLines[1], st.LogLines[2]};
  lines.insert(lines.end(), qsos.begin(), qsos.end());
  bool changed = false;
  if (!rewriteLog(lines, "The log was not sorted: the log file is as it was.",
                  "The log was not sorted: sort it again once it is read.", &changed) &&
      !changed)
    return;
  // Read back from the file just written (or the one the other program
  // changed), with every count rebuilt.
  reopenLog();
}

// ---- the contest-185 text line ------------------------------------------

std::string memberTextLine(const std::string& lastLine, const std::string& memberLine) {
  std::string out = text::left(lastLine, 54) + text::mid(memberLine, 20);
  if (memberLine.size() >= 45) out += " Co.";
  return out;
}

void LogView::writeMemberLine() {
  State& st = app.st;
  MainForm& m = app.main();
  // Each saved QSO is written once: the button is off after its line.
  if (!m.cmdCN185.enabled()) return;
  if (st.LastLogLine < 3 || st.LastLogLine > kMaxLogLines) return;
  const std::string& last = st.LogLines[st.LastLogLine];
  const std::string mark = logline::col(last, 76, 1);
  if (mark.empty() || mark == " ") return;
  const auto members = app.dataFile("omiss_m.txt");
  files::touch(members);
  std::vector<std::string> lines;
  if (files::tryReadLines(members, lines) != files::ReadResult::Ok) {
    app.msgBox("The member list " + members.string() + " cannot be read.", plat::mb::Exclamation);
    return;
  }
  const std::string call = logline::call(last);
  const std::string* found = nullptr;
  for (const auto& l : lines) {
    if (text::trim(text::mid(l, 8, 12)) == call) {
      found = &l;
      break;
    }
  }
  if (!found) return;
  const std::string name = text::left(st.LogFileName, static_cast<long>(st.LogFileName.size()) - 4) + ".txt";
  const auto out = app.dataFile(name);
  if (!files::appendLine(out, memberTextLine(last, *found))) {
    app.beep();
    app.msgBox("Cannot write the file " + out.string() + kCRLF + kCRLF + "The QSO was not written.",
               plat::mb::Exclamation, kDiskError);
    return;
  }
  m.cmdCN185.setEnabled(false);
  try {
    m.CallSign.setFocus();
  } catch (const plat::RuntimeError&) {
  }
}

}  // namespace tov::logedit
