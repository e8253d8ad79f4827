// The newer Cabrillo writer: golden files of the fixture log, the header's
// rules, the contest names, and single QSOs per layout whose expected lines
// are built here by plain column padding.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "logger/lookup/lookup.h"
#include "logger/scoring/scoring.h"
#include "logger/writers/writers.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"
#include "support/cabrillo3_checker.h"
#include "support/file_text.h"
#include "writers/writers_fixture.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// The expected line: the common columns of DL1XYZ and the items.
std::string qsoLine(const std::string& mode, const Cols& items, const std::string& freq = "14000") {
  return qsoLineOf(mode, items, "DL1XYZ", freq);
}

bool has(const std::vector<std::string>& lines, const std::string& l) {
  return std::find(lines.begin(), lines.end(), l) != lines.end();
}

class NewerCabTest : public MainWindowTest {
 public:
  using LoggerTest::dir;
  using LoggerTest::fp;
  using LoggerTest::freshLogger;
  using MainWindowTest::m;
  void SetUp() override {
    LoggerTest::SetUp();
    reset();
  }
  void reset() {
    fs::copy_file(kWritersDir / "fixtures" / "dxcc_pre.dat", dir / "dxcc_pre.dat", fs::copy_options::overwrite_existing);
    m = &app->main();
    fp.dialogs.boxes.clear();
    fp.dialogs.msgAnswers.clear();
    std::vector<std::string> lines;
    ASSERT_TRUE(files::readLines(kWritersDir / "fixtures" / "fixture.log", lines));
    setLog(lines);
    app->mod<scoring::Scoring>().ThousandsSeparator = ',';
    app->mod<scoring::Scoring>().DecimalSeparator = '.';
    m->lblScore.setCaption("1,234");
    for (auto* box : {&m->TXExch, &m->CN62, &m->NameBox, &m->LYear}) box->setText("");
    m->Report.setText("59");
    station("DL1XYZ", "DL");
  }
  void fresh() {
    freshLogger();
    reset();
  }
  State& st() { return app->st; }
  void setLog(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) st().LogLines[i + 1] = lines[i];
    st().LastLogLine = static_cast<int>(lines.size());
  }
  void station(const std::string& call, const std::string& prefix) {
    auto& s = st().StationSetup;
    s[1] = call;
    s[15] = prefix;
    s[2] = "Anna Test";
    s[3] = "Hauptstr 1";
    s[4] = "Springfield, IL 62701";
    s[5] = "Test Club";
    s[7] = "BW";
    s[8] = "LAX";
    s[10] = "NY";
    s[11] = "2A";
    s[12] = "SINGLE-OP";
    s[17] = "A";
  }
  // The contest, its number in log line 2, and the title in line 1 (the
  // fixture's title when empty).
  void contest(const std::string& cn, const std::string& title = "") {
    st().ContestNumber = cn;
    if (!title.empty()) st().LogLines[1] = title;
    st().ContestName = st().LogLines[1];
    m->Contest.setText(st().LogLines[1]);
    st().LogLines[2] = secondLogLine(st().StationSetup[1], cn);
    m->Mode.setText("CW");
    m->wASCII.setCaption("Write Cabrillo Log [ " + st().StationSetup[1] + ".log ]");
    if (cn == "01") fp.dialogs.msgAnswers.push_back(plat::mb::Yes);
  }
  std::string fileName() const {
    const std::string& cn = app->st.ContestNumber;
    return app->st.StationSetup[1] + (cn == "215" || cn == "216" ? ".cbr" : ".log");
  }
  std::string write() {
    m->wASCII_Click();
    return slurp(dir / fileName());
  }
  // The lines written for a log of the given QSO lines.
  std::vector<std::string> linesFor(const std::vector<std::string>& qsoLines) {
    std::vector<std::string> log{st().LogLines[1], st().LogLines[2]};
    log.insert(log.end(), qsoLines.begin(), qsoLines.end());
    setLog(log);
    last = write();
    return qsoLinesOf(last);
  }
  std::vector<std::string> header() {
    const auto all = crlfLines(write());
    std::vector<std::string> h;
    for (const std::string& l : all) {
      if (l.rfind("QSO: ", 0) == 0 || l == "END-OF-LOG:") break;
      h.push_back(l);
    }
    return h;
  }
  std::string last;
  writers::Writers& w() { return app->mod<writers::Writers>(); }
};

// The sponsors' names, tags and mode codes the newer writer keeps.
CabrilloException sponsorsOwn() {
  CabrilloException ex;
  ex.versions = {"2.0", "3.0"};
  ex.sponsorTags = {"TEN TEN Number", "TIME-ZONE"};
  ex.contestNames = {"KDR Activity Week", "MSSTVS Digital", "Run For The Bacon", "10-10 SPRING CW",
                     "10-10 SPRINT",      "10-10 WINTER PHONE", "10-10 SUMMER PHONE", "10-10 FALL CW"};
  ex.modeCodes = {"PS", "PM", "TV", "AM"};
  return ex;
}

// ---- golden files of the fixture log ----------------------------------------------------

struct Golden {
  const char* cn;
  const char* prefix;
  const char* title;  // empty: the fixture's
  const char* golden;
};

void checkGolden(NewerCabTest& t, const Golden& c, void (*boxes)(NewerCabTest&)) {
  t.fresh();
  t.station("DL1XYZ", c.prefix);
  if (std::string(c.prefix) == "W") t.st().StationSetup[7] = "CT";
  t.contest(c.cn, c.title);
  if (boxes) boxes(t);
  const std::string got = t.write();
  const fs::path golden = kWritersDir / "golden" / c.golden;
  EXPECT_EQ(got, slurp(golden)) << c.cn << " " << c.golden;
  EXPECT_EQ(cabrilloProblems(got, sponsorsOwn()), std::vector<std::string>{}) << c.cn;
  EXPECT_EQ(qsoLinesOf(got).size(), 10u) << c.cn;
}

void fixedBoxes(NewerCabTest& t) {
  t.m->TXExch.setText("JO40");
  t.m->CN62.setText("XY");
  t.m->Report.setText("59");
  t.m->NameBox.setText("ANNA");
  t.m->LYear.setText("1999");
  std::ofstream(t.dir / "StatesProv.dat") << "NY New York\r\nmn\r\nab\r\n";
  t.m->CN112.setCaption("10-10: 4321");
  t.m->NextSerial.setCaption("12ANT");
}

TEST_F(NewerCabTest, GoldenFiles) {
  const Golden cases[] = {
      {"01", "DL", "", "n01.log"},
      {"02", "W", "", "n02_w.log"},
      {"02", "DL", "", "n02_dl.log"},
      {"12", "DL", "", "n12.log"},
      {"78", "DL", "", "n78.log"},
      {"04", "W", "", "n04.log"},
      {"106", "DL", "2026 Fall 144 Sprint", "n106.log"},
      {"209", "DL", "2026 ETDXA and Microwave", "n209.log"},
      {"147", "DL", "2026 Generic 6-Digit", "n147.log"},
      {"107", "DL", "", "n107.log"},
      {"219", "DL", "", "n219.log"},
      {"245", "DL", "ARAM Concurso VHF 2026", "n245.log"},
      {"129", "DL", "", "n129.log"},
      {"130", "DL", "2026 LZ Open CW Contest", "n130.log"},
      {"122", "W", "", "n122.log"},
  };
  for (const Golden& c : cases) checkGolden(*this, c, fixedBoxes);
}

