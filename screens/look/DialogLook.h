#pragma once

#include <QFont>

class QWidget;

namespace DialogLook {

// Gives a dialog of the Qt-layout windows their look: the Gothic face at
// 11 points on the program's pale yellow. Returns the face set, for the
// dialog's bolder texts to start from.
QFont dress(QWidget *dialog);

}  // namespace DialogLook
