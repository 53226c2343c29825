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
    // Part of the broth or soup of a noodle dish or a soup ("broth" after
    // the grams): what a person who leaves the broth mostly leaves.
    bool broth = false;
    int line = 0;  // line of the recipe file, for messages
};

// One dish as written in a recipe file; becomes one row of the food table.
struct Recipe {
    QString file;       // as named on the command line, for messages
    int line = 0;       // line of the dish: key
    QString dish;       // the name the program looks up
    QString name;       // the row's name; begins with dish
    QString foodClass;  // the row's class
    QString reading;    // the name as said, in katakana, for the search
    QString serving;    // what one row stands for, for the reader
    QList<Ingredient> ingredients;
    // From a file of a menu category: a photograph on its page counts every
    // row whose name begins with the dish name.
    bool photographed = false;
};
