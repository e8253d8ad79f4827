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

// A colour with the high bit set names a system colour by its index in the
// low byte (5 the window background, 8 the window text, 15 the button face,
// 18 the button text, ...): it is the desktop palette's colour of that role.
// Any other colour is a plain blue-green-red value.
QColor toQColor(Colour c);
// The desktop palette's colour of system colour `index` (the standard list,
// 0 the scroll bar to 30 the menu bar; an index beyond it gives the window
// background).
QColor systemColour(int index);

// The installed family that stands for a Windows font name.
QString fontFamily(std::string_view name);
QFont toQFont(const Font& f);
QFont printerFont(const std::string& name, double size, bool bold);

}  // namespace tov::plat::qt
