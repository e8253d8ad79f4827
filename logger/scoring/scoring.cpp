#include "logger/scoring/scoring.h"

namespace tov::scoring {

void Scoring::QSOPoints() {}
void Scoring::TenGHzFile() {}
void Scoring::QSORate() {}

}  // namespace tov::scoring
