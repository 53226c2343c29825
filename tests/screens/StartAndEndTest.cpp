#include "tests/screens/ScreenFixture.h"

#include "screens/catalogue/DishCatalogue.h"
#include "screens/catalogue/PageCatalogue.h"

#include <QApplication>
#include <QTest>

TEST_F(ScreenFixture, StartShowsOnlyTheMenuAndReadsNothing)
{
    program().start();
    EXPECT_TRUE(isVisible(QStringLiteral("Form2")));
    EXPECT_FALSE(windows().exists(QStringLiteral("Form4")));
    for (const PageEntry &page : pageCatalogue())
        EXPECT_FALSE(windows().exists(QString::fromUtf8(page.window)));
    EXPECT_EQ(foodTableReads(), 0);
    EXPECT_EQ(program().tally().TotalSalt(), 0.0);
}

TEST_F(ScreenFixture, ClosingTheMenuAtStartEndsTheRun)
{
    program().start();
    EXPECT_EQ(closeAndRunUntilTheRunEnds(window(QStringLiteral("Form2"))), 0);
}

TEST_F(ScreenFixture, ClosingTheLastVisibleWindowEndsTheRunEvenWithHiddenOnes)
{
    writeFoodTable({QStringLiteral("さんまの塩焼き")});
    program().start();
    click(QStringLiteral("Form2"), QStringLiteral("Command2"));
    click(QStringLiteral("Form8"), QStringLiteral("Command4"));
    ASSERT_TRUE(windows().exists(QStringLiteral("Form8")));
    ASSERT_FALSE(isVisible(QStringLiteral("Form8")));
    EXPECT_EQ(closeAndRunUntilTheRunEnds(window(QStringLiteral("Form4"))), 0);
}

namespace {

struct EndCase {
    const char *window;
    const char *control;
};

class EndButtonTest : public ScreenFixture, public ::testing::WithParamInterface<EndCase>
{
};

}  // namespace

TEST_P(EndButtonTest, EndsAtOnceWithEveryWindowGone)
{
    writeFoodTable({QStringLiteral("さんまの塩焼き")});
    program().start();
    click(QStringLiteral("Form2"), QStringLiteral("Command1"));  // meat page, Form4
    windows().show(QStringLiteral("Form2"));
    click(QStringLiteral("Form2"), QStringLiteral("Command2"));  // menu hidden, Form8
    windows().show(QStringLiteral("Form2"));

    click(QString::fromUtf8(GetParam().window), QString::fromUtf8(GetParam().control));

    EXPECT_TRUE(ended());
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_TRUE(reports().empty());
    for (const char *name : {"Form2", "Form3", "Form4", "Form8"})
        EXPECT_FALSE(windows().exists(QString::fromUtf8(name))) << name;
}

INSTANTIATE_TEST_SUITE_P(BothEndButtons, EndButtonTest,
                         ::testing::Values(EndCase{"Form2", "Command7"}, EndCase{"Form4", "Command3"}),
                         [](const ::testing::TestParamInfo<EndCase> &info) {
                             return std::string(info.param.window) + "_" + info.param.control;
                         });

TEST_F(ScreenFixture, NothingRunsAfterEnd)
{
    writeFoodTable({QStringLiteral("鶏の唐揚げ")});
    windows().show(QStringLiteral("Form3"));
    QWidget *picture = window(QStringLiteral("Form3"))->findChild<QWidget *>(QStringLiteral("Picture1"));
    windows().end(0);
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_EQ(mealLogLineCount(), 0);
}
