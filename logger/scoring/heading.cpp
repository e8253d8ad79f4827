// The distance, the bearings and the distance points of the locator
// contests, from the own locator to the worked station's, and the locator of
// a known station from "vhf4k.adi".
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/core/state.h"
#include "logger/exchange/exchange.h"
#include "logger/logedit/editor.h"
#include "logger/mainform/mainform.h"
#include "logger/save/save.h"
#include "logger/scoring/locator.h"
#include "logger/scoring/scoring.h"
#include "logger/scoring/vhf4k.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::scoring {

namespace {

constexpr const char* kCalcError = "Calculation error, check grid!";

// A stored distance of 0 km: the locators are too close for the contest's rule.
struct CalcFailure : std::runtime_error {
  CalcFailure() : std::runtime_error("distance of 0 km") {}
};

struct HeadCtx {
  MainForm& m;
  save::Save& save;
  const locator::Path& path;
  const std::string& band;
  const std::string& cn;
  std::string from, to;  // the two locators, upper case
  long rounded() const { return locator::wholeKm(path.km); }
  long truncated() const { return static_cast<long>(path.km); }
  std::string bearing() const { return " " + std::to_string(locator::wholeDegrees(path.bearing)); }
  // The stored distance; 0 is the calculation failure.
  long store(long km) const {
    save.QSODistance = static_cast<int>(km);
    if (km == 0) throw CalcFailure();
    return km;
  }
  // 1 when the two locators are one point, else the distance as given.
  long storeOrOne(long km) const { return store(path.km == 0 ? 1 : km); }
  static std::string signedForm(long n) { return " " + std::to_string(n); }
};

struct HeadingRow {
  ContestSet contests;
  void (*write)(const HeadCtx& c);
};

// How a rule makes whole kilometres of a distance.
enum class Km {
  Rounded,    // rounded half up
  Truncated,  // cut
  Commenced,  // cut, and 1 added: each commenced kilometre counts
};

// The distance a distance-scored contest counts and the points it gives for
// it, shared by the save and the log editor's corrections and adds.
struct DistanceRule {
  ContestSet contests;
  Km km;
  bool sameSquareIsOne;  // two locators of one point count 1 km
  // The kilometres of a degree of the spherical formula the sponsor
  // measures by; 0 for the distance over the ellipsoid.
  double kmPerDegree;
  // The Points box's text for `km` on `band`; nullptr where the band gives none.
  std::optional<std::string> (*points)(long km, const std::string& band);
};

std::optional<std::string> number(long n) { return std::to_string(n); }

constexpr DistanceRule kDistanceRules[] = {
    {"20", Km::Rounded, true, 0,
     [](long km, const std::string& band) {
       const long f = band == "160m" ? 4 : band == "80m" ? 2 : 1;
       return number(f * (km / 500 + 1));
     }},
    // The IARU Region 1 VHF/UHF rules: one point per kilometre, the distance
    // cut to whole kilometres and 1 km added (the VHF Handbook's 5.3.9, as
    // quoted at http://sp7pki.iq24.pl/podglad_posta.asp?id_komentarza=2328950);
    // the distance between the locators' centres by the spherical formula
    // with 111.2 km a degree, "in order to make contest scores comparable"
    // (the same 5.3.9 of the 2010 handbook, as quoted at
    // https://forum.log4om.com/viewtopic.php?start=20&t=158).
    {"147", Km::Commenced, false, 111.2, [](long km, const std::string&) { return number(km); }},
    {"141", Km::Truncated, true, 0,
     [](long km, const std::string& band) {
       const long f = band == "144" ? 2 : band == "432" ? 8 : 20;
       return number(f * km);
     }},
    {"72", Km::Rounded, false, 0, [](long km, const std::string&) { return number(km / 500 + 1); }},
    {"209 226", Km::Rounded, false, 0, [](long km, const std::string&) { return number(km); }},
    {"269", Km::Rounded, false, 0,
     [](long, const std::string& band) -> std::optional<std::string> {
       if (band == "144") return "1";
       if (band == "222" || band == "432") return "2";
       return std::nullopt;
     }},
    // The UKSMG contest: the kilometres, as the locator box's Enter gives them.
    {"219", Km::Rounded, false, 0, [](long km, const std::string&) { return number(km); }},
    {"69", Km::Rounded, false, 0, [](long km, const std::string&) -> std::optional<std::string> { return " " + std::to_string(km); }},
};

const DistanceRule* distanceRule(const std::string& cn) {
  for (const DistanceRule& r : kDistanceRules)
    if (r.contests.has(cn)) return &r;
  return nullptr;
}

// The kilometres the rule counts on `path` from locator `from` to `to`; 0
// is the calculation failure.
long countedKm(const DistanceRule& r, const locator::Path& path, const std::string& from, const std::string& to) {
  double km = path.km;
  if (r.kmPerDegree > 0) km = locator::sphereKm(from, to, r.kmPerDegree).value_or(0.0);
  if (r.sameSquareIsOne && km == 0) return 1;
  switch (r.km) {
    case Km::Truncated: return static_cast<long>(km);
    case Km::Commenced: return static_cast<long>(km) + 1;
    default: return locator::wholeKm(km);
  }
}

// The distance rule's part of the save: the stored distance, the distance
// caption and the points.
void distancePart(const HeadCtx& c, const DistanceRule& r) {
  const long km = c.store(countedKm(r, c.path, c.from, c.to));
  c.m.Heading.setCaption(HeadCtx::signedForm(km));
  if (const auto p = r.points(km, c.band)) c.m.Points.setText(*p);
}

// The contests with a row of their own; every other contest writes as 88.
// The distance-scored ones write their distance part by their rule.
constexpr HeadingRow kHeadingRows[] = {
    {"07 71 148",
     [](const HeadCtx& c) {
       const long km = c.rounded();
       c.m.RXSer.setText(km == 0 ? "" : std::to_string(km));
       if (c.m.RXSer.text().empty()) c.m.RXSer.setText("1");
       c.m.Heading.setCaption(c.bearing());
     }},
    {"219 245",
     [](const HeadCtx& c) {
       c.m.Recip.setCaption(c.bearing());
       c.m.Heading.setCaption(HeadCtx::signedForm(c.store(c.rounded())));
       c.m.Heading.setCaption(c.bearing());
     }},
    {"20 72 69 226", [](const HeadCtx& c) { distancePart(c, *distanceRule(c.cn)); }},
    {"147 141",
     [](const HeadCtx& c) {
       const DistanceRule& r = *distanceRule(c.cn);
       const long km = c.store(countedKm(r, c.path, c.from, c.to));
       c.m.Heading.setCaption(HeadCtx::signedForm(km));
       c.m.Recip.setCaption(c.bearing());
       if (const auto p = r.points(km, c.band)) c.m.Points.setText(*p);
     }},
    {"209 269",
     [](const HeadCtx& c) {
       c.m.Recip.setCaption(c.bearing());
       distancePart(c, *distanceRule(c.cn));
     }},
};

void otherContest(const HeadCtx& c) {
  const long km = c.rounded();
  c.m.RXSer.setText(km == 0 ? "" : std::to_string(km));
  c.m.Heading.setCaption(c.bearing());
}

constexpr ContestSet kKeepPoints = "07 71 148 219 245";
constexpr ContestSet kKeepRXSer = "20 69 72 141 147 219 226 245";
constexpr ContestSet kNoReciprocal = "141 147 209 226 269";

// The contests whose stations are known by their four-character square.
constexpr ContestSet kSquareContests = "45 135 160 162";

}  // namespace

