// The table of US states, the District of Columbia, the Canadian provinces
// and territories, the ARRL and RAC sections, the departments of
// metropolitan France and the Swiss cantons, and the shipped list files made
// from it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "logger/core/places.h"

namespace tov::tools {

// The table of places itself lives with the logger, which takes its ADIF
// enumerations from it.
using places::Place;
using places::PlaceKind;
using places::placeTable;
using places::placesOf;

// The list files by name, each the exact bytes to ship (CR LF). The
// Pennsylvania counties come from the shipped "PAQP-EPA.dat" and
// "PAQP-WPA.dat" (their lines as read); with both empty "all_coun.dat" has
// no Pennsylvania section. Its California section is the table's own.
std::map<std::string, std::string> generateListFiles(const std::vector<std::string>& paEpa,
                                                     const std::vector<std::string>& paWpa);

// The lists that ship empty: an operator puts the sponsor's list in their place.
const std::vector<std::string>& emptyListFiles();

// The files holding the 13 provinces and territories, the 50 states and the
// 13, and the 50 states, DC and the 13.
const std::vector<std::string>& provinceListFiles();
const std::vector<std::string>& statesProvinceListFiles();

}  // namespace tov::tools
