// The pre-fill of the entry boxes from the earlier QSOs of the call being
// checked, and the exchange each earlier QSO shows in the worked list.
#include <functional>

#include "logger/checks/access.h"
#include "logger/core/contest_set.h"
#include "logger/checks/checks.h"
#include "logger/core/guard.h"
#include "logger/entry/entry.h"
#include "logger/exchange/exchange.h"
#include "logger/lookup/call_areas.h"
#include "platform/text.h"

namespace tov::checks {

using acc::cols;
using namespace tov::text;

namespace {

bool blank(const std::string& line, int from, int to) { return cols(line, from, to).empty(); }
std::string firstLastTwo(const std::string& s) { return left(s, 2) + right(s, 2); }

// The exchange an earlier QSO keeps in the worked list, first matching row.
struct ExchangeRow {
  ContestSet contests;
  std::string (*exchange)(const std::string& line);
};
const ExchangeRow kWorkedExchange[] = {
    {"141 147", [](const std::string& l) { return cols(l, 65, 70); }},
    {"133", [](const std::string& l) { return blank(l, 76, 80) ? cols(l, 58, 63) : cols(l, 76, 81); }},
    {"128 131 132 161", [](const std::string& l) { return blank(l, 76, 79) ? cols(l, 58, 63) : cols(l, 76, 79); }},
    {"164 179 181", [](const std::string& l) { return blank(l, 76, 80) ? cols(l, 58, 61) : cols(l, 76, 80); }},
    {"165 256", [](const std::string& l) { return blank(l, 76, 80) ? cols(l, 58, 63) : cols(l, 76, 80); }},
    {"124 233", [](const std::string& l) { return cols(l, 58, 61); }},
    {"136", [](const std::string& l) { return cols(l, 53, 56); }},
    {"144", [](const std::string& l) { return cols(l, 58, 64); }},
    {"145", [](const std::string& l) { return cols(l, 76, 84); }},
    {"215", [](const std::string& l) { return cols(l, 57, 64); }},
    {"227", [](const std::string& l) { return blank(l, 57, 63) ? cols(l, 58, 63) : cols(l, 57, 63); }},
    {"239", [](const std::string& l) { return firstLastTwo(cols(l, 58, 63)); }},
    {"255", [](const std::string& l) { return "10-10:" + cols(l, 65, 70); }},
};

// What a pre-fill row writes into.
struct Fill {
  App& app;
  MainForm& m;
  std::string& callPrefix;
  const std::string& line;
  int n;  // this earlier QSO's number, from 1

