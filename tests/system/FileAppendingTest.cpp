#include "system/FileAppending.h"
#include "system/FileReplacing.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/KilledAppend.h"
#include "tests/support/LockHolder.h"
#include "tests/support/RunUnprivileged.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class AppendWhole : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path() const { return folder.filePath(QStringLiteral("syokujikiroku.csv")); }

    QTemporaryDir folder;
    const QByteArray earlier = QByteArray("2026/12/02,a,b, 1 , 2 , 3 \r\n");
    const QByteArray line = QByteArray("2026/12/03,c,d, 4 , 5 , 6 \r\n");
};

TEST_F(AppendWhole, CreatesTheFileThenAddsAtItsEnd)
{
    EXPECT_EQ(FileIo::appendWhole(path(), earlier), FileError::None);
    EXPECT_EQ(FileIo::appendWhole(path(), line), FileError::None);
    EXPECT_EQ(fileBytes(path()), earlier + line);
}

TEST_F(AppendWhole, MissingFolderIsNotFound)
{
    EXPECT_EQ(FileIo::appendWhole(folder.filePath(QStringLiteral("gone/log.csv")), line), FileError::NotFound);
}

TEST_F(AppendWhole, FolderInThePlaceOfTheFileIsAccessError)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("syokujikiroku.csv")));
    EXPECT_EQ(FileIo::appendWhole(path(), line), FileError::AccessError);
}

TEST_F(AppendWhole, ReadOnlyFileIsPermissionDeniedAndUntouched)
{
    writeFile(path(), earlier);
    openFolderToOthers(folder.path());
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadOther);
    const auto error = runUnprivileged([&] { return int(FileIo::appendWhole(path(), line)); });
    if (!error)
        GTEST_SKIP() << "no unprivileged process to be had";
    EXPECT_EQ(FileError(*error), FileError::PermissionDenied);
    EXPECT_EQ(fileBytes(path()), earlier);
}

TEST_F(AppendWhole, ShortWriteIsCutBackAndReportedAsDiskFull)
{
    writeFile(path(), earlier);
    {
        const FileSizeLimit limit(rlim_t(earlier.size() + 5));
        ASSERT_TRUE(limit.isActive());
        EXPECT_EQ(FileIo::appendWhole(path(), line), FileError::DiskFull);
    }
    EXPECT_EQ(fileBytes(path()), earlier);
}

TEST_F(AppendWhole, LineThatJustFitsIsWritten)
{
    writeFile(path(), earlier);
    const FileSizeLimit limit(rlim_t(earlier.size() + line.size()));
    ASSERT_TRUE(limit.isActive());
    EXPECT_EQ(FileIo::appendWhole(path(), line), FileError::None);
    EXPECT_EQ(fileBytes(path()), earlier + line);
}

TEST_F(AppendWhole, DeviceWithNoSpaceIsDiskFull)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    EXPECT_EQ(FileIo::appendWhole(QStringLiteral("/dev/full"), line), FileError::DiskFull);
}

// Several processes append long lines at once; every line must come out
// whole, never mixed with another.
TEST_F(AppendWhole, ProcessesAppendingAtOnceNeverInterleave)
{
    constexpr int Writers = 4;
    constexpr int LinesEach = 40;
    std::vector<pid_t> children;
    for (int writer = 0; writer < Writers; ++writer) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const QByteArray own = QByteArray(3000 + writer * 1500, char('a' + writer)) + "\r\n";
            int failures = 0;
            for (int i = 0; i < LinesEach; ++i)
                failures += FileIo::appendWhole(path(), own) != FileError::None;
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    QList<QByteArray> lines = fileBytes(path()).split('\n');
    ASSERT_EQ(lines.takeLast(), QByteArray());
    ASSERT_EQ(lines.size(), Writers * LinesEach);
    std::vector<int> perWriter(Writers, 0);
    for (const QByteArray &written : lines) {
        const int writer = written.front() - 'a';
        ASSERT_TRUE(writer >= 0 && writer < Writers);
        EXPECT_EQ(written, QByteArray(3000 + writer * 1500, char('a' + writer)) + '\r');
        ++perWriter[size_t(writer)];
    }
    EXPECT_EQ(perWriter, std::vector<int>(Writers, LinesEach));
}

