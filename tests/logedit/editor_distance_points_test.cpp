// The log editor in the contests that score a QSO by the distance between
// the locators and keep the worked locator in the DX tag's columns (141 and
// 147), as DL1ABC in JO62QM: a locator corrected from an invalid one to a
// valid one or from one valid locator to another, a band corrected, and a
// QSO added with its locator and no points typed leave on the line the
// points the save gives the QSO, and 147's EDI file carries them with no
// duplicate flag.
//
// The points are worked out from the contests' rules: 147 one point per
// commenced km (the IARU Region 1 rules: the km cut and 1 added), 141 two
// per km on 144 MHz and eight on 432 MHz, the kilometres from JO62QM cut to
// whole ones: 71 to JO72AA and 268 to JO70EE.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logger/core/logline.h"
#include "logger/logedit/editor.h"
#include "logger/logedit/frmchange.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/sheets/writemenu.h"
#include "support/editor_logs.h"
#include "support/file_text.h"
#include "support/real_logs.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// A worked station sending `locator` as its locator and its grid.
WorkedStation sending(const char* call, const std::string& locator) {
  WorkedStation r = kWorkedDX;
  r.call = call;
  // The texts stay for the whole run: the station keeps pointers to them.
  static std::set<std::string> kept;
  for (auto& [meaning, value] : r.sends)
    if (meaning == Meaning::Locator || meaning == Meaning::Grid) value = kept.insert(locator).first->c_str();
  return r;
}

long kmFromJO62QM(const std::string& locator) { return locator == "JO72AA" ? 71 : locator == "JO70EE" ? 268 : 0; }
// The points of a QSO with `locator` on `band` by the contest's rule.
std::string pointsOf(const std::string& cn, const std::string& band, const std::string& locator) {
  const long km = kmFromJO62QM(locator);
  if (cn == "147") return std::to_string(km + 1);  // each commenced km
  return std::to_string((band == "144" ? 2 : band == "432" ? 8 : 20) * km);
}

class EditorDistancePoints : public ::testing::Test {
 protected:
  std::unique_ptr<InMemoryLogger> logger;
  App* app = nullptr;

