// The states-and-provinces lists made from the contests' rules, on typed
// logs of the lists as they ship: the ARRL 10-Meter Contest (its states, DC
// and Canadian areas, per mode) and the Kentucky QSO Party from a Kentucky
// station (the states, DC and the 13 provinces and territories). The To Work,
// Worked and full lists, the abbreviation view and the states worked report
// show the shipped entries, each worked one as the log has it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/real_logs.h"

namespace tov::testing {
namespace {

using V = std::vector<std::string>;

struct Typed {
  std::unique_ptr<InMemoryLogger> lg;
  std::unique_ptr<QsoTypist> t;
  App& app() { return *lg->app; }
  MainForm& m() { return lg->app->main(); }
};

Typed typeNewLog(const std::string& cn, const OwnStation& own, const std::vector<LogQso>& log) {
  Typed out;
  out.lg = std::make_unique<InMemoryLogger>();
  out.t = std::make_unique<QsoTypist>(*out.lg->app, out.lg->fp, kBoxMeanings);
  EXPECT_TRUE(startLog(*out.t, cn, own)) << cn;
  for (const TypedQso& q : typeLog(*out.t, log)) EXPECT_FALSE(q.line.empty()) << q.call << " not saved: " << q.shown;
  out.lg->app->mod<scoring::Scoring>().GetQTotals();
  return out;
}

// The codes a side-panel list shows, and the count of its "Tot " line (-1
// when it has none).
struct Listed {
  V codes;
  long total = -1;
};
Listed listed(const V& items) {
  Listed out;
  for (const std::string& s : items) {
    if (s.rfind("Tot ", 0) == 0) out.total = std::stol(s.substr(4));
    else if (!s.empty()) out.codes.push_back(s);
  }
  return out;
}

// The codes of a shipped list file read with the code width `w`.
V shippedCodes(App& app, const std::string& file, std::size_t w) {
  std::vector<std::string> lines;
  EXPECT_TRUE(files::readLines(app.dataFile(file), lines)) << file;
  V out;
  for (const std::string& l : lines) out.push_back(text::trim(l.substr(0, std::min(w, l.size()))));
  return out;
}

V without(const V& all, const std::set<std::string>& worked) {
  V out;
  for (const std::string& c : all)
    if (!worked.count(c)) out.push_back(c);
  return out;
}
V only(const V& all, const std::set<std::string>& worked) {
  V out;
  for (const std::string& c : all)
    if (worked.count(c)) out.push_back(c);
  return out;
}
bool holds(const V& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }
long linesNaming(const V& v, const std::string& name) {
  return std::count_if(v.begin(), v.end(), [&](const std::string& l) { return l.find(name) != std::string::npos; });
}

// W and VE stations with the state or area they send (DC and the Canadian
// areas of the 10-metre rules among them), and DX stations sending a serial,
// whose prefixes spell a state or a province.
struct Sent {
  const char* call;
  const char* sends;
};
const Sent kTenMeterWve[] = {
    {"K8ZRT", "OH"}, {"W8AAA", "OH"}, {"K3LR", "PA"},  {"N2IC", "NM"},  {"W9RE", "IN"},  {"K5ZD", "MA"},
    {"N6RO", "CA"},  {"W7RN", "NV"},  {"K0RF", "CO"},  {"K4ZW", "VA"},  {"W3DQ", "DC"},  {"K2LE", "NY"},
    {"VE3EJ", "ON"}, {"VE1AA", "NS"}, {"VO1AA", "NF"}, {"VO2AC", "LB"}, {"VY0ERC", "NU"}, {"VE7CC", "BC"},
    {"KL7RA", "AK"}, {"KH6ND", "HI"},
};
const char* const kTenMeterDx[] = {"PA3ABC", "ON4ABC", "OH2ABC", "DL1XYZ"};

TEST(RulesListsTyped, TenMeterListsShowTheStatesDcAndCanadianAreasWorked) {
  std::vector<LogQso> log;
  std::map<std::string, std::set<std::string>> perMode;  // W/VE multipliers by mode, from the rules
  std::set<std::string> worked;
  int serial = 1;
  for (const char* mode : {"SSB", "CW"}) {
    for (const Sent& s : kTenMeterWve) {
      log.push_back({"10", mode, s.call, {{Meaning::State, s.sends}}});
      perMode[mode].insert(s.sends);
      worked.insert(s.sends);
    }
    for (const char* dx : kTenMeterDx) log.push_back({"10", mode, dx, {{Meaning::State, std::to_string(serial++)}}});
  }
  // The same state again on phone: still one multiplier.
  log.push_back({"10", "SSB", "W8ABC", {{Meaning::State, "OH"}}});
  ASSERT_GE(log.size(), 40u);
  Typed l = typeNewLog("02", kOwnW, log);
  MainForm& m = l.m();
  const V all = shippedCodes(l.app(), "10m-StatesPlus.dat", 3);
  ASSERT_EQ(all.size(), 65u);  // 50 states, DC and the 14 Canadian areas of the rules

  m.States2Work.click();
  const Listed toWork = listed(m.Counties.items());
  EXPECT_EQ(toWork.codes, without(all, worked));
  EXPECT_EQ(toWork.total, static_cast<long>(all.size() - worked.size()));
  EXPECT_TRUE(holds(toWork.codes, "PE") && holds(toWork.codes, "YT") && holds(toWork.codes, "WY"));
  m.StatesWorked.click();
  const Listed done = listed(m.Counties.items());
  EXPECT_EQ(done.codes, only(all, worked));
  EXPECT_EQ(done.total, static_cast<long>(worked.size()));
  m.States.click();
  EXPECT_EQ(listed(m.Counties.items()).total, 65);

  // The states list of the menu shows the file line by line.
  m.mViewList_Click();
  EXPECT_EQ(m.List1.items().size(), 65u);
  EXPECT_TRUE(holds(m.List1.items(), " NF  Newfoundland *"));

  // The states worked report: each multiplier once per mode, by the list's
  // names; DX QSOs are no line of it.
  m.mStates_Click();
  const V report = m.List1.items();
  EXPECT_EQ(linesNaming(report, "District of Columbia"), 2);
  EXPECT_EQ(linesNaming(report, "Labrador"), 2);
  EXPECT_EQ(linesNaming(report, "Ohio"), 2);
  EXPECT_EQ(linesNaming(report, "PA3ABC"), 0);
  EXPECT_TRUE(holds(report, " Total CW = " + std::to_string(perMode["CW"].size()) + "  PH = " +
                                std::to_string(perMode["SSB"].size()) + "  RTTY = 0  PSK = 0  click to close..."))
      << (report.empty() ? "" : report.back());
  EXPECT_TRUE(l.lg->fp.dialogs.boxes.empty());  // no list says it is empty
}

// A QSO party exchange of one location: whichever box the contest shows
// for it (county, state or text) takes it.
std::vector<std::pair<Meaning, std::string>> sendsPlace(const std::string& place) {
  return {{Meaning::State, place}, {Meaning::County, place}, {Meaning::Text, place}, {Meaning::PlaceOrSerial, place}};
}

// A Kentucky station: the states, DC and the provinces and territories are
// multipliers once each; Kentucky counties and DX are no entries of the list.
TEST(RulesListsTyped, KentuckyListsShowTheStatesDcAndProvincesWorked) {
  const OwnStation ownKy{"K4KY", "K", "KY", "KY", "JEF", "EM78", "08", "05", "62"};
  const Sent wve[] = {
      {"K8ZRT", "OH"}, {"K3LR", "PA"}, {"N2IC", "NM"}, {"W9RE", "IN"}, {"K5ZD", "MA"}, {"N6RO", "CA"},
      {"W7RN", "NV"},  {"K0RF", "CO"}, {"K4ZW", "VA"}, {"W3DQ", "DC"}, {"K2LE", "NY"}, {"W5WMU", "LA"},
      {"K9CT", "IL"},  {"VE3EJ", "ON"}, {"VO1AA", "NL"}, {"VE8EV", "NT"}, {"VY1JA", "YT"}, {"VE9AA", "NB"},
      {"KL7RA", "AK"}, {"W0AIH", "ND"},
  };
  const Sent inKentucky[] = {{"K4AAA", "FAY"}, {"W4BBB", "JEF"}, {"N4CCC", "WAR"}, {"K4DDD", "PIK"}};
  std::vector<LogQso> log;
  std::set<std::string> worked;
  for (const char* mode : {"SSB", "CW"}) {
    for (const Sent& s : wve) {
      log.push_back({"40", mode, s.call, sendsPlace(s.sends)});
      worked.insert(s.sends);
    }
    for (const Sent& s : inKentucky) log.push_back({"40", mode, s.call, sendsPlace(s.sends)});
    log.push_back({"40", mode, "DL1XYZ", sendsPlace("DX")});
  }
  ASSERT_GE(log.size(), 40u);
  Typed l = typeNewLog("127", ownKy, log);
  MainForm& m = l.m();
  const V all = shippedCodes(l.app(), "States+9Prov.dat", 2);
  ASSERT_EQ(all.size(), 64u);

  ASSERT_TRUE(m.StCo.visible());
  m.StCo.setText("St/Prov");
  m.States2Work.click();
  const Listed toWork = listed(m.Counties.items());
  EXPECT_EQ(toWork.codes, without(all, worked));
  EXPECT_EQ(toWork.total, static_cast<long>(all.size() - worked.size()));
  EXPECT_TRUE(holds(toWork.codes, "NU") && holds(toWork.codes, "PE") && !holds(toWork.codes, "NL"));
  m.StatesWorked.click();
  EXPECT_EQ(listed(m.Counties.items()).codes, only(all, worked));

  // The abbreviation view: the title counts what the list holds.
  m.Contest.setText("Kentucky QP");
  m.PACoun.click();
  EXPECT_EQ(m.LastQ.caption(), "          Kentucky QP   64 States/DC/RAC Provinces");
  EXPECT_EQ(m.Log.items().size(), 64u);
  m.StCo.setText("Prov");
  m.PACoun.click();
  EXPECT_EQ(m.LastQ.caption(), "          Kentucky QP   13 RAC Provinces");
  EXPECT_EQ(m.Log.items().size(), 13u);
  m.StatesWorked.click();
  EXPECT_EQ(listed(m.Counties.items()).codes, (V{"NB", "NL", "NT", "ON", "YT"}));

  // The states worked report names each multiplier worked, once, with the
  // mode of the QSO that brought it; counties and DX are no lines of it.
  m.mStates_Click();
  const V report = m.List1.items();
  EXPECT_EQ(linesNaming(report, "District of Columbia"), 1);
  EXPECT_EQ(linesNaming(report, "Newfoundland and Labrador"), 1);
  EXPECT_EQ(linesNaming(report, "K4AAA"), 0);
  EXPECT_EQ(linesNaming(report, "DL1XYZ"), 0);
  EXPECT_TRUE(l.lg->fp.dialogs.boxes.empty());
}

}  // namespace
}  // namespace tov::testing
