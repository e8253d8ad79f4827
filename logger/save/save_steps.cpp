// The per-contest steps of the save, each an ordered table of rules that read
// the boxes as the rules before them left them.
#include <algorithm>
#include <utility>
#include <vector>

#include "logger/checks/checks.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/lookup/lookup.h"
#include "logger/save/qsoline.h"
#include "logger/save/save.h"
#include "logger/scoring/scoring.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::save {

using entry::inList;
using namespace tov::text;

namespace {

bool isOneOf(std::string_view s, std::initializer_list<std::string_view> list) {
  for (auto x : list)
    if (s == x) return true;
  return false;
}
bool isFrench(std::string_view p) {
  return isOneOf(p, {"F", "FG", "FH", "FJ", "FK", "FM", "FO", "FP", "FR", "FS", "FT", "FW", "FY", "TK", "TM",
                     "TO"});
}
bool isBritish(std::string_view p) { return isOneOf(p, {"G", "GD", "GI", "GJ", "GM", "GU", "GW"}); }
bool isCIS(std::string_view p) {
  return isOneOf(p, {"4K", "4L", "EK", "ER", "EU", "EX", "EY", "EZ", "UA", "UA2", "UA9", "UK", "UN", "UR"});
}
bool isGreatLakes(std::string_view s) {
  return isOneOf(s, {"PA", "IN", "IL", "MI", "OH", "WI", "MN", "NY", "ON", "QC"});
}
bool isRussian(std::string_view p) { return isOneOf(p, {"UA", "UA2", "UA9"}); }
std::string locatorCase(const std::string& s) { return ucase(ltrim(left(s, 4))) + lcase(right(s, 2)); }

// The contests whose typed exchange moves to the extra column.
bool inExchangeMoveGroup(const std::string& c, const std::string& own) {
  return inList(c,
                "40 53 58 67 74 86 92 93 105 114 115 119 120 128 129 131 133 135 138 150 152 153 158 161 166 "
                "182 184 193 194 198 200 205 211 214 220 221 228 237 249 251 252 264") ||
         (c == "132" && own == "DL") || (c == "151" && isRussian(own));
}

}  // namespace

// ---- preparation of the entry boxes ----------------------------------------------

