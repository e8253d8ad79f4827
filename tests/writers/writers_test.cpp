// The "Write ASCII Log" command, the column engine, the number patterns and
// the older Cabrillo writer's header, on fake services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "logger/adif/adif.h"
#include "logger/writers/writers.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"
#include "support/cabrillo3_checker.h"
#include "support/file_text.h"
#include "writers/writers_fixture.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;
using writers::ColumnRule;
using writers::Out;
using writers::StringSink;

// ---- the column engine ----------------------------------------------------------

TEST(ColumnEngine, Cases) {
  struct Case {
    const char* what;
    ColumnRule rule;
    void (*build)(Out&);
    const char* want;
  };
  const Case cases[] = {
      {"padding to a column", ColumnRule::Plain, [](Out& o) { o.at(5, "ab").end(); }, "    ab\r\n"},
      {"a line stays open across writes", ColumnRule::Plain,
       [](Out& o) {
         o.at(1, "QSO:");
         o.at(7, "x");
         o.put("y").end();
       },
       "QSO:  xy\r\n"},
      {"number items", ColumnRule::Plain, [](Out& o) { o.at(3, 7L).num(-12).end(); }, "   7 -12 \r\n"},
      {"plain: an item that overlaps starts a new line", ColumnRule::Plain,
       [](Out& o) { o.at(1, "abcdef").at(4, "X").end(); }, "abcdef\r\n   X\r\n"},
      {"plain: a touching item is glued", ColumnRule::Plain, [](Out& o) { o.at(1, "abc").at(4, "X").end(); },
       "abcX\r\n"},
      {"cabrillo: an overlapping item stays on the line, kept apart", ColumnRule::Cabrillo,
       [](Out& o) { o.at(1, "abcdef").at(4, "X").end(); }, "abcdef X\r\n"},
      {"cabrillo: a touching item is kept apart", ColumnRule::Cabrillo,
       [](Out& o) { o.at(12, "SSB").at(15, "2026-12-05").end(); }, "           SSB 2026-12-05\r\n"},
      {"cabrillo: an item beginning with a blank is not", ColumnRule::Cabrillo,
       [](Out& o) { o.at(1, "abc").at(4, " X").end(); }, "abc X\r\n"},
      {"cabrillo: an empty item adds nothing", ColumnRule::Cabrillo, [](Out& o) { o.at(1, "abc").at(4, "").end(); },
       "abc\r\n"},
      {"cabrillo: items apart stay where they are", ColumnRule::Cabrillo,
       [](Out& o) { o.at(1, "QSO:").at(6, "14000").at(12, "CW").end(); }, "QSO: 14000 CW\r\n"},
  };
  for (const Case& c : cases) {
    StringSink s;
    Out o(s, c.rule);
    c.build(o);
    EXPECT_EQ(s.text, c.want) << c.what;
  }
}

// A sponsor's log loses the control characters of its values; what follows
// them stays at its column under both rules. A file of another kind keeps
// its bytes.
TEST(ColumnEngine, ControlCharactersLeaveTheValues) {
  struct Case {
    const char* what;
    ColumnRule rule;
    writers::Controls controls;
    void (*build)(Out&);
    const char* want;
  };
  using writers::Controls;
  const Case cases[] = {
      {"an item is shortened, the next keeps its column", ColumnRule::Cabrillo, Controls::Dropped,
       [](Out& o) { o.at(1, "QSO:").at(6, "V\tT\x01").at(12, "599").end(); }, "QSO: VT    599\r\n"},
      {"DEL and every byte below the blank go", ColumnRule::Cabrillo, Controls::Dropped,
       [](Out& o) { o.at(1, std::string("a\x7f" "b\x1f" "c\x00" "d\re\nf", 11)).end(); }, "abcdef\r\n"},
      {"an item of nothing but controls adds nothing", ColumnRule::Cabrillo, Controls::Dropped,
       [](Out& o) { o.at(1, "abc").at(4, "\t\x01").at(8, "X").end(); }, "abc    X\r\n"},
      // A value that ran past the next column with its controls fits it
      // now, and the next item stands at its own column.
      {"cabrillo: a cleaned value no longer pushes the next item", ColumnRule::Cabrillo, Controls::Dropped,
       [](Out& o) { o.at(1, "ab\t\x01").at(4, "X").end(); }, "ab X\r\n"},
      {"plain: a cleaned value no longer starts a new line", ColumnRule::Plain, Controls::Dropped,
       [](Out& o) { o.at(1, "ab\t\x01").at(4, "X").end(); }, "ab X\r\n"},
      // A whole fixed-column line written as one item: each word that
      // loses characters gets as many blanks after it.
      {"a whole line keeps the columns of its later words", ColumnRule::Plain, Controls::Dropped,
       [](Out& o) { o.line("20m   CW  V\tT\x01  599 \x01 12\t"); }, "20m   CW  VT    599   12\r\n"},
      {"put and line clean their text too", ColumnRule::Cabrillo, Controls::Dropped,
       [](Out& o) {
         o.put("NAME: Hiram\tMaxim");
         o.end();
         o.line("ADDRESS: \x01Main St");
       },
       "NAME: HiramMaxim\r\nADDRESS: Main  St\r\n"},
      {"another file keeps its bytes", ColumnRule::Plain, Controls::Kept,
       [](Out& o) { o.at(1, "V\tT").at(6, "X").end(); }, "V\tT  X\r\n"},
  };
  for (const Case& c : cases) {
    StringSink s;
    Out o(s, c.rule, c.controls);
    c.build(o);
    EXPECT_EQ(s.text, c.want) << c.what;
  }
}

TEST(NumberPatterns, Cases) {
  struct Case {
    const char* text;
    const char* pattern;
    const char* want;
  };
  const Case cases[] = {
      {"7", "00#", "007"},      {"7", "000#", "0007"},  {"7", "0###", "0007"},  {"1234", "00#", "1234"},
      {"12345", "0000", "12345"}, {"7", " 00#", " 007"}, {"0", "########", ""}, {"1234", "########", "1234"},
      {"0042", "0#", "42"},     {" 7 ", "0#", "07"},    {"5NN", "00#", "5NN"},  {"", "000#", ""},
      {"-5", "00#", "-5"},      {"1.5", "00#", "1.5"},  {"7", "0####", "00007"},
  };
  for (const Case& c : cases) EXPECT_EQ(writers::formatPattern(c.text, c.pattern), c.want) << c.text << " " << c.pattern;
}

