#pragma once

#include <QColor>

// The window colours of the program, and the one of texts that warn.
namespace ScreenColours {
inline const QColor PaleYellow{255, 255, 192};   // menu and category pages
inline const QColor LightYellow{255, 255, 128};  // totals window, menu heading
// A day over its limit, a log that could not be read, a range of days not taken.
inline const QColor WarningText{150, 20, 0};
}  // namespace ScreenColours
