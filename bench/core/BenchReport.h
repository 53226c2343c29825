#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

// Timing and reporting shared by the core benchmarks.
namespace BenchReport {

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

template<typename Work>
Clock::duration timed(Work work)
{
    const auto start = Clock::now();
    work();
    return Clock::now() - start;
}

// Reports the measured time and its baseline per iteration, their ratio and
// the ratio the program must stay within.
inline void reportRatio(benchmark::State &state, const char *measuredName, Clock::duration measured,
                        const char *baselineName, Clock::duration baseline, double limit)
{
    const double iterations = double(state.iterations());
    state.counters[measuredName] = seconds(measured) / iterations * 1e6;
    state.counters[baselineName] = seconds(baseline) / iterations * 1e6;
    state.counters["ratio"] = seconds(measured) / seconds(baseline);
    state.counters["ratio_limit"] = limit;
}

} // namespace BenchReport