bool Save::Prepare(SaveWork& w) {
  MainForm& m = mf();
  State& st = app.st;
  const std::string c = cn();
  const std::string own = st.StationSetup[15];
  const std::string ownState = st.StationSetup[10];
  const std::string callPrefix = app.mod<lookup::Lookup>().CallPrefix;
  auto& Exchange = m.Exchange;
  auto& DXser = m.DXser;
  auto& Points = m.Points;

  w.ExtraText.clear();                                                           // 1
  st.NewMultText.clear();
  const bool hq = inList(c, "112 137 141 147");
  if (hq) {                                                                      // 2
    st.NewMultText = DXser.text();
    m.CN112.setVisible(false);
    if (m.SerialNum.text().size() < 3) m.SerialNum.setText(serialDigits(m.SerialNum.text(), 3));
  }
  if (c == "112") {                                                              // 3
    app.mod<scoring::Scoring>().GetHQPoints(DXser.text(), m.Band.text());
    if (Points.text() == "5") {
      Points.setText("5 ");
      st.NewMultText.clear();
    }
  }
  if (hq) app.p.doEvents();                                                      // 4
  if (c == "142") m.SerialNum.setText(serialDigits(m.SerialNum.text(), 3));     // 5
  if (c == "130") st.NewMultText = DXser.text();                                // 6
  if (c == "126") {                                                              // 7 to 9
    w.SentExchText = m.TXExch.text();
    if (isOneOf(ownState, {"CT", "NH", "ME", "MA", "RI", "VT"})) w.SentExchText = m.TXExch.text() + m.CN62.text();
    if (Exchange.text().size() == 3 && !DXser.text().empty()) Exchange.setText(Exchange.text() + DXser.text());
    if (Exchange.text().size() > 5) Exchange.setText(left(Exchange.text(), 5));
  }
  if ((c == "109" || c == "01") && m.RXSer.text().empty()) {                     // 10
    ScreenNote();
    return false;
  }
  if (c == "162") Points.setText(field(DXser.text(), 4));                        // 11
  if (c == "66" && Exchange.text() != "NM") Points.setText("5");                 // 12
  if (c == "78" && !Exchange.text().empty() && isOneOf(right(Exchange.text(), 1), {"Q", "Y", "M"}))
    Points.setText("10");                                                        // 13
  if (c == "122") {                                                              // 14
    const std::string& power = st.StationSetup[17];
    m.Report.setText(m.Report.text().size() == 2 ? m.Report.text() + " " + power : m.Report.text() + power);
    m.RXSer.setText(m.RXSer.text().size() == 2 ? m.RXSer.text() + " " + m.SchClass.text()
                                               : m.RXSer.text() + m.SchClass.text());
  }
  if (inExchangeMoveGroup(c, own)) {                                             // 15
    if (c == "131" && DXser.text().empty()) DXser.setText("NONE");               // 15a
    w.ExtraText = Exchange.text();                                               // 15b
    if (inList(c, "105 152 153")) w.ExtraText = " " + Exchange.text();           // 15c
    if (c == "133" && Exchange.text().size() < 5) w.ExtraText = "NONE";          // 15d
    if (c == "133" && Exchange.text().size() > 4) DXser.setText(left(Exchange.text(), 2));  // 15e
    if (c == "114" && own == "ON" && !DXser.text().empty() && !endsWith(DXser.text(), "*"))
      DXser.setText(DXser.text() + "*");                                         // 15f
    if (c != "86" && !DXser.text().empty()) Exchange.setText(DXser.text());      // 15g
    if (c == "129") Exchange.setText(trim(DXser.text()).empty() ? "-" : DXser.text());  // 15h
    if (inList(c, "86 105 151 152 153 228")) Exchange.setText(DXser.text());     // 15i
    if ((c == "138" && callPrefix == "YO") || c == "40") Exchange.setText(callPrefix);  // 15j
  }
  if (c == "89" && left(callPrefix, 2) != "EA") {                                // 16
    w.ExtraText = Exchange.text();
    Exchange.setText(callPrefix);
  }
  if (c == "83" || (c == "54" && ownState == "NH")) {                            // 17
    w.ExtraText = DXser.text();
    DXser.setText("");
  }
  if (inList(c, "41 44 159 180 185 202")) w.ExtraText = DXser.text();           // 18
  if (c == "02" && !DXser.text().empty()) {                                      // 19
    DXser.setText(field(DXser.text(), 4));
    w.ExtraText = DXser.text();
  }
  if (c == "97") Points.setText(Exchange.text());                                // 20
  if (trim(Points.text()).empty()) Points.setText("0");                          // 21
  if (c == "07" && Points.text() == "0") Points.setText("0  ");                  // 22
  if (c == "65") Points.setText(Points.text() + " ");                            // 23
  if (c == "76") Points.setText(field(Points.text(), 2));                        // 24
  w.PointsText = Points.text();                                                  // 25
  if (c == "99") {
    w.PointsText = " ";
    Points.setText(" ");
  }
  if (c == "88") Points.setText(" ");
  if (c != "126" && c != "248") w.SentExchText = m.TXExch.text();               // 26
  if (c == "248" || c == "251") w.SentExchText = m.NextSerial.caption();        // 27
  if (c != "83" && w.SentExchText.size() > 6) w.SentExchText = left(w.SentExchText, 6);  // 28
  if (inList(c, "02 10 197") && !isOneOf(own, {"W", "VE", "KL7", "KH6"})) w.SentExchText = m.SerialNum.text();  // 29
  if (c == "236" && !m.TXExch.visible()) w.SentExchText = serialDigits(m.SerialNum.text(), 4);  // 30
  if (c == "83" && w.SentExchText.size() > 9) w.SentExchText = left(w.SentExchText, 9);  // 31
  m.QDate.setText(trim(m.QDate.text()));                                         // 32
  m.CallSign.setText(trim(m.CallSign.text()));
  if (!inList(c, "07 69 71 88 129 148 150")) Exchange.setText(ucase(trim(Exchange.text())));  // 33
  if (c == "71" && Exchange.text().size() == 6) Exchange.setText(locatorCase(Exchange.text()));  // 34
  if (c == "07" || c == "148") Exchange.setText(locatorCase(Exchange.text()));   // 35
  m.RXSer.setText(ucase(trim(m.RXSer.text())));                                  // 36
  return true;
}

