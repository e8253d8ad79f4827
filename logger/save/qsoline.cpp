#include "logger/save/qsoline.h"

#include <algorithm>
#include <iterator>

#include "logger/checks/checks.h"
#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/lookup/lookup.h"
#include "logger/scoring/bonus_forms.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::save {

using namespace tov::text;

std::string blanks(long n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

std::string field(std::string_view text, long width) {
  return std::string(text) + blanks(width - static_cast<long>(text.size()));
}

std::string cell(std::string_view text, long width) { return within(text, width - 1) + (width > 0 ? " " : ""); }

std::string within(std::string_view text, long width) {
  const auto n = static_cast<std::size_t>(width > 0 ? width : 0);
  return field(text.substr(0, std::min(text.size(), n)), width);
}

std::string serialCell(std::string_view text, long width) {
  const auto keep = static_cast<std::size_t>(std::max(width - 1, 4L));
  return field(text.substr(0, std::min(text.size(), keep)), width);
}

namespace {
// A digit or a blank at 43 is the new layout's; a letter the older name.
bool olderJamboreeLine(std::string_view line) {
  return line.size() >= 43 && line[42] != ' ' && (line[42] < '0' || line[42] > '9');
}
}  // namespace

std::string jamboreeName(std::string_view line) {
  const std::size_t from = olderJamboreeLine(line) ? 42 : 43;
  if (line.size() <= from) return std::string();
  return text::trim(std::string(line.substr(from, 10)));
}

std::string jamboreeSerial(std::string_view line) {
  if (line.size() <= 39) return std::string();
  return text::trim(std::string(line.substr(39, olderJamboreeLine(line) ? 3 : 4)));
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
  std::string put(const std::string& s) const { return padded ? cell(s, n) : s + blanks(after); }
  // A text the program works out (a count, a mark), not a box's: written whole.
  std::string putWhole(const std::string& s) const { return padded ? field(s, n) : s + blanks(after); }
};

// The points width and the extra width of the contests that write the
// points padded and then the extra text; extra width < 0: unpadded.
void extraWidths(const std::string& c, long& pw, long& ew) {
  pw = 3;
  ew = 4;
  if (ContestSet("114 115").has(c)) pw = 4;
  else if (c == "150") ew = 6;
  else if (c == "140") ew = 3;
  else if (c == "210") ew = -1;
  else if (ContestSet("20 72").has(c)) ew = 5;
  else if (ContestSet("100 101 102 103 108 146 173 191 217 246").has(c)) pw = 2, ew = 6;
  else if (ContestSet("105 152 153 192").has(c)) pw = 2, ew = 9;
}

// The widths of the general line's columns: call, sent serial, sent
// exchange, received serial, exchange and new mult.
struct LineWidths {
  Width call{13}, ser{5}, sx{7}, rx{6}, ex{7}, nm{8};
};
struct WidthCtx {
  bool tx;                        // the sent box is shown
  bool ua151;                     // contest 151 from Russia
  const std::string& pointsText;  // the points column
};
struct WidthRow {
  ContestSet contests;
  const char* name;
  void (*set)(LineWidths&, const WidthCtx&);
};

}  // namespace

