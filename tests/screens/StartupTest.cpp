#include "tests/screens/ScreenFixture.h"

#include "screens/startup/FontConfigPreload.h"
#include "screens/startup/GlyphCaches.h"
#include "screens/startup/ProgramIcon.h"

#include <QFontDatabase>
#include <QImage>
#include <QPushButton>

namespace {

// Compared premultiplied, the form a pixmap keeps it in.
TEST(ProgramIcon, IsTheStoredPictureAt32By32)
{
    const QIcon icon = ProgramIcon::icon();
    ASSERT_FALSE(icon.isNull());
    const QImage shown = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage stored =
        QImage(QStringLiteral(":/icon/food-tally.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown.size(), QSize(32, 32));
    EXPECT_EQ(shown, stored);
}

TEST(FontConfigPreload, WaitingAgainAndEndingAfterwardsAreHarmless)
{
    const QStringList before = QFontDatabase::families();
    {
        FontConfigPreload preload;
        preload.wait();
        preload.wait();
    }
    FontConfigPreload notWaitedFor;
    EXPECT_EQ(QFontDatabase::families(), before);
}

struct ControlState {
    QString name;
    QRect geometry;
    bool visible;
    QString text;
    bool operator==(const ControlState &) const = default;
};

std::vector<ControlState> controlStates(QWidget *window)
{
    std::vector<ControlState> states;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const auto *button = qobject_cast<QPushButton *>(control);
        states.push_back(
            {control->objectName(), control->geometry(), control->isVisible(), button ? button->text() : QString()});
    }
    return states;
}

TEST_F(ScreenFixture, FillingTheGlyphCachesChangesNothingOfTheMenu)
{
    program().start();
    QWidget *menu = window(QStringLiteral("Form2"));
    const std::vector<ControlState> before = controlStates(menu);
    const QRect geometry = menu->geometry();
    const QImage looks = menu->grab().toImage();

    GlyphCaches::fillFor(*menu);

    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->geometry(), geometry);
    EXPECT_EQ(menu->focusWidget()->objectName(), QStringLiteral("Command1"));
    EXPECT_EQ(controlStates(menu), before);
    EXPECT_EQ(menu->grab().toImage(), looks);
    EXPECT_FALSE(windows().exists(QStringLiteral("Form4")));
    EXPECT_EQ(foodTableReads(), 0);
}

}  // namespace
