#pragma once

#include "core/MealLogKeeper.h"
#include "core/Tally.h"
#include "core/TotalsWindowPort.h"
#include "toolkit/WindowRegistry.h"

class ProgramEnvironment;

// The running program: the shared state (Tally), the windows by name,
// and the bridge through which the core writes into the totals window.
class Program final : public TotalsWindowPort
{
public:
    explicit Program(const ProgramEnvironment &environment);

    WindowRegistry &windows() { return m_windows; }
    Tally &tally() { return m_tally; }

    // Shows the main menu and nothing else; no file is read.
    void start();

    void addItem(List list, const QString &line) override;
    void showTotalsWindow() override;

private:
    void defineWindows();

    const ProgramEnvironment &m_environment;
    // Before the windows, so that it outlives them: the windows hold it
    // by reference until the registry has deleted the last of them.
    Tally m_tally;
    // The diary's reading of the meal log, kept from one opening to the next.
    MealLogKeeper m_mealLog;
    WindowRegistry m_windows;
};
