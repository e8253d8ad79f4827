// The set-up engine: steps, branches, error policies and the registry.
#include <gtest/gtest.h>

#include "contests/contests_fixture.h"

namespace tov::testing {
namespace {

using namespace tov::contests;

class EngineTest : public ContestsTest {};

TEST_F(EngineTest, StepsRunInOrderAndWritesRunHandlers) {
  Registry r;
  std::vector<std::string> trace;
  r.addProc("Note", [&](SetupContext&, const std::string& a) { trace.push_back("Note " + a); });
  m->Points.Change = [&] { trace.push_back("Points_Change " + m->Points.text()); };
  SetupContext ctx(*app);
  run(r, ctx,
      {text("Points", "3"), call("Note", "one"), caption("Label11", cat({"Serial ", slot(1)})),
       text("TXExch", leftOf(slot(8), 3)), call("Note", textOf("Label11")), hide("WriteMenu.mWriteCab")},
      passErrorsOn);
  EXPECT_EQ(trace, (std::vector<std::string>{"Points_Change 3", "Note one", "Note Serial W1AW"}));
  EXPECT_EQ(m->Label11.caption(), "Serial W1AW");
  EXPECT_EQ(m->TXExch.text(), "HAR");
  EXPECT_FALSE(writeMenu().mWriteCab.visible());
}

TEST_F(EngineTest, NamedStepsShareVariables) {
  // An own-number step list as the club contests use it.
  fp.dialogs.inputAnswers.push_back(std::string("4321"));
  SetupContext ctx(*app);
  const Registry& r = Registry::standard();
  run(r, ctx,
      {special("ReadARCINum", "ARCI"), special("AskARCINum", "ARCI"), text("TXExch", var("ARCI")),
       call("GetMyCallArea", "area"), caption("Xchange", var("area")), call("Load", "WriteMenu")},
      passErrorsOn);
  EXPECT_EQ(fp.dialogs.inputDefaults.back(), "none");
  EXPECT_EQ(m->TXExch.text(), "4321");
  EXPECT_EQ(m->Xchange.caption(), "W1");
  EXPECT_NE(app->formIfLoaded<WriteMenu>(), nullptr);
}

TEST_F(EngineTest, BranchesOnTheStationData) {
  Registry r;
  auto list = StepList{
      when(prefixIs({"W", "VE"})),  caption("Xchange", "Sec/DXCC"),
      when(stateIs({"OH"})),        caption("Label11", "Ser#/RST"), otherwise(), caption("Label11", "Report"), end(),
      otherwise(),                  caption("Xchange", "Sections"), end(),
      when(isNot(favouriteModeIs({"PH"}))), text("Points", "2"), end(),
  };
  struct {
    const char* prefix;
    const char* xchange;
    const char* label11;
  } cases[] = {{"W", "Sec/DXCC", "Report"}, {"DL", "Sections", "-"}};
  for (const auto& c : cases) {
    app->st.StationSetup[15] = c.prefix;
    m->Label11.setCaption("-");
    SetupContext ctx(*app);
    run(r, ctx, list, passErrorsOn);
    EXPECT_EQ(m->Xchange.caption(), c.xchange) << c.prefix;
    EXPECT_EQ(m->Label11.caption(), c.label11) << c.prefix;
    EXPECT_EQ(m->Points.text(), "2");
  }
}

TEST_F(EngineTest, ErrorPolicies) {
  Registry r;
  auto list = StepList{caption("Label11", "a"), caption("NoSuchControl", "x"), set("Label11", "NoSuchProperty", "1"),
                       caption("Xchange", "b")};
  SetupContext ctx(*app);
  run(r, ctx, list, skipFailingSteps);
  EXPECT_EQ(m->Xchange.caption(), "b");
  m->Xchange.setCaption("-");
  EXPECT_THROW(run(r, ctx, list, passErrorsOn), std::exception);
  EXPECT_EQ(m->Xchange.caption(), "-");
  int seen = 0;
  run(r, ctx, list, [&](const std::exception&, const Step&) { return ++seen == 1 ? Resume::Next : Resume::Stop; });
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(m->Xchange.caption(), "-");
}

TEST_F(EngineTest, RegistryDispatchKeysAndValidation) {
  Registry r = withChainKeys();
  EXPECT_EQ(r.match(1, "2026 ARRL Field Day", 2026)->number, "01");
  EXPECT_EQ(r.match(1, "2025 ARRL Field Day", 2026), nullptr);
  EXPECT_EQ(r.match(1, "2026 arrl field day", 2026), nullptr);
  EXPECT_EQ(r.match(1, "Tovrik Logging", 2026)->number, "09");
  EXPECT_EQ(r.match(1, "2026 Tovrik Logging", 2026), nullptr);
  EXPECT_EQ(r.match(1, "2026 CQ World-Wide WPX RTTY Contest", 2026)->number, "14");
  EXPECT_EQ(r.match(9, "ARAM Concurso VHF/UHF 2026", 2026)->number, "245");
  // Every control and procedure the fixed lists and the registered lists name exists.
  r.addNew("default layout", Driver::defaultLayout());
  r.addNew("driver defaults", Driver::driverDefaults());
  r.addNew("typo", {caption("Xchnage", "x"), call("NoSuchProcedure")});
  auto problems = r.validate(*app);
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  ASSERT_EQ(problems.size(), 2u) << all;
  EXPECT_NE(problems[0].find("Xchnage"), std::string::npos);
  EXPECT_TRUE(Registry::standard().validate(*app).empty());
  for (const char* p : {"EnableSerial", "SetupSerialNums", "HideDefReport", "GetMyCallArea", "SetGridMapLabel",
                        "SetSectionsLabel", "ShowDXCCLabel", "SetupCountiesPanel", "ShowGridsMenu",
                        "ShowGridMapLabel", "SetCountiesLabel", "SetMultsMenu", "SetSectionsMenu",
                        "SetBandMultLabels", "SetupQSOParty", "SetModeList", "SetDefaultMode", "SetDefaultRST",
                        "ReadARCINum", "AskARCINum", "AskUKSMGNum", "Load"})
    EXPECT_NE(Registry::standard().proc(p), nullptr) << p;
}

}  // namespace
}  // namespace tov::testing
