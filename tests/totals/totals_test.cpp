// The lifetime award totals: the counts of the four totals files, the adders
// of the open log, the import of other programs' grid logs, and what a failed
// or interrupted add leaves on disk.
#include "logger/totals/totals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/totals/vhfform.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Puts `s` into `line` from column `col` (1-based), padding with blanks.
void put(std::string& line, int col, const std::string& s) {
  // Columns count from 1 and indexes from 0, so column 58 lands at index 57. `col` has to be 1 or
  // more, because the subtraction is cast to an unsigned type.
  const auto at = static_cast<std::size_t>(col - 1);
  // The line only ever grows here. Putting "CW" at column 7 of an empty line gives six blanks and
  // "CW", while text already standing past the written part stays as it was.
  if (line.size() < at + s.size()) line.resize(at + s.size(), ' ');
  line.replace(at, s.size(), s);
}

// The tests fill this by position, as {band, call, fields}, so a new member belongs at the end or
// their initialisers shift.
struct Qso {
  std::string band = "20m";
  std::string call = "DL1ABC";
  std::vector<std::pair<int, std::string>> fields;  // column, text
};

// The extra fields go in last, so they overwrite the usual ones where the two meet. Without any,
// the line ends at column 46, after "599 001"; a four-character field at column 58 stretches it to
// 61.
std::string logLine(const Qso& q) {
  std::string l;
  put(l, 1, q.band);
  put(l, 7, "CW");
  put(l, 11, "12-15-26");
  put(l, 21, "1200");
  put(l, 27, q.call);
  put(l, 40, "599 001");
  for (const auto& [c, t] : q.fields) put(l, c, t);
  return l;
}

// Each entry holds dotted prefixes, the entity in brackets, the continent, two digits and a
// four-column, right-aligned prefix. The adders are expected to copy that last part and the
// bracketed name into the totals line. "AK" and "HI" stand nowhere among the prefixes, yet the
// tests expect them to reach Alaska and Hawaii.
const Lines kTable = {
    "DA.DB.DC.DD.DE.DF.DG.DH.DI.DJ.DK.DL.DM.DN.DO.DP.DQ.DR[Germany]<EU>28  DL",
    "AL.KL.NL.WL[Alaska]<NA>01 KL7",
    "AH6.KH6.NH6.WH6[Hawaii]<OC>61 KH6",
    "AA.K.N.W[USA]<NA>08   W",
    "F.TM[France]<EU>27   F",
    "3Y[Bouvet]<AF>67  3Y!",
};

// Drives the real totals module in a scratch folder `dir`, with faked dialogs and editors. A test
// writes the files it needs, opens a log in memory, calls an adder and then compares file,
// counters, menu captions and boxes.
class AwardTotalsTest : public MainWindowTest {
 protected:
  // Looked up on each call and not kept, so it still fits after a loop has called freshLogger().
  totals::Totals& t() { return app->mod<totals::Totals>(); }
  // The ASSERT leaves just this helper when it fails; the calling test runs on with the file
  // unwritten.
  void write(const std::string& name, const Lines& lines) { ASSERT_TRUE(files::writeLinesAtomic(dir / name, lines)); }
  // EXPECT is used because gtest's ASSERT macros need a function returning void. After a failed
  // read the test goes on with whatever lines were read.
  Lines read(const std::string& name) {
    Lines l;
    EXPECT_EQ(files::tryReadLines(dir / name, l), files::ReadResult::Ok) << name;
    return l;
  }
  // Gives the file as one string with its line ends, for the checks where a single changed byte
  // matters.
  std::string bytes(const std::string& name) {
    std::string s;
    files::readText(dir / name, s);
    return s;
  }
  void openLog(const std::string& contest, const std::vector<Qso>& qsos) {
    app->st.ContestNumber = contest;
    app->st.LogLines[1] = "A contest";
    app->st.LogLines[2] = "12-15-26       W1AW            " + contest;
    int i = 3;
    for (const auto& q : qsos) app->st.LogLines[static_cast<std::size_t>(i++)] = logLine(q);
    app->st.LastLogLine = i - 1;
  }
  // Takes finished lines, so that a test can also feed in ones too short to reach the exchange
  // columns. The two header lines are left alone.
  void openLogLines(const std::string& contest, const Lines& lines) {
    app->st.ContestNumber = contest;
    int i = 3;
    for (const auto& l : lines) app->st.LogLines[static_cast<std::size_t>(i++)] = l;
    app->st.LastLogLine = i - 1;
  }
  // Boxes pile up over a test, so one that counts them after earlier steps clears the list first.
  std::vector<plat::fake::ShownBox>& boxes() { return fp.dialogs.boxes; }
};

// ---- counts -------------------------------------------------------------------

