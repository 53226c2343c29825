#pragma once

#include <QString>

#include <array>

// The three amounts the program tallies, in the order of the meal log.
enum class Nutrient { Sugar, Salt, Energy };

inline constexpr std::array<Nutrient, 3> AllNutrients{Nutrient::Sugar, Nutrient::Salt, Nutrient::Energy};

namespace NutrientText {

// "糖量", "塩分", "カロリー"
QString name(Nutrient nutrient);
// "g" or "kcal"
QString unit(Nutrient nutrient);
// "糖量 (g)"
QString heading(Nutrient nutrient);
// Totals are shown to 0.1 g and to 1 kcal; the figures themselves are kept whole.
int decimals(Nutrient nutrient);
// The value as shown: rounded to those decimals exactly as amount() rounds
// it, so a comparison with it agrees with what the user reads.
double shown(Nutrient nutrient, double value);
QString amount(Nutrient nutrient, double value);

}  // namespace NutrientText
