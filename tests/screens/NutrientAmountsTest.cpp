#include "core/DiaryEntry.h"
#include "core/DiaryReport.h"
#include "core/MealLogDiary.h"
#include "screens/diary/Nutrient.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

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

// What the user reads, parsed back: the value the diary compares with limits.
double readBack(Nutrient nutrient, double value)
{
    return QString::number(value, 'f', NutrientText::decimals(nutrient)).toDouble() + 0.0;
}

void expectShownAsRead(Nutrient nutrient, double value)
{
    const double shown = NutrientText::shown(nutrient, value);
    const double read = readBack(nutrient, value);
    if (std::isnan(read))
        EXPECT_TRUE(std::isnan(shown)) << value;
    else
        EXPECT_EQ(shown, read) << std::hexfloat << value << " at " << NutrientText::decimals(nutrient) << " decimals";
    EXPECT_FALSE(std::signbit(shown) && shown == 0) << value;
}

TEST(NutrientAmounts, ShownValueIsTheDisplayedTextReadBack)
{
    const double cases[] = {
        // Exactly halfway: away from zero, where rounding to even would differ.
        0.25,
        0.75,
        -0.25,
        2.5,
        0.5,
        -0.5,
        1234.5,
        6100.25,
        0.125,
        // Just off halfway in binary, each way.
        7.55,
        0.05,
        3.45,
        2.675,
        std::nextafter(0.25, 1.0),
        std::nextafter(0.25, 0.0),
        // Zeros, minus zeros and tiny amounts.
        0.0,
        -0.0,
        -0.04,
        1e-300,
        -1e-300,
        std::numeric_limits<double>::denorm_min(),
        // Too long to write briefly, and not numbers at all.
        1e200,
        -1e200,
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
    };
    for (const Nutrient nutrient : AllNutrients) {
        for (const double value : cases)
            expectShownAsRead(nutrient, value);
    }
}

TEST(NutrientAmounts, ShownValueMatchesTheTextOverManySums)
{
    // Sums of a day's picks: tenths and quarters, halves of them, and any
    // double at all.
    std::mt19937_64 random(20201);
    std::uniform_int_distribution<int> tenths(0, 200000);
    std::uniform_int_distribution<int> parts(1, 8);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int draw = 0; draw < 5000; ++draw) {
        const double sum = tenths(random) / 10.0 + tenths(random) / 100.0;
        const double part = sum / parts(random);
        double anyDouble = 0;
        const std::uint64_t pattern = bits(random);
        std::memcpy(&anyDouble, &pattern, sizeof anyDouble);
        for (const Nutrient nutrient : AllNutrients) {
            for (const double value : {sum, part, sum * 0.25, anyDouble})
                expectShownAsRead(nutrient, value);
        }
    }
}

}  // namespace
