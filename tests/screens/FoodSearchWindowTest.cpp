/*
 * Drives the food search window from the menu: opening and reusing it, filtering as the user types
 * or as an input method commits text, moving between the field and the table by keyboard, and
 * counting a row with Enter, a double-click or the add button. It also checks that the run ends
 * when the meal log cannot be written. FoodSearchTest opens the window with program().start() and
 * the menu's Command10, then finds each control by object name. type() sends one key event per
 * character to whatever has focus, so the tests can check where keystrokes land. CountNotesTest
 * checks the status text on its own, with fixed times.
 */
#include "tests/screens/ScreenFixture.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/FixedEnvironment.h"
#include "screens/search/CountNotes.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTableView>
#include <QTest>
#include <QTime>
#include <QWindow>

namespace {

const QString Search = QStringLiteral("FoodSearch");
const QString Menu = QStringLiteral("Form2");

// Slots 1 to 6. No photograph names 「おにぎり（鮭）」: it is a user's own food.
const QStringList Rows{
    QStringLiteral("肉料理,鶏の唐揚げ,15,3,368"),     QStringLiteral("肉料理,とんかつ,10.4,1.5,450"),
    QStringLiteral("肉料理,ロースカツ丼,80,3.2,870"), QStringLiteral("魚介料理,ｶﾂｵのたたき,0.5,1,140"),
    QStringLiteral("麺類,醤油ラーメン,65,6,450"),     QStringLiteral("自家製,おにぎり（鮭）,39.5,1.1,180"),
};

// Each accessor looks the window up again, so after a close and reopen it returns the new window;
// the accessors dereference it, so the window must be open.
class FoodSearchTest : public ScreenFixture
{
protected:
    // The menu, then 「食品検索」 clicked.
    void openFromMenu()
    {
        program().start();
        click(Menu, QStringLiteral("Command10"));
    }

    QWidget *searchWindow() { return window(Search); }
    QLineEdit *field() { return searchWindow()->findChild<QLineEdit *>(QStringLiteral("searchField")); }
    QTableView *table() { return searchWindow()->findChild<QTableView *>(QStringLiteral("foundRows")); }
    QLabel *status() { return searchWindow()->findChild<QLabel *>(QStringLiteral("statusLine")); }
    QPushButton *addButton() { return searchWindow()->findChild<QPushButton *>(QStringLiteral("addButton")); }

    // The 品名 column of the listed rows, top to bottom.
    QStringList listedNames()
    {
        // Column 1 holds the name, and the model's row order is the listed order.
        QStringList names;
        const QAbstractItemModel *model = table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 1).data().toString();
        return names;
    }

    QStringList selectedNames()
    {
        QStringList names;
        // selectedRows(1) gives one index per fully selected row, taken from the name column.
        for (const QModelIndex &index : table()->selectionModel()->selectedRows(1))
            names << index.data().toString();
        return names;
    }

    // Keys go where the keyboard focus is, as the user's would.
    QWidget *focus() { return searchWindow()->focusWidget(); }
    // One key a character, carrying its text as a keyboard without an
    // input method sends it (QTest::keyClicks knows Latin-1 only).
    void type(const QString &text)
    {
        // QString(character) holds one UTF-16 unit, so each BMP character, kana and kanji
        // included, travels as one key event with its text.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, focus(), Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    // Goes to the focus widget; for example, Down in the field moves focus into the table, so the
    // next press lands there.
    void press(Qt::Key key) { QTest::keyClick(focus(), key); }

    // The status line after the time of day it begins with ("9:05 ").
    QString statusAfterTime()
    {
        // One or two hour digits, a colon, two minute digits and a space, such as 9:05 or 12:30;
        // static, so the pattern is built once.
        static const QRegularExpression time(QStringLiteral("^([0-9]{1,2}):([0-9]{2}) "));
        const QString text = status()->text();
        const QRegularExpressionMatch match = time.match(text);
        EXPECT_TRUE(match.hasMatch()) << qPrintable(text);
        // On no match, the whole text is returned so the comparison that follows shows it in full;
        // the EXPECT above already records the failure.
        return match.hasMatch() ? text.mid(match.capturedLength()) : text;
    }

    QPoint centreOfRow(int row)
    {
        // Takes the name cell's centre in viewport coordinates, whose origin lies below the
        // header, and maps it to the window for window-level mouse events.
        const QRect cell = table()->visualRect(table()->model()->index(row, 1));
        return table()->viewport()->mapTo(searchWindow(), cell.center());
    }
};

// The same order as Rows, so an empty query lists the rows as the file holds them.
const QStringList AllNames{QStringLiteral("鶏の唐揚げ"),   QStringLiteral("とんかつ"),
                           QStringLiteral("ロースカツ丼"), QStringLiteral("ｶﾂｵのたたき"),
                           QStringLiteral("醤油ラーメン"), QStringLiteral("おにぎり（鮭）")};

}  // namespace

