// The state, province and section normalisers of the received exchange: each
// replaces a known spelling by the abbreviation the contest's lists expect.
// A text no row names comes back unchanged; matching is whole-text and
// case-sensitive (the exchange box has already trimmed and upper-cased it).
#pragma once

#include <string>
#include <string_view>

namespace tov::exchange {

// Contests 01, 02, 03, 04 and 109. `mark` is slot 27 of BandNames: while it
// is not empty (a DX station, an island) the text is left alone.
void AbbrevStateProv(std::string& text, std::string_view contest, std::string_view mark);
void AbbrevStateProv16(std::string& text);  // contest 16
void AbbrevStateProv73(std::string& text);  // contest 73
void AbbrevStateProv34(std::string& text);  // contest 34

// The New Hampshire counties: a four-letter name becomes its three letters.
void AbbrevNHCounty(std::string& county);
// A Belgian province code is kept; any other text becomes empty.
void CkBelgianProvince(std::string& code);

}  // namespace tov::exchange
