#include "CoreTestSupport.h"

#include <QDir>

namespace {

using ReadFoodTable = ModuleTest;

const QStringList Records{QStringLiteral("肉料理,ハンバーグ,12.5,1.2,290"), QStringLiteral("自家製,おにぎり（鮭）,39.5,1.1,180")};

// The same rows, counts and cursor as LoadFoodTable gives, without Form4.
TEST_F(ReadFoodTable, ReadsAsLoadFoodTableDoesButShowsNothing)
{
    writeFoodTable(shiftJisLines(Records));
    Tally loaded{environment, window};
    loaded.LoadFoodTable();
    ASSERT_EQ(window.calls, QStringList{QStringLiteral("Show")});
    window.calls.clear();

    module.readFoodTable();
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(module.FoodCount(), loaded.FoodCount());
    EXPECT_EQ(module.FoodCursor(), loaded.FoodCursor());
    for (int slot = 0; slot <= 3; ++slot) {
        EXPECT_EQ(module.foodTable().FoodClass().at(slot), loaded.foodTable().FoodClass().at(slot)) << slot;
        EXPECT_EQ(module.foodTable().FoodName().at(slot), loaded.foodTable().FoodName().at(slot)) << slot;
        EXPECT_EQ(module.foodTable().FoodSugar().at(slot), loaded.foodTable().FoodSugar().at(slot)) << slot;
        EXPECT_EQ(module.foodTable().FoodSalt().at(slot), loaded.foodTable().FoodSalt().at(slot)) << slot;
        EXPECT_EQ(module.foodTable().FoodKcal().at(slot), loaded.foodTable().FoodKcal().at(slot)) << slot;
    }
}

TEST_F(ReadFoodTable, FailsAsLoadFoodTableDoes)
{
    const auto missing = failureOf([&] { module.readFoodTable(); });
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->number(), 53);
    EXPECT_EQ(missing->detail(), QDir::toNativeSeparators(foodTablePath()));
    writeFoodTable("a,b,1,2,3\r\n\r\n");
    const auto cutShort = failureOf([&] { module.readFoodTable(); });
    ASSERT_TRUE(cutShort.has_value());
    EXPECT_EQ(cutShort->number(), 62);
    EXPECT_TRUE(window.calls.isEmpty());
}

// Listeners hear of every completed read, of either kind, once the counts
// are set; in LoadFoodTable before Form4 is shown.
TEST_F(ReadFoodTable, ListenersHearOfEveryReadAfterTheCountsAreSet)
{
    QList<std::optional<int>> heard;
    const auto handle = module.onFoodTableRead([&] {
        heard << module.FoodCount();
        window.calls << QStringLiteral("heard");
    });
    writeFoodTable(shiftJisLines(Records));
    module.LoadFoodTable();
    EXPECT_EQ(window.calls, (QStringList{QStringLiteral("heard"), QStringLiteral("Show")}));
    writeFoodTable(shiftJisLines({Records.front()}));
    module.readFoodTable();
    EXPECT_EQ(heard, (QList<std::optional<int>>{3, 2}));
}

TEST_F(ReadFoodTable, AFailedReadIsNotHeard)
{
    int heard = 0;
    const auto handle = module.onFoodTableRead([&] { ++heard; });
    writeFoodTable("a,b,1,2,3\r\n\r\n");
    EXPECT_TRUE(failureOf([&] { module.LoadFoodTable(); }).has_value());
    EXPECT_TRUE(failureOf([&] { module.readFoodTable(); }).has_value());
    EXPECT_EQ(heard, 0);
}

TEST_F(ReadFoodTable, ADroppedHandleIsNoLongerCalled)
{
    writeFoodTable(shiftJisLines(Records));
    QStringList heard;
    auto first = module.onFoodTableRead([&] { heard << QStringLiteral("first"); });
    const auto second = module.onFoodTableRead([&] { heard << QStringLiteral("second"); });
    module.readFoodTable();
    first.reset();
    module.readFoodTable();
    EXPECT_EQ(heard, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("second")}));
}

// A listener may let go of its own handle or add another while it is called.
TEST_F(ReadFoodTable, ListenersMayChangeTheListWhileCalled)
{
    writeFoodTable(shiftJisLines(Records));
    QStringList heard;
    LoadListeners::Handle self;
    LoadListeners::Handle added;
    self = module.onFoodTableRead([&] {
        heard << QStringLiteral("self");
        self.reset();
        added = module.onFoodTableRead([&] { heard << QStringLiteral("added"); });
    });
    module.readFoodTable();
    module.readFoodTable();
    EXPECT_EQ(heard, (QStringList{QStringLiteral("self"), QStringLiteral("added")}));
}

}
