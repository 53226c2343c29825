#pragma once

#include <QDate>

class DayTableModel;
class MealLogDiary;
class QTableView;

// Sizes the days table to its contents at the cost of a handful of texts,
// whatever the length of the log: each column as wide as the widest text
// it can hold (DayTableModel::widestTexts, measured in bold, as today's
// row is drawn) or its heading, every row as high as one line, and the
// table as wide as its columns, so that no total hides behind a scroll bar.
// Qt's own fitting to contents measures every cell of every row, which on
// a diary of ten years took most of a second.
namespace DayTableFit {

// Sets fixed sizes on view's headers; call whenever the days or the
// limits change.
void fit(QTableView *view, const DayTableModel &model);

// Puts the diary's days into the model and fits the view to them.
void fill(QTableView *view, DayTableModel &model, const MealLogDiary &diary, QDate today);

}  // namespace DayTableFit
