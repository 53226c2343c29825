#pragma once

#include "DiaryEntry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QLocale>
#include <QString>

#include <optional>

// Turns the bytes of one meal log line (without its line end) into the
// fields of an entry, or tells why it cannot. A log repeats itself: the
// date of one day heads many lines, and the same few hundred dishes follow
// it. So the date item and the rest of the line are each decoded and
// parsed once per distinct byte sequence and kept.
class DiaryLineReader final
{
public:
    enum class Encoding { Utf8, ShiftJis };

    explicit DiaryLineReader(QLocale locale);

    Encoding encoding() const { return m_encoding; }
    // Forgets what was kept when the encoding changes.
    void setEncoding(Encoding encoding);

    // Fills the entry's date, texts and numbers on success.
    std::optional<UnreadableLine::Reason> read(QByteArrayView line, DiaryEntry &entry);

private:
    struct DateItem
    {
        bool decodable = false;
        QDate date;
        QString text;
    };
    struct Rest
    {
        bool decodable = false;
        bool enoughItems = false;
        QString foodClass;
        QString foodName;
        QString sugarText;
        QString saltText;
        QString kcalText;
        double sugar = 0;
        double salt = 0;
        double kcal = 0;
    };

    const DateItem &dateItem(QByteArrayView bytes);
    const Rest &rest(QByteArrayView bytes);
    std::optional<QString> decode(QByteArrayView bytes) const;

    QLocale m_locale;
    Encoding m_encoding = Encoding::Utf8;
    QHash<QByteArray, DateItem> m_dates;
    QHash<QByteArray, Rest> m_rests;
};