TEST_F(FoodSearchTest, MenuButtonShowsTheWindowReadingTheTableWithoutTheTotalsWindow)
{
    writeFoodTableLines(Rows);
    openFromMenu();

    ASSERT_TRUE(isVisible(Search));
    EXPECT_TRUE(isVisible(Menu)) << "the menu stays";
    EXPECT_EQ(searchWindow()->windowTitle(), QStringLiteral("食品検索"));
    // Opening from the menu reads the table once and must not create Form4.
    EXPECT_EQ(foodTableReads(), 1);
    EXPECT_FALSE(windows().exists(QStringLiteral("Form4")));
    EXPECT_EQ(focus(), field());
    // focusWidget is kept per window; making the window active checks that the field also has the
    // application's focus.
    QApplication::setActiveWindow(searchWindow());
    EXPECT_EQ(QApplication::focusWidget(), field());
    EXPECT_EQ(listedNames(), AllNames);
    EXPECT_TRUE(reports().empty());
}

TEST_F(FoodSearchTest, ColumnsShowTheValuesAsTheTotalsWindowDoes)
{
    // The second line has empty and quoted fields; it shows that quotes are dropped and empty
    // fields stay empty.
    writeFoodTableLines(
        {QStringLiteral("自家製,おにぎり（鮭）,39.50,1.1,180"), QStringLiteral(",\"名前だけ\",,\"12\",")});
    openFromMenu();
    const QAbstractItemModel *model = table()->model();
    QStringList headings;
    for (int column = 0; column < model->columnCount(); ++column)
        headings << model->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headings,
              (QStringList{QStringLiteral("分類"), QStringLiteral("品名"), QStringLiteral("糖量"),
                           QStringLiteral("塩分"), QStringLiteral("カロリー")}));
    QStringList first;
    QStringList second;
    for (int column = 0; column < 5; ++column) {
        first << model->index(0, column).data().toString();
        second << model->index(1, column).data().toString();
    }
    // The file's 39.50 is shown as 39.5, so values are shown as numbers rather than copied as
    // text.
    EXPECT_EQ(first,
              (QStringList{QStringLiteral("自家製"), QStringLiteral("おにぎり（鮭）"), QStringLiteral("39.5"),
                           QStringLiteral("1.1"), QStringLiteral("180")}));
    EXPECT_EQ(second, (QStringList{QString(), QStringLiteral("名前だけ"), QString(), QStringLiteral("12"), QString()}));
}

TEST_F(FoodSearchTest, AgainFromTheMenuShowsTheSameWindowWithoutReadingAgain)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    QWidget *first = searchWindow();
    // Clicking the menu button again while the window is open must reuse it.
    click(Menu, QStringLiteral("Command10"));
    EXPECT_EQ(searchWindow(), first);
    EXPECT_EQ(foodTableReads(), 1);
}

TEST_F(FoodSearchTest, ATableReadByACategoryPageIsNotReadAgain)
{
    writeFoodTableLines(Rows);
    program().start();
    click(Menu, QStringLiteral("Command1"));  // the meat page reads the table
    ASSERT_EQ(foodTableReads(), 1);
    click(Menu, QStringLiteral("Command10"));
    EXPECT_EQ(foodTableReads(), 1);
    EXPECT_EQ(listedNames(), AllNames);
}

TEST_F(FoodSearchTest, ClosedAndOpenedAgainIsAFreshWindowOnTheSameTable)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    // Text typed before closing must not carry over into the new window.
    type(QStringLiteral("かつ"));
    closeWithCloseBox(Search);
    EXPECT_FALSE(windows().exists(Search));
    click(Menu, QStringLiteral("Command10"));
    ASSERT_TRUE(isVisible(Search));
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_EQ(listedNames(), AllNames);
    // Still one read, so the table is kept after its window closes.
    EXPECT_EQ(foodTableReads(), 1);
}

TEST_F(FoodSearchTest, AMissingTableIsReportedAndEndsTheRunAsOnAPage)
{
    // No table was written, so opening the window fails as a page would.
    openFromMenu();
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports().front().number, 53);
    EXPECT_TRUE(reports().front().message.contains(QStringLiteral("syokutou.csv")));
    EXPECT_TRUE(ended());
    EXPECT_NE(exitStatus(), 0);
}

