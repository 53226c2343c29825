#pragma once

#include <QFont>
#include <QString>

// Every text of the stored-layout windows is a bold Japanese Gothic face in
// one of four sizes; the windows with Qt layouts (the diary, the search)
// use the same face in sizes of their own. The preferred face is
// "ＭＳ ゴシック"; where the system lacks it, the first installed Japanese
// Gothic face of a short list stands in.
namespace ScreenFonts {

enum class Size { Small, Medium, Large, Heading };  // 12, 15.75, 20.25 and 24 point

QString gothicFamily();
QFont gothic(Size size);
// The face at any size, bold or not.
QFont gothicAt(qreal points, bool bold = false);

}  // namespace ScreenFonts
