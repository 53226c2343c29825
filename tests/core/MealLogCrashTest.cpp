#include "core/Failure.h"
#include "core/MealLogFile.h"
#include "core/MealLogFollower.h"
#include "core/MealLogRemoval.h"
#include "core/ProgramFiles.h"
#include "core/TextCodec.h"
#include "tests/support/KilledAppend.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The line numbered sequence: its number, then a Japanese text whose length
// varies with the number, so that lines end at every place in a page of
// the file and some of them straddle two pages.
QString numberedLine(int sequence)
{
    return QStringLiteral("2026/12/03,試験,行%1,").arg(sequence) + QString(sequence % 97 * 7, QChar(u'塩')) +
        QStringLiteral(", 1.5 , 0.2 , 300 ");
}

std::optional<int> sequenceOf(const QString &line)
{
    const QString prefix = QStringLiteral("2026/12/03,試験,行");
    if (!line.startsWith(prefix))
        return std::nullopt;
    const qsizetype comma = line.indexOf(u',', prefix.size());
    bool isNumber = false;
    const int sequence = line.sliced(prefix.size(), comma - prefix.size()).toInt(&isNumber);
    return isNumber ? std::optional(sequence) : std::nullopt;
}

// Appends numbered lines from first on, and after each append returns
// writes its number to the pipe: a number in the pipe is a line the
// program took as written.
[[noreturn]] void appendForever(const QString &path, int first, int reportTo)
{
    for (int sequence = first;; ++sequence) {
        try {
            MealLogFile::appendLine(path, numberedLine(sequence));
        } catch (const Failure &) {
            ::_exit(1);
        }
        if (::write(reportTo, &sequence, sizeof sequence) != sizeof sequence)
            ::_exit(2);
    }
}

struct Round {
    std::vector<int> reported;
    bool killed = false;
};

