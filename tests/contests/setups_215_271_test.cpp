// The new-contest layouts of the contests 215-271: the keys of contNum8,
// contNum9 and contNum10, the questions asked, the own numbers kept in
// option slots and in files.
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "contests/contests_fixture.h"
#include "logger/core/bands.h"
#include "logger/exchange/exchange.h"
#include "logger/lookup/lookup.h"
#include "logger/shell/exit.h"
#include "logger/shell/options.h"
#include "platform/files.h"

namespace tov::testing {
namespace {

using namespace tov::contests;
namespace fs = std::filesystem;
using Answers = std::deque<std::optional<std::string>>;
std::optional<std::string> a(const char* s) { return std::string(s); }

// Club look-ups answering the own-number form from fixed lists of calls.
struct ClubLists : exchange::Exchange {
  explicit ClubLists(App& a) : exchange::Exchange(a) {}
  std::map<std::string, std::string> epc, kdr, stv, mdxc, naqcc;
  static void find(const std::map<std::string, std::string>& list, const std::string& call, std::string& own) {
    if (auto it = list.find(call); it != list.end()) own = it->second;
  }
  void GetEPCMember(const std::string& call, std::string& own) override { find(epc, call, own); }
  void GetKDRMember(const std::string& call, std::string& own) override { find(kdr, call, own); }
  void GetMSSTVSMember(const std::string& call, std::string& own) override { find(stv, call, own); }
  void GetMDXCMember(const std::string& call, std::string& own) override { find(mdxc, call, own); }
  void GetNAQCCMember(const std::string& call, std::string& own) override { find(naqcc, call, own); }
};

class Setups215to271Test : public ContestsTest {
 protected:
  void SetUp() override {
    ContestsTest::SetUp();
    auto own = std::make_unique<ClubLists>(*app);
    clubs = own.get();
    app->install<exchange::Exchange>(std::move(own));
    app->mod<Bands>().InitBandList();
    app->mod<lookup::Lookup>().OwnContinent = "NA";
    auto& s = app->st.StationSetup;
    s[6] = "FN31pr";
    s[9] = "8";
    s[11] = "1A";
    s[16] = "1936";
    s[18] = "5";
    app->st.ControlOptions[13] = "-";
  }
  void station(const char* prefix, const char* state = "CT", const char* section = "CT") {
    auto& s = app->st.StationSetup;
    s[15] = prefix;
    s[10] = state;
    s[7] = section;
  }
  void choose(const std::string& name, Answers answers = {}) {
    fp.dialogs.inputAnswers = std::move(answers);
    fp.dialogs.inputs.clear();
    fp.dialogs.inputDefaults.clear();
    app->st.ContestNumber = "0";
    app->st.ContestName = "2026 " + name;
    driver().ContNum(2026);
  }
  size_t asked() const { return fp.dialogs.inputs.size(); }
  std::vector<std::string> iniLines() { return files::readLines(app->dataFile(shell::kControlIniName)); }
  ClubLists* clubs = nullptr;
};

TEST_F(Setups215to271Test, EveryKeyGivesItsNumberAndEveryNumberHasItsList) {
  const Registry& r = Registry::standard();
  for (const std::string& p : r.validate(*app)) ADD_FAILURE() << p;
  for (int n = 215; n <= 271; ++n) EXPECT_NE(r.newList(std::to_string(n)), nullptr) << n;
  std::set<std::string> numbers;
  for (int range : {8, 9, 10})
    for (const KeyRow& k : r.keys(range)) {
      fp.dialogs.inputAnswers.clear();
      app->st.ContestNumber = "0";
      app->st.ContestName = k.keyFor(2026);
      driver().ContNum(2026);
      EXPECT_EQ(app->st.ContestNumber, k.number) << k.name;
      numbers.insert(k.number);
    }
  EXPECT_EQ(numbers.size(), 57u);
  // the one key with the year at its end
  choose("ARAM Concurso VHF/UHF");
  EXPECT_EQ(app->st.ContestNumber, "0");
  app->st.ContestName = "ARAM Concurso VHF/UHF 2026";
  driver().ContNum(2026);
  EXPECT_EQ(app->st.ContestNumber, "245");
  EXPECT_EQ(prop("DXLabel.Caption"), "WWL");
}

TEST_F(Setups215to271Test, MemberNumberQuestions) {
  struct Row {
    const char* name;
    std::map<std::string, std::string> ClubLists::*list;
    const char* listed;  // the number the list holds for W1AW; null: not listed
    std::optional<std::string> answer;
    const char* prompt;  // the prompt's first line
    const char* def;
    std::vector<std::pair<const char*, const char*>> want;
  };
  const std::vector<Row> rows = {
      {"EPC PSK63 QSO Party", &ClubLists::epc, "EPC10123", a("10123"),
       "Hit <Enter> if this is your EPC member number.", "10123",
       {{"CN62.Text", "EPC10123"}, {"CN62.Visible", "True"}, {"CN62.Left", "5900"}, {"TXExch.Visible", "False"}}},
      {"EPC PSK63 QSO Party", &ClubLists::epc, nullptr, a("0"),
       " W1AW  not found in the {epc_members.dat} file.", "0",
       {{"CN62.Visible", "False"}, {"NextSerial.Visible", "True"}}},
      {"EPC PSK63 QSO Party", &ClubLists::epc, "12", a("7"), "Hit <Enter> if this is your EPC member number.", "",
       {{"CN62.Visible", "False"}}},
      {"KDR Activity Week", &ClubLists::kdr, nullptr, a("835"), " W1AW  not found in the {KDR_members.dat} file.",
       "0", {{"TXExch.Text", "KDR835"}, {"TXExch.Visible", "True"}, {"TXExch.Width", "1200"}}},
      {"KDR Activity Week", &ClubLists::kdr, "KDR008", a("0"), "Hit <Enter> if this is your KDR member number.",
       "008", {{"TXExch.Visible", "False"}}},
      {"Russian Digital + SSTV Contest", &ClubLists::stv, nullptr, std::nullopt,
       "W1AW not found in the {MSSTVS_members.dat} file.", "0", {{"TXExch.Visible", "False"}}},
      {"Russian Digital + SSTV Contest", &ClubLists::stv, "STV135", std::nullopt,
       "Hit <Enter> if this is your STV member number.", "135", {{"TXExch.Text", "STV135"}}},
  };
  for (const Row& r : rows) {
    for (auto* l : {&clubs->epc, &clubs->kdr, &clubs->stv}) l->clear();
    if (r.listed) (clubs->*r.list)["W1AW"] = r.listed;
    Answers answers;
    if (r.answer) answers.push_back(r.answer);
    choose(r.name, answers);
    ASSERT_EQ(asked(), 1u) << r.name;
    const std::string& prompt = fp.dialogs.inputs[0].text;
    EXPECT_EQ(prompt.substr(0, prompt.find('\r')), r.prompt) << r.name;
    EXPECT_TRUE(prompt.ends_with("\r\n\r\nOr - <Enter> a 0 (zero) for non-member.")) << r.name;
    EXPECT_EQ(fp.dialogs.inputs[0].title, " Enter just numbers");
    EXPECT_EQ(fp.dialogs.inputDefaults[0], r.def) << r.name;
    for (const auto& [p, v] : r.want) EXPECT_EQ(prop(p), v) << r.name << " " << p;
  }
}

TEST_F(Setups215to271Test, FeldHellNumbers) {
  choose("FELD HELL Contest", {a("fh12"), a("fh0001")});
  EXPECT_EQ(asked(), 2u);
  EXPECT_EQ(fp.dialogs.inputs[0].title, " Feld Hell # ex: FH0001");
  EXPECT_EQ(fp.dialogs.inputs[0].text, "Enter your 6-character FH#### number.\r\n\r\nor hit <Enter> or <OK> for none.");
  EXPECT_EQ(prop("TXExch.Text"), "FH0001");
  choose("FELD HELL Contest", {std::nullopt});
  EXPECT_EQ(prop("TXExch.Text"), "5");
  choose("GridLoc HELL", {a("f"), a("")});
  EXPECT_EQ(asked(), 2u);
  EXPECT_EQ(prop("TXExch.Text"), "");
  EXPECT_EQ(prop("CN62.Text"), "FN31");
}

TEST_F(Setups215to271Test, OwnNumbersInOptionSlots) {
  auto& opt = app->st.ControlOptions;
  // 070 Club: asked while slot 38 holds no number, stored and written at once
  opt[38] = "0";
  choose("070 Club 31 Flavors Contest", {a("1234")});
  EXPECT_EQ(asked(), 1u);
  EXPECT_EQ(fp.dialogs.inputs[0].title, " 070 Club member number");
  EXPECT_EQ(opt[38], "1234");
  const auto ini = iniLines();
  ASSERT_GT(ini.size(), 32u);
  EXPECT_EQ(ini[32], "1234");
  EXPECT_EQ(prop("TXExch.Text"), "1234");
  EXPECT_EQ(prop("NameBox.Text"), "CT");
  choose("070 Club 31 Flavors Contest");
  EXPECT_EQ(asked(), 0u);
  // the slot is shared: asked once by whichever comes first, shown by both
  opt[38] = "";
  choose("070 Club Jamboree", {a("77")});
  EXPECT_EQ(asked(), 1u);
  EXPECT_EQ(prop("CN62.Text"), "77");
  choose("070 Club St. Patrick's Day Contest");
  EXPECT_EQ(asked(), 0u);
  EXPECT_EQ(prop("CN62.Text"), "77");
  // a non-member is asked again; the first name goes out
  opt[38] = "0";
  choose("070 Club 31 Flavors Contest", {a("0")});
  EXPECT_EQ(prop("NameBox.Text"), "HIRAM");
  EXPECT_EQ(prop("TXExch.Text"), "CT");
  choose("070 Club 31 Flavors Contest", {a("0")});
  EXPECT_EQ(asked(), 1u);
  // QCWA: a text that is no number is stored, counts as none and leaves TXExch as it was
  opt[45] = "0";
  choose("QCWA QSO Party", {a("abc")});
  EXPECT_EQ(opt[45], "abc");
  EXPECT_EQ(prop("TXExch.Text"), "CT");  // the driver's default
  station("DL");
  choose("QCWA QSO Party", {a("")});
  EXPECT_EQ(prop("TXExch.Text"), "DL");
  choose("QCWA QSO Party", {a("12")});
  EXPECT_EQ(prop("TXExch.Text"), "12");
  EXPECT_EQ(prop("CN62.Text"), "1936");
  // DXDA: a non-member's TXExch keeps the default text
  opt[46] = "";
  choose("CIS QPSK63 DX Contest", {a("0")});
  EXPECT_EQ(fp.dialogs.inputDefaults[0], "0001");
  EXPECT_EQ(prop("TXExch.Text"), "CT");
  // Motorola: asked every time, slot 39 in memory only
  opt[39] = "OLD";
  const auto before = iniLines();
  choose("Motorola QSO Party", {a("  ")});
  EXPECT_EQ(prop("TXExch.Text"), "DL");
  EXPECT_EQ(opt[39], "OLD");
  choose("Motorola QSO Party", {a("sch1")});
  EXPECT_EQ(prop("TXExch.Text"), "SCH1");
  EXPECT_EQ(opt[39], "SCH1");
  EXPECT_EQ(iniLines(), before);
}

TEST_F(Setups215to271Test, UksmgNumber) {
  auto& opt = app->st.ControlOptions;
  choose("UKSMG Sporadic-E Contest", {a("none")});
  EXPECT_EQ(asked(), 1u);
  EXPECT_EQ(opt[13], "0");
  EXPECT_EQ(prop("CN62.Text"), "0");
  EXPECT_EQ(prop("CN62.Visible"), "False");
  EXPECT_EQ(prop("TXExch.Text"), "FN31pr");
  opt[13] = "5123";
  choose("UKSMG 6M Contest");
  EXPECT_EQ(asked(), 0u);
  EXPECT_EQ(app->st.ContestNumber, "219");
  EXPECT_EQ(prop("CN62.Text"), "5123");
}

TEST_F(Setups215to271Test, NumberFileOf230) {
  const auto path = app->dataFile(shell::k1010PSKNumbersFile);
  struct Row {
    std::optional<std::vector<std::string>> file;  // none: no file
    std::vector<std::string> want;
  };
  const std::vector<Row> rows = {
      {std::nullopt, {"10x 00000", "070 00000", "EPC 00000"}},
      {std::vector<std::string>{}, {"10x 00000", "070 00000", "EPC 00000"}},
      {std::vector<std::string>{"10x 1234", "070 42", "EPC 777"}, {"10x 1234", "070 42", "EPC 777"}},
      {std::vector<std::string>{"10x 1234", "070 42"}, {"10x 1234", "070 42", "EPC 00000"}},
  };
  for (const Row& r : rows) {
    fs::remove(path);
    if (r.file) std::ofstream(path) << "";
    if (r.file && !r.file->empty()) files::writeLinesAtomic(path, *r.file);
    choose("10-10 Open Season PSK Contest");
    EXPECT_EQ(prop("TXExch.Text"), r.want[0]);
    EXPECT_EQ(prop("CN62.Text"), r.want[1]);
    EXPECT_EQ(prop("LYear.Text"), r.want[2]);
    EXPECT_TRUE(fs::exists(path));
  }
  EXPECT_EQ(prop("CN230B.Text"), "CT");
  // what the exit writes is read back by the next new log
  m->TXExch.setText("10x 5555");
  m->CN62.setText("070 00000");
  m->LYear.setText("EPC 31");
  app->mod<shell::Exit>().run();
  EXPECT_EQ(files::readLines(path), (std::vector<std::string>{"10x 5555", "070", "EPC 31"}));
  choose("10-10 Open Season PSK Contest");
  EXPECT_EQ(prop("TXExch.Text"), "10x 5555");
  EXPECT_EQ(prop("CN62.Text"), "070 00000") << "the bare prefix the exit writes is no number";
  EXPECT_EQ(prop("LYear.Text"), "EPC 31");
  station("VE", "ON");
  choose("10-10 Open Season PSK Contest");
  EXPECT_EQ(prop("CN230B.Text"), "VE");
}

TEST_F(Setups215to271Test, OtherQuestions) {
  struct Row {
    const char* name;
    const char* year;  // StationSetup 16
    Answers answers;
    size_t asked;
    const char* control;
    const char* want;
  };
  const std::vector<Row> rows = {
      {"SPAR Winter Field Day", "1936", {a(" ")}, 1, "CN62.Text", "40F"},
      {"SPAR Winter Field Day", "1936", {a("-3C")}, 1, "CN62.Text", "-3C"},
      {"MDXC Members Trophy", "1936", {a("12")}, 1, "TXExch.Text", "M12"},
      {"MDXC Members Trophy", "1936", {a("m12")}, 1, "TXExch.Text", "M12"},
      {"MDXC Members Trophy", "1936", {a("")}, 1, "TXExch.Text", "M"},
      {"MDXC Members Trophy", "1936", {a("0")}, 1, "TXExch.Visible", "False"},
      {"SCC RTTY Championship", "66", {a("")}, 1, "TXExch.Text", "1966"},
      {"SCC RTTY Championship", "66", {a("966")}, 1, "TXExch.Text", "1966"},
      {"SCC RTTY Championship", "66", {a("1967")}, 1, "TXExch.Text", "1967"},
      {"SCC RTTY Championship", "1966", {}, 0, "TXExch.Text", "1966"},
      {"CQ-WE Contest", "1936", {std::nullopt}, 1, "TXExch.Text", ""},
      {"JLRS Party Contest", "1936", {a("2"), std::nullopt, a("02001")}, 3, "SerialNum.Text", "02001"},
      {"JLRS Party Contest", "1936", {}, 1, "NextSerial.Caption", "001"},
      {"TRC DX Contest", "1936", {a("NO")}, 1, "TXExch.Text", "8"},
      {"TRC DX Contest", "1936", {a("no")}, 1, "TXExch.Text", "8"},
      {"TRC DX Contest", "1936", {a("  ")}, 1, "TXExch.Text", "8"},
      {"TRC DX Contest", "1936", {std::nullopt}, 1, "TXExch.Text", "8"},
      {"TRC DX Contest", "1936", {a("y")}, 1, "TXExch.Text", "TRC"},
      {"CWops Mini-Test", "1936", {a(" 123")}, 1, "TXExch.Text", " 123"},
      {"CWops Mini-Test", "1936", {a("abc")}, 1, "TXExch.Text", "CT"},
  };
  for (const Row& r : rows) {
    app->st.StationSetup[16] = r.year;
    choose(r.name, r.answers);
    EXPECT_EQ(asked(), r.asked) << r.name;
    EXPECT_EQ(prop(r.control), r.want) << r.name << " " << r.control;
  }
  // a listed MDXC member is not asked
  clubs->mdxc["W1AW"] = "M007";
  choose("MDXC Members Trophy");
  EXPECT_EQ(asked(), 0u);
  EXPECT_EQ(prop("TXExch.Text"), "M007");
  // an Ohio park station
  station("W", "OH");
  choose("Ohio State Parks OTA", {a(" ht ")});
  EXPECT_EQ(prop("TXExch.Text"), " HT ");
  EXPECT_EQ(prop("Xchange.Caption"), "Park-SPC");
  choose("Ohio State Parks OTA", {a("0")});
  EXPECT_EQ(prop("TXExch.Text"), "OH");
  station("W", "CT");
  choose("Ohio State Parks OTA");
  EXPECT_EQ(asked(), 0u);
}

TEST_F(Setups215to271Test, OwnNumbersInFiles) {
  // Flying Pigs: nothing stored offers "none"; Cancel keeps the power
  choose("Run For The Bacon", {std::nullopt});
  EXPECT_EQ(app->st.ContestNumber, "246");
  EXPECT_EQ(fp.dialogs.inputDefaults[0], "none");
  EXPECT_EQ(prop("CN62.Text"), "5W");
  EXPECT_EQ(prop("DXBox.Caption"), "3 points");
  choose("Flying Pigs Run For The Bacon", {a("1001")});
  EXPECT_EQ(prop("CN62.Text"), "1001");
  // SKCC and ARCI: "none" or empty keeps the power; a number is sent as typed
  choose("SKCC Sprint", {a("NONE")});
  EXPECT_EQ(prop("CN62.Text"), "5W");
  choose("QRP ARCI HF Grid Square Sprint", {a("8080")});
  EXPECT_EQ(prop("CN62.Text"), "8080");
  EXPECT_EQ(prop("TXExch.Text"), "FN31");
  // Arizona: the report received in the box the older exchange took a
  // year in, no year asked of an Arizona station, no name sent from outside
  station("W", "AZ");
  choose("Arizona QSO Party");
  EXPECT_EQ(asked(), 0u);
  EXPECT_EQ(prop("Label11.Caption"), "RST");
  EXPECT_EQ(prop("NameBox.Visible"), "False");
  station("W", "CT");
  choose("Arizona QSO Party");
  EXPECT_EQ(asked(), 0u);
  EXPECT_EQ(prop("Label11.Caption"), "RST");
  EXPECT_EQ(prop("TXExch.Text"), "CT");
  EXPECT_EQ(prop("NameBox.Visible"), "False");
  // the NAQCC number from its list, "5W" for a call not listed
  choose("NAQCC European Sprint");
  EXPECT_EQ(prop("CN62.Text"), "5W");
  clubs->naqcc["W1AW"] = "4321";
  choose("NAQCC European Sprint");
  EXPECT_EQ(prop("CN62.Text"), "4321");
}

struct Case {
  const char* prefix;
  const char* state;
  const char* section;
  const char* name;
  std::vector<std::pair<const char*, const char*>> want;
};

TEST_F(Setups215to271Test, Layouts) {
  const std::vector<Case> cases = {
      {"VE", "NB", "NB", "Maritimes QSO Party", {{"TXExch.Text", "HARTF"}}},
      {"VE", "ON", "ON", "Maritimes QSO Party", {{"TXExch.Text", "ON"}}},
      {"W", "CT", "CT", "Maritimes QSO Party", {{"TXExch.Text", "CT"}}},
      {"G", "CT", "CT", "Maritimes QSO Party", {{"TXExch.Text", "G"}}},
      {"VE", "BC", "VI", "British Columbia QSO Party", {{"TXExch.Text", "VI"}}},
      {"VE", "AB", "AB", "British Columbia QSO Party", {{"TXExch.Text", "AB"}}},
      {"JA", "CT", "CT", "British Columbia QSO Party", {{"TXExch.Text", "DX"}}},
      {"W", "CO", "CT", "Colorado QSO Party", {{"NameBox.Text", "HIRAM"}}},
      {"DL", "CT", "CT", "LoTW Contest", {{"TXExch.Text", "DL"}}},
      {"VE", "ON", "ON", "LoTW Contest", {{"TXExch.Text", "ON"}}},
      {"DL", "CT", "CT", "SKCC Sprint", {{"TXExch.Text", "DL"}, {"CN230.Text", "599"}}},
      {"W", "NY", "CT", "NNY Section QSO Party", {{"TXExch.Text", "NY"}, {"Xchange.Caption", "County"}}},
      {"VK", "CT", "SHR", "VK Shires Contest", {{"TXExch.Text", "SHR"}}},
      {"W", "CT", "CT", "VK Shires Contest", {{"TXExch.Text", "5"}}},
      {"UN", "CT", "AKM", "UN DX Contest", {{"NextSerial.Caption", "AKM"}}},
      {"UR", "CT", "KV", "EPC Ukraine DX Contest", {{"TXExch.Text", "KV"}, {"TXExch.Visible", "True"}}},
      {"W", "CT", "CT", "EPC Ukraine DX Contest", {{"TXExch.Visible", "False"}}},
      {"W", "CT", "CT", "US Prefix Award", {{"mDateSort.Visible", "True"}, {"lblScore.Visible", "False"}}},
      {"W", "CT", "CT", "10m NRAU Activity Contest", {{"StatesWorked.Caption", "40m Loc`s"}, {"Band.Text", "10m"}}},
      {"W", "CT", "CT", "JARTS WW RTTY Contest", {{"TXExch.Text", "1936"}, {"Mode.Text", "RTY"}}},
      {"W", "CT", "CT", "FM Simplex Challenge", {{"StatesWorked.Caption", "144 Grids"}, {"TXExch.Text", "FN31pr"}}},
      {"W", "CT", "CT", "SYLRA Contest", {{"TXExch.Text", "73"}}},
      {"W", "CT", "CT", "ARRL Rookie Roundup", {{"LYear.Text", "1936"}, {"NameBox.Text", "HIRAM"}}},
      {"W", "CT", "CT", "John Moyle Field Day", {{"TXExch.Visible", "False"}, {"PACoun.Top", "2400"}}},
      // the mode written by 255 is empty, which the mode box turns into "SSB"
      {"W", "CT", "CT", "10-10 Spirit of 76 QSO Party", {{"Mode.Text", "SSB"}, {"Label5.Caption", "   Pts"}}},
  };
  for (const Case& c : cases) {
    station(c.prefix, c.state, c.section);
    choose(c.name);
    for (const auto& [p, v] : c.want) EXPECT_EQ(prop(p), v) << c.name << " " << c.prefix << " " << p;
  }
}

TEST_F(Setups215to271Test, FirstNamesAndTheCanadianNonMember) {
  struct Row {
    const char* nameField;
    const char* name;
    const char* want;
  };
  const std::vector<Row> rows = {
      {"Abcdefghijk Smith", "Colorado QSO Party", "ABCDEFGHIJK"},
      {"Abcdefghijkl Smith", "Colorado QSO Party", "ABCDEFGHIJKL"},
      {"Abcdefghijklm Smith", "Colorado QSO Party", "ABCDEFGHIJ"},
      {"Abcdefghijklm Smith", "070 Club Valentine Sprint", "ABCDEFGHIJKL"},
      {"Abcdefghijklm Smith", "CQ-WE Contest", "ABCDEFGHIJ"},
      {"Al Jones", "CWops Open", "AL"},
      {"J Smith", "CWops Open", "J Smith"},
      {"Joe", "CWops Open", "Joe"},
  };
  for (const Row& r : rows) {
    app->st.StationSetup[2] = r.nameField;
    choose(r.name);
    EXPECT_EQ(prop("NameBox.Text"), r.want) << r.nameField << " " << r.name;
  }
  // a Canadian non-member of CWops sends "VE" as the prefix field holds it
  station("VE", "ON", "ON");
  choose("CWops Mini-Test", {a("0")});
  EXPECT_EQ(prop("TXExch.Text"), "VE");
}

}  // namespace
}  // namespace tov::testing
