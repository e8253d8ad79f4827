// The second exchange box (DXser) and the DX switch beside it: the box's
// acceptance with its per-contest checks and points, the island look-up of
// the IOTA contest, the locator distance of the microwave contests and the
// move to the save; the DX switch by the box's length and its points.
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/entry/entry.h"
#include "logger/exchange/exchange.h"
#include "logger/lookup/lookup.h"
#include "logger/lookup/placement.h"
#include "logger/mainform/mainform.h"
#include "logger/save/save.h"
#include "logger/scoring/scoring.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::exchange {

using namespace tov::text;

namespace {

constexpr const char* kCRLF = "\r\n";

const ContestSet kPowerDX("217 146 101 102 103 108 117");
const ContestSet kDXByLength("101 102 103 108 117 146 217 246");
const ContestSet kLocatorContests("141 147 219 245");
const ContestSet kDXSwitchPoints("100 171 101 102 103 117 146");
// Of them, those whose non-member (the power sent in the number's place,
// "5W") scores by continent: QRP ARCI's rule for its QSO parties and
// sprints, "4 points per non-member QSO with different continent", "2
// points per non-member QSO with same continent"
// (https://www.contestcalendar.com/contestdetails.php?ref=69, 2024; the
// Spring QSO Party's rules of 1994 and the New Year's Sprint's
// http://qrparci.org/contests/166-new-years-sprint, 2020, the same; the
// Fireside and Summer Daze SSB, PSK-31 and Grid Square Sprints keep the
// club's rule), and the Top Band Sprint's "Member = 5 points, Non-Member,
// Different Continent = 4 points, Non-Member, Same Continent = 2 points"
// (http://qrparci.org/contests/138-topbandsprint, 2018).
const ContestSet kNonMemberByContinent("101 102 103 108 117 146 217");

// Whether the call in the call box lies on another continent than the own
// station (looked up afresh: a station worked again skips the look-up that
// sets the call's continent).
bool otherContinent(App& app) {
  auto& lk = app.mod<lookup::Lookup>();
  try {
    const lookup::Resolution r = lk.resolveCall(app.main().CallSign.text(), lookup::ResolveOptions::countLogDXCC());
    return r.matched() && !lk.OwnContinent.empty() && r.line->continent != lk.OwnContinent;
  } catch (...) {
    return false;
  }
}

// The IOTA list of a continent, or empty for letters that name none.
std::string iotaList(const std::string& continent) {
  static const char* const kContinents[] = {"AN", "AS", "NA", "AF", "SA", "OC", "EU"};
  for (const char* c : kContinents)
    if (continent == c) return "iota_" + lcase(c) + ".dat";
  return "";
}

// fn20JK becomes FN20jk.
std::string locatorForm(const std::string& s) {
  return s.size() == 6 ? ucase(s.substr(0, 4)) + lcase(s.substr(4)) : s;
}

}  // namespace

void Exchange::switchColour(plat::Control& box, bool on) {
  box.setForeColor(on && !app.main().mColor.checked() ? plat::colour::red : plat::colour::black);
}

void Exchange::distanceAndHeading() {
  app.mod<scoring::Scoring>().CalcDistHeading();
}

