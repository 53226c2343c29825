#include "screens/startup/GlyphCaches.h"

#include <QImage>
#include <QWidget>

namespace GlyphCaches {

void fillFor(QWidget &window)
{
    // The whole window, not only its texts: each caption is then laid out
    // and placed exactly as on screen, down to the sub-pixel offsets that
    // the glyph caches tell apart.
    QImage scratch(window.size(), QImage::Format_RGB32);
    window.render(&scratch);
}

}  // namespace GlyphCaches
