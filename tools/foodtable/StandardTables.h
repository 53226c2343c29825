#pragma once

#include "core/recipes/FoodFigures.h"

#include <QString>

// Reads body.csv of the machine-readable standard tables of food composition
// (2020): one food a line, comma-separated, no heading; only the columns the
// food table needs are kept.
class StandardTables final
{
public:
    static FoodList read(const QString &folder);
    static FoodList parse(const QByteArray &bytes, const QString &file);
};
