#include "toolkit/EnterPressesButton.h"

#include <QKeyEvent>
#include <QPushButton>

namespace EnterPressesButton {

bool press(QWidget *focus, QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    auto *button = qobject_cast<QPushButton *>(focus);
    if (others != Qt::NoModifier || !button || !button->isEnabled() || !button->isVisible())
        return false;
    event->accept();
    if (!event->isAutoRepeat())
        button->click();
    return true;
}

}  // namespace EnterPressesButton
