/*
 * Opens the meal diary through DiaryFixture on a log written by each test and checks what its days
 * table, entries table, labels and chart show, and how the window behaves. The days table has one
 * row per date, newest first, with the entry count, rounded totals and an over-limit column;
 * choosing a day fills the entries table with that day's lines in file order, each field as
 * written. Further tests cover lines that cannot be read, a missing or unreadable log, layout and
 * remembered size, keyboard focus, locale, the width of columns for wide or far-off days, and a
 * long log handed to the table in batches. Today is 2026/12/03 throughout, as the rows marked 今日
 * show.
 */
#include "tests/screens/DiaryFixture.h"

#include "screens/WindowNames.h"
#include "screens/diary/DayTableModel.h"
#include "screens/diary/DiaryChart.h"
#include "screens/diary/MealDiaryWindow.h"
#include "screens/look/FoodColumns.h"
#include "screens/look/ScreenColours.h"
#include "screens/look/ScreenFonts.h"

#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTableView>
#include <QTest>

namespace {

using DiaryWindowTest = DiaryFixture;

}

TEST_F(DiaryWindowTest, OneRowPerDateNewestFirstWithCountsAndTotalsRoundedForDisplay)
{
    // Five lines for three dates in mixed order; the rows must come out sorted newest first
    // whatever the order in the file.
    writeMealLog({
        logLine(QStringLiteral("2026/11/30"), QStringLiteral("鶏の唐揚げ"), 15, 3.04, 368.4),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("焼き鳥"), 4.27, 1.26, 199.6),
        logLine(QStringLiteral("2026/12/01"), QStringLiteral("さんまの塩焼き"), 0.1, 1.6, 300),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 55.3, 0, 234),
        logLine(QStringLiteral("2026/11/30"), QStringLiteral("みそ汁"), 2.02, 1.52, 40.2),
    });
    openDiary();
    QTableView *days = daysTable();
    ASSERT_EQ(days->model()->rowCount(), 3);
    EXPECT_TRUE(dayDates()[0].startsWith(QStringLiteral("2026/12/03")));
    EXPECT_TRUE(dayDates()[1].startsWith(QStringLiteral("2026/12/01")));
    EXPECT_TRUE(dayDates()[2].startsWith(QStringLiteral("2026/11/30")));

    const QStringList headers{QStringLiteral("日付"), QStringLiteral("件数"), QStringLiteral("糖量 (g)"),
                              QStringLiteral("塩分 (g)"), QStringLiteral("カロリー (kcal)")};
    for (int column = 0; column < headers.size(); ++column)
        EXPECT_EQ(days->model()->headerData(column, Qt::Horizontal).toString(), headers[column]);

    // Today: 2 entries, 59.57 g, 1.26 g, 433.6 kcal.
    EXPECT_EQ(cell(days, 0, DayTableModel::CountColumn), QStringLiteral("2"));
    // Grams are rounded to one decimal (59.57 shows as 59.6, 1.26 as 1.3) and kcal to a whole
    // number (433.6 shows as 434).
    EXPECT_EQ(cell(days, 0, DayTableModel::SugarColumn), QStringLiteral("59.6"));
    EXPECT_EQ(cell(days, 0, DayTableModel::SaltColumn), QStringLiteral("1.3"));
    EXPECT_EQ(cell(days, 0, DayTableModel::KcalColumn), QStringLiteral("434"));
    // 11/30: 17.02 g, 4.56 g, 408.6 kcal.
    EXPECT_EQ(cell(days, 2, DayTableModel::SugarColumn), QStringLiteral("17.0"));
    EXPECT_EQ(cell(days, 2, DayTableModel::SaltColumn), QStringLiteral("4.6"));
    EXPECT_EQ(cell(days, 2, DayTableModel::KcalColumn), QStringLiteral("409"));
}

