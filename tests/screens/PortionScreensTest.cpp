/*
 * Drives the search window and a page photograph through real mouse and key events to check how
 * portions scale what a count records. Before each test a fixture recipe book and four food-table
 * rows are installed. The search fixture then starts the program and opens the search window,
 * while the photograph fixture shows the page holding Picture1. Each test picks a row or opens the
 * photograph's menu, chooses or types a factor and a broth option, and counts. It then compares
 * the totals list, the meal log and the breakdown pane with values worked out from the fixture
 * foods.
 */
#include "tests/screens/ScreenFixture.h"

#include "core/recipes/RecipeBook.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Object names of the windows the tests look up through window(): the search window, the menu
// window whose Command10 opens it, and the page holding the photograph.
const QString Search = u"FoodSearch"_s;
const QString Menu = u"Form2"_s;
const QString MeatPage = u"Form3"_s;

// Noodles of 50 g sugar, 1 g salt, 300 kcal per 100 g and a soup of 3 g,
// 1 g, 30 kcal: 鶏の唐揚げ here is 100 g of the one and 500 g of the other,
// the soup marked as broth (65 g, 6 g, 450 kcal; 54.5 g, 2.5 g, 345 kcal
// with the broth left); もりそば is the noodles alone.
const QByteArray Foods = "01001\tめん\t300\t52.0\t2.0\t1.0\n"
                         "17001\tスープ\t30\t3.0\t0\t1.0\n";
// Two dishes: 鶏の唐揚げ combines both fixture foods with the soup tagged broth, so only it offers the
// broth control. もりそば has the noodles alone and so has no broth.
const QString Recipes = u"dish: 鶏の唐揚げ\nclass: 肉料理\nreading: トリノカラアゲ\nserving: どんぶり1杯\n"
                        "food: 01001 100\nfood: 17001 500 broth\n\n"
                        "dish: もりそば\nclass: 麺類\nreading: モリソバ\nserving: 1枚\nfood: 01001 100\n"_s;

// Slots 1 to 4; the third is a user's own row, and so is the fourth, which
// the photograph of 鶏の唐揚げ counts too.
const QStringList Rows{u"肉料理,鶏の唐揚げ,65,6,450"_s, u"麺類,もりそば,50,1,300"_s,
                       u"自家製,おにぎり（鮭）,39.5,1.1,180"_s, u"肉料理,鶏の唐揚げ（自家製）,10,1,100"_s};

class PortionScreens : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // Stops the test here, with the book's own reason, if the fixture book cannot be read,
        // since the expected values below come from it.
        ASSERT_TRUE(book.isAvailable()) << book.problem().toStdString();
        // Hands the tally this book; the damaged-book test swaps in another and puts this one back
        // at its end.
        program().tally().setRecipeBook(&book);
        // Writes the four slot rows into the food table the program reads.
        writeFoodTableLines(Rows);
    }

    // Built for each test from the recipe text and the two-food table; SetUp asserts it is
    // available.
    RecipeBook book = RecipeBook::fromFiles({{u"recipes/fixture.txt"_s, Recipes}}, Foods);
};

class SearchPortions : public PortionScreens
{
protected:
    void SetUp() override
    {
        PortionScreens::SetUp();
        program().start();
        // Clicking Command10 in the menu window opens the search window that every helper below
        // works in.
        click(Menu, u"Command10"_s);
        ASSERT_NE(searchWindow(), nullptr);
    }

    QWidget *searchWindow() { return window(Search); }
    template<typename T>
    T *control(const QString &name)
    {
        // Finds a control by object name inside the search window; null when the window lacks it.
        return searchWindow()->findChild<T *>(name);
    }
    QTableView *table() { return control<QTableView>(u"foundRows"_s); }
    QComboBox *amount() { return control<QComboBox>(u"portionField"_s); }
    QComboBox *broth() { return control<QComboBox>(u"brothField"_s); }
    QLabel *message() { return control<QLabel>(u"portionMessage"_s); }
    QPushButton *add() { return control<QPushButton>(u"addButton"_s); }
    QLabel *paneHeading() { return control<QLabel>(u"breakdownHeading"_s); }
    QLabel *paneMessage() { return control<QLabel>(u"breakdownMessage"_s); }
    QTableView *paneTable() { return control<QTableView>(u"breakdownTable"_s); }

