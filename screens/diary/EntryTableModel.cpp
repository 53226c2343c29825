/*
 * Holds one day's entries as EntryRows and shows them in the columns of FoodColumns. setEntries
 * resets the model only when the rows differ, and rowOf finds a row again after a reset, first by
 * the whole row and then by food alone, so a chosen entry can be found once the log is read again.
 */
#include "screens/diary/EntryTableModel.h"

#include <algorithm>

EntryTableModel::EntryTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

EntryRow EntryRow::of(const DiaryEntry &entry)
{
    return {entry.lineNumber,      entry.food->foodClass, entry.food->foodName,
            entry.food->sugarText, entry.food->saltText,  entry.food->kcalText};
}

int EntryTableModel::rowOf(const EntryRow &wanted) const
{
    // Compares everything but lineNumber, so a line that moved up when lines above it were removed
    // still matches.
    const auto sameFood = [&wanted](const EntryRow &row) {
        return row.foodClass == wanted.foodClass && row.name == wanted.name && row.sugar == wanted.sugar &&
            row.salt == wanted.salt && row.kcal == wanted.kcal;
    };
    // The exact row, line number included, wins; only without one does the first row of the same
    // food count.
    qsizetype found = m_entries.indexOf(wanted);
    if (found < 0)
        found = std::find_if(m_entries.cbegin(), m_entries.cend(), sameFood) - m_entries.cbegin();
    // find_if gives the end when nothing matches, making found equal to the size, hence -1.
    return found < m_entries.size() ? int(found) : -1;
}

void EntryTableModel::setEntries(QList<EntryRow> entries)
{
    // Equal lists leave the model untouched, so views keep their selection instead of being reset.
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
    return parent.isValid() ? 0 : FoodColumns::Count;
}

QVariant EntryTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const EntryRow &entry = m_entries[index.row()];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case FoodColumns::Class:
            return entry.foodClass;
        case FoodColumns::Name:
            return entry.name;
        // The log pads numbers with a blank on each side.
        case FoodColumns::Sugar:
            return entry.sugar.trimmed();
        case FoodColumns::Salt:
            return entry.salt.trimmed();
        case FoodColumns::Kcal:
            return entry.kcal.trimmed();
        }
    }
    // Sugar and the columns after it are numbers and align right, as they follow Class and Name in
    // FoodColumns.
    if (role == Qt::TextAlignmentRole && index.column() >= FoodColumns::Sugar)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant EntryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return FoodColumns::heading(section);
}