TEST_F(NewerCabTest, GoldenFilesOfTheFurtherLayouts) {
  const Golden cases[] = {
      {"202", "DL", "", "n202.log"}, {"223", "DL", "", "n223.log"}, {"251", "DL", "", "n251.log"},
      {"267", "DL", "", "n267.log"}, {"239", "DL", "", "n239.log"}, {"229", "VE", "", "n229.log"},
      {"160", "DL", "", "n160.log"}, {"125", "DL", "", "n125.log"}, {"231", "DL", "", "n231.log"},
      {"263", "DL", "", "n263.log"}, {"208", "DL", "", "n208.log"}, {"257", "DL", "", "n257.log"},
      {"210", "DL", "", "n210.log"}, {"178", "DL", "", "n178.log"}, {"220", "DL", "", "n220.log"},
      {"221", "DL", "", "n221.log"}, {"236", "DL", "", "n236.log"}, {"252", "DL", "", "n252.log"},
      {"270", "VE", "", "n270.log"}, {"118", "DL", "", "n118.log"}, {"253", "W", "", "n253.log"},
      {"211", "DL", "", "n211.log"}, {"112", "DL", "", "n112.log"}, {"214", "DL", "", "n214.log"},
      {"139", "DL", "", "n139.log"}, {"144", "W", "", "n144.log"}, {"123", "W", "2026 10-10 Day Sprint", "n123.log"},
      {"255", "W", "", "n255.log"}, {"171", "W", "", "n171.log"}, {"259", "DL", "", "n259.log"},
      {"101", "DL", "", "n101.log"}, {"102", "DL", "", "n102.log"}, {"109", "DL", "", "n109.log"},
      {"246", "DL", "", "n246.log"}, {"215", "DL", "", "n215.log"}, {"216", "DL", "", "n216.log"},
      {"227", "DL", "", "n227.log"}, {"228", "DL", "", "n228.log"}, {"232", "W", "", "n232.log"},
      {"240", "DL", "", "n240.log"}, {"248", "DL", "", "n248.log"}, {"262", "DL", "", "n262.log"},
      {"244", "W", "", "n244.log"}, {"115", "ON", "", "n115.log"},
  };
  for (const Golden& c : cases) checkGolden(*this, c, fixedBoxes);
}

// Every contest of the newer writer writes one line per QSO.
TEST_F(NewerCabTest, EveryContestHasItsLayout) {
  const char* all =
      "01 02 04 12 78 101 102 103 106 107 108 109 112 115 118 122 123 125 129 130 139 144 146 147 160 171 173 178 "
      "202 208 209 210 211 212 213 214 215 216 217 219 220 221 222 223 226 227 228 229 231 232 236 239 240 241 242 "
      "244 245 246 247 248 251 252 253 254 255 257 258 259 260 262 263 267 268 269 270 271";
  std::istringstream in(all);
  int n = 0;
  for (std::string cn; in >> cn; ++n) {
    fresh();
    contest(cn, cn == "147" ? "2026 Generic 6-Digit" : "");
    const std::string got = write();
    EXPECT_EQ(qsoLinesOf(got).size(), 10u) << cn;
    EXPECT_TRUE(got.ends_with("\r\nEND-OF-LOG:\r\n")) << cn;
  }
  EXPECT_EQ(n, 76);
}

// ---- the header ---------------------------------------------------------------------------

TEST_F(NewerCabTest, ReminderText) {
  contest("01");
  write();
  ASSERT_EQ(fp.dialogs.boxes.size(), 2u);
  const auto& b = fp.dialogs.boxes[1];
  EXPECT_EQ(b.title, " Reminder to check your log...");
  EXPECT_EQ(b.style, plat::mb::OKOnly | plat::mb::Exclamation);
  EXPECT_EQ(b.text,
            "This is only a reminder to check your Cabrillo log\r\n"
            "file before submitting it - Category, Power etc.\r\n"
            "\r\n"
            "Tovrik will write this partial header information:\r\n"
            "CONTEST: ARRL-FD\r\n"
            "LOCATION: DX\r\n"
            "CATEGORY-OPERATOR: SINGLE-OP\r\n"
            "CATEGORY-POWER: LOW\r\n"
            "X-CATEGORY-CLASS: 2A\r\n"
            "CATEGORY-TRANSMITTER: ONE\r\n"
            "CATEGORY-STATION: FIXED\r\n"
            "CATEGORY-ASSISTED: NON-ASSISTED\r\n"
            "\r\n"
            "If anything in the header isn`t correct, change it.\r\n"
            "Verify that the file is in the correct format per\r\n"
            "the current rules. Use Google to find the contest\r\n"
            "sponsor`s web page and check the current rules.");
  fresh();
  contest("215");
  write();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_TRUE(fp.dialogs.boxes[0].text.ends_with(
      "current rules.\r\n\r\nNotes: This file is named { urCall.cbr } not .log\r\n"
      "CATEGORY is <SOAB>, Mode is <RY> per sponsor."));
  EXPECT_NE(fp.dialogs.boxes[0].text.find("CONTEST: EPC-PSK63\r\nLOCATION: DX\r\nCATEGORY: SOAB\r\n"),
            std::string::npos);
}

