#pragma once

#include "core/DiaryEntry.h"

#include <QDate>
#include <QList>
#include <QString>

class MealLogDiary;

// The figures of the printed record of a range of days, taken from the
// diary as it was read: every date of the range oldest first, each with
// its entries in the order written and their sums, and the lines the
// diary could not read. It knows no limit and draws nothing; the layout
// decides what is over a limit and how it looks.
struct ReportDay {
    QDate date;
    QList<DiaryEntry> entries;  // none on a day without entries
    double sugar = 0;
    double salt = 0;
    double kcal = 0;

    bool hasEntries() const { return !entries.isEmpty(); }
};

struct DiaryReport {
    QDate from;
    QDate to;
    QList<ReportDay> days;  // every date from `from` to `to`
    QList<int> unreadableLineNumbers;

    int daysWithEntries() const;
    // Over the days with entries: a day without any is a day not recorded,
    // not a day of eating nothing. Zero when there is none.
    double averagePerDay(double ReportDay::*amount) const;

    // The longest range a record covers, and what a range may be.
    static constexpr int MaximumDays = 366;
    static bool isValidRange(QDate from, QDate to);

    static DiaryReport build(const MealLogDiary &diary, QDate from, QDate to);
};

// One food among the sources of an amount over a range of days: what its
// entries of that name add up to, how many there were and their part of
// the whole in percent. An entry's name is the food's name as the log has
// it, so 「ラーメン（しょうゆ）（汁を残す）」 is a food of its own.
struct FoodSource {
    QString name;
    double total = 0;
    int count = 0;
    double percent = 0;
    QList<QDate> dates;  // the date of each entry, oldest first, repeated for a second helping
};

namespace FoodSources {

// Every food eaten in the range, the largest total first; equal totals by
// name. amount is &DiaryFood::sugar, ::salt or ::kcal. The shares are of
// the sum over all entries of the range; all zero when that is zero.
QList<FoodSource> rank(const MealLogDiary &diary, QDate from, QDate to, double DiaryFood::*amount);

}  // namespace FoodSources
