// Each log editor box takes what its column keeps, in every contest that
// offers the editor and for each own station: one QSO typed on the entry
// line with every received box holding the longest value the box takes
// (its length; letters or digits by the caption over it), saved, the editor
// opened and the line chosen. Every editor box that shows a received value
// shows it as the line keeps it, whole; the value typed back into that box
// with Enter, then "Save Changes" and "Done", leaves the line byte for byte
// as it was, with no beep and no message other than the one that says
// nothing changed.
//
// What a contest keeps otherwise stands in kKept with the reason; a kept
// row that no longer matches fails.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"
#include "support/editor_logs.h"
#include "support/long_values.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

// One text per box of the entry line, so that no two boxes share three
// characters in a row and each editor box can be told by what it shows.
const char* probeText(Probe p, std::size_t box) {
  static const char* const letters[] = {"XHMMPCFOMRIE", "NRIWNLVMHECF", "EHVHAPSFIJAE", "NRLTSKEWQTUV",
                                        "PUMBGCGOFDKT", "BDASERDLTACG", "TMEUILTLPDDP", "OPPJCEDXKXIP",
                                        "WFQAGQLEWRAY", "QJUCWIQLFLYH", "RRYQKUHTZZYG", "ZHMXZHGQPLXA"};
  static const char* const digits[] = {"90830166", "13186091", "39099603", "08246281", "94821993", "78657975",
                                       "75749118", "62527601", "89555979", "71147104", "97465075", "29170342"};
  static const char* const locators[] = {"FN31PR", "JO62QM", "EM10DB", "IO91WX", "KP20LE", "GG87JN",
                                         "QF56OD", "BL11CH", "DM79HX", "PM95VQ", "RE78IR", "HK35SW"};
  const std::size_t i = box % 12;
  switch (p) {
    case Probe::Digits: return digits[i];
    case Probe::Locator: return locators[i];
    default: return letters[i];
  }
}

// The editor's boxes a received value may stand in.
const char* const kValueBoxes[] = {"tRST", "tGrid", "DXTag", "Grid09", "Grid2", "tPoints"};

// The messages that tell the operator a retyped value changed nothing.
const char* const kNoChangeMessages[] = {"No multiplier change made..."};

// An own station of the Russian districts' own layout.
const OwnStation kOwnUA{"UA3ABC", "UA", "", "DX", "", "KO85ts", "29", "16", "88"};

enum class Fault { None, Cut, Refused, Changed };
const char* faultName(Fault f) {
  static const char* const names[] = {"kept", "shown cut", "retyped and refused", "retyped and changes the line"};
  return names[static_cast<int>(f)];
}

// A case left as it is: the contests, the editor box, the fault and why.
struct Kept {
  const char* contests;
  const char* box;
  Fault fault;
  const char* why;
};
const std::vector<Kept> kKept = {
    {"69 88 219 245", "tGrid", Fault::Changed,
     "a six-character locator is written in its letter cases (IO91wx), the form the scoring and the writers read; "
     "245: with the points it gives, in the points' 6 columns"},
    {"141 147", "DXTag", Fault::Changed,
     "a six-character locator is written in its letter cases (IO91wx), the form the scoring and the writers read"},
};

