#include "core/recipes/RecipeBook.h"
#include "core/FieldValue.h"
#include "core/FoodTable.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 17001 is a broth of 1.0 g sugar, 1.5 g salt and 20 kcal per 100 g; 01001
// noodles of 20.0 g carbohydrate, 1.0 g fibre, 0.3 g salt, 120 kcal; 02002
// a topping with only trace figures.
const QByteArray Foods = "# fixture\n"
                         "17001\tだし\t20\t1.0\t0\t1.5\n"
                         "01001\tめん ゆで\t120\t20.0\t1.0\t0.3\n"
                         "02002\tねぎ\tnull\tnull\tnull\tnull\n";

const QString Noodles = u"# the noodle file\n"
                        "dish: かけうどん\n"
                        "class: 麺類\n"
                        "reading: カケウドン\n"
                        "serving: 1杯\n"
                        "food: 01001 200\n"
                        "food: 17001 300 broth   # the broth\n"
                        "food: 02002 2.5\n"
                        "\n"
                        "dish: もりそば\n"
                        "class: 麺類\n"
                        "reading: モリソバ\n"
                        "serving: 1枚\n"
                        "food: 01001 170\n"_s;

RecipeBook fixtureBook()
{
    return RecipeBook::fromFiles({{u"recipes/noodles.txt"_s, Noodles}}, Foods);
}

TEST(RecipeBook, HoldsEachRowWithItsReadingServingAndFoods)
{
    const RecipeBook book = fixtureBook();
    ASSERT_TRUE(book.isAvailable()) << book.problem().toStdString();
    ASSERT_EQ(book.entries().size(), 2u);
    const RecipeEntry &udon = book.entries().front();
    EXPECT_EQ(udon.foodClass, u"麺類"_s);
    EXPECT_EQ(udon.name, u"かけうどん"_s);
    EXPECT_EQ(udon.reading, u"カケウドン"_s);
    EXPECT_EQ(udon.serving, u"1杯"_s);
    ASSERT_EQ(udon.foods.size(), 3);

    // Each food by the tool's arithmetic, unrounded (10^-7 g or kcal).
    const RecipeFood &noodles = udon.foods.at(0);
    EXPECT_EQ(noodles.number, u"01001"_s);
    EXPECT_EQ(noodles.name, u"めん ゆで"_s);
    EXPECT_EQ(noodles.gramsText(), u"200"_s);
    EXPECT_FALSE(noodles.broth);
    EXPECT_EQ(noodles.amounts, (FoodAmounts{380000000, 6000000, 2400000000}));  // 38 g, 0.6 g, 240 kcal
    const RecipeFood &broth = udon.foods.at(1);
    EXPECT_EQ(broth.name, u"だし"_s);
    EXPECT_TRUE(broth.broth);
    EXPECT_EQ(broth.amounts, (FoodAmounts{30000000, 45000000, 600000000}));  // 3 g, 4.5 g, 60 kcal
    const RecipeFood &leek = udon.foods.at(2);
    EXPECT_EQ(leek.gramsText(), u"2.5"_s);
    EXPECT_EQ(leek.amounts, FoodAmounts{});

    EXPECT_TRUE(udon.hasBroth());
    EXPECT_EQ(udon.values, (DishValues{410, 51, 300}));  // 41 g, 5.1 g, 300 kcal
    EXPECT_FALSE(book.entries().back().hasBroth());
}

TEST(RecipeBook, LeavingTheBrothKeepsItsShareOfTheBrothFoodsOnly)
{
    static_assert(Broth::takenInPercent(Broth::Left::None) == 100);
    static_assert(Broth::takenInPercent(Broth::Left::All) == Broth::TakenInPercentWhenLeft);
    // Half left removes half of what leaving it all removes.
    static_assert(2 * (100 - Broth::takenInPercent(Broth::Left::Half)) ==
                  100 - Broth::takenInPercent(Broth::Left::All));

    const RecipeBook book = fixtureBook();
    ASSERT_TRUE(book.isAvailable());
    const RecipeEntry &udon = book.entries().front();
    EXPECT_EQ(udon.valuesWith(Broth::Left::None), udon.values);
    // Broth 3 g, 4.5 g, 60 kcal; the rest 38 g, 0.6 g, 240 kcal.
    const auto expected = [](int percent) {
        return DishValues{qint64(380 + 30 * percent / 100.0 + 0.5), qint64(6 + 45 * percent / 100.0 + 0.5),
                          qint64(240 + 60 * percent / 100.0 + 0.5)};
    };
    EXPECT_EQ(udon.valuesWith(Broth::Left::All), expected(Broth::takenInPercent(Broth::Left::All)));
    EXPECT_EQ(udon.valuesWith(Broth::Left::Half), expected(Broth::takenInPercent(Broth::Left::Half)));
    // A dish without broth is the same whatever is left.
    const RecipeEntry &soba = book.entries().back();
    EXPECT_EQ(soba.valuesWith(Broth::Left::All), soba.values);
}

struct RowCase {
    const char *label;
    FieldValue foodClass, name, sugar, salt, kcal;
    bool found;
};

class RecipeBookFind : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(RecipeBookFind, OnlyTheRowExactlyAsTheRecipeGivesIt)
{
    const RowCase &row = GetParam();
    const RecipeBook book = fixtureBook();
    const RecipeEntry *entry = book.find(row.foodClass, row.name, row.sugar, row.salt, row.kcal);
    if (row.found) {
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->reading, u"カケウドン"_s);
    } else {
        EXPECT_EQ(entry, nullptr);
    }
}

