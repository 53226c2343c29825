// How quickly the food search follows a keystroke over a food table of 900
// rows, in-process on the offscreen platform:
// - one key typed into the field of 「食品検索」, the rows found again, the
//   model reset and the table laid out (counter us_per_keystroke, wall
//   clock, to stay under 2000; cpu_us_per_keystroke the same in the
//   thread's processor time, which a busy machine does not inflate);
// - the same followed by everything the key leaves to the event loop,
//   painting included (for the record: no limit);
// - both again over the shipped food table (data/syokutou.csv), whose rows
//   are also matched by the readings of their recipes.

#include "core/TextCodec.h"
#include "bench/support/BenchReport.h"
#include "screens/WindowNames.h"
#include "screens/catalogue/CategoryCatalogue.h"
#include "screens/startup/Program.h"
#include "tests/support/FixedEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// 900 rows with names of mixed kanji, hiragana and katakana, as users write them.
QByteArray nineHundredFoods()
{
    QStringList classes;
    for (const CategoryEntry &category : categoryCatalogue())
        classes << QString::fromUtf8(category.caption);
    const QStringList starts{QStringLiteral("鶏の"),   QStringLiteral("豚"),           QStringLiteral("牛すじ"),
                             QStringLiteral("さばの"), QStringLiteral("ポテト"),       QStringLiteral("ほうれん草の"),
                             QStringLiteral("ハム・"), QStringLiteral("えびと野菜の"), QStringLiteral("ロース"),
                             QStringLiteral("ｶﾆｸﾘｰﾑ")};
    const QStringList ends{QStringLiteral("唐揚げ"),   QStringLiteral("カツ丼"),   QStringLiteral("みそ煮"),
                           QStringLiteral("サラダ"),   QStringLiteral("ソテー"),   QStringLiteral("グラタン"),
                           QStringLiteral("おにぎり"), QStringLiteral("ラーメン"), QStringLiteral("天ぷら")};
    QString table;
    for (int i = 0; i < 900; ++i) {
        table += QStringLiteral("%1,%2%3（%4）,%5.5,1.2,%6\r\n")
                     .arg(classes[i % classes.size()], starts[i % starts.size()], ends[(i / 10) % ends.size()])
                     .arg(i)
                     .arg(i % 90)
                     .arg(200 + i);
    }
    return *TextCodec::encodeShiftJis(table);
}

// The food table the program ships, as committed.
QByteArray shippedFoods()
{
    QFile file(QStringLiteral(FOODTALLY_SHIPPED_TABLE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped food table");
    return file.readAll();
}

// Typing three queries key by key and taking each back with Backspace.
std::vector<QString> keystrokes()
{
    std::vector<QString> keys;
    for (const QString &query : {QStringLiteral("かつ どん"), QStringLiteral("らーめん"), QStringLiteral("ｻﾗﾀﾞ 鶏")}) {
        for (const QChar key : query)
            keys.emplace_back(key);
        for (qsizetype taken = 0; taken < query.size(); ++taken)
            keys.emplace_back();  // Backspace
    }
    return keys;
}

void press(QLineEdit *field, const QString &key)
{
    if (key.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, key, Qt::NoModifier);
}

// The program with its search window shown over the rows of a table.
struct SearchSession {
    QTemporaryDir folder;
    std::unique_ptr<FixedEnvironment> environment;
    std::unique_ptr<Program> program;
    QLineEdit *field = nullptr;
    QTableView *rows = nullptr;

    explicit SearchSession(const QByteArray &foods)
    {
        QFile table(folder.filePath(QStringLiteral("syokutou.csv")));
        if (!table.open(QIODevice::WriteOnly) || table.write(foods) < 0)
            qFatal("cannot write the food table");
        table.close();
        environment = std::make_unique<FixedEnvironment>(folder.path());
        program = std::make_unique<Program>(*environment);
        program->windows().setExitFunction([](int) {});
        program->windows().show(WindowNames::FoodSearch);
        QWidget *search = program->windows().find(WindowNames::FoodSearch);
        field = search->findChild<QLineEdit *>(QStringLiteral("searchField"));
        rows = search->findChild<QTableView *>(QStringLiteral("foundRows"));
        if (!field || !rows || rows->model()->rowCount() != foods.count('\n'))
            qFatal("the search window did not come up with every row of the table");
        QCoreApplication::processEvents();
    }
    ~SearchSession()
    {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void report(benchmark::State &state, Clock::duration wall, double cpuMicroseconds, bool limited)
{
    const double iterations = double(state.iterations());
    state.counters["us_per_keystroke"] = std::chrono::duration<double, std::micro>(wall).count() / iterations;
    state.counters["cpu_us_per_keystroke"] = cpuMicroseconds / iterations;
    if (limited)
        state.counters["us_limit"] = 2000;
}

// Times each keystroke up to and including what timedWork does after it;
// untimedWork runs between keystrokes, outside the time.
template<typename TimedWork, typename UntimedWork>
void timeKeystrokes(benchmark::State &state, const QByteArray &foods, bool limited, TimedWork timedWork,
                    UntimedWork untimedWork)
{
    SearchSession session(foods);
    const std::vector<QString> keys = keystrokes();
    std::size_t next = 0;
    Clock::duration wall{};
    double cpu = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpuStart = BenchReport::threadMicroseconds();
        press(session.field, keys[next]);
        timedWork(session);
        cpu += BenchReport::threadMicroseconds() - cpuStart;
        wall += Clock::now() - start;
        state.PauseTiming();
        untimedWork();
        state.ResumeTiming();
        next = (next + 1) % keys.size();
    }
    report(state, wall, cpu, limited);
}

// The view lays itself out at the next turn of the event loop; here that
// is done at once, and the painting it asks for is left out of the time.
void keystrokeFiltersAndLaysOutTheTable(benchmark::State &state, const QByteArray &foods)
{
    timeKeystrokes(
        state, foods, true,
        [](SearchSession &session) {
            session.rows->doItemsLayout();
            benchmark::DoNotOptimize(session.rows->model()->rowCount());
        },
        [] { QCoreApplication::processEvents(); });
}

void keystrokeUntilTheTableIsPainted(benchmark::State &state, const QByteArray &foods)
{
    timeKeystrokes(
        state, foods, false, [](SearchSession &) { QCoreApplication::processEvents(); }, [] {});
}

void KeystrokeFiltersAndLaysOutTheTable(benchmark::State &state)
{
    keystrokeFiltersAndLaysOutTheTable(state, nineHundredFoods());
}
BENCHMARK(KeystrokeFiltersAndLaysOutTheTable)->Unit(benchmark::kMicrosecond);

void KeystrokeUntilTheTableIsPainted(benchmark::State &state)
{
    keystrokeUntilTheTableIsPainted(state, nineHundredFoods());
}
BENCHMARK(KeystrokeUntilTheTableIsPainted)->Unit(benchmark::kMicrosecond);

void KeystrokeFiltersAndLaysOutTheShippedTable(benchmark::State &state)
{
    keystrokeFiltersAndLaysOutTheTable(state, shippedFoods());
}
BENCHMARK(KeystrokeFiltersAndLaysOutTheShippedTable)->Unit(benchmark::kMicrosecond);

void KeystrokeUntilTheShippedTableIsPainted(benchmark::State &state)
{
    keystrokeUntilTheTableIsPainted(state, shippedFoods());
}
BENCHMARK(KeystrokeUntilTheShippedTableIsPainted)->Unit(benchmark::kMicrosecond);

}  // namespace
