// A contest set up after another in the same session, from the catalogue or
// by opening a log of it, lays out the main window as in a fresh session:
// every control's place, size, visibility, enabling, font, colours, maximum
// length, tab stop, caption or text and tick. Swept over every contest: each
// contest as the one before (the start the next set-up runs from, menus, the
// write menu's items and the shared state included, is the fresh one), each
// contest set up over a start whose kept parts hold wrong values, and every
// contest after the contests that lay out the most.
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
#include "logger/sheets/writemenu.h"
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
// the contest number.
bool onTheEntryRows(const plat::Control& c) {
  return c.top() >= 480 && c.top() < 1680 && c.left() >= 1800 && c.left() < 9000;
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
// its fresh layout, with the reason. A row that matches no difference fails.
struct Kept {
  const char* before;  // "" for any
  const char* contest;
  const char* control;
  const char* reason;
};
const std::vector<Kept> kKept = {};

bool kept(const std::string& before, const std::string& cn, const std::string& control,
          std::set<const Kept*>& seen) {
  for (const Kept& k : kKept)
    if ((!*k.before || before == k.before) && (!*k.contest || cn == k.contest) && control == k.control) {
      seen.insert(&k);
      return true;
    }
  return false;
}

std::string unkept(const std::string& before, const std::string& cn, const std::map<std::string, std::string>& fresh,
                   const std::map<std::string, std::string>& after, std::set<const Kept*>& seen) {
  std::map<std::string, std::string> f = fresh, a = after;
  for (auto it = f.begin(); it != f.end();) {
    const auto now = a.find(it->first);
    it = now != a.end() && now->second != it->second && kept(before, cn, it->first, seen) ? f.erase(it) : std::next(it);
  }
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
  // A menu item that names an option the operator chose since then goes on
  // naming it.
  m.mMan_Click();
  s.newContest("12");
  EXPECT_TRUE(m.mAuto.checked());
  EXPECT_EQ(m.mAcc.caption(), "QSO Acc[auto]");
}

// What a window shows of each control, one entry per control and aspect:
// every property the set-ups write, menus included.
std::map<std::string, std::string> aspectsOf(const plat::Form& f) {
  std::map<std::string, std::string> out;
  for (const plat::Control* c : f.controls()) {
    if (c->kind() == plat::Kind::Timer || c->kind() == plat::Kind::Comm || c->kind() == plat::Kind::CommonDialog)
      continue;
    const std::string name = f.name() + "." + c->fullName();
    const plat::Font& font = c->font();
    std::ostringstream place, shown, look, editing, tick, list;
    place << c->left() << "," << c->top() << "," << c->width() << "," << c->height() << "," << c->x2() << ","
          << c->y2();
    shown << (c->visible() ? "shown" : "hidden") << (c->enabled() ? " enabled" : " disabled");
    look << font.name << "/" << font.size << (font.bold ? "b" : "") << (font.italic ? "i" : "")
         << (font.underline ? "u" : "") << std::hex << " " << c->backColor() << "/" << c->foreColor() << std::dec
         << " align " << static_cast<int>(c->alignment());
    editing << "max " << c->maxLength() << (c->locked() ? " locked" : "") << (c->tabStop() ? " tab" : " notab");
    tick << c->value() << (c->checked() ? " checked" : "");
    for (const std::string& item : c->items()) list << item << "|";
    const unsigned kept = [&] {
      for (const contests::KeptAspects& k : contests::freshLayoutKept())
        if (f.name() == "MainForm" && c->name() == k.control) return k.kept;
      return 0u;
    }();
    const std::pair<unsigned, std::string> aspects[] = {
        {contests::kPlace, place.str()}, {contests::kShown, shown.str()}, {contests::kLook, look.str()},
        {contests::kEditing, editing.str()}, {contests::kText, c->text()}, {contests::kTick, tick.str()},
        {contests::kList, list.str()}};
    for (const auto& [aspect, value] : aspects)
      if (!(kept & aspect)) out[name + " " + std::to_string(aspect)] = value;
  }
  return out;
}

// The shared state a set-up may write, one entry per field. The log, its
// file, the station data and the options are not the contest's layout.
std::map<std::string, std::string> stateOf(const State& st) {
  std::map<std::string, std::string> out;
  out["ContestNumber"] = st.ContestNumber;
  for (size_t i = 0; i < st.BandNames.size(); ++i) out["BandNames " + std::to_string(i)] = st.BandNames[i];
  for (size_t i = 0; i < st.BandQSOs.size(); ++i) out["BandQSOs " + std::to_string(i)] = std::to_string(st.BandQSOs[i]);
  for (size_t i = 0; i < st.BandMults.size(); ++i)
    out["BandMults " + std::to_string(i)] = std::to_string(st.BandMults[i]);
  for (size_t i = 0; i < st.WorkFields.size(); ++i) out["WorkFields " + std::to_string(i)] = st.WorkFields[i];
  out["BandIndex"] = std::to_string(st.BandIndex);
  out["NewMultText"] = st.NewMultText;
  out["ClaimedScore"] = st.ClaimedScore;
  out["PowerMultiplier"] = std::to_string(st.PowerMultiplier);
  out["BonusPoints"] = std::to_string(st.BonusPoints);
  out["DXBoxCount"] = std::to_string(st.DXBoxCount);
  out["Call.CallChecked"] = std::to_string(st.Call.CallChecked);
  out["Call.CheckFlag"] = std::to_string(st.Call.CheckFlag);
  out["Call.DupeNotice"] = std::to_string(st.Call.DupeNotice);
  out["Call.MatchCount"] = std::to_string(st.Call.MatchCount);
  return out;
}

std::string changes(const std::map<std::string, std::string>& fresh, const std::map<std::string, std::string>& after) {
  std::string out;
  for (const auto& [name, value] : fresh) {
    auto it = after.find(name);
    const std::string now = it == after.end() ? "(none)" : it->second;
    if (now != value) out += "  " + name + ": fresh \"" + value + "\", after \"" + now + "\"\n";
  }
  for (const auto& [name, value] : after)
    if (!fresh.count(name)) out += "  " + name + ": new \"" + value + "\"\n";
  return out;
}

// The start every set-up runs from: the fresh layout put back and the
// default layout laid over it.
struct Start {
  std::map<std::string, std::string> main, write, state;
};
Start startOf(Session& s) {
  auto& d = s.app->mod<contests::Driver>();
  d.restoreFreshLayout();
  d.EraseAll();
  Start out{aspectsOf(s.m()), {}, stateOf(s.app->st)};
  if (auto* w = s.app->formIfLoaded<WriteMenu>()) out.write = aspectsOf(*w);
  return out;
}

// What the start of a contest holds as the contest before left it, with the
// reason; each is written by every set-up and log opening before the entry
// line is used (the sweep below puts a wrong value there and sets up every
// contest over it). A row that matches no change fails.
struct Leftover {
  const char* field;
  const char* reason;
};
const Leftover kLeftovers[] = {
    {"ContestNumber", "the contest's number, which every set-up and log opening writes"},
    {"BandMults 0", "the multiplier total, which the set-up zeroes and the log opening counts"},
    {"PowerMultiplier", "a bonus value, cleared by the set-up and read by the log opening from the bonus file"},
    {"BonusPoints", "a bonus value, cleared by the set-up and read by the log opening from the bonus file"},
};

// After every contest, from the catalogue and by a log of it opened, the
// start the next contest runs from is the fresh session's, in every aspect
// of every control and every field of the shared state.
TEST(ContestAfterContest, EveryContestLeavesTheFreshStartBehind) {
  Session f;
  f.app->form<WriteMenu>();
  const Start fresh = startOf(f);
  std::set<std::string> leftoversSeen;
  for (void (Session::*layOut)(const std::string&) : {&Session::newContest, &Session::openLogOf}) {
    Session s;
    for (const std::string& a : everyContest()) {
      (s.*layOut)(a);
      Start after = startOf(s);
      for (const Leftover& l : kLeftovers)
        if (after.state[l.field] != fresh.state.at(l.field)) {
          leftoversSeen.insert(l.field);
          after.state[l.field] = fresh.state.at(l.field);
        }
      EXPECT_EQ(changes(fresh.main, after.main) + changes(fresh.write, after.write) +
                    changes(fresh.state, after.state),
                "")
          << (layOut == &Session::newContest ? "after contest " : "after a log of contest ") << a;
    }
  }
  for (const Leftover& l : kLeftovers) EXPECT_TRUE(leftoversSeen.count(l.field)) << l.field << " is left by no contest";
}

// The aspects of the fresh layout kept for the set-ups to write (the band,
// the mode, the default report, the look-up and time-entry choices, the help
// item) and the leftovers of the shared state hold, at the start of every
// contest, what the contest before left there: here a wrong value at each
// start, which every set-up writes over.
TEST(ContestAfterContest, EverySetUpWritesWhatTheStartKeeps) {
  for (void (Session::*layOut)(const std::string&) : {&Session::newContest, &Session::openLogOf}) {
    Session s;
    for (const std::string& b : everyContest()) {
      SCOPED_TRACE(b);
      Session fresh;
      (fresh.*layOut)(b);
      MainForm& m = s.m();
      s.app->mod<contests::Driver>().restoreFreshLayout();
      m.quietly([&] {
        m.Band.setText("ZZ");
        m.Mode.setText("ZZ");
        m.DefReport.setCaption("ZZ");
        m.DefReport.setValue(m.DefReport.value() == 1 ? 0 : 1);
        m.getDXCC.setValue(m.getDXCC.value() == 1 ? 0 : 1);
        m.RealTime.setValue(0);
        m.AfterTest.setValue(1);
        m.mCHelp.setCaption("ZZ");
      });
      State& st = s.app->st;
      st.ContestNumber = "999";
      st.BandIndex = 7;
      st.BandNames[0] = "ZZ";
      st.BandMults[0] = 99;
      st.PowerMultiplier = 9;
      st.BonusPoints = 99;
      (s.*layOut)(b);
      std::map<std::string, std::string> freshState = stateOf(fresh.app->st), afterState = stateOf(st);
      EXPECT_EQ(differences(layoutOf(fresh.m()), layoutOf(m)) + changes(freshState, afterState), "")
          << (layOut == &Session::newContest ? "contest " : "log of contest ") << b;
    }
  }
}

// Every contest laid out by `layOut` (a new contest, or a log of it opened)
// after each leaving contest, against the same in a fresh session.
void sweepAfterLeavingContests(void (Session::*layOut)(const std::string&), const std::string& what) {
  std::set<const Kept*> keptSeen;
  for (const std::string& b : everyContest()) {
    SCOPED_TRACE(what + b);
    Session fresh;
    (fresh.*layOut)(b);
    const auto freshLayout = layoutOf(fresh.m());
    Session s;
    for (const char* a : kLeavingContests) {
      s.newContest(a);
      (s.*layOut)(b);
      EXPECT_EQ(unkept(a, b, freshLayout, layoutOf(s.m()), keptSeen), "") << what << b << " after " << a;
    }
  }
  for (const Kept& k : kKept)
    EXPECT_TRUE(keptSeen.count(&k)) << "kept row no longer needed: " << k.contest << " after " << k.before << " "
                                    << k.control;
}

TEST(ContestAfterContest, EveryContestAfterALeavingContestIsLaidOutAsFresh) {
  sweepAfterLeavingContests(&Session::newContest, "contest ");
}

TEST(ContestAfterContest, EveryLogOpenedAfterALeavingContestIsLaidOutAsFresh) {
  sweepAfterLeavingContests(&Session::openLogOf, "log of contest ");
}

}  // namespace
}  // namespace tov::testing
