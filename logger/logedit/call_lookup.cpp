#include "logger/logedit/call_lookup.h"

#include <optional>
#include <utility>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/entry/call_rules.h"
#include "logger/entry/entry.h"
#include "logger/exchange/exchange.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::logedit {

namespace {

// What one control of the main window shows, to be put back.
struct ControlState {
  plat::Control* c;
  std::string text;
  bool visible, enabled;
  int value, listIndex;
  plat::Colour fore, back;
};

// The main window, the look-up's state, the call's state and what the call's
// rules hand on as they stand, put back as they were when the stand-in ends.
class EntryStandIn {
 public:
  explicit EntryStandIn(App& app) : app_(app), m_(app.main()), lk_(app.mod<lookup::Lookup>()) {
    for (plat::Control* c : m_.controls())
      controls_.push_back({c, c->text(), c->visible(), c->enabled(), c->value(), c->listIndex(), c->foreColor(),
                           c->backColor()});
    look_ = {lk_.DXExchangeSet, lk_.NAMultFlag, lk_.CallPrefix, lk_.CallContinent, lk_.DXPrefixMark,
             lk_.ScratchText, lk_.CallCQZone, lk_.LastMatch};
    const State& st = app.st;
    state_ = {st.BandNames, st.BandIndex, st.BandMults, st.NewMultText, st.WorkFields, st.Call, st.DXBoxCount};
    auto& x = app.mod<exchange::Exchange>();
    grids_ = {x.FromGrid, x.ToGrid};
    auto& e = app.mod<entry::Entry>();
    entry_ = {e.CallHandled, e.ScratchText};
  }
  ~EntryStandIn() {
    m_.quietly([&] {
      for (const ControlState& s : controls_) {
        plat::Control& c = *s.c;
        try {
          // The selection first: a combo box's selection writes its text.
          if (c.listIndex() != s.listIndex && s.listIndex < c.listCount()) c.setListIndex(s.listIndex);
          if (c.text() != s.text) c.setText(s.text);
          if (c.visible() != s.visible) c.setVisible(s.visible);
          if (c.enabled() != s.enabled) c.setEnabled(s.enabled);
          if (c.value() != s.value) c.setValue(s.value);
          if (c.foreColor() != s.fore) c.setForeColor(s.fore);
          if (c.backColor() != s.back) c.setBackColor(s.back);
        } catch (const plat::RuntimeError&) {
          // A control that takes no such property has none to put back.
        }
      }
    });
    lk_.DXExchangeSet = look_.dxExchangeSet;
    lk_.NAMultFlag = look_.naMultFlag;
    lk_.CallPrefix = look_.callPrefix;
    lk_.CallContinent = look_.callContinent;
    lk_.DXPrefixMark = look_.dxPrefixMark;
    lk_.ScratchText = look_.scratchText;
    lk_.CallCQZone = look_.callCQZone;
    lk_.LastMatch = look_.lastMatch;
    State& st = app_.st;
    st.BandNames = state_.bandNames;
    st.BandIndex = state_.bandIndex;
    st.BandMults = state_.bandMults;
    st.NewMultText = state_.newMultText;
    st.WorkFields = state_.workFields;
    st.Call = state_.call;
    st.DXBoxCount = state_.dxBoxCount;
    auto& x = app_.mod<exchange::Exchange>();
    x.FromGrid = grids_.first;
    x.ToGrid = grids_.second;
    auto& e = app_.mod<entry::Entry>();
    e.CallHandled = entry_.first;
    e.ScratchText = entry_.second;
  }
  EntryStandIn(const EntryStandIn&) = delete;
  EntryStandIn& operator=(const EntryStandIn&) = delete;

 private:
  App& app_;
  MainForm& m_;
  lookup::Lookup& lk_;
  std::vector<ControlState> controls_;
  struct {
    int dxExchangeSet, naMultFlag;
    std::string callPrefix, callContinent, dxPrefixMark, scratchText, callCQZone;
    std::optional<lookup::DXMatch> lastMatch;
  } look_;
  struct {
    decltype(State::BandNames) bandNames;
    int bandIndex;
    decltype(State::BandMults) bandMults;
    std::string newMultText;
    decltype(State::WorkFields) workFields;
    CallState call;
    int dxBoxCount;
  } state_;
  std::pair<std::string, std::string> grids_;
  std::pair<bool, std::string> entry_;
};

}  // namespace

CallLookUp lookUpAsTyped(App& app, const std::string& call, int at, const std::string& band, const std::string& mode,
                         const std::string& points) {
  CallLookUp out;
  auto& lk = app.mod<lookup::Lookup>();
  // A save or a look-up of the main window is under way (the editor's key
  // came in while it let pending events run): its entry line is not to be
  // touched.
  if (lk.Busy) return out;
  // The look-up is the main window's; with none loaded there is no look-up
  // (loading it here would run the program's start-up under the editor).
  if (!app.mainLoaded()) return out;
  // A call without a numeral after its first character is refused by the
  // look-up with a beep: it gives the line nothing.
  if (call.size() < 2 || call.find_first_of("0123456789", 1) == std::string::npos) return out;
  State& st = app.st;
  if (at < 3 || at > st.LastLogLine) return out;
  MainForm& m = app.main();
  EntryStandIn standIn(app);
  // The log as it stood when the QSO was typed; its later lines come back
  // with the count when the look-up is done.
  struct LastLine {
    State& st;
    int was;
    ~LastLine() { st.LastLogLine = was; }
  } lastLine{st, st.LastLogLine};
  st.LastLogLine = at - 1;
  int earlier = 0;
  for (int i = 3; i < at; ++i)
    if (logline::call(st.LogLines[static_cast<std::size_t>(i)]) == call) ++earlier;
  m.quietly([&] {
    // The entry line as the call's Enter finds it on a QSO of its own: the
    // band and mode of the QSO, the received boxes empty, the points the QSO
    // had before its look-up, the call's earlier QSOs counted.
    m.Band.setText(band);
    m.Mode.setText(mode);
    m.CallSign.setText(call);
    m.Exchange.setText("");
    m.DXser.setText("");
    m.Points.setText(points);
    app.st.lookupMark().clear();
    app.st.Call.MatchCount = earlier;
    app.st.WorkFields[kWorkExtraColumn].clear();
    if (m.getDXCC.ticked()) m.Exchange.setText("");
    app.st.WorkFields[kWorkKeptExchange] = m.Exchange.text();
    // The call's rules of the contest, as the call's Enter runs them after
    // the dupe check: the look-ups and the points they give.
    try {
      for (const entry::CallRule& rule : entry::callRules()) {
        if (!rule.contests.has(app.st.ContestNumber)) continue;
        if (rule.run(app) == entry::RuleResult::End) break;
      }
    } catch (...) {
      // A look-up that fails gives the corrected line nothing.
      return;
    }
    out.done = true;
    out.points = m.Points.text();
    out.exchange = m.Exchange.text();
    out.dxser = m.DXser.text();
    out.handed = app.st.WorkFields[kWorkExtraColumn];
  });
  return out;
}

}  // namespace tov::logedit
