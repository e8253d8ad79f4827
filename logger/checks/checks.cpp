#include "logger/checks/checks.h"

#include <algorithm>

#include "logger/checks/access.h"
#include "logger/checks/dupe_rules.h"
#include "logger/core/contest_set.h"
#include "logger/core/guard.h"
#include "logger/scoring/helvetia.h"
#include "logger/scoring/scoring.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::checks {

using namespace tov::text;

namespace {

// The numeric value of a contest number, -1 when it is not all digits.
int contestValue(const std::string& cn) {
  if (cn.empty() || cn.size() > 4 || !std::all_of(cn.begin(), cn.end(), [](unsigned char c) { return std::isdigit(c); }))
    return -1;
  return std::stoi(cn);
}

enum class Rule { CallOnly, BandModeCall, BandNameCall, Never, BandCall };

// The dupe rules by contest, first matching row wins; a contest in no row
// compares band and call.
struct RuleRow {
  ContestSet contests;
  int rangeFrom, rangeTo;  // numeric ranges, both ends included (0 0: none)
  Rule rule;
};
constexpr RuleRow kDupeRules[] = {
    {kOncePerBandAndModeByRules, 0, 0, Rule::BandModeCall},
    {"04 227", 0, 0, Rule::CallOnly},
    // A station once per band and mode: the DARC 10m Contest
    // (https://darc.de/en/der-club/referate/conteste/darc-10m-contest/rules),
    // CQ-M (https://cqm.srr.ru/?p=4828, 3.3), UN DX
    // (http://www.on4ya.be/?page_id=23677&view=topic&id=88&part=1, 5.3).
    {"92 198 248", 0, 0, Rule::BandModeCall},
    // The 10m NRAU Activity Contest: an hour each of CW, SSB, FM and the
    // digital modes, every hour its own category in the one log, "Only 1 QSO
    // per contacted station" among the digital modes
    // (https://nrau.net/nrau-contests/nrau-10m-contest-rules).
    {"226", 0, 0, Rule::BandModeCall},
    {"01 02 06 13 18 40 42 43 47 64 65 66 67 68 73 75 76 82 86 90 94 95 96 97 111 113 116 122 124 126 127 128 "
     "131 132 133 136 144 145 149 151 158 168 174 178 179 183 184 186 188 195 201 203 204 206 218 229 233 234 "
     "235 236 239 240 243 244 247 250 254 255 258 261 262 266 270",
     21, 39, Rule::BandModeCall},
    {"", 48, 62, Rule::BandModeCall},
    {"181", 0, 0, Rule::BandNameCall},
    {"19", 0, 0, Rule::Never},
};

Rule dupeRule(const std::string& cn) {
  const int v = contestValue(cn);
  for (const auto& r : kDupeRules) {
    if (r.contests.has(cn) || (r.rangeTo > 0 && v >= r.rangeFrom && v <= r.rangeTo)) return r.rule;
  }
  return Rule::BandCall;
}

// Modes a contest's rules count as one for dupes, by contest: Holyland's
// RTTY, PSK31 and FT8 are one digital mode
// (https://qrznow.com/holyland-contest/); so are the digital modes of the
// Montana QSO Party (a station at most once a band in CW, digital and SSB:
// http://www.darc.de/der-club/referate/conteste/darc-contestkalender/regeln/qso-party-montana/)
// and of the Iowa QSO Party (phone, CW and digital: http://w0yl.com/IAQP);
// the New England QSO Party counts a digital QSO as CW, a station once in
// CW or digital and once in phone on a band (https://neqp.org/faq, 2024);
// Field Day counts a station once per band in each of phone, CW and
// digital, every digital mode being one and every voice mode one (the
// ARRL's rules, as https://caarc.ca/news/counting-your-qso-score quotes
// those of 2020); so are all digital modes but CW in the Tennessee QSO
// Party (https://tnqp.org/rules/), the Hawaii QSO Party
// (https://www.hawaiiqsoparty.org/rules-page/), the School Club Roundup (a
// station on each of CW, voice and digital,
// http://www.arrl.org/news/view/next-school-club-roundup-set-for-october-21-25)
// and the Oklahoma QSO Party (http://okdxa.org/web/html/rules10.htm); the
// New Jersey QSO Party takes a station "on CW, Digital and Phone on each
// band" (https://sites.google.com/view/bcrc-k2td/nj-qp/rules); the 10m
// NRAU Activity Contest's digital hour takes a station once, whatever the
// digital mode (https://nrau.net/nrau-contests/nrau-10m-contest-rules). The
// Minnesota QSO Party counts a digital QSO as CW, a station "once on phone
// and once on CW" a band (the sponsor's 2008 rules,
// https://powershow.com/view/df553-YjY3M/The_Minnesota_powerpoint_ppt_presentation:
// "Digital modes count as CW"), and so does the Illinois QSO Party (the
// ILQP committee, http://mailman.qth.net/pipermail/ilqso/2003-October/000568.html:
// "RTTY, PSK and other digital modes count as CW").
struct ModeGroupRow {
  ContestSet contests;
  const char* modes;
  const char* group;
};
constexpr ModeGroupRow kDupeModeGroups[] = {
    {"50 28 55 95 122 149 235 250 226", "RTY PSK P31 P63 DIG HS", "DIG"},
    {"126 29 37", "RTY PSK P31 P63 DIG HS", "CW"},
    {"01", "RTY PSK P31 P63 DIG DI HS", "DIG"},
    {"01", "PH SSB AM FM", "PH"},
};

// The name of a contest-181 line: column 76 to the last but one column.
std::string lineName(const std::string& line) {
  if (line.size() < 76) return "";
  return ucase(trim(line.substr(75, line.size() - 76)));
}

}  // namespace

