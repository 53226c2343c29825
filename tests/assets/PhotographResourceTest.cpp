#include "screens/catalogue/DishCatalogue.h"
#include "tests/assets/JpegFrame.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include <gtest/gtest.h>

#include <string>

namespace {

QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Enough colours that a picture cannot be blank or a flat fill.
int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

class PhotographResourceTest : public ::testing::TestWithParam<DishEntry>
{
};

std::string rowName(const ::testing::TestParamInfo<DishEntry> &info)
{
    return std::string(info.param.page) + "_" + info.param.pictureBox;
}

}  // namespace

TEST_P(PhotographResourceTest, IsBaselineColourJpegOfItsSize)
{
    const DishEntry &dish = GetParam();
    const QString path = dish.photoPath();
    const QByteArray bytes = resourceBytes(path);
    ASSERT_FALSE(bytes.isEmpty()) << qPrintable(path) << " is not among the resources";

    const JpegFrame frame = readJpegFrame(bytes);
    ASSERT_TRUE(frame.wellFormed) << qPrintable(path);
    EXPECT_EQ(frame.frameMarkers, std::vector<int>{0xC0}) << "not baseline: " << qPrintable(path);
    EXPECT_EQ(frame.components, 3) << "not colour: " << qPrintable(path);
    EXPECT_EQ(frame.size, dish.photoSize);

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), dish.photoSize);
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << qPrintable(reader.errorString());
    EXPECT_GT(distinctColours(image), 200) << qPrintable(path) << " looks blank";
}

INSTANTIATE_TEST_SUITE_P(EveryRow, PhotographResourceTest,
                         ::testing::ValuesIn(dishCatalogue().begin(), dishCatalogue().end()), rowName);

// The resource folder holds the catalogue's photographs and nothing else, and
// no two rows were given the same picture.
TEST(PhotographFolderTest, HoldsExactlyTheCatalogueFilesAllDifferent)
{
    QSet<QString> expected;
    for (const DishEntry &dish : dishCatalogue())
        expected.insert(dish.photoPath());

    QSet<QString> present;
    const QDir folder(QStringLiteral(":/photos"));
    for (const QString &name : folder.entryList(QDir::Files))
        present.insert(QStringLiteral(":/photos/") + name);
    EXPECT_EQ(present, expected);

    QSet<QByteArray> digests;
    for (const QString &path : expected)
        digests.insert(QCryptographicHash::hash(resourceBytes(path), QCryptographicHash::Sha256));
    EXPECT_EQ(digests.size(), expected.size());
}
