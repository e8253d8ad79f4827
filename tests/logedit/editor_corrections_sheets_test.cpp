// A correction in the log editor back to the right value leaves the log as
// if it had been typed right, in every contest that offers the editor and
// for each own station (W1AW in MA, DL1ABC): two QSOs typed on the entry
// line (a W station in Ohio, a DX station in England), the second typed
// with one received value wrong (the W station's value for that box), then
// the editor's box that shows the wrong value given the value the editor
// shows for the log typed right, "Save Changes" and "Done". The sheets of the
// corrected log are those of the log typed right: the summary sheet and its
// claimed score, the multiplier list (".mlt"), the multiplier printout, the
// corrected QSO's points and which QSOs carry a multiplier mark. In the
// contests of kNonMemberValues the sweep runs once more with the DX station
// no member, its right value the one the look-up gives such a station.
//
// Where the corrected log keeps a difference on purpose, it stands in kKept
// with the reason; a kept row that no longer matches fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logger/checks/edit_checks.h"
#include "logger/core/logline.h"
#include "logger/logedit/frmchange.h"
#include "logger/logedit/editor.h"
#include "logger/mainform/mainform.h"
#include "logger/printing/printing.h"
#include "logger/sheets/sheets.h"
#include "logger/sheets/writemenu.h"
#include "support/editor_logs.h"
#include "support/file_text.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// A difference the corrected log keeps: the contests, the meaning of the
// corrected value ("" for any), the sheet ("" for any) and why.
struct Kept {
  const char* contests;
  const char* meaning;
  const char* sheet;
  const char* why;
};
const std::vector<Kept> kKept = {
    // The value stands in columns no box of the editor shows: it cannot be
    // corrected there.
    {"121 171", "report", "box", "the received report (43-45, 67-69) has no box; the report box shows the sent one"},
    {"178", "report", "box", "the report box stays off"},
    {"130 145", "member", "box", "the member number (73-76, 80-84) has no box"},
    {"173", "power", "box", "the received number or power at 76-79 has no box"},
    {"86", "member", "", "the member box takes no change"},
};

// Where a contest's look-up fills a box with its own value for a station
// that is no member, the sweep runs once more for that box with the value
// the entry line shows for one, left there or typed, as the DX station's
// right value. Where the save keeps no text for it, the editor's box shows
// none for the log typed right, and the operator types that value there.
struct RightValue {
  const char* contests;
  Meaning meaning;
  const char* value;
};
const RightValue kNonMemberValues[] = {
    {"66", Meaning::Member, "NM"},
    {"227", Meaning::Member, "-"},
};

// The editor's boxes a received value may stand in.
const char* const kValueBoxes[] = {"tRST", "tGrid", "DXTag", "Grid09", "Grid2", "tPoints"};
const char* const kAllBoxes[] = {"tBand", "tMode", "tDate", "tTime", "tCall",  "tRST",
                                 "tGrid", "tPoints", "DXTag", "Grid09", "Grid2"};

// A value that stands for a wrong one where the W station sends the same or
// nothing of that kind.
const std::pair<Meaning, const char*> kOtherValue[] = {{Meaning::Report, "559"}, {Meaning::DxSerial, "437"}};

