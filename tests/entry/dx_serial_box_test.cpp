// The contests where a W/VE station sends its state or province and a DX
// station a number in its place (the ARRL 10-Meter Contest and the RTTY
// Roundup a serial, the ARRL DX Contest its power), typed by keys: a DX
// station's QSO is refused while the number is missing (the look-up's or
// the recall's country in the exchange is none): the beep, "Not all fields
// have data entered !!", nothing saved and the focus in the box that waits
// for it, where the number typed and Enter, Enter save the QSO whole. A
// W/VE or Mexican station's QSO saves with the DX box empty. CQ 160, whose
// DX stations send their CQ zone, saves at once: the Cabrillo line takes
// the zone typed, else the zone of the call. The Cabrillo line of each QSO
// carries the item the station sent, and the one the own station sent: a
// KL7 station in the RTTY Roundup is a DX station and sends its serial.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "logger/contests/driver.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/operator_keys.h"
#include "platform/text.h"
#include "support/real_logs.h"
#include "support/shown_boxes.h"
#include "support/fresh_log_test.h"
#include "support/typed_ahead.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

struct DxSerialBox : FreshLogTest {
  // A fresh logger with a new log of `cn` for `own`, named before its first
  // QSO, the focus in the call box.
  void start(const std::string& cn, const OwnStation& own) {
    startLog(cn, own, "dx");
  }
};

const OwnStation kOwnK1NEW{"K1NEW", "W", "MA", "EMA", "MIDD", "FN42", "08", "05", "62"};
const OwnStation kOwnKL7{"KL7AB", "KL7", "AK", "AK", "", "BP51", "01", "01", "62"};

// What the own station sends, the last sent item of its Cabrillo lines: a
// W/VE station its state or province, any other in CQ 160 its CQ zone and
// elsewhere its serial (the `n`-th QSO of the log).
std::string ownItem(const std::string& contest, const OwnStation& own, std::size_t n) {
  if (isWordOf(own.prefix, "W VE")) return own.state;
  return contest == "16" ? own.cq : std::to_string(n);
}

struct Case {
  const char* contest;
  const OwnStation* own;
  const char* mode;    // typed in the call box before the QSO
  const char* typed;   // the call, Enter, what the operator types after it
  const char* waits;   // the box refused and focused ("" where the QSO saves at once)
  const char* mend;    // typed there, then Enter and Enter on the save button
  const char* extra;   // the line's columns 76-79: the DX station's number, "" for a W/VE station
  const char* item;    // a received item the saved line holds
  const char* onCabrillo;  // the received item of the QSO's Cabrillo line
};

