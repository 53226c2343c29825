#include "core/portion/Portion.h"
#include "core/recipes/RecipeBook.h"
#include "tests/core/CoreTestSupport.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// A broth of 1.0 g sugar, 1.5 g salt and 20 kcal per 100 g, and noodles of
// 19.0 g sugar, 0.3 g salt and 120 kcal: かけうどん holds 38 g, 0.6 g,
// 240 kcal of noodles and 3 g, 4.5 g, 60 kcal of broth.
const QByteArray Foods = "17001\tだし\t20\t1.0\t0\t1.5\n"
                         "01001\tめん ゆで\t120\t20.0\t1.0\t0.3\n";
const QString Recipes = u"dish: かけうどん\nclass: 麺類\nreading: カケウドン\nserving: 1杯\n"
                        "food: 01001 200\nfood: 17001 300 broth\n"_s;

// Slot 1 has the recipe; the others are a user's own rows.
const QStringList Rows{
    u"麺類,かけうどん,41,5.1,300"_s, u"自家製,おにぎり（鮭）,39.5,1.1,180"_s,
    u"分類,丸め,0.1,0.3,1"_s,        u"分類,丸め二,0.5,0.7,3"_s,
    u"分類,負,-0.3,0.25,5"_s,
};

using L = Broth::Left;

struct CountCase {
    int slot;
    qint64 hundredths;
    L left;
    const char16_t *listLine;
    const char16_t *logLine;
    double sugar;
    double salt;
    double kcal;
};

void PrintTo(const CountCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.listLine).toStdString();
}

class PortionCount : public TallyTest, public ::testing::WithParamInterface<CountCase>
{
protected:
    void SetUp() override
    {
        TallyTest::SetUp();
        ASSERT_TRUE(book.isAvailable()) << book.problem().toStdString();
        tally.setRecipeBook(&book);
        loadFoodTable(Rows);
        window.calls.clear();
    }

    RecipeBook book = RecipeBook::fromFiles({{u"recipes/noodles.txt"_s, Recipes}}, Foods);
};

TEST_P(PortionCount, WritesTheLinesAndTotalsOfAPickWithTheNewNameAndValues)
{
    const CountCase &c = GetParam();
    tally.countRow(c.slot, Portion(c.hundredths, c.left));
    EXPECT_EQ(window.calls, QStringList{u"List1: "_s + QString::fromUtf16(c.listLine)});
    EXPECT_EQ(folder.mealLogLines(), QStringList{QString::fromUtf16(c.logLine)});
    EXPECT_EQ(tally.TotalSugar(), FieldValue(c.sugar));
    EXPECT_EQ(tally.TotalSalt(), c.salt);
    EXPECT_EQ(tally.TotalKcal(), FieldValue(c.kcal));
}

INSTANTIATE_TEST_SUITE_P(Choices, PortionCount,
                         ::testing::Values(
                             // 19.75, 0.55 and 90: halves go up
                             CountCase{2, 50, L::None, u"自家製   おにぎり（鮭）（×0.5）   19.8g   0.6g   90Kcal",
                                       u"2026/12/03,自家製,おにぎり（鮭）（×0.5）, 19.8 , 0.6 , 90 ", 19.8, 0.6, 90},
                             CountCase{2, 150, L::None, u"自家製   おにぎり（鮭）（×1.5）   59.3g   1.7g   270Kcal",
                                       u"2026/12/03,自家製,おにぎり（鮭）（×1.5）, 59.3 , 1.7 , 270 ", 59.3, 1.7, 270},
                             CountCase{2, 30, L::None, u"自家製   おにぎり（鮭）（×0.3）   11.9g   0.3g   54Kcal",
                                       u"2026/12/03,自家製,おにぎり（鮭）（×0.3）, 11.9 , 0.3 , 54 ", 11.9, 0.3, 54},
                             // A user's own row has no broth to leave: the choice is dropped.
                             CountCase{2, 50, L::All, u"自家製   おにぎり（鮭）（×0.5）   19.8g   0.6g   90Kcal",
                                       u"2026/12/03,自家製,おにぎり（鮭）（×0.5）, 19.8 , 0.6 , 90 ", 19.8, 0.6, 90},
                             // 0.05, 0.15 and 0.5, which a binary product puts below the half
                             CountCase{3, 50, L::None, u"分類   丸め（×0.5）   0.1g   0.2g   1Kcal",
                                       u"2026/12/03,分類,丸め（×0.5）, 0.1 , 0.2 , 1 ", 0.1, 0.2, 1},
                             CountCase{4, 50, L::None, u"分類   丸め二（×0.5）   0.3g   0.4g   2Kcal",
                                       u"2026/12/03,分類,丸め二（×0.5）, 0.3 , 0.4 , 2 ", 0.3, 0.4, 2},
                             CountCase{3, 150, L::None, u"分類   丸め（×1.5）   0.2g   0.5g   2Kcal",
                                       u"2026/12/03,分類,丸め（×1.5）, 0.2 , 0.5 , 2 ", 0.2, 0.5, 2},
                             // -0.15 rounds away from zero; 0.125 down
                             CountCase{5, 50, L::None, u"分類   負（×0.5）   -0.2g   0.1g   3Kcal",
                                       u"2026/12/03,分類,負（×0.5）,-0.2 , 0.1 , 3 ", -0.2, 0.1, 3},
                             // 41 × 0.75 = 30.75, 5.1 × 0.75 = 3.825
                             CountCase{1, 75, L::None, u"麺類   かけうどん（×0.75）   30.8g   3.8g   225Kcal",
                                       u"2026/12/03,麺類,かけうどん（×0.75）, 30.8 , 3.8 , 225 ", 30.8, 3.8, 225},
                             // 35 % of the broth left: 41 - 1.05, 5.1 - 1.575, 300 - 21
                             CountCase{1, 100, L::Half, u"麺類   かけうどん（汁を半分残す）   40g   3.5g   279Kcal",
                                       u"2026/12/03,麺類,かけうどん（汁を半分残す）, 40 , 3.5 , 279 ", 40, 3.5, 279},
                             // 70 % left: 41 - 2.1, 5.1 - 3.15, 300 - 42
                             CountCase{1, 100, L::All, u"麺類   かけうどん（汁を残す）   38.9g   2g   258Kcal",
                                       u"2026/12/03,麺類,かけうどん（汁を残す）, 38.9 , 2 , 258 ", 38.9, 2, 258},
                             // (41 - 2.1) × 0.5 = 19.45, 1.95 × 0.5 = 0.975
                             CountCase{1, 50, L::All, u"麺類   かけうどん（×0.5）（汁を残す）   19.5g   1g   129Kcal",
                                       u"2026/12/03,麺類,かけうどん（×0.5）（汁を残す）, 19.5 , 1 , 129 ", 19.5, 1,
                                       129}));

