// The two transmit windows: the status window of every sender, and the
// keyboard CW window with its own sending run.
#include "logger/keyers/cw_forms.h"

#include <cctype>
#include <cmath>
#include <exception>

#include "logger/core/app.h"
#include "logger/core/guard.h"
#include "logger/core/state.h"
#include "logger/keyers/keyer_forms.h"
#include "logger/keyers/keyers.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov {

namespace {
using namespace plat;

constexpr Colour kWindow = 0x80000005;  // the system's window colour

void layOut(Form& f, Frame& frame, Label& l1, Label& l2, Label& l3, const char* frameCaption) {
  frame.setCaption(frameCaption);
  frame.move(120, 120, 7095, 855);
  frame.setFontBold(false);
  struct Row {
    Label* l;
    const char* caption;
    int left, width;
    Colour back;
  } rows[] = {{&l1, "TX message", 240, 1215, colour::cyan},
              {&l2, "", 1440, 3975, kWindow},
              {&l3, "", 5400, 1455, colour::cyan}};
  for (auto& r : rows) {
    r.l->setContainer(&frame);  // the labels stand in the frame, at places inside it
    r.l->setCaption(r.caption);
    r.l->move(r.left, 360, r.width, 255);
    r.l->setBackColor(r.back);
    r.l->setAlignment(Align::Center);
    r.l->setBorder(true);
    r.l->setFontName("MS Sans Serif");
    r.l->setFontSize(8.25);
    r.l->setFontBold(true);
  }
  (void)f;
}

void focusExchangeOf(App& app) {
  auto& m = app.main();
  if (!m.Exchange.text().empty()) guarded([&] { m.Exchange.setFocus(); });
}

}  // namespace

// ---- frmTX ---------------------------------------------------------------------------------

frmTX::frmTX(App& a) : Form(a.p, "frmTX"), app(a) {
  Load = [this] { Form_Load(); };
  Unload = [this] { Form_Unload(); };
  KeyDown = [this](int& k, int s) { Form_KeyDown(k, s); };
  KeyPress = [this](int& k) { Form_KeyPress(k); };
  LostFocus = [this] { Form_LostFocus(); };
}

void frmTX::design() {
  setCaption("Tovrik      CW Transmit");
  place(*this, 0, 0, 7365, 1095);
  setBackColor(colour::grey);
  layOut(*this, Frame3D1, Label1, Label2, Label3, "CW Transmit");
}

void frmTX::Form_Load() {
  auto& ws = platform().ws;
  move((ws.screenWidth() - width()) / 2, (ws.screenHeight() - height()) / 2 + 1200);
}

void frmTX::Form_KeyDown(int& keyCode, int) {
  auto& k = app.mod<keyers::Keyers>();
  if (keyCode == 27) {
    app.main().Timer1.setEnabled(true);
    guarded([&] { k.CwSpeed = text::cInt(text::val(app.form<CWSetup>().Label15.caption())); });
    k.CwCancel = 1;
  } else if (keyCode == 38 || keyCode == 40) {
    k.CwSpeed = keyCode == 38 ? std::min(k.CwSpeed + 1, 60) : std::max(k.CwSpeed - 1, 5);
    Frame3D1.setCaption("CW Transmit @ " + std::to_string(k.CwSpeed) +
                        " wpm    <Space bar> <Enter> or <Esc> to cancel");
    app.p.doEvents();
  }
}

void frmTX::Form_KeyPress(int& keyAscii) {
  if (keyAscii != 32 && keyAscii != 13) return;
  app.main().Timer1.setEnabled(true);
  app.mod<keyers::Keyers>().CwCancel = 1;
  guarded([&] { app.form<CWSetup>().cmdOK.setEnabled(true); });
}

void frmTX::Form_LostFocus() {
  auto& k = app.mod<keyers::Keyers>();
  k.CwCancel = 1;
  guarded([&] { k.release(); });
  app.main().Timer1.setEnabled(true);
  hide();
}

void frmTX::Form_Unload() {
  app.mod<keyers::Keyers>().CwCancel = 1;
  app.main().Timer1.setEnabled(true);
}

// ---- frmCWTX -------------------------------------------------------------------------------

frmCWTX::frmCWTX(App& a) : Form(a.p, "frmCWTX"), app(a) {
  Load = [this] { Form_Load(); };
  Unload = [this] { Form_Unload(); };
  KeyDown = [this](int& k, int s) { Form_KeyDown(k, s); };
  KeyPress = [this](int& k) { Form_KeyPress(k); };
  LostFocus = [this] { Form_LostFocus(); };
}

void frmCWTX::design() {
  setCaption(" Tovrik      CW Transmit");
  place(*this, 0, 0, 7350, 975);
  setBackColor(colour::grey);
  keyPreview = true;
  layOut(*this, Frame3D1, Label1, Label2, Label3, "Keyboard CW Transmit");
}

void frmCWTX::Form_Load() {
  auto& ws = platform().ws;
  move((ws.screenWidth() - width()) / 2, top());
}

void frmCWTX::focusExchange() { focusExchangeOf(app); }