TEST_F(AwardTotalsTest, StartCreatesFourEmptyFilesAndCaptionsTheMenus) {
  // The test calls nothing beforehand: the start of the logger in the fixture must already have
  // made the files.
  for (const char* f : {"DXCC_lst.ttl", "grid_lst.ttl", "zone_lst.ttl", "cq_zones.ttl"}) {
    EXPECT_TRUE(fs::is_regular_file(dir / f)) << f;
    EXPECT_EQ(fs::file_size(dir / f), 0u) << f;
  }
  EXPECT_EQ(m->mDXmenu.caption(), "DXCC[0]");
  EXPECT_EQ(m->mGridMenu.caption(), "Grid Total[0]");
  EXPECT_EQ(m->mZoneMenu.caption(), "Zones[0]");
  EXPECT_EQ(m->mCQZoneMenu.caption(), "CQZones[0]");
}

// The counters compare the trimmed text of an entry and ignore the band. FN20 on three bands plus
// FN21 makes 2, "fn20" and "FN20" differ by case, and "05" and "5" are two zones because they are
// not read as numbers. The four DXCC lines, none of which reaches column 43, make 1 together.
TEST_F(AwardTotalsTest, CountsDistinctTrimmedEntriesExactly) {
  auto grid = [](const char* band, const char* sq) { return logLine({band, "W1AW", {{58, sq}}}).substr(0, 64); };
  struct Case {
    const char* file;
    Lines lines;
    int expected;
  } cases[] = {
      {"grid_lst.ttl", {grid("20m", "FN20"), grid("40m", "FN20"), grid("15m", "FN20"), grid("20m", "FN21")}, 2},
      {"grid_lst.ttl", {grid("20m", "fn20"), grid("20m", "FN20")}, 2},
      {"cq_zones.ttl", {grid("20m", "05"), grid("40m", "05"), grid("15m", "5")}, 2},
      {"DXCC_lst.ttl", {"", "20m  CW short", "   ", ""}, 1},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh logger, so no file or counter carries over. `m` must be taken
    // again afterwards, since it would otherwise still point at the earlier main form.
    freshLogger();
    m = &app->main();
    write(c.file, c.lines);
    t().LoadGridTotals();
    t().LoadCQTotals();
    t().LoadDXCCTotals();
    const int got = std::string(c.file) == "grid_lst.ttl"   ? t().UniqueGridCount
                    : std::string(c.file) == "cq_zones.ttl" ? t().UniqueCQZoneCount
                                                            : t().UniqueDXCCCount;
    EXPECT_EQ(got, c.expected) << c.file << " " << c.lines[0];
  }
}

// The entries 1000 to 1499 at column 43 fill the count exactly. "ZZZZ" is distinct from them, so a
// count of 501 would show if the limit did not hold.
TEST_F(AwardTotalsTest, DXCCCountStopsAt500Entries) {
  Lines l;
  for (int i = 0; i < 500; ++i) {
    std::string s(48, ' ');
    put(s, 43, std::to_string(1000 + i));
    l.push_back(s);
  }
  write("DXCC_lst.ttl", l);
  t().LoadDXCCTotals();
  EXPECT_EQ(m->mDXmenu.caption(), "DXCC[500]");
  std::string extra(48, ' ');
  put(extra, 43, "ZZZZ");
  l.push_back(extra);
  write("DXCC_lst.ttl", l);
  t().LoadDXCCTotals();
  EXPECT_EQ(t().UniqueDXCCCount, 500);
  EXPECT_EQ(m->mDXmenu.caption(), "DXCC[500]");
}

TEST_F(AwardTotalsTest, FileViewsHandTheFileAsTheLookUpFindsIt) {
  fp.system.editors.clear();
  m->mDXCCFile.click();
  m->mCWFile.click();
  // One click hands the file to two editors, NOTEPAD first and EDITPAD second, so two clicks leave
  // four entries and index 2 belongs to the second click. The menu caption keeps its own
  // lower-case spelling whatever the file is called.
  ASSERT_EQ(fp.system.editors.size(), 4u);
  EXPECT_EQ(fp.system.editors[0], (std::pair<std::string, std::string>{"NOTEPAD.exe", "DXCC_lst.ttl"}));
  EXPECT_EQ(fp.system.editors[1], (std::pair<std::string, std::string>{"EDITPAD.exe", "DXCC_lst.ttl"}));
  EXPECT_EQ(fp.system.editors[2].second, "cq_zones.ttl");
  EXPECT_EQ(m->mDXCCFile.caption(), "View [ dxcc_lst.ttl ] file");
  // A file spelled otherwise goes to the editor under its own spelling.
  fs::remove(dir / "zone_lst.ttl");
  // The usual spelling was removed first; on a file system that tells case apart both files could
  // exist, and the look-up might find the other one.
  write("ZONE_LST.TTL", {});
  fp.system.editors.clear();
  m->mITUFile.click();
  ASSERT_EQ(fp.system.editors.size(), 2u);
  EXPECT_EQ(fp.system.editors[0].second, "ZONE_LST.TTL");
}

