// The "QSO: " lines of the older Cabrillo writer: golden files of the
// fixture log per layout, and tables of single QSOs whose expected lines are
// built here by plain column padding.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "logger/lookup/lookup.h"
#include "logger/writers/writers.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"
#include "support/cabrillo3_checker.h"
#include "support/file_text.h"
#include "writers/writers_fixture.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// The expected line: the common columns of DL1XYZ (or `own`) and the items.
std::string qsoLine(const std::string& mode, const Cols& items, const std::string& own = "DL1XYZ",
                    const std::string& freq = "14000") {
  return qsoLineOf(mode, items, own, freq);
}

class CabQsoTest : public MainWindowTest {
 public:
  using LoggerTest::dir;
  using LoggerTest::fp;
  using LoggerTest::freshLogger;
  using MainWindowTest::m;
  using LoggerTest::app;
  void SetUp() override {
    LoggerTest::SetUp();
    fs::copy_file(kWritersDir / "fixtures" / "dxcc_pre.dat", dir / "dxcc_pre.dat", fs::copy_options::overwrite_existing);
    m = &app->main();
    fp.dialogs.boxes.clear();
    fp.dialogs.msgAnswers.clear();
    std::vector<std::string> lines;
    ASSERT_TRUE(files::readLines(kWritersDir / "fixtures" / "fixture.log", lines));
    setLog(lines);
    st().ClaimedScore = "1234";
    station("DL1XYZ", "DL");
  }
  State& st() { return app->st; }
  void setLog(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) st().LogLines[i + 1] = lines[i];
    st().LastLogLine = static_cast<int>(lines.size());
    st().ContestName = st().LogLines[1];
  }
  void station(const std::string& call, const std::string& prefix) {
    auto& s = st().StationSetup;
    s[1] = call;
    s[15] = prefix;
    s[2] = "Anna Test";
    s[3] = "Hauptstr 1";
    s[4] = "12345 Berlin";
    s[12] = "SINGLE-OP";
    s[17] = "A";
  }
  void contest(const std::string& cn, const std::string& tx = "") {
    st().ContestNumber = cn;
    st().LogLines[2] = secondLogLine(st().StationSetup[1], cn);
    m->Mode.setText("CW");
    m->TXExch.setText(tx);
    m->wASCII.setCaption("Write Cabrillo Log [ " + st().StationSetup[1] + ".log ]");
  }
  std::string fileName() const {
    static const char* cbr[] = {"22", "165", "167", "256"};
    for (const char* c : cbr)
      if (app->st.ContestNumber == c) return app->st.StationSetup[1] + ".cbr";
    return app->st.StationSetup[1] + ".log";
  }
  // Writes the file; its text.
  std::string write() {
    m->wASCII_Click();
    return slurp(dir / fileName());
  }
  // The lines written for a log of the given QSO lines.
  std::vector<std::string> linesFor(const std::vector<std::string>& qsoLines) {
    std::vector<std::string> log{st().LogLines[1], st().LogLines[2]};
    log.insert(log.end(), qsoLines.begin(), qsoLines.end());
    setLog(log);
    contest(st().ContestNumber, m->TXExch.text());
    last = write();
    return qsoLinesOf(last);
  }
  std::string last;  // the file the last linesFor wrote
  writers::Writers& w() { return app->mod<writers::Writers>(); }
};

// ---- the loop ------------------------------------------------------------------------

TEST_F(CabQsoTest, BandsDatesAndTheWorkingLine) {
  contest("03");
  struct Band {
    const char* band;
    const char* freq;
  };
  // Every HF band in kHz, the 60, 30, 17 and 12 m bands at their lower edge.
  const Band bands[] = {{"30m", "10100"},   {"70", "70"},       {"laser", "LIGHT"}, {"903", "  902"},
                        {"1296", " 1.2G"},  {"10368", "  10G"}, {"MMW", "  75G"},   {"20m", "14000"},
                        {"160m", " 1800"},  {"50", "   50"},    {"432", "  432"},   {"17m", "18068"},
                        {"60m", " 5351"},   {"12m", "24890"}};
  for (const Band& b : bands) {
    std::string l = logLine("CW", "K1ABC", {});
    l.replace(0, 5, at({{1, b.band}}, "") + std::string(5 - std::string(b.band).size(), ' '));
    const auto got = linesFor({l});
    ASSERT_EQ(got.size(), 1u) << b.band;
    EXPECT_EQ(got[0].substr(5, 5), std::string(b.freq) + std::string(5 - std::string(b.freq).size(), ' ')) << b.band;
  }
  // "!" at 39 stays; the first from 40 on is a blank, a second stays.
  const std::string bang = logLine("CW", "K1ABC", {{39, "!"}, {40, "!1!"}});
  contest("164");  // writes columns 40-44 trimmed at 49
  st().StationSetup[15] = "PA";
  EXPECT_EQ(linesFor({bang})[0], qsoLine("CW", {{45, ""}, {49, "1!"}, {56, "K1ABC"}, {70, ""}, {74, ""}}));

  // Day first in the log with "DDMMYY", month first otherwise: the same date.
  contest("03");
  std::string dm = logLine("CW", "K1ABC", {});
  dm.replace(10, 8, "07/03/26");
  st().StationSetup[22] = "DDMMYY";
  EXPECT_EQ(linesFor({dm})[0].substr(14, 10), "2026-03-07");
  dm.replace(10, 8, "03/07/26");
  st().StationSetup[22] = "MMDDYY";
  EXPECT_EQ(linesFor({dm})[0].substr(14, 10), "2026-03-07");
}

