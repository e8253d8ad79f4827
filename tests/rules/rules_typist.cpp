// The typist of the rules table: a row's log typed into the main window by
// keys, as the operator types it once the program has started.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "logger/mainform/mainform.h"
#include "platform/fake/operator_keys.h"
#include "tests/rules/rules_table.h"

namespace tov::testing::rules {

namespace {

// The keys an operator gives a QSO at most; a QSO that takes more is
// reported with the box the focus stands in.
constexpr int kStepsPerQso = 30;
// The time between two QSOs.
constexpr int kSecondsBetweenQsos = 20;

// The band word of the call box: the band without its "m" ("80m" is "80").
std::string bandWord(const std::string& band) {
  return !band.empty() && band.back() == 'm' ? band.substr(0, band.size() - 1) : band;
}
// The mode word of the call box.
std::string modeWord(const std::string& mode) { return mode == "RTY" ? "RY" : mode; }

std::string trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

const EntryBox* entryBoxOf(const MainForm& m, const plat::Control* c) {
  for (const EntryBox& e : kEntryBoxes)
    if (m.find(e.box) == c) return &e;
  return nullptr;
}

std::string shownSince(const plat::fake::FakeDialogs& d, std::size_t from) {
  std::string s;
  for (std::size_t i = from; i < d.boxes.size(); ++i) s += "[" + d.boxes[i].title + "] " + d.boxes[i].text + "\n";
  return s;
}

struct Typist {
  App& app;
  plat::fake::FakePlatform& fp;
  QsoTypist boxes;
  plat::fake::OperatorKeys keys;
  MainForm& m;
  Typist(App& a, plat::fake::FakePlatform& f)
      : app(a), fp(f), boxes(a, f, kBoxMeanings), keys(f.ws), m(a.main()) {}

  void type(const std::string& s) { keys.type(m, s); }
  void press(int code, int ascii) { keys.press(m, code, ascii); }

  // A word and Enter in the call box: a band or mode change.
  std::string word(const std::string& w) {
    std::string problem;
    if (m.activeControl() != &m.CallSign) {
      const plat::Control* at = m.activeControl();
      problem = "the focus was in " + std::string(at ? at->name() : "no box") + ", not the call box, before \"" + w + "\"";
      m.CallSign.setFocus();
    }
    type(w + "\r");
    return problem;
  }