TEST(WriterHelpers, SlashCallAndBandTokens) {
  EXPECT_EQ(writers::slashCall("DL-W1AW"), "DL/W1AW");
  EXPECT_EQ(writers::slashCall("W1AW_P"), "W1AW/P");
  EXPECT_EQ(writers::slashCall("VE3-W1AW_M"), "VE3/W1AW/M");
  const std::pair<const char*, const char*> bands[] = {
      {"20m", ""}, {"50", "50"}, {"903", "902"}, {"1296", "1.2G"}, {"MMW", "75G"}, {"laser", "LIGHT"}, {"47000", "47G"}};
  for (auto [band, token] : bands) EXPECT_EQ(writers::cabrilloBandToken(band), token) << band;
}

TEST(CabrilloCategories, ValuesFromTheLists) {
  using V = std::vector<std::string>;
  // Both versions: the operator value and the lists.
  for (const bool v3 : {false, true}) {
    EXPECT_EQ(writers::cabrilloCategoryLines({"CATEGORY-OPERATOR: SOQRP", "CATEGORY-TRANSMITTER: ONE"}, v3),
              (V{"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: QRP", "CATEGORY-TRANSMITTER: ONE"}));
    EXPECT_EQ(writers::cabrilloCategoryLines({"CATEGORY-OPERATOR: SINGLE-OP LOW", "CATEGORY-POWER: HIGH"}, v3),
              (V{"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: HIGH"}));
    EXPECT_EQ(writers::cabrilloCategoryLines({"CATEGORY-OPERATOR: MULTI-ONE CW"}, v3),
              (V{"CATEGORY-OPERATOR: MULTI-OP", "CATEGORY-TRANSMITTER: ONE", "CATEGORY-MODE: CW"}));
  }
  // A 2.0 file keeps its bare category line and the sponsors' words on it.
  EXPECT_EQ(writers::cabrilloCategoryLines({"CATEGORY: SINGLE-OP LOW HIGH", "CATEGORY-POWER:", "CATEGORY-OVERLAY: "}, false),
            (V{"CATEGORY: SINGLE-OP LOW HIGH"}));
  EXPECT_EQ(writers::cabrilloCategoryLines({"CATEGORY-OPERATOR: ROOKIE-CLUB"}, false), (V{"CATEGORY: ROOKIE-CLUB"}));
}