// CQ 160 (the CQ 160 rules as summarised at
// http://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/cq-ww-160m-contest):
// W and VE stations send their state or province, every other station its
// CQ zone; the log keeps a DX station's country, its multiplier, which a
// robot would read as a state ("OH" as Ohio).
TEST_F(CabQsoTest, Cq160DxStationsSendTheirCqZone) {
  contest("16");
  station("W1AW", "W");
  {
    std::ofstream pre(dir / "dxcc_pre.dat", std::ios::binary);
    pre << "K.W.N[USA]<NA>08   W\r\nVE.VA[Canada]<NA>04  VE\r\nOH[Finland]<EU>18  OH\r\n"
           "PA.PD[Netherlands]<EU>27 PA!\r\nJA[Japan]<AS>45  JA\r\nKL7[Alaska]<NA>01 KL7\r\n";
  }
  fs::copy_file(fs::path(TOVRIK_TEST_DIR) / ".." / "data" / "cq_zones.dat", dir / "cq_zones.dat",
                fs::copy_options::overwrite_existing);
  app->mod<lookup::Lookup>().refreshFiles();
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"K8ZRT", "OH"}, "OH"},   {{"VE3AAA", "ON"}, "ON"}, {{"OH2ABC", "OH"}, "15"},
      {{"PA3ABC", "PA!"}, "14"}, {{"JA1ABC", "JA"}, "25"}, {{"KL7ABC", "KL7"}, "01"},
  };
  std::vector<std::string> log;
  for (const auto& [qso, item] : cases) log.push_back(logLine("CW", qso[0], {{45, "599"}, {52, "599"}, {58, qso[1]}}));
  const auto got = linesFor(log);
  ASSERT_EQ(got.size(), std::size(cases));
  for (std::size_t i = 0; i < got.size(); ++i) {
    std::istringstream words(got[i]);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.back(), cases[i].second) << got[i];
    EXPECT_EQ(w[w.size() - 3], cases[i].first[0]) << got[i];
  }
}

TEST_F(CabQsoTest, NoQsosAndContestsOfNoList) {
  setLog({st().LogLines[1], st().LogLines[2]});
  contest("15");
  std::string f = write();
  EXPECT_TRUE(qsoLinesOf(f).empty());
  EXPECT_NE(f.find("SOAPBOX: \r\nEND-OF-LOG:\r\n"), std::string::npos);
  for (const char* cn : {"19", "46", "57", "99"}) {
    freshLogger();
    contest(cn);
    f = write();
    EXPECT_TRUE(qsoLinesOf(f).empty()) << cn;
    EXPECT_NE(f.find("SOAPBOX: \r\nEND-OF-LOG:\r\n"), std::string::npos) << cn;
  }
}

// ---- single QSOs per layout -------------------------------------------------------------

struct One {
  const char* what;
  const char* cn;
  void (*setup)(CabQsoTest&);  // station and boxes
  std::string log;
  std::string want;
};

void run(CabQsoTest& t, const One& c) {
  t.freshLogger();
  t.st().ContestNumber = c.cn;
  if (c.setup) c.setup(t);
  const auto got = t.linesFor({c.log});
  ASSERT_EQ(got.size(), 1u) << c.what;
  EXPECT_EQ(got[0], c.want) << c.what;
  EXPECT_TRUE(t.last.ends_with("\r\nEND-OF-LOG:\r\n")) << c.what;
}

void prefix(CabQsoTest& t, const char* p) { t.st().StationSetup[15] = p; }