void Scoring::CalcDistHeading() {
  MainForm& m = app.main();
  auto& sv = app.mod<save::Save>();
  const auto& x = app.mod<exchange::Exchange>();
  const std::string& cn = app.st.ContestNumber;
  m.Heading.setCaption("");
  m.Recip.setCaption("");
  sv.QSODistance = 0;
  if (!kKeepPoints.has(cn)) m.Points.setText("");
  if (!kKeepRXSer.has(cn)) m.RXSer.setText("");
  try {
    const std::string from = text::ucase(x.FromGrid), to = text::ucase(x.ToGrid);
    const auto path = locator::CalcGridPath(from, to);
    if (!path) return;
    const std::string band = m.Band.text();
    const HeadCtx c{m, sv, *path, band, cn, from, to};
    bool done = false;
    for (const HeadingRow& r : kHeadingRows) {
      if (!r.contests.has(cn)) continue;
      r.write(c);
      done = true;
    }
    if (!done) otherContest(c);
  } catch (const std::exception&) {
    app.msgBox(kCalcError, 0);
    sv.QSODistance = 0;
    m.Points.setText("0");
    return;
  }
  if (!kNoReciprocal.has(cn)) CalcRecipHeading();
}

void Scoring::CalcRecipHeading() {
  const auto& x = app.mod<exchange::Exchange>();
  try {
    const auto path = locator::CalcGridPath(text::ucase(x.ToGrid), text::ucase(x.FromGrid));
    if (!path) return;
    app.main().Recip.setCaption(std::to_string(locator::wholeDegrees(path->bearing)));
  } catch (const std::exception&) {
    app.msgBox(kCalcError, 0);
  }
}

std::optional<std::string> distancePoints(const std::string& cn, const std::string& ownLocator,
                                          const std::string& worked, const std::string& band, long* kmOut) {
  const DistanceRule* r = distanceRule(cn);
  if (!r) return std::nullopt;
  const std::string from = text::ucase(ownLocator), to = text::ucase(worked);
  const auto path = locator::CalcGridPath(from, to);
  // No locator: the save leaves the points box empty.
  if (!path) return std::string();
  const long km = countedKm(*r, *path, from, to);
  if (kmOut) *kmOut = km;
  if (km == 0) return std::string("0");
  return r->points(km, band);
}

