// QSOs of a CQ World-Wide DX log typed ahead: the keys of each whole QSO (the
// call, Enter, the zone, Enter, Enter past the DX box, Enter on the save
// button) in one burst, the next call straight after, and what each QSO's
// line must hold once every key has been handled.
#pragma once

#include <string>
#include <vector>

#include "logger/contests/driver.h"
#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {

struct AheadQso {
  std::string call;
  std::string zone;
  std::string keys() const { return call + "\r" + zone + "\r\r\r"; }
};

// `n` QSOs with different calls of several countries, each with a zone that
// is not the one the look-up puts in the box, so that a zone kept from the
// look-up shows as a lost key.
inline std::vector<AheadQso> aheadQsos(int n) {
  static const char* const prefixes[] = {"G3", "DL1", "F5", "OK1", "SP9", "EA3", "ON4", "I2", "HA5", "YU1"};
  std::vector<AheadQso> out;
  for (int i = 0; i < n; ++i) {
    std::string call = prefixes[i % 10];
    call += static_cast<char>('A' + (i / 100) % 26);
    call += static_cast<char>('A' + (i / 10) % 10);
    call += static_cast<char>('A' + i % 10 + 10);
    out.push_back({call, i % 2 ? "16" : "33"});
  }
  return out;
}

// A new log of contest `cn` for `own`, named `name` before the first QSO
// (with its safety and back-up copies beside it), the clock filling the
// time and the date, as an operator starts one; false when the catalogue's
// entry does not set the contest.
inline bool newNamedLog(App& app, const std::string& cn, const OwnStation& own, const std::string& name) {
  setOwnStation(app, own);
  app.st.StationSetup[19] = "OFF";
  app.st.ContestName = contestKey(cn);
  app.mod<contests::Driver>().ContNum(2026);
  if (app.st.ContestNumber != cn) return false;
  app.st.LogFileName = name + ".log";
  app.st.Bu1FileName = name + ".bu1";
  app.st.BakFileName = name + ".bak";
  app.main().RealTime.setValue(1);  // the clock fills the time and the date
  return true;
}

// A new CQ World-Wide DX log named before the first QSO, as an operator
// starts one; false when the catalogue's entry does not set the contest.
inline bool newAheadLog(App& app) { return newNamedLog(app, "15", kOwnDL, "ahead"); }

// The call and the zone a saved line holds, as "CALL ZONE".
inline std::string callAndZone(const std::string& line) {
  auto word = [&](std::size_t from, std::size_t n) {
    std::string s = line.size() > from ? line.substr(from, n) : "";
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  };
  return word(26, 13) + " " + word(56, 4);
}

}  // namespace tov::testing
