#include "screens/startup/SystemEnvironment.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(SystemEnvironment, ProgramFolderIsTheExecutablesFolderWithoutTrailingSeparator)
{
    const SystemEnvironment environment;
    const QString folder = environment.programFolder();
    EXPECT_EQ(folder, QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
    EXPECT_FALSE(folder.endsWith(u'/'));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(SystemEnvironment, CurrentDateIsTodaysFromTheClock)
{
    const SystemEnvironment environment;
    const QDate before = QDate::currentDate();
    const QDate date = environment.currentDate();
    EXPECT_TRUE(date == before || date == before.addDays(1));
}

}  // namespace
