// The locator distance points of contests 219 and 245, the band factors of
// "ARAM-Bandas-km.dat" and the locator of a called station from the station
// list "vhf4k.adi".
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/state.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/locator.h"
#include "logger/scoring/scoring.h"
#include "logger/scoring/vhf4k.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::scoring {

namespace {

constexpr const char* kFactorFile = "ARAM-Bandas-km.dat";

// The band texts of the microwave bands and the short keys the factor file
// lists them under; every other band text is its own key.
struct BandKey {
  const char* band;
  const char* key;
};
constexpr BandKey kBandKeys[] = {
    {"1296", "1.2"}, {"2304", "2.3"}, {"3456", "3.4"}, {"5760", "5.7"},
    {"10368", "10"}, {"24000", "24"}, {"47000", "47"},
};

// The contests whose station-list locator goes into Exchange; the others
// take it into GSquare.
constexpr ContestSet kLocatorInExchange = "05 106 107 209 269";

}  // namespace

void Scoring::fromKmLookUp(const std::string& band, int& perKm) {
  const auto path = app.dataFile(kFactorFile);
  if (!std::filesystem::exists(path) && !files::touch(path))
    throw std::runtime_error(std::string(kFactorFile) + " cannot be created");
  std::string key = band;
  for (const BandKey& k : kBandKeys)
    if (band == k.band) key = k.key;
  std::vector<std::string> lines;
  if (files::tryReadLines(path, lines) == files::ReadResult::Failed)
    throw std::runtime_error(std::string(kFactorFile) + " cannot be read");
  if (lines.empty() && !factorTableSaid_) {
    factorTableSaid_ = true;
    app.msgBox(" The band factors " + path.filename().string() +
                   " are empty: every band counts with the factor 1 until the file holds them.",
               48);
  }
  for (const std::string& line : lines) {
    if (text::trim(text::left(line, 5)) != key) continue;
    perKm = static_cast<int>(text::roundHalfEven(text::val(text::replaceAll(text::right(line, 2), " ", ""))));
    break;
  }
  if (perKm < 1) perKm = 1;
}

std::optional<int> Scoring::locatorPoints(const std::string& worked, const std::string& band, long* km) {
  const std::string& cn = app.st.ContestNumber;
  if (cn != "219" && cn != "245") return std::nullopt;
  const auto own = locator::toPosition(app.st.StationSetup[kStationLocator]);
  if (!own) return std::nullopt;
  const auto there = locator::toPosition(worked);
  if (!there) return std::nullopt;
  const long whole = locator::wholeKm(locator::distanceKm(*own, *there));
  if (km) *km = whole;
  if (cn == "219") return static_cast<int>(whole);
  int factor = 0;
  fromKmLookUp(band, factor);
  return factor * (whole == 0 ? 1 : static_cast<int>(whole));
}

void Scoring::calc6Digit(int& points) {
  MainForm& m = app.main();
  try {
    long whole = 0;
    const auto p = locatorPoints(m.DXser.text(), m.Band.text(), &whole);
    if (!p) return;
    if (app.st.ContestNumber == "219") {
      m.Points.setText(std::to_string(*p));
    } else {
      points = *p;
      m.GridMap.setCaption(std::to_string(whole) + " kM");
      m.Points.setText(std::to_string(points));
    }
  } catch (...) {
    app.msgBox("Calculation error, check grid!");
  }
}

void Scoring::getADIF6Digit() {
  MainForm& m = app.main();
  // A list that is missing or cannot be read holds no records.
  std::vector<std::string> lines;
  if (files::tryReadLines(app.dataFile(vhf4k::kFileName), lines) != files::ReadResult::Ok) return;
  const auto found = vhf4k::findLocator(lines, m.CallSign.text());
  if (!found || found->empty()) return;
  plat::ComboBox& box = kLocatorInExchange.has(app.st.ContestNumber) ? m.Exchange : m.GSquare;
  box.setText(vhf4k::shown(*found));
}

}  // namespace tov::scoring
