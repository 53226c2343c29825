#pragma once

#include "screens/look/FoodColumns.h"

#include "core/FoodSearch.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

class Tally;

// The rows of the food table that the query finds, in table order, in the
// columns of FoodColumns, each value in the text form in which the totals
// window shows it.
class FoodSearchModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit FoodSearchModel(const Tally &tally, QObject *parent = nullptr);

    // Takes in the food table as last read; the query stays.
    void takeInFoodTable();
    void setQuery(const QString &query);

    // The food table's slot of a listed row, and the listed row of a slot
    // (-1 when the query does not find it).
    int slotAt(int row) const { return m_found.value(row, -1); }
    int rowOfSlot(int slot) const { return int(m_found.indexOf(slot)); }
    // Rows of the food table, found or not.
    int foodRowCount() const { return int(m_search.rowCount()); }
    // The classes of those rows, each once.
    QStringList foodClasses() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const Tally &m_tally;
    FoodSearch m_search;
    QString m_query;
    QList<int> m_found;
};
