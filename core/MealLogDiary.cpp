#include "core/MealLogDiary.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

// The LF at or after from, or null.
const char *nextLineFeed(const char *from, const char *end)
{
    return static_cast<const char *>(std::memchr(from, '\n', size_t(end - from)));
}

bool hasNonAscii(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return quint8(c) >= 0x80; });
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
        else if (hasNonAscii(joinedLine) || hasNonAscii(lines))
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
    // The lines are counted first, for room for every line at once when a
    // whole file comes (an append of a line or two grows the lists as
    // usual): a list that grows by steps touches twice its memory, and in
    // a fresh process every page touched for the first time costs a fault.
    qsizetype lineCount = joinedLine.isEmpty() ? 0 : 1;
    if (!lines.isEmpty()) {
        const char *const end = lines.data() + lines.size();
        for (const char *from = lines.data(); (from = nextLineFeed(from, end)) != nullptr; ++from)
            ++lineCount;
    }
    if (const qsizetype needed = m_entries.size() + lineCount; needed > m_entries.capacity())
        m_entries.reserve(std::max(needed, m_entries.capacity() * 2));
    // At most a day a line; room never written is never touched.
    if (startOfFile)
        m_days.reserve(lineCount);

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
        for (const char *lineEnd; (lineEnd = nextLineFeed(at, end)) != nullptr; at = lineEnd + 1) {
            const char *contentEnd = lineEnd;
            if (contentEnd > at && contentEnd[-1] == '\r')
                --contentEnd;
            readLine(QByteArrayView(at, contentEnd), offset, lineEnd + 1 - at);
            offset += lineEnd + 1 - at;
        }
    }
    addRunToDay();
    m_pending = bytes.sliced(lastLineEnd + 1).toByteArray();
    m_pendingOffset = offset;
    return true;
}

void MealLogDiary::readLine(QByteArrayView line, qint64 offset, qint64 length)
{
    const int lineNumber = m_nextLineNumber++;
    const auto read = m_reader.read(line);
    if (const auto *reason = std::get_if<UnreadableLine::Reason>(&read)) {
        m_unreadable.append({lineNumber, offset, length, *reason});
        return;
    }
    const auto [date, items] = std::get<DiaryLineReader::Parsed>(read);
    // A day's entries are mostly consecutive lines: they go into it a run
    // at a time.
    if (m_runStart >= 0 && date->date != m_runDate)
        addRunToDay();
    if (m_runStart < 0) {
        m_runStart = int(m_entries.size());
        m_runDate = date->date;
    }
    // Built in place, sharing the reader's food.
    DiaryEntry &entry = m_entries.emplaceBack();
    entry.food = items->food;
    entry.lineNumber = lineNumber;
    entry.offset = offset;
    entry.length = length;
    entry.date = date->date;
}

void MealLogDiary::addRunToDay()
{
    if (m_runStart < 0)
        return;
    const int first = m_runStart;
    const int count = int(m_entries.size()) - first;
    m_runStart = -1;
    // Lines come mostly in date order, so the day of the previous run is
    // usually the one, and a new day usually the newest.
    if (m_lastDay < 0 || m_days.at(m_lastDay).date != m_runDate) {
        if (m_days.isEmpty() || m_days.constFirst().date < m_runDate) {
            m_lastDay = 0;
        } else {
            const auto newerFirst = [](const DiaryDay &day, QDate date) { return day.date > date; };
            m_lastDay = std::lower_bound(m_days.cbegin(), m_days.cend(), m_runDate, newerFirst) - m_days.cbegin();
        }
        if (m_lastDay == m_days.size() || m_days.at(m_lastDay).date != m_runDate) {
            DiaryDay day{m_runDate, {}, 0, 0, 0};
            day.entryIndexes.reserve(count);
            m_days.insert(m_lastDay, std::move(day));
        }
    }
    DiaryDay &day = m_days[m_lastDay];
    const qsizetype had = day.entryIndexes.size();
    day.entryIndexes.resize(had + count);
    int *index = day.entryIndexes.data() + had;
    // Summed in line order, whatever pieces the lines came in.
    for (int entry = first; entry < first + count; ++entry) {
        *index++ = entry;
        const DiaryFood &food = *m_entries.at(entry).food;
        day.sugar += food.sugar;
        day.salt += food.salt;
        day.kcal += food.kcal;
    }
}

void MealLogDiary::reserveLike(qint64 pieceBytes, qint64 totalBytes)
{
    if (pieceBytes <= 0 || totalBytes <= pieceBytes)
        return;
    const qint64 lines = m_nextLineNumber - 1;
    // A little more than the first piece's lines suggest, so that a file a
    // little longer than measured, or of longer lines later, needs no second
    // list.
    const qsizetype expected = qsizetype(double(lines) * double(totalBytes) / double(pieceBytes) * 1.1) + 64;
    m_entries.reserve(expected);
    m_days.reserve(expected);
}

void MealLogDiary::clear()
{
    // The line reader keeps what it has parsed: a file read again is
    // mostly the same lines.
    m_encoding = Encoding::Undecided;
    m_entries.clear();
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
