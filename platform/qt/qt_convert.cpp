#include "platform/qt/qt_convert.h"

#include <QStringDecoder>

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
