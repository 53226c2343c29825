#pragma once

#include "core/recipes/FoodFigures.h"
#include "core/recipes/Recipe.h"

#include <QByteArray>
#include <QList>

// Makes the food table file the program reads: one row per recipe,
// "class,name,sugar,salt,kcal", numbers unquoted in their shortest form,
// texts unquoted, CR LF after every row, no heading, in Shift-JIS as Windows
// writes it (code page 932). Throws RecipeError, naming the recipe's file and
// line, for a text that would not survive that format.
class FoodTableWriter final
{
public:
    // The program's food table holds this many rows at most.
    static constexpr int MaxRows = 900;
    static constexpr const char *Encoding = "windows-31j";

    static QByteArray bytes(const QList<Recipe> &recipes, const FoodList &foods);
};