TEST_F(NewerCabTest, HeaderEdgeCases) {
  // A DL station is DX everywhere but in 220, which writes its continent.
  for (const char* cn : {"02", "04", "122", "146", "215", "247", "260"}) {
    fresh();
    contest(cn);
    EXPECT_TRUE(has(header(), "LOCATION: DX")) << cn;
  }
  fresh();
  app->mod<lookup::Lookup>().OwnContinent = "EU";
  contest("220");
  EXPECT_TRUE(has(header(), "LOCATION: EU"));
  // The 2.0 CATEGORY line of 220 and 221 names the operator, the band and
  // the power, whatever power word the category text holds.
  for (const char* cn : {"220", "221"})
    for (const auto& [text, letter, want] : {std::tuple{"SINGLE-OP", "A", "CATEGORY: SINGLE-OP ALL LOW"},
                                             std::tuple{"SINGLE-OP HIGH", "B", "CATEGORY: SINGLE-OP ALL HIGH"},
                                             std::tuple{"MULTI-ONE", "Q", "CATEGORY: MULTI-ONE ALL QRP"}}) {
      fresh();
      st().StationSetup[12] = text;
      st().StationSetup[17] = letter;
      contest(cn);
      const auto lines = header();
      EXPECT_TRUE(has(lines, want)) << cn << " " << text;
      EXPECT_EQ(lines[0], "START-OF-LOG: 2.0") << cn;
    }
  // A contest of one band writes its band, a VHF sprint the band its
  // Cabrillo name gives; the DL-DX RTTY robot reads its class letter.
  for (const auto& [cn, title, text, letter, want] :
       {std::tuple{"146", "", "SINGLE-OP", "A", "CATEGORY: SINGLE-OP 160M LOW"},
        std::tuple{"202", "", "MULTI-ONE", "B", "CATEGORY: MULTI-ONE 160M HIGH"},
        std::tuple{"219", "", "SINGLE-OP", "A", "CATEGORY: SINGLE-OP 6M LOW"},
        std::tuple{"226", "", "SINGLE-OP HIGH", "B", "CATEGORY: SINGLE-OP 10M HIGH"},
        std::tuple{"223", "", "SINGLE-OP", "Q", "CATEGORY: SINGLE-OP 40M QRP CW"},
        std::tuple{"209", "2026 Spring 144 MHz Sprint", "SINGLE-OP", "A", "CATEGORY: SINGLE-OP 2M LOW"},
        std::tuple{"209", "2026 Spring Microwave Sprint", "SINGLE-OP", "A", "CATEGORY: SINGLE-OP ALL LOW"},
        std::tuple{"106", "2026 432 Sprint", "SINGLE-OP", "A", "CATEGORY: SINGLE-OP 432 LOW"},
        std::tuple{"106", "2026 903 Sprint", "SINGLE-OP", "A", "CATEGORY: SINGLE-OP ALL LOW"},
        std::tuple{"214", "", "SINGLE-OP", "B", "CATEGORY: A HIGH RTTY"},
        std::tuple{"214", "", "MULTI-ONE", "A", "CATEGORY: E LOW RTTY"},
        std::tuple{"214", "", "CHECKLOG", "A", "CATEGORY: CHECKLOG ALL LOW"}}) {
    fresh();
    st().StationSetup[12] = text;
    st().StationSetup[17] = letter;
    contest(cn, title);
    EXPECT_TRUE(has(header(), want)) << cn << " " << title << " " << text;
  }
  // 247 from a state park.
  fresh();
  station("W1XYZ", "W");
  contest("247");
  m->TXExch.setText("ABC");
  auto h = header();
  EXPECT_TRUE(has(h, "LOCATION: BWP"));
  // A 3.0 file: the park is the sponsor's word.
  for (const char* l : {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: LOW", "X-CATEGORY: STATE PARK"})
    EXPECT_TRUE(has(h, l)) << l;
  EXPECT_EQ(h[0], "START-OF-LOG: 3.0");

  // The ARRL lines, in their order.
  fresh();
  st().StationSetup[12] = "SINGLE-OP HIGH";
  st().StationSetup[17] = "B";
  contest("12");
  h = header();
  const std::vector<std::string> arrl = {"CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: HIGH",
                                         "CATEGORY-TRANSMITTER: ONE", "CATEGORY-STATION: FIXED",
                                         "CATEGORY-ASSISTED: NON-ASSISTED", "CATEGORY-BAND: ALL"};
  auto from = std::find(h.begin(), h.end(), "CALLSIGN: DL1XYZ");
  ASSERT_NE(from, h.end());
  EXPECT_EQ(std::vector<std::string>(from + 1, from + 7), arrl);
  EXPECT_EQ(h[0], "START-OF-LOG: 2.0");
  // An assisted station's single assisted line says so.
  for (const char* cn : {"04", "12"}) {
    fresh();
    st().StationSetup[12] = "SINGLE-OP-ASSISTED";
    contest(cn);
    h = header();
    EXPECT_EQ(std::count_if(h.begin(), h.end(), [](const std::string& l) { return l.rfind("CATEGORY-ASSISTED:", 0) == 0; }), 1)
        << cn;
    EXPECT_TRUE(has(h, "CATEGORY-ASSISTED: ASSISTED")) << cn;
    EXPECT_TRUE(has(h, "CATEGORY-OPERATOR: SINGLE-OP")) << cn;
  }

  // 122: the class on the sponsor's line, no band; its address parts.
  fresh();
  station("W1XYZ", "W");
  st().StationSetup[4] = "Des Moines, IA 50309";
  contest("122");
  h = header();
  EXPECT_TRUE(has(h, "X-CATEGORY: Class-I"));
  EXPECT_TRUE(std::none_of(h.begin(), h.end(), [](const std::string& l) { return l.rfind("CATEGORY-BAND", 0) == 0; }));
  for (const char* l : {"ADDRESS: Hauptstr 1", "ADDRESS-CITY: Des", "ADDRESS-STATE-PROVINCE: IA",
                        "ADDRESS-POSTALCODE: 50309", "ADDRESS-COUNTRY: USA"})
    EXPECT_TRUE(has(h, l)) << l;
  // A slot 4 shorter than the postal code: the whole file.
  st().StationSetup[4] = "1234";
  h = header();
  EXPECT_TRUE(has(h, "ADDRESS-POSTALCODE: 1234"));
  EXPECT_TRUE(has(h, "ADDRESS-STATE-PROVINCE: "));
  EXPECT_TRUE(slurp(dir / "W1XYZ.log").ends_with("END-OF-LOG:\r\n"));

  // No empty band value; 253 writes the ARRL lines without a band.
  for (const char* cn : {"146", "253"}) {
    fresh();
    contest(cn);
    h = header();
    EXPECT_TRUE(std::none_of(h.begin(), h.end(), [](const std::string& l) { return l.rfind("CATEGORY-BAND", 0) == 0; }))
        << cn;
  }
  EXPECT_TRUE(has(h, "CATEGORY-STATION: FIXED"));

  // The score: 0, thousands separators of either kind, a fraction rounded.
  struct Score {
    const char* caption;
    char thousands, decimal;
    const char* line;
  };
  const Score scores[] = {{"0", ',', '.', "CLAIMED-SCORE: 0"},
                          {"12,345", ',', '.', "CLAIMED-SCORE: 12345"},
                          {"12.345", '.', ',', "CLAIMED-SCORE: 12345"},
                          {"1,234,567", ',', '.', "CLAIMED-SCORE: 1234567"},
                          {"1234.5", ',', '.', "CLAIMED-SCORE: 1234"},
                          {"1235,5", '.', ',', "CLAIMED-SCORE: 1236"}};
  for (const Score& s : scores) {
    fresh();
    app->mod<scoring::Scoring>().ThousandsSeparator = s.thousands;
    app->mod<scoring::Scoring>().DecimalSeparator = s.decimal;
    m->lblScore.setCaption(s.caption);
    contest("02");
    EXPECT_TRUE(has(header(), s.line)) << s.caption;
  }

  // The own 10-10 number.
  struct TenTen {
    const char* caption;
    const char* line;
  };
  const TenTen tens[] = {{"10-10:", "TEN TEN Number: "},
                         {"10-10: 12345", "TEN TEN Number: 12345"},
                         {"10-10: 123456", "TEN TEN Number: 123456"},
                         {"", "TEN TEN Number: "}};
  for (const TenTen& c : tens) {
    fresh();
    contest("123");
    m->CN112.setCaption(c.caption);
    h = header();
    EXPECT_TRUE(has(h, c.line)) << c.caption;
    EXPECT_TRUE(has(h, "SOAPBOX: Total Contacts: 10 "));
  }

  // 215: no CLUB line, a ".cbr" file; other contests write CLUB also empty.
  fresh();
  contest("215");
  h = header();
  EXPECT_TRUE(std::none_of(h.begin(), h.end(), [](const std::string& l) { return l.rfind("CLUB:", 0) == 0; }));
  EXPECT_TRUE(fs::exists(dir / "DL1XYZ.cbr"));
  fresh();
  st().StationSetup[5].clear();
  contest("02");
  EXPECT_TRUE(has(header(), "CLUB: "));

  // 178's power word by the factor; a factor of 0 becomes 1.
  fresh();
  st().PowerMultiplier = 10;
  contest("178");
  EXPECT_TRUE(has(header(), "CATEGORY: SINGLE-OP ALL QRP"));
  st().PowerMultiplier = 0;
  EXPECT_TRUE(has(header(), "CATEGORY: SINGLE-OP ALL LP"));
  EXPECT_EQ(st().PowerMultiplier, 1.0f);

  // A multi-operator category names the operators; "/" in the calls only.
  fresh();
  station("DL-DL1XYZ", "DL");
  st().StationSetup[12] = "MULTI-ONE";
  st().StationSetup[13] = "DL1AA DL2BB";
  contest("02");
  h = header();
  EXPECT_TRUE(has(h, "CALLSIGN: DL/DL1XYZ"));
  EXPECT_TRUE(has(h, "OPERATORS: DL1AA DL2BB"));
  EXPECT_TRUE(fs::exists(dir / "DL-DL1XYZ.log"));
}

TEST_F(NewerCabTest, ContestNames) {
  struct Name {
    const char* cn;
    const char* title;
    const char* mode;
    const char* name;
  };
  const Name cases[] = {
      {"130", "2026 LZ Open CW Contest", "CW", "LZ-OPEN-CW-CONTEST"},
      {"04", "2026 ARRL Sweepstakes", "SSB", "ARRL-SS-SSB"},
      {"04", "2026 ARRL Sweepstakes", "CW", "ARRL-SS-CW"},
      {"209", "2026 ETDXA 144 MHz", "CW", "ETDXA-144"},
      {"209", "2026 ETDXA 50 MHz", "CW", "ETDXA-50"},
      {"209", "2026 Spring 432 MHz", "CW", "VHF-SPRINT-432MHZ-SPRING"},
      {"209", "2026 Spring Microwave", "CW", "VHF-SPRINT-MICROWAVE-SPRING"},
      {"209", "2026 Spring 50 Microwave", "CW", "VHF-SPRINT-MICROWAVE-SPRING"},
      {"123", "2026 10-10 Spring QSO Party", "CW", "10-10 SPRING CW"},
      {"123", "2026 10-10 Day Sprint", "CW", "10-10 SPRINT"},
      {"123", "2026 10-10 Open", "CW", "10-10-OPEN"},
      {"106", "2026 144 MHz Fall Sprint", "CW", "144-FALL-SPRINT"},
      {"106", "2026 903 Sprint", "CW", "903+UP-SPRINT"},
      {"106", "2026 Microwave", "CW", "MICROWAVE-SPRINT"},
      {"101", "2026 QRP Fall QSO Party", "CW", "ARCI-FALL-QSO-PARTY"},
      {"101", "2026 QRP Hootowl Sprint", "CW", "ARCI-HOOTOWL-SPRINT"},
      {"101", "2026 QRP Sprint", "CW", "ARCI-SUMMER-HB-SPRINT"},
      {"125", "2026 070 PSKFest", "CW", "070-PSKFEST"},
      {"125", "2026 070 Firecracker", "CW", "070-FIRECRACKER"},
      {"171", "2026 FISTS Coast", "CW", "FISTS-COAST-TO-COAST"},
      {"171", "2026 FISTS Sprint", "CW", "FISTS-SPRINT"},
      {"12", "2026 ARRL DX", "SSB", "ARRL-DX-SSB"},
      {"245", "ARAM Concurso VHF 2026", "CW", "ARAM-CONCURSO-VHF"},
      {"245", "ARAM Concurso VHF/UHF 2026", "CW", "ARAM-CONCURSO-VHF-UHF"},
  };
  for (const Name& c : cases) {
    contest(c.cn, c.title);
    EXPECT_EQ(w().newerCabrilloName(c.mode), c.name) << c.cn << " " << c.title;
  }
  // A look-up leaves the worked station's country in the title box; 125's
  // event is the log's title all the same.
  contest("125", "2026 070 PSKFest");
  m->Contest.setText("England");
  EXPECT_EQ(w().newerCabrilloName("CW"), "070-PSKFEST");
  // The mode word comes from the log's QSOs; the Mode box ("PH" is "SSB")
  // counts only for a log without QSOs or with as many of two families.
  struct ByLog {
    const char* cn;
    const char* box;
    const char* modes;
    const char* name;
  };
  const ByLog byLog[] = {
      {"04", "CW", "PH PH SSB", "ARRL-SS-SSB"},
      {"12", "PH", "CW CW PH", "ARRL-DX-CW"},
      {"139", "CW", "RTY RTY", "NA-SPRINT-RTTY"},
      {"04", "PH", "", "ARRL-SS-SSB"},
      {"12", "PH", "CW PH", "ARRL-DX-SSB"},
  };
  for (const ByLog& c : byLog) {
    contest(c.cn);
    std::vector<std::string> log{st().LogLines[1], st().LogLines[2]};
    std::istringstream is(c.modes);
    for (std::string md; is >> md;) log.push_back(logLine(md, "W1AW", {}));
    setLog(log);
    m->Mode.setText(c.box);
    EXPECT_TRUE(has(header(), std::string("CONTEST: ") + c.name)) << c.cn << " " << c.box << " " << c.modes;
  }
}

// The 10-Meter contest's entry categories are Mixed, Phone only and CW only
// (multi-operator stations mixed only,
// http://www.arrl.org/contests/rules/2009/10-meters.html): its file names
// the category of the log's QSOs in Cabrillo 3.0's CATEGORY-MODE values, the
// Mode box's for a log without QSOs. No other ARRL file gets the line.
TEST_F(NewerCabTest, TheTenMeterFileNamesTheModeCategoryOfItsQsos) {
  struct Case {
    const char* cn;
    const char* category;
    const char* box;
    const char* modes;
    const char* line;  // "" for none
  };
  const Case cases[] = {
      {"02", "SINGLE-OP", "PH", "CW CW", "CATEGORY-MODE: CW"},
      {"02", "SINGLE-OP", "CW", "PH SSB", "CATEGORY-MODE: SSB"},
      {"02", "SINGLE-OP", "CW", "CW PH CW", "CATEGORY-MODE: MIXED"},
      {"02", "MULTI-ONE", "CW", "CW CW", "CATEGORY-MODE: MIXED"},
      {"02", "SINGLE-OP", "PH", "", "CATEGORY-MODE: SSB"},
      {"02", "SINGLE-OP", "CW", "", "CATEGORY-MODE: CW"},
      {"04", "SINGLE-OP", "CW", "CW PH", ""},
      {"12", "SINGLE-OP", "CW", "CW PH", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cn) + " " + c.category + " [" + c.modes + "]");
    fresh();
    st().StationSetup[12] = c.category;
    st().StationSetup[13] = "DL1XYZ DL2XYZ";
    contest(c.cn);
    std::vector<std::string> log{st().LogLines[1], st().LogLines[2]};
    std::istringstream is(c.modes);
    for (std::string md; is >> md;) log.push_back(logLine(md, "W1AW", {}, "10m"));
    setLog(log);
    m->Mode.setText(c.box);
    const std::string file = write();
    const auto h = crlfLines(file);
    const long lines = std::count_if(h.begin(), h.end(), [](const std::string& l) { return l.rfind("CATEGORY-MODE:", 0) == 0; });
    EXPECT_EQ(lines, *c.line ? 1 : 0);
    if (*c.line) {
      EXPECT_TRUE(has(h, c.line));
    }
    EXPECT_EQ(cabrilloProblems(file, sponsorsOwn()), std::vector<std::string>{});
    // The reminder shows what the file says.
    ASSERT_FALSE(fp.dialogs.boxes.empty());
    if (*c.line) {
      EXPECT_NE(fp.dialogs.boxes.back().text.find(c.line), std::string::npos);
    }
  }
}

// A contest whose CW and phone weekends are contests of their own names one
// in the CONTEST line; a log that holds QSOs of both is told in the
// reminder, with its counts, whichever writer writes it (ARRL-SS- of the
// newer writer, CQ-WW- of the older one). A log of one mode, or a contest
// whose name carries no mode, gets no such note.
TEST_F(NewerCabTest, TheReminderTellsALogOfTwoModesInAContestOfOne) {
  struct Case {
    const char* cn;
    const char* modes;
    const char* counts;  // "" for no note
  };
  const Case cases[] = {
      {"04", "CW PH", "CW 1, SSB 1"}, {"04", "CW CW PH SSB PH", "CW 2, SSB 3"}, {"04", "CW CW", ""},
      {"15", "PH CW CW", "CW 2, SSB 1"}, {"15", "PH SSB", ""},               {"13", "CW PH", ""},
      {"02", "CW PH", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cn) + " [" + c.modes + "]");
    fresh();
    contest(c.cn);
    std::vector<std::string> log{st().LogLines[1], st().LogLines[2]};
    std::istringstream is(c.modes);
    for (std::string md; is >> md;) log.push_back(logLine(md, "W1AW", {}));
    setLog(log);
    m->Mode.setText("PH");
    write();
    std::string reminder;
    for (const auto& b : fp.dialogs.boxes)
      if (b.title == " Reminder to check your log...") reminder = b.text;
    ASSERT_FALSE(reminder.empty());
    const std::string note = "Note: this log holds QSOs of more than one mode (";
    if (*c.counts) {
      EXPECT_NE(reminder.find(note + c.counts + ").\r\nEach mode is a contest of its own, and the CONTEST\r\n"
                                               "line names one of them: check the mode of each QSO."),
                std::string::npos)
          << reminder;
    } else {
      EXPECT_EQ(reminder.find(note), std::string::npos) << reminder;
    }
  }
}

