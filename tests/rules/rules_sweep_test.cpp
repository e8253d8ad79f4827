// The keyboard sweep of the rules table: each row's real-sized log typed by
// keys into the main window of a fresh logger, as the operator types it once
// the program has started, and what the program saved, shows and writes
// compared with what the row's rules give it.
//
// What is compared, with one message per difference:
// - every QSO that is no dupe by the rules is saved, and the dupe is not (its
//   call and Enter bring the dupe notice; its OK and Esc leave no line);
// - each saved line's points, read from the columns the contest's line
//   layout keeps them in (the row's pointsAt), against the rules' points of
//   that QSO;
// - each saved line's multiplier mark: the save writes a mark into columns
//   65-72 (or the fewer of them the row's markAt names) of a QSO that brings at least one new multiplier and leaves them
//   blank otherwise, so a mark is compared with whether the rules give the
//   QSO any new multiplier (not which or how many: a QSO new in two kinds
//   carries one mark). A contest whose line keeps some kinds elsewhere (CQ
//   zones marked there, countries in a column of their own) names the kinds
//   the mark shows (markedKinds), and only those are compared; a row whose
//   contest keeps its multipliers elsewhere says so (Marks::NotKept) and its
//   marks are not compared;
// - the window's multiplier total and score, the summary sheet's claimed
//   score and the sponsor file's CLAIMED-SCORE, against the rules' score;
// - the sponsor's Cabrillo file read by the shared independent reader: it
//   takes the file, and each QSO line's received items are what the station
//   sent (numbers without their leading zeros);
// - where the row says what a DX station's exchange must hold ("DX", its
//   serial), the fill the look-up leaves in the box that takes it is empty
//   or that.
// A row that `departs` is typed and reported, and nothing may be lost; its
// score is not judged. A row whose rules text leaves something `unread` is
// judged on what the text gives: its points where it gives them, its marks
// where it gives the multipliers, its dupes and its file's items; never its
// score. A row of a contest that keeps no score (noScore) is typed, nothing
// may be lost, and no score may be claimed anywhere.
//
// Besides the sweep, the table itself is checked: every contest whose rules
// the catalogue lists as found has a row, and every row gives the address
// and the year of the rules it was written from.
//
// With TOV_RULES_REPORT set to a file name, each row appends one markdown
// table line to it: the row's texts, its address and year, and the measured
// figures (QSOs saved, points, multipliers, score, as the program gives them
// and as the rules give them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logger/core/logline.h"
#include "logger/scoring/tallies.h"
#include "tests/rules/rules_table.h"
#include "tests/support/cabrillo_reader.h"

