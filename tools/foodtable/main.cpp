// make-food-table: keeps data/syokutou.csv traceable to the standard tables.
//   extract  copies, for the foods the recipes use, the needed figures of the
//            standard tables into the project's own subset (data/foods.tsv);
//   build    computes every recipe from that subset and writes the food table;
//   check    confirms that every food the recipes use is in the subset.

#include "core/recipes/FoodsFile.h"
#include "core/recipes/RecipeError.h"
#include "core/recipes/RecipeSet.h"
#include "tools/foodtable/FoodTableWriter.h"
#include "tools/foodtable/StandardTables.h"
#include "tools/foodtable/ToolFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void printLine(FILE *stream, const QString &text)
{
    std::fputs(qUtf8Printable(text + u'\n'), stream);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw RecipeError(RecipeError::Kind::CannotWrite, path, 0, file.errorString());
}

QList<Recipe> readRecipes(const QString &folder)
{
    QStringList warnings;
    QList<Recipe> recipes = ToolFiles::readRecipes(folder, &warnings);
    for (const QString &warning : std::as_const(warnings))
        printLine(stderr, u"warning: "_s + warning);
    return recipes;
}

void extract(const QString &tablesFolder, const QString &recipeFolder, const QString &out)
{
    const QList<Recipe> recipes = readRecipes(recipeFolder);
    const FoodList tables = StandardTables::read(tablesFolder);
    FoodList used;
    for (const QString &number : RecipeSet::foodNumbers(recipes)) {
        const FoodFigures food = tables.value(number);
        if (food.number.isEmpty())
            throw RecipeError(RecipeError::Kind::UnknownFood, tablesFolder, 0, number);
        const QString bad = food.unreadableFigure();
        if (!bad.isNull())
            throw RecipeError(RecipeError::Kind::BadFigure, tablesFolder, 0, number + u' ' + bad);
        used.insert(number, food);
    }
    writeFile(out, FoodsFile::text(used));
    printLine(stdout, u"%1 foods written to %2"_s.arg(used.size()).arg(out));
}

void build(const QString &foodsPath, const QString &recipeFolder, const QString &out)
{
    const FoodList foods = ToolFiles::readFoods(foodsPath);
    const QList<Recipe> recipes = readRecipes(recipeFolder);
    writeFile(out, FoodTableWriter::bytes(recipes, foods));
    printLine(stdout, u"%1 rows written to %2"_s.arg(recipes.size()).arg(out));
}

void check(const QString &foodsPath, const QString &recipeFolder)
{
    const FoodList foods = ToolFiles::readFoods(foodsPath);
    const QList<Recipe> recipes = readRecipes(recipeFolder);
    for (const Recipe &recipe : recipes) {
        for (const Ingredient &ingredient : recipe.ingredients) {
            if (!foods.contains(ingredient.foodNumber))
                throw RecipeError(RecipeError::Kind::UnknownFood, recipe.file, ingredient.line, ingredient.foodNumber);
        }
    }
    const QStringList used = RecipeSet::foodNumbers(recipes);
    for (auto food = foods.cbegin(); food != foods.cend(); ++food) {
        if (!used.contains(food.key()))
            printLine(stderr, u"warning: %1: food %2 is used by no recipe"_s.arg(foodsPath, food.key()));
    }
    printLine(stdout, u"%1 recipes use %2 foods, all in %3"_s.arg(recipes.size()).arg(used.size()).arg(foodsPath));
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"make-food-table"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Computes the food table from the recipes and the standard tables."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"command"_s, u"extract, build or check"_s);
    const QCommandLineOption tables(u"tables"_s, u"Folder of the standard tables (body.csv)."_s, u"dir"_s);
    const QCommandLineOption recipes(u"recipes"_s, u"Folder of the recipe files."_s, u"dir"_s);
    const QCommandLineOption foods(u"foods"_s, u"The project's subset of the tables (foods.tsv)."_s, u"file"_s);
    const QCommandLineOption out(u"out"_s, u"File to write."_s, u"file"_s);
    parser.addOptions({tables, recipes, foods, out});
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    const QString command = arguments.value(0);
    const auto missing = [&](std::initializer_list<const QCommandLineOption *> needed) {
        for (const QCommandLineOption *option : needed) {
            if (!parser.isSet(*option))
                return true;
        }
        return false;
    };

    try {
        if (arguments.size() == 1 && command == u"extract" && !missing({&tables, &recipes, &out})) {
            extract(parser.value(tables), parser.value(recipes), parser.value(out));
        } else if (arguments.size() == 1 && command == u"build" && !missing({&foods, &recipes, &out})) {
            build(parser.value(foods), parser.value(recipes), parser.value(out));
        } else if (arguments.size() == 1 && command == u"check" && !missing({&foods, &recipes})) {
            check(parser.value(foods), parser.value(recipes));
        } else {
            printLine(stderr,
                      u"usage:\n"
                      "  make-food-table extract --tables <dir> --recipes <dir> --out <foods.tsv>\n"
                      "  make-food-table build --foods <foods.tsv> --recipes <dir> --out <syokutou.csv>\n"
                      "  make-food-table check --foods <foods.tsv> --recipes <dir>"_s);
            return 2;
        }
    } catch (const RecipeError &error) {
        printLine(stderr, u"make-food-table: "_s + error.message());
        return 1;
    }
    return 0;
}
