#include "screens/ReadOnlyTable.h"

#include "screens/TextCellDelegate.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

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
    view->setItemDelegate(new TextCellDelegate(view));
    // Row numbers would mean nothing to the user.
    view->verticalHeader()->hide();
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

void fitRowsToOneLine(QTableView *view, std::initializer_list<int> measuredRows)
{
    QHeaderView *rows = view->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    int height = 0;
    for (const int row : measuredRows) {
        if (row >= 0 && row < view->model()->rowCount())
            height = std::max(height, view->sizeHintForIndex(view->model()->index(row, 0)).height());
    }
    if (height > 0 && height != rows->defaultSectionSize())
        rows->setDefaultSectionSize(height);
}
