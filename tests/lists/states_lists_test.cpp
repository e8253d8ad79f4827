// The states lists: to work, worked and all, from the contest's list file or
// the selector's, the sections lists, the member lists and the list-file
// reading rules they share.
#include "lists/lists_fixture.h"
#include "logger/core/bands.h"

namespace tov::lists::testing {
namespace {

using V = std::vector<std::string>;

// The code is the text within the given width with its trailing blank cut; the name is everything
// after that width, untrimmed. Width 2 therefore leaves a blank before Pennsylvania and width 3
// does not.
TEST(ListFileLines, CodeAndNameByTheCodeWidth) {
  EXPECT_EQ(listCode("PA Pennsylvania", 2), "PA");
  EXPECT_EQ(listName("PA Pennsylvania", 2), " Pennsylvania");
  EXPECT_EQ(listCode("PA Pennsylvania", 3), "PA");
  EXPECT_EQ(listName("PA Pennsylvania", 3), "Pennsylvania");
  EXPECT_EQ(listCode("NSW New South Wales", 2), "NS");  // a longer code loses its end
  EXPECT_EQ(listCode("P", 2), "P");                      // a shorter line is the whole line
  EXPECT_EQ(listCode("", 2), "");
  EXPECT_EQ(files::splitItems("PA Pennsylvania"), V{"PA Pennsylvania"});
  // Columns count from 1, so 64 blanks put the star exactly at column 65.
  EXPECT_TRUE(markAt(std::string(64, ' ') + "*", 65));
  EXPECT_FALSE(markAt(std::string(65, ' '), 65));
  EXPECT_FALSE(markAt(std::string(63, 'x'), 65));  // a line ending before the column holds no mark
}

// Both lists start from the codes of the file, and the log decides which of the two a code goes
// to. An empty line and the total follow. With three codes and two of them worked the totals are 1
// and 2.
TEST_F(ListsTest, ToWorkAndWorkedFromTheOwnList) {
  contest("09");
  listFile("states.dat", {"PA Pennsylvania", "NJ New Jersey", "NY New York"});
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"PA", "NJ", "NY", "", "Tot 3"}));  // an empty log: everything to work
  EXPECT_EQ(m->States2Work.backColor(), plat::colour::red);
  EXPECT_TRUE(m->Counties.visible());
  EXPECT_EQ(m->Counties.columns(), 12);
  EXPECT_EQ(m->Counties.height(), 1728);
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"", "Tot 0"}));
  EXPECT_EQ(m->States2Work.backColor(), 0x0080FF80);
  EXPECT_EQ(m->StatesWorked.backColor(), plat::colour::red);

  // Codes are compared without the blanks around them: "PA " and " NJ" both match their lines,
  // while "ny" leaves NY to work.
  qso("40m", "K3AA", {{58, "PA "}});
  qso("40m", "K2AA", {{58, " NJ"}});
  qso("40m", "K2BB", {{58, "ny"}});  // case matters
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"NY", "", "Tot 1"}));
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"PA", "NJ", "", "Tot 2"}));
}

// Where the file system tells upper from lower case, opening states.dat by that exact name would
// miss this file and the list would stay empty.
TEST_F(ListsTest, FileNameFoundWhateverItsCase) {
  contest("09");
  listFile("STATES.DAT", {"PA Pennsylvania"});
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"PA", "", "Tot 1"}));
}

