#include "tests/assets/JpegFrame.h"

namespace {

int byteAt(const QByteArray &data, qsizetype i)
{
    return static_cast<unsigned char>(data.at(i));
}

int wordAt(const QByteArray &data, qsizetype i)
{
    return byteAt(data, i) << 8 | byteAt(data, i + 1);
}

// SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC), which share the range.
bool isFrameMarker(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

JpegFrame readJpegFrame(const QByteArray &data)
{
    JpegFrame frame;
    if (data.size() < 4 || byteAt(data, 0) != 0xFF || byteAt(data, 1) != 0xD8)
        return frame;
    qsizetype at = 2;
    while (at + 4 <= data.size()) {
        if (byteAt(data, at) != 0xFF)
            return frame;
        const int marker = byteAt(data, at + 1);
        if (marker == 0xFF) {  // fill byte before a marker
            ++at;
            continue;
        }
        const int length = wordAt(data, at + 2);
        if (length < 2 || at + 2 + length > data.size())
            return frame;
        if (isFrameMarker(marker)) {
            frame.frameMarkers.push_back(marker);
            if (length >= 8) {
                frame.size = QSize(wordAt(data, at + 7), wordAt(data, at + 5));
                frame.components = byteAt(data, at + 9);
            }
        }
        if (marker == 0xDA) {
            frame.wellFormed = true;
            return frame;
        }
        at += 2 + length;
    }
    return frame;
}