TEST_F(FoodSearchTest, TheListFollowsEveryKeystroke)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    // か finds かつ, カツ and half-width ｶﾂ alike, so matching treats hiragana, katakana and half-width
    // katakana as the same.
    type(QStringLiteral("か"));
    // 鶏の唐揚げ is the shipped row: its reading トリノカラアゲ holds カ.
    EXPECT_EQ(listedNames(),
              (QStringList{QStringLiteral("鶏の唐揚げ"), QStringLiteral("とんかつ"), QStringLiteral("ロースカツ丼"),
                           QStringLiteral("ｶﾂｵのたたき")}));
    type(QStringLiteral("つ"));
    EXPECT_EQ(listedNames(),
              (QStringList{QStringLiteral("とんかつ"), QStringLiteral("ロースカツ丼"), QStringLiteral("ｶﾂｵのたたき")}));
    // A full-width space starts a new word, and every word must match; 肉 matches the class 肉料理,
    // which drops the seafood row.
    type(QStringLiteral("　肉"));
    EXPECT_EQ(listedNames(), (QStringList{QStringLiteral("とんかつ"), QStringLiteral("ロースカツ丼")}));
    // An ASCII space separates words too; only ロースカツ丼 holds かつ, 肉 and 丼.
    type(QStringLiteral(" 丼"));
    EXPECT_EQ(listedNames(), QStringList{QStringLiteral("ロースカツ丼")});
    // Backspace removes 丼, leaving a trailing space, and the two 肉料理 rows with かつ return.
    press(Qt::Key_Backspace);
    EXPECT_EQ(listedNames().size(), 2);
    // Appending すし leaves nothing, and the count label starts with 0.
    type(QStringLiteral("すし"));
    EXPECT_TRUE(listedNames().isEmpty());
    EXPECT_TRUE(searchWindow()->findChild<QLabel *>(QStringLiteral("foundCount"))->text().startsWith(u'0'));
}

TEST_F(FoodSearchTest, DownMovesIntoTheTableAndEnterCountsTheRowAgainAndAgain)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    // Half-width ﾗｰﾒﾝ finds full-width ラーメン; Down moves focus into the table and selects the first
    // listed row.
    type(QStringLiteral("ﾗｰﾒﾝ"));
    press(Qt::Key_Down);
    ASSERT_EQ(focus(), table());
    EXPECT_EQ(selectedNames(), QStringList{QStringLiteral("醤油ラーメン")});

    // Return counts the row but keeps both the selection and the focus, so the same row can be
    // counted again.
    press(Qt::Key_Return);
    EXPECT_EQ(lines(QStringLiteral("List1")), QStringList{QStringLiteral("麺類   醤油ラーメン   65g   6g   450Kcal")});
    EXPECT_EQ(mealLogLineCount(), 1);
    EXPECT_EQ(statusAfterTime(),
              QStringLiteral("醤油ラーメン を追加しました（1回目）：麺類　糖量 65g　塩分 6g　カロリー 450Kcal"));
    EXPECT_EQ(selectedNames(), QStringList{QStringLiteral("醤油ラーメン")});
    EXPECT_EQ(focus(), table());

    // Keypad Enter counts as well; 6 g of salt twice gives the 12.0 total.
    press(Qt::Key_Enter);
    EXPECT_EQ(lines(QStringLiteral("List1")).size(), 2);
    EXPECT_EQ(mealLogLineCount(), 2);
    EXPECT_EQ(statusAfterTime(),
              QStringLiteral("醤油ラーメン を追加しました（2回目）：麺類　糖量 65g　塩分 6g　カロリー 450Kcal"));
    EXPECT_DOUBLE_EQ(program().tally().TotalSalt(), 12.0);
}

TEST_F(FoodSearchTest, EnterInTheFieldCountsOnlyASelectedRow)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    type(QStringLiteral("鮭"));
    // Return in the field counts only a selected row; Down and then Up selects the row and puts
    // focus back in the field.
    press(Qt::Key_Return);
    EXPECT_EQ(mealLogLineCount(), 0) << "nothing selected, nothing counted";
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    ASSERT_EQ(focus(), field());
    press(Qt::Key_Return);
    EXPECT_EQ(mealLogLineCount(), 1);
}

