#pragma once

#include "FileError.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#else
#include <QByteArray>

#include <cerrno>
#endif

// What appending to a file and replacing it share: the system's errors in
// the program's kinds, and the one exclusive lock that keeps them apart.
//
// The lock is taken on the file itself. A replacement renames a new file
// over the old one, which leaves a writer that waited for the lock holding
// a file that no longer has the name; so once the lock is held, the file
// open is checked to be the one the path names (device and inode, or
// volume and file index) and the path is opened again when it is not.
namespace FileIo::Locking {

#ifdef Q_OS_WIN

FileError fromSystemError(DWORD code);

// Opens with the given access and creation disposition, sharing reading,
// writing and deleting (so that a replacement can rename over the file
// while others hold it open), and locks the whole file. Returns
// INVALID_HANDLE_VALUE with *error set on failure.
HANDLE openLocked(const std::wstring &path, DWORD access, DWORD disposition, FileError *error);

#else

FileError fromErrno(int code);

template<typename Call>
auto retryInterrupted(Call call)
{
    auto result = call();
    while (result == -1 && errno == EINTR)
        result = call();
    return result;
}

// Opens with the given flags and takes an exclusive flock. Returns -1 with
// *error set on failure.
int openLocked(const QByteArray &path, int flags, FileError *error);

#endif

} // namespace FileIo::Locking
