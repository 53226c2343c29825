#include "core/portion/DishBreakdown.h"
#include "core/recipes/RecipeBook.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// かけうどん: noodles 38 g sugar, 0.6 g salt, 240 kcal; broth 3 g, 4.5 g,
// 60 kcal; a topping of trace figures.
const QByteArray Foods = "17001\tだし\t20\t1.0\t0\t1.5\n"
                         "01001\tめん ゆで\t120\t20.0\t1.0\t0.3\n"
                         "02002\tねぎ\tnull\tnull\tnull\tnull\n";
const QString Recipes = u"dish: かけうどん\nclass: 麺類\nreading: カケウドン\nserving: どんぶり1杯\n"
                        "food: 01001 200\nfood: 17001 300 broth\nfood: 02002 2.5\n"_s;

struct Row {
    std::array<FieldValue, 5> values;
    FoodRow row() const { return FoodRow(values); }
};

Row row(const QString &foodClass, const QString &name, double sugar, double salt, double kcal)
{
    return Row{{FieldValue(foodClass), FieldValue(name), FieldValue(sugar), FieldValue(salt), FieldValue(kcal)}};
}

class Breakdown : public ::testing::Test
{
protected:
    RecipeBook book = RecipeBook::fromFiles({{u"recipes/noodles.txt"_s, Recipes}}, Foods);
    Row udon = row(u"麺類"_s, u"かけうどん"_s, 41, 5.1, 300);
};

QStringList foodTexts(const DishBreakdown &breakdown)
{
    QStringList lines;
    for (const DishBreakdown::FoodLine &food : breakdown.foods()) {
        lines << QStringList{food.number,
                             food.name,
                             food.grams,
                             food.sugar,
                             food.salt,
                             food.kcal,
                             food.broth ? u"broth"_s : QString()}
                     .join(u' ');
    }
    return lines;
}

TEST_F(Breakdown, ListsEachFoodAndSumsToTheRow)
{
    const DishBreakdown breakdown(udon.row(), Portion(), book);
    ASSERT_EQ(breakdown.kind(), DishBreakdown::Kind::Recipe);
    EXPECT_EQ(breakdown.serving(), u"どんぶり1杯"_s);
    EXPECT_EQ(foodTexts(breakdown),
              (QStringList{u"01001 めん ゆで 200 38.00 0.60 240.0 "_s, u"17001 だし 300 3.00 4.50 60.0 broth"_s,
                           u"02002 ねぎ 2.5 0.00 0.00 0.0 "_s}));
    EXPECT_EQ(breakdown.sumSugarTenths(), 410);
    EXPECT_EQ(breakdown.sumSaltTenths(), 51);
    EXPECT_EQ(breakdown.sumKcal(), 300);
    EXPECT_EQ(breakdown.counted().name(), FieldValue(u"かけうどん"_s));
    EXPECT_EQ(breakdown.counted().salt(), FieldValue(5.1));
}

TEST_F(Breakdown, ShowsThePortionAndTheBrothLeftInEachFood)
{
    const DishBreakdown breakdown(udon.row(), Portion(50, Broth::Left::All), book);
    // The weight in the bowl halves; the broth counts 30 % of its figures.
    EXPECT_EQ(foodTexts(breakdown),
              (QStringList{u"01001 めん ゆで 100 19.00 0.30 120.0 "_s, u"17001 だし 150 0.45 0.68 9.0 broth"_s,
                           u"02002 ねぎ 1.25 0.00 0.00 0.0 "_s}));
    EXPECT_EQ(breakdown.counted().name(), FieldValue(u"かけうどん（×0.5）（汁を残す）"_s));
    EXPECT_EQ(breakdown.counted().sugar(), FieldValue(19.5));
    EXPECT_EQ(breakdown.counted().salt(), FieldValue(1.0));
    EXPECT_EQ(breakdown.counted().kcal(), FieldValue(129.0));
}

TEST_F(Breakdown, ARowTheRecipeDoesNotGiveHasNone)
{
    for (const Row &own :
         {row(u"麺類"_s, u"かけうどん"_s, 41, 5.2, 300), row(u"自家製"_s, u"かけうどん"_s, 41, 5.1, 300),
          row(u"麺類"_s, u"かけうどん大盛り"_s, 41, 5.1, 300)}) {
        const DishBreakdown breakdown(own.row(), Portion(50, Broth::Left::All), book);
        EXPECT_EQ(breakdown.kind(), DishBreakdown::Kind::OwnRow);
        EXPECT_TRUE(breakdown.foods().isEmpty());
        // Portions still work; the broth choice is dropped.
        EXPECT_EQ(breakdown.portion(), Portion(50, Broth::Left::None));
    }
}

TEST_F(Breakdown, RecipesThatCannotBeReadLeaveItUnavailable)
{
    const RecipeBook damaged = RecipeBook::fromFiles({{u"recipes/noodles.txt"_s, Recipes}}, "17001\tだし\n");
    const DishBreakdown breakdown(udon.row(), Portion(50, Broth::Left::None), damaged);
    EXPECT_EQ(breakdown.kind(), DishBreakdown::Kind::Unavailable);
    EXPECT_FALSE(breakdown.problem().isEmpty());
    EXPECT_EQ(breakdown.counted().sugar(), FieldValue(20.5));
}

}  // namespace
