#include "tests/core/CoreTestSupport.h"

#include <vector>

#include "core/FoodSearch.h"
#include "core/recipes/RecipeBook.h"

#include <cctype>
#include <string>

namespace {

// Slots 1 to 9, in this order.
const QStringList Records{
    QStringLiteral("肉料理,豚カツ,10.4,1.5,450"),
    QStringLiteral("肉料理,ロースカツ丼,80,3.2,870"),
    QStringLiteral("ごはん・パン類,ＢＬＴサンド,30,1.8,400"),
    QStringLiteral("麺類,醤油ラーメン,65,6,450"),
    QStringLiteral("加工品,ハム・ソーセージ盛り合わせ,2,2.4,300"),
    QStringLiteral("自家製,おにぎり（鮭）,39.5,1.1,180"),
    QStringLiteral("魚介料理,ｶﾂｵのたたき,0.5,1,140"),
    QStringLiteral("野菜,じゃがいもの煮っころがし,20,1.2,150"),
    QStringLiteral("デザート,カステラ,60,0.1,310"),
};

struct QueryCase {
    const char *what;
    const char *query;
    QList<int> found;
};

void PrintTo(const QueryCase &entry, std::ostream *os)
{
    *os << entry.what << ": \"" << entry.query << '"';
}

class FoodSearchQuery : public TallyTest, public ::testing::WithParamInterface<QueryCase>
{
};

TEST_P(FoodSearchQuery, FindsTheRowsInTableOrder)
{
    loadFoodTable(Records);
    FoodSearch search;
    search.takeIn(tally.foodTable(), tally.FoodCount());
    // As vectors: Qt 6.4's QList<int> == passes null to memcmp for two empty lists.
    const QList<int> found = search.find(QString::fromUtf8(GetParam().query));
    EXPECT_EQ(std::vector<int>(found.begin(), found.end()),
              std::vector<int>(GetParam().found.begin(), GetParam().found.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoodSearchQuery,
    ::testing::Values(
        QueryCase{"empty lists every row", "", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        QueryCase{"blanks only list every row", "　 ", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        QueryCase{"nothing found", "すきやき", {}}, QueryCase{"hiragana finds katakana", "かつ", {1, 2, 7}},
        QueryCase{"katakana finds hiragana", "ジャガイモ", {8}},
        QueryCase{"half-width finds full-width", "ｶﾂ", {1, 2, 7}},
        QueryCase{"full-width finds half-width", "カツオ", {7}},
        QueryCase{"ascii finds full-width letters", "blt", {3}}, QueryCase{"full-width upper case", "ＢＬＴ", {3}},
        QueryCase{"mixed case", "Blt", {3}}, QueryCase{"a word in the middle of a name", "ース", {2}},
        QueryCase{"a word in the class", "自家製", {6}}, QueryCase{"full-width brackets typed as ascii", "(鮭)", {6}},
        QueryCase{"two words both in the name", "ろーす 丼", {2}},
        QueryCase{"two words class and name", "肉 かつ", {1, 2}},
        QueryCase{"two words with a full-width blank", "肉　丼", {2}},
        QueryCase{"two words one missing", "肉 ラーメン", {}}, QueryCase{"hyphen as long vowel", "ら-めん", {4}},
        QueryCase{"wave dash as long vowel", "ら〜めん", {4}}, QueryCase{"half-width long vowel", "ﾗｰﾒﾝ", {4}},
        QueryCase{"long vowel is not the vowel", "らあめん", {}},
        QueryCase{"middle dot left out", "ハムソーセージ", {5}}, QueryCase{"half-width middle dot", "ﾊﾑ･ｿｰｾｰｼﾞ", {5}},
        QueryCase{"middle dot in the class", "ごはんパン", {3}},
        QueryCase{"a word does not run from class into name", "製おに", {}}),
    [](const ::testing::TestParamInfo<QueryCase> &info) {
        std::string name;
        for (const char *c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

using FoodSearchRows = TallyTest;

TEST_F(FoodSearchRows, NothingBeforeTheFirstLoad)
{
    FoodSearch search;
    search.takeIn(tally.foodTable(), tally.FoodCount());
    EXPECT_EQ(search.rowCount(), 0);
    EXPECT_TRUE(search.find(QString()).isEmpty());
}

// A shorter table read later leaves rows of the longer one in their slots;
// the search lists only what the file now holds.
TEST_F(FoodSearchRows, OnlyTheRowsOfTheLatestLoad)
{
    loadFoodTable(Records);
    loadFoodTable({QStringLiteral("麺類,味噌ラーメン,60,6.5,500"), QStringLiteral("麺類,かけうどん,55,5,320")});
    FoodSearch search;
    search.takeIn(tally.foodTable(), tally.FoodCount());
    EXPECT_EQ(search.find(QString()), (QList<int>{1, 2}));
    EXPECT_EQ(search.find(QStringLiteral("らーめん")), QList<int>{1});
    EXPECT_TRUE(search.find(QStringLiteral("カツ")).isEmpty());
}

// Names and classes that the reader made numbers are found by their text form.
TEST_F(FoodSearchRows, NumbersAreSearchedByTheirTextForm)
{
    loadFoodTable({QStringLiteral("2024,12.50,1,1,1"), QStringLiteral("a,b,1,1,1")});
    FoodSearch search;
    search.takeIn(tally.foodTable(), tally.FoodCount());
    EXPECT_EQ(search.find(QStringLiteral("12.5")), QList<int>{1});
    EXPECT_EQ(search.find(QStringLiteral("２０２４")), QList<int>{1});
}

TEST_F(FoodSearchRows, AFullTableOfNineHundredRecords)
{
    loadFoodTable(numberedRecords(1, 900));
    FoodSearch search;
    search.takeIn(tally.foodTable(), tally.FoodCount());
    EXPECT_EQ(search.rowCount(), 900);
    EXPECT_EQ(search.find(QStringLiteral("NAME900")), QList<int>{900});
    EXPECT_EQ(search.find(QStringLiteral("name1 class10")).size(), 11);  // 10, 100 to 109
}

// Rows that recipes give are found by their readings too.
const QStringList RecipeRows{
    QStringLiteral("肉料理,鶏の唐揚げ,12,0.1,100"),
    QStringLiteral("汁物,豆腐とわかめのみそ汁,1.2,0,10"),
    // The user's own row of the same name and other figures: no reading.
    QStringLiteral("自家製,鶏の唐揚げ,12,0.1,100"),
    QStringLiteral("肉料理,鶏の唐揚げ,99,0.1,100"),
};

RecipeBook readingBook()
{
    const QByteArray foods = "10001\tA\t100\t12.0\t0\t0.1\n";
    const QString recipes =
        QStringLiteral("dish: 鶏の唐揚げ\nclass: 肉料理\nreading: トリノカラアゲ\nserving: s\n"
                       "food: 10001 100\n\n"
                       "dish: 豆腐とわかめのみそ汁\nclass: 汁物\nreading: トウフトワカメノミソシル\n"
                       "serving: s\nfood: 10001 10 broth\n");
    return RecipeBook::fromFiles({{QStringLiteral("everyday.txt"), recipes}}, foods);
}

class FoodSearchReading : public TallyTest, public ::testing::WithParamInterface<QueryCase>
{
};

TEST_P(FoodSearchReading, FindsRecipeRowsByTheirReading)
{
    const RecipeBook book = readingBook();
    ASSERT_TRUE(book.isAvailable()) << book.problem().toStdString();
    loadFoodTable(RecipeRows);
    FoodSearch search;
    search.takeIn(tally.foodTable(), tally.FoodCount(), book);
    const QList<int> found = search.find(QString::fromUtf8(GetParam().query));
    EXPECT_EQ(std::vector<int>(found.begin(), found.end()),
              std::vector<int>(GetParam().found.begin(), GetParam().found.end()));
}

INSTANTIATE_TEST_SUITE_P(Cases, FoodSearchReading,
                         ::testing::Values(QueryCase{"hiragana reading", "からあげ", {1}},
                                           QueryCase{"katakana reading", "カラアゲ", {1}},
                                           QueryCase{"half-width reading", "ｶﾗｱｹﾞ", {1}},
                                           QueryCase{"two words of the reading", "とり から", {1}},
                                           QueryCase{"reading and class", "しる みそ", {2}},
                                           QueryCase{"the kanji name finds all", "唐揚げ", {1, 3, 4}},
                                           QueryCase{"no reading matches", "からあげくん", {}},
                                           QueryCase{"a word does not run from name into reading", "げトリ", {}}),
                         [](const ::testing::TestParamInfo<QueryCase> &info) {
                             std::string name;
                             for (const char *c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(FoodSearchRows, WithoutRecipesClassAndNameStillFind)
{
    loadFoodTable(RecipeRows);
    FoodSearch search;
    search.takeIn(tally.foodTable(), tally.FoodCount(), RecipeBook::fromResource(QStringLiteral(":/nowhere")));
    EXPECT_TRUE(search.find(QStringLiteral("からあげ")).isEmpty());
    EXPECT_EQ(search.find(QStringLiteral("唐揚げ")), (QList<int>{1, 3, 4}));
}

}  // namespace
