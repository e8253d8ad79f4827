// The Morse sender, the message macros, the calibration, the test and tune
// of the CW set-up window, and the two transmit windows, all on the fake
// waiter and the manual clock, with the port writes stamped by the clock.
#include <cmath>
#include <functional>

#include "keyers/keyer_fixture.h"
#include "logger/keyers/cw_forms.h"

namespace tov::testing {
namespace {

constexpr int kPort = 0x378;
constexpr int kDown = 1, kUp = 2, kPtt = 4;

class CwTest : public KeyerTest {
 protected:
  void SetUp() override {
    KeyerTest::SetUp();
    cw();  // its load reads the keyer file into the settings set below
    k->InitMorseTable();
    k->CwSpeed = 20;
    k->CwWeight = 1.0f;
    k->CalibrationCount = 1000;
    k->SpeedConstant = 1000;
    k->BurstSpeed = 40;
    k->KeyDownByte = kDown;
    k->KeyUpByte = kUp;
    k->PttByte = kPtt;
    app->st.KeyingPort = 1;
    app->st.KeyPortAddress = kPort;
    fp.ports.writes.clear();
    fp.ports.writeTimesUs.clear();
    start = fp.clock.monotonicUs();
  }
  void TearDown() override {
    fp.ws.onDoEvents = nullptr;
    fp.clock.onSleep = nullptr;
    fp.clock.monotonicRate = 1.0;
    KeyerTest::TearDown();
  }
  void send(const std::string& key, const std::string& text) {
    k->CwMessageKey = key;
    k->SendCWMessage(text);
  }
  // Each write to the keying address with the microseconds until the next
  // write (the last one until now).
  std::vector<std::pair<int, std::int64_t>> keying() {
    std::vector<std::pair<int, std::int64_t>> v;
    auto& w = fp.ports.writes;
    for (std::size_t i = 0; i < w.size(); ++i) {
      if (w[i].first != kPort) continue;
      std::int64_t next = fp.clock.monotonicUs();
      for (std::size_t j = i + 1; j < w.size(); ++j)
        if (w[j].first == kPort) {
          next = fp.ports.writeTimesUs[j];
          break;
        }
      v.emplace_back(w[i].second, next - fp.ports.writeTimesUs[i]);
    }
    return v;
  }
  // The key-down lengths as "." (below 2 units of `unit` microseconds) and "-".
  std::string elements(double unit) {
    std::string s;
    for (auto [b, len] : keying())
      if (b == kDown) s += len < 2 * unit ? '.' : '-';
    return s;
  }
  // The clock times of the key-downs, from the start.
  std::vector<std::int64_t> keyDowns() {
    std::vector<std::int64_t> v;
    for (std::size_t i = 0; i < fp.ports.writes.size(); ++i)
      if (fp.ports.writes[i] == std::make_pair(kPort, kDown)) v.push_back(fp.ports.writeTimesUs[i] - start);
    return v;
  }
  std::int64_t elapsed() { return fp.clock.monotonicUs() - start; }
  std::int64_t start = 0;
};

// A pass of the wait is 1.2 us: the unit at 20 wpm, 1000 / (20 / 1000)
// passes, is the 60 ms of the standard word PARIS.
constexpr double kUsPerPass = 1.2;
const double kPasses20 = 1000 / (20.0 / 1000);
const double kUnit20 = 60000;  // us
std::int64_t us(double passes) { return std::llround(passes * kUsPerPass); }

TEST_F(CwTest, MorseTableHasThePatternsAndTheEmptyEntries) {
  EXPECT_EQ(k->MorseTable['-' - 32], "-....-");
  EXPECT_EQ(k->MorseTable['=' - 32], "-...-");
  EXPECT_EQ(k->MorseTable['(' - 32], "-.--.");
  EXPECT_EQ(k->MorseTable['Z' - 32], "--..");
  int filled = 0;
  for (auto& p : k->MorseTable) filled += !p.empty();
  EXPECT_EQ(filled, 61 - 11);
  for (char c : std::string(" !#%&*+<>[\\")) EXPECT_TRUE(k->MorseTable[c - 32].empty()) << c;
}

TEST_F(CwTest, AnEIsADotOf078UnitsASpaceOf122AndTheRestOfALetterSpace) {
  send("<F1>", "E");
  auto v = keying();
  ASSERT_EQ(v.size(), 2u);
  const double dot = std::floor(kPasses20 * (1.0 - 0.22));
  EXPECT_EQ(v[0], std::make_pair(kDown, us(dot)));
  EXPECT_EQ(v[1].first, kUp);
  // The letter space spans 3 units from the end of the dot's unit.
  EXPECT_EQ(v[1].second, us(2 * kPasses20 - dot + 2 * kPasses20));
  EXPECT_EQ(elapsed(), 4 * kUnit20);
  EXPECT_TRUE(app->main().Timer1.enabled());
  EXPECT_EQ(app->form<frmTX>().caption(), "Tovrik   CW Transmit");
  EXPECT_EQ(app->form<frmTX>().Label3.caption(), "<F1>");
}

TEST_F(CwTest, CharactersWithoutAPatternWaitALetterSpaceAndLineBreaksNothing) {
  struct Case {
    std::string text, elements;
    double units;
  } cases[] = {{"-", "-....-", 2 * 4 + 4 * 2 + 2}, {"=", "-...-", 2 * 4 + 3 * 2 + 2},
               {"#", "", 3}, {"%", "", 3}, {"&", "", 3}, {"*", "", 3}, {"+", "", 3}, {"<", "", 3},
               {">", "", 3}, {"!", "", 3}, {"E\r\n", ".", 4}, {"E E", "..", 4 + 4 + 4}};
  for (const auto& c : cases) {
    freshLogger();
    send("<F2>", c.text);
    EXPECT_EQ(elements(kUnit20), c.elements) << c.text;
    EXPECT_NEAR(static_cast<double>(elapsed()), c.units * kUnit20, 8) << c.text;
  }
}

TEST_F(CwTest, ASpeedBelowFiveIsRaisedToTenAndStays) {
  k->CwSpeed = 3;
  send("<F1>", "E");
  EXPECT_EQ(k->CwSpeed, 10);
  EXPECT_EQ(elapsed(), 4 * 120000);
}

TEST_F(CwTest, BurstTextGoesAtTheBurstSpeedAndTheCloseRestoresIt) {
  send("<F1>", "(5NN)TU");
  const double p40 = 1000 / (40.0 / 1000);
  auto v = keying();
  // 5NN: 5 dots, then - . twice; the burst opening's letter space comes first.
  EXPECT_EQ(fp.ports.writeTimesUs.front() - start, 3 * 30000);
  EXPECT_EQ(v[0].second, us(std::floor(p40 * 0.78)));
  // TU at 20 after ")" waited 3 units at 20.
  ASSERT_EQ(v.size(), 2u * (5 + 2 + 2 + 1 + 3));
  auto tDown = v[2 * 9];
  EXPECT_EQ(tDown.second, us(std::floor(kPasses20 * 0.78) + 2 * kPasses20));
  // The key-up before T: N's last space and the rest of its letter space at
  // 40, then ")" at 20.
  EXPECT_EQ(v[2 * 9 - 1].second, us(2 * p40 - std::floor(p40 * 0.78) + 2 * p40) + 3 * 60000);
  EXPECT_EQ(k->CwSpeed, 20);
}

TEST_F(CwTest, PARISTakesSixtySecondsOverTheSpeedWhateverTheWeight) {
  struct Case {
    int speed;
    float weight;
    std::string text;
    int burst;
  } cases[] = {{20, 1.0f, "PARIS PARIS ", 0}, {40, 1.0f, "PARIS PARIS ", 0}, {20, 1.15f, "PARIS PARIS ", 0},
               {40, 1.15f, "PARIS PARIS ", 0}, {20, 1.0f, "(PARIS PARIS )", 40}, {10, 1.15f, "(PARIS PARIS )", 25},
               // A weight of 0 (what an answer of letters gives): no key-down time, the same word.
               {20, 0.0f, "PARIS PARIS ", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " at " + std::to_string(c.speed) + ", weight " + std::to_string(c.weight));
    freshLogger();
    k->CwSpeed = c.speed;
    k->CwWeight = c.weight;
    k->BurstSpeed = c.burst;
    send("<F1>", c.text);
    const int wpm = c.burst ? c.burst : c.speed;
    const double unitUs = 1200000.0 / wpm;
    auto downs = keyDowns();
    ASSERT_EQ(downs.size(), 28u);  // P 4, A 2, R 3, I 2, S 3 elements, twice
    // From the first P to the second: one word of 50 units, 60 / W seconds.
    EXPECT_NEAR(static_cast<double>(downs[14] - downs[0]), 60e6 / wpm, 2);
    // A dot and its space take 2 units, whatever the weight.
    EXPECT_NEAR(static_cast<double>(downs[1] - downs[0]), 2 * unitUs, 1);
    if (!c.burst) {
      EXPECT_NEAR(static_cast<double>(elapsed()), 2 * 60e6 / wpm, 4);
    }
  }
}

TEST_F(CwTest, AClosingParenthesisWithoutAnOpeningKeepsTheSpeed) {
  k->CwSpeed = 25;
  send("<F1>", ")E");
  EXPECT_EQ(k->CwSpeed, 25);
}

TEST_F(CwTest, APairIsOneSignAndTheNextCharacterIsSent) {
  struct Case {
    std::string text, elements;
    double units;
  } cases[] = {{"\\SKX", "...-.-" "-..-", 2 * 4 + 4 * 2 + 2 + 4 * 2 + 2 * 2 + 2},
               {"\\AR K", ".-.-." "-.-", 2 * 3 + 4 * 2 + 2 + 4 + 4 * 2 + 2 + 2},
               {"tSK", "...-.-", 2 * 4 + 4 * 2 + 2}};
  for (const auto& c : cases) {
    freshLogger();
    send("<F1>", c.text);
    EXPECT_EQ(elements(kUnit20), c.elements) << c.text;
    EXPECT_NEAR(static_cast<double>(elapsed()), c.units * kUnit20, 16) << c.text;
    EXPECT_TRUE(fp.dialogs.boxes.empty()) << c.text;
  }
}

TEST_F(CwTest, AShortPairOrAnEmptyMessageEndsInTheFailureExit) {
  for (std::string key : {"<F1>", "<F1>", "<F1>", "<F4>"}) {
    static int n = 0;
    std::string text = std::vector<std::string>{"E\\S", "\\", "tu1", ""}[n++];
    freshLogger();
    k->CwPttOn = 1;
    k->CwMessageF4.clear();
    app->form<frmTX>().show();
    send(key, text);
    ASSERT_EQ(fp.dialogs.boxes.size(), 1u) << text;
    EXPECT_FALSE(fp.dialogs.boxes[0].text.empty());
    auto v = keying();
    ASSERT_GE(v.size(), 2u);
    EXPECT_EQ(v.front().first, kPtt);
    EXPECT_EQ(v.back().first, 0) << text;
    EXPECT_EQ(elements(kUnit20), text == "E\\S" ? "." : "") << text;
    EXPECT_FALSE(app->form<frmTX>().shown());
    EXPECT_TRUE(app->main().Timer1.enabled());
    EXPECT_TRUE(cw().cmdOK.enabled());
    EXPECT_EQ(k->CwCancel, 0);
  }
}

TEST_F(CwTest, ARepeatWithoutPauseCancelledEndsWithK) {
  k->CwMessageF5 = "TEST";
  k->RepeatOn = 1;
  k->RepeatDelaySeconds = 0;
  bool once = false;
  fp.ws.onDoEvents = [&] {
    if (!once && !fp.ports.writes.empty()) k->CwCancel = once = true;
  };
  send("<F5>", "");
  EXPECT_EQ(elements(kUnit20), "-" "-.-");
  EXPECT_EQ(k->CwMessageKey, "");
  EXPECT_TRUE(app->main().Timer1.enabled());
  EXPECT_EQ(app->form<frmTX>().Label3.caption(), "Repeat <F5>");
}

TEST_F(CwTest, ARepeatCancelledInItsPauseReleasesAndEndsAtTheNextCycle) {
  k->CwMessageF5 = "E";
  k->RepeatOn = 1;
  k->RepeatDelaySeconds = 5;
  k->CwPttOn = 1;
  auto& tx = app->form<frmTX>();
  tx.show();
  std::vector<std::string> captions;
  fp.ws.onDoEvents = [&] {
    if (tx.Label3.caption() != "RX mode" || tx.Frame3D1.caption().rfind("Pause", 0) != 0) return;
    captions.push_back(tx.Frame3D1.caption());
    fp.clock.advance(1000);
    if (captions.size() == 3) k->CwCancel = 1;
  };
  send("<F5>", "");
  EXPECT_EQ(captions.front(), "Pause in Repeating Transmit      restart in 05 sec.");
  EXPECT_EQ(elements(kUnit20), ".");
  EXPECT_EQ(keying().back().first, 0);
  EXPECT_FALSE(tx.shown());
  EXPECT_TRUE(app->main().Timer1.enabled());
}

TEST_F(CwTest, ABeaconWithoutKeyDownSendsTheMessageAgainAndAgain) {
  k->CwMessageF7 = "E";
  k->BeaconOn = 1;
  k->BeaconIdSeconds = 0;
  fp.ws.onDoEvents = [&] {
    if (elements(kUnit20).size() == 3) k->CwCancel = 1;
  };
  send("<F7>", "");
  EXPECT_EQ(elements(kUnit20), "...");
  EXPECT_EQ(k->CwMessageKey, "Beacon");
  EXPECT_EQ(app->form<frmTX>().Label3.caption(), "Beacon");
}

TEST_F(CwTest, ABeaconKeyDownAcrossMidnightEndsAtTheWrap) {
  k->CwMessageF7 = "E";
  k->BeaconOn = 1;
  k->BeaconIdSeconds = 30;
  fp.clock.local = {2026, 12, 15, 23, 59, 50, 0};
  auto& tx = app->form<frmTX>();
  std::string first;
  fp.ws.onDoEvents = [&] {
    const auto& c = tx.Frame3D1.caption();
    if (c.rfind("Beacon", 0) == 0) {
      if (first.empty()) first = c;
      fp.clock.advance(100);
    } else if (c.rfind("CW Transmit @", 0) == 0) {
      k->CwCancel = 1;
    }
  };
  send("<F7>", "");
  EXPECT_EQ(first, "Beacon Key-Down Transmit      Send ID in 030 sec.");
  std::int64_t longest = 0;
  for (auto [b, len] : keying())
    if (b == kDown) longest = std::max(longest, len);
  EXPECT_GT(longest, 5'000'000);
  EXPECT_LT(longest, 11'000'000);
  EXPECT_EQ(tx.Frame3D1.caption(), "CW Transmit @ 20 wpm    <Space bar> <Enter> or <Esc> to cancel");
}

TEST_F(CwTest, TheBeaconKeyDownAndTheRepeatPauseEndOnTheirTimeOrOnEsc) {
  struct Case {
    bool beacon, esc;
  } cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.beacon ? "beacon" : "repeat") + (c.esc ? ", Esc" : ", on time"));
    freshLogger();
    k->CwMessageF5 = k->CwMessageF7 = "E";
    k->BeaconOn = k->RepeatOn = 1;
    k->BeaconIdSeconds = k->RepeatDelaySeconds = 3;
    auto& tx = app->form<frmTX>();
    tx.show();
    const std::string head = c.beacon ? "Beacon Key-Down" : "Pause in";
    std::int64_t begun = -1, ended = -1;
    int passes = 0;
    fp.ws.onDoEvents = [&] {
      const std::string cap = tx.Frame3D1.caption();
      const std::int64_t now = fp.clock.monotonicUs();
      if (cap.rfind(head, 0) == 0) {
        if (begun < 0) begun = now;
        if (c.esc && now - begun >= 1000000) {
          int esc = plat::key::Escape;
          tx.Form_KeyDown(esc, 0);
        }
        if (++passes > 5000) k->CwCancel = 1;  // a countdown that never ends
      } else if (begun >= 0 && ended < 0) {
        ended = now;
        k->CwCancel = 1;
      }
    };
    const std::int64_t sleeps = fp.clock.sleeps;
    send(c.beacon ? "<F7>" : "<F5>", "");
    ASSERT_GE(begun, 0);
    ASSERT_LT(passes, 5000);
    const std::int64_t length = (ended < 0 ? fp.clock.monotonicUs() : ended) - begun;
    const std::int64_t want = c.esc ? 1000000 : 3000000;
    EXPECT_GE(length, want);
    EXPECT_LT(length, want + 30000);
    // The countdown sleeps between its readings (about every 10 ms).
    EXPECT_GE(fp.clock.sleeps - sleeps, want / 12000);
    EXPECT_EQ(elements(kUnit20), c.beacon ? ".-" : ".");
    EXPECT_EQ(keying().back().first, 0);
    EXPECT_TRUE(app->main().Timer1.enabled());
    if (c.esc) {
      EXPECT_FALSE(tx.shown());
    }
  }
}

