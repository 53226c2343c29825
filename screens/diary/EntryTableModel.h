#pragma once

#include "core/DiaryEntry.h"
#include "screens/look/FoodColumns.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// One line of the meal log as it stands there, and where.
struct EntryRow {
    int lineNumber = 0;  // 1 for the file's first line
    QString foodClass;
    QString name;
    QString sugar;
    QString salt;
    QString kcal;

    static EntryRow of(const DiaryEntry &entry);
    bool operator==(const EntryRow &) const = default;
};

// The entries of one day in the order written, in the columns of
// FoodColumns, each exactly as the log has it (the blanks around a number
// aside).
class EntryTableModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit EntryTableModel(QObject *parent = nullptr);

    void setEntries(QList<EntryRow> entries);
    const QList<EntryRow> &entries() const { return m_entries; }
    // The row of the same line; failing that (lines above it went), of the
    // same food; -1 when there is none.
    int rowOf(const EntryRow &wanted) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<EntryRow> m_entries;
};