// The contests' own widths, in the order they apply.
static const std::vector<WidthRow>& widthRows() {
  static const std::vector<WidthRow> rows = {
      {"83", "wide sent exchange and exchange", [](LineWidths& l, const WidthCtx&) {
         l.ser.n = 4, l.sx.n = 10, l.rx = {0, false, 1}, l.ex.n = 11, l.nm.n = 4;
       }},
      {"134 267", "wide sent exchange and exchange", [](LineWidths& l, const WidthCtx&) {
         l.sx.n = 11, l.rx = {0, false, 2}, l.ex.n = 11, l.nm.n = 4;
       }},
      {"167 78", "wide sent serial", [](LineWidths& l, const WidthCtx&) { l.ser.n = 7, l.sx.n = 5; }},
      {"151", "sent serial wider with the sent box", [](LineWidths& l, const WidthCtx& x) {
         if (x.tx) l.ser.n += 1, l.sx.n -= 2;
       }},
      {"142", "sent serial wider with the sent box", [](LineWidths& l, const WidthCtx& x) {
         if (x.tx) l.ser.n += 2, l.sx.n -= 2;
       }},
      {"227", "narrow serials, wide sent exchange", [](LineWidths& l, const WidthCtx&) {
         l.ser.n = 4, l.sx.n = 8, l.rx.n = 5, l.ex.n = 8, l.nm.n = 8;
       }},
      {"215", "sent serial unpadded, wide exchange", [](LineWidths& l, const WidthCtx&) {
         l.ser = {0, false, 1}, l.sx.n = 10, l.rx.n = 4, l.ex.n = 9, l.nm.n = 9;
       }},
      {"114 115 150", "narrow call, wide sent serial", [](LineWidths& l, const WidthCtx&) {
         l.call.n = 12, l.ser.n = 6;
       }},
      {"115", "narrow new mult", [](LineWidths& l, const WidthCtx&) { l.nm.n = 7; }},
      {"140", "narrow sent exchange", [](LineWidths& l, const WidthCtx&) { l.sx.n = 4; }},
      {"151", "Russian stations: wide sent serial", [](LineWidths& l, const WidthCtx& x) {
         if (x.ua151) l.ser.n = 6, l.sx.n -= 1;
       }},
      {"203", "wide exchange", [](LineWidths& l, const WidthCtx&) { l.ex.n = 10, l.nm.n = 6; }},
      {"09", "narrow exchange, new mult unpadded", [](LineWidths& l, const WidthCtx&) {
         l.ex.n = 5, l.nm = {0, false, 1};
       }},
      {"69", "new mult unpadded, blanks by the points", [](LineWidths& l, const WidthCtx& x) {
         l.nm = {0, false, x.pointsText == "1" ? 8 : 7};
       }},
      {"244", "wide received serial", [](LineWidths& l, const WidthCtx&) { l.rx.n = 11; }},
      {"266", "wide call and exchange", [](LineWidths& l, const WidthCtx&) { l.call.n = 16, l.ex.n = 11; }},
  };
  return rows;
}

std::vector<NamedRow> lineWidthRows() {
  std::vector<NamedRow> out;
  for (const WidthRow& r : widthRows()) out.push_back({"line widths", r.name, r.contests});
  return out;
}

namespace {

constexpr ContestSet kExtraCaps =
    "02 03 04 10 12 15 16 39 40 41 44 47 52 53 58 67 74 77 79 86 89 93 98 110 114 115 119 120 128 129 131 132 135 "
    "138 140 145 150 154 155 157 158 159 161 164 165 166 180 182 183 184 185 187 188 189 193 194 197 198 "
    "200 202 205 210 211 214 215 216 220 221 232 237 248 249 251 252 254 256 264";
// The contests whose new-mult column holds a box's text (the worked station's
// headquarters, prefix or serial) rather than a count the logger works out.
constexpr ContestSet kBoxInMultColumn = "112 137 141 147 130 199 134 267";
// Of them, the contests whose multiplier column holds the received serial:
// a serial of 4 digits (the 5000-QSO limit) is kept whole, as sent.
constexpr ContestSet kSerialInMultColumn = "134 267";
constexpr ContestSet kExtraPlain = "20 54 72 80 92 100 101 102 103 105 108 146 152 153 173 191 192 217 246";

}  // namespace