    QPoint centreOfRow(int row)
    {
        // Uses column 1 of the row. The rectangle is in viewport coordinates, so it is mapped into
        // the window because the click goes to the window handle.
        const QRect cell = table()->visualRect(table()->model()->index(row, 1));
        return table()->viewport()->mapTo(searchWindow(), cell.center());
    }
    // Sends the click to the QWindow rather than the table, so it reaches the table through the
    // window's own dispatch, as a platform click would.
    void selectRow(int row) { QTest::mouseClick(searchWindow()->windowHandle(), Qt::LeftButton, {}, centreOfRow(row)); }

    // Opens the 「量」 list and clicks the entry, as the mouse would.
    void choose(QComboBox *box, const QString &text)
    {
        // Fails the test if the entry text is not in the list, rather than clicking index -1.
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        // Opens the popup so the click lands on the visible list item and goes through the box's
        // own selection handling.
        box->showPopup();
        QAbstractItemView *list = box->view();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(index, 0)).center());
        // Delivers the events the click queued, so the box's current text and anything reacting to
        // it are updated before the caller checks.
        QApplication::processEvents();
    }
    // Types into the 「量」 field as a keyboard does, one character a key.
    void typeFactor(const QString &text)
    {
        QLineEdit *edit = amount()->lineEdit();
        edit->setFocus();
        // Selecting everything and pressing Backspace empties the field whatever it held, so
        // typing an empty text leaves it empty.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Key_unknown with the character as text delivers only the text, as an input method
        // commits it, with no key code the field could act on.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }

    // Reads one column of the breakdown model from top to bottom, the total row included.
    QStringList paneColumn(int column)
    {
        QStringList texts;
        const QAbstractItemModel *model = paneTable()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }

    // The state every count must leave: the portion back to ×1, the broth back to drinking it all,
    // and no refusal message.
    void expectReset()
    {
        EXPECT_EQ(amount()->currentText(), u"1人前（×1）"_s);
        EXPECT_EQ(broth()->currentText(), u"汁を全部飲む"_s);
        EXPECT_TRUE(message()->text().isEmpty());
    }
};

TEST_F(SearchPortions, AChosenPortionCountsOnceAndTheControlsGoBackToOneServing)
{
    selectRow(2);  // おにぎり（鮭）
    choose(amount(), u"半分（×0.5）"_s);
    QTest::mouseClick(add(), Qt::LeftButton);
    // Worked: 39.5 × 0.5 = 19.75, shown as 19.8; 1.1 × 0.5 = 0.55, shown as 0.6; 180 × 0.5 = 90.
    EXPECT_EQ(lines(u"List1"_s), QStringList{u"自家製   おにぎり（鮭）（×0.5）   19.8g   0.6g   90Kcal"_s});
    // The same portion is written once to the meal log, with the factor in the name.
    EXPECT_EQ(folder().mealLogLines(), QStringList{u"2026/12/03,自家製,おにぎり（鮭）（×0.5）, 19.8 , 0.6 , 90 "_s});
    expectReset();
    // The next count is the row itself again.
    QTest::mouseClick(add(), Qt::LeftButton);
    EXPECT_EQ(lines(u"List1"_s).last(), u"自家製   おにぎり（鮭）   39.5g   1.1g   180Kcal"_s);
    // Nothing was reported through ErrorReport during the counts.
    EXPECT_TRUE(reports().empty());
}

TEST_F(SearchPortions, ATypedFactorCountsWithEnterAndDoubleClick)
{
    selectRow(1);
    typeFactor(u"０．３"_s);  // as a Japanese input method gives it
    // The full-width digits and point are accepted, so no refusal appears.
    EXPECT_TRUE(message()->text().isEmpty());
    QTest::keyClick(amount()->lineEdit(), Qt::Key_Return);
    // Return in the field counts the selected row at the typed factor: 50 × 0.3 = 15, 1 × 0.3 =
    // 0.3, 300 × 0.3 = 90.
    EXPECT_EQ(folder().mealLogLines(), QStringList{u"2026/12/03,麺類,もりそば（×0.3）, 15 , 0.3 , 90 "_s});
    expectReset();

    choose(amount(), u"2人前（×2）"_s);
    // A double click on row 2 counts that row at the chosen ×2: 39.5 × 2 = 79, 1.1 × 2 = 2.2, 180
    // × 2 = 360.
    QTest::mouseDClick(searchWindow()->windowHandle(), Qt::LeftButton, {}, centreOfRow(2));
    EXPECT_EQ(folder().mealLogLines().last(), u"2026/12/03,自家製,おにぎり（鮭）（×2）, 79 , 2.2 , 360 "_s);
    expectReset();
}