// ---- the QSO loop ---------------------------------------------------------------------------

TEST_F(NewerCabTest, FrequenciesCenturyAndWorkingLine) {
  struct Band {
    const char* cn;
    const char* band;
    const char* freq;  // columns 6-10
  };
  // The 60, 30, 17 and 12 m bands at their lower edge in kHz, as the other
  // HF bands.
  const Band bands[] = {{"01", "30m", "10100"},   {"01", "60m", " 5351"},   {"229", "17m", "18068"},
                        {"02", "12m", "24890"},   {"209", "30m", "10100"},  {"229", "10368", "  10G"},
                        {"229", "144", "144  "},  {"229", "laser", "LIGHT"}, {"209", "903", "  902"},
                        {"209", "1296", " 1.2G"}, {"209", "MMW", "75G  "},   {"271", "144", "144  "},
                        {"271", "1296", "1.2G "}, {"02", "10m", "28000"},    {"01", "70", "70   "}};
  for (const Band& b : bands) {
    fresh();
    contest(b.cn);
    const auto got = linesFor({logLine("CW", "K1ABC", {}, b.band)});
    ASSERT_EQ(got.size(), 1u) << b.cn << " " << b.band;
    EXPECT_EQ(got[0].substr(5, 5), b.freq) << b.cn << " " << b.band;
  }
  // 122 keeps every "!"; others blank the first from column 40 on.
  fresh();
  std::ofstream(dir / "StatesProv.dat") << "NY\r\n";
  contest("122");
  EXPECT_EQ(linesFor({logLine("CW", "K1ABC", {{40, "59!A"}})})[0],
            qsoLine("CW", {{45, "59!"}, {49, "A"}, {51, "NY"}, {54, "K1ABC"}, {68, ""}, {72, ""}, {74, "DX"}}));
  // The century of a title ending with its year.
  fresh();
  contest("245", "ARAM Concurso 1999");
  EXPECT_EQ(linesFor({logLine("CW", "K1ABC", {})})[0].substr(14, 10), "1926-12-05");
  // No QSOs: nothing between the header and the end.
  fresh();
  setLog({st().LogLines[1], st().LogLines[2]});
  contest("02");
  const std::string f = write();
  EXPECT_TRUE(qsoLinesOf(f).empty());
  EXPECT_TRUE(f.ends_with("SOAPBOX: \r\nEND-OF-LOG:\r\n"));
}

