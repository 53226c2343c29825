/*
 * Counts how often each row has been added, in a hash keyed by the row's items, and builds the
 * status line.
 */
#include "screens/search/CountNotes.h"

QString CountNotes::noteCount(const QStringList &items, QTime time)
{
    // The count goes up before it is read, so a row's first addition reads 1.
    const int count = ++m_counts[items.join(QChar(u'\x1f'))];
    const QString at = time.toString(QStringLiteral("H:mm"));
    return QStringLiteral("%1 %2 を追加しました（%3回目）：%4　糖量 %5g　塩分 %6g　カロリー %7Kcal")
        .arg(at, items.value(1))
        .arg(count)
        .arg(items.value(0), items.value(2), items.value(3), items.value(4));
}
