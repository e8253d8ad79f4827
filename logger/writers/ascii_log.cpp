// The plain ASCII log: a short header of some contests, the title line, a
// column ruler and the QSO lines, a few serial fields rewritten.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/entry/entry.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "logger/writers/writers.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;

namespace {

struct PskMode {
  const char* code;
  const char* label;
};
constexpr PskMode kPskModes[] = {
    {"B31", " BPSK 31 mults:"}, {"Q31", " QPSK 31 mults:"}, {"B63", " BPSK 63 mults:"},
    {"Q63", " QPSK 63 mults:"}, {"B12", " BPSK 125 mults:"},
};

struct Ruler {
  ContestSet contests;
  const char* ruler;
};
// Contest 114 is chosen by the own prefix below; 191 and 265 have lines of
// their own.
constexpr Ruler kRulers[] = {
    {"47 98 155", "worked-------tx---tx-----rx----rx-----#mult--pt--rx"},
    {"96", "worked-------tx---tx-----rx----rx------mult---pt"},
    {"137", "worked-------tx---tx-----rx----rx-----mult---pt"},
    {"192", "worked-------tx---tx-----rx---SPC---new-mult--pt-rx#---Class"},
    {"100 105 152 153", "worked-------tx---tx-----rx----rx-----#mult---pt--rx"},
    {"119 150", "worked------tx----tx-----rx----rx------------pt--rx--mult"},
    {"62", "worked-------tx---tx-----rx----rx-----#mult---pt"},
    {"66", "worked-------tx---tx-----rx----rx-------------pt"},
    {"140", "worked-------tx---tx--tx-rx----mult---#mult---pt-rx"},
    {"46 196", "worked------------sent---------rcvd---#mult--pts"},
    {"91", "worked -----------tx-----rx----rx-------------pt"},
    {"154", "worked ------tx---tx-----rx----rx-------------pt--rx"},
    {"142", "worked-------tx-----tx---rx----rx------------pt"},
    {"162", "worked-------tx---tx-----rx----rx-----#mult---rx"},
    {"266", "worked----------rxname------yr-exch--mult----Qpt"},
    {"127", "worked-------tx---tx-----rx----rx----#mult---pts"},
    {"206", "worked-------tx---tx-----rx----rx"},
    {"175", "worked-------tx---tx-----rx----rx-----mult----pt"},
    {"177", "worked-----txcat--tx-----rx----mult---#loc----pt-wpx-cat"},
    {"121", "worked------tx--tx--rxname-----rx-----#mult---pt"},
    {"190", "worked------tx--tx--rxname-----rx#------------pt"},
    {"134", "worked-------tx---txname-------rxname-----rx--pt"},
    {"135", "worked-------tx---tx-----rx----rx-----#mult---pt-rx--rx"},
    {"120 184 185", "worked-------tx---tx-----rx----mult---#mult---pt-rx#"},
    {"187", "worked-------tx#--tx-----rx----rx#----mult--pts--rxSuff"},
    {"188", "worked------------tx-----rx----rx-----#mult--pts--#/pwr"},
    {"230", "worked-------Name-------QTH--1010------070-------EPC------pts"},
    {"180", "worked-------tx---tx-----rx----mult --#mult--pt--rxSN"},
};
constexpr const char* kRuler114ON = "worked-------tx---tx-----rx----rx-----#mult---pt--rx";
constexpr const char* kRuler114 = "worked-------tx---tx-----rx----rx-----#mult---pt--rx--ONmult";
constexpr const char* kRuler191 = "Call         Band  Time  Station      SPC   Num/Pwr New_mult  Pts";
constexpr const char* kRuler265 = "---------tx----rxname-------rx----#mult---pt-070#--dxcc";

// The serial fields a contest's QSO lines get rewritten: first column,
// width, pattern.
struct Field {
  int col;
  int width;
  const char* pattern;
};
struct Rewrite {
  ContestSet contests;
  std::vector<Field> fields;
};
const Rewrite kRewrites[] = {
    {"31 47 50 64 69 77 79 98 105 152 153", {{40, 4, "000#"}}},
    {"87 112", {{40, 4, "000#"}, {58, 4, "000#"}}},
    {"41 93 119 158 184", {{40, 4, "000#"}, {76, 4, "000#"}}},
    {"130 131", {{40, 3, "00#"}, {58, 3, "00#"}, {65, 3, "00#"}}},
    {"145", {{40, 3, "00#"}, {76, 3, "00#"}}},
};

constexpr ContestSet kNoTitle = "20 119 130 145 147 148 188 191 233";

// `line` with the field rewritten by its pattern: the result overwrites the
// field from its first column, at most the field's width.
void rewriteField(std::string& line, const Field& f) {
  const std::string result = formatPattern(mid(line, f.col, f.width), f.pattern);
  const std::string put = result.substr(0, std::min<std::size_t>(result.size(), static_cast<std::size_t>(f.width)));
  const std::size_t at = static_cast<std::size_t>(f.col - 1);
  if (put.empty()) return;
  if (line.size() < at + put.size()) line.resize(at + put.size(), ' ');
  line.replace(at, put.size(), put);
}

// A QSO line as the file shows it: the look-up's marks of an entity taken
// away ("PA!" is PA, a DX station's "*G" is G), the columns kept.
void withoutLookUpMarks(std::string& line, const std::string& cn) {
  if (ContestSet(kTypedTextContests).has(cn)) return;
  blankEntityBangs(line);
  if (ContestSet(kStarredEntityContests).has(cn))
    for (int col : {58, 76}) unstarField(line, col);
}

// The line of contest 191, which its ruler heads.
std::string line191(std::string l, const std::string& ownCall) {
  if (l.size() < 81) l.resize(81, ' ');
  std::string band = trim(mid(l, 1, 6));
  if (!band.empty() && (band.back() == 'm' || band.back() == 'M')) band.pop_back();
  std::string mult = trim(mid(l, 65, 4));
  if (mult.empty()) mult = "-    ";
  // A call longer than its 13 places is written whole; the rest moves right.
  return padRight(ownCall, 13) + padRight(band, 6) + mid(l, 21, 4) + "  " + mid(l, 27, 12) + " " + mid(l, 58, 5) +
         " " + mid(l, 76, 5) + "   " + padRight(mult, 10) + mid(l, 73, 2);
}

}  // namespace

