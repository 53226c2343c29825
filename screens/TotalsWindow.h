#pragma once

#include "core/TotalsWindowPort.h"
#include "toolkit/Window.h"

#include <QList>

class Tally;
class QListWidget;
class WindowRegistry;

// Form4, "判定": List1 gathers a line per counted food-table row, and each
// press of "クリック" appends the three running totals to List2 to List4.
// Its lines live as long as the window; the totals live in Tally.
class TotalsWindow final : public Window
{
    Q_OBJECT
public:
    TotalsWindow(WindowRegistry &windows, Tally &tally);

    void addItem(TotalsWindowPort::List list, const QString &line);

private:
    QList<QListWidget *> m_lists;  // List1 to List4
};
