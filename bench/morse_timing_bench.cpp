// The timing of the soft-keyed Morse sender and of the keyboard CW window's
// run against their planned lengths and against PARIS timing, and the
// processor time of the repeat pause.
//
// BM_MorseSender and BM_KeyboardRun send "PARIS PARIS" kReps times at 20, 30
// and 40 wpm (weight 1, default count and speed constant 1000) over the
// time-stamping port fake: on the virtual clock (real=0) and on the real
// clock (real=1; the window system stays the offscreen fake). On the real
// clock each speed runs four ways: on the machine as it is (busy=0) or with
// every core kept busy by the benchmark's own spinning threads, one per core,
// started before the sends and stopped after them (busy=1); with the keying
// thread's real-time priority as the system grants it (rt=1) or with the
// request refused (rt=0). Counters:
// - dot_units .. gap_word_units: the mean key-down lengths of dots and
//   dashes and the key-up lengths inside a character, between letters and
//   between words, in PARIS units (1200 / W ms);
// - within_pct: the share of lengths within 2 % or 0.5 ms (the larger) of
//   the planned length; max_err_ms: the largest deviation;
// - word_s: the time from the first P to the second, against word_ideal_s
//   (60 / W s);
// - rt_granted: 1 when the real-time priority was granted (real clock);
//   load_1min: the system's one-minute load average at the end of the run.
// Goals: on the virtual clock every length as planned; on the real clock,
// idle machine, within_pct of 99 or more at 40 wpm and max_err_ms below 2;
// with every core busy and the priority granted, within_pct of 99 or more
// at 40 wpm. (The priority needs CAP_SYS_NICE or a real-time priority limit
// of at least 1; without either rt=1 reports rt_granted 0.)
//
// BM_Calibration runs the calibration on the real clock and reports the
// count it settles on (1000 on an accurate clock) and the trials it took.
//
// BM_RepeatPauseCpu: the processor time spent by a 10-second repeat pause on
// the real clock, in per cent of one core (goal: below 5).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <thread>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/state.h"
#include "logger/keyers/cw_forms.h"
#include "logger/keyers/keyer_forms.h"
#include "logger/keyers/keyers.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/fake.h"
#include "platform/linux/linux.h"
#include "tests/support/fresh_logger.h"

using namespace tov;