// ---- single QSOs per layout -------------------------------------------------------------

struct One {
  const char* what;
  const char* cn;
  void (*setup)(NewerCabTest&);
  std::string log;
  std::string want;
};

void run(NewerCabTest& t, const One& c) {
  t.fresh();
  t.contest(c.cn);
  if (c.setup) c.setup(t);
  const auto got = t.linesFor({c.log});
  ASSERT_EQ(got.size(), 1u) << c.what;
  EXPECT_EQ(got[0], c.want) << c.what;
  EXPECT_TRUE(t.last.ends_with("\r\nEND-OF-LOG:\r\n")) << c.what;
}

void prefix(NewerCabTest& t, const char* p) { t.st().StationSetup[15] = p; }

TEST_F(NewerCabTest, TwoEachWayVhfAndSerialLayouts) {
  // A contest-12 line that holds the report in both sent columns, as older
  // logs do, takes its sent exchange from the box.
  const std::string dx = logLine("CW", "K1ABC", {{40, "599"}, {45, "599"}, {52, "599"}, {58, "MA!"}, {76, "1234"}});
  const One cases[] = {
      {"12 from KP4: columns 58-61", "12",
       [](NewerCabTest& t) {
         prefix(t, "KP4");
         t.m->TXExch.setText("100");
       },
       dx, qsoLine("CW", {{45, "599"}, {49, "100"}, {56, "K1ABC"}, {70, "599"}, {74, "MA"}})},
      {"12 from W: columns 76-79", "12",
       [](NewerCabTest& t) {
         prefix(t, "W");
         t.m->TXExch.setText(" CT ");
       },
       dx, qsoLine("CW", {{45, "599"}, {49, "CT"}, {56, "K1ABC"}, {70, "599"}, {74, "1234"}})},
      {"268 writes RY", "268", nullptr, logLine("CW", "UA1ABC", {{40, "599"}, {45, "1234"}, {58, "12"}}),
       qsoLine("RY", {{45, "599"}, {49, "1234"}, {56, "UA1ABC"}, {70, ""}, {74, "12"}})},
      {"02 with a line of 79: 76-79 (a DX station's serial) right-aligned to 4; DL sent item to 6", "02", nullptr,
       logLine("SSB", "K1ABC", {{40, "59"}, {45, "MA"}, {52, "59"}, {58, "CT"}, {76, "WXYZ"}}),
       qsoLine("PH", {{45, "59"}, {49, "    MA"}, {56, "K1ABC"}, {70, "59"}, {74, "WXYZ"}})},
      {"02 with a short line: the same", "02", [](NewerCabTest& t) { prefix(t, "VE"); },
       logLine("CW", "K1ABC", {{58, "CT"}}), qsoLine("CW", {{56, "K1ABC"}, {74, "  CT"}})},
      {"260 with a long CN62: one line", "260", [](NewerCabTest& t) { t.m->CN62.setText("ABCDEFGH"); },
       logLine("CW", "K1ABC", {{40, "599"}, {45, "12"}}),
       qsoLine("CW", {{44, "599"}, {48, "12"}, {53, "ABCDEFGH K1ABC"}, {81, ""}})},
      {"78 keeps the mode, SSB as PH", "78", nullptr, logLine("SSB", "K1ABC", {{40, "12"}, {47, "59"}}),
       qsoLine("PH", {{45, "59"}, {49, "12"}, {56, "K1ABC"}, {74, ""}})},
      {"01: RTY is RY", "01", nullptr, logLine("RTY", "K1ABC", {{40, "2A"}, {45, "CT"}, {52, "1D"}, {58, "MA"}}),
       qsoLine("RY", {{45, "2A"}, {49, "CT"}, {56, "K1ABC"}, {70, "1D"}, {74, "MA"}})},
      {"213 with 7: 007 at 69", "213", nullptr, logLine("PSK", "K1ABC", {{40, "5"}, {52, "7"}, {58, "FN42"}}),
       qsoLine("DG", {{45, "005"}, {56, "K1ABC"}, {69, "007"}, {74, "FN42"}})},
      {"245 ends with the received locator", "245",
       [](NewerCabTest& t) { t.st().LogLines[1] = "ARAM Concurso VHF 2026"; }, logLine("CW", "EA1ABC", {{40, "599"}}),
       qsoLine("CW", {{46, "599"}, {69, "EA1ABC"}, {95, ""}})},
      {"219 on 50: three blanks; FM is PH", "219", nullptr, logLine("FM", "G4ABC", {}, "50"),
       qsoLine("PH", {{61, "G4ABC"}, {84, ""}}, "   50")},
      {"219: PSK is DG", "219", nullptr, logLine("PSK", "G4ABC", {}),
       qsoLine("DG", {{61, "G4ABC"}, {84, ""}})},
      // A non-member, whose report box holds no SMIRK number, keeps its column with "-".
      {"107 with an empty Report", "107", [](NewerCabTest& t) { t.m->Report.setText(""); },
       logLine("CW", "K1ABC", {{45, "FN42"}}),
       qsoLine("CW", {{43, "-"}, {49, "FN42"}, {56, "K1ABC"}, {68, "-"}, {74, ""}})},
      {"129 with 12: the report, then 0012", "129", nullptr, logLine("CW", "ON4ABC", {{40, "12"}, {45, "599"}}),
       qsoLine("CW ", {{45, "599"}, {49, "0012"}, {58, "ON4ABC"}, {80, ""}})},
      {"130 first QSO: 000", "130", nullptr, logLine("CW", "LZ1ABC", {{40, "1"}, {58, "5"}}),
       qsoLine("CW ", {{44, "001"}, {49, "000"}, {54, "LZ1ABC"}, {67, "5"}, {72, ""}})},
  };
  for (const One& c : cases) run(*this, c);
  // 130's second QSO reads the first's received serial.
  fresh();
  contest("130");
  const auto two = linesFor({logLine("CW", "LZ1ABC", {{40, "1"}, {58, "5"}}), logLine("CW", "LZ2ABC", {{40, "2"}})});
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1], qsoLine("CW ", {{44, "002"}, {49, "005"}, {54, "LZ2ABC"}, {72, ""}}));
}

