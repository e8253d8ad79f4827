// Real-sized logs of the national DX contests typed through the entry line
// as an operator types them, and the QSO points their sponsors' rules give.
//
// A log holds 40 or more QSOs over four bands (in both modes where the
// contest has them): the host country's stations, the own country's, others
// of the own continent and of the other continents, each band's round
// repeating stations (and so multipliers) of the band before, and a dupe of
// the second band answered with Esc. A row names the own station, the rules
// address, and a scorer written from the rules text that gives a QSO's
// points from the facts of the two stations only.
//
// What is judged: every QSO not a dupe is saved, the dupe is not, and the
// points the save writes on the log lines add up to the rules' points; where
// a row gives the rules' multipliers, the window's multipliers and score,
// CLAIMED-SCORE and the summary sheet's score as well.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logger/lookup/lookup.h"
#include "logger/scoring/tallies.h"
#include "tests/support/real_logs.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing::rules_points {

// A station of the pool, of the shared station type: its call, DXCC entity
// prefix, continent, ITU zone, and in its state the district, oblast or
// province it sends where it is a host station (no CQ zone or name: the
// rules here ask for neither).
using Station = RealStation;

inline const std::vector<Station> kPool = {
    {"LZ1ABC", "LZ", "EU", "", "28", "SF", ""}, {"LZ2XYZ", "LZ", "EU", "", "28", "VN", ""},
    {"I2ABC", "I", "EU", "", "28", "MI", ""}, {"IS0ABC", "IS0", "EU", "", "28", "CA", ""},
    {"UR5ABC", "UR", "EU", "", "29", "KI", ""}, {"UT1XYZ", "UR", "EU", "", "29", "LV", ""},
    {"DL1XYZ", "DL", "EU", "", "28", "B01", ""}, {"DK2ABC", "DL", "EU", "", "28", "C12", ""},
    {"G4XYZ", "G", "EU", "", "27", "", ""}, {"OK1ABC", "OK", "EU", "", "28", "", ""},
    {"PA3ABC", "PA", "EU", "", "27", "", ""}, {"UA3ABC", "UA", "EU", "", "29", "MO-01", ""},
    {"UA9ABC", "UA9", "AS", "", "30", "SV-02", ""}, {"YO3ABC", "YO", "EU", "", "28", "B", ""},
    {"YO8XYZ", "YO", "EU", "", "28", "IS", ""}, {"XE1ABC", "XE", "NA", "", "10", "DF", ""},
    {"XE2XYZ", "XE", "NA", "", "10", "NL", ""}, {"K1ABC", "K", "NA", "", "08", "", ""},
    {"W6YX", "K", "NA", "", "06", "", ""}, {"VE3AAA", "VE", "NA", "", "04", "", ""},
    {"JA1ABC", "JA", "AS", "", "45", "", ""}, {"VK2ABC", "VK", "OC", "", "59", "", ""},
    {"LU1ABC", "LU", "SA", "", "14", "", ""}, {"ZS6ABC", "ZS", "AF", "", "57", "", ""},
    {"DJ3AB", "DL", "EU", "", "28", "F05", ""}, {"DF4CD", "DL", "EU", "", "28", "B01", ""},
    {"DO1EF", "DL", "EU", "", "28", "NM", ""}, {"RA3XYZ", "UA", "EU", "", "29", "MO-05", ""},
    {"RA0ABC", "UA9", "AS", "", "32", "KK-03", ""}, {"ZL1ABC", "ZL", "OC", "", "60", "", ""},
    {"YB1ABC", "YB", "OC", "", "51", "", ""}, {"KH6ABC", "KH6", "OC", "", "61", "", ""},
    {"DU1ABC", "DU", "OC", "", "50", "", ""}, {"LY2ABC", "LY", "EU", "", "29", "", ""},
    {"YL2XYZ", "YL", "EU", "", "29", "", ""}, {"ES5ABC", "ES", "EU", "", "29", "", ""},
    {"EW1ABC", "EU", "EU", "", "29", "", ""}, {"K0COA", "K", "NA", "", "07", "DEN", ""},
    {"W0COB", "K", "NA", "", "07", "ELP", ""}, {"N0COC", "K", "NA", "", "07", "JEF", ""},
    {"K0COD", "K", "NA", "", "07", "LAR", ""}, {"W0COE", "K", "NA", "", "07", "BOU", ""},
    {"AC0F", "K", "NA", "", "07", "ADA", ""}, {"4X1ABC", "4X", "AS", "", "39", "J-20", ""},
    {"4Z5XYZ", "4X", "AS", "", "39", "T-10", ""}, {"4X6AB", "4X", "AS", "", "39", "H-05", ""},
    {"4Z4CD", "4X", "AS", "", "39", "J-20", ""}, {"UN7ABC", "UN", "AS", "", "29", "L17", ""},
    {"UN9XYZ", "UN", "AS", "", "30", "A02", ""}, {"DM5GH", "DL", "EU", "", "28", "S50", ""},
    {"DH8KL", "DL", "EU", "", "28", "R09", ""}, {"DC7IJ", "DL", "EU", "", "28", "F05", ""},
};

