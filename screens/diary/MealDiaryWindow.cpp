/*
 * Shows the meal log as linked views: the totals for each day, the chosen day's entries, and a
 * chart with limit and preset controls. It keeps them current by polling a MealLogFollower. The
 * follower comes from a reading started in the initialiser list and goes back to the MealLogKeeper
 * in the destructor. refresh() runs on a timer while the window is visible, and calls showDiary()
 * only when the log changed or the date rolled over. Limit and preset edits are saved through
 * DiarySettings before they change what is shown.
 */
#include "screens/diary/MealDiaryWindow.h"

#include "core/ProgramEnvironment.h"
#include "core/ProgramFiles.h"
#include "screens/MenuButton.h"
#include "screens/ReadOnlyTable.h"
#include "screens/WindowNames.h"
#include "screens/diary/AddToToday.h"
#include "screens/diary/DayTableFit.h"
#include "screens/diary/DayTableModel.h"
#include "screens/diary/DiaryChartPanel.h"
#include "screens/diary/DiaryLook.h"
#include "screens/diary/DiaryProblems.h"
#include "screens/diary/EntryButtons.h"
#include "screens/diary/EntryRemoval.h"
#include "screens/diary/EntryTableModel.h"
#include "screens/diary/LimitPresetBox.h"
#include "screens/diary/LimitsBox.h"
#include "screens/diary/TopSourcesDialog.h"
#include "screens/look/FoodColumns.h"
#include "screens/look/ScreenColours.h"
#include "screens/report/RecordDialog.h"
#include "screens/report/RecordLayout.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The first size, before the user chooses one: room for the tables beside
// a chart of a month.
constexpr QSize ClientTwips{18000, 10800};

QString mealLogPath(const ProgramEnvironment &environment)
{
    return ProgramFiles(environment.programFolder()).mealLog();
}

}  // namespace

// Passes the log's path to the keeper ahead of construction; the constructor's take() is given the
// same path.
void MealDiaryWindow::prepare(const ProgramEnvironment &environment, MealLogKeeper &mealLog)
{
    mealLog.prepare(mealLogPath(environment));
}

MealDiaryWindow::MealDiaryWindow(WindowRegistry &windows, const ProgramEnvironment &environment,
                                 MealLogKeeper &mealLog)
    : Window(WindowNames::Diary, ClientTwips, ScreenColours::PaleYellow)
    , m_windows(windows)
    , m_environment(environment)
    , m_mealLog(mealLog)
    // The log is read, or the reading kept from the last opening checked,
    // while the window is built: a long log keeps the user waiting for the
    // slower of the two, not for both. It starts before the settings are
    // read.
    , m_reading(mealLog.take(mealLogPath(environment)))
    , m_settings(environment.programFolder())
    , m_limits(m_settings.limits())
    , m_today(environment.currentDate())
{
    setWindowTitle(QStringLiteral("食事記録"));
    setFont(DiaryLook::windowFont());
    buildLayout();
    restoreShape();
    // get() waits until the reading is done. Everything from here on reads m_follower, so showing
    // the diary must follow this line, while building the layout and restoring the size overlap
    // the reading.
    m_follower = m_reading.get();

    m_chartPanel->limitsBox()->showLimits(m_limits);
    m_chartPanel->presetBox()->showPreset(LimitPresetText::find(m_settings.preset()));
    m_dayModel->setLimits(m_limits);
    showDiary();

    // The timer is only set up here. showEvent() starts it and hideEvent() stops it, so a hidden
    // window does not poll.
    m_followTimer.setInterval(FollowIntervalMs);
    connect(&m_followTimer, &QTimer::timeout, this, &MealDiaryWindow::refresh);
}

MealDiaryWindow::~MealDiaryWindow()
{
    // The follower is handed back to the keeper, whose take() checks a kept reading at the next
    // opening.
    saveShape();
    m_mealLog.keep(std::move(m_follower));
}

void MealDiaryWindow::buildLayout()
{
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("diarySplitter"));
    // Neither side can be dragged down to nothing, so both the tables and the chart stay
    // reachable.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(buildDaysAndEntries());
    m_chartPanel = new DiaryChartPanel(this);
    splitter->addWidget(m_chartPanel);
    // The tables keep the width their columns need; the chart takes the rest.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    connect(m_chartPanel, &DiaryChartPanel::choiceChanged, this, &MealDiaryWindow::showChart);
    connect(m_chartPanel, &DiaryChartPanel::topSourcesClicked, this, &MealDiaryWindow::openTopSources);
    // Only the user's changes reach editLimit(): the showLimits() calls made in this file do not
    // emit limitEdited.
    connect(m_chartPanel->limitsBox(), &LimitsBox::limitEdited, this, &MealDiaryWindow::editLimit);
    connect(m_chartPanel->presetBox(), &LimitPresetBox::presetChosen, this, &MealDiaryWindow::choosePreset);

    m_problems = new DiaryProblemsLabel(this);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(MenuButton::make(m_windows, this), 0, Qt::AlignLeft | Qt::AlignTop);
    bottom->addWidget(m_problems, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);
}

