#pragma once

#include <QString>

// Appends one line, with CR LF, to the meal log in Shift-JIS: whole or not
// at all, flushed to the disk before it returns. A line holding a
// character that Shift-JIS cannot carry is not written at all: it fails
// with the path/file access failure naming that character, since a
// substituted character would silently change the user's diary.
namespace MealLogFile {

void appendLine(const QString &path, const QString &line);

}  // namespace MealLogFile
