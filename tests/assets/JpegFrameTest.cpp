#include "tests/assets/JpegFrame.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

QByteArray encodeJpeg(const QImage &image, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

QImage sample(QImage::Format format)
{
    QImage image(40, 24, format);
    image.fill(Qt::darkCyan);
    return image;
}

}  // namespace

// The reader must tell the codings apart, or the photograph checks prove nothing.
TEST(JpegFrameTest, BaselineFileHasOnlySof0)
{
    const JpegFrame frame = readJpegFrame(encodeJpeg(sample(QImage::Format_RGB32), false));
    ASSERT_TRUE(frame.wellFormed);
    EXPECT_EQ(frame.frameMarkers, std::vector<int>{0xC0});
    EXPECT_EQ(frame.size, QSize(40, 24));
    EXPECT_EQ(frame.components, 3);
}

TEST(JpegFrameTest, ProgressiveFileHasSof2)
{
    const JpegFrame frame = readJpegFrame(encodeJpeg(sample(QImage::Format_RGB32), true));
    ASSERT_TRUE(frame.wellFormed);
    EXPECT_EQ(frame.frameMarkers, std::vector<int>{0xC2});
}

TEST(JpegFrameTest, GreyFileHasOneComponent)
{
    const JpegFrame frame = readJpegFrame(encodeJpeg(sample(QImage::Format_Grayscale8), false));
    EXPECT_EQ(frame.components, 1);
}

TEST(JpegFrameTest, BrokenFilesAreNotWellFormed)
{
    const QByteArray good = encodeJpeg(sample(QImage::Format_RGB32), false);
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("\x89PNG\r\n\x1a\n", 8),
        good.left(good.indexOf(QByteArray("\xFF\xDA", 2)) - 3),  // cut inside a segment
        QByteArray("\xFF\xD8\x00\x00", 4),
    };
    for (const QByteArray &data : cases)
        EXPECT_FALSE(readJpegFrame(data).wellFormed) << data.size();
}
