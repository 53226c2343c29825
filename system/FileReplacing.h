#pragma once

#include "system/FileError.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace FileIo {

// The two files a replacement writes, and the steps of writing each.
enum class ReplacementTarget { Backup, File };
// ReadFile (opening, locking and reading the file itself) belongs to the
// File target only.
enum class ReplacementStep { ReadFile, CreateTemporary, WriteTemporary, FlushTemporary, Rename };

// Asked before each step; anything but None makes that step fail with that
// error, as if the system had refused it. For tests.
using ReplacementFaults = std::function<FileError(ReplacementTarget, ReplacementStep)>;

struct ReplacementOutcome {
    enum class Result { Replaced, Declined, Failed };

    Result result = Result::Failed;
    FileError error = FileError::None;
    // Where a failure happened.
    ReplacementTarget target = ReplacementTarget::File;
    ReplacementStep step = ReplacementStep::ReadFile;
};

// Receives the file's whole content; returns the new content, or nothing
// to leave the file alone (Declined).
using Rewrite = std::function<std::optional<QByteArray>(const QByteArray &current)>;

// Rewrites an existing file under the lock that appendWhole takes:
// 1. opens and locks the file the path names (again, should it have been
//    replaced while waiting for the lock; waiting up to LockWaitLimit),
//    cuts off what a killed append left (FileLocking.h) and reads it whole;
// 2. asks rewrite for the new content;
// 3. writes the current content to "<backupPath>.tmp", flushes it to the
//    disk and renames it over backupPath;
// 4. writes the new content to "<path>.tmp" with the file's permissions,
//    flushes it and renames it over path (ReplaceFileW on Windows, which
//    keeps the file's attributes), then flushes the folder;
// 5. releases the lock; an append that waited for it opens the new file.
// A failure at any step removes the temporary file and leaves path as it
// was; one after step 3 leaves the backup holding the unchanged file.
ReplacementOutcome replaceWhole(const QString &path, const QString &backupPath, const Rewrite &rewrite,
                                const ReplacementFaults &faults = {});

}  // namespace FileIo