TEST_F(FoodSearchTest, UpFromTheFirstRowAndTypingInTheTableGoBackToTheField)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    // The first Down enters the table on row 0; the second moves to row 1.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(selectedNames(), QStringList{QStringLiteral("とんかつ")});
    press(Qt::Key_Up);
    EXPECT_EQ(focus(), table());
    // Up on the first row hands focus back to the field.
    press(Qt::Key_Up);
    EXPECT_EQ(focus(), field());
    press(Qt::Key_Down);
    ASSERT_EQ(focus(), table());
    // A character typed in the table goes into the field and filters the list.
    type(QStringLiteral("丼"));
    EXPECT_EQ(focus(), field());
    EXPECT_EQ(field()->text(), QStringLiteral("丼"));
    EXPECT_EQ(listedNames(), QStringList{QStringLiteral("ロースカツ丼")});
    press(Qt::Key_Down);
    ASSERT_EQ(focus(), table());
    // Backspace in the table edits the field too, emptying it and restoring every row.
    press(Qt::Key_Backspace);
    EXPECT_EQ(focus(), field());
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_EQ(listedNames(), AllNames);
}

TEST_F(FoodSearchTest, EscClearsTheFieldFromTheFieldAndFromTheTable)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    type(QStringLiteral("xyz"));
    ASSERT_TRUE(listedNames().isEmpty());
    // Esc empties the field and restores the list without closing the window.
    press(Qt::Key_Escape);
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_EQ(listedNames(), AllNames);
    EXPECT_TRUE(isVisible(Search));

    type(QStringLiteral("かつ"));
    press(Qt::Key_Down);
    ASSERT_EQ(focus(), table());
    // Esc in the table returns focus to the field as well as clearing it.
    press(Qt::Key_Escape);
    EXPECT_EQ(focus(), field());
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_EQ(listedNames(), AllNames);
}

TEST_F(FoodSearchTest, ASelectedRowStaysSelectedWhileTheQueryStillFindsIt)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    type(QStringLiteral("かつ"));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(selectedNames(), QStringList{QStringLiteral("ロースカツ丼")});
    // Typed in the table, the text goes to the field; かつ 丼 still lists ロースカツ丼, so the selection
    // stays, while x removes it and disables the add button.
    type(QStringLiteral(" 丼"));  // goes to the field
    EXPECT_EQ(selectedNames(), QStringList{QStringLiteral("ロースカツ丼")});
    type(QStringLiteral("x"));
    EXPECT_TRUE(selectedNames().isEmpty());
    EXPECT_FALSE(addButton()->isEnabled());
}

TEST_F(FoodSearchTest, DoubleClickCountsThatRowOnce)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    // The double-click goes to the window as the system delivers it, so press, release,
    // double-click and release must count once.
    QTest::mouseDClick(searchWindow()->windowHandle(), Qt::LeftButton, {}, centreOfRow(2));
    EXPECT_EQ(lines(QStringLiteral("List1")),
              QStringList{QStringLiteral("肉料理   ロースカツ丼   80g   3.2g   870Kcal")});
    EXPECT_EQ(mealLogLineCount(), 1);
    EXPECT_EQ(selectedNames(), QStringList{QStringLiteral("ロースカツ丼")});
    EXPECT_TRUE(status()->text().contains(QStringLiteral("ロースカツ丼")));
}

TEST_F(FoodSearchTest, AddButtonCountsTheSelectedRow)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    EXPECT_FALSE(addButton()->isEnabled());
    // One click in the viewport, with the window point mapped back into the viewport; it only
    // selects.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                      table()->viewport()->mapFrom(searchWindow(), centreOfRow(3)));
    ASSERT_EQ(selectedNames(), QStringList{QStringLiteral("ｶﾂｵのたたき")});
    EXPECT_EQ(mealLogLineCount(), 0) << "a single click only selects";
    ASSERT_TRUE(addButton()->isEnabled());
    QTest::mouseClick(addButton(), Qt::LeftButton);
    // Two clicks count twice, so the status says 2回目.
    QTest::mouseClick(addButton(), Qt::LeftButton);
    EXPECT_EQ(lines(QStringLiteral("List1")),
              QStringList(2, QStringLiteral("魚介料理   ｶﾂｵのたたき   0.5g   1g   140Kcal")));
    EXPECT_EQ(mealLogLineCount(), 2);
    EXPECT_EQ(statusAfterTime(),
              QStringLiteral("ｶﾂｵのたたき を追加しました（2回目）：魚介料理　糖量 0.5g　塩分 1g　カロリー 140Kcal"));
    EXPECT_EQ(selectedNames(), QStringList{QStringLiteral("ｶﾂｵのたたき")});
}

