#pragma once

#include <QLocale>
#include <QString>

class FoodRow;

// The line a counted row adds to the totals window's first list: the text
// forms of class, name, sugar + "g", salt + "g" and kcal + "Kcal", joined
// by exactly three ASCII blanks.
QString listLine(const FoodRow &row, const QLocale &locale = QLocale());