// A file renamed over the log while an append waits for the lock (as a
// removal does): the line goes into the file the path names by then, not
// into the old one.
TEST_F(AppendWhole, AppendWaitingForTheLockGoesToTheFileThatReplacedTheLog)
{
    writeFile(path(), earlier);
    const int held = ::open(QFile::encodeName(path()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::atomic<bool> done = false;
    std::atomic<FileError> error = FileError::AccessError;
    std::thread appending([&] {
        error = FileIo::appendWhole(path(), line);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(done);

    const QString replacement = folder.filePath(QStringLiteral("replacement.csv"));
    {
        QFile file(replacement);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("new\r\n");
    }
    ASSERT_EQ(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(path()).constData()), 0);
    ::close(held);
    appending.join();
    EXPECT_EQ(error, FileError::None);
    EXPECT_EQ(fileBytes(path()), QByteArray("new\r\n") + line);
}

// Bytes long enough that their write can be caught half done.
QByteArray longLine()
{
    return QByteArray(64 << 20, 'x') + "\r\n";
}

class KilledAppend : public AppendWhole
{
protected:
    void SetUp() override
    {
        AppendWhole::SetUp();
        if (!keepsUserAttributes(folder.path()))
            GTEST_SKIP() << "files here keep no extended attributes, so an append notes nothing to cut back";
    }

    // The append of a long line killed halfway, as a program can be.
    void killHalfway()
    {
        bool caught = false;
        for (int attempt = 0; attempt < 5 && !caught; ++attempt)
            caught = killAppendHalfway(path(), longLine());
        ASSERT_TRUE(caught) << "the write was never caught half done";
    }
};

TEST_F(KilledAppend, NextAppendCutsOffWhatItLeft)
{
    writeFile(path(), earlier);
    killHalfway();
    ASSERT_GT(fileBytes(path()).size(), earlier.size());
    EXPECT_EQ(FileIo::appendWhole(path(), line), FileError::None);
    EXPECT_EQ(fileBytes(path()), earlier + line);
}

TEST_F(KilledAppend, ReplacementCutsOffWhatItLeftBeforeReading)
{
    writeFile(path(), earlier);
    killHalfway();
    QByteArray seen;
    const auto outcome = FileIo::replaceWhole(path(), path() + QStringLiteral(".bak"), [&](const QByteArray &current) {
        seen = current;
        return std::optional<QByteArray>(current + line);
    });
    EXPECT_EQ(outcome.result, FileIo::ReplacementOutcome::Result::Replaced);
    EXPECT_EQ(seen, earlier);
    EXPECT_EQ(fileBytes(path()), earlier + line);
}

// After the kill another program wrote the file in place: what it wrote
// is not the killed append's, and stays.
TEST_F(KilledAppend, BytesAnotherProgramWroteSinceStay)
{
    writeFile(path(), earlier);
    killHalfway();
    const QByteArray edited = earlier + "2026/12/02,e,f, 7 , 8 , 9 \r\n";
    writeFile(path(), edited);
    EXPECT_EQ(FileIo::appendWhole(path(), line), FileError::None);
    EXPECT_EQ(fileBytes(path()), edited + line);
}

// A last line without its end that no append of this program left (a
// hand edit) is not the program's to cut: the line goes after it, as ever.
TEST_F(AppendWhole, UnfinishedLineOfAnotherProgramStays)
{
    writeFile(path(), earlier + "2026/12/02,g,h");
    EXPECT_EQ(FileIo::appendWhole(path(), line), FileError::None);
    EXPECT_EQ(fileBytes(path()), earlier + "2026/12/02,g,h" + line);
}

// Another program holding the lock past the wait makes the append fail as
// for a file held by another program, and writes nothing.
TEST_F(AppendWhole, LockHeldByAnotherProgramPastTheWaitIsPermissionDenied)
{
    writeFile(path(), earlier);
    LockHolder holder(path());
    ASSERT_TRUE(holder.isHolding());
    EXPECT_EQ(FileIo::appendWhole(path(), line, std::chrono::milliseconds(100)), FileError::PermissionDenied);
    holder.letGo();
    EXPECT_EQ(fileBytes(path()), earlier);
    EXPECT_EQ(FileIo::appendWhole(path(), line), FileError::None);
    EXPECT_EQ(fileBytes(path()), earlier + line);
}

// A program that lets go while the append waits: the line goes in after it.
TEST_F(AppendWhole, LockLetGoDuringTheWaitIsTaken)
{
    writeFile(path(), earlier);
    LockHolder holder(path());
    ASSERT_TRUE(holder.isHolding());
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        holder.letGo();
    });
    EXPECT_EQ(FileIo::appendWhole(path(), line, std::chrono::hours(1)), FileError::None);
    letGo.join();
    EXPECT_EQ(fileBytes(path()), earlier + line);
}

}  // namespace