// The rules of each contest stand beside its row in the save's table of DX
// items and, for CQ 160, beside the Cabrillo writer's rule for the zone
// (http://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/cq-ww-160m-contest:
// the US and VE stations send their state or province, all others their CQ
// zone).
const Case kCases[] = {
    // The 10-Meter contest: the serial into the DX sn box.
    {"02", &kOwnK1NEW, "PH", "DL1ABC\r\r\r\r", "DXser", "283", "283", "DL", "283"},  // the look-up's country, no serial
    {"02", &kOwnK1NEW, "PH", "K1ABC\rMA\r\r\r", "", "", "", "MA", "MA"},
    {"02", &kOwnK1NEW, "PH", "VE3ABC\rON\r\r\r", "", "", "", "ON", "ON"},
    {"02", &kOwnK1NEW, "PH", "XE1ABC\rJAL\r\r\r", "", "", "", "JAL", "JAL"},
    {"02", &kOwnK1NEW, "CW", "DL1ABC\r\r\r\r", "DXser", "284", "284", "DL", "284"},  // again on CW: the recall's "DL"
    {"02", &kOwnK1NEW, "CW", "G4ABC\r\r\r\r", "DXser", "12", "12", "G", "12"},
    {"02", &kOwnK1NEW, "CW", "PA3ABC\r7\r\r\r", "", "", "", "7", "7"},  // the serial over the country
    // The ARRL DX Contest from W: the power into the DX box.
    {"12", &kOwnW, "CW", "PA3ABC\r\r\r\r", "DXser", "100", "100", "PA", "100"},
    // The RTTY Roundup as W1AW: every station outside W and VE (KL7, KH6
    // and XE, a maritime mobile too) sends its serial, into the DX sn box
    // or over the country; W/VE stations their state or province.
    {"10", &kOwnW, "RY", "DL1ABC\r\r\r\r", "DXser", "283", "283", "DL", "283"},
    {"10", &kOwnW, "RY", "K1ABC\rMA\r\r\r", "", "", "", "MA", "MA"},
    {"10", &kOwnW, "RY", "VO1AA\rNL\r\r\r", "", "", "", "NL", "NL"},
    {"10", &kOwnW, "RY", "G4ABC\r\r\r\r", "DXser", "7", "7", "G", "7"},
    {"10", &kOwnW, "RY", "PA3ABC\r12\r\r\r", "", "", "12", "PA!", "12"},
    {"10", &kOwnW, "RY", "KL7ABC\r\r\r\r", "DXser", "31", "31", "AK", "31"},
    {"10", &kOwnW, "RY", "XE1ABC\r\r\r\r", "DXser", "4", "4", "XE", "4"},
    {"10", &kOwnW, "RY", "DL2ABC/MM\r\r\r\r", "DXser", "55", "55", "DL", "55"},
    // The RTTY Roundup as DL1ABC and as KL7AB (a DX station that sends its
    // own serial): the same.
    {"10", &kOwnDL, "RY", "G4ABC\r\r\r\r", "DXser", "88", "88", "G", "88"},
    {"10", &kOwnDL, "RY", "F5ABC\r9\r\r\r", "", "", "9", "F", "9"},
    {"10", &kOwnDL, "RY", "K1ABC\rMA\r\r\r", "", "", "", "MA", "MA"},
    {"10", &kOwnKL7, "RY", "K1ABC\rMA\r\r\r", "", "", "", "MA", "MA"},
    {"10", &kOwnKL7, "RY", "JA1ABC\r\r\r\r", "DXser", "140", "140", "JA", "140"},
    // CQ 160: the zone typed over the country, or none typed; the state of
    // a W/VE station.
    {"16", &kOwnW, "CW", "DL1ABC\r\r\r\r", "", "", "", "DL", "14"},
    {"16", &kOwnW, "CW", "UA9AA\r18\r\r\r", "", "", "18", "UA9", "18"},
    {"16", &kOwnW, "CW", "KH6ABC\r\r\r\r", "", "", "", "HI", "31"},
    {"16", &kOwnW, "CW", "K8ZRT\rOH\r\r\r", "", "", "", "OH", "OH"},
    {"16", &kOwnDL, "CW", "JA1ABC\r\r\r\r", "", "", "", "JA", "25"},
    {"16", &kOwnDL, "CW", "VE3AAA\rON\r\r\r", "", "", "", "ON", "ON"},
};

TEST_F(DxSerialBox, ADxStationsQsoWaitsForItsNumberAndAWveStationsSavesWithoutOne) {
  // The QSOs saved in the open log, with the received item their Cabrillo
  // lines must carry, checked when the log is left for the next.
  std::vector<const Case*> saved;
  const OwnStation* own = nullptr;
  auto checkCabrillo = [&] {
    if (saved.empty()) return;
    TypedRealLog files;
    writeScoreFiles(*logger, *own, files);
    ASSERT_EQ(files.qsoLines.size(), saved.size()) << files.cabrillo;
    for (std::size_t i = 0; i < saved.size(); ++i) {
      const std::string typed = saved[i]->typed;
      const std::string call = typed.substr(0, typed.find('\r'));
      const std::vector<std::string>& line = files.qsoLines[i];
      const std::vector<std::string> received = receivedItems(line, call);
      ASSERT_FALSE(received.empty()) << call;
      EXPECT_EQ(received.back(), saved[i]->onCabrillo) << call;
      const auto worked = line.end() - static_cast<std::ptrdiff_t>(received.size()) - 1;
      EXPECT_EQ(*(worked - 1), ownItem(saved[i]->contest, *own, i + 1)) << call;
    }
    saved.clear();
  };
  std::string contest;
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.contest) + " " + c.own->call + " " + c.typed);
    if (contest != c.contest || own != c.own) {
      checkCabrillo();
      contest = c.contest;
      own = c.own;
      start(contest, *own);
    }
    // The mode as the operator switches it: its name in the call box.
    keys->type(m(), std::string(c.mode) + "\r");
    const std::size_t before = lines().size();
    const int beeps = logger->fp.dialogs.beeps;
    keys->type(m(), c.typed);
    if (*c.waits) {
      EXPECT_EQ(lines().size(), before);
      EXPECT_EQ(m().LastQ.caption(), "Not all fields have data entered !!");
      EXPECT_EQ(logger->fp.dialogs.beeps, beeps + 1);
      EXPECT_EQ(m().activeControl(), m().find(c.waits));
      keys->type(m(), std::string(c.mend) + "\r\r");
    }
    ASSERT_EQ(lines().size(), before + 1) << shownBoxes(logger->fp.dialogs) << m().LastQ.caption();
    const std::string line = lines().back();
    EXPECT_EQ(text::trim(logline::col(line, 76, 4)), c.extra) << line;
    EXPECT_NE(line.find(c.item), std::string::npos) << line;
    saved.push_back(&c);
  }
  checkCabrillo();
}