namespace {

// The contests with a layout of their own, first matching row; every other
// contest writes the general line.
struct LayoutRow {
  ContestSet contests;
  const char* name;
  std::string (*build)(App&, SaveWork&, const std::string& start);
};
const LayoutRow kLayouts[] = {
    {"85", "listener line", [](App& a, SaveWork&, const std::string& s) { return CN85Set(a, s); }},
    {"231", "own line", [](App& a, SaveWork&, const std::string& s) { return get231QLine(a, s); }},
    {"239", "number and code line", [](App& a, SaveWork&, const std::string& s) { return get239QLine(a, s); }},
    {kSprintLineContests, "sprint and QSO-party line", sprintLine},
    {"121 190 208 265", "070-Club line", club070Line},
    {"19", "county hunting line", [](App& a, SaveWork&, const std::string& s) { return countyLine(a, s); }},
    {"136", "own line", line136},
};

// What the general line's steps work on.
struct LineCtx {
  App& app;
  MainForm& m;
  State& st;
  lookup::Lookup& lk;
  SaveWork& w;
  bool tx;  // the sent box is shown
};
struct LineStep {
  ContestSet contests;
  bool except;
  const char* name;
  void (*run)(LineCtx&);
};

// The boxes and work values made ready before the widths, in order.
const LineStep kPreparation[] = {
    {"130", false, "received serial and sent exchange emptied",
     [](LineCtx& x) {
       x.m.RXSer.setText("");
       x.w.SentExchText.clear();
     }},
    {"161", false, "sent box as sent serial", [](LineCtx& x) { x.w.SentSerial = x.m.TXExch.text(); }},
    {"142", false, "sent box as sent serial while shown",
     [](LineCtx& x) {
       if (x.tx) x.w.SentSerial = x.m.TXExch.text();
     }},
    {"83 266", false, "exchange cut to 10", [](LineCtx& x) { cut(x.m.Exchange, 10); }},
    {"09 83 134 203 206 215 230 266 267", true, "exchange cut to 6", [](LineCtx& x) { cut(x.m.Exchange, 6); }},
    {"215", false, "exchange cut to 8", [](LineCtx& x) { cut(x.m.Exchange, 8); }},
    {"203 206", false, "exchange cut to 9", [](LineCtx& x) { cut(x.m.Exchange, 9); }},
    {"06", false, "Pennsylvania stations: DX or region mark after the points",
     [](LineCtx& x) {
       if (x.st.StationSetup[kStationState] != "PA") return;
       const long L = len(x.w.PointsText);
       if (x.lk.CallPrefix == "DX") {
         x.w.PointsText += blanks(3 - L) + blanks(5 - L) + "DX";
       } else {
         std::string mark;
         auto& pa = x.app.mod<PABonus>();
         if (pa.EPAWorked == 0 || pa.WPAWorked == 0) CkPAQPRegion(x.app, mark);
         x.w.PointsText = field(x.w.PointsText, 5) + mark;
       }
     }},
    {"11", false, "no points column", [](LineCtx& x) { x.w.PointsText.clear(); }},
    {"114 115", false, "prefix as exchange when the DX box is empty, new mult checked",
     [](LineCtx& x) {
       if (x.m.DXser.text().empty()) x.m.Exchange.setText(x.lk.CallPrefix);
       x.app.mod<checks::Checks>().CheckNewMult();
     }},
    {"150", false, "exchange as extra text, prefix as exchange, new mult checked",
     [](LineCtx& x) {
       x.w.ExtraText = x.m.Exchange.text();
       x.m.Exchange.setText(x.lk.CallPrefix);
       if (x.lk.CallPrefix == "9K") x.m.DXser.setText(x.lk.CallPrefix);
       x.app.mod<checks::Checks>().CheckNewMult();
     }},
    {"104", false, "DX box as points", [](LineCtx& x) { x.w.PointsText = x.m.DXser.text(); }},
    {"140", false, "school class as extra text",
     [](LineCtx& x) {
       if (trim(x.m.LYear.text()).empty() || len(x.m.LYear.text()) > 1) x.m.LYear.setText("H");
       x.w.ExtraText = x.m.SchClass.text();
       x.m.SchClass.setText("");
     }},
};

// The extra texts written after the points, in order.
const LineStep kExtraTexts[] = {
    {"20 72", false, "distance", [](LineCtx& x) { x.w.ExtraText = std::to_string(x.app.mod<Save>().QSODistance); }},
    {"80", false, "call prefix", [](LineCtx& x) { x.w.ExtraText = x.lk.CallPrefix; }},
    {"100 101 102 103 108 146 173 191 217 246 260", false, "DX box",
     [](LineCtx& x) { x.w.ExtraText = " " + x.m.DXser.text(); }},
    {"192", false, "DX box with the member mark",
     [](LineCtx& x) {
       x.w.ExtraText =
           ucase(left(x.m.Contest.text(), 3)) == "MEM" ? " cqc" + x.m.DXser.text() : " " + x.m.DXser.text();
     }},
    {"210", false, "second exchange box", [](LineCtx& x) { x.w.ExtraText = x.m.CN62.text(); }},
    {"150", false, "DX box after the exchange",
     [](LineCtx& x) { x.w.ExtraText = x.w.ExtraText + " " + x.m.DXser.text(); }},
    {"178", false, "DX box cut to 7", [](LineCtx& x) { x.w.ExtraText = trim(left(x.m.DXser.text(), 7)); }},
};

void runSteps(const LineStep* begin, const LineStep* end, LineCtx& x, const std::string& c) {
  for (const LineStep* r = begin; r != end; ++r)
    if (r->contests.has(c) != r->except) r->run(x);
}

}  // namespace

