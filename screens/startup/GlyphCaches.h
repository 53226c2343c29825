#pragma once

class QWidget;

// Shaping and rasterising Japanese captions in a bold face is most of what
// the program's first paint costs beyond that of any Qt window. Qt keeps the
// results in caches of its font engines that every later paint of the same
// text shares.
namespace GlyphCaches {

// Paints the window once into an image that nobody sees, so that its first
// paint on screen finds every glyph ready. Called right after the window is
// shown: the window manager frames and maps it meanwhile, and until then the
// window could not be painted anyway. Changes nothing of the window.
void fillFor(QWidget &window);

}  // namespace GlyphCaches
