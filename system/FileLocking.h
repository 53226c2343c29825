#pragma once

#include "system/FileError.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <chrono>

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
//
// A lock that another program keeps is waited for up to lockWait; then the
// open fails with PermissionDenied, as for a file another program holds.
//
// On Linux a process killed in the middle of a write can leave the first
// part of it in the file: the kernel copies a write page by page and stops
// between two pages when the process is killed, and nothing a program does
// can make a write that crosses a page whole. So an append notes on the
// file, in an extended attribute (no part of the file's bytes), where its
// bytes start, how many there are and what the first of them are
// (noteAppend), and drops the note once they are whole in the file or cut
// back (dropNote). Whoever takes the lock next and finds a note whose bytes
// the file ends inside, cuts off what the killed append left before doing
// anything else. Where the file system keeps no such attributes there is
// no note, and a kill can leave part of a line as before.
namespace FileIo::Locking {

#ifdef Q_OS_WIN

FileError fromSystemError(DWORD code);

// Opens with the given access and creation disposition, sharing reading,
// writing and deleting (so that a replacement can rename over the file
// while others hold it open), and locks the whole file. Returns
// INVALID_HANDLE_VALUE with *error set on failure.
HANDLE openLocked(const std::wstring &path, DWORD access, DWORD disposition, std::chrono::milliseconds lockWait,
                  FileError *error);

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

// Opens with the given flags and takes an exclusive flock, then cuts off
// what an append killed in the middle of its write left. Returns -1 with
// *error set on failure.
int openLocked(const QByteArray &path, int flags, std::chrono::milliseconds lockWait, FileError *error);

// With the lock held, before the bytes are written at start. Whether the
// note could be made.
bool noteAppend(int fd, qint64 start, QByteArrayView bytes);
FileError dropNote(int fd);

#endif

}  // namespace FileIo::Locking
