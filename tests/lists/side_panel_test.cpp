// The side panel: its controls, its idle state, the list-kind selector, the
// abbreviations label's tool tips, the section keys and the way views open.
#include "lists/lists_fixture.h"
#include "logger/save/save.h"

namespace tov::lists::testing {
namespace {

TEST_F(ListsTest, PanelControlsAreWhereTheirTablesPutThem) {
  struct L {
    plat::Control* c;
    const char* caption;
    int top, width, height;
  };
  const L labels[] = {
      {&m->GridMap, "Grid Map", 1320, 975, 255},   {&m->PACoun, "Counties", 1680, 975, 255},
      {&m->States, "States etc", 1680, 975, 255},  {&m->States2Work, "To Work", 2025, 975, 255},
      {&m->Count2Work, "To Work", 2040, 972, 252}, {&m->StatesWorked, "Worked", 2400, 975, 255},
      {&m->CountWorked, "Worked", 2400, 975, 255}, {&m->ShowLog, "Show Log", 2760, 975, 252},
  };
  for (const auto& x : labels) {
    SCOPED_TRACE(x.c->name());
    EXPECT_EQ(x.c->caption(), x.caption);
    EXPECT_EQ(x.c->left(), 8400);
    EXPECT_EQ(x.c->top(), x.top);
    EXPECT_EQ(x.c->width(), x.width);
    EXPECT_EQ(x.c->height(), x.height);
    EXPECT_EQ(x.c->font(), (plat::Font{"MS Sans Serif", 8.25, true}));
    EXPECT_EQ(x.c->alignment(), plat::Align::Center);
    EXPECT_TRUE(x.c->border());
    EXPECT_EQ(x.c->backColor(), 0x0080FF80);
    EXPECT_FALSE(x.c->visible());
  }
  EXPECT_EQ(m->GridMap.toolTip(), " Enter `G` or click for map ");
  EXPECT_EQ(m->PACoun.toolTip(), " Click to show counties abbreviations or other ");
  EXPECT_EQ(m->ShowLog.toolTip(), " Enter `SL` or click to show log ");

  EXPECT_EQ(m->StCo.items(), (std::vector<std::string>{"Counties", "States", "St/Prov", "Prov"}));
  EXPECT_EQ(m->StCo.left(), 8400);
  EXPECT_EQ(m->StCo.top(), 1275);
  EXPECT_EQ(m->StCo.width(), 975);
  EXPECT_EQ(m->StCo.height(), 315);
  EXPECT_FALSE(m->StCo.visible());

  EXPECT_EQ(m->Counties.left(), 90);
  EXPECT_EQ(m->Counties.top(), 3840);
  EXPECT_EQ(m->Counties.columns(), 10);
  EXPECT_EQ(m->Counties.font(), (plat::Font{"Courier New", 9, true}));
  EXPECT_FALSE(m->Counties.visible());
  EXPECT_EQ(m->Log.left(), 105);
  EXPECT_EQ(m->LastQ.left(), 120);
  EXPECT_EQ(m->LastQ.top(), 3480);
  EXPECT_EQ(m->LastQ.width(), 9255);
}

TEST_F(ListsTest, ResetHidesTheListsAndTurnsEveryLabelGreen) {
  for (int gridMap : {0, 1}) {
    SCOPED_TRACE(gridMap);
    l->GridMapShown = gridMap;
    m->Log.setVisible(true);
    m->Counties.setVisible(true);
    for (plat::Control* c : {&m->GridMap, &m->Count2Work, &m->CountWorked, &m->PACoun, &m->States2Work,
                             &m->StatesWorked, &m->States, &m->ShowLog})
      c->setBackColor(plat::colour::red);
    l->ResetSidePanel();
    EXPECT_EQ(m->Log.visible(), gridMap == 1);  // the grid map keeps the log list up
    EXPECT_FALSE(m->Counties.visible());
    for (plat::Control* c : {&m->GridMap, &m->Count2Work, &m->CountWorked, &m->PACoun, &m->States2Work,
                             &m->StatesWorked, &m->States, &m->ShowLog})
      EXPECT_EQ(c->backColor(), 0x0080FF80) << c->name();
  }
}

TEST_F(ListsTest, SelectorTextBecomesTheLabelCaption) {
  m->StCo.setVisible(true);
  m->StCo.setText("counties");  // typed: the comparison is exact
  m->StCo_LostFocus();
  EXPECT_EQ(m->StCo.text(), "Counties");
  EXPECT_EQ(m->PACoun.caption(), "Counties");
  m->StCo.setText("Prov");
  m->StCo_LostFocus();
  EXPECT_EQ(m->StCo.text(), "Prov");
  EXPECT_EQ(m->PACoun.caption(), "Prov");

  m->Counties.setVisible(true);
  m->StCo.setListIndex(2);  // "St/Prov" chosen
  EXPECT_EQ(m->PACoun.caption(), "St/Prov");
  EXPECT_TRUE(m->Log.visible());
  EXPECT_FALSE(m->Counties.visible());
  EXPECT_EQ(m->ShowLog.backColor(), plat::colour::red);
  m->PACoun_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(m->PACoun.toolTip(), " Enter `SC` or click to show county abbreviations ");
}

TEST_F(ListsTest, AbbreviationsLabelTipFollowsItsCaption) {
  const std::pair<const char*, const char*> cases[] = {
      {"Districts", " Click to show District abbreviations "},
      {"Prov/Terr", " Click to show Province/Territory abbreviations "},
      {"DXCC", " Click to show DXCC Prefixes "},
      {"Codes", " Click to show the Codes "},
      {"PA Co`s", " Enter `SC` or click to show county abbreviations "},
  };
  for (const auto& [caption, tip] : cases) {
    m->PACoun.setCaption(caption);
    m->PACoun_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(m->PACoun.toolTip(), tip) << caption;
  }
}

TEST_F(ListsTest, StatesLabelTipFollowsItsCaption) {
  const std::pair<const char*, const char*> cases[] = {
      {"States", " Click to show States list "},
      {"Sections", " Click to show ARRL sections + RAC list "},
      {"Districts", " Click to show States etc list "},
  };
  for (const auto& [caption, tip] : cases) {
    m->States.setCaption(caption);
    m->States_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(m->States.toolTip(), tip) << caption;
  }
}

TEST_F(ListsTest, SectionKeysOfTheContests) {
  const std::pair<const char*, const char*> cases[] = {
      {"64", "VE"}, {"31", "VE"}, {"201", "NM"}, {"203", "7QP"}, {"06", "PA"}, {"166", "FRX"}, {"262", "ZQP"},
      {"19", "preset"}, {"01", "preset"},
  };
  for (const auto& [cn, key] : cases) {
    contest(cn);
    std::string k = "preset";
    l->GetPartyState(k);
    EXPECT_EQ(k, key) << cn;
  }
  int keyed = 0;
  for (int n = 1; n <= ContestSet::kLast; ++n) {
    contest(n < 10 ? "0" + std::to_string(n) : std::to_string(n));
    std::string k;
    l->GetPartyState(k);
    keyed += !k.empty();
  }
  EXPECT_EQ(keyed, 89);
}

TEST_F(ListsTest, CountyStateIsTheSavesOne) {
  l->SetCountyState("NJ");
  EXPECT_EQ(app->mod<save::Save>().CountyState, "NJ");
}

TEST_F(ListsTest, OpenViewRecordsWhatTheLogListHolds) {
  contest("01");
  listFile("sections.dat", {"ARRL and RAC sections", "Sec Name", "CT  Connecticut"});
  m->States_Click();
  EXPECT_EQ(l->OpenedView(), View::AllStates);
  EXPECT_EQ(l->LogHolds(), LogContent::List);
  EXPECT_EQ(m->States.backColor(), plat::colour::red);
  m->ShowLog_Click();
  EXPECT_EQ(l->LogHolds(), LogContent::Log);
  EXPECT_EQ(l->OpenedView(), View::None);
  EXPECT_EQ(m->States.backColor(), 0x0080FF80);
}

}  // namespace
}  // namespace tov::lists::testing
