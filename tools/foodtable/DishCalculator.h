#pragma once

#include "tools/foodtable/FoodFigures.h"
#include "tools/foodtable/Recipe.h"

// Sugar, salt and energy of one serving of a dish, rounded as the food table
// shows them.
struct DishValues {
    qint64 sugarTenths = 0;  // grams, in tenths
    qint64 saltTenths = 0;   // grams, in tenths
    qint64 kcal = 0;
};

// Sums the recipe's foods: grams / 100 x the per-100 g figure, sugar being
// carbohydrate minus fibre per food (never below 0), trace and unmeasured
// figures counting 0; rounds the sums, halves up. Throws ToolError for a
// food number the list lacks.
class DishCalculator final
{
public:
    static DishValues compute(const Recipe &recipe, const FoodList &foods);
};
