// The printouts of the "Printer" menu on the recording printer.
#include <gtest/gtest.h>

#include <string>
#include <optional>
#include <vector>

#include "logger/keyers/keyers.h"
#include "logger/lookup/lookup.h"
#include "logger/printing/printing.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

using Page = std::vector<std::string>;

std::string sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

// A QSO line: band in columns 1-5, call in 27-38, `rest` from column 39.
std::string qso(const std::string& band, const std::string& call, const std::string& rest = "599 001") {
  // The band may have at most 5 characters and the call below at most 12. A longer one makes the
  // count for `sp` negative, which throws.
  std::string l = band + sp(5 - static_cast<int>(band.size())) + "CW   2026-12-15 1200  ";
  // Band and date part come to 5 + 22 = 27 characters; cutting to 26 makes the call start in
  // column 27.
  l.resize(26, ' ');
  l += call + sp(12 - static_cast<int>(call.size())) + rest;
  return l;
}

// The tests fill the state's log lines directly, click a print command of the main window and then
// read the pages which the recording printer kept. Each test starts with contest "01", call Q1AA,
// section SEC and an empty log, and a test that needs other station data overwrites the slots
// before it clicks.
class PrintoutTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    st().ContestNumber = "01";
    st().ContestName = "2026 TEST";
    st().StationSetup[1] = "Q1AA";
    st().StationSetup[7] = "SEC";
    app->mod<keyers::Keyers>().InitLetterTable();
    setLog({});
  }
  State& st() { return app->st; }
  printing::Printing& pr() { return app->mod<printing::Printing>(); }
  plat::fake::FakePrinter& printer() { return fp.printer; }
  void setLog(const std::vector<std::string>& qsos) {
    st().LogLines[1] = "title";
    st().LogLines[2] = "header";
    for (size_t i = 0; i < qsos.size(); ++i) st().LogLines[3 + i] = qsos[i];
    st().LastLogLine = 2 + static_cast<int>(qsos.size());
  }
  // The last letter of the call runs from A to Z and starts again, so calls repeat from the 27th
  // QSO on. That does for tests which count lines but not for those that look for one certain
  // call.
  std::vector<std::string> many(int n, const std::string& band = "20m") {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back(qso(band, "Q1X" + std::string(1, static_cast<char>('A' + i % 26))));
    return v;
  }
  // The contest line of the entry-order header.
  std::vector<std::string> header() {
    int page = 1;
    // The header is printed here without the command that counts the pages first, so the total has
    // to be set by hand. Closing the document makes the page appear among the recorded ones.
    pr().PageTotal = 1;
    pr().PrintLogHeader(page);
    pr().printer.endDoc();
    return printer().documents.back()[0];
  }
};

// The starting state is read and not assumed: a ticked item means 10 point, so the first click
// must give 12 and "Font12", and the other way round. The second click must bring back tick,
// caption, option slot and size together.
TEST_F(PrintoutTest, FontSwitchTwiceReturnsEverything) {
  auto& item = m->mSetPrinterFont;
  const bool tick = item.checked();
  const std::string caption = item.caption(), slot = st().ControlOptions[36];
  const double size = printer().size;
  m->mSetPrinterFont_Click();
  EXPECT_NE(item.checked(), tick);
  EXPECT_EQ(printer().size, tick ? 12 : 10);
  EXPECT_EQ(st().ControlOptions[36], tick ? "Font12" : "Font10");
  m->mSetPrinterFont_Click();
  EXPECT_EQ(item.checked(), tick);
  EXPECT_EQ(item.caption(), caption);
  EXPECT_EQ(st().ControlOptions[36], slot);
  EXPECT_EQ(printer().size, size);
  pr().SetPrinterFont();
  EXPECT_EQ(printer().font, "Courier New");
}

TEST_F(PrintoutTest, PageTotals) {
  // Page 1 takes 48 QSOs and each later page 47, because a later page has an empty line below its
  // header. So 95 = 48 + 47 still fits two pages and 96 needs a third. For 3000, the 2952 left
  // after page 1 need 63 more pages, 64 in all.
  for (auto [n, total] : std::vector<std::pair<int, int>>{{0, 1}, {48, 1}, {49, 2}, {95, 2}, {96, 3}, {3000, 64}}) {
    setLog(many(n));
    pr().getPageTotals();
    EXPECT_EQ(pr().PageTotal, total) << n;
  }
}