// ---- macros ----------------------------------------------------------------------

TEST_F(CwTest, MacrosPutInTheCallAndTheSerialForms) {
  struct Case {
    std::string contest, serial, cn62, message, expected;
  } cases[] = {
      {"1", "7", "", "[L0SN]", "007"},
      {"1", "7", "", "[LTSN]", "TT7"},
      {"1", "42", "", "[L0SN]", "042"},
      {"1", "42", "", "[ltsn]", "T42"},
      {"1", "123", "", "[l0sn] [LTSN]", "123 123"},
      {"1", "12A", "", "[L0SN] [SN] [LTSN]", "012A 12A T12A"},
      {"1", "7", "", "[L0SN] [SN-]", "007 00 7"},
      {"1", "7", "", "[SN-]", " 7"},
      {"1", "7", "", "[LTSN] [L0SN]", "TT007 007"},
      {"1", "7", "", "[L0SN] [LTSN]", "007 TT007"},
      {"130", "1", "5", "<L0TX> <LTTX> <TX>", "005 TT5 5"},
      {"130", "1", "0", "<L0TX> <LTTX> <TX>", "000 TTT 0"},
      {"130", "1", "045", "<L0TX> <LTTX> <TX>", "045 T45 045"},
      {"1", "", "", "<call> [SN] [L0SN] [LTSN] [SN-]", "W1AW [SN] [L0SN] [LTSN] [SN-]"},
      {"1", "1", "", "<CALL><CALL><CALL> [SN][SN][SN]", "W1AWW1AW<CALL> 11[SN]"},
  };
  for (const auto& c : cases) {
    app->st.ContestNumber = c.contest;
    m->CallSign.setText("w1aw");
    m->SerialNum.setText(c.serial);
    m->CN62.setText(c.cn62);
    k->ExpandMessageMacros(c.message);
    EXPECT_EQ(k->CwSendText, c.expected) << c.message << " / " << c.serial;
  }
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(CwTest, ASentExchangeTokenOutsideItsContestWarnsAndStays) {
  app->st.ContestNumber = "12";
  m->SerialNum.setText("3");
  k->ExpandMessageMacros("TU <TX>");
  EXPECT_EQ(k->CwSendText, "TU <TX>");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "This contest does not use the <..TX> macro");
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Remove the <..TX> keyword");
  EXPECT_EQ(fp.dialogs.boxes[0].style, plat::mb::Exclamation);
}

