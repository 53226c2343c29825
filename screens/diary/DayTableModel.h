#pragma once

#include "core/MealLogDiary.h"
#include "screens/diary/DailyLimits.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QHash>
#include <QList>

#include <array>
#include <optional>

// The days of the log, newest first: 日付, 件数, the three totals rounded for
// display, and 超過, which names the amounts over their limit so that the
// colour of those cells is never the only sign. Today's row is bold and
// says 今日.
class DayTableModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { DateColumn, CountColumn, SugarColumn, SaltColumn, KcalColumn, OverColumn, ColumnCount };
    static constexpr int DateRole = Qt::UserRole;
    // The amounts' columns follow each other in the order of Nutrient.
    static std::optional<Nutrient> nutrientOf(int column);

    explicit DayTableModel(QObject *parent = nullptr);

    // The diary's days, newest first (MealLogDiary::days, shared rather
    // than copied).
    void setDays(const QList<DiaryDay> &days, QDate today);
    void setLimits(const DailyLimits &limits);

    // The day's row, or -1; the row may not be one the view holds yet.
    int rowOf(QDate date) const;
    // The day's row, handing the view every row up to it; or -1.
    int showRowOf(QDate date);
    // "2026/12/03（木）": a day as the diary names it, in Japanese whatever
    // the locale (JapaneseDate).
    static QString dateText(QDate date);
    // The texts of a column that need the most room over all the days: the
    // newest date and today's, the most entries, the largest and smallest
    // amounts, every amount with a limit named as over it. A view sizes its
    // columns to these, rather than measure each of thousands of rows.
    QStringList widestTexts(int column) const;

    // The view is given the days a year or so at a time, as it scrolls
    // down to them: a header section per day of a log kept for decades
    // would be most of what opening the diary costs.
    static constexpr int DaysPerFetch = 400;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // What a row shows, worked out when the row is first shown: a log of
    // years holds thousands of days, and a window shows a few dozen.
    struct ShownRow {
        std::array<QString, ColumnCount> texts;
        std::array<bool, ColumnCount> over{};  // the cell is coloured as over a limit
    };
    const ShownRow &shownRow(int row) const;
    static QString overText(const QStringList &names);

    void fetchUpTo(int rowCount);

    QList<DiaryDay> m_days;
    int m_fetched = 0;  // how many of m_days the view holds
    mutable QHash<int, ShownRow> m_shown;  // by row
    QDate m_today;
    DailyLimits m_limits;
    // Over m_days, for widestTexts.
    int m_mostEntries = 0;
    std::array<double, AllNutrients.size()> m_highest{};
    std::array<double, AllNutrients.size()> m_lowest{};
};