// ---- required boxes and the last checks -----------------------------------------

bool Save::RequiredFields() {
  MainForm& m = mf();
  const std::string c = cn();
  enum Box { QDate, Mode, Band, CallSign, Exchange, UTCTime, RXSer, DXser };
  plat::Control* boxes[] = {&m.QDate, &m.Mode, &m.Band, &m.CallSign, &m.Exchange, &m.UTCTime, &m.RXSer, &m.DXser};
  std::vector<Box> need;
  if (inList(c, "09 206"))
    need = {QDate, Band, CallSign, UTCTime};
  else if (inList(c, "05 45 46 80 84 106 107 156 196 209 269"))
    need = {QDate, Mode, Band, CallSign, Exchange, UTCTime};
  else if (inList(c, "86 115 170"))
    need = {QDate, RXSer, Mode, Band, CallSign, UTCTime};
  else if (c == "114") {
    // A station the look-up did not mark as Belgian needs nothing here.
    if (app.mod<lookup::Lookup>().ScratchText.empty()) return true;
    need = {DXser, QDate, RXSer, Mode, Band, CallSign, UTCTime};
  } else if (c == "99")
    need = {QDate, RXSer, Mode, Band, CallSign, UTCTime};
  else if (c == "271")
    need = {QDate, Mode, Band, CallSign, Exchange, UTCTime};
  else if (c == "139")
    need = {QDate, RXSer, Mode, Band, CallSign, Exchange, UTCTime, DXser};
  else
    need = {QDate, RXSer, Mode, Band, CallSign, Exchange, UTCTime};
  for (Box b : need)
    if (boxes[b]->text().empty()) {
      ScreenNote();
      return false;
    }
  return true;
}

void Save::Report2temp(std::string& sentExch) {
  static constexpr const char* kReportSent =
      "12 14 24 39 41 44 47 50 53 57 67 74 77 78 79 81 82 86 87 90 91 92 93 98 112 114 115 119 120 128 129 131 "
      "135 137 138 141 145 147 150 151 154 155 158 159 161 164 165 166 167 169 176 177 180 182 184 187 188 193 "
      "194 198 200 202 205 211 214 221 228 229 237 241 242 249 256";
  const std::string c = cn();
  if (inList(c, kReportSent) || (c == "40" && app.st.StationSetup[15] != "YO")) sentExch = mf().Report.text();
}

void Save::bandMarkTest(std::string& mark) {
  const State& st = app.st;
  const std::string band = mf().Band.text();
  for (int i = 3; i <= st.LastLogLine; ++i)
    if (logline::colTrim(st.LogLines[i], 1, 5) == band && logline::colTrim(st.LogLines[i], 76, 4) == mark) {
      mark.clear();
      return;
    }
}

