#pragma once

#include "core/ProgramEnvironment.h"

// The real surroundings: the folder of the executable and the system clock.
// Needs a QCoreApplication (or QApplication) to exist.
class SystemEnvironment final : public ProgramEnvironment
{
public:
    QString programFolder() const override;
    QDate currentDate() const override;
};
