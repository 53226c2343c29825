#include "Failure.h"
#include "MealLogFile.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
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
    return QStringLiteral("2026/12/03,試験,行%1,").arg(sequence)
        + QString(sequence % 97 * 7, QChar(u'塩')) + QStringLiteral(", 1.5 , 0.2 , 300 ");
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
// gets SIGKILL wherever it is (opening, locking, writing, flushing).
Round killedRun(const QString &path, int first, std::chrono::microseconds delay)
{
    Round round;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return round;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        appendForever(path, first, fds[1]);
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

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
        const Round round = killedRun(path, rounds * 100000, std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_TRUE(round.killed) << "round " << rounds << ": the child ended by itself";
        reported.insert(round.reported.begin(), round.reported.end());
    }
    ASSERT_GT(rounds, 0);
    EXPECT_FALSE(reported.empty()) << "no append returned before its kill in " << rounds << " rounds";

    // The next run of the program.
    constexpr int Last = -1;
    MealLogFile::appendLine(path, numberedLine(Last));

    const QByteArray bytes = contentsOf(path);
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

INSTANTIATE_TEST_SUITE_P(Folders, MealLogKilled, ::testing::ValuesIn(folderBases()),
                         [](const auto &info) { return info.param == QDir::tempPath() ? "TemporaryFolder" : "Memory"; });

} // namespace