bool Save::LastChecks(SaveWork& w, bool& skipExchange) {
  MainForm& m = mf();
  State& st = app.st;
  const std::string c = cn();
  const std::string own = st.StationSetup[15];
  auto& lk = app.mod<lookup::Lookup>();

  if (inList(c, "10 12 39 98 197 248") && !m.DXser.text().empty()) w.ExtraText = m.DXser.text();
  if (c == "03" && !lk.ScratchText.empty()) {
    w.ExtraText = "DX";
    w.PointsText = "5";
  }
  if (c == "81" && lk.OwnContinent != "OC" && lk.CallPrefix != "OC") w.PointsText = "0";
  if (c == "30") m.RXSer.setText("");
  if (c == "145") {
    w.ExtraText = m.Exchange.text();
    m.Exchange.setText(lk.CallPrefix);
  }
  if ((inList(c, "15 54 79 110 154 155 183 189") || (c == "157" && own == "JA")) && !m.DXser.text().empty()) {
    lk.ScratchText = m.DXser.text();
    bandMarkTest(lk.ScratchText);
    w.ExtraText = lk.ScratchText;
  }
  if (c == "254") {
    w.ExtraText.clear();
    if (m.TXExch.text() == "TRC" && m.Exchange.text() == "TRC") {
      m.Points.setText("1");
      w.PointsText = "1";
    }
    lk.ScratchText = m.DXser.text();
    if (m.Exchange.text() == "TRC") {
      if (m.TXExch.text() != "TRC") {
        m.Points.setText("10");
        w.PointsText = "10";
      }
      bandMarkTest(lk.ScratchText);
      w.ExtraText = lk.ScratchText;
    }
  }
  Report2temp(w.SentExchText);
  if ((c == "31" || c == "64") && own != "VE") w.SentExchText = m.Report.text();
  if (c == "04") {
    if (m.Exchange.text().size() < 4) {
      app.beep();
      m.LastQ.setAlignment(plat::Align::Center);
      if (!m.mColor.checked()) m.LastQ.setBackColor(plat::colour::red);
      m.LastQ.setCaption("The YearSection is not the correct format !! 66EPA");
      return false;
    }
    w.ExtraText = left(m.Exchange.text(), 2);
    m.Exchange.setText(mid(m.Exchange.text(), 3));
    w.SentExchText = m.LYear.text() + m.TXExch.text();
  }
  if (inList(c, "25 29 30 32 36 149")) w.ExtraText = m.DXBox.ticked() ? "DX" : "";

  // The DX box sends some QSOs straight on to the count.
  const int n = st.DXBoxCount;
  skipExchange = m.DXBox.ticked() && ((c == "25" && n > 28) || (c == "29" && n > 4) ||
                                      (inList(c, "30 36 54") && n != 0) || inList(c, "33 48 96 149"));
  return true;
}

// ---- exchange rewriting and the multiplier decision -------------------------------