std::string slurpFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return "(none)";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string trimmed(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// What a log's sheets show.
struct Sheets {
  std::string summary, claimed, mlt, printout, points, marks;
  std::vector<std::pair<const char*, const std::string*>> parts() const {
    return {{"summary", &summary}, {"claimed", &claimed}, {"mlt", &mlt},
            {"printout", &printout}, {"points", &points}, {"marks", &marks}};
  }
};

using Log = EditorLog;

// The editor, where the contest shows it.
frmChange* shownEditor(Log& log) {
  frmChange* f = openEditor(log);
  return f && f->loaded() && f->visible() ? f : nullptr;
}

using Boxes = std::vector<std::pair<std::string, std::string>>;

Boxes shownBoxes(frmChange& f, int item) {
  if (f.QChange.listIndex() == item) f.QChange_Click();
  else f.QChange.setListIndex(item);
  Boxes out;
  for (const char* name : kAllBoxes) {
    const plat::Control& b = f.get(name);
    if (b.visible() && b.enabled()) out.emplace_back(name, b.text());
  }
  return out;
}

const std::string* textOf(const Boxes& boxes, const std::string& name) {
  for (const auto& [n, t] : boxes)
    if (n == name) return &t;
  return nullptr;
}

Sheets sheetsOf(Log& log) {
  App& app = log.app();
  State& st = app.st;
  auto& fp = log.logger->fp;
  Sheets s;
  const logedit::Field pts = logedit::pointsField(st.ContestNumber);
  s.points = st.LastLogLine >= 4 ? trimmed(logline::col(st.LogLines[4], pts.from, pts.width)) : "";
  auto& ck = app.mod<checks::EditChecks>();
  for (int i = 3; i <= st.LastLogLine; ++i) s.marks += ck.carriesMark(st.LogLines[i]) ? "*" : "-";
  const fs::path folder = st.DataFolder;
  fp.dialogs.boxes.clear();
  app.mod<sheets::Sheets>().wSum_Click(true);
  s.summary = slurpFile(folder / (st.StationSetup[1] + ".sum"));
  for (const auto& b : fp.dialogs.boxes) s.summary += "\n[" + b.title + "] " + b.text;
  s.claimed = st.ClaimedScore;
  app.mod<sheets::Sheets>().WriteMults();
  s.mlt = slurpFile(folder / (st.StationSetup[1] + ".mlt"));
  const std::size_t docs = fp.printer.documents.size();
  app.mod<printing::Printing>().printMultipliers();
  for (std::size_t d = docs; d < fp.printer.documents.size(); ++d)
    for (const auto& page : fp.printer.documents[d]) {
      for (const auto& line : page) s.printout += line + "\n";
      s.printout += "----\n";
    }
  fp.dialogs.boxes.clear();
  return s;
}

// The first line where two texts differ, for the message.
std::string firstDifference(const std::string& a, const std::string& b) {
  const LineDifference d = firstDifferingLine(a, b);
  return d.line == 0 ? "" : "line " + std::to_string(d.line) + ": typed [" + d.b + "] corrected [" + d.a + "]";
}

class EditorCorrectionsEveryContest : public ::testing::Test {
 protected:
  struct Fault {
    std::string contest, meaning, sheet, what;
  };
  std::vector<Fault> faults;
  int corrections = 0;

  void fault(const std::string& cn, const std::string& meaning, const std::string& sheet, const std::string& what) {
    faults.push_back({cn, meaning, sheet, what});
  }

  // One right log with the DX station sending its own values, or the
  // non-member value of `nonMember`, and each of its received values (or
  // only that one) typed wrong and corrected.
  void sweep(const std::string& cn, const OwnStation& own, const RightValue* nonMember = nullptr) {
    WorkedStation dx = kWorkedDX;
    if (nonMember)
      for (auto& [m, s] : dx.sends)
        if (m == nonMember->meaning) s = nonMember->value;
    Log right;
    if (!typeLog(right, cn, own, {&kWorkedW, &dx})) return;
    // The sweep corrects the second QSO of a log of two; where the rules
    // refuse the first (a W station works only DX stations in the ARRL DX
    // contest) there is no such log.
    if (right.qsos[0].line.empty() || right.qsos[1].line.empty()) return;
    frmChange* fr = shownEditor(right);
    if (!fr) return;
    const Boxes want = shownBoxes(*fr, 1);
    fr->mExitNoSave_Click();
    right.logger->fp.ws.advance(1000);
    const Sheets typed = sheetsOf(right);
    std::set<Meaning> tried;
    for (const Typed& v : right.qsos[1].values) {
      if (v.sent || (nonMember && v.meaning != nonMember->meaning) || !tried.insert(v.meaning).second) continue;
      std::string wrongValue = kWorkedW.value(v.meaning);
      if (wrongValue.empty() || wrongValue == dx.value(v.meaning))
        for (const auto& [m, o] : kOtherValue)
          if (m == v.meaning) wrongValue = o;
      if (wrongValue.empty() || wrongValue == dx.value(v.meaning)) continue;
      WorkedStation wrongDX = dx;
      for (auto& [m, s] : wrongDX.sends)
        if (m == v.meaning) s = wrongValue.c_str();
      Log log;
      typeLog(log, cn, own, {&kWorkedW, &wrongDX});
      const std::string what = std::string(meaningName(v.meaning)) + " [" + wrongValue + "] -> [" + v.value + "]";
      const std::string tag = std::string(own.call) + " " + what;
      if (log.qsos[1].line.empty() || log.qsos[1].line == right.qsos[1].line) continue;
      frmChange* f = shownEditor(log);
      if (!f) continue;
      const Boxes got = shownBoxes(*f, 1);
      std::vector<std::string> toCorrect;
      bool valueBox = false;
      for (const char* name : kValueBoxes) {
        const std::string *g = textOf(got, name), *w = textOf(want, name);
        if (!g || !w || trimmed(*g) == trimmed(*w)) continue;
        // The box shows the wrong value, or a part of it (a check and
        // section stand in two boxes).
        bool shows = false;
        std::istringstream parts(wrongValue);
        for (std::string w; parts >> w;) shows = shows || upperOf(*g).find(upperOf(w.substr(0, 2))) != std::string::npos;
        if (!shows) continue;
        if (std::string(name) == "tPoints" && valueBox) continue;
        valueBox = valueBox || std::string(name) != "tPoints";
        toCorrect.push_back(name);
      }
      if (toCorrect.empty()) {
        fault(cn, meaningName(v.meaning), "box",
              tag + ": no box shows the wrong value\n   line [" + log.app().st.LogLines[4] + "]\n  typed [" +
                  right.app().st.LogLines[4] + "]");
        f->mExitNoSave_Click();
        continue;
      }
      ++corrections;
      for (const std::string& name : toCorrect) {
        shownBoxes(*f, 1);
        plat::Control& b = f->get(name);
        const std::string& shown = *textOf(want, name);
        b.setText(nonMember && trimmed(shown).empty() ? nonMember->value : shown);
        f->keyPress(b, plat::key::Return);
      }
      f->cmdSave_Click();
      f->cmdExit_Click();
      log.logger->fp.ws.advance(1000);
      const Sheets corrected = sheetsOf(log);
      const auto a = corrected.parts(), b = typed.parts();
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (*a[i].second == *b[i].second) continue;
        std::string d = firstDifference(*a[i].second, *b[i].second);
        fault(cn, meaningName(v.meaning), a[i].first,
              tag + " (" + [&] {
                std::string s;
                for (const auto& n : toCorrect) s += n + " ";
                return s;
              }() + "): " + a[i].first + " " + d + "\n   corrected [" + log.app().st.LogLines[4] + "]\n       typed [" +
                  right.app().st.LogLines[4] + "]");
      }
    }
  }

  void run(int from, int to) {
    for (int n = from; n <= to; ++n) {
      const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
      for (const OwnStation& own : kOwnStations) {
        try {
          sweep(cn, own);
          for (const RightValue& r : kNonMemberValues)
            if (listHolds(r.contests, cn)) sweep(cn, own, &r);
        } catch (const std::exception& e) {
          fault(cn, "", "thrown", std::string(own.call) + ": " + e.what());
        }
      }
    }
    EXPECT_GT(corrections, (to - from) / 2);
    std::set<const Kept*> used;
    std::string lost;
    int count = 0;
    for (const Fault& f : faults) {
      const Kept* by = nullptr;
      for (const Kept& k : kKept)
        if (!by && listHolds(k.contests, f.contest) && (!*k.meaning || f.meaning == k.meaning) &&
            (!*k.sheet || f.sheet == k.sheet))
          by = &k;
      if (by) used.insert(by);
      else lost += f.contest + " " + f.what + "\n", ++count;
    }
    EXPECT_TRUE(lost.empty()) << count << " differences:\n" << lost;
    for (const Kept& k : kKept) {
      if (listNamesOneOf(k.contests, from, to)) {
        EXPECT_TRUE(used.count(&k)) << "no longer needed: " << k.contests << " " << k.meaning << " " << k.why;
      }
    }
  }
};

