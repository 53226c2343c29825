#pragma once

#include "system/FileError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace FileIo {

struct ReadOutcome {
    QByteArray bytes;
    FileError error = FileError::None;
};

// Reads a whole file in one go, opening and closing it within the call.
// Does not decode: the bytes are returned as they are on disk.
ReadOutcome readWholeFile(const QString &path);

// Which file a path named at one moment: a file replaced by a rename has
// another identity, one appended to or cut keeps its own.
struct FileIdentity {
    quint64 device = 0;
    quint64 node = 0;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

struct TailOutcome {
    QByteArray bytes;     // from the offset to the end; empty past it
    qint64 fileSize = 0;  // the whole file's, measured as it was read
    FileIdentity identity;
    FileError error = FileError::None;
};

// Reads a file from offset to its end, opening it for reading only and
// closing it within the call.
TailOutcome readFrom(const QString &path, qint64 offset);

struct StartOutcome {
    qint64 handed = 0;  // bytes handed over: length, or fewer from a shorter file
    FileError error = FileError::None;
};

// Hands the first length bytes of a file to take, in pieces read one after
// another into one small buffer, so that checking a long file costs no
// copy of it; opens it for reading only and closes it within the call.
StartOutcome readStartInPieces(const QString &path, qint64 length, const std::function<void(QByteArrayView)> &take);

}  // namespace FileIo
