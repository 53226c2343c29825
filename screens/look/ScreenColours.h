#pragma once

#include <QColor>

// The two window colours of the program.
namespace ScreenColours {
inline const QColor PaleYellow{255, 255, 192};   // menu and category pages
inline const QColor LightYellow{255, 255, 128};  // totals window, menu heading
}  // namespace ScreenColours
