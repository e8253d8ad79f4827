#include "logger/scoring/scoring.h"

namespace tov::scoring {

void Scoring::QSOPoints() {}
void Scoring::TenGHzFile() {}

}  // namespace tov::scoring
