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
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logger/sheets/writemenu.h"
#include "support/file_text.h"
#include "support/setup_answers.h"
#include "support/typed_qsos.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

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
  // The set-up's questions as `answers` answers them; `asked` gets the
  // prompts of the questions the new log asked.
  bool sweep(const std::string& cn, const OwnStation& own, std::vector<CabrilloQso>& qsos,
             std::vector<std::string>& files,
             std::optional<std::string> (*answers)(const std::string&, const std::string&,
                                                   const std::string&) = completeStationAnswers,
             std::vector<std::string>* asked = nullptr) {
    logger.reset();
    logger = std::make_unique<InMemoryLogger>();
    app = logger->app.get();
    fpp = &logger->fp;
    fpp->dialogs.inputResponder = answers;
    QsoTypist t(*app, *fpp, kBoxMeanings);
    if (!t.newLog(cn, own)) return false;
    if (asked)
      for (const auto& b : fpp->dialogs.inputs) asked->push_back(b.text);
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

// What an item of the exchange is, as a robot tells it by position.
//  rst   a signal report (RS or RST)
//  ser   a serial number
//  num   another number (a member number, power, age, year, distance)
//  grid  a four-character locator; loc, a six-character one
//  zone  a CQ or ITU zone
//  qth   a state, province, section, county, district, country code or "DX"
//  name  a first name
//  pfx   a prefix
//  cls   a class or category
//  cont  a continent
//  text  any one item
// "a|b": either.
bool isKind(const std::string& kind, const std::string& item) {
  const std::string t = upperOf(item);
  auto all = [&](auto pred) { return !t.empty() && std::all_of(t.begin(), t.end(), pred); };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
  auto alnum = [&](char c) { return digit(c) || letter(c); };
  auto hasLetter = [&] { return std::any_of(t.begin(), t.end(), letter); };
  auto square = [&](std::size_t n) {
    if (t.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
      const char c = t[i];
      const bool ok = (i % 4 < 2) ? (i < 2 ? (c >= 'A' && c <= 'R') : (c >= 'A' && c <= 'X')) : digit(c);
      if (!ok) return false;
    }
    return true;
  };
  if (kind == "rst")
    return (t.size() == 2 || t.size() == 3) && t[0] >= '1' && t[0] <= '5' && all(digit) && t[1] != '0';
  if (kind == "ser" || kind == "num") return all(digit) && t.size() <= 6;
  if (kind == "zone") return all(digit) && t.size() <= 2;
  if (kind == "grid") return square(4);
  if (kind == "loc") return square(6);
  if (kind == "qth") return t == "--" || (all([&](char c) { return alnum(c) || c == '-' || c == '/'; }) && hasLetter() && t.size() <= 8);
  if (kind == "name") return all([&](char c) { return letter(c) || c == '-' || c == '\''; });
  if (kind == "pfx") return all(alnum) && hasLetter() && t.size() <= 6;
  if (kind == "cls") return all(alnum) && t.size() <= 6;
  if (kind == "cont") return t == "NA" || t == "SA" || t == "EU" || t == "AF" || t == "AS" || t == "OC" || t == "AN";
  if (kind == "text") return !t.empty();
  return false;
}

bool matches(const std::string& kinds, const std::vector<std::string>& items) {
  const std::vector<std::string> want = words(kinds);
  if (want.size() != items.size()) return false;
  for (std::size_t i = 0; i < want.size(); ++i) {
    std::istringstream alts(want[i]);
    bool ok = false;
    for (std::string k; std::getline(alts, k, '|');) ok = ok || isKind(k, items[i]);
    if (!ok) return false;
  }
  return true;
}

// A contest's exchange as its sponsor's robot reads it: for the contests,
// the own station ("W" for W1AW, "DX" for DL1ABC, "" for both) and the
// worked station ("W" for K8ZRT, "DX" for G4XYZ, "" for both), the items of
// the sent side and of the received side, and the template or rule it
// follows. The first row that fits decides. "-": the contest writes no
// Cabrillo file.
struct Exchange {
  const char* contests;
  const char* own;
  const char* worked;
  const char* sent;
  const char* received;
  const char* source;
};

const OwnStation kCompleteW{"W1AW", "W", "MA", "EMA", "MIDD", "FN42HT", "08", "05", "62"};
const OwnStation kCompleteDL{"DL1ABC", "DL", "DX", "DX", "DX", "JO62QM", "28", "14", "71"};
const OwnStation kCompleteStations[] = {kCompleteW, kCompleteDL};

std::string cnOf(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// The exchange of every contest, by its sponsor's template or rules.
const std::vector<Exchange> kExchanges = {
    // ---- Field Day and class exchanges
    {"01", "", "", "cls qth", "cls qth", "Field Day: class and ARRL/RAC section each way"},
    {"109", "", "", "cls qth", "cls qth", "Milliwatt Field Day: class and state, province or country each way"},
    {"65", "", "", "cls qth", "cls qth", "MD-DC QSO Party: category and county, state or province each way"},
    {"229", "", "", "rst cls text", "rst cls text|num", "Winter Field Day: report, category and temperature each way"},
    // ---- VHF and up
    {"05 80 84", "", "", "grid", "grid", "the four-character grid each way"},
    {"45 107", "", "", "num|text grid", "num|text grid", "the member number (or none) and the grid each way"},
    {"07 71", "", "", "loc", "loc", "the six-character locator each way"},
    {"106 209 269 271", "", "", "loc|grid", "loc|grid", "the grid each way"},
    {"213", "", "", "ser loc|grid", "ser loc|grid", "serial and grid each way"},
    {"147 219", "", "", "rst ser loc", "rst ser loc", "report, serial and locator each way"},
    {"20 63 72 226", "", "", "rst grid|loc", "rst grid|loc", "report and grid each way"},
    {"141", "", "", "rst ser loc", "rst ser loc", "report, serial and locator each way"},
    {"08", "", "", "text", "text", "EME: the report each way"},
    {"212", "", "", "text", "text", "FSK441 meteor scatter: the report each way"},
    // ---- report and place
    {"16", "", "", "rst qth|zone", "rst qth|zone",
     "CQ 160: report and state or province for W/VE, the CQ zone elsewhere, each way"},
    {"11 18 23 25 26 27 28 29 32 34 35 36 42 48 54 55 56 60 68 73 76 95 111 116 125 127 143 149 163 174 179 "
     "186 195 203 204 206 224 232 235 243 247 250 261 262 270",
     "", "", "rst qth|pfx", "rst qth|pfx", "report and state, province, county or country each way"},
    {"61 75 133", "", "", "rst qth", "rst qth|ser|num|grid", "report and state, province, county or country each way"},
    {"03", "", "", "rst qth", "rst qth|pfx", "report and ARRL/RAC section, \"DX\" outside W/VE, each way"},
    {"30 33", "", "", "qth", "qth", "the QTH alone each way"},
    {"126", "", "", "rst text", "rst text", "report and county with state, or state, each way"},
    // ---- W/VE and DX
    // The RTTY Roundup: a DX station's QSO is saved only with its serial,
    // which its line carries, never its country.
    {"10", "W", "DX", "rst qth", "rst ser", "W/VE: report and state or province; DX: report and serial"},
    {"10", "DX", "DX", "rst ser", "rst ser", "W/VE: report and state or province; DX: report and serial"},
    {"02 10 197", "W", "", "rst qth", "rst qth|ser", "W/VE: report and state or province; DX: report and serial"},
    {"02 10 197", "DX", "", "rst ser", "rst qth|ser", "W/VE: report and state or province; DX: report and serial"},
    {"12", "W", "W", "-", "-", "W/VE stations work DX stations only: a W station's QSO with a W station is not logged"},
    {"12", "W", "", "rst qth", "rst num|text", "W/VE: report and state or province; DX: report and power"},
    {"12", "DX", "", "rst num|text", "rst qth", "W/VE: report and state or province; DX: report and power"},
    // ---- report and zone, serial or the sponsor's own code
    {"13 15 43 183 264", "", "", "rst zone|qth", "rst zone|qth", "report and zone (society or district) each way"},
    {"14 39 53 58 67 77 79 81 86 98 128 136 164 169 176 182 194 221 237 248 251", "", "", "rst ser|qth",
     "rst ser|qth|num", "report and serial (or the sponsor's own district code) each way"},
    {"24 31 40 41 44 47 50 52 64 89 138 151 165 166 167 198 202 241 242 256", "", "", "rst ser|qth", "rst ser|qth",
     "report and serial, or the region (the canton) of the sponsor's own stations, each way"},
    {"112 114 115 131", "", "", "rst ser text", "rst ser text", "report, serial and area, province or island each way"},
    {"129", "", "", "rst ser qth|text", "rst ser qth|text", "report, serial and province (\"-\" outside Belgium) each way"},
    {"158 159", "", "", "rst ser qth|num", "rst ser qth|num", "report, serial and county, state or number each way"},
    {"214 252", "", "", "rst ser", "rst ser", "report and serial each way"},
    {"200", "", "", "rst ser", "rst ser", "WAE DX: report and serial each way, beside the STF file"},
    {"205", "", "", "rst ser qth", "rst ser qth|num",
     "report, serial and district each way (\"--\" where a station outside the UK&CD sends none)"},
    {"211", "", "", "rst ser zone", "rst ser zone", "report, serial and zone each way"},
    {"189", "", "", "rst zone qth", "rst zone qth", "report, zone and state or province each way"},
    {"193 210", "", "", "rst ser num", "rst ser num", "report, serial and time each way"},
    {"157", "", "", "rst zone|qth", "rst zone|pfx|qth", "report and prefecture or zone each way"},
    {"240", "", "", "rst zone|qth", "rst zone|qth", "report and shire or zone each way"},
    {"51 220 238", "", "", "rst num", "rst num", "report and age or year each way"},
    {"258", "", "", "rst num|qth", "rst num|qth", "report and years or state each way"},
    {"78", "", "", "rst cont", "rst cont|qth", "report and continent each way (the received box takes a county)"},
    {"172", "", "", "rst zone|pfx", "rst zone|pfx", "report and prefecture in Japan, the CQ zone elsewhere, each way"},
    {"92", "W", "", "rst ser", "rst ser", "report and serial each way"},
    {"92", "DX", "", "rst ser qth", "rst ser text", "report, serial and DOK each way"},
    {"170 199 227", "", "", "rst num", "rst num", "report and member number each way"},
    {"236", "", "", "rst text|ser", "rst text|ser", "report and member number or serial each way"},
    {"234", "", "", "rst qth|num", "rst qth|num", "report and location code each way"},
    {"254", "", "", "rst text", "rst text", "report and member mark or zone each way"},
    {"215 216 223 228", "", "", "rst text", "rst text", "report and member number, power or serial each way"},
    {"268", "", "", "rst text", "rst text", "report and member number or state each way"},
    {"245", "", "", "rst ser loc", "rst ser loc", "report, serial and locator each way"},
    // ---- names
    {"17 37 124 201 218", "", "", "name qth", "name qth", "name and state, province or country each way"},
    {"118 144", "", "", "name qth|pfx|text", "name qth|pfx|text", "name and state, county or prefix each way"},
    {"117", "", "", "name qth num", "name qth num", "name, state or country and number or power each way"},
    {"123 255", "", "", "name qth num", "name qth num", "name, state and 10-10 number each way"},
    {"139", "", "", "ser name qth", "ser name qth", "serial, name and state each way"},
    {"160", "", "", "grid name", "grid name", "grid and name each way"},
    {"181", "", "", "cls name qth", "cls name qth", "class, name and state each way"},
    {"208", "", "", "name rst text", "name rst text", "name, report and power or state each way"},
    {"230", "", "", "name qth text text text", "name qth text text text", "name, state and the three club numbers each way"},
    {"231 263", "", "", "name qth text", "name qth text", "name, state and member number each way"},
    {"239", "", "", "name text num", "name text num", "name, location code and years of service each way"},
    {"253", "", "", "name qth num", "name qth num", "name, state and year first licensed each way"},
    {"257", "", "", "name num|qth", "name num|qth", "name and member number, or state, each way"},
    {"244", "", "", "name|num qth", "name|num qth", "Arizona: the year and county of an Arizona station, the name and state of others"},
    {"266", "", "", "num name num", "num name num", "year licensed, name and chapter each way"},
    {"267", "", "", "ser name", "ser name", "serial and name each way"},
    // ---- serials, sprints and the rest
    {"04", "", "", "ser cls num qth", "ser cls num qth", "Sweepstakes: serial, precedence, check and section each way"},
    {"06 21 22 38 49 94 113 168", "", "", "ser qth", "ser qth", "serial and county, state or province each way"},
    {"130", "", "", "ser num", "ser num", "the own serial and the serial received before"},
    {"249", "", "", "ser", "ser", "the serial each way"},
    {"101 102 103 108 146 173 178 217 246", "", "", "rst|cls qth|grid|cls num", "rst|cls qth|grid num",
     "report, state or country and power or number each way"},
    {"171 222", "", "", "rst qth name num|text", "rst qth name num|text", "report, state, name and number or power each way"},
    {"188 260", "", "", "rst text|qth num|text", "rst num|qth num|qth|pfx", "report, category or state and power each way"},
    {"122", "", "", "rst cls qth", "rst cls qth", "report, class and state each way"},
    {"259", "", "", "text grid", "text grid", "member number and grid each way"},
    // ---- no Cabrillo file
    {"09 19 46 57 59 62 66 69 70 74 82 83 85 87 88 90 91 93 96 97 99 100 104 105 110 119 120 121 132 134 135 137 140 142 145 148 150 152 153 154 155 156 161 162 177 180 184 185 187 190 "
     "191 192 196 207 225 233 265",
     "", "", "-", "-", "the contest writes an ASCII, STF or e-log file"},
};

const Exchange* exchangeOf(const std::string& cn, const std::string& own, const std::string& worked) {
  const std::string ownSide = own == "W1AW" ? "W" : "DX";
  const std::string workedSide = worked == "K8ZRT" ? "W" : "DX";
  for (const Exchange& e : kExchanges)
    if (listHolds(e.contests, cn) && (!*e.own || ownSide == e.own) && (!*e.worked || workedSide == e.worked)) return &e;
  return nullptr;
}

std::string joinedItems(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& t : v) s += (s.empty() ? "" : " ") + t;
  return s.empty() ? "-" : s;
}

// A file the generic reader refuses on purpose: the contest, what it says,
// and why the sponsor's own robot takes it.
struct Refusal {
  const char* contest;
  const char* says;
  const char* why;
};
const std::vector<Refusal> kReaderRefuses = {
    {"124", "'31' is not a valid mode", "the sponsor's robot takes its own PSK codes \"31\" and \"63\" as the mode"},
};
const Refusal* refusalKept(const std::string& line) {
  for (const Refusal& r : kReaderRefuses)
    if (line.find("/" + std::string(r.contest) + "-") != std::string::npos && line.find(r.says) != std::string::npos)
      return &r;
  return nullptr;
}

// The independent reader's view of every Cabrillo file in `folder`: per
// file "ok" or why it refused it, and each QSO as "own items | worked items".
std::string readerSays(const fs::path& folder) {
  const fs::path reader = fs::path(TOVRIK_SOURCE_DIR).parent_path() / "shared" / "tools" / "cabrillo-reader" / "read.py";
  if (!fs::exists(reader)) return "";
  const std::string cmd = "python3 '" + reader.string() + "' '" + folder.string() + "' 2>&1";
  std::string out;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

// One range of the catalogue, so that the ranges run side by side.
class CabrilloExchangeRange : public CabrilloExchange, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CabrilloExchangeRange, EachSideHoldsTheSponsorsItemsInOrderAndNothingElse) {
  const auto [first, last] = GetParam();
  const fs::path folder = fs::temp_directory_path() / ("tov_exchange_" + std::to_string(first) + "_" +
                                                       std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  std::vector<std::string> wrong;
  std::set<const Exchange*> used;
  std::size_t written = 0;
  for (int n = first; n <= last; ++n) {
    const std::string cn = cnOf(n);
    // No catalogue entry opens a new log of 175.
    if (cn == "175") continue;
    for (const OwnStation& own : kCompleteStations) {
      std::vector<CabrilloQso> qsos;
      std::vector<std::string> files;
      ASSERT_TRUE(sweep(cn, own, qsos, files)) << cn;
      // The reader takes Cabrillo 3.0; the sponsors who take the older
      // header get "START-OF-LOG: 2.0".
      for (const std::string& f : files)
        if (f.rfind("START-OF-LOG: 3.0", 0) == 0)
          std::ofstream(folder / (cn + "-" + own.call + "-" + std::to_string(written++) + ".log"), std::ios::binary)
              << f;
      for (const char* worked : {"K8ZRT", "G4XYZ"}) {
        const Exchange* e = exchangeOf(cn, own.call, worked);
        const std::string what = cn + " " + own.call + " with " + worked;
        if (!e) {
          wrong.push_back(what + ": no row in the exchange table");
          continue;
        }
        used.insert(e);
        const auto q = std::find_if(qsos.begin(), qsos.end(), [&](const CabrilloQso& x) { return x.worked == worked; });
        if (std::string(e->sent) == "-") {
          if (q != qsos.end()) wrong.push_back(what + ": a Cabrillo line where the contest writes none");
          continue;
        }
        if (q == qsos.end()) {
          wrong.push_back(what + ": no Cabrillo line");
          continue;
        }
        const std::string got = joinedItems(q->sent) + " | " + joinedItems(q->received);
        if (q->sent.size() != q->received.size())
          wrong.push_back(what + ": uneven sides: " + got);
        else if (!matches(e->sent, q->sent) || !matches(e->received, q->received))
          wrong.push_back(what + ": " + got + " where the exchange is " + e->sent + " | " + e->received + " (" +
                          e->source + ")");
      }
    }
  }
  std::string all;
  for (const std::string& w : wrong) all += w + "\n";
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " lines off:\n" << all;
  // Every file reads with the reader of the sponsors' robots, each worked
  // call where the robot looks for it.
  const std::string said = readerSays(folder);
  std::set<const Refusal*> usedRefusals;
  if (!said.empty()) {
    std::size_t oks = 0;
    std::istringstream lines(said);
    for (std::string l; std::getline(lines, l);) {
      if (l.find(": ok,") != std::string::npos) ++oks;
      if (l.find(": refused:") != std::string::npos) {
        if (const Refusal* r = refusalKept(l)) {
          ++oks;
          usedRefusals.insert(r);
        } else {
          ADD_FAILURE() << l;
        }
      }
      if (l.rfind("  ", 0) == 0) {
        const std::size_t bar = l.find(" | ");
        const std::string worked = bar == std::string::npos ? "" : words(l.substr(bar + 3)).at(0);
        EXPECT_TRUE(worked == "K8ZRT" || worked == "G4XYZ") << l;
      }
    }
    EXPECT_EQ(oks, written) << said;
  }
  for (const Refusal& r : kReaderRefuses) {
    const int n = std::stoi(r.contest);
    if (n >= first && n <= last && !said.empty()) {
      EXPECT_TRUE(usedRefusals.count(&r)) << "no longer needed: " << r.contest;
    }
  }
  fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CabrilloExchangeRange,
                         ::testing::Values(std::pair{1, 30}, std::pair{31, 60}, std::pair{61, 90}, std::pair{91, 120},
                                           std::pair{121, 150}, std::pair{151, 180}, std::pair{181, 210},
                                           std::pair{211, 240}, std::pair{241, 271}),
                         [](const auto& i) {
                           return "Contests" + std::to_string(i.param.first) + "To" + std::to_string(i.param.second);
                         });

// Every row of the table is some contest's exchange.
// A non-member's line: in every contest whose set-up asks for an own member
// number, with the set-up's own offer for a non-member taken, each Cabrillo
// QSO line keeps as many items on the sent side as on the received side (a
// placeholder where the member number goes), no text the operator never
// typed (the boxes' design text "PA") stands on it, and the independent
// reader takes every file.
TEST_F(CabrilloExchange, ANonMembersLineKeepsItsSidesEven) {
  const fs::path folder =
      fs::temp_directory_path() / ("tov_nonmember_" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  std::vector<std::string> wrong;
  std::size_t written = 0, members = 0;
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = cnOf(n);
    if (cn == "175") continue;
    for (const OwnStation& own : kCompleteStations) {
      std::vector<CabrilloQso> qsos;
      std::vector<std::string> files, asked;
      ASSERT_TRUE(sweep(cn, own, qsos, files, nonMemberAnswers, &asked)) << cn;
      const bool member = std::any_of(asked.begin(), asked.end(), [](const std::string& p) {
        const std::string u = upperOf(p);
        return u.find("MEMBER") != std::string::npos || u.find("SMIRK #") != std::string::npos;
      });
      if (!member) continue;
      ++members;
      for (const std::string& f : files)
        if (f.rfind("START-OF-LOG: 3.0", 0) == 0)
          std::ofstream(folder / (cn + "-" + own.call + "-" + std::to_string(written++) + ".log"), std::ios::binary)
              << f;
      for (const CabrilloQso& q : qsos) {
        const std::string got = cn + " " + own.call + " with " + q.worked + ": " + joinedItems(q.sent) + " | " +
                                joinedItems(q.received);
        if (q.sent.size() != q.received.size()) wrong.push_back(got + ": uneven sides");
        if (std::find(q.sent.begin(), q.sent.end(), "PA") != q.sent.end() && own.state != std::string("PA"))
          wrong.push_back(got + ": the design text PA sent");
      }
    }
  }
  EXPECT_GE(members, 20u);
  std::string all;
  for (const std::string& w : wrong) all += w + "\n";
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " lines off:\n" << all;
  const std::string said = readerSays(folder);
  std::istringstream lines(said);
  for (std::string l; std::getline(lines, l);)
    if (l.find(": refused:") != std::string::npos && !refusalKept(l)) ADD_FAILURE() << l;
  logger.reset();
  fs::remove_all(folder);
}

TEST(CabrilloExchangeTable, EveryRowIsUsed) {
  for (const Exchange& e : kExchanges) {
    bool any = false;
    for (int n = 1; n <= 271 && !any; ++n)
      for (const char* own : {"W1AW", "DL1ABC"})
        for (const char* worked : {"K8ZRT", "G4XYZ"})
          any = any || exchangeOf(cnOf(n), own, worked) == &e;
    EXPECT_TRUE(any) << e.contests << " " << e.own << " " << e.worked << ": " << e.source;
  }
}

}  // namespace
}  // namespace tov::testing