// ---- calibration, test and tune -----------------------------------------------------------

class CalTest : public CwTest {
 protected:
  // Records the count at the start of each trial and, given `target`,
  // scripts the clock so that trial i measures target(i) times the 1.84 s
  // the test word takes at 30 wpm.
  void script(std::function<double(int)> target = nullptr) {
    auto& tx = app->form<frmTX>();
    fp.ws.onDoEvents = [this, &tx, target] {
      const auto& c = tx.Label2.caption();
      int trial = -1;
      if (c.rfind("TX Speed", 0) == 0) trial = 0;
      if (c.rfind("Cal: ", 0) == 0) trial = std::stoi(c.substr(5));
      if (trial < 0 || trial == last) return;
      last = trial;
      counts.push_back(k->CalibrationCount);
      if (cancelAt == trial) {
        k->CwCancel = 1;
        return;
      }
      if (!target) return;
      double unit = std::floor(k->CalibrationCount / (30.0f / 1000.0f));
      fp.clock.monotonicRate = 46 * unit * kUsPerPass / (target(trial) * 1.84e6);
    };
  }
  int last = -1, cancelAt = -1;
  std::vector<long> counts;
};

TEST_F(CalTest, ARatioInsideTheBoundsAtTheFirstTrialKeepsTheCount) {
  script([](int) { return 1.0; });
  k->CwSpeed = 22;
  cw().cmdCal.click();
  EXPECT_EQ(k->CalibrationCount, 1000);
  EXPECT_EQ(counts.size(), 1u);
  EXPECT_EQ(k->CwSpeed, 22);
  EXPECT_TRUE(cw().cmdOK.enabled());
  EXPECT_FALSE(app->form<frmTX>().shown());
  EXPECT_TRUE(app->main().Timer1.enabled());
  for (auto [a, v] : fp.ports.writes) EXPECT_EQ(a, kPort + 2);
}

