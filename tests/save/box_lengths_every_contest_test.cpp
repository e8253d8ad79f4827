// Every contest's entry line against its log line: a value longer than any
// column (a 12-letter text, a 6-character locator, an 8-digit number, such
// as a slip of the keys in a serial box) typed key by key into one box at a
// time, the other boxes typed as usual. The box takes what its column holds;
// the saved line keeps that whole, in the box's own columns: the value
// neither runs into the field after it nor moves a later column, as the
// writers read the line by column. The same value put into the box by the
// program (a look-up, a list, a file: past the box's length) is cut by the
// save to its column, with the same result. What a contest keeps otherwise
// stands in kKept (typed) or kKeptFed (put by the program) with the reason.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "logger/save/box_lengths.h"
#include "support/long_values.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

const char* probeText(Probe p) {
  switch (p) {
    case Probe::Digits: return "98765432";
    case Probe::Locator: return "FN31PR";
    default: return "MAXIMILIANUS";
  }
}

// What the typed boxes of the other QSO fields get, by caption.
const std::vector<BoxRow> kBoxMeanings = {
    {"", "Name", Meaning::Name},   {"", "St", Meaning::State},    {"", "Ser", Meaning::Serial},
    {"", "RST", Meaning::Report},  {"", "Grid", Meaning::Grid},   {"", "Loc", Meaning::Locator},
    {"", "", Meaning::Text},
};

enum class Fault { None, Cut, Glued, Moved };
const char* faultName(Fault f) {
  static const char* const names[] = {"kept", "cut by the save", "glued onto the next field", "moves later columns"};
  return names[static_cast<int>(f)];
}

struct Outcome {
  std::string contest, box, held, base, line;
  Fault fault = Fault::None;
};

// A case left as it is: the contests, the box, the fault and why.
struct Kept {
  const char* contests;
  const char* box;
  Fault fault;
  const char* why;
};
const std::vector<Kept> kKept = {
    {"85", "RXSer", Fault::Glued,
     "the listener line's station, signal and comments fill their columns whole; every reader takes them by column"},
    {"239", "Exchange", Fault::Cut, "the number and its 2-letter code stand apart in their own columns"},
    {"215 216", "Exchange", Fault::Cut,
     "the box takes a whole member number (EPC00001, FH0001), kept in the exchange column; any other text (a "
     "power) goes to the extra column of 4 at the line's end, cut to it"},
    {"239", "TXExch", Fault::Cut, "the number and its 2-letter code stand apart in their own columns"},
    {"83 266", "RXSer", Fault::Moved,
     "the report (266: the year) is written unpadded: a report of 3 (a year of 4) keeps the columns every reader "
     "reads"},
    {"134 267", "RXSer", Fault::Glued,
     "a received serial of 4 digits (the 5000-QSO limit) is the number received: kept whole, it fills the multiplier "
     "column of 4 before the points; the writers read the fields by column"},
    {"263 83 136 227", "SerialNum", Fault::Glued,
     "a sent serial of 4 digits (the 5000-QSO limit) is the number sent: kept whole, it fills the sent serial's "
     "columns (263: 40-42, the received text from 43); the writers read the fields by column"},
    {"245", "SerialNum", Fault::Moved,
     "a sent serial of 4 digits is written whole, one column past its pattern of 3, as the number sent"},
    {"245", "Exchange", Fault::Moved,
     "a received serial of 4 digits is written whole, one column past its pattern of 3, as received"},
    {"171 222", "SerialNum", Fault::Moved,
     "the received report is written unpadded: a report of 3 keeps the columns"},
    {"99 105 152 153", "Report", Fault::Glued, "the sent exchange is the report followed by the power, as sent"},
    {"122", "Report", Fault::Glued, "the report followed by the power letter, as sent"},
    {"122", "RXSer", Fault::Glued, "the received report followed by the class, as received"},
    {"144", "DXser", Fault::Glued, "the county and the state joined by a hyphen, as the party's exchange reads"},
    {"77 112 155", "Exchange", Fault::Moved,
     "the points and the multiplier after it are those of the value: their columns stay"},
};

// The same for a value the program put into the box, past its length.
const std::vector<Kept> kKeptFed = {
    {"85", "RXSer", Fault::Glued,
     "the listener line's station, signal and comments fill their columns whole; every reader takes them by column"},
    {"83 227", "Report", Fault::Glued,
     "the report stands in the sent serial's 4 columns, which keep a serial of 4 digits whole"},
    {"136 263", "SerialNum", Fault::Glued,
     "a sent serial of 4 digits (the 5000-QSO limit) is the number sent: kept whole, it fills its columns"},
    {"219 245", "SerialNum", Fault::Moved,
     "a serial is written whole in its pattern of digits, as sent; the blanks after it part it from the next field"},
    {"219 245", "Exchange", Fault::Moved,
     "the received serial is written whole in its pattern of digits, as received"},
    {"215", "Report", Fault::Moved, "the sent serial column is written unpadded: a report of 3 keeps the columns"},
    {"171 222", "SerialNum", Fault::Moved,
     "the received report is written unpadded: a report of 3 keeps the columns"},
    {"83 266", "RXSer", Fault::Moved,
     "the report (266: the year) is written unpadded: a report of 3 (a year of 4) keeps the columns every reader "
     "reads"},
    {"134 267", "RXSer", Fault::Glued,
     "a received serial of 4 digits (the 5000-QSO limit) is kept whole in the multiplier column of 4 before the "
     "points"},
    {"77 112 155", "Exchange", Fault::Moved,
     "the points and the multiplier after it are those of the value: their columns stay"},
};