namespace tov::testing::rules {
namespace {

const char* countriesText(Countries c) {
  switch (c) {
    case Countries::None: return "none";
    case Countries::Dxcc: return "DXCC";
    case Countries::DxccAndWae: return "DXCC and WAE";
    case Countries::Wae: return "WAE";
  }
  return "";
}
const char* dxText(DxExchange d) {
  switch (d) {
    case DxExchange::Unsaid: return "-";
    case DxExchange::DX: return "\"DX\"";
    case DxExchange::Serial: return "serial";
    case DxExchange::Nothing: return "nothing";
  }
  return "";
}

bool allDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
// A number without its leading zeros ("0012" is "12"); other items as they are.
std::string asNumber(const std::string& s) {
  if (!allDigits(s)) return s;
  const std::size_t nz = s.find_first_not_of('0');
  return nz == std::string::npos ? "0" : s.substr(nz);
}
std::string joinedNumbers(const std::vector<std::string>& items) {
  std::string s;
  for (const std::string& i : items) s += (s.empty() ? "" : " ") + asNumber(i);
  return s;
}

std::string describe(const KeyedQso& k) {
  std::ostringstream o;
  o << k.qso->station->call << " " << k.qso->band << " " << k.qso->mode;
  for (const Visit& v : k.visits) {
    o << "\n    " << v.box;
    if (!v.caption.empty()) o << " (" << v.caption << ", " << meaningName(v.meaning) << ")";
    o << " fill \"" << v.fill << "\"";
    if (!v.typed.empty()) o << " typed \"" << v.typed << "\"";
  }
  if (!k.line.empty()) o << "\n    line: " << k.line;
  if (!k.shown.empty()) o << "\n    shown: " << k.shown;
  return o.str();
}

// The reader's received items of each QSO line, in file order ("" for a
// reader that is not at hand; the refusal where it refuses the file).
struct ReaderView {
  bool atHand = false;
  std::string refusal;
  std::vector<std::vector<std::string>> received;
};
ReaderView readThroughReader(const std::string& cabrillo) {
  ReaderView v;
  const std::vector<std::string> lines = cabrilloReaderLines(cabrillo);
  if (lines.empty()) return v;
  v.atHand = true;
  if (lines[0].find(": ok") == std::string::npos) {
    v.refusal = lines[0];
    return v;
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t bar = lines[i].find('|');
    if (bar == std::string::npos) continue;
    std::istringstream in(lines[i].substr(bar + 1));
    std::vector<std::string> items;
    std::string call;
    in >> call;
    for (std::string t; in >> t;) items.push_back(t);
    v.received.push_back(std::move(items));
  }
  return v;
}

// A file written in the 2.0 template.
bool cabrilloVersion2(const std::string& cabrillo) { return cabrillo.rfind("START-OF-LOG: 2.0", 0) == 0; }

void appendReport(const Row& row, const RulesTally& want, long savedLines, long savedPoints, const TypedRealLog& f) {
  const char* path = std::getenv("TOV_RULES_REPORT");
  if (!path || !*path) return;
  std::ofstream out(path, std::ios::app);
  out << "| " << row.contest << " | " << row.own.call << " (" << row.ownCountry << ", " << row.ownContinent << ") | "
      << row.pointsText << " | " << row.multsText << " | " << countriesText(row.countries) << " | " << row.power.text
      << " | " << dxText(row.dx) << " | " << row.rules << " (" << row.year << ") | " << savedLines << " / " << want.saved
      << ", " << savedPoints << " / " << (row.points ? std::to_string(want.points) : "-") << ", " << f.windowMults << " / " << (row.mults.empty() ? "-" : std::to_string(want.mults)) << ", "
      << f.windowScore << " / " << (row.unread ? "-" : std::to_string(want.score)) << " | " << (cabrilloVersion2(f.cabrillo) ? "Cabrillo 2.0" : "")
      << (cabrilloVersion2(f.cabrillo) && (row.departs || row.unread) ? "; " : "") << (row.departs ? row.departs : "")
      << (row.departs && row.unread ? "; " : "") << (row.unread ? row.unread : "") << " |\n";
}

class RulesSweep : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RulesSweep, TypedByKeysAsTheRulesGive) {
  const Row& row = rows()[GetParam()];
  SCOPED_TRACE(std::string(row.contest) + " " + row.name + " (" + row.rules + ")");
  const std::vector<Qso> log = logOf(row);
  const RulesTally want = scoreByRules(row, log);
  ASSERT_GE(want.saved, 40) << "the log is not real-sized";
  for (std::size_t i = 0; i < log.size(); ++i)
    ASSERT_EQ(log[i].dupe, want.qsos[i].dupe) << "the log's dupe is not the rules' dupe: " << log[i].station->call;

  InMemoryLogger logger;
  const KeyedLog typed = typeByKeys(logger, row, log);
  if (std::getenv("TOV_RULES_DEBUG")) {
    for (const KeyedQso& k : typed.qsos) std::cout << describe(k) << "\n";
    std::cout << typed.files.cabrillo << "\n";
  }
  ASSERT_TRUE(typed.failure.empty() || !typed.qsos.empty()) << typed.failure;
  if (!typed.failure.empty()) ADD_FAILURE() << typed.failure;

