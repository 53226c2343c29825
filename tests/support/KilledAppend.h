#pragma once

#include "system/FileAppending.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

// Whether files in the folder keep user extended attributes, which the
// append needs to note what it is writing.
inline bool keepsUserAttributes(const QString &folder)
{
    const QString probe = folder + QStringLiteral("/attribute-probe");
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    const QByteArray native = QFile::encodeName(probe);
    const bool kept = ::setxattr(native.constData(), "user.probe", "1", 1, 0) == 0;
    QFile::remove(probe);
    return kept;
}

// Runs an append of bytes in a child process and kills it while the write
// is under way, once part of them is in the file. Returns whether the file
// was caught holding part of them (some but not all), as a killed program
// can leave it. The bytes should be many pages long, so that the write
// takes long enough to be caught.
inline bool killAppendHalfway(const QString &path, const QByteArray &bytes)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat before = {};
    const off_t start = ::stat(native.constData(), &before) == 0 ? before.st_size : 0;
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        FileIo::appendWhole(path, bytes);
        ::_exit(0);
    }
    struct stat now = {};
    for (;;) {
        if (::stat(native.constData(), &now) == 0 && now.st_size > start)
            break;
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return false;
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return ::stat(native.constData(), &now) == 0 && now.st_size > start && now.st_size < start + bytes.size();
}