TEST_F(SearchPortions, AFactorThatCannotBeCountedIsRefusedBesideTheFieldAndCountsNothing)
{
    selectRow(1);
    // All four are refused here: 6, a non-number, an empty field and 0.125. The 0.3 and 1.5 typed
    // elsewhere are accepted.
    for (const QString &typed : {u"6"_s, u"abc"_s, QString(), u"0.125"_s}) {
        typeFactor(typed);
        EXPECT_FALSE(message()->text().isEmpty()) << typed.toStdString();
        // Both the button and Return are tried, and neither may write a meal log line.
        QTest::mouseClick(add(), Qt::LeftButton);
        QTest::keyClick(amount()->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(mealLogLineCount(), 0) << typed.toStdString();
        // The refused text stays in the field.
        EXPECT_EQ(amount()->currentText(), typed) << "kept for correcting";
    }
    typeFactor(u"1.5"_s);
    EXPECT_TRUE(message()->text().isEmpty());
    QTest::mouseClick(add(), Qt::LeftButton);
    EXPECT_EQ(mealLogLineCount(), 1);
    EXPECT_TRUE(reports().empty());
}

TEST_F(SearchPortions, TheBrothControlIsThereForRowsWithBrothOnlyAndCombinesWithThePortion)
{
    selectRow(1);  // もりそば: no broth
    // もりそば's recipe has no broth food, so the control is hidden.
    EXPECT_TRUE(broth()->isHidden());
    selectRow(0);  // 鶏の唐揚げ, whose fixture recipe has broth
    ASSERT_FALSE(broth()->isHidden());
    // Three options, the three these tests use: 汁を全部飲む, 汁を残す and 汁を半分残す.
    EXPECT_EQ(broth()->count(), 3);
    choose(broth(), u"汁を残す"_s);
    choose(amount(), u"半分（×0.5）"_s);
    QTest::mouseClick(add(), Qt::LeftButton);
    // (65 - 10.5) / 2, (6 - 3.5) / 2, (450 - 105) / 2
    EXPECT_EQ(lines(u"List1"_s), QStringList{u"肉料理   鶏の唐揚げ（×0.5）（汁を残す）   27.3g   1.3g   173Kcal"_s});
    expectReset();
    choose(broth(), u"汁を半分残す"_s);
    QTest::keyClick(table(), Qt::Key_Return);
    // Return on the table counts the selected row with the broth option alone. Half of the broth's
    // 10.5, 3.5 and 105 is left, giving 65 − 5.25 = 59.75 → 59.8, 6 − 1.75 = 4.25 → 4.3 and 450 −
    // 52.5 = 397.5 → 398.
    EXPECT_EQ(folder().mealLogLines().last(), u"2026/12/03,肉料理,鶏の唐揚げ（汁を半分残す）, 59.8 , 4.3 , 398 "_s);
    expectReset();
}

TEST_F(SearchPortions, ThePaneFollowsTheSelectionAndThePortion)
{
    // Before any row is selected the breakdown table is not shown.
    EXPECT_TRUE(paneTable()->isHidden());
    selectRow(0);
    EXPECT_TRUE(paneHeading()->text().contains(u"鶏の唐揚げ"_s));
    EXPECT_TRUE(paneHeading()->text().contains(u"どんぶり1杯"_s));
    // One row per recipe food and a last total row, whose food column is empty.
    EXPECT_EQ(paneColumn(0), (QStringList{u"01001"_s, u"17001"_s, QString()}));
    // Column 3 is each food's sugar for its amount. 100 g of noodles at 50 g and 500 g of soup at
    // 3 g per 100 g give 50 and 15, total 65.
    EXPECT_EQ(paneColumn(3), (QStringList{u"50.00"_s, u"15.00"_s, u"65"_s}));
    EXPECT_FALSE(searchWindow()->findChild<QLabel *>(u"breakdownSource"_s)->isHidden());

    choose(broth(), u"汁を残す"_s);
    // Leaving the broth keeps 30% of the soup's sugar here: 15 becomes 4.50, and the total 54.5.
    EXPECT_EQ(paneColumn(3), (QStringList{u"50.00"_s, u"4.50"_s, u"54.5"_s}));
    EXPECT_TRUE(paneHeading()->text().contains(u"（汁を残す）"_s));

    // The keyboard moves the selection too, and the pane follows it.
    QTest::keyClick(table(), Qt::Key_Down);
    EXPECT_TRUE(paneHeading()->text().contains(u"もりそば"_s));
    // もりそば has the noodles alone, so there is one food row and the total.
    EXPECT_EQ(paneColumn(1), (QStringList{u"めん"_s, u"計（記録する値）"_s}));

    QTest::keyClick(table(), Qt::Key_Down);  // a user's own row
    // Row 2 is a user's own row with no recipe, so the table gives way to a message.
    EXPECT_TRUE(paneTable()->isHidden());
    EXPECT_TRUE(paneMessage()->text().contains(u"利用者自身の食品表"_s)) << paneMessage()->text().toStdString();
}

TEST_F(SearchPortions, RecipesThatCannotBeReadLeaveThePaneSayingSoAndCountingAsBefore)
{
    // The food table line has only an id and a name, so the book reports itself unavailable.
    const RecipeBook damaged = RecipeBook::fromFiles({{u"recipes/fixture.txt"_s, Recipes}}, "01001\tめん\n");
    ASSERT_FALSE(damaged.isAvailable());
    // Swapped in for this test only; the last line puts the fixture book back before damaged goes
    // out of scope.
    program().tally().setRecipeBook(&damaged);
    selectRow(0);
    EXPECT_TRUE(paneTable()->isHidden());
    EXPECT_TRUE(paneMessage()->text().contains(u"表示できません"_s)) << paneMessage()->text().toStdString();
    // Without a readable book there is no broth option either.
    EXPECT_TRUE(broth()->isHidden());
    choose(amount(), u"半分（×0.5）"_s);
    QTest::mouseClick(add(), Qt::LeftButton);
    // The count still works from the row's own values: 65, 6 and 450 halved to 32.5, 3 and 225.
    EXPECT_EQ(lines(u"List1"_s), QStringList{u"肉料理   鶏の唐揚げ（×0.5）   32.5g   3g   225Kcal"_s});
    EXPECT_TRUE(reports().empty());
    program().tally().setRecipeBook(&book);
}

class PhotographPortions : public PortionScreens
{
protected:
    void SetUp() override
    {
        PortionScreens::SetUp();
        // Showing the page makes it read the food table, so this must follow the base SetUp that
        // writes the rows.
        windows().show(MeatPage);                                         // reads the food table
        picture = window(MeatPage)->findChild<QWidget *>(u"Picture1"_s);  // 鶏の唐揚げ
        ASSERT_NE(picture, nullptr);
    }

    // Through the window, as the platform delivers it: that is where a
    // right button becomes a context menu request.
    QMenu *openMenu()
    {
        // The click goes to the page's window handle, at the picture's centre mapped into page
        // coordinates.
        QWidget *page = picture->window();
        QTest::mouseClick(page->windowHandle(), Qt::RightButton, {}, picture->mapTo(page, picture->rect().center()));
        // The menu opened is the active popup; null if none opened.
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    static QStringList texts(const QMenu *menu)
    {
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << (action->isSeparator() ? u"-"_s : action->text());
        return texts;
    }
    static void clickAction(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                // Clicks the action's own geometry as a mouse would, stopping at the first action
                // with that text.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        // Records a failure and returns from this helper when no action has that text.
        FAIL() << "no " << text.toStdString();
    }

    QWidget *picture = nullptr;
};

TEST_F(PhotographPortions, TheRightButtonOpensThePortionsAndCountsNothingByItself)
{
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), u"portionMenu"_s);
    EXPECT_EQ(
        texts(menu),
        (QStringList{u"半分（×0.5）"_s, u"少なめ（×0.75）"_s, u"1人前（×1）"_s, u"多め（×1.5）"_s, u"2人前（×2）"_s,
                     u"量を入力…"_s, u"-"_s, u"汁を半分残す"_s, u"汁を残す"_s, u"-"_s, u"内訳…"_s}));
    // Opening the menu alone adds nothing to the totals or the log.
    EXPECT_TRUE(lines(u"List1"_s).isEmpty());
    EXPECT_EQ(mealLogLineCount(), 0);
    // Closes the popup this test opened.
    menu->close();
}

