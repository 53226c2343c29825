#include "core/ProgramFiles.h"

#include <gtest/gtest.h>

namespace {

// The names are the ones the user finds in the folder and that earlier
// versions wrote: they are spelt out here rather than taken from the class.
TEST(ProgramFiles, EveryFileIsNamedInTheProgramFolder)
{
    const ProgramFiles files(QStringLiteral("/home/user/food-tally"));
    EXPECT_EQ(files.folder(), QStringLiteral("/home/user/food-tally"));
    EXPECT_EQ(files.foodTable(), QStringLiteral("/home/user/food-tally/syokutou.csv"));
    EXPECT_EQ(files.mealLog(), QStringLiteral("/home/user/food-tally/syokujikiroku.csv"));
    EXPECT_EQ(ProgramFiles::backupOf(files.mealLog()), QStringLiteral("/home/user/food-tally/syokujikiroku.csv.bak"));
    EXPECT_EQ(files.settings(), QStringLiteral("/home/user/food-tally/food-tally.ini"));
}

TEST(ProgramFiles, TheBackupOfAnyLogLiesBesideIt)
{
    EXPECT_EQ(ProgramFiles::backupOf(QStringLiteral("/tmp/x/log.csv")), QStringLiteral("/tmp/x/log.csv.bak"));
}

}  // namespace
