// The QSO loop of the newer Cabrillo writer: the values every line shares
// (century, frequency text, working line, date), the item engine of the
// layouts and the dispatch of contests to layouts.
#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/writers/cab_newer.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;

namespace cab3 {

std::string Qso::cols(int a, int b) const { return mid(w, a, b - a + 1); }
std::string Qso::trimmed(int a, int b) const { return trim(cols(a, b)); }
std::string Qso::slot(int n) const { return st.StationSetup[static_cast<std::size_t>(n)]; }

std::string Qso::date() const { return cabrilloDate(w, run.century, run.dateOrder); }

const Row* pick(const std::vector<Row>& rows, const Qso& q) {
  for (const Row& r : rows)
    if (r.contests.has(q.run.contest) && (!r.when || r.when(q))) return &r;
  return nullptr;
}

std::string convertMode(std::string m, std::initializer_list<ModeRow> rows) {
  const auto named = [&rows](const std::string& code) {
    for (const ModeRow& r : rows)
      if (isWordOfList(code, r.from)) return true;
    return false;
  };
  if (const std::string family = digitalFamily(m); !family.empty() && !named(m) && named(family)) m = family;
  for (const ModeRow& r : rows)
    if (!m.empty() && isWordOfList(m, r.from)) m = r.to;
  return m;
}

std::string text(Qso& q, const Src& s) {
  switch (s.kind) {
    case Kind::None: return {};
    case Kind::Cols: return q.cols(s.a, s.b);
    case Kind::Trimmed: return q.trimmed(s.a, s.b);
    case Kind::Value: return q[s.value];
    case Kind::TXExch: return q.run.txExch;
    case Kind::NameBox: return q.run.nameBox;
    case Kind::CN62: return q.run.cn62;
    case Kind::Report: return trim(q.run.report);
    case Kind::LYear: return q.run.lYear;
    case Kind::Slot: return q.slot(s.a);
    case Kind::Text: return s.text;
    case Kind::Fn: return s.fn(q);
  }
  return {};
}

std::string itemText(Qso& q, const Item& it) {
  std::string t = text(q, it.src);
  if (it.pattern) t = formatPattern(t, it.pattern);
  if (it.width > 0) t = padLeft(t, it.width);
  if (it.plus.kind != Kind::None) t += text(q, it.plus);
  return t;
}

void writeCommon(Qso& q, const std::string& mode) {
  writeQsoStart(q.out, q.w, q.freq, mode, q.date(), q.run.ownCall, q.run.contest);
}

void writeLine(Qso& q, const std::string& mode, const Items& items) {
  writeCommon(q, mode);
  for (const Item& it : items) {
    const std::string t = itemText(q, it);
    q.out.at(it.col > 0 ? it.col : static_cast<int>(q.out.current().size()) + 1, t);
  }
  q.out.end();
}

namespace {

// The bands whose texts contest 229's gigahertz table and contest 209's VHF
// table right-align in five; the Cabrillo band token takes their place.
constexpr std::string_view kGigahertz229 = "1296 2304 3456 5760 10368 24192 47000 MMW LASER";
constexpr std::string_view kVhf209 = "50 144 222 432 903 902 1296 2304 3456 5760 10368 24192 47000 LASER";

std::string bandKey(const std::string& band) { return iequals(band, "LASER") ? "LASER" : band; }

}  // namespace

std::string frequencyText(const std::string& band, const std::string& contest) {
  if (std::string khz = cabrilloHfKhz(band); !khz.empty()) return khz;
  const std::string token = cabrilloBandToken(bandKey(band));
  if (token.empty()) return band;
  if (contest == "229" && isWordOfList(bandKey(band), kGigahertz229)) return padLeft(token, 5);
  return token;
}

std::string vhfTableText(const std::string& band, const std::string& freq) {
  if (!isWordOfList(bandKey(band), kVhf209)) return freq;
  return padLeft(cabrilloBandToken(bandKey(band)), 5);
}

namespace {

// The layout of each contest list, tested in order.
struct LayoutRow {
  ContestSet contests;
  void (Writers::*layout)(Qso&);
};
const LayoutRow kLayouts[] = {
    {"01 254", &Writers::PrintFieldDay3},
    {"268 02 12 258 260", &Writers::PrintTwoEachWay3},
    {"04", &Writers::PrintSweepstakes3},
    {"267 202 212 223 239 251", &Writers::PrintSerialGroup3},
    {"208", &Writers::PrintNameExchange3},
    {"257", &Writers::PrintNameNumber3},
    {"147 107 106 209 213 219 226 245 160 269 271", &Writers::PrintVhfGroup3},
    {"178 200 210 220 221 236 270 118 252 253", &Writers::PrintRttyGroup3},
    {"211 112 214", &Writers::PrintZoneGroup3},
    {"78", &Writers::PrintMixedMode3},
    {"115", &Writers::PrintSentSection3},
    {"122", &Writers::PrintSchoolClub3},
    {"130", &Writers::PrintPreviousSerial3},
    {"139", &Writers::PrintSprintName3},
    {"259 171 222", &Writers::PrintMemberNumber3},
    {"144", &Writers::PrintLakesName3},
    {"123 255", &Writers::PrintTenTen3},
    {"229", &Writers::PrintMicrowave3},
    {"125", &Writers::PrintConstantPS3},
    {"231", &Writers::PrintConstantPS3},
    {"263", &Writers::PrintConstantPS3},
    {"129", &Writers::PrintSerialSection3},
    {"240 241 242 247 248 262 244", &Writers::PrintStateGroup3},
    {"215 232 216 101 102 103 227 228 108 109 146 173 217 246", &Writers::PrintQrpGroup3},
};

}  // namespace
}  // namespace cab3

void Writers::PrintCab3QSOs(Out& out, RunContext& ctx) {
  State& st = app.st;
  MainForm& m = app.main();
  cab3::Run run;
  run.contest = ctx.contest;
  run.ownCall = ctx.slashCall;
  run.dateOrder = st.StationSetup[22];
  run.century = left(st.LogLines[1], 2);
  // A title that ends with its year.
  if (ctx.contest == "245") run.century = left(trim(right(st.LogLines[1], 4)), 2);
  run.txExch = m.TXExch.text();
  run.txVisible = m.TXExch.visible();
  run.nameBox = m.NameBox.text();
  run.report = m.Report.text();
  run.lYear = m.LYear.text();
  run.cn112 = m.CN112.caption();
  run.cn62Visible = m.CN62.visible();
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string& line = st.LogLines[static_cast<std::size_t>(i)];
    // Boxes a layout may rewrite are read anew for each line.
    run.cn62 = m.CN62.text();
    run.nextSerial = m.NextSerial.caption();
    cab3::Qso q{*this, out, run, st, i, trim(left(line, 5)), {}, line};
    q.freq = cab3::frequencyText(q.band, ctx.contest);
    // The first "!" from column 40 on marks an entity prefix and is no part
    // of any field; the School Club Roundup keeps it.
    if (ctx.contest != "122" && q.w.size() >= 40)
      if (auto p = q.w.find('!', 39); p != std::string::npos) q.w[p] = ' ';
    for (const auto& r : cab3::kLayouts)
      if (r.contests.has(ctx.contest)) (this->*r.layout)(q);
  }
}

}  // namespace tov::writers
