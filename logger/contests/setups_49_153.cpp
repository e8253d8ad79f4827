// The set-up lists of the contests 49-153 (keys of ranges 2-4: ContNum2 49-124, ContNum3 125-134, ContNum4 135-153).
#include "logger/contests/layouts_100_153.h"
#include "logger/contests/layouts_43_99.h"
#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"

namespace tov::contests {

void registerNew49to153(Registry& r) {
  addLayouts43to99(r, true);
  // ContNum2, in number order: each key sets its number and runs its list.
  static const struct {
    const char* number;
    const char* name;
  } keys49to99[] = {
      {"49", "Oregon QSO Party"}, {"50", "Holyland DX Contest"}, {"51", "European HF Championship"},
      {"52", "YU DX Contest"}, {"53", "Croatian CW Contest"}, {"54", "New Hampshire QSO Party"},
      {"55", "Hawaii QSO Party"}, {"56", "Vermont QSO Party"}, {"57", "Baltic Contest"},
      {"58", "Marconi Memorial Contest"}, {"59", "Maine QSO Party"}, {"60", "West Virginia QSO Party"},
      {"61", "Alaska QSO Party"}, {"62", "U.S. Counties QSO Party"}, {"63", "TOEC WW Grid Contest"},
      {"64", "RAC Canada Day Contest"}, {"65", "Maryland-DC QSO Party"}, {"66", "High Speed Club CW Contest"},
      {"67", "Venezuela Independence Day Contest"}, {"68", "Ontario QSO Party"}, {"69", "Lario Six Meter Contest"},
      {"70", "Yuri Gagarin DX Contest"}, {"71", "Millennial Microwave Contest"},
      {"72", "Stew Perry TopBand Challenge"}, {"73", "Alabama QSO Party"},
      {"74", "Colombian Independence Day Contest"}, {"75", "Kansas QSO Party"}, {"76", "South Dakota QSO Party"},
      {"77", "OK-OM DX Contest"}, {"78", "CWJF CQMMDX Contest"}, {"79", "Russian DX Contest"},
      {"80", "Internet 6-Meter DX Contest"}, {"81", "Oceania DX Contest"}, {"82", "Bermuda World-Wide Contest"},
      {"83", "Czebris QRP CW Contest"}, {"84", "All-Band VHF/UHF Sprint"}, {"85", "Tovrik SWL Logging"},
      {"86", "Hungarian DX Contest"}, {"87", "ES Open HF Championship"}, {"88", "RMG Cumulative Contest"},
      {"89", "King of Spain Contest"}, {"90", "NSARA Contest"}, {"91", "German Telegraphy Contest"},
      {"92", "DARC 10m Contest"}, {"93", "IARU R1 Field Day"}, {"94", "Michigan QSO Party"},
      {"95", "New Jersey QSO Party"}, {"96", "Wisconsin QRP QSO Party"}, {"97", "Old New Year Contest"},
      {"98", "Portugal Day DX Contest"}, {"99", "Original QRP Contest"},
  };
  std::vector<KeyRow> rows;
  for (const auto& k : keys49to99) rows.push_back({k.name, KeyForm::YearFirst, k.number, k.number});
  r.addKeys(2, std::move(rows));
  addLayouts100to153(r, true);
}

}  // namespace tov::contests
