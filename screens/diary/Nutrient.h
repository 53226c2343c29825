#pragma once

#include <QString>

#include <array>
#include <optional>

// The three amounts the program tallies, in the order of the meal log.
enum class Nutrient { Sugar, Salt, Kcal };

inline constexpr std::array<Nutrient, 3> AllNutrients{Nutrient::Sugar, Nutrient::Salt, Nutrient::Kcal};

// Everything the diary knows of one amount, so that a fourth would be one
// more row rather than a case in every file.
struct NutrientFacts {
    const char16_t *name;  // as the totals window heads its column
    const char *unit;
    // Totals are shown to this many decimals; the figures themselves are kept whole.
    int decimals;
    // The word in food-tally.ini ("limits/<key>") and in the limit boxes' object names.
    const char *key;
    std::optional<double> defaultLimit;
    // The limit boxes' range and step.
    double limitMaximum;
    double limitStep;
    // The least height of the chart's value axis, so that a week of small
    // amounts is not drawn as full bars.
    double chartFloor;
};

// Salt 7.5 g: the target for men in 日本人の食事摂取基準（2020年版）.
// Sugar 130 g: the upper end of the 70 to 130 g a day of ロカボ
// low-carbohydrate guidance. Energy depends too much on the person to have
// a default limit.
inline constexpr std::array<NutrientFacts, AllNutrients.size()> NutrientTable{{
    {.name = u"糖量",
     .unit = "g",
     .decimals = 1,
     .key = "sugar",
     .defaultLimit = 130.0,
     .limitMaximum = 2000,
     .limitStep = 5,
     .chartFloor = 1},
    {.name = u"塩分",
     .unit = "g",
     .decimals = 1,
     .key = "salt",
     .defaultLimit = 7.5,
     .limitMaximum = 100,
     .limitStep = 0.5,
     .chartFloor = 1},
    {.name = u"カロリー",
     .unit = "kcal",
     .decimals = 0,
     .key = "energy",
     .defaultLimit = std::nullopt,
     .limitMaximum = 20000,
     .limitStep = 50,
     .chartFloor = 100},
}};

constexpr const NutrientFacts &facts(Nutrient nutrient)
{
    return NutrientTable[std::size_t(nutrient)];
}

namespace NutrientText {

// "糖量", "塩分", "カロリー"
QString name(Nutrient nutrient);
// "g" or "kcal"
QString unit(Nutrient nutrient);
// "糖量 (g)"
QString heading(Nutrient nutrient);
int decimals(Nutrient nutrient);
// The value as shown: rounded to those decimals exactly as amount() rounds
// it, so a comparison with it agrees with what the user reads.
double shown(Nutrient nutrient, double value);
QString amount(Nutrient nutrient, double value);

}  // namespace NutrientText
