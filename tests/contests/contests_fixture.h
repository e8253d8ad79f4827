// A logger on fake services with its main window loaded and a station W1AW,
// for the tests of the contest catalogue, the driver and the set-ups.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "logger/contests/driver.h"
#include "logger/contests/frmcontest.h"
#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"
#include "logger/sheets/writemenu.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {

class ContestsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    auto& s = app->st.StationSetup;
    s[1] = "W1AW";
    s[2] = "Hiram Maxim";
    s[7] = "CT";
    s[8] = "HARTF";
    s[10] = "CT";
    s[15] = "W";
    s[17] = "A";
    s[21] = "CW";
    fp.clock.local = {2026, 6, 27, 18, 0, 0, 0};
  }
  void contest(const char* cn) { app->st.ContestNumber = cn; }
  contests::Driver& driver() { return app->mod<contests::Driver>(); }
  WriteMenu& writeMenu() { return app->form<WriteMenu>(); }
  // A property of a control named as a set-up step names it ("Band.Text").
  std::string prop(const std::string& controlDotProp) {
    size_t dot = controlDotProp.rfind('.');
    return contests::resolve(contests::Registry::standard(), *app, controlDotProp.substr(0, dot))
        .get(controlDotProp.substr(dot + 1));
  }
  // A registry with the standard content and a few keys of the chained
  // ranges, so that the chain can be watched before those ranges are built.
  contests::Registry withChainKeys() {
    contests::Registry r;
    contests::registerAllSetups(r);
    using contests::KeyForm;
    using contests::KeyRow;
    r.addKeys(3, {KeyRow{"RSGB IOTA Contest", KeyForm::YearFirst, "131", ""},
                  KeyRow{"W/VE QSO Party", KeyForm::YearFirst, "133", ""}});
    r.addKeys(8, {KeyRow{"SMIRK 6-Meter QSO Party", KeyForm::YearFirst, "107", ""},
                  KeyRow{"UKSMG Sporadic-E Contest", KeyForm::YearFirst, "219", ""},
                  KeyRow{"Test Contest 233", KeyForm::YearFirst, "233", ""},
                  KeyRow{"Test Contest 230", KeyForm::YearFirst, "230", ""}});
    r.addKeys(9, {KeyRow{"ARAM Concurso VHF/UHF", KeyForm::YearLast, "245", ""}});
    r.addKeys(10, {KeyRow{"Tovrik SWL Logging", KeyForm::YearFirst, "85", ""}});
    return r;
  }
};

}  // namespace tov::testing
