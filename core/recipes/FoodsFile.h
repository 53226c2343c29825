#pragma once

#include "core/recipes/FoodFigures.h"

#include <QByteArray>
#include <QString>

// The project's own subset of the standard tables (data/foods.tsv): UTF-8,
// '#' heading lines naming the source, then one food a line, tab-separated:
// number, name, kcal, carbohydrate, fibre, salt equivalent, per 100 g.
class FoodsFile final
{
public:
    static FoodList parse(const QByteArray &bytes, const QString &file);
    // The whole file, foods sorted by number, LF line ends.
    static QByteArray text(const FoodList &foods);
};