// In words and colour, in the table's own face: a second, bold face cost
// a second set of glyphs at the window's first paint.
TEST_F(DiaryWindowTest, TodaysRowIsMarkedInWordsAndColour)
{
    writeMealLog({
        logLine(QStringLiteral("2026/12/02"), QStringLiteral("焼き鳥"), 4, 1, 199),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 55, 0, 234),
    });
    openDiary();
    QTableView *days = daysTable();
    // Row 0 is today's 12/03 row; it carries 今日 in its date text and a background of its own.
    EXPECT_TRUE(cell(days, 0, DayTableModel::DateColumn).contains(QStringLiteral("今日")));
    EXPECT_TRUE(cellData(days, 0, DayTableModel::DateColumn, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(cellData(days, 0, DayTableModel::DateColumn, Qt::FontRole).isValid());
    // The 12/02 row gets neither the word nor a background.
    EXPECT_FALSE(cell(days, 1, DayTableModel::DateColumn).contains(QStringLiteral("今日")));
    EXPECT_FALSE(cellData(days, 1, DayTableModel::DateColumn, Qt::BackgroundRole).isValid());
}

TEST_F(DiaryWindowTest, SelectingADayShowsItsEntriesInTheOrderWrittenAsTheyStand)
{
    // The fourth line is written by hand, with spaces around the sugar, an empty salt field and
    // kcal in exponent form, so that the entries table can be checked to show each field exactly
    // as written.
    writeMealLog({
        logLine(QStringLiteral("2026/12/01"), QStringLiteral("さんまの塩焼き"), 0.1, 1.6, 300,
                QStringLiteral("魚介料理")),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 55.3, 0, 234),
        logLine(QStringLiteral("2026/12/01"), QStringLiteral("冷奴"), 1.25, 0.02, 85, QStringLiteral("野菜いも料理")),
        QStringLiteral("2026/12/01,低糖質食品,ナッツ, 1.50 ,, 1e2 "),
    });
    openDiary();
    // Today comes first and is chosen.
    EXPECT_EQ(entryNames(), QStringList{QStringLiteral("ごはん")});

    // 12/01's three lines come out in file order, even though a line of another date stands
    // between them.
    clickRow(daysTable(), dayRow(QStringLiteral("2026/12/01")));
    QTableView *entries = entriesTable();
    EXPECT_EQ(entryNames(),
              (QStringList{QStringLiteral("さんまの塩焼き"), QStringLiteral("冷奴"), QStringLiteral("ナッツ")}));
    EXPECT_EQ(column(entries, 0),
              (QStringList{QStringLiteral("魚介料理"), QStringLiteral("野菜いも料理"), QStringLiteral("低糖質食品")}));
    // 1.50 keeps its trailing zero and loses the surrounding spaces, the empty salt field stays
    // empty, and 1e2 is not turned into 100.
    EXPECT_EQ(column(entries, 2), (QStringList{QStringLiteral("0.1"), QStringLiteral("1.25"), QStringLiteral("1.50")}));
    EXPECT_EQ(column(entries, 3), (QStringList{QStringLiteral("1.6"), QStringLiteral("0.02"), QString()}));
    EXPECT_EQ(column(entries, 4), (QStringList{QStringLiteral("300"), QStringLiteral("85"), QStringLiteral("1e2")}));
    const QStringList headers{QStringLiteral("分類"), QStringLiteral("品名"), QStringLiteral("糖量"),
                              QStringLiteral("塩分"), QStringLiteral("カロリー")};
    for (int column = 0; column < headers.size(); ++column)
        EXPECT_EQ(entries->model()->headerData(column, Qt::Horizontal).toString(), headers[column]);
    // The heading above the entries names the chosen day.
    auto *heading = diary()->findChild<QLabel *>(QStringLiteral("entriesHeading"));
    EXPECT_TRUE(heading->text().contains(QStringLiteral("2026/12/01"))) << qPrintable(heading->text());
}