void Save::ExchangeStep(SaveWork& w) {
  MainForm& m = mf();
  State& st = app.st;
  const std::string c = cn();
  const std::string own = st.StationSetup[15];
  const std::string ownState = st.StationSetup[10];
  auto& lk = app.mod<lookup::Lookup>();
  auto& Exchange = m.Exchange;
  auto& DXser = m.DXser;

  if ((c == "90" || c == "91") && ucase(Exchange.text()) == "NONE") {            // 1
    Exchange.setText(" ");
    return;
  }
  if (c == "164") {                                                              // 2, 3
    if (isFrench(own)) {
      w.SentSerial = m.TXExch.text();
      if (!isFrench(lk.CallPrefix)) {
        w.ExtraText = Exchange.text();
        Exchange.setText(lk.CallPrefix);
      }
    } else {
      w.SentSerial = m.SerialNum.text();
    }
  }
  if (c == "165" || c == "256") {                                                // 4
    w.ExtraText = Exchange.text();
    Exchange.setText(lk.CallPrefix);
  }
  if (c == "165") w.SentSerial = isBritish(own) ? m.TXExch.text() : m.SerialNum.text();  // 5, 6
  if (c == "256") w.SentSerial = own == "UR" ? m.TXExch.text() : m.SerialNum.text();     // 7
  if (c == "241" || c == "242") m.TXExch.setText(m.Report.text());              // 8
  if (c == "215") {                                                              // 9
    w.ExtraText = "   ";
    w.SentExchText = m.CN62.visible() ? m.CN62.text() : m.SerialNum.text();
    if (left(Exchange.text(), 3) != "EPC") {
      w.ExtraText = Exchange.text();
      Exchange.setText(" ");
    }
  }
  if (c == "216") {                                                              // 10
    w.ExtraText = "   ";
    if (left(Exchange.text(), 2) != "FH") {
      w.ExtraText = Exchange.text();
      Exchange.setText(" ");
    }
  }
  if (c == "167") {                                                              // 11
    Exchange.setText(left(Exchange.text(), 6));
    w.ExtraText = field(Exchange.text(), 6);
    Exchange.setText(lk.CallPrefix);
    w.SentSerial = lk.OwnContinent == "EU" ? m.TXExch.text() : m.SerialNum.text();
  }
  if (c == "169") {                                                              // 12
    w.ExtraText = field(Exchange.text(), 5);
    Exchange.setText(lk.CallPrefix);
    w.SentSerial = isCIS(own) ? m.TXExch.text() : m.SerialNum.text();
  }
  if (c == "170" && !isOneOf(own, {"GM", "UA", "UA2", "UA9"})) w.SentExchText.clear();  // 13
  if (inList(c, "119 120 193 214 221 249") && !DXser.text().empty()) {           // 14
    const std::string x = Exchange.text(), d = DXser.text();
    Exchange.setText(d);
    DXser.setText(x);
  }
  if (inList(c, "121 190 208 258")) {                                            // 15
    w.OldExchange = Exchange.text();
    Exchange.setText(DXser.text());
    if (c == "258") w.ExtraText = w.OldExchange;
  }
  if (c == "24" && own == "SP") {                                                // 16
    w.ExtraText = Exchange.text();
    Exchange.setText(DXser.text());
  }
  if (c == "199") st.NewMultText = DXser.text();                                 // 17
  if (c == "144") {                                                              // 18
    w.SentSerial = ownState;
    if (ownState == "DX") w.SentSerial = own;
    if (isGreatLakes(ownState)) w.SentSerial.clear();
    if (lk.CallPrefix == "DX") DXser.setText("");
    if (!DXser.text().empty()) {
      const std::string joined = DXser.text() + "-" + Exchange.text();
      DXser.setText(joined);
      Exchange.setText(joined);
    }
  }
  if (c == "188" && Exchange.text() != "RUQRP") {                                // 19
    if (endsWith(Exchange.text(), "!")) lk.CallPrefix += "!";
    if (!lk.CallPrefix.empty() && lk.CallPrefix == Exchange.text()) return;
  }
  if (c == "181") {                                                              // 20
    w.SentExchText = Exchange.text();
    Exchange.setText(m.RXSer.text());
  }
  if (c == "202") {                                                              // 21
    st.WorkFields[15].clear();
    if (lk.CallPrefix == "OE") {
      st.WorkFields[15] = Exchange.text();
      Exchange.setText("OE");
    }
  }
  if (!inList(c, "01 07 09 11 47 109 112 114 115 123 136 137 139 141 147 148 206 222 223 255"))
    app.mod<checks::Checks>().CheckNewMult();                                    // 22
  app.p.doEvents();                                                              // 23
  if (inList(c, "06 31 64 205")) w.PointsText = m.Points.text();                 // 24
}

// ---- the count and the sent columns --------------------------------------------------

