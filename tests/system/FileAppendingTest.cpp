#include "FileAppending.h"

#include "FileSizeLimit.h"
#include "RunUnprivileged.h"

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
    void write(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray contents() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void openFolderToOthers() const
    {
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                 | QFile::ReadOther | QFile::ExeOther);
    }

    QTemporaryDir folder;
    const QByteArray earlier = QByteArray("2026/12/02,a,b, 1 , 2 , 3 \r\n");
    const QByteArray line = QByteArray("2026/12/03,c,d, 4 , 5 , 6 \r\n");
};

TEST_F(AppendWhole, CreatesTheFileThenAddsAtItsEnd)
{
    EXPECT_EQ(FileIo::appendWhole(path(), earlier), FileError::None);
    EXPECT_EQ(FileIo::appendWhole(path(), line), FileError::None);
    EXPECT_EQ(contents(), earlier + line);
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
    write(earlier);
    openFolderToOthers();
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadOther);
    const auto error = runUnprivileged([&] { return int(FileIo::appendWhole(path(), line)); });
    if (!error)
        GTEST_SKIP() << "no unprivileged process to be had";
    EXPECT_EQ(FileError(*error), FileError::PermissionDenied);
    EXPECT_EQ(contents(), earlier);
}

TEST_F(AppendWhole, ReadOnlyFolderIsPermissionDeniedAndCreatesNothing)
{
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                             | QFile::ExeOther);
    const auto error = runUnprivileged([&] { return int(FileIo::appendWhole(path(), line)); });
    if (!error)
        GTEST_SKIP() << "no unprivileged process to be had";
    EXPECT_EQ(FileError(*error), FileError::PermissionDenied);
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(AppendWhole, ShortWriteIsCutBackAndReportedAsDiskFull)
{
    write(earlier);
    {
        const FileSizeLimit limit(rlim_t(earlier.size() + 5));
        ASSERT_TRUE(limit.isActive());
        EXPECT_EQ(FileIo::appendWhole(path(), line), FileError::DiskFull);
    }
    EXPECT_EQ(contents(), earlier);
}

TEST_F(AppendWhole, LineThatJustFitsIsWritten)
{
    write(earlier);
    const FileSizeLimit limit(rlim_t(earlier.size() + line.size()));
    ASSERT_TRUE(limit.isActive());
    EXPECT_EQ(FileIo::appendWhole(path(), line), FileError::None);
    EXPECT_EQ(contents(), earlier + line);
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

    QList<QByteArray> lines = contents().split('\n');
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
    write(earlier);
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
    EXPECT_EQ(contents(), QByteArray("new\r\n") + line);
}

} // namespace