  std::string c(int from, int to) const { return cols(line, from, to); }
  bool blank(int from, int to) const { return c(from, to).empty(); }
  // Every box write runs the box's change handling; a write the box
  // refuses is skipped.
  static void set(plat::Control& box, const std::string& v) {
    guarded([&] { box.setText(v); });
  }
};

// The DX box from columns 58-61, and the call prefix from the box.
void dxBoxAsPrefix(Fill& f) {
  f.set(f.m.DXser, f.c(58, 61));
  f.callPrefix = f.m.DXser.text();
}
// The exchange from columns 76-80 where they hold one that does not begin
// with a digit.
void exchangeFromTail(Fill& f) {
  if (!f.blank(76, 80) && !std::isdigit(static_cast<unsigned char>(logline::col(f.line, 76, 1)[0])))
    f.set(f.m.Exchange, f.c(76, 80));
}
// The exchange from columns 58-61 where columns 76-80 are blank.
void exchangeWithoutTail(Fill& f) {
  if (f.blank(76, 80)) f.set(f.m.Exchange, f.c(58, 61));
}

struct FillRow {
  ContestSet contests;
  void (*fill)(Fill&);
};

// The per-contest rows, run in their order after the default CallPrefix.
const FillRow kPrefill[] = {
    {"01 109", [](Fill& f) { f.set(f.m.RXSer, f.c(52, 55)); }},
    {"09",
     [](Fill& f) {
       guarded([&] { f.m.Log.addItem(f.line); });
       f.set(f.m.Exchange, f.c(58, 61));
     }},
    {"14 87 176",
     [](Fill& f) {
       if (f.n <= 16) f.app.st.WorkFields[f.n] = f.c(58, 63);
     }},
    {"17 117 201", [](Fill& f) { f.set(f.m.RXSer, f.c(45, 56)); }},
    // The QRP contests whose points follow the station alone (QRP ARCI's:
    // member 5, a non-member 4 on another continent and 2 on the own one,
    // http://qrparci.org/contests/166-new-years-sprint; the Michigan QRP
    // Club's: member 5, W/VE 2, DX 4, https://www.miqrp.net/contest): a
    // station worked again on another band or in the other mode scores as
    // before, the look-up that gives the points running only for a call not
    // yet worked.
    {"100 101 102 103 108 146", [](Fill& f) { f.set(f.m.Points, f.c(73, 75)); }},
    {"19",
     [](Fill& f) {
       f.set(f.m.DXser, f.c(52, 75));
       f.callPrefix = f.c(48, 50);
     }},
    {"34",
     [](Fill& f) {
       f.callPrefix = f.c(58, 64);
       if (mid(f.callPrefix, 3, 1) == "/") f.callPrefix = trim(right(f.callPrefix, 4));
     }},
    {"43",
     [](Fill& f) {
       if (startsWith(f.m.CallSign.text(), "LZ")) f.set(f.m.Points, "10");
     }},
    {"47",
     [](Fill& f) {
       const std::string& own = f.app.st.StationSetup[15];
       if (own == "PA" || own == "PA!") {
         f.callPrefix = f.c(76, 77);
         f.set(f.m.Exchange, f.callPrefix);
         f.set(f.m.DXser, f.c(58, 61));
       } else {
         f.callPrefix = f.c(58, 59);
         f.set(f.m.Exchange, f.callPrefix);
       }
     }},
    {"54 243 250", [](Fill& f) { f.set(f.m.Exchange, f.c(58, 61)); }},
    {"71 88", [](Fill& f) { f.set(f.m.Points, "    "); }},
    {"94 95 113 119 120 158 184", dxBoxAsPrefix},
    {"105 139", [](Fill& f) { f.set(f.m.DXser, f.c(58, 61)); }},
    {"114 115 129 150",
     [](Fill& f) {
       if (!f.blank(81, 81) || startsWith(logline::col(f.line, 27, 12), "ON")) f.set(f.m.DXser, f.c(58, 61));
     }},
    {"118",
     [](Fill& f) {
       dxBoxAsPrefix(f);
       f.set(f.m.RXSer, f.c(45, 54));
     }},
    {"121",
     [](Fill& f) {
       dxBoxAsPrefix(f);
       f.set(f.m.Exchange, f.c(47, 56));
     }},
    {"124",
     [](Fill& f) {
       f.set(f.m.Exchange, f.c(58, 61));
       f.set(f.m.RXSer, f.c(43, 53));
     }},
    // The report of an earlier QSO in a mode of the same report (599 for CW
    // and the digital modes, 59 for phone): a station worked again in the
    // other mode keeps the report the entry line gives that mode.
    {"127",
     [](Fill& f) {
       if (entry::defaultReport(f.c(7, 9)) == entry::defaultReport(f.m.Mode.text())) f.set(f.m.RXSer, f.c(40, 42));
     }},
    {"131",
     [](Fill& f) {
       f.set(f.m.DXser, f.c(58, 63));
       f.callPrefix = f.m.DXser.text();
     }},
    {"136",
     [](Fill& f) {
       if (f.m.DXser.text() == "UR") f.set(f.m.Exchange, f.c(53, 56));
     }},
    {"141 147",
     [](Fill& f) {
       f.set(f.m.DXser, f.c(65, 70));
       // The locator handling of the box's Enter key, without its save: the
       // check must not start a save (and a second check) from its scan.
       int key = 13;
       guarded([&] { f.app.mod<exchange::Exchange>().DXSerLocatorNoSave(key); });
     }},
    {"144",
     [](Fill& f) {
       const std::string s = f.c(58, 64);
       const size_t dash = s.size() > 3 ? s.find('-', 3) : std::string::npos;
       const int p = dash == std::string::npos ? 0 : static_cast<int>(dash) + 1;
       if (p > 0) f.set(f.m.DXser, logline::col(f.line, 58, p - 1));
       f.set(f.m.Exchange, logline::col(f.line, 58 + p, 2));
       f.set(f.m.RXSer, f.c(45, 56));
     }},
    {"160",
     [](Fill& f) {
       f.set(f.m.Exchange, f.c(58, 61));
       f.set(f.m.RXSer, f.c(44, 54));
     }},
    {"161", [](Fill& f) { f.callPrefix = f.c(76, 77); }},
    {"164 179", exchangeWithoutTail},
    {"165 169", exchangeFromTail},
    {"167",
     [](Fill& f) {
       exchangeFromTail(f);
       exchangeWithoutTail(f);
     }},
    {"181",
     [](Fill& f) {
       if (!f.blank(76, 80)) return;
       f.set(f.m.Exchange, f.c(40, 51));
       f.set(f.m.DXser, f.c(56, 57));
     }},
    {"207", [](Fill& f) { f.set(f.m.RXSer, f.c(45, 54)); }},
    {"215", [](Fill& f) { f.callPrefix = f.c(57, 64); }},
    {"222",
     [](Fill& f) {
       f.set(f.m.Exchange, f.c(58, 61));
       f.set(f.m.RXSer, f.c(45, 54));
     }},
    {"227",
     [](Fill& f) {
       if (!f.blank(57, 63)) f.callPrefix = f.c(57, 63);
     }},
    {"233",
     [](Fill& f) {
       f.set(f.m.Exchange, f.c(45, 54));
       f.set(f.m.RXSer, f.c(58, 61));
     }},
    {"234",
     [](Fill& f) {
       f.set(f.m.Exchange, f.c(45, 54));
       f.set(f.m.Exchange, f.c(58, 63));
     }},
    {"239", [](Fill& f) { f.set(f.m.Exchange, firstLastTwo(f.c(58, 63))); }},
    {"245",
     [](Fill& f) {
       if (f.blank(76, 80)) f.set(f.m.DXser, f.c(58, 63));
       f.set(f.m.Exchange, "");
     }},
    {"255",
     [](Fill& f) {
       f.set(f.m.RXSer, f.c(40, 49));
       f.set(f.m.Grid, f.c(65, 70));
     }},
    {"258", [](Fill& f) { f.set(f.m.Exchange, f.c(76, 77)); }},
    {"263",
     [](Fill& f) {
       f.set(f.m.Exchange, f.c(45, 54));
       f.set(f.m.RXSer, f.c(43, 52));
       f.set(f.m.Exchange, f.c(55, 58));
     }},
    {"265",
     [](Fill& f) {
       f.set(f.m.RXSer, f.c(45, 54));
       f.set(f.m.Exchange, f.c(58, 61));
     }},
    {"266",
     [](Fill& f) {
       f.set(f.m.DXser, f.c(58, 63));
       f.set(f.m.RXSer, f.c(55, 56));
       f.set(f.m.Exchange, f.c(43, 52));
     }},
    {"271",
     [](Fill& f) {
       f.set(f.m.DXser, f.c(73, 77));
       f.set(f.m.Points, f.c(73, 77));
     }},
};

// Contests whose CallPrefix the default (columns 58-63) does not set.
constexpr ContestSet kNoDefaultPrefix =
    "09 14 87 105 114 115 124 129 139 144 145 164 165 167 169 176 179 181 182 211 214 221 222 230 239 245 256 258 "
    "264 265 266 34 47 94 95 113 118 119 120 121 131 158 161 184 215 227";

// Contests whose Exchange the fill after the scan leaves alone. In the
// 6-digit locator contests (147) the Exchange box takes the serial, new on
// every band ("RS(T), serial and 6-character locator"): the earlier QSO's
// serial is never the one sent now; its locator fills the locator box.
constexpr ContestSet kNoExchangeFill =
    "14 41 47 53 54 58 66 67 86 89 93 94 95 112 113 118 119 120 121 124 128 131 136 145 147 158 169 176 179 181 "
    "184 198 222 228 233 235 239 240 243 250 258 265";

}  // namespace

std::string Checks::earlierExchange(const std::string& line) const {
  const std::string& cn = acc::contest(app);
  for (const auto& r : kWorkedExchange)
    if (r.contests.has(cn)) return r.exchange(line);
  return cols(line, 58, 63);
}

void Checks::prefillFrom(const std::string& line) {
  const std::string& cn = acc::contest(app);
  Fill f{app, acc::boxes(app), acc::callPrefix(app), line, acc::callState(app).MatchCount};
  if (!kNoDefaultPrefix.has(cn)) f.callPrefix = f.c(58, 63);
  for (const auto& r : kPrefill) {
    if (!r.contests.has(cn)) continue;
    guarded([&] { r.fill(f); });
    break;
  }
}

void Checks::fillAfterScan() {
  const std::string& cn = acc::contest(app);
  MainForm& m = acc::boxes(app);
  const std::string& prefix = acc::callPrefix(app);
  if (prefix.empty()) return;
  if (cn == "86") Fill::set(m.DXser, prefix);
  // Where a contest counts call areas, columns 58-63 hold the multiplier
  // the look-up gave (a call area or a country), not what the station sent:
  // the Exchange box stays free for the serial the operator types, and the
  // look-up fills the multiplier box again on every band.
  if (lookup::callAreaRow(cn)) return;
  if (!kNoExchangeFill.has(cn)) Fill::set(m.Exchange, prefix);
}

}  // namespace tov::checks
