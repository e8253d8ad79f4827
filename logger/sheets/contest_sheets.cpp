// The sheets of the contests with a summary of their own: the CQ-WE score by
// mode with its company multipliers, and the Great Lakes party summary.
#include <array>
#include <unordered_set>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/bonus_forms.h"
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

namespace tov::sheets {

namespace {

std::string padTo(const std::string& s, std::size_t n) { return s.size() >= n ? s : s + std::string(n - s.size(), ' '); }
// The blanks after a count of lines 22 to 25: 6 below 10, 5 below 100, 4
// below 1000, and from 1000 `wide`.
std::string countBlanks(long n, int wide) {
  const int b = n < 10 ? 6 : n < 100 ? 5 : n < 1000 ? 4 : wide;
  return std::string(static_cast<std::size_t>(b), ' ');
}

// The own county's name from the Pennsylvania part of the county list; the
// code itself when the list has no line for it or cannot be read.
std::string paCountyName(App& app, const std::string& code) {
  std::vector<std::string> lines;
  if (!files::readLines(app.dataFile("all_coun.dat"), lines)) return code;
  bool inPa = false;
  for (const std::string& l : lines) {
    if (!inPa) {
      inPa = text::left(l, 4) == "PA -";
      continue;
    }
    if (text::startsWith(l, " ")) break;
    if (text::left(l, 3) == code) return text::ltrim(text::mid(l, 5));
  }
  return code;
}

}  // namespace

void Sheets::WritePAQPSummary() {
  State& st = app.st;
  app.p.doEvents();
  long lowCw = 0, cw = 0, rtty = 0, psk = 0, phone = 0, mults = 0;
  bool dx = false;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
    if (text::mid(l, 73) == "0") continue;  // a zero-point QSO
    if (cols(l, 80, 2) == "DX") dx = true;
    const std::string_view mode = trimmedCols(l, 7, 3);
    const std::string_view band = trimmedCols(l, 1, 5);
    if (mode == "CW") ++(band == "80m" || band == "160m" ? lowCw : cw);
    if (mode == "RTY") ++rtty;
    if (mode == "PSK") ++psk;
    if (mode == "PH") ++phone;
    if (marked(l, 65)) ++mults;
  }
  const PABonus& pa = app.mod<PABonus>();
  const scoring::Scoring& sc = app.mod<scoring::Scoring>();
  mults += pa.EPAWorked + pa.WPAWorked;
  cw += lowCw;
  const float points = static_cast<float>(2 * cw + 2 * rtty + 2 * psk + phone);
  const long raw = static_cast<long>(static_cast<double>(points) * static_cast<double>(mults));
  const long total = raw * (sc.PAQrpStation == 1 ? 2 : 1);
  const long final = total + sc.PAEventBonus + sc.PARoverBonus;
  const std::string county = paCountyName(app, st.StationSetup[8]);
  const char* heading = pa.WPAWorked == 1 && pa.EPAWorked == 1
                            ? "           QSOs               Points      Multipliers (incl. EPA & WPA)"
                        : pa.WPAWorked == 1 ? "           QSOs                 Points        Multipliers (incl. WPA)"
                        : pa.EPAWorked == 1 ? "           QSOs                 Points        Multipliers (incl. EPA)"
                                            : "           QSOs                 Points                Multipliers";
  const std::string cwBlanks = countBlanks(cw, 3);
  const std::string rttyBlanks = countBlanks(rtty, static_cast<int>(cwBlanks.size()));
  const std::string pskBlanks = countBlanks(psk, static_cast<int>(rttyBlanks.size()));
  const std::string phoneBlanks = countBlanks(phone, 3);
  const int q = st.QSOCount;
  const std::string qBlanks(static_cast<std::size_t>(q < 10 ? 4 : q < 100 ? 3 : q < 1000 ? 2 : 0), ' ');
  const bool ok = writeSheet([&](Lines& s) {
    auto line = [&s](const std::string& t) { s.at(1, t).end(); };
    s.at(4, "The " + std::to_string(app.p.clock.localNow().year) +
                " Pennsylvania QSO Party sponsored By The Nittany Amateur Radio Club")
        .end();
    s.blank();
    s.at(26, "SUMMARY AND SCORE SHEET").end();
    s.blank();
    line(padTo("CALL: " + st.StationSetup[1], 6 + 12) + " ARRL SECTION: " + padTo(st.StationSetup[7], 8) +
         " COUNTY: " + padTo(county, 16) + " TIME ZONE________");
    s.blank();
    line("Name: " + padTo(st.StationSetup[2], 28) + " PA Club Affiliation: " + st.StationSetup[5]);
    s.blank();
    line("Address: " + padTo(st.StationSetup[3], 24) + " E-Mail Address_______________ Phone________________");
    s.blank();
    line("City, ST Zip: " + st.StationSetup[4]);
    s.blank();
    for (const char* t : {"ENTRY CLASS:  Check one from each column:",
                          "____ Single Op                    ____ Home Station ____  QRP (5 watts or less)",
                          "____ Multi-op, Single TX          ____ Mobile       ____  Medium Power (5-150W)",
                          "____ Multi-op, Multi  TX          ____ Portable *   ____  QRO (Over 150W)",
                          "____ CW Only Single-Op <150 Watts ____ Rover",
                          "               *NOTE: Portable is single-op or multi-single only."})
      line(t);
    s.blank();
    line("Score CALCULATION:");
    line(heading);
    line("CW          " + std::to_string(cw) + cwBlanks + "   x 2  =  " + numberText(2 * cw) +
         "           Counties: ________");
    line("RTY         " + std::to_string(rtty) + rttyBlanks + "   x 2  =  " + numberText(2 * rtty) +
         "            Sections: ________");
    line("PSK         " + std::to_string(psk) + pskBlanks + "   x 2  =  " + numberText(2 * psk));
    line("SSB & FM    " + std::to_string(phone) + phoneBlanks + "   x 1  =  " + numberText(phone) +
         (dx ? "            DX(1 only):  1" : "            DX(1 only):  0"));
    s.blank();
    line("Total QSOs  " + std::to_string(q) + qBlanks + "Total Points =  " + scoring::singleText(points, sc.DecimalSeparator) +
         "    X   Total Mults:  " + std::to_string(mults));
    s.blank();
    line("                                    Equals Total RAW Score  " + numberText(raw));
    line("BONUS MULTIPLIERS:");
    if (sc.PAQrpStation == 1) line("   [QRP enter 2,  otherwise enter 1]    " + numberText(2L));
    s.blank();
    line("                      TOTAL SCORE = (Raw score x Bonus Multipliers) =  " + numberText(total));
    s.blank();
    line(" __Call__ Special Events Station Bonus Points  ");
    line("                     Number of QSOs with __________   ____ x ____ =  +   0");
    s.blank();
    line("MOBILE & ROVER BONUS POINTS:  (Pennsylvania Mobile & Rovers only)");
    line("      Number of Counties/locations operated from: _______ x ____  =  +  " +
         numberText(static_cast<long>(sc.PARoverBonus)));
    line("     (Note:  Mobiles & Rovers, minimum of 10 QSOs per County.)");
    s.blank();
    line("                       FINAL SCORE = Total score plus Bonus Points = " +
         (final == 0 ? std::string() : scoring::withThousands(final, sc.ThousandsSeparator)));
    s.blank();
    for (const char* t : {"Donation to The Nittany Amateur Radio Club                       _______",
                          "First Time Entrant from Pennsylvania & Not a Big Contester       _______",
                          "Coffee Mug - I worked 100 or more QSOs ($9.00  to cover cost).   _______",
                          "Worked All 67 Counties in the Party - send list & $35.00         _______"})
      line(t);
  });
  if (ok) startEditor(fileName());
}

}  // namespace tov::sheets
