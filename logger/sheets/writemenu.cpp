#include "logger/sheets/writemenu.h"

#include "logger/adif/adif.h"
#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/scoring/tallies.h"
#include "logger/sheets/sheets.h"
#include "platform/text.h"

namespace tov {

using namespace tov::text;

namespace {

// The band codes of the EDI file name: single and multi operator.
struct EdiBandCode {
  const char* band;
  const char* single;
  const char* multi;
};
constexpr EdiBandCode kEdiBandCodes[] = {
    {"144", "01", "02"},  {"432", "03", "04"},   {"1296", "05", "06"},  {"2304", "07", "08"},
    {"3456", "09", "10"}, {"5760", "11", "12"},  {"10368", "13", "14"}, {"24192", "15", "16"},
    {"47000", "17", "18"}, {"MMW", "19", "20"},
};

constexpr ContestSet kCabrillo = "133 188 230";
constexpr ContestSet kCleanSweep =
    "01 02 03 04 06 10 11 13 28 35 40 49 56 79 100 101 102 108 111 113 114 116 121 122 123 126 127 131 136 139 "
    "140 143 144 146 149 151 154 158 159 163 164 165 166 167 169 171 172 173 174 175 179 180 181 183 185 186 "
    "189 190 255 256";
constexpr ContestSet kPrefixList = "14 176";
constexpr ContestSet kMultList = "05 15 16 39 40 50 51 53 84 98 124 157 183 189 198";

}  // namespace

WriteMenu::WriteMenu(App& a) : plat::Form(a.p, "WriteMenu"), app(a) {
  Load = [this] { Form_Load(); };
  Activate = [this] { Form_Activate(); };
  auto on = [this](plat::Menu& m, void (WriteMenu::*fn)()) {
    m.Click = [this, fn] { run([this, fn] { (this->*fn)(); }); };
  };
  on(mWriteSweep, &WriteMenu::mWriteSweep_Click);
  on(mwriteADIF, &WriteMenu::mwriteADIF_Click);
  on(mWriteDupes, &WriteMenu::mWriteDupes_Click);
  on(mWriteEDI, &WriteMenu::mWriteEDI_Click);
  on(mglqp, &WriteMenu::mglqp_Click);
  on(wMults, &WriteMenu::wMults_Click);
  on(wSum, &WriteMenu::wSum_Click);
  on(mWrite185ADIF, &WriteMenu::mWrite185ADIF_Click);
  on(mWriteCab, &WriteMenu::mWriteCab_Click);
  on(writeNonCabrillo, &WriteMenu::writeNonCabrillo_Click);
  Command1.Click = [this] { Command1_Click(); };
}

void WriteMenu::design() {
  setCaption(" More Write Menus");
  move(1140, 2280, 7050, 1965);
  setVisible(false);
  // The hint's seven lines need 1365 twips: the label starts higher, so that
  // it ends above the "Please wait..." note.
  Label1.move(120, 60, 2895, 1365);
  Label2.move(360, 1440, 2175, 375);
  Label2.setCaption("Please wait...");
  Label2.setForeColor(plat::colour::red);
  Label2.setAlignment(plat::Align::Center);
  Label2.setFontSize(9.75);
  Command1.move(3360, 780, 3135, 375);
  Command1.setCaption("Click here when done writing files.");
  mWriteSweep.setCaption("Write [ clean_sweep.txt ]");
  mwriteADIF.setCaption("Write/Export ADIF");
  mWriteDupes.setCaption("Write Dupes File");
  mWriteEDI.setCaption("Write EDI file");
  mglqp.setCaption("Write GLQP");
  wMults.setCaption("Write Mults");
  wSum.setCaption("Write Summary");
  mWrite185ADIF.setCaption("Write OMISS text file to ADIF");
  mWrite185ADIF.setVisible(false);
  mWriteCab.setCaption("Write Cabrillo");
  writeNonCabrillo.setCaption("Write non-Cabrillo");
  writeNonCabrillo.setVisible(false);
}

void WriteMenu::Form_Load() {
  Label1.setCaption(
      "\r\nUse the above menu selections to write the different datafiles.\r\n\r\n"
      "These menus have a window of their own because the main window has no room left for more menus.");
}

void WriteMenu::Form_Activate() {
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const std::string& call = st.StationSetup[1];
  wMults.setEnabled(false);
  mglqp.setEnabled(false);
  mWriteSweep.setEnabled(false);
  Label2.setVisible(false);
  if (cn == "185") mWrite185ADIF.setVisible(true);
  writeNonCabrillo.setVisible(cn == "247");
  if (cn == "147") {
    std::string code;
    if (st.LastLogLine >= 3) {
      const std::string band = trim(text::left(st.LogLines[3], 5));
      const bool multi = ucase(text::left(st.StationSetup[12], 4)) == "MULT";
      for (const EdiBandCode& b : kEdiBandCodes)
        if (band == b.band) code = multi ? b.multi : b.single;
    }
    mWriteEDI.setVisible(true);
    mWriteEDI.setCaption("Write EDI Log [" + code + call + ".edi]");
  }
  mWriteCab.setVisible(kCabrillo.has(cn));
  if (kCleanSweep.has(cn)) mWriteSweep.setEnabled(true);
  wSum.setCaption("Write Summary [" + call + ".sum]");
  if (cn == "144") {
    mglqp.setEnabled(true);
    mglqp.setCaption("Write GLQP Summary [" + call + ".sum]");
  }
  mWriteDupes.setCaption("Write Dupes [" + call + (cn == "233" ? ".dup]" : ".txt]"));
  if (kPrefixList.has(cn)) {
    wMults.setEnabled(true);
    wMults.setCaption("Write Prefixes [" + call + ".mlt]");
  }
  if (kMultList.has(cn)) {
    wMults.setEnabled(true);
    wMults.setCaption("Write Multipliers [" + call + ".mlt]");
  }
}

void WriteMenu::Command1_Click() { unload(); }

void WriteMenu::run(const std::function<void()>& writer) {
  if (busy_) return;
  busy_ = true;
  try {
    writer();
  } catch (...) {
    busy_ = false;
    throw;
  }
  busy_ = false;
}

void WriteMenu::mwriteADIF_Click() { app.mod<adif::Adif>().mwriteADIF_Click(); }
void WriteMenu::mWriteEDI_Click() { app.mod<adif::Adif>().WriteEDILog(); }
void WriteMenu::mWrite185ADIF_Click() { app.mod<adif::Adif>().WriteOmissADIF(); }
void WriteMenu::getFDData(long& emer, long& loca, long& med, long& nat, long& orig, long& relay, long& Sat,
                          long& W1Mess, long& Disp, long& EducationActiv, long& VisitPts, long& gotaPts) {
  const scoring::FieldDayBonus fd = scoring::loadFieldDayBonus(app.dataFile("FD_bonus.ini"));
  if (!fd.present) return;
  // The bonus window writes its numbers in the fewest digits, an exponent
  // included where it needs one; they are read in the same form.
  if (auto power = text::singleIn(fd.items[1])) app.st.PowerMultiplier = *power;
  long* values[] = {&emer, &loca, &med, &nat, &orig, &relay, &Sat, &W1Mess, &Disp, &EducationActiv, &VisitPts, &gotaPts};
  for (std::size_t i = 0; i < 12; ++i) {
    const auto n = text::numberIn(fd.items[i + 2]);
    *values[i] = n ? roundHalfEven(*n) : 0;
  }
}

void WriteMenu::wSum_Click() { app.mod<sheets::Sheets>().wSum_Click(); }

}  // namespace tov
