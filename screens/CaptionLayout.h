#pragma once

#include <QList>
#include <QRect>

// Where a dish caption stands: one line, as wide as its text, just below
// its photograph, with its top edge at most a few pixels above and at most
// 345 twips below the box's bottom edge. Some captions are wider than their
// photograph; such a caption moves down within that band, and then sideways
// under its photograph, until it covers no other control, so that no text
// is hidden behind a neighbour. Pure geometry, in pixels.
namespace CaptionLayout {

QRect place(const QRect &photograph, QSize caption, const QList<QRect> &occupied, const QRect &clientArea);

}