std::string dupeMode(const std::string& cn, const std::string& mode) {
  for (const auto& g : kDupeModeGroups)
    if (g.contests.has(cn) && isWordOf(mode, g.modes)) return g.group;
  return mode;
}

namespace {

struct RuleInput {
  const std::string& cn;
  const std::string& call;
  const std::string& band;
  const std::string& mode;
  std::string name;  // upper case
};

bool meetsRule(Rule rule, const std::string& line, const RuleInput& in) {
  if (rule == Rule::Never) return false;
  if (logline::call(line) != in.call) return false;
  switch (rule) {
    case Rule::CallOnly: return true;
    case Rule::BandModeCall:
      return logline::band(line) == in.band && dupeMode(in.cn, logline::mode(line)) == dupeMode(in.cn, in.mode);
    case Rule::BandNameCall: return logline::band(line) == in.band && lineName(line) == in.name;
    default: return logline::band(line) == in.band;
  }
}

// The contests whose QSO points follow the band alone (JIDX: 160 m 4, 80 m
// and 10 m 2, 40-15 m 1).
constexpr ContestSet kBandPointsAtTheCall = "157";

constexpr const char* CRLF = "\r\n";
constexpr int kExclamationOk = 48;

}  // namespace

bool Checks::Busy() const { return acc::busyOwner(app).Busy; }

