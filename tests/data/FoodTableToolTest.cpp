#include "tests/data/DataTestSupport.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(FoodTableTool, RebuildsTheCommittedTableByteForByte)
{
    QTemporaryDir out;
    const QString built = out.filePath(u"syokutou.csv"_s);
    const ToolRun run = runTool({u"build"_s, u"--foods"_s, sourcePath(u"data/foods.tsv"_s), u"--recipes"_s,
                                 sourcePath(u"data/recipes"_s), u"--out"_s, built});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors, QString()) << "every recipe file is expected to be there";
    EXPECT_EQ(readBytes(built), readBytes(sourcePath(u"data/syokutou.csv"_s)))
        << "data/syokutou.csv is stale: rebuild it with the food-table target";
}

TEST(FoodTableTool, CheckFindsEveryFoodOfTheRecipesInTheSubset)
{
    const ToolRun run = runTool(
        {u"check"_s, u"--foods"_s, sourcePath(u"data/foods.tsv"_s), u"--recipes"_s, sourcePath(u"data/recipes"_s)});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors, QString());
}

// Foods chosen to exercise the arithmetic: 10001 has 12.0 g of sugar per
// 100 g, 10002 more fibre than carbohydrate, 10003 only trace figures, and
// 10 g of 10004 lands exactly on halves (0.05 g, 0.5 kcal).
const char FixtureFoods[] = "# fixture\n"
                            "10001\tA\t100\t12.3\t0.3\t0.1\n"
                            "10002\tB\t0\t0.2\t0.5\t0.2\n"
                            "10003\tC\tnull\tnull\tnull\tnull\n"
                            "10004\tD\t5\t0.5\t0\t0.5\n";

class ToolFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkdir(u"recipes"_s));
        writeBytes(foodsPath(), FixtureFoods);
    }

    QString foodsPath() const { return folder.filePath(u"foods.tsv"_s); }
    QString outPath() const { return folder.filePath(u"syokutou.csv"_s); }
    QString recipePath(const QString &category) const { return folder.filePath(u"recipes/"_s + category + u".txt"_s); }
    void writeRecipes(const QString &category, const QString &text) const
    {
        writeBytes(recipePath(category), text.toUtf8());
    }
    ToolRun build() const
    {
        return runTool({u"build"_s, u"--foods"_s, foodsPath(), u"--recipes"_s, folder.filePath(u"recipes"_s),
                        u"--out"_s, outPath()});
    }

    QTemporaryDir folder;
};

TEST_F(ToolFixture, WritesShiftJisRowsInMenuOrderWithShortestNumbers)
{
    writeRecipes(
        u"fishpaste"_s,
        u"dish: さつま揚げ55g\nclass: 魚介類練り製品・魚卵\nreading: サツマアゲ\nserving: s\nfood: 10004 10\n"_s);
    writeRecipes(u"meat"_s,
                 u"# comment\n\n"
                 "dish: 唐揚げ～\n"
                 "class: 肉料理\n"
                 "reading: カラアゲ\n"
                 "serving: 1人前\n"
                 "food: 10001 100   # 12.0 g sugar, 0.1 g salt\n"
                 "food: 10002 100   # sugar below 0 counts 0; 0.2 g salt\n"
                 "food: 10003 50\n"_s);
    const ToolRun run = build();
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Missing category files are only a warning.
    EXPECT_TRUE(run.errors.contains(u"warning"_s)) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(u"seafood.txt"_s)) << run.errors.toStdString();

    const QByteArray expected = shiftJis(u"肉料理,唐揚げ～,12,0.3,100\r\n"
                                         "魚介類練り製品・魚卵,さつま揚げ55g,0.1,0.1,1\r\n"_s);
    EXPECT_EQ(readBytes(outPath()), expected);
    // The wave dash of code page 932 is 0x81 0x60, which reads back as U+FF5E.
    EXPECT_TRUE(expected.contains("\x81\x60"));
    QStringDecoder decoder("windows-31j");
    EXPECT_EQ(QString(decoder.decode(QByteArray("\x81\x60"))), QString(QChar(0xFF5E)));
}

TEST_F(ToolFixture, NameDefaultsToTheDishAndMayCarryMore)
{
    writeRecipes(
        u"lowsugar"_s,
        u"dish: ZERO・チョコ\nname: ZERO・チョコ1枚\nclass: 低糖質\nreading: ゼロチョコ\nserving: 1枚\nfood: 10001 10\n"_s);
    const ToolRun run = build();
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(readBytes(outPath()), shiftJis(u"低糖質,ZERO・チョコ1枚,1.2,0,10\r\n"_s));
}