// ---- DXCC -----------------------------------------------------------------------

TEST_F(AwardTotalsTest, DXCCPrefixWayBuildsOneLinePerBandAndEntity) {
  write("dxcc_pre.dat", kTable);
  // DL2XYZ repeats the band and entity of DL1ABC and is dropped, while DK3AA is kept for its new
  // band. DL4BB has a blank at column 65 and adds nothing either.
  openLog("07", {{"20m", "DL1ABC", {{58, "DL"}, {65, "DL"}}},
                 {"20m", "DL2XYZ", {{58, "DL"}, {65, "DL"}}},
                 {"40m", "DK3AA", {{58, "DL"}, {65, "DL"}}},
                 {"20m", "DL4BB", {{58, "DL"}, {65, " "}}}});
  EXPECT_TRUE(t().AddLogToDXCC());
  // In the stored line the call takes columns 31 to 42, the prefix 43 to 46 and the entity starts
  // at 49. The substr offsets 30, 42 and 48 in later tests come from this layout.
  const Lines expected = {"20m  CW 12-15-26 1200 599 001  DL1ABC       DL  [Germany]",
                          "40m  CW 12-15-26 1200 599 001  DK3AA        DL  [Germany]"};
  EXPECT_EQ(read("DXCC_lst.ttl"), expected);
  // The last line ends in CR LF as well, which read() would not show.
  EXPECT_EQ(bytes("DXCC_lst.ttl"), expected[0] + "\r\n" + expected[1] + "\r\n");
  // Two lines but one entity: the band separates lines in the file, not entries in the count.
  EXPECT_EQ(m->mDXmenu.caption(), "DXCC[1]");
  EXPECT_FALSE(m->List1.visible());
  EXPECT_EQ(m->mousePointer(), plat::Form::Pointer::Default);
  // The same log again adds nothing and keeps the order.
  EXPECT_TRUE(t().AddLogToDXCC());
  EXPECT_EQ(read("DXCC_lst.ttl"), expected);
}

// The contest number decides where the prefix is read and whether a blank mark rules the QSO out.
// Contest 07 reads column 58 and wants something at 65; 139 also reads 58 but accepts a blank
// there. For 15 and 112 the "DL" at 58 is a decoy: the expected France stands at columns 76 and
// 65.
TEST_F(AwardTotalsTest, DXCCPrefixWayColumnsAndMarksByContest) {
  struct Case {
    const char* contest;
    std::vector<std::pair<int, std::string>> fields;
    const char* entity;  // "" when nothing is added
  } cases[] = {
      {"09", {{58, "DL"}}, "[Germany]"},
      {"07", {{58, "DL"}, {70, "x"}}, ""},  // unmarked
      {"07", {{58, "AK"}, {65, "x"}}, "[Alaska]"},
      {"07", {{58, "HI"}, {65, "x"}}, "[Hawaii]"},
      {"139", {{58, "*F"}}, "[France]"},  // a blank mark kept, the star skipped
      {"139", {{58, "F"}}, "[France]"},
      {"15", {{58, "DL"}, {76, "F"}}, "[France]"},
      {"112", {{58, "DL"}, {65, "F"}}, "[France]"},
      {"193", {{58, "W1"}, {65, "W1"}}, ""},
      {"07", {{58, "3Y!"}, {65, "x"}}, "[Bouvet]"},
  };
  for (const auto& c : cases) {
    freshLogger();
    m = &app->main();
    write("dxcc_pre.dat", kTable);
    openLog(c.contest, {{"20m", "DL1ABC", c.fields}});
    EXPECT_TRUE(t().AddLogToDXCC()) << c.contest;
    const Lines got = read("DXCC_lst.ttl");
    if (std::string(c.entity).empty()) {
      EXPECT_TRUE(got.empty()) << c.contest << " " << c.fields[0].second;
    } else {
      ASSERT_EQ(got.size(), 1u) << c.contest << " " << c.fields[0].second;
      EXPECT_EQ(got[0].substr(48), c.entity) << c.contest;
    }
    // The adder still returns true for 193, although "W1" adds no line; the operator learns why
    // from this box.
    if (std::string(c.contest) == "193") {
      ASSERT_EQ(boxes().size(), 1u);
      EXPECT_EQ(boxes()[0].title, "W(0-9) VE(0-9) JA(0-9) VK(0-9)");
      EXPECT_EQ(boxes()[0].text,
                "Since this function searches for the multiplier prefixes in\r\n"
                "the {dxcc_pre.dat} file, the following will not be found:\r\n"
                " W(0-9), VE(0-9), JA(0-9) and VK(0-9).");
    }
  }
  // The "!" of a marked entity is cut to its first two characters.
  EXPECT_EQ(read("DXCC_lst.ttl")[0].substr(42, 4), "  3Y");
}

