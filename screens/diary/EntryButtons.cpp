/*
 * Builds the row of three buttons under the entries, all in the diary's heading font, and enables
 * two of them by how many entries are chosen.
 */
#include "screens/diary/EntryButtons.h"

#include "screens/diary/DiaryLook.h"

#include <QPushButton>

namespace {

// Each button gets the object name it can be found by, and the heading font.
QPushButton *button(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(DiaryLook::headingFont());
    return button;
}

}  // namespace

EntryButtons::EntryButtons(QWidget *parent)
    : m_remove(button(QStringLiteral("取り消し"), QStringLiteral("removeEntryButton"), parent))
    , m_addToday(button(QStringLiteral("今日に追加"), QStringLiteral("addTodayButton"), parent))
    , m_record(button(QStringLiteral("印刷・PDF…"), QStringLiteral("recordButton"), parent))
{
    m_remove->setToolTip(QStringLiteral("選んだ記録を食事記録から取り消します"));
    m_addToday->setToolTip(QStringLiteral("選んだ記録を、今日の日付でもう一度記録します"));
    addWidget(m_remove);
    addWidget(m_addToday);
    addStretch(1);
    addWidget(m_record);
}

// With none chosen both are off; with three chosen, only 今日に追加 is on.
void EntryButtons::enableFor(qsizetype chosenEntries)
{
    m_remove->setEnabled(chosenEntries == 1);
    m_addToday->setEnabled(chosenEntries > 0);
}
