// The CW set-up window's calibration of the wait count, its test
// transmission and its tune key-down, and the captions of the transmit
// windows.
#include <cmath>
#include <cstdint>
#include <limits>

#include "logger/core/app.h"
#include "logger/core/guard.h"
#include "logger/core/state.h"
#include "logger/keyers/cw_forms.h"
#include "logger/keyers/keyer_forms.h"
#include "logger/keyers/keyers.h"
#include "logger/mainform/mainform.h"
#include "platform/control.h"
#include "platform/text.h"

namespace tov::keyers {

double secondsOfDay(App& app);  // cw_sender.cpp

namespace {

constexpr const char* kCalWord = "BELUN";
constexpr int kCalSpeed = 30;
// The time the test word takes at the calibration speed when one unit is
// 1200 / 30 ms: "BELUN" is 46 units, its elements with their spaces and the
// letter space after each letter.
constexpr float kCalSeconds = 46 * 1.2f / kCalSpeed;
constexpr int kCalTrials = 13;
// The pause before a trial reads the time of day between sleeps of this many
// microseconds; it handles no event.
constexpr std::int64_t kPausePollUs = 1000;

std::int32_t count32(double v) {
  if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()))
    throw plat::RuntimeError(6, "Overflow");
  return static_cast<std::int32_t>(v);
}

struct Cancelled {};

}  // namespace

void Keyers::ShowCWTXCaption() {
  const std::string speed = std::to_string(CwSpeed);
  auto& tx = app.form<frmTX>();
  tx.Frame3D1.setCaption("CW Transmit @ " + speed + " wpm      <Space bar> <Enter> or <Esc> to cancel");
  tx.setCaption("Tovrik   CW Transmit");
  auto& kb = app.form<frmCWTX>();
  kb.Frame3D1.setCaption("Keyboard CW Transmit @ " + speed + " wpm     <Enter> <Ctrl> or <F8> when done");
  kb.setCaption("Tovrik   CW Transmit");
}

void Keyers::CalibrateSpeed() {
  auto& w = app.form<CWSetup>();
  auto& m = app.main();
  const int operatorSpeed = CwSpeed;
  const int address = app.st.KeyPortAddress + 2;
  const bool usb = serialRoute();
  const bool winKeyer = app.st.KeyingPort == 7;
  // The calibration's key writes go to a register that keys nothing, so the
  // transmitter stays off; with the WinKeyer they reach no line at all.
  auto calKey = [&](int byte) {
    PortByte = byte;
    if (usb)
      comm().setDTREnable(false);
    else if (!winKeyer)
      writePort(address, PortByte);
  };
  bool cancelled = false;
  RealTimeRun run(*this);
  try {
    w.cmdOK.setEnabled(false);
    auto& tx = app.form<frmTX>();
    tx.setTop(4870);
    tx.Frame3D1.setCaption("CW Transmit Calibration Routine @ 30 wpm");
    tx.show();
    tx.Label3.setVisible(true);
    tx.Label3.setCaption(std::to_string(CalibrationCount));
    m.Timer1.setEnabled(false);
    app.p.doEvents();
    CwSpeed = kCalSpeed;
    CwCancel = 0;
    float r = 0;
    for (int i = 0; i < kCalTrials; ++i) {
      if (i == 0) {
        tx.Label2.setCaption("TX Speed calibration @ 30 wpm");
      } else {
        float delta = std::floor((1.0f - r) * 10000.0f) / 100.0f;
        tx.Label2.setCaption("Cal: " + std::to_string(i) + "    delta = " + text::formatSingle(delta) + " %");
        tx.Label3.setCaption(std::to_string(CalibrationCount));
      }
      app.p.doEvents();
      // One second's pause; a time of day that wrapped below its start (past
      // midnight) ends it too.
      const double p0 = secondsOfDay(app);
      for (;;) {
        double now = secondsOfDay(app);
        if (now >= p0 + 1.0 || now < p0) break;
        app.p.clock.sleepUs(kPausePollUs);
      }
      if (SpeedConstant == 0) throw plat::RuntimeError(11, "Division by zero");
      const float s = static_cast<float>(CwSpeed) / static_cast<float>(SpeedConstant);
      const std::int32_t unit = count32(std::floor(static_cast<double>(CalibrationCount) / static_cast<double>(s)));
      const std::int32_t dot = count32(std::floor((static_cast<double>(CwWeight) - 0.22) * unit));
      const Timing trial{static_cast<double>(unit), static_cast<double>(dot),
                         static_cast<double>(count32(2.0 * unit + dot)), static_cast<double>(count32(2.0 * unit - dot))};
      count32(4.0 * unit);  // the word space, the longest wait, fits 32 bits as well
      CwSendText = kCalWord;
      const double t0 = secondsOfDay(app);
      tx.Label2.setCaption(CwSendText);
      app.p.doEvents();
      while (!CwSendText.empty()) {
        if (CwCancel == 1) {
          CwCancel = 0;
          throw Cancelled{};
        }
        auto c = static_cast<unsigned char>(CwSendText[0]);
        if (c == ' ') {
          keyWordSpace(trial);
        } else if (c >= 32) {
          if (c > 92) throw plat::RuntimeError(9, "Subscript out of range");
          keyCharacter(MorseTable[c - 32], trial, [&](bool down) { calKey(down ? KeyDownByte : KeyUpByte); });
        }
        CwSendText.erase(0, 1);
        tx.Label2.setCaption(CwSendText);
        app.p.doEvents();
      }
      double measured = secondsOfDay(app) - t0;
      if (measured < 0) measured += 86400.0;  // across midnight
      r = static_cast<float>(measured) / kCalSeconds;
      if (r == 0.0f) r = 0.1f;
      if (r > 0.96f && r < 1.04f) break;
      if (i > 6 && r > 0.93f && r < 1.07f) break;
      double next = std::floor(static_cast<double>(CalibrationCount) / static_cast<double>(r));
      if (next > std::numeric_limits<std::int32_t>::max()) throw plat::RuntimeError(6, "Overflow");
      CalibrationCount = next <= 0 ? 1 : static_cast<long>(next);
    }
  } catch (const Cancelled&) {
    cancelled = true;
  } catch (const std::exception&) {
    // A run-time error ends the calibration as its other ends do, silently.
  }
  if (cancelled) {
    guarded([&] {
      PortByte = 0;
      if (usb) {
        comm().setDTREnable(false);
        comm().setRTSEnable(false);
      } else if (!winKeyer) {
        writePort(address, 0);
      }
    });
  }
  CwSpeed = operatorSpeed;
  guarded([&] { w.cmdOK.setEnabled(true); });
  if (auto* tx = app.formIfLoaded<frmTX>()) tx->hide();
  m.Timer1.setEnabled(true);
}

