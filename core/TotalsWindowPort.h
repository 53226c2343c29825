#pragma once

#include <QString>

// What the core needs of the totals window Form4. The screens implement it;
// tests record the calls.
class TotalsWindowPort
{
public:
    // The four lists of Form4, List1 to List4 in this order.
    enum class List { PickedRows, SugarTotals, SaltTotals, KcalTotals };

    virtual ~TotalsWindowPort() = default;

    // Adds a line at the end of the list, creating Form4 hidden if needed.
    virtual void addItem(List list, const QString &line) = 0;
    // Shows Form4: not modal, to the front.
    virtual void showTotalsWindow() = 0;
};