// The totals window is made, hidden, for the line, as a pick makes it.
TEST_F(FoodSearchTest, CountingWithoutATotalsWindowMakesItHidden)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    // Down selects the first row, 鶏の唐揚げ, and Return counts it.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_TRUE(windows().exists(QStringLiteral("Form4")));
    EXPECT_FALSE(isVisible(QStringLiteral("Form4")));
    EXPECT_EQ(lines(QStringLiteral("List1")), QStringList{QStringLiteral("肉料理   鶏の唐揚げ   15g   3g   368Kcal")});
}

// A user's own food, which no photograph reaches, counts exactly as a
// photograph pick of that row would: totals, List1 line and log bytes.
TEST_F(FoodSearchTest, AUsersOwnFoodCountsAsAPickOfItsRowWould)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    type(QStringLiteral("おにぎり"));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_TRUE(reports().empty());

    // A second program over a copy of the same table picks the row with SelectDish, as a
    // photograph does; its List1 line, log bytes and totals must equal the search's.
    QTemporaryDir otherFolder;
    ASSERT_TRUE(otherFolder.isValid());
    ASSERT_TRUE(QFile::copy(folder().foodTablePath(), otherFolder.filePath(QStringLiteral("syokutou.csv"))));
    FixedEnvironment otherEnvironment(otherFolder.path());
    Program picked(otherEnvironment);
    picked.tally().readFoodTable();
    picked.tally().SelectDish(QStringLiteral("おにぎり（鮭）"));
    const auto *pickedList =
        picked.windows().ref(QStringLiteral("Form4")).findChild<QListWidget *>(QStringLiteral("List1"));
    ASSERT_NE(pickedList, nullptr);
    QStringList pickedLines;
    for (int row = 0; row < pickedList->count(); ++row)
        pickedLines << pickedList->item(row)->text();
    QFile pickedLog(otherFolder.filePath(QStringLiteral("syokujikiroku.csv")));
    ASSERT_TRUE(pickedLog.open(QIODevice::ReadOnly));

    ASSERT_EQ(pickedLines.size(), 1);
    EXPECT_EQ(lines(QStringLiteral("List1")), pickedLines);
    EXPECT_EQ(folder().mealLogBytes(), pickedLog.readAll());
    // Exact equality holds because both runs add the same values read from the same file.
    EXPECT_EQ(program().tally().TotalSugar(), picked.tally().TotalSugar());
    EXPECT_EQ(program().tally().TotalSalt(), picked.tally().TotalSalt());
    EXPECT_EQ(program().tally().TotalKcal(), picked.tally().TotalKcal());
    // The expected log bytes are windows-31j encoded, with each value between spaces and a CRLF
    // ending.
    QStringEncoder toShiftJis("windows-31j");
    EXPECT_EQ(folder().mealLogBytes(),
              QByteArray(toShiftJis.encode(QStringLiteral("2026/12/03,自家製,おにぎり（鮭）, 39.5 , 1.1 , 180 \r\n"))));
}

TEST_F(FoodSearchTest, AMealLogThatCannotGrowEndsTheRunWithEarlierLinesIntact)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    const QByteArray before = folder().mealLogBytes();
    ASSERT_EQ(mealLogLineCount(), 1);
    {
        // The limit equals the current size, so no byte of a new line fits; the run must end with
        // 61 and the log must stay unchanged.
        FileSizeLimit limit(rlim_t(before.size()));
        ASSERT_TRUE(limit.isActive());
        press(Qt::Key_Return);
    }
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports().front().number, 61);
    EXPECT_TRUE(ended());
    EXPECT_NE(exitStatus(), 0);
    EXPECT_EQ(folder().mealLogBytes(), before);
}

TEST_F(FoodSearchTest, AFolderInThePlaceOfTheMealLogEndsTheRun)
{
    writeFoodTableLines(Rows);
    // A folder where the meal log should be makes writing it fail; the test expects report 75.
    ASSERT_TRUE(QDir(folder().path()).mkdir(QStringLiteral("syokujikiroku.csv")));
    openFromMenu();
    press(Qt::Key_Down);
    // QPointer becomes null if the label is deleted, so the checks below can tell whether it still
    // exists after the run ended.
    const QPointer<QLabel> statusLine = status();
    QTest::mouseClick(addButton(), Qt::LeftButton);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports().front().number, 75);
    EXPECT_TRUE(ended());
    EXPECT_NE(exitStatus(), 0);
    // Ended: the window is on its way out, and never said it counted.
    EXPECT_FALSE(windows().exists(Search));
    ASSERT_FALSE(statusLine.isNull());
    EXPECT_FALSE(statusLine->text().contains(QStringLiteral("追加しました")));
}