TEST_F(CabQsoTest, SerialLayouts) {
  const std::string serial = logLine("CW", "SP1ABC", {{40, "12"}, {45, "599"}, {52, "579"}, {58, "KR"}, {76, "34"}});
  const One cases[] = {
      {"24 from a DL station: columns 58-61 received, at 79", "24", nullptr, serial,
       qsoLine("CW ", {{45, "599"}, {52, "012"}, {56, "SP1ABC"}, {70, "579"}, {79, "KR"}})},
      {"24 from an SP station: columns 76-78", "24", [](CabQsoTest& t) { prefix(t, "SP"); }, serial,
       qsoLine("CW ", {{45, "599"}, {52, "012"}, {56, "SP1ABC"}, {70, "579"}, {79, "034"}})},
      {"53 at 77", "53", nullptr, serial,
       qsoLine("CW ", {{45, "599"}, {52, "012"}, {56, "SP1ABC"}, {70, "579"}, {77, "034"}})},
      {"92 from DL: the DOK box at 56, the received DOK at 89", "92", nullptr, serial,
       qsoLine("CW ", {{45, "599"}, {52, "012"}, {63, "SP1ABC"}, {77, "579"}, {84, "034"}, {89, "KR"}})},
      {"92 from DL with blank columns 58-64", "92", nullptr, logLine("CW", "SP1ABC", {{40, "12"}, {76, "34  "}}),
       qsoLine("CW ", {{45, ""}, {52, "012"}, {63, "SP1ABC"}, {77, ""}, {84, "034"}, {89, ""}})},
      {"92 from W: columns 58-64 of a station outside Germany are no DOK", "92", [](CabQsoTest& t) { prefix(t, "W"); },
       serial, qsoLine("CW ", {{45, "599"}, {52, "012"}, {56, "SP1ABC"}, {70, "579"}, {77, "034"}, {82, ""}})},
      {"92 from W: a German station's DOK at 82", "92", [](CabQsoTest& t) { prefix(t, "W"); },
       logLine("CW", "DK1ABC", {{40, "12"}, {45, "599"}, {52, "579"}, {58, "B01"}, {76, "34"}}),
       qsoLine("CW ", {{45, "599"}, {52, "012"}, {56, "DK1ABC"}, {70, "579"}, {77, "034"}, {82, "B01"}})},
      {"92 from W: the serial left in columns 58-64 is no DOK", "92", [](CabQsoTest& t) { prefix(t, "W"); },
       logLine("CW", "K1ABC", {{40, "12"}, {58, "34"}, {76, "34"}}),
       qsoLine("CW ", {{45, ""}, {52, "012"}, {56, "K1ABC"}, {70, ""}, {77, "034"}, {82, ""}})},
      {"194 with HK received", "194", nullptr, logLine("CW", "HK3ABC", {{40, "1"}, {58, "HK3"}, {76, "5"}}),
       qsoLine("CW ", {{45, ""}, {52, "001"}, {56, "HK3ABC"}, {70, ""}, {77, "005"}, {82, "HK3"}})},
      {"67 without", "67", nullptr, logLine("CW", "K1ABC", {{40, "1"}, {58, "K1 "}, {76, "5"}}),
       qsoLine("CW ", {{45, ""}, {52, "001"}, {56, "K1ABC"}, {70, ""}, {77, "005"}})},
      {"131 with an empty sent-exchange box and NONE received", "131", nullptr,
       logLine("CW", "G4ABC", {{40, "5"}, {45, "59"}, {52, "57"}, {58, "NONE"}, {76, "12"}}),
       qsoLine("CW ", {{45, "59"}, {49, "005"}, {54, "------"}, {61, "G4ABC"}, {75, "57"}, {79, "012"}, {84, "------"}})},
      {"131 with both references", "131", [](CabQsoTest& t) { t.m->TXExch.setText("EU005"); },
       logLine("CW", "G4ABC", {{40, "5"}, {58, "EU120"}, {76, "12"}}),
       qsoLine("CW ", {{45, ""}, {49, "005"}, {54, "EU-005"}, {61, "G4ABC"}, {75, ""}, {79, "012"}, {84, "EU-120"}})},
      {"89 falls back to columns 58-61", "89", nullptr, logLine("CW", "EA1ABC", {{40, "7"}, {58, "M"}}),
       qsoLine("CW ", {{45, ""}, {49, "0007"}, {56, "EA1ABC"}, {70, ""}, {74, "M"}})},
      {"89 from an EA8 station: serial as sent", "89", [](CabQsoTest& t) { prefix(t, "EA8"); },
       logLine("CW", "EA1ABC", {{40, "7"}, {76, "9"}}),
       qsoLine("CW ", {{45, ""}, {49, "7"}, {56, "EA1ABC"}, {70, ""}, {74, "0009"}})},
      {"237, a BPSK contest, writes DG for each QSO", "237", nullptr, logLine("CW", "K1ABC", {{40, "7"}, {76, "9"}}),
       qsoLine("DG", {{45, ""}, {49, "0007"}, {56, "K1ABC"}, {70, ""}, {74, "0009"}})},
      {"58: the report box's report, not the own state at 45", "58", [](CabQsoTest& t) { t.m->Report.setText("589"); },
       logLine("CW", "I2ABC", {{40, "7"}, {45, "MA"}, {52, "579"}, {58, "I"}, {76, "12"}}),
       qsoLine("CW ", {{45, "589"}, {52, "007"}, {56, "I2ABC"}, {70, "579"}, {77, "012"}})},
      {"47 from a PA station", "47", [](CabQsoTest& t) { prefix(t, "PA"); }, serial,
       qsoLine("CW ", {{45, "599"}, {51, "12"}, {56, "SP1ABC"}, {70, "579"}, {77, "0034"}})},
      {"47 from another", "47", nullptr, serial,
       qsoLine("CW ", {{45, "599"}, {51, "0012"}, {56, "SP1ABC"}, {70, "579"}, {77, "KR"}})},
      {"193 with times", "193", nullptr, logLine("RTY", "G4ABC", {{40, "3"}, {76, "4"}, {81, "1159"}}),
       qsoLine("RY", {{43, ""}, {47, "0003"}, {52, "1200"}, {57, "G4ABC"}, {70, ""}, {74, "0004"}, {79, "1159"}})},
      {"249 without reports", "249", nullptr, logLine("PSK", "G4ABC", {{40, "3"}, {45, "599"}, {76, "4"}}),
       qsoLine("DG", {{49, "0003"}, {56, "G4ABC"}, {74, "0004"}})},
      {"44 from an EA station", "44", [](CabQsoTest& t) { prefix(t, "EA"); },
       logLine("SSB", "EA3ABC", {{40, "1MA"}, {45, "59"}, {52, "57"}, {58, "B"}, {76, "3"}}),
       qsoLine("PH", {{44, "59"}, {48, "001"}, {52, "MA"}, {55, "EA3ABC"}, {68, "57"}, {72, "003"}, {76, "B"}})},
      {"44 from an EA station, empty sent field: written", "44", [](CabQsoTest& t) { prefix(t, "EA"); },
       logLine("CW", "EA3ABC", {{76, "3"}}),
       qsoLine("CW ", {{44, ""}, {48, ""}, {52, ""}, {55, "EA3ABC"}, {68, ""}, {72, "003"}, {76, ""}})},
      {"41 from an HB station, one-character sent field: written", "41",
       [](CabQsoTest& t) { prefix(t, "HB"); }, logLine("CW", "DL1ABC", {{40, "Z"}, {76, "3"}}),
       qsoLine("CW ", {{45, ""}, {49, "Z"}, {56, "DL1ABC"}, {70, ""}, {74, "0003"}})},
      {"159 with CN62", "159", [](CabQsoTest& t) { t.m->CN62.setText("AB"); },
       logLine("CW", "SM1ABC", {{40, "3"}, {58, "CD"}, {76, "4"}}),
       qsoLine("CW ", {{45, ""}, {50, "003"}, {54, "AB"}, {61, "SM1ABC"}, {75, ""}, {80, "004"}, {84, "CD"}})},
  };
  for (const One& c : cases) run(*this, c);
}

