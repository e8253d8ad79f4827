// Modules a test installs in a logger (App::install) in place of the real
// ones, to see or steer what a procedure calls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "logger/core/app.h"
#include "logger/lookup/placement.h"
#include "logger/scoring/scoring.h"

namespace tov::testing {

// A placement chain that runs the test's function instead of the contest
// rules.
struct TestPlacement : lookup::Placement {
  TestPlacement(App& a, std::function<void(const lookup::DXMatch&)> f) : Placement(a), run(std::move(f)) {}
  void Run(const lookup::DXMatch& m) override { run(m); }
  std::function<void(const lookup::DXMatch&)> run;
};
inline TestPlacement& installPlacement(App& app, std::function<void(const lookup::DXMatch&)> f) {
  return static_cast<TestPlacement&>(
      app.install<lookup::Placement>(std::make_unique<TestPlacement>(app, std::move(f))));
}

// A scoring module whose per-call points run the test's function.
struct TestScoring : scoring::Scoring {
  TestScoring(App& a, std::function<void(const std::string&)> f) : Scoring(a), points(std::move(f)) {}
  void GetQSOPoints(const std::string& call) override { points(call); }
  std::function<void(const std::string&)> points;
};
inline TestScoring& installScoring(App& app, std::function<void(const std::string&)> f) {
  return static_cast<TestScoring&>(app.install<scoring::Scoring>(std::make_unique<TestScoring>(app, std::move(f))));
}

}  // namespace tov::testing
