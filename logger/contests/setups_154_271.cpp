// The set-up lists of the contests 154-271 (keys of ranges 5-10: ContNum5 154-166, ContNum6 167-191, contNum7 192-214, contNum8 215-238, contNum9 239-258, contNum10 259-271).
#include "logger/contests/setups_154_271.h"

#include <vector>

#include "logger/contests/setup_ranges.h"
#include "logger/core/app.h"
#include "logger/exchange/exchange.h"
#include "logger/lookup/lookup.h"
#include "platform/text.h"
#include "platform/files.h"
#include "logger/shell/options.h"

namespace tov::contests {

namespace {

// The club look-ups in their own-number form, by name: the own call and an
// empty number; the argument names the variable that receives the number.
void registerOwnNumberLookups(Registry& r) {
  using Lookup = void (*)(exchange::Exchange&, std::string& call, std::string& own);
  const std::pair<const char*, Lookup> lookups[] = {
      {"GetFISTSMember", [](exchange::Exchange& e, std::string& call, std::string& own) { e.GetFISTSMember(call, own); }},
      {"GetOMISSMember", [](exchange::Exchange& e, std::string& call, std::string& own) { e.GetOMISSMember(call, own); }},
      {"GetRUQRPMember", [](exchange::Exchange& e, std::string& call, std::string& own) { e.GetRUQRPMember(call, own); }},
      {"GetFOCMember", [](exchange::Exchange& e, std::string& call, std::string& own) { e.GetFOCMember(call, own); }},
      {"GetNAQCCMember", [](exchange::Exchange& e, std::string& call, std::string& own) { e.GetNAQCCMember(call, own); }},
      {"GetCQCMember", [](exchange::Exchange& e, std::string& call, std::string& own) { e.GetCQCMember(call, own); }},
      {"GetEPCMember", [](exchange::Exchange& e, std::string& call, std::string& own) { e.GetEPCMember(call, own); }},
      {"GetKDRMember", [](exchange::Exchange& e, std::string& call, std::string& own) { e.GetKDRMember(call, own); }},
      {"GetMSSTVSMember",
       [](exchange::Exchange& e, std::string& call, std::string& own) { e.GetMSSTVSMember(call, own); }},
      {"GetMDXCMember", [](exchange::Exchange& e, std::string& call, std::string& own) { e.GetMDXCMember(call, own); }},
  };
  for (const auto& [name, lookup] : lookups)
    r.addProc(name, [lookup](SetupContext& c, const std::string& var) {
      std::string call = c.slot(1);
      std::string& own = c.vars[var];
      own.clear();
      lookup(c.app.mod<exchange::Exchange>(), call, own);
    });
  // The SEANET check of the own prefix: asked with "1", it answers "SEANET"
  // in the variable for a listed prefix.
  r.addProc("GetSEANETPrefix", [](SetupContext& c, const std::string& var) {
    std::string answer(1, '1');
    c.app.mod<exchange::Exchange>().GetSEANETPrefix(answer);
    c.vars[var] = std::move(answer);
  });
}

}  // namespace

ValueFn varOr(std::string name, Value fallback) {
  return [name = std::move(name), fallback = std::move(fallback)](SetupContext& c) {
    const std::string& v = c.vars[name];
    return v.empty() ? fallback.eval(c) : v;
  };
}

Cond ownContinentIs(std::initializer_list<const char*> any) {
  std::vector<std::string> l(any.begin(), any.end());
  return [l](SetupContext& c) {
    const std::string& own = c.app.mod<lookup::Lookup>().OwnContinent;
    for (const auto& x : l)
      if (own == x) return true;
    return false;
  };
}

// The three own numbers of 230 from their file (created empty when missing);
// an empty file, a missing line or a line the exit wrote for no number (the
// bare "10x", "070" or "EPC") gives the box its placeholder.
Step numbers230() {
  return perform([](SetupContext& c) {
    const auto path = c.app.dataFile(shell::k1010PSKNumbersFile);
    std::vector<std::string> lines;
    if (!files::touch(path) || files::tryReadLines(path, lines) == files::ReadResult::Failed) {
      c.app.msgBox(" The file " + path.string() + " cannot be read.", plat::mb::Exclamation);
      lines.clear();
    }
    text::dropControlChars(lines);
    const char* boxes[] = {"TXExch", "CN62", "LYear"};
    const char* placeholders[] = {"10x 00000", "070 00000", "EPC 00000"};
    for (size_t i = 0; i < 3; ++i) {
      std::string number = i < lines.size() ? lines[i] : placeholders[i];
      if (text::ucase(text::trim(number)) == text::ucase(text::left(placeholders[i], 3))) number = placeholders[i];
      resolve(*c.registry, c.app, boxes[i]).setText(number);
    }
  });
}

void registerNew154to271(Registry& r) {
  registerOwnNumberLookups(r);
  addNew154to214(r);
  addNew215to271(r);
}

}  // namespace tov::contests