TEST_F(PrintoutTest, ContestLinesOfTheHeaders) {
  struct Case {
    const char* contest;
    std::string state, loc;
    std::vector<std::string> lines;  // lines 3 on of the header
  };
  st().StationSetup[8] = "CTY";
  // The contest number picks what stands beside the call. "86" shows the county for state HA but
  // not for ZZ. "20" cuts the locator to four characters, while "141" keeps all six. "80" moves
  // the section to a line of its own when there is a locator and keeps it beside the call when
  // there is none.
  const std::vector<Case> cases = {
      {"86", "HA", "", {sp(4) + "2026 TEST" + sp(24) + "Q1AA" + sp(14) + "County sent = CTY", ""}},
      {"86", "ZZ", "", {sp(4) + "2026 TEST" + sp(34) + "Q1AA", ""}},
      {"20", "", "JO31AB", {" 2026 TEST" + sp(29) + "Q1AA" + sp(12) + "Locator: JO31", ""}},
      {"141", "", "JO31AB", {" 2026 TEST" + sp(29) + "Q1AA" + sp(12) + "Locator: JO31AB", ""}},
      {"71", "", "JO31AB", {" 2026 TEST" + sp(32) + "Q1AA" + sp(7) + "JO31AB" + sp(4) + "Sec = SEC", ""}},
      {"80", "", "JO31AB", {" 2026 TEST" + sp(32) + "Q1AA" + sp(17) + "JO31", sp(63) + "Sec = SEC", ""}},
      {"80", "", "JO31", {" 2026 TEST" + sp(32) + "Q1AA" + sp(17) + "JO31", sp(63) + "Sec = SEC", ""}},
      {"80", "", "", {" 2026 TEST" + sp(32) + "Q1AA" + sp(17) + "Sec = SEC", ""}},
      {"01", "", "", {sp(4) + "2026 TEST" + sp(34) + "Q1AA" + sp(9) + "Section = SEC", ""}},
  };
  for (const Case& c : cases) {
    st().ContestNumber = c.contest;
    st().StationSetup[10] = c.state;
    st().StationSetup[6] = c.loc;
    Page h = header();
    // The first two lines, page number and empty line, are the same for these contests and are
    // left out of the comparison.
    EXPECT_EQ(Page(h.begin() + 2, h.end()), c.lines) << c.contest << " " << c.loc;
  }
  st().ContestNumber = "40";
  st().StationSetup[9] = "14";
  int page = 3;
  // The header of the by-band log gives the page number without a total, unlike the one for entry
  // order.
  pr().PrintBandLogHeader(page);
  pr().printer.endDoc();
  EXPECT_EQ(printer().documents.back()[0],
            (Page{sp(51) + "LOG  Page  3", "", sp(4) + "2026 TEST" + sp(34) + "Q1AA" + sp(9) + "Zone = 14", ""}));
}

// One QSO more than page 1 holds. The total "of 2" stands on page 1 already, so the pages must be
// counted before the first line is printed.
TEST_F(PrintoutTest, EntryOrderOf49QsosGivesTwoPages) {
  setLog(many(49));
  m->pLogOrder_Click();
  ASSERT_EQ(printer().documents.size(), 1u);
  const auto& doc = printer().documents[0];
  ASSERT_EQ(doc.size(), 2u);
  EXPECT_EQ(doc[0][0], sp(51) + "LOG  Page  1  of  2  Pages");
  EXPECT_EQ(doc[0].size(), 4u + 48u);
  EXPECT_EQ(doc[1][0], sp(51) + "LOG  Page  2  of  2  Pages");
  EXPECT_EQ(doc[1].size(), 5u + 1u);  // header, one empty line, the last QSO
  EXPECT_EQ(doc[1].back(), st().LogLines[51]);
  EXPECT_EQ(m->mousePointer(), plat::Form::Pointer::Default);
}

