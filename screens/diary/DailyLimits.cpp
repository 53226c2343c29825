#include "screens/diary/DailyLimits.h"

DailyLimits DailyLimits::defaults()
{
    DailyLimits limits;
    for (Nutrient nutrient : AllNutrients)
        limits.setLimit(nutrient, facts(nutrient).defaultLimit);
    return limits;
}

bool DailyLimits::exceeds(Nutrient nutrient, double amount) const
{
    const std::optional<double> value = limit(nutrient);
    if (!value)
        return false;
    return NutrientText::shown(nutrient, amount) > NutrientText::shown(nutrient, *value);
}
