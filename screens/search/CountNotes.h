#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTime>

// What the search's status line says after a count, so that counting the
// same row again visibly happened: the time, the food, and how many times
// this window has counted that row (「12:31 とんかつ を追加しました（2回目）」),
// then the row's class and values. A row is known by its items, so a table
// read again in between does not start its count over.
class CountNotes final
{
public:
    // items: class, name, sugar, salt and kcal as the table holds them.
    QString noteCount(const QStringList &items, QTime time);

private:
    QHash<QString, int> m_counts;
};
