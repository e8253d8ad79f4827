// A drop-down combo box on the Qt window system whose text code writes: the
// widget's selected item follows the model's, and leaving the box is no pick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "platform/form.h"
#include "support/qt_window_fixture.h"

using namespace tov::plat;
using tov::plat::qt::QtWindowSystem;

namespace {

struct BandPanel : Form {
  explicit BandPanel(Platform& p) : Form(p, "BandPanel") {}
  ComboBox Band{this, "Band"};
  TextBox Call{this, "Call"};
  void design() override {
    place(*this, 0, 0, 4000, 2000);
    place(Band, 120, 120, 1000, 315);
    place(Call, 1300, 120, 1800, 285);
    for (const char* b : {"160m", "80m", "40m", "20m", "10m"}) Band.addItem(b);
  }
};

struct QtComboText : tov::testing::QtWindowFixture {};

TEST_F(QtComboText, WrittenTextKeepsTheModelsItemAndLeavingIsNoPick) {
  {
    BandPanel f(*qt);
    int clicks = 0, changes = 0;
    f.Band.Click = [&] { ++clicks; };
    f.Band.Change = [&] { ++changes; };
    f.show();
    activate(f);
    auto* combo = qobject_cast<QComboBox*>(QtWindowSystem::widget(f.Band));
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isEditable());

    // The operator picks 40 m; then code writes the band of a reopened log,
    // and writes an item's text and a text that is no item.
    combo->setCurrentIndex(2);
    settle();
    ASSERT_EQ(f.Band.listIndex(), 2);
    ASSERT_EQ(clicks, 1);
    for (const char* written : {"10m", "20m", "MMW"}) {
      SCOPED_TRACE(written);
      f.Band.setText(written);
      settle();
      EXPECT_EQ(combo->currentIndex(), f.Band.listIndex());
      EXPECT_EQ(combo->lineEdit()->text().toStdString(), written);
    }
    f.Band.setText("10m");
    settle();

    // Leaving the box changes nothing and runs no pick.
    combo->setFocus();
    settle();
    QtWindowSystem::widget(f.Call)->setFocus();
    settle();
    EXPECT_EQ(f.Band.text(), "10m");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(combo->lineEdit()->text().toStdString(), "10m");

    // A pick from the list still reaches the model.
    combo->setCurrentIndex(3);
    settle();
    EXPECT_EQ(f.Band.text(), "20m");
    EXPECT_EQ(clicks, 2);
  }
}

}  // namespace
