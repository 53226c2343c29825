/*
 * Tests DiarySettings, which keeps daily nutrient limits and the window's shape in food-tally.ini
 * inside the folder it is given, and DailyLimits, which holds an optional limit per nutrient and
 * decides when an amount is over it. Each settings test uses its own temporary folder, and reads
 * are usually made through a new DiarySettings so that values are checked as stored in the file,
 * not as held by the object that wrote them. A limit of nullopt means no limit at all, and a saved
 * nullopt stays in force even where a default exists. The parameterised cases pin down how
 * rounding to the shown precision decides whether a limit is exceeded.
 */
#include "screens/diary/DiarySettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DiarySettingsTest : public ::testing::Test
{
protected:
    // QTemporaryDir removes itself with its contents when the test ends, so no two tests share a
    // settings file.
    QTemporaryDir m_folder;
};

}  // namespace

TEST_F(DiarySettingsTest, DefaultsBeforeAnythingIsStored)
{
    // Defaults before any file exists: salt 7.5 g, sugar 130 g, and no energy limit.
    const DailyLimits limits = DiarySettings(m_folder.path()).limits();
    EXPECT_EQ(limits.limit(Nutrient::Salt), 7.5);
    EXPECT_EQ(limits.limit(Nutrient::Sugar), 130.0);
    EXPECT_EQ(limits.limit(Nutrient::Kcal), std::nullopt);
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("food-tally.ini"))))
        << "reading alone must not create the file";
}

TEST_F(DiarySettingsTest, StoredInTheProgramFolderAndReadBackByANewReader)
{
    // Each save goes through its own object, so writing Salt must keep the Kcal value already in
    // the file, and Sugar keeps its default.
    ASSERT_TRUE(DiarySettings(m_folder.path()).saveLimit(Nutrient::Kcal, 1800));
    ASSERT_TRUE(DiarySettings(m_folder.path()).saveLimit(Nutrient::Salt, 6.5));
    EXPECT_TRUE(QFile::exists(m_folder.filePath(QStringLiteral("food-tally.ini"))));

    const DailyLimits limits = DiarySettings(m_folder.path()).limits();
    EXPECT_EQ(limits.limit(Nutrient::Kcal), 1800.0);
    EXPECT_EQ(limits.limit(Nutrient::Salt), 6.5);
    EXPECT_EQ(limits.limit(Nutrient::Sugar), 130.0);
}

TEST_F(DiarySettingsTest, AClearedDefaultStaysCleared)
{
    // Salt has a default of 7.5, so the saved nullopt must be read back as no limit rather than
    // fall back to that default.
    ASSERT_TRUE(DiarySettings(m_folder.path()).saveLimit(Nutrient::Salt, std::nullopt));
    EXPECT_EQ(DiarySettings(m_folder.path()).limits().limit(Nutrient::Salt), std::nullopt);
}

TEST_F(DiarySettingsTest, AValueMangledByHandKeepsTheDefault)
{
    QFile file(m_folder.filePath(QStringLiteral("food-tally.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A non-number for salt and a negative number for sugar both fall back to their defaults,
    // while the valid energy value of 2000 is used as the Kcal limit.
    file.write("[limits]\nsalt=seven\nsugar=-3\nenergy=2000\n");
    file.close();
    const DailyLimits limits = DiarySettings(m_folder.path()).limits();
    EXPECT_EQ(limits.limit(Nutrient::Salt), 7.5);
    EXPECT_EQ(limits.limit(Nutrient::Sugar), 130.0);
    EXPECT_EQ(limits.limit(Nutrient::Kcal), 2000.0);
}

TEST_F(DiarySettingsTest, AFailedWriteSaysSoAndLeavesTheOldValue)
{
    ASSERT_TRUE(DiarySettings(m_folder.path()).saveLimit(Nutrient::Sugar, 100));
    // A folder where the file should be: no one can write it, not even root.
    const QString elsewhere = m_folder.filePath(QStringLiteral("blocked"));
    // A directory created at the settings file's own path makes any write there fail, whatever the
    // user's rights.
    ASSERT_TRUE(QDir().mkpath(elsewhere + QStringLiteral("/food-tally.ini")));

    DiarySettings blocked(elsewhere);
    // saveLimit reports the failure with false; the same object then still reads the default 130,
    // not the 90 it tried to write, and the first folder keeps its 100.
    EXPECT_FALSE(blocked.saveLimit(Nutrient::Sugar, 90));
    EXPECT_EQ(blocked.limits().limit(Nutrient::Sugar), 130.0);
    EXPECT_EQ(DiarySettings(m_folder.path()).limits().limit(Nutrient::Sugar), 100.0);
}

TEST_F(DiarySettingsTest, WindowShapeRoundTrips)
{
    DiarySettings settings(m_folder.path());
    // Nothing has been saved yet, so there is no shape to restore.
    EXPECT_EQ(settings.windowShape(), std::nullopt);
    // The shape is a size plus a maximised flag, and both must survive a new reader.
    ASSERT_TRUE(settings.saveWindowShape({QSize(900, 640), true}));
    const auto shape = DiarySettings(m_folder.path()).windowShape();
    ASSERT_TRUE(shape.has_value());
    EXPECT_EQ(shape->size, QSize(900, 640));
    EXPECT_TRUE(shape->maximised);
}

namespace {

// One row of the table below: the nutrient, the day's amount, and whether it should count as over.
struct ExceedCase {
    Nutrient nutrient;
    double amount;
    bool over;
};

class LimitExceedTest : public ::testing::TestWithParam<ExceedCase>
{
};

}  // namespace

// Compared as shown: 0.1 g and 1 kcal.
TEST_P(LimitExceedTest, OverOnlyWhenTheShownAmountIsAboveTheLimit)
{
    DailyLimits limits = DailyLimits::defaults();
    // Energy has no limit by default, so it is given 2000 kcal here for the Kcal cases to mean
    // anything.
    limits.setLimit(Nutrient::Kcal, 2000);
    EXPECT_EQ(limits.exceeds(GetParam().nutrient, GetParam().amount), GetParam().over);
}

// Amounts are rounded as shown before comparing: salt 7.5000000001 and 7.54 show as 7.5 and are
// not over, while 7.56 shows as 7.6 and is; sugar 130.04 shows as 130.0 and is not over; Kcal
// 2000.4 shows as 2000 and is not over, while 2000.6 shows as 2001 and is.
INSTANTIATE_TEST_SUITE_P(
    Cases, LimitExceedTest,
    ::testing::Values(ExceedCase{Nutrient::Salt, 7.5, false}, ExceedCase{Nutrient::Salt, 7.5000000001, false},
                      ExceedCase{Nutrient::Salt, 7.54, false}, ExceedCase{Nutrient::Salt, 7.56, true},
                      ExceedCase{Nutrient::Salt, 7.6, true}, ExceedCase{Nutrient::Sugar, 130.04, false},
                      ExceedCase{Nutrient::Sugar, 131, true}, ExceedCase{Nutrient::Kcal, 2000.4, false},
                      ExceedCase{Nutrient::Kcal, 2000.6, true}));

// Without a limit, exceeds is false however large the amount: 1e9 kcal under the defaults, or 100
// g salt once salt's limit is cleared.
TEST(DailyLimitsTest, NoLimitIsNeverExceeded)
{
    DailyLimits limits = DailyLimits::defaults();
    EXPECT_FALSE(limits.exceeds(Nutrient::Kcal, 1e9));
    limits.setLimit(Nutrient::Salt, std::nullopt);
    EXPECT_FALSE(limits.exceeds(Nutrient::Salt, 100));
}
