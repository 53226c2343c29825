#include "CoreTestSupport.h"

#include "FileSizeLimit.h"
#include "RunUnprivileged.h"

#include <QDir>
#include <QFile>

namespace {

class MealLog : public ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        loadFoodTable({QStringLiteral("あ,①～,12.5,-1.5,"), QStringLiteral("魚介料理,さば,1,2,3")});
    }

    void writeMealLog(const QByteArray &bytes) const
    {
        QFile file(mealLogPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Lines that an earlier run left; they must survive every failure.
    const QByteArray earlierLines = QByteArray("2026/12/02,\x8B\x8D\x93\xFB,a, 1 , 2 , 3 \r\n");
};

TEST_F(MealLog, FirstLineCreatesTheFileInShiftJisWithCrLf)
{
    module.SelectDish(QStringLiteral("①"));
    EXPECT_EQ(mealLogBytes(), QByteArray("2026/12/03,\x82\xA0,\x87\x40\x81\x60, 12.5 ,-1.5 ,\r\n"));
}

TEST_F(MealLog, NewLinesGoAfterTheLinesOfEarlierRuns)
{
    writeMealLog(earlierLines);
    module.SelectDish(QStringLiteral("さば"));
    module.SelectDish(QStringLiteral("さば"));
    const QByteArray line = shiftJis(QStringLiteral("2026/12/03,魚介料理,さば, 1 , 2 , 3 \r\n"));
    EXPECT_EQ(mealLogBytes(), earlierLines + line + line);
}

TEST_F(MealLog, AppendMealLogWritesTheRowAtTheCursor)
{
    // After a load the cursor rests on the first empty slot.
    module.AppendMealLog();
    EXPECT_EQ(mealLogBytes(), QByteArray("2026/12/03,,,,,\r\n"));
}

TEST_F(MealLog, CursorOutsideTheTableIsTheSubscriptFailureAndWritesNothing)
{
    loadFoodTable(numberedRecords(1, 900));
    module.SelectDish(QStringLiteral("none"));
    ASSERT_EQ(module.FoodCursor(), 902);
    const auto failure = failureOf([&] { module.AppendMealLog(); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 9);
    EXPECT_FALSE(QFile::exists(mealLogPath()));
}

TEST_F(MealLog, CharacterWithoutShiftJisCodeWritesNothingAndFails)
{
    writeMealLog(earlierLines);
    writeFoodTable(QByteArray("\xEF\xBB\xBF") + QStringLiteral("洋食,クレープ・シュゼット😀,30,0.2,350\r\n").toUtf8());
    module.LoadFoodTable();
    const auto failure = failureOf([&] { module.SelectDish(QStringLiteral("クレープ")); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 75);
    EXPECT_TRUE(failure->detail().contains(QStringLiteral("U+1F600"))) << failure->detail().toStdString();
    EXPECT_EQ(mealLogBytes(), earlierLines);
}

// A Shift-JIS food table with a damaged byte in a name: the name holds
// U+FFFD there, and its line is refused rather than written with a byte the
// table never had.
TEST_F(MealLog, NameWithBytesThatAreNotShiftJisWritesNothingAndFails)
{
    writeMealLog(earlierLines);
    writeFoodTable(QByteArray("\x97\x6D\x90\x48,\x82\xB3\x82\xCE\xA0,1,2,3\r\n"));
    module.LoadFoodTable();
    const auto failure = failureOf([&] { module.SelectDish(QStringLiteral("さば")); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 75);
    EXPECT_TRUE(failure->detail().contains(QStringLiteral("U+FFFD"))) << failure->detail().toStdString();
    EXPECT_EQ(mealLogBytes(), earlierLines);
}

TEST_F(MealLog, FolderInThePlaceOfTheFileIsPathFileAccessError)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("syokujikiroku.csv")));
    const auto failure = failureOf([&] { module.SelectDish(QStringLiteral("さば")); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 75);
    EXPECT_EQ(failure->detail(), QDir::toNativeSeparators(mealLogPath()));
}

TEST_F(MealLog, ReadOnlyFileIsPermissionDeniedAndKeepsItsLines)
{
    writeMealLog(earlierLines);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                             | QFile::ExeOther);
    QFile::setPermissions(mealLogPath(), QFile::ReadOwner | QFile::ReadOther);
    const auto number = runUnprivileged([&] {
        const auto failure = failureOf([&] { module.SelectDish(QStringLiteral("さば")); });
        return failure ? failure->number() : 0;
    });
    if (!number)
        GTEST_SKIP() << "no unprivileged process to be had";
    EXPECT_EQ(*number, 70);
    EXPECT_EQ(mealLogBytes(), earlierLines);
}

TEST_F(MealLog, FullDiskLeavesNoPartOfTheLine)
{
    writeMealLog(earlierLines);
    // Room for a few bytes of the line, not all of it.
    const FileSizeLimit limit(rlim_t(earlierLines.size() + 10));
    ASSERT_TRUE(limit.isActive());
    const auto failure = failureOf([&] { module.SelectDish(QStringLiteral("さば")); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 61);
    EXPECT_EQ(mealLogBytes(), earlierLines);
}

TEST_F(MealLog, DeviceWithNoSpaceIsDiskFull)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), mealLogPath()));
    const auto failure = failureOf([&] { module.SelectDish(QStringLiteral("さば")); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 61);
}

} // namespace