  // A new log of `cn` for DL1ABC with one QSO per locator typed.
  // With `enterIn`, Enter is pressed in that received box after it is typed.
  // With `modes`, QSO i is typed in modes[i], its word typed in the call box where the Mode box shows another.
  void typed(const std::string& cn, const std::vector<std::string>& locators, const std::string& enterIn = "",
             const std::vector<std::string>& modes = {}) {
    logger.reset();
    logger = std::make_unique<InMemoryLogger>();
    app = logger->app.get();
    setOwnStation(*app, kOwnDL);
    app->st.StationSetup[6] = "JO62QM";
    app->st.StationSetup[19] = "OFF";
    app->mod<lookup::Lookup>().takeOwnContinent();
    OwnStation own = kOwnDL;
    own.grid = "JO62QM";
    QsoTypist t(*app, logger->fp, kBoxMeanings);
    ASSERT_TRUE(t.newLog(cn, own));
    app->st.Bu1FileName = "typed.bu1";
    const char* const calls[] = {"OK1AAA", "OK2BBB", "OK3CCC", "OK1AAA"};
    const char* const times[] = {"1200", "1202", "1204", "1206"};
    MainForm& m = app->main();
    for (std::size_t i = 0; i < locators.size(); ++i) {
      if (i < modes.size() && m.Mode.text() != modes[i]) {
        m.CallSign.setFocus();
        m.CallSign.setText(modes[i]);
        int enter = plat::key::Return;
        m.CallSign_KeyPress(enter);
      }
      if (enterIn.empty()) {
        t.type(sending(calls[i], locators[i]), times[i]);
        continue;
      }
      LogQso q{"", "", calls[i], {}, enterIn};
      for (const auto& [meaning, value] : sending(calls[i], locators[i]).sends) q.sends.emplace_back(meaning, value);
      const TypedQso typed = typeLogQso(t, q, times[i]);
      bool inBox = false;
      for (const auto& v : typed.values) inBox = inBox || (v.value == locators[i] && v.box == enterIn);
      if (!inBox) {
        std::string boxes;
        for (const auto& v : typed.values) boxes += " " + v.box + "=" + v.value + "(" + v.caption + ")";
        typedElsewhere.push_back(cn + " " + calls[i] + ": no locator typed in " + enterIn + ":" + boxes);
      }
    }
    logger->fp.dialogs.msgAnswers.clear();
  }
  std::string line(int qso) const { return app->st.LogLines[static_cast<std::size_t>(qso + 3)]; }
  std::string band(int qso) const { return logline::colTrim(line(qso), 1, 5); }
  std::string points(int qso) const {
    const logedit::Field f = logedit::pointsField(app->st.ContestNumber);
    return logline::colTrim(line(qso), f.from, f.width);
  }
  frmChange& editor() { return openedEditor(*app); }
  void saveAndLeave(frmChange& f) { testing::saveAndLeave(*logger, f); }
  void correct(int qso, const char* box, const std::string& value) { correctInEditor(*logger, qso, box, value); }
  // QSO `qso`'s boxes as the editor shows them, with `call` and `locator`
  // for the added QSO and the points box left as the add offers it.
  void addLike(int qso, const std::string& call, const std::string& locator, const std::string& locatorBox = "DXTag") {
    frmChange& f = editor();
    const auto boxes = typeAddBefore(f, qso, {"tBand", "tMode", "tDate", "tTime", "tCall", "tRST", "tGrid", "DXTag", "tSent"},
                                     {{"tCall", call}, {locatorBox, locator}});
    pointsOffered = f.get("tPoints").text();
    logger->fp.dialogs.boxes.clear();
    const int before = app->st.LastLogLine;
    f.cmdAccept_Click();
    if (app->st.LastLogLine == before) {
      refused = "not added:";
      for (const auto& b : logger->fp.dialogs.boxes) refused += " [" + b.text + "]";
      for (const auto& [name, value] : boxes) refused += " " + name + "=" + value;
    }
    saveAndLeave(f);
  }
  std::string pointsOffered, refused;
  std::vector<std::string> typedElsewhere;
  // The EDI records of the log: the fields of each QSO record, by call.
  std::vector<std::vector<std::string>> ediRecords() {
    std::vector<std::vector<std::string>> out;
    WriteMenu& menu = app->form<WriteMenu>();
    menu.Form_Activate();
    if (!menu.mWriteEDI.visible()) return out;
    menu.mWriteEDI_Click();
    for (const auto& f : fs::directory_iterator(logger->dir)) {
      if (upperOf(f.path().extension().string()) != ".EDI") continue;
      std::istringstream in(slurp(f.path()));
      for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.find(";OK") == std::string::npos) continue;
        std::vector<std::string> fields;
        std::istringstream fs(l);
        for (std::string x; std::getline(fs, x, ';');) fields.push_back(x);
        if (!l.empty() && l.back() == ';') fields.emplace_back();
        out.push_back(fields);
      }
      fs::remove(f.path());
    }
    return out;
  }
  // The EDI record of `call`: its points and duplicate flag as "points/flag".
  std::string ediOf(const std::string& call) {
    for (const auto& r : ediRecords())
      if (r.size() >= 15 && r[2] == call) return r[10] + "/" + r[14];
    return "(none)";
  }
};