TEST_F(AwardTotalsTest, DXCCCallColumns) {
  write("dxcc_pre.dat", kTable);
  // The two QSOs are on different bands, because on one band the second would be dropped as a
  // repeat of the same entity.
  openLog("07", {{"20m", "DL1ABCDEFGHI", {{58, "DL"}, {65, "x"}}}, {"40m", "DL1ABC", {{58, "DL"}, {65, "x"}}}});
  ASSERT_TRUE(t().AddLogToDXCC());
  const Lines got = read("DXCC_lst.ttl");
  ASSERT_EQ(got.size(), 2u);
  // A twelve-character call fills the whole field. A shorter one is set one column in, so "DL1ABC"
  // gets a blank before it and five after.
  EXPECT_EQ(got[0].substr(30, 12), "DL1ABCDEFGHI");
  EXPECT_EQ(got[1].substr(30, 12), " DL1ABC     ");
}

TEST_F(AwardTotalsTest, DXCCWPXWayOneLinePerEntityAndWholePrefixes) {
  write("dxcc_pre.dat", kTable);
  // DL1 on 20m and DL5 on 40m both lead to Germany, and just the first is kept. Logs with WPX
  // prefixes, read from column 67 here, are not split by band as the other logs are.
  openLog("14", {{"20m", "DL1ABC", {{67, "DL1"}}}, {"40m", "DL5XX", {{67, "DL5"}}}});
  ASSERT_TRUE(t().AddLogToDXCC());
  Lines got = read("DXCC_lst.ttl");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].substr(0, 5), "20m  ");
  EXPECT_EQ(got[0].substr(48), "[Germany]");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].buttons(), plat::mb::OKOnly);

  // The log holds VP2E, which no table lists, so the results show how it is shortened. In the
  // first case VP2 wins over VP although VP comes earlier, so length goes before table order. In
  // the others VP2V is no match, leaving VP, then V, and finally nothing. A listed prefix must
  // match as a whole.
  struct Case {
    Lines table;
    const char* entity;
  } cases[] = {
      {{"V.VP[First]<NA>11  VP", "VP2V.VP2[Second]<NA>11VP2V"}, "[Second]"},
      {{"VP2V[Second]<NA>11VP2V", "VP.VQ[First]<NA>11  VP"}, "[First]"},
      {{"VP2V[Second]<NA>11VP2V", "V.VX[Third]<NA>11   V"}, "[Third]"},
      {{"VP2V[Second]<NA>11VP2V"}, ""},
  };
  for (const auto& c : cases) {
    freshLogger();
    m = &app->main();
    write("dxcc_pre.dat", c.table);
    openLog("77", {{"20m", "VP2EA", {{67, "VP2E"}}}});
    ASSERT_TRUE(t().AddLogToDXCC());
    got = read("DXCC_lst.ttl");
    if (std::string(c.entity).empty()) {
      EXPECT_TRUE(got.empty());
    } else {
      ASSERT_EQ(got.size(), 1u) << c.entity;
      EXPECT_EQ(got[0].substr(48), c.entity);
    }
  }
}

TEST_F(AwardTotalsTest, DXCCWPXExceptionsAndMissingList) {
  write("dxcc_pre.dat", kTable);
  // An exception starts with the full call and then follows the form of the prefix table. The
  // logged "kc4aaa/p" must still find it, in spite of its lower case and its suffix.
  write("DXCC_Exceptions.dat", {"KC4AAA KC4[Antarctica]<AN>67 CE9"});
  openLog("176", {{"20m", "kc4aaa/p", {{67, "KC4"}}}, {"40m", "F5XX", {{67, "F5"}}}});
  ASSERT_TRUE(t().AddLogToDXCC());
  const Lines got = read("DXCC_lst.ttl");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].substr(42), " CE9  [Antarctica]");
  EXPECT_EQ(got[1].substr(42), "   F  [France]");
  // A missing exception list is an empty one.
  fs::remove(dir / "DXCC_Exceptions.dat");
  // The two stored lines stay in the file, so the new entity from W1AW makes three.
  openLog("14", {{"20m", "W1AW", {{67, "W1"}}}});
  ASSERT_TRUE(t().AddLogToDXCC());
  EXPECT_EQ(read("DXCC_lst.ttl").size(), 3u);
}