QWidget *MealDiaryWindow::buildDaysAndEntries()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    m_dayModel = new DayTableModel(this);
    // Sized by DayTableFit, never by measuring every day.
    m_daysView = readOnlyTable(QStringLiteral("daysTable"), m_dayModel, panel);
    layout->addWidget(DiaryLook::heading(QStringLiteral("日ごとの合計"), panel));
    layout->addWidget(m_daysView, 3);

    m_entryModel = new EntryTableModel(this);
    // Sized by fitColumnsToTexts whenever a day's entries come in.
    m_entriesView = readOnlyTable(QStringLiteral("entriesTable"), m_entryModel, panel);
    // The food name column takes up any spare width of the entries table.
    m_entriesView->horizontalHeader()->setSectionResizeMode(FoodColumns::Name, QHeaderView::Stretch);
    m_entriesHeading = DiaryLook::heading(QString(), panel);
    m_entriesHeading->setObjectName(QStringLiteral("entriesHeading"));
    layout->addWidget(m_entriesHeading);
    layout->addWidget(m_entriesView, 2);

    // Several entries can be chosen at once for adding to today; removal and the kept selection
    // use only the first.
    m_entriesView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_entryButtons = new EntryButtons(panel);
    layout->addLayout(m_entryButtons);
    connect(m_entryButtons->addTodayButton(), &QPushButton::clicked, this, &MealDiaryWindow::addSelectedToToday);
    connect(m_entryButtons->recordButton(), &QPushButton::clicked, this, &MealDiaryWindow::openRecordDialog);

    // Moving the current day reloads the entries. showDiary() blocks this signal while it sets the
    // row itself, then calls showEntriesOfSelectedDay() once.
    connect(m_daysView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MealDiaryWindow::showEntriesOfSelectedDay);
    connect(m_entriesView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MealDiaryWindow::updateRemoveButton);
    connect(m_entryButtons->removeButton(), &QPushButton::clicked, this, &MealDiaryWindow::removeSelectedEntry);
    return panel;
}

