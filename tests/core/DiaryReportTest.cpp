#include "tests/core/CoreTestSupport.h"

#include "core/DiaryReport.h"
#include "core/MealLogDiary.h"

namespace {

const QLocale Japanese(QLocale::Japanese, QLocale::Japan);

MealLogDiary diaryOf(const char *utf8Log)
{
    MealLogDiary diary(Japanese);
    EXPECT_TRUE(diary.append(QByteArray(utf8Log)));
    return diary;
}

// A week with a gap, an unreadable line and a day outside the range.
const char *const Week = "2026/11/01,肉料理,とんかつ, 10.0 , 1.5 , 400 \r\n"
                         "2026/11/02,麺類,ラーメン（しょうゆ）, 60.0 , 6.0 , 450 \r\n"
                         "2026/11/02,麺類,ラーメン（しょうゆ）（汁を残す）, 58.0 , 3.0 , 420 \r\n"
                         "not a line\r\n"
                         "2026/11/04,魚介料理,さばの味噌煮, 8.0 , 2.0 , 250 \r\n"
                         "2026/11/09,魚介料理,さばの味噌煮, 8.0 , 2.0 , 250 \r\n";

TEST(DiaryReport, EveryDateOfTheRangeOldestFirstWithItsEntriesAndSums)
{
    const MealLogDiary diary = diaryOf(Week);
    const DiaryReport report = DiaryReport::build(diary, QDate(2026, 11, 1), QDate(2026, 11, 4));

    ASSERT_EQ(report.days.size(), 4);
    EXPECT_EQ(report.days[0].date, QDate(2026, 11, 1));
    EXPECT_EQ(report.days[3].date, QDate(2026, 11, 4));
    EXPECT_FALSE(report.days[2].hasEntries());  // 11/03 stays, empty
    ASSERT_EQ(report.days[1].entries.size(), 2);
    EXPECT_EQ(report.days[1].entries[0].food->foodName, QStringLiteral("ラーメン（しょうゆ）"));
    EXPECT_EQ(report.days[1].entries[1].food->foodName, QStringLiteral("ラーメン（しょうゆ）（汁を残す）"));
    EXPECT_DOUBLE_EQ(report.days[1].salt, 9.0);
    EXPECT_DOUBLE_EQ(report.days[1].sugar, 118.0);
    EXPECT_EQ(report.daysWithEntries(), 3);
    // Averages over the three days with entries, not the four of the range.
    EXPECT_DOUBLE_EQ(report.averagePerDay(&ReportDay::salt), (1.5 + 9.0 + 2.0) / 3);
    EXPECT_EQ(report.unreadableLineNumbers, QList<int>{4});
}

TEST(DiaryReport, RangesBackwardsOrLongerThanAYearAreNotRanges)
{
    struct Case {
        QDate from;
        QDate to;
        bool valid;
    };
    const Case cases[] = {
        {QDate(2026, 11, 14), QDate(2026, 11, 14), true}, {QDate(2026, 11, 15), QDate(2026, 11, 14), false},
        {QDate(2026, 1, 1), QDate(2027, 1, 1), true},   // 366 days
        {QDate(2026, 1, 1), QDate(2027, 1, 2), false},  // 367
        {QDate(2027, 1, 1), QDate(2027, 12, 31), true},   {QDate(), QDate(2026, 1, 1), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DiaryReport::isValidRange(c.from, c.to), c.valid)
            << c.from.toString().toStdString() << " " << c.to.toString().toStdString();
    }
    EXPECT_TRUE(DiaryReport::build(MealLogDiary(Japanese), QDate(2026, 2, 1), QDate(2026, 1, 1)).days.isEmpty());
}

TEST(FoodSources, RankedByTotalThenNameWithCountsAndShares)
{
    const MealLogDiary diary = diaryOf("2026/11/01,a,みそ汁, 3 , 1.5 , 40 \r\n"
                                       "2026/11/01,a,うどん, 50 , 3.0 , 300 \r\n"
                                       "2026/11/02,a,みそ汁, 3 , 1.5 , 40 \r\n"
                                       "2026/11/02,a,いか, 1 , 3.0 , 80 \r\n"
                                       "2026/11/03,a,ごはん, 55 ,  , 250 \r\n"
                                       "2026/11/03,a,ラーメン（しょうゆ）（汁を残す）, 58 , 1.0 , 420 \r\n"
                                       "2026/10/31,a,うどん, 50 , 9.0 , 300 \r\n");
    const QList<FoodSource> salt = FoodSources::rank(diary, QDate(2026, 11, 1), QDate(2026, 11, 3), &DiaryFood::salt);

    struct Expected {
        const char *name;
        double total;
        int count;
        double percent;
    };
    // みそ汁 twice makes 3.0, tied with うどん and いか: by name.
    const Expected expected[] = {
        {"いか", 3.0, 1, 30.0},   {"うどん", 3.0, 1, 30.0},
        {"みそ汁", 3.0, 2, 30.0}, {"ラーメン（しょうゆ）（汁を残す）", 1.0, 1, 10.0},
        {"ごはん", 0.0, 1, 0.0},
    };
    ASSERT_EQ(salt.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(salt[i].name, QString::fromUtf8(expected[i].name));
        EXPECT_NEAR(salt[i].total, expected[i].total, 1e-9);
        EXPECT_EQ(salt[i].count, expected[i].count);
        EXPECT_NEAR(salt[i].percent, expected[i].percent, 1e-9);
    }
    EXPECT_EQ(salt[2].dates, (QList<QDate>{QDate(2026, 11, 1), QDate(2026, 11, 2)}));

    const QList<FoodSource> sugar = FoodSources::rank(diary, QDate(2026, 11, 1), QDate(2026, 11, 3), &DiaryFood::sugar);
    EXPECT_EQ(sugar.first().name, QStringLiteral("ラーメン（しょうゆ）（汁を残す）"));
    EXPECT_TRUE(FoodSources::rank(diary, QDate(2026, 12, 1), QDate(2026, 12, 31), &DiaryFood::salt).isEmpty());
}

TEST(FoodSources, NoAmountAtAllGivesNoShares)
{
    const MealLogDiary diary = diaryOf("2026/11/01,a,水, 0 , 0 , 0 \r\n");
    const QList<FoodSource> salt = FoodSources::rank(diary, QDate(2026, 11, 1), QDate(2026, 11, 1), &DiaryFood::salt);
    ASSERT_EQ(salt.size(), 1);
    EXPECT_EQ(salt[0].percent, 0.0);
    EXPECT_EQ(salt[0].count, 1);
}

}  // namespace
