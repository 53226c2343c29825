#include "core/ContentFingerprint.h"

#include "core/WordMixing.h"

#include <QtEndian>

#include <cstring>

namespace {

quint64 finished(quint64 state)
{
    state ^= state >> 33;
    state *= 0xFF51AFD7ED558CCDULL;
    state ^= state >> 33;
    state *= 0xC4CEB9FE1A85EC53ULL;
    return state ^ (state >> 33);
}

}  // namespace

void ContentFingerprint::add(QByteArrayView bytes)
{
    const char *at = bytes.data();
    qsizetype left = bytes.size();
    m_size += left;
    // Bytes go into words in stream order, so a piece that ends inside a
    // word leaves it pending for the next piece.
    while (m_pendingCount != 0 && left > 0) {
        m_pending |= quint64(quint8(*at++)) << (8 * m_pendingCount);
        --left;
        if (++m_pendingCount == 8) {
            m_state = streamWord(m_state, m_pending);
            m_pending = 0;
            m_pendingCount = 0;
        }
    }
    // The first byte is the word's lowest on any machine, as above; one
    // load a word, eight words a turn, keeps a long file under an
    // instruction a byte.
    quint64 state = m_state;
    for (; left >= 64; at += 64, left -= 64) {
        quint64 words[8];
        std::memcpy(words, at, sizeof words);
        for (const quint64 word : words)
            state = streamWord(state, qFromLittleEndian(word));
    }
    m_state = state;
    for (; left >= 8; at += 8, left -= 8) {
        quint64 word;
        std::memcpy(&word, at, sizeof word);
        m_state = streamWord(m_state, qFromLittleEndian(word));
    }
    for (; left > 0; --left) {
        m_pending |= quint64(quint8(*at++)) << (8 * m_pendingCount);
        ++m_pendingCount;
    }
}

quint64 ContentFingerprint::value() const
{
    quint64 state = m_state;
    if (m_pendingCount != 0)
        state = streamWord(state, m_pending);
    return finished(state ^ quint64(m_size));
}
