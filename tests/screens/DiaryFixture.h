#pragma once

#include "tests/screens/ScreenFixture.h"

#include "screens/diary/Nutrient.h"

#include <QStringList>

class MealDiaryWindow;
class QBarSet;
class QLineSeries;
class QTableView;

// The screen fixture with a meal log written by the test and the diary
// window opened through the menu, as the user opens it. The fixed day is
// 2026/12/03.
class DiaryFixture : public ScreenFixture
{
protected:
    // One line as the program writes it, without its line end.
    static QString logLine(const QString &date, const QString &name, double sugar, double salt, double kcal,
                           const QString &foodClass = QStringLiteral("肉料理"));

    // The whole log: Shift-JIS, CR LF after every line.
    void writeMealLog(const QStringList &lines);
    void appendMealLog(const QString &line);
    QString settingsPath() const;
    QString backupPath() const;

    MealDiaryWindow *openDiary();
    MealDiaryWindow *diary();

    QTableView *daysTable();
    QTableView *entriesTable();
    static QString cell(QTableView *table, int row, int column, int role = Qt::DisplayRole);
    static QVariant cellData(QTableView *table, int row, int column, int role);
    QStringList column(QTableView *table, int column);
    QStringList entryNames() { return column(entriesTable(), 1); }
    QStringList dayDates() { return column(daysTable(), 0); }
    static void clickRow(QTableView *table, int row);
    int dayRow(const QString &dateStart);

    // The chart's choices, made with the keyboard on the two drop-down lists.
    void chooseChartRange(int days);
    void chooseChartNutrient(Nutrient nutrient);
    QList<qreal> bars(const char *setName);
    QLineSeries *limitLine();

    // Types a limit into its box and presses Enter.
    void typeLimit(Nutrient nutrient, const QString &text);
    void clearLimit(Nutrient nutrient);
    QString limitBoxText(Nutrient nutrient);

    void removeButtonClick();
};