void Exchange::DXSerKeyPress(int& KeyAscii, bool save) {
  MainForm& m = app.main();
  const std::string& cn = app.st.ContestNumber;
  auto& lk = app.mod<lookup::Lookup>();
  auto t = [&] { return m.DXser.text(); };
  auto points = [&](const char* p) { m.Points.setText(p); };
  auto refuse = [&](const std::string& why = {}) {
    if (why.empty())
      app.beep();
    else
      entry::sayRefused(app, why);
    entry::focusIfCan(m.DXser);
  };

  if (cn == "19" && KeyAscii == 32 && m.checkCN19.ticked()) return;
  if (KeyAscii != 13 && KeyAscii != 32) return;
  KeyAscii = 0;
  m.DXser.setText(ucase(t()));

  if (cn == "177" && t().size() != 1) return refuse("The box takes one character");
  if (cn == "171" && t().size() > 5) return refuse("The box takes at most five characters");
  if (cn == "181") {
    points("1");
    if (t() == "U" || t() == "C" || t() == "L" || t() == "M") points("10");
    if (t() == "Y") points("2");
    const std::string bonus = app.mod<lookup::Placement>().BonusCall181();
    if (!bonus.empty() && m.CallSign.text() == bonus) points("25");
  }
  if (cn == "131") {
    points("3");
    if (t().size() == 6 && t()[2] == '-') m.DXser.setText(t().substr(0, 2) + t().substr(3));
    if (t() != m.TXExch.text() && t().size() == 5) points("15");
    if (trim(t()).empty()) {
      m.DXser.setText("NONE");
    } else if (trim(t()) != "NONE") {
      if (t().size() != 5) return refuse("The IOTA reference is five characters !! EU005");
      const std::string list = iotaList(t().substr(0, 2));
      std::vector<std::string> items;
      if (list.empty() || files::tryReadItems(app.dataFile(list), items) != files::ReadResult::Ok) {
        m.Contest.setText("Data file [ " + list + " ] not found...");
        return;
      }
      const std::string ref = t().substr(0, 2) + "-" + t().substr(2);
      for (const auto& item : items)
        if (left(item, 6) == ref) {
          m.Contest.setText(item);
          break;
        }
    }
  }
  if (kPowerDX.has(cn)) {
    // A member's 5; a non-member's points by continent where the rules
    // say so (the continent looked up afresh: a station worked again skips
    // the call's look-up).
    m.DXBox.setValue(1);
    points("5");
    if (endsWith(ucase(t()), "W")) {
      m.DXBox.setValue(0);
      points("2");
      if (kNonMemberByContinent.has(cn) && otherContinent(app)) points("4");
    }
  }
  if (cn == "271") m.Points.setText(t());
  if (cn == "246" && t().size() > 4) {
    m.DXBox.setValue(1);
    points("3");
  }
  if ((cn == "202" || cn == "44") && t().empty()) return;
  if (cn == "231" && t() == "YL") points("2");
  if (cn == "211") lk.GetDXPrefix();
  if (cn == "178") {
    points("5");
    for (char ch : t())
      if (ch >= 'A' && ch <= 'Z') points("3");
  }
  if (cn == "126" && !t().empty() && m.Exchange.text().size() == 3) m.Exchange.setText(m.Exchange.text() + t());
  if (cn == "114" && !trim(t()).empty()) {
    std::string copy = t();
    CkBelgianProvince(copy);
    if (copy.empty()) {
      app.msgBox(std::string("Enter a valid Province...") + kCRLF + kCRLF + "AN BR BW HT LB LG LU NM OV VB WV",
                 plat::mb::Exclamation, " Invalid abbreviation");
      return refuse();
    }
  }
  if (cn == "145") {
    if (!t().empty()) points("5");
    if (m.Points.text() == "5" && t().empty()) lk.GetDXPrefix();
  }
  if (cn == "222") {
    if (endsWith(t(), "C")) points("5");
    if (endsWith(t(), "T")) points("10");
  }

  if (!kLocatorContests.has(cn)) {
    if (cn == "121" && !t().empty() && t().size() < 3 && t().find_first_not_of("0123456789") == std::string::npos)
      m.DXser.setText(std::string(3 - t().size(), '0') + t());
    if ((cn == "98" || cn == "39") && !startsWith(m.Exchange.text(), "*") && t().empty()) return;
    if (m.DXLabel.caption() == "Pwr" && t().empty()) return;
    if (cn == "62") {
      if (m.CallSign.text().empty()) return entry::focusIfCan(m.CallSign);
      if (m.Exchange.text().empty()) return entry::focusIfCan(m.Exchange);
    }
    if (cn == "230") return entry::focusIfCan(m.Grid);
  } else {
    if (cn == "219" || cn == "245") {
      int p = static_cast<int>(val(m.Points.text()));
      app.mod<scoring::Scoring>().calc6Digit(p);
    }
    if (t().size() != 6) return refuse("The locator is six characters !! FN31PR");
    m.DXser.setText(locatorForm(trim(t())));
    FromGrid = m.TXExch.text();
    ToGrid = m.DXser.text();
    distanceAndHeading();
    if (cn == "219" && !m.CallSign.text().empty()) {
      m.CN230B.setText("");
      const auto answer = app.p.dialogs.inputBox("Enter member number, or <Enter> for none.", App::kTitle, "");
      m.CN230B.setText(answer.value_or(""));
    }
  }
  if (save) app.mod<save::Save>().SaveOrFocusButton();
}

void Exchange::DXSerLocatorNoSave(int& KeyAscii) { DXSerKeyPress(KeyAscii, false); }

void Exchange::DXSerChange() {
  MainForm& m = app.main();
  if (!kDXByLength.has(app.st.ContestNumber)) return;
  m.DXBox.setValue(m.DXser.text().size() > 4 ? 1 : 0);
}

void Exchange::DXBoxClick() {
  MainForm& m = app.main();
  const std::string& cn = app.st.ContestNumber;
  const bool on = m.DXBox.ticked();
  const char* points = nullptr;
  if (cn == "03") {
    app.mod<lookup::Lookup>().ScratchText = on ? "DX" : "";
    points = on ? "5" : "2";
  } else if (kDXSwitchPoints.has(cn)) {
    points = on ? "5" : "2";
  } else if (cn == "246") {
    points = on ? "3" : "1";
  }
  if (points == nullptr) return;
  switchColour(m.DXBox, on);
  m.Points.setText(points);
}

void Exchange::DXSerGotFocus() {
  MainForm& m = app.main();
  for (plat::Control* label : {static_cast<plat::Control*>(&m.Label3), static_cast<plat::Control*>(&m.Label11),
                               static_cast<plat::Control*>(&m.Xchange), static_cast<plat::Control*>(&m.GridLabel)})
    label->setBackColor(plat::colour::lightCyan);
  m.DXLabel.setBackColor(plat::colour::red);
}

void Exchange::DXSerLostFocus() {
  MainForm& m = app.main();
  const std::string t = m.DXser.text();
  if (app.st.ContestNumber == "131" && t.size() == 6 && t[2] == '-')
    app.msgBox(std::string("You must hit <Enter> or <Space> to input all fields.") + kCRLF + kCRLF +
                   "Dash is not used in the IOTA field.",
               plat::mb::Information, " Invalid field entry");
  m.DXLabel.setBackColor(plat::colour::lightCyan);
}

}  // namespace tov::exchange
