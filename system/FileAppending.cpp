#include "system/FileAppending.h"

#include "system/FileLocking.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QDir>
#include <QFileInfo>

#include <windows.h>
#else
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace FileIo {

#ifdef Q_OS_WIN

FileError appendWhole(const QString &path, QByteArrayView bytes, std::chrono::milliseconds lockWait)
{
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    FileError error = FileError::None;
    const HANDLE file = Locking::openLocked(native, GENERIC_WRITE, OPEN_ALWAYS, lockWait, &error);
    if (file == INVALID_HANDLE_VALUE) {
        if (error == FileError::PermissionDenied && QFileInfo(path).isDir())
            return FileError::AccessError;
        return error;
    }
    OVERLAPPED wholeRange = {};
    LARGE_INTEGER before = {};
    DWORD written = 0;
    if (!GetFileSizeEx(file, &before) || !SetFilePointerEx(file, before, nullptr, FILE_BEGIN))
        error = Locking::fromSystemError(GetLastError());
    else if (!WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr))
        error = Locking::fromSystemError(GetLastError());
    else if (written != DWORD(bytes.size()))
        error = FileError::DiskFull;
    else if (!FlushFileBuffers(file))
        error = Locking::fromSystemError(GetLastError());
    if (error != FileError::None && SetFilePointerEx(file, before, nullptr, FILE_BEGIN))
        SetEndOfFile(file);
    UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &wholeRange);
    if (!CloseHandle(file) && error == FileError::None)
        error = Locking::fromSystemError(GetLastError());
    return error;
}

#else

namespace {

using Locking::fromErrno;
using Locking::retryInterrupted;

// Writes the whole line with one write. A short write means the disk (or a
// file-size limit) is at its end: it is a failure, and the caller cuts the
// file back, rather than finishing the line with a second write.
FileError writeAll(int fd, QByteArrayView bytes)
{
    const ssize_t written = retryInterrupted([&] { return ::write(fd, bytes.data(), size_t(bytes.size())); });
    if (written < 0)
        return fromErrno(errno);
    if (written != bytes.size())
        return FileError::DiskFull;
    return FileError::None;
}

}  // namespace

FileError appendWhole(const QString &path, QByteArrayView bytes, std::chrono::milliseconds lockWait)
{
    const QByteArray native = QFile::encodeName(path);
    FileError error = FileError::None;
    const int fd = Locking::openLocked(native, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, lockWait, &error);
    if (fd < 0)
        return error;

    struct stat before = {};
    if (::fstat(fd, &before) != 0) {
        error = fromErrno(errno);
    } else {
        const bool noted = Locking::noteAppend(fd, before.st_size, bytes);
        error = writeAll(fd, bytes);
        if (error == FileError::None && ::fsync(fd) != 0)
            error = fromErrno(errno);
        // Whatever part of the line reached the file goes again; a device
        // that cannot be cut back (such as /dev/full) received nothing.
        if (error != FileError::None && ::ftruncate(fd, before.st_size) == 0)
            ::fsync(fd);
        // The bytes are whole in the file or gone from it. Should the note
        // outlive this (the process killed first), the next holder of the
        // lock finds it out of date and drops it.
        if (noted) {
            const FileError dropping = Locking::dropNote(fd);
            if (error == FileError::None)
                error = dropping;
        }
    }
    // Closing also releases the lock.
    if (::close(fd) != 0 && error == FileError::None)
        error = fromErrno(errno);
    return error;
}

#endif

}  // namespace FileIo
