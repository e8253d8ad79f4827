// The own sent exchange and the serial numbers sent with each QSO: the own
// club and department numbers asked when the sent-exchange box gets the
// focus, the box's normalising when it is left, and the "Ser#" switch with
// the serial rule of each contest.
#include <optional>
#include <string>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/entry/entry.h"
#include "logger/exchange/exchange.h"
#include "logger/mainform/mainform.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::exchange {

using namespace tov::text;

namespace {

// What a serial rule works on.
struct SerialCtx {
  App& app;
  MainForm& m;
  const std::string& own() const { return app.st.StationSetup[kStationPrefix]; }
  bool ownIs(std::initializer_list<const char*> prefixes) const {
    for (const char* p : prefixes)
      if (own() == p) return true;
    return false;
  }
  int last() const { return app.st.LastLogLine; }
  std::string countValue() const { return last() < 3 ? "1" : std::to_string(last() - 1); }
  void both(const std::string& v) {
    m.SerialNum.setText(v);
    m.NextSerial.setCaption(v);
  }
  // The count rule.
  void count() { both(countValue()); }
  // The count value with the own section behind it in both boxes.
  void withSection() { both(countValue() + app.st.StationSetup[kStationSection]); }
};

using SerialFn = void (*)(SerialCtx&);
struct SerialRule {
  ContestSet contests;
  const char* name;
  SerialFn run;
};

// The serial plus 1 of the latest QSO sent from `county` (columns 45-47),
// or nothing when the log holds none.
std::optional<std::string> countySerial(const State& st, const std::string& county) {
  for (int i = st.LastLogLine; i >= 3; --i) {
    const std::string& line = st.LogLines[i];
    if (trim(mid(line, 45, 3)) == trim(county)) return std::to_string(static_cast<long>(val(mid(line, 40, 4))) + 1);
  }
  return std::nullopt;
}

const SerialRule kSerialRules[] = {
    {"02", "count unless a North-American station",
     [](SerialCtx& c) {
       if (!c.ownIs({"W", "VE", "KL7", "KH6"})) c.count();
     }},
    {"10 197", "count unless W or VE",
     [](SerialCtx& c) {
       if (!c.ownIs({"W", "VE"})) c.count();
     }},
    {"41", "count and canton for a Swiss station",
     [](SerialCtx& c) {
       if (!c.ownIs({"HB"})) return c.count();
       c.withSection();
       if (c.last() < 3) c.m.NextSerial.setCaption("1");
     }},
    {"132", "count unless DL",
     [](SerialCtx& c) {
       if (!c.ownIs({"DL"})) c.count();
     }},
    {"248", "count unless UN",
     [](SerialCtx& c) {
       if (!c.ownIs({"UN"})) c.count();
     }},
    {"114 115", "count and province for a Belgian station",
     [](SerialCtx& c) { c.ownIs({"ON"}) ? c.withSection() : c.count(); }},
    {"44", "count and province for a Spanish station",
     [](SerialCtx& c) { c.ownIs({"EA"}) ? c.withSection() : c.count(); }},
    {"202", "count and district for an Austrian station",
     [](SerialCtx& c) { c.ownIs({"OE"}) ? c.withSection() : c.count(); }},
    {"136", "number of lines unless UR",
     [](SerialCtx& c) {
       if (!c.ownIs({"UR"})) c.both(std::to_string(c.last() - 1));
     }},
    {"40", "count unless YO",
     [](SerialCtx& c) {
       if (!c.ownIs({"YO"})) c.count();
     }},
    {"52", "count unless YU",
     [](SerialCtx& c) {
       if (!c.ownIs({"YU"})) c.count();
     }},
    {"79 151 154", "count unless a Russian station",
     [](SerialCtx& c) {
       if (!c.ownIs({"UA", "UA2", "UA9"})) c.count();
     }},
    {"24", "count unless SP",
     [](SerialCtx& c) {
       if (!c.ownIs({"SP"})) c.count();
     }},
    {"86", "count unless HA",
     [](SerialCtx& c) {
       if (!c.ownIs({"HA"})) c.count();
     }},
    {"215", "count", [](SerialCtx& c) { c.count(); }},
    {"89", "count unless a Spanish prefix",
     [](SerialCtx& c) {
       if (!startsWith(c.own(), "EA")) c.count();
     }},
    {"47", "count unless PA",
     [](SerialCtx& c) {
       if (!c.ownIs({"PA", "PA!"})) c.count();
     }},
    {"04", "count and power class",
     [](SerialCtx& c) { c.both(c.countValue() + c.app.st.StationSetup[kStationPowerLetter]); }},
    {"06", "count, or per sent county",
     [](SerialCtx& c) {
       if (!c.m.PAQPSw.ticked()) return c.count();
       // A county not sent before starts at 1, as the sent-exchange box gives.
       c.both(countySerial(c.app.st, c.m.TXExch.text()).value_or("1"));
     }},
    {"141", "the band's running serial",
     [](SerialCtx& c) {
       auto& st = c.app.st;
       const std::string band = c.m.Band.text();
       c.both(band == "432" ? st.lastSerial432() : band == "1296" ? st.lastSerial1296() : st.lastSerial144());
     }},
    {"142", "count while nothing is sent besides",
     [](SerialCtx& c) {
       if (!c.m.TXExch.visible()) c.count();
     }},
    {"145", "count", [](SerialCtx& c) { c.count(); }},
    {"252", "the last serial plus 1",
     [](SerialCtx& c) {
       const std::string& line = c.app.st.LogLines[c.last()];
       c.both(std::to_string(static_cast<long>(val(mid(line, 40, 4))) + 1));
     }},
    {"14 21 22 31 38 39 49 50 53 57 58 64 67 69 74 77 81 87 92 93 98 99 105 112 113 119 120 128 129 130 131 134 "
     "135 137 138 139 147 150 152 153 158 159 164 165 166 167 168 169 176 180 182 184 187 193 194 198 200 205 211 "
     "213 214 219 221 228 235 236 237 241 242 245 249 251 256 267",
     "count for every station", [](SerialCtx& c) { c.count(); }},
};

}  // namespace