TEST_F(AwardTotalsTest, DXCCWPXQuestionByLogLength) {
  write("dxcc_pre.dat", kTable);
  const std::string two = "Since WPX prefixes were saved in this log (not DXCC),\r\nsome may not convert correctly - like VP2E.";
  struct Case {
    int last;
    int buttons;
    std::string text;
    std::string title;
  } cases[] = {
      {99, plat::mb::OKOnly, two, "Tovrik326"},
      {100, plat::mb::OKCancel, two, ""},
      {301, plat::mb::OKCancel, two + "\r\nThis might take a minute or so.... OK ?", ""},
  };
  for (const auto& c : cases) {
    boxes().clear();
    std::vector<Qso> q(static_cast<std::size_t>(c.last - 2), Qso{"20m", "DL1ABC", {{67, "DL1"}}});
    openLog("14", q);
    ASSERT_TRUE(t().AddLogToDXCC());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].buttons(), c.buttons) << c.last;
    EXPECT_EQ(boxes()[0].text, c.text) << c.last;
    EXPECT_EQ(boxes()[0].title, c.title) << c.last;
  }
  // Cancel writes nothing.
  fs::remove(dir / "DXCC_lst.ttl");
  fp.dialogs.msgAnswers.push_back(plat::mb::Cancel);
  EXPECT_FALSE(t().AddLogToDXCC());
  EXPECT_FALSE(fs::exists(dir / "DXCC_lst.ttl"));
  EXPECT_EQ(m->mousePointer(), plat::Form::Pointer::Default);
}

TEST_F(AwardTotalsTest, DXCCFileOf5000LinesTakesTheNewLineUnsortedAtTheEnd) {
  write("dxcc_pre.dat", kTable);
  // The lines are identical, so a full file still counts one entity.
  Lines l(5000, "20m  CW 12-15-26 1200 599 001  K1ABC         W  [USA]");
  write("DXCC_lst.ttl", l);
  t().LoadDXCCTotals();
  EXPECT_EQ(m->mDXmenu.caption(), "DXCC[1]");
  openLog("07", {{"20m", "DL1ABC", {{58, "DL"}, {65, "x"}}}});
  boxes().clear();
  // The add reports false even though the line is written. The new entity is not counted either:
  // the caption stays at 1 and a box names the file.
  EXPECT_FALSE(t().AddLogToDXCC());
  const Lines got = read("DXCC_lst.ttl");
  ASSERT_EQ(got.size(), 5001u);
  // "[Germany]" sorts before "[USA]", so finding it last proves that the file was not sorted.
  EXPECT_EQ(got.back().substr(48), "[Germany]");
  EXPECT_EQ(m->mDXmenu.caption(), "DXCC[1]");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("DXCC_lst.ttl"), std::string::npos);
}

TEST_F(AwardTotalsTest, DXCCShortLinesKeepTheirPlaceInTheSort) {
  write("dxcc_pre.dat", kTable);
  write("DXCC_lst.ttl", {"20m  CW 12-15-26 1200 599 001  K1ABC         W  [USA]", ""});
  openLog("07", {{"20m", "DL1ABC", {{58, "DL"}, {65, "x"}}}});
  ASSERT_TRUE(t().AddLogToDXCC());
  const Lines got = read("DXCC_lst.ttl");
  ASSERT_EQ(got.size(), 3u);
  // The empty line stood last in the file and comes out first, ahead of both entities, and it is
  // not dropped.
  EXPECT_EQ(got[0], "");
  EXPECT_EQ(got[1].substr(48), "[Germany]");
  EXPECT_EQ(got[2].substr(48), "[USA]");
}

// ---- grids and zones ------------------------------------------------------------

TEST_F(AwardTotalsTest, CQZonesSortExchangesEqualKeys) {
  // A2 repeats the band and zone of A1 and adds nothing. The "x" at column 60 of A4 lies past the
  // 59 columns a zone line keeps.
  openLog("05", {{"20m", "A1", {{58, "05"}}},
                 {"20m", "A2", {{58, "05"}}},
                 {"40m", "A3", {{58, "05"}}},
                 {"15m", "A4", {{58, "5"}, {60, "x"}}}});
  ASSERT_TRUE(t().AddLogToEntries(totals::Totals::Kind::CQ));
  const Lines got = read("cq_zones.ttl");
  ASSERT_EQ(got.size(), 3u);
  // The 20m and 40m lines share zone "05" and come out in reverse order of adding. "5" follows
  // them because the sort compares text, and it also counts as a second zone.
  EXPECT_EQ(got[0].substr(0, 5), "40m  ");
  EXPECT_EQ(got[1].substr(0, 5), "20m  ");
  EXPECT_EQ(got[2].substr(0, 5), "15m  ");
  EXPECT_EQ(got[2].size(), 59u);
  EXPECT_EQ(m->mCQZoneMenu.caption(), "CQZones[2]");
}

TEST_F(AwardTotalsTest, ZoneFilesTakeOnlyADigitAtColumn58) {
  // One line has a letter at column 58, one has its digit a column too far right, and one ends
  // before column 58. The adder must pass over each of them and still succeed.
  openLogLines("05", {logLine({"20m", "A1", {{58, "K"}}}), logLine({"20m", "A1", {{59, "5"}}}), "20m   short"});
  ASSERT_TRUE(t().AddLogToEntries(totals::Totals::Kind::ITU));
  EXPECT_TRUE(read("zone_lst.ttl").empty());
  EXPECT_EQ(m->mZoneMenu.caption(), "Zones[0]");
  // An empty log and file.
  openLog("05", {});
  ASSERT_TRUE(t().AddLogToEntries(totals::Totals::Kind::CQ));
  EXPECT_TRUE(read("cq_zones.ttl").empty());
  EXPECT_EQ(m->mCQZoneMenu.caption(), "CQZones[0]");
}

