/*
 * Builds the step lists of the contest layouts and interprets them against the program's windows.
 * The builder functions only record what is to happen; values and conditions are closures that
 * read the station data, the log and the controls when run() reaches their step. Registry holds
 * the lists, keys, named procedures and window getters that the range files add, and standard()
 * fills one shared instance on first use. run() walks a list by index, jumps over branches not
 * taken and hands each std::exception to the caller's policy. Control names go through resolve(),
 * and procedure names through the registry.
 */
#include "logger/contests/setup_engine.h"

#include "logger/contests/catalogue.h"
#include "logger/contests/setup_ranges.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/lookup/lookup.h"
#include "logger/sheets/writemenu.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::contests {

SetupContext::SetupContext(App& a, std::string contestKey, int keyYear)
    : app(a), key(std::move(contestKey)), year(keyYear) {}

MainForm& SetupContext::main() { return app.main(); }

// at() throws std::out_of_range for a slot that does not exist. A negative n turns into a huge
// index and throws too, so inside run() a bad slot number reaches the error policy.
const std::string& SetupContext::slot(int n) const { return app.st.StationSetup.at(static_cast<size_t>(n)); }

// Computed values show as "<computed>" because working them out needs a SetupContext, which a step
// does not have.
std::string Step::describe() const {
  switch (op) {
    case Op::Set: return "set " + target + "." + prop + " = " + (value.fn ? "<computed>" : "\"" + value.literal + "\"");
    case Op::Call: return "call " + target + (value.literal.empty() ? "" : " " + value.literal);
    case Op::Special: return "special " + target + (value.literal.empty() ? "" : " " + value.literal);
    case Op::If: return "when";
    case Op::Else: return "otherwise";
    case Op::EndIf: return "end";
    case Op::Do: return "perform";
  }
  return "?";
}

// ---- building steps -----------------------------------------------------------

Step set(std::string control, std::string prop, Value v) {
  Step s;
  s.op = Op::Set;
  s.target = std::move(control);
  s.prop = std::move(prop);
  s.value = std::move(v);
  return s;
}
Step caption(std::string control, Value v) { return set(std::move(control), "Caption", std::move(v)); }
Step text(std::string control, Value v) { return set(std::move(control), "Text", std::move(v)); }
Step show(std::string control) { return set(std::move(control), "Visible", "True"); }
Step hide(std::string control) { return set(std::move(control), "Visible", "False"); }
Step enable(std::string control) { return set(std::move(control), "Enabled", "True"); }
Step disable(std::string control) { return set(std::move(control), "Enabled", "False"); }
Step tick(std::string control) { return set(std::move(control), "Value", "1"); }
Step untick(std::string control) { return set(std::move(control), "Value", "0"); }
Step bold(std::string control, bool on) { return set(std::move(control), "FontBold", on ? "True" : "False"); }
Step left(std::string control, int twips) { return set(std::move(control), "Left", twips); }
Step top(std::string control, int twips) { return set(std::move(control), "Top", twips); }
Step width(std::string control, int twips) { return set(std::move(control), "Width", twips); }
// "Clear", like "AddItem" and "AppendItem" below, is not written as a property: runSet catches
// these three names and works on the list entries instead.
Step clearList(std::string control) { return set(std::move(control), "Clear", ""); }
Step fontSize(std::string control, int points) { return set(std::move(control), "FontSize", points); }
// Value takes numbers only as int, so the colour is turned into text here; one above the int range
// would otherwise come out negative.
Step backColour(std::string control, unsigned blueGreenRed) {
  return set(std::move(control), "BackColor", std::to_string(blueGreenRed));
}
// Packs the entries into one literal with a newline after each, so {"A", "B"} becomes "A\nB\n".
// runSet splits it there again, so an entry must not contain a newline itself.
Step addItems(std::string control, std::initializer_list<const char*> entries) {
  std::string joined;
  for (const char* e : entries) joined += std::string(e) + '\n';
  return set(std::move(control), "AddItem", joined);
}