std::string upperTrim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : upperOf(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

// One received value: the entry box, what the box held, and what of it the
// line keeps (the longest start of it on the line, of 3 or more).
struct Held {
  std::string box, caption, held, kept;
};

struct Outcome {
  std::string contest, own, box, shown, kept, line, after, messages;
  Fault fault = Fault::None;
};

class EditorBoxWidthsEveryContest : public ::testing::Test {
 protected:
  std::vector<Outcome> out;
  int checked = 0;

  // Types the QSO with every received box probed; the values held.
  static std::vector<Held> typeProbed(QsoTypist& t) {
    App& app = t.app;
    MainForm& m = app.main();
    t.fp.dialogs.boxes.clear();
    m.QDate.setText("12/05/26");
    m.UTCTime.setText("1234");
    m.CallSign.setFocus();
    m.CallSign.setText("K8ZRT");
    int enter = plat::key::Return;
    m.CallSign_KeyPress(enter);
    std::vector<Held> held;
    std::size_t index = 0;
    for (const EntryBox& e : kEntryBoxes) {
      plat::Control& box = *m.find(e.box);
      ++index;
      if (!box.effectivelyVisible() || !box.effectivelyEnabled() || t.sentSide(e)) continue;
      const bool edits = box.kind() == plat::Kind::TextBox ||
                         (box.kind() == plat::Kind::ComboBox && box.comboStyle() != plat::ComboStyle::DropDownList);
      if (!edits) continue;
      const std::string caption = t.captionOver(box);
      const std::string cap = upperOf(caption);
      Probe p = probeByCaption(cap);
      std::string value = probeText(p, index);
      if (box.maxLength() > 0 && value.size() > static_cast<std::size_t>(box.maxLength()))
        value.resize(static_cast<std::size_t>(box.maxLength()));
      try {
        box.setFocus();
      } catch (const std::exception&) {
        continue;
      }
      box.setText("");
      for (char ch : value) box.form().keyPress(box, static_cast<unsigned char>(ch));
      held.push_back({e.box, caption, box.text(), ""});
    }
    m.cmdSave_Click();
    return held;
  }

  void sweep(const std::string& cn, const OwnStation& own) {
    EditorLog log;
    log.logger = std::make_unique<InMemoryLogger>();
    App& app = log.app();
    auto& fp = log.logger->fp;
    QsoTypist t(app, fp, kBoxMeanings);
    if (!t.newLog(cn, own)) return;
    app.st.Bu1FileName = "typed.BU1";
    std::vector<Held> held = typeProbed(t);
    fp.dialogs.msgAnswers.clear();
    if (app.st.LastLogLine < 3) return;
    const std::string line = app.st.LogLines[3];
    const std::string upper = upperOf(line);
    for (Held& h : held) {
      std::string v = upperTrim(h.held);
      while (v.size() >= 3 && upper.find(v) == std::string::npos) v.pop_back();
      if (v.size() >= 3) h.kept = v;
    }
    const std::size_t faultsBefore = out.size();
    frmChange* f = openEditor(log);
    if (!f || !f->loaded() || !f->visible()) return;
    auto choose = [&] {
      if (f->QChange.listIndex() == 0) f->QChange_Click();
      else f->QChange.setListIndex(0);
    };
    choose();
    // The editor boxes that show a received value, and that value.
    struct Showing {
      std::string box, retyped;
      const Held* held;
    };
    std::vector<Showing> showing;
    for (const char* name : kValueBoxes) {
      const plat::Control& b = f->get(name);
      if (!b.visible() || !b.enabled()) continue;
      const std::string g = upperTrim(b.text());
      if (g.size() < 3) continue;
      for (const Held& h : held) {
        if (h.kept.empty()) continue;
        // The box shows the value, or a part of it, or runs from it on.
        const bool part = h.kept.find(g) != std::string::npos;
        const bool from = g.find(h.kept.substr(0, 3)) != std::string::npos;
        if (!part && !from) continue;
        // A box that shows the value with what the line keeps after it (a
        // report and a class) gets what it shows.
        showing.push_back({name, part ? h.kept : g, &h});
        ++checked;
        if (g != h.kept && part) out.push_back({cn, own.call, name, b.text(), h.kept, line, "", "", Fault::Cut});
        break;
      }
    }
    for (const auto& [name, retyped, h] : showing) {
      choose();
      plat::Control& b = f->get(name);
      const int beeps = fp.dialogs.beeps;
      const std::size_t shown = fp.dialogs.boxes.size();
      const std::string before = app.st.LogLines[3];
      b.setText(retyped);
      f->keyPress(b, plat::key::Return);
      std::string messages;
      bool refused = fp.dialogs.beeps != beeps;
      for (std::size_t i = shown; i < fp.dialogs.boxes.size(); ++i) {
        bool noChange = false;
        for (const char* n : kNoChangeMessages) noChange = noChange || fp.dialogs.boxes[i].text == n;
        if (!noChange) refused = true;
        messages += "[" + fp.dialogs.boxes[i].text + "] ";
      }
      if (refused)
        out.push_back({cn, own.call, name, b.text(), h->kept, before, app.st.LogLines[3], messages, Fault::Refused});
      else if (app.st.LogLines[3] != before)
        out.push_back({cn, own.call, name, b.text(), h->kept, before, app.st.LogLines[3], messages, Fault::Changed});
    }
    f->cmdSave_Click();
    f->cmdExit_Click();
    // A change a box made stands above; otherwise the saved line is the
    // typed one.
    if (out.size() == faultsBefore && app.st.LogLines[3] != line)
      out.push_back({cn, own.call, "(saved)", "", "", line, app.st.LogLines[3], "", Fault::Changed});
  }

  void run(int from, int to) {
    for (int n = from; n <= to; ++n) {
      const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
      for (const OwnStation& own : kOwnStations) sweep(cn, own);
      if (cn == "151") sweep(cn, kOwnUA);
    }
    EXPECT_GT(checked, (to - from) / 2) << "the sweep found too few boxes to tell anything";
    std::set<const Kept*> used;
    std::string faults;
    for (const Outcome& o : out) {
      const Kept* by = nullptr;
      for (const Kept& k : kKept)
        if (!by && k.fault == o.fault && listHolds(k.contests, o.contest) && o.box == k.box) by = &k;
      if (by) {
        used.insert(by);
        continue;
      }
      faults += o.contest + " " + o.own + " " + o.box + " shows [" + o.shown + "] of [" + o.kept + "]: " +
                faultName(o.fault) + " " + o.messages + "\n   [" + o.line + "]\n";
      if (!o.after.empty() && o.after != o.line) faults += "   [" + o.after + "]\n";
    }
    EXPECT_TRUE(faults.empty()) << faults;
    for (const Kept& k : kKept) {
      if (listNamesOneOf(k.contests, from, to)) {
        EXPECT_TRUE(used.count(&k)) << "no longer needed: " << k.contests << " " << k.box << ": " << k.why;
      }
    }
  }
};

TEST_F(EditorBoxWidthsEveryContest, EachBoxShowsAndTakesWhatItsColumnKeeps001To136) { run(1, 136); }
TEST_F(EditorBoxWidthsEveryContest, EachBoxShowsAndTakesWhatItsColumnKeeps137To271) { run(137, 271); }

}  // namespace
}  // namespace tov::testing
