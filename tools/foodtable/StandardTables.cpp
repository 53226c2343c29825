#include "tools/foodtable/StandardTables.h"

#include "core/recipes/RecipeError.h"

#include <QDir>
#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Zero-based columns of body.csv (see its header.csv).
enum Column {
    FoodNumber = 1,
    Name = 3,
    Kcal = 6,
    Fibre = 16,
    Carbohydrate = 18,
    Salt = 57,
    ColumnCount = 58,
};

}  // namespace

FoodList StandardTables::read(const QString &folder)
{
    const QString path = QDir(folder).filePath(u"body.csv"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RecipeError(RecipeError::Kind::CannotRead, path, 0, file.errorString());
    return parse(file.readAll(), path);
}

FoodList StandardTables::parse(const QByteArray &bytes, const QString &file)
{
    FoodList foods;
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // The file holds no quoted fields: every comma separates.
        const QStringList fields = line.split(u',');
        if (fields.size() != ColumnCount)
            throw RecipeError(RecipeError::Kind::MalformedLine, file, int(i) + 1, line.left(40));
        FoodFigures food{fields.at(FoodNumber),   fields.at(Name).trimmed(), fields.at(Kcal),
                         fields.at(Carbohydrate), fields.at(Fibre),          fields.at(Salt)};
        foods.insert(food.number, food);
    }
    return foods;
}
