#include "system/FileReading.h"

#include "tests/support/RunUnprivileged.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class ReadWholeFile : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path() const { return folder.filePath(QStringLiteral("syokutou.csv")); }

    QTemporaryDir folder;
};

TEST_F(ReadWholeFile, ReturnsTheBytesUnchanged)
{
    const QByteArray bytes("\x82\xA0,1\r\n\r\x00z", 9);
    writeFile(path(), bytes);
    const FileIo::ReadOutcome outcome = FileIo::readWholeFile(path());
    EXPECT_EQ(outcome.error, FileError::None);
    EXPECT_EQ(outcome.bytes, bytes);
}

TEST_F(ReadWholeFile, TellsMissingFileFolderAndRefusal)
{
    EXPECT_EQ(FileIo::readWholeFile(path()).error, FileError::NotFound);
    EXPECT_EQ(FileIo::readWholeFile(folder.filePath(QStringLiteral("no/such.csv"))).error, FileError::NotFound);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("syokutou.csv")));
    EXPECT_EQ(FileIo::readWholeFile(path()).error, FileError::AccessError);
}

TEST_F(ReadWholeFile, UnreadableFileIsPermissionDenied)
{
    writeFile(path(), "a");
    openFolderToOthers(folder.path());
    QFile::setPermissions(path(), QFile::WriteOwner);
    const auto error = runUnprivileged([&] { return int(FileIo::readWholeFile(path()).error); });
    if (!error)
        GTEST_SKIP() << "no unprivileged process to be had";
    EXPECT_EQ(FileError(*error), FileError::PermissionDenied);
}

}  // namespace

namespace {

class ReadFrom : public ReadWholeFile
{
};

struct OffsetRow {
    qint64 offset;
    const char *bytes;
};

TEST_F(ReadFrom, GivesTheBytesFromTheOffsetAndTheWholeSize)
{
    writeFile(path(), "2026/12/03,a\r\n2026/12/04,b\r\n");
    for (const OffsetRow &row : {OffsetRow{0, "2026/12/03,a\r\n2026/12/04,b\r\n"}, OffsetRow{14, "2026/12/04,b\r\n"},
                                 OffsetRow{27, "\n"}, OffsetRow{28, ""}, OffsetRow{40, ""}}) {
        const FileIo::TailOutcome outcome = FileIo::readFrom(path(), row.offset);
        EXPECT_EQ(outcome.error, FileError::None);
        EXPECT_EQ(outcome.bytes, QByteArray(row.bytes)) << row.offset;
        EXPECT_EQ(outcome.fileSize, 28) << row.offset;
    }
}

TEST_F(ReadFrom, IdentityStaysThroughAppendsAndChangesWithARename)
{
    writeFile(path(), "a\r\n");
    const FileIo::FileIdentity first = FileIo::readFrom(path(), 0).identity;
    EXPECT_NE(first, FileIo::FileIdentity());
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("b\r\n");
    }
    const FileIo::TailOutcome appended = FileIo::readFrom(path(), 3);
    EXPECT_EQ(appended.identity, first);
    EXPECT_EQ(appended.bytes, QByteArray("b\r\n"));

    const QString other = folder.filePath(QStringLiteral("other.csv"));
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a\r\nb\r\n");
    }
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path()).constData()), 0);
    EXPECT_NE(FileIo::readFrom(path(), 0).identity, first);
}

TEST_F(ReadFrom, TellsMissingFileAndFolder)
{
    EXPECT_EQ(FileIo::readFrom(path(), 0).error, FileError::NotFound);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("syokutou.csv")));
    EXPECT_EQ(FileIo::readFrom(path(), 0).error, FileError::AccessError);
}

}  // namespace
