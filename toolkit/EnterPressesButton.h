#pragma once

class QKeyEvent;
class QWidget;

// Enter and keypad Enter press the push button that has the keyboard focus,
// as they do on Windows, in every window of ours; Space does so anyway. Qt
// does it on its own only in dialogs. A held key presses once: an Enter
// that repeats does not count a food twice. Controls that take Enter for
// themselves (a search field, a table, a spin box) keep it.
namespace EnterPressesButton {

// For a key that reached the window unhandled: presses focus when it is an
// enabled push button and the key is Enter. True when it pressed.
bool press(QWidget *focus, QKeyEvent *event);

}  // namespace EnterPressesButton
