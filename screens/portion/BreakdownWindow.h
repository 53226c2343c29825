#pragma once

#include "toolkit/Window.h"

class QVBoxLayout;
class Tally;

// 「内訳」 from a photograph's menu: the breakdown of every row the
// photograph counts, one under the other. One window, refilled for each
// dish it is asked about.
class BreakdownWindow final : public Window
{
    Q_OBJECT
public:
    explicit BreakdownWindow(Tally &tally);

    void showDish(const QString &dishName);

private:
    Tally &m_tally;
    QWidget *m_rows = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
};
