// What each received box of the entry line means, by its caption, for the
// typist of tests/support/typed_qsos.h: the first row that fits decides.
#pragma once

#include <vector>

#include "tests/support/typed_qsos.h"

namespace tov::testing {

// What each received box means, by its caption; the first row that fits
// decides.
inline const std::vector<BoxRow> kBoxMeanings = {
    // A class or category the save keeps in one column.
    {"SchClass", "", Meaning::ClassLetter},
    {"DXser", "Categ", Meaning::ClassLetter},
    {"", "SerPrec", Meaning::SerialPrecedence},
    {"", "CkSec", Meaning::CheckSection},
    // A W station's state, a DX station's serial or prefix.
    {"", "SN/", Meaning::PlaceOrSerial},
    {"", "/SN", Meaning::PlaceOrSerial},
    {"", "QTH/Ser", Meaning::PlaceOrSerial},
    {"", "Area/Ser", Meaning::PlaceOrSerial},
    {"", "Is# / SN", Meaning::PlaceOrSerial},
    {"", "#/St/DX", Meaning::PlaceOrSerial},
    {"", "M# or Ser", Meaning::Number},
    {"", "Sec/DXCC", Meaning::PlaceOrPrefix},
    {"", "Club/Pre", Meaning::PlaceOrPrefix},
    {"", "DX sn", Meaning::DxSerial},
    // The county or state of the Mid-Atlantic QSO Party stands under "Mult".
    {"Exchange", "Mult", Meaning::County, "168"},
    // The serial received in the QSO before.
    {"", "Prev", Meaning::Number},
    // Multiplier boxes the look-up fills: the operator types nothing there.
    {"", "Mult", Meaning::LookUp},
    {"", "DXCC", Meaning::LookUp},
    {"DXser", "Pre", Meaning::LookUp},
    {"", "DX Pre", Meaning::Prefix},
    {"", "Prefix", Meaning::Prefix},
    {"", "Pref", Meaning::Prefix},
    {"", "Ser", Meaning::Serial},
    {"", "Name", Meaning::Name},
    {"", "Class", Meaning::Class},
    {"", "Cat", Meaning::Class},
    {"", "RST", Meaning::Report},
    {"", "Report", Meaning::Report},
    {"", "Signal", Meaning::Report},
    {"", "Prec", Meaning::Precedence},
    {"", "Check", Meaning::Check},
    {"", "Ck", Meaning::Check},
    {"", "ITU", Meaning::ItuZone},
    {"", "CQ Z", Meaning::CqZone},
    {"", "Zone", Meaning::Zone},
    {"", "6-digit", Meaning::Locator},
    {"", "WWL", Meaning::Locator},
    {"", "Locator", Meaning::Locator},
    {"", "Loc", Meaning::Locator},
    {"", "Grid", Meaning::Grid},
    {"", "Pwr", Meaning::Power},
    {"", "Power", Meaning::Power},
    {"", "Age", Meaning::Age},
    {"", "CodeYear", Meaning::CodeYears},
    {"", "Yr", Meaning::Year},
    {"", "Year", Meaning::Year},
    {"", "#", Meaning::Member},
    {"", "070", Meaning::Member},
    {"", "EPC", Meaning::Member},
    {"", "10-10", Meaning::Member},
    {"", "OMYL", Meaning::Member},
    {"", "Dist", Meaning::Number},
    {"", "Miles", Meaning::Number},
    {"", "Temp", Meaning::Number},
    {"", "Bonus", Meaning::Number},
    {"", "Coun", Meaning::County},
    {"", "Co/", Meaning::County},
    {"", "Co", Meaning::County},
    {"", "St", Meaning::State},
    {"", "Pr", Meaning::State},
    {"", "Sec", Meaning::State},
    {"", "QTH", Meaning::State},
    {"", "S/P/C", Meaning::State},
    {"", "SPC", Meaning::State},
    {"", "Area", Meaning::State},
    {"", "", Meaning::Text},
};

}  // namespace tov::testing
