// The timing of the soft-keyed Morse sender and of the keyboard CW window's
// run against the lengths their rules give, and against PARIS timing.
// After a calibration, "PARIS " is sent ten times at 15, 20, 30 and 40 wpm
// (weight 1, speed constant 1000) over the time-stamping port fake: on the
// virtual clock (the fake waiter) and on the real clock (the real waiter,
// monotonic stamps; the window system stays the offscreen fake).
//
// Counters per speed: the key-down lengths of dots and dashes and the key-up
// lengths inside a character, between letters and between words, in PARIS
// units (1200/W ms); paris_s, the time of one "PARIS " against paris_ideal_s
// (60/W s); within_pct, the share of lengths within 2 % or 0.5 ms (the
// larger) of the rules' length, and max_err_ms, the largest deviation.
// Goals: on the virtual clock every length exact (max_err_ms 0); on the real
// clock, idle machine, within_pct of 99 or more and max_err_ms below 5.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>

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

struct Bench {
  explicit Bench(bool real)
      : platform(fp.dialogs, real ? static_cast<plat::Clock&>(sysClock) : fp.clock, fp.settings, fp.system,
                 fp.printer, fp.serial, fp.ports, fp.sound, fp.ws),
        dir(tov::testing::freshFolder("tov_morsebench_")),
        app(std::make_unique<App>(platform, dir)) {
    fp.ports.clock = &platform.clock;
    app->form<CWSetup>();
    k = &app->mod<keyers::Keyers>();
    k->InitMorseTable();
    k->CwWeight = 1.0f;
    k->SpeedConstant = 1000;
    k->CalibrationCount = 1000;
    k->KeyDownByte = 1;
    k->KeyUpByte = 2;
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
  plat::os::SystemClock sysClock;
  plat::Platform platform;
  std::filesystem::path dir;
  std::unique_ptr<App> app;
  keyers::Keyers* k = nullptr;
};

// The lengths the rules give, in passes (= microseconds).
struct Rules {
  double dot, dash, inside, letter, word;
};

Rules senderRules(const keyers::Keyers& k, int w) {
  double u = k.CalibrationCount / (static_cast<double>(w) / k.SpeedConstant);
  double dot = std::floor(u * (static_cast<double>(k.CwWeight) - 0.22));
  double sp = std::nearbyint(2 * u - dot);
  return {dot, std::nearbyint(dot + 2 * u), sp, sp + std::nearbyint(3 * u),
          sp + std::nearbyint(3 * u) + std::nearbyint(4 * u)};
}

Rules keyboardRules(const keyers::Keyers& k, int w) {
  float s = static_cast<float>(w) / static_cast<float>(k.SpeedConstant);
  double u = std::trunc(k.CalibrationCount / static_cast<double>(s));
  double dot = std::trunc((static_cast<double>(k.CwWeight) - 0.2) * u);
  double sp = 2 * u - dot;
  return {dot, 2 * u + dot, sp, sp + 3 * u, sp + 7 * u};
}

void measure(benchmark::State& state, Bench& b, int w, const Rules& r, std::int64_t startUs) {
  auto& writes = b.fp.ports.writes;
  auto& times = b.fp.ports.writeTimesUs;
  std::map<std::string, std::pair<double, int>> sums;  // PARIS units
  int total = 0, within = 0;
  double maxErr = 0;
  const double parisUnitUs = 1200.0 / w * 1000.0;
  for (std::size_t i = 0; i + 1 < writes.size(); ++i) {
    double len = static_cast<double>(times[i + 1] - times[i]);
    std::string kind;
    double want = 0;
    if (writes[i].second == 1) {
      bool dot = std::fabs(len - r.dot) < std::fabs(len - r.dash);
      kind = dot ? "dot" : "dash";
      want = dot ? r.dot : r.dash;
    } else {
      const std::pair<const char*, double> c[] = {{"gap_in", r.inside}, {"gap_letter", r.letter}, {"gap_word", r.word}};
      auto best = *std::min_element(std::begin(c), std::end(c), [&](auto& a, auto& bb) {
        return std::fabs(len - a.second) < std::fabs(len - bb.second);
      });
      kind = best.first;
      want = best.second;
    }
    sums[kind].first += len / parisUnitUs;
    sums[kind].second += 1;
    double err = std::fabs(len - want);
    maxErr = std::max(maxErr, err);
    ++total;
    if (err <= std::max(0.02 * want, 500.0)) ++within;
  }
  for (auto& [kind, s] : sums) state.counters[kind + "_units"] = s.first / s.second;
  (void)startUs;
  state.counters["paris_s"] = static_cast<double>(times[times.size() - 2] - times.front()) / 10.0 / 1e6;
  state.counters["paris_ideal_s"] = 60.0 / w;
  state.counters["within_pct"] = total ? 100.0 * within / total : 0;
  state.counters["max_err_ms"] = maxErr / 1000.0;
  state.counters["dot_vs_paris"] = r.dot / parisUnitUs;
}

std::string paris10() {
  std::string s;
  for (int i = 0; i < 10; ++i) s += "PARIS ";
  return s;
}

long calibrated(bool real) {
  static std::map<bool, long> counts;
  if (!counts.count(real)) {
    Bench b(real);
    b.k->CwSpeed = 20;
    b.k->CalibrateSpeed();
    counts[real] = b.k->CalibrationCount;
  }
  return counts[real];
}

void BM_MorseSender(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0));
  const bool real = state.range(1) != 0;
  const long count = calibrated(real);
  for (auto _ : state) {
    Bench b(real);
    b.k->CalibrationCount = count;
    b.k->CwSpeed = w;
    b.k->CwMessageKey = "<F1>";
    b.fp.ports.writes.clear();
    b.fp.ports.writeTimesUs.clear();
    std::int64_t start = b.platform.clock.monotonicUs();
    b.k->SendCWMessage(paris10() + "E");  // the last word space ends at the E
    state.PauseTiming();
    measure(state, b, w, senderRules(*b.k, w), start);
    state.counters["count"] = static_cast<double>(count);
    state.ResumeTiming();
  }
}

void BM_KeyboardRun(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0));
  const bool real = state.range(1) != 0;
  const long count = calibrated(real);
  for (auto _ : state) {
    Bench b(real);
    b.k->CalibrationCount = count;
    b.k->CwSpeed = w;
    auto& kb = b.app->form<frmCWTX>();
    kb.show();
    b.k->CwSendText = paris10();
    b.fp.ports.writes.clear();
    b.fp.ports.writeTimesUs.clear();
    std::int64_t start = b.platform.clock.monotonicUs();
    kb.keyPress('E');
    state.PauseTiming();
    measure(state, b, w, keyboardRules(*b.k, w), start);
    state.counters["count"] = static_cast<double>(count);
    state.ResumeTiming();
  }
}

void speeds(benchmark::internal::Benchmark* b) {
  for (int real : {0, 1})
    for (int w : {15, 20, 30, 40}) b->Args({w, real});
  b->ArgNames({"wpm", "real"})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_MorseSender)->Apply(speeds);
BENCHMARK(BM_KeyboardRun)->Apply(speeds);

}  // namespace