TEST_F(EditorCorrectionsEveryContest, ACorrectedValueLeavesTheSheetsOfTheLogTypedRight001To068) { run(1, 68); }
TEST_F(EditorCorrectionsEveryContest, ACorrectedValueLeavesTheSheetsOfTheLogTypedRight069To136) { run(69, 136); }
TEST_F(EditorCorrectionsEveryContest, ACorrectedValueLeavesTheSheetsOfTheLogTypedRight137To204) { run(137, 204); }
TEST_F(EditorCorrectionsEveryContest, ACorrectedValueLeavesTheSheetsOfTheLogTypedRight205To271) { run(205, 271); }

// A call corrected in the editor to the right station: a log of four QSOs
// (a W station, then the corrected station, then a station of the right
// call's country or call area and one of the wrong call's, each the second
// of its kind) typed with the one call wrong, the call corrected in the
// editor's call box, "Save Changes" and "Done". The corrected log's lines
// and sheets are those of the log typed right: what the save derived from
// the wrong call (its country, call area, continent, points, the mark) gives
// way to what it derives from the right one, the mark passing to the later
// QSO of the wrong kind, and the later QSO of the right kind carrying none.
// The corrections: to another country of the continent and to one of
// another continent, to another call area of the United States and of Japan
// (the call areas some contests count as countries or score between).
//
// Where the corrected log keeps a difference on purpose, it stands in
// kKeptCall with the correction it is kept in (the row's meaning) and the
// reason; a kept row that no longer matches fails.
const std::vector<Kept> kKeptCall = {
    // The wrong call is of the contest's own country, whose stations send
    // another item in the box (their department for a DX station's serial):
    // the operator typed another value, which the call leaves as it stands.
    {"164", "another country", "", "a home station's box takes another item"},
    // The look-up captions the exchange box by the worked station's
    // continent, so the sweep types a European station another item there
    // than a station outside Europe: the item typed stays as typed.
    {"167", "a country of another continent", "lines", "the exchange box asks a European station another item"},
};

