// The voice keys F9 to F12, their playback in both modes, and the voice
// keyer's set-up window.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "keyers/keyer_fixture.h"
#include "logger/entry/entry.h"
#include "logger/keyers/dvk_form.h"
#include "logger/keyers/function_keys.h"
#include "logger/shell/startup_main.h"
#include "platform/control.h"

namespace tov::testing {
namespace {

using Names = std::vector<std::string>;

class VoiceKeysTest : public KeyerTest {
 protected:
  void SetUp() override {
    KeyerTest::SetUp();
    auto& o = app->st.ControlOptions;
    o[3] = "DVK";
    o[4] = "no PTT";
    o[5] = "no Repeat";
    o[6] = "0";
    o[33] = "DVK Normal";
    k->VoiceFileF9 = "f9.wav";
    k->VoiceFileF10 = "f10.wav";
    k->VoiceFileF11 = "f11.wav";
    k->VoiceFileF12 = "f12.wav";
    fp.sound.played.clear();
  }
  // A silent file of `seconds`, 8 kHz mono 8-bit.
  void wave(const std::string& name, int seconds = 1) {
    std::ofstream f(dir / name, std::ios::binary);
    const std::int32_t data = 8000 * seconds;
    auto u32 = [&](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
      for (int i = 0; i < 2; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    f << "RIFF";
    u32(static_cast<std::uint32_t>(data));  // the play time counts this size
    f << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(8000), u32(8000), u16(1), u16(8);
    f << "data";
    u32(static_cast<std::uint32_t>(data));
  }
  int key(int code) {
    app->mod<keyers::FunctionKeys>().keyDown(code);
    return code;
  }
  Names played() const {
    Names v;
    for (const auto& p : fp.sound.played) v.push_back(std::filesystem::path(p.first).filename().string());
    return v;
  }
  void syllables(std::vector<std::string> list) {
    auto& start = app->mod<shell::MainStart>();
    for (std::size_t i = 0; i < list.size(); ++i) start.Syllables[i + 1] = list[i];
    start.SyllableCount = static_cast<int>(list.size());
  }
  frmDVK& dvk() { return app->form<frmDVK>(); }
};

TEST_F(VoiceKeysTest, F9SpeaksTheCutCallInBothModes) {
  for (const char* f : {"f9.wav", "K1.wav", "A.wav", "B.wav", "C.wav", "D.wav"}) wave(f);
  syllables({"K1", "K"});
  for (const char* mode : {"DVK Normal", "rigblaster"}) {
    SCOPED_TRACE(mode);
    app->st.ControlOptions[33] = mode;
    fp.sound.played.clear();
    k->SendCallInVoice = 1;
    m->CallSign.setText("k1abcd/p");
    key(plat::key::F1 + 8);
    EXPECT_EQ(k->SpokenCall, "K1ABCD");
    EXPECT_EQ(played(), (Names{"K1.wav", "A.wav", "B.wav", "C.wav", "D.wav", "f9.wav"}));
    EXPECT_EQ(fp.sound.played.back().second & plat::snd::Async, mode[0] == 'r' ? plat::snd::Async : 0);
    for (const auto& p : fp.sound.played) EXPECT_TRUE(p.second & plat::snd::NoDefault);
    EXPECT_EQ(k->Transmitting, 0);
    EXPECT_EQ(m->ShowLog.caption(), "Show Log");
  }
  // The transmit window of the normal mode names the call and the file.
  app->st.ControlOptions[33] = "DVK Normal";
  key(plat::key::F1 + 8);
  EXPECT_EQ(app->form<frmTX>().Label2.caption(), "K1ABCD + f9.wav");
  // Without the call, or with no call typed, F9 plays its message alone.
  for (int send : {0, 1}) {
    fp.sound.played.clear();
    k->SendCallInVoice = send;
    m->CallSign.setText(send ? "" : "K1ABC");
    key(plat::key::F1 + 8);
    EXPECT_EQ(played(), Names{"f9.wav"});
  }
}

TEST_F(VoiceKeysTest, ACallNeedingSixteenFilesPlaysNothingAndReleasesTheLines) {
  k->SendCallInVoice = 1;
  k->VoicePttOn = 1;
  k->PttByte = 2;
  app->st.KeyPortAddress = 1020;
  m->CallSign.setText("ABCDEFGHIJKLMNOP");
  key(plat::key::F1 + 8);
  EXPECT_TRUE(fp.sound.played.empty());
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Click OK and continue");
  EXPECT_EQ(k->PortByte, 0);
  ASSERT_FALSE(fp.ports.writes.empty());
  EXPECT_EQ(fp.ports.writes.back().second, 0);
  EXPECT_EQ(k->Transmitting, 0);
}

TEST_F(VoiceKeysTest, F10LeavesKeyCodeFourAndTheVoiceKeyerOffDoesNothing) {
  wave("f10.wav");
  for (const char* mode : {"DVK Normal", "RIGblaster"}) {
    app->st.ControlOptions[33] = mode;
    EXPECT_EQ(key(plat::key::F1 + 9), 4) << mode;
    EXPECT_EQ(key(plat::key::F1 + 10), plat::key::F1 + 10) << mode;
  }
  EXPECT_EQ(played(), (Names{"f10.wav", "f11.wav", "f10.wav", "f11.wav"}));
  EXPECT_EQ(app->st.KeyPortAddress, 1020);  // set up for PTT on the first voice key
  fp.sound.played.clear();
  app->st.ControlOptions[3] = "no DVK";
  EXPECT_EQ(key(plat::key::F1 + 9), plat::key::F1 + 9);
  EXPECT_TRUE(fp.sound.played.empty());
}

TEST_F(VoiceKeysTest, NormalRepeatCountsDownAndEndsOnEsc) {
  auto& o = app->st.ControlOptions;
  o[5] = "Repeat";
  o[6] = "5";
  wave("f12.wav");
  auto& tx = app->form<frmTX>();
  std::vector<std::string> counts;
  fp.clock.onSleep = [&](std::int64_t n) {
    fp.clock.advanceUs(n);
    const std::string c = tx.Frame3D1.caption();
    const auto at = c.find("restart in ");
    if (at == std::string::npos) return;
    std::string count = c.substr(at + 11, 2);
    if (counts.empty() || counts.back() != count) counts.push_back(count);
    if (count == "03") {
      int esc = plat::key::Escape;
      tx.Form_KeyDown(esc, 0);
    }
  };
  key(plat::key::F1 + 11);
  EXPECT_EQ(counts, (Names{"05", "04", "03"}));
  EXPECT_EQ(played(), Names{"f12.wav"});
  EXPECT_FALSE(tx.shown());
  EXPECT_EQ(k->CwCancel, 0);
}

TEST_F(VoiceKeysTest, RigblasterF12RepeatsUntilEsc) {
  auto& o = app->st.ControlOptions;
  o[33] = "RIGblaster";
  o[6] = "2";
  wave("f12.wav", 1);
  for (bool repeat : {false, true}) {
    SCOPED_TRACE(repeat);
    o[5] = repeat ? "Repeat" : "no Repeat";
    fp.sound.played.clear();
    Names lines;
    fp.clock.onSleep = [&](std::int64_t n) {
      fp.clock.advanceUs(n);
      if (lines.empty())
        for (int i = 0; i < m->Worked.listCount(); ++i) lines.push_back(m->Worked.list(i));
      if (fp.sound.played.size() == 3 && k->Transmitting == -1) key(plat::key::Escape);
    };
    key(plat::key::F1 + 11);
    EXPECT_EQ(lines, (Names{"", repeat ? "  Repeating <F12>" : "  Playing msg:", "  f12.wav", "", "     w/VOX", "",
                            "", " Play time: 1. sec."}));
    // The Esc cut the third message with the stop sound.
    Names got = played();
    if (repeat) {
      ASSERT_GE(got.size(), 4u);
      EXPECT_EQ(got[3], "stop.wav");
      got.resize(3);
    }
    EXPECT_EQ(got, repeat ? (Names{"f12.wav", "f12.wav", "f12.wav"}) : Names{"f12.wav"});
    EXPECT_EQ(k->Transmitting, 0);
  }
}

TEST_F(VoiceKeysTest, CaptionResetGivesOneLook) {
  auto look = [&] {
    auto& l = m->ShowLog;
    return std::vector<std::string>{l.get("BackColor"), l.get("Left"), l.get("Width"), l.get("FontSize"),
                                    l.get("FontBold"), l.caption()};
  };
  k->DVKCaptionReset();
  const auto rest = look();
  EXPECT_EQ(rest.back(), "Show Log");
  k->WavePlaySeconds = 2.54;
  m->ShowLog.setFontSize(12);
  fp.clock.onSleep = [&](std::int64_t n) {
    fp.clock.advanceUs(n);
    EXPECT_EQ(m->ShowLog.caption(), "DVK: 2.5sec.");
  };
  k->doWaveDelay();
  EXPECT_EQ(look(), rest);
  EXPECT_EQ(k->WavePlaySeconds, 0);
}

// ---- the set-up window ----------------------------------------------------------------

TEST_F(VoiceKeysTest, ChosenKeyTakesTheClickedFile) {
  wave("cq.wav");
  wave("tu.wav");
  auto& w = dvk();
  w.DVKFile.refresh();
  w.Label4.setCaption("-");
  w.Label3.click();  // F10
  EXPECT_EQ(w.Label4.caption(), "Click filename");
  EXPECT_EQ(w.Label4.backColor(), plat::colour::red);
  EXPECT_TRUE(w.cmdTest.enabled());
  w.DVKFile.setListIndex(0);
  w.DVKFile.click();
  EXPECT_EQ(k->VoiceFileF10, "cq.wav");
  EXPECT_EQ(w.Label4.caption(), "cq.wav");
  EXPECT_EQ(app->st.ControlOptions[8], "cq.wav");
  EXPECT_EQ(k->VoiceFileF9, "f9.wav");
  EXPECT_EQ(k->VoiceFileF12, "f12.wav");
  // A double-click while F9 is chosen gives F9 the file and tests F9, then
  // F10 with it; F10 names its own file again afterwards.
  w.Label2.click();
  w.DVKFile.setListIndex(1);
  w.DVKFile.dblClick();
  EXPECT_EQ(played(), (Names{"tu.wav", "tu.wav"}));
  EXPECT_EQ(k->VoiceFileF9, "tu.wav");
  EXPECT_EQ(k->VoiceFileF10, "cq.wav");
  EXPECT_EQ(app->st.ControlOptions[8], "cq.wav");
  EXPECT_FALSE(w.cmdTest.enabled());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.fileLabel(i).backColor(), plat::colour::lightCyan);
}

TEST_F(VoiceKeysTest, TestPlaysInTheNormalModeAndPutsTheModeBack) {
  auto& w = dvk();
  w.DVKNorm.setValue(1);
  EXPECT_EQ(app->st.ControlOptions[33], "RIGblaster");
  w.Label7.click();  // F12
  w.cmdTest.click();
  EXPECT_EQ(played(), Names{"f12.wav"});
  EXPECT_TRUE(w.DVKNorm.ticked());
  EXPECT_EQ(app->st.ControlOptions[33], "RIGblaster");
  // With PTT and no keying port, CW is switched on and the test stops.
  w.cmdPTT.setValue(1);
  app->st.KeyPortAddress = 0;
  fp.sound.played.clear();
  w.Label7.click();
  w.cmdTest.click();
  EXPECT_TRUE(fp.sound.played.empty());
  ASSERT_FALSE(fp.dialogs.boxes.empty());
  EXPECT_EQ(fp.dialogs.boxes.back().title, " Initialize a COM port");
  EXPECT_TRUE(m->cmdCW.ticked());
  EXPECT_TRUE(w.DVKNorm.ticked());
  // OK leaves no key chosen.
  w.show();
  w.Label7.click();
  w.cmdOK.click();
  EXPECT_FALSE(w.shown());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.fileLabel(i).backColor(), plat::colour::lightCyan);
}

TEST_F(VoiceKeysTest, AlphaNumericTestAsksFirstWithNoAsDefault) {
  k->InitLetterTable();  // as the start-up fills it
  auto& w = dvk();
  w.DVKCallSign.setValue(1);
  EXPECT_TRUE(w.cmdAlpha.enabled());
  EXPECT_EQ(app->st.ControlOptions[16], "1");
  fp.dialogs.msgAnswers.push_back(plat::mb::No);
  w.cmdAlpha.click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, "Play Alpha-numeric files");
  EXPECT_EQ(fp.dialogs.boxes[0].style, plat::mb::Question | plat::mb::YesNo | plat::mb::DefaultButton2);
  EXPECT_TRUE(fp.sound.played.empty());
  fp.dialogs.msgAnswers.push_back(plat::mb::Yes);
  w.cmdAlpha.click();
  const Names got = played();
  ASSERT_EQ(got.size(), 36u);
  EXPECT_EQ(got.front(), "A.wav");
  EXPECT_EQ(got[25], "Z.wav");
  EXPECT_EQ(got.back(), "9.wav");
  w.DVKNormal.setValue(1);
  EXPECT_FALSE(w.cmdAlpha.enabled());
  EXPECT_EQ(app->st.ControlOptions[16], "0");
  EXPECT_EQ(k->SendCallInVoice, 0);
}

TEST_F(VoiceKeysTest, AKeyWithNoFileInTheRigblasterModeLeavesNoFileBehind) {
  app->st.ControlOptions[33] = "RIGblaster";
  k->VoiceFileF11 = "-";
  key(plat::key::F1 + 10);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Wave files needed");
  EXPECT_FALSE(std::filesystem::exists(dir / "-"));
  EXPECT_EQ(k->Transmitting, 0);
}

TEST_F(VoiceKeysTest, VoiceSwitchOpensThePortThroughCwForHalfASecond) {
  dvk().DVKNorm.setValue(1);
  m->cmdDVK.setValue(1);
  EXPECT_EQ(app->st.ControlOptions[3], "DVK");
  EXPECT_EQ(m->cmdDVK.caption(), "DVK On");
  EXPECT_TRUE(m->mDVKSet.enabled());
  EXPECT_EQ(m->cmdCW.caption(), "CW On");
  EXPECT_TRUE(m->Timer7.enabled());
  fp.ws.advance(600);
  EXPECT_EQ(m->cmdCW.caption(), "CW off");
  EXPECT_EQ(app->st.ControlOptions[1], "no CW");
  EXPECT_FALSE(m->Timer7.enabled());
  // With CW already on, the switch and the timer are left alone.
  m->cmdDVK.setValue(0);
  EXPECT_EQ(app->st.ControlOptions[3], "no DVK");
  m->cmdCW.setValue(1);
  m->cmdDVK.setValue(1);
  EXPECT_TRUE(m->cmdCW.ticked());
  EXPECT_FALSE(m->Timer7.enabled());
}

}  // namespace
}  // namespace tov::testing