// A category page that reads the table again, here a shorter one, changes
// what the search lists; the query stays.
TEST_F(FoodSearchTest, ATableReadAgainByACategoryPageIsFollowed)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    type(QStringLiteral("かつ"));
    ASSERT_EQ(listedNames().size(), 3);
    // The file is rewritten after the search read it; the search shows the new rows only after a
    // page reads the table again.
    writeFoodTableLines(
        {QStringLiteral("魚介料理,かつおの刺身,0.2,0.1,120"), QStringLiteral("魚介料理,さんまの塩焼き,0.1,1.6,300")});

    click(Menu, QStringLiteral("Command2"));  // the seafood page reads the table and shows Form4

    EXPECT_EQ(foodTableReads(), 2);
    EXPECT_TRUE(isVisible(QStringLiteral("Form4")));
    EXPECT_EQ(field()->text(), QStringLiteral("かつ"));
    // The kept query かつ now applies to the new rows, and only かつおの刺身 matches.
    EXPECT_EQ(listedNames(), QStringList{QStringLiteral("かつおの刺身")});
    press(Qt::Key_Escape);
    EXPECT_EQ(listedNames(), (QStringList{QStringLiteral("かつおの刺身"), QStringLiteral("さんまの塩焼き")}));
}

// Text being composed in an input method does not filter; the list follows
// once the input method commits it.
TEST_F(FoodSearchTest, TheListFollowsTextAsTheInputMethodCommitsIt)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    // A preedit-only event, first かつ and then its conversion カツ丼; neither may filter.
    QInputMethodEvent composing(QStringLiteral("かつ"), {});
    QCoreApplication::sendEvent(field(), &composing);
    EXPECT_EQ(listedNames(), AllNames);
    QInputMethodEvent converted(QStringLiteral("カツ丼"), {});
    QCoreApplication::sendEvent(field(), &converted);
    EXPECT_EQ(listedNames(), AllNames);

    // An event with only a commit string inserts the text, which then filters as typing does.
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("カツ丼"));
    QCoreApplication::sendEvent(field(), &committed);
    EXPECT_EQ(field()->text(), QStringLiteral("カツ丼"));
    EXPECT_EQ(listedNames(), QStringList{QStringLiteral("ロースカツ丼")});
}

// The class column fits the widest class of the table, and stands still
// while the user types.
TEST_F(FoodSearchTest, TheClassColumnFitsTheWidestClassAndStaysWhileTyping)
{
    writeFoodTableLines({QStringLiteral("低糖質食品・パン・菓子類,ロカボクッキー,5,0.2,150"), Rows.front()});
    openFromMenu();
    const QHeaderView *header = table()->horizontalHeader();
    // The width is taken with the widest class present; the check after typing shows that a list
    // with only a shorter class does not shrink it.
    const int width = header->sectionSize(0);
    EXPECT_GE(width, table()->fontMetrics().horizontalAdvance(QStringLiteral("低糖質食品・パン・菓子類")));
    type(QStringLiteral("鶏"));
    EXPECT_EQ(listedNames(), QStringList{QStringLiteral("鶏の唐揚げ")});
    EXPECT_EQ(header->sectionSize(0), width);
    EXPECT_GT(header->sectionSize(1), 0);
}

TEST_F(FoodSearchTest, TheWindowIsResizableAndItsTableTakesTheSpace)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    QWidget *search = searchWindow();
    EXPECT_NE(search->minimumSize(), search->maximumSize());
    const QSize tableBefore = table()->size();
    // The table must absorb all 200 by 150 added pixels; processEvents lets the layout apply the
    // resize first.
    search->resize(search->size() + QSize(200, 150));
    QApplication::processEvents();
    EXPECT_EQ(table()->size(), tableBefore + QSize(200, 150));
    for (QWidget *control : {static_cast<QWidget *>(field()), static_cast<QWidget *>(table()),
                             static_cast<QWidget *>(status()), static_cast<QWidget *>(addButton())})
        EXPECT_TRUE(search->rect().contains(control->geometry())) << control->objectName().toStdString();
    EXPECT_FALSE(field()->geometry().intersects(table()->geometry()));
    EXPECT_FALSE(status()->geometry().intersects(addButton()->geometry()));
    EXPECT_EQ(field()->font().family(), table()->font().family());
}

