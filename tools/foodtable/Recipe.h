#pragma once

#include <QList>
#include <QString>

// One food of a recipe: a food number of the standard tables and the weight
// of its edible part.
struct Ingredient {
    // Weights are kept in thousandths of a gram: recipes may say 2.5 or 0.125.
    static constexpr int Scale = 3;

    QString foodNumber;
    qint64 milligrams = 0;
    int line = 0;  // line of the recipe file, for messages
};

// One dish as written in a recipe file; becomes one row of the food table.
struct Recipe {
    QString file;       // as named on the command line, for messages
    int line = 0;       // line of the dish: key
    QString dish;       // the name the program looks up
    QString name;       // the row's name; begins with dish
    QString foodClass;  // the row's class
    QString serving;    // what one row stands for, for the reader
    QList<Ingredient> ingredients;
};