bool names(const char* list, const std::string& cn) {
  return !*list || (" " + std::string(list) + " ").find(" " + cn + " ") != std::string::npos;
}

std::size_t findHeld(const std::string& line, const std::string& held) {
  return held.empty() ? std::string::npos : upperOf(line).find(upperOf(held));
}

class BoxLengthsEveryContest : public ::testing::Test {
 protected:
  std::unique_ptr<InMemoryLogger> logger;

  // Types one QSO: every received box as the worked station sends it and
  // the sent boxes as the set-up shows them, except `probed`, which gets
  // `value` typed key by key; `held` takes what the probed box then holds.
  // `fed`: the probed box gets `value` from the program, past its length.
  static std::string typeQso(QsoTypist& t, const std::string& call, const std::string& probed,
                             const std::string& value, std::string& held, bool fed = false) {
    App& app = t.app;
    MainForm& m = app.main();
    t.fp.dialogs.boxes.clear();
    const int before = app.st.LastLogLine;
    m.QDate.setText("12/05/26");
    m.UTCTime.setText("1234");
    m.CallSign.setFocus();
    auto typeInto = [&](plat::Control& box, const std::string& v) {
      box.setText("");
      if (fed && box.name() == probed) {
        const int length = box.maxLength();
        box.setMaxLength(0);
        box.setText(v);
        box.setMaxLength(length);
        return;
      }
      for (char ch : v) box.form().keyPress(box, static_cast<unsigned char>(ch));
    };
    if (probed == "CallSign") {
      typeInto(m.CallSign, value);
      held = m.CallSign.text();
    } else {
      m.CallSign.setText(call);
    }
    int enter = plat::key::Return;
    m.CallSign_KeyPress(enter);
    for (const EntryBox& e : kEntryBoxes) {
      plat::Control& box = *m.find(e.box);
      if (!box.effectivelyVisible() || !box.effectivelyEnabled()) continue;
      std::string v;
      if (e.box == probed) v = value;
      else if (!t.sentSide(e)) v = kWorkedW.value(t.meaningOf(e.box, t.captionOver(box)));
      if (v.empty()) continue;
      try {
        box.setFocus();
      } catch (const std::exception&) {
        continue;
      }
      typeInto(box, v);
      if (e.box == probed) held = box.text();
    }
    m.cmdSave_Click();
    if (app.st.LastLogLine > before) return app.st.LogLines[static_cast<std::size_t>(app.st.LastLogLine)];
    return "";
  }

  // Contests whose own serial box (not a report box) the program cannot give
  // a serial of 4 digits, with the box's caption.
  std::string serialsCut;

