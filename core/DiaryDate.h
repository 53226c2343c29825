#pragma once

#include <QDate>
#include <QLocale>
#include <QStringView>

// Reads the date item of a meal log line: in the locale's short date form
// first (the C locale has none of its own: the log is then written in the
// Japanese form), then yyyy/MM/dd, yyyy-MM-dd and yyyy/M/d. No blanks are
// allowed around it. A two-digit year is a year of this century (26 is
// 2026), not the 1900s that Qt's own parsing gives.
namespace DiaryDate {

QDate read(QStringView text, const QLocale &locale = QLocale());

}  // namespace DiaryDate
