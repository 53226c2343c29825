#include "core/DiaryReport.h"

#include "core/MealLogDiary.h"

#include <QHash>

#include <algorithm>

int DiaryReport::daysWithEntries() const
{
    return int(std::count_if(days.cbegin(), days.cend(), [](const ReportDay &day) { return day.hasEntries(); }));
}

double DiaryReport::averagePerDay(double ReportDay::*amount) const
{
    double sum = 0;
    int count = 0;
    for (const ReportDay &day : days) {
        if (!day.hasEntries())
            continue;
        sum += day.*amount;
        ++count;
    }
    return count == 0 ? 0.0 : sum / count;
}

bool DiaryReport::isValidRange(QDate from, QDate to)
{
    return from.isValid() && to.isValid() && from <= to && from.daysTo(to) < MaximumDays;
}

DiaryReport DiaryReport::build(const MealLogDiary &diary, QDate from, QDate to)
{
    DiaryReport report;
    report.from = from;
    report.to = to;
    report.unreadableLineNumbers = diary.unreadableLineNumbers();
    if (!isValidRange(from, to))
        return report;
    report.days.reserve(from.daysTo(to) + 1);
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        ReportDay reportDay{date, {}, 0, 0, 0};
        if (const DiaryDay *day = diary.dayOf(date)) {
            reportDay.entries.reserve(day->entryIndexes.size());
            for (int index : day->entryIndexes)
                reportDay.entries.append(diary.entries().at(index));
            // The diary's own sums, so that the record and the window agree.
            reportDay.sugar = day->sugar;
            reportDay.salt = day->salt;
            reportDay.kcal = day->kcal;
        }
        report.days.append(std::move(reportDay));
    }
    return report;
}

namespace FoodSources {

QList<FoodSource> rank(const MealLogDiary &diary, QDate from, QDate to, double DiaryFood::*amount)
{
    QList<FoodSource> sources;
    if (!from.isValid() || !to.isValid() || from > to)
        return sources;
    // Entries of one food mostly share one DiaryFood (the line reader
    // keeps each distinct line's items once), so its address finds the
    // food before its name is hashed.
    QHash<const DiaryFood *, qsizetype> byFood;
    QHash<QString, qsizetype> byName;
    double whole = 0;
    // Days come newest first: from the oldest in the range backwards, the
    // dates come oldest first.
    const QList<DiaryDay> &days = diary.days();
    const auto newerFirst = [](const DiaryDay &day, QDate date) { return day.date > date; };
    const auto newest = std::lower_bound(days.cbegin(), days.cend(), to, newerFirst);
    const auto pastOldest = std::lower_bound(newest, days.cend(), from.addDays(-1), newerFirst);
    for (auto day = pastOldest; day != newest;) {
        --day;
        for (int index : day->entryIndexes) {
            const DiaryEntry &entry = diary.entries().at(index);
            const DiaryFood &food = *entry.food;
            qsizetype at = byFood.value(&food, -1);
            if (at < 0) {
                at = byName.value(food.foodName, -1);
                if (at < 0) {
                    at = sources.size();
                    byName.insert(food.foodName, at);
                    sources.append(FoodSource{food.foodName, 0, 0, 0, {}});
                }
                byFood.insert(&food, at);
            }
            FoodSource &source = sources[at];
            source.total += food.*amount;
            ++source.count;
            source.dates.append(day->date);
            whole += food.*amount;
        }
    }
    for (FoodSource &source : sources)
        source.percent = whole == 0 ? 0.0 : source.total * 100.0 / whole;
    std::sort(sources.begin(), sources.end(), [](const FoodSource &left, const FoodSource &right) {
        // Sums of the same figures in another order may differ in their last
        // bits; to a millionth they are the tie they are on the page.
        const qint64 leftTotal = qRound64(left.total * 1e6);
        const qint64 rightTotal = qRound64(right.total * 1e6);
        if (leftTotal != rightTotal)
            return leftTotal > rightTotal;
        return left.name < right.name;
    });
    return sources;
}

}  // namespace FoodSources