void Checks::CheckDupeQSO() {
  lookup::Lookup::BusyGuard guard(acc::busyOwner(app));
  if (!guard) return;  // started from a pending event of a running check, look-up or save
  MainForm& m = acc::boxes(app);
  CallState& cs = acc::callState(app);
  const std::string& cn = acc::contest(app);
  const State& st = app.st;

  // Reset.
  cs.DupeNotice = 0;
  acc::callPrefix(app).clear();
  cs.MatchCount = 0;
  cs.CheckFlag = 0;
  cs.CancelledAtNotice = false;
  EarlierQSOs.clear();
  LastDupe = {};
  guarded([&] { m.Worked.setFontSize(8); });

  // Points presets.
  if (cn == "68") {
    guarded([&] {
      const auto& bonus = app.mod<lookup::Lookup>().settings().bonusStations68;
      if (std::find(bonus.begin(), bonus.end(), m.CallSign.text()) != bonus.end()) m.Points.setText("10");
    });
  }
  if (cn == "71") guarded([&] { m.Points.setText("100 "); });
  // Points by band only: the band's points for this QSO, whichever way the
  // band box was set before it (a band chosen before the first QSO of a new
  // log leaves the set-up's points standing).
  if (kBandPointsAtTheCall.has(cn)) guarded([&] { app.mod<scoring::Scoring>().QSOPoints(); });
  // A Swiss station is 10 points in the Helvetia Contest whoever works it;
  // outside Switzerland no look-up scores it, so the call gives them here.
  if (cn == "41" && scoring::isSwissCall(m.CallSign.text())) guarded([&] { m.Points.setText("10"); });

  // Scan.
  const std::string call = m.CallSign.text();
  const std::string band = m.Band.text();
  const std::string mode = m.Mode.text();
  const Rule rule = dupeRule(cn);
  const RuleInput in{cn, call, band, mode, rule == Rule::BandNameCall ? ucase(m.NameBox.text()) : std::string()};
  const bool is09 = cn == "09", is19 = cn == "19", blankPoints = cn == "71" || cn == "88";
  const int last = std::min(st.LastLogLine, kMaxLogLines);
  for (int i = 3; i <= last; ++i) {
    const std::string& line = st.LogLines[i];
    if (rtrim(logline::col(line, logline::CallCol, logline::CallLen)) == call) {
      if (is09 && cs.MatchCount == 0) {
        guarded([&] { m.Log.clear(); });
        guarded([&] { m.ShowLog.setBackColor(plat::colour::lightGreen); });
      }
      if (blankPoints) guarded([&] { m.Points.setText("    "); });
      ++cs.MatchCount;
      if (cs.MatchCount <= kMaxEarlier)
        EarlierQSOs.push_back({logline::band(line), rtrim(logline::col(line, logline::ModeCol, logline::ModeLen)),
                               earlierExchange(line)});
      prefillFrom(line);
      if (is19) continue;
    }
    if (!meetsRule(rule, line, in)) continue;
    cs.CheckFlag = 1;
    LastDupe = {rtrim(logline::col(line, logline::BandCol, logline::BandLen)),
                rtrim(logline::col(line, logline::ModeCol, logline::ModeLen)), logline::time(line),
                logline::date(line), i};
  }

  if (is09) return;
  cs.CallChecked = 1;
  if (cn != "230" && cs.MatchCount > 0) {
    guarded([&] { showWorkedList(); });
    guarded([&] { fillAfterScan(); });
  }
  guarded([&] { showNotice(); });
}

void Checks::showWorkedList() {
  MainForm& m = acc::boxes(app);
  CallState& cs = acc::callState(app);
  const std::string& cn = acc::contest(app);
  guarded([&] { m.Worked2.setVisible(false); });
  guarded([&] { m.Worked.setTop(1200); });
  guarded([&] { m.Worked.setHeight(1815); });
  guarded([&] { m.Worked.setVisible(true); });
  guarded([&] { m.Worked.clear(); });
  // Pending events run here; a save or call check they start finds the
  // busy guard taken and is ignored.
  app.p.doEvents();
  const std::string call = m.CallSign.text();
  guarded([&] { m.Worked.addItem(call); });
  guarded([&] { m.Worked.addItem("worked on: exch:"); });
  if (cs.MatchCount <= 6) guarded([&] { m.Worked.addItem(""); });

  const int n = std::min(cs.MatchCount, kMaxEarlier);
  const bool workFields = ContestSet("14 87 176").has(cn), gridContest = ContestSet("07 148").has(cn);
  for (int k = 1; k <= n && k <= static_cast<int>(EarlierQSOs.size()); ++k) {
    const EarlierQSO& e = EarlierQSOs[k - 1];
    guarded([&] {
      if (workFields) {
        if (k > 16) return;
        if (cn == "176" && e.band.empty()) return;
        m.Worked.addItem(e.band + "  " + e.mode + "   " + app.st.WorkFields[k]);
      } else if (gridContest) {
        if (e.band == m.Band.text()) m.Points.setText("    ");
        if (e.band.empty()) return;
        m.Worked.addItem(e.band + "  " + e.mode + "  " + acc::callPrefix(app));
      } else {
        if (e.band.empty()) return;
        m.Worked.addItem(e.band + "  " + e.mode + "   " + e.exchange);
      }
    });
  }
}