void MealDiaryWindow::restoreShape()
{
    // On the first opening no shape has been saved, so the window keeps its first size.
    const std::optional<DiarySettings::WindowShape> shape = m_settings.windowShape();
    if (!shape)
        return;
    resize(shape->size);
    // The size is set before maximising, so that leaving the maximised state returns to it.
    if (shape->maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MealDiaryWindow::saveShape()
{
    const bool maximised = isMaximized();
    // A maximised window keeps the size it comes back to.
    const QSize size = maximised && normalGeometry().isValid() ? normalGeometry().size() : this->size();
    // Losing the size is not worth a message while the window goes away.
    m_settings.saveWindowShape({size, maximised});
}

void MealDiaryWindow::showEvent(QShowEvent *event)
{
    // refresh() runs as soon as the window is shown, so lines added while it was hidden appear
    // before the first tick, FollowIntervalMs later.
    Window::showEvent(event);
    refresh();
    m_followTimer.start();
}

void MealDiaryWindow::hideEvent(QHideEvent *event)
{
    Window::hideEvent(event);
    m_followTimer.stop();
}

void MealDiaryWindow::refresh()
{
    // Today is read on each tick, so passing midnight (the 10th becoming the 11th with no new
    // lines) still redraws the diary around the new date.
    const QDate today = m_environment.currentDate();
    const bool changed = m_follower->refresh() != MealLogFollower::Change::None;
    if (changed || today != m_today) {
        m_today = today;
        showDiary();
    } else {
        // A tick with nothing new skips refilling the tables and redraws only the problems label.
        showProblems();
    }
}

void MealDiaryWindow::showDiary()
{
    // The chosen date is read before the table is refilled, so the user's choice survives the
    // refill.
    const QDate keptDate = selectedDate();
    DayTableFit::fill(m_daysView, *m_dayModel, m_follower->diary(), m_today);
    // The day chosen stays chosen while it is in the log; at first, and when
    // it went, today or else the newest day.
    int row = keptDate.isValid() ? m_dayModel->showRowOf(keptDate) : -1;
    // Example: if the kept day was struck from the log, showRowOf gives -1, so today's row is
    // tried. With no entry today the first row is used, and an empty log leaves row at -1.
    if (row < 0)
        row = m_dayModel->showRowOf(m_today);
    if (row < 0 && m_dayModel->rowCount() > 0)
        row = 0;
    {
        // Signals are held back while the row is set, so showEntriesOfSelectedDay() runs once
        // below, not once for each call here.
        const QSignalBlocker quiet(m_daysView->selectionModel());
        if (row >= 0) {
            m_daysView->setCurrentIndex(m_dayModel->index(row, DayTableModel::DateColumn));
            m_daysView->selectRow(row);
        } else {
            m_daysView->setCurrentIndex({});
        }
    }
    // These run after the selection is set, since the entries and their heading read
    // selectedDate().
    showEntriesOfSelectedDay();
    showChart();
    showProblems();
}

void MealDiaryWindow::showProblems()
{
    m_problems->showProblemsOf(*m_follower);
}

void MealDiaryWindow::showEntriesOfSelectedDay()
{
    // An invalid date, as when the log has no days, gives an empty table and the "no records yet"
    // heading.
    const QDate date = selectedDate();
    const MealLogDiary &diary = m_follower->diary();
    QList<EntryRow> rows;
    if (const DiaryDay *day = date.isValid() ? diary.dayOf(date) : nullptr) {
        // entryIndexes are positions in diary.entries(), not line numbers.
        for (int index : day->entryIndexes)
            rows.append(EntryRow::of(diary.entries().at(index)));
    }
    // Another day's entries start with none chosen; the same day's keep theirs.
    const std::optional<EntryRow> kept = date == m_entriesDate ? selectedEntryRow() : std::nullopt;
    // m_entriesDate is updated only after the comparison, so it names the day of the rows set on
    // the next line.
    m_entriesDate = date;
    m_entryModel->setEntries(rows);
    fitColumnsToTexts(m_entriesView);
    fitRowsToOneLine(m_entriesView);
    // The kept entry is looked up again among the new rows; if the log lost it, nothing stays
    // selected.
    if (const int row = kept ? m_entryModel->rowOf(*kept) : -1; row >= 0)
        m_entriesView->selectRow(row);
    else
        m_entriesView->clearSelection();

    if (!date.isValid())
        m_entriesHeading->setText(QStringLiteral("記録はまだありません"));
    else
        m_entriesHeading->setText(
            QStringLiteral("%1 の記録（%2 件）").arg(DayTableModel::dateText(date)).arg(rows.size()));
    // Called directly, because the selection may end as it began and then no selectionChanged
    // signal comes.
    updateRemoveButton();
}

void MealDiaryWindow::showChart()
{
    // The chart and an open top-sources dialog show the same days and nutrient, so both are
    // redrawn together.
    m_chartPanel->showDays(m_follower->diary(), m_today, m_limits);
    showTopSources();
}

void MealDiaryWindow::editLimit(Nutrient nutrient, std::optional<double> limit)
{
    // The setting is saved before anything changes. On failure m_limits still holds the old values
    // and the boxes are reset to them, and that reset is not sent back as a new edit.
    if (!m_settings.saveLimit(nutrient, limit)) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("上限を保存できませんでした。前の上限のままです。\n%1")
                                 .arg(QDir::toNativeSeparators(m_settings.filePath())));
        m_chartPanel->limitsBox()->showLimits(m_limits);
        return;
    }
    // Once saved, the limit reaches the days table, whose columns are refitted, and the chart.
    m_limits.setLimit(nutrient, limit);
    m_dayModel->setLimits(m_limits);
    DayTableFit::fit(m_daysView, *m_dayModel);
    showChart();
    // A preset's amount set otherwise by hand is the preset no longer.
    const LimitPreset *preset = m_chartPanel->presetBox()->preset();
    // Example: with a salt preset of 7.5 g, typing 6 clears the preset, while a sugar edit or
    // typing 7.5 again leaves it.
    if (preset && preset->nutrient == nutrient && limit != preset->limit) {
        m_chartPanel->presetBox()->showPreset(nullptr);
        m_settings.savePreset(QString());
    }
}

void MealDiaryWindow::choosePreset(const LimitPreset *preset)
{
    // The choice is saved first, as an empty key for none. A failed save is reported, but the
    // preset's limit is still applied.
    if (!m_settings.savePreset(preset ? QString::fromLatin1(preset->key) : QString())) {
        QMessageBox::warning(
            this, windowTitle(),
            QStringLiteral("目安を保存できませんでした。\n%1").arg(QDir::toNativeSeparators(m_settings.filePath())));
    }
    // Choosing none only forgets the preset; the current limits stay as they are.
    if (!preset)
        return;
    editLimit(preset->nutrient, preset->limit);
    // The boxes are refreshed by hand because this limit came from the preset box, not from
    // typing. If editLimit() failed, this shows the old limit again.
    m_chartPanel->limitsBox()->showLimits(m_limits);
}

