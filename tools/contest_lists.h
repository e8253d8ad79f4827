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

// The files of these lists by name, each the exact bytes to ship (CR LF).
std::map<std::string, std::string> generateContestListFiles();

}  // namespace tov::tools
