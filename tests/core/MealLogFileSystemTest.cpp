#include "tests/core/CoreTestSupport.h"

#include "tests/support/LockHolder.h"
#include "core/MealLogFollower.h"
#include "core/MealLogRemoval.h"
#include "tests/support/SmallFileSystem.h"

#include <QDir>
#include <QFile>

// The meal log where the file system fails it: full, read-only, held by
// another program, a folder in its place. A pick ends in its numbered
// failure, a removal in a failure with a message; in every case no byte of
// the log changes and nothing is left beside it.

namespace {

using Result = MealLogRemoval::Outcome::Result;

const QLocale Japanese(QLocale::Japanese, QLocale::Japan);

// Lines of earlier runs that end a few bytes before the end of a 4 KiB
// page, so that a new line needs a page of its own and a full disk takes
// only its first bytes.
QByteArray earlierLinesEndingNearAPage()
{
    QByteArray lines;
    const QByteArray line = shiftJis(QStringLiteral("2026/12/02,魚介料理,さば, 1 , 2 , 3 \r\n"));
    while (lines.size() + 2 * line.size() < 4096 - 10)
        lines += line;
    const QByteArray head = shiftJis(QStringLiteral("2026/12/02,魚介料理,"));
    const QByteArray tail = QByteArray(", 1 , 2 , 3 \r\n");
    lines += head + QByteArray(4096 - 10 - lines.size() - head.size() - tail.size(), 'x') + tail;
    return lines;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

struct FileSystemRow {
    const char *name;
    SmallFileSystem::State state;
    int pickFailure;
    const char *removalReason;
};

void PrintTo(const FileSystemRow &row, std::ostream *os)
{
    *os << row.name;
}

class MealLogOnFailingFileSystem : public TallyTest, public ::testing::WithParamInterface<FileSystemRow>
{
protected:
    // Results the child reports besides a failure number.
    static constexpr int NoFailure = 0;
    static constexpr int LogChanged = 1;
    static constexpr int OtherFilesChanged = 2;
    static constexpr int WrongOutcome = 3;

    void SetUp() override
    {
        TallyTest::SetUp();
        loadFoodTable({QStringLiteral("魚介料理,さば,1,2,3")});
        // The food table stays behind the file system mounted over the folder.
        ASSERT_TRUE(QFile::remove(folder.foodTablePath()));
    }

    std::optional<int> onFileSystem(const std::function<int()> &work)
    {
        return SmallFileSystem::run(
            folder.path(), GetParam().state, [&] { return tryWriteFile(folder.mealLogPath(), earlier); }, work);
    }

    const QByteArray earlier = earlierLinesEndingNearAPage();
};

TEST_P(MealLogOnFailingFileSystem, PickFailsWithItsNumberAndTheLogKeepsEveryByte)
{
    const auto result = onFileSystem([&] {
        const QStringList before = filesIn(folder.path());
        const auto failure = failureOf([&] { tally.SelectDish(QStringLiteral("さば")); });
        if (!failure)
            return NoFailure;
        if (fileBytesOrMissing(folder.mealLogPath()) != earlier)
            return LogChanged;
        if (filesIn(folder.path()) != before)
            return OtherFilesChanged;
        return failure->number();
    });
    if (!result)
        GTEST_SKIP() << "no small file system can be mounted here (no mount namespace or no right to mount)";
    EXPECT_EQ(*result, GetParam().pickFailure);
}

TEST_P(MealLogOnFailingFileSystem, RemovalFailsWithAMessageAndTheLogKeepsEveryByte)
{
    const auto result = onFileSystem([&] {
        const QStringList before = filesIn(folder.path());
        MealLogFollower follower(folder.mealLogPath(), Japanese);
        follower.reload();
        if (follower.diary().entries().isEmpty())
            return WrongOutcome;
        const MealLogRemoval::Outcome outcome = MealLogRemoval::removeEntry(
            folder.mealLogPath(), follower.diary().entries().front(), follower.diary().content());
        if (outcome.result != Result::Failed || !outcome.message.contains(QString::fromUtf8(GetParam().removalReason)))
            return WrongOutcome;
        if (fileBytesOrMissing(folder.mealLogPath()) != earlier)
            return LogChanged;
        if (filesIn(folder.path()) != before)
            return OtherFilesChanged;
        return NoFailure;
    });
    if (!result)
        GTEST_SKIP() << "no small file system can be mounted here (no mount namespace or no right to mount)";
    EXPECT_EQ(*result, NoFailure);
}

INSTANTIATE_TEST_SUITE_P(
    States, MealLogOnFailingFileSystem,
    ::testing::Values(FileSystemRow{"Full", SmallFileSystem::State::Full, 61, "ディスクの空きが足りません"},
                      FileSystemRow{"ReadOnly", SmallFileSystem::State::ReadOnly, 70, "書き込みが許可されていない"}),
    [](const auto &info) { return std::string(info.param.name); });

class MealLogHeldOrDisplaced : public TallyTest
{
protected:
    void SetUp() override
    {
        TallyTest::SetUp();
        loadFoodTable({QStringLiteral("魚介料理,さば,1,2,3")});
        ASSERT_TRUE(tryWriteFile(folder.mealLogPath(), earlier));
        follower.reload();
        ASSERT_EQ(follower.diary().entries().size(), 1);
    }

    MealLogRemoval::Outcome removeFirst()
    {
        return MealLogRemoval::removeEntry(folder.mealLogPath(), follower.diary().entries().front(),
                                           follower.diary().content());
    }

    const QByteArray earlier = shiftJis(QStringLiteral("2026/12/02,魚介料理,さば, 1 , 2 , 3 \r\n"));
    MealLogFollower follower{folder.mealLogPath(), Japanese};
};

// Another program keeps the log locked past the wait: the pick fails as
// for a file another program holds, and writes nothing.
TEST_F(MealLogHeldOrDisplaced, PickWhileAnotherProgramKeepsTheLockFailsWith70)
{
    LockHolder holder(folder.mealLogPath());
    ASSERT_TRUE(holder.isHolding());
    const auto failure = failureOf([&] { tally.SelectDish(QStringLiteral("さば")); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), 70);
    holder.letGo();
    EXPECT_EQ(fileBytesOrMissing(folder.mealLogPath()), earlier);
}

TEST_F(MealLogHeldOrDisplaced, RemovalWhileAnotherProgramKeepsTheLockFails)
{
    LockHolder holder(folder.mealLogPath());
    ASSERT_TRUE(holder.isHolding());
    const MealLogRemoval::Outcome outcome = removeFirst();
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("ほかのプログラムが使用中"))) << outcome.message.toStdString();
    holder.letGo();
    EXPECT_EQ(fileBytesOrMissing(folder.mealLogPath()), earlier);
    EXPECT_EQ(filesIn(folder.path()),
              (QStringList{QStringLiteral("syokujikiroku.csv"), QStringLiteral("syokutou.csv")}));
}

// The log read, then a folder put in its place: the removal fails and
// leaves the folder and everything else alone.
TEST_F(MealLogHeldOrDisplaced, RemovalWithAFolderInTheLogsPlaceFails)
{
    ASSERT_TRUE(QFile::rename(folder.mealLogPath(), QDir(folder.path()).filePath(QStringLiteral("moved.csv"))));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("syokujikiroku.csv")));
    const MealLogRemoval::Outcome outcome = removeFirst();
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("同じ名前のフォルダがある"))) << outcome.message.toStdString();
    EXPECT_TRUE(QFileInfo(folder.mealLogPath()).isDir());
    EXPECT_TRUE(QDir(folder.mealLogPath()).isEmpty());
    EXPECT_EQ(filesIn(folder.path()),
              (QStringList{QStringLiteral("moved.csv"), QStringLiteral("syokujikiroku.csv"),
                           QStringLiteral("syokutou.csv")}));
}

}  // namespace
