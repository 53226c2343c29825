#include "core/ListLine.h"

#include "core/FoodTable.h"

QString listLine(const FoodRow &row, const QLocale &locale)
{
    const QLatin1StringView gap("   ");
    return row.foodClass().toString(locale) + gap + row.name().toString(locale) + gap + row.sugar().toString(locale) +
        u'g' + gap + row.salt().toString(locale) + u'g' + gap + row.kcal().toString(locale) + QLatin1StringView("Kcal");
}