// A QSO of the log, of the shared type.
using Qso = RealQso;

struct Row {
  const char* contest;
  const char* name;
  OwnStation own;
  const char* ownCountry;    // the own DXCC entity, as the pool spells it
  const char* ownContinent;
  const char* rules;         // the sponsor's rules page
  std::vector<std::string> bands;
  std::vector<std::string> modes;
  // The points the rules give a QSO with `s` on `band` in `mode`.
  std::function<int(const Row& row, const Station& s, const std::string& band, const std::string& mode)> points;
  // Whether the own station may work `s` ("" filter: everyone).
  std::function<bool(const Row& row, const Station& s)> works;
  // The mode the rules' dupe rule compares ("" function: the mode itself).
  std::function<std::string(const std::string& mode)> dupeMode = {};
  // The multipliers the rules give the saved QSOs; where the row has this
  // function, the window's score, CLAIMED-SCORE and the summary sheet are
  // judged too (the rules' points times these multipliers).
  std::function<long(const Row& row, const std::vector<const RealQso*>& saved)> mults = {};
};

inline bool is(const char* a, const char* b) { return std::string(a) == b; }

// The own stations the rows log as: a German station and one in
// Massachusetts.
inline const OwnStation kOwnDE{"DL9ZZ", "DL", "", "DX", "", "JO62", "28", "14", "71"};
inline const OwnStation kOwnMA{"W1ZZ", "W", "MA", "EMA", "MIDD", "FN42", "08", "05", "62"};

inline const std::vector<std::string> kHfBands = {"80m", "40m", "20m", "15m"};
inline const std::vector<std::string> kCwSsb = {"CW", "SSB"};

// Whether `s` is of the own continent, of the own country.
inline bool sameContinent(const Row& r, const Station& s) { return is(s.continent, r.ownContinent); }
inline bool ownCountry(const Row& r, const Station& s) { return is(s.country, r.ownCountry); }

// The log of `row`: each band worked in each mode, its round starting three
// stations further down the pool, the second band's round ending with a
// dupe of its second QSO; at least 40 QSOs.
inline std::vector<Qso> logOf(const Row& row) {
  std::vector<const Station*> pool;
  for (const Station& s : kPool)
    if (!row.works || row.works(row, s)) pool.push_back(&s);
  std::vector<Qso> log;
  std::vector<int> serial(pool.size(), 0);
  // A one-band contest works the whole pool in each mode.
  const std::size_t perRound = row.bands.size() == 1 ? pool.size() : std::min<std::size_t>(pool.size(), 12);
  std::size_t start = 0;
  for (int pass = 0; log.size() < 40 && pass < 4; ++pass)
    for (std::size_t b = 0; b < row.bands.size(); ++b)
      for (const std::string& mode : row.modes) {
        const std::size_t first = log.size();
        for (std::size_t k = 0; k < perRound; ++k) {
          const std::size_t i = (start + k) % pool.size();
          log.push_back({row.bands[b], mode, pool[i], ++serial[i], false});
        }
        if (pass == 0 && b == std::min<std::size_t>(1, row.bands.size() - 1) && mode == row.modes.front()) {
          Qso d = log[first + 1];
          d.dupe = true;
          log.push_back(d);
        }
        start += 3;
      }
  // A QSO the rules count again on its band (the same station in a mode
  // the rules take as the same) is a dupe the operator answers with Esc.
  for (std::size_t i = 0; i < log.size(); ++i)
    for (std::size_t j = 0; j < i && !log[i].dupe; ++j) {
      const auto key = [&](const std::string& m) { return row.dupeMode ? row.dupeMode(m) : m; };
      if (!log[j].dupe && log[j].station == log[i].station && log[j].band == log[i].band &&
          key(log[j].mode) == key(log[i].mode))
        log[i].dupe = true;
    }
  return log;
}

