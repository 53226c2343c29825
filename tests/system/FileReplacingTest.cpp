#include "system/FileReplacing.h"
#include "system/FileAppending.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class ReplaceWhole : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path() const { return folder.filePath(QStringLiteral("log.csv")); }
    QString backup() const { return folder.filePath(QStringLiteral("log.csv.bak")); }
    void write(const QString &at, const QByteArray &bytes) const
    {
        QFile file(at);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray contents(const QString &at)
    {
        QFile file(at);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir folder;
};

TEST_F(ReplaceWhole, GivesTheContentAndPutsTheNewInPlaceWithABackup)
{
    write(path(), "old\r\n");
    QByteArray seen;
    const FileIo::ReplacementOutcome outcome = FileIo::replaceWhole(path(), backup(), [&](const QByteArray &current) {
        seen = current;
        return std::optional<QByteArray>("new\r\n");
    });
    EXPECT_EQ(outcome.result, FileIo::ReplacementOutcome::Result::Replaced);
    EXPECT_EQ(seen, QByteArray("old\r\n"));
    EXPECT_EQ(contents(path()), QByteArray("new\r\n"));
    EXPECT_EQ(contents(backup()), QByteArray("old\r\n"));
    EXPECT_EQ(files(), (QStringList{QStringLiteral("log.csv"), QStringLiteral("log.csv.bak")}));
}

TEST_F(ReplaceWhole, DeclinedLeavesEverythingAlone)
{
    write(path(), "old\r\n");
    const FileIo::ReplacementOutcome outcome =
        FileIo::replaceWhole(path(), backup(), [](const QByteArray &) { return std::optional<QByteArray>(); });
    EXPECT_EQ(outcome.result, FileIo::ReplacementOutcome::Result::Declined);
    EXPECT_EQ(contents(path()), QByteArray("old\r\n"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("log.csv")});
}

TEST_F(ReplaceWhole, MissingFileIsNotFoundAndCreatesNothing)
{
    bool asked = false;
    const FileIo::ReplacementOutcome outcome = FileIo::replaceWhole(path(), backup(), [&](const QByteArray &) {
        asked = true;
        return std::optional<QByteArray>("new");
    });
    EXPECT_EQ(outcome.result, FileIo::ReplacementOutcome::Result::Failed);
    EXPECT_EQ(outcome.error, FileError::NotFound);
    EXPECT_EQ(outcome.step, FileIo::ReplacementStep::ReadFile);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(files().isEmpty());
}

// The replacement waits for a lock held on the file, as an append does.
TEST_F(ReplaceWhole, WaitsForTheAppendLock)
{
    write(path(), "old\r\n");
    const int held = ::open(QFile::encodeName(path()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::atomic<bool> done = false;
    std::thread replacing([&] {
        FileIo::replaceWhole(path(), backup(),
                             [](const QByteArray &current) { return std::optional<QByteArray>(current + "more\r\n"); });
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(done);
    EXPECT_EQ(contents(path()), QByteArray("old\r\n"));
    ::close(held);
    replacing.join();
    EXPECT_EQ(contents(path()), QByteArray("old\r\nmore\r\n"));
}

}  // namespace
