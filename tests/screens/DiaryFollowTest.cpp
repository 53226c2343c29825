/*
 * Checks that the diary follows the meal log as the log changes: through a pick made in the
 * program itself, lines appended or a file rewritten by another copy, and an edit in place while
 * the diary is closed. Outside changes are written straight to the file. The test then either
 * waits for the window's own timer or calls refresh() to pull them in. Afterwards it checks that
 * the day and entry chosen before are still chosen, and that the figures match the file as it now
 * is.
 */
#include "tests/screens/DiaryFixture.h"

#include "screens/catalogue/DishCatalogue.h"
#include "screens/WindowNames.h"
#include "screens/diary/DayTableModel.h"
#include "screens/diary/MealDiaryWindow.h"

#include <QFile>

#include <QTableView>
#include <QTest>

namespace {

using DiaryFollowTest = DiaryFixture;

// Every dish name in the catalogue, written as the food table so that the program's page has
// dishes to pick.
QStringList allDishNames()
{
    QStringList names;
    for (const DishEntry &dish : dishCatalogue())
        names << QString::fromUtf8(dish.dishName);
    return names;
}

}  // namespace

TEST_F(DiaryFollowTest, APickInTheProgramAppearsWithoutAnyoneAsking)
{
    writeFoodTable(allDishNames());
    writeMealLog({logLine(QStringLiteral("2026/12/02"), QStringLiteral("冷奴"), 1, 0, 85)});
    openDiary();
    // The fixed day has no entries yet.
    ASSERT_EQ(dayRow(QStringLiteral("2026/12/03")), -1);

    click(QStringLiteral("Form2"), QStringLiteral("Command1"));
    click(QStringLiteral("Form3"), QStringLiteral("Picture1"));
    // The log held one line before, so the rest are the lines the pick added.
    const int picked = mealLogLineCount() - 1;
    ASSERT_GT(picked, 0);

    // The window's own timer finds it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return dayRow(QStringLiteral("2026/12/03")) == 0; }, 5000));
    clickRow(daysTable(), 0);
    EXPECT_EQ(entriesTable()->model()->rowCount(), picked);
    // The first entry is the first dish on the page that was clicked.
    EXPECT_EQ(entryNames().value(0), QString::fromUtf8(dishesOnPage(QStringLiteral("Form3")).front()->dishName));
}

TEST_F(DiaryFollowTest, LinesAddedByAnotherCopyAppearAtTheNextRefreshAndTheChoiceStays)
{
    writeMealLog({
        logLine(QStringLiteral("2026/12/02"), QStringLiteral("冷奴"), 1, 0, 85),
        logLine(QStringLiteral("2026/12/02"), QStringLiteral("枝豆"), 3.8, 0, 118),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 55, 0, 234),
    });
    openDiary();
    clickRow(daysTable(), dayRow(QStringLiteral("2026/12/02")));
    clickRow(entriesTable(), 1);

    // One line for the other day and one for the chosen day; only the second joins the entries
    // shown.
    appendMealLog(logLine(QStringLiteral("2026/12/03"), QStringLiteral("焼き鳥"), 4, 1, 199));
    appendMealLog(logLine(QStringLiteral("2026/12/02"), QStringLiteral("みそ汁"), 2, 1.5, 40));
    // Calls refresh directly instead of waiting for the timer.
    diary()->refresh();

    EXPECT_TRUE(dayDates()[daysTable()->currentIndex().row()].startsWith(QStringLiteral("2026/12/02")));
    EXPECT_EQ(entryNames(), (QStringList{QStringLiteral("冷奴"), QStringLiteral("枝豆"), QStringLiteral("みそ汁")}));
    const QModelIndexList chosen = entriesTable()->selectionModel()->selectedRows();
    ASSERT_EQ(chosen.size(), 1);
    // The chosen entry keeps its row, and the new entry is placed after it.
    EXPECT_EQ(chosen[0].row(), 1) << "枝豆 stays chosen";
    // The other day's count rises from one entry to two.
    EXPECT_EQ(cell(daysTable(), dayRow(QStringLiteral("2026/12/03")), 1), QStringLiteral("2"));
}

TEST_F(DiaryFollowTest, ALogRewrittenElsewhereIsReadAgainKeepingTheChosenEntry)
{
    writeMealLog({
        logLine(QStringLiteral("2026/12/02"), QStringLiteral("冷奴"), 1, 0, 85),
        logLine(QStringLiteral("2026/12/02"), QStringLiteral("枝豆"), 3.8, 0, 118),
    });
    openDiary();
    clickRow(daysTable(), 0);
    clickRow(entriesTable(), 1);

    // As another copy's removal leaves it: the first line gone.
    writeMealLog({logLine(QStringLiteral("2026/12/02"), QStringLiteral("枝豆"), 3.8, 0, 118)});
    diary()->refresh();
    EXPECT_EQ(entryNames(), QStringList{QStringLiteral("枝豆")});
    const QModelIndexList chosen = entriesTable()->selectionModel()->selectedRows();
    ASSERT_EQ(chosen.size(), 1);
    // The choice follows the entry itself, not its row: with the first line gone it moves from row
    // 1 to row 0.
    EXPECT_EQ(chosen[0].row(), 0);
}

// Opened again, the diary starts from what it read before, but never from
// what a change in the file made untrue: it shows the log as it is now.
TEST_F(DiaryFollowTest, OpenedAgainItShowsTheLogAsItIsNowAfterAnEditInPlaceOrAPick)
{
    // The edited line lies well before the last bytes a refresh compares.
    QStringList lines{logLine(QStringLiteral("2026/12/02"), QStringLiteral("冷奴"), 1, 0, 85)};
    // Twenty lines for the fixed day follow the edited one, so the edit lies far from the file's
    // end.
    for (int i = 0; i < 20; ++i)
        lines << logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 55, 0.1, 234);
    writeMealLog(lines);
    openDiary();
    ASSERT_EQ(entryNames().size(), 20);
    closeWithCloseBox(WindowNames::Diary);
    // The closed window is deleted later; sending the deferred deletions now lets diary() give
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(diary(), nullptr);

    // The same length, the first line's salt: 0 becomes 9.
    QByteArray bytes = folder().mealLogBytes();
    // The first ", 0 ," is the first line's salt field, and offset 2 is its digit; ", 0.1 ," in
    // the other lines does not match.
    const qsizetype salt = bytes.indexOf(", 0 ,");
    ASSERT_GT(salt, 0);
    bytes[salt + 2] = '9';
    QFile log(folder().mealLogPath());
    // ReadWrite without Truncate writes over the file in place, so its length stays the same and
    // only that byte differs.
    ASSERT_TRUE(log.open(QIODevice::ReadWrite));
    ASSERT_EQ(log.write(bytes), bytes.size());
    log.close();
    appendMealLog(logLine(QStringLiteral("2026/12/03"), QStringLiteral("みそ汁"), 2, 1.5, 40));

    openDiary();
    EXPECT_EQ(entryNames().size(), 21);
    EXPECT_EQ(entryNames().last(), QStringLiteral("みそ汁"));
    // 9.0 shows the edited line was read again, not taken from what the diary read before.
    EXPECT_EQ(cell(daysTable(), dayRow(QStringLiteral("2026/12/02")), DayTableModel::SaltColumn), QStringLiteral("9.0"));
}
