#pragma once

#include <QDate>
#include <QString>

// Dates as the windows show them, in Japanese whatever the desktop's
// locale, since every window is Japanese: 「2026/12/13（日）」. The meal log
// keeps its own form (core/MealLogLine), which this does not touch.
namespace JapaneseDate {

QString withWeekday(QDate date);

}  // namespace JapaneseDate
