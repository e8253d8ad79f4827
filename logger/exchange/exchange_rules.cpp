// The received-exchange box: its key handling and the per-contest rules.
//
// The handler runs fixed steps (empty-box acceptance, key filter, upper case
// and trimming, early routes, rule groups A to E with the empty check and the
// 12-character cut between them) and ends in the exit stage, which moves the
// focus to the next box or saves. The rules are ordered rows {contest set,
// rule}; each rule continues, ends the handler or goes to the exit stage.
#include <span>
#include <stdexcept>

#include "logger/checks/newmult_rules.h"
#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/core/state.h"
#include "logger/entry/entry.h"
#include "logger/exchange/exchange.h"
#include "logger/exchange/exchange_rules.h"
#include "logger/scoring/helvetia.h"
#include "logger/exchange/normalisers.h"
#include "logger/lists/lists.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/save/save.h"
#include "logger/scoring/scoring.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::exchange {

using namespace tov::text;

namespace {

// How a rule ends: the next rule runs, the handler returns, the exit stage
// decides, or the QSO is saved at once and the handler returns.
enum class Flow { Continue, End, Exit, SaveNow };

constexpr const char* kSlashPrompt = "Use a / to separate the serial # and category...";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// What a rule works on: the main window's boxes and the shared state.
struct RuleCtx {
  App& app;
  Exchange& x;
  MainForm& m;
  const std::string cn;

