#pragma once

#include <QDate>
#include <QList>

class MealLogFollower;
class QWidget;
struct DiaryEntry;

// "今日に追加": the chosen entries written again under today's date
// (MealLogCopy), in the order the table shows them. A log changed since the
// window read it is read again and nothing is written; a failure is shown
// in a message box. The totals window is not touched: it counts this run's
// picks only. The caller shows the diary again afterwards.
namespace AddToToday {

// The number of lines written.
int run(QWidget *parent, MealLogFollower &follower, const QList<DiaryEntry> &entries, QDate today);

}  // namespace AddToToday
