#include "screens/look/DialogLook.h"

#include "screens/look/ScreenColours.h"
#include "screens/look/ScreenFonts.h"

#include <QWidget>

namespace DialogLook {

QFont dress(QWidget *dialog)
{
    QFont font(ScreenFonts::gothicFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(11);
    dialog->setFont(font);
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, ScreenColours::PaleYellow);
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
    return font;
}

}  // namespace DialogLook
