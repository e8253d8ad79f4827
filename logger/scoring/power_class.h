// The contests whose published rules weight the claimed score by the power
// class, and the factor of each class. The Cabrillo header's power line and
// the score's factor are read from one power letter ("A" low, "Q" QRP, "B"
// high), so that they agree however the operator gives the power: as the
// station data's power letter, or as a factor on the contest's bonus form
// (the Field Day bonus window's Power box, the "Multi/Bonus" window).
//
// Every place that shows or writes a score (the main window, the summary
// sheet, the printouts, the Cabrillo header) takes the factor from
// scoredPower(); where in the score the factor stands (on the points before
// a bonus, on the multipliers, on the whole) is the contest's score rule.
#pragma once

#include <array>
#include <string>

#include "logger/core/contest_set.h"
#include "logger/core/state.h"
#include "platform/text.h"

namespace tov::scoring {

// One power class of a contest: the station data's letter and its factor.
// A class `onForm` is taken only when the bonus form names its factor: it
// rests on what the station data cannot say (Field Day's QRP factor needs
// a power source other than the mains, which only the bonus window knows).
struct PowerClass {
  char letter = 0;  // 0 ends a row's classes
  float factor = 1;
  bool onForm = false;
};

struct PowerClassRow {
  ContestSet contests;
  std::array<PowerClass, 4> classes;  // in order; the first that fits is taken
  float otherwise;                    // the factor of any other letter (the high class)
  bool onForm;                        // the contest's bonus form holds the factor
  const char* rules;                  // where the factors are published
};

inline constexpr PowerClassRow kScoreByPowerClass[] = {
    // Stew Perry Topband Distance Challenge: since 2008 low power multiplies
    // the score by 1.5 and QRP by 3.
    {"72", {{{'A', 1.5f}, {'Q', 3.0f}}}, 1.0f, true,
     "http://topband.blog.cz/0808/13th-stew-perry-topband-distance-challenge-2008"},
    // ARRL Field Day: "the power multiplier is 2" up to the low-power limit
    // (and at 5 W or less from the mains or a motor-driven generator); "5 W
    // or less and a power source other than commercial mains or motor-driven
    // generator ... the power multiplier is 5"; above the limit 1.
    {"01", {{{'A', 2.0f}, {'Q', 2.0f}, {'Q', 5.0f, true}}}, 1.0f, true,
     "http://www.arrl.org/files/file/Field-Day/2016/2016%20Rules.pdf (as quoted at "
     "https://mail.amsat.org/archives/pipermail/amsat-bb/2016-June/059044.html)"},
    // Maryland-DC QSO Party: "Power Multiplier: QRP: 3x, LP: 2x, HP: 1x",
    // the score "total QSO points x power mult x category mult x
    // county/state/province/country mult" plus the bonus points (2024).
    {"65", {{{'A', 2.0f}, {'Q', 3.0f}}}, 1.0f, false,
     "https://contestcalendar.com/contestdetails.php?ref=86 (2024; the rules at https://www.w3vpr.org/Maryland-DC_QSO_Party)"},
    // Kentucky QSO Party: "Low Power: 100 watts or less, Power Multiplier =
    // 2", "QRP: 5 watts or less, Power Multiplier = 3", high power 1.
    {"127", {{{'A', 2.0f}, {'Q', 3.0f}}}, 1.0f, false, "https://kyqsoparty.org/rules (2025)"},
    // New Jersey QSO Party: "High power = 1x, Low power = 2x, QRP = 4x".
    {"95", {{{'A', 2.0f}, {'Q', 4.0f}}}, 1.0f, false, "https://sites.google.com/view/bcrc-k2td/nj-qp/rules"},
    // Wisconsin QSO Party: "Multiply CW + Phone points by Power Level
    // multiplier (QRP = 2.0; Low = 1.5; High = 1.0) to determine CONTACT
    // points".
    {"33", {{{'A', 1.5f}, {'Q', 2.0f}}}, 1.0f, false, "http://warac.org/wqp/2009/wiqp_rules.htm (2009)"},
    // Delaware QSO Party: "Greater than 100 watts ... total score X1, 100
    // watts or less ... X2, 5 watts or less ... X3".
    {"18", {{{'A', 2.0f}, {'Q', 3.0f}}}, 1.0f, true, "https://www.fsarc.org/qsoparty/rules-2022.htm"},
    // Vermont QSO Party: "Power: >150W: 1X, 5-150W: 1.5X, 5W: 2X", the
    // score "total QSO points x total mults x power multiplier".
    {"56", {{{'A', 1.5f}, {'Q', 2.0f}}}, 1.0f, true,
     "https://www.contestcalendar.com/weeklycontdetails.php?ref=0038fqyk (2026; the rules at http://www.ranv.org/vtqso.html)"},
    // Montana QSO Party: high power (over 150 W) factor 1, low power 2, QRP
    // (under 5 W) 3, on the QSO points times the multipliers.
    {"235", {{{'A', 2.0f}, {'Q', 3.0f}}}, 1.0f, true,
     "http://www.darc.de/der-club/referate/conteste/darc-contestkalender/regeln/qso-party-montana/ (2018)"},
    // Nebraska and New Hampshire QSO Parties: low power doubles the points
    // and QRP triples them. No current rules were found; these are the
    // factors the program has always given.
    {"25 54", {{{'A', 2.0f}, {'Q', 3.0f}}}, 1.0f, false, "no current rules found"},
};

inline const PowerClassRow* scoreByPowerClass(const std::string& cn) {
  for (const PowerClassRow& r : kScoreByPowerClass)
    if (r.contests.has(cn)) return &r;
  return nullptr;
}

// The power class a score is of: its letter (what the header names) and its
// factor. `weighted` is false for a contest whose rules do not weight the
// score by power: the letter is then the station data's and the factor the
// one entered on the bonus form, as it stands.
struct ScoredPower {
  std::string letter;
  float factor = 1;
  bool weighted = false;
};

// The power class of contest `cn`'s score and header. Where the contest's
// bonus form holds the factor, one entered there (`entered`) that is a
// class's factor names that class (the station letter's own class first, so
// that Field Day's 2 keeps a QRP station QRP); the high class's factor, the
// form's empty value or a factor the rules do not give names none.
// Otherwise the station data's letter gives the class, a class that only
// the form can name left aside.
inline ScoredPower scoredPower(const std::string& cn, float entered, const std::string& letter) {
  const PowerClassRow* r = scoreByPowerClass(cn);
  if (!r) return {letter, entered, false};
  const char own = letter.size() == 1 ? letter[0] : '\0';
  const PowerClass* named = nullptr;
  for (const PowerClass& c : r->classes)
    if (r->onForm && c.letter && c.factor == entered && (!named || (c.letter == own && named->letter != own)))
      named = &c;
  if (named) return {std::string(1, named->letter), named->factor, true};
  for (const PowerClass& c : r->classes)
    if (c.letter && c.letter == own && !c.onForm) return {letter, c.factor, true};
  return {letter, r->otherwise, true};
}

inline ScoredPower scoredPower(const State& st) {
  return scoredPower(st.ContestNumber, st.PowerMultiplier, st.StationSetup[kStationPowerLetter]);
}

// The power letter of contest `cn`'s score and header.
inline std::string scoredPowerLetter(const std::string& cn, float entered, const std::string& letter) {
  return scoredPower(cn, entered, letter).letter;
}

// Contest 100's power multiplier as typed on its bonus form: none typed (or
// 0) counts 1, as every other contest takes a power multiplier not given,
// so that the claimed score is never 0 for want of it.
inline double typedPowerFactor(const std::string& typed) {
  const double v = text::val(typed);
  return v == 0 ? 1.0 : v;
}

// The factor the score takes: the power class's where the contest's rules
// weight the score by power, else the factor entered on the bonus form (0
// while none is; each score rule says how it takes 0).
inline float scoreFactor(const State& st) { return scoredPower(st).factor; }

}  // namespace tov::scoring
