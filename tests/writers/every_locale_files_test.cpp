// Every contest's QSOs typed in lower case under the C, German and Turkish
// locales: the log and every file the write menu writes (Cabrillo, the plain
// logs, STF, EDI, ADIF, the summary, the dupes and multiplier lists) come out
// the same, named the same, byte for byte. The window system sets the C
// library's locale from the desktop; what the logger reads and writes must
// not follow it: a Turkish "i" upper-cases to "I", and a fraction is written
// with a point.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "logger/contests/catalogue.h"
#include "logger/sheets/writemenu.h"
#include "support/desktop_locales.h"
#include "support/file_text.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

std::string lowerOf(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The worked stations of the typed sweeps with calls full of "i", every
// value they send in lower case.
struct LowerStation {
  std::vector<std::string> texts;  // owns what `station` points to
  WorkedStation station;
  LowerStation(const WorkedStation& w, const char* call) : station{nullptr, w.dx, {}} {
    texts.reserve(w.sends.size() + 1);
    texts.push_back(call);
    for (const auto& [m, v] : w.sends) texts.push_back(lowerOf(v));
    station.call = texts[0].c_str();
    for (std::size_t i = 0; i < w.sends.size(); ++i) station.sends.emplace_back(w.sends[i].first, texts[i + 1].c_str());
  }
};

// The files of the logging folder by name: their text, for those new or
// changed since `before`.
using Files = std::map<std::string, std::string>;
using Stamps = std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>>;

Stamps stampsOf(const fs::path& dir) {
  Stamps s;
  for (const auto& f : fs::recursive_directory_iterator(dir))
    if (f.is_regular_file()) s[fs::relative(f.path(), dir).string()] = {f.file_size(), f.last_write_time()};
  return s;
}

Files writtenSince(const fs::path& dir, const Stamps& before) {
  Files out;
  for (const auto& [name, stamp] : stampsOf(dir)) {
    const auto was = before.find(name);
    if (was == before.end() || was->second != stamp) out[name] = slurp(dir / name);
  }
  return out;
}

class EveryLocaleFiles : public ::testing::Test {
 protected:
  // Types the QSOs into a new log of `cn` as W1AW and writes every file the
  // write menu offers; none when the catalogue cannot open such a log.
  std::optional<Files> sweep(const std::string& cn, const std::vector<WorkedStation>& worked) {
    InMemoryLogger logger;
    App& app = *logger.app;
    plat::fake::FakePlatform& fp = logger.fp;
    const Stamps before = stampsOf(logger.dir);
    QsoTypist t(app, fp, kBoxMeanings);
    if (!t.newLog(cn, kOwnW)) return std::nullopt;
    // A fractional power or bonus multiplier, as the bonus windows set it.
    app.st.PowerMultiplier = 1.5f;
    const char* times[] = {"1234", "1236", "1238"};
    for (std::size_t i = 0; i < worked.size(); ++i) t.type(worked[i], times[i % 3]);
    fp.dialogs.msgAnswers.clear();
    if (cn == "01") fp.dialogs.msgAnswers.push_back(plat::mb::Yes);  // the Cabrillo file of Field Day
    app.main().wASCII_Click();
    WriteMenu& menu = app.form<WriteMenu>();
    menu.Form_Activate();
    if (menu.mWriteCab.visible()) menu.mWriteCab_Click();
    if (menu.mWriteEDI.visible()) menu.mWriteEDI_Click();
    if (menu.writeNonCabrillo.visible()) menu.writeNonCabrillo_Click();
    if (menu.wMults.enabled()) menu.wMults_Click();
    if (menu.mglqp.enabled()) menu.mglqp_Click();
    if (menu.mWriteSweep.enabled()) menu.mWriteSweep_Click();
    menu.mWriteDupes_Click();
    menu.wSum_Click();
    fp.dialogs.inputAnswers.push_back(std::string("typed"));
    menu.mwriteADIF_Click();
    return writtenSince(logger.dir, before);
  }
};

// The first line two texts differ in, for the failure output.
std::string firstDifference(const std::string& a, const std::string& b) {
  const std::vector<std::string> la = crlfLines(a), lb = crlfLines(b);
  for (std::size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
    const std::string x = i < la.size() ? la[i] : "(none)", y = i < lb.size() ? lb[i] : "(none)";
    if (x != y) return "line " + std::to_string(i + 1) + ": [" + x + "] / [" + y + "]";
  }
  return "line ends";
}

TEST_F(EveryLocaleFiles, LowerCaseQsosWriteTheSameFilesInEveryLanguage) {
  const LowerStation w(kWorkedW, "ki8zrt"), dx(kWorkedDX, "ik2iii"), dl(kWorkedDX, "dl1ibi");
  const std::vector<WorkedStation> worked = {w.station, dx.station, dl.station};
  // No catalogue entry opens a new log of 175.
  const std::set<std::string> kNotTyped = {"175"};
  std::vector<std::string> differ, noLog;
  std::set<std::string> kinds;
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    if (kNotTyped.count(cn)) continue;
    std::optional<Files> c;
    for (const char* loc : kDesktopLocales) {
      LocaleScope scope(loc);
      if (!scope.active()) {
        ADD_FAILURE() << loc << " is not installed here (scripts/deps.sh generates it)";
        return;
      }
      std::optional<Files> files = sweep(cn, worked);
      if (!files) {
        noLog.push_back(cn + " " + loc);
        continue;
      }
      if (!c) {
        c = std::move(files);
        for (const auto& [name, text] : *c) kinds.insert(upperOf(fs::path(name).extension().string()));
        continue;
      }
      for (const auto& [name, text] : *c) {
        const auto other = files->find(name);
        if (other == files->end()) differ.push_back(cn + " " + loc + ": no " + name);
        else if (other->second != text)
          differ.push_back(cn + " " + loc + ": " + name + " " + firstDifference(text, other->second));
      }
      for (const auto& [name, text] : *files)
        if (!c->count(name)) differ.push_back(cn + " " + loc + ": also " + name);
    }
  }
  EXPECT_EQ(noLog, std::vector<std::string>{});
  std::string all;
  for (const std::string& d : differ) all += d + "\n";
  EXPECT_TRUE(differ.empty()) << differ.size() << " files differ from the C locale's:\n" << all;
  // The sweep wrote each kind of file it compares.
  for (const char* ext : {".LOG", ".CBR", ".ADI", ".EDI", ".SUM", ".TXT", ".STF"})
    EXPECT_TRUE(kinds.count(ext)) << ext;
}

// The catalogue's search is blind to case in every language: "iaru r1 vhf"
// finds what "IARU R1 VHF" finds.
TEST(EveryLocaleCatalogue, SearchIgnoresCase) {
  for (const char* loc : kDesktopLocales) {
    LocaleScope scope(loc);
    if (!scope.active()) continue;
    const int upper = contests::catalogue::search("IARU R1 VHF");
    EXPECT_GE(upper, 0) << loc;
    EXPECT_EQ(contests::catalogue::search("iaru r1 vhf"), upper) << loc;
  }
}

}  // namespace
}  // namespace tov::testing