namespace {

constexpr int kPort = 0x378;
constexpr int kDown = 1, kUp = 2;
constexpr int kReps = 4;
constexpr double kUsPerPass = 1.2;

// The real clock, with its real-time request granted as the system grants it
// or refused; it remembers whether a request was granted.
class RealClock : public plat::Clock {
 public:
  plat::DateTime localNow() override { return c.localNow(); }
  plat::DateTime utcNow() override { return c.utcNow(); }
  std::int64_t monotonicMs() override { return c.monotonicMs(); }
  std::int64_t monotonicUs() override { return c.monotonicUs(); }
  void sleepUs(std::int64_t us) override { c.sleepUs(us); }
  void waitUntilUs(std::int64_t deadline) override { c.waitUntilUs(deadline); }
  bool beginRealTime() override {
    if (!allow) return false;
    const bool ok = c.beginRealTime();
    granted = granted || ok;
    return ok;
  }
  void endRealTime() override { c.endRealTime(); }
  plat::os::SystemClock c;
  bool allow = true;
  bool granted = false;
};

// One spinning thread per core while it lives, each for at most kMostBusy.
class BusyCores {
 public:
  static constexpr auto kMostBusy = std::chrono::seconds(120);
  explicit BusyCores(bool on) {
    if (!on) return;
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    const auto end = std::chrono::steady_clock::now() + kMostBusy;
    for (unsigned i = 0; i < n; ++i)
      threads_.emplace_back([this, end] {
        volatile std::uint64_t spin = 0;
        while (!stop_.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < end)
          for (int j = 0; j < 10000; ++j) spin = spin + 1;
      });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // all of them running
  }
  ~BusyCores() {
    stop_ = true;
    for (auto& t : threads_) t.join();
  }
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

double loadAverage() {
  std::ifstream in("/proc/loadavg");
  double one = 0;
  in >> one;
  return one;
}

struct Bench {
  explicit Bench(bool real, bool realTime = true)
      : platform(fp.dialogs, real ? static_cast<plat::Clock&>(sysClock) : fp.clock, fp.settings, fp.system,
                 fp.printer, fp.serial, fp.ports, fp.sound, fp.ws),
        dir(tov::testing::freshFolder("tov_morsebench_")),
        app(std::make_unique<App>(platform, dir)) {
    fp.ports.clock = &platform.clock;
    sysClock.allow = realTime;
    app->form<CWSetup>();
    k = &app->mod<keyers::Keyers>();
    k->InitMorseTable();
    k->CwWeight = 1.0f;
    k->SpeedConstant = 1000;
    k->CalibrationCount = 1000;
    k->KeyDownByte = kDown;
    k->KeyUpByte = kUp;
    k->CwPttOn = 0;
    app->st.KeyingPort = 1;
    app->st.KeyPortAddress = kPort;
  }
  ~Bench() {
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  plat::fake::FakePlatform fp;
  RealClock sysClock;
  plat::Platform platform;
  std::filesystem::path dir;
  std::unique_ptr<App> app;
  keyers::Keyers* k = nullptr;
};

// The element timing of the rules, in passes.
struct Rules {
  double unit, dot, dash, space;
};

Rules senderRules(const keyers::Keyers& k, int w) {
  double u = k.CalibrationCount / (static_cast<double>(w) / k.SpeedConstant);
  double dot = std::floor(u * (static_cast<double>(k.CwWeight) - 0.22));
  return {u, dot, dot + 2 * u, 2 * u - dot};
}

Rules keyboardRules(const keyers::Keyers& k, int w) {
  float s = static_cast<float>(w) / static_cast<float>(k.SpeedConstant);
  double u = std::trunc(k.CalibrationCount / static_cast<double>(s));
  double dot = std::trunc((static_cast<double>(k.CwWeight) - 0.2) * u);
  return {u, dot, 2 * u + dot, 2 * u - dot};
}

// One planned length between two key writes, in microseconds.
struct Planned {
  const char* kind;
  double us;
};

// The planned lengths of `text`, write after write: each element's key-down
// and key-up, the last key-up of a letter widened by the rest of the letter
// space (2 units) and, before a blank, by the 4 units more of a word space.
std::vector<Planned> plan(const keyers::Keyers& k, const std::string& text, const Rules& r) {
  std::vector<Planned> v;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') {
      v.back().kind = "gap_word";
      v.back().us += 4 * r.unit * kUsPerPass;
      continue;
    }
    for (char e : k.MorseTable[static_cast<unsigned char>(text[i]) - 32]) {
      v.push_back({e == '.' ? "dot" : "dash", (e == '.' ? r.dot : r.dash) * kUsPerPass});
      v.push_back({"gap_in", r.space * kUsPerPass});
    }
    v.back().kind = "gap_letter";
    v.back().us += 2 * r.unit * kUsPerPass;
  }
  return v;
}

struct Tally {
  std::map<std::string, std::pair<double, int>> sums;  // PARIS units
  int total = 0, within = 0;
  double maxErrUs = 0, wordUs = 0;
  int words = 0;
};

// Adds one send of `text` to the tally: the stamped writes against the plan.
void tally(Tally& t, Bench& b, const std::string& text, const Rules& r, int w) {
  const auto& writes = b.fp.ports.writes;
  const auto& times = b.fp.ports.writeTimesUs;
  const auto want = plan(*b.k, text, r);
  const double parisUnitUs = 1200.0 / w * 1000.0;
  // The last planned key-up ends with the send, after the last write.
  for (std::size_t i = 0; i + 1 < writes.size() && i + 1 < want.size(); ++i) {
    const double len = static_cast<double>(times[i + 1] - times[i]);
    auto& s = t.sums[want[i].kind];
    s.first += len / parisUnitUs;
    s.second += 1;
    const double err = std::fabs(len - want[i].us);
    t.maxErrUs = std::max(t.maxErrUs, err);
    ++t.total;
    if (err <= std::max(0.02 * want[i].us, 500.0)) ++t.within;
  }
  // From the first key-down of the first word to that of the second.
  const std::size_t second = text.find(' ');
  std::size_t downs = 0;
  for (std::size_t i = 0; i < second; ++i) downs += b.k->MorseTable[static_cast<unsigned char>(text[i]) - 32].size();
  if (2 * downs < times.size()) {
    t.wordUs += static_cast<double>(times[2 * downs] - times[0]);
    ++t.words;
  }
}

void report(benchmark::State& state, const Tally& t, int w, bool granted) {
  for (auto& [kind, s] : t.sums) state.counters[kind + "_units"] = s.first / s.second;
  state.counters["within_pct"] = t.total ? 100.0 * t.within / t.total : 0;
  state.counters["max_err_ms"] = t.maxErrUs / 1000.0;
  state.counters["word_s"] = t.words ? t.wordUs / t.words / 1e6 : 0;
  state.counters["word_ideal_s"] = 60.0 / w;
  state.counters["lengths"] = t.total;
  state.counters["rt_granted"] = granted ? 1 : 0;
  state.counters["load_1min"] = loadAverage();
}

const std::string kText = "PARIS PARIS";

void BM_MorseSender(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0));
  const bool real = state.range(1) != 0;
  for (auto _ : state) {
    Tally t;
    bool granted = false;
    BusyCores busy(state.range(2) != 0);
    for (int rep = 0; rep < kReps; ++rep) {
      Bench b(real, state.range(3) != 0);
      b.k->CwSpeed = w;
      b.k->CwMessageKey = "<F1>";
      b.fp.ports.writes.clear();
      b.fp.ports.writeTimesUs.clear();
      b.k->SendCWMessage(kText);
      state.PauseTiming();
      tally(t, b, kText, senderRules(*b.k, w), w);
      granted = granted || b.sysClock.granted;
      state.ResumeTiming();
    }
    report(state, t, w, granted);
  }
}

