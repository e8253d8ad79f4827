// The voice keyer's spoken call and the play time of its files.
#include "logger/keyers/voice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "logger/entry/entry.h"
#include "logger/keyers/keyers.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/startup_main.h"
#include "platform/control.h"
#include "support/logger_test.h"

namespace tov::keyers::testing {
namespace {

using Names = std::vector<std::string>;

TEST(VoiceSpelling, FirstSyllableThenOneFileACharacter) {
  struct C {
    Names syllables;
    const char* call;
    Names files;
  };
  const C cases[] = {
      {{"Q", "Q9"}, "Q9AB", {"Q.wav", "9.wav", "A.wav", "B.wav"}},
      {{"Q9", "Z"}, "Q9XYZ", {"Q9.wav", "X.wav", "Y.wav", "Z.wav"}},
      {{"W1"}, "K1ABC", {"K.wav", "1.wav", "A.wav", "B.wav", "C.wav"}},
      // Only letters and digits give a file; a syllable that could name
      // another folder is never taken.
      {{}, "/K1A", {"K.wav", "1.wav", "A.wav"}},
      {{"../K", "K/", "K1"}, "K1A.B", {"K1.wav", "A.wav", "B.wav"}},
      {{}, "", {}},
      {{}, "ABCDEFGHIJKLMNO", {"A.wav", "B.wav", "C.wav", "D.wav", "E.wav", "F.wav", "G.wav", "H.wav", "I.wav",
                               "J.wav", "K.wav", "L.wav", "M.wav", "N.wav", "O.wav"}},
  };
  for (const C& c : cases) EXPECT_EQ(voice::SpellCallFiles(c.call, c.syllables), c.files) << c.call;
  try {
    voice::SpellCallFiles("ABCDEFGHIJKLMNOP", {});
    ADD_FAILURE() << "sixteen files";
  } catch (const plat::RuntimeError& e) {
    EXPECT_EQ(e.number, 9);
  }
}

class VoiceFilesTest : public tov::testing::LoggerTest {
 protected:
  // A canonical 44-byte header (no samples follow).
  void wave(const std::string& name, std::int16_t channels, std::int32_t rate, std::int16_t bits, std::int32_t riff) {
    std::ofstream f(dir / name, std::ios::binary);
    auto u32 = [&](std::int32_t v) {
      for (int i = 0; i < 4; ++i) f.put(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::int16_t v) {
      for (int i = 0; i < 2; ++i) f.put(static_cast<char>((static_cast<std::uint16_t>(v) >> (8 * i)) & 0xFF));
    };
    f << "RIFF";
    u32(riff);
    f << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * (bits / 8));
    u16(static_cast<std::int16_t>(channels * (bits / 8)));
    u16(bits);
    f << "data";
    u32(riff - 36);
  }
  Keyers& k() { return app->mod<Keyers>(); }
};

TEST_F(VoiceFilesTest, PlayTimeFromTheHeader) {
  struct C {
    std::int16_t channels;
    std::int16_t bits;
    std::int32_t riff;
    double seconds;
  };
  for (const C& c : {C{2, 16, 4 * 8000, 1}, C{2, 8, 4 * 8000, 2}, C{2, 24, 6 * 8000, 1}, C{1, 32, 8 * 8000, 2}}) {
    wave("msg.wav", c.channels, 8000, c.bits, c.riff);
    k().getWaveDelay("MSG.WAV");  // found without regard to case
    EXPECT_DOUBLE_EQ(k().WavePlaySeconds, c.seconds) << c.bits;
  }
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  wave("zero.wav", 0, 8000, 16, 100);
  EXPECT_FALSE(voice::playSeconds(dir / "zero.wav"));
  std::ofstream(dir / "short.wav") << "RIFF";
  EXPECT_FALSE(voice::playSeconds(dir / "short.wav"));
}

TEST_F(VoiceFilesTest, MissingFileIsReportedOnceAndNotCreated) {
  for (const char* name : {"cq.wav", "-"}) {
    fp.dialogs.boxes.clear();
    k().WavePlaySeconds = 3;
    k().getWaveDelay(name);
    ASSERT_EQ(fp.dialogs.boxes.size(), 1u) << name;
    EXPECT_EQ(fp.dialogs.boxes[0].title, " Wave files needed");
    EXPECT_NE(fp.dialogs.boxes[0].text.find(std::string("For example: ") + name), std::string::npos);
    EXPECT_EQ(k().WavePlaySeconds, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
  }
}

TEST_F(VoiceFilesTest, SpokenCallUsesTheStartUpSyllables) {
  auto& start = app->mod<shell::MainStart>();
  start.Syllables[1] = "K1";
  start.SyllableCount = 1;
  k().SpokenCall = "K1ABC";
  EXPECT_EQ(k().SpellCallFiles(), (Names{"K1.wav", "A.wav", "B.wav", "C.wav"}));
}

}  // namespace
}  // namespace tov::keyers::testing

namespace tov::keyers::testing {
namespace {

class RigblasterTest : public tov::testing::LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    m = &app->main();
    app->st.KeyingPort = 1;
    app->st.KeyPortAddress = 1016;
    k().Transmitting = -1;
  }
  Keyers& k() { return app->mod<Keyers>(); }
  void status(int byte) { fp.ports.registers[1018] = static_cast<std::uint8_t>(byte); }
  MainForm* m = nullptr;
};

TEST_F(RigblasterTest, PressCutsTheMessageAndReleaseEndsTheWatch) {
  m->Timer4.setEnabled(true);
  status(16);
  m->Timer4_Timer();
  EXPECT_TRUE(m->Timer4.enabled());
  EXPECT_EQ(k().Transmitting, -1);
  status(48);
  m->Timer4_Timer();
  EXPECT_FALSE(m->Timer4.enabled());
  EXPECT_TRUE(m->Timer5.enabled());
  EXPECT_EQ(k().Transmitting, 0);
  status(16);
  m->Timer5_Timer();
  EXPECT_TRUE(m->Timer5.enabled());
  status(4);
  m->Timer5_Timer();
  EXPECT_FALSE(m->Timer5.enabled());

  // With the WinKeyer neither watch acts.
  app->st.KeyingPort = 7;
  k().Transmitting = -1;
  m->Timer4.setEnabled(true);
  m->Timer5.setEnabled(true);
  status(48);
  m->Timer4_Timer();
  status(0);
  m->Timer5_Timer();
  EXPECT_TRUE(m->Timer4.enabled());
  EXPECT_TRUE(m->Timer5.enabled());
  EXPECT_EQ(k().Transmitting, -1);
}

TEST_F(RigblasterTest, AfterAMessageEndedAPressNoLongerResetsTheEntryLine) {
  m->Timer4.setEnabled(true);
  m->ShowLog.setCaption("DVK: 2.5sec.");
  k().DoneDVK();
  EXPECT_EQ(k().Transmitting, 0);
  EXPECT_FALSE(m->Timer4.enabled());
  EXPECT_EQ(m->ShowLog.caption(), "Show Log");
}

TEST_F(RigblasterTest, PauseDisplayShowsTheSecondsLeft) {
  app->mod<entry::Entry>().ScratchText = "07";
  m->Timer6_Timer();
  ASSERT_EQ(m->Worked.listCount(), 4);
  EXPECT_EQ(m->Worked.list(1), "Paused in RX mode.");
  EXPECT_EQ(m->Worked.list(3), "TX in 7 seconds.");
  m->Worked.clear();
  k().Transmitting = 0;
  m->Timer6_Timer();
  EXPECT_EQ(m->Worked.listCount(), 0);
}

}  // namespace
}  // namespace tov::keyers::testing