  KeyedQso qso(const Qso& q, const Sends& sends, bool keepFills) {
    KeyedQso out;
    out.qso = &q;
    const std::size_t shownFrom = fp.dialogs.boxes.size();
    const int before = app.st.LastLogLine;
    // The clock runs on between QSOs; in real time it fills the time and
    // the date.
    fp.ws.advance(kSecondsBetweenQsos * 1000);
    if (m.activeControl() != &m.CallSign) {
      const plat::Control* at = m.activeControl();
      out.failure = "the focus was in " + std::string(at ? at->name() : "no box") + ", not the call box, before the call";
      m.CallSign.setFocus();
    }
    type(std::string(q.station->call) + "\r");
    if (q.dupe) {
      for (std::size_t i = shownFrom; i < fp.dialogs.boxes.size(); ++i) {
        const auto& b = fp.dialogs.boxes[i];
        out.noticed = out.noticed || b.title.find("Dup") != std::string::npos ||
                      b.text.find("Dup") != std::string::npos || b.text.find("DUP") != std::string::npos;
      }
      press(plat::key::Escape, plat::key::Escape);
      if (app.st.LastLogLine > before) out.line = app.st.LogLines[static_cast<std::size_t>(app.st.LastLogLine)];
      out.shown = shownSince(fp.dialogs, shownFrom);
      return out;
    }
    WorkedStation w{q.station->call, !q.station->wve(), {}};
    for (const auto& [k, v] : sends) w.sends.emplace_back(k, v.c_str());
    int steps = 0;
    const plat::Control* last = nullptr;
    int sameBox = 0;
    for (; steps < kStepsPerQso && app.st.LastLogLine == before; ++steps) {
      plat::Control* c = m.activeControl();
      if (!c) {
        out.failure = "no box has the focus";
        break;
      }
      if (c == &m.CallSign) {
        out.failure = "the focus went back to the call box and nothing was saved";
        break;
      }
      sameBox = c == last ? sameBox + 1 : 0;
      last = c;
      if (sameBox >= 3) {
        out.failure = "the box " + c->name() + " keeps the focus: " + m.LastQ.caption();
        break;
      }
      const EntryBox* e = entryBoxOf(m, c);
      if (c == &m.cmdSave || !e || boxes.sentSide(*e)) {
        out.visits.push_back({c->name(), "", Meaning::Text, trimmed(c->text()), "", false});
        press(plat::key::Return, plat::key::Return);
        continue;
      }
      Visit v;
      v.received = true;
      v.box = c->name();
      v.caption = boxes.captionOver(*c);
      v.meaning = boxes.meaningOf(v.box, v.caption);
      v.fill = trimmed(c->text());
      std::string value = w.value(v.meaning);
      if (c->maxLength() > 0 && value.size() > static_cast<std::size_t>(c->maxLength()))
        value.resize(static_cast<std::size_t>(c->maxLength()));
      // An operator keeps a right fill and presses Enter (the look-up's
      // country with its "!", the mark of an entity prefix, is the country
      // sent); a box the station sends nothing for is left as the program
      // filled it.
      const bool rightFill = upperOf(v.fill) == upperOf(value) || upperOf(v.fill) == upperOf(value) + "!";
      if (value.empty() || rightFill || sameBox > 0 || (keepFills && !v.fill.empty())) {
        press(plat::key::Return, plat::key::Return);
      } else {
        // A fill the program left unselected is selected as the operator
        // selects it before typing over it.
        if (!c->text().empty() && c->selLength() < static_cast<int>(c->text().size())) {
          c->setSelStart(0);
          c->setSelLength(static_cast<int>(c->text().size()));
        }
        v.typed = value;
        type(value + "\r");
      }
      out.visits.push_back(v);
    }
    if (steps >= kStepsPerQso && out.failure.empty()) {
      const plat::Control* at = m.activeControl();
      out.failure = "no save after " + std::to_string(kStepsPerQso) + " keys; the focus in " +
                    std::string(at ? at->name() : "no box") + ": " + m.LastQ.caption();
    }
    if (app.st.LastLogLine > before) out.line = app.st.LogLines[static_cast<std::size_t>(app.st.LastLogLine)];
    out.shown = shownSince(fp.dialogs, shownFrom);
    return out;
  }
};

}  // namespace

KeyedLog typeByKeys(InMemoryLogger& logger, const Row& row, const std::vector<Qso>& log) {
  KeyedLog out;
  App& app = *logger.app;
  Typist t(app, logger.fp);
  if (!startLog(t.boxes, row.contest, row.own)) {
    out.failure = "the contest window opens no log of contest " + std::string(row.contest);
    return out;
  }
  // The operator starts in the call box.
  if (!t.m.activeControl()) t.m.CallSign.setFocus();
  // A band or mode word is typed where the box does not show the QSO's.
  std::string band = t.m.Band.text(), mode = t.m.Mode.text();
  for (const Qso& q : log) {
    std::string problem;
    // A QSO with no band or mode is typed on the band or mode the box shows.
    if (!q.band.empty() && q.band != band) {
      problem += t.word(bandWord(q.band));
      if (t.m.Band.text() != q.band) problem += "the band word \"" + bandWord(q.band) + "\" left the Band box at " + t.m.Band.text();
    }
    if (!q.mode.empty() && q.mode != mode) {
      problem += t.word(modeWord(q.mode));
      if (t.m.Mode.text() != q.mode) problem += "the mode word \"" + modeWord(q.mode) + "\" left the Mode box at " + t.m.Mode.text();
    }
    if (!q.band.empty()) band = q.band;
    if (!q.mode.empty()) mode = q.mode;
    if (!problem.empty()) out.failure += problem + "\n";
    const Sends sends = row.sends ? row.sends(row, q) : standardExchange(row, q);
    out.qsos.push_back(t.qso(q, sends, row.keepFills));
    logger.fp.dialogs.boxes.clear();
  }
  writeScoreFiles(logger, row.own, out.files);
  return out;
}

}  // namespace tov::testing::rules
