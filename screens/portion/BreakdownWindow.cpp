#include "screens/portion/BreakdownWindow.h"

#include "core/Tally.h"
#include "core/portion/Portion.h"
#include "screens/WindowNames.h"
#include "screens/look/ScreenColours.h"
#include "screens/look/ScreenFonts.h"
#include "screens/portion/BreakdownView.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize ClientTwips{10800, 5400};

}  // namespace

BreakdownWindow::BreakdownWindow(Tally &tally)
    : Window(WindowNames::Breakdown, ClientTwips, ScreenColours::PaleYellow)
    , m_tally(tally)
{
    setWindowTitle(u"内訳"_s);
    setFont(ScreenFonts::gothic(ScreenFonts::Size::Small));
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rows = new QWidget(scroll);
    m_rows->setAutoFillBackground(false);
    m_rowsLayout = new QVBoxLayout(m_rows);
    scroll->setWidget(m_rows);
    scroll->viewport()->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
}

void BreakdownWindow::showDish(const QString &dishName)
{
    while (QLayoutItem *item = m_rowsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    setWindowTitle(u"内訳 - %1"_s.arg(dishName));
    const QList<int> found = m_tally.slotsOfDish(dishName);
    if (found.isEmpty()) {
        auto *none = new QLabel(u"「%1」の行は食品表にありません。"_s.arg(dishName), m_rows);
        none->setObjectName(u"breakdownMessage"_s);
        m_rowsLayout->addWidget(none);
    }
    for (const int slot : found) {
        auto *view = new BreakdownView(m_rows);
        view->showRow(m_tally.foodTable().row(slot), Portion(), m_tally.recipeBook());
        m_rowsLayout->addWidget(view);
    }
    m_rowsLayout->addStretch(1);
}