TEST_F(CalTest, TheWiderBoundsHoldFromTheEighthTrial) {
  script([](int i) { return i < 6 ? 2.0 : 1.05; });
  cw().cmdCal.click();
  ASSERT_EQ(counts.size(), 8u);
  EXPECT_EQ(counts[6], 15);
  EXPECT_EQ(counts[7], 14);  // trial 6 adjusted by 1.05
  EXPECT_EQ(k->CalibrationCount, 14);
  EXPECT_EQ(app->form<frmTX>().Label2.caption(), "");
}

TEST_F(CalTest, ThirteenTrialsKeepTheLastCount) {
  k->CalibrationCount = 1000000;
  script([](int) { return 2.0; });
  cw().cmdCal.click();
  ASSERT_EQ(counts.size(), 13u);
  EXPECT_NEAR(static_cast<double>(k->CalibrationCount), counts[12] / 2.0, 2);
  EXPECT_EQ(k->CwSpeed, 20);
}

TEST_F(CalTest, AMeasuredZeroMultipliesByTenAndACountNeverFallsBelowOne) {
  cancelAt = 1;
  script([](int) { return 0.0; });
  cw().cmdCal.click();
  // The single-precision 0.1 is a little above a tenth.
  EXPECT_EQ(k->CalibrationCount, 9999);

  freshLogger();
  k->CalibrationCount = 1;
  last = -1, cancelAt = 1, counts.clear();
  script([](int) { return 3.0; });
  cw().cmdCal.click();
  EXPECT_EQ(k->CalibrationCount, 1);
}

