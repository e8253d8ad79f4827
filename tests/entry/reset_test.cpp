// Esc: the entry line back to the contest's defaults, the voice message cut
// and the voice keyer's PTT released.
#include <memory>
#include <string>

#include "logger/keyers/keyers.h"
#include "logger/shell/startup_main.h"
#include "tests/entry/entry_fixture.h"

namespace tov::entry::testing {
namespace {

class ResetQSO : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    contest("14");
    for (plat::Control* c : {static_cast<plat::Control*>(&m->CallSign), static_cast<plat::Control*>(&m->UTCTime)}) {
      c->setVisible(true);
      c->setEnabled(true);
    }
  }
  void fillEntryLine() {
    m->CallSign.setText("K1ABC");
    m->Exchange.setText("MA");
    m->RXSer.setText("599");
    m->DXser.setText("12");
    m->SchClass.setText("S");
    m->Recip.setCaption("123");
    m->Worked.addItem("K1ABC   20");
    m->Worked.setVisible(true);
    m->Worked2.addItem("K1ABC");
    m->Worked2.setVisible(true);
    m->Timer6.setEnabled(true);
    app->st.BandNames[27] = "DX";
    app->st.WorkFields[15] = "1";
    app->st.Call.CallChecked = 1;
    e->CallEntered = -1;
  }
  int stopsPlayed() const {
    int n = 0;
    for (const auto& [file, flags] : fp.sound.played)
      if (file.find("stop.wav") != std::string::npos && flags == plat::snd::Async) ++n;
    return n;
  }
  keyers::Keyers& keyer() { return app->mod<keyers::Keyers>(); }
};

TEST_F(ResetQSO, ClearsAFilledEntryLine) {
  fillEntryLine();
  m->ResetQSO();
  for (const plat::Control* c : {&m->CallSign, &m->Exchange, &m->RXSer, &m->DXser, &m->SchClass})
    EXPECT_EQ(c->text(), "") << c->name();
  EXPECT_EQ(m->Recip.caption(), "");
  EXPECT_EQ(m->Worked.listCount(), 0);
  EXPECT_FALSE(m->Worked.visible());
  EXPECT_FALSE(m->Worked2.visible());
  EXPECT_EQ(m->Worked.width(), 2265);
  EXPECT_EQ(m->Worked.height(), 1776);
  EXPECT_FALSE(m->Timer6.enabled());
  EXPECT_EQ(app->st.BandNames[27], "");
  EXPECT_EQ(app->st.WorkFields[15], "0");
  EXPECT_EQ(app->st.Call.CallChecked, 0);
  EXPECT_EQ(e->CallEntered, 0);
  EXPECT_TRUE(m->CallSign.hasFocus());
  EXPECT_EQ(m->LastQ.backColor(), plat::colour::yellow);
  EXPECT_EQ(stopsPlayed(), 1) << "any keying set-up but the USB port 5 starts the stop sound";
}

TEST_F(ResetQSO, WhileAMessageIsSentTheFieldsStayAndTheMessageIsCut) {
  fillEntryLine();
  app->st.ControlOptions[3] = "DVK";
  keyer().Transmitting = -1;
  m->ResetQSO();
  EXPECT_EQ(m->CallSign.text(), "K1ABC");
  EXPECT_EQ(m->Exchange.text(), "MA");
  EXPECT_EQ(keyer().Transmitting, 0);
  EXPECT_EQ(stopsPlayed(), 2);
}

TEST_F(ResetQSO, StopSoundOnTheUsbPort5OnlyForAPlayingVoiceMessage) {
  app->st.ControlOptions[30] = "USB";
  app->st.KeyingPort = 5;
  m->ResetQSO();
  EXPECT_EQ(stopsPlayed(), 0);
  app->st.ControlOptions[3] = "DVK";
  keyer().Transmitting = -1;
  m->ResetQSO();
  EXPECT_EQ(stopsPlayed(), 1);
}

TEST_F(ResetQSO, ReleasesThePttOnlyWhenTheVoiceKeyerKeysIt) {
  app->st.KeyPortAddress = 0x378;
  keyer().PortByte = 5;
  keyer().VoicePttOn = 1;
  m->ResetQSO();  // voice keyer off
  EXPECT_TRUE(fp.ports.writes.empty());

  m->cmdDVK.setValue(1);
  keyer().VoicePttOn = 0;
  m->ResetQSO();
  EXPECT_TRUE(fp.ports.writes.empty());

  keyer().VoicePttOn = 1;
  m->ResetQSO();
  ASSERT_EQ(fp.ports.writes.size(), 1u);
  EXPECT_EQ(fp.ports.writes[0], std::make_pair(0x378, 0));
  EXPECT_EQ(keyer().PortByte, 0);
}

