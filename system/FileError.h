#pragma once

// Why a file operation failed, in the few kinds the program tells apart.
// The core turns each into its numbered failure; this layer knows no numbers.
enum class FileError {
    None,
    NotFound,          // the file (or a folder on its path) does not exist
    PermissionDenied,  // refused by permissions, a read-only medium or a lock
    DiskFull,          // no space left, quota or file-size limit reached
    AccessError,       // anything else: a folder in the file's place, an I/O error
};
