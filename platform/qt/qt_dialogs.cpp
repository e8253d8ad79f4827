#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include "platform/qt/qt_convert.h"

namespace tov::plat::qt {

namespace {

QString titleOr(const std::string& title) {
  if (!title.empty()) return toQ(title);
  QString t = QGuiApplication::applicationDisplayName();
  return t.isEmpty() ? QStringLiteral("Tovrik326") : t;
}

// A wildcard pattern that matches its letters in either case.
QString anyCase(const QString& pattern) {
  if (pattern == QLatin1String("*.*")) return QStringLiteral("*");
  QString out;
  for (QChar ch : pattern) {
    if (ch.isLetter() && ch.toLower() != ch.toUpper())
      out += QLatin1Char('[') + ch.toLower() + ch.toUpper() + QLatin1Char(']');
    else
      out += ch;
  }
  return out;
}

std::optional<std::string> fileDialog(const FileDialogRequest& r, bool save) {
  QFileDialog d(QApplication::activeWindow(), toQ(r.title));
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setOption(QFileDialog::HideNameFilterDetails);
  d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(save || !r.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save && !r.overwritePrompt) d.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters;
  for (auto& f : fileFilters(r.filter)) filters << toQ(f);
  if (!filters.isEmpty()) {
    d.setNameFilters(filters);
    int i = std::clamp(r.filterIndex, 1, static_cast<int>(filters.size())) - 1;
    d.selectNameFilter(filters.at(i));
  }
  if (!r.defaultExt.empty()) d.setDefaultSuffix(toQ(r.defaultExt));
  if (!r.initDir.empty()) d.setDirectory(QString::fromStdString(r.initDir));
  if (!r.fileName.empty()) d.selectFile(QString::fromStdString(r.fileName));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(d.selectedFiles().constFirst()).toStdString();
}

// The title bar's room beside its title, in lines of its font: the window's
// icon, its three buttons and the gaps between them.
constexpr int kTitleBarRoom = 7;

// A message box is made as wide as its title needs in the title bar (a bold
// face of the desktop font, with the bar's icon and buttons beside it),
// within the screen. The box sizes itself by its text and buttons alone and
// would leave a long title cut; a spacer row as wide as the title needs
// keeps it from being narrower.
void widenForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont bold = QApplication::font();
  bold.setBold(true);
  const QFontMetrics fm(bold);
  int need = fm.horizontalAdvance(box.windowTitle()) + kTitleBarRoom * fm.height();
  if (QScreen* screen = box.screen()) need = std::min(need, screen->availableGeometry().width());
  const QMargins m = grid->contentsMargins();
  grid->addItem(new QSpacerItem(std::max(0, need - m.left() - m.right()), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
}

}  // namespace

std::vector<std::string> fileFilters(const std::string& filter) {
  std::vector<std::string> out;
  QStringList parts = toQ(filter).split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString desc = parts.at(i).trimmed();
    QStringList patterns;
    for (const QString& p : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
      patterns << anyCase(p.trimmed());
    // The description is shown as it is; the dialog reads the patterns from
    // the last parentheses.
    out.push_back(fromQ(desc + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')')));
  }
  return out;
}

int QtDialogs::msgBox(const std::string& text, int style, const std::string& title) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(titleOr(title));
  box.setText(toQ(text));
  switch (style & 0x70) {
    case mb::Critical: box.setIcon(QMessageBox::Critical); break;
    case mb::Question: box.setIcon(QMessageBox::Question); break;
    case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case mb::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  struct Choice {
    QMessageBox::StandardButton button;
    int result;
  };
  std::vector<Choice> choices;
  switch (style & 7) {
    case mb::OKCancel: choices = {{QMessageBox::Ok, mb::OK}, {QMessageBox::Cancel, mb::Cancel}}; break;
    case mb::AbortRetryIgnore:
      choices = {{QMessageBox::Abort, mb::Abort}, {QMessageBox::Retry, mb::Retry}, {QMessageBox::Ignore, mb::Ignore}};
      break;
    case mb::YesNoCancel:
      choices = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}, {QMessageBox::Cancel, mb::Cancel}};
      break;
    case mb::YesNo: choices = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}}; break;
    case mb::RetryCancel: choices = {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}}; break;
    default: choices = {{QMessageBox::Ok, mb::OK}}; break;
  }
  std::vector<QPushButton*> buttons;
  for (auto& c : choices) buttons.push_back(box.addButton(c.button));
  size_t def = (style & mb::DefaultButton3) ? 2 : (style & mb::DefaultButton2) ? 1 : 0;
  box.setDefaultButton(buttons[std::min(def, buttons.size() - 1)]);
  widenForTitle(box);
  box.exec();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return choices[i].result;
  // Closed without a button: the cancelling answer when there is one.
  for (auto& c : choices)
    if (c.result == mb::Cancel) return mb::Cancel;
  return choices.back().result;
}

std::optional<std::string> QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
  bool ok = false;
  QString s = QInputDialog::getText(QApplication::activeWindow(), titleOr(title), toQ(prompt), QLineEdit::Normal,
                                    toQ(defaultText), &ok);
  if (!ok) return std::nullopt;
  return fromQ(s);
}

std::optional<std::string> QtDialogs::openFile(const FileDialogRequest& r) { return fileDialog(r, false); }
std::optional<std::string> QtDialogs::saveFile(const FileDialogRequest& r) { return fileDialog(r, true); }

void QtDialogs::beep() { QApplication::beep(); }

}  // namespace tov::plat::qt
