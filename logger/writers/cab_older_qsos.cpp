// The QSO loop of the older Cabrillo writer: the values every line shares
// (frequency, date, working line), the item engine of the layouts and the
// dispatch of contests to layouts.
#include <algorithm>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/writers/cab_older.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;

namespace cab {

std::string Qso::cols(int a, int b) const { return mid(w, a, b - a + 1); }
std::string Qso::trimmed(int a, int b) const { return trim(cols(a, b)); }

std::string Qso::date() const { return cabrilloDate(w, century, run.dateOrder); }

const Row* pick(const std::vector<Row>& rows, const std::string& cn, const Qso& q) {
  for (const Row& r : rows)
    if (r.contests.has(cn) && (!r.when || r.when(q))) return &r;
  return nullptr;
}

std::string text(Qso& q, const Src& s) {
  switch (s.kind) {
    case Kind::Cols: return q.cols(s.a, s.b);
    case Kind::Trimmed: return q.trimmed(s.a, s.b);
    case Kind::Value: return q[s.value];
    case Kind::TXExch: return q.run.txExch;
    case Kind::TXExchCaps: return ucase(q.run.txExch);
    case Kind::NameBox: return q.run.nameBox;
    case Kind::NameBoxTrimmed: return trim(q.run.nameBox);
    case Kind::CN62: return q.run.cn62;
    case Kind::Report: return trim(q.run.report);
    case Kind::Slot7: return q.run.slot7;
    case Kind::Slot10: return q.run.slot10;
    case Kind::Text: return s.text;
    case Kind::Fn: return s.fn(q);
  }
  return {};
}

void writeItems(Qso& q, const Items& items) {
  for (const Item& it : items) {
    std::string t = text(q, it.src);
    if (it.pattern) t = formatPattern(t, it.pattern);
    const int col = it.col > 0 ? it.col : static_cast<int>(q.out.current().size()) + 1;
    q.out.at(col, t);
  }
}

void writeCommon(Qso& q, const std::string& mode) {
  writeQsoStart(q.out, q.w, q.freq, mode, q.date(), q.ownCall, q.writers.app.st.ContestNumber);
}

std::string standardMode(std::string m) {
  if (m == "PSK" || m == "DIG") return "DG";
  if (m == "RTY") return "RY";
  if (m == "SSB") return "PH";
  return m;
}

std::string phoneOnlyMode(std::string m) { return m == "SSB" ? "PH" : m; }

namespace {

// The bands from 50 MHz up whose Cabrillo band token is written,
// right-aligned in five; HF bands are written in kHz.
constexpr std::string_view kTokenBands = "50 144 222 432 903 1296 2304 3456 5760 10368 24192 47000 MMW LASER";

// The contests of each layout, tested in order.
struct LayoutRow {
  const char* name;
  ContestSet contests;
  void (Writers::*layout)(Qso&);
};
const LayoutRow kLayouts[] = {
    {"report and serial", "24 41 44 47 53 58 67 74 89 92 93 128 131 159 193 194 237 249", &Writers::PrintSerialQSO},
    {"general exchange",
     "03 05 06 07 10 11 13 15 16 18 21 23 26 28 29 30 32 34 35 36 37 38 42 43 45 48 49 50 51 52 54 56 60 61 68 73 "
     "77 81 86 98 111 113 114 116 127 141 164 165 166 197 201 204 205 224 234 238 243 250 256 261 264",
     &Writers::PrintExchangeQSO},
    {"general exchange, second list",
     "08 14 20 22 25 27 31 33 39 40 55 63 64 65 71 72 75 76 80 84 94 95 126 138 143 149 157 158 163 167 168 169 "
     "170 172 174 176 179 182 183 186 189 195 198 199 203 206 235 266",
     &Writers::PrintExchangeQSO},
    {"region", "79 136 151", &Writers::PrintRegionQSO},
    {"name and location", "17 117 124 181 218", &Writers::PrintNameQSO},
};

}  // namespace

std::string frequencyText(const std::string& line) {
  const std::string band = trim(left(line, 5));
  if (std::string khz = cabrilloHfKhz(band); !khz.empty()) return khz;
  const std::string key = ucase(band) == "LASER" ? "LASER" : band;
  return isWordOfList(key, kTokenBands) ? padLeft(cabrilloBandToken(key), 5) : band;
}

}  // namespace cab

void Writers::PrintCabQSOs(Out& out, RunContext& ctx) {
  State& st = app.st;
  MainForm& m = app.main();
  cab::RunBoxes run;
  run.txExch = m.TXExch.text();
  run.nameBox = m.NameBox.text();
  run.cn62 = m.CN62.text();
  run.report = m.Report.text();
  run.ownPrefix = st.StationSetup[15];
  run.slot7 = st.StationSetup[7];
  run.slot10 = st.StationSetup[10];
  run.dateOrder = st.StationSetup[22];
  cantonsRead_ = false;
  cantons_.clear();
  cqZonesRead_ = false;
  cqZones_.clear();
  const std::string century = left(st.LogLines[1], 2);
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string& line = st.LogLines[i];
    cab::Qso q{*this, out, run, ctx.slashCall, century, cab::frequencyText(line), line};
    q.saved = line;
    // The first "!" from column 40 on marks an entity prefix; it is not
    // part of any field.
    if (q.w.size() >= 40)
      if (auto p = q.w.find('!', 39); p != std::string::npos) q.w[p] = ' ';
    for (const auto& r : cab::kLayouts)
      if (r.contests.has(ctx.contest)) (this->*r.layout)(q);
  }
}

}  // namespace tov::writers