namespace {
// The own call without a suffix after "-" or "_" found from its third
// character on.
std::string testCall(std::string call) {
  for (char mark : {'-', '_'}) {
    if (call.size() >= 3) {
      auto at = call.find(mark, 2);
      if (at != std::string::npos) call.resize(at);
    }
  }
  return call;
}
}  // namespace

void Keyers::TestTransmission() {
  auto build = [&] { CwSendText = "TEST DE " + testCall(app.st.StationSetup[1]); };
  if (app.st.KeyingPort == 7) {
    guarded(build);
    guarded([&] { SendWinKeyer(CwSendText); });
    return;
  }
  if (CwPttOn == 1) guarded([&] { pttOn(); });
  CwMessageKey = "Test";
  CwSendText.clear();
  guarded([&] {
    auto& tx = app.form<frmTX>();
    tx.Frame3D1.setCaption("CW Test Transmission  @ " + std::to_string(CwSpeed) +
                           " wpm    <Space bar> or <Esc> to cancel");
    tx.show();
  });
  app.p.doEvents();
  guarded(build);
  guarded([&] { SendCWMessage(CwSendText); });
  guarded([&] {
    if (auto* tx = app.formIfLoaded<frmTX>()) tx->hide();
  });
  guarded([&] { release(); });
}

void Keyers::TuneToggle() {
  auto& w = app.form<CWSetup>();
  const bool winKeyer = app.st.KeyingPort == 7;
  guarded([&] {
    if (w.Label27.caption() == "TX Tune") {
      w.Label27.setCaption("TX Key-up");
      w.Label27.setToolTip(" Click again or <Esc> to un-key TX ");
      w.Label27.setBackColor(0x000000FF);
      if (serialRoute()) {
        if (app.st.ControlOptions[kOptSwapDtrRts] == "Swap")
          comm().setRTSEnable(true);
        else
          comm().setDTREnable(true);
      } else if (!winKeyer) {
        PortByte = KeyDownByte;
        writePort(app.st.KeyPortAddress, PortByte);
      }
      TuneKeyed = -1;
    } else {
      w.Label27.setCaption("TX Tune");
      w.Label27.setToolTip(" Click to key TX for tune ");
      w.Label27.setBackColor(0x0080FF80);
      if (serialRoute()) {
        comm().setRTSEnable(false);
        comm().setDTREnable(false);
      } else if (!winKeyer) {
        PortByte = 0;
        writePort(app.st.KeyPortAddress, 0);
      }
      TuneKeyed = 0;
    }
  });
  app.p.doEvents();
}

}  // namespace tov::keyers
