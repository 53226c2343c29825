#pragma once

#include "core/ProgramEnvironment.h"

#include <QDate>
#include <QString>

// The program's surroundings as a test or benchmark chooses them: a folder
// (usually a temporary one) and a day. The day can be made to move on with
// every reading, as if midnight passed between two lines. It counts how
// often the folder is looked up: the core does so once per file it opens.
class FixedEnvironment final : public ProgramEnvironment
{
public:
    explicit FixedEnvironment(QString folder, QDate date = QDate(2026, 12, 3))
        : m_folder(std::move(folder))
        , m_date(date)
    {
    }

    QString programFolder() const override
    {
        ++m_folderLookups;
        return m_folder;
    }

    QDate currentDate() const override
    {
        const QDate today = m_date;
        m_date = m_date.addDays(m_daysPerReading);
        return today;
    }

    void setDaysPerReading(int days) { m_daysPerReading = days; }
    int folderLookups() const { return m_folderLookups; }

private:
    QString m_folder;
    mutable QDate m_date;
    int m_daysPerReading = 0;
    mutable int m_folderLookups = 0;
};
