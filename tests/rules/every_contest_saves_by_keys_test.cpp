// Every contest of the catalogue, typed by keys through the main window as
// the operator types it once the program has started: a new log as W1AW and
// as DL1ABC, and in it a W station, a DX station, then another W station and
// another DX station, each call and Enter, then what the station sends typed
// in each box the focus comes to (Enter where the program's fill is right),
// until the save. Every QSO is saved: a box the focus passes over is not
// left empty where the save requires it, and no Enter throws away what was
// typed. The first QSO of a log is the one a default left by the set-up
// trips.
//
// What each station sends is the shared typist's value for the box's
// meaning; where a contest's box takes the item in a form of its own (the
// serial and the category as "001/QRP"), a row of kForms gives that form. A
// QSO the contest's rules do not allow (who may work whom) stands in
// kNotWorked with the reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rules/rules_table.h"

namespace tov::testing::rules {
namespace {

// An item a contest's box takes in its own form: the contests, the meaning,
// what the W station and the DX station send in that form, and why.
struct Form {
  const char* contests;
  Meaning meaning;
  const char* w;
  const char* dx;
  const char* why;
};
const std::vector<Form> kForms = {
    {"99 105 152 153", Meaning::Serial, "437/QRP", "12/VLP", "the serial and the category after a \"/\""},
    {"62", Meaning::County, "OHLAK", "DX", "the state and the county in one item"},
    {"69 226", Meaning::Grid, "EN91AB", "IO91WM", "the six-character locator"},
    {"114", Meaning::State, "", "", "a station outside Belgium sends no province"},
    {"121", Meaning::Name, "", "", "the exchange is the 070 number alone, no name"},
    {"131", Meaning::Text, "", "", "a station on no island sends no IOTA reference"},
    {"133", Meaning::Member, "OH001L", "OH002L", "the island's reference, worked from the mainland"},
    {"140", Meaning::ClassLetter, "F", "H", "the category letter (H, F or Y)"},
    {"177", Meaning::Class, "Q", "Q", "the one-letter category"},
};

// A QSO the rules do not allow: the contests, the own station's prefix, the
// worked station ("W" or "DX") and why.
struct NotWorked {
  const char* contests;
  const char* own;
  const char* worked;
  const char* why;
};
const std::vector<NotWorked> kNotWorked = {
    {"12", "W", "W", "W and VE stations work DX stations only"},
    {"159", "", "", "only stations of the Nordic and Baltic countries take part"},
    {"195", "", "", "only Italian stations take part, sending their section"},
};

bool allowed(const std::string& cn, const OwnStation& own, const Station& s) {
  for (const NotWorked& n : kNotWorked)
    if (listHolds(n.contests, cn) && (!*n.own || is(n.own, own.prefix)) &&
        (!*n.worked || is(n.worked, s.wve() ? "W" : "DX")))
      return false;
  return true;
}

Sends sentInItsForm(const Row& row, const Qso& q) {
  const WorkedStation& w = q.station->wve() ? kWorkedW : kWorkedDX;
  Sends s;
  for (const auto& [m, v] : w.sends) s.emplace_back(m, v);
  for (const Form& f : kForms)
    if (listHolds(f.contests, row.contest))
      for (auto& [m, v] : s)
        if (m == f.meaning) v = q.station->wve() ? f.w : f.dx;
  return s;
}

const Station kW{kWorkedW.call, "W", "NA", "04", "08", "OH", "HANK", "OH", "EN91"};
const Station kDx{kWorkedDX.call, "G", "EU", "14", "27", "", "NIGEL", "", "IO91"};
const Station kW2{"W9RE", "W", "NA", "04", "08", "IN", "MIKE", "IN", "EN70"};
const Station kDx2{"PA3ABC", "PA", "EU", "14", "27", "", "HANS", "", "JO22"};

std::vector<std::string> catalogueContests() {
  std::vector<std::string> out;
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    if (catalogueEntryOf(cn) >= 0) out.push_back(cn);
  }
  return out;
}

class EveryContestByKeys : public ::testing::TestWithParam<OwnStation> {};

TEST_P(EveryContestByKeys, EachQsoTheRulesAllowIsSaved) {
  const OwnStation& own = GetParam();
  const std::string ownContinent = is(own.prefix, "DL") ? "EU" : "NA";
  std::string faults;
  for (const std::string& cn : catalogueContests()) {
    Row row{.contest = cn.c_str(), .name = "every contest", .own = own, .ownCountry = own.prefix,
            .ownContinent = ownContinent.c_str(), .rules = "-", .year = 0, .bands = {}, .modes = {},
            .sends = sentInItsForm};
    // Typed on the band and mode the new log starts with.
    std::vector<Qso> log;
    for (const Station* s : {&kW, &kDx, &kW2, &kDx2})
      if (allowed(cn, own, *s)) log.push_back({"", "", s, 1, false});
    if (log.empty()) continue;
    InMemoryLogger logger;
    const KeyedLog typed = typeByKeys(logger, row, log);
    if (!typed.failure.empty() && typed.qsos.empty()) {
      faults += "\n" + cn + ": " + typed.failure;
      continue;
    }
    for (const KeyedQso& k : typed.qsos) {
      if (!k.line.empty() && k.failure.empty()) continue;
      faults += "\n" + cn + " " + k.qso->station->call + ": " + (k.failure.empty() ? "not saved" : k.failure);
      for (const Visit& v : k.visits)
        faults += "\n    " + v.box + " (" + v.caption + ") fill \"" + v.fill + "\" typed \"" + v.typed + "\"";
      if (!k.shown.empty()) faults += "\n    shown: " + k.shown;
    }
  }
  EXPECT_TRUE(faults.empty()) << "QSOs typed as the rules give them that were not saved:" << faults;
}

INSTANTIATE_TEST_SUITE_P(Own, EveryContestByKeys, ::testing::Values(kOwnW, kOwnDL),
                         [](const ::testing::TestParamInfo<OwnStation>& i) {
                           return std::string(i.param.prefix) == "DL" ? "DL1ABC" : "W1AW";
                         });

}  // namespace
}  // namespace tov::testing::rules
