#pragma once

#include "core/recipes/Recipe.h"

#include <QList>
#include <QString>
#include <QStringList>

// One recipe file as read: its path (for messages; its base name tells the
// category) and its text.
struct RecipeFile {
    QString path;
    QString text;
};

// All recipes of the recipe folder: first the files of the menu's categories
// in menu order, whose dishes are the photographed ones, then every other
// file in the order of its name; each file's dishes in their written order.
// That is the order of the food table, so the photographed rows keep their
// places whatever is added after them.
class RecipeSet final
{
public:
    // File names without ".txt", in menu order.
    static const QStringList &categoryFiles();

    // The files in table order (see above).
    static QList<RecipeFile> inTableOrder(QList<RecipeFile> files);

    // Parses the files in table order and checks them together. Throws
    // RecipeError on the first fault, including a dish or name given twice
    // and a row that another dish's photograph would also count.
    static QList<Recipe> read(const QList<RecipeFile> &files);

    static void checkDishes(const QList<Recipe> &recipes);

    // Every food number the recipes use, in ascending order.
    static QStringList foodNumbers(const QList<Recipe> &recipes);
};