TEST_F(CabQsoTest, SwissCantons) {
  std::ofstream(dir / "Swiss_cantons.dat") << "ZH Zuerich\r\nBE Bern\r\n";
  auto line = [](const std::string& call, const std::string& exch) { return logLine("CW", call, {{58, exch}}); };
  EXPECT_EQ(w().FindSwissCanton(line("HB9ABC", "ZH")), "ZH");
  EXPECT_EQ(w().FindSwissCanton(line("HE9ABC", "BE")), "BE");
  EXPECT_EQ(w().FindSwissCanton(line("HB0ABC", "ZH")), "--");
  EXPECT_EQ(w().FindSwissCanton(line("HE0ABC", "ZH")), "--");
  EXPECT_EQ(w().FindSwissCanton(line("DL1ABC", "ZH")), "--");
  EXPECT_EQ(w().FindSwissCanton(line("HB9ABC", "ZHX")), "--");
  EXPECT_EQ(w().FindSwissCanton(line("HB9ABC", "")), "--");
  freshLogger();
  std::ofstream(dir / "Swiss_cantons.dat") << "ZH\r\n\r\nBE\r\n";
  EXPECT_EQ(w().FindSwissCanton(line("HB9ABC", "")), "");
  // A missing file is created empty and named once.
  freshLogger();
  fp.dialogs.boxes.clear();
  EXPECT_EQ(w().FindSwissCanton(line("HB9ABC", "ZH")), "--");
  EXPECT_EQ(w().FindSwissCanton(line("HB9ABC", "BE")), "--");
  EXPECT_TRUE(fs::exists(dir / "Swiss_cantons.dat"));
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("Swiss_cantons.dat"), std::string::npos);
}

// The Helvetia line holds one exchange item each way: a Swiss station's
// canton, any other station's serial; an older log's Swiss line with its
// serial before the canton writes the canton.
void cantons(CabQsoTest& t) { std::ofstream(t.dir / "Swiss_cantons.dat") << "ZH Zuerich\r\nBE Bern\r\n"; }
void swissCantons(CabQsoTest& t) {
  cantons(t);
  prefix(t, "HB");
}

TEST_F(CabQsoTest, HelvetiaCantonOrSerialEachWay) {
  const One cases[] = {
      {"from DL: a Swiss station's canton, no serial", "41", cantons,
       logLine("CW", "HB9ABC", {{40, "5"}, {45, "599"}, {52, "599"}, {58, "ZH"}}),
       qsoLine("CW ", {{45, "599"}, {49, "0005"}, {56, "HB9ABC"}, {70, "599"}, {74, "ZH"}})},
      {"from DL: an older line's Swiss serial and canton", "41", cantons,
       logLine("CW", "HB9ABC", {{40, "5"}, {45, "599"}, {52, "599"}, {58, "ZH"}, {76, "12"}}),
       qsoLine("CW ", {{45, "599"}, {49, "0005"}, {56, "HB9ABC"}, {70, "599"}, {74, "ZH"}})},
      {"from DL: another station's serial", "41", cantons,
       logLine("CW", "OK1ABC", {{40, "6"}, {45, "599"}, {52, "599"}, {58, "OK"}, {76, "3"}}),
       qsoLine("CW ", {{45, "599"}, {49, "0006"}, {56, "OK1ABC"}, {70, "599"}, {74, "0003"}})},
      {"from HB: an older line's own serial and canton", "41", swissCantons,
       logLine("CW", "HB9ABC", {{40, "12ZH"}, {45, "599"}, {52, "599"}, {58, "BE"}, {76, "7"}}),
       qsoLine("CW ", {{45, "599"}, {49, "ZH"}, {56, "HB9ABC"}, {70, "599"}, {74, "BE"}})},
      {"from HB: a station outside Switzerland", "41", swissCantons,
       logLine("CW", "DL1ABC", {{40, "ZH"}, {45, "599"}, {52, "599"}, {58, "DL"}, {76, "9"}}),
       qsoLine("CW ", {{45, "599"}, {49, "ZH"}, {56, "DL1ABC"}, {70, "599"}, {74, "0009"}})},
      {"from DL: a Swiss line with neither", "41", cantons, logLine("CW", "HB9ABC", {{40, "5"}}),
       qsoLine("CW ", {{45, ""}, {49, "0005"}, {56, "HB9ABC"}, {70, ""}, {74, "--"}})},
  };
  for (const One& c : cases) run(*this, c);
}