namespace {

// Rows of the shipped table (their recipes give them readings), then a
// user's own row of a shipped name with other figures, which has none.
const QStringList ShippedRows{
    QStringLiteral("肉料理,鶏の唐揚げ,15,3,368"),
    QStringLiteral("肉料理,肉じゃが,29.3,3,195"),
    QStringLiteral("肉料理,豚の角煮,10.5,1.8,430"),
    QStringLiteral("自家製,豚の角煮,12,2,500"),
};

// An empty names list means nothing may be listed.
struct TypedCase {
    const char16_t *typed;
    QStringList names;  // listed, top to bottom
};

}  // namespace

TEST_F(FoodSearchTest, KanjiNamesAreFoundByTheirReadingAsTyped)
{
    writeFoodTableLines(ShippedRows);
    openFromMenu();
    // The cases cover a reading typed in hiragana, katakana or half-width form, words split by
    // spaces, and the user's row that has no reading; とり かくに spans two rows, so nothing matches.
    const TypedCase cases[] = {
        {u"からあげ", {QStringLiteral("鶏の唐揚げ")}},
        {u"カラアゲ", {QStringLiteral("鶏の唐揚げ")}},
        {u"ｶﾗｱｹﾞ", {QStringLiteral("鶏の唐揚げ")}},
        {u"とり から", {QStringLiteral("鶏の唐揚げ")}},
        {u"にくじゃが", {QStringLiteral("肉じゃが")}},
        {u"ﾆｸ", {QStringLiteral("肉じゃが")}},
        // The user's own 豚の角煮 is found by its name, not by a reading.
        {u"かくに", {QStringLiteral("豚の角煮")}},
        {u"角煮", {QStringLiteral("豚の角煮"), QStringLiteral("豚の角煮")}},
        {u"とり かくに", {}},
    };
    for (const TypedCase &entry : cases) {
        SCOPED_TRACE(QString::fromUtf16(entry.typed).toStdString());
        // Esc empties the field before each case, and the field must keep the typed text exactly.
        press(Qt::Key_Escape);
        type(QString::fromUtf16(entry.typed));
        EXPECT_EQ(field()->text(), QString::fromUtf16(entry.typed));
        EXPECT_EQ(listedNames(), entry.names);
    }
    // かくに reaches only the shipped 豚の角煮, by its reading; the class 肉料理 shows it is that row and
    // not the 自家製 one.
    press(Qt::Key_Escape);
    type(QStringLiteral("かくに"));
    const QModelIndex found = table()->model()->index(0, 0);
    EXPECT_EQ(found.data().toString(), QStringLiteral("肉料理")) << "the shipped row, not the user's";
}

TEST_F(FoodSearchTest, NothingFoundSaysSoInTheListsPlaceWithTheWords)
{
    writeFoodTableLines(ShippedRows);
    openFromMenu();
    auto *noMatch = searchWindow()->findChild<QLabel *>(QStringLiteral("noMatch"));
    ASSERT_NE(noMatch, nullptr);
    EXPECT_FALSE(noMatch->isVisible()) << "not before anything is typed";
    EXPECT_TRUE(table()->isVisible());

    // The full-width space splits the query, and the message quotes each word in 「」 and mentions
    // readings.
    type(QStringLiteral("すきやき　ふ"));
    EXPECT_TRUE(listedNames().isEmpty());
    EXPECT_TRUE(noMatch->isVisible());
    EXPECT_FALSE(table()->isVisible());
    EXPECT_EQ(noMatch->geometry(), table()->geometry()) << "in the list's place";
    EXPECT_TRUE(noMatch->text().contains(QStringLiteral("「すきやき」「ふ」"))) << noMatch->text().toStdString();
    EXPECT_TRUE(noMatch->text().contains(QStringLiteral("読み"))) << noMatch->text().toStdString();
    EXPECT_EQ(focus(), field());

    press(Qt::Key_Escape);
    type(QStringLiteral("からあげ"));
    EXPECT_FALSE(noMatch->isVisible());
    EXPECT_TRUE(table()->isVisible());
    EXPECT_EQ(listedNames(), QStringList{QStringLiteral("鶏の唐揚げ")});
}

TEST_F(FoodSearchTest, TypingFromTheTableIntoNothingLeavesTheFocusInTheField)
{
    writeFoodTableLines(ShippedRows);
    openFromMenu();
    press(Qt::Key_Down);
    ASSERT_EQ(focus(), table());
    // ぬ matches nothing, so the table is hidden and focus stays in the field; Backspace then
    // brings back all four rows.
    type(QStringLiteral("ぬ"));
    EXPECT_TRUE(listedNames().isEmpty());
    EXPECT_EQ(focus(), field());
    press(Qt::Key_Backspace);
    EXPECT_EQ(listedNames().size(), 4);
}

