// The placement chain: what the matched prefix-table line of a look-up puts
// on the entry line (title line, exchange boxes, captions, points, DX box)
// and into the look-up state, contest by contest. Reached as
// app.mod<lookup::Placement>(); GetDXPrefix runs Run() right after a match.
//
// The chain is one ordered list of rules (rules()); each rule names its
// contests, may hold a condition, does its steps and says whether the chain
// stops or goes on. The rules follow the order in which the contests'
// placement is laid down; the gate of the call-area and DX-box stretch is a
// flag of those rules.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "logger/core/contest_set.h"
#include "logger/lookup/lookup.h"
#include "logger/lookup/resolver.h"

namespace tov {
class App;
class MainForm;
}  // namespace tov

namespace tov::lookup {

enum class Flow { GoOn, Stop };

class Placement;

// What one run of the chain works on.
struct PlaceCtx {
  App& app;
  Lookup& lk;
  Placement& pl;
  MainForm& m;
  int contest = 0;    // ContestNumber as a number
  std::string call;   // the text of CallSign
  std::string own;    // StationSetup[15]
  LineInfo line;      // the matched line (may be cut to the entity prefix)
  std::string ent;    // the entity prefix ("!" kept)

  // line := entity prefix (name, continent and zone are gone afterwards).
  void lineToEntity();
  bool is(const char* p) const { return ent == p; }
  bool isNA() const { return ent == "W" || ent == "VE" || ent == "KL7" || ent == "KH6"; }
  bool isWVE() const { return ent == "W" || ent == "VE"; }
  void points();  // the scoring module's points of the call
  void setExchange(const std::string& v);
  void setDXser(const std::string& v);
  void setPoints(const std::string& v);
  void setCaption(const std::string& v);
  void setDXBox(bool ticked);
  std::string exchange() const;
  int matchCount() const;
  std::string& bn27() const;
};

struct PlaceRule {
  ContestSet contests;        // empty: every contest
  bool except = false;        // the rule is for every contest but `contests`
  bool gated = false;         // only for the contests of the call-area gate
  const char* label;          // where the chain stopped, for tests and tracing
  std::function<Flow(PlaceCtx&)> run;
};

class Placement {
 public:
  explicit Placement(App& a);
  virtual ~Placement() = default;

  // Runs the chain on a match of the call in CallSign.
  virtual void Run(const DXMatch& match);

  // The label of the rule that stopped the last run ("end" after the last).
  std::string StoppedAt;

  // `result` := "OK" when no QSO line of the log has `band` in columns 1 to 5
  // and `mult` in columns 76 to 79 (both trimmed), else "".
  void CkMultOnBand(std::string& result, const std::string& band, const std::string& mult);

  // The bonus station of contest 181 (BONUS181 of the look-up settings).
  std::string BonusCall181();

  // The contest-114 rule (the UBA list).
  Flow Uba114(PlaceCtx& c);

  static const std::vector<PlaceRule>& rules();
  static bool inGate(int contest);

 private:
  App& app;
};

// Digit search: the smallest of the digits `from`..9 that occurs in `call`
// from index `start` on; '\0' when none.
char lowestDigit(const std::string& call, std::size_t start, int from);

}  // namespace tov::lookup