  std::string t() const { return m.Exchange.text(); }
  long len() const { return static_cast<long>(m.Exchange.text().size()); }
  void setT(const std::string& s) { m.Exchange.setText(s); }
  void points(const std::string& p) { m.Points.setText(p); }
  std::string call() const { return m.CallSign.text(); }
  std::string own(int slot) const { return app.st.StationSetup[slot]; }
  std::string& mark() { return app.st.lookupMark(); }
  lookup::Lookup& lk() { return app.mod<lookup::Lookup>(); }
  // A station the look-up of its call places outside the US and Canada. Its
  // box holds its country, its serial or "DX", never a state, province or
  // section spelling, even where the earlier QSO's exchange was recalled
  // into the box and no look-up ran for the mark (a call the table does not
  // place, or no call yet, keeps the spelling rows).
  bool dxStation() {
    const std::string worked = ucase(trim(call()));
    if (worked.empty()) return false;
    const std::string entity = lk().EntityOfCall(worked);
    return !entity.empty() && !lookup::isUsOrCanadaEntity(entity);
  }
  void focusBox() { entry::focusIfCan(m.Exchange); }
  // Enter or Space refused: the box keeps its text and the focus, and the
  // Last QSO line says at once what the box wants.
  Flow refuse(const std::string& why) {
    entry::sayRefused(app, why);
    focusBox();
    return Flow::End;
  }
  void countyList(const std::string& state) {
    app.mod<lists::Lists>().SetCountyState(state);
    m.PACoun.setCaption(state + " Co`s");
    m.PACoun_Click();
  }
  // The serial and the mult split at the last digit from the end back to the
  // second character; after the first character when there is none.
  void splitAtLastDigit() {
    const std::string s = t();
    std::size_t cut = 1;
    for (std::size_t i = s.size(); i >= 2; --i)
      if (isDigit(s[i - 1])) {
        cut = i;
        break;
      }
    m.DXser.setText(s.substr(0, cut));
    setT(s.substr(cut));
  }
  // The "-" before the last three characters of a reference without one.
  static std::string dashed(const std::string& s) {
    if (s.size() > 3 && inStr(s, "-", 2) == 0) return s.substr(0, s.size() - 3) + "-" + s.substr(s.size() - 3);
    return s;
  }
  // FN20JK becomes FN20jk.
  static std::string locatorForm(const std::string& s) {
    return s.size() == 6 ? ucase(s.substr(0, 4)) + lcase(s.substr(4)) : s;
  }
  // The received category after the first "/" at the second character or
  // later; false (with the message) without one.
  bool category(std::string& received) {
    const std::string s = t();
    const long at = inStr(s, "/", 2);
    if (at == 0) {
      app.msgBox(kSlashPrompt);
      return false;
    }
    received = mid(s, at + 1);
    return true;
  }
};

namespace {

using RuleFn = Flow (*)(RuleCtx&);
struct Rule {
  ContestSet contests;
  const char* name;
  RuleFn run;
};

Flow runRules(std::span<const Rule> rules, RuleCtx& c) {
  for (const Rule& r : rules) {
    if (!r.contests.has(c.cn)) continue;
    const Flow f = r.run(c);
    if (f != Flow::Continue) return f;
  }
  return Flow::Continue;
}

// ---- group A: contest 236's special-event and member points ----------------

Flow specialAndMemberPoints(RuleCtx& c) {
  c.points("1");
  const std::string& special = c.lk().settings().specialStation236;
  if (!special.empty() && c.call() == special) {
    c.points("5");
    c.setT("-");
  } else if (startsWith(c.t(), "M")) {
    c.points("2");
  } else if (c.t().empty()) {
    const int answer = c.app.msgBox("Is this QSO with Special Events station ?",
                                    plat::mb::YesNo | plat::mb::DefaultButton2, " SES or HQ station ?");
    if (answer != plat::mb::Yes) return Flow::End;
    c.setT("-");
    c.points("3");
  }
  return Flow::Continue;
}

constexpr Rule kGroupA[] = {
    {"236", "special-event and member points", specialAndMemberPoints},
};

// ---- group B: contest 54's county names -------------------------------------

Flow nhCountyAbbrev(RuleCtx& c) {
  if (c.m.DXBox.ticked()) return Flow::Continue;
  std::string s = c.t();
  AbbrevNHCounty(s);
  if (s != c.t()) c.setT(s);
  return Flow::Continue;
}

constexpr Rule kGroupB[] = {
    {"54", "county name to its three letters", nhCountyAbbrev},
};

// ---- group C: format checks and early look-ups -----------------------------

Flow fhNumberFormat(RuleCtx& c) {
  if (startsWith(c.t(), "FH") && c.len() < 6) {
    c.app.msgBox("Use the FH0001 format...");
    return Flow::End;
  }
  return Flow::Continue;
}

Flow epcNumberFormat(RuleCtx& c) {
  if (!startsWith(c.t(), "EPC")) return Flow::Continue;
  c.points("5");
  if (c.len() < 6) {
    c.app.msgBox("Use the 8-character format EPC00001", plat::mb::Exclamation, "Maintain EPC##### format...");
    return Flow::End;
  }
  return Flow::Continue;
}

Flow refuseSlash(RuleCtx& c) {
  const std::string s = c.t();
  const auto at = s.find('/');
  if (at == std::string::npos) return Flow::Continue;
  const std::string corrected = s.substr(0, at) + s.substr(at + 1);
  c.setT(corrected);
  c.app.msgBox("Do not use the slash! Enter the number \r\nand mult as one entry - " + corrected,
               plat::mb::Exclamation, " No slash...");
  return Flow::End;
}

Flow entityLookup(RuleCtx& c) {
  c.lk().GetDXPrefix();
  return Flow::Continue;
}

Flow trcMemberPoints(RuleCtx& c) {
  c.points("1");
  if (c.t() == "TRC") {
    c.lk().GetDXPrefix();
    if (c.m.TXExch.text() != "TRC") c.points("10");
  }
  return Flow::Continue;
}

constexpr Rule kGroupC[] = {
    {"216", "FH number format", fhNumberFormat},
    {"215", "EPC number format and points", epcNumberFormat},
    {"41 44 112 159 202", "no slash between number and mult", refuseSlash},
    {"210", "entity look-up", entityLookup},
    {"254", "TRC member points", trcMemberPoints},
};

// ---- group D: the county hunters ---------------------------------------------

// What the county box wants, said on the Last QSO line when Enter or Space
// is refused: each contest's county code as its county list writes it.
constexpr const char* kCountyCode175 = "The county is its abbreviation and state, five characters !! ALBNY";
constexpr const char* kCountyCode62 = "The county is the state and its abbreviation, five or six characters !! NYALB";

// A county of the wrong length keeps the box and the focus. A state typed
// alone has just listed its counties, and the Last QSO line counts them:
// that stays, as the state is how the operator looks a county up.
Flow refuseCounty(RuleCtx& c, const char* why) {
  if (c.len() == 2) {
    c.focusBox();
    return Flow::End;
  }
  return c.refuse(why);
}

Flow countyHunter175(RuleCtx& c) {
  c.m.PACoun.setCaption("US Co`s");
  const bool haveCall = !c.call().empty();
  if (c.t() == "DX" && haveCall) {
    c.points("5");
    return Flow::Exit;
  }
  if (c.len() == 2) c.countyList(c.t());
  if (haveCall && c.len() != 5) return refuseCounty(c, kCountyCode175);
  if (!haveCall) {
    entry::focusIfCan(c.m.CallSign);
    return Flow::End;
  }
  return Flow::Exit;
}

Flow countyHunter62(RuleCtx& c) {
  c.m.PACoun.setCaption("US Co`s");
  const bool haveCall = !c.call().empty();
  if (c.t() == "DX" && haveCall) {
    c.points("5");
    return Flow::Exit;
  }
  if (haveCall && c.lk().CallPrefix == "VE" && c.len() == 2) {
    c.points("1");
    return Flow::Exit;
  }
  if (c.len() == 2) c.countyList(c.t());
  if (haveCall && (c.len() < 5 || c.len() > 6)) return refuseCounty(c, kCountyCode62);
  if (!haveCall) {
    entry::focusIfCan(c.m.CallSign);
    return Flow::End;
  }
  return Flow::Exit;
}

constexpr Rule kGroupD[] = {
    {"175", "county hunter: state list, DX and county", countyHunter175},
    {"62", "county hunter: state list, DX, province and county", countyHunter62},
};
constexpr ContestSet kGroupDContests = "62 175";
// The contests whose exchange box may stay empty, Enter going on to the next
// box: 99, and the 070 Club's Three Day Weekend, whose exchange is the 070
// number alone, "Members send 070 Club Number. Non-members send 0000"
// (https://www.podxs070.com/o7o-club-sponsored-contests/three-day-weekend,
// 2024), the name box keeping a name the station gives.
constexpr ContestSet kEmptyMovesOn = "99 121";

// ---- group E: all other rules, in order --------------------------------------

Flow fourCharLocator(RuleCtx& c) {
  if (c.len() > 4) c.setT(left(c.t(), 4));
  return Flow::Continue;
}

// The spelling tables rewrite the text of a US or Canadian station only: a
// DX station's country prefix ("DL", "HA", "CN", "YU", "EP", "ST") is no
// state, province or section.
template <void (*Normalise)(std::string&)>
Flow normaliseWith(RuleCtx& c) {
  if (c.dxStation()) return Flow::Continue;
  std::string s = c.t();
  Normalise(s);
  if (s != c.t()) c.setT(s);
  return Flow::Continue;
}

Flow stateProvAbbrev(RuleCtx& c) {
  if (c.dxStation()) return Flow::Continue;
  std::string s = c.t();
  AbbrevStateProv(s, c.cn, c.mark());
  if (s != c.t()) c.setT(s);
  return Flow::Continue;
}

// A W or VE station's QSO is complete with its state; a DX station goes on
// to its serial, also when its recalled exchange left the mark unset.
Flow saveNonDX(RuleCtx& c) {
  if (!c.mark().empty() || c.dxStation()) return Flow::Continue;
  return c.m.mAuto.checked() ? Flow::SaveNow : Flow::Exit;
}

Flow checkAndSection(RuleCtx& c) {
  const std::string s = c.t();
  if (s.size() < 4) return c.refuse("The YearSection is not the correct format !! 66EPA");
  if (!isDigit(s[0]) || !isDigit(s[1]) || isDigit(s[2])) {
    c.app.msgBox("Enter a 2-digit year", plat::mb::Exclamation, " Invalid entry...");
    return Flow::End;
  }
  std::string section = s.substr(2);
  if (!c.dxStation()) AbbrevStateProv(section, c.cn, c.mark());
  c.setT(s.substr(0, 2) + section);
  return Flow::Continue;
}

Flow azCountyCode(RuleCtx& c) {
  if (c.len() == 3 && !startsWith(c.t(), "AZ")) c.setT("AZ" + c.t());
  return Flow::Continue;
}

Flow serialPoints252(RuleCtx& c) {
  c.app.mod<save::Save>().get252QPoints();
  return Flow::Continue;
}

Flow ylPoints(RuleCtx& c) {
  if (c.m.DXser.text() == "YL") c.points("2");
  return Flow::Continue;
}

Flow longExchangePoints(RuleCtx& c) {
  if (c.len() > 2) c.points("2");
  return Flow::Continue;
}

Flow zzPoints(RuleCtx& c) {
  if (startsWith(c.m.TXExch.text(), "ZZ") && startsWith(c.t(), "ZZ"))
    c.points("0");
  else
    c.points(right(c.t(), 2));
  return Flow::Continue;
}

Flow cutTo10(RuleCtx& c) {
  if (c.len() > 10) c.setT(left(c.t(), 10));
  return Flow::Continue;
}

Flow countyAndState(RuleCtx& c) {
  if (c.len() == 5) c.m.DXser.setText(right(c.t(), 2));
  if (c.len() == 3 && !c.m.DXser.text().empty()) c.setT(c.t() + c.m.DXser.text());
  return Flow::Continue;
}

Flow islandPoints(RuleCtx& c) {
  c.points("5");
  const bool mainland = c.m.TXExch.text().size() == 2;
  if (c.len() == 2 && !mainland) c.points("1");
  if (c.len() < 5) return mainland ? c.refuse("The island reference is at least five characters") : Flow::Continue;
  c.x.GetIslandRef(c.t());
  return Flow::Continue;
}

Flow commonwealthHQ(RuleCtx& c) {
  if (c.len() > 2 && endsWith(c.t(), "HQ")) {
    c.setT(left(c.t(), c.len() - 2));
    c.points("25");
    c.m.DXser.setText("HQ");
  }
  if (c.len() < 3) {
    const std::string s = save::serialDigits(c.t(), 3);
    if (s != c.t()) c.setT(s);
  }
  return Flow::Continue;
}

// Own and received category of contest 105, later rows after earlier ones.
struct CategoryPoints {
  std::string_view own, received, points;
};
// The SP-QRP Club's points by the two categories ("6 points per VLP to VLP
// or VLP to QRP contact" ... "1 point per LP to QRO contact", "0 point per
// QRO to QRO contact": the rules as QST 6/94 gave them,
// http://ftp.core.ring.gr.jp/pub/misc/ham/funet/unix/Linux/cluster/clx/clx_500.tgz:/tmp/tarfile_extract_rjq0jsoo/usr/local/clx/exec/command/show/contest_data/sp-qrp.txt);
// a pair the table does not name scores the base 0.
constexpr CategoryPoints kCategoryPoints105[] = {
    {"VLP", "VLP", "6"}, {"VLP", "QRP", "6"}, {"QRP", "VLP", "6"}, {"VLP", "LP", "5"}, {"LP", "VLP", "5"},
    {"VLP", "QRO", "4"}, {"QRO", "VLP", "4"}, {"QRP", "QRP", "4"}, {"QRP", "LP", "3"}, {"LP", "QRP", "3"},
    {"QRP", "QRO", "3"}, {"QRO", "QRP", "3"}, {"LP", "LP", "2"},  {"LP", "QRO", "1"}, {"QRO", "LP", "1"},
};
constexpr CategoryPoints kCategoryPoints153[] = {
    {"VLP", "VLP", "3"}, {"QRP", "VLP", "3"}, {"VLP", "QRP", "3"}, {"QRP", "QRP", "3"}, {"QRO", "QRO", "0"},
};

Flow categoryPoints(RuleCtx& c, std::span<const CategoryPoints> table, const char* base) {
  std::string received;
  if (!c.category(received)) return Flow::End;
  c.points(base);
  const std::string own = c.m.TXExch.text();
  for (const auto& row : table)
    if (row.own == own && row.received == received) {
      c.points(std::string(row.points));
      break;
    }
  return Flow::Exit;
}

Flow categoryPoints105(RuleCtx& c) { return categoryPoints(c, kCategoryPoints105, "0"); }
Flow categoryPoints153(RuleCtx& c) { return categoryPoints(c, kCategoryPoints153, "2"); }

// Contest 152: a category ending in "A" doubles the QSO's points once. The
// points before the doubling are kept, so that a further Enter writes twice
// those points again (not twice the doubled ones) and a text that no longer
// ends in "A" gets them back.
Flow doubledPoints152(RuleCtx& c) {
  auto& d = c.x.Doubling152;
  const std::string now = c.m.Points.text();
  const int saves = c.app.mod<save::Save>().SavesDone;
  if (d.kept && (now != d.written || c.call() != d.call || saves != d.saves)) d.kept = false;
  if (endsWith(c.t(), "A")) {
    if (!d.kept) d = {true, now, {}, c.call(), saves};
    d.written = formatNumber(val(d.base) * 2);
    c.points(d.written);
  } else if (d.kept) {
    d.written = d.base;
    c.points(d.written);
  }
  if (inStr(c.t(), "/", 2) == 0) {
    c.app.msgBox(kSlashPrompt);
    return Flow::End;
  }
  return Flow::Exit;
}

Flow serialAndCanton(RuleCtx& c) {
  // Only a Swiss station sends a canton; any other station's exchange box
  // holds its entity prefix, left whole. Since 2017 a Swiss station sends
  // its report and canton ("59 ZH oder 599 ZH", https://uska.ch/en/contest/,
  // 2025), an older log's Swiss station its serial before the canton
  // ("123ZH"): the canton alone is taken, the serial left empty.
  if (c.lk().CallPrefix != "HB" && !scoring::isSwissCall(c.m.CallSign.text())) return Flow::Continue;
  if (c.len() < 2) return c.refuse("The canton, or the serial and the canton in one entry !! ZH or 123ZH");
  const std::string s = c.t();
  c.setT(right(s, 2));
  c.m.DXser.setText(left(s, static_cast<long>(s.size()) - 2));
  return Flow::Exit;
}

// The EU HF Championship counts only QSOs between European stations, by
// the CQ WW country list (the Slovenia Contest Club's rules): any other QSO
// is 0 points (and no multiplier at the save).
Flow noPointsOutsideEurope(RuleCtx& c) {
  // A European QSO has the contest's own points again after one that had none.
  if (checks::isEuropeanQso(c.lk(), c.m.CallSign.text())) c.app.mod<scoring::Scoring>().QSOPoints();
  else c.m.Points.setText("0");
  return Flow::Continue;
}

Flow serialCopy(RuleCtx& c) {
  if (c.m.Xchange.caption() == "Serial#") c.m.DXser.setText(c.t());
  return Flow::Continue;
}

Flow greatLakesCounties(RuleCtx& c) {
  if (c.m.PACoun.backColor() == plat::colour::red) {
    c.m.PACoun.setCaption(c.t() + " Co`s");
    c.m.PACoun_Click();
  }
  return Flow::Continue;
}

// Contest 142: an island reference is looked up in its DIE list; a serial is
// not. The 5 points of a first island depend on the previous QSO line.
Flow dieIslandLookup(RuleCtx& c) {
  c.points("2");
  const std::string s = c.t();
  if (!s.empty() && isDigit(s[0])) return Flow::Continue;
  const auto& st = c.app.st;
  // Before the log's first save there is no previous line: it reads empty.
  const int prev = st.LastLogLine - 1;
  const std::string line = prev >= 0 && prev < static_cast<int>(st.LogLines.size()) ? st.LogLines[prev] : "";
  if (logline::colTrim(line, 40, 5).size() < 5) c.points("5");
  const std::string list = startsWith(s, "E") ? "die_list.dat" : "diei_lst.dat";
  try {
    c.x.DieIslandSearch(RuleCtx::dashed(s), list);
  } catch (const std::exception&) {
    c.m.Contest.setText("Data file [ " + list + " ] not found...");
    return Flow::End;
  }
  return Flow::Continue;
}

Flow dashedReference(RuleCtx& c) {
  const std::string s = RuleCtx::dashed(c.t());
  if (s != c.t()) c.setT(s);
  return Flow::Continue;
}

Flow serialAndProvince(RuleCtx& c) {
  c.splitAtLastDigit();
  if (c.lk().CallPrefix != "EA") c.setT("-");
  return Flow::Continue;
}

Flow serialAndDistrict(RuleCtx& c) {
  if (c.cn == "202" && c.lk().CallPrefix != "OE") return Flow::Continue;
  if (c.len() < 2) return c.refuse("The serial and the district go in one entry !! 12B");
  c.splitAtLastDigit();
  return Flow::Continue;
}

Flow starItalian(RuleCtx& c) {
  if (startsWith(c.call(), "I") && !startsWith(c.t(), "*")) c.setT("*" + c.t());
  return Flow::Continue;
}

Flow starPortuguese(RuleCtx& c) {
  const std::string call = c.call();
  bool portuguese = false;
  for (const char* p : {"CU", "CT", "CQ", "CR", "CS", "XX", "CT3"}) portuguese = portuguese || startsWith(call, p);
  if (portuguese && !startsWith(c.t(), "*")) c.setT("*" + c.t());
  return Flow::Continue;
}

Flow countyHunting19(RuleCtx& c) {
  c.m.PACoun_Click();
  if (c.call().empty())
    entry::focusIfCan(c.m.CallSign);
  else
    entry::focusIfCan(c.m.DXser);
  return Flow::End;
}

Flow naMultiplier(RuleCtx& c) {
  auto& lk = c.lk();
  if (!lk.CallPrefix.empty() && lk.NAMultFlag == 0 && c.t() != lk.CallPrefix) lk.NAMultFlag = 1;
  return Flow::Continue;
}

// ---- the locator and zone chain; only the first matching entry runs

Flow sectionName(RuleCtx& c) {
  if (c.len() != 4) return c.refuse("The section is four characters");
  c.x.GetSezione(c.t());
  return Flow::Continue;
}

Flow microwaveLocator(RuleCtx& c) {
  if (c.cn == "71" && c.len() == 1) {
    c.m.RXSer.setText("500");
    entry::focusIfCan(c.m.RXSer);
    return Flow::End;
  }
  if (c.len() != 6) return c.refuse("The locator is six characters !! FN31PR");
  c.setT(RuleCtx::locatorForm(c.t()));
  c.x.FromGrid = c.m.TXExch.text();
  c.x.ToGrid = c.t();
  c.app.mod<scoring::Scoring>().CalcDistHeading();
  return Flow::Continue;
}

Flow sprintLocator(RuleCtx& c) {
  if (c.len() < 4) return c.refuse("The locator is four or six characters !! FN31");
  c.x.FromGrid = c.m.TXExch.text();
  c.x.ToGrid = c.t();
  c.app.mod<scoring::Scoring>().CalcDistHeading();
  return Flow::Continue;
}

// Contest 88: the same grid square scores by band.
struct BandPoints {
  std::string_view bands, points;
};
constexpr BandPoints kSameSquarePoints88[] = {
    {"432 222", "10"}, {"1296 903", "30"}, {"3456 2304", "60"}, {"5760", "80"}, {"10368", "100"},
};

Flow cumulativeLocator(RuleCtx& c) {
  if (c.len() == 6) c.setT(RuleCtx::locatorForm(c.t()));
  const std::string ownLoc = c.own(kStationLocator);
  c.x.FromGrid = ownLoc;
  c.x.ToGrid = c.t();
  c.app.mod<scoring::Scoring>().CalcDistHeading();
  if (left(ownLoc, 4) == left(c.t(), 4)) {
    c.points("250");
    const std::string band = c.m.Band.text();
    for (const auto& row : kSameSquarePoints88) {
      bool on = false;
      std::size_t i = 0;
      const std::string_view bs = row.bands;
      while (i < bs.size()) {
        std::size_t j = bs.find(' ', i);
        if (j == std::string_view::npos) j = bs.size();
        on = on || bs.substr(i, j - i) == band;
        i = j + 1;
      }
      if (on) c.points(std::string(row.points));
    }
  }
  return Flow::Continue;
}

Flow squareLocator(RuleCtx& c) {
  if (c.len() != 4) return c.refuse("The grid square is four characters !! FN31");
  auto& save = c.app.mod<save::Save>();
  c.x.FromGrid = left(c.own(kStationLocator), 4);
  c.x.ToGrid = c.t();
  c.points("1");
  save.QSODistance = 0;
  c.m.Heading.setCaption("0");
  if (c.x.FromGrid == c.t()) {
    c.m.Heading.setCaption("1");
    save.QSODistance = 1;
  } else {
    c.app.mod<scoring::Scoring>().CalcDistHeading();
  }
  return Flow::Continue;
}

Flow sixLocatorSameSquare(RuleCtx& c) {
  if (c.len() != 6) return c.refuse("The locator is six characters !! FN31PR");
  c.setT(RuleCtx::locatorForm(c.t()));
  c.x.FromGrid = c.own(kStationLocator);
  c.x.ToGrid = c.t();
  c.points("1");
  c.app.mod<save::Save>().QSODistance = 1;
  c.m.Heading.setCaption("1");
  // The own locator is compared without regard to case: the worked one is in
  // the locator form, the own one as the operator stored it.
  if (ucase(c.own(kStationLocator)) != ucase(c.t())) c.app.mod<scoring::Scoring>().CalcDistHeading();
  return Flow::Continue;
}

Flow gridOf4(RuleCtx& c) {
  return c.len() != 4 ? c.refuse("The grid square is four characters !! FN31") : Flow::Continue;
}

Flow classPoints(RuleCtx& c) {
  if (c.own(kStationState) != "MD" && c.len() > 4) return c.refuse("The class is at most four characters");
  c.app.mod<scoring::Scoring>().SetClassPoints();
  return Flow::Continue;
}

Flow leadingZero(RuleCtx& c) {
  if (c.len() == 1) c.setT("0" + c.t());
  return Flow::Continue;
}

Flow ituZone70(RuleCtx& c) {
  if (c.len() > 2) return c.refuse("The zone is one or two digits");
  leadingZero(c);
  c.lk().CallPrefix = c.own(kStationITUZone);
  return Flow::Continue;
}

Flow zoneOrSociety(RuleCtx& c) {
  if (c.cn == "254") leadingZero(c);
  if (c.cn == "13") {
    auto& lk = c.lk();
    lk.CallPrefix = c.own(kStationITUZone);
    leadingZero(c);
    if (val(c.t()) != 0)
      lk.GetDXPrefix();
    else
      c.points("1");
    lk.CallPrefix.clear();
  } else if (ContestSet("183 15 189").has(c.cn)) {
    if (c.len() > 2) return c.refuse("The zone is one or two digits");
    leadingZero(c);
  }
  return Flow::Continue;
}

// The locator and zone chain runs after the rows of group E; its last entry (zoneOrSociety)
// takes every contest no earlier entry names.
constexpr Rule kLocatorZoneChain[] = {
    {"195", "section name", sectionName},
    {"03", "state and section abbreviation", stateProvAbbrev},
    {"07 71 148", "microwave locator", microwaveLocator},
    {"209 269", "sprint locator", sprintLocator},
    {"88", "locator and same-square points", cumulativeLocator},
    {"72 20", "grid square and same-square flag", squareLocator},
    {"69 226", "six-character locator and same-square flag", sixLocatorSameSquare},
    {"63", "four-character grid", gridOf4},
    {"65", "received class", classPoints},
    {"70", "ITU zone", ituZone70},
};

// The contests an entry of the chain names; the rest take its last entry.
constexpr ContestSet kLocatorZoneChainContests = [] {
  ContestSet all;
  for (const Rule& r : kLocatorZoneChain) all = all | r.contests;
  return all;
}();

Flow locatorAndZoneChain(RuleCtx& c) {
  for (const Rule& r : kLocatorZoneChain)
    if (r.contests.has(c.cn)) return r.run(c);
  return zoneOrSociety(c);
}

constexpr Rule kGroupE[] = {
    {"156", "four-character locator", fourCharLocator},
    {"01 02 109", "state and section abbreviation", stateProvAbbrev},
    {"16", "state and province abbreviation (16)", normaliseWith<AbbrevStateProv16>},
    {"73", "state and province abbreviation (73)", normaliseWith<AbbrevStateProv73>},
    {"34", "state and province abbreviation (34)", normaliseWith<AbbrevStateProv34>},
    {"02 10 197", "W and VE stations end the entry", saveNonDX},
    {"04", "check year and section", checkAndSection},
    {"244", "AZ county code", azCountyCode},
    {"252", "points from both serials", serialPoints252},
    {"231", "YL points", ylPoints},
    {"232", "points of a long exchange", longExchangePoints},
    {"239", "points from the exchange", zzPoints},
    {"233", "exchange cut to 10", cutTo10},
    {"126", "county and state over two boxes", countyAndState},
    {"133", "island reference and points", islandPoints},
    {"112", "HQ station and three-digit serial", commonwealthHQ},
    {"105", "serial and category points", categoryPoints105},
    {"152", "category A doubles the points", doubledPoints152},
    {"153", "serial and category points", categoryPoints153},
    {"41", "serial and canton over two boxes", serialAndCanton},
    {"51", "no points outside Europe", noPointsOutsideEurope},
    {"164 165 167 256", "serial copied to the DX box", serialCopy},
    {"144", "county list of the state", greatLakesCounties},
    {"142", "DIE island look-up and points", dieIslandLookup},
    {"142", "dash before the last three characters", dashedReference},
    {"44", "serial and province over two boxes", serialAndProvince},
    {"202 159", "serial and district over two boxes", serialAndDistrict},
    {"39", "star before an Italian exchange", starItalian},
    {"98", "star before a Portuguese exchange", starPortuguese},
    {"19", "county list, then the next box", countyHunting19},
    {"17", "North-American multiplier flag", naMultiplier},
};

}  // namespace

std::vector<NamedRow> exchangeRuleRows() {
  std::vector<NamedRow> out;
  const std::pair<const char*, std::span<const Rule>> tables[] = {
      {"exchange: A", kGroupA},
      {"exchange: B", kGroupB},
      {"exchange: C", kGroupC},
      {"exchange: D", kGroupD},
      {"exchange: E", kGroupE},
      {"exchange: locator and zone chain", kLocatorZoneChain},
  };
  for (const auto& [table, rules] : tables)
    for (const Rule& r : rules) out.push_back({table, r.name, r.contests});
  out.push_back({"exchange: locator and zone chain", "zone or society", kLocatorZoneChainContests, true});
  return out;
}

void Exchange::ExchangeKeyPress(int& KeyAscii) {
  MainForm& m = app.main();
  const std::string cn = app.st.ContestNumber;
  const bool accept = KeyAscii == 13 || KeyAscii == 32;
  // An Enter started from an event that a running acceptance, look-up or save
  // lets run is ignored.
  if (running_ || app.mod<lookup::Lookup>().Busy) {
    if (accept && !(cn == "85" && KeyAscii == 32)) KeyAscii = 0;
    return;
  }
  running_ = true;
  struct Running {
    bool& r;
    ~Running() { r = false; }
  } runningFlag{running_};

  // The empty-box acceptance of contests 85 and 170.
  if (m.Exchange.text().empty() && accept) {
    if (cn == "85") {
      m.Exchange.setText("n/a");
      entry::focusIfCan(m.cmdSave);
      // The Space that accepted the empty box reaches neither this box nor
      // the save button.
      if (KeyAscii == 32) {
        KeyAscii = 0;
        return;
      }
    } else if (cn == "170") {
      m.Exchange.setText(" ");
      entry::focusIfCan(m.cmdSave);
    }
  }
  // Only Enter and Space act (Space is text in contest 85).
  if (!accept || (cn == "85" && KeyAscii == 32)) return;
  KeyAscii = 0;
  {
    const std::string s = ucase(trim(m.Exchange.text()));
    if (s != m.Exchange.text()) m.Exchange.setText(s);
  }

  RuleCtx c{app, *this, m, cn};
  auto exitStage = [&] {
    if (cn == "192" || cn == "09") {
      entry::focusIfCan(m.Grid);
      return;
    }
    auto& save = app.mod<save::Save>();
    if (cn == "140" || ((cn == "39" || cn == "98") && app.mod<lookup::Lookup>().DXExchangeSet == 1)) {
      save.SaveOrFocusButton();
      return;
    }
    const bool dxserOpen = m.DXser.visible() && m.DXser.enabled();
    if (dxserOpen)
      entry::focusIfCan(m.DXser);
    else if (m.Grid.visible())
      entry::focusIfCan(m.Grid);
    else
      save.SaveOrFocusButton();
  };
  auto finish = [&](Flow f) {
    if (f == Flow::Exit) exitStage();
    if (f == Flow::SaveNow) app.mod<save::Save>().cmdSave_Click();
  };

  // The early routes.
  if (cn == "192") return exitStage();
  if (cn == "123" || cn == "255") {
    entry::focusIfCan(m.Grid);
    return;
  }
  if ((cn == "90" || cn == "91") && c.t().empty()) {
    c.setT("NONE");
    return exitStage();
  }
  if (kEmptyMovesOn.has(cn) && c.t().empty()) return exitStage();

  if (Flow f = runRules(kGroupA, c); f != Flow::Continue) return finish(f);
  // The empty check.
  if (c.t().empty() || c.t() == " ") {
    if (!c.t().empty()) c.setT("");
    return;
  }
  if (Flow f = runRules(kGroupB, c); f != Flow::Continue) return finish(f);
  // The 12-character cut.
  if (cn != "85" && c.len() > 12) c.setT(left(c.t(), 12));
  if (Flow f = runRules(kGroupC, c); f != Flow::Continue) return finish(f);
  if (kGroupDContests.has(cn)) {
    const Flow f = runRules(kGroupD, c);
    return finish(f == Flow::Continue ? Flow::Exit : f);
  }
  // Group E, whose last rule is the locator and zone chain.
  Flow f = runRules(kGroupE, c);
  if (f == Flow::Continue) f = locatorAndZoneChain(c);
  finish(f == Flow::Continue ? Flow::Exit : f);
}

void Exchange::ExchangeGotFocus() {
  MainForm& m = app.main();
  for (plat::Control* label : {static_cast<plat::Control*>(&m.Label3), static_cast<plat::Control*>(&m.Label11),
                               static_cast<plat::Control*>(&m.GridLabel), static_cast<plat::Control*>(&m.DXLabel)})
    label->setBackColor(plat::colour::lightCyan);
  m.Xchange.setBackColor(plat::colour::red);
}

void Exchange::ExchangeLostFocus() { app.main().Xchange.setBackColor(plat::colour::lightCyan); }

}  // namespace tov::exchange