TEST_F(CabQsoTest, NameAndRegionLayouts) {
  const std::string naqp = logLine("SSB", "K1ABC", {{40, "1"}, {45, "BOB"}, {58, "MA"}, {76, "DX"}});
  auto named = [](CabQsoTest& t) {
    t.m->NameBox.setText("ANNA");
    t.st().StationSetup[10] = "BE";
  };
  const One cases[] = {
      {"17 with DX at 76-78", "17", named, naqp,
       qsoLine("PH", {{47, "ANNA"}, {58, "BE"}, {62, "K1ABC"}, {78, "BOB"}, {89, "DX"}})},
      {"124 P31", "124", named, logLine("P31", "K1ABC", {{45, "BOB"}, {58, "MA"}, {76, "DX"}}),
       qsoLine("31", {{47, "ANNA"}, {58, "BE"}, {62, "K1ABC"}, {78, "BOB"}, {89, "MA"}})},
      {"124 PSK", "124", named, logLine("PSK", "K1ABC", {}),
       qsoLine("31", {{47, "ANNA"}, {58, "BE"}, {62, "K1ABC"}, {78, ""}, {89, ""}})},
      {"124 P63", "124", named, logLine("P63", "K1ABC", {}),
       qsoLine("63", {{47, "ANNA"}, {58, "BE"}, {62, "K1ABC"}, {78, ""}, {89, ""}})},
      {"218", "218", named, logLine("RTY", "K1ABC", {{40, "DEN"}, {45, "BOB"}, {58, "MA"}}),
       qsoLine("RY", {{44, "ANNA"}, {58, "DEN"}, {63, "K1ABC"}, {76, "BOB"}, {89, "MA"}})},
      {"181, a long sent exchange: one line, one blank", "181",
       [](CabQsoTest& t) { t.m->TXExch.setText("abc"); },
       logLine("RTY", "K1ABC", {{40, "x"}, {55, "Y"}, {58, "Z"}, {76, "TOM"}}),
       qsoLine("RY", {{45, "ABC TOM"}, {60, "PA"}, {64, "K1ABC"}, {78, "Y"}, {80, "x          "}, {91, "Z   "}})},
      {"79 from a UA station: exchange trimmed", "79",
       [](CabQsoTest& t) {
         prefix(t, "UA");
         t.st().StationSetup[7] = "MO";
       },
       logLine("RTY", "DL1ABC", {{45, "599"}, {52, "599"}, {58, "14"}}),
       qsoLine("RY", {{45, "599"}, {49, "MO"}, {56, "DL1ABC"}, {70, "599"}, {74, "14"}})},
      {"79 from a UA9 station: the layout of others, untrimmed", "79", [](CabQsoTest& t) { prefix(t, "UA9"); },
       logLine("SSB", "UA1ABC", {{40, "7"}, {45, "59"}, {52, "59"}, {58, "SP"}, {62, "x"}}),
       qsoLine("PH", {{45, "59 "}, {49, "0007"}, {56, "UA1ABC"}, {70, "59 "}, {74, "SP  "}})},
      {"151 from a UA station", "151", [](CabQsoTest& t) {
         prefix(t, "UA");
         t.st().StationSetup[7] = "MO";
       },
       logLine("CW", "UA1ABC", {{46, "59"}, {52, "599"}, {76, "MA01"}}),
       qsoLine("CW", {{45, "MO"}, {52, "59 "}, {56, "UA1ABC"}, {70, "599"}, {76, "MA01"}})},
      {"151 from an RA station", "151", [](CabQsoTest& t) { prefix(t, "RA"); },
       logLine("CW", "UA1ABC", {{39, "7"}, {45, "599"}, {52, "599"}, {58, "MA01"}}),
       qsoLine("CW", {{45, "599"}, {49, "0007"}, {56, "UA1ABC"}, {70, "599"}, {76, "MA01"}})},
      {"136", "136", nullptr, logLine("CW", "UT1ABC", {{40, "7"}, {44, "599"}, {49, "579"}, {53, "KV"}}),
       qsoLine("CW", {{43, "599"}, {48, "007"}, {54, "UT1ABC"}, {67, "579"}, {72, "KV"}})},
  };
  for (const One& c : cases) run(*this, c);
}

