// Speed of the diary on a ten-year meal log of 100,000 lines (about 5 MB):
// - opening it (a fresh follower's first refresh) against reading the file
//   and decoding it (counter ratio, to stay within 3);
// - the refresh after one pick, which reads only the new line (counter
//   us_per_update, under 1000);
// - removing an entry, which rewrites the file and its backup with two
//   flushes (us_per_removal; no limit, for the record);
// - ranking the foods that gave the salt of the last 90 days, 主な摂取源
//   (us_per_ranking, under 5000).
#include "bench/support/BenchReport.h"
#include "core/DiaryReport.h"
#include "core/MealLogFollower.h"
#include "core/MealLogRemoval.h"
#include "core/TextCodec.h"
#include "system/FileReading.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using BenchReport::Clock;
using BenchReport::reportRatio;
using BenchReport::seconds;
using BenchReport::timed;

constexpr int LogLines = 100000;

const QLocale Japanese(QLocale::Japanese, QLocale::Japan);

// One line as the program writes it, for the i-th pick of the log.
QString pickLine(QDate date, int i)
{
    static const QStringList classes{QStringLiteral("肉料理"),       QStringLiteral("魚介料理"),
                                     QStringLiteral("野菜いも料理"), QStringLiteral("主食"),
                                     QStringLiteral("アルコール"),   QStringLiteral("低糖質食品")};
    const int dish = (i * 37) % 900;
    return QStringLiteral("%1,%2,料理%3, %4.5 , %5.2 , %6 \r\n")
        .arg(date.toString(QStringLiteral("yyyy/MM/dd")), classes[dish % classes.size()])
        .arg(dish, 3, 10, QChar(u'0'))
        .arg(dish % 60)
        .arg(dish % 4)
        .arg(100 + dish);
}

// A meal log of ten years, about 27 picks a day, in Shift-JIS.
class BenchLog
{
public:
    BenchLog()
    {
        QString text;
        const QDate first(2016, 12, 3);
        for (int i = 0; i < LogLines; ++i)
            text += pickLine(first.addDays(i * 3650 / LogLines), i);
        const QByteArray bytes = *TextCodec::encodeShiftJis(text);
        QFile file(path());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the meal log");
    }

    QString path() const { return m_folder.filePath(QStringLiteral("syokujikiroku.csv")); }

    void append(const QByteArray &bytes) const
    {
        QFile file(path());
        if (!file.open(QIODevice::Append) || file.write(bytes) != bytes.size())
            qFatal("cannot append to the meal log");
    }

private:
    QTemporaryDir m_folder;
};

void readAndDecode(const QString &path)
{
    const FileIo::ReadOutcome file = FileIo::readWholeFile(path);
    const QString text = TextCodec::decodeShiftJis(file.bytes);
    benchmark::DoNotOptimize(text.size());
}

void OpenDiary(benchmark::State &state)
{
    BenchLog log;
    Clock::duration open{};
    Clock::duration baseline{};
    qsizetype entries = 0;
    bool openFirst = true;
    for (auto _ : state) {
        MealLogFollower follower(log.path(), Japanese);
        const auto openIt = [&] {
            open += timed([&] { follower.refresh(); });
            entries = follower.diary().entries().size();
        };
        const auto readIt = [&] { baseline += timed([&] { readAndDecode(log.path()); }); };
        if (openFirst) {
            openIt();
            readIt();
        } else {
            readIt();
            openIt();
        }
        openFirst = !openFirst;
    }
    if (entries != LogLines)
        state.SkipWithError("the diary does not hold every line");
    reportRatio(state, "open_us", open, "read_decode_us", baseline, 3);
}
BENCHMARK(OpenDiary)->Unit(benchmark::kMillisecond);

void UpdateAfterPick(benchmark::State &state)
{
    BenchLog log;
    MealLogFollower follower(log.path(), Japanese);
    follower.refresh();
    const QDate today(2026, 12, 3);
    Clock::duration update{};
    int pick = 0;
    bool appendedAlone = true;
    for (auto _ : state) {
        log.append(*TextCodec::encodeShiftJis(pickLine(today, pick++)));
        MealLogFollower::Change change = MealLogFollower::Change::None;
        update += timed([&] { change = follower.refresh(); });
        appendedAlone = appendedAlone && change == MealLogFollower::Change::Appended;
    }
    if (!appendedAlone || follower.diary().dayOf(today)->entryCount() != pick)
        state.SkipWithError("a pick was not read as an appended line");
    state.counters["us_per_update"] = seconds(update) / double(state.iterations()) * 1e6;
    state.counters["us_limit"] = 1000;
}
BENCHMARK(UpdateAfterPick)->Unit(benchmark::kMicrosecond);

void RemoveEntry(benchmark::State &state)
{
    BenchLog log;
    MealLogFollower follower(log.path(), Japanese);
    const QDate today(2026, 12, 3);
    Clock::duration removal{};
    bool removed = true;
    for (auto _ : state) {
        log.append(*TextCodec::encodeShiftJis(pickLine(today, 0)));
        follower.refresh();
        const DiaryEntry entry = follower.diary().entries().back();
        removal += timed([&] {
            removed = MealLogRemoval::removeEntry(log.path(), entry, follower.diary().content()).result ==
                    MealLogRemoval::Outcome::Result::Removed &&
                removed;
        });
    }
    if (!removed)
        state.SkipWithError("a removal did not go through");
    state.counters["us_per_removal"] = seconds(removal) / double(state.iterations()) * 1e6;
}
BENCHMARK(RemoveEntry)->Unit(benchmark::kMillisecond);

void RankSourcesOf90Days(benchmark::State &state)
{
    BenchLog log;
    MealLogFollower follower(log.path(), Japanese);
    follower.refresh();
    const QDate last = follower.diary().days().first().date;
    Clock::duration ranking{};
    qsizetype foods = 0;
    for (auto _ : state) {
        ranking += timed(
            [&] { foods = FoodSources::rank(follower.diary(), last.addDays(-89), last, &DiaryFood::salt).size(); });
    }
    if (foods < 10)
        state.SkipWithError("fewer than ten foods ranked");
    state.counters["us_per_ranking"] = seconds(ranking) / double(state.iterations()) * 1e6;
    state.counters["us_limit"] = 5000;
    state.counters["foods"] = double(foods);
}
BENCHMARK(RankSourcesOf90Days)->Unit(benchmark::kMicrosecond);

}  // namespace
