// A logger ready to save QSOs: a contest set up, a named log in a temporary
// logging folder, a back-up folder beside it and a QSO typed on the entry line.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "entry/entry_fixture.h"
#include "logger/contests/driver.h"
#include "logger/lookup/lookup.h"
#include "logger/save/qsoline.h"
#include "logger/save/save.h"

namespace tov::save::testing {

class SaveTest : public entry::testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    s = &app->mod<Save>();
    lk = &app->mod<lookup::Lookup>();
    app->mod<contests::Driver>().awaitingContest = false;
    bu = dir / "bu";
    std::filesystem::create_directories(bu);
    auto& st = app->st;
    st.DataFolder = dir;
    st.StationSetup[1] = "N0CALL";
    st.StationSetup[19] = bu.string();
    st.LogFileName = "test.log";
    useContest("12", "2026 Test Contest");
    m->mMan.setChecked(true);
  }

  void useContest(const std::string& cn, const std::string& name = "2026 Test Contest") {
    app->st.ContestNumber = cn;
    app->st.ContestName = name;
  }

  // Types one QSO; the call counts as checked so that the save runs no call check.
  void type(const std::string& call, const std::string& exch = "5", const std::string& time = "1234") {
    m->Band.setText("20m");
    m->Mode.setText("CW");
    m->QDate.setText("12/15/26");
    m->UTCTime.setText(time);
    m->CallSign.setText(call);
    m->SerialNum.setText("1");
    m->TXExch.setText("MA");
    m->Report.setText("599");
    m->RXSer.setText("599");
    m->Exchange.setText(exch);
    m->Points.setText("1");
    app->st.Call.CallChecked = 1;
  }
  void saveQSO(const std::string& call, const std::string& exch = "5", const std::string& time = "1234") {
    type(call, exch, time);
    m->cmdSave_Click();
  }

  static std::string slurp(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  std::filesystem::path logPath() const { return dir / "test.log"; }
  std::filesystem::path buPath() const { return bu / "test.log"; }
  int boxesTitled(const std::string& title) const {
    int n = 0;
    for (const auto& b : fp.dialogs.boxes) n += b.title == title;
    return n;
  }

  Save* s = nullptr;
  lookup::Lookup* lk = nullptr;
  std::filesystem::path bu;
};

}  // namespace tov::save::testing
