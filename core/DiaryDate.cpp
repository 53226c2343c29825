#include "core/DiaryDate.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cstring>
#include <optional>

namespace DiaryDate {

namespace {

// The value of an ASCII digit or one of the locale's own (Arabic-Indic,
// say), or -1. Other digits, such as full-width ones, are not taken.
int digitValue(QChar c, char16_t localeZero)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c.unicode() >= localeZero && c.unicode() <= localeZero + 9)
        return c.unicode() - localeZero;
    return -1;
}

// Matches text against a date format made of the numeric fields d, dd, M,
// MM, yy and yyyy and literal characters, as short date forms are. Sets
// handled to false for a format with anything else (a month name, a
// quoted text), which Qt's parser then takes.
QDate readNumeric(QStringView text, QStringView format, char16_t localeZero, bool &handled)
{
    handled = true;
    int year = -1;
    int month = -1;
    int day = -1;
    qsizetype at = 0;
    for (qsizetype f = 0; f < format.size();) {
        const QChar c = format[f];
        qsizetype run = 1;
        while (f + run < format.size() && format[f + run] == c)
            ++run;
        f += run;
        if (c != u'd' && c != u'M' && c != u'y') {
            if (c.isLetter() || c == u'\'') {
                handled = false;
                return {};
            }
            for (qsizetype i = 0; i < run; ++i, ++at) {
                if (at >= text.size() || text[at] != c)
                    return {};
            }
            continue;
        }
        // d and M take one or two digits, dd and MM two, yy two, yyyy four.
        qsizetype least = 0;
        qsizetype most = 0;
        if (c == u'y' && run == 2)
            least = most = 2;
        else if (c == u'y' && run == 4)
            least = most = 4;
        else if (c != u'y' && run <= 2)
            least = run, most = 2;
        if (most == 0) {
            handled = false;
            return {};
        }
        int value = 0;
        qsizetype digits = 0;
        while (digits < most && at < text.size() && digitValue(text[at], localeZero) >= 0) {
            value = value * 10 + digitValue(text[at], localeZero);
            ++digits;
            ++at;
        }
        if (digits < least)
            return {};
        if (c == u'y')
            year = run == 2 ? 2000 + value : value;
        else if (c == u'M')
            month = value;
        else
            day = value;
    }
    if (at != text.size() || year < 0 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day);
}

QDate readWithFormat(QStringView text, const QString &format, const QLocale &locale, char16_t localeZero)
{
    bool handled = false;
    const QDate date = readNumeric(text, format, localeZero, handled);
    if (handled)
        return date;
    QDate parsed = locale.toDate(text.toString(), format);
    if (parsed.isValid() && format.contains(QLatin1StringView("yy")) && !format.contains(QLatin1StringView("yyyy")) &&
        parsed.year() < 2000)
        parsed = parsed.addYears(100);
    return parsed;
}

const QList<QString> &fallbackFormats()
{
    static const QList<QString> formats{QStringLiteral("yyyy/MM/dd"), QStringLiteral("yyyy-MM-dd"),
                                        QStringLiteral("yyyy/M/d")};
    return formats;
}

// yyyy/MM/dd in ASCII digits, or null for anything else (an impossible
// day is an invalid date).
template<typename Char>
std::optional<QDate> slashedDate(const Char *c, qsizetype size)
{
    if (size != 10 || c[4] != '/' || c[7] != '/')
        return std::nullopt;
    // Not a digit: the difference wraps round to a large number.
    const auto digit = [c](int at) { return unsigned(c[at]) - unsigned('0'); };
    const unsigned digits[8] = {digit(0), digit(1), digit(2), digit(3), digit(5), digit(6), digit(8), digit(9)};
    bool allDigits = true;
    for (const unsigned value : digits)
        allDigits = allDigits && value <= 9;
    if (!allDigits)
        return std::nullopt;
    return QDate(int(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3]), int(digits[4] * 10 + digits[5]),
                 int(digits[6] * 10 + digits[7]));
}

}  // namespace

QDate read(QStringView text, const QLocale &locale)
{
    return Reader(locale).read(text);
}

Reader::Reader(const QLocale &locale)
    : m_locale(locale)
{
    if (locale.language() != QLocale::C)
        m_shortFormat = locale.dateFormat(QLocale::ShortFormat);
    const QString zero = locale.zeroDigit();
    m_zero = zero.size() == 1 ? zero[0].unicode() : u'0';
    m_slashedFirst = m_shortFormat.isEmpty() || m_shortFormat == fallbackFormats().first();
}

QDate Reader::read(QStringView text) const
{
    if (text.isEmpty())
        return {};
    // The form nearly every line has, read straight from its ASCII digits;
    // when it is the first form tried, no other form reads these ten
    // characters otherwise.
    if (m_slashedFirst) {
        if (const std::optional<QDate> date = slashedDate(text.utf16(), text.size()))
            return *date;
    }
    if (!m_shortFormat.isEmpty()) {
        const QDate date = readWithFormat(text, m_shortFormat, m_locale, m_zero);
        if (date.isValid())
            return date;
    }
    for (const QString &format : fallbackFormats()) {
        const QDate date = readWithFormat(text, format, m_locale, m_zero);
        if (date.isValid())
            return date;
    }
    return {};
}

QDate Reader::readAscii(QByteArrayView text) const
{
    if (m_slashedFirst) {
        if (const std::optional<QDate> date = slashedDate(text.data(), text.size()))
            return *date;
    }
    constexpr qsizetype LongestPlainDate = 32;
    if (text.size() > LongestPlainDate)
        return read(QString::fromLatin1(text));
    char16_t wide[LongestPlainDate];
    std::copy(text.begin(), text.end(), wide);
    return read(QStringView(wide, text.size()));
}

QDate Reader::readAscii(QByteArrayView text, QByteArrayView previousText, QDate previous) const
{
    // Two days of one month in yyyy/MM/dd differ in their last two digits
    // only: the date is the previous one moved by as many days, with no
    // calendar to ask. Days up to the 28th are in every month.
    if (m_slashedFirst && previous.isValid() && text.size() == 10 && previousText.size() == 10 &&
        std::memcmp(text.data(), previousText.data(), 8) == 0 && text[4] == '/' && text[7] == '/') {
        const auto twoDigits = [](QByteArrayView digits) {
            const unsigned tens = unsigned(digits[8]) - unsigned('0');
            const unsigned ones = unsigned(digits[9]) - unsigned('0');
            return tens <= 9 && ones <= 9 ? int(tens * 10 + ones) : -1;
        };
        const int day = twoDigits(text);
        const int previousDay = twoDigits(previousText);
        if (day >= 1 && day <= 28 && previousDay >= 1)
            return QDate::fromJulianDay(previous.toJulianDay() + day - previousDay);
    }
    return readAscii(text);
}

}  // namespace DiaryDate
