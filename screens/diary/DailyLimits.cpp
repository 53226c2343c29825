#include "screens/diary/DailyLimits.h"

DailyLimits DailyLimits::defaults()
{
    DailyLimits limits;
    limits.m_sugar = 130.0;
    limits.m_salt = 7.5;
    return limits;
}

std::optional<double> DailyLimits::limit(Nutrient nutrient) const
{
    switch (nutrient) {
    case Nutrient::Sugar:
        return m_sugar;
    case Nutrient::Salt:
        return m_salt;
    case Nutrient::Energy:
        return m_energy;
    }
    return std::nullopt;
}

void DailyLimits::setLimit(Nutrient nutrient, std::optional<double> value)
{
    switch (nutrient) {
    case Nutrient::Sugar:
        m_sugar = value;
        break;
    case Nutrient::Salt:
        m_salt = value;
        break;
    case Nutrient::Energy:
        m_energy = value;
        break;
    }
}

bool DailyLimits::exceeds(Nutrient nutrient, double amount) const
{
    const std::optional<double> value = limit(nutrient);
    if (!value)
        return false;
    return NutrientText::shown(nutrient, amount) > NutrientText::shown(nutrient, *value);
}
