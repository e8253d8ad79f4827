// Every contest's Cabrillo file over every digital mode its Mode list
// offers: one QSO a mode typed on the entry line, the file written as the
// operator writes it, and the mode code of each QSO line read back.
//
// Cabrillo 3.0 has two codes for the digital modes: RY for RTTY and DG for
// every other digital mode. A sponsor may take its own code for a family of
// modes (every digital QSO as RY, PSK as PS, ...); the rows below are those
// codes. Whatever the code, a mode stands on the file as its family does: a
// PSK31 or PSK63 QSO as a PSK QSO, a Hellschreiber, Olivia or MFSK QSO as a
// QSO of the logger's general digital mode (DIG). A file whose codes are all
// the format's own is read by the independent reader.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/cabrillo_reader.h"
#include "support/real_logs.h"

namespace tov::testing {
namespace {

// The families of the Mode lists' digital items, as the modes are: RTTY
// alone, the PSK modes at their speeds, and the other digital modes.
constexpr const char* kPskModes = "PSK P31 P63 B31 Q31 B63 Q63 B12";
// The items of the Mode lists that are no digital mode: the voice modes,
// CW, image and satellite QSOs.
constexpr const char* kNotDigital = "CW PH SSB AM FM ATV STV SAT SA TV";

std::string familyOf(const std::string& mode) {
  if (mode == "RTY") return "RTY";
  return listHolds(kPskModes, mode) ? "PSK" : "DIG";
}

// A sponsor's codes for the families ("" keeps the format's: RY for RTTY,
// DG for the others), and its codes of single modes.
struct SponsorCodes {
  const char* contests;
  const char* rtty;
  const char* psk;
  const char* digital;
  std::map<std::string, std::string> modes;
  const char* why;
};

// A contest of no row takes the format's codes: the EU PSK DX file (of the
// 3.0 format, its rules naming no code) and Field Day among them.
const std::vector<SponsorCodes> kSponsorCodes = {
    {"18 23 32 76 111 169 186 188 193 201 214 235 238 240 241 242 243 244 247 248 250 251 262 270",
     "RY", "RY", "RY", {},
     "every digital QSO as RY: South Carolina counts RTTY and PSK as one digital mode written RY "
     "(http://scqso.com/rules/, 4.3); the RTTY contests' one code; the parties' digital mode"},
    {"215 268", "RY", "RY", "RY", {},
     "the PSK63 contests' files of the older format, whose one digital code is RY: the EPC PSK63 party "
     "asks RY (http://lists.contesting.com/pipermail/na-user/2006-September/002881.html)"},
    {"34 42 122 149 199 205 208 222 223 257 260 267", "CW", "CW", "CW", {},
     "the digital QSOs count as CW, or the contest is a CW contest whose every line reads CW"},
    {"123 160 255", "", "PS", "", {}, "PSK as PS"},
    {"125 231 263", "PS", "PS", "PS", {}, "a PSK sprint: every QSO PS"},
    {"212 213 237 259", "DG", "DG", "DG", {},
     "a contest of digital modes other than RTTY (FSK441, the pentathlon's, BPSK, Hellschreiber): every QSO DG"},
    {"133", "RY", "RY", "", {}, "RTTY and PSK as RY"},
    {"124", "", "31", "", {{"P63", "63"}}, "PSK by its speed: 31, 63"},
    {"228", "", "PM", "", {}, "the MSSTVS code of PSK: PM"},
};

std::string wantedCode(const std::string& cn, const std::string& mode) {
  const std::string family = familyOf(mode);
  for (const SponsorCodes& r : kSponsorCodes) {
    if (!listHolds(r.contests, cn)) continue;
    if (auto it = r.modes.find(mode); it != r.modes.end()) return it->second;
    const char* code = family == "RTY" ? r.rtty : family == "PSK" ? r.psk : r.digital;
    if (*code) return code;
  }
  return family == "RTY" ? "RY" : "DG";
}

std::string lines(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& l : v) s += l + "\n";
  return s;
}

bool standardCode(const std::string& code) { return listHolds("CW PH FM RY DG", code); }


TEST(DigitalModesEveryContest, EachModeStandsAsItsFamilyWithTheSponsorsCode) {
  std::vector<std::string> wrong, refused;
  int checked = 0;
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    InMemoryLogger logger;
    App& app = *logger.app;
    QsoTypist t(app, logger.fp, kBoxMeanings);
    if (!startLog(t, cn, kOwnW) && !startLog(t, cn, kOwnDL)) continue;
    MainForm& m = app.main();
    std::vector<RealQso> log;
    for (int i = 0; i < m.Mode.listCount(); ++i) {
      const std::string mode = m.Mode.list(i);
      if (listHolds(kNotDigital, mode) || log.size() >= kRealStations.size()) continue;
      log.push_back({m.Band.text(), mode, &kRealStations[log.size()], 1, false});
    }
    if (log.empty()) continue;
    const std::vector<RealQsoTyped> typed = typeRealQsos(t, log, workedSends);
    const std::string cab = writtenCabrillo(app, logger.fp, logger.dir);
    if (cab.empty()) continue;
    bool allStandard = true;
    for (const auto& items : cabrilloQsoItems(cab)) {
      for (const RealQsoTyped& q : typed) {
        const std::string call = q.qso->station->call;
        if (items.size() < 2 || std::find(items.begin() + 2, items.end(), call) == items.end()) continue;
        ++checked;
        // The mode the log line keeps (228 keeps a mode outside its own
        // list as RTTY).
        std::string mode = q.typed.line.substr(6, 3);
        mode.erase(mode.find_last_not_of(' ') + 1);
        const std::string want = wantedCode(cn, mode);
        if (items[1] != want) wrong.push_back(cn + " " + mode + ": " + items[1] + ", the sponsor's " + want);
        allStandard = allStandard && standardCode(items[1]);
      }
    }
    if (allStandard && cab.rfind("START-OF-LOG: 3.0", 0) == 0) {
      const std::vector<std::string> report = cabrilloReaderLines(cab);
      if (!report.empty() && report[0].find(": ok, ") == std::string::npos) refused.push_back(cn + ": " + report[0]);
    }
  }
  EXPECT_GT(checked, 0);
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " QSO lines off:\n" << lines(wrong);
  EXPECT_TRUE(refused.empty()) << "the reader refused:\n" << lines(refused);
}

}  // namespace
}  // namespace tov::testing