namespace {

// One over-limit case: the day's totals, the text expected in the over column, and which of the
// sugar, salt and energy cells get a coloured background.
struct OverCase {
    const char *label;
    double sugar;
    double salt;
    double kcal;
    const char *words;             // the 上限 column
    std::array<bool, 3> coloured;  // sugar, salt, energy cells
};

class OverLimitTest : public DiaryFixture, public ::testing::WithParamInterface<OverCase>
{
};

}  // namespace

// Defaults: sugar 130 g, salt 7.5 g, no energy limit.
TEST_P(OverLimitTest, ADayOverALimitSaysWhichInWordsAndColour)
{
    const OverCase &over = GetParam();
    // Each total is split over two equal entries, so it is the day's sum, not any single entry,
    // that meets the limit.
    writeMealLog({
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("定食"), over.sugar / 2, over.salt / 2, over.kcal / 2),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("定食"), over.sugar / 2, over.salt / 2, over.kcal / 2),
    });
    openDiary();
    QTableView *days = daysTable();
    EXPECT_EQ(cell(days, 0, DayTableModel::OverColumn), QString::fromUtf8(over.words));
    const int columns[] = {DayTableModel::SugarColumn, DayTableModel::SaltColumn, DayTableModel::KcalColumn};
    // The count column's background is the reference for an unmarked cell; a value cell whose
    // brush differs from it counts as coloured.
    const QBrush plain = cellData(days, 0, DayTableModel::CountColumn, Qt::BackgroundRole).value<QBrush>();
    for (int i = 0; i < 3; ++i) {
        const QBrush brush = cellData(days, 0, columns[i], Qt::BackgroundRole).value<QBrush>();
        EXPECT_EQ(brush != plain, over.coloured[std::size_t(i)]) << "column " << columns[i];
    }
}

// atTheLimit shows that exactly 130 g and 7.5 g are not over; energyHasNoLimit shows that 9000
// kcal is not over when energy has no limit. The last argument names each case by its label.
INSTANTIATE_TEST_SUITE_P(Cases, OverLimitTest,
                         ::testing::Values(OverCase{"within", 100, 6, 1500, "", {false, false, false}},
                                           OverCase{"salt", 100, 8, 1500, "超過: 塩分", {false, true, false}},
                                           OverCase{"sugar", 150, 6, 1500, "超過: 糖量", {true, false, false}},
                                           OverCase{"both", 150, 8, 1500, "超過: 糖量・塩分", {true, true, false}},
                                           OverCase{"atTheLimit", 130, 7.5, 1500, "", {false, false, false}},
                                           OverCase{"energyHasNoLimit", 10, 1, 9000, "", {false, false, false}}),
                         [](const ::testing::TestParamInfo<OverCase> &info) { return std::string(info.param.label); });

TEST_F(DiaryWindowTest, UnreadableLinesAreCountedAndNumberedAndTheRestShown)
{
    writeMealLog({
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 55, 0, 234),
        QStringLiteral("これは記録ではない"),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("焼き鳥"), 4, 1, 199),
        QStringLiteral("2026/12/03,足りない"),
        logLine(QStringLiteral("2026/12/02"), QStringLiteral("冷奴"), 1, 0, 85),
    });
    openDiary();
    auto *problems = diary()->findChild<QLabel *>(QStringLiteral("problemsLabel"));
    ASSERT_NE(problems, nullptr);
    EXPECT_TRUE(problems->isVisible());
    // "2 行" is the count and "2, 4 行目" the line numbers, counted from 1 as in the file.
    EXPECT_TRUE(problems->text().contains(QStringLiteral("2 行"))) << qPrintable(problems->text());
    EXPECT_TRUE(problems->text().contains(QStringLiteral("2, 4 行目"))) << qPrintable(problems->text());
    EXPECT_EQ(daysTable()->model()->rowCount(), 2);
    // The readable lines are still shown: two days, and today's two entries.
    EXPECT_EQ(entryNames(), (QStringList{QStringLiteral("ごはん"), QStringLiteral("焼き鳥")}));
}

