#pragma once

#include "screens/diary/Nutrient.h"

#include <array>
#include <optional>

// A limit per day for each amount; a limit the user cleared is no limit.
class DailyLimits
{
public:
    // Each amount's default limit (NutrientTable).
    static DailyLimits defaults();

    std::optional<double> limit(Nutrient nutrient) const { return m_limits[std::size_t(nutrient)]; }
    void setLimit(Nutrient nutrient, std::optional<double> value) { m_limits[std::size_t(nutrient)] = value; }

    // Over the limit: more than it as both are shown (NutrientText::shown,
    // to 0.1 g, to 1 kcal), so a day shown as 7.5 g is never called over a
    // 7.5 g limit, nor one shown as 7.6 g within it.
    bool exceeds(Nutrient nutrient, double amount) const;

private:
    std::array<std::optional<double>, AllNutrients.size()> m_limits{};
};