TEST_F(NewerCabTest, SweepstakesAndSchoolClub) {
  auto ss = [](const std::string& sent, const std::string& rcvd) {
    return logLine("CW", "K1ABC", {{40, sent}, {45, "72"}, {52, rcvd}, {58, "CT"}, {76, "85"}});
  };
  auto want = [](const std::string& s, const std::string& sp, const std::string& r, const std::string& rp) {
    return qsoLine("CW", {{42, s}, {47, sp}, {49, "72"}, {52, "BW"}, {56, "K1ABC"}, {67, r}, {72, rp}, {74, "85"},
                          {77, "CT  "}});
  };
  const One cases[] = {
      {"123A", "04", nullptr, ss("123A", "B"), want("0123", "A", "0000", "B")},
      {"007Q", "04", nullptr, ss("007Q", "1234A"), want("0007", "Q", "1234", "A")},
      {"a blank received field: 0000, the file complete", "04", nullptr, ss("5A", ""), want("0005", "A", "0000", "")},
  };
  for (const One& c : cases) run(*this, c);

  struct Scr {
    const char* sent;
    const char* report;
    const char* cls;
  };
  const Scr scr[] = {{"59 I", "59", "I"}, {"599S", "599", "S"}, {"59I", "59", "I"}, {"59", "59", "9"}};
  for (const Scr& c : scr) {
    fresh();
    std::ofstream(dir / "StatesProv.dat") << "NY New York\r\nON Ontario\r\n";
    contest("122");
    const auto got = linesFor({logLine("RTY", "K1ABC", {{40, c.sent}, {58, "NY"}})});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], qsoLine("CW", {{45, c.report}, {49, c.cls}, {51, "NY"}, {54, "K1ABC"}, {74, "NY"}})) << c.sent;
  }
  // The state check: the first two characters of a line against the whole text.
  fresh();
  std::string s = "NY";
  w().checkStateProv(s);
  EXPECT_EQ(s, "DX");  // a missing file is created empty
  EXPECT_TRUE(fs::exists(dir / "StatesProv.dat"));
  std::ofstream(dir / "StatesProv.dat") << "NY New York\r\nON Ontario\r\n";
  for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{
           {"NY", "NY"}, {"ONT", "DX"}, {"ny", "DX"}, {"", "DX"}, {"N", "DX"}}) {
    std::string x = in;
    w().checkStateProv(x);
    EXPECT_EQ(x, out) << in;
  }
  std::ofstream(dir / "StatesProv.dat") << "NY\r\n\r\n";
  std::string empty;
  w().checkStateProv(empty);
  EXPECT_EQ(empty, "");
  // A California station writes its county: one blank before the call.
  fresh();
  st().StationSetup[10] = "CA";
  st().StationSetup[8] = "MARIN";
  contest("122");
  EXPECT_EQ(linesFor({logLine("CW", "K1ABC", {})})[0], qsoLine("CW", {{51, "MARIN K1ABC"}, {74, "DX"}}));
}

TEST_F(NewerCabTest, ModeCodesOfTheFurtherLayouts) {
  struct Mode {
    const char* cn;
    const char* logged;
    const char* code;
  };
  const Mode cases[] = {
      {"251", "DIG", "RY"}, {"251", "PSK", "RY"}, {"251", "SSB", "PH"}, {"251", "CW", "CW"},
      {"202", "DIG", "DG"}, {"202", "PSK", "DG"}, {"202", "SSB", "PH"}, {"229", "SSB", "PH"},
      {"160", "RTY", "RY"}, {"160", "PSK", "PS"}, {"125", "CW", "PS"},  {"231", "SSB", "PH"},
      {"263", "CW", "PS"},  {"208", "SSB", "PH"}, {"257", "SSB", "PH"}, {"118", "PSK", "DG"},
      {"236", "PSK", "DG"}, {"270", "PSK", "RY"}, {"270", "DIG", "RY"}, {"270", "SSB", "PH"},
      {"253", "SSB", "PH"}, {"214", "CW", "RY"},  {"211", "RTY", "RY"}, {"123", "FM", "PH"},
      {"255", "FM", "FM"},  {"123", "SSB", "PH"}, {"255", "SSB", "PH"}, {"123", "PSK", "PS"},
      {"255", "PSK", "PS"}, {"139", "PSK", "DG"}, {"144", "PSK", "DG"}, {"171", "RTY", "RY"},
      {"259", "PSK", "DG"}, {"222", "SSB", "PH"}, {"101", "DIG", "DG"}, {"103", "HS", "DG"},
      {"146", "RTY", "RY"}, {"215", "CW", "RY"},  {"215", "PSK", "RY"}, {"228", "P31", "PM"},
      {"228", "P63", "PM"}, {"228", "STV", "TV"}, {"228", "AMT", "AM"}, {"228", "SSB", "PH"},
      {"232", "RTY", "RY"}, {"232", "DIG", "DG"}, {"227", "RTY", "RY"}, {"240", "FM", "PH"},
      {"262", "FM", "PH"},  {"247", "FM", "FM"},  {"247", "PSK", "RY"}, {"241", "PSK", "RY"},
      {"115", "PSK", "DG"}, {"115", "SSB", "PH"},
      // A phone QSO reads PH whatever the layout's own code: the format's
      // phone codes are PH and FM ("AM" names AMTOR in 228 alone).
      {"106", "SSB", "PH"}, {"107", "SSB", "PH"}, {"209", "SSB", "PH"}, {"213", "SSB", "PH"},
      {"226", "SSB", "PH"}, {"269", "SSB", "PH"}, {"271", "SSB", "PH"},
      {"255", "PH", "PH"},  {"125", "SSB", "PH"}, {"263", "PH", "PH"},  {"214", "SSB", "PH"},
      {"215", "SSB", "PH"}, {"229", "AM", "PH"},  {"106", "AM", "PH"},  {"228", "AM", "AM"},
      {"106", "FM", "FM"},
      // FM is phone too: PH where the layout's code is a constant or its
      // own, FM only where the layout keeps the logged FM.
      {"125", "FM", "PH"},  {"231", "FM", "PH"},  {"263", "FM", "PH"},  {"214", "FM", "PH"},
      {"215", "FM", "PH"},  {"268", "FM", "PH"},  {"160", "FM", "FM"},  {"229", "FM", "FM"},
      // The logger's own digital codes, written as they stand by a layout,
      // are the format's RY and DG; a sponsor's code of a layout stays.
      {"12", "RTY", "RY"},  {"12", "PSK", "DG"},  {"12", "DIG", "DG"},  {"78", "RTY", "RY"},
      {"130", "PSK", "DG"}, {"219", "DIG", "DG"}, {"171", "P31", "DG"}, {"229", "DI", "DG"},
      {"228", "TH", "DG"},  {"228", "RTY", "RY"}, {"257", "HS", "DG"},  {"208", "P63", "DG"},
      // PSK is DG wherever a layout has no code of its own for it.
      {"106", "PSK", "DG"}, {"213", "PSK", "DG"}, {"252", "PSK", "DG"}, {"101", "PSK", "DG"},
      {"227", "PSK", "DG"}, {"216", "PSK", "DG"}, {"232", "PSK", "DG"}, {"228", "PSK", "PM"},
  };
  for (const Mode& c : cases) {
    fresh();
    contest(c.cn);
    const auto got = linesFor({logLine(c.logged, "K1ABC", {})});
    ASSERT_EQ(got.size(), 1u) << c.cn;
    EXPECT_EQ(got[0].substr(11, std::string(c.code).size() + 1), std::string(c.code) + " ") << c.cn << " " << c.logged;
  }
}

