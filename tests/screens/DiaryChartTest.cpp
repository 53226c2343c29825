/*
 * Checks the diary's chart through its widgets. Each test writes a meal log, opens the diary
 * through the menu and makes its choices with the keyboard. It then reads the stacked bar sets,
 * the limit line and the axes back from the chart. Bars are read by the names of two sets, one for
 * days within the limit and one for days over it, so each day's total sits in just one of them.
 * The range test runs once for each range listed at its instantiation.
 */
#include "tests/screens/DiaryFixture.h"

#include "screens/diary/DiaryChart.h"
#include "screens/diary/MealDiaryWindow.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>

namespace {

// Parameterised by the day count the range box is set to; the values come from the instantiation
// below.
class ChartRangeTest : public DiaryFixture, public ::testing::WithParamInterface<int>
{
};

}  // namespace

// Today is 2026/12/03; the log holds 12/03, 11/30 and 9/10 (84 days back).
TEST_P(ChartRangeTest, OneBarPlaceForEveryDayOfTheRangeEmptyDaysIncluded)
{
    const int range = GetParam();
    writeMealLog({
        logLine(QStringLiteral("2026/09/10"), QStringLiteral("ごはん"), 50, 1, 200),
        logLine(QStringLiteral("2026/11/30"), QStringLiteral("ごはん"), 40, 2, 300),
        logLine(QStringLiteral("2026/11/30"), QStringLiteral("焼き鳥"), 5, 1.5, 100),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 60, 3, 400),
    });
    openDiary();
    chooseChartRange(range);

    const QList<qreal> within = bars(DiaryChart::WithinSetName);
    const QList<qreal> over = bars(DiaryChart::OverSetName);
    ASSERT_EQ(within.size(), range);
    ASSERT_EQ(over.size(), range);
    // Index range-1 is the fixed day, and a day n days earlier sits at range-1-n. So three days
    // back lands at range-4, and 84 days back lands at range-85, which only the 90-day range
    // reaches.
    QList<qreal> expected(range, 0.0);
    expected[range - 1] = 60;  // today, on the right
    // Both entries of that day add up: sugar 40 + 5 gives 45.
    expected[range - 4] = 45;  // 11/30
    if (range >= 85)
        expected[range - 85] = 50;  // 9/10
    EXPECT_EQ(within, expected);
    // No total here (60, 45, 50) passes sugar's default limit of 130, so every bar of the over set
    // stays at zero.
    EXPECT_EQ(over, QList<qreal>(range, 0.0));

    // The x axis reaches over every day, today last.
    auto *chart = diary()->findChild<DiaryChart *>()->chart();
    auto *axis = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    // Bars stand at x = 0 .. range-1, so bounds half a bar beyond each end show the end bars
    // whole: for 7 days the axis runs from -0.5 to 6.5.
    EXPECT_DOUBLE_EQ(axis->min(), -0.5);
    EXPECT_DOUBLE_EQ(axis->max(), range - 0.5);
    EXPECT_EQ(axis->categoriesLabels().last(), QStringLiteral("12/3"));
    // At most eight labels whatever the range, so at 90 days at least 82 days carry no label of
    // their own.
    EXPECT_LE(axis->count(), 8) << "labels would crowd";
    EXPECT_TRUE(chart->title().contains(QString::number(range))) << qPrintable(chart->title());
}

INSTANTIATE_TEST_SUITE_P(Ranges, ChartRangeTest, ::testing::Values(7, 14, 30, 90));

TEST_F(DiaryFixture, ChartDrawsTheLimitAndSetsTheDaysOverItApart)
{
    writeMealLog({
        logLine(QStringLiteral("2026/12/01"), QStringLiteral("ラーメン"), 60, 8.5, 500),
        logLine(QStringLiteral("2026/12/02"), QStringLiteral("冷奴"), 2, 7.5, 85),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 60, 3, 400),
    });
    openDiary();
    chooseChartRange(7);
    chooseChartNutrient(Nutrient::Salt);

    // Salt per day against the default 7.5: 8.5 moves to the over set, while 7.5, equal to the
    // limit, stays within, so equal is not over.
    EXPECT_EQ(bars(DiaryChart::WithinSetName), (QList<qreal>{0, 0, 0, 0, 0, 7.5, 3}));
    EXPECT_EQ(bars(DiaryChart::OverSetName), (QList<qreal>{0, 0, 0, 0, 8.5, 0, 0}));
    QLineSeries *line = limitLine();
    ASSERT_NE(line, nullptr);
    // Two points at the same height make a flat line; ends at or beyond the first and last bar
    // positions make it span all seven bars.
    ASSERT_EQ(line->count(), 2);
    EXPECT_DOUBLE_EQ(line->at(0).y(), 7.5);
    EXPECT_DOUBLE_EQ(line->at(1).y(), 7.5);
    EXPECT_LE(line->at(0).x(), 0.0);
    EXPECT_GE(line->at(1).x(), 6.0);

    // Energy has no limit by default: no line and nothing over.
    chooseChartNutrient(Nutrient::Kcal);
    EXPECT_EQ(limitLine(), nullptr);
    // With no limit, every day's energy stays in the within set.
    EXPECT_EQ(bars(DiaryChart::WithinSetName), (QList<qreal>{0, 0, 0, 0, 500, 85, 400}));
    EXPECT_EQ(bars(DiaryChart::OverSetName), QList<qreal>(7, 0.0));
}

// The chart's words are as large as the tables' beside it: the window's
// font on both axes and in the legend, also after another amount is chosen.
TEST_F(DiaryFixture, ChartAxesAndLegendUseTheWindowsFont)
{
    writeMealLog({logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 60, 3, 400)});
    openDiary();
    const QFont windowFont = diary()->font();
    for (Nutrient nutrient : {Nutrient::Salt, Nutrient::Kcal}) {
        chooseChartNutrient(nutrient);
        QChart *chart = diary()->findChild<DiaryChart *>()->chart();
        EXPECT_EQ(chart->legend()->font().pointSizeF(), windowFont.pointSizeF());
        EXPECT_EQ(chart->legend()->font().family(), windowFont.family());
        // Exactly two axes, so the loop below covers both x and y.
        ASSERT_EQ(chart->axes().size(), 2);
        for (QAbstractAxis *axis : chart->axes())
            EXPECT_EQ(axis->labelsFont().pointSizeF(), windowFont.pointSizeF());
        // The title stays larger than the window's font.
        EXPECT_GT(chart->titleFont().pointSizeF(), windowFont.pointSizeF());
    }
}
