// The table of places: the US states, the District of Columbia, the Canadian
// provinces and territories, the ARRL and RAC sections, the departments of
// metropolitan France and the Swiss cantons, each with its public code and
// name. The shipped state,
// province, section and department list files are made from it, and the ADIF
// export takes its state and section enumerations from it.
#pragma once

#include <string_view>
#include <vector>

namespace tov::places {

enum class PlaceKind { State, District, Province, Section, Department, Canton };

// One row of the table: its public code and name. `area` groups the ARRL
// sections by call area ("1" .. "9", "0"; "VE" for the RAC sections).
struct Place {
  PlaceKind kind;
  const char* code;
  const char* name;
  const char* area = "";
};

// The whole table, in the order the lists show it.
const std::vector<Place>& placeTable();
std::vector<Place> placesOf(PlaceKind kind);

// Whether `code` (in either case) is the code of an ARRL or RAC section; of
// a US state, DC or a Canadian province or territory.
bool isSection(std::string_view code);
bool isStateOrProvince(std::string_view code);

}  // namespace tov::places