TEST_F(ListsTest, MissingOrUnnamedFileListsNothing) {
  contest("09");  // states.dat missing
  m->States2Work_Click();
  EXPECT_TRUE(items().empty());
  EXPECT_TRUE(m->Counties.visible());
  contest("18");  // only the selector names a file
  // This file is present but must not be used as a default: nothing is listed until the selector
  // is shown with States, which leads to states.dat.
  listFile("statespl.dat", {"PA"});
  m->States2Work_Click();
  EXPECT_TRUE(items().empty());
  m->StCo.setVisible(true);
  m->StCo.setText("States");
  listFile("states.dat", {"DE Delaware"});
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"DE", "", "Tot 1"}));
  // A missing or unnamed file is passed over without a message, unlike a file that exists but is
  // empty.
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(ListsTest, SelectorFileWinsOverTheOwnFile) {
  contest("101");  // its own list is StatesProv.dat
  listFile("StatesProv.dat", {"PA Pennsylvania", "ON Ontario *"});
  listFile("states.dat", {"DE Delaware"});
  listFile("RACProvinces.dat", {"ON Ontario *"});
  m->StCo.setVisible(true);
  m->StCo.setText("States");
  m->States2Work_Click();
  // All three files exist, so DE alone tells which one was read; the contest's own list would have
  // given PA and ON.
  EXPECT_EQ(items(), (V{"DE", "", "Tot 1"}));
  m->StCo.setText("Counties");  // no file of the selector: the own one
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"PA", "ON", "", "Tot 2"}));
  m->StCo.setText("Prov");
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"", "Tot 0"}));
}

TEST_F(ListsTest, RulesByContestAndSelector) {
  // One row holds the contest, the selector's state and text, the view asked for and the whole
  // rule expected. Rows are filled by position, so a new member in the middle shifts every value
  // after it.
  struct Case {
    const char* cn;
    bool stco;
    const char* text;
    bool toWork;
    Lists::ListRule want;
  };
  // Some contests have two rows because the view alone changes the rule: 263 with St/Prov names
  // StatesProv.dat to work and no file worked, and 126 differs only in its fourth value, 2 against
  // 3. An empty file name means that the rule names no file.
  const Case cases[] = {
      {"06", false, "", true, {"statespl.dat", 2, 58, 3, 12}},
      {"126", false, "", true, {"statespl.dat", 2, 61, 2, 12}},
      {"126", false, "", false, {"statespl.dat", 2, 61, 3, 12}},
      {"02", false, "", true, {"10m-StatesPlus.dat", 3, 58, 3, 15}},
      {"02", false, "", false, {"10m-StatesPlus.dat", 2, 58, 3, 15}},
      {"239", false, "", true, {"cq-we-bell-mults.dat", 2, 58, 3, 20}},
      {"188", false, "", false, {"ruqrp.dat", 2, 58, 3, 1}},
      {"32", false, "", true, {"statespl.dat", 3, 58, 3, 12}},
      {"34", false, "", false, {"statespl.dat", 2, 58, 3, 12}},
      {"94", false, "", true, {"", 3, 58, 3, 12}},
      {"94", true, "St/Prov", true, {"States13Prov.dat", 3, 58, 3, 12}},
      {"113", true, "States", true, {"OHQP-States.dat", 3, 58, 3, 12}},
      {"218", true, "States", false, {"states+DC.dat", 2, 58, 3, 12}},
      {"23", true, "Prov", true, {"FLQP-provinces.dat", 2, 58, 3, 12}},
      {"263", true, "St/Prov", true, {"StatesProv.dat", 2, 55, 2, 12}},
      {"263", true, "St/Prov", false, {"", 2, 55, 2, 12}},
      {"06", true, "Counties", true, {"", 2, 58, 3, 12}},
  };
  for (const auto& c : cases) {
    // The checks do not stop the loop, so the trace is what ties a failure to its row.
    SCOPED_TRACE(std::string(c.cn) + " " + c.text + (c.toWork ? " to work" : " worked"));
    contest(c.cn);
    m->StCo.setVisible(c.stco);
    m->StCo.setText(c.text);
    const auto r = l->RuleFor(c.toWork);
    EXPECT_EQ(r.file, c.want.file);
    EXPECT_EQ(r.W, c.want.W);
    EXPECT_EQ(r.C, c.want.C);
    EXPECT_EQ(r.L, c.want.L);
    EXPECT_EQ(r.columns, c.want.columns);
  }
  contest("270");
  // The last row left the selector showing Counties. It is hidden here so that only the two
  // station entries decide: with VE, changing BC to AB switches both the file and the column
  // count.
  m->StCo.setVisible(false);
  app->st.StationSetup[15] = "VE";
  app->st.StationSetup[7] = "BC";
  EXPECT_EQ(l->RuleFor(true).file, "BCQP-Mults.dat");
  EXPECT_EQ(l->RuleFor(true).columns, 18);
  app->st.StationSetup[7] = "AB";
  EXPECT_EQ(l->RuleFor(true).file, "BCQP-Districts.dat");
  EXPECT_EQ(l->RuleFor(true).columns, 10);
}

