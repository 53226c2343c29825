#include "screens/diary/DiaryLook.h"

#include "screens/look/ScreenFonts.h"

#include <QLabel>

namespace DiaryLook {

namespace {

// Japanese, digits and Latin letters need none of the font's shaping
// rules; skipping them makes every cell of a filled diary cheaper to lay
// out.
QFont unshaped(QFont font)
{
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

}  // namespace

QFont windowFont()
{
    return unshaped(ScreenFonts::gothicAt(11));
}

QFont headingFont()
{
    return unshaped(ScreenFonts::gothicAt(12, true));
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(headingFont());
    return label;
}

}  // namespace DiaryLook
