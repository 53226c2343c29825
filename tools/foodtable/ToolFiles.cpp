#include "tools/foodtable/ToolFiles.h"

#include "core/recipes/FoodsFile.h"
#include "core/recipes/RecipeError.h"
#include "core/recipes/RecipeSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ToolFiles {

QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RecipeError(RecipeError::Kind::CannotRead, path, 0, file.errorString());
    return file.readAll();
}

FoodList readFoods(const QString &path)
{
    return FoodsFile::parse(read(path), path);
}

QList<Recipe> readRecipes(const QString &folder, QStringList *warnings)
{
    const QDir dir(folder);
    if (!dir.exists())
        throw RecipeError(RecipeError::Kind::CannotRead, folder, 0, u"no such folder"_s);
    for (const QString &category : RecipeSet::categoryFiles()) {
        const QString path = dir.filePath(category + u".txt"_s);
        if (!QFileInfo::exists(path) && warnings)
            warnings->append(path + u": no such recipe file, skipped"_s);
    }
    QList<RecipeFile> files;
    for (const QString &name : dir.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        files.append(RecipeFile{path, QString::fromUtf8(read(path))});
    }
    return RecipeSet::read(files);
}

}  // namespace ToolFiles
