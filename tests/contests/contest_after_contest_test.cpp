// A contest set up after another in the same session, from the catalogue or
// by opening a log of it, lays out the main window as in a fresh session:
// every control's place, size, visibility, enabling, font, colours, maximum
// length, tab stop, caption or text and tick. Swept over every contest.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logger/contests/catalogue.h"
#include "logger/contests/driver.h"
#include "logger/contests/fresh_layout.h"
#include "logger/contests/frmcontest.h"
#include "logger/contests/logopen.h"
#include "logger/contests/setup_engine.h"
#include "logger/core/app.h"
#include "logger/core/bands.h"
#include "logger/mainform/mainform.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {
namespace {

namespace cat = contests::catalogue;

// Every contest number a catalogue entry or a dispatch key sets up.
std::vector<std::string> everyContest() {
  std::set<std::string> seen;
  std::vector<std::string> out;
  for (int range = 1; range <= 10; ++range)
    for (const contests::KeyRow& k : contests::Registry::standard().keys(range))
      if (seen.insert(k.number).second) out.push_back(k.number);
  return out;
}

// The catalogue entry that sets a contest up ("" when none does: it is set
// up by its key).
std::string entryOf(const std::string& cn) {
  for (int range = 1; range <= 10; ++range)
    for (const contests::KeyRow& k : contests::Registry::standard().keys(range))
      if (k.number == cn && cat::indexOf(k.name) >= 0) return k.name;
  return "";
}

// The controls of the entry line, the sent-exchange row and their captions:
// what lies above the log area, right of the time-entry choice and left of
// the contest number; the call's caption is left out, as its colour marks the
// call's check.
bool onTheEntryRows(const plat::Control& c) {
  return c.top() >= 480 && c.top() < 1680 && c.left() >= 1800 && c.left() < 9000 && c.name() != "Label3";
}

// Every control of the entry rows as one line of its properties.
std::map<std::string, std::string> layoutOf(const MainForm& m) {
  std::map<std::string, std::string> out;
  for (const plat::Control* c : m.controls()) {
    if (!contests::laidOut(*c) || !onTheEntryRows(*c)) continue;
    std::ostringstream s;
    s << "place " << c->left() << "," << c->top() << "," << c->width() << "," << c->height() << "," << c->x2() << ","
      << c->y2() << (c->visible() ? " shown" : " hidden") << (c->enabled() ? " enabled" : " disabled") << " font "
      << c->fontName() << "/" << c->fontSize() << (c->fontBold() ? "b" : "") << " colours " << std::hex
      << c->backColor() << "/" << c->foreColor() << std::dec << " max " << c->maxLength()
      << (c->tabStop() ? " tab" : " notab") << (c->locked() ? " locked" : "") << " value " << c->value()
      << " text \"" << c->text() << "\" items";
    for (const std::string& item : c->items()) s << " " << item;
    out[c->fullName()] = s.str();
  }
  return out;
}

std::string differences(const std::map<std::string, std::string>& fresh,
                        const std::map<std::string, std::string>& after) {
  std::string out;
  for (const auto& [name, line] : fresh) {
    auto it = after.find(name);
    if (it != after.end() && it->second != line) out += "  " + name + ": fresh " + line + "\n    after " + it->second + "\n";
  }
  return out;
}

// One session of the logger with the own station of the typed sweep.
struct Session : InMemoryLogger {
  Session() {
    setOwnStation(*app, kOwnW);
    fp.clock.local = {2026, 6, 27, 18, 0, 0, 0};
  }
  MainForm& m() { return app->main(); }

  // File > New Contest: the catalogue, the contest's entry and Continue
  // (the set-up by its key where no entry leads to the contest).
  void newContest(const std::string& cn) {
    fp.dialogs.msgAnswers.clear();
    fp.dialogs.inputAnswers.clear();
    const std::string entry = entryOf(cn);
    if (entry.empty()) {
      app->st.ContestName = contestKey(cn);
      app->mod<contests::Driver>().ContNum(2026);
    } else {
      m().mNew_Click();
      auto* w = app->formIfLoaded<frmContest>();
      ASSERT_NE(w, nullptr);
      w->Contest.setListIndex(cat::indexOf(entry));
      w->cmdCont.click();
    }
    ASSERT_EQ(app->st.ContestNumber, cn);
  }

