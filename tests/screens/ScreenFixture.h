#pragma once

#include "screens/startup/Program.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

class QWidget;
class QListWidget;
class TotalsWindow;

struct ReportedFailure {
    int number;
    QString message;
};

// A program folder in a temporary directory, a fixed date, the error report
// replaced by a recorder and End replaced by a note of its status.
class ScreenFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    const ProgramFolder &folder() const { return m_folder; }

    // Writes syokutou.csv: one row per name, class "分類", values 1, 0.5, 100.
    void writeFoodTable(const QStringList &names);
    // Writes syokutou.csv in Shift-JIS, each line as given, ended by CR LF.
    void writeFoodTableLines(const QStringList &lines);
    int mealLogLineCount() const;

    // Loads of the food table so far; valid while no dish has been picked.
    int foodTableReads() const { return m_folder.environment().folderLookups(); }

    WindowRegistry &windows() { return m_program->windows(); }
    Program &program() { return *m_program; }

    QWidget *window(const QString &name) { return windows().find(name); }
    bool isVisible(const QString &name);
    TotalsWindow *totals();
    QStringList lines(const QString &listName);

    void click(const QString &windowName, const QString &controlName);
    void closeWithCloseBox(const QString &name);
    // Closes the window from inside the event loop and runs the loop until
    // the program leaves it; gives the loop's status, or 99 from a guard
    // that ends a loop that would otherwise never end.
    static int closeAndRunUntilTheRunEnds(QWidget *windowToClose);

    bool ended() const { return m_exitStatus.has_value(); }
    int exitStatus() const { return m_exitStatus.value_or(-1); }
    const std::vector<ReportedFailure> &reports() const { return m_reports; }

private:
    ProgramFolder m_folder;
    std::unique_ptr<Program> m_program;
    std::vector<ReportedFailure> m_reports;
    std::optional<int> m_exitStatus;
};