TEST_F(DiaryWindowTest, ManyUnreadableLinesAreCountedWithEveryNumberAtHand)
{
    QStringList lines{logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 55, 0, 234)};
    for (int i = 0; i < 25; ++i)
        lines << QStringLiteral("壊れた行");
    writeMealLog(lines);
    openDiary();
    auto *problems = diary()->findChild<QLabel *>(QStringLiteral("problemsLabel"));
    EXPECT_TRUE(problems->text().contains(QStringLiteral("25 行"))) << qPrintable(problems->text());
    EXPECT_TRUE(problems->text().contains(QStringLiteral("2, 3, 4"))) << qPrintable(problems->text());
    EXPECT_TRUE(problems->text().contains(QStringLiteral("ほか 5 行"))) << qPrintable(problems->text());
    EXPECT_TRUE(problems->toolTip().endsWith(QStringLiteral("25, 26"))) << qPrintable(problems->toolTip());
    EXPECT_EQ(entryNames(), QStringList{QStringLiteral("ごはん")});
}

TEST_F(DiaryWindowTest, AMissingLogIsAnEmptyDiaryNotAFailure)
{
    // No log is written here, so the diary must open empty, hide the problems label and leave the
    // file uncreated.
    openDiary();
    ASSERT_NE(diary(), nullptr);
    EXPECT_TRUE(diary()->isVisible());
    EXPECT_EQ(daysTable()->model()->rowCount(), 0);
    EXPECT_EQ(entriesTable()->model()->rowCount(), 0);
    EXPECT_FALSE(diary()->findChild<QLabel *>(QStringLiteral("problemsLabel"))->isVisible());
    EXPECT_TRUE(reports().empty());
    EXPECT_FALSE(ended());
    EXPECT_FALSE(QFile::exists(folder().mealLogPath())) << "the diary only reads";
}

TEST_F(DiaryWindowTest, AnUnreadableLogIsSaidInTheWindowAndTheRunGoesOn)
{
    // A folder where the log should be: it cannot be read, not even by root.
    ASSERT_TRUE(QDir().mkpath(folder().mealLogPath()));
    openDiary();
    ASSERT_NE(diary(), nullptr);
    auto *problems = diary()->findChild<QLabel *>(QStringLiteral("problemsLabel"));
    EXPECT_TRUE(problems->isVisible());
    // The failure is shown in the problems label, which names the meal log, not as an error report
    // that ends the run.
    EXPECT_TRUE(problems->text().contains(QStringLiteral("食事記録"))) << qPrintable(problems->text());
    EXPECT_TRUE(reports().empty());
    EXPECT_FALSE(ended());
}

TEST_F(DiaryWindowTest, UsesTheProgramsLookAndResizesWithItsLayout)
{
    openDiary();
    MealDiaryWindow *window = diary();
    EXPECT_EQ(window->objectName(), WindowNames::Diary);
    EXPECT_EQ(window->palette().color(QPalette::Window), ScreenColours::PaleYellow);
    EXPECT_EQ(window->font().family(), ScreenFonts::gothicFamily());
    ASSERT_NE(window->layout(), nullptr);
    // A minimum below the maximum in each direction means the window can be resized by hand.
    EXPECT_LT(window->minimumWidth(), window->maximumWidth());
    EXPECT_LT(window->minimumHeight(), window->maximumHeight());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    // The tables keep the width of their columns; the chart takes the new room.
    QTableView *days = daysTable();
    QWidget *chart = window->findChild<DiaryChart *>();
    const QSize daysBefore = days->size();
    const QSize chartBefore = chart->size();
    window->resize(window->size() + QSize(300, 200));
    // processEvents lets the layout apply the new size before anything is measured.
    QCoreApplication::processEvents();
    EXPECT_GT(days->height(), daysBefore.height());
    EXPECT_GT(chart->width(), chartBefore.width());
    EXPECT_GT(chart->height(), chartBefore.height());
    EXPECT_GE(days->width(), days->horizontalHeader()->length()) << "a column is cut off";
}

