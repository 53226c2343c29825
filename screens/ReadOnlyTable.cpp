#include "screens/ReadOnlyTable.h"

#include "screens/TextCellDelegate.h"

#include <QHeaderView>
#include <QTableView>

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

void fitRowsToFirst(QTableView *view)
{
    QHeaderView *rows = view->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    if (view->model()->rowCount() == 0)
        return;
    const int height = view->sizeHintForIndex(view->model()->index(0, 0)).height();
    if (height > 0 && height != rows->defaultSectionSize())
        rows->setDefaultSectionSize(height);
}