// A log of the RTTY Roundup saved before its DX stations' QSOs waited for
// the serial: their lines hold the country and nothing at 76-79. Reopened
// after a restart, it reads with its lines whole and its score; a DX
// station's QSO typed on it waits for its serial, and the older lines stay
// as they were, each written on the Cabrillo file as it stands.
TEST_F(DxSerialBox, AnOlderLogsDxLinesWithoutTheSerialReopenWhole) {
  start("10", kOwnW);
  keys->type(m(), "RY\r");
  keys->type(m(), "K1ABC\rMA\r\r\r");
  keys->type(m(), "DL1ABC\r\r\r\r283\r\r");
  keys->type(m(), "PA3ABC\r12\r\r\r");
  ASSERT_EQ(lines().size(), 3u) << m().LastQ.caption();
  const std::string score = m().lblScore.caption();

  // The DX lines as the older save wrote them.
  const std::filesystem::path path = logger->dir / app().st.LogFileName;
  std::vector<std::string> file;
  {
    std::ifstream in(path, std::ios::binary);
    for (std::string l; std::getline(in, l);) file.push_back(l);
  }
  ASSERT_EQ(file.size(), 5u);
  for (std::size_t i : {3u, 4u}) {
    ASSERT_NE(logline::colTrim(file[i], 76, 4), "") << file[i];
    logline::setCol(file[i], 76, 4, "");
  }
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& l : file) out << l << "\n";
  }
  std::vector<std::string> older(file.begin() + 2, file.end());
  for (std::string& l : older)
    if (!l.empty() && l.back() == '\r') l.pop_back();

  reopenAfterRestart(*logger, kOwnW);
  ASSERT_EQ(app().st.ContestNumber, "10") << shownBoxes(logger->fp.dialogs);
  EXPECT_EQ(lines(), older);
  EXPECT_EQ(m().lblScore.caption(), score);

  m().mMan.setChecked(true);
  m().RealTime.setValue(1);
  logger->fp.ws.advance(1000);
  m().CallSign.setFocus();
  keys->type(m(), "G4ABC\r\r\r\r");
  EXPECT_EQ(lines().size(), 3u);
  EXPECT_EQ(m().activeControl(), &m().DXser);
  keys->type(m(), "7\r\r");
  ASSERT_EQ(lines().size(), 4u) << m().LastQ.caption();
  const std::vector<std::string> now = lines();
  EXPECT_EQ(std::vector<std::string>(now.begin(), now.begin() + 3), older);
  EXPECT_EQ(logline::colTrim(now.back(), 76, 4), "7");

  TypedRealLog files;
  writeScoreFiles(*logger, kOwnW, files);
  ASSERT_EQ(files.qsoLines.size(), 4u) << files.cabrillo;
  const char* const calls[] = {"K1ABC", "DL1ABC", "PA3ABC", "G4ABC"};
  const char* const received[] = {"MA", "DL", "PA", "7"};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(receivedItems(files.qsoLines[i], calls[i]), (std::vector<std::string>{"599", received[i]})) << calls[i];
}