TEST_F(PrintoutTest, EntryOrderEdges) {
  // An empty log: one page with its header.
  m->pLogOrder_Click();
  ASSERT_EQ(printer().documents.size(), 1u);
  EXPECT_EQ(printer().documents[0], (std::vector<Page>{Page{sp(51) + "LOG  Page  1  of  1  Pages", "",
                                                            sp(4) + "2026 TEST" + sp(34) + "Q1AA" + sp(9) +
                                                                "Section = SEC",
                                                            ""}}));
  // The last QSO fills the page: no page with only its header.
  setLog(many(48));
  // 48 QSOs fill page 1 exactly. The page break must wait for a further QSO, or a second sheet
  // with a bare header would come out.
  m->pLogOrder_Click();
  EXPECT_EQ(printer().documents.back().size(), 1u);
  // "171": the heading once, 47 QSOs on page 1 (at 10 point, which holds
  // 96 columns; 12 point cuts a line at 80).
  m->mSetPrinterFont.setChecked(true);
  st().ContestNumber = "171";
  setLog(many(48));
  // The heading of "171" takes the place of one QSO, so the 48th moves to page 2, and the total in
  // the page line has to allow for it.
  m->pLogOrder_Click();
  const auto& d = printer().documents.back();
  ASSERT_EQ(d.size(), 2u);
  // This line is 26 + 57 = 83 characters long, three more than 12 point could hold.
  EXPECT_EQ(d[0][4], sp(26) + "worked-------tx---rxname-------rx---mult-rx--pt--rx#---tx");
  EXPECT_EQ(d[0].size(), 4u + 1u + 47u);
  EXPECT_EQ(d[1].size(), 5u + 1u);
  EXPECT_EQ(d[0][0], sp(51) + "LOG  Page  1  of  2  Pages");
}

// In contest 09 the text after column 84 is printed below its QSO as a comment line, so one QSO
// can take two lines. The long QSO is placed where its two lines fill page 1, which shows that the
// pair stays together and the next QSO opens page 2.
TEST_F(PrintoutTest, Contest09CommentLines) {
  st().ContestNumber = "09";
  m->mSetPrinterFont.setChecked(true);  // 96 columns
  std::string longLine = qso("20m", "Q1AB");
  longLine.resize(84, '.');
  longLine += "   a comment xy   ";  // 16 characters once trimmed... and its blanks
  longLine.resize(100, ' ');
  std::vector<std::string> log = many(46);  // line count 53 after them
  log.push_back(qso("20m", "Q1ZZ"));        // 54
  log.push_back(longLine);                   // 56: the new page at once
  log.push_back(qso("20m", "Q1YY"));
  setLog(log);
  m->pLogOrder_Click();
  const auto& d = printer().documents.at(0);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0][d[0].size() - 2], longLine.substr(0, 84));
  // The comment loses the blanks at both its ends before it is put behind the fixed words.
  EXPECT_EQ(d[0].back(), sp(19) + "comment for above QSO: a comment xy");
  EXPECT_EQ(d[1].back(), qso("20m", "Q1YY"));
  EXPECT_EQ(d[1][0], sp(51) + "LOG  Page  2  of  2  Pages");
}

// The transmitted exchange decides the label in the station line: "ON" is shown as a state or
// province, "EU-005" as an island number. The received island, from column 76 of the QSO, is cut
// off the QSO line and printed on a line below it.
TEST_F(PrintoutTest, IslandsStationLine) {
  st().ContestNumber = "133";
  std::string l = qso("20m", "Q1AB");
  l.resize(75, '-');
  l += "EU-005";
  setLog({l});
  for (auto [tx, line] : std::vector<std::pair<std::string, std::string>>{
           {"ON", sp(4) + "2026 TEST" + sp(34) + "Q1AA" + sp(6) + "State/Prov = ON"},
           {"EU-005", sp(4) + "2026 TEST" + sp(34) + "Q1AA" + sp(8) + "Island # = EU-005"}}) {
    m->TXExch.setText(tx);
    m->pLogOrder_Click();
    const Page& p = printer().documents.back().at(0);
    // In this contest the station line is the first line of the page, where the other contests
    // have the page number.
    EXPECT_EQ(p[0], line);
    EXPECT_EQ(p[5], l.substr(0, 75));
    EXPECT_EQ(p[6], "  RX Island = EU-005");
  }
}