WorkedStation station(const WorkedStation& like, const char* call) {
  WorkedStation w = like;
  w.call = call;
  return w;
}

// One correction: the call typed wrong, the right call, and the later QSOs
// of the right call's kind and of the wrong one's, each sending what the
// station it is made from sends.
struct CallCorrection {
  const char* what;
  WorkedStation wrong, right, laterRight, laterWrong;
};
const CallCorrection kCallCorrections[] = {
    {"another country", station(kWorkedDX, "F5XYZ"), station(kWorkedDX, "PA3ABC"), station(kWorkedDX, "PD1XYZ"),
     station(kWorkedDX, "F6ABC")},
    {"a country of another continent", station(kWorkedDX, "JA1XYZ"), station(kWorkedDX, "PA3XYZ"),
     station(kWorkedDX, "PD1ABC"), station(kWorkedDX, "JH1ABC")},
    {"another US call area", station(kWorkedW, "K1XYZ"), station(kWorkedW, "K2XYZ"), station(kWorkedW, "W2ABC"),
     station(kWorkedW, "N1ABC")},
    {"another Japanese call area", station(kWorkedDX, "JA1XYZ"), station(kWorkedDX, "JA2XYZ"),
     station(kWorkedDX, "JH2ABC"), station(kWorkedDX, "JR1ABC")},
};

