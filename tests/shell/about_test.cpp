// The About box: filled and shown modally from the Help menu, centred and
// titled by its load, closed by its button or picture.
#include <gtest/gtest.h>

#include <string>

#include "logger/shell/about.h"
#include "platform/text.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

TEST_F(MainWindowTest, AboutBoxDesign) {
  auto& box = app->form<frmAbout>();
  EXPECT_EQ(box.name(), "frmAbout");
  EXPECT_EQ(box.width(), 5340);
  EXPECT_EQ(box.height(), 1710);
  EXPECT_EQ(box.backColor(), plat::colour::grey);
  EXPECT_TRUE(box.fixedBorder);
  EXPECT_FALSE(box.controlBox || box.minButton || box.maxButton);
  EXPECT_EQ(box.fraAbout.font(), (plat::Font{"Arial", 9.75, true}));
  EXPECT_EQ(box.Image1.container(), &box.fraAbout);
  EXPECT_EQ(box.lblAbout.container(), &box.fraAbout);
  EXPECT_TRUE(box.lblAbout.autoSize());
  EXPECT_TRUE(box.lblAbout.transparent());
  EXPECT_EQ(box.cmdAbout.caption(), "OK");
  EXPECT_TRUE(box.cmdAbout.isDefault());
  EXPECT_TRUE(box.cmdAbout.isCancel());
}

TEST_F(MainWindowTest, AboutShowsModallyCentredAndTitled) {
  std::string caption, title;
  int left = 0, top = 0;
  bool modal = false;
  fp.ws.onModal = [&](plat::Form& f) {
    auto& box = static_cast<frmAbout&>(f);
    modal = box.modal();
    caption = box.lblAbout.caption();
    title = box.caption();
    left = box.left();
    top = box.top();
    box.keyPress(plat::key::Return);  // Enter presses OK
  };
  m->fAbout.click();
  EXPECT_TRUE(modal);
  EXPECT_EQ(fp.ws.shownForms.back(), "frmAbout");
  EXPECT_EQ(title, " Tovrik Logger v8.0  32-bit");
  EXPECT_EQ(left, fp.ws.screenWidth() / 2 - 5340 / 2);
  EXPECT_EQ(top, fp.ws.screenHeight() / 2 - 1710 / 2);
  // Two credit lines, each on a line of its own, indented by 22 and 20 blanks.
  const std::string first = "\r\n" + text::space(22);
  ASSERT_EQ(caption.substr(0, first.size()), first);
  auto second = caption.find("\r\n", 2);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(caption.substr(second + 2, 21), text::space(20) + caption.substr(second + 22, 1));
  EXPECT_NE(caption[second + 22], ' ');
  EXPECT_NE(caption[first.size()], ' ');
  EXPECT_EQ(app->formIfLoaded<frmAbout>(), nullptr);  // closed by OK
}

TEST_F(MainWindowTest, AboutClosesByButtonEscapeOrPicture) {
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    fp.ws.onModal = [way](plat::Form& f) {
      auto& box = static_cast<frmAbout&>(f);
      if (way == 0) box.cmdAbout.click();
      if (way == 1) box.keyPress(plat::key::Escape);
      if (way == 2) box.Image1.click();
    };
    m->fAbout_Click();
    EXPECT_EQ(app->formIfLoaded<frmAbout>(), nullptr);
  }
}

}  // namespace
}  // namespace tov::testing
