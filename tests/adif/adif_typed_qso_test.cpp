// The ADIF export of QSOs typed on the entry line that the contest's set-up
// lays out and saved as the operator saves them: each typed value in the
// field that holds it, read from the column where the save puts it. Every
// file is read by the independent ADIF 3.1 reader.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "contests/contests_fixture.h"
#include "logger/contests/catalogue.h"
#include "logger/core/bands.h"
#include "logger/sheets/writemenu.h"
#include "support/adif31_checker.h"
#include "support/file_text.h"
#include "support/shown_boxes.h"

namespace tov::testing {
namespace {

using Box = plat::ComboBox MainForm::*;

struct Case {
  const char* contest;
  const char* key;     // the contest's name in the catalogue, after the year
  const char* worked;  // a W station in Ohio or a DX station in England
  std::vector<std::pair<Box, const char*>> typed;
  // ADIF fields and their values; nullptr: the record has no such field.
  std::vector<std::pair<const char*, const char*>> want;
  const char* ownPrefix = "W";
  const char* ownCall = "W1AW";
};

class AdifTypedQso : public ContestsTest {
 protected:
  // The record of one QSO of `c`, typed and saved, then exported.
  std::map<std::string, std::string> exported(const Case& c) {
    freshLogger();
    m = &app->main();
    app->installShippedData();
    app->mod<Bands>().InitBandList();
    spit(dir / "dxcc_pre.dat", "K.W.N.AA[United States]<NA>08   W\r\nG.2E.M[England]<EU>27   G\r\n");
    auto& st = app->st;
    st.StationSetup[1] = c.ownCall;
    st.StationSetup[10] = "MA";
    st.StationSetup[15] = c.ownPrefix;
    st.StationSetup[12] = "SINGLE-OP";
    st.StationSetup[19] = "OFF";
    st.StationSetup[22] = "MMDDYY";
    // A general log's name stands without a year.
    st.ContestName = contests::catalogue::isBareKey(c.key) ? std::string(c.key) : std::string("2026 ") + c.key;
    driver().ContNum(2026);
    EXPECT_EQ(st.ContestNumber, c.contest);
    st.DataFolder = dir;
    st.LogFileName = "typed.log";
    m->mMan.setChecked(true);
    m->Band.setText("20m");
    m->Mode.setText("CW");
    m->QDate.setText("06/15/26");
    m->UTCTime.setText("1234");
    m->CallSign.setFocus();
    m->CallSign.setText(c.worked);
    int enter = plat::key::Return;
    m->CallSign_KeyPress(enter);
    for (const auto& [box, text] : c.typed) {
      EXPECT_TRUE((m->*box).effectivelyVisible()) << c.contest << ": " << (m->*box).name();
      (m->*box).setText(text);
    }
    m->cmdSave_Click();
    EXPECT_EQ(st.LastLogLine, 3) << c.contest << " " << m->LastQ.caption() << "\n" << shownBoxes(fp.dialogs);
    fp.dialogs.inputAnswers.push_back(std::string("typed"));
    app->form<WriteMenu>().mwriteADIF.Click();
    const AdifFile f = readAdif31(slurp(dir / "TYPED.ADI"));
    EXPECT_EQ(f.problems, std::vector<std::string>{}) << c.contest;
    if (f.records.size() != 1) {
      ADD_FAILURE() << c.contest << ": " << f.records.size() << " records";
      return {};
    }
    return f.records[0];
  }
};

TEST_F(AdifTypedQso, EachTypedValueInItsField) {
  const Box RXSer = &MainForm::RXSer, Exchange = &MainForm::Exchange, DXser = &MainForm::DXser,
            SchClass = &MainForm::SchClass, TXExch = &MainForm::TXExch, LYear = &MainForm::LYear,
            CN230 = &MainForm::CN230, SerialNum = &MainForm::SerialNum;
  const Case cases[] = {
      // The received serial in the column after the points.
      {"41", "Helvetia Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "OH"}, {DXser, "612"}},
       {{"SRX", "612"}, {"RST_RCVD", "579"}}},
      {"74", "Colombian Independence Day Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "612"}}, {{"SRX", "612"}}},
      {"115", "UBA Spring Contest", "G4XYZ", {{RXSer, "579"}, {Exchange, "283"}}, {{"SRX", "283"}}},
      {"129", "ON DX Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "437"}}, {{"SRX", "437"}}},
      {"138", "YO International PSK31 Contest", "G4XYZ", {{RXSer, "579"}, {Exchange, "612"}}, {{"SRX", "612"}}},
      {"150", "9KCC 15-Meter Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "283"}}, {{"SRX", "283"}}},
      {"151", "Russian District Award Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "MO44"}, {DXser, "W"}},
       {{"SRX_STRING", "MO44-"}, {"RST_SENT", "599"}, {"RST_RCVD", "579"}}, "UA", "UA3ABC"},
      {"139", "North American Sprint", "K8ZRT", {{RXSer, "437"}, {Exchange, "HANK"}, {DXser, "OH"}},
       {{"SRX", "437"}, {"NAME", "HANK"}, {"QTH", "OH"}}},
      // The sent report and the received one, each on its side.
      {"121", "070 Club Three Day Weekend", "K8ZRT", {{RXSer, "579"}, {Exchange, "HANK"}, {DXser, "612"}},
       {{"RST_SENT", "599"}, {"RST_RCVD", "579"}, {"NAME", "HANK"}, {"SRX", "612"}}},
      {"190", "Bill Windle QSO Party", "G4XYZ", {{RXSer, "579"}, {Exchange, "HANK"}, {DXser, "283"}},
       {{"RST_SENT", "599"}, {"RST_RCVD", "579"}, {"SRX", "283"}}},
      {"208", "QRP TAC Sprint Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "HANK"}, {DXser, "437"}},
       {{"RST_SENT", "599"}, {"RST_RCVD", "579"}, {"SRX", "437"}}},
      {"53", "Croatian CW Contest", "G4XYZ", {{RXSer, "579"}, {Exchange, "612"}},
       {{"RST_SENT", "599"}, {"RST_RCVD", "579"}, {"STX", "1"}}},
      {"215", "EPC PSK63 QSO Party", "K8ZRT", {{RXSer, "579"}, {Exchange, "612"}},
       {{"RST_SENT", "599"}, {"RST_RCVD", "579"}, {"SRX", "612"}}},
      {"216", "FELD HELL Contest", "G4XYZ", {{RXSer, "579"}, {Exchange, "612"}, {TXExch, "437"}},
       {{"RST_SENT", "599"}, {"RST_RCVD", "579"}, {"STX", "437"}, {"SRX", "612"}, {"QTH", nullptr}}},
      {"251", "CDX Independence Day Brazil", "K8ZRT", {{RXSer, "579"}, {Exchange, "437"}},
       {{"RST_SENT", "599"}, {"STX", "1"}, {"SRX", "437"}}},
      // The sent serial and the sent report, each in its field, by the own
      // station's country where the save chooses by it.
      {"31", "RAC Canada Winter Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "OH"}},
       {{"STX", "1"}, {"RST_SENT", "599"}, {"RST_RCVD", "579"}}},
      {"64", "RAC Canada Day Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "OH"}},
       {{"STX", nullptr}, {"RST_SENT", "599"}}, "VE", "VE3ABC"},
      {"241", "John Moyle Field Day", "K8ZRT", {{RXSer, "579"}, {Exchange, "437"}},
       {{"STX", "1"}, {"RST_SENT", "599"}, {"SRX", "437"}}},
      {"242", "Rememberence Day Contest", "G4XYZ", {{RXSer, "579"}, {Exchange, "612"}},
       {{"STX", "1"}, {"RST_SENT", "599"}, {"SRX", "612"}}},
      {"132", "Worked All Germany Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "OH"}},
       {{"STX", "1"}, {"RST_SENT", "599"}}},
      {"47", "PACC Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "OH"}},
       {{"STX", "1"}, {"RST_SENT", "599"}, {"RST_RCVD", "579"}}},
      // Serials, or reports, or categories where the save puts them, and no
      // field of another kind.
      {"49", "Oregon QSO Party", "K8ZRT", {{RXSer, "437"}, {Exchange, "LAK"}},
       {{"SRX", "437"}, {"STX", "1"}, {"RST_SENT", nullptr}, {"RST_RCVD", nullptr}}},
      {"95", "New Jersey QSO Party", "K8ZRT", {{RXSer, "579"}, {Exchange, "LAK"}},
       {{"RST_SENT", "599"}, {"RST_RCVD", "579"}, {"SRX", nullptr}, {"STX", nullptr}}},
      {"186", "South Carolina QSO Party", "G4XYZ", {{RXSer, "579"}, {Exchange, "DX"}},
       {{"RST_SENT", "599"}, {"RST_RCVD", "579"}, {"SRX", nullptr}, {"STX", nullptr}}},
      {"65", "Maryland-DC QSO Party", "K8ZRT", {{RXSer, "3A"}, {Exchange, "LAK"}},
       {{"CLASS", "3A"}, {"RST_RCVD", nullptr}, {"RST_SENT", nullptr}}},
      // The received report in the box under "RST", the sent one in the box
      // on the sent row.
      {"171", "FISTS Coast to Coast", "K8ZRT",
       {{RXSer, "HANK"}, {Exchange, "OH"}, {SerialNum, "579"}, {CN230, "589"}},
       {{"RST_RCVD", "579"}, {"RST_SENT", "589"}, {"NAME", "HANK"}, {"STATE", "OH"}}},
      // The received serial the save puts at 76.
      {"39", "ARI International DX Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "OH"}, {DXser, "437"}},
       {{"SRX", "437"}}},
      // 93 and 184: the entity prefix in the DX box, as the look-up fills it.
      {"93", "IARU R1 Field Day", "K8ZRT", {{RXSer, "579"}, {Exchange, "437"}, {DXser, "W"}}, {{"SRX", "437"}}},
      {"184", "GEM Net World Wide Contest", "G4XYZ", {{RXSer, "579"}, {Exchange, "612"}, {DXser, "G"}},
       {{"SRX", "612"}}},
      {"197", "TARA RTTY Melee", "G4XYZ", {{RXSer, "579"}, {Exchange, "DX"}, {DXser, "283"}}, {{"SRX", "283"}}},
      {"248", "UN DX Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "OH"}, {DXser, "437"}}, {{"SRX", "437"}}},
      {"44", "EA-DX Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "OH"}, {DXser, "437"}},
       {{"SRX", "437"}, {"QTH", "OH"}}},
      {"202", "All Austrian 160m Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "OH"}, {DXser, "437"}},
       {{"SRX", "437"}, {"QTH", "OH"}}},
      {"158", "Missouri QSO Party", "K8ZRT", {{RXSer, "579"}, {Exchange, "437"}}, {{"SRX", "437"}, {"QTH", nullptr}}},
      // The received name on the received side; no report where none is
      // exchanged.
      {"218", "Colorado QSO Party", "K8ZRT", {{RXSer, "HANK"}, {Exchange, "OH"}},
       {{"NAME", "HANK"}, {"STATE", "OH"}, {"STX_STRING", "MA"}, {"RST_SENT", nullptr}, {"RST_RCVD", nullptr}}},
      {"229", "SPAR Winter Field Day", "K8ZRT", {{RXSer, "579"}, {Exchange, "2O"}, {DXser, "20F"}, {TXExch, "1O"}},
       {{"RST_RCVD", "579"}, {"RST_SENT", "599"}, {"SRX_STRING", "2O 20F"}, {"STX_STRING", "1O 40F"}}},
      // The received class kept after the report.
      {"122", "School Club Roundup", "K8ZRT", {{RXSer, "579"}, {SchClass, "I"}, {Exchange, "OH"}},
       {{"RST_RCVD", "579"}, {"CLASS", "I"}, {"STATE", "OH"}, {"RST_SENT", "599"}, {"STX_STRING", "A MA"}}},
      {"01", "ARRL Field Day", "K8ZRT", {{RXSer, "2A"}, {Exchange, "OH"}},
       {{"CLASS", "2A"}, {"ARRL_SECT", "OH"}, {"SRX_STRING", nullptr}}},
      // A DX station's "DX".
      {"17", "North American QSO Party", "G4XYZ", {{RXSer, "HANK"}, {Exchange, "DX"}},
       {{"SRX_STRING", "DX"}, {"NAME", "HANK"}}},
      {"185", "OMISS QSO Party", "G4XYZ", {{RXSer, "579"}, {Exchange, "DX"}, {DXser, "612"}},
       {{"SRX_STRING", "DX"}}},
      {"09", "Tovrik Logging", "G4XYZ", {{RXSer, "579"}, {Exchange, "DX"}}, {{"SRX_STRING", "DX"}}},
      // A section or QTH as a place, the call's own prefix as PFX.
      {"225", "US Prefix Award", "K8ZRT", {{RXSer, "579"}, {Exchange, "OH"}}, {{"STATE", "OH"}, {"PFX", "K8"}}},
      // A zone, a place and an age in their own fields.
      {"15", "CQ World-Wide DX Contest", "G4XYZ", {{RXSer, "579"}, {Exchange, "14"}},
       {{"CQZ", "14"}, {"SRX", nullptr}}},
      {"189", "CQ WW RTTY DX Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "04"}, {DXser, "OH"}}, {{"CQZ", "04"}}},
      {"13", "IARU HF World Championship", "K8ZRT", {{RXSer, "579"}, {Exchange, "08"}}, {{"ITUZ", "08"}}},
      {"16", "CQ WW 160-Meter DX Contest", "K8ZRT", {{RXSer, "579"}, {Exchange, "OH"}},
       {{"STATE", "OH"}, {"SRX_STRING", nullptr}}},
      {"76", "South Dakota QSO Party", "K8ZRT", {{RXSer, "579"}, {Exchange, "OH"}},
       {{"STATE", "OH"}, {"STX_STRING", "MA"}, {"RST_SENT", "599"}, {"RST_RCVD", "579"}}},
      {"161", "All Asian Contest", "G4XYZ", {{RXSer, "579"}, {Exchange, "42"}}, {{"AGE", "42"}, {"SRX", nullptr}}},
      {"220", "JARTS WW RTTY Contest", "G4XYZ", {{RXSer, "579"}, {Exchange, "42"}, {TXExch, "55"}},
       {{"AGE", "42"}, {"STX", "55"}, {"RST_SENT", "599"}}},
      // Serial, precedence, check and section.
      {"04", "ARRL November Sweepstakes", "K8ZRT", {{RXSer, "612B"}, {Exchange, "66EPA"}, {LYear, "72"}},
       {{"SRX", "612"}, {"PRECEDENCE", "B"}, {"CHECK", "66"}, {"ARRL_SECT", "EPA"}, {"SRX_STRING", nullptr}}},
  };
  for (const Case& c : cases) {
    const std::map<std::string, std::string> rec = exported(c);
    std::string all;
    for (const auto& [k, v] : rec) all += " " + k + "=" + v;
    for (const auto& [field, value] : c.want) {
      if (value == nullptr) {
        EXPECT_EQ(rec.count(field), 0u) << c.contest << " " << field << ":" << all;
      } else {
        EXPECT_EQ(rec.count(field) ? rec.at(field) : "(none)", value) << c.contest << " " << field << ":" << all;
      }
    }
  }
}

}  // namespace
}  // namespace tov::testing
