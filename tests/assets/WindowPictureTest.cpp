#include "tests/assets/JpegFrame.h"

#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

QString sourcePath(const char *relative)
{
    return QString::fromLocal8Bit(qgetenv("FOODTALLY_SOURCE_DIR")) + QLatin1Char('/') + QString::fromUtf8(relative);
}

}  // namespace

// The second meat page's background: a larger ginger-pork picture.
TEST(WindowPictureTest, BackgroundIsBaselineJpegOf312By176)
{
    QFile file(QStringLiteral(":/backgrounds/form5.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const JpegFrame frame = readJpegFrame(file.readAll());
    ASSERT_TRUE(frame.wellFormed);
    EXPECT_EQ(frame.frameMarkers, std::vector<int>{0xC0});
    EXPECT_EQ(frame.components, 3);
    EXPECT_EQ(frame.size, QSize(312, 176));
    EXPECT_FALSE(QImage(QStringLiteral(":/backgrounds/form5.jpg")).isNull());
}

TEST(WindowPictureTest, IconIs32By32PngWithTransparentCorners)
{
    QImageReader reader(QStringLiteral(":/icon/food-tally.png"));
    EXPECT_EQ(reader.format(), QByteArray("png"));
    const QImage icon = reader.read();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
}

// Not compiled in: the Windows resource script and the desktop entry use
// these from the source tree.
TEST(WindowPictureTest, IcoHoldsA32By32Image)
{
    QImageReader reader(sourcePath("assets/icon/food-tally.ico"));
    ASSERT_TRUE(reader.canRead()) << qPrintable(reader.errorString());
    QList<QSize> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        sizes << reader.read().size();
    }
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
}

TEST(WindowPictureTest, LargeIconIs256By256)
{
    EXPECT_EQ(QImageReader(sourcePath("assets/icon/food-tally-256.png")).size(), QSize(256, 256));
}
