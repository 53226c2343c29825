#include "core/ListLine.h"

#include "core/FoodTable.h"

QString listLine(const FoodTable &table, int slot, const QLocale &locale)
{
    const QLatin1StringView gap("   ");
    return table.FoodClass().at(slot).toString(locale) + gap + table.FoodName().at(slot).toString(locale) + gap +
        table.FoodSugar().at(slot).toString(locale) + u'g' + gap + table.FoodSalt().at(slot).toString(locale) + u'g' +
        gap + table.FoodKcal().at(slot).toString(locale) + QLatin1StringView("Kcal");
}
