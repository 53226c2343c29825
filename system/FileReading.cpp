#include "system/FileReading.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace FileIo {

namespace {

// QFile reports only that an open failed; the file's state tells why.
FileError classifyOpenFailure(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileError::NotFound;
    if (info.isDir())
        return FileError::AccessError;
    return FileError::PermissionDenied;
}

FileIdentity identityOf(const QFile &file)
{
#ifdef Q_OS_WIN
    BY_HANDLE_FILE_INFORMATION information = {};
    const auto handle = HANDLE(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &information))
        return {};
    return {information.dwVolumeSerialNumber, (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
#else
    struct stat status = {};
    if (::fstat(file.handle(), &status) != 0)
        return {};
    return {quint64(status.st_dev), quint64(status.st_ino)};
#endif
}

}  // namespace

ReadOutcome readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, classifyOpenFailure(path)};
    ReadOutcome outcome{file.readAll(), FileError::None};
    if (file.error() != QFileDevice::NoError)
        return {{}, FileError::AccessError};
    return outcome;
}

TailOutcome readFrom(const QString &path, qint64 offset)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, 0, {}, classifyOpenFailure(path)};
    TailOutcome outcome;
    outcome.identity = identityOf(file);
    outcome.fileSize = file.size();
    if (offset < outcome.fileSize) {
        if (!file.seek(offset))
            return {{}, 0, {}, FileError::AccessError};
        outcome.bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return {{}, 0, {}, FileError::AccessError};
        // The file may have grown between measuring and reading.
        outcome.fileSize = std::max(outcome.fileSize, offset + outcome.bytes.size());
    }
    return outcome;
}

PiecesOutcome readInPieces(const QString &path, qint64 limit,
                           const std::function<bool(QByteArrayView piece, qint64 fileSize)> &take)
{
    constexpr qint64 PieceSize = 64 * 1024;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {0, {}, classifyOpenFailure(path)};
    PiecesOutcome outcome;
    outcome.identity = identityOf(file);
    const qint64 fileSize = file.size();
    if (limit < 0)
        limit = std::numeric_limits<qint64>::max();
    QByteArray piece(PieceSize, Qt::Uninitialized);
    while (outcome.handed < limit) {
        const qint64 read = file.read(piece.data(), std::min(PieceSize, limit - outcome.handed));
        if (read < 0)
            return {outcome.handed, outcome.identity, FileError::AccessError};
        if (read == 0)
            break;
        outcome.handed += read;
        if (!take(QByteArrayView(piece.constData(), read), fileSize))
            break;
    }
    return outcome;
}

}  // namespace FileIo
