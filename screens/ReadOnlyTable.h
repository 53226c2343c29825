#pragma once

#include <QString>

class QFontMetricsF;

class QAbstractItemModel;
class QTableView;
class QWidget;

// A table over a model that the user reads and picks rows from but never
// edits: whole rows, one at a time, no row numbers, no cell wrapping, and
// Tab goes on to the next control rather than cell by cell round the
// table. The windows with Qt layouts (the diary, the search) show their
// rows in these. Its cells draw the grid (see TextCellDelegate), so the
// view's showGrid is off while the lines are there.
QTableView *readOnlyTable(const QString &objectName, QAbstractItemModel *model, QWidget *parent);

// Rows of one line each, all as high as the delegate makes the first row's
// first cell: every row is drawn in the same face, and measuring every row
// would cost as many text layouts as there are cells. With no rows there is
// nothing to measure, and the height stays as it was.
void fitRowsToOneLine(QTableView *view);

// What the delegate gives a one-line cell of text in the table: the text's
// advance, a margin each side, and the grid line.
int textCellWidth(const QTableView *view, const QFontMetricsF &metrics, const QString &text);

// Every column not stretched made as wide as its header and the texts of
// all its rows need, in the table's font. The texts' advances are summed
// once per fill, where the header's fitting to contents laid out every cell
// again at each change of the layout.
void fitColumnsToTexts(QTableView *view);
