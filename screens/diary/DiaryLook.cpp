#include "screens/diary/DiaryLook.h"

#include "screens/look/ScreenFonts.h"

#include <QLabel>

namespace DiaryLook {

QFont windowFont()
{
    return ScreenFonts::gothicAt(11);
}

QFont headingFont()
{
    return ScreenFonts::gothicAt(12, true);
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(headingFont());
    return label;
}

}  // namespace DiaryLook
