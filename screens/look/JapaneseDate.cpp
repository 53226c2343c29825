#include "screens/look/JapaneseDate.h"

#include <QLocale>

#include <array>

namespace JapaneseDate {

QString withWeekday(QDate date)
{
    // Once, from Qt's Japanese locale: the days table asks for thousands.
    static const std::array<QString, 7> weekdays = [] {
        const QLocale japanese(QLocale::Japanese, QLocale::Japan);
        std::array<QString, 7> names;
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
            names[std::size_t(day - 1)] = japanese.standaloneDayName(day, QLocale::ShortFormat);
        return names;
    }();
    if (!date.isValid())
        return {};
    return QStringLiteral("%1/%2/%3（%4）")
        .arg(date.year(), 4, 10, QChar(u'0'))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.day(), 2, 10, QChar(u'0'))
        .arg(weekdays[std::size_t(date.dayOfWeek() - 1)]);
}

}  // namespace JapaneseDate