TEST_F(CabQsoTest, ExchangeModes) {
  struct Case {
    const char* cn;
    const char* logMode;
    const char* want;
  };
  const Case cases[] = {{"03", "RTY", "RY"}, {"42", "RTY", "CW"}, {"167", "PSK", "DG"}, {"55", "DIG", "DG"},
                        {"05", "DIG", "DG"}, {"03", "FM", "PH"},  {"03", "SAT", "ST"},  {"186", "PSK", "RY"},
                        {"34", "PS", "PS"},  {"34", "RTY", "CW"}, {"03", "P31", "DG"}, {"03", "SSB", "PH"},
                        // Phone QSOs read PH in every layout: the exchange,
                        // name and region layouts alike.
                        {"03", "AM", "PH"},  {"124", "SSB", "PH"}, {"181", "SSB", "PH"}, {"181", "AM", "PH"},
                        {"79", "AM", "PH"},  {"24", "AM", "PH"},
                        // FM is phone beside the constant code of 237 too; the
                        // region and name layouts' as-logged digital codes
                        // are the format's RY and DG, 124's own "31" stays.
                        {"237", "FM", "PH"}, {"237", "CW", "DG"}, {"79", "RTY", "RY"}, {"151", "PSK", "DG"},
                        {"136", "DIG", "DG"}, {"181", "RTY", "RY"}, {"181", "PSK", "DG"}, {"124", "P31", "31"},
                        {"181", "FM", "FM"},
                        // PSK is DG, but in the contests whose sponsors take
                        // RY or CW for it; its sub-modes follow it there, and
                        // Hellschreiber follows DIG.
                        {"03", "PSK", "DG"}, {"24", "PSK", "DG"}, {"17", "PSK", "DG"}, {"55", "PSK", "DG"},
                        {"18", "PSK", "RY"}, {"42", "PSK", "CW"}, {"34", "PSK", "CW"}, {"186", "P31", "RY"},
                        {"186", "P63", "RY"}, {"186", "HS", "RY"}, {"42", "P63", "CW"}, {"149", "HS", "CW"},
                        {"237", "P63", "DG"}};
  for (const Case& c : cases) {
    freshLogger();
    st().ContestNumber = c.cn;
    const auto got = linesFor({logLine(c.logMode, "K1ABC", {})});
    ASSERT_EQ(got.size(), 1u) << c.cn;
    EXPECT_EQ(got[0].substr(11, 3), at({{1, c.want}, {4, ""}})) << c.cn << " " << c.logMode;
  }
}

