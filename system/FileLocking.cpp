#include "system/FileLocking.h"

#include <thread>

#ifndef Q_OS_WIN
#include <QList>

#include <algorithm>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif
#endif

namespace FileIo::Locking {

namespace {

using Clock = std::chrono::steady_clock;

// A file replaced again and again while this one waits is not a state the
// program produces; after this many tries the lock is given up.
constexpr int MostAttempts = 100;

// Another program holds the lock: it is asked for again at this interval.
constexpr std::chrono::milliseconds LockRetryInterval{10};

}  // namespace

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
    const HANDLE named = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION heldInformation = {};
    BY_HANDLE_FILE_INFORMATION namedInformation = {};
    const bool same = identityOf(held, heldInformation) && identityOf(named, namedInformation) &&
        heldInformation.dwVolumeSerialNumber == namedInformation.dwVolumeSerialNumber &&
        heldInformation.nFileIndexHigh == namedInformation.nFileIndexHigh &&
        heldInformation.nFileIndexLow == namedInformation.nFileIndexLow;
    CloseHandle(named);
    return same;
}

}  // namespace

HANDLE openLocked(const std::wstring &path, DWORD access, DWORD disposition, std::chrono::milliseconds lockWait,
                  FileError *error)
{
    const auto deadline = Clock::now() + lockWait;
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        const HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            *error = fromSystemError(GetLastError());
            return INVALID_HANDLE_VALUE;
        }
        OVERLAPPED wholeRange = {};
        while (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                           &wholeRange)) {
            const DWORD code = GetLastError();
            if (code != ERROR_LOCK_VIOLATION || Clock::now() >= deadline) {
                *error = fromSystemError(code);
                CloseHandle(file);
                return INVALID_HANDLE_VALUE;
            }
            std::this_thread::sleep_for(LockRetryInterval);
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

namespace {

// Waits up to the deadline for the exclusive lock.
FileError lockExclusive(int fd, Clock::time_point deadline)
{
    while (retryInterrupted([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) != 0) {
        if (errno != EWOULDBLOCK)
            return fromErrno(errno);
        if (Clock::now() >= deadline)
            return FileError::PermissionDenied;
        std::this_thread::sleep_for(LockRetryInterval);
    }
    return FileError::None;
}

#ifdef Q_OS_LINUX

// "<start> <size>\n", then the first bytes: enough, with the size, to tell
// the append's own unfinished bytes from anything another program may have
// written there since. The note is kept small so that file systems keep it
// in the file's own record (ext4 does so up to about 50 bytes); one that
// needs a block of its own made each append take about twice as long.
constexpr const char *AppendNoteName = "user.food-tally.append";
constexpr qsizetype NotedBytes = 24;

struct AppendNote {
    qint64 start = -1;  // -1: not a note this program wrote
    qint64 size = 0;
    QByteArray firstBytes;
};

std::optional<AppendNote> readNote(int fd)
{
    char buffer[NotedBytes + 64];
    const ssize_t length = ::fgetxattr(fd, AppendNoteName, buffer, sizeof buffer);
    if (length < 0)
        return std::nullopt;
    const QByteArray note(buffer, length);
    const qsizetype headEnd = note.indexOf('\n');
    const QList<QByteArray> numbers = note.first(std::max<qsizetype>(headEnd, 0)).split(' ');
    AppendNote parsed;
    bool startIsNumber = false;
    bool sizeIsNumber = false;
    if (headEnd >= 0 && numbers.size() == 2) {
        parsed.start = numbers[0].toLongLong(&startIsNumber);
        parsed.size = numbers[1].toLongLong(&sizeIsNumber);
        parsed.firstBytes = note.sliced(headEnd + 1);
    }
    if (!startIsNumber || !sizeIsNumber || parsed.start < 0)
        parsed.start = -1;
    return parsed;
}

// The lock is held on fd. A note whose bytes the file ends inside, with the
// first of them as noted, is an append killed in the middle of its write:
// what it left is cut off. Any other note is out of date (its append
// finished, or was cut back, or the file has been rewritten since) and
// only goes. The cut goes through a second opening of the same file, since
// the locked one may be opened for reading or writing only.
FileError finishKilledAppend(int fd, const QByteArray &path)
{
    const std::optional<AppendNote> note = readNote(fd);
    if (!note)
        return FileError::None;
    struct stat held = {};
    if (::fstat(fd, &held) != 0)
        return fromErrno(errno);
    if (note->start >= 0 && held.st_size > note->start && held.st_size < note->start + note->size) {
        const int repair = retryInterrupted([&] { return ::open(path.constData(), O_RDWR | O_CLOEXEC); });
        if (repair < 0)
            return fromErrno(errno);
        struct stat opened = {};
        QByteArray left(qsizetype(std::min<qint64>(held.st_size - note->start, note->firstBytes.size())),
                        Qt::Uninitialized);
        FileError error = FileError::None;
        if (::fstat(repair, &opened) != 0) {
            error = fromErrno(errno);
        } else if (opened.st_dev == held.st_dev && opened.st_ino == held.st_ino &&
                   retryInterrupted([&] { return ::pread(repair, left.data(), size_t(left.size()), note->start); }) ==
                       left.size() &&
                   note->firstBytes.startsWith(left)) {
            if (::ftruncate(repair, note->start) != 0 || ::fsync(repair) != 0)
                error = fromErrno(errno);
        }
        ::close(repair);
        if (error != FileError::None)
            return error;
    }
    return dropNote(fd);
}

#else

FileError finishKilledAppend(int, const QByteArray &)
{
    return FileError::None;
}

#endif

}  // namespace

#ifdef Q_OS_LINUX

bool noteAppend(int fd, qint64 start, QByteArrayView bytes)
{
    QByteArray note = QByteArray::number(start) + ' ' + QByteArray::number(bytes.size()) + '\n';
    note += bytes.first(std::min(bytes.size(), NotedBytes));
    return ::fsetxattr(fd, AppendNoteName, note.constData(), size_t(note.size()), 0) == 0;
}

FileError dropNote(int fd)
{
    if (::fremovexattr(fd, AppendNoteName) != 0 && errno != ENODATA)
        return fromErrno(errno);
    return FileError::None;
}

#else

bool noteAppend(int, qint64, QByteArrayView)
{
    return false;
}

FileError dropNote(int)
{
    return FileError::None;
}

#endif

int openLocked(const QByteArray &path, int flags, std::chrono::milliseconds lockWait, FileError *error)
{
    const auto deadline = Clock::now() + lockWait;
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        const int fd = retryInterrupted([&] { return ::open(path.constData(), flags, 0666); });
        if (fd < 0) {
            *error = fromErrno(errno);
            return -1;
        }
        if (const FileError locking = lockExclusive(fd, deadline); locking != FileError::None) {
            *error = locking;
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
        if (::stat(path.constData(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
            if (const FileError finishing = finishKilledAppend(fd, path); finishing != FileError::None) {
                *error = finishing;
                ::close(fd);
                return -1;
            }
            return fd;
        }
        // Replaced (or moved away) while waiting: closing releases the
        // lock on the old file, and the path is opened anew.
        ::close(fd);
    }
    *error = FileError::AccessError;
    return -1;
}

#endif

}  // namespace FileIo::Locking
