#include "tests/core/CoreTestSupport.h"

namespace {

class MealLog : public TallyTest
{
protected:
    void SetUp() override
    {
        TallyTest::SetUp();
        loadFoodTable({QStringLiteral("あ,①～,12.5,-1.5,"), QStringLiteral("魚介料理,さば,1,2,3")});
    }

    void writeMealLog(const QByteArray &bytes) const { writeFile(folder.mealLogPath(), bytes); }

    // Lines that an earlier run left; they must survive every failure.
    const QByteArray earlierLines = QByteArray("2026/12/02,\x8B\x8D\x93\xFB,a, 1 , 2 , 3 \r\n");
};

TEST_F(MealLog, FirstLineCreatesTheFileInShiftJisWithCrLf)
{
    tally.SelectDish(QStringLiteral("①"));
    EXPECT_EQ(folder.mealLogBytes(), QByteArray("2026/12/03,\x82\xA0,\x87\x40\x81\x60, 12.5 ,-1.5 ,\r\n"));
}

TEST_F(MealLog, NewLinesGoAfterTheLinesOfEarlierRuns)
{
    writeMealLog(earlierLines);
    tally.SelectDish(QStringLiteral("さば"));
    tally.SelectDish(QStringLiteral("さば"));
    const QByteArray line = shiftJis(QStringLiteral("2026/12/03,魚介料理,さば, 1 , 2 , 3 \r\n"));
    EXPECT_EQ(folder.mealLogBytes(), earlierLines + line + line);
}

TEST_F(MealLog, CharacterWithoutShiftJisCodeWritesNothingAndFails)
{
    writeMealLog(earlierLines);
    folder.writeFoodTable(QByteArray("\xEF\xBB\xBF") +
                          QStringLiteral("洋食,クレープ・シュゼット😀,30,0.2,350\r\n").toUtf8());
    tally.LoadFoodTable();
    const auto failure = failureOf([&] { tally.SelectDish(QStringLiteral("クレープ")); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 75);
    EXPECT_TRUE(failure->detail().contains(QStringLiteral("U+1F600"))) << failure->detail().toStdString();
    EXPECT_EQ(folder.mealLogBytes(), earlierLines);
}

// A Shift-JIS food table with a damaged byte in a name: the name holds
// U+FFFD there, and its line is refused rather than written with a byte the
// table never had.
TEST_F(MealLog, NameWithBytesThatAreNotShiftJisWritesNothingAndFails)
{
    writeFile(folder.mealLogPath(), earlierLines);
    folder.writeFoodTable(QByteArray("\x97\x6D\x90\x48,\x82\xB3\x82\xCE\xA0,1,2,3\r\n"));
    tally.LoadFoodTable();
    const auto failure = failureOf([&] { tally.SelectDish(QStringLiteral("さば")); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 75);
    EXPECT_TRUE(failure->detail().contains(QStringLiteral("U+FFFD"))) << failure->detail().toStdString();
    EXPECT_EQ(folder.mealLogBytes(), earlierLines);
}

TEST_F(MealLog, AppendMealLogWritesTheRowItIsGivenAndChecksTheSlot)
{
    tally.AppendMealLog(2);
    EXPECT_EQ(folder.mealLogBytes(), shiftJis(QStringLiteral("2026/12/03,魚介料理,さば, 1 , 2 , 3 \r\n")));

    const auto failure = failureOf([&] { tally.AppendMealLog(901); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 9);
    EXPECT_EQ(folder.mealLogBytes(), shiftJis(QStringLiteral("2026/12/03,魚介料理,さば, 1 , 2 , 3 \r\n")));
}

}  // namespace
