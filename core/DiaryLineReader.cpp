#include "core/DiaryLineReader.h"

#include "core/NumberSyntax.h"
#include "core/WordMixing.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

quint64 wordAt(const char *at)
{
    quint64 word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

quint32 halfWordAt(const char *at)
{
    quint32 word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Whether n bytes at a and b are the same. The date and the rest of a
// line are a few dozen bytes, compared 16 or 8 bytes at a time in place rather
// than by a call into the C library.
Q_ALWAYS_INLINE bool sameBytes(const char *a, const char *b, size_t n)
{
#if defined(__SSE2__)
    if (n >= 16) {
        const auto differ = [a, b](size_t at) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + at));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + at));
            return _mm_movemask_epi8(_mm_cmpeq_epi8(x, y)) != 0xFFFF;
        };
        for (size_t at = 0; at + 16 < n; at += 16) {
            if (differ(at))
                return false;
        }
        return !differ(n - 16);
    }
#endif
    if (n >= 8) {
        // Whole words, then one that ends at the last byte.
        for (size_t at = 0; at + 8 < n; at += 8) {
            if (wordAt(a + at) != wordAt(b + at))
                return false;
        }
        return wordAt(a + n - 8) == wordAt(b + n - 8);
    }
    if (n >= 4)
        return halfWordAt(a) == halfWordAt(b) && halfWordAt(a + n - 4) == halfWordAt(b + n - 4);
    for (size_t at = 0; at < n; ++at) {
        if (a[at] != b[at])
            return false;
    }
    return true;
}

// The item's value in the totals: a number as NumberSyntax reads it
// (blanks around are allowed), anything else 0.
double valueOf(QStringView item)
{
    return NumberSyntax::readNumber(item).value_or(0.0);
}

}  // namespace

// Every line is hashed, so only some of its bytes are: the length, the
// first word (the class, mostly), one from the middle and the last two (the
// numbers, which set most dishes apart), each spread by a multiply of its
// own. Rests that differ only elsewhere share a slot's probe sequence and
// are told apart by their bytes.
Q_ALWAYS_INLINE size_t DiaryLineReader::hashOf(std::string_view bytes)
{
    const char *const at = bytes.data();
    const size_t size = bytes.size();
    quint64 state = size;
    if (size >= 16) {
        state ^= wordAt(at) * 0x9E3779B97F4A7C15ULL;
        state ^= wordAt(at + size / 2 - 4) * 0xC2B2AE3D27D4EB4FULL;
        state ^= wordAt(at + size - 16) * 0x165667B19E3779F9ULL;
        state ^= wordAt(at + size - 8) * 0xD6E8FEB86659FD93ULL;
    } else if (size >= 8) {
        state ^= wordAt(at) * 0x9E3779B97F4A7C15ULL;
        state ^= wordAt(at + size - 8) * 0xC2B2AE3D27D4EB4FULL;
    } else if (size > 0) {
        quint64 word = 0;
        for (size_t i = 0; i < size; ++i)
            word = word << 8 | quint8(at[i]);
        state ^= word * 0x9E3779B97F4A7C15ULL;
    }
    // A multiply carries bits only upwards, and the table picks a slot by
    // the low bits: the high ones are mixed in.
    return size_t(mixWord(state, state >> 32));
}

DiaryLineReader::DiaryLineReader(QLocale locale)
    : m_dateReader(locale)
{
}

void DiaryLineReader::setEncoding(Encoding encoding)
{
    if (encoding == m_encoding)
        return;
    m_encoding = encoding;
    m_hasLastDate = false;
    m_kept.clear();
    m_slots.clear();
}

std::optional<QString> DiaryLineReader::decode(QByteArrayView bytes)
{
    if (TextCodec::isAscii(bytes))
        return QString::fromLatin1(bytes);
    if (m_encoding == Encoding::Utf8) {
        if (!bytes.isValidUtf8())
            return std::nullopt;
        return QString::fromUtf8(bytes);
    }
    return m_shiftJis.decodeExactly(bytes);
}

const DiaryLineReader::DateItem &DiaryLineReader::dateItem(std::string_view bytes)
{
    // Not the previous line's date, which read() has looked for.
    DateItem item;
    const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
    // A new date heads each day of a long log: an ASCII one, as the program
    // writes it, is read without a string of its own.
    if (TextCodec::isAscii(view)) {
        item.decodable = true;
        item.date = m_hasLastDate && m_lastDate.decodable
            ? m_dateReader.readAscii(view, QByteArrayView(m_lastDateBytes), m_lastDate.date)
            : m_dateReader.readAscii(view);
    } else if (const std::optional<QString> text = decode(view)) {
        item.decodable = true;
        item.date = m_dateReader.read(*text);
    }
    m_lastDateBytes.assign(bytes);
    m_lastDate = std::move(item);
    m_hasLastDate = true;
    return m_lastDate;
}

