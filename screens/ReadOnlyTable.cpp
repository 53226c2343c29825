#include "screens/ReadOnlyTable.h"

#include "screens/TextCellDelegate.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <cmath>

QTableView *readOnlyTable(const QString &objectName, QAbstractItemModel *model, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(objectName);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->setShowGrid(false);
    view->setItemDelegate(new TextCellDelegate(TextCellDelegate::GridLines::DrawnByCells, view));
    // Row numbers would mean nothing to the user.
    view->verticalHeader()->hide();
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

void fitRowsToOneLine(QTableView *view)
{
    QHeaderView *rows = view->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    if (view->model()->rowCount() == 0)
        return;
    const int height = view->sizeHintForIndex(view->model()->index(0, 0)).height();
    if (height > 0 && height != rows->defaultSectionSize())
        rows->setDefaultSectionSize(height);
}

int textCellWidth(const QTableView *view, const QFontMetricsF &metrics, const QString &text)
{
    const auto *cells = qobject_cast<const TextCellDelegate *>(view->itemDelegate());
    const int gridLine = view->showGrid() || (cells && cells->drawsGrid()) ? 1 : 0;
    return int(std::ceil(metrics.horizontalAdvance(text))) + 2 * TextCellDelegate::textMargin(view) + gridLine;
}

void fitColumnsToTexts(QTableView *view)
{
    const QAbstractItemModel *model = view->model();
    QHeaderView *columns = view->horizontalHeader();
    const QFontMetricsF metrics(view->font());
    for (int column = 0; column < model->columnCount(); ++column) {
        if (columns->sectionResizeMode(column) == QHeaderView::Stretch)
            continue;
        columns->setSectionResizeMode(column, QHeaderView::Fixed);
        int width = columns->sectionSizeHint(column);
        for (int row = 0; row < model->rowCount(); ++row)
            width = std::max(width, textCellWidth(view, metrics, model->index(row, column).data().toString()));
        if (columns->sectionSize(column) != width)
            columns->resizeSection(column, width);
    }
}
