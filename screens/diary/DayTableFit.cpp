#include "screens/diary/DayTableFit.h"

#include "core/MealLogDiary.h"
#include "screens/ReadOnlyTable.h"
#include "screens/diary/DayTableModel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace DayTableFit {

void fit(QTableView *view, const DayTableModel &model)
{
    fitRowsToOneLine(view);

    const QFontMetricsF metrics(view->font());
    QHeaderView *columns = view->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < model.columnCount(); ++column) {
        int columnWidth = columns->sectionSizeHint(column);
        for (const QString &text : model.widestTexts(column))
            columnWidth = std::max(columnWidth, textCellWidth(view, metrics, text));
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