TEST_F(CalTest, TheCountFitsAClockThatRunsFastOrSlowAndPARISThenKeepsItsTime) {
  struct Case {
    double rate;
    std::size_t trials;
  } cases[] = {{1.0, 1}, {1.1, 2}, {0.9, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    freshLogger();
    last = -1, counts.clear();
    fp.clock.monotonicRate = c.rate;
    script();
    cw().cmdCal.click();
    EXPECT_EQ(counts.size(), c.trials);
    // On an accurate clock the calibrated count is the default.
    if (c.rate == 1.0) {
      EXPECT_EQ(k->CalibrationCount, 1000);
    }
    EXPECT_NEAR(static_cast<double>(k->CalibrationCount), 1000 * c.rate, 1000 * c.rate * 0.04);
    const std::int64_t t0 = fp.clock.ms;
    send("<F1>", "PARIS ");
    EXPECT_NEAR(static_cast<double>(fp.clock.ms - t0), 3000, 3000 * 0.04);
  }
}

TEST_F(CalTest, ACancelInTheFourthTrialKeepsTheCountOfTheThird) {
  cancelAt = 3;
  k->CwSpeed = 18;
  script([](int) { return 2.0; });
  cw().cmdCal.click();
  ASSERT_EQ(counts.size(), 4u);
  EXPECT_EQ(k->CalibrationCount, counts[3]);
  EXPECT_EQ(k->CwSpeed, 18);
  EXPECT_TRUE(cw().cmdOK.enabled());
  EXPECT_EQ(fp.ports.writes.back(), std::make_pair(kPort + 2, 0));
}

// Every keyed run asks once for real-time scheduling, holds it while it
// keys and gives it back at its end; a refusal changes nothing of what is
// keyed and shows nothing.
TEST_F(CwTest, EachKeyedRunHoldsRealTimeSchedulingWhileItKeys) {
  struct Run {
    const char* name;
    std::function<void()> key;
  };
  const std::vector<Run> runs = {
      {"function-key message", [&] { send("<F1>", "PARIS "); }},
      {"keyboard run",
       [&] {
         auto& kb = app->form<frmCWTX>();
         kb.show();
         kb.keyPress('E');
       }},
      {"calibration", [&] { cw().cmdCal.click(); }},
  };
  for (const auto& r : runs) {
    std::vector<std::pair<int, int>> keyed[2];
    std::vector<std::int64_t> times[2];
    for (bool grant : {true, false}) {
      SCOPED_TRACE(std::string(r.name) + (grant ? ", granted" : ", refused"));
      freshLogger();
      auto& c = fp.clock;
      c.grantRealTime = grant;
      c.realTimeRequests = 0;
      fp.dialogs.boxes.clear();
      int events = 0, eventsUnderRealTime = 0;
      // The events that run while the keying goes on.
      fp.ws.onDoEvents = [&] {
        if (fp.ports.writes.empty()) return;
        ++events;
        eventsUnderRealTime += c.realTime;
      };
      r.key();
      fp.ws.onDoEvents = nullptr;
      EXPECT_EQ(c.realTimeRequests, 1);
      EXPECT_FALSE(c.realTime);
      EXPECT_GT(events, 0);
      EXPECT_EQ(eventsUnderRealTime, grant ? events : 0);
      EXPECT_TRUE(fp.dialogs.boxes.empty());
      ASSERT_FALSE(fp.ports.writes.empty());
      keyed[grant] = fp.ports.writes;
      for (auto t : fp.ports.writeTimesUs) times[grant].push_back(t - fp.ports.writeTimesUs.front());
    }
    EXPECT_EQ(keyed[0], keyed[1]) << r.name;
    EXPECT_EQ(times[0], times[1]) << r.name;
  }
  fp.clock.grantRealTime = true;
}

TEST_F(CwTest, TheTestSendsTheOwnCallWithoutItsSuffix) {
  struct Case {
    std::string call, text;
  } cases[] = {{"K9XYZ-7", "TEST DE K9XYZ"}, {"K-9X", "TEST DE K-9X"}, {"AB_1", "TEST DE AB"},
               {"W1AW-P_3", "TEST DE W1AW"}, {"W1_A-B", "TEST DE W1"}};
  for (const auto& c : cases) {
    app->st.StationSetup[1] = c.call;
    fp.ports.writes.clear();
    cw().cmdTest.click();
    EXPECT_EQ(k->CwSendText, c.text);
    EXPECT_EQ(k->CwMessageKey, "Test");
    EXPECT_EQ(app->form<frmTX>().Label3.caption(), "Test w/VOX");
    EXPECT_EQ(fp.ports.writes.back(), std::make_pair(kPort, 0));
    EXPECT_FALSE(app->form<frmTX>().shown());
  }
  EXPECT_EQ(app->form<frmTX>().Frame3D1.caption(), "CW Test Transmission  @ 20 wpm    <Space bar> or <Esc> to cancel");
}

TEST_F(CwTest, TheTestWithTheWinKeyerShowsNoTransmitWindow) {
  app->st.KeyingPort = 7;
  fp.ws.shownForms.clear();
  cw().cmdTest.click();
  EXPECT_EQ(k->CwSendText, "TEST DE K9XYZ");
  for (auto& f : fp.ws.shownForms) EXPECT_NE(f, "frmTX");
  EXPECT_TRUE(fp.ports.writes.empty());
}

TEST_F(CwTest, TwoClicksOnTuneKeyAndRelease) {
  auto& l = cw().Label27;
  l.click();
  EXPECT_EQ(l.caption(), "TX Key-up");
  EXPECT_EQ(l.backColor(), 0x000000FFu);
  EXPECT_EQ(k->TuneKeyed, -1);
  l.click();
  EXPECT_EQ(l.caption(), "TX Tune");
  EXPECT_EQ(l.backColor(), 0x0080FF80u);
  EXPECT_EQ(l.toolTip(), " Click to key TX for tune ");
  EXPECT_EQ(k->TuneKeyed, 0);
  EXPECT_EQ(fp.ports.writes, (std::vector<std::pair<int, int>>{{kPort, kDown}, {kPort, 0}}));
}

// ---- the windows ---------------------------------------------------------------------

TEST_F(CwTest, TheKeyboardWindowsDurations) {
  auto& kb = app->form<frmCWTX>();
  kb.keyPress('E');
  EXPECT_EQ(kb.durations.unit, 50000);
  EXPECT_EQ(kb.durations.dot, 40000);
  EXPECT_EQ(kb.durations.dash, 140000);
  EXPECT_EQ(kb.durations.space, 60000);
  EXPECT_EQ(elapsed(), us(40000 + 60000 + 100000));
  k->CwSpeed = 25;
  kb.keyPress('E');
  const long exact = 1000 * 1000 / 25;
  EXPECT_EQ(kb.durations.unit, exact - 1);
  EXPECT_EQ(kb.durations.dot, static_cast<long>(std::trunc(0.8 * (exact - 1))));
}

TEST_F(CwTest, TheKeyboardWindowSendsTypedTextAndClosesOnEnter) {
  struct Case {
    std::string typed, elements;
    bool closed;
    std::string left;
  } cases[] = {{"CQ\r", "-.-." "--.-", true, "*"},   {"\r", "", true, ""},
               {"SK\r", "..." "-.-", true, "*"},      {"\\AR K", ".-.-." "-.-", false, ""},
               {"\\", "", false, ""},                 {"E;'`[]", ".", false, ""}};
  for (const auto& c : cases) {
    freshLogger();
    auto& kb = app->form<frmCWTX>();
    kb.show();
    // Everything typed arrives before the run sends its first character.
    std::size_t next = 1;
    fp.ws.onDoEvents = [&] {
      if (next < c.typed.size()) kb.keyPress(static_cast<unsigned char>(c.typed[next++]));
    };
    kb.keyPress(static_cast<unsigned char>(c.typed[0]));
    EXPECT_EQ(elements(kUnit20), c.elements) << c.typed;
    EXPECT_EQ(kb.shown(), !c.closed) << c.typed;
    if (c.closed) {
      EXPECT_EQ(keying().back().first, 0);
    }
    EXPECT_EQ(k->CwSendText, c.left) << c.typed;
    EXPECT_FALSE(kb.sending);
  }
}

TEST_F(CwTest, BackspaceRemovesOnlyAboveTwoCharacters) {
  auto& kb = app->form<frmCWTX>();
  kb.sending = true;  // a run is busy: the key presses only fill the buffer
  for (char c : std::string("AB\b")) kb.keyPress(c);
  EXPECT_EQ(k->CwSendText, "AB\b");
  kb.keyPress('\b');
  EXPECT_EQ(k->CwSendText, "AB");
}

TEST_F(CwTest, SpeedKeysOfBothWindows) {
  auto& kb = app->form<frmCWTX>();
  auto& tx = app->form<frmTX>();
  cw().Label15.setCaption("22");
  struct Case {
    plat::Form* f;
    int start, key, expected;
  } cases[] = {{&kb, 5, 40, 5}, {&tx, 5, 40, 5}, {&kb, 60, 38, 61}, {&tx, 60, 38, 60}, {&tx, 30, 27, 22}};
  for (const auto& c : cases) {
    k->CwSpeed = c.start;
    int key = c.key;
    c.f->KeyDown(key, 0);
    EXPECT_EQ(k->CwSpeed, c.expected) << c.f->name() << " " << c.key;
  }
  EXPECT_EQ(kb.Frame3D1.caption(), "Keyboard CW Transmit @ 61 wpm     { Enter when done }");
  k->CwSpeed = 30;
  for (int key : {32, 13}) {
    k->CwCancel = 0;
    tx.KeyPress(key);
    EXPECT_EQ(k->CwCancel, 1);
    EXPECT_EQ(k->CwSpeed, 30);
  }
}

TEST_F(CwTest, WithTheWinKeyerEveryKeyGoesOutAtOnce) {
  app->st.KeyingPort = 7;
  auto& kb = app->form<frmCWTX>();
  kb.keyPress('e');
  EXPECT_EQ(k->CwSendText, "E");
  kb.keyPress(8);
  EXPECT_EQ(k->CwSendText, "\b");
  EXPECT_TRUE(fp.ports.writes.empty());
}

TEST_F(CwTest, ShowCWTXCaptionWritesBothWindows) {
  k->CwSpeed = 28;
  k->ShowCWTXCaption();
  EXPECT_EQ(app->form<frmTX>().Frame3D1.caption(), "CW Transmit @ 28 wpm      <Space bar> <Enter> or <Esc> to cancel");
  EXPECT_EQ(app->form<frmCWTX>().Frame3D1.caption(), "Keyboard CW Transmit @ 28 wpm     <Enter> <Ctrl> or <F8> when done");
  EXPECT_EQ(app->form<frmCWTX>().caption(), "Tovrik   CW Transmit");
  auto& tx = app->form<frmTX>();
  EXPECT_EQ(tx.left(), (fp.ws.screenWidth() - tx.width()) / 2);
  EXPECT_EQ(tx.top(), (fp.ws.screenHeight() - tx.height()) / 2 + 1200);
}

}  // namespace
}  // namespace tov::testing