// CQ 160 with maritime mobiles among the others, typed as W1AW and as
// DL1ABC: "Maritime mobile contacts count 5 points. There is no longer any
// multiplier value for a maritime mobile contact"
// (https://www.qsl.net/yt1dz/contests_files/htmlrules/cqww160.html; "mit
// /MM Stationen 5 Punkte" in the 2025 summary,
// http://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/cq-ww-160m-contest);
// otherwise 2 with the own country, 5 with the own continent, 10 elsewhere,
// each state, VE area and country a multiplier once. A /MM line holds "-"
// for its country and no mark; its Cabrillo line carries the zone received,
// never its home country's. The score is the same after a restart.
TEST_F(DxSerialBox, AMaritimeMobileScoresFiveAndNoMultiplierInCq160) {
  struct Qso {
    const char* typed;   // the call, Enter, what the operator types after it
    const char* points;  // the line's points
    bool marked;         // the line carries a multiplier mark
    const char* item;    // the line's exchange
    const char* onCabrillo;
  };
  struct Log {
    const OwnStation* own;
    std::vector<Qso> qsos;
    const char* claimed;
  };
  const Log logs[] = {
      // 2 + 10 + 5 + 5 + 10 + 5 = 37 points; MA, DL, G, ON: 148. The Canary
      // Islands of EA8AB/MM are no multiplier.
      {&kOwnW,
       {{"K1ABC\rMA\r\r\r", "2", true, "MA", "MA"},
        {"DL2XYZ\r\r\r\r", "10", true, "DL", "14"},
        {"DL3ABC/MM\r33\r\r\r", "5", false, "-", "33"},
        {"EA8AB/MM\r\r\r\r", "5", false, "-", "-"},
        {"G4XYZ\r\r\r\r", "10", true, "G", "14"},
        {"VE3AAA\rON\r\r\r", "5", true, "ON", "ON"}},
       "148"},
      // 2 + 5 + 5 + 10 + 10 + 5 = 37 points; DL, MA, JA, OH: 148.
      {&kOwnDL,
       {{"DL2XYZ\r\r\r\r", "2", true, "DL", "14"},
        {"DL3ABC/MM\r14\r\r\r", "5", false, "-", "14"},
        {"W1XYZ/MM\r\r\r\r", "5", false, "-", "-"},
        {"K1ABC\rMA\r\r\r", "10", true, "MA", "MA"},
        {"JA1ABC\r\r\r\r", "10", true, "JA", "25"},
        {"OH2ABC\r\r\r\r", "5", true, "OH!", "15"}},
       "148"},
  };
  for (const Log& log : logs) {
    SCOPED_TRACE(log.own->call);
    start("16", *log.own);
    keys->type(m(), "CW\r");
    for (const Qso& q : log.qsos) {
      SCOPED_TRACE(q.typed);
      const std::size_t before = lines().size();
      keys->type(m(), q.typed);
      ASSERT_EQ(lines().size(), before + 1) << shownBoxes(logger->fp.dialogs) << m().LastQ.caption();
      const std::string line = lines().back();
      EXPECT_EQ(logline::colTrim(line, 73, 2), q.points) << line;
      EXPECT_EQ(!logline::colTrim(line, 65, 3).empty(), q.marked) << line;
      EXPECT_EQ(logline::colTrim(line, 58, 6), q.item) << line;
    }
    auto check = [&](const char* when) {
      SCOPED_TRACE(when);
      TypedRealLog files;
      writeScoreFiles(*logger, *log.own, files);
      EXPECT_EQ(files.claimed, log.claimed) << files.cabrillo;
      EXPECT_EQ(files.windowScore, log.claimed);
      ASSERT_EQ(files.qsoLines.size(), log.qsos.size()) << files.cabrillo;
      for (std::size_t i = 0; i < log.qsos.size(); ++i) {
        const std::string typed = log.qsos[i].typed;
        const std::string call = typed.substr(0, typed.find('\r'));
        const std::vector<std::string> received = receivedItems(files.qsoLines[i], call);
        ASSERT_FALSE(received.empty()) << call;
        EXPECT_EQ(received.back(), log.qsos[i].onCabrillo) << call;
      }
    };
    check("as typed");
    const std::vector<std::string> saved = lines();
    reopenAfterRestart(*logger, *log.own);
    ASSERT_EQ(app().st.ContestNumber, "16") << shownBoxes(logger->fp.dialogs);
    EXPECT_EQ(lines(), saved);
    check("after a restart");
  }
}

// The TARA RTTY Melee: "US: Send RST and State. Canada: Send RST and
// Province. DX: Send RST and serial number"
// (http://n2ty.org/seasons/tara_melee_rules.html): an Alaskan or Hawaiian
// own station is shown its state to send, as its lines send it, where a DX
// station's sent box gives way to its serial.
TEST_F(DxSerialBox, TheTaraMeleeShowsAUsStationItsStateAlaskaAndHawaiiToo) {
  struct Own {
    const OwnStation* own;
    bool sendsState;
  };
  for (const Own& o : {Own{&kOwnW, true}, Own{&kOwnKL7, true}, Own{&kOwnDL, false}}) {
    SCOPED_TRACE(o.own->call);
    start("197", *o.own);
    EXPECT_EQ(m().TXExch.visible(), o.sendsState);
    if (o.sendsState) EXPECT_EQ(m().TXExch.text(), o.own->state);
  }
}

}  // namespace
}  // namespace tov::testing