TEST_F(TallyTest, ThePortionOfTheRowItselfIsAPickByteForByte)
{
    loadFoodTable(Rows);
    tally.countRow(2);
    const QStringList pickCalls = window.calls;
    const QByteArray pickLog = folder.mealLogBytes();
    ProgramFolder other;
    RecordingTotalsWindow otherWindow;
    Tally portioned(other.environment(), otherWindow);
    other.writeFoodTable(shiftJisLines(Rows));
    portioned.LoadFoodTable();
    portioned.countRow(2, Portion());
    EXPECT_EQ(otherWindow.calls, pickCalls);
    EXPECT_EQ(other.mealLogBytes(), pickLog);
}

TEST_F(TallyTest, TotalsAddPortionsAndPicksAlike)
{
    loadFoodTable(Rows);
    tally.countRow(2, Portion(50, L::None));
    tally.countRow(2);
    tally.countRow(3, Portion(150, L::None));
    EXPECT_EQ(tally.TotalSugar(), FieldValue(19.8 + 39.5 + 0.2));
    EXPECT_EQ(tally.TotalSalt(), 0.6 + 1.1 + 0.5);
    EXPECT_EQ(tally.TotalKcal(), FieldValue(90.0 + 180 + 2));
    EXPECT_EQ(folder.mealLogLines().size(), 3);
}

TEST_F(TallyTest, APickWithAPortionCountsEveryMatchingRowWithIt)
{
    loadFoodTable({u"麺類,うどん,10,1,100"_s, u"麺類,そば,20,2,200"_s, u"麺類,うどん大盛り,15,1.5,150"_s});
    window.calls.clear();
    tally.SelectDish(u"うどん"_s, Portion(200, L::None));
    EXPECT_EQ(window.calls,
              (QStringList{u"List1: 麺類   うどん（×2）   20g   2g   200Kcal"_s,
                           u"List1: 麺類   うどん大盛り（×2）   30g   3g   300Kcal"_s}));
    EXPECT_EQ(tally.slotsOfDish(u"うどん"_s), (QList<int>{1, 3}));
    EXPECT_EQ(tally.FoodCursor(), 5);
}

TEST_F(TallyTest, AScaledLineThatCannotBeWrittenFailsAsAPickDoesAndWritesNothing)
{
    folder.writeFoodTable(QByteArray("\xEF\xBB\xBF") + u"洋食,クレープ😀,30,0.2,350\r\n"_s.toUtf8());
    tally.LoadFoodTable();
    const auto pick = failureOf([&] { tally.countRow(1); });
    const auto portion = failureOf([&] { tally.countRow(1, Portion(50, L::None)); });
    ASSERT_TRUE(pick.has_value());
    ASSERT_TRUE(portion.has_value());
    EXPECT_EQ(portion->number(), pick->number());
    EXPECT_FALSE(QFile::exists(folder.mealLogPath()));
}

TEST_F(TallyTest, AValueThatIsNotANumberCannotBeScaled)
{
    loadFoodTable({u"分類,名前,\"少々\",1,10"_s});
    const auto failure = failureOf([&] { tally.countRow(1, Portion(50, L::None)); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 13);
    EXPECT_FALSE(QFile::exists(folder.mealLogPath()));
}

TEST_F(TallyTest, EmptyValuesStayEmptyAndNumbersWrittenAsTextsScale)
{
    loadFoodTable({u"調味料,塩,,\"1\","_s});
    tally.countRow(1, Portion(50, L::None));
    EXPECT_EQ(folder.mealLogLines(), QStringList{u"2026/12/03,調味料,塩（×0.5）,, 0.5 ,"_s});
}

}  // namespace
