#pragma once

#include "FileError.h"

#include <QByteArray>
#include <QString>

namespace FileIo {

struct ReadOutcome {
    QByteArray bytes;
    FileError error = FileError::None;
};

// Reads a whole file in one go, opening and closing it within the call.
// Does not decode: the bytes are returned as they are on disk.
ReadOutcome readWholeFile(const QString &path);

} // namespace FileIo