// What `s` sends: its serial, the report, its ITU zone, its district where
// it has one (the serial in the place-or-serial boxes otherwise), a year
// first licensed and, where the contest asks a member's number or a
// non-member's power, its power (the pool's stations are no members).
inline std::vector<std::pair<Meaning, std::string>> sendsOf(const Qso& q) {
  const Station& s = *q.station;
  const bool phone = q.mode == "SSB" || q.mode == "PH";
  const std::string serial = std::to_string(q.serial);
  const std::string place = *s.state ? s.state : serial;
  return {{Meaning::Serial, serial},          {Meaning::Number, serial},     {Meaning::DxSerial, serial},
          {Meaning::Report, phone ? "59" : "599"}, {Meaning::ItuZone, s.itu}, {Meaning::Zone, s.itu},
          {Meaning::State, place},            {Meaning::County, place},      {Meaning::PlaceOrSerial, place},
          {Meaning::PlaceOrPrefix, place},    {Meaning::Prefix, s.country},  {Meaning::Text, place},
          {Meaning::Name, "PAT"},             {Meaning::Year, "72"},         {Meaning::Power, "5W"}};
}

struct Typed {
  std::shared_ptr<const std::vector<Qso>> log;  // the QSOs typed: savedQsos points into it
  int saved = 0;
  std::vector<const Qso*> savedQsos;
  TypedRealLog files;  // the window's score and the files written, where the row judges the score
  std::vector<std::string> problems;  // QSOs refused, dupes kept
  long rulesPoints = 0;
  long savedPoints = 0;  // the points field of the saved log lines
  std::string differing;  // the saved lines whose points the rules do not give
};

// Types `row`'s log into a new log of `logger`.
inline Typed typeLog(InMemoryLogger& logger, const Row& row) {
  Typed out;
  App& app = *logger.app;
  QsoTypist t(app, logger.fp, kBoxMeanings);
  if (!t.newLog(row.contest, row.own)) {
    out.problems.push_back("no log of contest " + std::string(row.contest));
    return out;
  }
  // The own continent, taken from the own prefix as at the program's start.
  app.mod<lookup::Lookup>().takeOwnContinent();
  out.log = std::make_shared<const std::vector<Qso>>(logOf(row));
  const std::vector<Qso>& log = *out.log;
  for (const RealQsoTyped& r : typeRealQsos(t, log, sendsOf, [](const Station&) { return true; })) {
    const Qso& q = *r.qso;
    for (const auto& [what, item] : r.missing) out.problems.push_back("no " + what + " " + item);
    if (q.dupe) {
      if (!r.dupe.noticed)
        out.problems.push_back(std::string("no dupe notice: ") + q.station->call + " " + q.band + " " + q.mode);
      if (r.dupe.kept) out.problems.push_back(std::string("dupe kept: ") + q.station->call);
      continue;
    }
    const TypedQso& typed = r.typed;
    if (typed.line.empty()) {
      out.problems.push_back(std::string(q.station->call) + " " + q.band + " " + q.mode + ": " + typed.shown);
      continue;
    }
    ++out.saved;
    out.savedQsos.push_back(&q);
    const long got = static_cast<long>(scoring::fieldNumber(typed.line.substr(std::min<std::size_t>(72, typed.line.size()), 3)));
    out.savedPoints += got;
    const int due = row.points(row, *q.station, q.band, q.mode);
    if (got != due) out.differing += typed.line + "  (the rules: " + std::to_string(due) + ")\n";
    out.rulesPoints += row.points(row, *q.station, q.band, q.mode);
  }
  if (row.mults) writeScoreFiles(logger, row.own, out.files);
  return out;
}

// Judges `row`: every QSO saved but the dupes, and the saved points those of
// the rules.
inline void judge(const Row& row) {
  SCOPED_TRACE(std::string(row.contest) + " " + row.name + " (" + row.rules + ")");
  InMemoryLogger logger;
  const Typed t = typeLog(logger, row);
  for (const std::string& p : t.problems) ADD_FAILURE() << p;
  EXPECT_GE(t.saved, 40);
  EXPECT_EQ(t.savedPoints, t.rulesPoints) << t.differing;
  if (!row.mults) return;
  const long mults = row.mults(row, t.savedQsos);
  const std::string score = std::to_string(t.rulesPoints * mults);
  EXPECT_EQ(t.files.windowMults, std::to_string(mults)) << "the window's multipliers";
  EXPECT_EQ(t.files.windowScore, score) << "the window's score";
  EXPECT_EQ(t.files.claimed, score) << "CLAIMED-SCORE";
  EXPECT_NE(t.files.summary.find(score), std::string::npos) << "the summary sheet:\n" << t.files.summary;
}

}  // namespace tov::testing::rules_points
