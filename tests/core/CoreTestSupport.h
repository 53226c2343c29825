#pragma once

#include "Failure.h"
#include "FixedEnvironment.h"
#include "Tally.h"
#include "ProgramEnvironment.h"
#include "TotalsWindowPort.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

void PrintTo(const QString &text, std::ostream *os);
void PrintTo(const FieldValue &value, std::ostream *os);
void PrintTo(QDate date, std::ostream *os);

// Records what the core asks of the totals window, as "List1: <line>" and
// "Show", in call order.
class RecordingTotalsWindow final : public TotalsWindowPort
{
public:
    void addItem(List list, const QString &line) override;
    void showTotalsWindow() override;

    QStringList calls;
    // Runs at every addItem, to observe the world at that moment.
    std::function<void()> onAddItem;
};

// The failure a call raises, or nothing.
std::optional<Failure> failureOf(const std::function<void()> &call);

QByteArray shiftJis(const QString &text);
// Lines joined with CR LF after each, in Shift-JIS.
QByteArray shiftJisLines(const QStringList &lines);
// Lines "class<i>,name<i>,1,0.5,10" for i in [first, last].
QStringList numberedRecords(int first, int last);

// A Tally on a fresh temporary program folder, dated 2026-12-03, with the
// Japanese locale as the user's.
class ModuleTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString foodTablePath() const;
    QString mealLogPath() const;
    void writeFoodTable(const QByteArray &bytes) const;
    void loadFoodTable(const QStringList &lines);
    QByteArray mealLogBytes() const;
    // The meal log decoded and split at CR LF, without the final empty part.
    QStringList mealLogLines() const;

    QTemporaryDir folder;
    FixedEnvironment environment{folder.path(), QDate(2026, 12, 3)};
    RecordingTotalsWindow window;
    Tally module{environment, window};
};
