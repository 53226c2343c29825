#pragma once

#include "Program.h"
#include "ProgramEnvironment.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

class QWidget;
class QListWidget;
class TotalsWindow;

// A program folder in a temporary directory, a fixed date, the error report
// replaced by a recorder and End replaced by a note of its status.
class TestEnvironment final : public ProgramEnvironment
{
public:
    explicit TestEnvironment(QString folder) : m_folder(std::move(folder)) {}
    QString programFolder() const override
    {
        ++m_folderLookups;
        return m_folder;
    }
    QDate currentDate() const override { return QDate(2026, 12, 3); }

    // The core looks the folder up once per file it opens: once per load
    // of the food table, once per line of the meal log.
    int folderLookups() const { return m_folderLookups; }

private:
    QString m_folder;
    mutable int m_folderLookups = 0;
};

struct ReportedFailure {
    int number;
    QString message;
};

class ScreenFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString folder() const { return m_folder.path(); }
    QString foodTablePath() const;
    QString mealLogPath() const;

    // Writes syokutou.csv: one row per name, class "分類", values 1, 0.5, 100.
    void writeFoodTable(const QStringList &names);
    QByteArray mealLog() const;
    int mealLogLineCount() const;

    // Loads of the food table so far; valid while no dish has been picked.
    int foodTableReads() const { return m_environment->folderLookups(); }

    WindowRegistry &windows() { return m_program->windows(); }
    Program &program() { return *m_program; }

    QWidget *window(const QString &name) { return windows().find(name); }
    bool isVisible(const QString &name);
    TotalsWindow *totals();
    QStringList lines(const QString &listName);

    void click(const QString &windowName, const QString &controlName);
    void closeWithCloseBox(const QString &name);

    bool ended() const { return m_exitStatus.has_value(); }
    int exitStatus() const { return m_exitStatus.value_or(-1); }
    const std::vector<ReportedFailure> &reports() const { return m_reports; }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<Program> m_program;
    std::vector<ReportedFailure> m_reports;
    std::optional<int> m_exitStatus;
};
