#include "tests/core/CoreTestSupport.h"

namespace {

class SelectDish : public TallyTest
{
protected:
    // Only what the selection adds, not the Show of the load.
    QStringList listCalls() const
    {
        QStringList calls = window.calls;
        calls.removeAll(QStringLiteral("Show"));
        return calls;
    }
};

TEST_F(SelectDish, CountsEveryRowStartingWithTheNameInSlotOrder)
{
    loadFoodTable({QStringLiteral("肉料理,カレー,10,1,300"), QStringLiteral("肉料理,カツカレー,20,2,600"),
                   QStringLiteral("肉料理,カレ,1,1,1"), QStringLiteral("肉料理,カレーライス,30,3.5,700"),
                   QStringLiteral("肉料理,カレー,5,0.5,50")});
    QList<int> logLinesAtListLine;
    window.onAddItem = [&] { logLinesAtListLine << int(folder.mealLogLines().size()); };
    tally.SelectDish(QStringLiteral("カレー"));

    EXPECT_EQ(listCalls(),
              (QStringList{QStringLiteral("List1: 肉料理   カレー   10g   1g   300Kcal"),
                           QStringLiteral("List1: 肉料理   カレーライス   30g   3.5g   700Kcal"),
                           QStringLiteral("List1: 肉料理   カレー   5g   0.5g   50Kcal")}));
    // Each row's list line comes before its log line.
    EXPECT_EQ(logLinesAtListLine, (QList<int>{0, 1, 2}));
    EXPECT_EQ(folder.mealLogLines(),
              (QStringList{QStringLiteral("2026/12/03,肉料理,カレー, 10 , 1 , 300 "),
                           QStringLiteral("2026/12/03,肉料理,カレーライス, 30 , 3.5 , 700 "),
                           QStringLiteral("2026/12/03,肉料理,カレー, 5 , 0.5 , 50 ")}));
    EXPECT_EQ(tally.TotalSugar(), FieldValue(45.0));
    EXPECT_DOUBLE_EQ(tally.TotalSalt(), 5.0);
    EXPECT_EQ(tally.TotalKcal(), FieldValue(1050.0));
    EXPECT_EQ(tally.DishNameLength(), 3);
    EXPECT_EQ(tally.FoodCursor(), 7);
}

TEST_F(SelectDish, NoMatchChangesNothingAndWritesNothing)
{
    loadFoodTable({QStringLiteral("肉料理,カレー,10,1,300")});
    tally.SelectDish(QStringLiteral("カレーうどん"));
    EXPECT_TRUE(listCalls().isEmpty());
    EXPECT_FALSE(QFile::exists(folder.mealLogPath()));
    EXPECT_TRUE(tally.TotalSugar().isEmpty());
    EXPECT_EQ(tally.TotalSalt(), 0.0);
    EXPECT_TRUE(tally.TotalKcal().isEmpty());
    EXPECT_EQ(tally.DishNameLength(), 6);
    EXPECT_EQ(tally.FoodCursor(), 3);
}

TEST_F(SelectDish, BeforeAnyLoadOnlySlotZeroIsLookedAt)
{
    tally.SelectDish(QStringLiteral("カレー"));
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(tally.FoodCursor(), 1);
}

TEST_F(SelectDish, NameThatIsANumberMatchesByItsTextForm)
{
    loadFoodTable({QStringLiteral("飲料,1.50,0,0,0"), QStringLiteral("飲料,15,0,0,0")});
    tally.SelectDish(QStringLiteral("1.5"));
    EXPECT_EQ(listCalls(), QStringList{QStringLiteral("List1: 飲料   1.5   0g   0g   0Kcal")});
    EXPECT_EQ(folder.mealLogLines(), QStringList{QStringLiteral("2026/12/03,飲料, 1.5 , 0 , 0 , 0 ")});
}

TEST_F(SelectDish, EmptySugarOnAnEmptyTotalMakesTheNumberZero)
{
    loadFoodTable({QStringLiteral("調味料,塩,,1,")});
    tally.SelectDish(QStringLiteral("塩"));
    EXPECT_EQ(tally.TotalSugar(), FieldValue(0.0));
    EXPECT_EQ(tally.TotalKcal(), FieldValue(0.0));
    EXPECT_EQ(folder.mealLogLines(), QStringList{QStringLiteral("2026/12/03,調味料,塩,, 1 ,")});
}

TEST_F(SelectDish, NumbersWrittenAsTextsAddUpAsNumbers)
{
    loadFoodTable(
        {QStringLiteral("主食,ご飯,\"55.2\",\"0.1\",\"252\""), QStringLiteral("主食,ご飯大盛,\"80\",\"0.2\",\"370\"")});
    tally.SelectDish(QStringLiteral("ご飯"));
    EXPECT_TRUE(tally.TotalSugar().isNumber());
    EXPECT_EQ(tally.TotalKcal(), FieldValue(622.0));
    tally.ShowTotals();
    EXPECT_EQ(
        listCalls().mid(2),
        (QStringList{QStringLiteral("List2: 135.2"), QStringLiteral("List3: 0.3"), QStringLiteral("List4: 622")}));
}

TEST_F(SelectDish, FirstTextRowKeepsItsKindUntilASecondRowArrives)
{
    loadFoodTable({QStringLiteral("主食,パン,\"40\",\"1\",\"260\"")});
    tally.SelectDish(QStringLiteral("パン"));
    EXPECT_EQ(tally.TotalSugar(), text("40"));
    EXPECT_EQ(tally.TotalKcal(), text("260"));
    EXPECT_DOUBLE_EQ(tally.TotalSalt(), 1.0);
    EXPECT_EQ(folder.mealLogLines(), QStringList{QStringLiteral("2026/12/03,主食,パン,40,1,260")});
}

TEST_F(SelectDish, ReloadLeavesATotalThatCameFromATextCell)
{
    loadFoodTable({QStringLiteral("主食,パン,\"40\",1,\"260\"")});
    tally.SelectDish(QStringLiteral("パン"));
    loadFoodTable({QStringLiteral("主食,パン,\"55\",1,\"999\"")});
    EXPECT_EQ(tally.TotalSugar(), text("40"));
    EXPECT_EQ(tally.TotalKcal(), text("260"));
    EXPECT_EQ(tally.foodTable().FoodSugar().at(1), text("55"));
}

TEST_F(SelectDish, TextThatIsNotANumberStopsTheClickAfterTheRowsBeforeIt)
{
    loadFoodTable({QStringLiteral("肉料理,焼肉,5,1,100"), QStringLiteral("肉料理,焼肉丼,少々,2,400"),
                   QStringLiteral("肉料理,焼肉定食,7,3,500")});
    const auto failure = failureOf([&] { tally.SelectDish(QStringLiteral("焼肉")); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 13);
    EXPECT_EQ(listCalls().size(), 1);
    EXPECT_EQ(folder.mealLogLines(), QStringList{QStringLiteral("2026/12/03,肉料理,焼肉, 5 , 1 , 100 ")});
    EXPECT_EQ(tally.TotalSugar(), FieldValue(5.0));
    EXPECT_DOUBLE_EQ(tally.TotalSalt(), 1.0);
    EXPECT_EQ(tally.FoodCursor(), 2);
}

TEST_F(SelectDish, ShowTotalsBeforeAnyCountAddsEmptyZeroEmptyEachTime)
{
    tally.ShowTotals();
    tally.ShowTotals();
    const QStringList once{QStringLiteral("List2: "), QStringLiteral("List3: 0"), QStringLiteral("List4: ")};
    EXPECT_EQ(window.calls, once + once);
}

TEST_F(SelectDish, SaltAddsToPointThree)
{
    loadFoodTable({QStringLiteral("a,味噌汁,1,0.1,30"), QStringLiteral("a,味噌汁,1,0.2,30")});
    tally.SelectDish(QStringLiteral("味噌汁"));
    tally.ShowTotals();
    EXPECT_EQ(listCalls().mid(2),
              (QStringList{QStringLiteral("List2: 2"), QStringLiteral("List3: 0.3"), QStringLiteral("List4: 60")}));
}

TEST_F(SelectDish, TotalsGrowAcrossClicksAndReloads)
{
    loadFoodTable({QStringLiteral("a,茶,1,0.5,2")});
    tally.SelectDish(QStringLiteral("茶"));
    tally.LoadFoodTable();
    tally.SelectDish(QStringLiteral("茶"));
    EXPECT_EQ(tally.TotalSugar(), FieldValue(2.0));
    EXPECT_DOUBLE_EQ(tally.TotalSalt(), 1.0);
    EXPECT_EQ(folder.mealLogLines().size(), 2);
}

TEST_F(SelectDish, RowAtFoodCountOfAnEarlierLoadIsScanned)
{
    loadFoodTable(numberedRecords(1, 10));
    loadFoodTable(numberedRecords(1, 5));
    tally.SelectDish(QStringLiteral("name6"));
    EXPECT_EQ(listCalls(), QStringList{QStringLiteral("List1: class6   name6   1g   0.5g   10Kcal")});
    tally.SelectDish(QStringLiteral("name7"));
    EXPECT_EQ(listCalls().size(), 1);
}

TEST_F(SelectDish, NineHundredRecordsScanToTheLastSlotWithoutFailing)
{
    loadFoodTable(numberedRecords(1, 900));
    EXPECT_FALSE(failureOf([&] { tally.SelectDish(QStringLiteral("name900")); }));
    EXPECT_EQ(listCalls(), QStringList{QStringLiteral("List1: class900   name900   1g   0.5g   10Kcal")});
    EXPECT_EQ(tally.FoodCursor(), 902);
}

TEST_F(SelectDish, EachLogLineTakesTheDateAfresh)
{
    loadFoodTable({QStringLiteral("a,蕎麦,1,2,3"), QStringLiteral("a,蕎麦湯,0,0,0")});
    folder.environment().setDaysPerReading(1);
    tally.SelectDish(QStringLiteral("蕎麦"));
    EXPECT_EQ(folder.mealLogLines(),
              (QStringList{QStringLiteral("2026/12/03,a,蕎麦, 1 , 2 , 3 "),
                           QStringLiteral("2026/12/04,a,蕎麦湯, 0 , 0 , 0 ")}));
}

}  // namespace
