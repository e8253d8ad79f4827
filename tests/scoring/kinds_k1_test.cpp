// Real-sized logs typed through the entry line for the contests whose
// multiplier scope, points or score factor follow a rule of their sponsor's
// current rules: each log written out QSO by QSO, its score counted by hand
// from the rules text (the count beside each log), then judged as the
// window's score, CLAIMED-SCORE of the sponsor's file and the summary sheet
// give it.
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

// ---- RAC Canada Winter Contest ----------------------------------------------
// The RAC's 2023 rules (https://gbarc.ca/ForumBB/printthread.php?tid=1090):
// "Contacts with stations in Canada or VEØs are worth 10 points. Contacts
// with stations outside Canada are worth 2 points"; "You may work any
// station once on each of the two modes, on each of the eight contest
// bands"; the multipliers Canada's ten provinces and three territories,
// each "counted once on each mode on each of the eight contest bands".
// Stations in Canada send their province, the others a serial.
const std::vector<RealStation> kRacStations = {
    {"VE3AAA", "VE", "NA", "04", "04", "ON", ""}, {"VE7BBB", "VE", "NA", "03", "02", "BC", ""},
    {"VE2CCC", "VE", "NA", "02", "04", "QC", ""}, {"VE1DDD", "VE", "NA", "05", "09", "NS", ""},
    {"VE6EEE", "VE", "NA", "04", "02", "AB", ""}, {"VE4FFF", "VE", "NA", "04", "03", "MB", ""},
    {"VE5GGG", "VE", "NA", "04", "03", "SK", ""}, {"VO1HHH", "VE", "NA", "05", "09", "NL", ""},
    {"VE9III", "VE", "NA", "05", "09", "NB", ""}, {"VY2JJJ", "VE", "NA", "05", "09", "PE", ""},
    {"VE3KKK", "VE", "NA", "04", "04", "ON", ""}, {"K8ZRT", "W", "NA", "04", "08", "", ""},
    {"W9RE", "W", "NA", "04", "08", "", ""},      {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
};

// A Canadian station sends its province, any other a serial.
std::vector<std::pair<Meaning, std::string>> provinceOrSerial(const RealQso& q) {
  const std::string sent = std::string(q.station->country) == "VE" ? q.station->state : std::to_string(q.serial);
  auto sends = sendsLocation(q, sent);
  for (auto& [m, v] : sends)
    if (m == Meaning::PlaceOrSerial) v = sent;
  return sends;
}

KindLog racWinter() {
  KindLog k{"31", "RAC Canada Winter as W1AW", &kOwnW, "https://gbarc.ca/ForumBB/printthread.php?tid=1090",
            &kRacStations, {}, provinceOrSerial, 0, 0, 0};
  auto add = [&](const char* band, const char* mode, std::vector<const char*> calls) {
    for (const char* c : calls) k.qsos.push_back({band, mode, c});
  };
  // 20 m CW: the ten provinces and two stations outside Canada:
  // 10 x 10 + 2 x 2 = 104 points, 10 multipliers.
  add("20m", "CW", {"VE3AAA", "VE7BBB", "VE2CCC", "VE1DDD", "VE6EEE", "VE4FFF", "VE5GGG", "VO1HHH", "VE9III",
                    "VY2JJJ", "K8ZRT", "G4XYZ"});
  // 20 m SSB: six Canadians (ON twice), two others: 60 + 4 = 64 points; ON,
  // BC, QC, NS, AB again on the band in the other mode: 5 multipliers.
  add("20m", "SSB", {"VE3AAA", "VE7BBB", "VE2CCC", "VE1DDD", "VE6EEE", "VE3KKK", "W9RE", "DL2XYZ"});
  k.qsos.push_back({"20m", "SSB", "VE7BBB", true});  // a dupe, answered with Esc
  // 40 m CW: seven Canadians, three others: 70 + 6 = 76 points; ON, QC, NS,
  // NB, NL, MB: 6 multipliers.
  add("40m", "CW", {"VE3AAA", "VE2CCC", "VE1DDD", "VE9III", "VO1HHH", "VE3KKK", "VE4FFF", "K8ZRT", "W9RE",
                    "G4XYZ"});
  // 40 m SSB: four Canadians, two others: 40 + 4 = 44 points; ON, BC, SK,
  // PE: 4 multipliers.
  add("40m", "SSB", {"VE3AAA", "VE7BBB", "VE5GGG", "VY2JJJ", "K8ZRT", "DL2XYZ"});
  // 80 m CW: six Canadians, two others: 60 + 4 = 64 points; ON, QC, NS, NB,
  // AB: 5 multipliers.
  add("80m", "CW", {"VE3AAA", "VE2CCC", "VE1DDD", "VE9III", "VE3KKK", "VE6EEE", "W9RE", "G4XYZ"});
  // 44 QSOs; 104 + 64 + 76 + 44 + 64 = 352 points; 10 + 5 + 6 + 4 + 5 = 30
  // multipliers; 352 x 30 = 10,560.
  k.points = 352;
  k.mults = 30;
  k.score = 10560;
  return k;
}

// ---- ARRL RTTY Roundup -----------------------------------------------------
// The rules (the ARRL's, http://www.arrl.org/contests/forms/rtty.rls.html,
// 2006, and as the DARC summarises those of 2025,
// http://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/arrlrttyrup):
// "Count one point for each completed QSO"; the multipliers each US state
// and DC, each Canadian province or territory and each DXCC country (W and
// VE left out), "Count only once (not once per band)"; a station once per
// band. US stations send their state, Canadians their province, DX a
// serial. The log works DX stations whose prefixes spell a state or a
// province (ON4, CT1): they count their countries.
const std::vector<RealStation> kRoundupStations = {
    {"K8ZRT", "W", "NA", "04", "08", "OH", ""},  {"W9RE", "W", "NA", "04", "08", "IN", ""},
    {"K5ZD", "W", "NA", "04", "07", "TX", ""},   {"W6YX", "W", "NA", "03", "06", "CA", ""},
    {"K1ABC", "W", "NA", "05", "08", "MA", ""},  {"W1XX", "W", "NA", "05", "08", "MA", ""},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", ""}, {"VE7BBB", "VE", "NA", "03", "02", "BC", ""},
    {"VE2CCC", "VE", "NA", "02", "04", "QC", ""}, {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},  {"JA1ABC", "JA", "AS", "25", "45", "", ""},
    {"PA3ABC", "PA", "EU", "14", "27", "", ""},  {"ON4ABC", "ON", "EU", "14", "27", "", ""},
    {"CT1ABC", "CT", "EU", "14", "37", "", ""},  {"LU1ABC", "LU", "SA", "13", "14", "", ""},
    {"ZS6ABC", "ZS", "AF", "38", "57", "", ""},
};

// A US or Canadian station sends its state or province, a DX station its
// serial, typed in the location box.
std::vector<std::pair<Meaning, std::string>> placeOrSerial(const RealQso& q) {
  const std::string sent = q.station->wve() ? q.station->state : std::to_string(q.serial);
  auto sends = sendsLocation(q, sent);
  for (auto& [m, v] : sends)
    if (m == Meaning::PlaceOrSerial) v = sent;
  return sends;
}

KindLog rttyRoundup() {
  KindLog k{"10", "ARRL RTTY Roundup as W1AW", &kOwnW, "http://www.arrl.org/contests/forms/rtty.rls.html",
            &kRoundupStations, {}, placeOrSerial, 0, 0, 0};
  auto add = [&](const char* band, std::vector<const char*> calls) {
    for (const char* c : calls) k.qsos.push_back({band, "RTY", c});
  };
  // 20 m: 12 QSOs; OH, IN, TX, CA, MA, ON, BC and England, Germany, Japan,
  // Belgium, Portugal: 12 multipliers.
  add("20m", {"K8ZRT", "W9RE", "K5ZD", "W6YX", "K1ABC", "VE3AAA", "VE7BBB", "G4XYZ", "DL2XYZ", "JA1ABC", "ON4ABC",
              "CT1ABC"});
  // 40 m: 10 QSOs; new only QC, the Netherlands, Argentina: 3.
  add("40m", {"K8ZRT", "W9RE", "W1XX", "VE2CCC", "VE3AAA", "PA3ABC", "G4XYZ", "DL2XYZ", "K5ZD", "LU1ABC"});
  k.qsos.push_back({"40m", "RTY", "W9RE", true});  // a dupe, answered with Esc
  // 80 m: 10 QSOs; new only South Africa: 1.
  add("80m", {"K1ABC", "W1XX", "K8ZRT", "VE3AAA", "VE2CCC", "G4XYZ", "ON4ABC", "CT1ABC", "W6YX", "ZS6ABC"});
  // 15 m: 12 QSOs, no new multiplier.
  add("15m", {"W6YX", "K5ZD", "JA1ABC", "LU1ABC", "ZS6ABC", "VE7BBB", "DL2XYZ", "PA3ABC", "K8ZRT", "W9RE", "VE2CCC",
              "G4XYZ"});
  // 12 + 10 + 10 + 12 = 44 QSOs of 1 point; 12 + 3 + 1 + 0 = 16
  // multipliers; 44 x 16 = 704.
  k.points = 44;
  k.mults = 16;
  k.score = 704;
  return k;
}

void judge(const KindLog& k) {
  SCOPED_TRACE(k.name);
  InMemoryLogger logger;
  const std::vector<RealQso> log = realQsosOf(k);
  RealLogRow row{k.contest, k.name, k.own, k.rules, {}, {}, {}, k.sends, {}, k.pool};
  const TypedRealLog typed = typeRealLog(logger, row, log);
  for (const std::string& n : typed.notSaved) ADD_FAILURE() << n;
  EXPECT_EQ(typed.dupesSaved, 0);
  ASSERT_EQ(k.points * k.mults, k.score) << "the hand count";
  EXPECT_EQ(typed.saved.size(), log.size() - 1) << "every QSO saved but the dupe";
  const std::string score = std::to_string(k.score);
  EXPECT_EQ(typed.windowMults, std::to_string(k.mults)) << "the window's multipliers";
  EXPECT_EQ(typed.windowScore, score) << "the window's score";
  EXPECT_EQ(typed.claimed, score) << "CLAIMED-SCORE";
  EXPECT_NE(typed.summary.find(score), std::string::npos) << "the summary sheet:\n" << typed.summary;
}

TEST(KindsK1, PaccProvincesOncePerBandAndMode47) { judge(pacc()); }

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
TEST(KindsK1, PaccEditorDeleteKeepsTheModeMultipliers47) {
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

TEST(KindsK1, RacWinterProvincesOncePerBandAndMode31) { judge(racWinter()); }
TEST(KindsK1, RttyRoundupMultipliersOncePerContest10) { judge(rttyRoundup()); }

}  // namespace
}  // namespace tov::testing
