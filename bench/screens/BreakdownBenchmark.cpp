// How quickly the breakdown pane of 「食品検索」 is shown over the shipped
// food table, in-process on the offscreen platform, once the recipes have
// been read; each time from a key to everything it leaves to the event loop
// done, painting included:
// - a key in the 「量」 field choosing the next portion, which refills the
//   pane for the selected row and nothing else (counter us_per_breakdown,
//   wall clock, to stay under 1000; cpu_us_per_breakdown the same in the
//   thread's processor time, which a busy machine does not inflate);
// - a key moving the selection one row, the list's own repainting included
//   (for the record: no limit), and the same with the pane hidden, what the
//   list costs by itself.

#include "core/recipes/RecipeBook.h"
#include "bench/support/BenchReport.h"
#include "screens/WindowNames.h"
#include "screens/startup/Program.h"
#include "tests/support/FixedEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// The program with its search window shown over the shipped table, the
// first row selected and its breakdown painted.
struct BreakdownSession {
    QTemporaryDir folder;
    std::unique_ptr<FixedEnvironment> environment;
    std::unique_ptr<Program> program;
    QTableView *rows = nullptr;
    QComboBox *amount = nullptr;
    QWidget *pane = nullptr;

    BreakdownSession()
    {
        if (!QFile::copy(QStringLiteral(FOODTALLY_SHIPPED_TABLE), folder.filePath(QStringLiteral("syokutou.csv"))))
            qFatal("cannot copy the shipped food table");
        environment = std::make_unique<FixedEnvironment>(folder.path());
        program = std::make_unique<Program>(*environment);
        program->windows().setExitFunction([](int) {});
        program->windows().show(WindowNames::FoodSearch);
        QWidget *search = program->windows().find(WindowNames::FoodSearch);
        rows = search->findChild<QTableView *>(QStringLiteral("foundRows"));
        amount = search->findChild<QComboBox *>(QStringLiteral("portionField"));
        pane = search->findChild<QWidget *>(QStringLiteral("breakdownPane"));
        if (!rows || !amount || !pane || rows->model()->rowCount() < 2 || !RecipeBook::shipped().isAvailable())
            qFatal("the search window did not come up with the shipped table and its recipes");
        rows->setCurrentIndex(rows->model()->index(0, 1));
        QCoreApplication::processEvents();
    }
    ~BreakdownSession()
    {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Times key after key on the widget, Down to the last choice or row, then Up.
void timeKeys(benchmark::State &state, QWidget *target, const std::function<int()> &position, int last,
              const char *name)
{
    Qt::Key key = Qt::Key_Down;
    Clock::duration wall{};
    double cpu = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpuStart = BenchReport::threadMicroseconds();
        QTest::keyClick(target, key);
        QCoreApplication::processEvents();
        cpu += BenchReport::threadMicroseconds() - cpuStart;
        wall += Clock::now() - start;
        if (position() >= last)
            key = Qt::Key_Up;
        else if (position() <= 0)
            key = Qt::Key_Down;
    }
    const double iterations = double(state.iterations());
    state.counters[std::string("us_per_") + name] =
        std::chrono::duration<double, std::micro>(wall).count() / iterations;
    state.counters[std::string("cpu_us_per_") + name] = cpu / iterations;
}

void PortionShowsTheBreakdown(benchmark::State &state)
{
    BreakdownSession session;
    session.amount->setFocus();
    timeKeys(
        state, session.amount, [&] { return session.amount->currentIndex(); }, session.amount->count() - 1,
        "breakdown");
    state.counters["us_limit"] = 1000;
}
BENCHMARK(PortionShowsTheBreakdown)->Unit(benchmark::kMicrosecond);

void selectionMoves(benchmark::State &state, bool paneShown)
{
    BreakdownSession session;
    session.pane->setVisible(paneShown);
    session.rows->setFocus();
    QCoreApplication::processEvents();
    timeKeys(
        state, session.rows, [&] { return session.rows->currentIndex().row(); }, session.rows->model()->rowCount() - 1,
        "selection");
}

void SelectionMovesWithThePane(benchmark::State &state)
{
    selectionMoves(state, true);
}
BENCHMARK(SelectionMovesWithThePane)->Unit(benchmark::kMicrosecond);

void SelectionMovesWithoutThePane(benchmark::State &state)
{
    selectionMoves(state, false);
}
BENCHMARK(SelectionMovesWithoutThePane)->Unit(benchmark::kMicrosecond);

}  // namespace
