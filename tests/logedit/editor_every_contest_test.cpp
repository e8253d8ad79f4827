// The log editor on the lines the save writes, in every contest that offers
// it, for each own station (one in the US, one abroad): two QSOs typed on the
// entry line of a new log (a W station in Ohio, a DX station in England) and
// then
// - each field box of the first QSO corrected to what it shows for the
//   second: the line changes only in that field's columns, each to the
//   second QSO's text there, and the box shows the new value;
// - the first QSO added in the editor, in front of the second typed alone
//   into a new log, with the values the editor's boxes show for it: the added
//   line is the line the save wrote for it.
// What the editor leaves as it is stands in kKept with the reason.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "logger/logedit/editor.h"
#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"
#include "support/editor_logs.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

// A case the sweep leaves as it is: the contests, the box ("add" for the
// added line) and why.
struct Kept {
  const char* contests;
  const char* box;
  const char* why;
};
const std::vector<Kept> kKept = {
    // The new-mult columns hold what the look-up gives the call (its
    // country), which the add's multiplier checks decide, not a box.
    {"112 137 199", "add", "the new-mult column holds the look-up's country for the call"},
    // A second received value after the serial, and the look-up's prefix,
    // have no box of their own.
    {"145", "add", "the member number at 80-84 has no box; the add keeps the copied line's"},
    {"177", "add", "the look-up's prefix at 76-79 has no box; the add keeps the copied line's"},
    {"173", "add", "the received number or power at 76-79 has no box; the add keeps the copied line's"},
    {"192", "add", "the second exchange at 84 has no box; the add keeps the copied line's"},
    // Found with the own station abroad only: the mark at 83-84 is the
    // entry line's look-up's ("DX", or the island the exchange names), no
    // box's; the add keeps the copied line's.
    {"133", "add", "the look-up's mark at 83-84 has no box; the add keeps the copied line's"},
    // The listener log's add and the add of 86 are refused: "All entries
    // must be <Entered> !" (a multiplier box that takes no Enter).
    {"86", "tGrid", "the member box takes no change"},
    // The look-up fills the exchange with the call's WPX prefix; the W
    // station's prefix the sweep types ("K8") is the one it fills, so a
    // corrected call brings the prefix the look-up fills for it.
    {"207", "tCall", "the exchange the look-up fills with the call's prefix follows the corrected call"},
};

bool covers(const Kept& k, const std::string& cn, const std::string& box) {
  return (" " + std::string(k.contests) + " ").find(" " + cn + " ") != std::string::npos && box == k.box;
}

// The editor's field boxes in the order an add takes them.
const char* const kBoxes[] = {"tBand", "tMode", "tDate", "tTime", "tCall",  "tRST",
                               "tGrid", "tPoints", "DXTag", "Grid2", "Grid09", "tSent"};
// The boxes a correction is tried in.
const std::set<std::string> kCorrected = {"tCall", "tRST", "tGrid", "tPoints", "DXTag", "Grid2", "Grid09"};

using Log = EditorLog;

void enter(frmChange& f, const std::string& box, const std::string& v) {
  plat::Control& b = f.get(box);
  b.setText(v);
  f.keyPress(b, 13);
}

// The texts the shown boxes hold with line `item` selected.
std::vector<std::pair<std::string, std::string>> shownBoxes(frmChange& f, int item) {
  if (f.QChange.listIndex() == item) f.QChange_Click();
  else f.QChange.setListIndex(item);
  std::vector<std::pair<std::string, std::string>> out;
  for (const char* name : kBoxes) {
    const plat::Control& b = f.get(name);
    if (b.visible() && b.enabled()) out.emplace_back(name, b.text());
  }
  return out;
}

std::string textOf(const std::vector<std::pair<std::string, std::string>>& boxes, const std::string& name) {
  for (const auto& [n, t] : boxes)
    if (n == name) return t;
  return "";
}

char at(const std::string& s, std::size_t i) { return i < s.size() ? s[i] : ' '; }

// True when column `i` (from 0) lies in a multiplier mark of `l`: a count,
// a count and band, or "mult", standing in the new-mult columns 65-72. The
// marks of an add are decided by the add's multiplier checks; here only the
// columns the boxes write are compared.
bool inMark(const std::string& l, std::size_t i) {
  if (at(l, i) == ' ') return false;
  std::size_t a = i, b = i;
  while (a > 0 && at(l, a - 1) != ' ') --a;
  while (b + 1 < l.size() && at(l, b + 1) != ' ') ++b;
  if (a < 64 || a > 71) return false;
  const std::string t = l.substr(a, b - a + 1);
  if (t == "mult") return true;
  std::size_t d = 0;
  while (d < t.size() && std::isdigit(static_cast<unsigned char>(t[d]))) ++d;
  return d > 0 && (d == t.size() || t[d] == '-');
}

// True when column `i` differs between `a` and `b` only in a mark: each
// holds a mark there or a blank.
bool markOnly(const std::string& a, const std::string& b, std::size_t i) {
  return (inMark(a, i) || inMark(b, i)) && (at(a, i) == ' ' || inMark(a, i)) && (at(b, i) == ' ' || inMark(b, i));
}

