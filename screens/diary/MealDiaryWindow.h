#pragma once

#include "core/MealLogFollower.h"
#include "core/MealLogKeeper.h"
#include "screens/diary/DailyLimits.h"
#include "screens/diary/DiarySettings.h"
#include "screens/diary/EntryTableModel.h"
#include "toolkit/Window.h"

#include <QDate>
#include <QPointer>
#include <QTimer>

#include <future>
#include <memory>

class DayTableModel;
class DiaryChartPanel;
class DiaryProblemsLabel;
class EntryButtons;
struct LimitPreset;
class TopSourcesDialog;
class ProgramEnvironment;
class QLabel;
class QTableView;
class WindowRegistry;

// "食事記録": the meal log read back. The days with their totals against the
// daily limits, the entries of the chosen day, a chart of the last weeks,
// the limits themselves, 取り消し to strike out an entry and メニュー back to
// the menu. It follows the log as picks are added, here or by another copy
// of the program. Its own failures are shown in a message box and the run
// goes on: nothing here goes through the error report that ends the run.
class MealDiaryWindow final : public Window
{
    Q_OBJECT
public:
    MealDiaryWindow(WindowRegistry &windows, const ProgramEnvironment &environment, MealLogKeeper &mealLog);
    // Starts reading the log for a window about to open.
    static void prepare(const ProgramEnvironment &environment, MealLogKeeper &mealLog);
    ~MealDiaryWindow() override;

    // How often the log is looked at for new lines.
    static constexpr int FollowIntervalMs = 500;

    // Looks at the log now and shows what changed; the timer calls it.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildLayout();
    QWidget *buildDaysAndEntries();
    void restoreShape();
    void saveShape();

    // Puts what the follower holds on screen, keeping the chosen day and entry.
    void showDiary();
    void showProblems();
    void showEntriesOfSelectedDay();
    void showChart();
    void editLimit(Nutrient nutrient, std::optional<double> limit);
    void choosePreset(const LimitPreset *preset);
    void addSelectedToToday();
    void openRecordDialog();
    void openTopSources();
    void showTopSources();
    void removeSelectedEntry();
    void updateRemoveButton();
    QDate selectedDate() const;
    std::optional<EntryRow> selectedEntryRow() const;
    const DiaryEntry *selectedEntry() const;

    WindowRegistry &m_windows;
    const ProgramEnvironment &m_environment;
    MealLogKeeper &m_mealLog;
    std::future<std::unique_ptr<MealLogFollower>> m_reading;  // until the constructor has its follower
    DiarySettings m_settings;
    DailyLimits m_limits;
    std::unique_ptr<MealLogFollower> m_follower;
    QDate m_today;
    QDate m_entriesDate;  // whose entries the entry table shows
    QTimer m_followTimer;

    DayTableModel *m_dayModel = nullptr;
    EntryTableModel *m_entryModel = nullptr;
    QTableView *m_daysView = nullptr;
    QTableView *m_entriesView = nullptr;
    QLabel *m_entriesHeading = nullptr;
    DiaryProblemsLabel *m_problems = nullptr;
    EntryButtons *m_entryButtons = nullptr;
    DiaryChartPanel *m_chartPanel = nullptr;
    QPointer<TopSourcesDialog> m_topSources;
};