// Counting the same row again visibly happens: the line gives the time and
// how many times this window counted that row, also across a page that
// reads the table again in between.
TEST_F(FoodSearchTest, TheStatusLineSaysWhenAndHowOftenEachRowWasCounted)
{
    writeFoodTableLines(Rows);
    openFromMenu();
    // Selects the row in code and clicks add, as a user would after choosing it.
    const auto countRow = [this](int row) {
        table()->selectRow(row);
        QTest::mouseClick(addButton(), Qt::LeftButton);
    };
    // The time is read before and after the counts, so the shown H:mm is accepted even if the
    // minute changes in between.
    const QTime before = QTime::currentTime();
    countRow(0);
    EXPECT_TRUE(statusAfterTime().startsWith(QStringLiteral("鶏の唐揚げ を追加しました（1回目）")));
    countRow(1);
    EXPECT_TRUE(statusAfterTime().startsWith(QStringLiteral("とんかつ を追加しました（1回目）")));
    click(Menu, QStringLiteral("Command1"));  // the meat page reads the table again
    // The count for 鶏の唐揚げ carries on past the re-read, giving 2回目.
    countRow(0);
    EXPECT_TRUE(statusAfterTime().startsWith(QStringLiteral("鶏の唐揚げ を追加しました（2回目）")));
    const QTime after = QTime::currentTime();
    // The part before the first space is the time.
    const QString shown = status()->text().section(u' ', 0, 0);
    EXPECT_TRUE(shown == before.toString(QStringLiteral("H:mm")) || shown == after.toString(QStringLiteral("H:mm")))
        << qPrintable(shown);
    EXPECT_EQ(mealLogLineCount(), 3);
}

TEST_F(FoodSearchTest, ALongNameInTheStatusLineLeavesTheWindowsWidthAlone)
{
    const QString longName = QStringLiteral("国産鶏もも肉と季節の野菜のたっぷり黒酢あんかけ定食（ごはん大盛り・みそ汁・小鉢つき）");
    writeFoodTableLines({QStringLiteral("肉料理,%1,80,4.5,980").arg(longName)});
    openFromMenu();
    const int width = searchWindow()->width();
    table()->selectRow(0);
    QTest::mouseClick(addButton(), Qt::LeftButton);
    // processEvents lets any layout change from the longer text take effect before the width is
    // compared.
    QCoreApplication::processEvents();
    EXPECT_TRUE(status()->text().contains(longName));
    EXPECT_EQ(searchWindow()->width(), width);
    EXPECT_LE(status()->geometry().right(), searchWindow()->rect().right());
}

TEST(CountNotesTest, TimeFoodCountThenClassAndValues)
{
    CountNotes notes;
    const QStringList cutlet{QStringLiteral("肉料理"), QStringLiteral("とんかつ"), QStringLiteral("10.4"),
                             QStringLiteral("1.5"), QStringLiteral("450")};
    const QStringList bonito{QStringLiteral("魚介料理"), QStringLiteral("ｶﾂｵのたたき"), QStringLiteral("0.5"),
                             QStringLiteral("1"), QStringLiteral("140")};
    // noteCount keeps a count per row in this CountNotes object; the time is passed in, so the
    // text is fixed.
    EXPECT_EQ(notes.noteCount(cutlet, QTime(9, 5)),
              QStringLiteral("9:05 とんかつ を追加しました（1回目）：肉料理　糖量 10.4g　塩分 1.5g　カロリー 450Kcal"));
    EXPECT_EQ(notes.noteCount(bonito, QTime(12, 30)),
              QStringLiteral("12:30 ｶﾂｵのたたき を追加しました（1回目）：魚介料理　糖量 0.5g　塩分 1g　カロリー 140Kcal"));
    EXPECT_EQ(notes.noteCount(cutlet, QTime(12, 31)),
              QStringLiteral("12:31 とんかつ を追加しました（2回目）：肉料理　糖量 10.4g　塩分 1.5g　カロリー 450Kcal"));
    // Another row of the same name is another row.
    QStringList largeCutlet = cutlet;
    // Only the calorie value differs, yet the count starts again at 1, so rows are told apart by
    // more than their name.
    largeCutlet[4] = QStringLiteral("600");
    EXPECT_TRUE(notes.noteCount(largeCutlet, QTime(12, 32)).contains(QStringLiteral("（1回目）")));
}
