// How quickly the menu reaches the screen of an X server with a window
// manager, against the floor: a Qt Widgets program that shows one titled
// window with one button. Each is started afresh as a user would start it and
// timed from just before its start to its first paint (FirstPaintClock). The
// two alternate, which goes first changing every round, so that both meet the
// same load; the medians are reported, which a stray busy moment of the
// machine does not move. Where allowed, everything runs at real-time
// priority, as on a machine with nothing else to do; otherwise whatever else
// the machine runs lands in the figures. The ratio is to stay within 1.1.
#include "bench/support/BenchReport.h"
#include "bench/startup/DisplayServer.h"
#include "bench/startup/FirstPaintClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <sched.h>

namespace {

FirstPaintClock *firstPaintClock = nullptr;
bool realTime = false;

const ChildProcess::Arguments Menu{FOODTALLY_PROGRAM};
const ChildProcess::Arguments Floor{FOODTALLY_FLOOR_PROGRAM};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double milliseconds(FirstPaintClock::Duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

void MenuReachesScreen(benchmark::State &state)
{
    // The first starts read the libraries and fonts from the disk; a user's
    // machine has them in memory after the first start.
    for (int i = 0; i < 2; ++i) {
        firstPaintClock->timeToFirstPaint(Floor);
        firstPaintClock->timeToFirstPaint(Menu);
    }
    std::vector<double> menuTimes;
    std::vector<double> floorTimes;
    bool floorFirst = true;
    for (auto _ : state) {
        const auto first = firstPaintClock->timeToFirstPaint(floorFirst ? Floor : Menu);
        const auto second = firstPaintClock->timeToFirstPaint(floorFirst ? Menu : Floor);
        if (!first || !second) {
            state.SkipWithError("a program showed nothing within 20 s");
            break;
        }
        const auto menu = floorFirst ? *second : *first;
        const auto floor = floorFirst ? *first : *second;
        menuTimes.push_back(milliseconds(menu));
        floorTimes.push_back(milliseconds(floor));
        state.SetIterationTime(std::chrono::duration<double>(menu).count());
        floorFirst = !floorFirst;
    }
    if (menuTimes.empty())
        return;
    const double menu = median(menuTimes);
    const double floor = median(floorTimes);
    BenchReport::reportRatio(state, "menu_ms", menu, "floor_ms", floor, 1.1);
    state.counters["extra_ms"] = menu - floor;
    state.SetLabel(realTime ? "real-time priority" : "normal priority: other processes' load included");
}
BENCHMARK(MenuReachesScreen)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// Taken before the X server and the window manager start, so that they and
// every program started run at it too.
bool runAtRealTimePriority()
{
    sched_param parameters{};
    parameters.sched_priority = 10;
    return ::sched_setscheduler(0, SCHED_RR, &parameters) == 0;
}

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    realTime = runAtRealTimePriority();
    DisplayServer display;
    if (!display.isReady()) {
        std::fprintf(stderr, "bench_startup: skipped, no X display to show windows on (%s)\n",
                     display.failure().c_str());
        return 0;
    }
    FirstPaintClock clock(display.display());
    if (!clock.isConnected()) {
        std::fprintf(stderr, "bench_startup: skipped, %s\n", clock.failure().c_str());
        return 0;
    }
    if (!display.hasWindowManager())
        std::fprintf(stderr, "bench_startup: no window manager on %s; windows are shown without one\n",
                     display.display().c_str());
    firstPaintClock = &clock;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