TEST_F(ResetQSO, EscClearsTheEntryLineFromAnyBox) {
  // The window previews the keys: Esc resets the entry line whichever box
  // has the focus.
  for (plat::Control* box : {static_cast<plat::Control*>(&m->CallSign), static_cast<plat::Control*>(&m->Exchange),
                             static_cast<plat::Control*>(&m->RXSer), static_cast<plat::Control*>(&m->DXser),
                             static_cast<plat::Control*>(&m->Band), static_cast<plat::Control*>(&m->TXExch)}) {
    fillEntryLine();
    m->ShowLog.setCaption("Playing");
    m->keyDown(*box, plat::key::Escape);
    for (const plat::Control* c : {&m->CallSign, &m->Exchange, &m->RXSer, &m->DXser})
      EXPECT_EQ(c->text(), "") << c->name() << " after Esc in " << box->name();
    EXPECT_EQ(app->st.Call.CallChecked, 0) << box->name();
    EXPECT_EQ(m->ShowLog.caption(), "Show Log") << box->name();
    EXPECT_TRUE(m->Timer1.enabled()) << box->name();
  }
  // Another key leaves the entry line alone.
  fillEntryLine();
  m->keyDown(m->Exchange, plat::key::Home);
  EXPECT_EQ(m->CallSign.text(), "K1ABC");
}

TEST_F(ResetQSO, ReleasesThePttThatTheStartUpSwitchedOn) {
  // The start-up reads the PTT option into the keyer state that the reset
  // reads: one state, so the line the voice keyer keys is dropped.
  app->st.ControlOptions[4] = "PTT";
  app->st.ControlOptions[30] = "LPT";
  app->mod<shell::MainStart>().applyOptions();
  app->st.KeyPortAddress = 888;
  m->cmdDVK.setValue(1);
  fp.ports.writes.clear();
  m->ResetQSO();
  ASSERT_EQ(fp.ports.writes.size(), 1u);
  EXPECT_EQ(fp.ports.writes[0], std::make_pair(888, 0));
}

TEST_F(ResetQSO, UsbPort5DropsRtsAndDtrAndAFailingLineStopsNothing) {
  app->st.ControlOptions[30] = "USB";
  app->st.KeyingPort = 5;
  app->st.KeyPortAddress = 0x2F8;
  keyer().VoicePttOn = 1;
  m->cmdDVK.setValue(1);
  std::string err;
  auto line = app->p.serial.open(1, "1200,N,8,2", err);
  ASSERT_TRUE(line);
  line->setRTS(true);
  line->setDTR(true);
  keyer().Comm1 = line.get();
  m->CallSign.setText("K1ABC");
  m->ResetQSO();
  EXPECT_TRUE(fp.ports.writes.empty());
  auto& events = fp.serial.ports[1].events;
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2], "RTS 0");
  EXPECT_EQ(events.back(), "DTR 0");
  keyer().Comm1 = nullptr;

  // A statement that fails (the time box cannot take the focus) is passed over.
  m->RealTime.setValue(0);
  m->AfterTest.setValue(1);
  m->UTCTime.setVisible(false);
  m->DXBox.setValue(1);
  m->ResetQSO();
  EXPECT_EQ(m->DXBox.value(), 0);
}

TEST_F(ResetQSO, ContestDefaults) {
  struct Case {
    const char* contest;
    const char* band;
    const char* mode;
    const char* expectedPoints;
  } cases[] = {
      {"141", "1296", "CW", "20"}, {"141", "432", "CW", "8"}, {"141", "144", "CW", "2"},
      // FM is a phone mode word: it scores as phone.
      {"144", "144", "FM", "1"},   {"144", "144", "PH", "1"}, {"144", "144", "RTY", "2"},
      {"45", "20", "CW", "1"},     {"07", "20", "CW", "100"}, {"271", "20", "CW", ""},
  };
  // The band and mode rules are not under test here.
  m->Band.Change = nullptr;
  m->Mode.Change = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contest);
    contest(c.contest);
    m->Band.setText(c.band);
    m->Mode.setText(c.mode);
    m->Points.setText("7");
    m->ResetQSO();
    EXPECT_EQ(m->Points.text(), c.expectedPoints);
  }
  contest("47");
  app->st.StationSetup[15] = "PA";
  m->ResetQSO();
  EXPECT_EQ(m->Xchange.caption(), "SN/Prov");
  app->st.StationSetup[15] = "ON";
  m->ResetQSO();
  EXPECT_EQ(m->Xchange.caption(), "Prov");
  contest("62");
  m->ResetQSO();
  EXPECT_EQ(m->PACoun.caption(), "US Co`s");
}

TEST_F(ResetQSO, DefaultReportAndAfterContestFocus) {
  m->Report.setText("59");
  m->DefReport.setValue(1);
  m->RXSer.setText("");
  m->RealTime.setValue(0);
  m->AfterTest.setValue(1);
  m->ResetQSO();
  EXPECT_EQ(m->RXSer.text(), "59");
  EXPECT_TRUE(m->UTCTime.hasFocus());

  contest("05");
  m->ResetQSO();
  EXPECT_EQ(m->RXSer.text(), "");
}

}  // namespace
}  // namespace tov::entry::testing
