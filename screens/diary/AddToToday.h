#pragma once

#include <QDate>
#include <QList>

class MealLogFollower;
class QWidget;

// "今日に追加": the chosen entries written again under today's date
// (MealLogCopy), in the order of the log, which is the order the entry
// table shows them in. A log changed since the
// window read it is read again and nothing is written; a failure is shown
// in a message box. The totals window is not touched: it counts this run's
// picks only. The caller shows the diary again afterwards.
namespace AddToToday {

// The number of lines written.
// lineNumbers: the entries' lines in the log, in any order.
int run(QWidget *parent, MealLogFollower &follower, QList<int> lineNumbers, QDate today);

}  // namespace AddToToday
