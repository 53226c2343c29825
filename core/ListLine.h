#pragma once

#include <QLocale>
#include <QString>

class FoodTable;

// The line a counted row adds to the totals window's first list: the text
// forms of class, name, sugar + "g", salt + "g" and kcal + "Kcal", joined
// by exactly three ASCII blanks.
QString listLine(const FoodTable &table, int slot, const QLocale &locale = QLocale());
