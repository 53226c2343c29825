/*
 * Checks that Enter and keypad Enter, sent to a focused push button, do what a click would in the
 * diary, the food search and the menu. Every TEST_P runs once for each EnterKeys entry.
 * pressEnterOn gives the button focus the way Tab would and asserts that it holds it before
 * sending the key, so the key arrives as a user's would. A disabled button must do nothing, and a
 * held-down Enter must count only once. MessageBoxAnswerer is given the answers and reports the
 * boxes it saw.
 */
#include "tests/screens/DiaryFixture.h"

#include "screens/WindowNames.h"
#include "screens/diary/LimitsBox.h"
#include "screens/diary/MealDiaryWindow.h"
#include "tests/screens/MessageBoxAnswerer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <ostream>

namespace {

const QString Menu = QStringLiteral("Form2");
const QString Search = QStringLiteral("FoodSearch");

struct EnterKey {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Lets gtest print a parameter by its name, such as Return, instead of its raw bytes.
void PrintTo(const EnterKey &key, std::ostream *out)
{
    *out << key.name;
}

// Keypad Enter is sent with KeypadModifier, as a keyboard sends it, so a button that handled only
// Key_Return would fail the KeypadEnter cases.
const EnterKey EnterKeys[] = {
    {.name = "Return", .key = Qt::Key_Return, .modifiers = Qt::NoModifier},
    {.name = "KeypadEnter", .key = Qt::Key_Enter, .modifiers = Qt::KeypadModifier},
};

// Enter and keypad Enter, sent as the keyboard sends them to the control
// that has the focus, in the diary, the search and the menu.
class EnterOnButtonTest : public DiaryFixture, public ::testing::WithParamInterface<EnterKey>
{
protected:
    // Null when the window is not open, so pressEnterOn's assertion reports it instead of
    // dereferencing null.
    QPushButton *button(const QString &windowName, const QString &buttonName)
    {
        QWidget *owner = window(windowName);
        return owner ? owner->findChild<QPushButton *>(buttonName) : nullptr;
    }

    // Gives the button the focus as Tab would and presses the key on it.
    void pressEnterOn(QPushButton *target)
    {
        ASSERT_NE(target, nullptr);
        target->window()->activateWindow();
        target->setFocus(Qt::TabFocusReason);
        // Confirms the button really has the window's focus before the key is sent, so the test
        // matches a user who tabbed to it.
        ASSERT_EQ(target->window()->focusWidget(), target);
        QTest::keyClick(target, GetParam().key, GetParam().modifiers);
    }

    void openSearchWithOneRowSelected()
    {
        writeFoodTable({QStringLiteral("鶏の唐揚げ")});
        program().start();
        click(Menu, QStringLiteral("Command10"));
        auto *rows = window(Search)->findChild<QTableView *>(QStringLiteral("foundRows"));
        // Selecting row 0 gives the add button a row to count; with no selection it stays
        // disabled, as the search tests check.
        rows->selectRow(0);
    }
};

TEST_P(EnterOnButtonTest, OnTheDiarysRemoveButtonAsksAboutTheChosenEntry)
{
    writeMealLog({logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 55, 0, 234)});
    openDiary();
    // Choosing the row gives the remove button an entry; answering No must leave that entry in
    // place, which the last check confirms.
    clickRow(entriesTable(), 0);
    MessageBoxAnswerer answerer({QMessageBox::No});
    pressEnterOn(button(WindowNames::Diary, QStringLiteral("removeEntryButton")));
    // Exactly one question box shows that the key pressed the button once, not twice.
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_TRUE(answerer.seen().front().text.contains(QStringLiteral("ごはん")));
    EXPECT_EQ(entryNames(), QStringList{QStringLiteral("ごはん")});
}

TEST_P(EnterOnButtonTest, OnAClearButtonClearsThatLimit)
{
    openDiary();
    // Each nutrient is typed and then cleared in turn, so a clear button that acted on another
    // nutrient leaves its own box still holding 50.
    for (Nutrient nutrient : AllNutrients) {
        typeLimit(nutrient, QStringLiteral("50"));
        pressEnterOn(button(WindowNames::Diary, LimitsBox::clearButtonName(nutrient)));
        EXPECT_EQ(limitBoxText(nutrient), QStringLiteral("なし")) << qPrintable(NutrientText::name(nutrient));
    }
}

TEST_P(EnterOnButtonTest, OnTheDiarysMenuButtonBringsBackTheClosedMenu)
{
    openDiary();
    closeWithCloseBox(Menu);
    ASSERT_EQ(window(Menu), nullptr);
    pressEnterOn(button(WindowNames::Diary, QStringLiteral("menuButton")));
    ASSERT_NE(window(Menu), nullptr);
    EXPECT_TRUE(isVisible(Menu));
    EXPECT_TRUE(isVisible(WindowNames::Diary));
}

TEST_P(EnterOnButtonTest, OnTheSearchsAddButtonCountsTheRowOnce)
{
    openSearchWithOneRowSelected();
    pressEnterOn(button(Search, QStringLiteral("addButton")));
    EXPECT_EQ(lines(QStringLiteral("List1")).size(), 1);
    EXPECT_EQ(mealLogLineCount(), 1);
}

TEST_P(EnterOnButtonTest, OnTheSearchsMenuButtonBringsBackTheClosedMenu)
{
    openSearchWithOneRowSelected();
    closeWithCloseBox(Menu);
    pressEnterOn(button(Search, QStringLiteral("menuButton")));
    ASSERT_NE(window(Menu), nullptr);
    EXPECT_TRUE(isVisible(Menu));
    EXPECT_TRUE(isVisible(Search));
}

TEST_P(EnterOnButtonTest, OnAMenuButtonOpensItsWindow)
{
    program().start();
    pressEnterOn(button(Menu, QStringLiteral("Command9")));
    ASSERT_NE(diary(), nullptr);
    EXPECT_TRUE(diary()->isVisible());
}

TEST_P(EnterOnButtonTest, OnADisabledButtonDoesNothing)
{
    writeMealLog({logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 55, 0, 234)});
    openDiary();
    QPushButton *remove = button(WindowNames::Diary, QStringLiteral("removeEntryButton"));
    // With no row chosen, remove starts disabled. A disabled button cannot take focus, so the key
    // goes straight to the widget instead of through pressEnterOn.
    ASSERT_FALSE(remove->isEnabled());
    MessageBoxAnswerer answerer({});
    QTest::keyClick(remove, GetParam().key, GetParam().modifiers);
    EXPECT_TRUE(answerer.seen().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterOnButtonTest, ::testing::ValuesIn(EnterKeys),
                         [](const ::testing::TestParamInfo<EnterKey> &info) { return std::string(info.param.name); });

// Holding Enter down on 追加 counts the row once, not once per repeat.
TEST_F(DiaryFixture, AHeldEnterPressesAButtonOnce)
{
    writeFoodTable({QStringLiteral("鶏の唐揚げ")});
    program().start();
    click(Menu, QStringLiteral("Command10"));
    window(Search)->findChild<QTableView *>(QStringLiteral("foundRows"))->selectRow(0);
    auto *add = window(Search)->findChild<QPushButton *>(QStringLiteral("addButton"));
    add->setFocus(Qt::TabFocusReason);
    // One first press followed by three auto-repeat presses (the last QKeyEvent argument), with no
    // releases in between, as a held key sends them; only one line may reach the meal log.
    for (bool repeated : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeated);
        QApplication::sendEvent(add, &press);
    }
    EXPECT_EQ(mealLogLineCount(), 1);
}

}  // namespace
