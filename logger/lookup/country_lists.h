// The country list each contest counts, and the look-up of the countries of
// the WAE list that are no DXCC entity (Sicily, Shetland, Bear Island, the
// Vienna International Centre, European Turkey), and of African Italy, which
// the CQ contests add to the WAE list by name.
//
// The DXCC look-up gives every call its DXCC entity; a contest whose sponsor
// counts the WAE list as well (or the WAE list alone) takes the WAE country
// of the call in place of its DXCC entity wherever the contest's country is
// decided: the look-up on the entry line, the multiplier decision at the
// save and in the log editor, the score, the summary, the multiplier list
// and the files. The log's DXCC count for the awards stays DXCC.
//
// The WAE countries come from "wae_pre.dat" and "WAE_Exceptions.dat", which
// the country-file converter writes beside the DXCC files (African Italy
// among them): the layout of the prefix table and of the exception list,
// each line ending in the DXCC entity's prefix and the country's own
// ("...[Sicily]<EU>28    I  IT9").
// Pure functions on the tables; no files, no global state.
#pragma once

#include <string>
#include <string_view>

#include "logger/core/contest_set.h"
#include "logger/lookup/resolver.h"

namespace tov::lookup {

enum class CountryList {
  Dxcc,           // the DXCC entities only
  DxccAndWae,     // the DXCC entities, and the WAE list's (European) countries as countries of their own
  DxccWaeAndIG9,  // as DxccAndWae, and African Italy (IG9/IH9) a country of its own: the CQ contests' list
  Wae,            // the WAE list: the DXCC entities with the WAE list's European countries
};

struct CountryListRow {
  ContestSet contests;
  CountryList list;
  const char* rules;  // the sponsor's rules that name the list
};

// The rows, one a contest; a contest without a row counts DXCC entities.
const CountryListRow* countryListRows(std::size_t& count);
CountryList countryListOf(std::string_view cn);
const char* countryListName(CountryList list);

// The DXCC entity a line of the WAE files names: the four characters before
// the blank that precedes its own prefix (the last four), blanks removed; ""
// on a line too short to hold them.
std::string waeParentOf(const LineInfo& line);

// The WAE country of `call` for a contest that counts `list`, given the
// call's DXCC resolution `dxcc`: a line of `wae` or of `waeExceptions`, or
// null when the call keeps its DXCC entity. A call of the WAE exception list
// takes its line; a call the DXCC exception list names by itself keeps its
// entity; otherwise the longest whole prefix of the working call in `wae`
// wins when it is at least as long as the key the DXCC search matched. The
// WAE line must name the entity the DXCC look-up found. The WAE list is a
// list of European countries: African Italy, which the WAE files hold for
// the CQ contests, is taken only on `CountryList::DxccWaeAndIG9`, and is
// Italy on every other list.
struct WaeMatch {
  const LineInfo* line = nullptr;  // into `wae` or `waeExceptions`; null: the DXCC entity stays
  bool exception = false;          // the line is of `waeExceptions`
};
WaeMatch waeCountry(const PrefixTable& wae, const ExceptionTable* waeExceptions, std::string_view call,
                    const Resolution& dxcc, CountryList list);

}  // namespace tov::lookup
