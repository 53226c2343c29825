#pragma once

#include "core/recipes/Broth.h"
#include "core/recipes/DishCalculator.h"
#include "core/recipes/RecipeSet.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <vector>

class FieldValue;
class FoodRow;

// One food of a shipped row's recipe, as the food table tool computes it.
struct RecipeFood {
    QString number;  // five digits of the 2020 tables
    QString name;    // as the 2020 tables name it
    qint64 milligrams = 0;
    bool broth = false;
    // Unrounded, in 10^-DishCalculator::AmountScale g (or kcal).
    FoodAmounts amounts;

    // The weight in grams in its shortest decimal form ("2.5", "120").
    QString gramsText() const;
};

// A row of the shipped food table with the recipe it is computed from.
struct RecipeEntry {
    QString foodClass;
    QString name;
    QString reading;  // katakana, as the name is said
    QString serving;  // what the row stands for, in words
    QList<RecipeFood> foods;
    DishValues values;  // the row's sugar, salt and kcal, as the table holds them

    bool hasBroth() const;
    // The row's figures when a person leaves this much of the broth: the
    // broth foods count takenInPercent of theirs, the others all of theirs,
    // rounded as the table rounds.
    DishValues valuesWith(Broth::Left left) const;
};

// The recipes of the shipped food table, for telling a row of the table
// that came from a recipe and what it is made of. The program carries the
// recipes and the foods they use; they are read on first use only. A
// damaged or missing copy never stops the program: the book is then
// unavailable and every row is without a recipe.
class RecipeBook final
{
public:
    // The copy compiled into the program, read on the first call.
    static const RecipeBook &shipped();

    // From recipe files and the text of foods.tsv; never throws: a fault
    // makes the book unavailable and says why.
    static RecipeBook fromFiles(const QList<RecipeFile> &files, const QByteArray &foodsText);
    // From a folder of the program's resources laid out as data/ is
    // (recipes/*.txt and foods.tsv); unavailable when it is not there.
    static RecipeBook fromResource(const QString &folder);

    bool isAvailable() const { return m_problem.isEmpty(); }
    // Why the book is unavailable, or an empty text.
    QString problem() const { return m_problem; }

    // The recipe of a row of the food table as the reader holds it: class
    // and name the recipe's row, the three figures numbers equal to those
    // the recipe gives. Nothing for any other row (a user's own food, a
    // changed figure), and nothing while the book is unavailable.
    const RecipeEntry *find(const FieldValue &foodClass, const FieldValue &name, const FieldValue &sugar,
                            const FieldValue &salt, const FieldValue &kcal) const;
    const RecipeEntry *find(const FoodRow &row) const;

    const std::vector<RecipeEntry> &entries() const { return m_entries; }

private:
    std::vector<RecipeEntry> m_entries;
    QHash<QString, qsizetype> m_byClassAndName;
    QString m_problem;
};