void Save::CountAndSentColumns(SaveWork& w) {
  MainForm& m = mf();
  State& st = app.st;
  const std::string c = cn();
  const std::string own = st.StationSetup[15];
  const std::string ownState = st.StationSetup[10];
  auto& lk = app.mod<lookup::Lookup>();

  st.BandQSOs[st.BandIndex] += 1;                                                // 1
  st.QSOCount += 1;
  m.Label15.setCaption(std::to_string(st.QSOCount));
  if (c == "177") {                                                              // 2
    w.SentSerial = m.CN62.text();
    w.ExtraText = m.DXser.text();
  }
  if (c == "229") {                                                              // 3
    st.NewMultText = m.DXser.text();
    w.SentExchText = m.TXExch.text();
  }
  if (!inList(c, "144 164 165 167 169 177 256 266")) w.SentSerial = m.SerialNum.text();  // 4
  if (c == "47" && (own == "PA" || own == "PA!")) {                              // 5
    w.ExtraText = m.Exchange.text();
    m.Exchange.setText(m.DXser.text());
    w.SentSerial = m.Report.text();
    w.SentExchText = st.StationSetup[7];
  }
  if (c == "47") app.mod<checks::Checks>().CheckNewMult();                      // 6
  if (c == "85" && m.Exchange.text() == "N/A") m.Exchange.setText(" ");          // 7
  if (c == "77" && isOneOf(own, {"OK", "OL", "OM"})) w.SentSerial = st.StationSetup[7];  // 8
  if (c == "39" && own == "I") w.SentSerial = st.StationSetup[7];               // 9
  if (c == "98" && isOneOf(own, {"CT", "CT!", "CT3", "CU"})) w.SentSerial = st.StationSetup[7];  // 10
  if (c == "21" && ownState == "OH") w.SentSerial = m.Report.text();            // 11
  if (isReportContest(c, own)) w.SentSerial = m.Report.text();                  // 12
  if (c == "132") {                                                              // 13, 14
    if (own != "DL")
      w.SentExchText = m.Report.text();
    else
      w.SentSerial = m.Report.text();
  }
  if (c == "50" && own == "4X") w.SentSerial = m.TXExch.text();                 // 15
  if ((c == "180" && own == "XE") || (c == "24" && own == "SP") || c == "78") w.SentSerial = m.TXExch.text();  // 16
  if ((c == "151" || c == "154") && isRussian(own)) w.SentSerial = m.NextSerial.caption();  // 17
  if ((c == "31" || c == "64") && own == "VE") w.SentSerial = m.Report.text();  // 18
  if (c == "57") st.NewMultText = lk.CallPrefix;                                 // 19
  if (c == "08") w.SentSerial.clear();                                           // 20
  if (c == "09") {                                                               // 21
    st.NewMultText.clear();
    w.ExtraText.clear();
    w.PointsText.clear();
    if (!m.Grid.text().empty()) st.NewMultText = m.Grid.text();
    if (!m.GSquare.text().empty()) w.ExtraText = m.GSquare.text();
    w.MultGap = std::max(0, 14 - static_cast<int>(st.NewMultText.size()));
  }
  if (c == "142" || c == "252") w.SentExchText = m.Report.text();               // 22
  if (c == "89") {                                                               // 23, 24
    if (left(own, 2) != "EA") {
      w.SentExchText = m.Report.text();
    } else {
      w.SentSerial = m.Report.text();
      w.SentExchText = m.TXExch.text();
    }
  }
  if (c == "90" && own == "VE") w.SentSerial = st.StationSetup[8];              // 25
  if (c == "91" && own == "DL") w.SentSerial = st.StationSetup[8];              // 26
  if (c == "173") {                                                              // 27
    w.SentSerial = m.TXExch.text();
    w.SentExchText = m.NameBox.text();
  }
  if (inList(c, "238 241 242")) w.SentExchText = m.TXExch.text();               // 28
  if (c == "134" || c == "267") {                                                // 29
    m.Exchange.setText(left(m.Exchange.text(), 10));
    st.NewMultText = m.RXSer.text();
    m.RXSer.setText("");
    w.SentExchText = m.NameBox.text();
  }
  if (inList(c, "144 160 244")) m.RXSer.setText(left(m.RXSer.text(), 10));      // 30
  if (inList(c, "99 105 152 153")) w.SentExchText = m.Report.text() + m.TXExch.text();  // 31
  if (c == "106") st.ContestName = m.Contest.text();                             // 32
}

}  // namespace tov::save