TEST_F(NewerCabTest, FurtherLayouts) {
  const One cases[] = {
      {"202 with 7: 0007 after the report, columns 80-81 with their blanks", "202", nullptr,
       logLine("CW", "K1ABC", {{40, "7"}, {80, " 1"}}), qsoLine("CW", {{50, "0007"}, {56, "K1ABC"}, {81, " 1"}})},
      {"223 writes 7 unformatted", "223", nullptr, logLine("CW", "K1ABC", {{40, "7"}}),
       qsoLine("CW", {{45, "7"}, {56, "K1ABC"}, {75, ""}})},
      {"267 with an empty NameBox: the call at 60", "267", nullptr, logLine("CW", "K1ABC", {{40, "7"}}),
       qsoLine("CW", {{45, "007"}, {60, "K1ABC"}, {78, ""}})},
      {"239 with a twelve-character name: one line", "239", [](NewerCabTest& t) { t.m->NameBox.setText("ABCDEFGHIJKL"); },
       logLine("CW", "K1ABC", {{40, "LA"}, {44, "13"}}),
       qsoLine("CW", {{44, "ABCDEFGHIJKL LA"}, {60, "13"}, {63, "K1ABC"}, {92, ""}})},
      {"229 writes SSB as PH", "229", nullptr, logLine("SSB", "K1ABC", {{40, "1A"}}),
       qsoLine("PH", {{44, "1A"}, {56, "K1ABC"}, {73, ""}})},
      {"160 with a five-letter call: seven blanks", "160", nullptr, logLine("CW", "K1ABC", {{58, "FN42"}}),
       qsoLine("CW", {{44, ""}, {60, "K1ABC       "}, {73, "FN42"}, {78, std::string(11, ' ')}})},
      {"231 with a line ending at 50 and CN62 hidden", "231", nullptr, logLine("CW", "K1ABC", {{40, "599 MA  12"}}),
       qsoLine("PS", {{59, "-"}, {65, "K1ABC"}, {78, "A  12"}, {93, "99 M"}})},
      {"263 with CN62 shown and empty; 12 received", "263", [](NewerCabTest& t) { t.m->CN62.setVisible(true); },
       logLine("CW", "K1ABC", {{65, "12"}}), qsoLine("PS", {{65, "K1ABC"}, {93, "12"}})},
      {"263 with 00 received", "263", nullptr, logLine("CW", "K1ABC", {{65, "00"}}),
       qsoLine("PS", {{59, "-"}, {65, "K1ABC"}, {93, "-"}})},
      {"208 with columns 58-61 as they stand", "208", nullptr, logLine("CW", "K1ABC", {{58, "MA"}, {62, "x"}}),
       qsoLine("CW", {{65, "K1ABC"}, {93, "MA  "}})},
      {"236 with 123: 0123 after the report", "236", nullptr, logLine("CW", "K1ABC", {{45, "123"}, {58, "M12"}}),
       qsoLine("CW", {{49, "0123"}, {56, "K1ABC"}, {74, "M12"}})},
      {"252 with 15: 0015 at 74, nothing after it", "252", nullptr, logLine("CW", "JA1ABC", {{76, "15"}}),
       qsoLine("CW", {{56, "JA1ABC"}, {74, "0015"}})},
      {"210: the time twice, nothing after the received time", "210", nullptr, logLine("RTY", "K1ABC", {{73, "5"}}),
       qsoLine("RY", {{53, "1200"}, {58, "K1ABC"}, {78, ""}})},
      {"253 with a long location: one line", "253", [](NewerCabTest& t) { t.m->TXExch.setText("ABCDE"); },
       logLine("CW", "K1ABC", {}), qsoLine("CW", {{55, "ABCDE"}, {62, "K1ABC"}, {90, ""}})},
      {"112 with slot 7 HQ and HQ received", "112", [](NewerCabTest& t) { t.st().StationSetup[7] = "HQ"; },
       logLine("CW", "G4ABC", {{58, "5"}, {65, "HQ"}}), qsoLine("CW", {{54, "HQ"}, {61, "G4ABC"}, {79, "005"}, {84, "HQ"}})},
      {"112 with hq in small letters", "112", [](NewerCabTest& t) { t.st().StationSetup[7] = "hq"; },
       logLine("CW", "G4ABC", {}), qsoLine("CW", {{54, "--"}, {61, "G4ABC"}, {84, "--"}})},
      {"211 with an empty zone: the call at 56", "211", nullptr, logLine("RTY", "K1ABC", {{76, "5"}}),
       qsoLine("RY", {{56, "K1ABC"}, {73, "0005"}, {78, ""}})},
      {"214 with 5: 005 at 74", "214", nullptr, logLine("CW", "K1ABC", {{76, "5"}}),
       qsoLine("RY", {{56, "K1ABC"}, {74, "005"}})},
      {"139 with 7 and a starred location; a twelve-character name", "139",
       [](NewerCabTest& t) { t.m->NameBox.setText("ABCDEFGHIJKL"); }, logLine("CW", "K1ABC", {{40, "7"}, {58, "*MA "}}),
       qsoLine("CW", {{42, "   7"}, {47, "ABCDEFGHIJKL NY K1ABC"}, {78, "          "}, {89, "MA "}})},
      {"144 from a TX station: columns 40-41", "144", [](NewerCabTest& t) { t.st().StationSetup[10] = "TX"; },
       logLine("CW", "K1ABC", {{40, "AB"}}), qsoLine("CW", {{55, "AB"}, {63, "K1ABC"}, {76, "          "}, {87, ""}})},
      {"144 from pa: columns 40-41", "144", [](NewerCabTest& t) { t.st().StationSetup[10] = "pa"; },
       logLine("CW", "K1ABC", {{40, "AB"}}), qsoLine("CW", {{55, "AB"}, {63, "K1ABC"}, {76, "          "}, {87, ""}})},
      {"123 with 10-10: and nothing behind: an empty number", "123",
       [](NewerCabTest& t) { t.m->CN112.setCaption("10-10: "); }, logLine("CW", "K1ABC", {{65, "  123"}}),
       qsoLine("CW", {{67, "K1ABC"}, {80, "          "}, {99, "123"}})},
      {"123 with 10-10:: 0", "123", [](NewerCabTest& t) { t.m->CN112.setCaption("10-10:"); },
       logLine("CW", "K1ABC", {{65, "00000"}}),
       qsoLine("CW", {{60, "0"}, {67, "K1ABC"}, {80, "          "}, {99, "0"}})},
      {"171 from W PA", "171",
       [](NewerCabTest& t) {
         prefix(t, "W");
         t.st().StationSetup[10] = "PA";
       },
       logLine("CW", "K1ABC", {}), qsoLine("CW", {{49, "PA"}, {72, "K1ABC"}, {105, ""}})},
      {"222 from K: K", "222", [](NewerCabTest& t) { prefix(t, "K"); }, logLine("CW", "K1ABC", {}),
       qsoLine("CW", {{49, "K"}, {72, "K1ABC"}, {105, ""}})},
      {"101 with 5w", "101", nullptr, logLine("CW", "K1ABC", {{76, "5w"}}),
       qsoLine("CW", {{48, "    "}, {59, "K1ABC       "}, {76, "    "}, {81, "5W"}})},
      {"101 with 1234", "101", nullptr, logLine("CW", "K1ABC", {{76, "1234"}}),
       qsoLine("CW", {{48, "    "}, {59, "K1ABC       "}, {76, "    "}, {81, "01234"}})},
      {"102 with 1234 and a blank", "102", nullptr, logLine("CW", "K1ABC", {{76, "1234 "}}),
       qsoLine("CW", {{48, "    "}, {59, "K1ABC       "}, {76, "    "}, {81, "1234 "}})},
      {"246 with a six-character exchange: one line", "246", [](NewerCabTest& t) { t.m->TXExch.setText("ABCDEF"); },
       logLine("CW", "K1ABC", {{76, "1"}}), qsoLine("CW", {{48, "ABCDEF"}, {59, "K1ABC       "}, {76, "    "}, {81, "1"}})},
      {"228 with the box hidden and 12", "228", nullptr, logLine("CW", "K1ABC", {{40, "12"}}),
       qsoLine("CW", {{49, "0012"}, {57, "K1ABC       "}, {74, ""}})},
      {"228 with the box shown", "228",
       [](NewerCabTest& t) {
         t.m->TXExch.setVisible(true);
         t.m->TXExch.setText("MO");
       },
       logLine("CW", "K1ABC", {{40, "12"}}), qsoLine("CW", {{49, "MO"}, {57, "K1ABC       "}, {74, ""}})},
      {"215 with 345 in 58-65", "215", nullptr, logLine("CW", "K1ABC", {{58, "345"}}),
       qsoLine("RY", {{49, ""}, {58, "K1ABC       "}, {75, "0345"}})},
      {"215 with 12 in 79-82", "215", nullptr, logLine("CW", "K1ABC", {{58, "345"}, {79, "12"}}),
       qsoLine("RY", {{49, ""}, {58, "K1ABC       "}, {75, "0012"}})},
      {"216 with 76-80 blank", "216", nullptr, logLine("CW", "K1ABC", {{58, "FN42AB"}}),
       qsoLine("CW", {{49, ""}, {56, "K1ABC       "}, {74, "FN42AB"}})},
      {"248 with 0012", "248", nullptr, logLine("CW", "UN1ABC", {{58, "AB"}, {76, "0012"}}),
       qsoLine("CW", {{49, ""}, {56, "UN1ABC      "}, {74, "0012"}})},
      {"248 with 0000", "248", nullptr, logLine("CW", "UN1ABC", {{58, "AB"}, {76, "0000"}}),
       qsoLine("CW", {{49, ""}, {56, "UN1ABC      "}, {74, "AB"}})},
      {"262 writes six", "262", nullptr, logLine("CW", "K1ABC", {{58, "ABCDEF"}}),
       qsoLine("CW", {{49, ""}, {56, "K1ABC       "}, {74, "ABCDEF"}})},
      {"240 writes four", "240", nullptr, logLine("CW", "K1ABC", {{58, "ABCDEF"}}),
       qsoLine("CW", {{49, ""}, {56, "K1ABC       "}, {74, "ABCD"}})},
      // Arizona: the reports and the places, an AZ county as its three letters
      {"244 to Arizona", "244", nullptr, logLine("CW", "K7ABC", {{40, "MA"}, {47, "579"}, {58, "AZMCP"}}),
       qsoLine("CW", {{45, "599"}, {49, "MA"}, {56, "K7ABC       "}, {70, "579"}, {74, "MCP"}})},
      {"244 from Arizona", "244", nullptr, logLine("PH", "K1ABC", {{40, "AZYAV"}, {47, "59"}, {58, "CT"}}),
       qsoLine("PH", {{45, "59"}, {49, "YAV"}, {56, "K1ABC       "}, {70, "59"}, {74, "CT"}})},
      {"244 a line of the older exchange: its year kept apart", "244", nullptr,
       logLine("CW", "K7ABC", {{40, "MA"}, {47, "1912"}, {58, "AZMCP"}}),
       qsoLine("CW", {{45, "599"}, {49, "MA"}, {56, "K7ABC       "}, {70, "1912"}, {75, "MCP"}})},
      {"115 from DL: -, 0012 and 0003", "115", nullptr, logLine("CW", "ON4ABC", {{39, "  12"}, {77, "3"}}),
       qsoLine("CW", {{49, "0012"}, {54, "-"}, {57, "ON4ABC      "}, {75, "0003"}, {80, "    "}})},
  };
  for (const One& c : cases) run(*this, c);
  // 109 empties the further box, which stays empty; 146 keeps it.
  fresh();
  m->CN62.setText("XY");
  contest("109");
  auto got = linesFor({logLine("CW", "K1ABC", {})});
  EXPECT_EQ(got[0].substr(52, 6), "      ");
  EXPECT_EQ(m->CN62.text(), "");
  fresh();
  m->CN62.setText("XY");
  contest("146");
  got = linesFor({logLine("CW", "K1ABC", {})});
  EXPECT_EQ(got[0].substr(52, 2), "XY");
  EXPECT_EQ(m->CN62.text(), "XY");
}

// ---- failures ----------------------------------------------------------------------------

// The file fails at the first QSO with W1AW.
bool failsAtW1aw(std::string_view b, int) { return b.find("W1AW") != std::string_view::npos; }

TEST_F(NewerCabTest, AFailureInTheQsoLinesKeepsTheOlderFile) {
  const std::string older = "older file\r\n";
  std::ofstream(dir / "DL1XYZ.log", std::ios::binary) << older;
  app->install<writers::Writers>(std::make_unique<FailingWriters>(*app, failsAtW1aw));
  contest("02");
  m->wASCII_Click();
  int said = 0;
  for (const auto& b : fp.dialogs.boxes)
    if (b.text.rfind("Error occurred, file write not completed!", 0) == 0) {
      ++said;
      EXPECT_NE(b.text.find("DL1XYZ.log"), std::string::npos);
    }
  EXPECT_EQ(said, 1);
  EXPECT_TRUE(fp.system.editors.empty());
  EXPECT_FALSE(fs::exists(dir / "~DL1XYZ.log.part"));
  EXPECT_EQ(slurp(dir / "DL1XYZ.log"), older);
}

}  // namespace
}  // namespace tov::testing
