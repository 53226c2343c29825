#include <QCoreApplication>

#include <gtest/gtest.h>

// The program folder comes from the application object, so one exists.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
