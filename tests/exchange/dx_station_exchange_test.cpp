// A DX station's exchange as the entry line fills it and the operator takes
// it with Enter: its country stays its country when it is recalled from an
// earlier QSO (no state, province or section spelling turns "DL" into
// Delaware), and the QSO parties whose rules log a DX station as "DX" fill
// "DX", on the first QSO and on its recall alike.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "logger/contests/setup_engine.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "logger/sheets/writemenu.h"
#include "support/adif31_checker.h"
#include "support/cabrillo_reader.h"
#include "support/real_logs.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

// Columns 58 to 63 of a log line, the received exchange, trimmed.
std::string exchangeColumn(const std::string& line) {
  if (line.size() < 63) return "";
  std::string s = line.substr(57, 6);
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// ---- ARRL 10-Meter Contest as K1NEW -------------------------------------------
// The rules (https://www.arrl.org/10-meter, as the 2019 summary at
// http://www.nerfd.net/2019/12/12/arrl-10-meter-contest/ gives them): phone 2
// points, CW 4; W/VE stations send their state or province, DX stations a
// serial; each state (and DC), province and DXCC entity is a multiplier once
// per mode. The log: every station on phone, then every station again on
// CW, where the entry line recalls what the phone QSO received; the DX
// stations' box takes the look-up's country with Enter, the serial going to
// its own box. Germany, Hungary, Morocco and Spain are worked as well as the
// shared pool's prefixes that spell a state or province (PA, ON, OH, OK, CT,
// LA), beside W stations of those states.
const std::vector<RealStation> kTenMeterPool = {
    {"K1ABC", "W", "NA", "", "", "MA", ""},    {"W1XX", "W", "NA", "", "", "MA", ""},
    {"N1DD", "W", "NA", "", "", "MA", ""},     {"K8ZRT", "W", "NA", "", "", "OH", ""},
    {"K3LR", "W", "NA", "", "", "PA", ""},     {"W5WMU", "W", "NA", "", "", "LA", ""},
    {"K5ZD", "W", "NA", "", "", "TX", ""},     {"W6YX", "W", "NA", "", "", "CA", ""},
    {"VE3AAA", "VE", "NA", "", "", "ON", ""},  {"VE7BBB", "VE", "NA", "", "", "BC", ""},
    {"DL1ABC", "DL", "EU", "", "", "", ""},    {"DL2XYZ", "DL", "EU", "", "", "", ""},
    {"HA1ABC", "HA", "EU", "", "", "", ""},    {"CN8ABC", "CN", "AF", "", "", "", ""},
    {"EA3ABC", "EA", "EU", "", "", "", ""},    {"PA3ABC", "PA", "EU", "", "", "", ""},
    {"ON4ABC", "ON", "EU", "", "", "", ""},    {"OH2ABC", "OH", "EU", "", "", "", ""},
    {"OK1ABC", "OK", "EU", "", "", "", ""},    {"CT1ABC", "CT", "EU", "", "", "", ""},
    {"LA9ABC", "LA", "EU", "", "", "", ""},    {"JA1ABC", "JA", "AS", "", "", "", ""},
};
const OwnStation kOwnK1NEW{"K1NEW", "W", "MA", "EMA", "MIDD", "FN42ht", "08", "05", "62"};

// A W/VE station sends its state or province; a DX station its serial, its
// exchange box left as the entry line fills it.
std::vector<std::pair<Meaning, std::string>> tenMeterSends(const RealQso& q) {
  const RealStation& s = *q.station;
  if (s.wve()) return {{Meaning::State, s.state}, {Meaning::PlaceOrSerial, s.state}};
  return {{Meaning::DxSerial, std::to_string(100 + q.serial)}};
}

RulesScore tenMeterScore(const std::vector<RealQso>& log) {
  RulesScore r;
  std::set<std::pair<std::string, std::string>> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const bool phone = q.mode == "PH" || q.mode == "SSB";
    r.points += phone ? 2 : 4;
    const RealStation& s = *q.station;
    mults.insert({phone ? "PH" : "CW", s.wve() ? std::string("state ") + s.state : std::string("DXCC ") + s.country});
    r.received.push_back({phone ? "59" : "599", s.wve() ? s.state : std::to_string(100 + q.serial)});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

std::vector<RealQso> tenMeterLog() {
  std::vector<std::string> all;
  for (const RealStation& s : kTenMeterPool) all.push_back(s.call);
  std::vector<std::string> cw = all;
  cw.insert(cw.begin() + 12, "=DL1ABC");  // worked on CW already: a dupe, answered with Esc
  std::vector<RealQso> log = roundsLog(kTenMeterPool, {{"10m", all}}, "PH");
  std::vector<RealQso> again = roundsLog(kTenMeterPool, {{"10m", cw}}, "CW");
  for (RealQso& q : again) q.serial += 1;
  log.insert(log.end(), again.begin(), again.end());
  return log;
}

TEST(DxStationExchange, Arrl10MeterKeepsARecalledCountryAndScoresAsTheRules) {
  const std::vector<RealQso> log = tenMeterLog();
  const RealLogRow row{"02", "ARRL 10-Meter as K1NEW", &kOwnK1NEW, "http://www.nerfd.net/2019/12/12/arrl-10-meter-contest/",
                       {"10m"}, {"PH", "CW"}, nullptr, tenMeterSends, tenMeterScore, &kTenMeterPool};
  const RulesScore want = tenMeterScore(log);
  ASSERT_GE(want.received.size(), 40u);
  InMemoryLogger logger;
  acceptWithEnter(logger.app->main(), {"Exchange"});
  const TypedRealLog typed = typeRealLog(logger, row, log);
  ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
  EXPECT_EQ(typed.dupesSaved, 0);
  ASSERT_EQ(typed.saved.size(), want.received.size());
  // Each DX station's line holds its country, on phone and on CW (a "!"
  // after the prefixes that spell a state, as the prefix table writes them).
  for (const TypedQso& q : typed.saved) {
    const RealStation& s = poolStation(kTenMeterPool, q.call);
    std::string held = exchangeColumn(q.line);
    if (!s.wve() && !held.empty() && held.back() == '!') held.pop_back();
    EXPECT_EQ(held, s.wve() ? s.state : s.country) << q.line;
  }
  EXPECT_EQ(typed.windowMults, std::to_string(want.mults));
  EXPECT_EQ(typed.windowScore, std::to_string(want.score));
  EXPECT_EQ(typed.claimed, std::to_string(want.score));
  ASSERT_EQ(typed.qsoLines.size(), want.received.size());
  for (std::size_t i = 0; i < typed.qsoLines.size(); ++i)
    EXPECT_EQ(receivedItems(typed.qsoLines[i], typed.saved[i].call), want.received[i]) << typed.saved[i].call;
  const std::vector<std::string> read = cabrilloReaderLines(typed.cabrillo);
  if (!read.empty()) {
    EXPECT_NE(read.front().find(": ok, " + std::to_string(want.received.size()) + " QSO(s)"), std::string::npos)
        << read.front();
  }

  // The ADIF file gives no DX station a state or a section: "DL" stays
  // Germany's, "PA" the Netherlands'.
  logger.fp.dialogs.inputAnswers.push_back(std::string("tenm"));
  logger.app->form<WriteMenu>().mwriteADIF.Click();
  const AdifFile adif = readAdif31(slurp(logger.dir / "TENM.ADI"));
  EXPECT_TRUE(adif.problems.empty()) << joined(adif.problems);
  ASSERT_EQ(adif.records.size(), want.received.size());
  for (const auto& rec : adif.records) {
    const RealStation& s = poolStation(kTenMeterPool, rec.at("CALL"));
    if (s.wve()) continue;
    EXPECT_EQ(rec.count("STATE"), 0u) << s.call << " STATE=" << (rec.count("STATE") ? rec.at("STATE") : "");
    EXPECT_EQ(rec.count("ARRL_SECT"), 0u) << s.call;
  }
}

// ---- every contest: a DX station worked again ----------------------------------
// Each contest of the catalogue, as W1AW and as DL1ABC: a DX station whose
// country prefix is a spelling of a state, province or section (Germany DL,
// Hungary HA, Morocco CN, Serbia YU, Iran EP, Belarus EW, Sudan ST) worked
// with the boxes as the entry line fills them, then again on another band
// and on the other mode, the recalled exchange taken with Enter. Where the
// box holds the station's country, Enter leaves it, and the saved line holds
// it as the first line did.
void expectEveryContestKeepsTheCountry(const OwnStation& ownStation) {
  std::set<std::string> contests;
  for (int range = 1; range <= 10; ++range)
    for (const contests::KeyRow& k : contests::Registry::standard().keys(range)) contests.insert(k.number);
  const char* const calls[] = {"DL1ABC", "HA1ABC", "CN8ABC", "YU1ABC", "EP2ABC", "EW1ABC", "ST2ABC"};
  int recalled = 0;  // recalls that held the station's country
  for (const std::string& cn : contests)
    for (const OwnStation* own : {&ownStation}) {
      SCOPED_TRACE(cn + " as " + own->call);
      InMemoryLogger logger;
      QsoTypist t(*logger.app, logger.fp, kBoxMeanings);
      if (!startLog(t, cn, *own)) continue;
      App& app = *logger.app;
      MainForm& m = app.main();
      auto& lk = app.mod<lookup::Lookup>();
      for (const char* call : calls) {
        if (std::string(call) == own->call) continue;
        const std::string country = lk.EntityOfCall(call);
        typeCallBoxWord(app, cn == "02" ? "10" : "20");
        typeCallBoxWord(app, "CW");
        // The first QSO: the boxes the entry line leaves empty typed.
        const int before = app.st.LastLogLine;
        m.QDate.setText("12/05/26");
        m.UTCTime.setText("1200");
        typeCallBoxWord(app, call);
        WorkedStation w = kWorkedDX;
        w.call = call;
        for (const EntryBox& e : kEntryBoxes) {
          plat::Control& box = *m.find(e.box);
          if (!box.effectivelyVisible() || t.sentSide(e) || !box.effectivelyEnabled() || !box.text().empty()) continue;
          std::string value = w.value(t.meaningOf(e.box, t.captionOver(box)));
          t.typeInto(box, value);
        }
        m.cmdSave_Click();
        if (app.st.LastLogLine == before) continue;
        const std::string first = app.st.LogLines[static_cast<std::size_t>(app.st.LastLogLine)];
        for (const char* word : {"40", "PH"}) {
          typeCallBoxWord(app, word);
          const int at = app.st.LastLogLine;
          logger.fp.dialogs.boxes.clear();
          m.QDate.setText("12/05/26");
          m.UTCTime.setText("1201");
          typeCallBoxWord(app, call);
          bool dupe = m.CallSign.text().empty();
          for (const auto& b : logger.fp.dialogs.boxes) dupe = dupe || b.text.find("Dupe") != std::string::npos;
          const std::string fill = m.Exchange.text();
          if (dupe || fill != country || !m.Exchange.effectivelyVisible() || !m.Exchange.effectivelyEnabled()) {
            int esc = plat::key::Escape;
            m.Form_KeyDown(esc, 0);
            continue;
          }
          ++recalled;
          m.Exchange.setFocus();
          pressEnterIn(m, "Exchange");
          EXPECT_EQ(m.Exchange.text(), country) << call << " after " << word;
          if (app.st.LastLogLine == at) m.cmdSave_Click();
          if (app.st.LastLogLine > at && exchangeColumn(first) == country) {
            EXPECT_EQ(exchangeColumn(app.st.LogLines[static_cast<std::size_t>(app.st.LastLogLine)]), country)
                << call << " after " << word;
          }
        }
      }
    }
  EXPECT_GT(recalled, 0) << "no contest recalled a DX station's country";
}

TEST(DxStationExchange, EveryContestKeepsADxStationsCountryOnItsRecallAsW1AW) {
  expectEveryContestKeepsTheCountry(kOwnW);
}
TEST(DxStationExchange, EveryContestKeepsADxStationsCountryOnItsRecallAsDL1ABC) {
  expectEveryContestKeepsTheCountry(kOwnDL);
}

// ---- the QSO parties that log a DX station as "DX" -------------------------------
// An in-state station of each party whose rules have a DX station send "DX"
// works G4XYZ and DL1ABC, then DL1ABC again on another band: the exchange
// box arrives as "DX" each time, and the line keeps it.
struct DxParty {
  const char* contest;
  const char* state;  // the host state
  const char* rules;
};
const DxParty kDxParties[] = {
    {"22", "CA", "https://cqp.org/Rules.html"},
    {"59", "ME", "http://www.ws1sm.com/MEQP.html"},
    {"94", "MI", "https://miqp.org/index.php/rules/"},
    {"95", "NJ", "https://sites.google.com/view/bcrc-k2td/nj-qp/rules"},
    {"127", "KY", "https://kyqsoparty.org/rules/"},
    {"163", "AR", "http://www.arkanhams.org/ARQSO/Arkansas%20QSO%20Party%20Official%20Summary%20and%20Score%20Sheet%20Plain%20text%20version.txt"},
    {"186", "SC", "http://scqso.com/rules/"},
    {"235", "MT", "https://contesting.com/articles/2036"},
    {"250", "IA", "http://w0yl.com/IAQP"},
};

TEST(DxStationExchange, PartiesWhoseRulesLogDxFillDx) {
  for (const DxParty& p : kDxParties) {
    SCOPED_TRACE(std::string(p.contest) + " (" + p.rules + ")");
    OwnStation own = kOwnW;
    own.state = p.state;
    own.section = p.state;
    InMemoryLogger logger;
    QsoTypist t(*logger.app, logger.fp, kBoxMeanings);
    ASSERT_TRUE(startLog(t, p.contest, own));
    App& app = *logger.app;
    MainForm& m = app.main();
    const std::pair<const char*, const char*> qsos[] = {{"20", "G4XYZ"}, {"20", "DL1ABC"}, {"40", "DL1ABC"}};
    for (const auto& [band, call] : qsos) {
      typeCallBoxWord(app, band);
      typeCallBoxWord(app, "CW");
      const int before = app.st.LastLogLine;
      m.QDate.setText("12/05/26");
      m.UTCTime.setText("1200");
      typeCallBoxWord(app, call);
      EXPECT_EQ(m.Exchange.text(), "DX") << call << " on " << band;
      m.Exchange.setFocus();
      pressEnterIn(m, "Exchange");
      for (plat::Control* box : {static_cast<plat::Control*>(&m.RXSer), static_cast<plat::Control*>(&m.DXser)})
        if (box->effectivelyVisible() && box->effectivelyEnabled() && box->text().empty() &&
            box->top() < m.CallSign.top() + m.CallSign.height())
          box->setText("5");
      if (app.st.LastLogLine == before) m.cmdSave_Click();
      ASSERT_GT(app.st.LastLogLine, before) << call << " on " << band << " not saved";
      EXPECT_EQ(exchangeColumn(app.st.LogLines[static_cast<std::size_t>(app.st.LastLogLine)]), "DX") << call;
    }
  }
}

}  // namespace
}  // namespace tov::testing
