#include "tests/core/CoreTestSupport.h"

#include <QDir>

namespace {

using ReadFoodTable = TallyTest;

const QStringList Records{QStringLiteral("肉料理,ハンバーグ,12.5,1.2,290"),
                          QStringLiteral("自家製,おにぎり（鮭）,39.5,1.1,180")};

// The same rows, counts and cursor as LoadFoodTable gives, without Form4.
TEST_F(ReadFoodTable, ReadsAsLoadFoodTableDoesButShowsNothing)
{
    folder.writeFoodTable(shiftJisLines(Records));
    Tally loaded{folder.environment(), window};
    loaded.LoadFoodTable();
    ASSERT_EQ(window.calls, QStringList{QStringLiteral("Show")});
    window.calls.clear();

    tally.readFoodTable();
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(tally.FoodCount(), loaded.FoodCount());
    EXPECT_EQ(tally.FoodCursor(), loaded.FoodCursor());
    for (int slot = 0; slot <= 3; ++slot) {
        EXPECT_EQ(tally.foodTable().FoodClass().at(slot), loaded.foodTable().FoodClass().at(slot)) << slot;
        EXPECT_EQ(tally.foodTable().FoodName().at(slot), loaded.foodTable().FoodName().at(slot)) << slot;
        EXPECT_EQ(tally.foodTable().FoodSugar().at(slot), loaded.foodTable().FoodSugar().at(slot)) << slot;
        EXPECT_EQ(tally.foodTable().FoodSalt().at(slot), loaded.foodTable().FoodSalt().at(slot)) << slot;
        EXPECT_EQ(tally.foodTable().FoodKcal().at(slot), loaded.foodTable().FoodKcal().at(slot)) << slot;
    }
}

TEST_F(ReadFoodTable, FailsAsLoadFoodTableDoes)
{
    const auto missing = failureOf([&] { tally.readFoodTable(); });
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->number(), 53);
    EXPECT_EQ(missing->detail(), QDir::toNativeSeparators(folder.foodTablePath()));
    folder.writeFoodTable("a,b,1,2,3\r\n\r\n");
    const auto cutShort = failureOf([&] { tally.readFoodTable(); });
    ASSERT_TRUE(cutShort.has_value());
    EXPECT_EQ(cutShort->number(), 62);
    EXPECT_TRUE(window.calls.isEmpty());
}

// Listeners hear of every completed read, of either kind, once the counts
// are set; in LoadFoodTable before Form4 is shown.
TEST_F(ReadFoodTable, ListenersHearOfEveryReadAfterTheCountsAreSet)
{
    QList<std::optional<int>> heard;
    const auto handle = tally.onFoodTableRead([&] {
        heard << tally.FoodCount();
        window.calls << QStringLiteral("heard");
    });
    folder.writeFoodTable(shiftJisLines(Records));
    tally.LoadFoodTable();
    EXPECT_EQ(window.calls, (QStringList{QStringLiteral("heard"), QStringLiteral("Show")}));
    folder.writeFoodTable(shiftJisLines({Records.front()}));
    tally.readFoodTable();
    EXPECT_EQ(heard, (QList<std::optional<int>>{3, 2}));
}

TEST_F(ReadFoodTable, AFailedReadIsNotHeard)
{
    int heard = 0;
    const auto handle = tally.onFoodTableRead([&] { ++heard; });
    folder.writeFoodTable("a,b,1,2,3\r\n\r\n");
    EXPECT_TRUE(failureOf([&] { tally.LoadFoodTable(); }).has_value());
    EXPECT_TRUE(failureOf([&] { tally.readFoodTable(); }).has_value());
    EXPECT_EQ(heard, 0);
}

TEST_F(ReadFoodTable, ADroppedHandleIsNoLongerCalled)
{
    folder.writeFoodTable(shiftJisLines(Records));
    QStringList heard;
    auto first = tally.onFoodTableRead([&] { heard << QStringLiteral("first"); });
    const auto second = tally.onFoodTableRead([&] { heard << QStringLiteral("second"); });
    tally.readFoodTable();
    first.reset();
    tally.readFoodTable();
    EXPECT_EQ(heard, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("second")}));
}

// A listener may let go of its own handle or add another while it is called.
TEST_F(ReadFoodTable, ListenersMayChangeTheListWhileCalled)
{
    folder.writeFoodTable(shiftJisLines(Records));
    QStringList heard;
    LoadListeners::Handle self;
    LoadListeners::Handle added;
    self = tally.onFoodTableRead([&] {
        heard << QStringLiteral("self");
        self.reset();
        added = tally.onFoodTableRead([&] { heard << QStringLiteral("added"); });
    });
    tally.readFoodTable();
    tally.readFoodTable();
    EXPECT_EQ(heard, (QStringList{QStringLiteral("self"), QStringLiteral("added")}));
}

}  // namespace