void Writers::wASCIIFile() {
  State& st = app.st;
  MainForm& m = app.main();
  const std::string cn = st.ContestNumber;
  const std::string& ownCall = st.StationSetup[1];
  const std::string fileName = ownCall + (cn == "233" ? ".txt" : ".log");
  const int last = st.LastLogLine;

  // The PSK multipliers of each mode, with W, VE, KH6 and KL7 once more each.
  std::array<long, 5> psk{};
  std::array<std::set<std::string>, 5> extras;
  for (int i = 3; i <= last; ++i) {
    const std::string& l = st.LogLines[i];
    for (std::size_t k = 0; k < 5; ++k) {
      if (mid(l, 7, 3) != kPskModes[k].code || lcase(mid(l, 65, 4)) != "mult") continue;
      ++psk[k];
      const std::string v = ucase(trim(mid(l, 76, 4)));
      if ((v == "W" || v == "VE" || v == "KH6" || v == "KL7") && extras[k].insert(v).second) ++psk[k];
    }
  }

  auto fill = [&](Out& out) {
    const std::string& section = st.StationSetup[7];
    const std::string& prefix15 = st.StationSetup[15];
    const std::string qth = (prefix15 == "W" || prefix15 == "VE") ? "QTH: " + section : std::string("QTH: DX");
    const std::string& category = st.StationSetup[12];
    const std::string& power = st.StationSetup[17];

    if (cn == "20" || cn == "147") {
      bool cw = false, ph = false;
      for (int i = 3; i <= last && !(cw && ph); ++i) {
        const std::string& l = st.LogLines[i];
        if (mid(l, 7, 2) == "CW") cw = true;
        if (mid(l, 7, 2) == "PH" || mid(l, 7, 3) == "SSB") ph = true;
      }
      const char* modeText = cw && ph ? " MIX" : cw ? " CW" : ph ? " SSB" : "";
      const char* powerText = power == "A" ? " LOW POWER" : power == "B" ? " HIGH POWER" : "";
      const std::string locator = cn == "20" ? left(st.StationSetup[6], 4) : st.StationSetup[6];
      out.at(5, st.ContestName).at(46, "Station: " + ownCall).end();
      out.end();
      out.at(5, category + powerText + modeText).at(46, "Locator: " + locator).end();
      out.end();
      if (cn == "20") {
        out.at(40, "RST").at(45, "Loc").at(52, "RST").at(58, "Loc").at(76, "dist").end();
        out.at(1, "Band").at(7, "Mode").at(13, "Date").at(21, "UTC").at(27, "Stn Worked").at(40, "Sent");
        out.at(45, "Sent").at(52, "Rcvd").at(58, "Rcvd").at(72, "Pts.").at(76, " kM").end();
      } else {
        out.at(40, "S/N").at(45, "RST").at(52, "RST").at(58, "S/N").at(65, "Loc").end();
        out.at(1, "Band").at(7, "Mode").at(13, "Date").at(21, "UTC").at(27, "Stn Worked").at(40, "Sent");
        out.at(45, "Sent").at(52, "Rcvd").at(58, "Rcvd").at(65, "Rcvd").at(73, "Pts.").end();
      }
      out.end();
    }

    if (cn == "72" || cn == "148" || cn == "233") {
      if (cn == "233") out.at(2, st.ContestName).end();
      else out.at(5, st.ContestName).at(45, ownCall).end();
      out.end();
      if (cn == "72") out.at(5, category).at(46, "Locator: " + left(st.StationSetup[6], 4)).end();
      if (cn == "148") out.at(5, category).at(46, qth).end();
      if (cn != "233") out.end();
      if (cn == "148") {
        out.at(45, "Loc    kM.").at(58, "Loc").at(73, "QSO").end();
        out.at(1, "Band").at(7, "Mode").at(13, "Date").at(21, "Time").at(27, "Stn Worked").at(45, "Sent");
        out.at(58, "Rcvd").at(73, "Pts").end();
      }
      if (cn == "233") {
        const std::string tx = m.TXExch.text();
        const std::string name = m.NameBox.text();
        out.line(" Callsign: " + ownCall);
        out.line(std::string(" Entry Category: ") + (power == "A" ? "Low" : power == "B" ? "Medium" : "QRP"));
        if (val(tx) != 0) {
          out.line(" Sent SPC: " + name);
          out.line(" 070 Member number: " + tx);
        } else {
          out.line(" Sent SPC: " + tx);
          out.line(" Sent name: " + name);
        }
        const long qsos = last - 2;
        out.put(" Number QSOs:").num(qsos).end();
        long sum = 0;
        for (std::size_t k = 0; k < 5; ++k) {
          sum += psk[k];
          if (psk[k] != 0) out.put(kPskModes[k].label).num(psk[k]).end();
        }
        out.put(" Claimed score: ").num(qsos).put("X").num(sum).put("= ");
        out.num(static_cast<long>(val(st.ClaimedScore))).end();
        out.end();
      } else {
        out.end();
      }
    }

    if (cn == "145") {
      out.at(5, st.ContestName).at(40, ownCall).at(52, qth);
      const std::string tx = m.TXExch.text();
      if (startsWith(tx, "AGB:")) out.at(65, tx);
      out.end();
      out.end();
      out.at(1, "Band").at(7, "Mode").at(13, "Date").at(21, "Time").at(27, "Worked").at(40, "TX# TXRST");
      out.at(51, "RXRST").at(57, "Mult").at(65, "Mult#").at(72, "Pts RX#").at(80, "Mem#").end();
    }

    if (!kNoTitle.has(cn)) out.line(st.LogLines[1]);
    if (cn == "188") out.line(st.LogLines[1] + "   Sent Club/DXCC: " + m.TXExch.text() + "    QRP/Power: " + m.GSquare.text());

    const std::string datePrefix = trim(left(st.LogLines[2], 26));
    if (cn == "191") {
      out.line(kRuler191);
    } else if (cn == "265") {
      out.put(datePrefix).at(21, st.ControlOptions[38]).at(30, kRuler265).end();
    } else if (cn == "114") {
      out.put(datePrefix).at(27, prefix15 == "ON" ? kRuler114ON : kRuler114).end();
    } else {
      for (const Ruler& r : kRulers)
        if (r.contests.has(cn)) {
          out.put(datePrefix).at(27, r.ruler).end();
          break;
        }
    }

    if (cn == "187" || cn == "188") {
      // Grouped by band, only the bands of the contest, each band's lines in
      // log order.
      app.mod<scoring::Scoring>().MarkBandsUsed();
      const auto& present = app.mod<entry::Entry>().BandsPresent;
      const int bands = cn == "187" ? 5 : 9;
      for (int b = 1; b <= bands; ++b) {
        for (int i = 3; i <= last; ++i) {
          std::string l = st.LogLines[i];
          if (trim(mid(l, 1, 5)) != st.BandNames[b]) continue;
          rewriteField(l, {40, 4, "00#"});
          withoutLookUpMarks(l, cn);
          out.line(l);
        }
        if (present[b] == 1) out.end();
      }
      return;
    }

    const Rewrite* rw = nullptr;
    for (const Rewrite& r : kRewrites)
      if (r.contests.has(cn)) rw = &r;
    for (int i = 3; i <= last; ++i) {
      std::string l = st.LogLines[i];
      withoutLookUpMarks(l, cn);
      if (cn == "191") {
        out.line(line191(l, ownCall));
        continue;
      }
      if (rw)
        for (const Field& f : rw->fields) rewriteField(l, f);
      out.line(l);
    }
  };
  writeLog(fileName, ColumnRule::Plain, fill);
}

}  // namespace tov::writers
