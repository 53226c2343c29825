#pragma once

#include "system/FileError.h"

#include <QString>

// Raises the numbered failure for a file error, naming the file:
// not found 53, permission denied 70, disk full 61, anything else 75.
[[noreturn]] void raiseFileFailure(FileError error, const QString &path);

// How failure details name a file: its full path in the system's form.
QString fileLabel(const QString &path);
