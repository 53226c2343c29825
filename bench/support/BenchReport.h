#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include <ctime>

// Timing and reporting shared by the benchmarks.
namespace BenchReport {

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// The processor time this thread has used, in microseconds: what a
// benchmark's own work costs, whatever else the machine is doing.
inline double threadMicroseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

template<typename Work>
Clock::duration timed(Work work)
{
    const auto start = Clock::now();
    work();
    return Clock::now() - start;
}

// How a speed held against a floor is reported: the measured figure and
// its baseline, each in the unit its name says, their ratio and the ratio
// the program must stay within.
inline void reportRatio(benchmark::State &state, const char *measuredName, double measured, const char *baselineName,
                        double baseline, double limit)
{
    state.counters[measuredName] = measured;
    state.counters[baselineName] = baseline;
    state.counters["ratio"] = measured / baseline;
    state.counters["ratio_limit"] = limit;
}

// The same for times summed over the iterations, reported in microseconds
// per iteration.
inline void reportRatio(benchmark::State &state, const char *measuredName, Clock::duration measured,
                        const char *baselineName, Clock::duration baseline, double limit)
{
    const double iterations = double(state.iterations());
    reportRatio(state, measuredName, seconds(measured) / iterations * 1e6, baselineName,
                seconds(baseline) / iterations * 1e6, limit);
}

}  // namespace BenchReport
