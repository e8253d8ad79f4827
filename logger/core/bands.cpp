#include "logger/core/bands.h"

#include <initializer_list>
#include <string>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"

namespace tov {

namespace {

// Option slots of the station data read here.
constexpr int kPowerLetter = 17;
constexpr int kFavouriteMode = 21;

constexpr std::initializer_list<const char*> kGeneralModes = {"CW",  "PH", "PSK", "AM",  "FM",  "SSB", "DIG",
                                                              "RTY", "ATV", "HS", "P31", "P63", "SAT", "STV"};

}  // namespace

void Bands::InitBandList() {
  auto& mf = app.main();
  for (int i = 1; i <= kBandCount; ++i) app.st.BandNames[i] = std::string(kBandTable[i]);
  for (int i = 1; i <= kBandCount; ++i) mf.Band.addItem(app.st.BandNames[i]);
}

void Bands::SetModeList() {
  auto& mf = app.main();
  const std::string& cn = app.st.ContestNumber;
  std::string kept = mf.Mode.text();
  mf.Mode.clear();
  auto add = [&](std::initializer_list<const char*> items) {
    for (const char* m : items) mf.Mode.addItem(m);
  };
  if (cn == "228") {
    add({"RTY", "STV", "OL", "PSK", "P63", "P31", "MF", "HE", "CO", "RM",
         "JA",  "JB",  "JC", "JM",  "DO",  "AX",  "AM", "PT", "TH"});
    add(kGeneralModes);
  } else if (cn == "229") {
    add({"CW", "TV", "DI", "SA", "PH"});
  } else if (cn == "233") {
    add({"B31", "Q31", "B63", "Q63", "B12"});
  } else {
    add(kGeneralModes);
  }
  mf.Mode.setTextAlways(kept);
}

void Bands::SetDefaultMode() {
  auto& mf = app.main();
  const std::string& cn = app.st.ContestNumber;
  mf.Mode.setText("CW");
  if (cn == "249" || cn == "193") mf.Mode.setText("RTY");
  if (cn == "233") mf.Mode.setText("P31");
  if (cn == "119" || cn == "120" || cn == "121") mf.Mode.setText("PSK");
  if (cn != "233") {
    mf.Report.setText("599");
    mf.RXSer.setText("599");
    mf.DefReport.setCaption("599");
  }
}

void Bands::SetDefaultRST() {
  auto& mf = app.main();
  mf.Report.setText("599");
  mf.DefReport.setCaption("599");
  mf.Points.setText("2");
  if (app.st.StationSetup[kFavouriteMode] == "PH") {
    mf.RXSer.setText("59");
    mf.Report.setText(app.st.ContestNumber == "122" ? "59" + app.st.StationSetup[kPowerLetter] : "59");
    mf.DefReport.setCaption("59");
    mf.Points.setText("1");
  }
}

}  // namespace tov
