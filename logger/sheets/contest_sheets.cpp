// The sheets of the contests with a summary of their own: the CQ-WE score by
// mode with its company multipliers, and the Great Lakes party summary.
#include <array>
#include <unordered_set>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "logger/sheets/sheets.h"
#include "logger/sheets/tally_lines.h"
#include "logger/sheets/writemenu.h"
#include "platform/files.h"

namespace tov::sheets {

using namespace tally;

void Sheets::CN_CQWE(int& x) {
  State& st = app.st;
  MainForm& m = app.main();
  // The company codes: the first two characters of each line, read once.
  std::vector<std::string> list;
  files::readLines(app.dataFile("CQ-WE-Bell-Mults.dat"), list);
  std::unordered_set<std::string> codes;
  for (const std::string& l : list)
    if (l.size() >= 2) codes.insert(l.substr(0, 2));
  // A code is listed when some line begins with it.
  auto listed = [&](std::string_view code) {
    if (code.size() == 2) return codes.count(std::string(code)) > 0;
    for (const std::string& l : list)
      if (text::startsWith(l, code)) return true;
    return false;
  };
  struct Mode {
    long qsos = 0, points = 0, mults = 0;
    std::unordered_set<std::string> seen;
  };
  std::array<Mode, 3> modes;  // CW, PH, DIG
  const bool ownZZ = text::left(m.TXExch.text(), 2) == "ZZ";
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    const std::string code(cols(l, 58, 2));
    if (ownZZ && code == "ZZ") continue;
    if (code.empty() || !listed(code)) continue;
    const std::string_view mode = cols(l, 7, 2);
    const int k = mode == "CW" ? 0 : mode == "PH" ? 1 : (mode == "DG" || cols(l, 7, 3) == "DIG") ? 2 : -1;
    if (k < 0) continue;
    Mode& md = modes[static_cast<std::size_t>(k)];
    ++md.qsos;
    md.points += whole(value(l, 62, 2));
    if (md.seen.insert(code).second) ++md.mults;
  }
  long score = 0, mults = 0, qsos = 0;
  for (const Mode& md : modes) {
    score += md.points * md.mults;
    mults += md.mults;
    qsos += md.qsos;
  }
  st.ClaimedScore = std::to_string(score);
  m.lblScore.setCaption(std::to_string(score));
  m.lblTMults.setCaption(std::to_string(mults));
  m.setMousePointer(plat::Form::Pointer::Default);
  if (x == 1) return;
  if (list.empty())
    app.msgBox("The company list \"CQ-WE-Bell-Mults.dat\" is missing or empty: no QSO counts.",
               plat::mb::Exclamation, " CQ-WE");
  const char* names[] = {" CW", " PH", " DIG"};
  const bool ok = writeSheet([&](Lines& s) {
    s.at(2, st.ContestName).at(26, st.StationSetup[1]).end();
    s.blank();
    s.at(1, " Mode   Qs  QPts  Mults   multPoints").end();
    s.at(1, " -----------------------------------").end();
    for (std::size_t k = 0; k < 3; ++k) {
      const Mode& md = modes[k];
      s.at(1, names[k]).atNum(9, md.qsos).atNum(13, md.points).atNum(19, md.mults).atNum(27, md.points * md.mults);
      s.end();
    }
    s.at(1, " -----------------------------------").end();
    s.at(1, " Totals").atNum(9, qsos).atNum(19, mults).atNum(27, score).end();
    s.blank();
    const std::string total =
        score == 0 ? std::string() : scoring::withThousands(score, app.mod<scoring::Scoring>().ThousandsSeparator);
    s.at(8, "Total score = " + total).end();
  });
  if (ok) startEditor(fileName());
}

void Sheets::writeGreatLakesSummary() {
  State& st = app.st;
  const MainForm& m = app.main();
  long phone = 0, cw = 0, digital = 0, mults = 0;
  float points = 0;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    points += static_cast<float>(value(l, 73, 1));
    const std::string_view mode = trimmedCols(l, 7, 3);
    if (mode == "PH") ++phone;
    if (mode == "CW") ++cw;
    if (mode == "PSK" || mode == "RTY") ++digital;
    if (marked(l, 65)) ++mults;
  }
  const long score = whole(static_cast<double>(points) * static_cast<double>(mults) + st.BonusPoints);
  st.ClaimedScore = std::to_string(score);
  const std::string& slot2 = st.StationSetup[2];
  const std::size_t comma = slot2.find(',');
  const std::string name = comma == std::string::npos ? std::string() : slot2.substr(0, comma);
  const std::string& state = st.StationSetup[10];
  const std::string& power = st.StationSetup[17];
  const bool county = m.CN62.visible();
  const bool ok = writeSheet([&](Lines& s) {
    s.at(10, text::left(st.LogLines[1], 4) + " Great Lakes QSO Party Summary Sheet").end();
    s.at(10, "----------------------------------------").end();
    s.blank();
    s.blank();
    s.at(1, "Name: " + name).at(35, "Call Sign: " + st.StationSetup[1]).end();
    if (power == "D") s.at(1, "Club Name or Multi Ops:").end();
    const std::string address = "Qth Address: " + st.StationSetup[3];
    if (state == "DX") s.at(1, address + "  QTH: DX-" + st.StationSetup[15]).end();
    if (state != "DX" && state != "QC" && state != "ON" && county)
      s.at(1, address + "  County-State: " + m.CN62.text() + "-" + state).end();
    if ((state == "QC" || state == "ON") && county)
      s.at(1, address + "  County-Province: " + m.CN62.text() + "-" + state).end();
    if (state != "DX" && !county) s.at(1, address + "  State/Prov: " + state).end();
    s.at(1, "Qth Address: " + st.StationSetup[4]).end();
    s.at(1, "Entry Class: " + power + (power == "D" ? "   Power Level: 0.0 Watts" : "")).end();
    s.at(1, "E-Mail Address:").end();
    s.blank();
    s.blank();
    for (const char* line :
         {"ENTRY CLASSES", "-------------", "Class A: Over 100 Watts", "Class B: Between 5 and 100 Watts",
          "Class C: QRP - 5 Watts or less", "Class D: Club and Multi Op Submissions", "Class E: CW only",
          "Class F: Mobile", "Class G: PSK 31 or RTTY"})
      s.at(1, line).end();
    s.blank();
    s.blank();
    s.at(21, "Contest Totals").end();
    s.at(21, "--------------").end();
    s.at(1, "Number of PHONE contacts =").thenNum(phone).end();
    s.at(1, "Number of CW contacts =").thenNum(cw).end();
    s.at(1, "Number of PSK 31/RTTY contacts =").thenNum(digital).end();
    s.at(1, "Total regular QSO Points =").thenNum(points).end();
    s.blank();
    s.blank();
    s.at(13, "Total Multiplier Points and Score").end();
    s.at(13, "---------------------------------").end();
    s.at(1, "Total multiplier points: ").thenNum(mults).end();
    s.at(1, "(Total QSO Points)").thenNum(points).then("X ").thenNum(mults).then(" (Total Multiplier Points)").end();
    s.at(1, " = Grand Total of ").thenNum(score);
    s.then(st.BonusPoints != 0 ? " points including 500 bonus points." : " points including 0 bonus points.").end();
  });
  if (ok) startEditor(fileName());
}

}  // namespace tov::sheets

namespace tov {

void WriteMenu::CN_CQWE(int& arg) { app.mod<sheets::Sheets>().CN_CQWE(arg); }
void WriteMenu::mglqp_Click() { app.mod<sheets::Sheets>().writeGreatLakesSummary(); }

}  // namespace tov
