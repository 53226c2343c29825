#include "core/FileFailure.h"

#include "core/Failure.h"

#include <QDir>

namespace {

FailureCode failureCodeOf(FileError error)
{
    switch (error) {
    case FileError::NotFound:
        return FailureCode::FileNotFound;
    case FileError::PermissionDenied:
        return FailureCode::PermissionDenied;
    case FileError::DiskFull:
        return FailureCode::DiskFull;
    case FileError::None:
    case FileError::AccessError:
        break;
    }
    return FailureCode::PathFileAccessError;
}

}  // namespace

QString fileLabel(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void raiseFileFailure(FileError error, const QString &path)
{
    throw Failure(failureCodeOf(error), fileLabel(path));
}
