/*
 * Checks that clicking each photograph in the dish catalogue adds exactly its own dish, as one
 * List1 line and one meal log line, and that keyboard keys or a double-click add no extra picks.
 * The parameterized suite gets one case per catalogue entry from everyDish. Each case writes a
 * food table whose names are all the catalogue's dish names, so a picture that passed another
 * dish's name would show up as the wrong row.
 */
#include "tests/screens/ScreenFixture.h"

#include "screens/catalogue/DishCatalogue.h"

#include <QTest>
#include <QWindow>

namespace {

class DishPhotographTest : public ScreenFixture, public ::testing::WithParamInterface<const DishEntry *>
{
};

// Builds the ValuesIn input, one pointer per catalogue entry, in catalogue order.
std::vector<const DishEntry *> everyDish()
{
    std::vector<const DishEntry *> dishes;
    for (const DishEntry &dish : dishCatalogue())
        dishes.push_back(&dish);
    return dishes;
}

}  // namespace

// With a food table whose names are the dish names themselves, each
// photograph counts exactly its own row.
TEST_P(DishPhotographTest, ClickPassesItsOwnDishName)
{
    const DishEntry &dish = *GetParam();
    QStringList names;
    for (const DishEntry &entry : dishCatalogue())
        names << QString::fromUtf8(entry.dishName);
    writeFoodTable(names);

    const QString page = QString::fromUtf8(dish.page);
    windows().ref(QStringLiteral("Form3"));  // loads the food table
    windows().show(page);
    click(page, QString::fromUtf8(dish.pictureBox));

    // Reports are checked first, so a failed pick shows its own message rather than a mismatched
    // list; the streamed message is evaluated only when the assertion fails, so front() is never
    // reached on an empty list.
    ASSERT_TRUE(reports().empty()) << qPrintable(reports().front().message);
    const QString name = QString::fromUtf8(dish.dishName);
    // The expected line implies that writeFoodTable gives every name the same class and figures,
    // so rows differ only by name and a wrong pick shows as a wrong name.
    EXPECT_EQ(lines(QStringLiteral("List1")), QStringList{QStringLiteral("分類   %1   1g   0.5g   100Kcal").arg(name)});
    EXPECT_EQ(mealLogLineCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryPhotograph, DishPhotographTest, ::testing::ValuesIn(everyDish()),
                         [](const ::testing::TestParamInfo<const DishEntry *> &info) {
                             // Names each case after its page and picture box, for example
                             // Form3_Picture1.
                             return std::string(info.param->page) + "_" + info.param->pictureBox;
                         });

TEST_F(ScreenFixture, KeyboardFocusDoesNotPickADish)
{
    writeFoodTable({QStringLiteral("鶏の唐揚げ")});
    windows().show(QStringLiteral("Form3"));
    QWidget *picture = window(QStringLiteral("Form3"))->findChild<QWidget *>(QStringLiteral("Picture1"));
    ASSERT_NE(picture, nullptr);
    // Space and Return on the focused picture must leave List1 empty; the mouse click afterwards
    // shows the picture can pick at all, so the empty list means something.
    picture->setFocus();
    QTest::keyClick(picture, Qt::Key_Space);
    QTest::keyClick(picture, Qt::Key_Return);
    EXPECT_TRUE(lines(QStringLiteral("List1")).isEmpty());
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_EQ(lines(QStringLiteral("List1")).size(), 1);
}

TEST_F(ScreenFixture, DoubleClickPicksTheDishOnce)
{
    writeFoodTable({QStringLiteral("鶏の唐揚げ")});
    windows().show(QStringLiteral("Form3"));
    QWidget *page = window(QStringLiteral("Form3"));
    QWidget *picture = page->findChild<QWidget *>(QStringLiteral("Picture1"));
    ASSERT_NE(picture, nullptr);
    // Through the window, as the system delivers it: press, release, press
    // (turned into a double-click), release.
    const QPoint where = picture->mapTo(page, picture->rect().center());
    // The point is mapped into window coordinates because the event goes to the QWindow, not the
    // widget; the line counts catch a double-click being counted as two picks.
    QTest::mouseDClick(page->windowHandle(), Qt::LeftButton, {}, where);
    EXPECT_EQ(lines(QStringLiteral("List1")).size(), 1);
    EXPECT_EQ(mealLogLineCount(), 1);
}
