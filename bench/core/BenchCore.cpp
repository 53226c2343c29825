// Speed of the tally core against the floor set by the file system:
// - LoadFoodTable of 900 Shift-JIS records against merely reading the file
//   and decoding it (counter ratio, to stay within 3), and the same for the
//   shipped food table (data/syokutou.csv);
// - reading the recipes the program carries, which the search does once per
//   run when it first takes in the table (for the record: no limit);
// - SelectDish over 900 rows with no match (counter us_per_pick, under 20);
// - SelectDish with one match, whose cost is the log append, against a bare
//   open, append, fsync and close of the same bytes (ratio, within 1.2).
// Both sides of a ratio are timed in the same iterations, alternating.
#include "bench/support/BenchReport.h"
#include "core/MealLogLine.h"
#include "core/ProgramEnvironment.h"
#include "core/Tally.h"
#include "core/TextCodec.h"
#include "core/TotalsWindowPort.h"
#include "core/recipes/RecipeBook.h"
#include "screens/catalogue/CategoryCatalogue.h"
#include "tests/support/FixedEnvironment.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

using BenchReport::Clock;
using BenchReport::reportRatio;
using BenchReport::seconds;
using BenchReport::timed;

class SilentTotalsWindow final : public TotalsWindowPort
{
public:
    void addItem(List, const QString &line) override { benchmark::DoNotOptimize(line.size()); }
    void showTotalsWindow() override { }
};

QByteArray shippedFoods()
{
    QFile file(QStringLiteral(FOODTALLY_SHIPPED_TABLE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped food table");
    return file.readAll();
}

// A program folder with a food table of 900 records shaped like real ones,
// or with the given table.
class BenchFolder
{
public:
    explicit BenchFolder(const QByteArray &foods) { writeTable(foods); }

    BenchFolder()
    {
        QStringList classes;
        for (const CategoryEntry &category : categoryCatalogue())
            classes << QString::fromUtf8(category.caption);
        QString table;
        for (int i = 1; i <= 900; ++i) {
            table += QStringLiteral("%1,ハンバーグ定食%2,%3.5,1.2,%4\r\n")
                         .arg(classes[(i - 1) * classes.size() / 900])
                         .arg(i, 3, 10, QChar(u'0'))
                         .arg(i % 90)
                         .arg(200 + i);
        }
        writeTable(*TextCodec::encodeShiftJis(table));
    }

    void writeTable(const QByteArray &bytes) const
    {
        QFile file(foodTablePath());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0)
            qFatal("cannot write the food table");
    }

    QString foodTablePath() const { return m_folder.filePath(QStringLiteral("syokutou.csv")); }
    QString path(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_folder;
    FixedEnvironment environment{m_folder.path()};
    SilentTotalsWindow window;
    Tally tally{environment, window};
};

void readAndDecode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the food table");
    QStringDecoder decoder(TextCodec::ShiftJisName);
    const QString text = decoder.decode(file.readAll());
    benchmark::DoNotOptimize(text.size());
}

void bareAppend(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::fsync(fd) != 0)
        qFatal("bare append failed");
    ::close(fd);
}

// Times a load of the food table into the Tally that tallyToLoad gives,
// against reading and decoding the same file.
template<typename TallyToLoad>
void compareLoadWithReading(benchmark::State &state, const BenchFolder &folder, TallyToLoad tallyToLoad)
{
    Clock::duration load{};
    Clock::duration baseline{};
    for (auto _ : state) {
        baseline += timed([&] { readAndDecode(folder.foodTablePath()); });
        Tally &tally = tallyToLoad();
        load += timed([&] { tally.LoadFoodTable(); });
    }
    reportRatio(state, "load_us", load, "read_decode_us", baseline, 3);
}

void LoadFoodTable(benchmark::State &state)
{
    BenchFolder folder;
    compareLoadWithReading(state, folder, [&]() -> Tally & { return folder.tally; });
}
BENCHMARK(LoadFoodTable)->Unit(benchmark::kMicrosecond);

// The first load of a run, into a table that holds no texts yet.
void LoadFoodTableFirstTime(benchmark::State &state)
{
    BenchFolder folder;
    std::unique_ptr<Tally> fresh;
    compareLoadWithReading(state, folder, [&]() -> Tally & {
        fresh = std::make_unique<Tally>(folder.environment, folder.window);
        return *fresh;
    });
}
BENCHMARK(LoadFoodTableFirstTime)->Unit(benchmark::kMicrosecond);

void LoadShippedFoodTable(benchmark::State &state)
{
    BenchFolder folder(shippedFoods());
    compareLoadWithReading(state, folder, [&]() -> Tally & { return folder.tally; });
}
BENCHMARK(LoadShippedFoodTable)->Unit(benchmark::kMicrosecond);

void ReadShippedRecipes(benchmark::State &state)
{
    for (auto _ : state) {
        const RecipeBook book = RecipeBook::fromResource(QStringLiteral(":/shipped"));
        if (!book.isAvailable())
            qFatal("the shipped recipes do not read");
        benchmark::DoNotOptimize(book.entries().size());
    }
}
BENCHMARK(ReadShippedRecipes)->Unit(benchmark::kMillisecond);

// Two misses: one that differs from every name at its first character, and
// the worst kind, which shares all but its last character with every name.
void SelectDishNoMatch(benchmark::State &state, const char *dishName)
{
    BenchFolder folder;
    folder.tally.LoadFoodTable();
    const QString dish = QString::fromUtf8(dishName);
    Clock::duration total{};
    for (auto _ : state)
        total += timed([&] { folder.tally.SelectDish(dish); });
    state.counters["us_per_pick"] = seconds(total) / double(state.iterations()) * 1e6;
    state.counters["us_limit"] = 20;
}
BENCHMARK_CAPTURE(SelectDishNoMatch, other_name, "該当なしの料理")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SelectDishNoMatch, shared_prefix, "ハンバーグ定食999")->Unit(benchmark::kMicrosecond);

void SelectDishOneMatch(benchmark::State &state)
{
    BenchFolder folder;
    folder.tally.LoadFoodTable();
    const QString dish = QStringLiteral("ハンバーグ定食450");
    const QByteArray barePath = QFile::encodeName(folder.path("bare.csv"));
    const QString date = MealLogLine::dateText(folder.environment.currentDate());
    const QByteArray line = *TextCodec::encodeShiftJis(MealLogLine::compose(date, folder.tally.foodTable().row(450)) +
                                                       QStringLiteral("\r\n"));
    Clock::duration select{};
    Clock::duration bare{};
    bool selectFirst = true;
    for (auto _ : state) {
        if (selectFirst) {
            select += timed([&] { folder.tally.SelectDish(dish); });
            bare += timed([&] { bareAppend(barePath, line); });
        } else {
            bare += timed([&] { bareAppend(barePath, line); });
            select += timed([&] { folder.tally.SelectDish(dish); });
        }
        selectFirst = !selectFirst;
    }
    QFile log(folder.path("syokujikiroku.csv"));
    if (!log.open(QIODevice::ReadOnly) || !log.readAll().startsWith(line))
        state.SkipWithError("the meal log does not hold the expected line");
    reportRatio(state, "pick_us", select, "bare_append_us", bare, 1.2);
}
BENCHMARK(SelectDishOneMatch)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
