// The re-checks the log editor runs after it changed a QSO line: the dupe
// check of the edited band, mode or call, the new-multiplier decisions of the
// edited line and the renumbering of the multiplier marks over the log. Each
// is an empty member until the editor's re-checks are built; the editor
// calls them where they belong.
#pragma once

#include <string>

namespace tov {
class App;
namespace plat {
class Control;
}
}  // namespace tov

namespace tov::checks {

class EditChecks {
 public:
  explicit EditChecks(App& a) : app(a) {}
  virtual ~EditChecks() = default;
  App& app;

  // Sets `flag` to 1 when the QSO, with the band of `band` and the call of
  // `call` (and the editor's mode box), would be a dupe; the caller clears
  // `flag` first.
  virtual void DupeCheck(int& flag, const plat::Control& band, const plat::Control& call);
  // Re-decides the prefix multiplier of the edited line from `call`.
  virtual void CkNewPrefix(const std::string& call);
  // Sets CheckFlag to 1 when `text` is new on the band of `band`.
  virtual void CheckNew(const std::string& text, const plat::Control& band);
  // The new-multiplier decision of the edited line.
  virtual void CheckNewMult();
  // Renumbers the multiplier marks of the whole log; `oldBand` is the band
  // the edited QSO had before a band change (empty otherwise).
  virtual void GrCkRenum(const std::string& oldBand);
};

}  // namespace tov::checks
