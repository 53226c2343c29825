#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

class FieldValue;
class FoodRow;

// One line of the meal log, without its line end: the date, then class,
// name, sugar, salt and kcal of a row, separated by single commas. Texts
// go in unchanged (no quotes, no escaping), numbers as " 12.5 " (the
// blank before gives way to a minus sign), empty values as nothing.
namespace MealLogLine {

// The short date form of the locale; the C or POSIX locale (no regional
// setting) gives the Japanese form, 2026/12/03.
QString dateText(QDate date, const QLocale &locale = QLocale());

QString piece(const FieldValue &value, const QLocale &locale = QLocale());

QString compose(const QString &date, const FoodRow &row, const QLocale &locale = QLocale());

}  // namespace MealLogLine
