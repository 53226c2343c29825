#include "core/DiaryEntry.h"
#include "core/DiaryReport.h"
#include "core/MealLogDiary.h"
#include "screens/diary/Nutrient.h"

#include <gtest/gtest.h>

namespace {

// Each struct holds three different figures, so that an amount taken from
// the wrong member shows.
template<class Amounts>
void expectEachAmountFromItsOwnMember()
{
    Amounts amounts;
    amounts.sugar = 12.5;
    amounts.salt = 3.25;
    amounts.kcal = 480;
    EXPECT_EQ(amountOf(amounts, Nutrient::Sugar), 12.5);
    EXPECT_EQ(amountOf(amounts, Nutrient::Salt), 3.25);
    EXPECT_EQ(amountOf(amounts, Nutrient::Kcal), 480);
    EXPECT_EQ(amountMember<Amounts>(Nutrient::Salt), &Amounts::salt);
}

TEST(NutrientAmounts, EachCoreStructGivesEachAmountFromItsOwnMember)
{
    expectEachAmountFromItsOwnMember<DiaryFood>();
    expectEachAmountFromItsOwnMember<DiaryDay>();
    expectEachAmountFromItsOwnMember<ReportDay>();
}

}  // namespace