std::vector<NamedRow> lineRuleRows() {
  std::vector<NamedRow> out;
  for (const LayoutRow& r : kLayouts) out.push_back({"line layouts", r.name, r.contests});
  for (const LineStep& r : kPreparation) out.push_back({"line preparation", r.name, r.contests, r.except});
  for (const LineStep& r : kExtraTexts) out.push_back({"line extra text", r.name, r.contests, r.except});
  return out;
}

std::string BuildQSOLine(App& app, SaveWork& w, const std::string& start) {
  const std::string& c = app.st.ContestNumber;
  for (const LayoutRow& r : kLayouts)
    if (r.contests.has(c)) return r.build(app, w, start);
  return generalLine(app, w, start);
}

std::string generalLine(App& app, SaveWork& w, const std::string& start) {
  MainForm& m = app.main();
  State& st = app.st;
  auto& lk = app.mod<lookup::Lookup>();
  const std::string c = st.ContestNumber;
  const std::string& own = st.StationSetup[kStationPrefix];
  auto& Exchange = m.Exchange;
  auto& DXser = m.DXser;
  const bool tx = m.TXExch.visible();

  // ---- preparation ----
  LineCtx x{app, m, st, lk, w, tx};
  runSteps(std::begin(kPreparation), std::end(kPreparation), x, c);
  const bool ua151 = c == "151" && isUA(own);
  const long extraBefore151 = len(w.ExtraText);
  if (ua151) {
    if (!w.ExtraText.empty() && w.ExtraText[0] >= 'A' && w.ExtraText[0] <= 'Z') w.ExtraText += "-";
    else w.ExtraText = serialDigits(w.ExtraText, 4);
  }
  // The extra texts.
  runSteps(std::begin(kExtraTexts), std::end(kExtraTexts), x, c);

  // ---- widths ----
  LineWidths lw;
  const WidthCtx wc{tx, ua151, w.PointsText};
  for (const WidthRow& r : widthRows())
    if (r.contests.has(c)) r.set(lw, wc);
  auto& [call, ser, sx, rx, ex, nm] = lw;

  // ---- assembly ----
  std::string line = start;
  if (c == "233") return line + CN233Presave(app, 2, w.SentSerial);
  const std::string callText = m.CallSign.text();
  const bool tail = kTailLineContests.has(c);
  if (tail) {
    line += "  " + cell(callText, 13) + w.TailText;
  } else if (c == "266") {
    line += "  " + call.put(callText) + ex.put(Exchange.text());
  } else if (c == "244") {
    line += "  " + call.put(callText);
  } else {
    line += "  " + call.put(callText) + (ser.padded ? serialCell(w.SentSerial, ser.n) : ser.put(w.SentSerial));
  }
  if (c == "229") return line + CN229Set(app, w.SentExchText, w.PointsText);
  // The exchange in its column; 206 ends the line with it, cut to 9 before.
  const std::string exText = c == "206" ? Exchange.text() : cell(Exchange.text(), ex.n);
  if (c == "266") {
    line += " " + m.RXSer.text() + " " + cell(DXser.text(), 7) + field(st.NewMultText, 8) + w.PointsText;
  } else if (c == "140") {
    line += sx.put(w.SentExchText) + cell(m.LYear.text(), 3) + rx.put(m.RXSer.text()) + exText;
  } else if (!tail) {
    line += sx.put(w.SentExchText) + rx.put(m.RXSer.text()) + exText;
  }
  if (c == "206") return line + blanks(6);
  if (!ContestSet("201 219 230 245 253 266").has(c)) {
    const std::string& mult = st.NewMultText;
    line += (tail ? blanks(ex.n - len(Exchange.text())) : "") +
            (kSerialInMultColumn.has(c) ? serialCell(mult, nm.n)
             : kBoxInMultColumn.has(c)  ? nm.put(mult)
                                        : nm.putWhole(mult)) +
            w.PointsText;
    if (c == "18") line += blanks(3 - len(w.PointsText)) + (trim(DXser.text()).empty() ? "   " : DXser.text());
  }

  // ---- the columns after the points ----
  if (ContestSet("232 188").has(c)) cut(DXser, 5);
  if (c == "187") cut(DXser, 7);
  if (ContestSet("187 188 232").has(c)) w.ExtraText = DXser.text();
  const std::string& P = w.PointsText;
  long pw = 3, ew = 4;
  extraWidths(c, pw, ew);
  if (kExtraCaps.has(c) || (c == "24" && own == "SP")) {
    if (ContestSet("187 188 232").has(c)) line += "   " + field(ucase(w.ExtraText), c == "187" ? 7 : 5);
    else {
      line += c == "140" ? blanks(3 - len(m.Points.text())) : blanks(pw - len(P));
      // The extra column ends the line but where another field follows it:
      // there a value fills it at most (145 and 193: less the blank before
      // the next field).
      const std::string extra = ucase(w.ExtraText);
      if (ew < 0) line += extra;
      else if (ContestSet("145 193").has(c)) line += cell(extra, ew);
      else if (ContestSet("40 138 114 135 166 202").has(c)) line += within(extra, ew);
      else line += field(extra, ew);
    }
  }
  if (c == "178") line += blanks(3 - len(P)) + field(ucase(w.ExtraText), 8) + field(m.CN62.text(), 7);
  if (ContestSet("167 169 228").has(c)) line += blanks(3 - len(P)) + ucase(w.ExtraText);
  if (ua151) line += blanks(3 - len(P)) + ucase(w.ExtraText) + blanks(4 - extraBefore151);
  if (ContestSet("135 166 202").has(c)) line += field(st.WorkFields[kWorkExtraColumn], 3);
  if (c == "177") line += "  " + field(st.WorkFields[kWorkExtraColumn], 4) + w.ExtraText;
  if (ContestSet("40 138").has(c)) {
    if (lk.CallPrefix != "YO") DXser.setText("");
    line += field(DXser.text(), 3);
  }
  if (c == "145") line += field(DXser.text(), 5);
  if (c == "133") line += blanks(3 - len(P)) + field(ucase(w.ExtraText), 7) + st.lookupMark();
  if (c == "114" && own != "ON") line += field(lk.ScratchText, 4);
  if (c == "83") {
    w.ExtraText = left(w.ExtraText, 4);
    line += blanks(3 - len(P)) + field(ucase(w.ExtraText), 5) + st.StationSetup[kStationPowerLetter];
  }
  if (kExtraPlain.has(c)) line += blanks(pw - len(P)) + (c == "192" ? cell(w.ExtraText, ew) : field(w.ExtraText, ew));
  if (c == "192") line += m.Grid.text();
  if (c == "193") line += " " + left(m.CN62.text(), 4);
  if (c == "104") line += blanks(3 - len(m.Points.text()));
  if (ContestSet("25 29 30 32 36 149 258").has(c)) line += blanks(4 - len(w.ExtraText)) + w.ExtraText;
  if (c == "09") line += blanks(14 - len(st.NewMultText)) + w.ExtraText;
  if (ContestSet("57 69 224 227 31 62 64 170 175 204").has(c)) line += " ";
  if (c == "88") line += blanks(5 - len(P));
  if (c == "260") line += blanks(3 - len(P)) + field(trim(w.ExtraText), 6) + st.WorkFields[kWorkExtraColumn];
  if (c == "78") line += blanks(3 - len(P)) + st.WorkFields[kWorkEntityColumn];
  if (c == "179") line += blanks(2 - len(P));
  if (ContestSet("209 141 147").has(c)) line += blanks(6 - len(P));
  if (c == "201" && !lk.CallPrefix.empty()) line += "  DX";
  if (ContestSet("143 125").has(c)) line += "  " + lk.CallPrefix;
  if (c == "104") st.NewMultText.clear();
  return line;
}

}  // namespace tov::save
