#include "system/FileReplacing.h"

#include "system/FileAppending.h"
#include "system/FileLocking.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace FileIo {

namespace {

using Result = ReplacementOutcome::Result;

ReplacementOutcome failed(FileError error, ReplacementTarget target, ReplacementStep step)
{
    return {Result::Failed, error, target, step};
}

// A fault that a test asked for at this step, or None.
FileError injected(const ReplacementFaults &faults, ReplacementTarget target, ReplacementStep step)
{
    return faults ? faults(target, step) : FileError::None;
}

QString temporaryPath(const QString &path)
{
    return path + QStringLiteral(".tmp");
}

// A path that is a link is replaced where it leads, so the link stays.
QString followedLink(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
}

}  // namespace

#ifdef Q_OS_WIN

namespace {

using Locking::fromSystemError;

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

FileError readAll(HANDLE file, QByteArray &into)
{
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(file, &size))
        return fromSystemError(GetLastError());
    into.resize(qsizetype(size.QuadPart));
    qsizetype at = 0;
    while (at < into.size()) {
        DWORD read = 0;
        const DWORD wanted = DWORD(std::min<qsizetype>(into.size() - at, 1 << 30));
        if (!ReadFile(file, into.data() + at, wanted, &read, nullptr))
            return fromSystemError(GetLastError());
        if (read == 0)
            break;
        at += read;
    }
    into.truncate(at);
    return FileError::None;
}

// Puts the flushed temporary file in the target's place. The file itself
// goes through ReplaceFileW, which keeps its attributes; the old file is
// kept under a scratch name while it works, so that no failure can leave
// the path without a file, and deleted after.
FileError putInPlace(const std::wstring &temporary, const std::wstring &target, ReplacementTarget which)
{
    if (which == ReplacementTarget::Backup) {
        if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return fromSystemError(GetLastError());
        return FileError::None;
    }
    const std::wstring scratch = target + L".old";
    if (ReplaceFileW(target.c_str(), temporary.c_str(), scratch.c_str(),
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr)) {
        DeleteFileW(scratch.c_str());
        return FileError::None;
    }
    const DWORD code = GetLastError();
    // The old file was renamed to the scratch name and the new one could
    // not take its place: the old one goes back.
    if (code == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
        MoveFileExW(scratch.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    return fromSystemError(code);
}

std::optional<ReplacementOutcome> writeReplacement(const QString &path, QByteArrayView bytes, ReplacementTarget target,
                                                   const ReplacementFaults &faults)
{
    const std::wstring temporary = nativePath(temporaryPath(path));
    if (const FileError fault = injected(faults, target, ReplacementStep::CreateTemporary); fault != FileError::None)
        return failed(fault, target, ReplacementStep::CreateTemporary);
    const HANDLE file =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const FileError error = fromSystemError(GetLastError());
        const bool folder = QFileInfo(temporaryPath(path)).isDir();
        return failed(folder ? FileError::AccessError : error, target, ReplacementStep::CreateTemporary);
    }
    const auto abandon = [&](FileError error, ReplacementStep step, bool open) {
        if (open)
            CloseHandle(file);
        DeleteFileW(temporary.c_str());
        return failed(error, target, step);
    };

    if (const FileError fault = injected(faults, target, ReplacementStep::WriteTemporary); fault != FileError::None)
        return abandon(fault, ReplacementStep::WriteTemporary, true);
    for (qsizetype at = 0; at < bytes.size();) {
        DWORD written = 0;
        const DWORD wanted = DWORD(std::min<qsizetype>(bytes.size() - at, 1 << 30));
        if (!WriteFile(file, bytes.data() + at, wanted, &written, nullptr))
            return abandon(fromSystemError(GetLastError()), ReplacementStep::WriteTemporary, true);
        if (written == 0)
            return abandon(FileError::DiskFull, ReplacementStep::WriteTemporary, true);
        at += written;
    }
    if (const FileError fault = injected(faults, target, ReplacementStep::FlushTemporary); fault != FileError::None)
        return abandon(fault, ReplacementStep::FlushTemporary, true);
    if (!FlushFileBuffers(file))
        return abandon(fromSystemError(GetLastError()), ReplacementStep::FlushTemporary, true);
    if (!CloseHandle(file))
        return abandon(fromSystemError(GetLastError()), ReplacementStep::FlushTemporary, false);

    if (const FileError fault = injected(faults, target, ReplacementStep::Rename); fault != FileError::None)
        return abandon(fault, ReplacementStep::Rename, false);
    if (const FileError error = putInPlace(temporary, nativePath(path), target); error != FileError::None)
        return abandon(error, ReplacementStep::Rename, false);
    return std::nullopt;
}

}  // namespace

ReplacementOutcome replaceWhole(const QString &givenPath, const QString &backupPath, const Rewrite &rewrite,
                                const ReplacementFaults &faults)
{
    const QString path = followedLink(givenPath);
    constexpr ReplacementTarget File = ReplacementTarget::File;
    if (const FileError fault = injected(faults, File, ReplacementStep::ReadFile); fault != FileError::None)
        return failed(fault, File, ReplacementStep::ReadFile);
    FileError error = FileError::None;
    const HANDLE file = Locking::openLocked(nativePath(path), GENERIC_READ, OPEN_EXISTING, LockWaitLimit, &error);
    if (file == INVALID_HANDLE_VALUE)
        return failed(error, File, ReplacementStep::ReadFile);

    ReplacementOutcome outcome{Result::Replaced, FileError::None, File, ReplacementStep::ReadFile};
    QByteArray current;
    if (const FileError readError = readAll(file, current); readError != FileError::None) {
        outcome = failed(readError, File, ReplacementStep::ReadFile);
    } else if (const std::optional<QByteArray> replacement = rewrite(current); !replacement) {
        outcome.result = Result::Declined;
    } else if (auto backupFailure = writeReplacement(backupPath, current, ReplacementTarget::Backup, faults)) {
        outcome = *backupFailure;
    } else if (auto fileFailure = writeReplacement(path, *replacement, File, faults)) {
        outcome = *fileFailure;
    }
    // Closing releases the lock; a writer waiting for it finds the path
    // naming the new file and opens that.
    OVERLAPPED wholeRange = {};
    UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &wholeRange);
    CloseHandle(file);
    return outcome;
}

