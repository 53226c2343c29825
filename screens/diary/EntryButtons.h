#pragma once

#include <QHBoxLayout>

class QPushButton;

// The row under the entries: 取り消し and 今日に追加 act on the chosen
// entries, 印刷・PDF… on a range of days, at the far end.
class EntryButtons final : public QHBoxLayout
{
public:
    // The buttons are children of parent; the row is put in a layout of it.
    explicit EntryButtons(QWidget *parent);

    QPushButton *removeButton() const { return m_remove; }
    QPushButton *addTodayButton() const { return m_addToday; }
    QPushButton *recordButton() const { return m_record; }

    // One entry is struck out at a time; any number is added again.
    void enableFor(qsizetype chosenEntries);

private:
    QPushButton *m_remove = nullptr;
    QPushButton *m_addToday = nullptr;
    QPushButton *m_record = nullptr;
};
