// The look-up's marks of an entity never reach a file. A DX station's fill
// may carry a "*" before its entity (a station outside the US and Canada in
// the QSO parties that log it so) and a "!" after an entity whose prefix
// spells a state or a province ("PA!"); the saved line keeps them, the
// sponsor's file, the ASCII log, the EDI log and the ADIF export do not.
// Typed by keys in every contest of the catalogue as W1AW, the operator
// keeping every fill with Enter: a W station, then DX stations whose
// prefixes are no state (G), spell a state (PA) and spell one the spelling
// table corrects (HA).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logger/sheets/writemenu.h"
#include "tests/rules/rules_table.h"

namespace tov::testing::rules {
namespace {

namespace fs = std::filesystem;

const Station kW{kWorkedW.call, "W", "NA", "04", "08", "OH", "HANK", "OH", "EN91"};
const Station kG{kWorkedDX.call, "G", "EU", "14", "27", "", "NIGEL", "", "IO91"};
const Station kPa{"PA3ABC", "PA", "EU", "14", "27", "", "HANS", "", "JO22"};
const Station kHa{"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO", "", "JN87"};

// The contests whose line ends in the operator's own words (the listener
// log's comments), which keep every character typed.
const std::set<std::string> kTypedText = {"85"};

// What a DX station's location is on the sponsor's Cabrillo line, where the
// sponsor names it: the contest and the received item.
struct DxLocation {
  const char* contest;
  const char* item;
  const char* rules;
};
const std::vector<DxLocation> kDxLocations = {
    {"126", "DX", "https://neqp.org/faq: \"DX\" for a station outside the US and Canada"},
};

Sends sent(const Row& row, const Qso& q) {
  const WorkedStation& w = q.station->wve() ? kWorkedW : kWorkedDX;
  Sends s;
  for (const auto& [m, v] : w.sends) s.emplace_back(m, v);
  // The serial and the category in one box.
  if (listHolds("99 105 152 153", row.contest))
    for (auto& [m, v] : s)
      if (m == Meaning::Serial) v += "/QRP";
  return s;
}

bool qsoLine(const std::string& l) {
  return l.rfind("QSO:", 0) == 0 || l.find("<call:") != std::string::npos || l.find("<CALL:") != std::string::npos ||
         (l.size() > 30 && std::isdigit(static_cast<unsigned char>(l[0])));
}

TEST(LookUpMarks, NoStarOrBangOfAFillReachesAFile) {
  std::string faults;
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    if (catalogueEntryOf(cn) < 0 || kTypedText.count(cn)) continue;
    Row row{.contest = cn.c_str(), .name = "fills kept", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
            .rules = "-", .year = 0, .bands = {}, .modes = {}, .sends = sent, .keepFills = true};
    const std::vector<Qso> log = {{"", "", &kW, 1, false}, {"", "", &kG, 1, false}, {"", "", &kPa, 1, false},
                                  {"", "", &kHa, 1, false}};
    InMemoryLogger logger;
    const KeyedLog typed = typeByKeys(logger, row, log);
    App& app = *logger.app;
    logger.fp.dialogs.msgAnswers.clear();
    if (cn == "01") logger.fp.dialogs.msgAnswers.push_back(plat::mb::Yes);  // Field Day's Cabrillo file
    app.main().wASCII_Click();
    WriteMenu& menu = app.form<WriteMenu>();
    menu.Form_Activate();
    if (menu.mWriteCab.visible()) menu.mWriteCab_Click();
    if (menu.mWriteEDI.visible()) menu.mWriteEDI_Click();
    logger.fp.dialogs.inputAnswers.push_back(std::string("fillsadif"));
    menu.mwriteADIF_Click();
    for (const auto& f : fs::directory_iterator(logger.dir)) {
      const std::string name = f.path().filename().string();
      const bool adif = name.rfind("FILLSADIF", 0) == 0 || name.rfind("fillsadif", 0) == 0;
      // The files written for the sponsor bear the own call (the typist's
      // sweep wrote them first; the menu's writers write them again).
      if (!adif && name.rfind(kOwnW.call, 0) != 0) continue;
      std::istringstream in(slurp(f.path()));
      for (std::string l; std::getline(in, l);)
        if (qsoLine(l) && l.find_first_of("*!") != std::string::npos) faults += "\n" + cn + " " + name + ": " + l;
    }
    for (const DxLocation& d : kDxLocations) {
      if (cn != d.contest) continue;
      for (const std::vector<std::string>& items : cabrilloQsoItems(typed.files.cabrillo))
        if (items.size() > 1 && items.back() != d.item && items[items.size() - 3] != kW.call)
          faults += "\n" + cn + " Cabrillo: a DX station's location " + items.back() + ", the sponsor takes " + d.item +
                    " (" + d.rules + ")";
    }
  }
  EXPECT_TRUE(faults.empty()) << "QSO lines carrying the look-up's marks:" << faults;
}

}  // namespace
}  // namespace tov::testing::rules
