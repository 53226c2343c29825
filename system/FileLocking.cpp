#include "FileLocking.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace FileIo::Locking {

namespace {

// A file replaced again and again while this one waits is not a state the
// program produces; after this many tries the lock is given up.
constexpr int MostAttempts = 100;

} // namespace

#ifdef Q_OS_WIN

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
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        return FileError::PermissionDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileError::DiskFull;
    default:
        return FileError::AccessError;
    }
}

namespace {

bool identityOf(HANDLE file, BY_HANDLE_FILE_INFORMATION &information)
{
    return GetFileInformationByHandle(file, &information) != 0;
}

// Whether path still names the file held open.
bool pathNamesHeldFile(const std::wstring &path, HANDLE held)
{
    const HANDLE named = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION heldInformation = {};
    BY_HANDLE_FILE_INFORMATION namedInformation = {};
    const bool same = identityOf(held, heldInformation) && identityOf(named, namedInformation)
        && heldInformation.dwVolumeSerialNumber == namedInformation.dwVolumeSerialNumber
        && heldInformation.nFileIndexHigh == namedInformation.nFileIndexHigh
        && heldInformation.nFileIndexLow == namedInformation.nFileIndexLow;
    CloseHandle(named);
    return same;
}

} // namespace

HANDLE openLocked(const std::wstring &path, DWORD access, DWORD disposition, FileError *error)
{
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        const HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            *error = fromSystemError(GetLastError());
            return INVALID_HANDLE_VALUE;
        }
        OVERLAPPED wholeRange = {};
        if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &wholeRange)) {
            *error = fromSystemError(GetLastError());
            CloseHandle(file);
            return INVALID_HANDLE_VALUE;
        }
        if (pathNamesHeldFile(path, file))
            return file;
        UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &wholeRange);
        CloseHandle(file);
    }
    *error = FileError::AccessError;
    return INVALID_HANDLE_VALUE;
}

#else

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

int openLocked(const QByteArray &path, int flags, FileError *error)
{
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        const int fd = retryInterrupted([&] { return ::open(path.constData(), flags, 0666); });
        if (fd < 0) {
            *error = fromErrno(errno);
            return -1;
        }
        if (retryInterrupted([&] { return ::flock(fd, LOCK_EX); }) != 0) {
            *error = fromErrno(errno);
            ::close(fd);
            return -1;
        }
        struct stat held = {};
        struct stat named = {};
        if (::fstat(fd, &held) != 0) {
            *error = fromErrno(errno);
            ::close(fd);
            return -1;
        }
        if (::stat(path.constData(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            return fd;
        // Replaced (or moved away) while waiting: closing releases the
        // lock on the old file, and the path is opened anew.
        ::close(fd);
    }
    *error = FileError::AccessError;
    return -1;
}

#endif

} // namespace FileIo::Locking
