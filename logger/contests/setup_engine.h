// The contest set-up engine. Every contest's layout, for a newly chosen
// contest and for a reopened log, is an ordered list of steps that one
// interpreter runs:
//
//   set(control, property, value)  writes a property, as code writes it (so a
//                                  text, tick or selection runs its handler)
//   call(procedure[, argument])    runs a shared set-up procedure by name
//   special(name[, argument])      a named step that asks, reads or writes a file
//   when(cond) / otherwise() / end()   steps that depend on the station data
//   perform(fn)                    a one-off piece of code (a global, a computed value)
//
// A control is named as the window names it: "Label11", "mF1(0)", or with its
// window in front, "WriteMenu.mWriteCab". A value is a literal text or is
// computed when the step runs (slot(7), leftOf(slot(6), 4), textOf("SerialNum"),
// cat(...), var("ARCI")). Values and procedures share one context with the
// contest key being laid out and scratch variables (an asker's answer).
//
// The registry holds, per contest, the list for a new contest and the list
// for a reopened log, the dispatch key tables of the driver (range 1, the
// contests 01-48) and of the chained set-ups (ranges 2-10), the named
// procedures and the windows a step may name. Each contest range registers
// itself from its own file (see setup_ranges.h).
//
// Errors: how a failing step is handled is the caller's choice (an
// ErrorPolicy): skipped silently (`skipFailingSteps`, the contests 01-48 and
// the driver), or passed on, ending the list (`passErrorsOn`, the contests
// 49-271 and the default layout), or a handler of the caller's own (the log
// opening's notice).
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "logger/core/contest_set.h"

namespace tov {
class App;
class MainForm;
namespace plat {
class Control;
class Form;
}  // namespace plat
}  // namespace tov

namespace tov::contests {

class Registry;

struct SetupContext {
  SetupContext(App& a, std::string contestKey = {}, int keyYear = 0);
  App& app;
  std::string key;  // the contest key being laid out (`contest1`)
  int year;         // the year the key was built with
  std::map<std::string, std::string> vars;  // scratch values of one run
  const Registry* registry = nullptr;  // the registry running the steps (set by run)

  MainForm& main();
  const std::string& slot(int n) const;  // StationSetup slot n
};

using ValueFn = std::function<std::string(SetupContext&)>;
using Cond = std::function<bool(SetupContext&)>;

// A step's value: a literal text, or computed when the step runs.
struct Value {
  Value() = default;
  Value(const char* s) : literal(s) {}
  Value(std::string s) : literal(std::move(s)) {}
  Value(int n) : literal(std::to_string(n)) {}
  Value(ValueFn f) : fn(std::move(f)) {}
  std::string eval(SetupContext& c) const { return fn ? fn(c) : literal; }
  std::string literal;
  ValueFn fn;
};

enum class Op { Set, Call, Special, If, Else, EndIf, Do };

struct Step {
  Op op = Op::Do;
  std::string target;  // control (Set) or procedure name (Call, Special)
  std::string prop;    // property (Set)
  Value value;         // the value (Set) or the argument (Call, Special)
  Cond cond;           // If
  std::function<void(SetupContext&)> fn;  // Do
  std::string describe() const;
};

using StepList = std::vector<Step>;

// ---- building steps ---------------------------------------------------------
Step set(std::string control, std::string prop, Value v);
Step caption(std::string control, Value v);  // Caption (labels, menus, check boxes)
Step text(std::string control, Value v);     // Text (boxes)
Step show(std::string control);
Step hide(std::string control);
Step enable(std::string control);
Step disable(std::string control);
Step tick(std::string control);
Step untick(std::string control);
Step bold(std::string control, bool on = true);
Step left(std::string control, int twips);
Step top(std::string control, int twips);
Step width(std::string control, int twips);
Step clearList(std::string control);  // empties a list box or combo list
Step fontSize(std::string control, int points);
Step backColour(std::string control, unsigned blueGreenRed);
// Adds the entries to a list box or combo list, unless the list already holds
// every one of them (a layout applied again in the same run adds none).
Step addItems(std::string control, std::initializer_list<const char*> entries);
// ---- steps of the reopened-log layouts 154-271 ------------------------------
// Adds the entries to a list box or combo list every time it runs, held or not.
Step appendItems(std::string control, std::initializer_list<const char*> entries);
// Takes the control out of the tab order.
Step noTabStop(std::string control);

Step call(std::string procedure, Value argument = {});
Step special(std::string name, Value argument = {});
Step when(Cond c);
Step otherwise();
Step end();
Step perform(std::function<void(SetupContext&)> fn);

// The pieces of a list joined in order.
StepList join(std::initializer_list<StepList> parts);
// Recurring pieces of the layouts.
StepList qsoParty(const char* code);  // SetupQSOParty with the party's code
StepList phonePoints();               // Points "2", then "1" for a phone station
// The points box narrowed at the right of its row, its caption "   Pts"
// over it, clear of the member-number caption before it.
StepList narrowPoints();
Step loadBonus3();                    // the bonus form frmBonus3, loaded hidden

// ---- values ---------------------------------------------------------------------
ValueFn slot(int n);
ValueFn leftOf(Value v, int n);  // the first n characters
ValueFn textOf(std::string control);  // a control's current text or caption
ValueFn var(std::string name);
ValueFn cat(std::initializer_list<Value> parts);
ValueFn ownLocator4();                 // the first four characters of the own locator
ValueFn ownFirstName(std::size_t cut);  // the own first name (see firstName), cut to `cut`
ValueFn lastLineCols(int from, int len, bool trim = true);   // columns of the last QSO line
ValueFn firstLineCols(int from, int len, bool trim = true);  // columns of the first QSO line
ValueFn nextSerial();                  // LastLogLine - 1: the QSOs in the log plus one
ValueFn ownContinent();
ValueFn bandThen(std::string suffix);  // the text of Band followed by `suffix`
// The own number a member look-up hands back for the own call (it is called
// with an empty number), or `fallback` when it hands back none.
using MemberLookup = std::function<void(App&, const std::string& call, std::string& own)>;
ValueFn memberNumber(MemberLookup lookup, Value fallback);

// The operator's first name from the name field: the text before the first
// blank found from its third character on, in capitals; the whole field as
// typed when it has no such blank.
std::string firstName(const std::string& nameField);
// The first name for the name box of the contests 17 and 37: in capitals,
// cut to 10 characters when longer than `cutAbove`.
std::string firstNameForBox(const std::string& nameField, std::size_t cutAbove);

// ---- conditions -------------------------------------------------------------------
Cond slotIs(int n, std::initializer_list<const char*> any);  // exact, case-sensitive
Cond prefixIs(std::initializer_list<const char*> any);      // slot 15
Cond stateIs(std::initializer_list<const char*> any);       // slot 10
Cond favouriteModeIs(std::initializer_list<const char*> any);  // slot 21
Cond textIs(std::string control, std::initializer_list<const char*> any);
Cond contestIs(ContestSet contests);                       // ContestNumber
Cond keyIs(std::string nameAfterYear);                     // the key's name part
Cond isNot(Cond c);
Cond allOf(Cond a, Cond b);
Cond prefixStartsWith(std::initializer_list<const char*> any);  // the first two characters of slot 15
Cond sectionIs(std::initializer_list<const char*> any);        // slot 7

// ---- running ------------------------------------------------------------------------
enum class Resume { Next, Stop, Rethrow };
using ErrorPolicy = std::function<Resume(const std::exception&, const Step&)>;
Resume skipFailingSteps(const std::exception&, const Step&);
Resume passErrorsOn(const std::exception&, const Step&);

// Raised by a step that names a control, window or procedure nobody knows.
struct UnknownName : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ---- the registry -----------------------------------------------------------------
enum class KeyForm { YearFirst, Bare, YearLast };

struct KeyRow {
  std::string name;    // the entry's text (name part without the year)
  KeyForm form = KeyForm::YearFirst;
  std::string number;  // the contest number it sets, "01" .. "271"
  std::string list;    // the new-contest list to run; empty: none
  std::string keyFor(int year) const;
};

class Registry {
 public:
  using Proc = std::function<void(SetupContext&, const std::string& argument)>;
  using FormGetter = std::function<plat::Form&(App&)>;