Q_ALWAYS_INLINE const DiaryLineReader::Items &DiaryLineReader::items(std::string_view bytes)
{
    const size_t hash = hashOf(bytes);
    size_t slot = 0;
    if (!m_slots.empty()) {
        const size_t mask = m_slots.size() - 1;
        for (slot = hash & mask; m_slots[slot] != nullptr; slot = (slot + 1) & mask) {
            const KeptItems &kept = *m_slots[slot];
            if (kept.hash == hash && kept.bytes.size() == bytes.size() &&
                sameBytes(kept.bytes.data(), bytes.data(), bytes.size()))
                return kept.items;
        }
    }
    return keep(bytes, hash, slot);
}

const DiaryLineReader::Items &DiaryLineReader::keep(std::string_view bytes, size_t hash, size_t slot)
{
    Items parsed;
    if (const std::optional<QString> text = decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())))) {
        parsed.decodable = true;
        // The last three items are the numbers; of those before them the
        // first is the class and the rest, commas and all, the name.
        const QStringView all(*text);
        const qsizetype kcalComma = all.lastIndexOf(u',');
        const qsizetype saltComma = kcalComma > 0 ? all.lastIndexOf(u',', kcalComma - 1) : -1;
        const qsizetype sugarComma = saltComma > 0 ? all.lastIndexOf(u',', saltComma - 1) : -1;
        const qsizetype classComma = all.indexOf(u',');
        parsed.enough = sugarComma > 0 && classComma >= 0 && classComma < sugarComma;
        if (parsed.enough) {
            auto *const food = new SharedDiaryFood;
            parsed.food = DiaryFoodPointer(food);  // owned from here, filled in below
            food->foodClass = all.first(classComma).toString();
            food->foodName = all.sliced(classComma + 1, sugarComma - classComma - 1).toString();
            const QStringView sugar = all.sliced(sugarComma + 1, saltComma - sugarComma - 1);
            const QStringView salt = all.sliced(saltComma + 1, kcalComma - saltComma - 1);
            const QStringView kcal = all.sliced(kcalComma + 1);
            food->sugarText = sugar.toString();
            food->saltText = salt.toString();
            food->kcalText = kcal.toString();
            food->sugar = valueOf(sugar);
            food->salt = valueOf(salt);
            food->kcal = valueOf(kcal);
        }
    }
    KeptItems &kept = m_kept.emplace_back(KeptItems{std::string(bytes), hash, std::move(parsed)});
    if (m_kept.size() * 2 > m_slots.size())
        growSlots();
    else
        m_slots[slot] = &kept;
    return kept.items;
}

void DiaryLineReader::growSlots()
{
    m_slots.assign(std::max<size_t>(1024, m_slots.size() * 2), nullptr);
    const size_t mask = m_slots.size() - 1;
    for (KeptItems &kept : m_kept) {
        size_t slot = kept.hash & mask;
        while (m_slots[slot] != nullptr)
            slot = (slot + 1) & mask;
        m_slots[slot] = &kept;
    }
}

DiaryLineReader::Parsed DiaryLineReader::read(QByteArrayView line)
{
    using Reason = UnreadableLine::Reason;
    const auto unreadable = [this](Reason reason) {
        m_unreadable = reason;
        return Parsed{nullptr, nullptr};
    };
    // A comma byte is never part of a Shift-JIS or UTF-8 character, so the
    // bytes can be split before they are decoded.
    const std::string_view bytes(line.data(), size_t(line.size()));
    // Most lines start with the previous line's date, which holds no comma.
    const size_t lastDateSize = m_lastDateBytes.size();
    const bool lastDate = m_hasLastDate && bytes.size() > lastDateSize && bytes[lastDateSize] == ',' &&
        sameBytes(bytes.data(), m_lastDateBytes.data(), lastDateSize);
    const size_t comma = lastDate ? lastDateSize : bytes.find(',');
    const DateItem &date = lastDate ? m_lastDate : dateItem(bytes.substr(0, comma));
    if (comma == std::string_view::npos)
        return unreadable(date.decodable ? Reason::TooFewItems : Reason::UndecodableBytes);
    const Items &rest = items(bytes.substr(comma + 1));
    if (!date.decodable || !rest.decodable)
        return unreadable(Reason::UndecodableBytes);
    if (!rest.enough)
        return unreadable(Reason::TooFewItems);
    if (!date.date.isValid())
        return unreadable(Reason::NoDate);
    return Parsed{&date, &rest};
}
