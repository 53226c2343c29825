#include "tests/screens/ScreenFixture.h"

#include "screens/TotalsWindow.h"

#include <QListWidget>
#include <QTest>

namespace {

const QString Totals = QStringLiteral("Form4");

}

TEST_F(ScreenFixture, ClickBeforeAnyPickShowsEmptyTotals)
{
    windows().show(Totals);
    for (int press = 0; press < 3; ++press)
        click(Totals, QStringLiteral("Command1"));
    EXPECT_EQ(lines(QStringLiteral("List2")), QStringList(3, QString()));
    EXPECT_EQ(lines(QStringLiteral("List3")), QStringList(3, QStringLiteral("0")));
    EXPECT_EQ(lines(QStringLiteral("List4")), QStringList(3, QString()));
}

TEST_F(ScreenFixture, TotalsGrowWithPicksAndOutliveTheWindow)
{
    writeFoodTable({QStringLiteral("鶏の唐揚げ"), QStringLiteral("とんかつ")});
    windows().show(QStringLiteral("Form3"));
    click(Totals, QStringLiteral("Command1"));
    click(QStringLiteral("Form3"), QStringLiteral("Picture1"));
    click(QStringLiteral("Form3"), QStringLiteral("Picture5"));
    click(Totals, QStringLiteral("Command1"));
    EXPECT_EQ(lines(QStringLiteral("List1")).size(), 2);
    EXPECT_EQ(lines(QStringLiteral("List2")), (QStringList{QString(), QStringLiteral("2")}));
    EXPECT_EQ(lines(QStringLiteral("List3")), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(lines(QStringLiteral("List4")), (QStringList{QString(), QStringLiteral("200")}));

    // Closing Form4 drops its lines; the totals stay.
    closeWithCloseBox(Totals);
    EXPECT_FALSE(windows().exists(Totals));
    click(QStringLiteral("Form3"), QStringLiteral("Picture1"));
    ASSERT_TRUE(windows().exists(Totals)) << "a pick refers to Form4 and so creates it";
    EXPECT_FALSE(isVisible(Totals)) << "created hidden";
    click(QStringLiteral("Form3"), QStringLiteral("Command4"));
    EXPECT_TRUE(isVisible(Totals));
    EXPECT_EQ(lines(QStringLiteral("List1")).size(), 1);
    click(Totals, QStringLiteral("Command1"));
    EXPECT_EQ(lines(QStringLiteral("List2")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(lines(QStringLiteral("List4")), QStringList{QStringLiteral("300")});
    EXPECT_EQ(mealLogLineCount(), 3);
}

TEST_F(ScreenFixture, NewLinesDoNotScrollTheLists)
{
    windows().show(Totals);
    for (int press = 0; press < 5; ++press)
        click(Totals, QStringLiteral("Command1"));
    auto *list = totals()->findChild<QListWidget *>(QStringLiteral("List3"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->indexAt(QPoint(4, 4)).row(), 0) << "the first line stays in view";
}

TEST_F(ScreenFixture, MenuButtonOfTotalsWindowBringsBackTheMenu)
{
    writeFoodTable({QStringLiteral("さんまの塩焼き")});
    program().start();
    click(QStringLiteral("Form2"), QStringLiteral("Command2"));
    click(QStringLiteral("Form8"), QStringLiteral("Command4"));
    EXPECT_FALSE(isVisible(QStringLiteral("Form2")));
    click(Totals, QStringLiteral("Command2"));
    EXPECT_TRUE(isVisible(QStringLiteral("Form2")));
    EXPECT_TRUE(isVisible(Totals));

    // With the menu destroyed, the same button makes a fresh one.
    closeWithCloseBox(QStringLiteral("Form2"));
    click(Totals, QStringLiteral("Command2"));
    EXPECT_TRUE(isVisible(QStringLiteral("Form2")));
}