TEST_F(AwardTotalsTest, GridLinesByContest) {
  // A square is compared by its first four characters, so FN20jk and FN20ab on 20m are one entry.
  // On 40m the same square gets its own line but does not raise the count.
  openLog("07", {{"20m", "A1", {{58, "FN20jk"}}}, {"20m", "A2", {{58, "FN20ab"}}}, {"40m", "A3", {{58, "FN20"}, {70, "zzzz"}}}});
  ASSERT_TRUE(t().AddLogToEntries(totals::Totals::Kind::Grid));
  Lines got = read("grid_lst.ttl");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(m->mGridMenu.caption(), "Grid Total[1]");
  EXPECT_EQ(got[0].substr(26, 2) + got[1].substr(26, 2), "A3A1");  // equal keys exchanged
  // This is A3, whose log line ran to column 73 because of the "zzzz"; the stored line is cut
  // after column 64.
  EXPECT_EQ(got[0].size(), 64u);

  freshLogger();
  m = &app->main();
  openLog("147", {{"20m", "A1", {{65, "????"}}}, {"40m", "A2", {{58, "x"}, {65, "FN20ab"}}}});
  ASSERT_TRUE(t().AddLogToEntries(totals::Totals::Kind::Grid));
  got = read("grid_lst.ttl");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].size(), 61u);
  EXPECT_EQ(got[0].substr(54), "   FN20");

  freshLogger();
  m = &app->main();
  // Here the grid stands at column 78 and the report at 58. In the stored line the grid moves to
  // 58 and the report follows at 64. A2 has no grid and adds nothing.
  openLog("09", {{"20m", "A1", {{58, "5NN"}, {78, "FN31"}}}, {"40m", "A2", {{58, "5NN"}}}});
  ASSERT_TRUE(t().AddLogToEntries(totals::Totals::Kind::Grid));
  got = read("grid_lst.ttl");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].substr(57), "FN31  5NN");
}

TEST_F(AwardTotalsTest, ZoneAddPastTheOldLimitKeepsEveryLineAndWarns) {
  write("zone_lst.ttl", {logLine({"2m", "X", {{58, "99"}}}).substr(0, 59)});
  std::vector<Qso> q;
  // Adding 100 and cutting the first digit gives two-digit zones: 0 becomes "00" and 99 stays
  // "99". The last QSO, number 100, repeats "00" on 40m. With the stored 2m line that makes 102
  // lines but 100 distinct zones.
  for (int i = 0; i < 101; ++i) q.push_back({i < 100 ? "20m" : "40m", "A1", {{58, std::to_string(i % 100 + 100).substr(1)}}});
  openLog("07", q);
  boxes().clear();
  ASSERT_TRUE(t().AddLogToEntries(totals::Totals::Kind::ITU));
  const Lines got = read("zone_lst.ttl");
  EXPECT_EQ(got.size(), 102u);
  for (std::size_t i = 1; i < got.size(); ++i) EXPECT_LE(got[i - 1].substr(57, 2), got[i].substr(57, 2));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("zone_lst.ttl"), std::string::npos);
  EXPECT_EQ(m->mZoneMenu.caption(), "Zones[100]");
}

// ---- the three sorts ---------------------------------------------------------------

TEST(AwardTotalsSorts, EqualKeysStayOnlyInTheDXCCSort) {
  // The two lines differ in column 1 alone and carry the same entity at 49 and the same square at
  // 58, so each sort sees equal keys. The DXCC sort must keep their order, the other two must swap
  // them.
  std::string a(64, ' '), b(64, ' ');
  put(a, 1, "A");
  put(b, 1, "B");
  put(a, 49, "[X]");
  put(b, 49, "[X]");
  put(a, 58, "FN20");
  put(b, 58, "FN20");
  Lines d = {a, b}, e = {a, b}, g = {a, b};
  totals::sortDXCCLines(d);
  totals::sortEntryLines(e, 4);
  totals::sortImportedGridLines(g);
  EXPECT_EQ(d, (Lines{a, b}));
  EXPECT_EQ(e, (Lines{b, a}));
  EXPECT_EQ(g, (Lines{b, a}));
}

// ---- other programs' logs -------------------------------------------------------------

