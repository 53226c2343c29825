#include "Nutrient.h"

#include <QLocale>

namespace NutrientText {

QString name(Nutrient nutrient)
{
    switch (nutrient) {
    case Nutrient::Sugar: return QStringLiteral("糖量");
    case Nutrient::Salt: return QStringLiteral("塩分");
    case Nutrient::Energy: return QStringLiteral("カロリー");
    }
    return {};
}

QString unit(Nutrient nutrient)
{
    return nutrient == Nutrient::Energy ? QStringLiteral("kcal") : QStringLiteral("g");
}

QString heading(Nutrient nutrient)
{
    return QStringLiteral("%1 (%2)").arg(name(nutrient), unit(nutrient));
}

int decimals(Nutrient nutrient)
{
    return nutrient == Nutrient::Energy ? 0 : 1;
}

QString amount(Nutrient nutrient, double value)
{
    return QLocale().toString(value, 'f', decimals(nutrient));
}

}
