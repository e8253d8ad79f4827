// The PA QSO Party (contest 06) multiplier test, at save and in the editor.
#include <array>
#include <string_view>

#include "logger/checks/access.h"
#include "logger/checks/checks.h"
#include "logger/checks/list_files.h"
#include "logger/checks/paqp.h"
#include "platform/text.h"

namespace tov::checks {

using namespace tov::text;

namespace {

// The Canadian lines of the list, recognised by their beginning; what
// follows the "=" is the form an operator may type for the province.
constexpr std::array<std::string_view, 13> kCanadianKeys = {"AB =VE6", "BC =VE7", "NU =VY0", "MB =VE4", "NB =VE9",
                                                            "NS =VE1", "NT =VE8", "NL =NF",  "ON =VE3", "PE =PEI",
                                                            "QC =VE2", "SK =VE5", "YT =YUK"};

bool startsWith(std::string_view s, std::string_view head) {
  return s.size() >= head.size() && s.compare(0, head.size(), head) == 0;
}

// E and its alternate form A from the first multiplier line (ending in "*")
// that matches either way; both stay as they are when none does.
void alternateForms(const std::vector<std::string>& lines, std::string& E, std::string& A) {
  for (const std::string& line : lines) {
    if (line.empty() || line.back() != '*') continue;
    if (line.size() >= 2 && line.compare(0, 2, E) == 0 && E.size() == 2) {
      // The alternate in columns 5-7; a two-character one ("NF") is
      // followed by a blank, which is not part of it.
      A = trim(logline::col(line, 5, 3));
      return;
    }
    for (std::string_view key : kCanadianKeys) {
      if (!startsWith(line, key)) continue;
      if (key.substr(4) == E) {
        E = line.substr(0, 2);
        A = std::string(key.substr(4));
        return;
      }
      break;
    }
  }
}

bool endsInDX(const std::string& line) {
  return line.size() >= 2 && ucase(std::string_view(line).substr(line.size() - 2)) == "DX";
}

}  // namespace

std::string paqpCode(const std::vector<std::string>& list, const std::string& exchange) {
  std::string E = exchange, A = E;
  alternateForms(list, E, A);
  return E;
}

void Checks::CheckPAQPMult() {
  State& st = app.st;
  MainForm& m = acc::boxes(app);
  std::string E = m.Exchange.text(), A = E;
  const auto list = lists().lines(kPAQPList);

  if (st.StationSetup[kStationState] != "PA") {
    // Outside Pennsylvania a listed exchange is a station outside the state:
    // no points and no multiplier.
    for (const std::string& line : *list) {
      if (line.size() >= E.size() && line.compare(0, E.size(), E) == 0) {
        m.Points.setText("0");
        return;
      }
    }
  }
  alternateForms(*list, E, A);

  const bool dx = acc::callPrefix(app) == "DX";
  int D = 0;
  const int last = std::min(st.LastLogLine, kMaxLogLines);
  for (int i = 3; i <= last; ++i) {
    const std::string& line = st.LogLines[i];
    if (endsInDX(line)) ++D;
    const bool hit = (dx && D >= 1) || [&] {
      const std::string x = acc::cols(line, 58, 64);
      return x == E || x == A;
    }();
    if (hit) {
      st.NewMultText.clear();
      return;
    }
  }
  ++st.BandMults[0];
  st.NewMultText = std::to_string(st.BandMults[0]);
}

void Checks::CheckPAQPMultEdit(int lineIndex, const std::string& exchange) {
  State& st = app.st;
  std::string E = exchange, A = E;
  const auto list = lists().lines(kPAQPList);
  alternateForms(*list, E, A);

  int D = 0;
  const int last = std::min(st.LastLogLine, kMaxLogLines);
  for (int i = 3; i <= last; ++i) {
    const std::string& line = st.LogLines[i];
    if (endsInDX(line)) ++D;
    const std::string x = acc::cols(line, 58, 64);
    if (D > 1 || x == E || x == A) {
      // Not new: the multiplier field of the edited line is blanked (only
      // the columns the line has; the line is not lengthened).
      if (lineIndex >= 0 && lineIndex <= kMaxLogLines) {
        std::string& edited = st.LogLines[lineIndex];
        for (std::size_t c = 64; c < 71 && c < edited.size(); ++c) edited[c] = ' ';
      }
      return;
    }
  }
  ++st.BandMults[0];
  st.NewMultText = std::to_string(st.BandMults[0]);
}

}  // namespace tov::checks
