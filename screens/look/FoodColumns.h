#pragma once

#include "core/FoodTable.h"

#include <QString>
#include <QVariant>

// The five columns in which the diary and the search show a food, in the
// order and with the headings of the totals window's line: class, name,
// then the three amounts. The order is that of a food table record, so a
// column here is also FoodRow::value's index.
namespace FoodColumns {

enum Column { Class, Name, Sugar, Salt, Kcal, Count };
static_assert(Count == FoodTable::ColumnCount);

inline QVariant heading(int column)
{
    switch (column) {
    case Class:
        return QStringLiteral("分類");
    case Name:
        return QStringLiteral("品名");
    case Sugar:
        return QStringLiteral("糖量");
    case Salt:
        return QStringLiteral("塩分");
    case Kcal:
        return QStringLiteral("カロリー");
    default:
        return {};
    }
}

}  // namespace FoodColumns
