// The log editor on a real-sized PACC log typed through the entry line: a
// deleted QSO's province mark passes to the next line of its province on
// its band and in its mode, as the save counts the provinces. (The typed
// log's score against the rules is judged by the rules table's row of the
// contest.)
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"
#include "tests/support/real_logs.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {
namespace {

// One QSO of a hand-written log: band and mode as the boxes list them, the
// worked call, and whether it is a dupe answered with Esc.
struct HandQso {
  const char* band;
  const char* mode;
  const char* call;
  bool dupe = false;
};

// A contest's log and the score its rules give it, counted by hand.
struct KindLog {
  const char* contest;
  const char* name;
  const OwnStation* own;
  const char* rules;  // the sponsor's rules, quoted in the comment of the row
  const std::vector<RealStation>* pool;
  std::vector<HandQso> qsos;
  std::function<std::vector<std::pair<Meaning, std::string>>(const RealQso& q)> sends;
  long points;  // counted by hand
  long mults;   // counted by hand
  long score;   // counted by hand
};

std::vector<RealQso> realQsosOf(const KindLog& k) {
  std::vector<RealQso> out;
  std::map<std::string, int> serial;
  for (const HandQso& h : k.qsos) {
    const RealStation& s = poolStation(*k.pool, h.call);
    out.push_back({h.band, h.mode, &s, h.dupe ? serial[h.call] : ++serial[h.call], h.dupe});
  }
  return out;
}

// ---- PACC ----------------------------------------------------------------
// The VERON's rules for foreign stations (http://pacc.veron.nl/foreign-rules.html):
// "Work as many Dutch stations as possible per band", "Multipliers: number
// of provinces per band", "Points: one point per valid QSO", "Final score:
// total number of QSOs x total number of mults"; and the rules' FAQ
// (https://www.veron.nl/?page_id=49769): "Since 2016, mixed mode stations
// are allowed to work the same station twice per band, once in CW and once
// in SSB. If this station is a multiplier, it counts as two multipliers one
// for each mode." Dutch stations send their province.
const std::vector<RealStation> kPaccStations = {
    {"PA3ABC", "PA", "EU", "14", "27", "NH", ""}, {"PA1XYZ", "PA", "EU", "14", "27", "ZH", ""},
    {"PD2AAA", "PA", "EU", "14", "27", "UT", ""}, {"PA0BBB", "PA", "EU", "14", "27", "GD", ""},
    {"PE1CCC", "PA", "EU", "14", "27", "NB", ""}, {"PA5DDD", "PA", "EU", "14", "27", "LB", ""},
    {"PH0EEE", "PA", "EU", "14", "27", "GR", ""}, {"PA2FFF", "PA", "EU", "14", "27", "FR", ""},
    {"PD0GGG", "PA", "EU", "14", "27", "DR", ""}, {"PA9HHH", "PA", "EU", "14", "27", "OV", ""},
    {"PA4III", "PA", "EU", "14", "27", "ZL", ""}, {"PB7JJJ", "PA", "EU", "14", "27", "FL", ""},
    {"PA7KKK", "PA", "EU", "14", "27", "NH", ""}, {"PD5LLL", "PA", "EU", "14", "27", "ZH", ""},
};

KindLog pacc() {
  KindLog k{"47", "PACC as W1AW, mixed mode", &kOwnW, "https://www.veron.nl/?page_id=49769", &kPaccStations, {},
            [](const RealQso& q) { return sendsLocation(q, q.station->state); }, 0, 0, 0};
  auto add = [&](const char* band, const char* mode, std::vector<const char*> calls) {
    for (const char* c : calls) k.qsos.push_back({band, mode, c});
  };
  // 20 m CW: the twelve provinces, 12 QSOs, 12 multipliers.
  add("20m", "CW", {"PA3ABC", "PA1XYZ", "PD2AAA", "PA0BBB", "PE1CCC", "PA5DDD", "PH0EEE", "PA2FFF", "PD0GGG",
                    "PA9HHH", "PA4III", "PB7JJJ"});
  // 20 m SSB: 8 QSOs; NH, ZH, UT, GD, NB and LB again on the band, each a
  // multiplier once more in the other mode: 6 multipliers (NH and ZH twice).
  add("20m", "SSB", {"PA3ABC", "PA1XYZ", "PD2AAA", "PA0BBB", "PE1CCC", "PA7KKK", "PD5LLL", "PA5DDD"});
  k.qsos.push_back({"20m", "SSB", "PA1XYZ", true});  // a dupe, answered with Esc
  // 40 m CW: 10 QSOs; NH, ZH, UT, GD, NB, LB, GR, FR: 8 multipliers.
  add("40m", "CW", {"PA3ABC", "PA1XYZ", "PD2AAA", "PA0BBB", "PE1CCC", "PA5DDD", "PH0EEE", "PA2FFF", "PA7KKK",
                    "PD5LLL"});
  // 40 m SSB: 6 QSOs; NH, UT, OV, ZL, FL: 5 multipliers.
  add("40m", "SSB", {"PA3ABC", "PD2AAA", "PA9HHH", "PA4III", "PB7JJJ", "PA7KKK"});
  // 80 m CW: 8 QSOs; NH, ZH, DR, OV, ZL, FL, NB: 7 multipliers.
  add("80m", "CW", {"PA3ABC", "PA1XYZ", "PD0GGG", "PA9HHH", "PA4III", "PB7JJJ", "PD5LLL", "PE1CCC"});
  // 12 + 8 + 10 + 6 + 8 = 44 QSOs of 1 point; 12 + 6 + 8 + 5 + 7 = 38
  // multipliers (counted per band only they would be 12 + 11 + 7 = 30);
  // 44 x 38 = 1,672.
  k.points = 44;
  k.mults = 38;
  k.score = 1672;
  return k;
}

// The log editor counts the PACC's provinces as the save does, once per
// band and mode: deleting a QSO passes its mark to the next line of its
// province on its band and in its mode, and a province worked on the band
// in the other mode does not stand in for it.
struct PaccDelete {
  const char* what;
  int qso;  // 0 the first
  const char* mults;
  const char* score;
};
TEST(PaccEditor, DeletingAQsoPassesItsMarkWithinItsBandAndMode) {
  const PaccDelete cases[] = {
      // 20 m CW NH (PA3ABC), no other 20 m CW line of NH: 43 QSOs x 37 = 1,591.
      {"the only 20 m CW NH", 0, "37", "1591"},
      // 20 m SSB NH (PA3ABC): PA7KKK's later 20 m SSB NH takes the mark,
      // the 20 m CW NH line not standing in for it: 43 x 38 = 1,634.
      {"the first of two 20 m SSB NH", 12, "38", "1634"},
  };
  const KindLog k = pacc();
  for (const PaccDelete& c : cases) {
    SCOPED_TRACE(c.what);
    InMemoryLogger logger;
    const std::vector<RealQso> log = realQsosOf(k);
    RealLogRow row{k.contest, k.name, k.own, k.rules, {}, {}, {}, k.sends, {}, k.pool};
    const TypedRealLog typed = typeRealLog(logger, row, log);
    ASSERT_EQ(typed.windowScore, "1672");
    App& app = *logger.app;
    MainForm& m = app.main();
    m.ChangeLabel_Click();
    auto& f = app.form<frmChange>();
    f.QChange.setListIndex(c.qso);
    f.cmdDel_Click();
    f.cmdSave_Click();
    f.cmdExit_Click();
    m.Timer1.setEnabled(true);
    logger.fp.ws.advance(1000);
    ASSERT_EQ(app.st.LastLogLine, 2 + 43) << "one QSO deleted";
    EXPECT_EQ(digitsOf(m.lblTMults.caption()), c.mults);
    EXPECT_EQ(digitsOf(m.lblScore.caption()), c.score);
  }
}

}  // namespace
}  // namespace tov::testing