TEST_F(EditorDistancePoints, ACorrectedOrAddedLocatorCarriesThePointsTheSaveGives) {
  std::vector<std::string> faults;
  auto expect = [&](const std::string& what, const std::string& got, const std::string& want) {
    if (got != want) faults.push_back(app->st.ContestNumber + " " + what + ": [" + got + "] where the rule gives [" + want + "]");
  };
  for (const char* cn : {"141", "147"}) {
    // Invalid to valid, and one valid locator to another.
    typed(cn, {"JO62ZZ", "JO72AA"});
    correct(0, "DXTag", "JO72AA");
    expect("JO62ZZ corrected to JO72AA", points(0), pointsOf(cn, band(0), "JO72AA"));
    correct(1, "DXTag", "JO70EE");
    expect("JO72AA corrected to JO70EE", points(1), pointsOf(cn, band(1), "JO70EE"));
    // 147 writes the EDI files (141 none).
    const bool edi = std::string(cn) == "147";
    if (edi) {
      expect("EDI record of the corrected QSO", ediOf("OK1AAA"), pointsOf(cn, band(0), "JO72AA") + "/");
      expect("EDI record of the other corrected QSO", ediOf("OK2BBB"), pointsOf(cn, band(1), "JO70EE") + "/");
    }

    // A band corrected: 141's points follow the band's factor.
    correct(1, "tBand", "432");
    expect("band corrected to 432", points(1), pointsOf(cn, "432", "JO70EE"));

    // A QSO added with JO70EE: no points offered, the locator's points kept.
    typed(cn, {"JO72AA"});
    addLike(0, "OK2ZZZ", "JO70EE");
    expect("points offered for the add", pointsOffered, "");
    expect("the add", refused, "");
    expect("added with JO70EE", points(0), pointsOf(cn, band(0), "JO70EE"));
    if (edi) expect("EDI record of the added QSO", ediOf("OK2ZZZ"), pointsOf(cn, band(0), "JO70EE") + "/");
  }
  logger.reset();
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

// The contests whose line keeps the worked locator where the Exchange box's
// value goes: the points the editor leaves are those the same QSO typed
// (the locator entered with Enter in its box) gets: JO72AA (71 km), IO91AA
// (over 900 km) and the own locator JO62QM, as squares in 20 and 72.
TEST_F(EditorDistancePoints, ALocatorCorrectedOrAddedInTheExchangeColumnsCarriesTheTypedQSOsPoints) {
  std::vector<std::string> faults;
  for (const std::string cn : {"20", "69", "72", "209", "226", "269"}) {
    auto expect = [&](const std::string& what, const std::string& got, const std::string& want) {
      if (got != want) faults.push_back(cn + " " + what + ": [" + got + "] where typed gives [" + want + "]");
    };
    // 20 and 72 take a four-character square, the others a locator.
    const bool square = cn == "20" || cn == "72";
    auto loc = [&](const std::string& l) { return square ? l.substr(0, 4) : l; };
    // What the save gives JO72AA, IO91AA and the own locator, typed.
    typed(cn, {loc("JO72AA"), loc("IO91AA"), loc("JO62QM")}, "Exchange");
    const std::string near = points(0), far = points(1), own = points(2);
    // 269 scores by band alone; the others give IO91AA (over 900 km) more.
    if (near.empty() || far.empty() || (near == far) != (cn == "269"))
      faults.push_back(cn + " typed points [" + near + "] [" + far + "]");

    typed(cn, {loc("JO62ZZ"), loc("JO72AA"), loc("IO91AA")}, "Exchange");
    correct(0, "tGrid", loc("JO72AA"));
    expect("JO62ZZ corrected to JO72AA", points(0), near);
    correct(1, "tGrid", loc("IO91AA"));
    expect("JO72AA corrected to IO91AA", points(1), far);
    correct(2, "tGrid", loc("JO62QM"));
    expect("IO91AA corrected to the own locator", points(2), own);

    typed(cn, {loc("JO72AA")}, "Exchange");
    addLike(0, "OK2ZZZ", loc("IO91AA"), "tGrid");
    expect("the add", refused, "");
    expect("points offered for the add", pointsOffered, "");
    expect("added with IO91AA", points(0), far);
  }
  faults.insert(faults.end(), typedElsewhere.begin(), typedElsewhere.end());
  logger.reset();
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

// The NRAU 10 m contest: the km plus 500 for each main locator square new in
// its mode's hour (https://nrau.net/nrau-contests/nrau-10m-contest-rules). A
// locator corrected in the editor moves the bonus as the save would give it,
// and the log reopened after a restart keeps the score.
TEST_F(EditorDistancePoints, NrauBonusSquaresFollowACorrectedLocatorAndARestart) {
  typed("226", {"JO72AA", "JO72BB", "JO70EE", "JO72AA"}, "Exchange", {"CW", "CW", "CW", "PH"});
  auto marks = [&] {
    std::string out;
    for (int i = 0; i < 4; ++i) out += logline::colTrim(line(i), 65, 8).empty() ? '-' : 'm';
    return out;
  };
  auto score = [&](long squares) {
    long km = 0;
    for (int i = 0; i < 4; ++i) km += std::stol(points(i));
    return std::to_string(km + 500 * squares);
  };
  auto shown = [&] { return digitsOf(app->main().lblScore.caption()); };
  // CW: JO72 and JO70; phone: JO72 again.
  ASSERT_EQ(marks(), "m-mm");
  EXPECT_EQ(shown(), score(3));
  // JO72BB corrected to JO73AA: a square new in the CW hour.
  correct(1, "tGrid", "JO73AA");
  EXPECT_EQ(marks(), "mmmm");
  EXPECT_EQ(shown(), score(4));
  // The first QSO corrected to JO70EE: the CW hour's JO70 is its, the third
  // QSO's bonus gone; phone's JO72 stays new in its hour.
  correct(0, "tGrid", "JO70EE");
  EXPECT_EQ(marks(), "mm-m");
  EXPECT_EQ(shown(), score(3));
  const std::string before = shown();
  OwnStation own = kOwnDL;
  own.grid = "JO62QM";
  reopenAfterRestart(*logger, own);
  app = logger->app.get();
  EXPECT_EQ(marks(), "mm-m");
  EXPECT_EQ(shown(), before);
}

}  // namespace
}  // namespace tov::testing
