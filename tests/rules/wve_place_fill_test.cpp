// A W or VE station typed through the main window of a QSO party where it
// sends its state or province: the call's look-up never fills its place box
// with the country ("W", "VE"). Enter on the fill leaves the QSO waiting for
// the state, or saves no country as a multiplier; the state typed is saved
// and counted. The contests' rules are their rows of the rules table.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "logger/core/logline.h"
#include "tests/rules/rules_table.h"

namespace tov::testing::rules {
namespace {

struct Case {
  const char* contest;
  const char* own;   // the row's own call
  const char* call;  // a W or VE station of the pool
};

const Case kCases[] = {
    {"185", "W1AW", "K8ZRT"},   // OMISS: a US station sends its state
    {"185", "W1AW", "VE3AAA"},  // and a Canadian one its province
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.contest << " as " << c.own << ", " << c.call; }

const Row& rowOf(const Case& c) {
  for (const Row& r : rows())
    if (std::string(r.contest) == c.contest && std::string(r.own.call) == c.own) return r;
  throw std::runtime_error(std::string("no row of contest ") + c.contest + " as " + c.own);
}

const Station& stationOf(const Row& row, const char* call) {
  for (const Station& s : poolOf(row))
    if (std::string(s.call) == call) return s;
  throw std::runtime_error(std::string("no station ") + call + " in the pool");
}

bool placeBox(const Visit& v) { return v.received && (v.meaning == Meaning::State || v.meaning == Meaning::Text); }

// The QSO typed by keys; where `keepFill`, nothing is typed into the place
// box: the operator presses Enter on what the look-up put there.
KeyedQso typed(const Row& row, const Qso& q, bool keepFill) {
  Row r = row;
  r.sends = [keepFill, rowSends = row.sends](const Row& rw, const Qso& qq) {
    Sends s = rowSends ? rowSends(rw, qq) : standardExchange(rw, qq);
    if (keepFill)
      for (auto& [m, v] : s)
        if (m == Meaning::State || m == Meaning::Text) v.clear();
    return s;
  };
  InMemoryLogger logger;
  const KeyedLog k = typeByKeys(logger, r, {q});
  EXPECT_TRUE(k.failure.empty()) << k.failure;
  if (k.qsos.size() != 1) throw std::runtime_error("the QSO was not typed");
  return k.qsos.front();
}

class WvePlaceFill : public ::testing::TestWithParam<Case> {};

TEST_P(WvePlaceFill, TheFillIsNeverTheCountryAndTheStateIsSaved) {
  const Case& c = GetParam();
  const Row& row = rowOf(c);
  const Station& s = stationOf(row, c.call);
  SCOPED_TRACE(std::string(row.contest) + " " + row.name + " (" + row.rules + "), " + s.call);
  const Qso q{row.bands.front(), row.modes.front(), &s, 1, false};

  // Enter on the fill: the QSO waits for the state, or the line saved holds
  // no country.
  const KeyedQso kept = typed(row, q, true);
  int places = 0;
  for (const Visit& v : kept.visits) {
    if (!placeBox(v)) continue;
    ++places;
    EXPECT_NE(v.fill, s.country) << "the " << v.box << " box (" << v.caption << ") came filled with the country";
    EXPECT_NE(v.fill, std::string(s.country) + "!") << v.box;
  }
  EXPECT_GE(places, 1) << "the focus came to no place box";
  if (kept.line.empty()) {
    EXPECT_NE(kept.failure.find("keeps the focus"), std::string::npos) << kept.failure << "\n" << kept.shown;
  } else {
    EXPECT_EQ(kept.line.find(std::string(" ") + s.country + " "), std::string::npos)
        << "saved with the country as its place: " << kept.line;
  }

  // The state typed: saved, and a new multiplier.
  const KeyedQso sent = typed(row, q, false);
  ASSERT_TRUE(sent.failure.empty()) << sent.failure << "\n" << sent.shown;
  ASSERT_FALSE(sent.line.empty()) << sent.shown;
  EXPECT_NE(sent.line.find(std::string(" ") + s.state), std::string::npos) << sent.line;
  EXPECT_FALSE(logline::colTrim(sent.line, row.markAt.col, row.markAt.width).empty())
      << "the state saved is no new multiplier: " << sent.line;
}

INSTANTIATE_TEST_SUITE_P(Contests, WvePlaceFill, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return std::string("c") + i.param.contest + "_" + i.param.call;
                         });

}  // namespace
}  // namespace tov::testing::rules
