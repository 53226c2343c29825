#pragma once

#include "tools/foodtable/Recipe.h"

#include <QList>
#include <QString>
#include <QStringList>

// All recipes of the recipe folder, in the order of the menu's categories,
// each file's dishes in their written order: the order of the food table.
class RecipeSet final
{
public:
    // File names without ".txt", in menu order.
    static const QStringList &categoryFiles();

    // Reads every category file that exists; a missing one adds a line to
    // warnings. Throws ToolError on the first fault, including a dish given
    // twice and a row that another dish's name would also find.
    static QList<Recipe> read(const QString &folder, QStringList *warnings);

    static void checkDishes(const QList<Recipe> &recipes);

    // Every food number the recipes use, in ascending order.
    static QStringList foodNumbers(const QList<Recipe> &recipes);
};
