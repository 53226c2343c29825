/*
 * Builds the recipe book from recipe files and the food subset. Each ingredient's food is looked
 * up by number, its amounts are summed into the row's rounded sugar, salt and kcal, and the entry
 * is indexed by class and name. A RecipeError anywhere in the build leaves an empty book that
 * holds only the message. find accepts a row only when its class, its name and all three figures
 * match, so a row with a changed figure gets no recipe.
 */
#include "core/recipes/RecipeBook.h"

#include "core/FieldValue.h"
#include "core/FoodTable.h"
#include "core/recipes/DecimalText.h"
#include "core/recipes/FoodsFile.h"
#include "core/recipes/RecipeError.h"

#include <QDir>
#include <QResource>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString classAndName(const QString &foodClass, const QString &name)
{
    // Recipe values come from single lines and hold no line break, so distinct class and name
    // pairs never share a key.
    return foodClass + u'\n' + name;
}

// A figure of the row equals the recipe's when the reader holds it as the
// number the recipe gives (units of 1 / unitsPerOne): both are the double
// nearest to the same decimal, since a division of two whole numbers is
// rounded as exactly as reading the decimal is.
bool sameNumber(const FieldValue &value, qint64 units, double unitsPerOne)
{
    // Example: sugarTenths 15 gives 15 / 10.0, the same double as reading "1.5". A text or empty
    // cell is not a number and fails.
    return value.isNumber() && value.number() == double(units) / unitsPerOne;
}

QByteArray resourceBytes(const QString &path)
{
    const QResource resource(path);
    // A path the resources lack gives empty bytes instead of a failure here; fromFiles then
    // reports the fault.
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

}  // namespace

QString RecipeFood::gramsText() const
{
    return DecimalText::format(milligrams, Ingredient::Scale);
}

bool RecipeEntry::hasBroth() const
{
    return std::any_of(foods.cbegin(), foods.cend(), [](const RecipeFood &food) { return food.broth; });
}

DishValues RecipeEntry::valuesWith(Broth::Left left) const
{
    // In hundredths of the amount units, so that the percent stays exact.
    FoodAmounts sums;
    for (const RecipeFood &food : foods) {
        // Broth foods count takenInPercent of their amounts and the others 100, so the sums carry
        // two more decimals, which round removes. Example: salt 1200 at 50 percent adds 60000.
        const qint64 percent = food.broth ? Broth::takenInPercent(left) : 100;
        sums += FoodAmounts{food.amounts.sugar * percent, food.amounts.salt * percent, food.amounts.kcal * percent};
    }
    const auto round = [](qint64 value, int to) {
        return DecimalText::round(value, DishCalculator::AmountScale + 2, to);
    };
    // Sugar and salt keep one decimal and kcal none, as the table holds them.
    return DishValues{round(sums.sugar, 1), round(sums.salt, 1), round(sums.kcal, 0)};
}

const RecipeBook &RecipeBook::shipped()
{
    // The compiled-in copy of data/ (core/CMakeLists.txt).
    static const RecipeBook book = fromResource(u":/shipped"_s);
    return book;
}

RecipeBook RecipeBook::fromResource(const QString &folder)
{
    // Only the resource's own listing: QDir reads no disk for a ":/" path.
    const QDir recipes(folder + u"/recipes"_s);
    QList<RecipeFile> files;
    for (const QString &name : recipes.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
        const QString path = recipes.filePath(name);
        files.append(RecipeFile{path, QString::fromUtf8(resourceBytes(path))});
    }
    return fromFiles(files, resourceBytes(folder + u"/foods.tsv"_s));
}

RecipeBook RecipeBook::fromFiles(const QList<RecipeFile> &files, const QByteArray &foodsText)
{
    RecipeBook book;
    try {
        // Without this, an empty listing would make an available book with no entries.
        if (files.isEmpty())
            throw RecipeError(RecipeError::Kind::CannotRead, u"recipes"_s, 0, u"no recipe file"_s);
        const FoodList foods = FoodsFile::parse(foodsText, u"foods.tsv"_s);
        const QList<Recipe> recipes = RecipeSet::read(files);
        book.m_entries.reserve(size_t(recipes.size()));
        for (const Recipe &recipe : recipes) {
            RecipeEntry entry{recipe.foodClass, recipe.name, recipe.reading, recipe.serving, {}, {}};
            FoodAmounts sums;
            for (const Ingredient &ingredient : recipe.ingredients) {
                const auto food = foods.constFind(ingredient.foodNumber);
                if (food == foods.cend()) {
                    throw RecipeError(RecipeError::Kind::UnknownFood, recipe.file, ingredient.line,
                                      ingredient.foodNumber);
                }
                const FoodAmounts amounts = DishCalculator::amounts(ingredient, *food, recipe.file);
                sums += amounts;
                entry.foods.append(
                    RecipeFood{food->number, food->name, ingredient.milligrams, ingredient.broth, amounts});
            }
            entry.values = DishCalculator::rounded(sums);
            // The index is taken before push_back, so it is the new entry's position.
            // RecipeSet::read rejects a name given twice, so no key is overwritten.
            book.m_byClassAndName.insert(classAndName(entry.foodClass, entry.name), qsizetype(book.m_entries.size()));
            book.m_entries.push_back(std::move(entry));
        }
    } catch (const RecipeError &error) {
        // Discards the entries built before the fault, so an unavailable book finds nothing.
        book = RecipeBook();
        book.m_problem = error.message();
    }
    return book;
}

const RecipeEntry *RecipeBook::find(const FieldValue &foodClass, const FieldValue &name, const FieldValue &sugar,
                                    const FieldValue &salt, const FieldValue &kcal) const
{
    if (!foodClass.isText() || !name.isText())
        return nullptr;
    const auto at = m_byClassAndName.constFind(classAndName(foodClass.text(), name.text()));
    if (at == m_byClassAndName.cend())
        return nullptr;
    const RecipeEntry &entry = m_entries[size_t(*at)];
    // Sugar and salt are held in tenths, kcal in whole units.
    const bool same = sameNumber(sugar, entry.values.sugarTenths, 10) &&
        sameNumber(salt, entry.values.saltTenths, 10) && sameNumber(kcal, entry.values.kcal, 1);
    return same ? &entry : nullptr;
}

const RecipeEntry *RecipeBook::find(const FoodRow &row) const
{
    return find(row.foodClass(), row.name(), row.sugar(), row.salt(), row.kcal());
}
