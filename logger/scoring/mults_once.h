// Multipliers counted once in the contest: the contests whose published
// rules count each multiplier (a country, a call area) once whatever the
// band it is worked on. Every place that counts their multipliers reads
// this one table: the save's new-multiplier mark (the first QSO of each
// multiplier in the log carries it, numbered by the log's count), the log
// editor's re-check and renumbering, the call areas of the score, the
// summary and the multiplier list. A contest without a row counts as its
// other rows say (most by band).
#pragma once

#include "logger/core/contest_set.h"

namespace tov::scoring {

struct OncePerContestRow {
  const char* name;
  ContestSet contests;
  const char* rules;  // where the sponsor publishes the rule
};

inline constexpr OncePerContestRow kMultipliersOncePerContest[] = {
    // "Alle Multiplikatoren zählen nur einmal im Contest (nicht pro Band)":
    // the DXCC countries and the call areas of W, VE, VK and JA.
    {"BARTG Sprint: every multiplier once", "249", "https://darc.de/index.php?id=28325"},
    // Outside Delaware the multipliers are "Delaware counties, New Castle
    // (NDE), Kent (KDE), and Sussex (SDE)", inside it "states, Canadian
    // provinces, and DXCC countries"; the score is "the total of QSO points
    // X location multipliers", none of them by band or mode (the 2010 text,
    // http://www.fsarc.org/qsoparty/qsohome.htm: "Delaware Counties (3)").
    {"Delaware QSO Party: every multiplier once", "18", "https://www.fsarc.org/qsoparty/rules-2022.htm"},
};

// The contests of the table, as one set for the rows keyed by contest sets.
inline constexpr ContestSet kOncePerContest = [] {
  ContestSet s;
  for (const OncePerContestRow& r : kMultipliersOncePerContest) s = s | r.contests;
  return s;
}();

}  // namespace tov::scoring
