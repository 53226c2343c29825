#pragma once

#include "screens/diary/Nutrient.h"

#include <optional>

// A limit per day for each amount; a limit the user cleared is no limit.
class DailyLimits
{
public:
    // Salt 7.5 g: the target for men in 日本人の食事摂取基準（2020年版）.
    // Sugar 130 g: the upper end of the 70 to 130 g a day of ロカボ
    // low-carbohydrate guidance. Energy depends too much on the person to
    // have a default.
    static DailyLimits defaults();

    std::optional<double> limit(Nutrient nutrient) const;
    void setLimit(Nutrient nutrient, std::optional<double> value);

    // Over the limit: more than it as both are shown (NutrientText::shown,
    // to 0.1 g, to 1 kcal), so a day shown as 7.5 g is never called over a
    // 7.5 g limit, nor one shown as 7.6 g within it.
    bool exceeds(Nutrient nutrient, double amount) const;

private:
    std::optional<double> m_sugar;
    std::optional<double> m_salt;
    std::optional<double> m_energy;
};
