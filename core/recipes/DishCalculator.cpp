#include "core/recipes/DishCalculator.h"

#include "core/recipes/DecimalText.h"
#include "core/recipes/RecipeError.h"

#include <algorithm>

namespace {

qint64 amount(const Ingredient &ingredient, const QString &figure, const QString &file)
{
    const std::optional<qint64> per100g = FoodFigures::hundredths(figure);
    if (!per100g)
        throw RecipeError(RecipeError::Kind::BadFigure, file, ingredient.line, ingredient.foodNumber + u' ' + figure);
    return ingredient.milligrams * *per100g;
}

}  // namespace

FoodAmounts DishCalculator::amounts(const Ingredient &ingredient, const FoodFigures &food, const QString &file)
{
    const qint64 carbohydrate = amount(ingredient, food.carbohydrate, file);
    const qint64 fibre = amount(ingredient, food.fibre, file);
    return FoodAmounts{std::max<qint64>(0, carbohydrate - fibre), amount(ingredient, food.salt, file),
                       amount(ingredient, food.kcal, file)};
}

DishValues DishCalculator::rounded(const FoodAmounts &sums)
{
    return DishValues{DecimalText::round(sums.sugar, AmountScale, 1), DecimalText::round(sums.salt, AmountScale, 1),
                      DecimalText::round(sums.kcal, AmountScale, 0)};
}

DishValues DishCalculator::compute(const Recipe &recipe, const FoodList &foods)
{
    FoodAmounts sums;
    for (const Ingredient &ingredient : recipe.ingredients) {
        const auto food = foods.constFind(ingredient.foodNumber);
        if (food == foods.cend())
            throw RecipeError(RecipeError::Kind::UnknownFood, recipe.file, ingredient.line, ingredient.foodNumber);
        sums += amounts(ingredient, *food, recipe.file);
    }
    return rounded(sums);
}
