/*
 * Checks the menu window's diary button: its place, caption and font, and where it stands in the
 * tab order. Clicking it must bring one diary window to the front and hide nothing else. Closing
 * the diary destroys it, and the next click makes a new one. Pressing the button starts the
 * diary's preparation step only while no diary is open. Windows are found by name through the
 * fixture, and input goes through simulated mouse and key events.
 */
#include "tests/screens/ScreenFixture.h"

#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "screens/WindowNames.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Object name of the menu window.
const QString Menu = QStringLiteral("Form2");

}

TEST_F(ScreenFixture, DiaryButtonStandsBelowTheDrinksButtonInTheMenusFont)
{
    program().start();
    QWidget *menu = window(Menu);
    auto *button = menu->findChild<QPushButton *>(QStringLiteral("Command9"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("食事記録"));
    // Position and size are given in twips and must match exactly once converted to pixels.
    EXPECT_EQ(button->geometry(), twipsToPixels(QRect(5760, 4560, 2175, 615)));
    auto *drinks = menu->findChild<QPushButton *>(QStringLiteral("Command6"));
    EXPECT_EQ(button->font(), drinks->font());
    // Qt's bottom() is the last pixel row inside, so a y above it means the two buttons share no
    // row.
    EXPECT_GT(button->y(), drinks->geometry().bottom());
    EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text())) << "caption cut off";
    // Only the menu's direct children are compared, so widgets nested inside them are not checked
    // for overlap.
    for (QWidget *other : menu->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != button) {
            EXPECT_FALSE(button->geometry().intersects(other->geometry())) << qPrintable(other->objectName());
        }
    }
}

TEST_F(ScreenFixture, DiaryButtonComesAfterCommand8InTabOrder)
{
    program().start();
    QWidget *menu = window(Menu);
    QWidget *command8 = menu->findChild<QWidget *>(QStringLiteral("Command8"));
    EXPECT_EQ(command8->nextInFocusChain()->objectName(), QStringLiteral("Command9"));
    // The first seven keep their order and Command1 still starts.
    EXPECT_EQ(menu->focusWidget()->objectName(), QStringLiteral("Command1"));
    EXPECT_EQ(menu->findChild<QWidget *>(QStringLiteral("Command7"))->nextInFocusChain()->objectName(),
              QStringLiteral("Command8"));
}

TEST_F(ScreenFixture, DiaryButtonShowsOneDiaryInFrontAndHidesNothing)
{
    writeFoodTable({QStringLiteral("鶏の唐揚げ")});
    program().start();
    click(Menu, QStringLiteral("Command1"));  // the meat page and Form4 come up too
    const QStringList visibleBefore{Menu, QStringLiteral("Form3"), QStringLiteral("Form4")};
    for (const QString &name : visibleBefore)
        ASSERT_TRUE(isVisible(name)) << qPrintable(name);

    click(Menu, QStringLiteral("Command9"));
    QCoreApplication::processEvents();
    QWidget *diary = window(WindowNames::Diary);
    ASSERT_NE(diary, nullptr);
    EXPECT_TRUE(diary->isVisible());
    EXPECT_EQ(diary->windowTitle(), QStringLiteral("食事記録"));
    EXPECT_EQ(QGuiApplication::focusWindow(), diary->windowHandle()) << "the diary is not in front";
    for (const QString &name : visibleBefore)
        EXPECT_TRUE(isVisible(name)) << qPrintable(name) << " was hidden";

    // Again, after the menu came to the front: the same window comes back to the front.
    windows().show(Menu);
    QCoreApplication::processEvents();
    ASSERT_NE(QGuiApplication::focusWindow(), diary->windowHandle());
    click(Menu, QStringLiteral("Command9"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window(WindowNames::Diary), diary);
    // The same widget appears once among top-level widgets. The count by name below also rules out
    // a second diary window.
    EXPECT_EQ(QApplication::topLevelWidgets().count(diary), 1);
    int diaries = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        diaries += widget->objectName() == WindowNames::Diary;
    EXPECT_EQ(diaries, 1);
    EXPECT_EQ(QGuiApplication::focusWindow(), diary->windowHandle());
    EXPECT_FALSE(ended());
    EXPECT_TRUE(reports().empty());
}

TEST_F(ScreenFixture, ClosingTheDiaryDestroysItAndTheButtonMakesANewOne)
{
    program().start();
    click(Menu, QStringLiteral("Command9"));
    ASSERT_TRUE(isVisible(WindowNames::Diary));
    closeWithCloseBox(WindowNames::Diary);
    EXPECT_FALSE(windows().exists(WindowNames::Diary));
    EXPECT_TRUE(isVisible(Menu));
    click(Menu, QStringLiteral("Command9"));
    EXPECT_TRUE(isVisible(WindowNames::Diary));
}

// The diary's slow part, reading the log, starts as its button goes down,
// by mouse or by key; not while the diary is open.
TEST_F(ScreenFixture, DiaryButtonGoingDownPreparesTheDiaryOnce)
{
    int preparations = 0;
    // Redefines the diary as a plain window. The second function counts how often the preparation
    // step runs, and no log is read.
    windows().define(
        WindowNames::Diary, [] { return new Window(WindowNames::Diary, QSize(3000, 2000), Qt::white); },
        [&preparations] { ++preparations; });
    program().start();
    auto *button = window(Menu)->findChild<QPushButton *>(QStringLiteral("Command9"));
    ASSERT_NE(button, nullptr);

    // Preparation runs on the press, before any release; only the completed click shows the
    // window.
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(preparations, 1);
    EXPECT_FALSE(windows().exists(WindowNames::Diary)) << "only the click shows it";
    QTest::mouseRelease(button, Qt::LeftButton);
    ASSERT_TRUE(isVisible(WindowNames::Diary));

    // A click while the diary is open shows it again without preparing it.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(preparations, 1) << "prepared again while open";
    closeWithCloseBox(WindowNames::Diary);

    button->setFocus();
    // Space on a focused push button presses it as a mouse press does, and so prepares the diary
    // too.
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_EQ(preparations, 2);
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_TRUE(isVisible(WindowNames::Diary));

    // The search's button has nothing to prepare.
    QTest::mouseClick(window(Menu)->findChild<QPushButton *>(QStringLiteral("Command10")), Qt::LeftButton);
    EXPECT_EQ(preparations, 2);
}