TEST_F(AwardTotalsTest, ImportOfLggAndRlgLogs) {
  // In an .lgg line the square stands at column 47 and another field at 40. The import has to move
  // them to 58 and 45 to match the lines of the grid file.
  std::string lgg = "144  ";
  put(lgg, 20, "W1XYZ");
  put(lgg, 40, "abcd");
  put(lgg, 47, "fn31");
  ASSERT_EQ(lgg.size(), 50u);
  std::string rlg;
  put(rlg, 1, "24000");
  put(rlg, 58, "FN20");
  put(rlg, 62, "tail");
  // Both imports skip the first two lines as headers. The extensions differ in case, and the file
  // list must show both files.
  write("a.lgg", {"header 1", "header 2", lgg});
  write("b.RLG", {"h", "h", rlg});
  std::string stored;
  put(stored, 1, "24192");
  put(stored, 58, "FN20");
  write("grid_lst.ttl", {stored});
  t().LoadGridTotals();

  m->mAddOthers.click();
  auto& w = app->form<vhfForm>();
  EXPECT_TRUE(w.shown());
  EXPECT_EQ(w.caption(), " Add files");
  EXPECT_EQ(w.Label2.caption(), "Unique Grid Total [1]");
  EXPECT_FALSE(w.Command1.enabled());
  ASSERT_EQ(w.File1.listCount(), 2);
  w.File1.setListIndex(0);  // a.lgg
  EXPECT_TRUE(w.Command1.enabled());
  w.Command1.click();
  EXPECT_FALSE(w.Command1.enabled());
  EXPECT_EQ(w.Command1.caption(), "Add");
  Lines got = read("grid_lst.ttl");
  ASSERT_EQ(got.size(), 2u);
  // "24192" sorts behind "144" as text in column 1, yet it stays first: the order follows the
  // square, FN20 before FN31.
  EXPECT_EQ(got[0], stored);
  EXPECT_EQ(got[1].size(), 61u);
  EXPECT_EQ(got[1].substr(44, 4), "ABCD");
  EXPECT_EQ(got[1].substr(57, 4), "FN31");
  EXPECT_EQ(got[1].substr(0, 39), text::ucase(lgg.substr(0, 39)));
  EXPECT_EQ(w.Label2.caption(), "Unique Grid Total [2]");
  EXPECT_EQ(m->mGridMenu.caption(), "Grid Total[2]");
  // The same file again, in lower case as it is, adds nothing.
  w.File1.setListIndex(-1);
  // The add left the button disabled. Clearing the choice first makes this a new selection, which
  // enables it again.
  w.File1.setListIndex(0);
  w.Command1.click();
  EXPECT_EQ(read("grid_lst.ttl"), got);
  // The rover log's "24000" line is the stored "24192" one.
  w.File1.setListIndex(1);
  w.Command1.click();
  EXPECT_EQ(read("grid_lst.ttl"), got);
  EXPECT_EQ(w.mousePointer(), plat::Form::Pointer::Default);
}

TEST_F(AwardTotalsTest, ImportOfHeadersOnlySortsTheFile) {
  std::string a, b;
  put(a, 1, "2m");
  put(a, 58, "FN31");
  put(b, 1, "6m");
  put(b, 58, "EM10");
  write("grid_lst.ttl", {a, b});
  // There is no QSO after the two headers, but the stored lines FN31 and EM10 are still sorted and
  // written back.
  write("h.lgg", {"h1", "h2"});
  EXPECT_TRUE(t().AddOtherLogToGrids("h.lgg"));
  EXPECT_EQ(read("grid_lst.ttl"), (Lines{b, a}));
}

// ---- failures ---------------------------------------------------------------------

