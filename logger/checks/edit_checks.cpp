#include "logger/checks/edit_checks.h"

namespace tov::checks {

void EditChecks::DupeCheck(int&, const plat::Control&, const plat::Control&) {}
void EditChecks::CkNewPrefix(const std::string&) {}
void EditChecks::CheckNew(const std::string&, const plat::Control&) {}
void EditChecks::CheckNewMult() {}
void EditChecks::GrCkRenum(const std::string&) {}

}  // namespace tov::checks
