#include "tools/foodtable/DishCalculator.h"

#include "tools/foodtable/DecimalText.h"
#include "tools/foodtable/ToolError.h"

#include <algorithm>

namespace {

// Weights come in thousandths of a gram, figures in hundredths per 100 g:
// their product divided by 100 g is in 10^-7 g (or kcal).
constexpr int SumScale = Ingredient::Scale + FoodFigures::Scale + 2;

qint64 amount(const Ingredient &ingredient, const QString &figure, const Recipe &recipe)
{
    const std::optional<qint64> per100g = FoodFigures::hundredths(figure);
    if (!per100g)
        throw ToolError(ToolError::Kind::BadFigure, recipe.file, ingredient.line,
                        ingredient.foodNumber + u' ' + figure);
    return ingredient.milligrams * *per100g;
}

}  // namespace

DishValues DishCalculator::compute(const Recipe &recipe, const FoodList &foods)
{
    qint64 sugar = 0;
    qint64 salt = 0;
    qint64 kcal = 0;
    for (const Ingredient &ingredient : recipe.ingredients) {
        const auto food = foods.constFind(ingredient.foodNumber);
        if (food == foods.cend())
            throw ToolError(ToolError::Kind::UnknownFood, recipe.file, ingredient.line, ingredient.foodNumber);
        const qint64 carbohydrate = amount(ingredient, food->carbohydrate, recipe);
        const qint64 fibre = amount(ingredient, food->fibre, recipe);
        sugar += std::max<qint64>(0, carbohydrate - fibre);
        salt += amount(ingredient, food->salt, recipe);
        kcal += amount(ingredient, food->kcal, recipe);
    }
    return DishValues{DecimalText::round(sugar, SumScale, 1), DecimalText::round(salt, SumScale, 1),
                      DecimalText::round(kcal, SumScale, 0)};
}
