#include "screens/look/ScreenFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ScreenFonts {

QString gothicFamily()
{
    static const QString family = [] {
        const QStringList preferred{
            QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),        QStringLiteral("IPAGothic"),
            QStringLiteral("IPAゴシック"),   QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP"),
            QStringLiteral("TakaoGothic"),   QStringLiteral("VL Gothic"),
        };
        const QStringList installed = QFontDatabase::families();
        for (const QString &name : preferred) {
            if (installed.contains(name))
                return name;
        }
        return preferred.first();
    }();
    return family;
}

QFont gothic(Size size)
{
    QFont font(gothicFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    switch (size) {
    case Size::Small:
        font.setPointSizeF(12);
        break;
    case Size::Medium:
        font.setPointSizeF(15.75);
        break;
    case Size::Large:
        font.setPointSizeF(20.25);
        break;
    case Size::Heading:
        font.setPointSizeF(24);
        break;
    }
    return font;
}

}  // namespace ScreenFonts
