#pragma once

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

    bool operator==(const EntryRow &) const = default;
};

// The entries of one day in the order written: 分類, 品名, 糖量, 塩分,
// カロリー, each exactly as the log has it (the blanks around a number aside).
class EntryTableModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        ClassColumn = FoodColumns::Class,
        NameColumn = FoodColumns::Name,
        SugarColumn = FoodColumns::Sugar,
        SaltColumn = FoodColumns::Salt,
        KcalColumn = FoodColumns::Kcal,
        ColumnCount = FoodColumns::Count
    };

    explicit EntryTableModel(QObject *parent = nullptr);

    void setEntries(QList<EntryRow> entries);
    const QList<EntryRow> &entries() const { return m_entries; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<EntryRow> m_entries;
};