void MealDiaryWindow::addSelectedToToday()
{
    QList<int> lineNumbers;
    // Selected rows become log line numbers, which AddToToday works with, rather than table
    // positions.
    for (const QModelIndex &row : m_entriesView->selectionModel()->selectedRows())
        lineNumbers.append(m_entryModel->entries().value(row.row()).lineNumber);
    // Polling pauses during the addition and restarts only if it was running, so a hidden window
    // stays unpolled.
    const bool following = m_followTimer.isActive();
    m_followTimer.stop();
    // Today is read afresh, so the current date is passed even if midnight passed since the last
    // tick.
    m_today = m_environment.currentDate();
    AddToToday::run(this, *m_follower, lineNumbers, m_today);
    (void)m_follower->refresh();
    // The added lines are taken in by the refresh above and shown at once, not on the next tick.
    showDiary();
    if (following)
        m_followTimer.start();
}

void MealDiaryWindow::openRecordDialog()
{
    // The dialog calls this for each range it needs; the record carries the limits and the
    // preset's note as they are at that moment.
    auto makeRecord = [this](QDate from, QDate to) {
        // The log as it is now, not as the last poll left it.
        (void)m_follower->refresh();
        const LimitPreset *preset = m_chartPanel->presetBox()->preset();
        return RecordLayout(DiaryReport::build(m_follower->diary(), from, to), m_limits, m_environment.currentDate(),
                            preset ? LimitPresetText::note(*preset) : QString());
    };
    RecordDialog dialog(m_environment.currentDate(), makeRecord, this);
    dialog.exec();
    // Afterwards the date is read again and the diary redrawn, since makeRecord's refresh may have
    // taken in lines that were never shown.
    m_today = m_environment.currentDate();
    showDiary();
}

void MealDiaryWindow::openTopSources()
{
    // The dialog deletes itself on close and the QPointer then reads null, so at most one exists
    // and a closed one is built again.
    if (!m_topSources) {
        m_topSources = new TopSourcesDialog(this);
        m_topSources->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Filled before showing, so it never appears with old or empty figures.
    showTopSources();
    m_topSources->show();
    m_topSources->raise();
    m_topSources->activateWindow();
}

void MealDiaryWindow::showTopSources()
{
    if (!m_topSources)
        return;
    // The range ends today and covers the chart's day count, both ends included: with 7 days and
    // today the 10th, it starts on the 4th.
    m_topSources->showSources(m_follower->diary(), m_today.addDays(1 - m_chartPanel->dayCount()), m_today,
                              m_chartPanel->nutrient());
}

QDate MealDiaryWindow::selectedDate() const
{
    const QModelIndex current = m_daysView->currentIndex();
    // With no current row, as when the log has no days, the date is invalid.
    if (!current.isValid())
        return {};
    // The date comes from the date column through DateRole, whichever column the user clicked.
    return m_dayModel->data(current.siblingAtColumn(DayTableModel::DateColumn), DayTableModel::DateRole).toDate();
}

std::optional<EntryRow> MealDiaryWindow::selectedEntryRow() const
{
    const QModelIndexList rows = m_entriesView->selectionModel()->selectedRows();
    // Only the first of the selected rows counts. The size check keeps at() within the model's
    // entries.
    if (rows.isEmpty() || rows.first().row() >= m_entryModel->entries().size())
        return std::nullopt;
    return m_entryModel->entries().at(rows.first().row());
}

const DiaryEntry *MealDiaryWindow::selectedEntry() const
{
    const std::optional<EntryRow> row = selectedEntryRow();
    if (!row)
        return nullptr;
    // The row is matched to a diary entry by line number in a linear search; nullptr if that line
    // is no longer in the log.
    for (const DiaryEntry &entry : m_follower->diary().entries()) {
        if (entry.lineNumber == row->lineNumber)
            return &entry;
    }
    return nullptr;
}

void MealDiaryWindow::updateRemoveButton()
{
    // EntryButtons decides what is enabled from the count of selected rows.
    m_entryButtons->enableFor(m_entriesView->selectionModel()->selectedRows().size());
}

void MealDiaryWindow::removeSelectedEntry()
{
    const DiaryEntry *selected = selectedEntry();
    if (!selected)
        return;
    // What the user sees is what is removed: the log is not followed while
    // the question is open.
    const bool following = m_followTimer.isActive();
    m_followTimer.stop();
    // The callback, if EntryRemoval calls it, reloads the whole log and redraws instead of just
    // refreshing.
    const EntryRemoval::Ending ending =
        EntryRemoval::askAndRemove(this, m_follower->path(), *selected, m_follower->diary().content(), [this] {
            m_follower->reload();
            showDiary();
        });
    if (ending == EntryRemoval::Ending::Removed) {
        // Not another entry of the same food in its place.
        m_entriesView->clearSelection();
    }
    // Unless the user declined, the log is refreshed and redrawn to show the outcome; the timer
    // resumes only if it was running before.
    if (ending != EntryRemoval::Ending::Declined) {
        (void)m_follower->refresh();
        showDiary();
    }
    if (following)
        m_followTimer.start();
}