// With its widest days (today's, over every limit) the window still fits a
// screen 1,280 pixels wide, frame and all.
TEST_F(DiaryWindowTest, FitsA1280PixelScreenWithItsWidestDays)
{
    writeMealLog({
        logLine(QStringLiteral("2026/12/02"), QStringLiteral("宴会"), 1234.56, 88.8, 12345.6),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("宴会"), 1234.56, 88.8, 12345.6),
    });
    openDiary();
    // An 1800 kcal limit puts the day over on all three nutrients, so the over column holds its
    // longest text.
    typeLimit(Nutrient::Kcal, QStringLiteral("1800"));
    EXPECT_EQ(cell(daysTable(), 0, DayTableModel::OverColumn), QStringLiteral("超過: 糖量・塩分・カロリー"));
    // 16 pixels are allowed for the window frame on top of the window's minimum size hint.
    const int frame = 16;
    EXPECT_LE(diary()->minimumSizeHint().width() + frame, 1280);
}

TEST_F(DiaryWindowTest, RemembersItsSizeInTheSettingsFile)
{
    openDiary();
    const QSize chosen = diary()->size() + QSize(120, 80);
    diary()->resize(chosen);
    // Closing through the close box stores the size, and the settings file must exist afterwards.
    closeWithCloseBox(WindowNames::Diary);
    ASSERT_TRUE(QFile::exists(settingsPath()));

    // Command9 on Form2 opens the diary again, and it must come back at the stored size.
    click(QStringLiteral("Form2"), QStringLiteral("Command9"));
    ASSERT_NE(diary(), nullptr);
    EXPECT_EQ(diary()->size(), chosen);
}

TEST_F(DiaryWindowTest, ClosingTheLastVisibleWindowEndsTheRunAsEverywhere)
{
    openDiary();
    // Once the menu is closed, the diary is the last visible window, and closing it must end the
    // run with exit code 0.
    closeWithCloseBox(QStringLiteral("Form2"));
    ASSERT_TRUE(isVisible(WindowNames::Diary));
    EXPECT_EQ(closeAndRunUntilTheRunEnds(diary()), 0);
}

// Tab leaves each table for the next control, however many cells it has:
// the keyboard is never kept inside a table.
TEST_F(DiaryWindowTest, TabLeavesEachTable)
{
    writeMealLog({
        logLine(QStringLiteral("2026/12/02"), QStringLiteral("とんかつ"), 10.4, 1.5, 450),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("焼き鳥"), 4.27, 1.26, 199.6),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("鶏の唐揚げ"), 15, 3, 368),
    });
    openDiary();
    // The window must be active for keyboard focus and the key click to reach the table.
    QApplication::setActiveWindow(diary());
    // An entry is chosen first so that both tables have a current row.
    clickRow(entriesTable(), 0);
    for (QTableView *table : {daysTable(), entriesTable()}) {
        table->setFocus(Qt::OtherFocusReason);
        table->setCurrentIndex(table->model()->index(0, 0));
        // Tab from a table with a current cell must move focus out of the table and leave the
        // current row where it was.
        QTest::keyClick(table, Qt::Key_Tab);
        EXPECT_FALSE(table->hasFocus()) << qPrintable(table->objectName());
        EXPECT_EQ(table->currentIndex().row(), 0) << qPrintable(table->objectName());
    }
}

