#pragma once

#include <QString>

// The windows that are not category pages.
namespace WindowNames {
inline const QString MainMenu = QStringLiteral("Form2");
inline const QString Totals = QStringLiteral("Form4");
inline const QString FoodSearch = QStringLiteral("FoodSearch");
inline const QString Diary = QStringLiteral("MealDiary");
inline const QString Breakdown = QStringLiteral("DishBreakdown");
}  // namespace WindowNames
