#pragma once

#include "core/DiaryDate.h"
#include "core/DiaryEntry.h"
#include "core/TextCodec.h"

#include <QByteArrayView>
#include <QDate>
#include <QLocale>
#include <QString>

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Turns the bytes of one meal log line (without its line end) into the
// pieces of an entry, or tells why it cannot. A log repeats itself: the
// date of one day heads many lines, and the same few hundred dishes follow
// it. So the rest of the line is decoded and parsed once per distinct byte
// sequence and kept; the date item, once per run of lines that share it.
class DiaryLineReader final
{
public:
    enum class Encoding { Utf8, ShiftJis };

    struct DateItem {
        bool decodable = false;
        QDate date;
    };
    // The items after the date; food is set when they are enough.
    struct Items {
        bool decodable = false;
        bool enough = false;
        DiaryFoodPointer food;
    };
    // What a line reads as: both set for an entry, both null for a line
    // that is not one (unreadable() then says why). They point into what
    // the reader keeps: the date until the next read, the items until the
    // encoding changes (their food, shared, for as long as an entry holds
    // it). Two pointers, so that the answer for every line comes back in
    // registers.
    struct Parsed {
        const DateItem *date;
        const Items *items;
    };

    explicit DiaryLineReader(QLocale locale);

    Encoding encoding() const { return m_encoding; }
    // Forgets what was kept when the encoding changes.
    void setEncoding(Encoding encoding);

    Parsed read(QByteArrayView line);
    // Why the latest line read is not an entry.
    UnreadableLine::Reason unreadable() const { return m_unreadable; }

private:
    // The items of one distinct rest of a line, kept with its bytes.
    struct KeptItems {
        std::string bytes;
        size_t hash = 0;
        Items items;
    };

    static size_t hashOf(std::string_view bytes);
    void growSlots();

    // The date item of a line that does not start with the previous one.
    const DateItem &dateItem(std::string_view bytes);
    const Items &items(std::string_view bytes);
    // A rest not seen before, read and kept; slot is where its probe ended.
    const Items &keep(std::string_view bytes, size_t hash, size_t slot);
    std::optional<QString> decode(QByteArrayView bytes);

    DiaryDate::Reader m_dateReader;
    Encoding m_encoding = Encoding::Utf8;
    TextCodec::ShiftJisDecoder m_shiftJis;
    // Every line is looked up here, so the table is a plain one: open
    // addressing over a power of two of slots, at most half of them used,
    // each pointing into m_kept (a deque: its items stay where they are,
    // and come a block of them at a time rather than each on its own).
    std::deque<KeptItems> m_kept;
    std::vector<KeptItems *> m_slots;
    // The previous line's date, which the next lines mostly share.
    std::string m_lastDateBytes;
    DateItem m_lastDate;
    bool m_hasLastDate = false;
    UnreadableLine::Reason m_unreadable = UnreadableLine::Reason::NoDate;
};
