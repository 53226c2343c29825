#include "core/recipes/FoodsFile.h"
#include "core/recipes/RecipeSet.h"
#include "tests/data/DataTestSupport.h"
#include "tools/foodtable/StandardTables.h"
#include "tools/foodtable/ToolFiles.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Source = u"日本食品標準成分表2020年版（八訂）（文部科学省）をもとに算出"_s;

TEST(FoodSubset, EveryKeptFigureMatchesTheStandardTables)
{
    const QString body = sharedTablesFolder() + u"/body.csv"_s;
    if (!QFile::exists(body))
        GTEST_SKIP() << "the shared standard tables are not next to the source tree";

    const FoodList tables = StandardTables::read(sharedTablesFolder());
    const FoodList kept = ToolFiles::readFoods(sourcePath(u"data/foods.tsv"_s));
    ASSERT_FALSE(kept.isEmpty());
    for (const FoodFigures &food : kept) {
        SCOPED_TRACE(food.number.toStdString());
        ASSERT_TRUE(tables.contains(food.number));
        const FoodFigures &source = tables[food.number];
        EXPECT_EQ(food.name, source.name);
        EXPECT_EQ(food.kcal, source.kcal);
        EXPECT_EQ(food.carbohydrate, source.carbohydrate);
        EXPECT_EQ(food.fibre, source.fibre);
        EXPECT_EQ(food.salt, source.salt);
    }
}

TEST(FoodSubset, HoldsExactlyTheFoodsTheRecipesUse)
{
    QStringList warnings;
    const QList<Recipe> recipes = ToolFiles::readRecipes(sourcePath(u"data/recipes"_s), &warnings);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    const FoodList kept = ToolFiles::readFoods(sourcePath(u"data/foods.tsv"_s));

    for (const Recipe &recipe : recipes) {
        for (const Ingredient &ingredient : recipe.ingredients) {
            EXPECT_TRUE(kept.contains(ingredient.foodNumber))
                << recipe.file.toStdString() << ':' << ingredient.line << ": " << ingredient.foodNumber.toStdString();
        }
    }
    // Nothing kept that no recipe needs: the subset is regenerated, not grown.
    EXPECT_EQ(QStringList(kept.keys()), RecipeSet::foodNumbers(recipes));
}

TEST(FoodSubset, SubsetAndReadmeNameTheSource)
{
    EXPECT_TRUE(QString::fromUtf8(readBytes(sourcePath(u"data/foods.tsv"_s))).contains(Source));
    const QString readme = QString::fromUtf8(readBytes(sourcePath(u"data/README.md"_s)));
    EXPECT_TRUE(readme.contains(Source));
    EXPECT_TRUE(readme.contains(u"CC BY 4.0"_s));
}

}  // namespace