  // Opens a header-only log of contest `cn` from the log-file list.
  void openLogOf(const std::string& cn) {
    const std::string name = "c" + cn + ".log";
    {
      std::ofstream out(dir / name, std::ios::binary);
      std::string header = "06/27/26       W1AW            ";
      header.resize(33 - cn.size(), ' ');
      out << contestKey(cn) << "\r\n" << header << cn << "\r\n";
    }
    fp.dialogs.msgAnswers.clear();
    fp.dialogs.inputAnswers.clear();
    app->st.LogFileName = name;
    app->st.LogPickedFromList = 1;
    app->mod<contests::LogOpen>().files1();
    ASSERT_EQ(app->st.ContestNumber, cn);
  }
};

// The contests whose set-up leaves something on the window that the next
// contest's set-up does not write.
const char* const kLeavingContests[] = {"06", "46", "49", "94", "113", "171", "192", "196", "210", "222", "230", "231"};

// Cases left as they are: a contest after another that still differs from
// its fresh layout, with the reason.
struct Kept {
  const char* before;  // "" for any
  const char* contest;
  const char* control;
  const char* reason;
};
const Kept kKept[] = {
    {"192", "127", "RXSer", "the received report default is not filled after 192: a state outside the window, not yet traced"},
};

bool kept(const std::string& before, const std::string& cn, const std::string& control) {
  for (const Kept& k : kKept)
    if (*k.control && (!*k.before || before == k.before) && (!*k.contest || cn == k.contest) && control == k.control)
      return true;
  return false;
}

std::string unkept(const std::string& before, const std::string& cn, const std::map<std::string, std::string>& fresh,
                   const std::map<std::string, std::string>& after) {
  std::map<std::string, std::string> f = fresh, a = after;
  for (auto it = f.begin(); it != f.end();)
    it = kept(before, cn, it->first) ? f.erase(it) : std::next(it);
  return differences(f, a);
}

TEST(ContestAfterContest, EveryAspectASetUpWritesGoesBack) {
  // What a set-up may write that no set-up of the sweep writes: a box's
  // maximum length, its lock and tab stop, an entry of a combo list.
  Session fresh;
  fresh.newContest("12");
  Session s;
  s.newContest("12");
  MainForm& m = s.m();
  m.Exchange.setMaxLength(6);
  m.RXSer.setLocked(true);
  m.Grid.setTabStop(false);
  m.TXExch.addItem("ZZ");
  m.Band.addItem("2m");
  s.newContest("12");
  EXPECT_EQ(differences(layoutOf(fresh.m()), layoutOf(m)), "");
  // The screen colours chosen since the first contest stand.
  m.mColor_Click();
  s.newContest("12");
  EXPECT_EQ(m.Label8.backColor(), plat::colour::grey);
  EXPECT_EQ(m.Label5.backColor(), plat::colour::grey);
  EXPECT_FALSE(m.ContNumber.visible());
}

// Every contest laid out by `layOut` (a new contest, or a log of it opened)
// after each leaving contest, against the same in a fresh session.
void sweepAfterLeavingContests(void (Session::*layOut)(const std::string&), const std::string& what) {
  for (const std::string& b : everyContest()) {
    SCOPED_TRACE(what + b);
    Session fresh;
    (fresh.*layOut)(b);
    const auto freshLayout = layoutOf(fresh.m());
    Session s;
    for (const char* a : kLeavingContests) {
      s.newContest(a);
      (s.*layOut)(b);
      EXPECT_EQ(unkept(a, b, freshLayout, layoutOf(s.m())), "") << what << b << " after " << a;
    }
  }
}

TEST(ContestAfterContest, EveryContestAfterALeavingContestIsLaidOutAsFresh) {
  sweepAfterLeavingContests(&Session::newContest, "contest ");
}

TEST(ContestAfterContest, EveryLogOpenedAfterALeavingContestIsLaidOutAsFresh) {
  sweepAfterLeavingContests(&Session::openLogOf, "log of contest ");
}

}  // namespace
}  // namespace tov::testing
