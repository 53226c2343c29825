#include "screens/search/FoodSearchModel.h"

#include "core/Tally.h"

#include <algorithm>

#include <QSet>

FoodSearchModel::FoodSearchModel(const Tally &tally, QObject *parent)
    : QAbstractTableModel(parent)
    , m_tally(tally)
{
}

void FoodSearchModel::takeInFoodTable()
{
    beginResetModel();
    m_search.takeIn(m_tally.foodTable(), m_tally.FoodCount());
    m_found = m_search.find(m_query);
    endResetModel();
}

void FoodSearchModel::setQuery(const QString &query)
{
    m_query = query;
    QList<int> found = m_search.find(m_query);
    // Most keystrokes of a word change the rows; those that do not (a
    // blank, a letter of an unfinished word that still finds the same rows)
    // leave the view and its selection alone.
    // (Compared with std::equal: Qt 6.4's QList<int> == hands two empty
    // lists' null data to memcmp.)
    if (std::equal(found.cbegin(), found.cend(), m_found.cbegin(), m_found.cend()))
        return;
    beginResetModel();
    m_found = std::move(found);
    endResetModel();
}

QStringList FoodSearchModel::foodClasses() const
{
    QSet<QString> classes;
    for (const int slot : m_search.find(QString()))
        classes.insert(m_tally.foodTable().row(slot).foodClass().toString());
    return classes.values();
}

int FoodSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_found.size());
}

int FoodSearchModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FoodColumns::Count;
}

QVariant FoodSearchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_found.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_tally.foodTable().row(m_found.at(index.row())).value(index.column()).toString();
    case Qt::TextAlignmentRole:
        return index.column() >= FoodColumns::Sugar ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                    : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant FoodSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return FoodColumns::heading(section);
}
