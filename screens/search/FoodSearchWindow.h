#pragma once

#include "core/LoadListeners.h"
#include "screens/search/CountNotes.h"
#include "toolkit/Window.h"

class BreakdownView;
class FoodSearchModel;
class PortionControls;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QStackedLayout;
class QTableView;
class Tally;
class WindowRegistry;

// 「食品検索」: every row of the food table, found by words of its class,
// name or reading as they are typed (a row the shipped recipes give has the
// recipe's reading, so 「からあげ」 finds 鶏の唐揚げ), and counted one at a time (double-click, Enter
// or 「追加」) exactly as a photograph counts each row it matches. Any row
// can be reached here, also those that no photograph names. 「メニュー」
// brings the menu back.
// Keys: typing goes to the field, Down moves into the table, Up from its
// first row back, Enter counts the selected row, Esc clears the field.
class FoodSearchWindow final : public Window
{
    Q_OBJECT
public:
    FoodSearchWindow(WindowRegistry &windows, Tally &tally);

    // Reads the food table when no category page has read it in this run,
    // without bringing up the totals window.
    void load() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void addControls();
    void connectControls();
    void takeInFoodTable();
    void fitClassColumn();
    void follow(const QString &query);
    void showFoundCount();
    // In the list's place when the words find nothing: which words, and
    // what to try instead.
    void showNoMatch();

    int selectedSlot() const;
    void selectSlot(int slot);
    void enterTable();
    // Counts the row through the one handler for failures.
    void countAsHandler(int slot);
    void count(int slot);
    void showBreakdown();

    bool fieldKey(int key);
    bool tableKey(QKeyEvent *event);

    WindowRegistry &m_windows;
    Tally &m_tally;
    FoodSearchModel *m_model;
    QLineEdit *m_field = nullptr;
    QLabel *m_foundCount = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_noMatch = nullptr;
    QStackedLayout *m_listPlace = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_add = nullptr;
    PortionControls *m_portion = nullptr;
    BreakdownView *m_breakdown = nullptr;
    LoadListeners::Handle m_tableRead;
    CountNotes m_countNotes;
};
