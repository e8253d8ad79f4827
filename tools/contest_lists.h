// Lists that contests' sponsors publish in their rules, and the shipped files
// made from them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tov::tools {

// One DXCC entity of the SEANET Contest's region: the entity prefix as the
// prefix table "dxcc_pre.dat" spells it, and the entity as the rules write it.
struct SeanetEntity {
  const char* prefix;
  const char* rules;
};

// The SEANET Contest's entities, in the order of the rules.
const std::vector<SeanetEntity>& seanetEntities();

// Where a list made from a contest's rules comes from: its file, the
// contests that read it, the rules' address and what they say.
struct ListSource {
  const char* file;
  const char* contests;
  const char* source;
  const char* says;
};

// The states-and-provinces lists of the QSO parties and the 10-metre contest.
std::vector<ListSource> statesProvinceListSources();

// The files of these lists by name, each the exact bytes to ship (CR LF).
std::map<std::string, std::string> generateContestListFiles();

}  // namespace tov::tools