std::string trimmed(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

class EditorEveryContest : public ::testing::Test {
 protected:
  std::vector<std::pair<std::string, std::string>> faults;  // {contest + box, what}
  int editors = 0;

  std::string own_;  // the own station's call, for the messages

  void fault(const std::string& cn, const std::string& box, const std::string& what) {
    faults.push_back({cn + " " + box, cn + " " + box + " as " + own_ + ": " + what});
  }

  void sweep(const std::string& cn, const OwnStation& own) {
    Log a;
    if (!typeLog(a, cn, own, {&kWorkedW, &kWorkedDX})) return;
    if (a.qsos[0].line.empty() || a.qsos[1].line.empty()) return;
    frmChange* f = openEditor(a);
    if (!f) return;
    ++editors;
    State& st = a.app().st;
    const std::string first = st.LogLines[3], second = st.LogLines[4];
    const auto mine = shownBoxes(*f, 0);
    const auto other = shownBoxes(*f, 1);
    f->mExitNoSave_Click();
    for (const auto& [box, shown] : mine) {
      if (!kCorrected.count(box)) continue;
      std::string to = textOf(other, box);
      // The second QSO's call would be a dupe: its last letter is the first's.
      if (box == "tCall" && !to.empty() && to.size() == shown.size()) to.back() = shown.back();
      if (trimmed(to) == trimmed(shown) || trimmed(to).empty()) continue;
      frmChange* g = openEditor(a);
      shownBoxes(*g, 0);
      enter(*g, box, to);
      const std::string now = st.LogLines[3];
      std::string bad;
      for (std::size_t i = 0; i < std::max(now.size(), first.size()); ++i)
        if (at(now, i) != at(first, i) && at(now, i) != at(second, i) && !markOnly(first, now, i))
          bad += std::to_string(i + 1) + " ";
      if (!bad.empty())
        fault(cn, box, "[" + shown + "] -> [" + to + "] changed other columns (" + bad + "):\n   was [" + first +
                           "]\n   now [" + now + "]\n other [" + second + "]");
      else if (trimmed(textOf(shownBoxes(*g, 0), box)) != trimmed(to))
        fault(cn, box, "[" + shown + "] -> [" + to + "] shows [" + textOf(shownBoxes(*g, 0), box) + "] in [" + now + "]");
      g->mExitNoSave_Click();
    }

    Log b;
    if (!typeLog(b, cn, own, {&kWorkedDX}) || b.qsos[0].line.empty()) return;
    frmChange* h = openEditor(b);
    if (!h) return;
    shownBoxes(*h, 0);
    h->cmdAdd_Click();
    for (const auto& [box, shown] : mine) enter(*h, box, shown);
    h->cmdAccept_Click();
    State& sb = b.app().st;
    if (sb.LastLogLine != 4) {
      fault(cn, "add", "no QSO added: " + (b.logger->fp.dialogs.boxes.empty() ? "" : b.logger->fp.dialogs.boxes.back().text));
    } else {
      const std::string& added = sb.LogLines[3];
      std::string bad;
      for (std::size_t i = 0; i < std::max(first.size(), added.size()); ++i)
        if (at(first, i) != at(added, i) && !markOnly(first, added, i)) bad += std::to_string(i + 1) + " ";
      if (!bad.empty())
        fault(cn, "add", "columns " + bad + "\n typed [" + first + "]\n added [" + added + "]");
    }
  }

  // Sweeps contests `from` to `to` and checks the faults against kKept (the
  // rows that name a contest in the range).
  void run(int from, int to) {
    for (int n = from; n <= to; ++n) {
      const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
      if (cn == "175") continue;  // no catalogue entry opens a new log of it
      for (const OwnStation& own : kOwnStations) {
        own_ = own.call;
        try {
          sweep(cn, own);
        } catch (const std::exception& e) {
          faults.push_back({cn + " thrown", cn + " as " + own_ + ": " + e.what()});
        }
      }
    }
    EXPECT_GT(editors, (to - from) * 2 * 3 / 4);
    std::set<const Kept*> used;
    std::string lost;
    int n = 0;
    for (const auto& [key, what] : faults) {
      const std::string cn = key.substr(0, key.find(' ')), box = key.substr(key.find(' ') + 1);
      const Kept* by = nullptr;
      for (const Kept& k : kKept)
        if (!by && covers(k, cn, box)) by = &k;
      if (by) used.insert(by);
      else lost += what + "\n", ++n;
    }
    EXPECT_TRUE(lost.empty()) << n << " faults:\n" << lost;
    for (const Kept& k : kKept) {
      bool inRange = false;
      for (int c = from; c <= to; ++c)
        inRange = inRange || covers(k, c < 10 ? "0" + std::to_string(c) : std::to_string(c), k.box);
      if (inRange) {
        EXPECT_TRUE(used.count(&k)) << "no longer needed: " << k.contests << " " << k.box;
      }
    }
  }
};

TEST_F(EditorEveryContest, CorrectionsAndAddsKeepTheSavesColumns001To135) { run(1, 135); }
TEST_F(EditorEveryContest, CorrectionsAndAddsKeepTheSavesColumns136To271) { run(136, 271); }

}  // namespace
}  // namespace tov::testing
