#pragma once

#include "core/portion/DishBreakdown.h"

#include <QAbstractTableModel>
#include <QFont>

// The breakdown's table: one row per food of the recipe (number, name,
// grams, sugar, salt, energy, broth mark), then the row as counted. Read
// only; refilled as a whole.
class BreakdownModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Number, Name, Grams, Sugar, Salt, Kcal, BrothMark, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void show(const QList<DishBreakdown::FoodLine> &foods, const FoodRow &counted);
    // The counted row stands out in this font (the view's own, bold).
    void setSumFont(const QFont &font) { m_sumFont = font; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<DishBreakdown::FoodLine> m_foods;
    QStringList m_counted;  // sugar, salt, kcal as the log line writes them
    QFont m_sumFont;
};
