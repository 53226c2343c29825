#include "tests/core/CoreTestSupport.h"

#include "core/FoodTable.h"

namespace {

TEST(FoodTable, StartsEmptyInAll901SlotsOfEveryColumn)
{
    const FoodTable table;
    for (int slot = 0; slot <= 900; ++slot) {
        EXPECT_TRUE(table.FoodClass().at(slot).isEmpty());
        EXPECT_TRUE(table.FoodName().at(slot).isEmpty());
        EXPECT_TRUE(table.FoodSugar().at(slot).isEmpty());
        EXPECT_TRUE(table.FoodSalt().at(slot).isEmpty());
        EXPECT_TRUE(table.FoodKcal().at(slot).isEmpty());
    }
}

TEST(FoodTable, ColumnsByRecordPlaceAreTheNamedColumns)
{
    FoodTable table;
    for (int column = 0; column < FoodTable::ColumnCount; ++column)
        table.column(column).at(7) = FieldValue(double(column));
    EXPECT_EQ(table.FoodClass().at(7), FieldValue(0.0));
    EXPECT_EQ(table.FoodName().at(7), FieldValue(1.0));
    EXPECT_EQ(table.FoodSugar().at(7), FieldValue(2.0));
    EXPECT_EQ(table.FoodSalt().at(7), FieldValue(3.0));
    EXPECT_EQ(table.FoodKcal().at(7), FieldValue(4.0));
}

TEST(FoodTable, ARowViewsTheSlotsOfItsColumnsAsTheyAreHeld)
{
    FoodTable table;
    table.FoodClass().at(7) = FieldValue(QStringLiteral("肉料理"));
    table.FoodName().at(7) = FieldValue(QStringLiteral("とんかつ"));
    table.FoodSugar().at(7) = FieldValue(QStringLiteral("12.5"));
    table.FoodSalt().at(7) = FieldValue(1.5);
    const FoodRow row = std::as_const(table).row(7);
    EXPECT_EQ(row.foodClass(), FieldValue(QStringLiteral("肉料理")));
    EXPECT_EQ(row.name(), FieldValue(QStringLiteral("とんかつ")));
    EXPECT_EQ(row.sugar(), FieldValue(QStringLiteral("12.5"))) << "a text stays a text";
    EXPECT_EQ(row.salt(), FieldValue(1.5));
    EXPECT_TRUE(row.kcal().isEmpty());
    for (int column = 0; column < FoodTable::ColumnCount; ++column)
        EXPECT_EQ(&row.value(column), &std::as_const(table).column(column).at(7)) << column;

    // A view, not a copy: it shows what the table holds now.
    table.FoodKcal().at(7) = FieldValue(480.0);
    EXPECT_EQ(row.kcal(), FieldValue(480.0));
}

class SlotOutsideTheTable : public ::testing::TestWithParam<int>
{
};

TEST_P(SlotOutsideTheTable, IsTheSubscriptFailureOnReadAndWrite)
{
    FoodTable table;
    const int slot = GetParam();
    const auto onRead = failureOf([&] { (void)std::as_const(table).FoodKcal().at(slot); });
    const auto onWrite = failureOf([&] { table.FoodName().at(slot) = FieldValue(1.0); });
    const auto onRow = failureOf([&] { (void)std::as_const(table).row(slot); });
    ASSERT_TRUE(onRead && onWrite && onRow);
    EXPECT_EQ(onRead->number(), 9);
    EXPECT_EQ(onWrite->number(), 9);
    EXPECT_EQ(onRow->number(), 9);
    EXPECT_TRUE(onRead->detail().contains(QString::number(slot)));
}

INSTANTIATE_TEST_SUITE_P(Edges, SlotOutsideTheTable, ::testing::Values(-1, 901, 902, -100000));

TEST(FoodTable, FirstAndLastSlotsAreInside)
{
    FoodTable table;
    EXPECT_FALSE(failureOf([&] { table.FoodName().at(0) = FieldValue(1.0); }));
    EXPECT_FALSE(failureOf([&] { (void)std::as_const(table).FoodName().at(900); }));
}

}  // namespace
