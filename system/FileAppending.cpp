#include "FileAppending.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QDir>
#include <QFileInfo>

#include <windows.h>
#else
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace FileIo {

#ifdef Q_OS_WIN

namespace {

FileError fromSystemError(DWORD code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return FileError::NotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return FileError::PermissionDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileError::DiskFull;
    default:
        return FileError::AccessError;
    }
}

} // namespace

FileError appendWhole(const QString &path, QByteArrayView bytes)
{
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE file = CreateFileW(native.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_ACCESS_DENIED && QFileInfo(path).isDir())
            return FileError::AccessError;
        return fromSystemError(code);
    }
    OVERLAPPED wholeRange = {};
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &wholeRange)) {
        const FileError error = fromSystemError(GetLastError());
        CloseHandle(file);
        return error;
    }
    FileError error = FileError::None;
    LARGE_INTEGER before = {};
    DWORD written = 0;
    if (!GetFileSizeEx(file, &before) || !SetFilePointerEx(file, before, nullptr, FILE_BEGIN))
        error = fromSystemError(GetLastError());
    else if (!WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr))
        error = fromSystemError(GetLastError());
    else if (written != DWORD(bytes.size()))
        error = FileError::DiskFull;
    else if (!FlushFileBuffers(file))
        error = fromSystemError(GetLastError());
    if (error != FileError::None && SetFilePointerEx(file, before, nullptr, FILE_BEGIN))
        SetEndOfFile(file);
    UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &wholeRange);
    if (!CloseHandle(file) && error == FileError::None)
        error = fromSystemError(GetLastError());
    return error;
}

#else

namespace {

FileError fromErrno(int code)
{
    switch (code) {
    case ENOENT:
        return FileError::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return FileError::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileError::DiskFull;
    default:
        return FileError::AccessError;
    }
}

template<typename Call>
auto retryInterrupted(Call call)
{
    auto result = call();
    while (result == -1 && errno == EINTR)
        result = call();
    return result;
}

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

} // namespace

FileError appendWhole(const QString &path, QByteArrayView bytes)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = retryInterrupted(
        [&] { return ::open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666); });
    if (fd < 0)
        return fromErrno(errno);

    FileError error = FileError::None;
    struct stat before = {};
    if (retryInterrupted([&] { return ::flock(fd, LOCK_EX); }) != 0 || ::fstat(fd, &before) != 0) {
        error = fromErrno(errno);
    } else {
        error = writeAll(fd, bytes);
        if (error == FileError::None && ::fsync(fd) != 0)
            error = fromErrno(errno);
        // Whatever part of the line reached the file goes again; a device
        // that cannot be cut back (such as /dev/full) received nothing.
        if (error != FileError::None && ::ftruncate(fd, before.st_size) == 0)
            ::fsync(fd);
    }
    // Closing also releases the lock.
    if (::close(fd) != 0 && error == FileError::None)
        error = fromErrno(errno);
    return error;
}

#endif

} // namespace FileIo
