#pragma once

#include "core/Failure.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/QtPrinting.h"
#include "tests/support/ShiftJisText.h"
#include "core/Tally.h"
#include "core/TotalsWindowPort.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

void PrintTo(const FieldValue &value, std::ostream *os);
void PrintTo(QDate date, std::ostream *os);

inline FieldValue text(const char *utf8)
{
    return FieldValue(QString::fromUtf8(utf8));
}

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

// Lines "class<i>,name<i>,1,0.5,10" for i in [first, last].
QStringList numberedRecords(int first, int last);

// A Tally in a program folder of its own, with the Japanese locale as the
// user's.
class TallyTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the lines as the food table, in Shift-JIS, and loads it.
    void loadFoodTable(const QStringList &lines);

    ProgramFolder folder;
    RecordingTotalsWindow window;
    Tally tally{folder.environment(), window};
};
