#include "FileReading.h"

#include <QFile>
#include <QFileInfo>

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

} // namespace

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

} // namespace FileIo
