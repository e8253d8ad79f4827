// The Cabrillo contest names of the newer writer: a fixed name per contest,
// and the contests that choose among several names by their title.
#include <iterator>
#include <string_view>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/writers/writers.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;

namespace {

struct NameRow {
  std::string_view contest;  // ContestNumber as text, compared exactly
  std::string_view name;
  bool withMode;             // the name is a prefix followed by the mode text
};

constexpr NameRow kNames[] = {
    {"01", "ARRL-FD", false},
    {"02", "ARRL-10", false},
    {"04", "ARRL-SS-", true},
    {"12", "ARRL-DX-", true},
    {"78", "CQMMDX", false},
    {"102", "ARCI-FIRESIDE-SSB-SPRINT", false},
    {"103", "ARCI-SPRING-QSO-PARTY", false},
    {"107", "SMIRK-6M", false},
    {"108", "ARCI-SUMMER-DAZE-SPRINT", false},
    {"109", "ARCI-MILLIWATT-FD", false},
    {"112", "RSGB-COMMONWEALTH", false},
    {"115", "UBA-SPRING", false},
    {"118", "TARA-RUMBLE", false},
    {"122", "ARRL-SCR", false},
    {"129", "ON-DX", false},
    {"139", "NA-SPRINT-", true},
    {"144", "GREAT-LAKES", false},
    {"146", "ARCI-160-SPRINT", false},
    {"147", "SPRINT", false},
    {"160", "TARA-GRID-DIP", false},
    {"173", "ARCI-NEWCOMERS", false},
    {"178", "EQP", false},
    {"200", "DARC-WAEDC-", true},
    {"202", "AOEC-160M", false},
    {"208", "QRP-TAC", false},
    {"210", "ANARTS-RTTY", false},
    {"211", "VOLTA-RTTY", false},
    {"212", "FSK441-MS", false},
    {"213", "DIG-PENT", false},
    {"214", "DL-DX-RTTY", false},
    {"215", "EPC-PSK63", false},
    {"216", "FELD-HELL", false},
    {"217", "ARCI-GRID-SQUARE-SPRINT", false},
    {"219", "UKSMG", false},
    {"220", "JARTS-WW-RTTY", false},
    {"221", "SARTG-WW-RTTY", false},
    {"222", "SKCC-SPRINT", false},
    {"223", "XCW", false},
    {"226", "10M-NRAU", false},
    {"227", "KDR Activity Week", false},
    {"228", "MSSTVS Digital", false},
    {"229", "SPAR-WFD", false},
    {"231", "070-VALENTINE", false},
    {"232", "NY-QSO-PARTY", false},
    {"236", "MDXC", false},
    {"239", "CQ-WE", false},
    {"240", "VKSHIRES", false},
    {"241", "JOHN-MOYLE", false},
    {"242", "RD-CONTEST", false},
    {"244", "AZQP", false},
    {"246", "Run For The Bacon", false},
    {"247", "OSPOTA", false},
    {"248", "UN-DX", false},
    {"251", "CDX-TEST", false},
    {"252", "JLRS", false},
    {"253", "ARRL-ROOKIE", false},
    {"254", "TRC-DX", false},
    {"255", "SPIRIT-76", false},
    {"257", "CWT", false},
    {"258", "SYLRA", false},
    {"259", "GRIDLOC-HELL", false},
    {"260", "NAQCC-EUROPE", false},
    {"262", "ZQP", false},
    {"263", "070-JAMBOREE", false},
    {"267", "CWO", false},
    {"268", "CIS-QPSK63-DX", false},
    {"269", "FM-SIMPLEX-CHALLENGE", false},
    {"270", "BC-QSO-PARTY", false},
    {"271", "WSJT-RALLY", false},
};
static_assert(std::size(kNames) == 69);

bool holds(std::string_view text, std::string_view word, long from = 1) {
  return inStr(ucase(text), ucase(word), from) > 0;
}

// A name that a text holding a word gives; in each list a later match
// replaces an earlier one.
struct Choice {
  std::string_view word;
  std::string_view name;
};

constexpr Choice k101[] = {{"Fall QSO Party", "ARCI-FALL-QSO-PARTY"},
                           {"Holiday Homebrew Sprint", "ARCI-HOLIDAY-HB-SPRINT"},
                           {"Hootowl Sprint", "ARCI-HOOTOWL-SPRINT"}};
constexpr Choice k123[] = {{"WINTER", "10-10 WINTER PHONE"}, {"SUMMER", "10-10 SUMMER PHONE"},
                           {"FALL", "10-10 FALL CW"},        {"SPRING", "10-10 SPRING CW"},
                           {"SPRINT", "10-10 SPRINT"}};
constexpr Choice k209Search[] = {{"50", "VHF-SPRINT-50MHZ-SPRING"},
                                 {"144", "VHF-SPRINT-144MHZ-SPRING"},
                                 {"222", "VHF-SPRINT-222MHZ-SPRING"},
                                 {"432", "VHF-SPRINT-432MHZ-SPRING"},
                                 {"MICROWAVE", "VHF-SPRINT-MICROWAVE-SPRING"}};
// By the characters from a column of the title box, compared exactly.
struct Fixed {
  long col;
  std::string_view text;
  std::string_view name;
};
constexpr Fixed k106Fall[] = {{6, "50", "50-FALL-SPRINT"},
                              {6, "144", "144-FALL-SPRINT"},
                              {6, "222", "222-FALL-SPRINT"},
                              {6, "432", "432-FALL-SPRINT"}};
constexpr Fixed k106[] = {{6, "50", "50-SPRINT"},
                          {6, "144", "144-SPRINT"},
                          {6, "222", "222-SPRINT"},
                          {6, "432", "432-SPRINT"},
                          {6, "903", "903+UP-SPRINT"}};
constexpr Fixed k209[] = {{12, "50 ", "ETDXA-50"}, {12, "144", "ETDXA-144"}, {12, "222", "ETDXA-222"},
                          {12, "432", "ETDXA-432"}};

template <std::size_t N>
bool byColumn(const std::string& box, const Fixed (&rows)[N], std::string& name) {
  bool any = false;
  for (const Fixed& r : rows)
    if (mid(box, r.col, static_cast<long>(r.text.size())) == r.text) {
      name = r.name;
      any = true;
    }
  return any;
}

}  // namespace

