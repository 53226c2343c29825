#include "screens/startup/Program.h"

#include "screens/CategoryPage.h"
#include "screens/search/FoodSearchWindow.h"
#include "screens/MainMenu.h"
#include "screens/diary/MealDiaryWindow.h"
#include "screens/portion/BreakdownWindow.h"
#include "screens/catalogue/PageCatalogue.h"
#include "screens/TotalsWindow.h"
#include "screens/WindowNames.h"

Program::Program(const ProgramEnvironment &environment)
    : m_environment(environment)
    , m_tally(environment, *this)
{
    defineWindows();
}

void Program::defineWindows()
{
    m_windows.define(WindowNames::MainMenu, [this] { return new MainMenu(m_windows); });
    m_windows.define(WindowNames::Totals, [this] { return new TotalsWindow(m_windows, m_tally); });
    m_windows.define(WindowNames::FoodSearch, [this] { return new FoodSearchWindow(m_windows, m_tally); });
    m_windows.define(
        WindowNames::Diary, [this] { return new MealDiaryWindow(m_windows, m_environment, m_mealLog); },
        [this] { MealDiaryWindow::prepare(m_environment, m_mealLog); });
    m_windows.define(WindowNames::Breakdown, [this] { return new BreakdownWindow(m_tally); });
    for (const PageEntry &page : pageCatalogue()) {
        m_windows.define(QString::fromUtf8(page.window),
                         [this, &page] { return new CategoryPage(page, m_windows, m_tally); });
    }
}

void Program::start()
{
    m_windows.show(WindowNames::MainMenu);
}

void Program::addItem(List list, const QString &line)
{
    m_windows.ref<TotalsWindow>(WindowNames::Totals).addItem(list, line);
}

void Program::showTotalsWindow()
{
    m_windows.show(WindowNames::Totals);
}