TEST_F(AwardTotalsTest, FailedAddsLeaveFileCountAndCaptionAndSaySo) {
  std::string stored;
  put(stored, 1, "2m");
  put(stored, 58, "FN31");
  write("grid_lst.ttl", {stored});
  t().LoadGridTotals();
  const std::string before = bytes("grid_lst.ttl");
  openLog("07", {{"20m", "A1", {{58, "FN20"}}}});
  write("x.rlg", {"h", "h", logLine({"20m", "A1", {{58, "FN20"}}})});

  // A totals file the operator made read-only: the rewrite is not made.
  fs::permissions(dir / "grid_lst.ttl", fs::perms(0444));
  // The first round adds the open log, the second imports a file. Both would add FN20, and both
  // must fail with the same message and the same untouched bytes, count and pointer.
  for (int round = 0; round < 2; ++round) {
    boxes().clear();
    const bool ok = round == 0 ? t().AddLogToEntries(totals::Totals::Kind::Grid) : t().AddOtherLogToGrids("x.rlg");
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find("Disk/Path Error..."), std::string::npos);
    EXPECT_NE(boxes()[0].text.find("grid_lst.ttl"), std::string::npos);
    EXPECT_EQ(bytes("grid_lst.ttl"), before);
    EXPECT_EQ(m->mGridMenu.caption(), "Grid Total[1]");
    EXPECT_EQ(m->mousePointer(), plat::Form::Pointer::Default);
  }
  // The failed adds must not have changed the operator's file mode. After this check the test
  // lifts it, so that the later steps work on a writable file.
  EXPECT_EQ(fs::status(dir / "grid_lst.ttl").permissions(), fs::perms(0444));
  fs::permissions(dir / "grid_lst.ttl", fs::perms(0644));

  // A folder in the place of the totals file: it cannot be read.
  fs::create_directory(dir / "DXCC_lst.ttl.d");
  fs::remove(dir / "DXCC_lst.ttl");
  fs::rename(dir / "DXCC_lst.ttl.d", dir / "DXCC_lst.ttl");
  write("dxcc_pre.dat", kTable);
  openLog("07", {{"20m", "DL1ABC", {{58, "DL"}, {65, "x"}}}});
  boxes().clear();
  EXPECT_FALSE(t().AddLogToDXCC());
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("DXCC_lst.ttl"), std::string::npos);
  // The folder must still be there: an add that cannot read the old totals may not put a new file
  // in their place.
  EXPECT_TRUE(fs::is_directory(dir / "DXCC_lst.ttl"));
  EXPECT_EQ(m->mDXmenu.caption(), "DXCC[0]");

  // An import file that cannot be read.
  auto& w = app->form<vhfForm>();
  write("bad.lgg", {"h", "h"});
  w.File1.setPath(dir.string());
  // The file is looked up by name because x.rlg is in the same folder, so its index is not fixed.
  for (int i = 0; i < w.File1.listCount(); ++i)
    if (w.File1.list(i) == "bad.lgg") w.File1.setListIndex(i);
  ASSERT_TRUE(w.Command1.enabled());
  // The swap for a folder comes after the file was chosen, so the failure meets the add itself and
  // not the selection.
  fs::remove(dir / "bad.lgg");
  fs::create_directory(dir / "bad.lgg");
  boxes().clear();
  w.Command1.click();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("bad.lgg"), std::string::npos);
  EXPECT_EQ(w.Command1.caption(), "Add");
  EXPECT_FALSE(w.Command1.enabled());
  EXPECT_EQ(bytes("grid_lst.ttl"), before);
}

TEST_F(AwardTotalsTest, AKilledAddLeavesTheOldOrTheNewFile) {
  // The old file and a large log; the new file is what a whole add writes.
  Lines old;
  for (int i = 0; i < 4000; ++i) {
    std::string l;
    put(l, 1, "2m");
    put(l, 27, "OLD" + std::to_string(i));
    // Two letters from A to R and two digits form a square. The letters repeat after 324 lines and
    // the digits after 100, so a whole square repeats only after 8100 and the 4000 lines are all
    // distinct.
    put(l, 58, std::string(1, static_cast<char>('A' + i % 18)) + std::string(1, static_cast<char>('A' + i / 18 % 18)) +
                   std::to_string(i % 100 + 100).substr(1));
    old.push_back(l.substr(0, 64));
  }
  std::vector<Qso> q;
  for (int i = 0; i < 5000; ++i)
    q.push_back({"70cm", "N" + std::to_string(i),
                 {{58, std::string(1, static_cast<char>('A' + i % 18)) + std::string(1, static_cast<char>('R' - i / 18 % 18)) +
                           std::to_string(i % 100 + 100).substr(1)}}});
  // These QSOs are on 70cm and the old lines on 2m, so none is dropped as a repeat even where the
  // squares agree. That makes the new file clearly larger than the old one.
  openLog("07", q);
  write("grid_lst.ttl", old);
  ASSERT_TRUE(t().AddLogToEntries(totals::Totals::Kind::Grid));
  const std::string whole = bytes("grid_lst.ttl");
  write("grid_lst.ttl", old);
  const std::string before = bytes("grid_lst.ttl");
  // If both files were equal, the check after the kill could not tell a finished add from one that
  // never ran.
  ASSERT_NE(whole, before);

  // The delays spread the kill over different moments of the add, from the start of the child to
  // well into its loop.
  for (int delayUs : {0, 2000, 5000, 10000, 20000, 40000}) {
    write("grid_lst.ttl", old);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child never leaves this loop, so it cannot run on into the other tests. It puts the
      // old file back after each add, so a late kill still lands near one write or the other.
      for (;;) {
        t().AddLogToEntries(totals::Totals::Kind::Grid);
        files::writeLinesAtomic(dir / "grid_lst.ttl", old);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    kill(pid, SIGKILL);
    int status = 0;
    // The file is read only after the child has ended, so no write can still be under way.
    waitpid(pid, &status, 0);
    const std::string now = bytes("grid_lst.ttl");
    EXPECT_TRUE(now == before || now == whole) << "cut file after " << delayUs << " us: " << now.size() << " bytes";
  }
}

}  // namespace
}  // namespace tov::testing
