// How quickly the printed record of a range of days is made, from the
// diary in memory to the last page of the PDF: the days gathered, laid out
// on pages and painted, charts and embedded face included, into a PDF in
// memory (what 「PDFに保存」 waits for before the file is committed).
// - 90 days of 6 entries each: counter ms_per_record, to stay under 300;
// - a whole year of 6 a day: the same, under 1500.

#include "core/DiaryReport.h"
#include "core/MealLogDiary.h"
#include "screens/report/RecordLayout.h"

#include <QBuffer>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

MealLogDiary diaryOf(QDate first, int days, int perDay)
{
    static const QStringList foods{QStringLiteral("ごはん"),
                                   QStringLiteral("みそ汁"),
                                   QStringLiteral("さばの味噌煮"),
                                   QStringLiteral("ラーメン（しょうゆ）（汁を残す）"),
                                   QStringLiteral("ほうれん草のおひたし"),
                                   QStringLiteral("ビール")};
    QString log;
    for (int day = 0; day < days; ++day) {
        for (int entry = 0; entry < perDay; ++entry) {
            log += QStringLiteral("%1,主食,%2, %3 , %4 , %5 \r\n")
                       .arg(first.addDays(day).toString(QStringLiteral("yyyy/MM/dd")), foods[entry % foods.size()])
                       .arg(10 + (day * 7 + entry * 13) % 50)
                       .arg(0.1 * ((day + entry * 3) % 30), 0, 'f', 1)
                       .arg(100 + (day * 11 + entry) % 400);
        }
    }
    MealLogDiary diary(QLocale(QLocale::Japanese, QLocale::Japan));
    if (!diary.append(log.toUtf8()))
        qFatal("cannot read the benchmark's log");
    return diary;
}

void recordOf(benchmark::State &state, int days, double limitMs)
{
    const QDate first(2026, 1, 1);
    const MealLogDiary diary = diaryOf(first, days, 6);
    const QDate last = first.addDays(days - 1);
    Clock::duration spent{};
    qint64 bytes = 0;
    qsizetype pages = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const auto start = Clock::now();
        const RecordLayout record(DiaryReport::build(diary, first, last), DailyLimits::defaults(), last.addDays(1));
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(600);
            if (!record.paint(writer))
                state.SkipWithError("the record was not painted");
        }
        spent += Clock::now() - start;
        bytes = buffer.size();
        pages = record.pages().size();
    }
    state.counters["ms_per_record"] =
        std::chrono::duration<double, std::milli>(spent).count() / double(state.iterations());
    state.counters["ms_limit"] = limitMs;
    state.counters["pages"] = double(pages);
    state.counters["pdf_kb"] = double(bytes) / 1024;
}

void RecordOf90Days(benchmark::State &state)
{
    recordOf(state, 90, 300);
}
BENCHMARK(RecordOf90Days)->Unit(benchmark::kMillisecond);

void RecordOfAYear(benchmark::State &state)
{
    recordOf(state, 365, 1500);
}
BENCHMARK(RecordOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace
