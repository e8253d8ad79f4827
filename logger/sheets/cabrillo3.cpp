// The Cabrillo 3.0 file of contests 133, 188 and 230: its own header with
// the reminder to check it, and the QSO lines of each contest.
#include <algorithm>
#include <stdexcept>

#include "logger/core/app.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "logger/sheets/sheets.h"
#include "logger/sheets/writemenu.h"
#include "logger/writers/columns.h"
#include "logger/writers/writers.h"
#include "platform/text.h"

namespace tov::sheets {

using namespace tov::text;

namespace {

std::string frequencyOf(const std::string& band) {
  if (std::string khz = writers::cabrilloHfKhz(band); !khz.empty()) return khz;
  const std::string token = writers::cabrilloBandToken(band);
  return token.empty() ? band : token;
}

// A digital sub-mode stands as its family (PSK31 as PSK, Hellschreiber as
// DIG) does.
std::string modeOf(const std::string& cn, std::string mode) {
  if (std::string family = writers::digitalFamily(mode); !family.empty()) mode = family;
  if (cn == "188" && (mode == "DIG" || mode == "PSK" || mode == "RTY")) return "RY";
  if (cn == "133" && (mode == "PSK" || mode == "RTY")) return "RY";
  return mode;
}

}  // namespace

void Sheets::writeCabrillo3() {
  State& st = app.st;
  MainForm& m = app.main();
  const std::string& cn = st.ContestNumber;
  const std::string contest = cn == "230" ? "10-10-OS-PSK" : cn == "133" ? "WVE-QSO" : cn == "188" ? "WQF" : st.ContestName;
  const std::string& own = st.StationSetup[15];
  const std::string location = (own == "W" || own == "VE" || own == "KL7" || own == "KH6" || own == "KP4")
                                   ? "LOCATION: " + st.StationSetup[7]
                                   : "LOCATION: DX";
  const std::string call = writers::slashCall(st.StationSetup[1]);
  const std::vector<std::string> category = writers::cabrilloCategoryLines(
      {cn == "133" ? "CATEGORY: A" : std::string("CATEGORY-POWER: ") + (st.StationSetup[17] == "Q" ? "QRP" : "LOW")},
      true);
  const std::string century = left(st.LogLines[1], 2);
  const bool dayFirst = st.StationSetup[22] == "DDMMYY";
  app.mod<writers::Writers>().writeLog(st.StationSetup[1] + ".log", writers::ColumnRule::Cabrillo, [&](writers::Out& out) {
    out.line("START-OF-LOG: 3.0");
    out.line("CREATED-BY: Tovrik " + st.VersionText);
    out.line(location);
    out.line("CONTEST: " + contest);
    out.line("CALLSIGN: " + call);
    std::string categoryText;
    for (const std::string& c : category) {
      out.line(c);
      categoryText += (categoryText.empty() ? "" : "\r\n") + c;
    }
    app.msgBox("This is only a reminder to check your Cabrillo log\r\n"
               "file before submitting it - Category, Power etc.\r\n\r\n"
               "Tovrik will write this partial header information:\r\n"
               "CONTEST: " + contest + "\r\n" + location + "\r\n" + categoryText + "\r\n\r\n"
               "If anything isn`t correct, you must change it.\r\n"
               "Also - verify the file is in the correct format per\r\n"
               "the current rules. Use Google to find the contest\r\n"
               "sponsor`s web page and check the current rules.",
               plat::mb::Exclamation | plat::mb::OKOnly, " Reminder to check your log...");
    app.p.doEvents();
    // The score as the caption shows it, its thousands separators included.
    std::string caption = trim(m.lblScore.caption());
    const char sep = app.mod<scoring::Scoring>().ThousandsSeparator;
    std::erase(caption, sep);
    if (!isNumeric(caption)) throw std::runtime_error("score caption");
    const double score = val(caption);
    out.line("CLAIMED-SCORE: " + (score == 0 ? std::string("0") : trim(writers::formatPattern(std::to_string(roundHalfEven(score)), "########"))));
    out.line("OPERATORS: " + (ucase(left(st.StationSetup[12], 4)) == "MULT" ? st.StationSetup[13] : call));
    out.line("CLUB: " + st.StationSetup[5]);
    if (cn == "230")
      out.line("X-MEMBER-NUMBERS-SENT: 10-10:" + ownClubNumber(m.TXExch.text(), "10X") + "   070:" +
               ownClubNumber(m.CN62.text(), "070") + "   EPC:" + ownClubNumber(m.LYear.text(), "EPC"));
    out.line("NAME: " + st.StationSetup[2]);
    out.line("ADDRESS: " + st.StationSetup[3]);
    out.line("ADDRESS: " + st.StationSetup[4]);
    out.line("ADDRESS: " + app.mod<lookup::Lookup>().GetMyCountryName());
    out.line("SOAPBOX: ");
    if (cn == "133" || cn == "188" || cn == "230") {
      for (int i = 3; i <= st.LastLogLine; ++i) {
        // The line without the look-up's "!" after an entity that spells a
        // state, which the file never takes.
        std::string l = st.LogLines[static_cast<std::size_t>(i)];
        writers::blankEntityBangs(l);
        auto f = [&l](long col, long width) { return trim(mid(l, col, width)); };
        const std::string date =
            century + mid(l, 17, 2) + "-" + (dayFirst ? mid(l, 14, 2) : mid(l, 11, 2)) + "-" + (dayFirst ? mid(l, 11, 2) : mid(l, 14, 2));
        const std::string mode = writers::cabrilloQsoMode(f(7, 3), modeOf(cn, f(7, 3)), cn);
        out.at(1, "QSO: ").at(6, frequencyOf(f(1, 5))).at(12, mode).at(15, date);
        if (cn == "188") {
          out.at(26, f(21, 4)).at(31, call).at(44, f(45, 3)).at(48, trim(m.TXExch.text())).at(56, m.GSquare.text());
          out.at(61, f(27, 12)).at(75, f(52, 3)).at(79, f(76, 6)).at(87, f(58, 6));
        } else if (cn == "133") {
          // The island's reference stands at 76-82; a station on no island
          // ("NONE" there) sent its state, province or country, at 58-64.
          std::string island = f(76, 6);
          if (island.empty() || island == "NONE") island = f(58, 7);
          out.at(26, f(21, 4)).at(31, call).at(45, f(40, 3)).at(49, f(45, 7)).at(56, f(27, 12));
          out.at(70, f(52, 3)).at(74, island);
        } else {
          if (l.size() < 27) throw std::runtime_error("short line");
          // The received part: the name, the QTH and the three member
          // numbers after the call's twelve columns, less the count at the
          // line's end.
          std::string received = mid(l, 39);
          received.resize(received.size() >= 2 ? received.size() - 2 : 0);
          // The sent part in the same order and form: the own name, QTH and
          // member numbers of the entry line, each followed by a blank.
          auto item = [](const std::string& t, long width) { return padRight(trim(t), width - 1) + " "; };
          const std::string sent = item(m.NameBox.text(), 11) + item(m.CN230B.text(), 5) + "10x:" +
                                   item(ownClubNumber(m.TXExch.text(), "10X"), 6) + "070:" +
                                   item(ownClubNumber(m.CN62.text(), "070"), 6) + "EPC:" +
                                   ownClubNumber(m.LYear.text(), "EPC");
          // The call and the received part at their columns, or one blank
          // after a longer part before them.
          auto next = [&out](int col) { return std::max(col, static_cast<int>(out.current().size()) + 2); };
          out.at(26, f(21, 4)).at(31, call).at(45, sent);
          out.at(next(92), f(27, 12));
          out.at(next(105), trim(received));
        }
        out.end();
      }
    }
    out.line("END-OF-LOG:");
  });
}

}  // namespace tov::sheets

namespace tov {

void WriteMenu::mWriteCab_Click() { app.mod<sheets::Sheets>().writeCabrillo3(); }

}  // namespace tov
