#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

// Builders for the controls of a stored layout. Rectangles are in twips;
// each control is named as in the layout so that code and tests find it
// by name (findChild<QPushButton *>("Command1")).
namespace Controls {

// An opaque label in the system's button-face and button-text colours,
// left-aligned, one line, no border.
QLabel *label(QWidget *parent, const QString &name, const QString &text, QRect twips, const QFont &font);

// A member of a label array: the same name, told apart by its index.
QLabel *arrayLabel(QWidget *parent, const QString &name, int index, const QString &text, QRect twips,
                   const QFont &font);

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, QRect twips, const QFont &font);

// A plain single-selection list: unsorted, one column, a vertical scroll bar
// only when needed, never scrolling by itself when a line is added.
QListWidget *list(QWidget *parent, const QString &name, QRect twips, const QFont &font);

// The index property that tells members of a label array apart.
inline constexpr char IndexProperty[] = "controlIndex";

}  // namespace Controls
