/*
 * Reads and writes the food subset. parse turns each tab-separated line into a FoodFigures keyed
 * by food number, and throws RecipeError on a wrong column count, an unreadable figure or a number
 * given twice. text writes the fixed heading, then one line per food. Since FoodList is a QMap,
 * text writes the foods in ascending number order, whatever order they were read in.
 */
#include "core/recipes/FoodsFile.h"

#include "core/recipes/RecipeError.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const char16_t *const Heading[] = {
    u"# 日本食品標準成分表2020年版（八訂）（文部科学省）をもとに算出",
    u"# The foods the recipes in data/recipes use, with the figures the food table needs, per 100 g",
    u"# of edible part, copied unchanged from the machine-readable conversion of the tables",
    u"# (github.com/katoharu432/standards-tables-of-food-composition-in-japan), licensed under",
    u"# CC BY 4.0 (https://creativecommons.org/licenses/by/4.0/). \"null\": trace or not measured.",
    u"# Made by: make-food-table extract. Columns, tab-separated:",
    // clang-format off
    u"# food number, name, kcal (ENERC_KCAL), carbohydrate g (CHOCDF-), dietary fibre g (FIB-), salt equivalent g (NACL_EQ)",
    // clang-format on
};

constexpr int Columns = 6;

}  // namespace

FoodList FoodsFile::parse(const QByteArray &bytes, const QString &file)
{
    FoodList foods;
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // One-based and counting comment and blank lines, so a message names the line as an editor
        // shows it.
        const int lineNumber = int(i) + 1;
        QString line = lines.at(i);
        // Drops the CR of a CRLF line end, so the salt field reads the same as under LF.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() != Columns)
            throw RecipeError(RecipeError::Kind::MalformedLine, file, lineNumber, line);
        FoodFigures food{fields.at(0), fields.at(1), fields.at(2), fields.at(3), fields.at(4), fields.at(5)};
        const QString bad = food.unreadableFigure();
        // A null text means all four figures read; a failing figure is never empty, since an empty
        // one counts as 0.
        if (!bad.isNull())
            throw RecipeError(RecipeError::Kind::BadFigure, file, lineNumber, bad);
        if (foods.contains(food.number))
            throw RecipeError(RecipeError::Kind::MalformedLine, file, lineNumber,
                              u"food listed twice: "_s + food.number);
        foods.insert(food.number, food);
    }
    return foods;
}

QByteArray FoodsFile::text(const FoodList &foods)
{
    QString text;
    for (const char16_t *line : Heading)
        text += QString::fromUtf16(line) + u'\n';
    for (const FoodFigures &food : foods) {
        const QStringList fields = {food.number, food.name, food.kcal, food.carbohydrate, food.fibre, food.salt};
        text += fields.join(u'\t') + u'\n';
    }
    return text.toUtf8();
}
