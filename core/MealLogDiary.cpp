#include "core/MealLogDiary.h"

#include "core/TextCodec.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <memory>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

// The line feeds of a span, first to last. Lines of a meal log are short,
// so a search per line would cost more in its start than in its scan:
// 64 bytes are compared at once and the line feeds among them taken from
// a bit mask, one after the other.
class LineFeeds final
{
public:
    LineFeeds(const char *begin, const char *end)
        : m_next(begin)
        , m_end(end)
    {
    }

    // The next line feed, or null.
    const char *next()
    {
        while (m_mask == 0) {
            if (m_next == m_end)
                return nullptr;
            m_block = m_next;
            if (m_end - m_next >= BlockSize) {
                m_mask = blockMask(m_next);
                m_next += BlockSize;
            } else {
                // The last few bytes, not read beyond.
                for (int at = 0; m_next != m_end; ++at, ++m_next) {
                    if (*m_next == '\n')
                        m_mask |= quint64(1) << at;
                }
            }
        }
        const char *const found = m_block + std::countr_zero(m_mask);
        m_mask &= m_mask - 1;
        return found;
    }

private:
    static constexpr qsizetype BlockSize = 64;

    // Bit i set for a line feed at i.
    static quint64 blockMask(const char *at)
    {
#if defined(__SSE2__)
        const __m128i lineFeed = _mm_set1_epi8('\n');
        const auto sixteen = [&](int from) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + from));
            return quint64(quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed)))) << from;
        };
        return sixteen(0) | sixteen(16) | sixteen(32) | sixteen(48);
#else
        quint64 mask = 0;
        for (int i = 0; i < BlockSize; ++i)
            mask |= quint64(at[i] == '\n') << i;
        return mask;
#endif
    }

    const char *m_next;  // the first byte not yet looked at
    const char *m_end;
    const char *m_block = nullptr;  // where the bits of m_mask start
    quint64 m_mask = 0;             // the line feeds found and not yet given
};

qsizetype lineFeedCount(QByteArrayView bytes)
{
    qsizetype count = 0;
    for (LineFeeds feeds(bytes.begin(), bytes.end()); feeds.next() != nullptr;)
        ++count;
    return count;
}

}  // namespace

MealLogDiary::MealLogDiary(const QLocale &locale)
    : m_reader(locale)
{
}