  void sweep(const std::string& cn, std::vector<Outcome>& out, bool fed) {
    logger.reset();
    logger = std::make_unique<InMemoryLogger>();
    App& app = *logger->app;
    QsoTypist t(app, logger->fp, kBoxMeanings);
    if (!t.newLog(cn, kOwnW)) return;
    MainForm& m = app.main();
    if (m.SerialNum.effectivelyVisible() && upperOf(t.captionOver(m.SerialNum)).find("RST") == std::string::npos) {
      // The next serial under the 5000-QSO limit, as the program writes it.
      const std::string shown = m.SerialNum.text();
      m.SerialNum.setText("1000");
      if (m.SerialNum.text() != "1000") serialsCut += cn + " [" + t.captionOver(m.SerialNum) + "] ";
      m.SerialNum.setText(shown);
    }
    std::vector<std::string> boxes = {"CallSign"};
    for (const EntryBox& e : kEntryBoxes) {
      const plat::Control& b = *m.find(e.box);
      // The entry boxes are text boxes or combo boxes with an edit line.
      const bool edits = b.kind() == plat::Kind::TextBox ||
                         (b.kind() == plat::Kind::ComboBox && b.comboStyle() != plat::ComboStyle::DropDownList);
      if (edits && b.effectivelyVisible() && b.effectivelyEnabled()) boxes.push_back(e.box);
    }
    std::string unused;
    const std::string base = typeQso(t, "K8ZRT", "", "", unused);
    if (base.empty()) return;
    char last = 'A';
    for (const std::string& name : boxes) {
      plat::Control& box = *m.find(name);
      const std::string shownBefore = box.text();
      const std::string cap = upperOf(t.captionOver(box));
      Probe p = probeByCaption(cap);
      if (name == "SerialNum") p = Probe::Digits;
      const std::string call = std::string("K8ZR") + last++;
      const std::string value = name == "CallSign" ? call + "QWXYZAB" : probeText(p);
      std::string held;
      const std::string line = typeQso(t, call, name, value, held, fed);
      box.setText(shownBefore);
      // A value the save refuses, or one it does not log as typed, has no
      // columns to keep.
      if (line.empty() || held.size() < 3) continue;
      std::size_t at = findHeld(line, held);
      if (at == std::string::npos && fed) {
        // The save cuts what the program put in: the longest start of it on
        // the line is what the line keeps.
        std::size_t n = held.size() - 1;
        while (n > 3 && findHeld(line, held.substr(0, n)) == std::string::npos) --n;
        held = held.substr(0, n);
        at = findHeld(line, held);
      }
      Outcome o{cn, name, held, base, line};
      if (at == std::string::npos) {
        if (findHeld(line, held.substr(0, 3)) != std::string::npos) o.fault = Fault::Cut;
        else continue;
      } else if (at + held.size() < line.size() && line[at + held.size()] != ' ') {
        o.fault = Fault::Glued;
      } else {
        // The field after the value starts where it starts on the line
        // typed as usual (the line's end has none).
        const std::size_t after = line.find_first_not_of(' ', at + held.size());
        const auto end = [](const std::string& l) { return l.find_last_not_of(' '); };
        if (after != std::string::npos && after != base.find_first_not_of(' ', at + held.size()) &&
            end(line) != end(base))
          o.fault = Fault::Moved;
      }
      out.push_back(o);
    }
  }
};

// The faults of a sweep that no kept row names; the kept rows that named none.
std::string faultsOf(const std::vector<Outcome>& out, const std::vector<Kept>& keptRows) {
  std::set<const Kept*> used;
  std::string faults;
  int kept = 0;
  for (const Outcome& o : out) {
    if (o.fault == Fault::None) {
      ++kept;
      continue;
    }
    const Kept* by = nullptr;
    for (const Kept& k : keptRows)
      if (!by && k.fault == o.fault && names(k.contests, o.contest) && o.box == k.box) by = &k;
    if (by) {
      used.insert(by);
      continue;
    }
    faults += o.contest + " " + o.box + " [" + o.held + "] " + faultName(o.fault) + " (box length " +
              std::to_string(save::boxLength(o.contest, o.box)) + ")\n   " + o.base + "\n   " + o.line + "\n";
  }
  if (kept < 200) faults += "the sweep typed too few boxes to tell anything\n";
  for (const Kept& k : keptRows)
    if (!used.count(&k)) faults += std::string("no longer needed: ") + k.contests + " " + k.box + ": " + k.why + "\n";
  return faults;
}

TEST_F(BoxLengthsEveryContest, EveryBoxKeepsWhatItTakesInItsOwnColumns) {
  std::vector<Outcome> out;
  for (int n = 1; n <= 271; ++n) sweep(n < 10 ? "0" + std::to_string(n) : std::to_string(n), out, false);
  const std::string faults = faultsOf(out, kKept);
  EXPECT_TRUE(faults.empty()) << faults;
  EXPECT_EQ(serialsCut, "") << "the own serial box cuts a serial of 4 digits";
}

TEST_F(BoxLengthsEveryContest, TheSaveCutsALongerValueFromTheProgramToItsColumn) {
  std::vector<Outcome> out;
  for (int n = 1; n <= 271; ++n) sweep(n < 10 ? "0" + std::to_string(n) : std::to_string(n), out, true);
  const std::string faults = faultsOf(out, kKeptFed);
  EXPECT_TRUE(faults.empty()) << faults;
}

// A club's member number, typed key by key into the exchange box, is taken
// whole and saved whole: the contests keep it in the exchange column and
// only a text that is no member number (a power) in the short extra column.
TEST_F(BoxLengthsEveryContest, AMemberNumberTypedKeyByKeyIsTakenWhole) {
  const struct {
    const char* contest;
    const char* number;
  } cases[] = {{"215", "EPC00001"}, {"216", "FH0010"}};
  for (const auto& c : cases) {
    logger = std::make_unique<InMemoryLogger>();
    QsoTypist t(*logger->app, logger->fp, kBoxMeanings);
    ASSERT_TRUE(t.newLog(c.contest, kOwnW)) << c.contest;
    std::string held;
    const std::string line = typeQso(t, "K8ZRT", "Exchange", c.number, held);
    EXPECT_EQ(held, c.number) << c.contest;
    EXPECT_NE(line.find(std::string(" ") + c.number + " "), std::string::npos) << c.contest << ": " << line;
  }
}

}  // namespace
}  // namespace tov::testing