// Each band gives a document of its own. 40m comes out before 20m although it was logged later, so
// the order of the log does not count. The 60m QSO gives no document.
TEST_F(PrintoutTest, ByBandDocumentsInBandOrder) {
  std::vector<std::string> log = many(50, "20m");
  for (auto& q : many(2, "40m")) log.push_back(q);
  log.push_back(qso("60m", "Q1QQ"));
  setLog(log);
  m->PLogBand_Click();
  ASSERT_EQ(printer().documents.size(), 2u);
  EXPECT_EQ(printer().documents[0][0][0], sp(51) + "LOG  Page  1");
  EXPECT_EQ(printer().documents[0][0].size(), 4u + 2u);
  const auto& twenty = printer().documents[1];
  ASSERT_EQ(twenty.size(), 2u);
  // The page number runs on across documents: 40m used page 1, so 20m starts at 2.
  EXPECT_EQ(twenty[0][0], sp(51) + "LOG  Page  2");
  EXPECT_EQ(twenty[0].size(), 4u + 48u);
  EXPECT_EQ(twenty[1][0], sp(51) + "LOG  Page  3");
  // Two QSOs are left after the 48 of the page before. Here a later page has no empty line below
  // its header, unlike the log in entry order.
  EXPECT_EQ(twenty[1].size(), 4u + 2u);
  // Neither band gives a document here, so the printer must stay at the two from above.
  setLog({qso("50", "Q1AB"), qso("60m", "Q1AC")});
  m->PLogBand_Click();
  EXPECT_EQ(printer().documents.size(), 2u);  // nothing more
}

// The suffix is what follows a digit in position 2 or 3, and position 3 wins: "Q56X" gives "X". A
// digit in position 1 or from position 4 on does not count, so "3QX0ZZ" and "QXX1XY" come back
// whole. "Q1" has nothing after its digit and gives an empty suffix.
TEST(CallSuffix, ExamplesOfTheRule) {
  for (auto [call, suffix] : std::vector<std::pair<std::string, std::string>>{
           {"Q1XY", "XY"}, {"QX1XYZ", "XYZ"}, {"Q56X", "X"}, {"Q1X", "X"}, {"Q1XYZ/M", "XYZ/M"},
           {"QX3/Q1XYZ", "/Q1XYZ"}, {"Q/Q1XYZ", "Q/Q1XYZ"}, {"QXX1XY", "QXX1XY"}, {"3QX0ZZ", "3QX0ZZ"},
           {"", ""}, {"Q", "Q"}, {"Q1", ""}}) {
    EXPECT_EQ(printing::Printing::callSuffix(call), suffix) << call;
  }
}

// Calls are grouped by the first character of their suffix: letters first, then "/". Within a
// group they keep the order of the log, six to a row.
TEST_F(PrintoutTest, CheckSheetGroupsRowsAndTotals) {
  std::vector<std::string> log = {qso("20m", "QX3/Q1XYZ"), qso("20m", "Q1XYZ/M"), qso("20m", "3QX0ZZ"),
                                  qso("20m", "Q1X"), qso("20m", ""), qso("40m", "Q1AA")};
  for (int i = 0; i < 7; ++i) log.push_back(qso("20m", "Q1B" + std::string(1, static_cast<char>('A' + i))));
  setLog(log);
  m->pAllCheck_Click();
  EXPECT_TRUE(fp.dialogs.boxes.empty());  // no "Bad Call !!" for the empty call
  ASSERT_EQ(printer().documents.size(), 1u);
  const auto& d = printer().documents[0];
  ASSERT_EQ(d.size(), 2u);  // 40m, then 20m; the trailing new page gives no sheet
  const Page& p = d[1];
  const std::string station = sp(4) + "2026 TEST" + sp(29) + "Q1AA" + sp(14) + "Sec = SEC";
  EXPECT_EQ(p[0], station);
  EXPECT_EQ(p[3], sp(14) + "20m" + sp(12) + "CHECK SHEETS");
  // The first six lines are the page heading; the groups start below it.
  Page body(p.begin() + 6, p.end());
  // Of the twelve 20m QSOs ten are listed and counted: the empty call and 3QX0ZZ, whose suffix
  // starts with a digit, are in no group. Q1X, with its suffix of one letter, stands in group X
  // and once more as a special call, yet counts once.
  EXPECT_EQ(body, (Page{sp(8) + "-B-",
                        " Q1BA" + sp(8) + "Q1BB" + sp(8) + "Q1BC" + sp(8) + "Q1BD" + sp(8) + "Q1BE" + sp(8) + "Q1BF",
                        " Q1BG",
                        sp(8) + "-X-", " Q1XYZ/M     Q1X",
                        sp(8) + "-/-", " QX3/Q1XYZ",
                        "", " Special call Q1X", "", sp(5) + "Total QSOs = 10"}));
  EXPECT_EQ(app->mod<lookup::Lookup>().CallPrefix, "BG");  // the last call examined
  EXPECT_EQ(m->mousePointer(), plat::Form::Pointer::Default);
}