// The windows are Japanese on any desktop: dates and weekdays as well, also
// where the locale of the run is C or American English.
TEST_F(DiaryWindowTest, DatesAndWeekdaysAreJapaneseWhateverTheLocale)
{
    // Sets the default locale back to Japanese when the test leaves, also when an assertion
    // returns early, so later tests do not run under C or US English.
    struct LocaleBack {
        ~LocaleBack() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
    } back;
    writeMealLog({
        logLine(QStringLiteral("2026/11/29"), QStringLiteral("焼き鳥"), 4, 1, 199),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 55, 0, 234),
    });
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(qPrintable(locale.name()));
        QLocale::setDefault(locale);
        // The diary is opened anew under each locale and closed at the end of the pass, so each
        // pass builds its texts afresh.
        openDiary();
        // The weekday comes in full-width parentheses, with 12/03 as 木 and 11/29 as 日, and today's
        // row adds 今日.
        EXPECT_EQ(dayDates(), (QStringList{QStringLiteral("2026/12/03（木） 今日"), QStringLiteral("2026/11/29（日）")}));
        EXPECT_EQ(diary()->findChild<QLabel *>(QStringLiteral("entriesHeading"))->text(),
                  QStringLiteral("2026/12/03（木） の記録（1 件）"));
        closeWithCloseBox(WindowNames::Diary);
    }
}

// 「メニュー」 brings back the menu that its close box took away, in front,
// and leaves the diary open.
TEST_F(DiaryWindowTest, MenuButtonBringsTheClosedMenuBack)
{
    openDiary();
    closeWithCloseBox(QStringLiteral("Form2"));
    // The menu window no longer exists after its close box, so the button must create it again.
    ASSERT_FALSE(windows().exists(QStringLiteral("Form2")));
    click(WindowNames::Diary, QStringLiteral("menuButton"));
    ASSERT_TRUE(windows().exists(QStringLiteral("Form2")));
    EXPECT_TRUE(isVisible(QStringLiteral("Form2")));
    EXPECT_TRUE(isVisible(WindowNames::Diary));
    // The menu comes back with focus on Command1.
    EXPECT_EQ(window(QStringLiteral("Form2"))->focusWidget()->objectName(), QStringLiteral("Command1"));
}

// The days table is sized without measuring every day, yet no text is cut:
// every column is as wide as Qt finds its widest cell, wherever in the log
// that day is (here the widest are neither the newest nor today), every row
// as high as Qt finds it, and the table shows all its columns.
TEST_F(DiaryWindowTest, EveryDaysTextFitsItsColumnWhereverTheDayIs)
{
    QStringList lines;
    // 28 ordinary November days, then the widest figures on 11/10, negative ones on 11/12, and 120
    // more entries on 11/20 for a three-digit count of 121, plus today.
    for (int day = 1; day <= 28; ++day)
        lines << logLine(QStringLiteral("2026/11/%1").arg(day, 2, 10, QChar(u'0')), QStringLiteral("ごはん"), 1, 0.5, 9);
    lines << logLine(QStringLiteral("2026/11/10"), QStringLiteral("宴会"), 1234.56, 88.8, 12345.6);
    lines << logLine(QStringLiteral("2026/11/12"), QStringLiteral("返品"), -250.5, -3, -4000);
    for (int entry = 0; entry < 120; ++entry)
        lines << logLine(QStringLiteral("2026/11/20"), QStringLiteral("小皿"), 0.1, 0, 1);
    lines << logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 1, 0.5, 9);
    writeMealLog(lines);
    openDiary();
    typeLimit(Nutrient::Kcal, QStringLiteral("1800"));

    QTableView *days = daysTable();
    days->horizontalHeader()->setResizeContentsPrecision(-1);  // Qt measures every row here
    const QAbstractItemView *view = days;
    int columnsWidth = 0;
    // Each column must be at least as wide as Qt's own measurement over all rows, and the viewport
    // must hold all the columns together.
    for (int column = 0; column < DayTableModel::ColumnCount; ++column) {
        EXPECT_GE(days->columnWidth(column), view->sizeHintForColumn(column)) << "column " << column;
        columnsWidth += days->columnWidth(column);
    }
    EXPECT_GE(days->viewport()->width(), columnsWidth);
    // Every row must be at least as high as Qt measures it.
    for (int row = 0; row < days->model()->rowCount(); ++row)
        EXPECT_GE(days->rowHeight(row), view->sizeHintForRow(row)) << "row " << row;
}

