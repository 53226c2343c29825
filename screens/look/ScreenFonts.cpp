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
    switch (size) {
    case Size::Small:
        return gothicAt(12, true);
    case Size::Medium:
        return gothicAt(15.75, true);
    case Size::Large:
        return gothicAt(20.25, true);
    case Size::Heading:
        return gothicAt(24, true);
    }
    return gothicAt(12, true);
}

QFont gothicAt(qreal points, bool bold)
{
    QFont font(gothicFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace ScreenFonts