TEST_F(PhotographPortions, APortionCountsEveryRowALeftClickCounts)
{
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    clickAction(menu, u"多め（×1.5）"_s);
    // Picture1 counts slots 1 and 4 together, each scaled. 65 × 1.5 = 97.5, 6 × 1.5 = 9 and 450 ×
    // 1.5 = 675, while 10, 1 and 100 become 15, 1.5 and 150.
    EXPECT_EQ(lines(u"List1"_s),
              (QStringList{u"肉料理   鶏の唐揚げ（×1.5）   97.5g   9g   675Kcal"_s,
                           u"肉料理   鶏の唐揚げ（自家製）（×1.5）   15g   1.5g   150Kcal"_s}));
    EXPECT_EQ(mealLogLineCount(), 2);
    // Choosing a portion closes the menu.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The left click is still the row itself.
    QTest::mouseClick(picture, Qt::LeftButton);
    // The third line is the first of the two rows again, now at its own values.
    EXPECT_EQ(lines(u"List1"_s).at(2), u"肉料理   鶏の唐揚げ   65g   6g   450Kcal"_s);
    EXPECT_TRUE(reports().empty());
}

TEST_F(PhotographPortions, LeavingTheBrothAppliesToTheRowsWithBroth)
{
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // The submenu is found by an object name made of the menu's name and the action's text.
    QMenu *leftAll = menu->findChild<QMenu *>(u"portionMenu/汁を残す"_s);
    ASSERT_NE(leftAll, nullptr);
    clickAction(menu, u"汁を残す"_s);  // opens the submenu
    // QTRY_VERIFY polls until the submenu shows, since it may open only after further events.
    QTRY_VERIFY(leftAll->isVisible());
    clickAction(leftAll, u"1人前（×1）"_s);
    // Only the row with broth in its recipe takes the suffix and the reduced values; the user's
    // own row is counted plain at ×1.
    EXPECT_EQ(lines(u"List1"_s),
              (QStringList{u"肉料理   鶏の唐揚げ（汁を残す）   54.5g   2.5g   345Kcal"_s,
                           u"肉料理   鶏の唐揚げ（自家製）   10g   1g   100Kcal"_s}));
}