TEST_F(ToolFixture, ReadsEveryRecipeFileAfterTheMenuCategoriesInNameOrder)
{
    // A row whose name begins with another new row's name is fine: only a
    // photograph counts rows by the beginning of their names.
    writeRecipes(u"soups"_s,
                 u"dish: みそ汁\nclass: 汁物\nreading: ミソシル\nserving: 1杯\n"
                 "food: 10001 10 broth   # the soup\nfood: 10004 10\n\n"
                 "dish: みそ汁（豆腐）\nclass: 汁物\nreading: ミソシル（トウフ）\nserving: 1杯\n"
                 "food: 10001 20 broth\n"_s);
    writeRecipes(u"fruit"_s, u"dish: バナナ1本\nclass: 果物\nreading: バナナ\nserving: 1本\nfood: 10001 100\n"_s);
    writeRecipes(u"seafood"_s, u"dish: 鮭\nclass: 魚介料理\nreading: サケ\nserving: 1切れ\nfood: 10004 10\n"_s);
    const ToolRun run = build();
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(readBytes(outPath()),
              shiftJis(u"魚介料理,鮭,0.1,0.1,1\r\n"
                       "果物,バナナ1本,12,0.1,100\r\n"
                       "汁物,みそ汁,1.3,0.1,11\r\n"
                       "汁物,みそ汁（豆腐）,2.4,0,20\r\n"_s));
}

// A recipe the tool must refuse: the files it is written into (the menu's
// meat page when no file is named), and where the message must point.
struct BadRecipe {
    const char *label;
    const char16_t *text;
    int line;              // where the message must point
    const char16_t *says;  // part of the message
    const char16_t *file = u"meat";
    // A second file written beside it, when the fault lies between two.
    const char16_t *otherFile = nullptr;
    const char16_t *otherText = nullptr;
};

class ToolRejects : public ToolFixture, public ::testing::WithParamInterface<BadRecipe>
{
};

TEST_P(ToolRejects, NamingFileAndLine)
{
    const BadRecipe &bad = GetParam();
    const QString file = QString::fromUtf16(bad.file);
    writeRecipes(file, QString::fromUtf16(bad.text));
    if (bad.otherFile)
        writeRecipes(QString::fromUtf16(bad.otherFile), QString::fromUtf16(bad.otherText));
    const ToolRun run = build();
    EXPECT_EQ(run.exitCode, 1);
    const QString where = u"%1.txt:%2:"_s.arg(file).arg(bad.line);
    EXPECT_TRUE(run.errors.contains(where)) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QString::fromUtf16(bad.says))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(outPath())) << "no table may be written after a fault";
}

