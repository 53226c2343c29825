#pragma once

#include "core/recipes/FoodFigures.h"
#include "core/recipes/Recipe.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The tool's input files, read whole; throws RecipeError when one cannot be
// read.
namespace ToolFiles {

QByteArray read(const QString &path);

// data/foods.tsv.
FoodList readFoods(const QString &path);

// Every *.txt of the recipe folder, checked together (RecipeSet::read). A
// category file of the menu that is missing adds a line to warnings.
QList<Recipe> readRecipes(const QString &folder, QStringList *warnings);

}  // namespace ToolFiles
