// The entry-line reset (Esc): throws the QSO being entered away, stops a
// playing voice message, releases the voice keyer's PTT and puts back the
// contest's defaults. A QSO the dupe notice refuses leaves the entry line as
// Esc does, without touching the keyers. Every statement stands on its own: a
// failing one is passed over and the reset always runs to its end.
#include <exception>
#include <string>

#include "logger/core/guard.h"
#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/keyers/keyers.h"
#include "logger/lists/lists.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/phone_modes.h"
#include "platform/services.h"

namespace tov {


void MainForm::ResetQSO() {
  auto& e = app.mod<entry::Entry>();
  auto& k = app.mod<keyers::Keyers>();
  auto& st = app.st;
  const std::string cn = st.ContestNumber;
  const bool usbPort5 = st.ControlOptions[30] == "USB" && st.KeyingPort == 5;
  const auto playStop = [&] { app.p.sound.play(app.dataFile("stop.wav"), plat::snd::Async); };

  if (k.Transmitting != -1) clearQsoBoxes();
  // A new sound cuts the voice message that is playing.
  guarded([&] {
    if (st.ControlOptions[3] == "DVK" && k.Transmitting == -1) playStop();
  });
  guarded([&] {
    if (!usbPort5) playStop();
  });
  k.Transmitting = 0;
  guarded([&] { Timer6.setEnabled(false); });
  guarded([&] { Worked.clear(); });
  guarded([&] { app.p.doEvents(); });

  if (cmdDVK.ticked() && k.VoicePttOn == 1 && st.KeyPortAddress != 0) {
    if (!usbPort5) {
      k.PortByte = 0;
      guarded([&] { app.p.ports.write(st.KeyPortAddress, 0); });
    } else {
      guarded([&] {
        if (k.Comm1) k.Comm1->setRTS(false);
      });
      guarded([&] {
        if (k.Comm1) k.Comm1->setDTR(false);
      });
    }
  }

  st.Call.CallChecked = 0;
  guarded([&] { app.p.doEvents(); });
  e.CallEntered = 0;
  resetEntryDefaults();
}

void MainForm::clearQsoBoxes() {
  guarded([&] { CallSign.setText(""); });
  guarded([&] { Exchange.setText(""); });
  guarded([&] { RXSer.setText(""); });
  guarded([&] { DXser.setText(""); });
}

void MainForm::ClearRefusedQSO() {
  clearQsoBoxes();
  guarded([&] { Worked.clear(); });
  app.st.Call.CallChecked = 0;
  app.mod<entry::Entry>().CallEntered = 0;
  resetEntryDefaults();
}

void MainForm::resetEntryDefaults() {
  auto& st = app.st;
  const std::string cn = st.ContestNumber;

  if (cn == "271") guarded([&] { Points.setText(""); });
  if (cn == "245") {
    guarded([&] { Points.setText("1"); });
    guarded([&] { GridMap.setCaption("Grid Map"); });
  }

  guarded([&] { Recip.setCaption(""); });
  guarded([&] { Heading.setCaption(""); });
  st.BandNames[27].clear();
  guarded([&] { SchClass.setText(""); });
  guarded([&] { Worked2.setVisible(false); });
  guarded([&] { Worked.setWidth(2265); });
  guarded([&] { Worked.setHeight(1776); });
  st.WorkFields[15] = "0";

  if (ContestSet("256 164 165 167 169").has(cn)) guarded([&] { Xchange.setCaption("RX Exch"); });
  if (ContestSet("02 30 38 60 168").has(cn)) guarded([&] { Mode_Click(); });
  if (cn == "40") guarded([&] { Xchange.setCaption("Serial#"); });
  if (cn == "62" || cn == "175") {
    guarded([&] { app.mod<lists::Lists>().SetCountyState("US"); });
    guarded([&] { PACoun.setCaption("US Co`s"); });
  }

  guarded([&] { CallSign.setFocus(); });

  if (cn == "141") {
    guarded([&] {
      const std::string& b = Band.text();
      Points.setText(b == "144" ? "2" : b == "432" ? "8" : "20");
    });
  }
  if (cn == "144") {
    guarded([&] {
      const std::string& md = Mode.text();
      if (scoring::isPhoneMode(md)) Points.setText("1");
      else if (md == "CW" || md == "RTY" || md == "PSK") Points.setText("2");
    });
  }

  guarded([&] { Worked.setVisible(false); });
  guarded([&] { Worked2.setVisible(false); });
  guarded([&] {
    if (!mColor.checked())
      LastQ.setBackColor(mLiteColor.checked() ? plat::colour::lightYellow : plat::colour::yellow);
  });
  if (cn == "45") guarded([&] { Points.setText("1"); });

  guarded([&] {
    if (RealTime.value() == 1) CallSign.setFocus();
    else UTCTime.setFocus();
  });

  guarded([&] { DXBox.setValue(0); });
  if (cn == "112") guarded([&] { CN112.setVisible(false); });
  guarded([&] { List1.setVisible(false); });
  if (cn == "19") guarded([&] { app.mod<lists::Lists>().RefreshWorkedList(); });

  if (!ContestSet("84 71 05 07 148 08 45 46 106 196 209").has(cn)) {
    guarded([&] {
      if (DefReport.ticked()) RXSer.setText(Report.text());
    });
  }
  if (cn == "47") {
    guarded([&] {
      const std::string& pfx = st.StationSetup[15];
      Xchange.setCaption(pfx == "PA" || pfx == "PA!" ? "SN/Prov" : "Prov");
    });
  }
  if (cn == "07" || cn == "148" || cn == "71") guarded([&] { Points.setText("100"); });
}

}  // namespace tov
