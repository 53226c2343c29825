#pragma once

#include <QDate>
#include <QLocale>
#include <QStringView>

// Reads the date item of a meal log line: in the locale's short date form
// first (the C locale has none of its own: the log is then written in the
// Japanese form), then yyyy/MM/dd, yyyy-MM-dd and yyyy/M/d. No blanks are
// allowed around it. A two-digit year is a year of this century (26 is
// 2026), not the 1900s that Qt's own parsing gives.
namespace DiaryDate {

QDate read(QStringView text, const QLocale &locale = QLocale());

// The same reading, with what it asks of the locale looked up once: a log
// has a date on every line.
class Reader final
{
public:
    explicit Reader(const QLocale &locale = QLocale());

    QDate read(QStringView text) const;
    // The same for a text of ASCII characters only, as its bytes.
    QDate readAscii(QByteArrayView text) const;
    // The same, knowing the date this reader read from the text of the
    // previous day in the log, which is mostly the same month.
    QDate readAscii(QByteArrayView text, QByteArrayView previousText, QDate previous) const;

private:
    QLocale m_locale;
    QString m_shortFormat;  // empty for the C locale
    char16_t m_zero = u'0';
    // yyyy/MM/dd, as the program writes it, is the first form tried.
    bool m_slashedFirst = false;
};

}  // namespace DiaryDate