const FieldValue Class(u"麺類"_s);
const FieldValue Name(u"かけうどん"_s);

INSTANTIATE_TEST_SUITE_P(
    Rows, RecipeBookFind,
    ::testing::Values(
        RowCase{"TheRecipesRow", Class, Name, FieldValue(41.0), FieldValue(5.1), FieldValue(300.0), true},
        RowCase{"AnotherClass", FieldValue(u"自家製"_s), Name, FieldValue(41.0), FieldValue(5.1), FieldValue(300.0),
                false},
        RowCase{"LongerName", Class, FieldValue(u"かけうどん大盛り"_s), FieldValue(41.0), FieldValue(5.1),
                FieldValue(300.0), false},
        RowCase{"SugarChanged", Class, Name, FieldValue(41.1), FieldValue(5.1), FieldValue(300.0), false},
        RowCase{"SaltChanged", Class, Name, FieldValue(41.0), FieldValue(5.0), FieldValue(300.0), false},
        RowCase{"KcalChanged", Class, Name, FieldValue(41.0), FieldValue(5.1), FieldValue(301.0), false},
        RowCase{"FigureAsText", Class, Name, FieldValue(u"41"_s), FieldValue(5.1), FieldValue(300.0), false},
        RowCase{"EmptyKcal", Class, Name, FieldValue(41.0), FieldValue(5.1), FieldValue(), false},
        RowCase{"NameAsNumber", Class, FieldValue(1.0), FieldValue(41.0), FieldValue(5.1), FieldValue(300.0), false}),
    [](const ::testing::TestParamInfo<RowCase> &info) { return std::string(info.param.label); });

TEST(RecipeBook, FindsARowOfTheFoodTableAsTheReaderHoldsIt)
{
    const RecipeBook book = fixtureBook();
    const auto table = std::make_unique<FoodTable>();
    const FieldValue values[] = {Class, Name, FieldValue(41.0), FieldValue(5.1), FieldValue(300.0)};
    for (int column = 0; column < FoodTable::ColumnCount; ++column) {
        table->column(column).at(1) = values[column];
        table->column(column).at(2) = values[column];
    }
    table->FoodSalt().at(2) = FieldValue(5.2);
    const RecipeEntry *found = book.find(table->row(1));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, u"かけうどん"_s);
    EXPECT_EQ(book.find(table->row(2)), nullptr);
}

struct Damage {
    const char *label;
    QList<RecipeFile> files;
    QByteArray foods;
    const char16_t *says;
};

class RecipeBookDamaged : public ::testing::TestWithParam<Damage>
{
};

TEST_P(RecipeBookDamaged, IsUnavailableSayingWhyAndFindsNothing)
{
    const Damage &damage = GetParam();
    const RecipeBook book = RecipeBook::fromFiles(damage.files, damage.foods);
    EXPECT_FALSE(book.isAvailable());
    EXPECT_TRUE(book.problem().contains(QString::fromUtf16(damage.says))) << book.problem().toStdString();
    EXPECT_TRUE(book.entries().empty());
    EXPECT_EQ(book.find(Class, Name, FieldValue(41.0), FieldValue(5.1), FieldValue(300.0)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RecipeBookDamaged,
    ::testing::Values(
        Damage{"NoRecipeFile", {}, Foods, u"no recipe file"},
        Damage{"NoFoods", {{u"recipes/noodles.txt"_s, Noodles}}, {}, u"unknown food number: 01001"},
        Damage{"FoodsCutShort", {{u"recipes/noodles.txt"_s, Noodles}}, Foods.left(40), u"foods.tsv:3: malformed line"},
        Damage{"RecipeWithoutReading",
               {{u"recipes/noodles.txt"_s, QString(Noodles).remove(u"reading: モリソバ\n"_s)}},
               Foods,
               u"recipes/noodles.txt:10: record lacks: reading"}),
    [](const ::testing::TestParamInfo<Damage> &info) { return std::string(info.param.label); });

TEST(RecipeBook, ResourceThatIsNotThereLeavesItUnavailable)
{
    const RecipeBook book = RecipeBook::fromResource(u":/no-such-folder"_s);
    EXPECT_FALSE(book.isAvailable());
    EXPECT_FALSE(book.problem().isEmpty());
}

TEST(RecipeBook, ProgramCarriesTheShippedRecipes)
{
    const RecipeBook &book = RecipeBook::shipped();
    ASSERT_TRUE(book.isAvailable()) << book.problem().toStdString();
    EXPECT_EQ(&book, &RecipeBook::shipped()) << "read once";
    const auto chicken = std::find_if(book.entries().cbegin(), book.entries().cend(),
                                      [](const RecipeEntry &entry) { return entry.name == u"鶏の唐揚げ"_s; });
    ASSERT_NE(chicken, book.entries().cend());
    EXPECT_EQ(chicken->reading, u"トリノカラアゲ"_s);
    ASSERT_EQ(chicken->foods.size(), 1);
    EXPECT_EQ(chicken->foods.front().number, u"11289"_s);
    EXPECT_EQ(chicken->values, (DishValues{150, 30, 368}));
}

}  // namespace
