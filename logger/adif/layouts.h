// The record layouts of the ADIF export as data: which field each layout
// writes, from which columns or box, for which contests, in output order.
#pragma once

#include <span>
#include <string>

#include "logger/adif/adif.h"
#include "logger/core/contest_set.h"

namespace tov::adif {

// What a layout row reads.
enum class Src {
  Cols,       // columns a-b, trimmed
  Untrimmed,  // columns a-b as they stand
  ToEnd,      // column a to the end of the line, trimmed
  TXExch,     // the sent-exchange box as it stands
  TXExchTrim, // the sent-exchange box, trimmed
  CN62,       // the second sent-exchange box as it stands
  NameBox,    // the sent-name box as it stands
  Special,    // a rule of its own (`fn`)
  LineBreak,  // ends the text line inside the record
};

// The values a record is built from, with the state code of the state check.
struct LayoutInput {
  const RecordInput& in;
  std::string st;  // the state code as the state check left it
};

using SpecialFn = std::string (*)(const LayoutInput&);

// One field of a layout. The row holds for the contests of `when` (every
// contest of the layout when empty) that are not in `unless`, and, where
// `own` names own country prefixes (blank-separated), only for an own
// station of them (`ownIs`) or of none of them (!`ownIs`). The tag "stx"
// names a sent value (written as STX when a whole number, else STX_STRING),
// "srx" a received one (SRX or SRX_STRING); "state" and "arrl_sect" name a
// received place (STATE, ARRL_SECT, or SRX_STRING for a value of neither
// enumeration).
struct Row {
  const char* tag;
  Src src;
  int a = 0;
  int b = 0;
  ContestSet when{};
  ContestSet unless{};
  SpecialFn fn = nullptr;
  const char* own = nullptr;
  bool ownIs = true;
};

// Whether row `r` holds for an own station of country prefix `ownPrefix`.
bool holdsForOwn(const Row& r, const std::string& ownPrefix);

// The layout of a contest before any per-QSO choice (17, 02 and 125 choose
// between two layouts by the state check).
int layoutOf(std::string_view contest);
// The rows of a layout, in output order.
std::span<const Row> layoutRows(int layout);
// The name columns of layouts 20 and 27, by contest.
std::span<const Row> nameColumns();

}  // namespace tov::adif
