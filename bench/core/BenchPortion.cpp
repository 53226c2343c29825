// Counting a portion against a plain pick of the same row of the shipped
// table: the scaled row (exact decimal, broth left through the row's
// recipe) written through the same steps, log append included (ratio,
// within 1.2). Both sides are timed in the same iterations, alternating;
// the recipes are read once before, as the program reads them on first use.
#include "bench/support/BenchReport.h"
#include "core/ProgramEnvironment.h"
#include "core/Tally.h"
#include "core/TotalsWindowPort.h"
#include "core/portion/Portion.h"
#include "core/recipes/RecipeBook.h"
#include "tests/support/FixedEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using BenchReport::Clock;
using BenchReport::reportRatio;
using BenchReport::timed;

class SilentWindow final : public TotalsWindowPort
{
public:
    void addItem(List, const QString &line) override { benchmark::DoNotOptimize(line.size()); }
    void showTotalsWindow() override { }
};

// A row with broth when the shipped table has one, else the first row.
int rowToCount(const Tally &tally)
{
    const int last = tally.FoodCount().value_or(1) - 1;
    for (int slot = 1; slot <= last; ++slot) {
        if (const RecipeEntry *recipe = tally.recipeOf(slot); recipe && recipe->hasBroth())
            return slot;
    }
    return 1;
}

void CountPortionAgainstPick(benchmark::State &state)
{
    QTemporaryDir folder;
    if (!QFile::copy(QStringLiteral(FOODTALLY_SHIPPED_TABLE), folder.filePath(QStringLiteral("syokutou.csv"))))
        qFatal("cannot copy the shipped food table");
    FixedEnvironment environment(folder.path());
    SilentWindow window;
    Tally tally(environment, window);
    tally.readFoodTable();
    if (!RecipeBook::shipped().isAvailable())
        qFatal("the shipped recipes do not read");
    const int slot = rowToCount(tally);
    const Portion portion(150, Broth::Left::Half);

    Clock::duration counted{};
    Clock::duration picked{};
    bool portionFirst = true;
    for (auto _ : state) {
        if (portionFirst) {
            counted += timed([&] { tally.countRow(slot, portion); });
            picked += timed([&] { tally.countRow(slot); });
        } else {
            picked += timed([&] { tally.countRow(slot); });
            counted += timed([&] { tally.countRow(slot, portion); });
        }
        portionFirst = !portionFirst;
    }
    state.counters["broth"] = tally.recipeOf(slot) && tally.recipeOf(slot)->hasBroth() ? 1 : 0;
    reportRatio(state, "portion_us", counted, "pick_us", picked, 1.2);
}
BENCHMARK(CountPortionAgainstPick)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
