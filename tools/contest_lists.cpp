#include "tools/contest_lists.h"

#include "tools/cty_convert.h"

namespace tov::tools {

namespace {

// The SEANET Contest's "SEANET Stations": those operating from the DXCC
// entities that section 8 of the SEANET Contest rules lists (the 2013 and
// 2014 rules, as published by the SEANET Convention's organisers, e.g.
// sefriano.wixsite.com/seanet2014/contest and the 2013 copy at
// www25.big.or.jp/~ja1rju/flash_seanet-2013_doc-5.html): every DXCC entity
// of CQ zones 22 and 24 to 29, by entity, not by zone. Each is written with
// the entity prefix of the prefix table, which the look-up compares with
// columns 1-4 of a line; where the rules name an entity by other prefixes,
// the rules' text follows.
const std::vector<SeanetEntity> kSeanet = {
    {"4S", "4S"},     {"4W", "4W"},       {"8Q", "8Q"},     {"1S", "9M/DX0 (Spratly)"},
    {"9M2", "9M2"},   {"9M6", "9M6/8"},   {"9N", "9N"},     {"9V", "9V"},
    {"A5", "A5"},     {"BS7", "BS7"},     {"BV", "BV"},     {"BV9P", "BV9P"},
    {"BY", "BY"},     {"DU", "DU"},       {"H4", "H4"},     {"HL", "HL/DS"},
    {"HS", "HS/E2"},  {"JA", "JA"},       {"JD/M", "JD1/M"}, {"JD/O", "JD1/O"},
    {"KH0", "KH0"},   {"KH2", "KH2"},     {"P2", "P2"},     {"P5", "P5"},
    {"S2", "S2"},     {"T8", "T8"},       {"V6", "V6"},     {"V8", "V8"},
    {"VK", "VK"},     {"VK9", "VK9C"},    {"VK9X", "VK9X"}, {"VR", "VR2"},
    {"VU", "VU"},     {"VU4", "VU4"},     {"VU7", "VU7"},   {"XU", "XU"},
    {"3W", "XV/3W"},  {"XW", "XW"},       {"XX9", "XX9"},   {"XZ", "XY"},
    {"YB", "YB"},
};

std::string pad(std::string s, std::size_t w) {
  if (s.size() < w) s.resize(w, ' ');
  return s;
}

}  // namespace

const std::vector<SeanetEntity>& seanetEntities() { return kSeanet; }

std::map<std::string, std::string> generateContestListFiles() {
  std::map<std::string, std::string> files;
  // "SEANET_Prefixes.dat": the entity prefix in columns 1-4, a blank, the
  // entity as the rules write it.
  std::vector<std::string> seanet;
  for (const SeanetEntity& e : kSeanet) seanet.push_back(pad(e.prefix, 5) + e.rules);
  files["SEANET_Prefixes.dat"] = joinCrLf(seanet);
  return files;
}

}  // namespace tov::tools