// The offscreen platform has no keyboard of its own; the menu key arrives
// as the keyboard's context menu request, which X11 and Windows send.
TEST_F(PhotographPortions, ATypedFactorIsRefusedBesideTheFieldOrCountsEveryRow)
{
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    clickAction(menu, u"量を入力…"_s);
    // The typed factor is asked for in a dialog on the page, whose controls carry the same names
    // as the search window's.
    auto *dialog = window(MeatPage)->findChild<QDialog *>(u"portionDialog"_s);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    QLineEdit *field = dialog->findChild<QComboBox *>(u"portionField"_s)->lineEdit();
    auto *reason = dialog->findChild<QLabel *>(u"portionMessage"_s);
    EXPECT_FALSE(dialog->findChild<QComboBox *>(u"brothField"_s)->isHidden());
    for (const QChar character : u"9"_s)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    QTest::keyClick(field, Qt::Key_Return);
    // A factor of 9 is refused: a reason appears, the dialog stays open and nothing is logged.
    EXPECT_FALSE(reason->text().isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(mealLogLineCount(), 0);

    // Backspace removes the 9 before 0.3 is typed.
    QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar character : u"0.3"_s)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    QTest::keyClick(field, Qt::Key_Return);
    // Both rows at ×0.3: 65, 6 and 450 give 19.5, 1.8 and 135, and 10, 1 and 100 give 3, 0.3 and
    // 30.
    EXPECT_EQ(lines(u"List1"_s),
              (QStringList{u"肉料理   鶏の唐揚げ（×0.3）   19.5g   1.8g   135Kcal"_s,
                           u"肉料理   鶏の唐揚げ（自家製）（×0.3）   3g   0.3g   30Kcal"_s}));
    EXPECT_TRUE(reports().empty());
}

TEST_F(PhotographPortions, TheMenuKeyOpensItOverThePhotograph)
{
    picture->setFocus();
    // A keyboard context-menu request sent straight to the photograph, carrying the cursor's
    // global position.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), QCursor::pos());
    QCoreApplication::sendEvent(picture, &request);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // It is the same portion menu the right button opens.
    EXPECT_EQ(menu->objectName(), u"portionMenu"_s);
    menu->close();
}

TEST_F(PhotographPortions, BreakdownOpensAWindowWithEachRowTheClickCounts)
{
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    clickAction(menu, u"内訳…"_s);
    // Choosing 内訳… opens the DishBreakdown window and counts nothing.
    ASSERT_TRUE(isVisible(u"DishBreakdown"_s));
    QWidget *breakdown = window(u"DishBreakdown"_s);
    QStringList headings;
    for (const QLabel *heading : breakdown->findChildren<QLabel *>(u"breakdownHeading"_s))
        headings << heading->text();
    // One heading and one table per row the left click counts, two here.
    ASSERT_EQ(headings.size(), 2);
    EXPECT_TRUE(headings.at(0).contains(u"鶏の唐揚げ"_s));
    const auto tables = breakdown->findChildren<QTableView *>(u"breakdownTable"_s);
    ASSERT_EQ(tables.size(), 2);
    // Two recipe foods plus the total row.
    EXPECT_EQ(tables.at(0)->model()->rowCount(), 3);
    EXPECT_TRUE(tables.at(1)->isHidden());  // the user's own row has none
    EXPECT_EQ(mealLogLineCount(), 0);
}

}  // namespace
