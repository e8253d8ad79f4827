// Conversions between the control model's values and Qt's: texts (the model
// keeps bytes: typed characters as single Latin-1 bytes, literal captions as
// UTF-8), blue-green-red colours, and fonts with the Windows font names
// mapped to the metric-compatible fonts installed on Linux.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "platform/control.h"

namespace tov::plat::qt {

// True when the bytes are valid UTF-8 (plain ASCII included).
bool isUtf8(std::string_view s);

// Model text to display text: UTF-8 when the bytes are valid UTF-8, else Latin-1.
QString toQ(std::string_view s);
// Display text to model text: Latin-1, characters beyond it as "?".
std::string fromQ(const QString& s);

// Cursor positions between the model's byte offsets and the display text.
int toQPos(std::string_view s, int bytePos);
int toBytePos(std::string_view s, const QString& shown, int qPos);

inline QColor toQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The installed family that stands for a Windows font name.
QString fontFamily(std::string_view name);
QFont toQFont(const Font& f);
QFont printerFont(const std::string& name, double size, bool bold);

}  // namespace tov::plat::qt