bool MealLogDiary::append(QByteArrayView bytes)
{
    // Only complete lines are read; what follows the last line end waits
    // in m_pending for the rest of its line.
    const qsizetype lastLineEnd = bytes.lastIndexOf('\n');
    if (lastLineEnd < 0) {
        m_content.add(bytes);
        m_pending.append(bytes);
        return true;
    }
    // The line begun earlier is joined with its end; the lines after it
    // are read where they are, not copied.
    QByteArray joinedLine;
    QByteArrayView lines = bytes.first(lastLineEnd + 1);
    if (!m_pending.isEmpty()) {
        const qsizetype firstEnd = lines.indexOf('\n');
        joinedLine = m_pending;
        joinedLine.append(lines.first(firstEnd + 1));
        lines = lines.sliced(firstEnd + 1);
    }
    const QByteArrayView first = joinedLine.isEmpty() ? lines : QByteArrayView(joinedLine);

    // The encoding is settled by the first complete lines that need one;
    // lines of ASCII alone read the same either way.
    Encoding encoding = m_encoding;
    const bool startOfFile = m_nextLineNumber == 1;
    const auto validUtf8 = [&] { return QByteArrayView(joinedLine).isValidUtf8() && lines.isValidUtf8(); };
    if (encoding == Encoding::Undecided) {
        if (startOfFile && first.startsWith(ByteOrderMark))
            encoding = Encoding::Utf8ByMark;
        else if (!TextCodec::isAscii(joinedLine) || !TextCodec::isAscii(lines))
            encoding = validUtf8() ? Encoding::Utf8 : Encoding::ShiftJis;
    } else if (encoding == Encoding::Utf8 && !validUtf8()) {
        // The whole file is no longer UTF-8, so every line reads otherwise.
        return false;
    }
    if (encoding != m_encoding) {
        m_encoding = encoding;
        m_reader.setEncoding(encoding == Encoding::ShiftJis ? DiaryLineReader::Encoding::ShiftJis
                                                            : DiaryLineReader::Encoding::Utf8);
    }

    m_content.add(bytes);
    // At the start of a file, room for every line at once: a list that
    // grows by steps touches twice its memory, and in a fresh process every
    // page touched for the first time costs a fault. The lines of a first
    // piece are counted (of a long one, its first 64 KiB), and the rest of
    // the piece, or of the whole file when it is expected, taken to go on
    // alike, with a little to spare for longer lines later. Later appends
    // find the room made, or are a line or two that grow the lists as usual.
    if (startOfFile) {
        constexpr qsizetype CountedBytes = 64 * 1024;
        const QByteArrayView counted = lines.first(std::min(lines.size(), CountedBytes));
        qsizetype lineCount = (joinedLine.isEmpty() ? 0 : 1) + lineFeedCount(counted);
        const qint64 comingBytes = std::max<qint64>(lines.size(), m_expectedBytes);
        if (!counted.isEmpty() && counted.size() < comingBytes)
            lineCount = qsizetype(double(lineCount) * double(comingBytes) / double(counted.size()) * 1.1) + 64;
        m_entries.reserve(lineCount);
        // At most a day a line; room never written is never touched.
        m_days.reserve(lineCount);
    }

    // Entries are written into room made ahead of them a stretch at a
    // time, rather than each added to the list; what is left over goes at
    // the end.
    m_filled = m_entries.size();
    // A stretch of about a line per 32 bytes, so that an append of a line
    // or two makes room for about as many.
    m_stretch = std::clamp<qsizetype>(bytes.size() / 32, 1, 256);
    qint64 offset = m_pendingOffset;
    bool skipMark = startOfFile && m_encoding == Encoding::Utf8ByMark && first.startsWith(ByteOrderMark);
    for (const QByteArrayView span : {QByteArrayView(joinedLine), lines}) {
        if (span.isEmpty())
            continue;
        const char *at = span.data();
        const char *const end = at + span.size();
        if (skipMark) {
            at += ByteOrderMark.size();
            offset += ByteOrderMark.size();
            skipMark = false;
        }
        LineFeeds feeds(at, end);
        for (const char *lineEnd; (lineEnd = feeds.next()) != nullptr; at = lineEnd + 1) {
            const char *contentEnd = lineEnd;
            if (contentEnd > at && contentEnd[-1] == '\r')
                --contentEnd;
            readLine(QByteArrayView(at, contentEnd), offset, lineEnd + 1 - at);
            offset += lineEnd + 1 - at;
        }
    }
    addRunToDay();
    // Only when room was made: a list shared with a copy of it would be
    // copied by any resize.
    if (m_filled != m_entries.size())
        m_entries.resize(m_filled);
    m_pending = bytes.sliced(lastLineEnd + 1).toByteArray();
    m_pendingOffset = offset;
    return true;
}

Q_ALWAYS_INLINE void MealLogDiary::readLine(QByteArrayView line, qint64 offset, qint64 length)
{
    const int lineNumber = m_nextLineNumber++;
    if (length > INT_MAX) {
        // An entry's length is an int; no meal log line comes near.
        m_unreadable.append({lineNumber, offset, length, UnreadableLine::Reason::UndecodableBytes});
        return;
    }
    const auto [date, items] = m_reader.read(line);
    if (items == nullptr) {
        m_unreadable.append({lineNumber, offset, length, m_reader.unreadable()});
        return;
    }
    // A day's entries are mostly consecutive lines: they go into it a run
    // at a time.
    if (m_runStart >= 0 && date->date != m_runDate)
        addRunToDay();
    if (m_runStart < 0)
        startRun(date->date);
    const DiaryFood &food = *items->food;
    // Added in line order, as the day's sums always are.
    m_runSugar += food.sugar;
    m_runSalt += food.salt;
    m_runKcal += food.kcal;
    if (m_filled == m_entries.size()) {
        m_entries.resize(m_filled + m_stretch);
        m_fill = m_entries.data();
    }
    // Shares the reader's food. The room holds empty entries, whose null
    // food needs no release.
    DiaryEntry &entry = m_fill[m_filled++];
    std::construct_at(&entry.food, items->food);
    entry.offset = offset;
    entry.date = date->date;
    entry.lineNumber = lineNumber;
    entry.length = int(length);
}

