#pragma once

#include <QtGlobal>

#include <bit>

// One 8-byte word into a hash state: a multiply and a shift spread every
// bit of the word over the state before the next one comes in. The line
// reader's table mixes the words it hashes this way.
constexpr quint64 mixWord(quint64 state, quint64 word)
{
    constexpr quint64 Multiplier = 0x9E3779B97F4A7C15ULL;
    state = (state ^ word) * Multiplier;
    return state ^ (state >> 29);
}

// The same for a long stream, the meal log's fingerprint, in three
// instructions a word: the multiply spreads the word's bits upwards and a
// rotation brings the high ones down for the next word. Each step is
// one-to-one in the state, so two streams that differ in a single word
// always end apart.
constexpr quint64 streamWord(quint64 state, quint64 word)
{
    constexpr quint64 Multiplier = 0x9E3779B97F4A7C15ULL;
    return std::rotl((state ^ word) * Multiplier, 27);
}