namespace {

// Where a saved line keeps the worked locator: in the DX tag's columns, or
// in the multiplier's columns, where the Exchange box's value goes.
constexpr ContestSet kDistanceByTag = "141 147";
constexpr logedit::Field kTagLocator{65, 6};
constexpr ContestSet kDistanceByMult = "20 69 72 209 219 226 269";
// The contests whose line keeps the counted kilometres at 76-80.
constexpr ContestSet kKmColumn = "20 72";
constexpr logedit::Field kKmField{76, 5};

// How the locator box's Enter scores a locator of the multiplier's columns:
// the lengths it takes (others leave the points as they stand), the own
// locator it measures from, and whether the own square or locator itself
// scores 1 without a distance.
struct LocatorScoring {
  ContestSet contests;
  std::size_t minLength, maxLength;
  enum class Own { Square, Locator, SentBox } own;
  bool sameIsOne;
};
constexpr LocatorScoring kLocatorScoring[] = {
    {"20 72", 4, 4, LocatorScoring::Own::Square, true},
    {"69 226", 6, 6, LocatorScoring::Own::Locator, true},
    {"209 269", 4, std::string::npos, LocatorScoring::Own::SentBox, false},
};

}  // namespace

SavedLocator savedLocatorAt(const std::string& cn) {
  if (kDistanceByTag.has(cn)) return SavedLocator::Tag;
  if (kDistanceByMult.has(cn)) return SavedLocator::Mult;
  return SavedLocator::None;
}

std::optional<SavedDistance> savedDistance(App& app, const std::string& line) {
  const std::string& cn = app.st.ContestNumber;
  const SavedLocator where = savedLocatorAt(cn);
  if (where == SavedLocator::None) return std::nullopt;
  const bool byTag = where == SavedLocator::Tag;
  const logedit::Field at = byTag ? kTagLocator : logedit::multField(cn);
  const std::string worked = text::trim(logline::col(line, at.from, at.width));
  std::string own = app.st.StationSetup[kStationLocator];
  const LocatorScoring* rule = nullptr;
  for (const LocatorScoring& r : kLocatorScoring)
    if (r.contests.has(cn)) rule = &r;
  SavedDistance out;
  if (rule) {
    if (worked.size() < rule->minLength || worked.size() > rule->maxLength) return std::nullopt;
    if (rule->own == LocatorScoring::Own::Square) own = text::left(own, 4);
    if (rule->own == LocatorScoring::Own::SentBox) own = app.main().TXExch.text();
    if (rule->sameIsOne && text::ucase(own) == text::ucase(worked)) {
      // The own square counts 1 km, and the band's factor applies to its
      // points as to any other QSO's (the WW Locator contest's 80 m QSO in
      // the own square is 2 points, as every QSO of that band counts twice).
      out.km = 1;
      const DistanceRule* r = distanceRule(cn);
      const auto p = r ? r->points(1, text::trim(logline::col(line, 1, 5))) : std::optional<std::string>("1");
      out.points = p ? *p : "1";
      return out;
    }
  }
  const auto points = distancePoints(cn, own, worked, text::trim(logline::col(line, 1, 5)), &out.km);
  if (!points) return std::nullopt;
  out.points = *points;
  return out;
}

void putSavedDistance(App& app, std::string& line, const SavedDistance& d, bool withKm) {
  const std::string& cn = app.st.ContestNumber;
  const logedit::Field p = logedit::pointsField(cn);
  logedit::putFieldFilled(line, p.from, p.width, text::left(d.points, p.width), true);
  if (withKm && kKmColumn.has(cn) && !d.points.empty())
    logedit::putFieldFilled(line, kKmField.from, kKmField.width, std::to_string(d.km), true);
}

void Scoring::TenGHzFile() {
  MainForm& m = app.main();
  const std::string& cn = app.st.ContestNumber;
  try {
    // The whole file is read (and closed) before anything is filled in.
    std::vector<std::string> lines;
    if (files::tryReadLines(app.dataFile(vhf4k::kFileName), lines) != files::ReadResult::Ok) return;
    const std::string call = m.CallSign.text();
    std::string found;
    for (const std::string& line : vhf4k::records(lines)) {
      const vhf4k::RecordResult r = vhf4k::readRecord(line, call);
      if (r.verdict == vhf4k::Verdict::Stop) break;
      if (r.verdict != vhf4k::Verdict::Found || r.locator.empty()) continue;
      found = r.locator;
      // A four-character square is taken from the first record; a locator
      // from the last one, read to the end of the file.
      if (kSquareContests.has(cn)) break;
    }
    if (found.empty()) return;
    int enter = 13;
    if (kSquareContests.has(cn)) {
      m.Exchange.setText(text::left(found, 4));
      m.Exchange_KeyPress(enter);
      return;
    }
    if (cn == "147") {
      m.DXser.setText(text::left(found, 6));
    } else {
      m.Exchange.setText(text::left(found, 6));
      m.Exchange_KeyPress(enter);
      // Under automatic acceptance the Enter may have saved the QSO and
      // cleared the entry line: the next QSO gets nothing of this one.
      if (m.CallSign.text() != call) return;
    }
    m.DXser.setText(found);
    int points = 1;
    calc6Digit(points);
  } catch (const std::exception&) {
    // A missing or unreadable list, or a failing handler, fills nothing more.
  }
}

}  // namespace tov::scoring
