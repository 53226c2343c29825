#include "core/MealLogLine.h"

#include "core/FoodTable.h"

namespace MealLogLine {

QString dateText(QDate date, const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::Japanese, QLocale::Japan).toString(date, QLocale::ShortFormat);
    return locale.toString(date, QLocale::ShortFormat);
}

QString piece(const FieldValue &value, const QLocale &locale)
{
    if (!value.isNumber())
        return value.toString(locale);
    const QString digits = value.toString(locale);
    return (value.number() < 0 ? QString() : QStringLiteral(" ")) + digits + u' ';
}

QString compose(const QString &date, const FoodRow &row, const QLocale &locale)
{
    return date + u',' + piece(row.foodClass(), locale) + u',' + piece(row.name(), locale) + u',' +
        piece(row.sugar(), locale) + u',' + piece(row.salt(), locale) + u',' + piece(row.kcal(), locale);
}

}  // namespace MealLogLine