void BM_KeyboardRun(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0));
  const bool real = state.range(1) != 0;
  for (auto _ : state) {
    Tally t;
    bool granted = false;
    BusyCores busy(state.range(2) != 0);
    for (int rep = 0; rep < kReps; ++rep) {
      Bench b(real, state.range(3) != 0);
      b.k->CwSpeed = w;
      auto& kb = b.app->form<frmCWTX>();
      kb.show();
      b.k->CwSendText.clear();
      b.fp.ports.writes.clear();
      b.fp.ports.writeTimesUs.clear();
      // The rest of the text is typed while the first key's run starts.
      std::size_t next = 1;
      b.fp.ws.onDoEvents = [&] {
        if (next < kText.size()) kb.keyPress(static_cast<unsigned char>(kText[next++]));
      };
      kb.keyPress(static_cast<unsigned char>(kText[0]));
      state.PauseTiming();
      tally(t, b, kText, keyboardRules(*b.k, w), w);
      granted = granted || b.sysClock.granted;
      state.ResumeTiming();
    }
    report(state, t, w, granted);
  }
}

void speeds(benchmark::internal::Benchmark* b) {
  for (int w : {20, 30, 40}) b->Args({w, 0, 0, 0});
  for (int busy : {0, 1})
    for (int rt : {0, 1})
      for (int w : {20, 30, 40}) b->Args({w, 1, busy, rt});
  b->ArgNames({"wpm", "real", "busy", "rt"})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_MorseSender)->Apply(speeds);
BENCHMARK(BM_KeyboardRun)->Apply(speeds);

void BM_Calibration(benchmark::State& state) {
  for (auto _ : state) {
    Bench b(true);
    b.k->CwSpeed = 20;
    int trials = 0;
    auto& tx = b.app->form<frmTX>();
    std::string last;
    b.fp.ws.onDoEvents = [&] {
      const auto& c = tx.Label2.caption();
      if ((c.rfind("TX Speed", 0) == 0 || c.rfind("Cal: ", 0) == 0) && c != last) {
        last = c;
        ++trials;
      }
    };
    b.k->CalibrateSpeed();
    state.counters["count"] = static_cast<double>(b.k->CalibrationCount);
    state.counters["trials"] = trials;
  }
}
BENCHMARK(BM_Calibration)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

double threadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

void BM_RepeatPauseCpu(benchmark::State& state) {
  for (auto _ : state) {
    Bench b(true);
    b.k->CwSpeed = 40;
    b.k->CwMessageF5 = "E";
    b.k->RepeatOn = 1;
    b.k->RepeatDelaySeconds = 10;
    b.k->CwMessageKey = "<F5>";
    auto& tx = b.app->form<frmTX>();
    double cpu0 = -1, wall0 = 0, cpu = 0, wall = 0;
    b.fp.ws.onDoEvents = [&] {
      const bool pausing = tx.Frame3D1.caption().rfind("Pause in", 0) == 0;
      if (pausing && cpu0 < 0) {
        cpu0 = threadCpuSeconds();
        wall0 = b.sysClock.monotonicUs() / 1e6;
      } else if (!pausing && cpu0 >= 0 && wall == 0) {
        cpu = threadCpuSeconds() - cpu0;
        wall = b.sysClock.monotonicUs() / 1e6 - wall0;
        b.k->CwCancel = 1;
      }
    };
    b.k->SendCWMessage("");
    state.counters["pause_s"] = wall;
    state.counters["cpu_pct"] = wall > 0 ? 100.0 * cpu / wall : 0;
  }
}
BENCHMARK(BM_RepeatPauseCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
