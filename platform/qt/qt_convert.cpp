#include "platform/qt/qt_convert.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringDecoder>
#include <iterator>

#include "platform/text.h"

namespace tov::plat::qt {

bool isUtf8(std::string_view s) {
  bool ascii = true;
  for (char ch : s)
    if (static_cast<unsigned char>(ch) >= 0x80) {
      ascii = false;
      break;
    }
  if (ascii) return true;
  QStringDecoder dec(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  QString out = dec.decode(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
  return !dec.hasError();
}

QString toQ(std::string_view s) {
  auto n = static_cast<qsizetype>(s.size());
  return isUtf8(s) ? QString::fromUtf8(s.data(), n) : QString::fromLatin1(s.data(), n);
}

std::string fromQ(const QString& s) { return s.toLatin1().toStdString(); }

int toQPos(std::string_view s, int bytePos) {
  bytePos = std::clamp(bytePos, 0, static_cast<int>(s.size()));
  if (!isUtf8(s)) return bytePos;
  return static_cast<int>(QString::fromUtf8(s.data(), bytePos).size());
}

int toBytePos(std::string_view s, const QString& shown, int qPos) {
  qPos = std::clamp(qPos, 0, static_cast<int>(shown.size()));
  if (!isUtf8(s)) return qPos;
  return static_cast<int>(shown.left(qPos).toUtf8().size());
}

QColor systemColour(int index) {
  struct Role {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
  };
  // The standard system colour indexes, each with the palette role that
  // draws the same part of a window.
  static constexpr Role roles[] = {
      {QPalette::Active, QPalette::Button},           // 0 scroll bar
      {QPalette::Active, QPalette::Dark},             // 1 desktop
      {QPalette::Active, QPalette::Highlight},        // 2 active title bar
      {QPalette::Inactive, QPalette::Dark},           // 3 inactive title bar
      {QPalette::Active, QPalette::Window},           // 4 menu
      {QPalette::Active, QPalette::Base},             // 5 window background
      {QPalette::Active, QPalette::Shadow},           // 6 window frame
      {QPalette::Active, QPalette::WindowText},       // 7 menu text
      {QPalette::Active, QPalette::Text},             // 8 window text
      {QPalette::Active, QPalette::HighlightedText},  // 9 active title text
      {QPalette::Active, QPalette::Window},           // 10 active border
      {QPalette::Inactive, QPalette::Window},         // 11 inactive border
      {QPalette::Active, QPalette::Mid},              // 12 application workspace
      {QPalette::Active, QPalette::Highlight},        // 13 highlight
      {QPalette::Active, QPalette::HighlightedText},  // 14 highlighted text
      {QPalette::Active, QPalette::Button},           // 15 button face
      {QPalette::Active, QPalette::Dark},             // 16 button shadow
      {QPalette::Disabled, QPalette::Text},           // 17 grey (disabled) text
      {QPalette::Active, QPalette::ButtonText},       // 18 button text
      {QPalette::Inactive, QPalette::Light},          // 19 inactive title text
      {QPalette::Active, QPalette::Light},            // 20 button highlight
      {QPalette::Active, QPalette::Shadow},           // 21 3-D dark shadow
      {QPalette::Active, QPalette::Midlight},         // 22 3-D light
      {QPalette::Active, QPalette::ToolTipText},      // 23 tool tip text
      {QPalette::Active, QPalette::ToolTipBase},      // 24 tool tip background
      {QPalette::Active, QPalette::Base},             // 25 (unused)
      {QPalette::Active, QPalette::Link},             // 26 hot-tracked item
      {QPalette::Active, QPalette::Highlight},        // 27 active title bar gradient
      {QPalette::Inactive, QPalette::Dark},           // 28 inactive title bar gradient
      {QPalette::Active, QPalette::Highlight},        // 29 menu highlight
      {QPalette::Active, QPalette::Window},           // 30 menu bar
  };
  const Role r = index >= 0 && index < static_cast<int>(std::size(roles)) ? roles[index] : roles[5];
  return QGuiApplication::palette().color(r.group, r.role);
}

QColor toQColor(Colour c) {
  if (c & 0x80000000u) return systemColour(static_cast<int>(c & 0xFF));
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QString fontFamily(std::string_view name) {
  std::string n = text::lcase(text::trim(name));
  if (n == "ms sans serif" || n == "arial" || n == "microsoft sans serif" || n == "tahoma" || n == "system")
    return QStringLiteral("Liberation Sans");
  if (n == "arial narrow") return QStringLiteral("Liberation Sans Narrow");
  if (n == "times new roman" || n == "ms serif") return QStringLiteral("Liberation Serif");
  if (n == "courier new" || n == "courier" || n == "lucida console" || n == "fixedsys" || n == "terminal")
    return QStringLiteral("Liberation Mono");
  return toQ(name);
}

QFont toQFont(const Font& f) {
  QFont q(fontFamily(f.name));
  if (f.size > 0) q.setPointSizeF(f.size);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  return q;
}

QFont printerFont(const std::string& name, double size, bool bold) {
  Font f;
  f.name = name;
  f.size = size;
  f.bold = bold;
  return toQFont(f);
}

}  // namespace tov::plat::qt
