#include "tests/screens/ScreenFixture.h"

#include "screens/catalogue/DishCatalogue.h"
#include "screens/catalogue/PageCatalogue.h"
#include "toolkit/Window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QWindow>

namespace {

struct ButtonCase {
    const PageEntry *page;
    const PageButton *button;
};

std::vector<ButtonCase> everyPageButton()
{
    std::vector<ButtonCase> cases;
    for (const PageEntry &page : pageCatalogue()) {
        for (const PageButton &button : page.buttonRow())
            cases.push_back({&page, &button});
    }
    return cases;
}

QStringList allDishNames()
{
    QStringList names;
    for (const DishEntry &dish : dishCatalogue())
        names << QString::fromUtf8(dish.dishName);
    return names;
}

class NavigationTest : public ScreenFixture, public ::testing::WithParamInterface<ButtonCase>
{
};

}  // namespace

TEST_P(NavigationTest, ButtonShowsItsTargetInFront)
{
    const PageEntry &page = *GetParam().page;
    const PageButton &button = *GetParam().button;
    const QString pageName = QString::fromUtf8(page.window);
    const QString target = QString::fromUtf8(button.target);
    writeFoodTable(allDishNames());

    windows().show(pageName);
    const PageEntry *targetPage = findPage(target);
    const bool targetLoads = !windows().exists(target) && targetPage && targetPage->hasLoadHandler;
    const int readsBefore = foodTableReads();
    // The page hides itself before the target is created and loads.
    std::optional<bool> pageVisibleWhenTargetCreated;
    QObject::connect(&windows(), &WindowRegistry::windowCreated, &windows(), [&](const QString &created) {
        if (created == target)
            pageVisibleWhenTargetCreated = isVisible(pageName);
    });

    click(pageName, QString::fromUtf8(button.control));
    QCoreApplication::processEvents();

    ASSERT_TRUE(reports().empty()) << qPrintable(reports().front().message);
    EXPECT_TRUE(isVisible(target));
    EXPECT_EQ(QGuiApplication::focusWindow(), window(target)->windowHandle()) << "target is not in front";
    EXPECT_EQ(isVisible(pageName), !page.hidesItself);
    EXPECT_EQ(foodTableReads() - readsBefore, targetLoads ? 1 : 0);
    if (pageVisibleWhenTargetCreated) {
        EXPECT_EQ(*pageVisibleWhenTargetCreated, !page.hidesItself);
    }
    EXPECT_FALSE(ended());
}

INSTANTIATE_TEST_SUITE_P(EveryPage, NavigationTest, ::testing::ValuesIn(everyPageButton()),
                         [](const ::testing::TestParamInfo<ButtonCase> &info) {
                             return std::string(info.param.page->window) + "_" + info.param.button->control;
                         });

namespace {

struct MenuCase {
    const char *control;
    const char *target;
    bool menuStaysVisible;
};

class MenuNavigationTest : public ScreenFixture, public ::testing::WithParamInterface<MenuCase>
{
};

}  // namespace

TEST_P(MenuNavigationTest, CategoryButtonLoadsAndShowsFirstPage)
{
    writeFoodTable({QStringLiteral("鶏の唐揚げ")});
    program().start();
    const QString target = QString::fromUtf8(GetParam().target);
    std::optional<bool> menuVisibleWhenPageCreated;
    QObject::connect(&windows(), &WindowRegistry::windowCreated, &windows(), [&](const QString &created) {
        if (created == target)
            menuVisibleWhenPageCreated = isVisible(QStringLiteral("Form2"));
    });
    click(QStringLiteral("Form2"), QString::fromUtf8(GetParam().control));
    QCoreApplication::processEvents();

    EXPECT_EQ(menuVisibleWhenPageCreated, std::optional<bool>(GetParam().menuStaysVisible)) << "the menu hides first";
    EXPECT_TRUE(isVisible(target));
    EXPECT_TRUE(isVisible(QStringLiteral("Form4")));
    EXPECT_EQ(QGuiApplication::focusWindow(), window(target)->windowHandle()) << "the page comes up over Form4";
    EXPECT_EQ(isVisible(QStringLiteral("Form2")), GetParam().menuStaysVisible);
    EXPECT_EQ(foodTableReads(), 1);

    // Back to the menu and into the same category: the page exists, nothing is read.
    windows().show(QStringLiteral("Form2"));
    click(QStringLiteral("Form2"), QString::fromUtf8(GetParam().control));
    EXPECT_EQ(foodTableReads(), 1);
    EXPECT_TRUE(isVisible(target));
}

