#pragma once

#include <QPoint>
#include <QString>

class QWidget;
class Tally;
class WindowRegistry;

// The menu a photograph opens with the right button or the context-menu
// key: the portions by name, each counting every row a left click counts
// with that portion, and 「量を入力…」 for a factor typed (PortionDialog);
// where one of those rows has broth, the same portions with half or all of
// the broth left; and 「内訳…」. The menu closes itself
// and is gone after a choice; the left click is not the menu's concern.
namespace PhotographMenu {

inline const QString ObjectName = QStringLiteral("portionMenu");

void open(QWidget *photograph, const QString &dishName, WindowRegistry &windows, Tally &tally,
          const QPoint &globalPosition);

}  // namespace PhotographMenu
