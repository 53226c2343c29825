#include "tests/core/CoreTestSupport.h"

#include "core/FileFailure.h"

#include <QDir>

namespace {

struct FileFailureRow {
    FileError error;
    int number;
};

class FileFailureNumber : public ::testing::TestWithParam<FileFailureRow>
{
};

TEST_P(FileFailureNumber, IsTheNumberForTheErrorNamingTheFile)
{
    const QString path = QStringLiteral("/opt/food-tally/syokujikiroku.csv");
    const auto failure = failureOf([&] { raiseFileFailure(GetParam().error, path); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), GetParam().number);
    EXPECT_EQ(failure->detail(), QDir::toNativeSeparators(path));
}

INSTANTIATE_TEST_SUITE_P(
    FileErrors, FileFailureNumber,
    ::testing::Values(FileFailureRow{FileError::NotFound, 53},          // also a missing folder on the path
                      FileFailureRow{FileError::PermissionDenied, 70},  // permissions, a read-only medium, a lock
                      FileFailureRow{FileError::DiskFull, 61},          // no space, a quota, a file-size limit
                      FileFailureRow{FileError::AccessError, 75}));     // anything else, a folder in the file's place

}  // namespace
