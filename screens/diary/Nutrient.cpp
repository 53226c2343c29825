#include "screens/diary/Nutrient.h"

#include <QLocale>

namespace NutrientText {

QString name(Nutrient nutrient)
{
    return QString::fromUtf16(facts(nutrient).name);
}

QString unit(Nutrient nutrient)
{
    return QString::fromLatin1(facts(nutrient).unit);
}

QString heading(Nutrient nutrient)
{
    return QStringLiteral("%1 (%2)").arg(name(nutrient), unit(nutrient));
}

int decimals(Nutrient nutrient)
{
    return facts(nutrient).decimals;
}

double shown(Nutrient nutrient, double value)
{
    // The decimal text, not value * 10 rounded: 7.55 is stored just below
    // 7.55 and shows as 7.5, while 7.55 * 10 comes out as 75.5 and rounds up.
    // "+ 0.0" makes a minus zero plain zero.
    return QString::number(value, 'f', decimals(nutrient)).toDouble() + 0.0;
}

QString amount(Nutrient nutrient, double value)
{
    return QLocale().toString(shown(nutrient, value), 'f', decimals(nutrient));
}

}  // namespace NutrientText