void Checks::SelectLastDupeRow() {
  MainForm& m = acc::boxes(app);
  // The QSOs are the list's last rows: a new log may hold the contest's
  // hint rows above them.
  const int qsos = app.st.LastLogLine - 2;
  const int above = std::max(0, m.Log.listCount() - qsos);
  const int row = LastDupe.index - 3 + above;
  if (LastDupe.index >= 3 && row < m.Log.listCount()) guarded([&] { m.Log.setListIndex(row); });
}

namespace {

// What a notice row needs of the check that ran.
struct NoticeCtx {
  App& app;
  Checks& ck;
  MainForm& m;
  CallState& cs;
  const std::string& cn;
  std::string call;
  bool noShow;

  std::string workedOnLine() const { return call + " - worked on " + ck.LastDupe.band + " MHz on " + ck.LastDupe.date; }
  std::string dupeLine() const {
    const std::string& b = ck.LastDupe.band;
    return call + " Dupe - " + b + (endsWith(b, "m") ? " " : " MHz ") + ck.LastDupe.mode + " at " +
           ck.LastDupe.time + " on " + ck.LastDupe.date;
  }
  std::string dupeOnTitle() const { return " Dupe on " + ck.LastDupe.band + " MHz !"; }
  void box(const std::string& text, const std::string& title) const { app.msgBox(text, kExclamationOk, title); }
  // A notice whose text offers Esc to cancel the dupe: Esc answering it
  // refuses the QSO at once, as the general notice does, instead of leaving
  // the dupe on the entry line for the next keys to complete and save.
  void boxEscCancels(const std::string& text, const std::string& title) const {
    if (app.msgBox(text, kExclamationOk | plat::mb::EscapeCancels, title) != plat::mb::Cancel) return;
    cs.CheckFlag = 1;
    cs.CancelledAtNotice = true;
    cs.LastCall = call;
  }
  void beepAndSelect() const {
    app.beep();
    ck.SelectLastDupeRow();
  }
};

struct NoticeRow {
  const char* name;
  bool (*applies)(const NoticeCtx&);
  void (*show)(NoticeCtx&);
};

const std::string kHit = "Hit <Enter> or <Space>. ";

// The dupe notices, first matching row wins; each needs a dupe.
const NoticeRow kNotices[] = {
    {"rover", [](const NoticeCtx& c) { return endsWith(c.call, "/R") || c.cn == "147"; },
     [](NoticeCtx& c) {
       c.cs.CheckFlag = 0;
       c.boxEscCancels(std::string("Hit <Enter> or <Space>. To log a rover in another grid, <Tab> to the") + CRLF +
                           "exchange and change it, otherwise hit <Esc> to cancel.",
                       " Dupe notice - Rover.");
     }},
    {"mobile or changed exchange",
     [](const NoticeCtx& c) { return endsWith(c.call, "/M") || ContestSet("127 130 139 160 243 250").has(c.cn); },
     [](NoticeCtx& c) {
       c.cs.CheckFlag = 0;
       c.boxEscCancels(std::string("Hit <Enter> or <Space>. If the rules allow it, change") + CRLF +
                           "the exchange and log it, otherwise hit <Esc> to cancel.",
                       " Dupe notice.");
     }},
    {"repeat left to the operator", [](const NoticeCtx& c) { return ContestSet("128 145 192").has(c.cn); },
     [](NoticeCtx& c) {
       std::string t = kHit;
       if (c.cn == "192") t += std::string(CRLF) + "Did 30min. pass since last QSO?";
       c.cs.CheckFlag = 0;
       c.boxEscCancels(t + CRLF + "Log it if you want, otherwise <Esc> to cancel.", " Dupe notice.");
     }},
    {"repeat after ten minutes", [](const NoticeCtx& c) { return c.cn == "228"; },
     [](NoticeCtx& c) {
       c.cs.CheckFlag = 0;
       c.boxEscCancels(
           kHit + CRLF + "Did 10min. pass since last QSO?" + CRLF + "Log it if you want, otherwise <Esc> to cancel.",
           " Dupe notice.");
     }},
    {"monthly repeat", [](const NoticeCtx& c) { return c.cn == "71"; },
     [](NoticeCtx& c) {
       c.beepAndSelect();
       c.box(c.workedOnLine() + CRLF + CRLF + "If this is another month, you may work " + c.call + CRLF + "again if you or " +
                 c.call + " have moved >=10Mi." + CRLF + CRLF + "Check the LOG for other QSOs with " + c.call + "." +
                 CRLF + "If this QSO is legal, go ahead and log it...",
             c.dupeOnTitle());
       c.cs.DupeNotice = 1;
     }},
    {"daily or moved repeat", [](const NoticeCtx& c) { return c.cn == "88"; },
     [](NoticeCtx& c) {
       c.beepAndSelect();
       c.box(c.workedOnLine() + CRLF + CRLF + "If this is another day (>3hrs), or if " + c.call + " has" + CRLF +
                 "moved grids, you may work the station again." + CRLF + CRLF + "Check the LOG for other QSOs with " +
                 c.call + "." + CRLF + "If this QSO is legal, go ahead and log it...",
             c.dupeOnTitle());
       c.cs.CheckFlag = 0;
       c.cs.DupeNotice = 1;
     }},
    {"county-line group",
     [](const NoticeCtx& c) {
       return ContestSet("06 18 22 23 25 26 28 29 30 33 34 37 38 40 42 47 49 56 59 60 65 68 73 75 76 95 96 113 116 149 "
                     "174 178 195 201 203 204 206 218 229 244 247 254 255 258 261 262 266").has(c.cn);
     },
     [](NoticeCtx& c) {
       c.beepAndSelect();
       c.cs.CheckFlag = 0;
       c.cs.DupeNotice = 206;
       if (c.noShow) return c.box(c.call, "Dupe");
       std::string t = c.dupeLine() + CRLF + CRLF + "     Dupe QSO. Hit <Enter> or <Space>.";
       if (c.cn == "18")
         t += std::string(CRLF) + CRLF + "Then work the station if in a different" + CRLF + "    or on county-line etc.";
       else
         t += std::string(CRLF) + CRLF + "          Then <Esc> to cancel.";
       if (c.cn == "18")
         c.box(t, " Duplicate QSO");
       else
         c.boxEscCancels(t, " Duplicate QSO");
     }},
    {"grid repeat", [](const NoticeCtx& c) { return ContestSet("07 148").has(c.cn); },
     [](NoticeCtx& c) {
       c.beepAndSelect();
       c.box(c.workedOnLine() + CRLF + CRLF + "If this is a different grid, you may work " + c.call + CRLF +
                 "again. Check the LOG for other QSOs with " + c.call + "." + CRLF +
                 "If this QSO is legal, go ahead and log it.",
             c.dupeOnTitle());
       c.cs.CheckFlag = 0;
       c.cs.DupeNotice = 1;
     }},
    {"general", [](const NoticeCtx&) { return true; },
     [](NoticeCtx& c) {
       c.beepAndSelect();
       if (c.noShow) {
         c.box(c.call, "Dupe");
       } else {
         c.box(c.dupeLine(), " Duplicate QSO");
         if (c.cn == "271") {
           guarded([&] { c.m.DXser.setText(""); });
           guarded([&] { c.m.Points.setText(""); });
         }
       }
       c.cs.DupeNotice = 1;
       if (ContestSet("241 242").has(c.cn)) {
         guarded([&] { c.m.Exchange.setText(""); });
         c.cs.CheckFlag = 0;
       } else {
         c.cs.LastCall = c.call;
       }
     }},
};

}  // namespace

void Checks::showNotice() {
  CallState& cs = acc::callState(app);
  if (cs.CheckFlag != 1) return;
  MainForm& m = acc::boxes(app);
  NoticeCtx c{app, *this, m, cs, acc::contest(app), m.CallSign.text(), app.st.ControlOptions[23] == "NoShow"};
  for (const NoticeRow& r : kNotices) {
    if (!r.applies(c)) continue;
    r.show(c);
    return;
  }
}

}  // namespace tov::checks
