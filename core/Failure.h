#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The numbered failures of the program. The numbers are the ones users
// see in the error report.
enum class FailureCode {
    SubscriptOutOfRange = 9,
    TypeMismatch = 13,
    FileNotFound = 53,
    DiskFull = 61,
    InputPastEndOfFile = 62,
    PermissionDenied = 70,
    PathFileAccessError = 75,
};

// The one failure type of the program: a number and its Japanese
// description, both from one table, plus a detail naming what failed (the
// file and, for the reader, the line). The core raises it and never shows
// it; the screens' error report does.
class Failure final : public std::exception
{
public:
    Failure(FailureCode code, QString detail);

    FailureCode code() const { return m_code; }
    int number() const { return int(m_code); }
    QString description() const;
    const QString &detail() const { return m_detail; }
    // The description, then the detail on its own line.
    QString message() const;
    const char *what() const noexcept override;

private:
    FailureCode m_code;
    QString m_detail;
    QByteArray m_what;
};
