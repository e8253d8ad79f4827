// Every contest, typed by keys: a DX station whose country prefix is also a
// state or province code (ON4ABC's "ON", OH2ABC's "OH", CT1ABC's "CT" ...)
// and a W/VE station of that state or province never share a multiplier.
// A log of both is typed, and then the DX stations alone and the W/VE
// stations alone, each in its own new log: the log of both must save what
// the two save and count as many multipliers as the two together, whatever
// the contest counts (states, countries, sections, zones, prefixes, grids).
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/credited_mults.h"
#include "tests/rules/rules_table.h"

namespace tov::testing::rules {
namespace {

// {call, DXCC entity, continent, CQ zone, ITU zone, state or province, name,
//  section, grid}: each DX station beside a W/VE station of its letters.
const std::vector<Station> kPairs = {
    {"ON4ABC", "ON", "EU", "14", "27", "", "LUC", "", "JO20"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM", "ONS", "FN03"},
    {"OH2ABC", "OH", "EU", "15", "18", "", "PEKKA", "", "KP20"},
    {"K8ZRT", "W", "NA", "04", "08", "OH", "HANK", "OH", "EN91"},
    {"CT1ABC", "CT", "EU", "14", "37", "", "JOSE", "", "IM58"},
    {"W1OOO", "W", "NA", "05", "08", "CT", "OTTO", "CT", "FN31"},
    {"LA9ABC", "LA", "EU", "14", "18", "", "OLA", "", "JO59"},
    {"K5WWW", "W", "NA", "04", "07", "LA", "WALT", "LA", "EM40"},
    {"PA3ABC", "PA", "EU", "14", "27", "", "HANS", "", "JO22"},
    {"W3BBB", "W", "NA", "05", "08", "PA", "BILL", "EPA", "FN20"},
    {"OK1ABC", "OK", "EU", "15", "28", "", "JAN", "", "JO70"},
    {"W5FFF", "W", "NA", "04", "07", "OK", "FRANK", "OK", "EM15"},
    {"TN2ABC", "TN", "AF", "36", "52", "", "JEAN", "", "JI75"},
    {"N4MMM", "W", "NA", "05", "08", "TN", "MARK", "TN", "EM66"},
};
// Second stations of four of those countries and states, worked on the
// first round's band: each multiplier again on its band.
const std::vector<Station> kAgain = {
    {"ON5ZZ", "ON", "EU", "14", "27", "", "MARC", "", "JO21"},
    {"VE3BBB", "VE", "NA", "04", "04", "ON", "PAUL", "ONS", "FN03"},
    {"OH3ZZ", "OH", "EU", "15", "18", "", "MATTI", "", "KP11"},
    {"W8AAA", "W", "NA", "04", "08", "OH", "DAN", "OH", "EN80"},
    {"PA5ZZ", "PA", "EU", "14", "27", "", "PIET", "", "JO32"},
    {"K3ZZZ", "W", "NA", "05", "08", "PA", "RON", "EPA", "FN10"},
    {"CT2ZZ", "CT", "EU", "14", "37", "", "RUI", "", "IN51"},
    {"K1ZZZ", "W", "NA", "05", "08", "CT", "AL", "CT", "FN31"},
};

// The own stations: K1NEW and DL1ABC in every contest, and the host
// station of each contest that counts the states and countries its host
// stations work.
struct Own {
  const char* contests;  // "" every contest
  OwnStation own;
  const char* country;
  const char* continent;
};

const std::vector<Own> kOwns = {
    {"", {"K1NEW", "W", "MA", "EMA", "MIDD", "FN42", "08", "05", "62"}, "W", "NA"},
    {"", {"DL1ABC", "DL", "", "DX", "", "JO62", "28", "14", "71"}, "DL", "EU"},
    {"06", {"W3NEW", "W", "PA", "EPA", "PHI", "FN20", "08", "05", "62"}, "W", "NA"},
    {"18", {"W3NEW", "W", "DE", "DE", "NDE", "FM29", "08", "05", "62"}, "W", "NA"},
    {"21 113", {"W8NEW", "W", "OH", "OH", "FRA", "EN80", "08", "04", "62"}, "W", "NA"},
    {"22", {"W6NEW", "W", "CA", "SCV", "SCLA", "CM87", "06", "03", "62"}, "W", "NA"},
    {"23", {"W4NEW", "W", "FL", "NFL", "DUVA", "EM90", "08", "05", "62"}, "W", "NA"},
    {"25", {"W0NEW", "W", "NE", "NE", "DOUG", "EN21", "07", "04", "62"}, "W", "NA"},
    {"26", {"W5NEW", "W", "TX", "STX", "TRAV", "EM10", "07", "04", "62"}, "W", "NA"},
    {"28", {"W4NEW", "W", "TN", "TN", "DAVI", "EM66", "08", "05", "62"}, "W", "NA"},
    {"29", {"W9NEW", "W", "IL", "IL", "COOK", "EN52", "08", "04", "62"}, "W", "NA"},
    {"30", {"W4NEW", "W", "NC", "NC", "WAKE", "FM05", "08", "05", "62"}, "W", "NA"},
    {"31 64 68", {"VE3NEW", "VE", "ON", "ONE", "OTT", "FN25", "04", "04", "62"}, "VE", "NA"},
    {"32", {"W1NEW", "W", "CT", "CT", "HAR", "FN31", "08", "05", "62"}, "W", "NA"},
    {"33 96", {"W9NEW", "W", "WI", "WI", "DAN", "EN53", "08", "04", "62"}, "W", "NA"},
    {"34", {"W4NEW", "W", "GA", "GA", "FUL", "EM73", "08", "05", "62"}, "W", "NA"},
    {"35", {"W7NEW", "W", "NV", "NV", "CLA", "DM26", "06", "03", "62"}, "W", "NA"},
    {"36", {"W1NEW", "W", "RI", "RI", "PRO", "FN41", "08", "05", "62"}, "W", "NA"},
    {"37", {"W0NEW", "W", "MN", "MN", "HEN", "EN34", "07", "04", "62"}, "W", "NA"},
    {"38", {"W4NEW", "W", "VA", "VA", "FFX", "FM18", "08", "05", "62"}, "W", "NA"},
    {"42", {"W0NEW", "W", "ND", "ND", "CAS", "EN16", "07", "04", "62"}, "W", "NA"},
    {"48", {"W5NEW", "W", "LA", "LA", "ORL", "EM40", "07", "04", "62"}, "W", "NA"},
    {"49", {"W7NEW", "W", "OR", "OR", "MUL", "CN85", "06", "03", "62"}, "W", "NA"},
    {"54", {"W1NEW", "W", "NH", "NH", "HIL", "FN42", "08", "05", "62"}, "W", "NA"},
    {"56", {"W1NEW", "W", "VT", "VT", "CHI", "FN34", "08", "05", "62"}, "W", "NA"},
    {"59", {"W1NEW", "W", "ME", "ME", "CUM", "FN43", "08", "05", "62"}, "W", "NA"},
    {"60", {"W8NEW", "W", "WV", "WV", "KAN", "EM98", "08", "05", "62"}, "W", "NA"},
    {"65 168", {"W3NEW", "W", "MD", "MDC", "MON", "FM19", "08", "05", "62"}, "W", "NA"},
    {"73", {"W4NEW", "W", "AL", "AL", "JEF", "EM63", "08", "04", "62"}, "W", "NA"},
    {"75", {"W0NEW", "W", "KS", "KS", "SED", "EM17", "07", "04", "62"}, "W", "NA"},
    {"76", {"W0NEW", "W", "SD", "SD", "MIN", "EN13", "07", "04", "62"}, "W", "NA"},
    {"94 144", {"W8NEW", "W", "MI", "MI", "WAS", "EN82", "08", "04", "62"}, "W", "NA"},
    {"95", {"W2NEW", "W", "NJ", "NNJ", "BER", "FN20", "08", "05", "62"}, "W", "NA"},
    {"116", {"W9NEW", "W", "IN", "IN", "MAR", "EN61", "08", "04", "62"}, "W", "NA"},
    {"126", {"W1NEW", "W", "MA", "EMA", "MIDMA", "FN42", "08", "05", "62"}, "W", "NA"},
    {"127", {"KY4NEW", "W", "KY", "KY", "JEF", "EM78", "08", "04", "62"}, "W", "NA"},
    {"149", {"W5NEW", "W", "OK", "OK", "TUL", "EM26", "07", "04", "62"}, "W", "NA"},
    {"158", {"W0NEW", "W", "MO", "MO", "SLC", "EM48", "07", "04", "62"}, "W", "NA"},
    {"163", {"W5NEW", "W", "AR", "AR", "PUL", "EM34", "07", "04", "62"}, "W", "NA"},
    {"174", {"W5NEW", "W", "MS", "MS", "HIN", "EM52", "07", "04", "62"}, "W", "NA"},
    {"179", {"VE2NEW", "VE", "QC", "QC", "MTL", "FN35", "04", "02", "62"}, "VE", "NA"},
    {"186", {"W4NEW", "W", "SC", "SC", "RIC", "EM93", "08", "05", "62"}, "W", "NA"},
    {"201", {"W5NEW", "W", "NM", "NM", "BER", "DM65", "07", "04", "62"}, "W", "NA"},
    {"203 244", {"W7NEW", "W", "AZ", "AZ", "MAR", "DM33", "06", "03", "62"}, "W", "NA"},
    {"204", {"W7NEW", "W", "ID", "ID", "ADA", "DN13", "06", "03", "62"}, "W", "NA"},
    {"218 262", {"W0NEW", "W", "CO", "CO", "DEN", "DM79", "07", "04", "62"}, "W", "NA"},
    {"232 243", {"W2NEW", "W", "NY", "NNY", "ALB", "FN32", "08", "05", "62"}, "W", "NA"},
    {"235", {"W7NEW", "W", "MT", "MT", "GAL", "DN45", "06", "04", "62"}, "W", "NA"},
    {"250", {"W0NEW", "W", "IA", "IA", "POL", "EN31", "07", "04", "62"}, "W", "NA"},
    {"261", {"VE1NEW", "VE", "NS", "NS", "HFX", "FN84", "09", "05", "62"}, "VE", "NA"},
    {"270", {"VE7NEW", "VE", "BC", "BC", "VAN", "CN89", "02", "03", "62"}, "VE", "NA"},
};

// Contests the check does not judge, with the own station ("" any), and
// why: their multipliers are no place a W/VE and a DX station could share,
// or the stations of one side give no QSO of their own.
struct NotJudged {
  const char* contests;
  const char* call;
  const char* why;
};
const NotJudged kNotJudged[] = {
    {"12", "K1NEW", "a W/VE station works DX stations only"},
    {"44", "", "outside Spain only the EA provinces count: every other station gives the one \"-\" mark"},
    {"72", "", "the score is by distance: the window shows no count of multipliers"},
    {"158", "W0NEW", "a Canadian station is DX to a Missouri station: it shares the one DX multiplier"},
    {"171", "", "the multiplier is the log's first entry, whoever it is"},
};

bool named(const char* list, const std::string& cn) {
  if (!*list) return true;
  const std::string l = std::string(" ") + list + " ";
  return l.find(" " + cn + " ") != std::string::npos;
}

// Where the second round goes: another band where the contest takes a
// station again, else the other mode, else the same band and mode (every
// QSO a dupe).
struct Round {
  std::string band, mode;
  bool dupes = false;
};

// The log of both: the pairs on the start band and mode, each pair in turn
// DX first or W/VE first; the second stations on that band; the pairs
// again in the second round in the other order; and ON4ABC again on the
// start band, a dupe.
std::vector<Qso> bothLog(const std::string& band, const std::string& mode, const Round& second) {
  std::vector<Qso> log;
  int serial = 0;
  auto add = [&](const std::string& b, const std::string& m, const Station& s, bool dupe) {
    log.push_back({b, m, &s, dupe ? 0 : ++serial, dupe});
  };
  for (std::size_t i = 0; i < kPairs.size(); i += 2) {
    const bool dxFirst = (i / 2) % 2 == 0;
    add(band, mode, kPairs[i + (dxFirst ? 0 : 1)], false);
    add(band, mode, kPairs[i + (dxFirst ? 1 : 0)], false);
  }
  for (const Station& s : kAgain) add(band, mode, s, false);
  for (std::size_t i = 0; i < kPairs.size(); i += 2) {
    const bool dxFirst = (i / 2) % 2 == 1;
    add(second.band, second.mode, kPairs[i + (dxFirst ? 0 : 1)], second.dupes);
    add(second.band, second.mode, kPairs[i + (dxFirst ? 1 : 0)], second.dupes);
  }
  add(band, mode, kPairs[0], true);
  return log;
}

// Contests whose one box takes a W/VE station's state or province where
// others send a number: the W/VE Islands Contest (island number or state)
// and the Motorola QSO Party (state, province or country, or the member
// number).
const char* const kPlaceForNumber = "133 234";

// What the stations send: a W/VE station its state or province in every
// box that takes a place (also where the box takes a county instead); a DX
// station the standard exchange, "DX" for a county, its serial, and where
// the contest asks it for a state its country prefix: every other DX
// station as the look-up spells it, with its mark ("ON!", the fill kept
// where the look-up gives it), the others as an operator copies it,
// without the mark ("ON"); each station "I" (an individual station) for a
// one-letter class.
Sends sends(const Row& row, const Qso& q) {
  if (q.station->wve()) {
    Sends s = locationSends(row, q);
    s.emplace_back(Meaning::ClassLetter, "I");
    if (named(kPlaceForNumber, row.contest)) s.emplace_back(Meaning::Member, q.station->state);
    return s;
  }
  const Sends s = standardExchange(row, q);
  static const std::set<std::string> unmarked = {"ON4ABC", "CT1ABC", "PA3ABC", "TN2ABC", "ON5ZZ", "CT2ZZ"};
  const std::string country = q.station->country;
  Sends out;
  for (const auto& [m, v] : s)
    if (m != Meaning::State && m != Meaning::Text) out.emplace_back(m, v);
    else out.emplace_back(m, unmarked.count(q.station->call) ? country : country + "!");
  out.emplace_back(Meaning::County, location(*q.station));
  out.emplace_back(Meaning::ClassLetter, "I");
  out.emplace_back(Meaning::DxSerial, std::to_string(q.serial));
  return out;
}

Row rowOf(const std::string& cn, const Own& o, const std::vector<Qso>& log) {
  std::vector<std::string> bands, modes;
  for (const Qso& q : log) {
    bands.push_back(q.band);
    modes.push_back(q.mode);
  }
  return Row{.contest = cn.c_str(), .name = "state letters", .own = o.own, .ownCountry = o.country,
             .ownContinent = o.continent, .rules = "", .year = 0, .bands = bands, .modes = modes, .sends = sends};
}

// Whether the contest takes a station again on `band` and `mode` after its
// QSO on the start band and mode: K8ZRT typed on each, and W1OOO after it,
// both saved there.
bool takesAgain(const std::string& cn, const Own& o, const std::string& startBand, const std::string& startMode,
                const std::string& band, const std::string& mode) {
  const std::vector<Qso> log = {
      {startBand, startMode, &kPairs[3], 1, false}, {band, mode, &kPairs[3], 2, false}, {band, mode, &kPairs[5], 3, false}};
  InMemoryLogger logger;
  const KeyedLog k = typeByKeys(logger, rowOf(cn, o, log), log);
  if (k.qsos.size() != 3) return false;
  for (std::size_t i = 1; i < 3; ++i) {
    const std::string& line = k.qsos[i].line;
    if (line.empty() || logline::band(line) != band || logline::mode(line) != mode) return false;
  }
  return true;
}

Round secondRound(const std::string& cn, const Own& o, const std::string& band, const std::string& mode) {
  const std::string otherBand = band == "20m" ? "40m" : "20m";
  if (takesAgain(cn, o, band, mode, otherBand, mode)) return {otherBand, mode, false};
  const std::string otherMode = mode == "PH" ? "CW" : "PH";
  if (takesAgain(cn, o, band, mode, band, otherMode)) return {band, otherMode, false};
  return {band, mode, true};
}

struct Typed {
  long mults = 0;
  // The multipliers the own station is credited with whatever it works
  // (Georgia for a Georgia station, once a mode): each log of the three
  // gets them, so they are no QSO's and stay out of the comparison (the
  // rules sweep checks them).
  long credited = 0;
  int saved = 0, refused = 0;
  std::vector<std::string> lines;
  std::string why;  // what stopped the typing, for the failure output
};

Typed typeLog(const std::string& cn, const Own& o, const std::vector<Qso>& log) {
  InMemoryLogger logger;
  const KeyedLog k = typeByKeys(logger, rowOf(cn, o, log), log);
  Typed t;
  t.mults = std::atol(k.files.windowMults.c_str());
  t.credited = scoring::creditedMults(logger.app->st);
  for (const KeyedQso& q : k.qsos) {
    if (q.qso->dupe) continue;
    if (q.line.empty()) ++t.refused;
    else ++t.saved;
    t.lines.push_back(q.line);
    if (!q.failure.empty()) {
      t.why += std::string(q.qso->station->call) + ": " + q.failure + " [" + q.shown + "]";
      for (const Visit& v : q.visits) t.why += " " + v.box + "(" + v.caption + ")=" + v.typed + "/" + v.fill;
      t.why += "\n";
    }
  }
  t.why += k.failure;
  return t;
}

std::vector<Qso> only(const std::vector<Qso>& log, bool wve) {
  std::vector<Qso> out;
  for (const Qso& q : log)
    if (q.station->wve() == wve) out.push_back(q);
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "  " + l + "\n";
  return s;
}

class StateLetters : public ::testing::TestWithParam<int> {};

TEST_P(StateLetters, ADxCountryAndAStateOfItsLettersCountApart) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", GetParam());
  const std::string cn = buf;
  for (const Own& o : kOwns) {
    if (!named(o.contests, cn)) continue;
    SCOPED_TRACE(cn + " as " + o.own.call);
    const NotJudged* skip = nullptr;
    for (const NotJudged& n : kNotJudged)
      if (named(n.contests, cn) && (!*n.call || o.own.call == std::string(n.call))) skip = &n;
    if (skip) {
      std::cout << "not judged: " << cn << " as " << o.own.call << ": " << skip->why << "\n";
      continue;
    }
    std::string band, mode;
    {
      InMemoryLogger start;
      QsoTypist t(*start.app, start.fp, kBoxMeanings);
      if (!startLog(t, cn, o.own)) continue;  // the contest opens no log for this station
      band = start.app->main().Band.text();
      mode = start.app->main().Mode.text();
    }
    const std::vector<Qso> log = bothLog(band, mode, secondRound(cn, o, band, mode));
    const Typed both = typeLog(cn, o, log);
    const Typed dx = typeLog(cn, o, only(log, false));
    const Typed wve = typeLog(cn, o, only(log, true));
    const auto shown = [&] {
      return "the log of both:\n" + joined(both.lines) + both.why + "\nthe DX stations alone:\n" + joined(dx.lines) +
             dx.why + "\nthe W/VE stations alone:\n" + joined(wve.lines) + wve.why;
    };
    EXPECT_EQ(both.saved, dx.saved + wve.saved) << shown();
    EXPECT_EQ(both.mults - both.credited, dx.mults - dx.credited + wve.mults - wve.credited) << shown();
  }
}

INSTANTIATE_TEST_SUITE_P(Contests, StateLetters, ::testing::Range(1, 272),
                         [](const ::testing::TestParamInfo<int>& i) {
                           char buf[8];
                           std::snprintf(buf, sizeof buf, "c%02d", i.param);
                           return std::string(buf);
                         });

}  // namespace
}  // namespace tov::testing::rules
