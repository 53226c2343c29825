#include "core/DiaryDate.h"

#include <QList>
#include <QString>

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

QDate readWithFormat(QStringView text, const QString &format, const QLocale &locale)
{
    bool handled = false;
    const QString zero = locale.zeroDigit();
    const char16_t localeZero = zero.size() == 1 ? zero[0].unicode() : u'0';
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

}  // namespace

QDate read(QStringView text, const QLocale &locale)
{
    if (text.isEmpty())
        return {};
    if (locale.language() != QLocale::C) {
        const QDate date = readWithFormat(text, locale.dateFormat(QLocale::ShortFormat), locale);
        if (date.isValid())
            return date;
    }
    for (const QString &format : fallbackFormats()) {
        const QDate date = readWithFormat(text, format, locale);
        if (date.isValid())
            return date;
    }
    return {};
}

}  // namespace DiaryDate
