#include "tools/foodtable/FoodTableWriter.h"

#include "core/recipes/DecimalText.h"
#include "core/recipes/DishCalculator.h"
#include "core/recipes/RecipeError.h"

#include <QStringEncoder>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QByteArray encodedText(const QString &text, const Recipe &recipe)
{
    for (QChar c : text) {
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            throw RecipeError(RecipeError::Kind::ForbiddenCharacter, recipe.file, recipe.line, text);
    }
    QStringEncoder encoder(FoodTableWriter::Encoding);
    if (!encoder.isValid())
        throw RecipeError(RecipeError::Kind::NotShiftJis, recipe.file, recipe.line,
                          u"no converter for code page 932"_s);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        throw RecipeError(RecipeError::Kind::NotShiftJis, recipe.file, recipe.line, text);
    return bytes;
}

}  // namespace

QByteArray FoodTableWriter::bytes(const QList<Recipe> &recipes, const FoodList &foods)
{
    if (recipes.size() > MaxRows) {
        const Recipe &first = recipes.at(MaxRows);
        throw RecipeError(RecipeError::Kind::TooManyRows, first.file, first.line, QString::number(recipes.size()));
    }
    QByteArray table;
    for (const Recipe &recipe : recipes) {
        const DishValues values = DishCalculator::compute(recipe, foods);
        table += encodedText(recipe.foodClass, recipe);
        table += ',';
        table += encodedText(recipe.name, recipe);
        table += ',';
        table += DecimalText::format(values.sugarTenths, 1).toLatin1();
        table += ',';
        table += DecimalText::format(values.saltTenths, 1).toLatin1();
        table += ',';
        table += DecimalText::format(values.kcal, 0).toLatin1();
        table += "\r\n";
    }
    return table;
}