TEST(CabrilloCategories, NoBareCategoryLineInVersionThree) {
  using V = std::vector<std::string>;
  struct Case {
    V built, want;
  };
  const Case cases[] = {
      // The words of the line, each on the line of its list, in their order.
      {{"CATEGORY: SINGLE-OP ALL LOW CW"},
       {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-BAND: ALL", "CATEGORY-POWER: LOW", "CATEGORY-MODE: CW"}},
      {{"CATEGORY: SINGLE-OP 160M HIGH"},
       {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-BAND: 160M", "CATEGORY-POWER: HIGH"}},
      {{"CATEGORY: MULTI-MULTI ALL LO SSB"},
       {"CATEGORY-OPERATOR: MULTI-OP", "CATEGORY-TRANSMITTER: UNLIMITED", "CATEGORY-BAND: ALL", "CATEGORY-POWER: LOW",
        "CATEGORY-MODE: SSB"}},
      {{"CATEGORY: SINGLE-OP-ASSISTED LOW"},
       {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-ASSISTED: ASSISTED", "CATEGORY-POWER: LOW"}},
      {{"CATEGORY: SINGLE-OP-QRP-PORTABLE"},
       {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: QRP", "CATEGORY-STATION: PORTABLE"}},
      {{"CATEGORY: Single Operator RTTY/Digital"}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-MODE: RTTY"}},
      {{"CATEGORY: SINGLE-OP ALL LOW PH"},
       {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-BAND: ALL", "CATEGORY-POWER: LOW", "CATEGORY-MODE: SSB"}},
      // The first power word stands; a line the header builds itself takes
      // the place of a word of its list, where the header puts it.
      {{"CATEGORY: SINGLE-OP LOW HIGH"}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: LOW"}},
      {{"CATEGORY: SINGLE-OP ALL LOW", "CATEGORY-POWER: HIGH", "CATEGORY-BAND: ALL"},
       {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: HIGH", "CATEGORY-BAND: ALL"}},
      // A sponsor's own words have no list: one X- line keeps them.
      {{"CATEGORY: J"}, {"X-CATEGORY: J"}},
      {{"CATEGORY: SINGLE-OP Class 2"}, {"CATEGORY-OPERATOR: SINGLE-OP", "X-CATEGORY: Class 2"}},
      {{"CATEGORY: SINGLE-OP LOW", "CATEGORY-STATION: Class-I"},
       {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: LOW", "X-CATEGORY: Class-I"}},
      {{"CATEGORY-OPERATOR: ROOKIE-CLUB"}, {"X-CATEGORY: ROOKIE-CLUB"}},
      // No line for an empty value.
      {{"CATEGORY: ", "CATEGORY-POWER:"}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(writers::cabrilloCategoryLines(c.built, true), c.want) << c.built[0];
}

// ---- the logger around the writers ---------------------------------------------------

// Records which writer ran.
class RecordingWriters : public writers::Writers {
 public:
  using Writers::Writers;
  void wASCII3() override { ran.push_back("wASCII3"); }
  void wASCII4() override { ran.push_back("wASCII4"); }
  void wSTFFile() override { ran.push_back("wSTFFile"); }
  void wASCIIFile() override { ran.push_back("wASCIIFile"); }
  std::vector<std::string>& ran = log_;
  std::vector<std::string> log_;
};
class RecordingAdif : public adif::Adif {
 public:
  RecordingAdif(App& a, std::vector<std::string>& r) : Adif(a), ran(r) {}
  void WriteEDILog() override { ran.push_back("WriteEDILog"); }
  std::vector<std::string>& ran;
};

class WritersTest : public MainWindowTest {
 public:
  void SetUp() override {
    // The prefix table is in place before the main window loads.
    LoggerTest::SetUp();
    fs::copy_file(kWritersDir / "fixtures" / "dxcc_pre.dat", dir / "dxcc_pre.dat", fs::copy_options::overwrite_existing);
    m = &app->main();
    fp.dialogs.boxes.clear();
    fp.dialogs.msgAnswers.clear();
    loadLog();
    fp.system.editors.clear();
    st().ClaimedScore = "1234";
    germanStation();
  }
  fs::path folder() const { return dir; }
  State& st() { return app->st; }
  void loadLog(int qsos = -1) {
    std::vector<std::string> lines;
    ASSERT_TRUE(files::readLines(kWritersDir / "fixtures" / "fixture.log", lines));
    if (qsos >= 0) lines.resize(2 + static_cast<std::size_t>(qsos));
    setLog(lines);
  }
  void setLog(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) st().LogLines[i + 1] = lines[i];
    st().LastLogLine = static_cast<int>(lines.size());
    st().ContestName = st().LogLines[1];
  }
  void station(const std::string& call, const std::string& prefix, const std::string& name, const std::string& a1,
               const std::string& a2) {
    auto& s = st().StationSetup;
    s[1] = call;
    s[15] = prefix;
    s[2] = name;
    s[3] = a1;
    s[4] = a2;
    s[12] = "SINGLE-OP";
    s[17] = "A";
  }
  void germanStation() { station("DL1XYZ", "DL", "Anna Test", "Hauptstr 1", "12345 Berlin"); }
  void usStation() {
    station("W1XYZ", "W", "Bob Test", "1 Main St", "Hartford CT 06101");
    st().StationSetup[5] = "Yankee Club";
    st().StationSetup[7] = "CT";
  }
  void contest(const std::string& cn, const std::string& mode = "CW", const std::string& tx = "") {
    st().ContestNumber = cn;
    st().LogLines[2] = secondLogLine(st().StationSetup[1], cn);
    m->Mode.setText(mode);
    m->TXExch.setText(tx);
    m->wASCII.setCaption("Write Cabrillo Log [ " + st().StationSetup[1] + ".log ]");
  }
  std::string file(const std::string& name) { return slurp(dir / name); }
  std::string golden(const std::string& name) { return slurp(kWritersDir / "golden" / name); }
  writers::Writers& w() { return app->mod<writers::Writers>(); }
  std::vector<std::string> headerLines(const std::string& name) {
    std::vector<std::string> l;
    files::readLines(dir / name, l);
    return l;
  }
  bool has(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
  }
};

TEST_F(WritersTest, GoldenFilesOfTheOlderWriter) {
  struct Case {
    const char* what;
    void (*setup)(WritersTest&);
    const char* file;
    const char* golden;
    CabrilloException ex;
  };
  const Case cases[] = {
      {"07 from a DL station", [](WritersTest& t) { t.contest("07"); }, "DL1XYZ.log", "07_dl.log", {}},
      {"07 from a W station",
       [](WritersTest& t) {
         t.usStation();
         t.contest("07");
       },
       "W1XYZ.log", "07_w.log", {}},
      {"07, empty log, score 0",
       [](WritersTest& t) {
         t.loadLog(0);
         t.st().ClaimedScore = "0";
         t.contest("07");
       },
       "DL1XYZ.log", "07_empty.log", {}},
      {"224 with CW and RTTY only",
       [](WritersTest& t) {
         t.usStation();
         std::vector<std::string> l{"2026 LOTW", "x", t.st().LogLines[3], t.st().LogLines[6]};
         t.setLog(l);
         t.contest("224");
       },
       "W1XYZ.log", "224.log", {}},
      {"195 with its section missing from sezioni.txt",
       [](WritersTest& t) {
         t.station("I2XYZ", "I", "Carla Test", "Via Roma 1", "20100 Milano");
         fs::copy_file(kWritersDir / "fixtures" / "sezioni.txt", t.folder() / "sezioni.txt", fs::copy_options::overwrite_existing);
         t.contest("195", "CW", "MI");
       },
       "I2XYZ.log", "195.log", {}},
      {"131 with an island file",
       [](WritersTest& t) {
         fs::copy_file(kWritersDir / "fixtures" / "iota_eu.dat", t.folder() / "iota_eu.dat", fs::copy_options::overwrite_existing);
         t.contest("131", "CW", "EU-005");
       },
       "DL1XYZ.log", "131.log", CabrilloException{{"IOTA-ISLAND-NAME"}, {}, {}}},
      {"41 from an HB station",
       [](WritersTest& t) {
         t.station("HB9XYZ", "HB", "Dora Test", "Bahnhofstr 1", "8001 Zuerich");
         fs::copy_file(kWritersDir / "fixtures" / "Swiss_cantons.dat", t.folder() / "Swiss_cantons.dat",
                       fs::copy_options::overwrite_existing);
         t.st().StationSetup[17] = "B";
         auto q = [](const char* band, const char* call, char mark, char points) {
           std::string l = band;
           l.resize(6, ' ');
           l += "CW  12-05-26  1200  ";
           l += call;
           l.resize(64, ' ');
           l += mark;
           l.resize(72, ' ');
           l += points;
           return l;
         };
         t.setLog({"2026 Helvetia Contest", "x", q("20m", "HB9AAA", '*', '1'), q("20m", "HB9BBB", '*', '1'),
                   q("20m", "DL1AAA", '*', '1'), q("20m", "W1AAA", '*', '3'), q("40m", "F5AAA", ' ', '1'),
                   q("144", "HB9CCC", '*', '1')});
         t.contest("41");
       },
       "HB9XYZ.log", "41_hb.log", {}},
  };
  for (const Case& c : cases) {
    freshLogger();
    c.setup(*this);
    const std::size_t boxes = fp.dialogs.boxes.size();
    m->wASCII_Click();
    const std::string got = file(c.file);
    EXPECT_EQ(got, golden(c.golden)) << c.what;
    EXPECT_EQ(got, slurp(kWritersDir / "golden" / c.golden)) << c.what;
    EXPECT_EQ(cabrilloProblems(got, c.ex), std::vector<std::string>{}) << c.what;
    ASSERT_GT(fp.dialogs.boxes.size(), boxes) << c.what;
    EXPECT_EQ(fp.dialogs.boxes.back().title, " Reminder to check your log...") << c.what;
    EXPECT_EQ(fp.dialogs.boxes.back().icon(), plat::mb::Exclamation) << c.what;
    ASSERT_FALSE(fp.system.editors.empty()) << c.what;
    EXPECT_EQ(fp.system.editors.back().second, c.file) << c.what;
    EXPECT_FALSE(fs::exists(dir / ("~" + std::string(c.file) + ".part"))) << c.what;
  }
}

TEST_F(WritersTest, ReminderText) {
  contest("07");
  m->wASCII_Click();
  ASSERT_FALSE(fp.dialogs.boxes.empty());
  EXPECT_EQ(fp.dialogs.boxes.back().text,
            "This is only a reminder to check your Cabrillo log\r\n"
            "file before submitting it - Category, Power etc.\r\n"
            "\r\n"
            "Tovrik will write this partial header information:\r\n"
            "CONTEST: ARRL-10GHZ\r\n"
            "CATEGORY-OPERATOR: SINGLE-OP\r\n"
            "CATEGORY-POWER: LOW\r\n"
            "CATEGORY-TRANSMITTER: ONE\r\n"
            "CATEGORY-ASSISTED: NON-ASSISTED\r\n"
            "CATEGORY-BAND: ALL\r\n"
            "LOCATION: DX\r\n"
            "\r\n"
            "If any part of the header is wrong, then change it.\r\n"
            "Verify the file is in the correct format\r\n"
            "per the current contest rules.");
}

TEST_F(WritersTest, Dispatch) {
  struct Case {
    const char* contest;
    const char* title;
    const char* caption;
    int answer;  // to the Field Day box; 0 none
    const char* want;
  };
  const Case cases[] = {
      {"147", "2026 Generic VHF", "Write Cabrillo Log [ ", 0, "wASCII3"},
      {"147", "2026 generic VHF", "Write Cabrillo Log [ ", 0, "wASCII3"},
      {"147", "2026 UKEI Contest", "Write Cabrillo Log [ ", 0, "WriteEDILog"},
      {"218", "2026 x", "Write Cabrillo Log [ ", 0, "older"},
      {"266", "2026 x", "Write Cabrillo Log [ ", 0, "older"},
      {"56", "2026 x", "Write Cabrillo Log [ ", 0, "older"},
      {"208", "2026 x", "Write Cabrillo Log [ ", 0, "wASCII3"},
      {"271", "2026 x", "Write Cabrillo Log [ ", 0, "wASCII3"},
      {"02", "2026 x", "Write Cabrillo Log [ ", 0, "wASCII3"},
      {"161", "2026 x", "Write AA E-Log [ ", 0, "wASCII4"},
      {"132", "2026 x", "Write STF Log [ ", 0, "wSTFFile"},
      {"200", "2026 x", "Write STF Log [ ", 0, "wSTFFile wASCII3"},
      {"01", "2026 Field Day", "Write Log file [ ", plat::mb::Yes, "wASCII3"},
      {"01", "2026 Field Day", "Write Log file [ ", plat::mb::No, "wASCIIFile"},
      {"07", "2026 x", "Write ASCII Log [ ", 0, "wASCIIFile"},
      {"07", "2026 x", "Write Text Log [ ", 0, "wASCIIFile"},
      {"06", "2026 x", "Write Cabrillo Log [ ", 0, "older"},
  };
  for (const Case& c : cases) {
    freshLogger();
    fs::copy_file(kWritersDir / "fixtures" / "dxcc_pre.dat", dir / "dxcc_pre.dat", fs::copy_options::overwrite_existing);
    usStation();
    loadLog();
    std::vector<std::string> ran;
    auto& rec = app->install<writers::Writers>(std::make_unique<RecordingWriters>(*app));
    app->install<adif::Adif>(std::make_unique<RecordingAdif>(*app, ran));
    st().LogLines[1] = c.title;
    contest(c.contest);
    m->wASCII.setCaption(c.caption);
    if (c.answer) fp.dialogs.msgAnswers.push_back(c.answer);
    m->wASCII_Click();
    auto& recorded = static_cast<RecordingWriters&>(rec).ran;
    ran.insert(ran.end(), recorded.begin(), recorded.end());
    if (std::string(c.want) == "older") {
      EXPECT_TRUE(ran.empty()) << c.contest;
      EXPECT_TRUE(fs::exists(dir / "W1XYZ.log")) << c.contest;
    } else {
      // The writers run, in their order.
      std::vector<std::string> want;
      for (std::string w, rest = c.want; !rest.empty();) {
        const std::size_t blank = rest.find(' ');
        w = rest.substr(0, blank);
        rest = blank == std::string::npos ? "" : rest.substr(blank + 1);
        want.push_back(w);
      }
      EXPECT_EQ(ran, want) << c.contest << " " << c.title;
      EXPECT_FALSE(fs::exists(dir / "W1XYZ.log")) << c.contest;
    }
    if (std::string(c.contest) == "01") {
      ASSERT_FALSE(fp.dialogs.boxes.empty());
      EXPECT_EQ(fp.dialogs.boxes[0].title, " Write a Cabrillo format file ?");
      EXPECT_EQ(fp.dialogs.boxes[0].style, plat::mb::YesNo | plat::mb::DefaultButton2);
    }
  }
}

TEST_F(WritersTest, FieldDayTextsByClass) {
  for (const char* cls : {"1D", "2A"}) {
    freshLogger();
    st().StationSetup[11] = cls;
    contest("01");
    fp.dialogs.msgAnswers.push_back(plat::mb::No);
    m->wASCII_Click();
    ASSERT_FALSE(fp.dialogs.boxes.empty());
    const std::string& t = fp.dialogs.boxes[0].text;
    if (std::string(cls) == "1D")
      EXPECT_EQ(t, "The League will accept a Cabrillo log, even\r\nthough no official Cabrillo format exists.\r\n"
                   "Select {Yes} to write a Cabrillo. Read the\r\nCabrillo and edit the header as necessary.\r\n"
                   "Select {No} to write a standard ASCII log.");
    else
      EXPECT_EQ(t, "Select {No} to write the standard ASCII log file. Print and\r\n"
                   "fill out the summary form under {Printer} menu to send to\r\n"
                   "the League. Send `proof` documents and a dupe file as well.");
  }
}

TEST_F(WritersTest, FileNames) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"22", "DL1XYZ", "DL1XYZ.cbr"}, {"07", "DL1XYZ", "DL1XYZ.log"}, {"07", "DL-W1XYZ", "DL-W1XYZ.log"},
      {"165", "W1XYZ_P", "W1XYZ_P.cbr"}};
  for (auto [cn, call, name] : cases) {
    freshLogger();
    fs::copy_file(kWritersDir / "fixtures" / "dxcc_pre.dat", dir / "dxcc_pre.dat", fs::copy_options::overwrite_existing);
    loadLog();
    germanStation();
    st().StationSetup[1] = call;
    contest(cn);
    m->wASCII_Click();
    EXPECT_TRUE(fs::exists(dir / name)) << name;
    const auto l = headerLines(name);
    EXPECT_TRUE(has(l, "CALLSIGN: " + writers::slashCall(call))) << name;
    if (std::string(cn) != "07") {
      EXPECT_NE(fp.dialogs.boxes.back().text.find("Note: This file is named { urCall.cbr } not .log"),
                std::string::npos);
    }
  }
}

TEST_F(WritersTest, HeaderEdgeCases) {
  // Location lines.
  contest("86");
  m->wASCII_Click();
  EXPECT_EQ(headerLines("DL1XYZ.log")[2], "LOCATION: DX");
  freshLogger();
  usStation();
  contest("86");
  m->wASCII_Click();
  auto l = headerLines("W1XYZ.log");
  EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("LOCATION", 0) == 0; }), 0);

  // 141: the locator right after CREATED-BY, no location.
  freshLogger();
  contest("141", "CW", "kn28ab");
  m->wASCII_Click();
  l = headerLines("DL1XYZ.log");
  EXPECT_EQ(l[2], "GRID-LOCATOR: KN28AB");
  EXPECT_EQ(l[3].rfind("CONTEST: ", 0), 0u);

  // 143: the band of the last QSO, the title box wins.
  for (auto [band, box, want] : {std::tuple{"160m", "2026 070 Club Autumn", "070-PUMPKIN"},
                                 std::tuple{"160m", "2026 070 ka3x Sprint", "070-KA3X-SPRINT"},
                                 std::tuple{"20m", "2026 070 Club Autumn", "070-AUTUMN"}}) {
    freshLogger();
    std::string q = std::string(band) + "      CW  12-05-26  1200  W1AW";
    setLog({"2026 x", "x", q});
    contest("143");
    m->Contest.setText(box);
    m->wASCII_Click();
    EXPECT_TRUE(has(headerLines("DL1XYZ.log"), std::string("CONTEST: ") + want)) << box;
  }

  // 224 by the log's modes, the category text left behind.
  for (auto [modes, want] : {std::pair{"CW RTY", "LOTW-CW"}, std::pair{"CW PH", "LOTW-SSB"}, std::pair{"", "LOTW-SSB"},
                             std::pair{"RTY PSK", "LOTW-RTTY"}}) {
    freshLogger();
    std::vector<std::string> log{"2026 x", "x"};
    std::istringstream is(modes);
    for (std::string md; is >> md;) log.push_back("20m   " + md + " 12-05-26  1200  W1AW");
    setLog(log);
    contest("224");
    m->wASCII_Click();
    EXPECT_TRUE(has(headerLines("DL1XYZ.log"), std::string("CONTEST: ") + want)) << modes;
  }
  EXPECT_EQ(st().WorkFields[writers::kWorkCategory224], "Single Operator RTTY/Digital");

  // 14: the overlay tag has no value, so no line.
  freshLogger();
  contest("14");
  m->wASCII_Click();
  l = headerLines("DL1XYZ.log");
  EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("CATEGORY-OVERLAY", 0) == 0; }),
            0);
  EXPECT_TRUE(has(l, "CONTEST: CQ-WPX-CW"));

  // 131: the reminder tells the time category once, after the location.
  freshLogger();
  contest("131", "CW", "EU-005");
  m->wASCII_Click();
  {
    const std::string& t = fp.dialogs.boxes.back().text;
    EXPECT_NE(t.find("LOCATION: DX\r\nCATEGORY-TIME: 24-HOURS\r\nIOTA-ISLAND-NAME: EU-005"), std::string::npos) << t;
  }

  // 186: its station and transmitter lines are told after the location.
  freshLogger();
  usStation();
  contest("186");
  m->wASCII_Click();
  {
    const std::string& t = fp.dialogs.boxes.back().text;
    EXPECT_NE(t.find("CONTEST: SC-QSO-PARTY\r\nCATEGORY-OPERATOR: SINGLE-OP\r\nCATEGORY-BAND: ALL\r\nLOCATION: CT\r\n"
                     "CATEGORY-STATION: FIXED\r\nCATEGORY-TRANSMITTER: ONE\r\n"),
              std::string::npos)
        << t;
  }

  // Scores of 11 and 80 are left empty.
  freshLogger();
  contest("80");
  m->wASCII_Click();
  EXPECT_TRUE(has(headerLines("DL1XYZ.log"), "CLAIMED-SCORE: "));

  // 126's county line only for New England.
  for (auto [state, want] : {std::pair{"CT", true}, std::pair{"NY", false}}) {
    freshLogger();
    usStation();
    st().StationSetup[10] = state;
    st().StationSetup[8] = "HART";
    contest("126");
    m->wASCII_Click();
    EXPECT_EQ(has(headerLines("W1XYZ.log"), "ADDRESS: HART County"), want) << state;
  }
}

TEST_F(WritersTest, OperatorTexts) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"DL-W1XYZ", "SINGLE-OP", "DL/W1XYZ", "W1XYZ"},
      {"W1XYZ_P", "SINGLE-OP", "W1XYZ/P", "W1XYZ"},
      {"W1XYZ", "SINGLE-OP", "W1XYZ", "W1XYZ"},
      {"W1XYZ", "MULTI-ONE", "W1XYZ", "W1XYZ K1ABC"},
  };
  for (auto [call, cat, callsign, ops] : cases) {
    freshLogger();
    usStation();
    st().StationSetup[1] = call;
    st().StationSetup[12] = cat;
    st().StationSetup[13] = "W1XYZ K1ABC";
    contest("06");
    m->wASCII_Click();
    const auto l = headerLines(std::string(call) + ".log");
    EXPECT_TRUE(has(l, std::string("CALLSIGN: ") + callsign)) << call;
    EXPECT_TRUE(has(l, std::string("OPERATORS: ") + ops)) << call << " " << cat;
  }
}

TEST_F(WritersTest, CategoryLines) {
  using V = std::vector<std::string>;
  struct Case {
    const char* contest;
    const char* category;
    const char* letter;
    const char* prefix;
    const char* tx;
    std::vector<std::string> qsoModes;
    V want;
  };
  const Case cases[] = {
      {"06", "SINGLE-OP", "A", "DL", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: LOW"}},
      {"06", "SINGLE-OP LOW", "A", "DL", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: LOW"}},
      // The category text's own power word comes first.
      {"06", "SINGLE-OP LOW", "B", "DL", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: LOW"}},
      {"63", "SINGLE-OP", "B", "DL", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP"}},
      // The sponsor of 47 takes the older format, and its category line:
      // operator, band and power.
      {"47", "SINGLE-OP", "A", "PA", "", {}, {"CATEGORY: SINGLE-OP ALL LOW"}},
      {"03",
       "SINGLE-OP HIGH",
       "B",
       "DL",
       "",
       {},
       {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: HIGH", "CATEGORY-TRANSMITTER: ONE",
        "CATEGORY-ASSISTED: NON-ASSISTED", "CATEGORY-BAND: 160M"}},
      {"10",
       "SINGLE-OP",
       "A",
       "DL",
       "",
       {},
       {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: LOW", "CATEGORY-TRANSMITTER: ONE",
        "CATEGORY-ASSISTED: NON-ASSISTED", "CATEGORY-BAND: ALL"}},
      {"32",
       "SINGLE-OP",
       "Q",
       "W",
       "",
       {},
       {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: QRP", "CATEGORY-TRANSMITTER: ONE",
        "CATEGORY-ASSISTED: NON-ASSISTED", "CATEGORY-STATION: FIXED"}},
      // The assisted line of these contests says what the category says,
      // once.
      {"15", "SINGLE-OP-ASSISTED", "A", "DL", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: LOW",
                                                      "CATEGORY-TRANSMITTER: ONE", "CATEGORY-ASSISTED: ASSISTED",
                                                      "CATEGORY-BAND: ALL"}},
      {"10", "MULTI-OP ASSISTED", "B", "DL", "", {}, {"CATEGORY-OPERATOR: MULTI-OP", "CATEGORY-POWER: HIGH",
                                                     "CATEGORY-TRANSMITTER: ONE", "CATEGORY-ASSISTED: ASSISTED",
                                                     "CATEGORY-BAND: ALL"}},
      {"03", "SINGLE-OP NON-ASSISTED", "A", "DL", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: LOW",
                                                          "CATEGORY-TRANSMITTER: ONE",
                                                          "CATEGORY-ASSISTED: NON-ASSISTED", "CATEGORY-BAND: 160M"}},
      {"32", "SINGLE-OP-ASSISTED", "A", "W", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: LOW",
                                                     "CATEGORY-TRANSMITTER: ONE", "CATEGORY-ASSISTED: ASSISTED",
                                                     "CATEGORY-STATION: FIXED"}},
      {"14",
       "SINGLE-OP",
       "A",
       "DL",
       "",
       {},
       {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-BAND: ALL", "CATEGORY-POWER: LOW", "CATEGORY-MODE: CW"}},
      {"81", "MULTI-TWO", "B", "DL", "", {}, {"CATEGORY-OPERATOR: MULTI-OP", "CATEGORY-TRANSMITTER: TWO",
                                              "CATEGORY-BAND: ALL", "CATEGORY-POWER: HIGH", "CATEGORY-MODE: CW"}},
      {"234", "SINGLE-OP", "A", "W", "IL", {}, {"X-CATEGORY: J"}},
      {"234", "SINGLE-OP", "B", "DL", "ILL", {}, {"X-CATEGORY: E"}},
      {"205", "SINGLE-OP", "A", "DL", "", {}, {}},
      {"195", "SINGLE-OP", "A", "DL", "", {"CW"}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-MODE: CW"}},
      {"195", "SINGLE-OP", "A", "DL", "", {"CW", "RTY"}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-MODE: MIXED"}},
      {"195", "SINGLE-OP", "A", "DL", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-MODE: SSB"}},
      {"168", "SINGLE-OP", "A", "W", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "X-CATEGORY: STANDARD POWER"}},
      {"168", "SINGLE-OP", "Q", "W", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: QRP"}},
      // The words that complete SINGLE-OP stand apart from any other class,
      // whose own words stay whole.
      {"168", "SINGLE-OP-ASSISTED", "A", "W", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-ASSISTED: ASSISTED",
                                                      "X-CATEGORY: STANDARD POWER"}},
      {"168", "SINGLE-OP-ASSISTED", "Q", "W", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-ASSISTED: ASSISTED",
                                                      "CATEGORY-POWER: QRP"}},
      {"168", "SINGLE-OP ASSISTED", "B", "W", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-ASSISTED: ASSISTED",
                                                      "X-CATEGORY: STANDARD POWER"}},
      {"168", "SINGLE-OP LOW", "B", "W", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: LOW",
                                                 "X-CATEGORY: STANDARD POWER"}},
      {"166", "SINGLE-OP-ASSISTED", "C", "F", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-ASSISTED: ASSISTED",
                                                      "X-CATEGORY: C"}},
      {"166", "SINGLE-OP", "C", "F", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "X-CATEGORY: C"}},
      {"22", "SINGLE-OP", "B", "W", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: HIGH"}},
      {"72", "SINGLE-OP", "A", "W", "", {}, {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: LOW"}},
      {"86",
       "SINGLE-OP",
       "A",
       "DL",
       "",
       {"CW"},
       {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: LOW", "CATEGORY-BAND: ALL", "CATEGORY-MODE: CW"}},
      {"186",
       "SINGLE-OP",
       "A",
       "W",
       "",
       {},
       {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-BAND: ALL", "CATEGORY-STATION: FIXED", "CATEGORY-TRANSMITTER: ONE"}},
  };
  for (const Case& c : cases) {
    freshLogger();
    std::vector<std::string> log{"2026 x", "x"};
    for (const auto& md : c.qsoModes) log.push_back("20m   " + md + " 12-05-26  1200  W1AW");
    setLog(log);
    st().StationSetup[12] = c.category;
    st().StationSetup[17] = c.letter;
    st().StationSetup[15] = c.prefix;
    contest(c.contest, "CW", c.tx);
    auto ctx = w().context();
    EXPECT_EQ(w().categoryLines(ctx), c.want) << c.contest << " " << c.category << " " << c.letter;
  }
}

TEST_F(WritersTest, ContestNameModeFromTheLog) {
  struct Case {
    const char* contest;
    const char* box;    // the Mode box when the file is written
    const char* modes;  // the log's QSOs
    const char* name;
  };
  const std::string phone19 = [] {
    std::string s;
    for (int i = 0; i < 19; ++i) s += "PH ";
    return s;
  }();
  const Case cases[] = {
      {"14", "CW", phone19.c_str(), "CQ-WPX-SSB"},      // one family: that family
      {"14", "PH", "CW CW", "CQ-WPX-CW"},
      {"15", "CW", "RTY PSK DIG", "CQ-WW-RTTY"},
      {"14", "CW", "FM AM SSB", "CQ-WPX-SSB"},
      {"17", "CW", "PH SSB CW", "NAQP-SSB"},            // mixed: the family of most QSOs
      {"159", "PH", "CW CW RTY PH", "NRAU-BALTIC-CW"},
      {"128", "PH", "CW PH", "SAC-SSB"},                 // a tie: the Mode box
      {"164", "CW", "CW PH", "REF-CW"},
      {"16", "RTY", "", "CQ-160-RTTY"},                  // an empty log: the Mode box
      {"81", "PH", "", "OCEANIA-DX-SSB"},
      {"157", "CW", "SAT STV", "JIDX-CW"},               // no QSO of a family
  };
  for (const Case& c : cases) {
    freshLogger();
    std::vector<std::string> log{"2026 x", "x"};
    std::istringstream is(c.modes);
    for (std::string md; is >> md;) log.push_back(logLine(md, "W1AW", {}));
    setLog(log);
    contest(c.contest, c.box);
    m->wASCII_Click();
    const auto l = headerLines("DL1XYZ.log");
    EXPECT_TRUE(has(l, std::string("CONTEST: ") + c.name)) << c.contest << " " << c.box << " " << c.modes;
  }
  // The category lines take the same mode word.
  freshLogger();
  std::vector<std::string> log{"2026 x", "x"};
  for (int i = 0; i < 19; ++i) log.push_back(logLine("PH", "W1AW", {}));
  setLog(log);
  contest("14", "CW");
  m->wASCII_Click();
  EXPECT_TRUE(has(headerLines("DL1XYZ.log"), "CATEGORY-MODE: SSB"));
}

TEST_F(WritersTest, CabrilloNames) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"15", "SSB", "CQ-WW-SSB", "SSB"},  {"15", "RTY", "CQ-WW-RTTY", "RTTY"},
      {"17", "CW", "NAQP-CW", "CW"},      {"128", "CW", "SAC-CW", "CW"},
      {"84", "CW", "2026 Title", "CW"},   {"33", "CW", "Wisconsin State QSO Party", "CW"},
      {"14", "PH", "CQ-WPX-PH", "PH"},    {"6", "CW", "2026 Title", "CW"},
      {"181", "CW", "KIDS-ROUNDUP", "CW"}, {"182", "CW", "SEANET", "CW"},
  };
  for (auto [cn, mode, want, modeAfter] : cases) {
    st().ContestNumber = cn;
    std::string name = "2026 Title", md = mode;
    w().getCabrilloName(name, md);
    EXPECT_EQ(name, want) << cn;
    EXPECT_EQ(md, modeAfter) << cn;
  }
}

// A contest the name tables give no name is named by its title as one word,
// without the year, wherever the year stands.
TEST(CabrilloWord, TitlesAsOneWord) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026 DXpedition", "DXPEDITION"},
      {"2026 QCWA QSO Party", "QCWA-QSO-PARTY"},
      {"ARAM Concurso VHF/UHF 2026", "ARAM-CONCURSO-VHF-UHF"},
      {"2026 070 Club St. Patrick's Day Contest", "070-CLUB-ST-PATRICKS-DAY-CONTEST"},
      {"2026 10-10 Open", "10-10-OPEN"},
      {"County Hunting", "COUNTY-HUNTING"},
      {"2026 1000 Miles  Sprint ", "1000-MILES-SPRINT"},
      {"2026", "2026"},
  };
  for (const auto& [title, word] : cases) EXPECT_EQ(writers::cabrilloWordOf(title), word) << title;
}

TEST_F(WritersTest, IslandAndSectionNames) {
  fs::copy_file(kWritersDir / "fixtures" / "iota_eu.dat", dir / "iota_eu.dat", fs::copy_options::overwrite_existing);
  const std::pair<const char*, const char*> cases[] = {
      {"EU-005", "Great Britain"}, {"EU-115", "Ireland"}, {"EU-999", "EU-999"}, {"AF-001", "AF-001"}, {"XX-1", "XX-1"}};
  for (auto [ref, want] : cases) {
    m->TXExch.setText(ref);
    std::string name = "junk";
    w().getIOTA(name);
    EXPECT_EQ(name, want) << ref;
  }
  // An empty island file is named once.
  std::ofstream(dir / "iota_as.dat").close();
  const std::size_t before = fp.dialogs.boxes.size();
  m->TXExch.setText("AS-007");
  std::string name;
  w().getIOTA(name);
  w().getIOTA(name);
  EXPECT_EQ(name, "AS-007");
  ASSERT_EQ(fp.dialogs.boxes.size(), before + 1);
  EXPECT_NE(fp.dialogs.boxes.back().text.find("iota_as.dat"), std::string::npos);

  // "sezioni.txt": created when missing, the line less its first 5 characters.
  std::string sez;
  m->TXExch.setText("RM01");
  w().getSezioni(sez);
  EXPECT_TRUE(fs::exists(dir / "sezioni.txt"));
  EXPECT_EQ(sez, "");
  fs::copy_file(kWritersDir / "fixtures" / "sezioni.txt", dir / "sezioni.txt", fs::copy_options::overwrite_existing);
  w().getSezioni(sez);
  EXPECT_EQ(sez, "Roma");
}

TEST_F(WritersTest, HelvetiaTableOnlyFromSwitzerland) {
  station("DL1XYZ", "DL", "Anna Test", "Hauptstr 1", "12345 Berlin");
  contest("41");
  m->wASCII_Click();
  const auto l = headerLines("DL1XYZ.log");
  EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("SOAPBOX: Band", 0) == 0; }),
            0);
}

// ---- failures ----------------------------------------------------------------------------

// A file that fails once the header is written.
bool failsAtTheEnd(std::string_view b, int) { return b.rfind("END-OF-LOG:", 0) == 0; }

TEST_F(WritersTest, FailuresLeaveTheOlderFileAndStartNoEditor) {
  const std::string older = "older file\r\n";
  for (int kind = 0; kind < 3; ++kind) {
    freshLogger();
    fs::copy_file(kWritersDir / "fixtures" / "dxcc_pre.dat", dir / "dxcc_pre.dat", fs::copy_options::overwrite_existing);
    loadLog();
    germanStation();
    contest("07");
    if (kind == 0) {
      fs::create_directory(dir / "DL1XYZ.log");
      std::ofstream(dir / "DL1XYZ.log" / "x").close();
    } else {
      std::ofstream(dir / "DL1XYZ.log", std::ios::binary) << older;
    }
    if (kind == 1) app->install<writers::Writers>(std::make_unique<FailingWriters>(*app, failsAtTheEnd));
    if (kind == 2) fs::remove(dir / "dxcc_pre.dat");
    m->wASCII_Click();
    int said = 0;
    for (const auto& b : fp.dialogs.boxes)
      if (b.text.rfind("Error occurred, file write not completed!", 0) == 0) {
        ++said;
        EXPECT_NE(b.text.find("DL1XYZ.log"), std::string::npos);
        EXPECT_EQ(b.buttons(), plat::mb::OKOnly);
        EXPECT_EQ(b.title, App::kTitle);
      }
    EXPECT_EQ(said, 1) << kind;
    EXPECT_TRUE(fp.system.editors.empty()) << kind;
    EXPECT_FALSE(fs::exists(dir / "~DL1XYZ.log.part")) << kind;
    if (kind == 0) EXPECT_TRUE(fs::is_directory(dir / "DL1XYZ.log"));
    else EXPECT_EQ(slurp(dir / "DL1XYZ.log"), older) << kind;
  }
}

// Dialogs that use the command again from within the reminder.
class ReenteringDialogs : public plat::fake::FakeDialogs {
 public:
  int msgBox(const std::string& text, int style, const std::string& title) override {
    if (title == " Reminder to check your log..." && again) {
      auto f = std::move(again);
      f();
    }
    return FakeDialogs::msgBox(text, style, title);
  }
  std::function<void()> again;
};

TEST(WritersReentry, ASecondUseFromTheReminderIsIgnored) {
  plat::fake::FakePlatform fp;
  ReenteringDialogs dialogs;
  plat::Platform p(dialogs, fp.clock, fp.settings, fp.system, fp.printer, fp.serial, fp.ports, fp.sound, fp.ws);
  const fs::path dir = freshFolder("tov_test_");
  {
    App app(p, dir);
    app.st.StationSetup[1] = "W1XYZ";
    app.st.StationSetup[15] = "W";
    app.st.ContestNumber = "07";
    app.st.LogLines[1] = "2026 x";
    app.st.LastLogLine = 2;
    app.main().wASCII.setCaption("Write Cabrillo Log [ W1XYZ.log ]");
    int reminders = 0;
    dialogs.again = [&] { app.main().wASCII_Click(); };
    app.main().wASCII_Click();
    for (const auto& b : dialogs.boxes) reminders += b.title == " Reminder to check your log...";
    EXPECT_EQ(reminders, 1);
    EXPECT_EQ(fp.system.editors.size(), 2u);
    EXPECT_FALSE(app.mod<writers::Writers>().busy());
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

TEST(Cabrillo3Checker, RejectsWhatReadersReject) {
  const std::string head = "START-OF-LOG: 3.0\r\nCALLSIGN: W1XYZ\r\nCATEGORY-POWER: LOW\r\n";
  const std::string tail = "END-OF-LOG:\r\n";
  EXPECT_TRUE(cabrilloProblems(head + "QSO: 14000 CW 2026-12-05 1200 W1XYZ 599 001 DL1ABC 599 002\r\n" + tail).empty());
  EXPECT_TRUE(cabrilloProblems(head + "QSO: 1.2G PH 2026-12-05 1200 W1XYZ FN31 DL1ABC JO62\r\n" + tail).empty());
  const char* bad[] = {
      "QSO: 14000 CW 2026-12-05 1200 W1XYZ 599 001\r\n DL1ABC 599 002\r\n",  // a line split in two
      "QSO: 14000 CW2026-12-05 1200 W1XYZ 599 001 DL1ABC 599 002\r\n",      // glued items
      "QSO: 14000 CW 12-05-26 1200 W1XYZ 599 001 DL1ABC 599 002\r\n",        // date form
      "QSO: 14000 CW 2026-12-05 2460 W1XYZ 599 001 DL1ABC 599 002\r\n",      // time
      "CATEGORY-POWER: LP\r\n",                                              // not a list value
      "CLAIMED-SCORE: 1,234\r\n",
      "CONTEST: CQ WW\r\n",
      "NOT-A-TAG: x\r\n",
      "QSO: 14000 CW 2026-12-05 1200 W1XYZ 599 001 DL1ABC 599 002\n",        // a bare LF
      "QSO: 30m CW 2026-12-05 1200 W1XYZ 599 001 DL1ABC 599 002\r\n",        // a band text
      "QSO: 14000 RTY 2026-12-05 1200 W1XYZ 599 001 DL1ABC 599 002\r\n",     // no such mode code
      "QSO: 14000 PSK 2026-12-05 1200 W1XYZ 599 001 DL1ABC 599 002\r\n",
      "CATEGORY-ASSISTED: ASSISTED\r\nCATEGORY-ASSISTED: NON-ASSISTED\r\n",   // a category twice
      "QSO: 14000 CW 2026-12-05 1200 W1XYZ 599 001 DL1ABC 599 V\tT\r\n",      // control characters
      "QSO: 14000 CW 2026-12-05 1200 W1XYZ 599 001 DL1ABC 599 V\x7fT\r\n",
  };
  for (const char* l : bad) EXPECT_FALSE(cabrilloProblems(head + l + tail).empty()) << l;
  EXPECT_FALSE(cabrilloProblems("START-OF-LOG: 2.0\r\n" + tail).empty());
  EXPECT_FALSE(cabrilloProblems(head).empty());
  // The older format's bare category line is refused under 3.0, kept in a
  // 2.0 file; an X- line is the sponsors' own.
  EXPECT_FALSE(cabrilloProblems(head + "CATEGORY: SINGLE-OP LOW HIGH\r\n" + tail).empty());
  CabrilloException v2;
  v2.versions = {"2.0"};
  EXPECT_TRUE(cabrilloProblems("START-OF-LOG: 2.0\r\nCATEGORY: SINGLE-OP LOW HIGH\r\n" + tail, v2).empty());
  EXPECT_TRUE(cabrilloProblems(head + "X-CATEGORY: J\r\n" + tail).empty());
}

}  // namespace
}  // namespace tov::testing
