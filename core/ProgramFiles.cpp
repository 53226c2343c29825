#include "core/ProgramFiles.h"

ProgramFiles::ProgramFiles(QString folder)
    : m_folder(std::move(folder))
{
}

QString ProgramFiles::backupOf(const QString &logPath)
{
    return logPath + QStringLiteral(".bak");
}

QString ProgramFiles::path(const char *name) const
{
    // Qt takes '/' on every system; failure details show the native form.
    return m_folder + u'/' + QLatin1StringView(name);
}
