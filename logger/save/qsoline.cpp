#include "platform/files.h"
#include "logger/save/qsoline.h"

#include "logger/checks/checks.h"
#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/lookup/lookup.h"
#include "logger/scoring/bonus_forms.h"
#include "logger/shell/mainform.h"
#include "platform/text.h"

namespace tov::save {

LayoutSettings::LayoutSettings(App& app) {
  const auto path = app.dataFile("lookup_settings.dat");
  std::vector<std::string> lines;
  if (files::tryReadLines(path, lines) == files::ReadResult::Failed)
    app.msgBox(" The settings file " + path.string() +
                   " cannot be read.\n Contest 181 has no special bonus station until it can.",
               plat::mb::Exclamation);
  for (const std::string& l : lines) {
    const std::string t = text::trim(l);
    if (text::ucase(text::left(t, 9)) == "BONUS181=") bonusStation181 = text::ucase(text::trim(text::mid(t, 10)));
  }
}

using entry::inList;
using namespace tov::text;

std::string blanks(long n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

std::string field(std::string_view text, long width) {
  return std::string(text) + blanks(width - static_cast<long>(text.size()));
}

std::string lineStart(std::string_view band, std::string_view mode, std::string_view date,
                      std::string_view time) {
  std::string t(time);
  if (t == "2400" || t == "0000") t = "0001";
  return field(band, 6) + field(mode, 4) + std::string(date) + "  " + t;
}

namespace {

long len(const std::string& s) { return static_cast<long>(s.size()); }

// Cuts a box to its first `n` characters when it is longer.
void cut(plat::Control& box, long n) {
  if (len(box.text()) > n) box.setText(left(box.text(), n));
}

bool isUA(const std::string& own) { return own == "UA" || own == "UA9" || own == "UA2"; }

// A width; `padded` false writes the text whole followed by `after` blanks.
struct Width {
  long n = 0;
  bool padded = true;
  long after = 0;
  std::string put(const std::string& s) const { return padded ? field(s, n) : s + blanks(after); }
};

// The points width and the extra width of the contests that write the
// points padded and then the extra text; extra width < 0: unpadded.
void extraWidths(const std::string& c, long& pw, long& ew) {
  pw = 3;
  ew = 4;
  if (inList(c, "114 115")) pw = 4;
  else if (c == "150") ew = 6;
  else if (c == "140") ew = 3;
  else if (c == "210") ew = -1;
  else if (inList(c, "20 72")) ew = 5;
  else if (inList(c, "100 101 102 103 108 146 173 191 217 246")) pw = 2, ew = 6;
  else if (inList(c, "105 152 153 192")) pw = 2, ew = 9;
}

constexpr const char* kExtraCaps =
    "02 03 04 10 12 15 39 40 41 44 47 53 58 67 74 79 86 89 93 98 110 114 115 119 120 128 129 131 132 135 "
    "138 140 145 150 154 155 157 158 159 161 164 165 166 180 182 183 184 185 187 188 189 193 194 197 198 "
    "200 202 205 210 211 214 215 216 220 221 232 237 248 249 251 252 254 256 264";
constexpr const char* kExtraPlain = "20 54 72 80 92 100 101 102 103 105 108 146 152 153 173 191 192 217 246";

}  // namespace

std::string BuildQSOLine(App& app, SaveWork& w, const std::string& start) {
  const std::string& c = app.st.ContestNumber;
  if (c == "85") return CN85Set(app, start);
  if (c == "231") return get231QLine(app, start);
  if (c == "239") return get239QLine(app, start);
  if (inList(c, kSprintLineContests)) return sprintLine(app, w, start);
  if (inList(c, "121 190 208 265")) return club070Line(app, w, start);
  if (c == "19") return countyLine(app, start);
  if (c == "136") return line136(app, w, start);
  return generalLine(app, w, start);
}

std::string generalLine(App& app, SaveWork& w, const std::string& start) {
  MainForm& m = app.main();
  State& st = app.st;
  auto& lk = app.mod<lookup::Lookup>();
  const std::string c = st.ContestNumber;
  const std::string& own = st.StationSetup[15];
  auto& Exchange = m.Exchange;
  auto& DXser = m.DXser;
  const bool tx = m.TXExch.visible();

  // ---- preparation ----
  if (c == "130") {
    m.RXSer.setText("");
    w.SentExchText.clear();
  }
  if (c == "161" || (c == "142" && tx)) w.SentSerial = m.TXExch.text();
  if (inList(c, "83 266")) cut(Exchange, 10);
  if (!inList(c, "09 83 134 203 206 215 230 266 267")) cut(Exchange, 6);
  if (c == "215") cut(Exchange, 8);
  if (inList(c, "203 206")) cut(Exchange, 9);
  if (c == "06" && st.StationSetup[10] == "PA") {
    const long L = len(w.PointsText);
    if (lk.CallPrefix == "DX") {
      w.PointsText += blanks(3 - L) + blanks(5 - L) + "DX";
    } else {
      std::string mark;
      auto& pa = app.mod<PABonus>();
      if (pa.EPAWorked == 0 || pa.WPAWorked == 0) CkPAQPRegion(app, mark);
      w.PointsText = field(w.PointsText, 5) + mark;
    }
  }
  if (c == "11") w.PointsText.clear();
  if (inList(c, "114 115 150")) {
    if (c != "150") {
      if (DXser.text().empty()) Exchange.setText(lk.CallPrefix);
    } else {
      w.ExtraText = Exchange.text();
      Exchange.setText(lk.CallPrefix);
      if (lk.CallPrefix == "9K") DXser.setText(lk.CallPrefix);
    }
    app.mod<checks::Checks>().CheckNewMult();
  }
  if (c == "104") w.PointsText = DXser.text();
  if (c == "140") {
    if (trim(m.LYear.text()).empty() || len(m.LYear.text()) > 1) m.LYear.setText("H");
    w.ExtraText = m.SchClass.text();
    m.SchClass.setText("");
  }
  const bool ua151 = c == "151" && isUA(own);
  const long extraBefore151 = len(w.ExtraText);
  if (ua151) {
    if (!w.ExtraText.empty() && w.ExtraText[0] >= 'A' && w.ExtraText[0] <= 'Z') w.ExtraText += "-";
    else w.ExtraText = serialDigits(w.ExtraText, 4);
  }
  // The extra texts.
  if (inList(c, "20 72")) w.ExtraText = std::to_string(app.mod<Save>().QSODistance);
  if (c == "80") w.ExtraText = lk.CallPrefix;
  if (inList(c, "100 101 102 103 108 146 173 191 217 246 260")) w.ExtraText = " " + DXser.text();
  if (c == "192")
    w.ExtraText = ucase(left(m.Contest.text(), 3)) == "MEM" ? " cqc" + DXser.text() : " " + DXser.text();
  if (c == "210") w.ExtraText = m.CN62.text();
  if (c == "150") w.ExtraText = w.ExtraText + " " + DXser.text();
  if (c == "178") w.ExtraText = trim(left(DXser.text(), 7));

  // ---- widths ----
  Width call{13}, ser{5}, sx{7}, rx{6}, ex{7}, nm{8};
  if (c == "83") ser.n = 4, sx.n = 10, rx = {0, false, 1}, ex.n = 11, nm.n = 4;
  if (inList(c, "134 267")) sx.n = 11, rx = {0, false, 2}, ex.n = 11, nm.n = 4;
  if (inList(c, "167 78")) ser.n = 7, sx.n = 5;
  if (c == "151" && tx) ser.n += 1, sx.n -= 2;
  if (c == "142" && tx) ser.n += 2, sx.n -= 2;
  if (c == "227") ser.n = 4, sx.n = 8, rx.n = 5, ex.n = 8, nm.n = 8;
  if (c == "215") ser = {0, false, 1}, sx.n = 10, rx.n = 4, ex.n = 9, nm.n = 9;
  if (inList(c, "114 115 150")) call.n = 12, ser.n = 6;
  if (c == "115") nm.n = 7;
  if (c == "140") sx.n = 4;
  if (ua151) ser.n = 6, sx.n -= 1;
  if (c == "203") ex.n = 10, nm.n = 6;
  if (c == "09") ex.n = 5, nm = {0, false, 1};
  if (c == "69") nm = {0, false, w.PointsText == "1" ? 8 : 7};
  if (c == "244") rx.n = 11;
  if (c == "266") call.n = 16, ex.n = 11;

  // ---- assembly ----
  std::string line = start;
  if (c == "233") return line + CN233Presave(app, 2, w.SentSerial);
  const std::string callText = m.CallSign.text();
  const bool tail = inList(c, kTailLineContests);
  if (tail) {
    line += "  " + field(callText, 13) + w.TailText;
  } else if (c == "266") {
    line += "  " + call.put(callText) + ex.put(Exchange.text());
  } else if (c == "244") {
    line += "  " + call.put(callText);
  } else {
    line += "  " + call.put(callText) + ser.put(w.SentSerial);
  }
  if (c == "229") return line + CN229Set(app, w.SentExchText, w.PointsText);
  if (c == "266") {
    line += " " + m.RXSer.text() + " " + field(DXser.text(), 7) + field(st.NewMultText, 8) + w.PointsText;
  } else if (c == "140") {
    line += sx.put(w.SentExchText) + field(m.LYear.text(), 3) + rx.put(m.RXSer.text()) + Exchange.text();
  } else if (c == "244") {
    line += sx.put(w.SentExchText) + rx.put(m.RXSer.text()) + Exchange.text();
  } else if (!tail) {
    line += sx.put(w.SentExchText) + rx.put(m.RXSer.text()) + Exchange.text();
  }
  if (c == "206") return line + blanks(6);
  if (!inList(c, "201 219 230 245 253 266")) {
    line += blanks(ex.n - len(Exchange.text())) + nm.put(st.NewMultText) + w.PointsText;
    if (c == "18") line += blanks(3 - len(w.PointsText)) + (trim(DXser.text()).empty() ? "   " : DXser.text());
  }

  // ---- the columns after the points ----
  if (inList(c, "232 188")) cut(DXser, 5);
  if (c == "187") cut(DXser, 7);
  if (inList(c, "187 188 232")) w.ExtraText = DXser.text();
  const std::string& P = w.PointsText;
  long pw = 3, ew = 4;
  extraWidths(c, pw, ew);
  if (inList(c, kExtraCaps) || (c == "24" && own == "SP")) {
    if (inList(c, "187 188 232")) line += "   " + field(ucase(w.ExtraText), c == "187" ? 7 : 5);
    else {
      line += c == "140" ? blanks(3 - len(m.Points.text())) : blanks(pw - len(P));
      line += ew < 0 ? ucase(w.ExtraText) : field(ucase(w.ExtraText), ew);
    }
  }
  if (c == "178") line += blanks(3 - len(P)) + field(ucase(w.ExtraText), 8) + field(m.CN62.text(), 7);
  if (inList(c, "167 169 228")) line += blanks(3 - len(P)) + ucase(w.ExtraText);
  if (ua151) line += blanks(3 - len(P)) + ucase(w.ExtraText) + blanks(4 - extraBefore151);
  if (inList(c, "135 166 202")) line += field(st.WorkFields[15], 3);
  if (c == "177") line += "  " + field(st.WorkFields[15], 4) + w.ExtraText;
  if (inList(c, "40 138")) {
    if (lk.CallPrefix != "YO") DXser.setText("");
    line += field(DXser.text(), 3);
  }
  if (c == "145") line += field(DXser.text(), 5);
  if (c == "133") line += blanks(3 - len(P)) + field(ucase(w.ExtraText), 7) + st.BandNames[27];
  if (c == "114" && own != "ON") line += field(lk.ScratchText, 4);
  if (c == "83") {
    w.ExtraText = left(w.ExtraText, 4);
    line += blanks(3 - len(P)) + field(ucase(w.ExtraText), 5) + st.StationSetup[17];
  }
  if (inList(c, kExtraPlain)) line += blanks(pw - len(P)) + field(w.ExtraText, ew);
  if (c == "192") line += m.Grid.text();
  if (c == "193") line += " " + left(m.CN62.text(), 4);
  if (c == "104") line += blanks(3 - len(m.Points.text()));
  if (inList(c, "25 29 30 32 36 149 258")) line += blanks(4 - len(w.ExtraText)) + w.ExtraText;
  if (c == "09") line += blanks(14 - len(st.NewMultText)) + w.ExtraText;
  if (inList(c, "57 69 224 227 31 62 64 170 175 204")) line += " ";
  if (c == "88") line += blanks(5 - len(P));
  if (c == "260") line += blanks(3 - len(P)) + field(trim(w.ExtraText), 6) + st.WorkFields[15];
  if (c == "78") line += blanks(3 - len(P)) + st.WorkFields[16];
  if (c == "179") line += blanks(2 - len(P));
  if (inList(c, "209 141 147")) line += blanks(6 - len(P));
  if (c == "201" && !lk.CallPrefix.empty()) line += "  DX";
  if (inList(c, "143 125")) line += "  " + lk.CallPrefix;
  if (c == "104") st.NewMultText.clear();
  return line;
}

}  // namespace tov::save
