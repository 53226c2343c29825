#include "screens/CaptionLayout.h"

#include "toolkit/Twips.h"

#include <algorithm>

namespace CaptionLayout {
namespace {

constexpr int DefaultGap = 2;              // pixels below the box
const int LowestGap = twipsToPixels(345);  // the band's lower edge
const int SidewaysReach = 200;             // pixels either way
constexpr int Spacing = 6;                 // kept clear beside a caption that moved

bool isFree(const QRect &candidate, const QList<QRect> &occupied, const QRect &clientArea, int spacing)
{
    if (!clientArea.contains(candidate))
        return false;
    const QRect padded = candidate.adjusted(-spacing, 0, spacing, 0);
    return std::none_of(occupied.cbegin(), occupied.cend(),
                        [&padded](const QRect &other) { return other.intersects(padded); });
}

}  // namespace

QRect place(const QRect &photograph, QSize caption, const QList<QRect> &occupied, const QRect &clientArea)
{
    const int belowBox = photograph.bottom() + 1;
    const QRect preferred(QPoint(photograph.left(), belowBox + DefaultGap), caption);
    if (isFree(preferred, occupied, clientArea, 0))
        return preferred;

    // Lower first (nearest to the photograph wins), then sideways, nearest first.
    for (int gap = DefaultGap; gap <= LowestGap; ++gap) {
        for (int shift = 0; shift <= SidewaysReach; shift += 2) {
            for (const int direction : {-1, 1}) {
                const QRect candidate(QPoint(photograph.left() + direction * shift, belowBox + gap), caption);
                // Stay under the photograph: the caption keeps overlapping its box horizontally.
                if (candidate.right() < photograph.left() || candidate.left() > photograph.right())
                    continue;
                if (isFree(candidate, occupied, clientArea, Spacing))
                    return candidate;
            }
        }
    }
    return preferred;
}

}  // namespace CaptionLayout