bool Writers::newerNameTakesMode(const std::string& cn) const {
  for (const NameRow& r : kNames)
    if (r.contest == cn) return r.withMode;
  return false;
}

std::string Writers::newerCabrilloName(const std::string& mode) const {
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const std::string box = app.main().Contest.text();
  std::string name = cabrilloWordOf(st.ContestName);
  for (const NameRow& r : kNames)
    if (r.contest == cn) name = std::string(r.name) + (r.withMode ? mode : std::string());

  if (cn == "101") {
    name = "ARCI-SUMMER-HB-SPRINT";
    for (const Choice& c : k101)
      if (holds(box, c.word, 10)) name = c.name;
  } else if (cn == "106") {
    if (holds(st.ContestName, "FALL")) {
      name = "MICROWAVE-FALL-SPRINT";
      byColumn(box, k106Fall, name);
    } else {
      name = "MICROWAVE-SPRINT";
      byColumn(box, k106, name);
    }
  } else if (cn == "123") {
    for (const Choice& c : k123)
      if (holds(name, c.word)) name = c.name;
  } else if (cn == "125") {
    // The log's title, as the score's bonus reads it: a look-up writes the
    // worked station's country into the title box.
    name = holds(st.ContestName, "PSKFEST") ? "070-PSKFEST" : "070-FIRECRACKER";
  } else if (cn == "171") {
    name = ucase(right(box, 5)) == "COAST" ? "FISTS-COAST-TO-COAST" : "FISTS-SPRINT";
  } else if (cn == "209") {
    name = "ETDXA-MICRO";
    // The first fixed-column match decides; else the searches, each later
    // match replacing an earlier one.
    bool fixed = false;
    for (const Fixed& r : k209)
      if (mid(box, r.col, static_cast<long>(r.text.size())) == r.text) {
        name = r.name;
        fixed = true;
        break;
      }
    if (!fixed)
      for (const Choice& c : k209Search)
        if (holds(box, c.word)) name = c.name;
  }
  return name;
}

}  // namespace tov::writers
