#include "FileReading.h"

#include "RunUnprivileged.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
