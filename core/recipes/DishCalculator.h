#pragma once

#include "core/recipes/FoodFigures.h"
#include "core/recipes/Recipe.h"

// Sugar, salt and energy of one serving of a dish, rounded as the food table
// shows them.
struct DishValues {
    qint64 sugarTenths = 0;  // grams, in tenths
    qint64 saltTenths = 0;   // grams, in tenths
    qint64 kcal = 0;

    friend bool operator==(const DishValues &, const DishValues &) = default;
};

// The unrounded sugar, salt and energy of some weight of one food, or their
// sums, in 10^-AmountScale g (or kcal): exact, so a dish's figures are the
// sums of its foods' to the last digit.
struct FoodAmounts {
    qint64 sugar = 0;
    qint64 salt = 0;
    qint64 kcal = 0;

    FoodAmounts &operator+=(const FoodAmounts &other)
    {
        sugar += other.sugar;
        salt += other.salt;
        kcal += other.kcal;
        return *this;
    }
    friend bool operator==(const FoodAmounts &, const FoodAmounts &) = default;
};

// grams / 100 x the per-100 g figure, sugar being carbohydrate minus fibre
// per food (never below 0), trace and unmeasured figures counting 0; a dish
// sums its foods and rounds the sums, halves up.
class DishCalculator final
{
public:
    // Weights in thousandths of a gram times figures in hundredths per 100 g.
    static constexpr int AmountScale = Ingredient::Scale + FoodFigures::Scale + 2;

    // Throws RecipeError for a figure that does not read.
    static FoodAmounts amounts(const Ingredient &ingredient, const FoodFigures &food, const QString &file);
    // Sums rounded to the table's 0.1 g, 0.1 g and 1 kcal.
    static DishValues rounded(const FoodAmounts &sums);

    // Throws RecipeError for a food number the list lacks.
    static DishValues compute(const Recipe &recipe, const FoodList &foods);
};