  // The registry with every contest range, procedure and window registered.
  static const Registry& standard();
  Registry();  // knows MainForm and WriteMenu and the built-in "Load"

  void addProc(const std::string& name, Proc p);
  const Proc* proc(const std::string& name) const;
  void addForm(const std::string& name, FormGetter g);
  const FormGetter* formGetter(const std::string& name) const;

  // The new-contest list by its id (normally the contest number) and the
  // reopened-log list by contest number. Adding an id twice is an error.
  void addNew(const std::string& id, StepList steps);
  void addReopen(const std::string& number, StepList steps);
  const StepList* newList(const std::string& id) const;
  const StepList* reopenList(const std::string& number) const;

  // Dispatch keys of a range: 1 the driver's own (01-48), 2 .. 10 the
  // chained set-ups ContNum2 .. contNum10. Rows are compared in the order added.
  void addKeys(int range, std::vector<KeyRow> rows);
  const std::vector<KeyRow>& keys(int range) const;
  const KeyRow* match(int range, const std::string& contestKey, int year) const;
  // The blocks a chained set-up runs after its key chain, in the order added:
  // the list `list` when ContestNumber is `number` (one layout for the
  // several keys of a number).
  struct AfterBlock {
    std::string number, list;
  };
  void addAfterChain(int range, std::vector<AfterBlock> blocks);
  const std::vector<AfterBlock>& afterChain(int range) const;

  // Every step of every list checked against the windows of `app`: names of
  // controls, properties, procedures. Gives one line per problem.
  std::vector<std::string> validate(App& app) const;

  std::map<std::string, StepList> newLists, reopenLists;

 private:
  std::map<std::string, Proc> procs_;
  std::map<std::string, FormGetter> forms_;
  std::map<int, std::vector<KeyRow>> keys_;
  std::map<int, std::vector<AfterBlock>> after_;
};

// Runs the steps in order with the registry's procedures and windows.
void run(const Registry& reg, SetupContext& ctx, const StepList& steps, const ErrorPolicy& onError);
// The control a step names ("Name", "Name(2)", "Window.Name").
plat::Control& resolve(const Registry& reg, App& app, const std::string& target);

}  // namespace tov::contests
