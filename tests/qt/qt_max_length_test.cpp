// A box's length on the Qt window system: the text box and the edit line of
// a drop-down combo box stop at it, by keys and by a paste, and a length
// cleared takes a long text again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/form.h"
#include "support/qt_window_fixture.h"
#include "support/qt_keys.h"

using namespace tov::plat;
using tov::testing::sendKey;
using tov::testing::typeText;
using tov::plat::qt::QtWindowSystem;

namespace {

struct QthPanel : Form {
  explicit QthPanel(Platform& p) : Form(p, "QthPanel") {}
  TextBox Qth{this, "Qth"};
  ComboBox Name{this, "Name"};
  void design() override {
    place(*this, 0, 0, 4000, 2000);
    place(Qth, 120, 120, 1800, 285);
    place(Name, 120, 600, 1800, 315);
    Name.addItem("JOHN");
  }
};

struct QtMaxLength : tov::testing::QtWindowFixture {
  static void paste(QWidget* w, const QString& s) {
    QGuiApplication::clipboard()->setText(s);
    sendKey(w, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
  }
  static void clear(Control& c, QLineEdit* edit) {
    c.setText("");
    settle();
    edit->setFocus();
  }
};

TEST_F(QtMaxLength, KeysAndPastesStopAtTheLengthAndAClearedLengthTakesLongTextAgain) {
  QthPanel f(*qt);
  f.show();
  activate(f);
  auto* combo = qobject_cast<QComboBox*>(QtWindowSystem::widget(f.Name));
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(combo->isEditable());
  struct Box {
    Control& c;
    QLineEdit* edit;
  };
  for (Box b : {Box{f.Qth, qobject_cast<QLineEdit*>(QtWindowSystem::widget(f.Qth))}, Box{f.Name, combo->lineEdit()}}) {
    SCOPED_TRACE(b.c.name());
    ASSERT_NE(b.edit, nullptr);
    b.c.setMaxLength(4);
    settle();
    EXPECT_EQ(b.edit->maxLength(), 4);

    clear(b.c, b.edit);
    typeText(b.edit, "london");
    EXPECT_EQ(b.c.text(), "lond");
    EXPECT_EQ(b.edit->text().toStdString(), "lond");

    clear(b.c, b.edit);
    paste(b.edit, "MAXIMILIANUS");
    EXPECT_EQ(b.c.text(), "MAXI");
    EXPECT_EQ(b.edit->text().toStdString(), "MAXI");

    // A paste into a box that holds a text keeps within the length too.
    clear(b.c, b.edit);
    typeText(b.edit, "ab");
    paste(b.edit, "CDEFG");
    EXPECT_EQ(b.c.text(), "abCD");
    EXPECT_EQ(b.edit->text().toStdString(), "abCD");

    // The length cleared: a long text goes in whole, by keys and by a paste.
    b.c.setMaxLength(0);
    settle();
    clear(b.c, b.edit);
    typeText(b.edit, "london");
    paste(b.edit, "MAXIMILIANUS");
    EXPECT_EQ(b.c.text(), "londonMAXIMILIANUS");
    EXPECT_EQ(b.edit->text().toStdString(), "londonMAXIMILIANUS");

    // A text longer than a length set after it is shown whole, as the
    // box holds it, and takes no more keys.
    b.c.setMaxLength(4);
    settle();
    b.edit->setFocus();
    b.edit->end(false);
    typeText(b.edit, "x");
    EXPECT_EQ(b.c.text(), "londonMAXIMILIANUS");
    EXPECT_EQ(b.edit->text().toStdString(), "londonMAXIMILIANUS");
    b.c.setMaxLength(0);
  }
}

}  // namespace