Step appendItems(std::string control, std::initializer_list<const char*> entries) {
  std::string joined;
  for (const char* e : entries) joined += std::string(e) + '\n';
  return set(std::move(control), "AppendItem", joined);
}
Step noTabStop(std::string control) { return set(std::move(control), "TabStop", "False"); }

Step call(std::string procedure, Value argument) {
  Step s;
  s.op = Op::Call;
  s.target = std::move(procedure);
  s.value = std::move(argument);
  return s;
}
// Looked up and run just as a call, from the same procedure table; the separate Op only changes
// how describe() words it.
Step special(std::string name, Value argument) {
  Step s = call(std::move(name), std::move(argument));
  s.op = Op::Special;
  return s;
}
// Needs a matching end(); otherwise() between them is optional, and pairs may be nested.
Step when(Cond c) {
  Step s;
  s.op = Op::If;
  s.cond = std::move(c);
  return s;
}
Step otherwise() {
  Step s;
  s.op = Op::Else;
  return s;
}
Step end() {
  Step s;
  s.op = Op::EndIf;
  return s;
}
Step perform(std::function<void(SetupContext&)> fn) {
  Step s;
  s.op = Op::Do;
  s.fn = std::move(fn);
  return s;
}

// Copies the steps, since the elements of an initializer_list are const and cannot be moved from.
StepList join(std::initializer_list<StepList> parts) {
  StepList out;
  for (const StepList& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
StepList qsoParty(const char* code) { return {call("SetupQSOParty", code)}; }
// The order matters: "2" is written for everyone, then overwritten for a station whose slot 21 is
// exactly "PH". If the test fails under a skipping policy, the "2" stays.
StepList phonePoints() {
  return {text("Points", "2"), when(favouriteModeIs({"PH"})), text("Points", "1"), end()};
}
// Caption and box are moved together to stay aligned: the box ends at 7680 + 492 = 8172 twips, the
// label at 7695 + 480 = 8175.
StepList narrowPoints() {
  return {left("Points", 7680), width("Points", 492), caption("Label5", "   Pts"), left("Label5", 7695),
          width("Label5", 480)};
}
Step loadBonus3() { return call("Load", "frmBonus3"); }

// ---- values -------------------------------------------------------------------------

ValueFn slot(int n) {
  return [n](SetupContext& c) { return c.slot(n); };
}
ValueFn leftOf(Value v, int n) {
  return [v = std::move(v), n](SetupContext& c) { return text::left(v.eval(c), n); };
}
// Outside run() the context has no registry, so the standard one is used. A control that cannot be
// found throws UnknownName.
ValueFn textOf(std::string control) {
  return [control = std::move(control)](SetupContext& c) {
    return resolve(c.registry ? *c.registry : Registry::standard(), c.app, control).text();
  };
}
// A name never set gives an empty text, and operator[] leaves an empty entry for it in vars.
ValueFn var(std::string name) {
  return [name = std::move(name)](SetupContext& c) { return c.vars[name]; };
}
ValueFn cat(std::initializer_list<Value> parts) {
  // The parts are copied into a vector because the array behind an initializer_list is gone once
  // the calling expression ends, while the closure lives on in its step.
  std::vector<Value> p(parts);
  return [p = std::move(p)](SetupContext& c) {
    std::string out;
    for (const Value& v : p) out += v.eval(c);
    return out;
  };
}

ValueFn ownLocator4() { return leftOf(slot(6), 4); }
ValueFn ownFirstName(std::size_t cut) {
  return [cut](SetupContext& c) { return firstName(c.slot(2)).substr(0, cut); };
}
namespace {
std::string columns(const std::string& line, int from, int len, bool trim) {
  return trim ? logline::colTrim(line, from, len) : logline::col(line, from, len);
}
}  // namespace
ValueFn lastLineCols(int from, int len, bool trim) {
  return [=](SetupContext& c) {
    const auto& lines = c.app.st.LogLines;
    // A negative LastLogLine becomes a huge unsigned index, so the one bounds test below covers
    // both ends and gives an empty text.
    const auto i = static_cast<size_t>(c.app.st.LastLogLine);
    return i < lines.size() ? columns(lines[i], from, len, trim) : std::string();
  };
}
ValueFn firstLineCols(int from, int len, bool trim) {
  return [=](SetupContext& c) {
    const auto& lines = c.app.st.LogLines;
    // The first QSO stands at index 3, so a log of three lines or fewer gives an empty text.
    return lines.size() > 3 ? columns(lines[3], from, len, trim) : std::string();
  };
}
ValueFn nextSerial() {
  // With the first QSO at index 3, a LastLogLine of 5 means three QSOs, and the next serial is 4.
  return [](SetupContext& c) { return std::to_string(c.app.st.LastLogLine - 1); };
}
// Taken from the station data when the logger found none at its start (a
// station set up since then).
ValueFn ownContinent() {
  return [](SetupContext& c) {
    auto& lk = c.app.mod<lookup::Lookup>();
    if (lk.OwnContinent.empty()) lk.takeOwnContinent();
    return lk.OwnContinent;
  };
}
ValueFn bandThen(std::string suffix) { return cat({textOf("Band"), Value(std::move(suffix))}); }
// `own` starts empty, so a look-up that leaves it alone selects the fallback, which is evaluated
// only then.
ValueFn memberNumber(MemberLookup lookup, Value fallback) {
  return [lookup = std::move(lookup), fallback = std::move(fallback)](SetupContext& c) {
    std::string own;
    lookup(c.app, c.slot(1), own);
    return own.empty() ? fallback.eval(c) : own;
  };
}

// The search starts at index 2 so that a leading initial does not count as the name: "J Paul
// Smith" gives "J PAUL". "J Smith" has no later blank and comes back unchanged, without capitals.
std::string firstName(const std::string& nameField) {
  const auto blank = nameField.size() > 2 ? nameField.find(' ', 2) : std::string::npos;
  return blank == std::string::npos ? nameField : text::ucase(nameField.substr(0, blank));
}

// Unlike firstName, this gives capitals even when no blank is found. The limit and the cut are
// separate: an 11-letter name becomes 10 letters with cutAbove 10, but stays whole with cutAbove
// 12.
std::string firstNameForBox(const std::string& nameField, std::size_t cutAbove) {
  std::string name = nameField;
  const auto blank = nameField.size() > 2 ? nameField.find(' ', 2) : std::string::npos;
  if (blank != std::string::npos) name = nameField.substr(0, blank);
  name = text::ucase(name);
  if (name.size() > cutAbove) name = name.substr(0, 10);
  return name;
}

// ---- conditions -------------------------------------------------------------------------

namespace {
// Makes owned copies, because the conditions keep the list long after the caller's
// initializer_list has ended.
std::vector<std::string> toList(std::initializer_list<const char*> any) { return {any.begin(), any.end()}; }
bool among(const std::string& s, const std::vector<std::string>& any) {
  for (const auto& a : any)
    if (s == a) return true;
  return false;
}
}  // namespace

Cond slotIs(int n, std::initializer_list<const char*> any) {
  return [n, l = toList(any)](SetupContext& c) { return among(c.slot(n), l); };
}
Cond prefixIs(std::initializer_list<const char*> any) { return slotIs(15, any); }
Cond stateIs(std::initializer_list<const char*> any) { return slotIs(10, any); }
Cond favouriteModeIs(std::initializer_list<const char*> any) { return slotIs(21, any); }
Cond textIs(std::string control, std::initializer_list<const char*> any) {
  return [control = std::move(control), l = toList(any)](SetupContext& c) {
    return among(resolve(c.registry ? *c.registry : Registry::standard(), c.app, control).text(), l);
  };
}
// ContestNumber is read when the test runs, so a change made by an earlier step counts.
Cond contestIs(ContestSet contests) {
  return [contests](SetupContext& c) { return contests.has(c.app.st.ContestNumber); };
}
// Fits keys that begin with a four-digit year and a blank, five characters before the name. Keys
// of the forms Bare and YearLast have no such start, so their full name is not what gets compared.
Cond keyIs(std::string nameAfterYear) {
  return [n = std::move(nameAfterYear)](SetupContext& c) { return text::mid(c.key, 6) == n; };
}
// An exception in the inner test passes through; it is not turned into true.
Cond isNot(Cond c) {
  return [c = std::move(c)](SetupContext& x) { return !c(x); };
}
// `b` is not evaluated when `a` is false, so `a` can guard a test that would otherwise throw.
Cond allOf(Cond a, Cond b) {
  return [a = std::move(a), b = std::move(b)](SetupContext& x) { return a(x) && b(x); };
}
// Entries should have two characters: a longer one can never match, and a one-character entry
// matches only a slot holding just that character.
Cond prefixStartsWith(std::initializer_list<const char*> any) {
  return [l = toList(any)](SetupContext& c) { return among(text::left(c.slot(15), 2), l); };
}
Cond sectionIs(std::initializer_list<const char*> any) { return slotIs(7, any); }


// For a when() whose test throws, the next step is the one after its otherwise() or end(), not the
// first step of the branch.
Resume skipFailingSteps(const std::exception&, const Step&) { return Resume::Next; }
Resume passErrorsOn(const std::exception&, const Step&) { return Resume::Rethrow; }

// ---- registry -------------------------------------------------------------------------------

std::string KeyRow::keyFor(int year) const {
  // Bare ignores the year. For the name X and the year text 2024, YearLast gives "X 2024" and
  // YearFirst, which leaves the switch, gives "2024 X".
  switch (form) {
    case KeyForm::Bare: return name;
    case KeyForm::YearLast: return name + " " + catalogue::yearText(year);
    case KeyForm::YearFirst: break;
  }
  return catalogue::yearText(year) + " " + name;
}

Registry::Registry() {
  addForm("MainForm", [](App& a) -> plat::Form& { return a.main(); });
  addForm("WriteMenu", [](App& a) -> plat::Form& { return a.form<WriteMenu>(); });
  // "Load" brings a window into memory without showing it.
  addProc("Load", [](SetupContext& c, const std::string& name) {
    // Calling the getter is what loads the window; the reference it returns is not needed. A
    // window must have been added with addForm, or the step fails with UnknownName.
    const FormGetter* g = (c.registry ? *c.registry : Registry::standard()).formGetter(name);
    if (!g) throw UnknownName("no window " + name);
    (*g)(c.app);
  });
}

// The static is filled once, on the first call. Registration code must not call standard() itself,
// as that would re-enter the unfinished initialisation. If registering throws, nothing is kept and
// the next call starts afresh.
const Registry& Registry::standard() {
  static const Registry reg = [] {
    Registry r;
    registerAllSetups(r);
    return r;
  }();
  return reg;
}

// A second procedure under the same name replaces the first, as addForm does for windows; the step
// lists below refuse duplicates instead.
void Registry::addProc(const std::string& name, Proc p) { procs_[name] = std::move(p); }
const Registry::Proc* Registry::proc(const std::string& name) const {
  auto it = procs_.find(name);
  return it == procs_.end() ? nullptr : &it->second;
}
void Registry::addForm(const std::string& name, FormGetter g) { forms_[name] = std::move(g); }
const Registry::FormGetter* Registry::formGetter(const std::string& name) const {
  auto it = forms_.find(name);
  return it == forms_.end() ? nullptr : &it->second;
}

void Registry::addNew(const std::string& id, StepList steps) {
  // emplace leaves an existing list untouched and reports it, so two ranges claiming one id fail
  // during registration instead of one silently winning.
  if (!newLists.emplace(id, std::move(steps)).second) throw std::logic_error("new-contest list twice: " + id);
}
void Registry::addReopen(const std::string& number, StepList steps) {
  if (!reopenLists.emplace(number, std::move(steps)).second)
    throw std::logic_error("reopen list twice: " + number);
}
const StepList* Registry::newList(const std::string& id) const {
  auto it = newLists.find(id);
  return it == newLists.end() ? nullptr : &it->second;
}
const StepList* Registry::reopenList(const std::string& number) const {
  auto it = reopenLists.find(number);
  return it == reopenLists.end() ? nullptr : &it->second;
}

void Registry::addKeys(int range, std::vector<KeyRow> rows) {
  auto& v = keys_[range];
  for (auto& r : rows) v.push_back(std::move(r));
}
// An unknown range gives a shared empty vector, so callers can loop over the result without a test
// and the look-up adds no entry.
const std::vector<KeyRow>& Registry::keys(int range) const {
  static const std::vector<KeyRow> none;
  auto it = keys_.find(range);
  return it == keys_.end() ? none : it->second;
}
void Registry::addAfterChain(int range, std::vector<AfterBlock> blocks) {
  auto& v = after_[range];
  for (auto& b : blocks) v.push_back(std::move(b));
}
const std::vector<Registry::AfterBlock>& Registry::afterChain(int range) const {
  static const std::vector<AfterBlock> none;
  auto it = after_.find(range);
  return it == after_.end() ? none : it->second;
}
// The first matching row wins, so the order in which rows were added decides between rows that
// form the same key.
const KeyRow* Registry::match(int range, const std::string& contestKey, int year) const {
  for (const KeyRow& r : keys(range))
    if (r.keyFor(year) == contestKey) return &r;
  return nullptr;
}

// Splits off the window first, then the index: "WriteMenu.mWriteCab" gives that window and index
// -1, while "mF1(0)" gives MainForm, the name "mF1" and index 0. An index of -1 means that none
// was written.
plat::Control& resolve(const Registry& reg, App& app, const std::string& target) {
  std::string formName = "MainForm";
  std::string name = target;
  if (auto dot = name.find('.'); dot != std::string::npos) {
    formName = name.substr(0, dot);
    name = name.substr(dot + 1);
  }
  int index = -1;
  if (auto paren = name.find('('); paren != std::string::npos) {
    index = static_cast<int>(text::valInt(name.substr(paren + 1)));
    name = name.substr(0, paren);
  }
  const Registry::FormGetter* g = reg.formGetter(formName);
  if (!g) throw UnknownName("no window " + formName);
  plat::Form& f = (*g)(app);
  plat::Control* c = f.find(name, index);
  if (!c) throw UnknownName("no control " + target);
  return *c;
}

namespace {

void runSet(const Registry& reg, SetupContext& ctx, const Step& s) {
  // The control is looked up before the value is evaluated, so a wrong control name fails before a
  // computed value can have any effect.
  plat::Control& c = resolve(reg, ctx.app, s.target);
  std::string v = s.value.eval(ctx);
  if (s.prop == "Clear") {
    c.clear();
  } else if (s.prop == "AppendItem") {
    // Only entries closed by a newline are added; text after the last newline is dropped, which
    // matters for a computed value.
    for (size_t from = 0, nl; (nl = v.find('\n', from)) != std::string::npos; from = nl + 1)
      c.addItem(v.substr(from, nl - from));
  } else if (s.prop == "AddItem") {
    std::vector<std::string> entries;
    for (size_t from = 0, nl; (nl = v.find('\n', from)) != std::string::npos; from = nl + 1)
      entries.push_back(v.substr(from, nl - from));
    // All or nothing: if the list holds only "A" and the step brings "A" and "B", both are added
    // and "A" stands there twice.
    bool all = true;
    for (const auto& e : entries) {
      bool held = false;
      for (int i = 0; i < c.listCount() && !held; ++i) held = c.list(i) == e;
      all = all && held;
    }
    if (!all)
      for (auto& e : entries) c.addItem(e);
  } else
    c.set(s.prop, v);
}

void runCall(const Registry& reg, SetupContext& ctx, const Step& s) {
  const Registry::Proc* p = reg.proc(s.target);
  if (!p) throw UnknownName("no procedure " + s.target);
  (*p)(ctx, s.value.eval(ctx));
}

// The index of the step that closes the branch opened at `i` (its Else or
// EndIf when `toElse`, else its EndIf); steps.size() when unclosed.
size_t branchEnd(const StepList& steps, size_t i, bool toElse) {
  // Counts nested when() steps so that their otherwise() and end() are passed over. In when, when,
  // otherwise, end, otherwise, end (indexes 0 to 5), a search from 0 with toElse skips index 2 and
  // returns 4.
  int depth = 0;
  for (size_t j = i + 1; j < steps.size(); ++j) {
    Op op = steps[j].op;
    if (op == Op::If) {
      ++depth;
    } else if (op == Op::EndIf) {
      if (depth == 0) return j;
      --depth;
    } else if (op == Op::Else && depth == 0 && toElse) {
      return j;
    }
  }
  return steps.size();
}

}  // namespace

// `steps` must stay alive and unchanged during the run, because the current step is held by
// reference, also while the policy looks at it.
void run(const Registry& reg, SetupContext& ctx, const StepList& steps, const ErrorPolicy& onError) {
  const Registry* outer = ctx.registry;
  ctx.registry = &reg;
  // A procedure or perform() step may call run() again with the same context and another registry.
  // The destructor puts the outer registry back on every way out, including Stop and an exception.
  struct Restore {
    SetupContext& c;
    const Registry* r;
    ~Restore() { c.registry = r; }
  } restore{ctx, outer};
  size_t i = 0;
  while (i < steps.size()) {
    const Step& s = steps[i];
    // Set before the step runs, so that a failing step answered with Resume::Next simply moves on
    // to the one after it.
    size_t next = i + 1;
    try {
      switch (s.op) {
        case Op::Set: runSet(reg, ctx, s); break;
        case Op::Call:
        case Op::Special: runCall(reg, ctx, s); break;
        case Op::Do: s.fn(ctx); break;
        case Op::If: {
          bool holds = false;
          // The jump target is set before rethrowing, so a policy that answers Next lands in the
          // otherwise() branch or after the end(). An unclosed when() gives an index beyond the
          // list, which ends the loop.
          try {
            holds = s.cond(ctx);
          } catch (...) {
            // A test that cannot be made counts as not met; the policy still hears of it.
            next = branchEnd(steps, i, true) + 1;
            throw;
          }
          if (!holds) next = branchEnd(steps, i, true) + 1;
          break;
        }
        // Reached only by walking through the first branch, since a when() that does not hold
        // jumps past this step.
        case Op::Else: next = branchEnd(steps, i, false) + 1; break;  // end of the taken branch
        case Op::EndIf: break;
      }
    } catch (const std::exception& e) {
      // An empty policy counts as Rethrow. Exceptions not derived from std::exception bypass the
      // policy and leave run() directly.
      Resume r = onError ? onError(e, s) : Resume::Rethrow;
      if (r == Resume::Rethrow) throw;
      // Ends the list quietly: steps already done stay in effect, and the caller gets no sign that
      // the rest was left out.
      if (r == Resume::Stop) return;
    }
    i = next;
  }
}

// A dry check: no property is written, no procedure called and no condition or value evaluated, so
// steps of both branches are looked at. Resolving a control does go through its window's getter,
// as Load does. Arguments, such as the window named to Load, are not checked.
std::vector<std::string> Registry::validate(App& app) const {
  std::vector<std::string> problems;
  auto check = [&](const std::string& where, const StepList& steps) {
    int depth = 0;
    for (const Step& s : steps) {
      if (s.op == Op::If) ++depth;
      if (s.op == Op::EndIf) --depth;
      if (depth < 0) problems.push_back(where + ": end() without when()");
      if (s.op == Op::Set) {
        try {
          plat::Control& c = resolve(*this, app, s.target);
          // Reading the property tests its name without changing the window; the three list
          // operations are left out, as they are not properties.
          if (s.prop != "Clear" && s.prop != "AddItem" && s.prop != "AppendItem") c.get(s.prop);
        } catch (const std::exception& e) {
          problems.push_back(where + ": " + s.describe() + ": " + e.what());
        }
      } else if ((s.op == Op::Call || s.op == Op::Special) && !proc(s.target)) {
        problems.push_back(where + ": unknown procedure " + s.target);
      }
    }
    if (depth != 0) problems.push_back(where + ": unclosed when()");
  };
  for (const auto& [id, steps] : newLists) check("new " + id, steps);
  for (const auto& [id, steps] : reopenLists) check("reopen " + id, steps);
  return problems;
}

}  // namespace tov::contests