void Exchange::countyRule() {
  MainForm& m = app.main();
  const std::string serial = countySerial(app.st, ucase(m.TXExch.text())).value_or("1");
  m.SerialNum.setText(serial);
  m.NextSerial.setCaption(serial);
}

void Exchange::UseSNClick() {
  MainForm& m = app.main();
  const std::string& cn = app.st.ContestNumber;
  if (app.st.LogLoaded != 1) return;
  if (cn == "252" && app.st.LastLogLine < 3) return;
  if (!m.UseSN.ticked()) {
    m.SerialNum.setText("");
    m.NextSerial.setCaption("");
    entry::focusIfCan(m.CallSign);
    m.UseSN.setForeColor(plat::colour::black);
    m.SerialNum.setBackColor(plat::colour::grey);
    return;
  }
  SerialCtx c{app, m};
  for (const SerialRule& r : kSerialRules)
    if (r.contests.has(cn)) {
      r.run(c);
      break;
    }
  if (!m.mColor.checked()) m.UseSN.setForeColor(plat::colour::red);
  m.SerialNum.setBackColor(plat::colour::white);
  entry::focusIfCan(m.CallSign);
}

void Exchange::TXExchGotFocus() {
  MainForm& m = app.main();
  const std::string& cn = app.st.ContestNumber;
  if (asking_) return;  // the box gets the focus back from the question
  asking_ = true;
  struct Asking {
    bool& a;
    ~Asking() { a = false; }
  } askingFlag{asking_};
  auto& slot29 = app.st.ControlOptions[kOptAGBNumber];
  // An empty answer (or Cancel) keeps the sent exchange and the stored number.
  if (cn == "145") {
    const auto answer = app.p.dialogs.inputBox(" Enter your AGB #," + space(7) + "or `0` for none", App::kTitle, "");
    const std::string a = answer.value_or("");
    if (a.empty()) return;
    if (a == "0") {
      m.TXExch.setText("");
      slot29 = "AGB:";
    } else {
      m.TXExch.setText("AGB: " + a);
      slot29 = "AGB: " + a;
    }
  } else if (cn == "164") {
    const std::string& own = app.st.StationSetup[kStationPrefix];
    if (own != "F" && own != "TM" && own != "TK") return;
    const auto answer =
        app.p.dialogs.inputBox(" Enter your Department #," + space(7) + "or `0` for none", App::kTitle, "");
    std::string a = answer.value_or("");
    if (a.empty()) return;
    if (a == "0") a = own;
    m.TXExch.setText(a);
    slot29 = a;
  }
}

void Exchange::TXExchKeyDown(int KeyCode) {
  MainForm& m = app.main();
  if (KeyCode != 13 || app.st.ContestNumber != "06" || !m.PAQPSw.ticked()) return;
  m.TXExch.setText(ucase(m.TXExch.text()));
  countyRule();
}

void Exchange::TXExchLostFocus() {
  MainForm& m = app.main();
  const std::string& cn = app.st.ContestNumber;
  auto& opts = app.st.ControlOptions;
  if (cn == "233") opts[kOpt070ClubNumber] = m.TXExch.text();
  if (cn == "234") opts[kOptMotorolaCode] = ucase(m.TXExch.text());
  m.TXExch.setText(ucase(m.TXExch.text()));
  if (cn == "133" && m.TXExch.text().size() > 2) m.Xchange.setCaption("Is #/SPC");
  if (ContestSet("07 141 147 148").has(cn)) {
    const std::string t = m.TXExch.text();
    if (t.size() < 6) {
      app.msgBox("You must use a 6-digit grid ...", plat::mb::Exclamation);
      return;
    }
    m.TXExch.setText(ucase(trim(left(t, 4))) + lcase(right(t, 2)));
  }
  if (cn == "06" && m.PAQPSw.ticked()) countyRule();
}

}  // namespace tov::exchange
