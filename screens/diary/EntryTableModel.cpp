#include "screens/diary/EntryTableModel.h"

EntryTableModel::EntryTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void EntryTableModel::setEntries(QList<EntryRow> entries)
{
    if (entries == m_entries)
        return;
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int EntryTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int EntryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EntryTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const EntryRow &entry = m_entries[index.row()];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ClassColumn:
            return entry.foodClass;
        case NameColumn:
            return entry.name;
        // The log pads numbers with a blank on each side.
        case SugarColumn:
            return entry.sugar.trimmed();
        case SaltColumn:
            return entry.salt.trimmed();
        case KcalColumn:
            return entry.kcal.trimmed();
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() >= SugarColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant EntryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return FoodColumns::heading(section);
}
