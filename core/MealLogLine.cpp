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

QString compose(const QString &date, const FoodTable &table, int slot, const QLocale &locale)
{
    return date + u',' + piece(table.FoodClass().at(slot), locale) + u',' + piece(table.FoodName().at(slot), locale) +
        u',' + piece(table.FoodSugar().at(slot), locale) + u',' + piece(table.FoodSalt().at(slot), locale) + u',' +
        piece(table.FoodKcal().at(slot), locale);
}

}  // namespace MealLogLine
