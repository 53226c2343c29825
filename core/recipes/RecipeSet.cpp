/*
 * Puts recipe files in table order: category files first, in menu order, then the rest by file
 * name. Each file is parsed, and the dishes of category files are marked photographed. All recipes
 * are then checked together for a repeated dish or name, and for a row that a photographed dish
 * name would also match. foodNumbers collects the distinct food numbers in use.
 */
#include "core/recipes/RecipeSet.h"

#include "core/recipes/RecipeError.h"
#include "core/recipes/RecipeReader.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

const QStringList &RecipeSet::categoryFiles()
{
    static const QStringList files = {
        u"meat"_s, u"seafood"_s, u"vegetables"_s, u"fishpaste"_s, u"staples"_s, u"alcohol"_s, u"lowsugar"_s,
    };
    return files;
}

QList<RecipeFile> RecipeSet::inTableOrder(QList<RecipeFile> files)
{
    const auto rank = [](const RecipeFile &file) {
        // Example: "recipes/meat.txt" has base name "meat" and rank 0; any non-category file ranks
        // 7, after every category.
        const qsizetype category = categoryFiles().indexOf(QFileInfo(file.path).completeBaseName());
        return category < 0 ? categoryFiles().size() : category;
    };
    std::stable_sort(files.begin(), files.end(), [&rank](const RecipeFile &a, const RecipeFile &b) {
        const qsizetype rankA = rank(a);
        const qsizetype rankB = rank(b);
        if (rankA != rankB)
            return rankA < rankB;
        // Equal file names keep their input order, since the sort is stable.
        return QFileInfo(a.path).fileName() < QFileInfo(b.path).fileName();
    });
    return files;
}

QList<Recipe> RecipeSet::read(const QList<RecipeFile> &files)
{
    QList<Recipe> recipes;
    for (const RecipeFile &file : inTableOrder(files)) {
        const bool photographed = categoryFiles().contains(QFileInfo(file.path).completeBaseName());
        QList<Recipe> read = RecipeReader::parse(file.text, file.path);
        for (Recipe &recipe : read)
            recipe.photographed = photographed;
        recipes.append(std::move(read));
    }
    checkDishes(recipes);
    return recipes;
}

void RecipeSet::checkDishes(const QList<Recipe> &recipes)
{
    QHash<QString, const Recipe *> byDish;
    QHash<QString, const Recipe *> byName;
    const auto checkOnce = [](QHash<QString, const Recipe *> &seen, const QString &key, const Recipe &recipe) {
        // value returns a null pointer for an absent key, so only a repeat throws.
        if (const Recipe *earlier = seen.value(key)) {
            throw RecipeError(RecipeError::Kind::DuplicateDish, recipe.file, recipe.line,
                              key + u" (first at "_s + earlier->file + u':' + QString::number(earlier->line) + u')');
        }
        seen.insert(key, &recipe);
    };
    for (const Recipe &recipe : recipes) {
        // Dish and name are checked apart, so one recipe's name may equal another's dish here. The
        // prefix check below then catches it when that dish is photographed.
        checkOnce(byDish, recipe.dish, recipe);
        checkOnce(byName, recipe.name, recipe);
    }
    // A photograph counts every row whose name begins with its dish name, so
    // no other row may begin with a photographed dish's name.
    for (const Recipe &row : recipes) {
        for (const Recipe &photo : recipes) {
            // A row may begin with its own dish. Example: a photographed dish "curry" and another
            // row named "curry udon" throws.
            if (photo.photographed && &photo != &row && row.name.startsWith(photo.dish)) {
                throw RecipeError(RecipeError::Kind::OverlappingDish, row.file, row.line,
                                  row.name + u" / "_s + photo.dish + u" ("_s + photo.file + u':' +
                                      QString::number(photo.line) + u')');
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
    // A QSet iterates in no fixed order, hence the sort.
    QStringList sorted(numbers.cbegin(), numbers.cend());
    sorted.sort();
    return sorted;
}
