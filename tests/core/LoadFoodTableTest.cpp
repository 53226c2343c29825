#include "tests/core/CoreTestSupport.h"

#include <QDir>

#include <array>

namespace {

using LoadFoodTable = TallyTest;

std::array<FieldValue, 5> rowAt(const Tally &tally, int slot)
{
    const FoodTable &table = tally.foodTable();
    return {table.FoodClass().at(slot), table.FoodName().at(slot), table.FoodSugar().at(slot),
            table.FoodSalt().at(slot), table.FoodKcal().at(slot)};
}

const std::array<FieldValue, 5> emptyRow{};

TEST_F(LoadFoodTable, FillsSlotsFromOneInFileOrderAndShowsTheTotalsWindow)
{
    loadFoodTable({QStringLiteral("肉料理,ハンバーグ,12.5,1.2,290"),
                   QStringLiteral("魚介料理,\"さば,みそ煮\",6,2.5,210"), QStringLiteral("主食,ご飯,\"55.2\",0,252")});
    EXPECT_EQ(rowAt(tally, 0), emptyRow);
    EXPECT_EQ(rowAt(tally, 1),
              (std::array{text("肉料理"), text("ハンバーグ"), FieldValue(12.5), FieldValue(1.2), FieldValue(290.0)}));
    EXPECT_EQ(rowAt(tally, 2),
              (std::array{text("魚介料理"), text("さば,みそ煮"), FieldValue(6.0), FieldValue(2.5), FieldValue(210.0)}));
    EXPECT_EQ(rowAt(tally, 3),
              (std::array{text("主食"), text("ご飯"), text("55.2"), FieldValue(0.0), FieldValue(252.0)}));
    EXPECT_EQ(rowAt(tally, 4), emptyRow);
    EXPECT_EQ(tally.FoodCount(), 4);
    EXPECT_EQ(tally.FoodCursor(), 4);
    EXPECT_EQ(window.calls, QStringList{QStringLiteral("Show")});
}

TEST_F(LoadFoodTable, EmptyFileLoadsNothingAndStillShowsTheWindow)
{
    loadFoodTable({});
    EXPECT_EQ(tally.FoodCount(), 1);
    EXPECT_EQ(tally.FoodCursor(), 1);
    EXPECT_EQ(rowAt(tally, 1), emptyRow);
    EXPECT_EQ(window.calls, QStringList{QStringLiteral("Show")});
}

TEST_F(LoadFoodTable, NothingIsSetBeforeTheFirstLoad)
{
    EXPECT_EQ(tally.FoodCount(), std::nullopt);
    EXPECT_EQ(tally.FoodCursor(), std::nullopt);
}

TEST_F(LoadFoodTable, RecordsAreFiveItemsNotLines)
{
    loadFoodTable(
        {QStringLiteral("分類,品名,糖量,塩分,カロリー"), QStringLiteral("A,B,1,2,3,C"), QStringLiteral("D,4,5,6")});
    EXPECT_EQ(rowAt(tally, 1), (std::array{text("分類"), text("品名"), text("糖量"), text("塩分"), text("カロリー")}));
    EXPECT_EQ(rowAt(tally, 2), (std::array{text("A"), text("B"), FieldValue(1.0), FieldValue(2.0), FieldValue(3.0)}));
    EXPECT_EQ(rowAt(tally, 3), (std::array{text("C"), text("D"), FieldValue(4.0), FieldValue(5.0), FieldValue(6.0)}));
    EXPECT_EQ(tally.FoodCount(), 4);
}

TEST_F(LoadFoodTable, SameFileTwiceGivesTheSameRows)
{
    loadFoodTable(numberedRecords(1, 3));
    const auto first = rowAt(tally, 2);
    tally.LoadFoodTable();
    EXPECT_EQ(rowAt(tally, 2), first);
    EXPECT_EQ(tally.FoodCount(), 4);
    EXPECT_EQ(window.calls, (QStringList{QStringLiteral("Show"), QStringLiteral("Show")}));
}

TEST_F(LoadFoodTable, ShorterReloadKeepsTheOldRowsBeyondIt)
{
    loadFoodTable(numberedRecords(1, 10));
    loadFoodTable({QStringLiteral("x,y,1,2,3"), QStringLiteral("x,y,1,2,3"), QStringLiteral("x,y,1,2,3"),
                   QStringLiteral("x,y,1,2,3"), QStringLiteral("x,y,1,2,3")});
    EXPECT_EQ(tally.FoodCount(), 6);
    EXPECT_EQ(tally.FoodCursor(), 6);
    EXPECT_EQ(tally.foodTable().FoodName().at(5), text("y"));
    for (int slot = 6; slot <= 10; ++slot)
        EXPECT_EQ(tally.foodTable().FoodName().at(slot), FieldValue(QStringLiteral("name%1").arg(slot)));
    EXPECT_EQ(rowAt(tally, 11), emptyRow);
}

TEST_F(LoadFoodTable, ExactlyNineHundredRecordsLoad)
{
    loadFoodTable(numberedRecords(1, 900));
    EXPECT_EQ(tally.FoodCount(), 901);
    EXPECT_EQ(tally.foodTable().FoodName().at(900), FieldValue(QStringLiteral("name900")));
}

TEST_F(LoadFoodTable, NineHundredAndOneRecordsFailAfterStoringNineHundred)
{
    folder.writeFoodTable(shiftJisLines(numberedRecords(1, 901)));
    const auto failure = failureOf([&] { tally.LoadFoodTable(); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 9);
    EXPECT_TRUE(failure->detail().contains(QStringLiteral("901 行目"))) << failure->detail().toStdString();
    EXPECT_TRUE(failure->detail().contains(QDir::toNativeSeparators(folder.foodTablePath())));
    EXPECT_EQ(tally.foodTable().FoodName().at(900), FieldValue(QStringLiteral("name900")));
    EXPECT_EQ(tally.FoodCount(), std::nullopt);
    EXPECT_TRUE(window.calls.isEmpty());
}

struct CutShortRow {
    const char *bytes;
    const char *line;
};

class RecordCutShort : public TallyTest, public ::testing::WithParamInterface<CutShortRow>
{
};

TEST_P(RecordCutShort, IsInputPastEndAtTheLineWhereItStopped)
{
    folder.writeFoodTable(GetParam().bytes);
    const auto failure = failureOf([&] { tally.LoadFoodTable(); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 62);
    EXPECT_TRUE(failure->detail().contains(QDir::toNativeSeparators(folder.foodTablePath())));
    EXPECT_TRUE(failure->detail().contains(QString::fromUtf8(GetParam().line))) << failure->detail().toStdString();
    EXPECT_EQ(tally.FoodCount(), std::nullopt);
    EXPECT_TRUE(window.calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, RecordCutShort,
                         ::testing::Values(CutShortRow{"a,b,1,2,3\r\n\r\n", "2 行目"},
                                           CutShortRow{"a,b,1,2,3\r\nc,d,4\r\n", "2 行目"},
                                           CutShortRow{"a,b,1,2,3,\r\n", "1 行目"}, CutShortRow{"a,b,1,2", "1 行目"}));

TEST_F(LoadFoodTable, Utf8TablesWithOrWithoutMarkLoadAsShiftJisOnesDo)
{
    const QString line = QStringLiteral("野菜いも料理,肉じゃが,20.1,2.3,195");
    folder.writeFoodTable(shiftJis(line) + "\r\n");
    tally.LoadFoodTable();
    const auto fromShiftJis = rowAt(tally, 1);
    ASSERT_EQ(fromShiftJis[1], text("肉じゃが"));
    for (const QByteArray &prefix : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        folder.writeFoodTable(prefix + line.toUtf8() + "\n");
        tally.LoadFoodTable();
        EXPECT_EQ(rowAt(tally, 1), fromShiftJis);
        EXPECT_EQ(tally.FoodCount(), 2);
    }
}

TEST_F(LoadFoodTable, MissingFileIsFileNotFoundNamingIt)
{
    const auto failure = failureOf([&] { tally.LoadFoodTable(); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 53);
    EXPECT_EQ(failure->detail(), QDir::toNativeSeparators(folder.foodTablePath()));
    EXPECT_EQ(tally.FoodCursor(), 1);
    EXPECT_EQ(tally.FoodCount(), std::nullopt);
    EXPECT_TRUE(window.calls.isEmpty());
}

}  // namespace
