/*
 * Implements the diary tests' helpers: writing the meal log the program reads, opening the diary
 * from the menu as a user does, and reading back tables, chart series and limit boxes by their
 * object names. Every reader goes through diary(), so it acts on the window as it is at that
 * moment. The chart readers search the chart's series again on each call, so they see the series
 * as they stand after each choice. Input is given as simulated mouse and key events, so the
 * window's own handling of them runs.
 */
#include "tests/screens/DiaryFixture.h"

#include "screens/diary/DiaryChart.h"
#include "screens/diary/LimitsBox.h"
#include "screens/diary/MealDiaryWindow.h"
#include "tests/support/ShiftJisText.h"
#include "tests/support/TestFiles.h"
#include "screens/WindowNames.h"

#include <QBarSet>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QStringEncoder>
#include <QTableView>
#include <QTest>

// The fields come out as date, class, name, then sugar, salt and energy, although the class is
// passed last. The spaces around the three numbers are kept: sugar 40, salt 2 and kcal 300 end the
// line as ", 40 , 2 , 300 ".
QString DiaryFixture::logLine(const QString &date, const QString &name, double sugar, double salt, double kcal,
                              const QString &foodClass)
{
    return QStringLiteral("%1,%2,%3, %4 , %5 , %6 ")
        .arg(date, foodClass, name, QString::number(sugar), QString::number(salt), QString::number(kcal));
}

void DiaryFixture::writeMealLog(const QStringList &lines)
{
    // Replaces the whole file, so earlier contents are gone.
    writeFile(folder().mealLogPath(), shiftJisLines(lines));
}

void DiaryFixture::appendMealLog(const QString &line)
{
    // Only this line is encoded and added at the end, and the bytes already in the file stay as
    // they were.
    const QByteArray bytes = shiftJisLines({line});
    QFile file(folder().mealLogPath());
    // An ASSERT in a void helper returns from this helper only; the failure is recorded and the
    // calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString DiaryFixture::settingsPath() const
{
    // The settings file sits in the same folder as the data files.
    return QDir(folder().path()).filePath(QStringLiteral("food-tally.ini"));
}

QString DiaryFixture::backupPath() const
{
    // The backup is the log's own path with ".bak" added.
    return folder().mealLogPath() + QStringLiteral(".bak");
}

MealDiaryWindow *DiaryFixture::openDiary()
{
    program().start();
    click(QStringLiteral("Form2"), QStringLiteral("Command9"));
    // Handles pending events so that the window opened by the click exists before it is looked up.
    QCoreApplication::processEvents();
    return diary();
}

MealDiaryWindow *DiaryFixture::diary()
{
    // Null once the diary has been closed and deleted, as the follow test relies on.
    return qobject_cast<MealDiaryWindow *>(window(WindowNames::Diary));
}

QTableView *DiaryFixture::daysTable()
{
    return diary()->findChild<QTableView *>(QStringLiteral("daysTable"));
}

QTableView *DiaryFixture::entriesTable()
{
    return diary()->findChild<QTableView *>(QStringLiteral("entriesTable"));
}

QVariant DiaryFixture::cellData(QTableView *table, int row, int column, int role)
{
    // Asks the model directly, so rows count whether or not they are scrolled into view.
    return table->model()->data(table->model()->index(row, column), role);
}

QString DiaryFixture::cell(QTableView *table, int row, int column, int role)
{
    return cellData(table, row, column, role).toString();
}

QStringList DiaryFixture::column(QTableView *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        texts << cell(table, row, column);
    return texts;
}

void DiaryFixture::clickRow(QTableView *table, int row)
{
    const QModelIndex index = table->model()->index(row, 0);
    // Scrolls first, because the visual rect of a row outside the viewport gives no point that
    // hits it.
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
}

// Matches by prefix, so a date column holding more than the date still matches; -1 means no row
// starts with it, which the tests use to show a day is absent.
int DiaryFixture::dayRow(const QString &dateStart)
{
    const QStringList dates = dayDates();
    for (int row = 0; row < dates.size(); ++row) {
        if (dates[row].startsWith(dateStart))
            return row;
    }
    return -1;
}

namespace {

// Steps with arrow keys one item at a time, so each step changes the box as a user's key would. A
// missing item (findData or findText giving -1) fails the assert and leaves the box unmoved.
void moveTo(QComboBox *box, int wanted)
{
    ASSERT_GE(wanted, 0);
    while (box->currentIndex() < wanted)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > wanted)
        QTest::keyClick(box, Qt::Key_Up);
}

}  // namespace

void DiaryFixture::chooseChartRange(int days)
{
    auto *box = diary()->findChild<QComboBox *>(QStringLiteral("chartRangeBox"));
    // The range box holds the day count as item data, not as text.
    moveTo(box, box->findData(days));
}

void DiaryFixture::chooseChartNutrient(Nutrient nutrient)
{
    auto *box = diary()->findChild<QComboBox *>(QStringLiteral("chartNutrientBox"));
    // The nutrient box is matched by the nutrient's displayed name.
    moveTo(box, box->findText(NutrientText::name(nutrient)));
}

// Gives the values of the first bar set with that object name in any stacked series. When there is
// none it gives an empty list, so size checks fail instead of crashing.
QList<qreal> DiaryFixture::bars(const char *setName)
{
    auto *chart = diary()->findChild<DiaryChart *>();
    for (QAbstractSeries *series : chart->chart()->series()) {
        if (auto *stacked = qobject_cast<QStackedBarSeries *>(series)) {
            for (QBarSet *set : stacked->barSets()) {
                if (set->objectName() == QString::fromLatin1(setName)) {
                    QList<qreal> values;
                    for (int i = 0; i < set->count(); ++i)
                        values << set->at(i);
                    return values;
                }
            }
        }
    }
    return {};
}

QLineSeries *DiaryFixture::limitLine()
{
    auto *chart = diary()->findChild<DiaryChart *>();
    for (QAbstractSeries *series : chart->chart()->series()) {
        // Found by object name; absent when the chosen nutrient has no limit.
        if (series->objectName() == QString::fromLatin1(DiaryChart::LimitLineName))
            return qobject_cast<QLineSeries *>(series);
    }
    return nullptr;
}

void DiaryFixture::typeLimit(Nutrient nutrient, const QString &text)
{
    auto *box = diary()->findChild<QDoubleSpinBox *>(LimitsBox::spinBoxName(nutrient));
    ASSERT_NE(box, nullptr);
    // Types into the spin box's inner line edit. Ctrl+A selects what was there so the typed text
    // replaces it, and Return commits the value.
    auto *edit = box->findChild<QLineEdit *>();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void DiaryFixture::clearLimit(Nutrient nutrient)
{
    auto *button = diary()->findChild<QPushButton *>(LimitsBox::clearButtonName(nutrient));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

QString DiaryFixture::limitBoxText(Nutrient nutrient)
{
    return diary()->findChild<QDoubleSpinBox *>(LimitsBox::spinBoxName(nutrient))->text();
}

void DiaryFixture::removeButtonClick()
{
    auto *button = diary()->findChild<QPushButton *>(QStringLiteral("removeEntryButton"));
    ASSERT_NE(button, nullptr);
    // A disabled button would take the click and do nothing, so this fails first.
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}