void frmCWTX::computeDurations() {
  auto& k = app.mod<keyers::Keyers>();
  stale = false;
  float s = static_cast<float>(k.CwSpeed) / static_cast<float>(k.SpeedConstant);
  double q = static_cast<double>(k.CalibrationCount) / static_cast<double>(s);
  if (!std::isfinite(q) || std::fabs(q) > 2147483647.0) throw RuntimeError(6, "Overflow");
  durations.unit = static_cast<long>(std::trunc(q));
  double d = std::trunc((static_cast<double>(k.CwWeight) - 0.2) * static_cast<double>(durations.unit));
  durations.dot = static_cast<long>(d);
  durations.dash = 2 * durations.unit + durations.dot;
  durations.space = 2 * durations.unit - durations.dot;
}

void frmCWTX::closeUp() {
  auto& k = app.mod<keyers::Keyers>();
  k.CwCancel = 1;
  app.main().Timer1.setEnabled(true);
  sending = false;
  guarded([&] { k.release(); });
  focusExchange();
  hide();
}

void frmCWTX::Form_KeyPress(int& keyAscii) {
  auto& k = app.mod<keyers::Keyers>();
  stale = true;
  int c = keyAscii;
  if (c == 0) return;
  if ((c == 13 && k.CwSendText.empty()) || c == 27) return closeUp();
  if (c == 59 || c == 39 || c == 96 || c == 91 || c == 93) return;
  const char typed = text::upperChar(c);
  if (app.st.KeyingPort == 7) {
    k.CwSendText = std::string(1, typed);
    guarded([&] { k.SendWinKeyer(k.CwSendText); });
    return;
  }
  try {
    computeDurations();
    const char add = c == 13 ? '*' : typed;
    auto& b = k.CwSendText;
    if (c == 8 && b.size() > 2)
      b.pop_back();
    else
      b.push_back(add);
    if (b.size() > 2) {
      auto end = b.substr(b.size() - 3);
      if (end == "KN*" || end == "AR*" || end == "SK*") b.push_back('*');
    }
    Label2.setCaption(b);
    app.p.doEvents();
    if (!sending) sendingRun();
  } catch (const std::exception&) {
    closeUp();
  }
}

void frmCWTX::sendingRun() {
  auto& k = app.mod<keyers::Keyers>();
  keyers::Keyers::RealTimeRun run(k);
  auto& b = k.CwSendText;
  sending = true;
  Label2.setCaption(b);
  try {
    for (;;) {
      if (stale) computeDurations();
      if (k.CwCancel == 1) {
        k.CwCancel = 0;
        k.release();
        focusExchange();
        sending = false;
        return;
      }
      if (b == "*") {
        closeUp();
        return;
      }
      app.p.doEvents();
      if (b.empty()) {
        sending = false;
        return;
      }
      sendCharacter();
      if (!b.empty()) b.erase(0, 1);
      Label2.setCaption(b);
      app.p.doEvents();
      if (b.empty()) {
        sending = false;
        return;
      }
    }
  } catch (const std::exception&) {
    sending = false;
    throw;
  }
}

keyers::Keyers::Timing frmCWTX::timing() const {
  return {static_cast<double>(durations.unit), static_cast<double>(durations.dot),
          static_cast<double>(durations.dash), static_cast<double>(durations.space)};
}

// Sends the first character of the buffer; a pair takes the two characters
// after its marker with it, leaving the last of them for the run to drop.
void frmCWTX::sendCharacter() {
  auto& k = app.mod<keyers::Keyers>();
  auto& b = k.CwSendText;
  auto c = static_cast<unsigned char>(b[0]);
  auto pattern = [&](unsigned char ch) -> const std::string& {
    if (ch < 32 || ch > 92) throw RuntimeError(9, "Subscript out of range");
    return k.MorseTable[ch - 32];
  };
  if (c == '\\' || c > 90) {
    if (b == "\\") return;
    if (b.size() < 3) throw RuntimeError(5, "Invalid procedure call or argument");
    std::string p = pattern(static_cast<unsigned char>(b[1])) + pattern(static_cast<unsigned char>(b[2]));
    b.erase(0, 2);
    k.keyCharacter(p, timing());
  } else if (c < 32) {
  } else if (c == ' ') {
    k.keyWordSpace(timing());
  } else {
    k.keyCharacter(pattern(c), timing());
  }
}

void frmCWTX::Form_KeyDown(int& keyCode, int) {
  auto& k = app.mod<keyers::Keyers>();
  if (keyCode == 27 || keyCode == 119 || keyCode == 17) {
    if (app.st.KeyingPort == 7) {
      hide();
      focusExchange();
    } else {
      app.main().Timer1.setEnabled(true);
      k.CwCancel = 1;
      guarded([&] { k.release(); });
      hide();
      focusExchange();
    }
  } else if (keyCode == 38 || keyCode == 40) {
    k.CwSpeed = keyCode == 38 ? k.CwSpeed + 1 : std::max(k.CwSpeed - 1, 5);
    Frame3D1.setCaption("Keyboard CW Transmit @ " + std::to_string(k.CwSpeed) + " wpm     { Enter when done }");
    app.p.doEvents();
  }
}

void frmCWTX::Form_LostFocus() {
  auto& k = app.mod<keyers::Keyers>();
  k.CwCancel = 1;
  if (app.st.KeyingPort == 7) return;
  guarded([&] { k.release(); });
  app.main().Timer1.setEnabled(true);
  hide();
}

void frmCWTX::Form_Unload() {
  app.mod<keyers::Keyers>().CwCancel = 1;
  app.main().Timer1.setEnabled(true);
}

}  // namespace tov
