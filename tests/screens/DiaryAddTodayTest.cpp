#include "tests/screens/DiaryFixture.h"

#include "screens/WindowNames.h"
#include "screens/diary/MealDiaryWindow.h"
#include "screens/diary/TopSourcesDialog.h"
#include "tests/screens/MessageBoxAnswerer.h"
#include "tests/support/ShiftJisText.h"
#include "tests/support/TestFiles.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

using DiaryAddTodayTest = DiaryFixture;

QPushButton *button(MealDiaryWindow *diary, const char *name)
{
    return diary->findChild<QPushButton *>(QString::fromLatin1(name));
}

void ctrlClickRow(QTableView *table, int row)
{
    const QModelIndex index = table->model()->index(row, 0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, table->visualRect(index).center());
}

}  // namespace

TEST_F(DiaryAddTodayTest, ChosenEntriesComeBackUnderTodayByteForByteInTheOrderShown)
{
    // Yesterday's breakfast, a portion line among them, and a line of today.
    const QString bread = logLine(QStringLiteral("2026/12/02"), QStringLiteral("食パン"), 26.6, 0.7, 149,
                                  QStringLiteral("ごはん・パン類の主食"));
    const QString ramen = logLine(QStringLiteral("2026/12/02"), QStringLiteral("ラーメン（しょうゆ）（汁を残す）"), 58,
                                  3.1, 420, QStringLiteral("麺類"));
    const QString egg = QStringLiteral("2026/12/02,,ゆで卵, 0.2 , 0.2 ,  77 ");  // empty class, odd padding
    const QString today = logLine(QStringLiteral("2026/12/03"), QStringLiteral("みそ汁"), 3, 1.5, 40);
    writeMealLog({bread, ramen, egg, today});
    openDiary();
    auto *add = button(diary(), "addTodayButton");
    auto *remove = button(diary(), "removeEntryButton");
    EXPECT_FALSE(add->isEnabled());

    clickRow(daysTable(), dayRow(QStringLiteral("2026/12/02")));
    ASSERT_EQ(entryNames().size(), 3);
    // Chosen last-first; written in the order of the table.
    clickRow(entriesTable(), 2);
    ctrlClickRow(entriesTable(), 0);
    ctrlClickRow(entriesTable(), 1);
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(remove->isEnabled()) << "one entry is struck out at a time";
    const QByteArray before = folder().mealLogBytes();
    const qsizetype picksBefore = lines(QStringLiteral("List1")).size();

    QTest::mouseClick(add, Qt::LeftButton);

    const auto again = [](const QString &line) {
        return shiftJis(QStringLiteral("2026/12/03") + line.mid(10)) + "\r\n";
    };
    EXPECT_EQ(folder().mealLogBytes(), before + again(bread) + again(ramen) + again(egg));
    // Shown at once, under today.
    clickRow(daysTable(), dayRow(QStringLiteral("2026/12/03")));
    EXPECT_EQ(entryNames(),
              (QStringList{QStringLiteral("みそ汁"), QStringLiteral("食パン"),
                           QStringLiteral("ラーメン（しょうゆ）（汁を残す）"), QStringLiteral("ゆで卵")}));
    EXPECT_EQ(lines(QStringLiteral("List1")).size(), picksBefore) << "the totals window counts this run's picks only";
    EXPECT_TRUE(reports().empty());

    // Today's own entry again: a second helping.
    clickRow(entriesTable(), 0);
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_TRUE(folder().mealLogBytes().endsWith(shiftJis(today) + "\r\n"));
    EXPECT_EQ(entryNames().count(QStringLiteral("みそ汁")), 2);
}

TEST_F(DiaryAddTodayTest, ALogEditedSinceItWasReadGetsNothingAndIsReadAgain)
{
    writeMealLog({logLine(QStringLiteral("2026/12/02"), QStringLiteral("食パン"), 26.6, 0.7, 149)});
    openDiary();
    clickRow(daysTable(), 0);
    clickRow(entriesTable(), 0);
    const QStringList edited{logLine(QStringLiteral("2026/12/02"), QStringLiteral("ごはん"), 55, 0, 250)};
    writeMealLog(edited);
    const QByteArray before = folder().mealLogBytes();

    MessageBoxAnswerer answerer({QMessageBox::Ok});
    QTest::mouseClick(button(diary(), "addTodayButton"), Qt::LeftButton);

    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_TRUE(answerer.seen()[0].text.contains(QStringLiteral("何も追加していません")));
    EXPECT_EQ(folder().mealLogBytes(), before);
    EXPECT_EQ(entryNames(), QStringList{QStringLiteral("ごはん")});
    EXPECT_FALSE(ended());
}

TEST_F(DiaryAddTodayTest, TopSourcesFollowTheChartAndListTheDatesOfTheOneChosen)
{
    writeMealLog({logLine(QStringLiteral("2026/11/10"), QStringLiteral("ラーメン"), 60, 9, 500),  // before 14 days
                  logLine(QStringLiteral("2026/11/25"), QStringLiteral("みそ汁"), 3, 1.5, 40),
                  logLine(QStringLiteral("2026/12/01"), QStringLiteral("うどん"), 50, 4, 300),
                  logLine(QStringLiteral("2026/12/02"), QStringLiteral("みそ汁"), 3, 1.5, 40),
                  logLine(QStringLiteral("2026/12/03"), QStringLiteral("みそ汁"), 3, 1.5, 40)});
    openDiary();
    chooseChartNutrient(Nutrient::Salt);
    chooseChartRange(7);
    QTest::mouseClick(button(diary(), "topSourcesButton"), Qt::LeftButton);
    auto *dialog = diary()->findChild<TopSourcesDialog *>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("sourcesTable"));
    const auto row = [table](int r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(r, c)->text();
        return cells;
    };
    ASSERT_EQ(table->rowCount(), 2) << row(0).join(u' ').toStdString() << " / " << row(2).join(u' ').toStdString();
    EXPECT_EQ(row(0),
              (QStringList{QStringLiteral("1"), QStringLiteral("うどん"), QStringLiteral("4.0"), QStringLiteral("1"),
                           QStringLiteral("57.1 %")}));
    EXPECT_EQ(row(1),
              (QStringList{QStringLiteral("2"), QStringLiteral("みそ汁"), QStringLiteral("3.0"), QStringLiteral("2"),
                           QStringLiteral("42.9 %")}));

    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(1, 1)).center());
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("sourceDates"))->text(),
              QStringLiteral("みそ汁 を食べた日: 2026/12/02（水）、2026/12/03（木）"));

    chooseChartRange(14);
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(row(0),
              (QStringList{QStringLiteral("1"), QStringLiteral("みそ汁"), QStringLiteral("4.5"), QStringLiteral("3"),
                           QStringLiteral("52.9 %")}));
    EXPECT_EQ(row(1),
              (QStringList{QStringLiteral("2"), QStringLiteral("うどん"), QStringLiteral("4.0"), QStringLiteral("1"),
                           QStringLiteral("47.1 %")}));
    // The food chosen stays chosen, at its new place.
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("sourceDates"))->text(),
              QStringLiteral("みそ汁 を食べた日: 2026/11/25（水）、2026/12/02（水）、2026/12/03（木）"));
}