#else

namespace {

using Locking::fromErrno;
using Locking::retryInterrupted;

FileError readAll(int fd, QByteArray &into)
{
    struct stat status = {};
    if (::fstat(fd, &status) != 0)
        return fromErrno(errno);
    // Read to the end, however long the file turns out to be.
    into.resize(qsizetype(status.st_size) + 1);
    qsizetype at = 0;
    for (;;) {
        if (at == into.size())
            into.resize(into.size() * 2);
        const ssize_t read =
            retryInterrupted([&] { return ::pread(fd, into.data() + at, size_t(into.size() - at), off_t(at)); });
        if (read < 0)
            return fromErrno(errno);
        if (read == 0)
            break;
        at += read;
    }
    into.truncate(at);
    return FileError::None;
}

// The folder's own entry for the new name reaches the disk too. Nothing
// is left to undo by then, so a failure here is not reported.
void flushFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = retryInterrupted([&] { return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<ReplacementOutcome> writeReplacement(const QString &path, QByteArrayView bytes, mode_t mode,
                                                   ReplacementTarget target, const ReplacementFaults &faults)
{
    const QByteArray temporary = QFile::encodeName(temporaryPath(path));
    if (const FileError fault = injected(faults, target, ReplacementStep::CreateTemporary); fault != FileError::None)
        return failed(fault, target, ReplacementStep::CreateTemporary);
    // Never through a link someone left at the temporary name.
    int fd = retryInterrupted(
        [&] { return ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600); });
    if (fd < 0)
        return failed(fromErrno(errno), target, ReplacementStep::CreateTemporary);
    // The new file gets the old one's permissions; where the file system
    // has none to give, it keeps its own.
    ::fchmod(fd, mode & 07777);
    const auto abandon = [&](FileError error, ReplacementStep step) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        return failed(error, target, step);
    };

    if (const FileError fault = injected(faults, target, ReplacementStep::WriteTemporary); fault != FileError::None)
        return abandon(fault, ReplacementStep::WriteTemporary);
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t written =
            retryInterrupted([&] { return ::write(fd, bytes.data() + at, size_t(bytes.size() - at)); });
        if (written < 0)
            return abandon(fromErrno(errno), ReplacementStep::WriteTemporary);
        if (written == 0)
            return abandon(FileError::DiskFull, ReplacementStep::WriteTemporary);
        at += written;
    }
    if (const FileError fault = injected(faults, target, ReplacementStep::FlushTemporary); fault != FileError::None)
        return abandon(fault, ReplacementStep::FlushTemporary);
    if (::fsync(fd) != 0)
        return abandon(fromErrno(errno), ReplacementStep::FlushTemporary);
    const int closing = fd;
    fd = -1;
    if (::close(closing) != 0)
        return abandon(fromErrno(errno), ReplacementStep::FlushTemporary);

    if (const FileError fault = injected(faults, target, ReplacementStep::Rename); fault != FileError::None)
        return abandon(fault, ReplacementStep::Rename);
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        return abandon(fromErrno(errno), ReplacementStep::Rename);
    flushFolderOf(path);
    return std::nullopt;
}

}  // namespace

ReplacementOutcome replaceWhole(const QString &givenPath, const QString &backupPath, const Rewrite &rewrite,
                                const ReplacementFaults &faults)
{
    const QString path = followedLink(givenPath);
    constexpr ReplacementTarget File = ReplacementTarget::File;
    if (const FileError fault = injected(faults, File, ReplacementStep::ReadFile); fault != FileError::None)
        return failed(fault, File, ReplacementStep::ReadFile);
    FileError error = FileError::None;
    // Reading is all this handle does; the lock does not need more.
    const int fd = Locking::openLocked(QFile::encodeName(path), O_RDONLY | O_CLOEXEC, LockWaitLimit, &error);
    if (fd < 0)
        return failed(error, File, ReplacementStep::ReadFile);

    ReplacementOutcome outcome{Result::Replaced, FileError::None, File, ReplacementStep::ReadFile};
    QByteArray current;
    struct stat status = {};
    if (::fstat(fd, &status) != 0) {
        outcome = failed(fromErrno(errno), File, ReplacementStep::ReadFile);
    } else if (const FileError readError = readAll(fd, current); readError != FileError::None) {
        outcome = failed(readError, File, ReplacementStep::ReadFile);
    } else if (const std::optional<QByteArray> replacement = rewrite(current); !replacement) {
        outcome.result = Result::Declined;
    } else if (auto backupFailure =
                   writeReplacement(backupPath, current, status.st_mode, ReplacementTarget::Backup, faults)) {
        outcome = *backupFailure;
    } else if (auto fileFailure = writeReplacement(path, *replacement, status.st_mode, File, faults)) {
        outcome = *fileFailure;
    }
    // Closing releases the lock; a writer waiting for it finds the path
    // naming the new file and opens that.
    ::close(fd);
    return outcome;
}

#endif

}  // namespace FileIo