  // Nothing lost: every QSO that is no dupe saved, the dupe refused.
  std::vector<const KeyedQso*> saved;
  std::vector<const RulesQso*> savedRules;
  long savedPoints = 0;
  std::string points, marks, lost, dx;
  for (std::size_t i = 0; i < typed.qsos.size(); ++i) {
    const KeyedQso& k = typed.qsos[i];
    const RulesQso& r = want.qsos[i];
    if (!k.failure.empty()) ADD_FAILURE() << k.failure << "\n  " << describe(k);
    if (r.dupe) {
      EXPECT_TRUE(k.noticed) << "no dupe notice\n  " << describe(k);
      EXPECT_TRUE(k.line.empty()) << "a dupe was saved\n  " << describe(k);
      continue;
    }
    if (k.line.empty()) {
      lost += "\n  " + describe(k);
      continue;
    }
    saved.push_back(&k);
    savedRules.push_back(&r);
    const long got = static_cast<long>(scoring::fieldNumber(logline::col(k.line, row.pointsAt.col, row.pointsAt.width)));
    savedPoints += got;
    if (got != r.points)
      points += "\n  " + k.line + "  (the rules: " + std::to_string(r.points) + ")";
    const bool marked = !logline::colTrim(k.line, row.markAt.col, row.markAt.width).empty();
    bool marksNew = false;
    for (const std::string& n : r.newMults)
      marksNew = marksNew || row.markedKinds.empty() ||
                 std::find(row.markedKinds.begin(), row.markedKinds.end(), n.substr(0, n.find(' '))) !=
                     row.markedKinds.end();
    if (row.marks == Marks::Column65 && marked != marksNew) {
      std::string news;
      for (const std::string& n : r.newMults) news += (news.empty() ? "" : ", ") + n;
      marks += "\n  " + k.line + "  (the rules: " + (news.empty() ? "no new multiplier" : "new " + news) + ")";
    }
    // What a DX station's exchange must hold: the box that takes it holds
    // nothing or that when the focus comes.
    if (row.dx == DxExchange::DX || row.dx == DxExchange::Serial) {
      const Station& s = *k.qso->station;
      if (s.wve() || *s.county) continue;
      const Sends sends = row.sends ? row.sends(row, *k.qso) : standardExchange(row, *k.qso);
      const std::string wanted = row.dx == DxExchange::DX ? "DX" : std::to_string(k.qso->serial);
      for (const Visit& v : k.visits)
        for (const auto& [m, value] : sends)
          if (v.received && m == v.meaning && value == wanted && !v.fill.empty() && v.fill != wanted &&
              !(row.dx == DxExchange::Serial && allDigits(v.fill)))
            dx += "\n  " + std::string(s.call) + ": the " + v.box + " box (" + v.caption + ") came filled \"" + v.fill +
                  "\" where the station sends " + wanted;
    }
  }
  EXPECT_TRUE(lost.empty()) << "QSOs that are no dupe were not saved:" << lost;
  appendReport(row, want, static_cast<long>(saved.size()), savedPoints, typed.files);
  if (row.departs) {
    std::cout << "[ departs  ] " << row.contest << " " << row.name << ": " << row.departs << "\n";
    return;
  }
  if (row.noScore) {
    auto claimsNothing = [](const std::string& s) { return s.empty() || s == "0"; };
    EXPECT_TRUE(claimsNothing(typed.files.windowScore)) << "the window claims a score: " << typed.files.windowScore;
    EXPECT_TRUE(claimsNothing(summaryClaimed(typed.files.summary)))
        << "the summary sheet claims a score:\n" << typed.files.summary;
    EXPECT_TRUE(claimsNothing(typed.files.claimed)) << "CLAIMED-SCORE: " << typed.files.claimed;
    return;
  }
  if (row.points || !row.unread) {
    EXPECT_TRUE(points.empty()) << "saved points the rules do not give:" << points;
  }
  if (!row.mults.empty() || !row.unread) {
    EXPECT_TRUE(marks.empty()) << "multiplier marks the rules do not give:" << marks;
  }
  EXPECT_TRUE(dx.empty()) << "a DX station's exchange box filled otherwise than the rules say:" << dx;

  const std::string score = std::to_string(want.score);
  if (row.unread) {
    std::cout << "[ unread   ] " << row.contest << " " << row.name << ": " << row.unread << "\n";
  } else {
    if (!row.mults.empty() && !row.multsAsBonus) {
      EXPECT_EQ(typed.files.windowMults, std::to_string(want.mults)) << "the window's multipliers";
    }
    EXPECT_EQ(typed.files.windowScore, score) << "the window's score";
    EXPECT_EQ(summaryClaimed(typed.files.summary), score) << "the summary sheet's claimed score:\n" << typed.files.summary;
  }

