#pragma once

#include "tests/support/FixedEnvironment.h"
#include "tests/support/TestFiles.h"
#include "core/TextCodec.h"

#include <QStringList>
#include <QTemporaryDir>

// A program folder of the test's own, in a temporary directory, with the
// surroundings the program is given there: that folder and a fixed day,
// 2026-12-03.
class ProgramFolder final
{
public:
    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }
    QString foodTablePath() const { return m_folder.filePath(QStringLiteral("syokutou.csv")); }
    QString mealLogPath() const { return m_folder.filePath(QStringLiteral("syokujikiroku.csv")); }

    FixedEnvironment &environment() { return m_environment; }
    const FixedEnvironment &environment() const { return m_environment; }

    void writeFoodTable(const QByteArray &bytes) const { writeFile(foodTablePath(), bytes); }

    QByteArray mealLogBytes() const { return fileBytes(mealLogPath()); }
    // The meal log decoded, one entry a line, without the line ends.
    QStringList mealLogLines() const
    {
        QStringList lines = TextCodec::decodeShiftJis(mealLogBytes()).split(QStringLiteral("\r\n"));
        if (lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private:
    QTemporaryDir m_folder;
    FixedEnvironment m_environment{m_folder.path()};
};