// The photographed dish 鶏 on the meat page.
constexpr char16_t PhotographedChicken[] = u"dish: 鶏\nclass: 肉料理\nreading: トリ\nserving: s\nfood: 10001 10\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, ToolRejects,
    ::testing::Values(
        BadRecipe{"UnknownFood",
                  u"dish: 鶏\nclass: 肉料理\nreading: トリ\nserving: s\nfood: 10001 10\nfood: 99999 10\n", 6,
                  u"unknown food number: 99999"},
        BadRecipe{"LineWithoutKey", u"dish: 鶏\nclass 肉料理\n", 2, u"malformed line"},
        BadRecipe{"UnknownKey", u"dish: 鶏\nkind: 肉料理\n", 2, u"unknown key"},
        BadRecipe{"FoodWithoutWeight", u"dish: 鶏\nclass: 肉料理\nreading: トリ\nserving: s\nfood: 10001\n", 5,
                  u"malformed line"},
        BadRecipe{"BrothMisspelt", u"dish: 汁\nclass: 汁物\nreading: シル\nserving: s\nfood: 10001 10 broht\n", 5,
                  u"malformed line", u"soups"},
        BadRecipe{"ShortFoodNumber", u"dish: 鶏\nclass: 肉料理\nreading: トリ\nserving: s\nfood: 1001 10\n", 5,
                  u"5 digits"},
        BadRecipe{"WeightNotANumber", u"dish: 鶏\nclass: 肉料理\nreading: トリ\nserving: s\nfood: 10001 10g\n", 5,
                  u"positive decimal"},
        BadRecipe{"ZeroWeight", u"dish: 鶏\nclass: 肉料理\nreading: トリ\nserving: s\nfood: 10001 0\n", 5,
                  u"positive decimal"},
        BadRecipe{"NoFood", u"\n\ndish: 鶏\nclass: 肉料理\nreading: トリ\nserving: s\n", 3, u"record lacks: food"},
        BadRecipe{"NoClass", u"dish: 鶏\nreading: トリ\nserving: s\nfood: 10001 10\n", 1, u"record lacks: class"},
        BadRecipe{"NoServing", u"dish: 牛乳\nclass: 乳製品\nreading: ギュウニュウ\nfood: 10001 10\n", 1,
                  u"record lacks: serving", u"dairy"},
        BadRecipe{"NoReading", u"dish: 牛乳\nclass: 乳製品\nserving: s\nfood: 10001 10\n", 1, u"record lacks: reading",
                  u"dairy"},
        BadRecipe{"ReadingInKanji", u"dish: 唐揚げ\nclass: 肉料理\nreading: 唐揚ゲ\nserving: s\nfood: 10001 10\n", 1,
                  u"reading is not in katakana: 唐揚ゲ"},
        BadRecipe{"ReadingInHiragana", u"dish: 唐揚げ\nclass: 肉料理\nreading: からあげ\nserving: s\nfood: 10001 10\n",
                  1, u"reading is not in katakana"},
        BadRecipe{"RepeatedKey", u"dish: 鶏\ndish: 豚\n", 2, u"key given twice"},
        BadRecipe{"NameWithoutDish",
                  u"dish: 鶏の唐揚げ\nname: 唐揚げ\nclass: 肉料理\nreading: カラアゲ\nserving: s\nfood: 10001 10\n", 1,
                  u"name does not begin with the dish name"},
        BadRecipe{"DuplicateDish",
                  u"dish: 鶏\nclass: 肉料理\nreading: トリ\nserving: s\nfood: 10001 10\n\n"
                  u"dish: 鶏\nclass: 肉料理\nreading: トリ\nserving: s\nfood: 10001 20\n",
                  7, u"duplicate dish: 鶏"},
        BadRecipe{"NameOfAnotherFilesRow",
                  u"dish: 牛乳\nclass: 乳製品\nreading: ギュウニュウ\nserving: s\nfood: 10001 10\n", 1,
                  u"duplicate dish: 牛乳 (first at ", u"drinks", u"dairy",
                  u"dish: 牛乳\nclass: 乳製品\nreading: ギュウニュウ\nserving: s\nfood: 10001 20\n"},
        BadRecipe{"PhotographFindsAnotherPhotographedRow",
                  u"dish: 鶏の唐揚げ\nclass: 肉料理\nreading: トリノカラアゲ\nserving: s\nfood: 10001 10\n\n"
                  u"dish: 鶏\nclass: 肉料理\nreading: トリ\nserving: s\nfood: 10001 20\n",
                  1, u"row would also be found by another dish's photograph: 鶏の唐揚げ / 鶏"},
        // A new row in a file of its own, beginning with the photographed
        // dish's name: the photograph would count it too.
        BadRecipe{"PhotographFindsANewRow",
                  u"\ndish: 鶏むね肉\nclass: おかず\nreading: トリムネニク\nserving: s\nfood: 10001 10\n", 2,
                  u"row would also be found by another dish's photograph: 鶏むね肉 / 鶏 (", u"sidedishes", u"meat",
                  PhotographedChicken},
        BadRecipe{"CommaInName", u"dish: 鶏\nname: 鶏,塩\nclass: 肉料理\nreading: トリ\nserving: s\nfood: 10001 10\n",
                  1, u"comma"},
        BadRecipe{"QuoteInClass", u"dish: 鶏\nclass: \"肉\"\nreading: トリ\nserving: s\nfood: 10001 10\n", 1, u"quote"},
        BadRecipe{"QuoteInNewRow", u"dish: \"コーラ\"\nclass: 飲み物\nreading: コーラ\nserving: s\nfood: 10001 10\n", 1,
                  u"quote", u"drinks"},
        BadRecipe{"NotShiftJis", u"dish: 鶏\nclass: 肉料理🍗\nreading: トリ\nserving: s\nfood: 10001 10\n", 1,
                  u"not encodable in Shift-JIS"}),
    [](const ::testing::TestParamInfo<BadRecipe> &info) { return std::string(info.param.label); });

}  // namespace
