#include "tests/core/CoreTestSupport.h"

#include "core/FoodTable.h"
#include "core/ListLine.h"
#include "core/MealLogLine.h"

#include <array>

namespace {

const QLocale Japanese(QLocale::Japanese, QLocale::Japan);

FoodTable tableWithRow(int slot, const std::array<FieldValue, 5> &row)
{
    FoodTable table;
    for (int column = 0; column < FoodTable::ColumnCount; ++column)
        table.column(column).at(slot) = row[size_t(column)];
    return table;
}

struct RowLines {
    std::array<FieldValue, 5> row;
    const char *listLine;
    const char *logLine;  // after the date
};

class RowLineFormats : public ::testing::TestWithParam<RowLines>
{
};

TEST_P(RowLineFormats, ListAndLogLinesAreExact)
{
    const RowLines &row = GetParam();
    const FoodTable table = tableWithRow(3, row.row);
    EXPECT_EQ(listLine(table.row(3), Japanese), QString::fromUtf8(row.listLine));
    EXPECT_EQ(MealLogLine::compose(QStringLiteral("2026/12/03"), table.row(3), Japanese),
              QStringLiteral("2026/12/03,") + QString::fromUtf8(row.logLine));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowLineFormats,
    ::testing::Values(
        RowLines{{text("肉料理"), text("ハンバーグ"), FieldValue(12.5), FieldValue(1.2), FieldValue(290.0)},
                 "肉料理   ハンバーグ   12.5g   1.2g   290Kcal",
                 "肉料理,ハンバーグ, 12.5 , 1.2 , 290 "},
        RowLines{{FieldValue(), text("水"), FieldValue(0.0), FieldValue(-0.5), FieldValue()},
                 "   水   0g   -0.5g   Kcal",
                 ",水, 0 ,-0.5 ,"},
        // Texts go into the log as they are: a comma adds a field, quotes stay.
        RowLines{{text("たれ,みそ"), text("\"特製\""), text("12.5"), FieldValue(0.1 + 0.2), FieldValue(-3.0)},
                 "たれ,みそ   \"特製\"   12.5g   0.3g   -3Kcal",
                 "たれ,みそ,\"特製\",12.5, 0.3 ,-3 "},
        RowLines{{FieldValue(7.0), FieldValue(123.0), FieldValue(), FieldValue(), FieldValue()},
                 "7   123   g   g   Kcal",
                 " 7 , 123 ,,,"},
        RowLines{{}, "      g   g   Kcal", ",,,,"}));

TEST(MealLogLine, NumbersFollowTheDecimalSeparatorOfTheLocale)
{
    EXPECT_EQ(MealLogLine::piece(FieldValue(12.5), QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral(" 12,5 "));
    EXPECT_EQ(MealLogLine::piece(FieldValue(-12.5), QLocale(QLocale::French, QLocale::France)),
              QStringLiteral("-12,5 "));
}

struct DateRow {
    QLocale locale;
    const char *text;
};

class ShortDate : public ::testing::TestWithParam<DateRow>
{
};

TEST_P(ShortDate, IsTheLocalesShortFormJapaneseWithoutARegion)
{
    const DateRow &row = GetParam();
    EXPECT_EQ(MealLogLine::dateText(QDate(2026, 12, 3), row.locale), QString::fromUtf8(row.text));
}

INSTANTIATE_TEST_SUITE_P(Locales, ShortDate,
                         ::testing::Values(DateRow{Japanese, "2026/12/03"}, DateRow{QLocale::c(), "2026/12/03"},
                                           DateRow{QLocale(QLocale::English, QLocale::UnitedStates), "12/3/26"},
                                           DateRow{QLocale(QLocale::German, QLocale::Germany), "03.12.26"}));

}  // namespace