// The entries' columns are sized from their texts, not by Qt laying out
// every cell: still none is cut, for the chosen day and for another one.
TEST_F(DiaryWindowTest, EveryEntrysTextFitsItsColumnOnEveryDay)
{
    writeMealLog({
        logLine(QStringLiteral("2026/12/02"), QStringLiteral("宴会の大皿"), 1234.56, 88.8, 12345.6,
                QStringLiteral("野菜いも料理")),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 1, 0.5, 9),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("返品"), -250.5, -3, -4000, QStringLiteral("主食")),
    });
    openDiary();
    QTableView *entries = entriesTable();
    const QAbstractItemView *view = entries;
    // The Name column is left out; every other column must fit both its widest cell and its
    // header.
    const auto expectEveryColumnFits = [&](const char *day) {
        ASSERT_GT(entries->model()->rowCount(), 0) << day;
        for (int column = 0; column < FoodColumns::Count; ++column) {
            if (column != FoodColumns::Name) {
                EXPECT_GE(entries->columnWidth(column), view->sizeHintForColumn(column)) << day << " column " << column;
                EXPECT_GE(entries->columnWidth(column), entries->horizontalHeader()->sectionSizeHint(column))
                    << day << " column " << column;
            }
        }
    };
    expectEveryColumnFits("today");
    QTableView *days = daysTable();
    // Choosing the second row, 12/02, refills the entries table, and processEvents lets that
    // change arrive before the check.
    days->setCurrentIndex(days->model()->index(1, 0));
    QCoreApplication::processEvents();
    ASSERT_EQ(entryNames(), QStringList{QStringLiteral("宴会の大皿")});
    expectEveryColumnFits("the day before");
}

TEST_F(DiaryWindowTest, ALongDiaryHandsItsDaysToTheTableAsItIsScrolledDownAndKeepsTheChosenDay)
{
    // 1,000 days back from today, one pick each; the oldest has the most salt.
    QStringList lines;
    const QDate today(2026, 12, 3);
    // Dates run from 999 days before today up to today, one line each; only the oldest has 123.4 g
    // salt.
    for (int back = 999; back >= 0; --back) {
        lines << logLine(today.addDays(-back).toString(QStringLiteral("yyyy/MM/dd")), QStringLiteral("ごはん"), 1,
                         back == 999 ? 123.4 : 0.5, 9);
    }
    writeMealLog(lines);
    openDiary();
    QTableView *days = daysTable();
    const int firstRows = days->model()->rowCount();
    // Only DaysPerFetch rows are handed to the table at first.
    EXPECT_EQ(firstRows, DayTableModel::DaysPerFetch);
    // Sized for every day, the ones not yet handed over included.
    EXPECT_GE(days->columnWidth(DayTableModel::SaltColumn),
              days->fontMetrics().horizontalAdvance(QStringLiteral("123.4")));

    // Each scroll to the bottom lets the model hand over more days; up to ten rounds are allowed
    // to reach all 1000.
    for (int scroll = 0; scroll < 10 && days->model()->rowCount() < 1000; ++scroll) {
        days->scrollToBottom();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(days->model()->rowCount(), 1000);
    // Row 999 is the oldest day: 2026/12/03 minus 999 days is 2024/03/09.
    EXPECT_TRUE(cell(days, 999, DayTableModel::DateColumn).startsWith(QStringLiteral("2024/03/09")));
    EXPECT_EQ(cell(days, 999, DayTableModel::SaltColumn), QStringLiteral("123.4"));

    // A day far down stays chosen when the log grows by a pick today.
    clickRow(days, 900);
    const QString chosen = cell(days, 900, DayTableModel::DateColumn);
    appendMealLog(logLine(QStringLiteral("2026/12/03"), QStringLiteral("みそ汁"), 2, 1.5, 40));
    diary()->refresh();
    const QModelIndex current = days->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(cell(days, current.row(), DayTableModel::DateColumn), chosen);
    EXPECT_EQ(entryNames(), QStringList{QStringLiteral("ごはん")});
}