// The logged MEX falls between the two lists. To work reads only ME, takes Maine as worked and
// drops it; worked reads MEX, which matches no line. Both totals are therefore 0.
TEST_F(ListsTest, NewEnglandReadsTwoCharactersToWorkAndThreeWorked) {
  contest("126");
  listFile("statespl.dat", {"ME Maine"});
  qso("20m", "W1AW", {{61, "MEX"}});
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"", "Tot 0"}));
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"", "Tot 0"}));
}

TEST_F(ListsTest, KcjListStopsOutsideJapan) {
  contest("172");
  listFile("kcj_160m.dat", {"HK Hokkaido", "AF: Africa", "EU Europe"});
  app->st.StationSetup[15] = "K";
  m->States2Work_Click();
  // With K in the setup the list ends before the "AF:" line, so EU is lost as well. With JA it
  // runs to the end of the file, and AF appears without its colon.
  EXPECT_EQ(items(), (V{"HK", "", "Tot 1"}));
  app->st.StationSetup[15] = "JA";
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"HK", "AF", "EU", "", "Tot 3"}));
}

// The QSOs carry no exchange, so members are matched by call. The own call shows up among the
// worked ones but is left out of the full list, whose total is 2 for three lines.
TEST_F(ListsTest, OwnCallOfTheClubList) {
  contest("121");
  app->st.StationSetup[1] = "N0CALL";
  listFile("070mems.dat", {"K1ABC", "N0CALL", "W2XYZ"});
  qso("20m", "W2XYZ");
  qso("20m", "N0CALL");
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"K1ABC", "", "Tot 1"}));
  m->StatesWorked_Click();
  // The order is that of the file: W2XYZ was logged first but comes second.
  EXPECT_EQ(items(), (V{"N0CALL", "W2XYZ", "", "Tot 2"}));
  m->States_Click();
  EXPECT_EQ(items(), (V{"K1ABC", "W2XYZ", "", "Tot 2"}));
}

// The total must come from the items shown, not from the line count. Ten lines less three worked
// would give 7, because the comment line would be counted; the list holds 6.
TEST_F(ListsTest, CqWeCountsWhatItLists) {
  contest("239");
  listFile("cq-we-bell-mults.dat", {"// Bell companies", "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II"});
  qso("20m", "W1AW", {{58, "BB"}});
  qso("20m", "W1AX", {{58, "DD"}});
  qso("20m", "W1AY", {{58, "HH"}});
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"AA", "CC", "EE", "FF", "GG", "II", "", "Tot 6"}));
  EXPECT_EQ(m->Count2Work.backColor(), plat::colour::red);
  listFile("cq-we-bell-mults.dat", {"// one", "// two", "AA", "BB"});
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"AA", "", "Tot 1"}));  // two comment lines: still what is listed
}

// KL7 and KH6 are not in the file but are added behind its codes and follow the same worked rule.
// A file of one line thus gives a total of 3 in the full list.
TEST_F(ListsTest, AlaskaAndHawaiiAfterTheList) {
  contest("11");
  listFile("statescq.dat", {"PA  Pennsylvania"});
  qso("20m", "KL7AA", {{58, "KL7"}});
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"PA", "KH6", "", "Tot 2"}));
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"KL7", "", "Tot 1"}));
  m->States_Click();
  EXPECT_EQ(items(), (V{"PA", "KL7", "KH6", "", "Tot 3"}));
  EXPECT_EQ(m->Counties.columns(), 15);
}

