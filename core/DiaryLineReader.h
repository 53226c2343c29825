#pragma once

#include "core/DiaryDate.h"
#include "core/DiaryEntry.h"
#include "core/TextCodec.h"

#include <QByteArrayView>
#include <QDate>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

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
        QString text;
    };
    // The items after the date; food is set when they are enough.
    struct Items {
        bool decodable = false;
        bool enough = false;
        std::shared_ptr<const DiaryFood> food;
    };
    // Both point into what the reader keeps: the date until the next
    // read, the items until the encoding changes (their food, shared, for
    // as long as an entry holds it).
    struct Parsed {
        const DateItem *date;
        const Items *items;
    };

    explicit DiaryLineReader(QLocale locale);

    Encoding encoding() const { return m_encoding; }
    // Forgets what was kept when the encoding changes.
    void setEncoding(Encoding encoding);

    std::variant<UnreadableLine::Reason, Parsed> read(QByteArrayView line);

private:
    // Looked up by the line's own bytes, without copying them, eight bytes
    // at a time: every line of a log is looked up, so the hash is most of
    // what reading a line costs.
    struct BytesHash {
        using is_transparent = void;
        size_t operator()(std::string_view bytes) const;
    };
    template<typename Value>
    using ByBytes = std::unordered_map<std::string, Value, BytesHash, std::equal_to<>>;

    const DateItem &dateItem(std::string_view bytes);
    const Items &items(std::string_view bytes);
    std::optional<QString> decode(QByteArrayView bytes);

    DiaryDate::Reader m_dateReader;
    Encoding m_encoding = Encoding::Utf8;
    TextCodec::ShiftJisDecoder m_shiftJis;
    ByBytes<Items> m_items;
    // The previous line's date, which the next lines mostly share.
    std::string m_lastDateBytes;
    DateItem m_lastDate;
    bool m_hasLastDate = false;
};
