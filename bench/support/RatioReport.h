#pragma once

#include <benchmark/benchmark.h>

// How a benchmark reports a speed held against a floor: the measured figure
// and its baseline, each in the unit its name says, their ratio and the ratio
// the program must stay within.
inline void reportRatio(benchmark::State &state, const char *measuredName, double measured,
                        const char *baselineName, double baseline, double limit)
{
    state.counters[measuredName] = measured;
    state.counters[baselineName] = baseline;
    state.counters["ratio"] = measured / baseline;
    state.counters["ratio_limit"] = limit;
}
