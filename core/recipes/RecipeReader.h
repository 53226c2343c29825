#pragma once

#include "core/recipes/Recipe.h"

#include <QList>
#include <QString>
#include <QStringView>

// Reads a recipe file: records of "key: value" lines separated by blank
// lines, '#' lines being comments. Keys: dish, name (optional, defaults to
// the dish), class, reading, serving, and one or more
// "food: NNNNN grams [broth] [# note]". Throws RecipeError naming the file
// and line of the first fault; checks each record on its own (duplicates
// across records are RecipeSet's business).
class RecipeReader final
{
public:
    static QList<Recipe> parse(QStringView text, const QString &file);
};