TEST_F(CabQsoTest, ExchangeLayouts) {
  const std::string party = logLine("CW", "K6ABC", {{40, "7"}, {45, "MA"}, {52, "599"}, {58, "ABCDEFGH"}});
  const One cases[] = {
      {"03 general from a W station", "03", [](CabQsoTest& t) { prefix(t, "W"); },
       logLine("CW", "K1ABC", {{40, "7"}, {45, "MA"}, {52, "599"}, {58, "CT"}}),
       qsoLine("CW", {{45, "7"}, {49, "MA"}, {56, "K1ABC"}, {70, "599"}, {74, "CT"}})},
      {"03 from a DX station: DX in the section's place", "03", nullptr,
       logLine("CW", "K1ABC", {{40, "599"}, {52, "579"}, {58, "CT"}}),
       qsoLine("CW", {{45, "599"}, {49, "DX"}, {56, "K1ABC"}, {70, "579"}, {74, "CT"}})},
      {"22 from a CA station: seven characters", "22", [](CabQsoTest& t) { t.st().StationSetup[10] = "CA"; }, party,
       qsoLine("CW", {{44, "0007"}, {49, "MA"}, {63, "K6ABC"}, {76, "0599"}, {81, "ABCDEFG"}})},
      {"22 from an NV station: four", "22", [](CabQsoTest& t) { t.st().StationSetup[10] = "NV"; }, party,
       qsoLine("CW", {{44, "0007"}, {49, "MA"}, {63, "K6ABC"}, {76, "0599"}, {81, "ABCD"}})},
      {"10 with column 76: the last four characters", "10", nullptr,
       logLine("CW", "K1ABC", {{58, "CT"}, {76, "X"}, {80, "  WXYZ"}}),
       qsoLine("CW", {{45, ""}, {49, ""}, {56, "K1ABC"}, {70, ""}, {74, "WXYZ"}})},
      {"10 with a short line keeps the field", "10", nullptr, logLine("CW", "K1ABC", {{58, "CT"}}),
       qsoLine("CW", {{45, ""}, {49, ""}, {56, "K1ABC"}, {70, ""}, {74, "CT"}})},
      {"75 starred is DX", "75", nullptr, logLine("CW", "K1ABC", {{58, "*AB"}}),
       qsoLine("CW", {{45, ""}, {49, ""}, {56, "K1ABC"}, {70, ""}, {74, "DX"}})},
      {"203 drops a second !", "203", nullptr, logLine("CW", "K1ABC", {{50, "!"}, {58, "ABC!"}}),
       qsoLine("CW", {{45, ""}, {49, ""}, {56, "K1ABC"}, {70, ""}, {74, "ABC"}})},
      // A log of the years of the QSO number keeps its serials where the
      // report now stands: they are written as kept.
      {"94 with DX: DX at 75, line ends", "94", nullptr, logLine("CW", "K8ABC", {{40, "5"}, {45, "WAY"}, {52, "12"}, {58, "DX"}, {76, "9"}}),
       qsoLine("CW", {{45, "5"}, {50, "WAY"}, {56, "K8ABC"}, {70, "12"}, {75, "DX"}})},
      {"94 report and location", "94", nullptr, logLine("PH", "K8ABC", {{40, "59"}, {45, "WAY"}, {52, "57"}, {58, "OAKL"}}),
       qsoLine("PH", {{45, "59"}, {50, "WAY"}, {56, "K8ABC"}, {70, "57"}, {75, "OAKL"}})},
      {"114 from ON!", "114",
       [](CabQsoTest& t) {
         prefix(t, "ON!");
         t.st().StationSetup[7] = "BW";
         std::ofstream(t.dir / "dxcc_pre.dat", std::ios::app) << "ON.OO.OP.OQ.OR.OS.OT[Belgium]<EU>14  ON!\r\n";
         t.app->mod<lookup::Lookup>().refreshFiles();
       },
       logLine("CW", "ON4ABC", {{40, "12"}, {45, "599"}, {52, "599"}, {58, "AN"}, {77, "3"}}),
       qsoLine("CW", {{45, "599"}, {49, "0012"}, {54, "BW"}, {61, "ON4ABC"}, {75, "599"}, {79, "0003"}, {84, "AN"}})},
      {"114 from PA, empty exchange", "114", [](CabQsoTest& t) { prefix(t, "PA"); },
       logLine("CW", "ON4ABC", {{40, "12"}}),
       qsoLine("CW", {{45, ""}, {49, "0012"}, {54, "--"}, {61, "ON4ABC"}, {75, ""}, {79, ""}, {84, "--"}})},
      {"189 from VE, code listed", "189",
       [](CabQsoTest& t) {
         prefix(t, "VE");
         t.st().StationSetup[10] = "ON";
         std::ofstream(t.dir / "48plus.dat") << "MA  Massachusetts\r\nON  Ontario\r\n";
       },
       logLine("RTY", "K1ABC", {{40, "5"}, {45, "05"}, {52, "599"}, {58, "05"}, {76, "MA"}}),
       qsoLine("RY", {{45, "5"}, {49, "05"}, {52, "ON"}, {56, "K1ABC"}, {70, "599"}, {74, "05"}, {77, "MA"}})},
      {"189 from DL, a four-character code", "189",
       [](CabQsoTest& t) { std::ofstream(t.dir / "48plus.dat") << "MA\r\n"; },
       logLine("RTY", "K1ABC", {{40, "5"}, {45, "14"}, {58, "05"}, {76, "MASS"}}),
       qsoLine("RY", {{45, "5"}, {49, "14"}, {52, "DX"}, {56, "K1ABC"}, {70, ""}, {74, "05"}, {77, "DX"}})},
      {"189 without 48plus.dat", "189", nullptr, logLine("RTY", "K1ABC", {{76, "MA"}}),
       qsoLine("RY", {{45, ""}, {49, ""}, {52, "DX"}, {56, "K1ABC"}, {70, ""}, {74, ""}, {77, "DX"}})},
      {"54: three blanks and the number at 79", "54", nullptr, logLine("CW", "K1ABC", {{58, "NH"}, {76, "7"}}),
       qsoLine("CW", {{45, ""}, {49, ""}, {56, "K1ABC"}, {70, ""}, {74, "NH   007"}})},
      // A new multiplier's field is written once, whatever the box holds.
      {"234 with a two-letter box", "234", [](CabQsoTest& t) { t.m->TXExch.setText("IL"); },
       logLine("CW", "K1ABC", {{58, "ABC*"}, {65, "mult"}}),
       qsoLine("CW", {{45, ""}, {49, ""}, {56, "K1ABC"}, {70, ""}, {74, "ABC"}})},
      {"234 with a longer box", "234", [](CabQsoTest& t) { t.m->TXExch.setText("ILL"); },
       logLine("CW", "K1ABC", {{58, "ABC"}, {65, "mult"}}),
       qsoLine("CW", {{45, ""}, {49, ""}, {56, "K1ABC"}, {70, ""}, {74, "ABC"}})},
      // The save keeps the received serial at 76, the district box's "-" at 58.
      {"205: report and serial each way, no district", "205", [](CabQsoTest& t) { t.m->TXExch.setText("LON"); },
       logLine("CW", "G4ABC", {{40, "5"}, {45, "599"}, {52, "579"}, {58, "-"}, {76, "12"}}),
       qsoLine("CW", {{45, "599"}, {49, "005"}, {54, "--"}, {61, "G4ABC"}, {75, "579"}, {79, "012"}, {84, "--"}})},
      {"205: a line without a serial at 76 keeps its serial at 58", "205",
       [](CabQsoTest& t) { t.m->TXExch.setText("LON"); },
       logLine("CW", "G4ABC", {{40, "5"}, {45, "599"}, {52, "579"}, {58, "12"}}),
       qsoLine("CW", {{45, "599"}, {49, "005"}, {54, "--"}, {61, "G4ABC"}, {75, "579"}, {79, "012"}, {84, "--"}})},
      {"37 whole line", "37", [](CabQsoTest& t) { t.m->NameBox.setText(" ANNA "); },
       logLine("CW", "K0ABC", {{40, "5"}, {45, "BOB"}, {58, "HE"}}),
       qsoLine("CW", {{44, "ANNA"}, {55, "5"}, {59, "K0ABC"}, {72, "BOB"}, {83, "HE"}})},
      {"77 from OK", "77", [](CabQsoTest& t) { prefix(t, "OK"); },
       logLine("CW", "OK1ABC", {{40, "7"}, {45, "599"}, {52, "599"}, {58, "12"}}),
       qsoLine("CW", {{45, "599"}, {49, "7"}, {56, "OK1ABC"}, {70, "599"}, {74, "12"}})},
      {"77 from W", "77", [](CabQsoTest& t) { prefix(t, "W"); },
       logLine("CW", "OK1ABC", {{40, "7"}, {45, "599"}, {52, "599"}, {58, "12"}}),
       qsoLine("CW", {{45, "599"}, {49, " 007"}, {56, "OK1ABC"}, {70, "599"}, {74, "0012"}})},
      {"86 from HA: the box at 49", "86",
       [](CabQsoTest& t) {
         prefix(t, "HA");
         t.m->TXExch.setText("BP");
       },
       logLine("CW", "HA1ABC", {{40, "7"}, {45, "599"}, {52, "599"}, {58, "GY"}, {76, "-"}}),
       qsoLine("CW", {{45, "599"}, {49, "BP"}, {56, "HA1ABC"}, {70, "599"}, {74, "GY"}})},
      {"164 multiplier else field, line ends", "164", nullptr, logLine("CW", "F5ABC", {{40, "7"}, {45, "599"}, {58, "75"}}),
       qsoLine("CW", {{45, "599"}, {49, "7"}, {56, "F5ABC"}, {70, ""}, {74, "75"}})},
      {"201 name, call at 60, DX", "201", [](CabQsoTest& t) { t.m->NameBox.setText("ANNA"); },
       logLine("CW", "K5ABC", {{40, "7"}, {45, "BERN"}, {58, "SAND"}, {76, "X"}}),
       qsoLine("CW", {{44, "ANNA"}, {55, "7"}, {60, "K5ABC"}, {73, "BERN"}, {84, "DX"}})},
  };
  for (const One& c : cases) run(*this, c);
}