class EditorCallCorrectionsEveryContest : public ::testing::Test {
 protected:
  std::string lost;
  std::set<const Kept*> used;
  int corrections = 0;

  void fault(const CallCorrection& c, const std::string& cn, const std::string& sheet, const std::string& what) {
    for (const Kept& k : kKeptCall)
      if (k.meaning == std::string(c.what) && listHolds(k.contests, cn) && (!*k.sheet || sheet == k.sheet)) {
        used.insert(&k);
        return;
      }
    lost += cn + " " + what + "\n";
  }

  static std::string lines(Log& log) {
    std::string s;
    for (int i = 3; i <= log.app().st.LastLogLine; ++i) s += log.app().st.LogLines[i] + "\n";
    return s;
  }

  void sweep(const std::string& cn, const OwnStation& own, const CallCorrection& c) {
    Log right;
    if (!typeLog(right, cn, own, {&kWorkedW, &c.right, &c.laterRight, &c.laterWrong})) return;
    for (const TypedQso& q : right.qsos)
      if (q.line.empty()) return;
    if (!shownEditor(right)) return;
    right.app().form<frmChange>().mExitNoSave_Click();
    right.logger->fp.ws.advance(1000);
    const Sheets typed = sheetsOf(right);
    Log log;
    typeLog(log, cn, own, {&kWorkedW, &c.wrong, &c.laterRight, &c.laterWrong});
    for (const TypedQso& q : log.qsos)
      if (q.line.empty()) return;
    frmChange* f = shownEditor(log);
    if (!f) return;
    ++corrections;
    shownBoxes(*f, 1);
    f->tCall.setText(c.right.call);
    f->keyPress(f->tCall, plat::key::Return);
    f->cmdSave_Click();
    f->cmdExit_Click();
    log.logger->fp.ws.advance(1000);
    const std::string tag = std::string(own.call) + " " + c.wrong.call + " -> " + c.right.call;
    if (lines(log) != lines(right))
      fault(c, cn, "lines", tag + ": lines " + firstDifference(lines(log), lines(right)));
    const Sheets corrected = sheetsOf(log);
    const auto a = corrected.parts(), b = typed.parts();
    for (std::size_t i = 0; i < a.size(); ++i)
      if (*a[i].second != *b[i].second)
        fault(c, cn, a[i].first, tag + ": " + a[i].first + " " + firstDifference(*a[i].second, *b[i].second));
  }

  void run(const CallCorrection& c) {
    for (int n = 1; n <= 271; ++n) {
      const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
      for (const OwnStation& own : kOwnStations) {
        try {
          sweep(cn, own, c);
        } catch (const std::exception& e) {
          fault(c, cn, "thrown", std::string(own.call) + ": " + e.what());
        }
      }
    }
    EXPECT_GT(corrections, 200);
    EXPECT_TRUE(lost.empty()) << lost;
    for (const Kept& k : kKeptCall) {
      if (k.meaning == std::string(c.what)) {
        EXPECT_TRUE(used.count(&k)) << "no longer needed: " << k.contests << " " << k.why;
      }
    }
  }
};

TEST_F(EditorCallCorrectionsEveryContest, ACallOfAnotherCountryLeavesTheLogTypedRight) { run(kCallCorrections[0]); }
TEST_F(EditorCallCorrectionsEveryContest, ACallOfAnotherContinentLeavesTheLogTypedRight) { run(kCallCorrections[1]); }
TEST_F(EditorCallCorrectionsEveryContest, AnotherUSCallAreaLeavesTheLogTypedRight) { run(kCallCorrections[2]); }
TEST_F(EditorCallCorrectionsEveryContest, AnotherJapaneseCallAreaLeavesTheLogTypedRight) { run(kCallCorrections[3]); }

}  // namespace
}  // namespace tov::testing
