// The Marconi Memorial's file: its sponsor takes the standard Cabrillo log
// (https://www.ybdxc.net/2012/06/03/the-xvi-marconi-memorial-contest-hf-cw-2012/:
// "via E-mail standard log CABRILLO"; the exchange is RST and serial). A log
// typed on the entry line is written by "Write Cabrillo Log" and read by the
// independent reader: each QSO's sent side holds the report and the own
// serial, its received side the report and the serial received.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cabrillo_reader.h"
#include "support/real_logs.h"

namespace tov::testing {
namespace {

TEST(MarconiFile, TheReaderReadsReportAndSerialEachWay) {
  for (const OwnStation* own : {&kOwnW, &kOwnDL}) {
    InMemoryLogger logger;
    App& app = *logger.app;
    QsoTypist t(app, logger.fp, kBoxMeanings);
    ASSERT_TRUE(startLog(t, "58", *own));
    EXPECT_EQ(app.main().wASCII.caption(), "Write Cabrillo Log [ " + std::string(own->call) + ".log ]");
    // Each QSO the station's serial of the contest and its report, on 80
    // and 40 m.
    const std::vector<std::string> calls = {"K8ZRT", "G4XYZ", "OK1ABC", "JA1ABC", "VE3AAA", "PA3ABC"};
    std::vector<RealQso> log;
    int serial = 0;
    for (const char* band : {"80m", "40m"})
      for (const std::string& call : calls) log.push_back({band, "CW", &realStation(call), ++serial, false});
    const std::vector<RealQsoTyped> typed = typeRealQsos(t, log, [](const RealQso& q) {
      return std::vector<std::pair<Meaning, std::string>>{{Meaning::Report, "579"},
                                                          {Meaning::Serial, std::to_string(100 + q.serial)}};
    });
    for (const RealQsoTyped& q : typed) ASSERT_FALSE(q.typed.line.empty()) << q.qso->station->call;
    const std::string cab = writtenCabrillo(app, logger.fp, logger.dir);
    ASSERT_FALSE(cab.empty()) << own->call;
    EXPECT_EQ(cabrilloTag(cab, "CONTEST"), "MARCONI-MEMORIAL-CONTEST");

    const std::vector<std::string> report = cabrilloReaderLines(cab);
    if (report.empty()) GTEST_SKIP() << "the Cabrillo reader is not at hand";
    ASSERT_NE(report[0].find(": ok, 12 QSO(s)"), std::string::npos) << report[0];
    ASSERT_EQ(report.size(), 13u);
    for (std::size_t i = 0; i < log.size(); ++i) {
      const RealQso& q = log[i];
      const std::string sent = std::string(own->call) + " 599 " + (i < 9 ? "00" : "0") + std::to_string(i + 1);
      const std::string received = std::string(q.station->call) + " 579 " + std::to_string(100 + q.serial);
      EXPECT_NE(report[i + 1].find(sent + " | " + received), std::string::npos)
          << own->call << ": " << report[i + 1] << "\nwanted " << sent << " | " << received;
    }
  }
}

}  // namespace
}  // namespace tov::testing
