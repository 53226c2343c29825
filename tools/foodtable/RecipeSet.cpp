#include "tools/foodtable/RecipeSet.h"

#include "tools/foodtable/RecipeReader.h"
#include "tools/foodtable/ToolError.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

const QStringList &RecipeSet::categoryFiles()
{
    static const QStringList files = {
        u"meat"_s, u"seafood"_s, u"vegetables"_s, u"fishpaste"_s, u"staples"_s, u"alcohol"_s, u"lowsugar"_s,
    };
    return files;
}

QList<Recipe> RecipeSet::read(const QString &folder, QStringList *warnings)
{
    QList<Recipe> recipes;
    for (const QString &category : categoryFiles()) {
        const QString path = QDir(folder).filePath(category + u".txt"_s);
        if (!QFileInfo::exists(path)) {
            if (warnings)
                warnings->append(path + u": no such recipe file, skipped"_s);
            continue;
        }
        recipes.append(RecipeReader::readFile(path));
    }
    checkDishes(recipes);
    return recipes;
}

void RecipeSet::checkDishes(const QList<Recipe> &recipes)
{
    QHash<QString, const Recipe *> byDish;
    for (const Recipe &recipe : recipes) {
        if (const Recipe *earlier = byDish.value(recipe.dish)) {
            throw ToolError(ToolError::Kind::DuplicateDish, recipe.file, recipe.line,
                            recipe.dish + u" (first at "_s + earlier->file + u':' + QString::number(earlier->line) +
                                u')');
        }
        byDish.insert(recipe.dish, &recipe);
    }
    // The program counts every row whose name begins with the clicked dish's
    // name, so a row must not begin with any other dish's name.
    for (const Recipe &row : recipes) {
        for (const Recipe &other : recipes) {
            if (&other != &row && row.name.startsWith(other.dish)) {
                throw ToolError(ToolError::Kind::OverlappingDish, row.file, row.line, row.name + u" / "_s + other.dish);
            }
        }
    }
}

QStringList RecipeSet::foodNumbers(const QList<Recipe> &recipes)
{
    QSet<QString> numbers;
    for (const Recipe &recipe : recipes) {
        for (const Ingredient &ingredient : recipe.ingredients)
            numbers.insert(ingredient.foodNumber);
    }
    QStringList sorted(numbers.cbegin(), numbers.cend());
    sorted.sort();
    return sorted;
}
