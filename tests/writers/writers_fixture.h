// What the writer tests share: the folder of their fixtures and golden
// files, log and "QSO: " lines built by plain column padding, the "QSO: "
// lines of a written file, and writers whose output file fails part-way.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/writers/writers.h"
#include "support/file_text.h"
#include "tovrik_paths.h"

namespace tov::testing {

inline const std::filesystem::path kWritersDir = std::filesystem::path(TOVRIK_TEST_DIR) / "writers";

using Cols = std::vector<std::pair<int, std::string>>;

// Texts at their columns, each padded to with blanks.
inline std::string at(const Cols& items, std::string s = {}) {
  for (const auto& [col, text] : items) {
    if (s.size() < static_cast<std::size_t>(col - 1)) s.resize(static_cast<std::size_t>(col - 1), ' ');
    s += text;
  }
  return s;
}

// A QSO at 1200 on 5 December 2026 with `call` (on 20 m unless `band` says
// otherwise), and further fields.
inline std::string logLine(const std::string& mode, const std::string& call, const Cols& more,
                           const std::string& band = "20m") {
  Cols c{{1, band}, {7, mode}, {11, "12-05-26"}, {21, "1200"}, {27, call}};
  c.insert(c.end(), more.begin(), more.end());
  return at(c);
}

// The expected "QSO: " line of such a QSO: the common columns of `own` and
// the items.
inline std::string qsoLineOf(const std::string& mode, const Cols& items, const std::string& own,
                             const std::string& freq) {
  // A three-letter mode is kept apart from the date, which moves the time
  // and the call on by one column each.
  if (mode.size() == 3 && mode[2] != ' ')
    return at(items, at({{1, "QSO: "}, {6, freq}, {12, mode}, {16, "2026-12-05"}, {27, "1200"}, {32, own}}));
  return at(items, at({{1, "QSO: "}, {6, freq}, {12, mode}, {15, "2026-12-05"}, {26, "1200"}, {31, own}}));
}

// Log line 2 of a contest log: the date, the own call from column 18 and the
// contest number from column 33.
inline std::string secondLogLine(const std::string& ownCall, const std::string& cn) {
  std::string l2 = "12-15-2026       " + ownCall;
  l2.resize(17 + 15, ' ');
  return l2 + cn;
}

// The "QSO: " lines of a written file, in order.
inline std::vector<std::string> qsoLinesOf(const std::string& file) {
  std::vector<std::string> out;
  for (const std::string& l : crlfLines(file))
    if (l.rfind("QSO: ", 0) == 0) out.push_back(l);
  return out;
}

// Writers whose output sink throws "disk full" at the first write `failsAt`
// holds for (given the bytes and the count of writes so far, this one
// included); the writes before it reach the file's sink.
class FailingWriters : public writers::Writers {
 public:
  using FailsAt = std::function<bool(std::string_view bytes, int write)>;
  FailingWriters(App& a, FailsAt failsAt) : Writers(a), failsAt_(std::move(failsAt)) {}
  std::unique_ptr<writers::Sink> openSink(const std::filesystem::path& temp) override {
    pointerAtOpen = app.main().mousePointer();
    return std::make_unique<Failing>(Writers::openSink(temp), failsAt_);
  }
  void finishSink(writers::Sink& s) override { Writers::finishSink(*static_cast<Failing&>(s).inner); }
  // The main window's pointer when the file was opened.
  plat::Form::Pointer pointerAtOpen = plat::Form::Pointer::Default;

 private:
  struct Failing : writers::Sink {
    Failing(std::unique_ptr<writers::Sink> s, const FailsAt& f) : inner(std::move(s)), failsAt(f) {}
    void write(std::string_view b) override {
      if (failsAt(b, ++writes)) throw std::runtime_error("disk full");
      inner->write(b);
    }
    std::unique_ptr<writers::Sink> inner;
    FailsAt failsAt;
    int writes = 0;
  };
  FailsAt failsAt_;
};

}  // namespace tov::testing