  if (!row.received) return;  // the sponsor takes no Cabrillo file of this contest
  ASSERT_FALSE(typed.files.cabrillo.empty()) << "no Cabrillo file was written";
  if (!row.unread) {
    EXPECT_EQ(typed.files.claimed, score) << "CLAIMED-SCORE";
  }
  // The shared reader reads the 3.0 template; a file the contest writes in
  // the 2.0 template its sponsor takes is split here, its received items
  // being those after the worked call.
  ReaderView reader;
  if (cabrilloVersion2(typed.files.cabrillo)) {
    reader.atHand = true;
    for (std::size_t i = 0; i < typed.files.qsoLines.size() && i < saved.size(); ++i)
      reader.received.push_back(receivedItems(typed.files.qsoLines[i], saved[i]->qso->station->call));
    for (std::size_t i = saved.size(); i < typed.files.qsoLines.size(); ++i) reader.received.push_back({});
  } else {
    reader = readThroughReader(typed.files.cabrillo);
    if (!reader.atHand) {
      std::cout << "[ skipped  ] the shared Cabrillo reader is not at hand\n";
      return;
    }
    ASSERT_TRUE(reader.refusal.empty()) << reader.refusal << "\n" << typed.files.cabrillo;
  }
  ASSERT_EQ(reader.received.size(), saved.size()) << typed.files.cabrillo;
  std::string items;
  for (std::size_t i = 0; i < saved.size(); ++i) {
    const std::string got = joinedNumbers(reader.received[i]);
    std::vector<std::string> sent = row.received(row, *saved[i]->qso);
    for (std::string& item : sent)
      if (item == kQsoTime) item = logline::time(saved[i]->line);
    const std::string due = joinedNumbers(sent);
    if (got != due)
      items += "\n  " + std::string(saved[i]->qso->station->call) + ": read \"" + got + "\", sent \"" + due + "\"";
  }
  EXPECT_TRUE(items.empty()) << "Cabrillo QSO lines whose received items are not what the station sent:" << items;
}

// The contests whose rules the catalogue lists as found.
constexpr const char* kContestsWithFoundRules[] = {
    "01",  "02",  "03",  "04",  "05",  "06",  "07",  "08",  "10",  "11",  "12",  "13",  "14",  "15",  "16",
    "17",  "18",  "20",  "22",  "23",  "24",  "27",  "28",  "29",  "30",  "31",  "33",  "34",  "35",  "37",
    "38",  "39",  "40",  "41",  "43",  "45",  "47",  "48",  "49",  "50",  "51",  "52",  "53",  "55",  "56",
    "57",  "58",  "59",  "60",  "62",  "63",  "64",  "65",  "66",  "68",  "70",  "71",  "72",  "73",  "75",
    "76",  "77",  "78",  "79",  "80",  "81",  "86",  "87",  "89",  "91",  "92",  "93",  "94",  "95",  "98",
    "99",  "100", "101", "103", "105", "106", "107", "110", "111", "112", "113", "114", "115", "116", "120",
    "121", "122", "123", "125", "126", "127", "128", "129", "130", "131", "132", "133", "134", "136", "138",
    "139", "140", "143", "146", "147", "149", "151", "153", "154", "155", "156", "157", "160", "161", "163",
    "164", "165", "168", "169", "171", "172", "176", "178", "180", "182", "183", "185", "186", "187", "189",
    "190", "191", "193", "198", "199", "200", "201", "202", "203", "204", "205", "208", "210", "211", "213",
    "214", "215", "216", "219", "220", "221", "222", "223", "226", "230", "231", "233", "235", "237", "238",
    "239", "240", "241", "244", "245", "248", "249", "250", "253", "255", "256", "258", "260", "263", "264",
    "265", "266", "267", "268", "270", "271",
};

// Every contest whose rules were found has a row, and every row says where
// its rules are and of which year they are.
TEST(RulesTable, EveryContestWithFoundRulesHasARowGivingItsRulesAndYear) {
  std::set<std::string> withRow;
  std::string unsourced;
  for (auto* range : {rowsOf01To47, rowsOf48To95, rowsOf98To134, rowsOf136To182, rowsOf183To223, rowsOf226To271})
    for (const Row& row : range()) {
      withRow.insert(row.contest);
      const std::string rules = row.rules ? row.rules : "";
      if (rules.rfind("http://", 0) != 0 && rules.rfind("https://", 0) != 0)
        unsourced += "\n  " + std::string(row.contest) + " " + row.name + ": no address of its rules";
      if (row.year < 1970 || row.year > 2100)
        unsourced += "\n  " + std::string(row.contest) + " " + row.name + ": no year of its rules (" +
                     std::to_string(row.year) + ")";
    }
  std::string missing;
  for (const char* contest : kContestsWithFoundRules)
    if (!withRow.count(contest)) missing += std::string(" ") + contest;
  EXPECT_TRUE(missing.empty()) << "contests whose rules were found have no row in the rules table:" << missing;
  EXPECT_TRUE(unsourced.empty()) << "rows that do not say where their rules are:" << unsourced;
}

std::string testName(std::size_t i) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    std::map<std::string, int> seen;
    for (const Row& r : rows()) {
      std::string n = "c" + std::string(r.contest) + "_" + r.own.call;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      if (const int k = ++seen[n]; k > 1) n += "_" + std::to_string(k);
      out.push_back(n);
    }
    return out;
  }();
  return names[i];
}

INSTANTIATE_TEST_SUITE_P(Rows, RulesSweep, ::testing::Range<std::size_t>(0, rows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) { return testName(i.param); });

}  // namespace
}  // namespace tov::testing::rules
