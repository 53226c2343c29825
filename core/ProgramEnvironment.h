#pragma once

#include <QDate>
#include <QString>

// Where the program's files live and what day it is: the executable's
// folder and the system clock in the program, fixed values in tests.
class ProgramEnvironment
{
public:
    virtual ~ProgramEnvironment() = default;

    // No trailing separator.
    virtual QString programFolder() const = 0;
    virtual QDate currentDate() const = 0;
};