TEST_F(ListsTest, QrpPartyShowsEveryMemberLine) {
  contest("188");
  listFile("ruqrp.dat", {"PA Pennsylvania", "NJ New Jersey"});
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"PA Pennsylvania", "NJ New Jersey", "", "Tot 0"}));
  EXPECT_EQ(m->Counties.columns(), 1);
  qso("20m", "K3AA", {{58, "NJ"}});
  m->StatesWorked_Click();
  // The file's lines are shown whole and uncounted; the worked codes come after them, and only
  // these make up the total.
  EXPECT_EQ(items(), (V{"PA Pennsylvania", "NJ New Jersey", "NJ", "", "Tot 1"}));
}

TEST_F(ListsTest, MemberNumbersWorked) {
  contest("190");
  listFile("foc_mems.dat", {"// FOC", "G3ABC     1234", "K1XYZ      567"});
  qso("20m", "K1XYZ", {{58, "567"}});
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"567", "", "Tot 1"}));
  m->States2Work_Click();
  // K1XYZ stays listed although its number 567 is in the log, since this view does not take the
  // worked members out.
  EXPECT_EQ(items(), (V{"G3ABC", "K1XYZ"}));  // the member calls, no total
  EXPECT_EQ(m->Counties.columns(), 8);
}

TEST_F(ListsTest, MemberFilesAreCreatedEmptyAndTitlesGoToTheLastQsoLine) {
  contest("170");
  m->States2Work_Click();
  EXPECT_TRUE(std::filesystem::exists(dir / "caosa.dat"));
  EXPECT_TRUE(items().empty());
  // The first line is the title and goes to the caption behind eight blanks, not into the list. Of
  // " 12 x" only the 12 is kept.
  listFile("caosa.dat", {"CAOSA members", " 12 x", "345"});
  m->States2Work_Click();
  EXPECT_EQ(m->LastQ.caption(), "        CAOSA members");
  EXPECT_EQ(items(), (V{"12", "345"}));
  // The same contest reads another file for its worked view, and a line starting with a slash is
  // skipped there.
  listFile("srarsmem.dat", {"SRARS", "/ comment", "UA1ABC"});
  m->StatesWorked_Click();
  EXPECT_EQ(m->LastQ.caption(), "        SRARS");
  EXPECT_EQ(items(), (V{"UA1ABC"}));
  EXPECT_EQ(m->StatesWorked.backColor(), plat::colour::red);
}

TEST_F(ListsTest, SectionsListsAndTheirColumns) {
  // The first two lines are headings. The code lists skip them, while the full view shows the file
  // whole, which makes five lines.
  listFile("sections.dat", {"ARRL and RAC sections", "Sec Name", "CT  Connecticut", "EMA Eastern Massachusetts",
                            "ME  Maine"});
  qso("20m", "W1AW", {{58, "CT "}});
  const std::tuple<const char*, int, int> cases[] = {{"01", 15, 12}, {"109", 15, 12}, {"03", 18, 18}, {"04", 18, 18}};
  for (const auto& [cn, toWorkColumns, workedColumns] : cases) {
    SCOPED_TRACE(cn);
    contest(cn);
    m->States2Work_Click();
    // Section codes keep their full three characters, so Maine is "ME " with a blank, where the
    // state lists would show a trimmed code.
    EXPECT_EQ(items(), (V{"EMA", "ME ", "", "Tot 2"}));
    EXPECT_EQ(m->Counties.columns(), toWorkColumns);
    m->StatesWorked_Click();
    EXPECT_EQ(items(), (V{"CT ", "", "Tot 1"}));
    EXPECT_EQ(m->Counties.columns(), workedColumns);
    m->States_Click();  // the whole lines in the log list
    EXPECT_TRUE(m->Log.visible());
    EXPECT_EQ(logItems().size(), 5u);
  }
}

// Typed into the call field and ended with Enter.
void typeCommand(MainForm& m, const std::string& text) {
  m.CallSign.setText(text);
  int key = 13;
  m.CallSign_KeyPress(key);
}