// ---- golden files of the fixture log ----------------------------------------------------------

TEST_F(CabQsoTest, GoldenFiles) {
  struct Case {
    const char* cn;
    const char* prefix;  // own DXCC prefix
    const char* tx;      // sent-exchange box
    const char* golden;
  };
  const Case cases[] = {
      {"24", "DL", "", "q24.log"},       {"92", "DL", "", "q92.log"},       {"47", "PA", "", "q47_pa.log"},
      {"47", "DL", "", "q47_dl.log"},    {"131", "DL", "", "q131.log"},     {"41", "HB", "", "q41_hb.log"},
      {"193", "DL", "", "q193.log"},     {"44", "EA", "", "q44_ea.log"},    {"159", "DL", "", "q159.log"},
      {"17", "DL", "", "q17.log"},       {"124", "DL", "", "q124.log"},     {"181", "DL", "AB", "q181.log"},
      {"218", "DL", "", "q218.log"},     {"79", "UA", "", "q79_ua.log"},    {"79", "DL", "", "q79_dl.log"},
      {"151", "UA", "", "q151_ua.log"},  {"151", "DL", "", "q151_dl.log"},  {"136", "DL", "", "q136.log"},
      {"03", "DL", "", "q03.log"},       {"42", "DL", "", "q42.log"},       {"22", "W", "", "q22_ca.log"},
      {"10", "DL", "", "q10.log"},       {"75", "DL", "", "q75.log"},       {"203", "DL", "", "q203.log"},
      {"06", "DL", "", "q06.log"},       {"14", "DL", "", "q14.log"},       {"37", "DL", "", "q37.log"},
      {"205", "DL", "LON", "q205.log"},  {"54", "DL", "", "q54.log"},       {"94", "DL", "", "q94.log"},
      {"114", "ON", "", "q114.log"},     {"189", "VE", "", "q189.log"},     {"234", "DL", "IL", "q234.log"},
      {"77", "DL", "", "q77.log"},       {"86", "HA", "HA", "q86.log"},
  };
  for (const Case& c : cases) {
    freshLogger();
    station(std::string(c.prefix) == "HB" ? "HB9XYZ" : "DL1XYZ", c.prefix);
    auto& s = st().StationSetup;
    s[7] = "BW";
    s[10] = std::string(c.cn) == "22" ? "CA" : "ON";
    std::ofstream(dir / "Swiss_cantons.dat") << "ab\r\nZH\r\n";
    std::ofstream(dir / "48plus.dat") << "abc\r\nON\r\n";
    m->NameBox.setText("ANNA");
    m->CN62.setText("XY");
    contest(c.cn, c.tx);
    const std::string got = write();
    EXPECT_EQ(got, slurp(kWritersDir / "golden" / c.golden)) << c.cn << " " << c.golden;
    CabrilloException ex;
    // The sponsors' mode codes these layouts keep, and names the header gives.
    ex.modeCodes = {"ST", "31", "63"};
    ex.contestNames = {"UKRAINIAN DX 2026", "SPDXContest"};
    ex.sponsorTags = {"IOTA-ISLAND-NAME"};
    // Contest 47 keeps its sponsor's 2.0 header and its category line.
    if (std::string(c.cn) == "47") ex.versions = {"2.0"};
    EXPECT_EQ(cabrilloProblems(got, ex), std::vector<std::string>{}) << c.cn;
    EXPECT_EQ(qsoLinesOf(got).size(), 10u) << c.cn;
  }
}

}  // namespace
}  // namespace tov::testing
