// Every contest's Cabrillo QSO lines as a sponsor's robot reads them: two
// QSOs typed on a new log with the contest's own exchange, by a complete own
// station (name, state or "DX", section, both zones, a six-character
// locator, county, year licensed and the member numbers the set-ups ask
// for), written by the contest's Cabrillo writer. A robot reads each QSO
// line by position, the sent side after the own call, the received side
// after the worked call: each side must hold the items of the contest's
// exchange in the sponsor's order, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logger/sheets/writemenu.h"
#include "support/file_text.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// The member numbers and years the set-ups ask a complete station for.
std::optional<std::string> completeStationAnswers(const std::string& prompt, const std::string& title,
                                                  const std::string& offered) {
  const std::string p = upperOf(prompt + " " + title);
  auto has = [&](const char* w) { return p.find(w) != std::string::npos; };
  if (has("FELD HELL")) return std::string("FH1234");
  if (has("MOTOROLA") || has("STATE PARK") || has("DEPARTMENT")) return std::string("0");
  if (has("TRC MEMBER")) return std::string("yes");
  if (has("ELMER")) return std::string("E");
  if (has("YEAR")) return std::string("1962");
  if (has("MEMBER") || has("#") || has("NUMBER")) {
    if (has("SERIAL")) return offered;
    return std::string("1234");
  }
  return offered;
}

struct CabrilloQso {
  std::string own, worked;
  std::vector<std::string> sent, received;
};

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

class CabrilloExchange : public ::testing::Test {
 protected:
  std::unique_ptr<InMemoryLogger> logger;
  App* app = nullptr;
  plat::fake::FakePlatform* fpp = nullptr;

  // The Cabrillo files the last writer left, each taken away.
  std::vector<std::string> takeCabrillo(const std::string& stem) {
    std::vector<std::string> out;
    for (const auto& f : fs::directory_iterator(logger->dir)) {
      if (upperOf(f.path().stem().string()) != upperOf(stem)) continue;
      const std::string t = slurp(f.path());
      fs::remove(f.path());
      if (t.rfind("START-OF-LOG:", 0) == 0) out.push_back(t);
    }
    return out;
  }

  // Types two QSOs into a new log of `cn` for `own` and reads its Cabrillo
  // QSO lines; `files` gets the files' text.
  bool sweep(const std::string& cn, const OwnStation& own, std::vector<CabrilloQso>& qsos,
             std::vector<std::string>& files) {
    logger.reset();
    logger = std::make_unique<InMemoryLogger>();
    app = logger->app.get();
    fpp = &logger->fp;
    fpp->dialogs.inputResponder = completeStationAnswers;
    QsoTypist t(*app, *fpp, kBoxMeanings);
    if (!t.newLog(cn, own)) return false;
    const char* times[] = {"1234", "1236"};
    for (int i = 0; i < 2; ++i) t.type(kWorkedStations[i], times[i]);
    fpp->dialogs.msgAnswers.clear();
    if (cn == "01") fpp->dialogs.msgAnswers.push_back(plat::mb::Yes);  // the Cabrillo file of Field Day
    app->main().wASCII_Click();
    files = takeCabrillo(own.call);
    WriteMenu& menu = app->form<WriteMenu>();
    menu.Form_Activate();
    if (menu.mWriteCab.visible()) {
      menu.mWriteCab_Click();
      for (std::string& f : takeCabrillo(own.call)) files.push_back(std::move(f));
    }
    for (const std::string& f : files)
      for (const std::string& l : crlfLines(f)) {
        if (l.rfind("QSO:", 0) != 0) continue;
        const std::vector<std::string> w = words(l);
        CabrilloQso q;
        if (w.size() < 6) continue;
        q.own = w[5];
        std::size_t i = 6;
        for (; i < w.size(); ++i) {
          if (w[i] == "K8ZRT" || w[i] == "G4XYZ") break;
          q.sent.push_back(w[i]);
        }
        if (i < w.size()) q.worked = w[i++];
        for (; i < w.size(); ++i) q.received.push_back(w[i]);
        qsos.push_back(q);
      }
    return true;
  }
};

const OwnStation kCompleteW{"W1AW", "W", "MA", "EMA", "MIDD", "FN42HT", "08", "05", "62"};
const OwnStation kCompleteDL{"DL1ABC", "DL", "DX", "DX", "DX", "JO62QM", "28", "14", "71"};
const OwnStation kCompleteStations[] = {kCompleteW, kCompleteDL};

std::string cnOf(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// Writes every contest's QSO lines, as the sides read, into the file
// TOV_DUMP_CABRILLO names (TOV_DUMP_CONTESTS: only these contests), and the
// Cabrillo files beside it; a look at what the writers give.
TEST_F(CabrilloExchange, Dump) {
  const char* out = std::getenv("TOV_DUMP_CABRILLO");
  if (!out) GTEST_SKIP();
  std::ofstream o(out);
  const fs::path folder = fs::path(out).parent_path() / "cabrillo-files";
  fs::create_directories(folder);
  const char* only = std::getenv("TOV_DUMP_CONTESTS");
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = cnOf(n);
    if (only && !listHolds(only, cn)) continue;
    for (const OwnStation& own : kCompleteStations) {
      std::vector<CabrilloQso> qsos;
      std::vector<std::string> files;
      if (!sweep(cn, own, qsos, files)) {
        o << cn << " " << own.call << ": no log\n";
        continue;
      }
      int k = 0;
      for (const std::string& f : files) {
        std::ofstream(folder / (cn + "-" + own.call + "-" + std::to_string(k++) + ".log"), std::ios::binary) << f;
      }
      if (qsos.empty()) o << cn << " " << own.call << ": no Cabrillo\n";
      for (const CabrilloQso& q : qsos) {
        std::string s = cn + " " + own.call + ": ";
        for (const auto& x : q.sent) s += x + " ";
        s += "| " + q.worked + " ";
        for (const auto& x : q.received) s += x + " ";
        if (q.sent.size() != q.received.size()) s += "  <UNEVEN>";
        o << s << "\n";
      }
    }
  }
}

}  // namespace
}  // namespace tov::testing