TEST_F(ListsTest, CommandsRunTheLabelsAndSetTheCountiesTip) {
  for (int i = 1; i <= 25; ++i) app->st.BandNames[i] = std::string(kBandTable[i]);
  app->st.LogLoaded = 1;
  contest("04");
  listFile("sections.dat", {"h1", "h2", "CT  Connecticut"});
  typeCommand(*m, "TW");
  // The printing tip comes with the to-work list of this contest when the command opens it; the
  // worked command that follows has to clear it again.
  EXPECT_EQ(m->Counties.toolTip(), " Select Printer check-box ON and right-mouse click to print list ");
  EXPECT_EQ(items(), (V{"CT ", "", "Tot 1"}));
  EXPECT_EQ(m->States2Work.backColor(), plat::colour::red);
  typeCommand(*m, "SW");
  EXPECT_EQ(m->Counties.toolTip(), "");
  EXPECT_EQ(items(), (V{"", "Tot 0"}));
  EXPECT_EQ(m->StatesWorked.backColor(), plat::colour::red);
  contest("09");
  listFile("states.dat", {"PA Pennsylvania"});
  m->States2Work_Click();
  EXPECT_EQ(m->Counties.toolTip(), "");
}

TEST_F(ListsTest, HeadingCaptionChangesNothing) {
  contest("04");
  // The tip and the item are put in first so that a click which cleared or refilled anything would
  // be noticed.
  m->Counties.setToolTip("before");
  m->Counties.addItem("kept");
  m->States2Work.setCaption("Heading");
  m->States2Work_Click();
  EXPECT_EQ(m->Counties.toolTip(), "before");
  EXPECT_EQ(items(), (V{"kept"}));
  EXPECT_EQ(m->States2Work.backColor(), 0x0080FF80);
}

TEST_F(ListsTest, ContestsWithoutAToWorkList) {
  contest("07");
  m->Counties.addItem("kept");
  // Having no to-work list differs from having an empty one: the click leaves the earlier item in
  // place, adds no total and does not turn the label red.
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"kept"}));
  EXPECT_EQ(m->States2Work.backColor(), 0x0080FF80);
}

TEST_F(ListsTest, NorthAmericanPartyPutsTheLastQsoInTheTitleLine) {
  contest("17");
  listFile("statnaqp.dat", {"ON Ontario *"});
  qso("20m", "VE3AA", {{58, "ON"}});
  // The first pair spells out its type so that the second can be written as plain braces. Font 8
  // puts "1    " before the QSO line and font 10 shows the line alone.
  for (const auto& [font, want] : {std::pair<const char*, std::string>{"8", "1    " + app->st.LogLines[3]},
                                   {"10", app->st.LogLines[3]}}) {
    m->LogFonts.setText(font);
    m->StatesWorked_Click();
    EXPECT_EQ(m->LastQ.caption(), want) << font;
  }
}

// The message is remembered for each view: two to-work clicks give one box, and the first worked
// click gives the second. The list is still drawn, with a total of 0.
TEST_F(ListsTest, AnEmptyListFileIsSaidOncePerView) {
  contest("09");
  listFile("states.dat", {});
  m->States2Work_Click();
  m->States2Work_Click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("states.dat"), std::string::npos);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("sponsor"), std::string::npos);
  EXPECT_EQ(items(), (V{"", "Tot 0"}));
  m->StatesWorked_Click();
  EXPECT_EQ(fp.dialogs.boxes.size(), 2u);
}

// A list kept from the first click would show PA alone; the second click has to notice the
// rewritten file.
TEST_F(ListsTest, ListFileReadAgainWhenItChanges) {
  contest("09");
  listFile("states.dat", {"PA Pennsylvania"});
  m->States2Work_Click();
  listFile("states.dat", {"PA Pennsylvania", "NJ New Jersey, longer"});
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"PA", "NJ", "", "Tot 2"}));
}

}  // namespace
}  // namespace tov::lists::testing
