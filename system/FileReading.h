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

struct PiecesOutcome {
    qint64 handed = 0;  // bytes handed over
    FileIdentity identity;
    FileError error = FileError::None;
};

// Hands a file's bytes to take in pieces read one after another into one
// small buffer, from the start up to limit bytes (the whole file when limit
// is negative), so that a long file is read without a copy of its size;
// take also learns the file's size as it was opened, and stops the reading
// by returning false. Opens the file for reading only and closes it within
// the call.
PiecesOutcome readInPieces(const QString &path, qint64 limit,
                           const std::function<bool(QByteArrayView piece, qint64 fileSize)> &take);

}  // namespace FileIo
