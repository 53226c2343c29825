#include "toolkit/ElidedLabel.h"
#include "screens/look/ScreenFonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

QImage painted(QLabel &label)
{
    label.setFont(ScreenFonts::gothicAt(11));
    label.resize(160, 24);
    QImage image(label.size(), QImage::Format_RGB32);
    label.render(&image);
    return image;
}

// Looks just like a plain label given the text as it is cut short, and
// keeps the whole text for the tooltip and the tests.
TEST(ElidedLabelTest, EndsATooLongTextWithAnEllipsis)
{
    const QString serving = QStringLiteral("内訳：みそ汁（豆腐とわかめ）　汁椀1杯（だし150 g、みそ12 g）");
    for (const QString &text : {serving, QStringLiteral("内訳")}) {
        SCOPED_TRACE(qPrintable(text));
        ElidedLabel elided(text);
        const QImage byElided = painted(elided);
        QLabel plain;
        plain.setFont(ScreenFonts::gothicAt(11));
        plain.setText(QFontMetrics(plain.font()).elidedText(text, Qt::ElideRight, 160));
        EXPECT_EQ(byElided, painted(plain));
        EXPECT_EQ(elided.text(), text);
    }
    ElidedLabel elided(serving);
    QLabel cut(serving);
    EXPECT_NE(painted(elided), painted(cut)) << "not cut short";
}

}  // namespace
