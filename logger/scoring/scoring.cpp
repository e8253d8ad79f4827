#include "logger/scoring/scoring.h"

namespace tov::scoring {

void Scoring::QSOPoints() {}
void Scoring::GetQSOPoints(const std::string&) {}
void Scoring::TenGHzFile() {}
void Scoring::getADIF6Digit() {}
void Scoring::GetHQPoints(const std::string&, const std::string&) {}
void Scoring::QSORate() {}

}  // namespace tov::scoring
