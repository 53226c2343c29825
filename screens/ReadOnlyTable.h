#pragma once

#include <QString>

#include <initializer_list>

class QAbstractItemModel;
class QTableView;
class QWidget;

// A table over a model that the user reads and picks rows from but never
// edits: whole rows, one at a time, no row numbers, no cell wrapping, and
// Tab goes on to the next control rather than cell by cell round the
// table. The windows with Qt layouts (the diary, the search) show their
// rows in these.
QTableView *readOnlyTable(const QString &objectName, QAbstractItemModel *model, QWidget *parent);

// Rows of one line each, all as high as the delegate makes the tallest of
// measuredRows (the first, and any drawn otherwise, in bold say), measured
// in their first cell: measuring every row would cost as many text layouts
// as there are cells. Rows the table does not hold are passed over.
void fitRowsToOneLine(QTableView *view, std::initializer_list<int> measuredRows = {0});
