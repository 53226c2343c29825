#pragma once

#include "core/MealLogDiary.h"
#include "screens/diary/DailyLimits.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>

#include <array>
#include <optional>

// One day of the meal log: how many entries and their totals.
struct DayRow {
    QDate date;
    int entryCount = 0;
    std::array<double, AllNutrients.size()> amounts{};  // by Nutrient

    static DayRow of(const DiaryDay &day);
    double amount(Nutrient nutrient) const { return amounts[std::size_t(nutrient)]; }
    bool operator==(const DayRow &) const = default;
};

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

    // Days in any order; the model sorts them newest first.
    void setDays(QList<DayRow> days, QDate today);
    void setLimits(const DailyLimits &limits);

    const QList<DayRow> &days() const { return m_days; }
    QDate today() const { return m_today; }
    int rowOf(QDate date) const;
    QStringList overLimit(const DayRow &day) const;
    // "2026/12/03（木）": a day as the diary names it, in Japanese whatever
    // the locale (JapaneseDate).
    static QString dateText(QDate date);
    // The texts of a column that need the most room over all the days: the
    // newest date and today's, the most entries, the largest and smallest
    // amounts, every amount with a limit named as over it. A view sizes its
    // columns to these, rather than measure each of thousands of rows.
    QStringList widestTexts(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    static QString overText(const QStringList &names);

    QList<DayRow> m_days;
    QDate m_today;
    DailyLimits m_limits;
    // Over m_days, for widestTexts.
    int m_mostEntries = 0;
    std::array<double, AllNutrients.size()> m_highest{};
    std::array<double, AllNutrients.size()> m_lowest{};
};
