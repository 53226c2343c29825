#pragma once

#include <QtGlobal>

// One 8-byte word into a hash state: a multiply and a shift spread every
// bit of the word over the state before the next one comes in. The meal
// log's fingerprint and the line reader's table both hash this way.
constexpr quint64 mixWord(quint64 state, quint64 word)
{
    constexpr quint64 Multiplier = 0x9E3779B97F4A7C15ULL;
    state = (state ^ word) * Multiplier;
    return state ^ (state >> 29);
}
