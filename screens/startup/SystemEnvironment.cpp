#include "screens/startup/SystemEnvironment.h"

#include <QCoreApplication>

QString SystemEnvironment::programFolder() const
{
    return QCoreApplication::applicationDirPath();
}

QDate SystemEnvironment::currentDate() const
{
    return QDate::currentDate();
}
