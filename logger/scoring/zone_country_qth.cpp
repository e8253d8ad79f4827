#include "logger/scoring/zone_country_qth.h"

#include "logger/core/logline.h"
#include "logger/core/places.h"

namespace tov::scoring {

namespace {

// The W/VE QTHs: the contiguous states, DC, the Canadian provinces and
// territories. Alaska and Hawaii count as countries only.
enum class Qth { None, State, Province };
Qth qthOf(std::string_view code) {
  if (code == "AK" || code == "HI") return Qth::None;
  for (const places::Place& p : places::placeTable()) {
    if (code != p.code) continue;
    if (p.kind == places::PlaceKind::State || p.kind == places::PlaceKind::District) return Qth::State;
    if (p.kind == places::PlaceKind::Province) return Qth::Province;
  }
  return Qth::None;
}

}  // namespace

std::vector<BandMult> multsOfQso(std::string_view zone, std::string_view spc) {
  using K = BandMult::Kind;
  std::vector<BandMult> out;
  if (!zone.empty()) out.push_back({K::Zone, std::string(zone)});
  if (spc.empty()) return out;
  const Qth q = qthOf(spc);
  if (q == Qth::None) {
    // A DX station: its entity, the "!" mark kept. Alaska and Hawaii typed
    // as a state count as their countries.
    out.push_back({K::Country, spc == "AK" ? "KL7" : spc == "HI" ? "KH6" : std::string(spc)});
    return out;
  }
  out.push_back({K::Country, q == Qth::State ? "W" : "VE"});
  out.push_back({K::Qth, std::string(spc)});
  return out;
}

std::string stationTextOf(std::string_view line) { return logline::colTrim(line, 76, 4); }

std::vector<BandMult> multsOfLine(std::string_view line) {
  return multsOfQso(logline::colTrim(line, 58, 2), stationTextOf(line));
}

int BandMults::add(std::string_view line) {
  int n = 0;
  for (BandMult& m : multsOfLine(line))
    if (seen_.insert(m).second) order_.push_back(std::move(m)), ++n;
  return n;
}

int BandMults::add(std::string_view line, std::string_view spc) { return addQso(logline::colTrim(line, 58, 2), spc); }

int BandMults::addQso(std::string_view zone, std::string_view spc) {
  int n = 0;
  for (BandMult& m : multsOfQso(zone, spc))
    if (seen_.insert(m).second) order_.push_back(std::move(m)), ++n;
  return n;
}

bool BandMults::wouldAdd(std::string_view zone, std::string_view spc) const {
  for (const BandMult& m : multsOfQso(zone, spc))
    if (!seen_.count(m)) return true;
  return false;
}

}  // namespace tov::scoring
