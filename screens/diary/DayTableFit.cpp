#include "screens/diary/DayTableFit.h"

#include "core/MealLogDiary.h"
#include "screens/diary/DayTableModel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace DayTableFit {
namespace {

// What QStyledItemDelegate gives a cell of text: the text, a margin each
// side, and the grid line.
int cellWidth(const QTableView *view, const QFontMetricsF &metrics, const QString &text)
{
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return int(std::ceil(metrics.horizontalAdvance(text))) + 2 * margin + (view->showGrid() ? 1 : 0);
}

// The height of one line, as the delegate gives it to the rows most
// likely to differ: the first, and today's in bold. Every cell of a row has
// its font and one line, so one cell of each tells.
int rowHeight(const QAbstractItemView *view, const DayTableModel &model)
{
    int height = 0;
    const int today = model.rowOf(model.today());
    for (int row : {0, today > 0 ? today : -1}) {
        if (row >= 0 && row < model.rowCount())
            height = std::max(height, view->sizeHintForIndex(model.index(row, DayTableModel::DateColumn)).height());
    }
    return height;
}

}  // namespace

void fit(QTableView *view, const DayTableModel &model)
{
    QHeaderView *rows = view->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    if (const int height = rowHeight(view, model); height > 0 && height != rows->defaultSectionSize())
        rows->setDefaultSectionSize(height);

    QFont bold = view->font();
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    QHeaderView *columns = view->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < model.columnCount(); ++column) {
        int columnWidth = columns->sectionSizeHint(column);
        for (const QString &text : model.widestTexts(column))
            columnWidth = std::max(columnWidth, cellWidth(view, metrics, text));
        if (columns->sectionSize(column) != columnWidth)
            columns->resizeSection(column, columnWidth);
        width += columnWidth;
    }
    view->setMinimumWidth(width);
}

void fill(QTableView *view, DayTableModel &model, const MealLogDiary &diary, QDate today)
{
    model.setDays(diary.days(), today);
    fit(view, model);
}

}  // namespace DayTableFit
