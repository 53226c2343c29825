#pragma once

#include <QByteArray>
#include <QSize>

#include <vector>

// What the marker segments of a JPEG file say about its coding, read up to the
// first scan. It checks the segment structure only; it decodes no pixels.
struct JpegFrame {
    bool wellFormed = false;        // SOI first, every segment complete, a scan found
    std::vector<int> frameMarkers;  // 0xC0 baseline, 0xC2 progressive, ...
    QSize size;                     // from the frame header
    int components = 0;             // 1 grey, 3 colour
};

JpegFrame readJpegFrame(const QByteArray &data);
