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
// likely to differ: the first, and today's in bold. (sizeHintForRow is
// public in QAbstractItemView.)
int rowHeight(const QAbstractItemView *view, const DayTableModel &model)
{
    int height = 0;
    for (int row : {0, model.rowOf(model.today())}) {
        if (row >= 0 && row < model.rowCount())
            height = std::max(height, view->sizeHintForRow(row));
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
    QList<DayRow> days;
    days.reserve(diary.days().size());
    for (const DiaryDay &day : diary.days())
        days.append(DayRow::of(day));
    // Setting the rows' height resizes every row the table holds, one by
    // one; the first time, it is set while the table holds only the rows
    // it is measured on.
    if (model.rowCount() == 0 && days.size() > 2) {
        QList<DayRow> measured{days.first()};
        for (const DayRow &day : std::as_const(days)) {
            if (day.date == today && day.date != days.first().date)
                measured.append(day);
        }
        model.setDays(std::move(measured), today);
        fit(view, model);
    }
    model.setDays(std::move(days), today);
    fit(view, model);
}

}  // namespace DayTableFit
