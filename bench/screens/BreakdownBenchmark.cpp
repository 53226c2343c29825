// How quickly the breakdown pane of 「食品検索」 follows the selection over
// the shipped food table, in-process on the offscreen platform, once the
// recipes have been read:
// - a key moving the selection one row, the pane filled for the new row and
//   everything the key leaves to the event loop done, painting included
//   (counter us_per_selection, wall clock, to stay under 1000;
//   cpu_us_per_selection the same in the thread's processor time);
// - the same with the pane hidden, what moving the selection costs by
//   itself (for the record: no limit).

#include "core/recipes/RecipeBook.h"
#include "screens/WindowNames.h"
#include "screens/startup/Program.h"
#include "tests/support/FixedEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double threadMicroseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

void timeSelections(benchmark::State &state, bool withPane)
{
    QTemporaryDir folder;
    if (!QFile::copy(QStringLiteral(FOODTALLY_SHIPPED_TABLE), folder.filePath(QStringLiteral("syokutou.csv"))))
        qFatal("cannot copy the shipped food table");
    FixedEnvironment environment(folder.path());
    auto program = std::make_unique<Program>(environment);
    program->windows().setExitFunction([](int) {});
    program->windows().show(WindowNames::FoodSearch);
    QWidget *search = program->windows().find(WindowNames::FoodSearch);
    auto *rows = search->findChild<QTableView *>(QStringLiteral("foundRows"));
    if (!rows || rows->model()->rowCount() < 2 || !RecipeBook::shipped().isAvailable())
        qFatal("the search window did not come up with the shipped table and its recipes");
    if (!withPane)
        search->findChild<QWidget *>(QStringLiteral("breakdownPane"))->hide();
    rows->setFocus();
    rows->setCurrentIndex(rows->model()->index(0, 1));
    QCoreApplication::processEvents();

    const int last = rows->model()->rowCount() - 1;
    Qt::Key key = Qt::Key_Down;
    Clock::duration wall{};
    double cpu = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpuStart = threadMicroseconds();
        QTest::keyClick(rows, key);
        QCoreApplication::processEvents();
        cpu += threadMicroseconds() - cpuStart;
        wall += Clock::now() - start;
        const int row = rows->currentIndex().row();
        if (row == last)
            key = Qt::Key_Up;
        else if (row == 0)
            key = Qt::Key_Down;
    }
    const double iterations = double(state.iterations());
    state.counters["us_per_selection"] = std::chrono::duration<double, std::micro>(wall).count() / iterations;
    state.counters["cpu_us_per_selection"] = cpu / iterations;
    if (withPane)
        state.counters["us_limit"] = 1000;
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SelectionShowsItsBreakdown(benchmark::State &state)
{
    timeSelections(state, true);
}
BENCHMARK(SelectionShowsItsBreakdown)->Unit(benchmark::kMicrosecond);

void SelectionWithoutThePane(benchmark::State &state)
{
    timeSelections(state, false);
}
BENCHMARK(SelectionWithoutThePane)->Unit(benchmark::kMicrosecond);

}  // namespace