TEST_F(PrintoutTest, CheckSheetPageBreakInAGroup) {
  st().ContestNumber = "84";
  st().StationSetup[6] = "JO31ab";
  std::vector<std::string> log;
  // The suffixes all start with "A", so this is a single group of 312 calls in 52 rows, one row
  // more than fits on page 1.
  for (int i = 0; i < 6 * 52; ++i) log.push_back(qso("20m", "Q1A" + std::to_string(i)));
  setLog(log);
  m->pAllCheck_Click();
  const auto& d = printer().documents.at(0);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].size(), 6u + 1u + 51u);  // heading, the group heading, rows up to a count of 53
  EXPECT_EQ(d[1][0], sp(4) + "2026 TEST" + sp(29) + "Q1AA" + sp(14) + "Grid = JO31");
  EXPECT_EQ(d[0][0], d[1][0]);
  // Page 1 holds 51 rows of 6, that is calls 0 to 305, so page 2 begins with Q1A306.
  EXPECT_EQ(d[1][5].substr(0, 5), " Q1A3");  // the group goes on without its heading
}

// Contest 04 does not split its sheets by band: QSOs of 20m and 40m in turn give one run of
// groups, with one total of 360 at the end. The second page repeats the title with "cont'd.".
TEST_F(PrintoutTest, CheckSheetOfContest04) {
  st().ContestNumber = "04";
  std::vector<std::string> log;
  for (int i = 0; i < 6 * 60; ++i) log.push_back(qso(i % 2 ? "20m" : "40m", "Q1A" + std::to_string(i)));
  setLog(log);
  m->pAllCheck_Click();
  const auto& d = printer().documents.at(0);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0][2], sp(29) + "CHECK SHEETS");
  EXPECT_EQ(d[1][2], sp(29) + "CHECK SHEETS  cont'd.");
  EXPECT_EQ(d[1].back(), sp(5) + "Total QSOs = 360");
}

TEST_F(PrintoutTest, OneBandAnswers) {
  setLog({qso("20m", "Q1AB"), qso("60m", "Q1AC")});
  struct Case {
    std::optional<std::string> answer;
    bool printed;
    int beep;
  };
  // The answer must be the full name of a band the prompt offers, in either letter case. "20"
  // lacks its "m", and 60m is refused although the log has a QSO on it. An empty answer and a
  // cancelled box both end quietly, without a beep.
  for (const Case& c : std::vector<Case>{{"20", false, 1}, {"20M", true, 0}, {"20m", true, 0}, {"60m", false, 1},
                                          {"70", false, 1}, {"", false, 0}, {std::nullopt, false, 0}}) {
    // Documents and beeps add up over the loop, so each case compares with the counts from before
    // its own click.
    const size_t docs = printer().documents.size();
    const int beeps = fp.dialogs.beeps;
    fp.dialogs.inputAnswers.push_back(c.answer);
    m->pOneCheck_Click();
    EXPECT_EQ(printer().documents.size() - docs, c.printed ? 1u : 0u) << c.answer.value_or("cancel");
    EXPECT_EQ(fp.dialogs.beeps - beeps, c.beep) << c.answer.value_or("cancel");
  }
  EXPECT_EQ(fp.dialogs.inputs.back().title, "Tovrik");
  EXPECT_EQ(fp.dialogs.inputs.back().text, "Enter band to print Check Sheets...\n\n160m 80m 40m 20m 15m 10m 50 144");
  // Contests that do nothing.
  for (const char* cn : {"09", "19", "206"}) {
    st().ContestNumber = cn;
    // These contests must stop before the question is asked, so the number of input boxes is
    // checked as well as the number of documents.
    const size_t asked = fp.dialogs.inputs.size(), docs = printer().documents.size();
    m->pOneCheck_Click();
    // For 206 just the one-band command is covered here; the command for all bands is left out of
    // the check.
    if (std::string(cn) != "206") m->pAllCheck_Click();
    EXPECT_EQ(fp.dialogs.inputs.size(), asked) << cn;
    EXPECT_EQ(printer().documents.size(), docs) << cn;
  }
}

}  // namespace
}  // namespace tov::testing
