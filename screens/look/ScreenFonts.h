#pragma once

#include <QFont>
#include <QString>

// Every text on screen is a bold Japanese Gothic face in one of four sizes.
// The preferred face is "ＭＳ ゴシック"; where the system lacks it, the first
// installed Japanese Gothic face of a short list stands in.
namespace ScreenFonts {

enum class Size { Small, Medium, Large, Heading };  // 12, 15.75, 20.25 and 24 point

QString gothicFamily();
QFont gothic(Size size);

}  // namespace ScreenFonts
