#pragma once

#include "system/FileError.h"

#include <QByteArrayView>
#include <QString>

#include <chrono>

namespace FileIo {

// How long an append, or a replacement, waits for the lock another program
// holds before it fails with PermissionDenied: long enough for a rewrite
// of a years-long log to finish, short enough that the program does not
// hang behind a process that never lets go.
inline constexpr std::chrono::milliseconds LockWaitLimit{3000};

// Appends bytes to the end of a file, creating it if absent, so that the
// file afterwards holds either all of them or none of them:
// - opened for appending and written with one write, then flushed to the
//   disk before closing;
// - when the write fails or is short, or the flush fails, the file is cut
//   back to the length it had before, then the error is returned;
// - an exclusive lock is held from measuring the length to the cut-back,
//   so two programs appending at once never interleave or cut each other;
//   it is the lock replaceWhole takes, and a file replaced while waiting
//   for it is let go for the one the path then names (FileLocking.h), so
//   no line goes into a file that has just been renamed away; it is waited
//   for up to lockWait;
// - on Linux, bytes that a killed append left part of are cut off by the
//   next append or replacement (FileLocking.h).
// It does not guard against a process-wide file-size limit signal: a
// program that sets such a limit must ignore SIGXFSZ to get DiskFull back.
FileError appendWhole(const QString &path, QByteArrayView bytes, std::chrono::milliseconds lockWait = LockWaitLimit);

}  // namespace FileIo