// One run of the program killed at a random moment: after delay, the child
// doing work gets SIGKILL wherever it is (opening, locking, writing,
// flushing, renaming). work writes a number to the pipe it is given for
// each step that it finished.
Round killedRun(const std::function<void(int reportTo)> &work, std::chrono::microseconds delay)
{
    Round round;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return round;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        work(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    if (child > 0) {
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        round.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        int sequence = 0;
        while (::read(fds[0], &sequence, sizeof sequence) == sizeof sequence)
            round.reported.push_back(sequence);
    }
    ::close(fds[0]);
    return round;
}

// The folders to try: the temporary folder, and a memory file system where
// there is one, since a write there takes a larger share of each append and
// more of the kills land inside it.
std::vector<QString> folderBases()
{
    std::vector<QString> bases{QDir::tempPath()};
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        bases.push_back(QStringLiteral("/dev/shm"));
    return bases;
}

class MealLogKilled : public ::testing::TestWithParam<QString>
{
};

// Killed at any moment of an append, a run leaves a log that the next run
// finds whole: every line complete, every line a run was told was written
// still there, and the next run's line after them.
TEST_P(MealLogKilled, LeavesOnlyWholeLinesAndKeepsEveryReportedOne)
{
    QTemporaryDir folder(GetParam() + QStringLiteral("/food-tally-crash-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("syokujikiroku.csv"));

    const auto seed = std::random_device()();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);

    constexpr int MaxRounds = 300;
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    std::set<int> reported;
    int rounds = 0;
    for (; rounds < MaxRounds && Clock::now() < deadline; ++rounds) {
        const Round round = killedRun([&](int reportTo) { appendForever(path, rounds * 100000, reportTo); },
                                      std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_TRUE(round.killed) << "round " << rounds << ": the child ended by itself";
        reported.insert(round.reported.begin(), round.reported.end());
    }
    ASSERT_GT(rounds, 0);
    EXPECT_FALSE(reported.empty()) << "no append returned before its kill in " << rounds << " rounds";

    // The next run of the program.
    constexpr int Last = -1;
    MealLogFile::appendLine(path, numberedLine(Last));

    const QByteArray bytes = fileBytes(path);
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    std::set<int> present;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = TextCodec::decodeShiftJis(lines[i]);
        const auto sequence = sequenceOf(line);
        // A line cut short is glued to the next one, or stands alone without its end.
        const bool whole = sequence && line == numberedLine(*sequence) + u'\r';
        ASSERT_TRUE(whole) << "line " << i + 1 << " of " << lines.size() << " is not whole (" << line.size()
                           << " characters): " << line.left(40).toStdString() << "…" << line.right(40).toStdString();
        present.insert(*sequence);
    }
    for (const int sequence : reported)
        EXPECT_TRUE(present.count(sequence)) << "line " << sequence << " was reported written and is gone";
    EXPECT_EQ(sequenceOf(TextCodec::decodeShiftJis(lines.last())), Last);
}

INSTANTIATE_TEST_SUITE_P(Folders, MealLogKilled, ::testing::ValuesIn(folderBases()), [](const auto &info) {
    return info.param == QDir::tempPath() ? "TemporaryFolder" : "Memory";
});

// The log as a list of its lines' numbers, and the removal the child makes
// again and again: the middle line of whatever the log holds.
using LogState = std::vector<int>;

LogState afterRemoval(LogState state)
{
    state.erase(state.begin() + qsizetype(state.size() / 2));
    return state;
}

QByteArray bytesOf(const LogState &state)
{
    QByteArray bytes;
    for (const int sequence : state)
        bytes += TextCodec::encodeShiftJis(numberedLine(sequence) + QStringLiteral("\r\n")).value_or("?");
    return bytes;
}

// Takes out the middle line of the log, read afresh each time, until one
// line is left; reports each removal done.
[[noreturn]] void removeForever(const QString &path, int reportTo)
{
    MealLogFollower follower(path, QLocale(QLocale::Japanese, QLocale::Japan));
    for (;;) {
        follower.reload();
        const QList<DiaryEntry> &entries = follower.diary().entries();
        if (entries.size() <= 1)
            ::pause();
        const MealLogRemoval::Outcome outcome =
            MealLogRemoval::removeEntry(path, entries[entries.size() / 2], follower.diary().content());
        if (outcome.result != MealLogRemoval::Outcome::Result::Removed)
            ::_exit(3);
        const int done = 1;
        if (::write(reportTo, &done, sizeof done) != sizeof done)
            ::_exit(2);
    }
}

class MealLogRemovalKilled : public ::testing::TestWithParam<QString>
{
};

// Killed at any moment of a removal, a run leaves the log as it was before
// that removal or as it is after it, never a mix and never missing; the
// backup likewise holds the log before the latest removal that got so far,
// or what it held before.
TEST_P(MealLogRemovalKilled, LeavesTheOldLogOrTheNewAndTheirBackup)
{
    QTemporaryDir folder(GetParam() + QStringLiteral("/food-tally-crash-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("syokujikiroku.csv"));
    const QString backupPath = ProgramFiles::backupOf(path);

    LogState full;
    for (int sequence = 1; sequence <= 40; ++sequence)
        full.push_back(sequence);
    const auto writeLog = [&](const LogState &state) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytesOf(state)) > 0;
    };
    LogState log = full;
    std::optional<LogState> backup;  // what the backup holds, once there is one
    ASSERT_TRUE(writeLog(log));

    // Kills land anywhere in the first three removals of a run, however
    // fast this disk is: one removal, on a copy, shows how long one takes.
    const QString copy = folder.filePath(QStringLiteral("copy.csv"));
    ASSERT_TRUE(QFile::copy(path, copy));
    const auto started = Clock::now();
    MealLogFollower follower(copy, QLocale(QLocale::Japanese, QLocale::Japan));
    follower.reload();
    MealLogRemoval::removeEntry(copy, follower.diary().entries().front(), follower.diary().content());
    const auto oneRemoval = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    QFile::remove(copy);
    QFile::remove(ProgramFiles::backupOf(copy));

    const auto seed = std::random_device()();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<qint64> delayMicroseconds(0, 3 * oneRemoval.count() + 500);

    constexpr int MaxRounds = 200;
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    int rounds = 0;
    int removals = 0;
    for (; rounds < MaxRounds && Clock::now() < deadline; ++rounds) {
        const Round round = killedRun([&](int reportTo) { removeForever(path, reportTo); },
                                      std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_TRUE(round.killed) << "round " << rounds << ": the child ended by itself";
        removals += int(round.reported.size());

        // The states the log can be in: after the removals reported, or
        // after one more that finished without being reported.
        LogState reported = log;
        LogState beforeLastReported = log;
        for (size_t i = 0; i < round.reported.size(); ++i) {
            beforeLastReported = reported;
            reported = afterRemoval(reported);
        }
        const LogState oneMore = reported.size() > 1 ? afterRemoval(reported) : reported;
        const QByteArray now = fileBytes(path);
        ASSERT_TRUE(now == bytesOf(reported) || now == bytesOf(oneMore))
            << "round " << rounds << ": the log is neither the old one nor the new one (" << now.size() << " bytes)";
        log = now == bytesOf(reported) ? reported : oneMore;

        // The backup holds the log as it was before the latest removal that
        // got as far as putting it in place: the one under way at the kill,
        // else the last one reported, else one of an earlier round.
        std::vector<LogState> backups{reported};
        if (log == reported && !round.reported.empty())
            backups.push_back(beforeLastReported);
        if (log == reported && round.reported.empty() && backup)
            backups.push_back(*backup);
        if (!QFile::exists(backupPath)) {
            ASSERT_TRUE(!backup && round.reported.empty() && log == reported)
                << "round " << rounds << ": the backup is missing";
        } else {
            const QByteArray saved = fileBytes(backupPath);
            const auto match = std::find_if(backups.begin(), backups.end(),
                                            [&](const LogState &state) { return bytesOf(state) == saved; });
            ASSERT_NE(match, backups.end())
                << "round " << rounds << ": the backup is no log there has been (" << saved.size() << " bytes)";
            backup = *match;
        }

        if (log.size() < 4) {
            log = full;
            ASSERT_TRUE(writeLog(log));
        }
    }
    ASSERT_GT(rounds, 0);
    EXPECT_GT(removals, 0) << "no removal finished before its kill in " << rounds << " rounds";
}

INSTANTIATE_TEST_SUITE_P(Folders, MealLogRemovalKilled, ::testing::ValuesIn(folderBases()), [](const auto &info) {
    return info.param == QDir::tempPath() ? "TemporaryFolder" : "Memory";
});

// A pick killed halfway leaves part of its line until the log is next
// locked. The diary shows it as a partial line; a removal read from that
// finds the log changed (the part is gone), and the diary read again is
// whole and can remove.
TEST(MealLogAfterAKilledPick, RemovalFindsTheLogChangedThenWorksOnTheWholeLog)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    if (!keepsUserAttributes(folder.path()))
        GTEST_SKIP() << "files here keep no extended attributes, so an append notes nothing to cut back";
    const QString path = folder.filePath(QStringLiteral("syokujikiroku.csv"));
    const QByteArray earlier = bytesOf({1, 2});
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    bool caught = false;
    for (int attempt = 0; attempt < 5 && !caught; ++attempt)
        caught = killAppendHalfway(path, QByteArray(64 << 20, 'x') + "\r\n");
    ASSERT_TRUE(caught) << "the write was never caught half done";

    MealLogFollower follower(path, QLocale(QLocale::Japanese, QLocale::Japan));
    follower.reload();
    ASSERT_TRUE(follower.diary().hasPartialLine());
    ASSERT_EQ(follower.diary().entries().size(), 2);
    MealLogRemoval::Outcome outcome =
        MealLogRemoval::removeEntry(path, follower.diary().entries().front(), follower.diary().content());
    EXPECT_EQ(outcome.result, MealLogRemoval::Outcome::Result::LogChanged);
    EXPECT_EQ(fileBytes(path), earlier);

    follower.reload();
    EXPECT_FALSE(follower.diary().hasPartialLine());
    outcome = MealLogRemoval::removeEntry(path, follower.diary().entries().front(), follower.diary().content());
    EXPECT_EQ(outcome.result, MealLogRemoval::Outcome::Result::Removed);
    EXPECT_EQ(fileBytes(path), bytesOf({2}));
    EXPECT_EQ(fileBytes(ProgramFiles::backupOf(path)), earlier);
}

}  // namespace