INSTANTIATE_TEST_SUITE_P(EveryCategory, MenuNavigationTest,
                         ::testing::Values(MenuCase{"Command1", "Form3", true}, MenuCase{"Command2", "Form8", false},
                                           MenuCase{"Command3", "Form12", false}, MenuCase{"Command4", "Form16", false},
                                           MenuCase{"Command5", "Form17", false}, MenuCase{"Command6", "Form20", false},
                                           MenuCase{"Command8", "Form22", false}),
                         [](const ::testing::TestParamInfo<MenuCase> &info) {
                             return std::string(info.param.control);
                         });

TEST_F(ScreenFixture, ClosedPageIsCreatedAfreshAndReadsTheTableAgain)
{
    writeFoodTable({QStringLiteral("鶏の唐揚げ")});
    program().start();
    click(QStringLiteral("Form2"), QStringLiteral("Command1"));
    click(QStringLiteral("Form3"), QStringLiteral("Command2"));
    EXPECT_EQ(foodTableReads(), 2);

    closeWithCloseBox(QStringLiteral("Form3"));
    EXPECT_FALSE(windows().exists(QStringLiteral("Form3")));
    click(QStringLiteral("Form5"), QStringLiteral("Command3"));
    EXPECT_EQ(foodTableReads(), 3);
    EXPECT_TRUE(isVisible(QStringLiteral("Form3")));

    // Form6 has no Load handler: reaching it reads nothing.
    click(QStringLiteral("Form5"), QStringLiteral("Command2"));
    EXPECT_EQ(foodTableReads(), 3);
}

TEST_F(ScreenFixture, SeafoodWalkKeepsOnePageVisible)
{
    writeFoodTable({QStringLiteral("さんまの塩焼き")});
    program().start();
    click(QStringLiteral("Form2"), QStringLiteral("Command2"));
    click(QStringLiteral("Form8"), QStringLiteral("Command2"));
    click(QStringLiteral("Form9"), QStringLiteral("Command5"));
    EXPECT_TRUE(isVisible(QStringLiteral("Form8")));
    EXPECT_FALSE(isVisible(QStringLiteral("Form9")));
    EXPECT_TRUE(windows().exists(QStringLiteral("Form9")));
    EXPECT_EQ(foodTableReads(), 1);
}

// A window whose contents need more room than its first size is centred
// at the size it shows at, not pushed past the screen's right edge.
TEST_F(ScreenFixture, WindowThatGrowsToItsContentsIsCentredAtItsShownSize)
{
    const QString name = QStringLiteral("WideContents");
    windows().define(name, [name] {
        auto *window = new Window(name, QSize(3000, 1500), Qt::white);
        auto *layout = new QHBoxLayout(window);
        auto *wide = new QWidget(window);
        wide->setMinimumSize(500, 100);
        layout->addWidget(wide);
        return window;
    });
    windows().show(name);
    QWidget *window = windows().find(name);
    ASSERT_NE(window, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GT(window->width(), 200) << "the window did not grow to its contents";
    ASSERT_LE(window->width(), screen.width());
    EXPECT_NEAR(window->geometry().center().x(), screen.center().x(), 2);
    EXPECT_LE(window->geometry().right(), screen.right());
}