void MealLogDiary::startRun(QDate date)
{
    m_runStart = int(m_filled);
    m_runDate = date;
    // Lines come mostly in date order, so the day of the previous run is
    // usually the one, and a new day usually the newest.
    if (m_lastDay < 0 || m_days.at(m_lastDay).date != date) {
        if (m_days.isEmpty() || m_days.constFirst().date < date) {
            m_lastDay = 0;
        } else {
            const auto newerFirst = [](const DiaryDay &day, QDate wanted) { return day.date > wanted; };
            m_lastDay = std::lower_bound(m_days.cbegin(), m_days.cend(), date, newerFirst) - m_days.cbegin();
        }
        if (m_lastDay == m_days.size() || m_days.at(m_lastDay).date != date)
            m_days.emplace(m_lastDay)->date = date;
    }
    // The run's values are added to the day's sums as they stand, so the
    // sums come out as if each entry were added to the day on its own.
    const DiaryDay &day = m_days.at(m_lastDay);
    m_runSugar = day.sugar;
    m_runSalt = day.salt;
    m_runKcal = day.kcal;
}

void MealLogDiary::addRunToDay()
{
    if (m_runStart < 0)
        return;
    const int first = m_runStart;
    const int end = int(m_filled);
    m_runStart = -1;
    DiaryDay &day = m_days[m_lastDay];
    const qsizetype had = day.entryIndexes.size();
    day.entryIndexes.resize(had + end - first);
    std::iota(day.entryIndexes.begin() + had, day.entryIndexes.end(), first);
    day.sugar = m_runSugar;
    day.salt = m_runSalt;
    day.kcal = m_runKcal;
}

void MealLogDiary::clear()
{
    // The line reader keeps what it has parsed: a file read again is
    // mostly the same lines.
    m_encoding = Encoding::Undecided;
    m_entries.clear();
    m_expectedBytes = 0;
    m_filled = 0;
    m_days.clear();
    m_lastDay = -1;
    m_runStart = -1;
    m_unreadable.clear();
    m_pending.clear();
    m_pendingOffset = 0;
    m_nextLineNumber = 1;
    m_content = ContentFingerprint();
}

const DiaryDay *MealLogDiary::dayOf(QDate date) const
{
    const auto newerFirst = [](const DiaryDay &day, QDate wanted) { return day.date > wanted; };
    const auto found = std::lower_bound(m_days.cbegin(), m_days.cend(), date, newerFirst);
    return found != m_days.cend() && found->date == date ? &*found : nullptr;
}

QList<UnreadableLine> MealLogDiary::unreadableLines() const
{
    QList<UnreadableLine> lines = m_unreadable;
    if (hasPartialLine())
        lines.append({m_nextLineNumber, m_pendingOffset, m_pending.size(), UnreadableLine::Reason::PartialLine});
    return lines;
}

QList<int> MealLogDiary::unreadableLineNumbers() const
{
    QList<int> numbers;
    for (const UnreadableLine &line : unreadableLines())
        numbers.append(line.lineNumber);
    return numbers;
}

int MealLogDiary::unreadableLineCount() const
{
    return int(m_unreadable.size()) + (hasPartialLine() ? 1 : 0);
}

bool MealLogDiary::hasPartialLine() const
{
    // A byte-order mark alone is no line.
    return !m_pending.isEmpty() && !(m_nextLineNumber == 1 && m_pending == ByteOrderMark);
}
