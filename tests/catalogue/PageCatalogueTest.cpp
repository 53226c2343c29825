#include "DishCatalogue.h"
#include "PageCatalogue.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QStringList windows()
{
    QStringList names;
    for (const PageEntry& page : pageCatalogue())
        names << text(page.window);
    return names;
}

const PageButton* button(const PageEntry& page, PageButtonRole role)
{
    for (const PageButton& b : page.buttonRow()) {
        if (b.role == role)
            return &b;
    }
    return nullptr;
}

QStringList tabOrder(const PageEntry& page)
{
    QStringList names;
    for (const char* name : page.tabChain())
        names << text(name);
    return names;
}

struct Category {
    const char* caption;
    QStringList pages;
};

const std::vector<Category>& categories()
{
    static const std::vector<Category> all = {
        {"肉料理", {u"Form3"_s, u"Form5"_s, u"Form6"_s, u"Form7"_s}},
        {"魚介料理", {u"Form8"_s, u"Form9"_s, u"Form10"_s, u"Form11"_s}},
        {"野菜いも料理", {u"Form12"_s, u"Form13"_s, u"Form14"_s, u"Form15"_s}},
        {"魚介類練り製品・魚卵", {u"Form16"_s}},
        {"ごはん・パン類の主食", {u"Form17"_s, u"Form18"_s, u"Form19"_s}},
        {"アルコール飲料", {u"Form20"_s, u"Form21"_s}},
        {"低糖質食品・パン・菓子類", {u"Form22"_s}},
    };
    return all;
}

TEST(PageCatalogue, ListsTheNineteenPagesInOrder)
{
    QStringList expected{u"Form3"_s};
    for (int n = 5; n <= 22; ++n)
        expected << u"Form"_s + QString::number(n);
    EXPECT_EQ(windows(), expected);
}

TEST(PageCatalogue, FindsPagesByExactWindowName)
{
    for (const PageEntry& page : pageCatalogue())
        EXPECT_EQ(findPage(text(page.window)), &page);
    for (const char* other : {"Form2", "Form4", "Form1", "Form23", "form3", "Form3 ", ""})
        EXPECT_EQ(findPage(text(other)), nullptr) << other;
}

TEST(PageCatalogue, HeadingsAreTheCategoryAndItsPageNumber)
{
    const QString fullWidthDigits = u"１２３４"_s;
    for (const Category& category : categories()) {
        for (qsizetype i = 0; i < category.pages.size(); ++i) {
            const PageEntry* page = findPage(category.pages[i]);
            ASSERT_NE(page, nullptr);
            SCOPED_TRACE(page->window);
            EXPECT_STREQ(page->category, category.caption);
            QString heading = text(category.caption);
            if (category.pages.size() > 1)
                heading += fullWidthDigits[i];
            EXPECT_EQ(text(page->heading), heading);
        }
    }
}

TEST(PageCatalogue, TitleBarRepeatsTheHeadingButOnThreePages)
{
    const QStringList bareTitles{u"Form10"_s, u"Form13"_s, u"Form15"_s};
    for (const PageEntry& page : pageCatalogue()) {
        const bool bare = bareTitles.contains(text(page.window));
        EXPECT_STREQ(page.titleBar, bare ? page.window : page.heading);
    }
}

TEST(PageCatalogue, ThreePagesOpenWhereTheSystemPlacesThem)
{
    const QStringList systemPlaced{u"Form10"_s, u"Form15"_s, u"Form16"_s};
    for (const PageEntry& page : pageCatalogue()) {
        const Placement expected =
            systemPlaced.contains(text(page.window)) ? Placement::System : Placement::Centre;
        EXPECT_EQ(page.placement, expected) << page.window;
    }
}

TEST(PageCatalogue, HeadingSitsInTheTopLeftCorner)
{
    for (const PageEntry& page : pageCatalogue()) {
        SCOPED_TRACE(page.window);
        const bool firstMeatPage = std::string(page.window) == "Form3";
        EXPECT_EQ(page.headingRect.left, firstMeatPage ? 360 : 0);
        EXPECT_EQ(page.headingRect.top, firstMeatPage ? 120 : 0);
        EXPECT_LE(page.headingRect.left + page.headingRect.width, page.clientWidth);
        EXPECT_GT(page.headingRect.height, 0);
    }
}

TEST(PageCatalogue, ButtonCaptionsAndSizes)
{
    const struct {
        PageButtonRole role;
        QString caption;
        int width;
    } cases[] = {
        {PageButtonRole::Menu, u"メニュー画面"_s, 2175},
        {PageButtonRole::Next, u"次へ"_s, 1575},
        {PageButtonRole::Back, u"戻る"_s, 1575},
        {PageButtonRole::Verdict, u"判\u3000\u3000定"_s, 1455},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(buttonCaption(c.role), c.caption);
        EXPECT_EQ(buttonSize(c.role).width, c.width);
        EXPECT_EQ(buttonSize(c.role).height, 495);
    }
}

TEST(PageCatalogue, ButtonsRunLeftToRightInsideThePage)
{
    for (const PageEntry& page : pageCatalogue()) {
        SCOPED_TRACE(page.window);
        ASSERT_GE(page.buttonCount, 2);
        ASSERT_LE(page.buttonCount, 4);
        EXPECT_GT(page.buttonTop, page.headingRect.top + page.headingRect.height);
        EXPECT_LE(page.buttonTop + 495, page.clientHeight);
        int rightOfPrevious = 0;
        int previousRole = -1;
        for (const PageButton& b : page.buttonRow()) {
            EXPECT_GT(int(b.role), previousRole) << b.control;
            EXPECT_GE(b.left, rightOfPrevious) << b.control;
            rightOfPrevious = b.left + buttonSize(b.role).width;
            previousRole = int(b.role);
        }
        EXPECT_LE(rightOfPrevious, page.clientWidth);
        EXPECT_NE(button(page, PageButtonRole::Menu), nullptr);
        EXPECT_NE(button(page, PageButtonRole::Verdict), nullptr);
    }
}

TEST(PageCatalogue, ButtonsBearTheirUsualControlNames)
{
    for (const PageEntry& page : pageCatalogue()) {
        for (const PageButton& b : page.buttonRow()) {
            const char* expected = "Command5";
            switch (b.role) {
            case PageButtonRole::Menu: expected = "Command1"; break;
            case PageButtonRole::Next: expected = "Command2"; break;
            case PageButtonRole::Verdict: expected = "Command4"; break;
            case PageButtonRole::Back:
                if (std::string(page.window) == "Form5")
                    expected = "Command3";
                else if (std::string(page.window) == "Form7")
                    expected = "Command2";
                break;
            }
            EXPECT_STREQ(b.control, expected) << page.window;
        }
    }
}

TEST(PageCatalogue, NextAndBackWalkEachCategory)
{
    for (const Category& category : categories()) {
        const QStringList& chain = category.pages;
        for (qsizetype i = 0; i < chain.size(); ++i) {
            const PageEntry* page = findPage(chain[i]);
            ASSERT_NE(page, nullptr);
            SCOPED_TRACE(page->window);
            const PageButton* next = button(*page, PageButtonRole::Next);
            const PageButton* back = button(*page, PageButtonRole::Back);
            if (i + 1 < chain.size()) {
                ASSERT_NE(next, nullptr);
                EXPECT_EQ(text(next->target), chain[i + 1]);
            } else {
                EXPECT_EQ(next, nullptr);
            }
            if (i > 0) {
                ASSERT_NE(back, nullptr);
                EXPECT_EQ(text(back->target), chain[i - 1]);
            } else {
                EXPECT_EQ(back, nullptr);
            }
            EXPECT_STREQ(button(*page, PageButtonRole::Menu)->target, "Form2");
            EXPECT_STREQ(button(*page, PageButtonRole::Verdict)->target, "Form4");
        }
    }
}

TEST(PageCatalogue, OnlyTheMeatPagesStayOnScreen)
{
    const QStringList meat{u"Form3"_s, u"Form5"_s, u"Form6"_s, u"Form7"_s};
    for (const PageEntry& page : pageCatalogue())
        EXPECT_EQ(page.hidesItself, !meat.contains(text(page.window))) << page.window;
}

TEST(PageCatalogue, EightPagesLoadTheFoodTable)
{
    const QStringList loading{u"Form3"_s, u"Form5"_s, u"Form8"_s, u"Form12"_s,
                              u"Form16"_s, u"Form17"_s, u"Form20"_s, u"Form22"_s};
    for (const PageEntry& page : pageCatalogue())
        EXPECT_EQ(page.hasLoadHandler, loading.contains(text(page.window))) << page.window;
}

TEST(PageCatalogue, TabOrderNamesEveryPhotographAndButtonOnce)
{
    for (const PageEntry& page : pageCatalogue()) {
        SCOPED_TRACE(page.window);
        QStringList controls;
        for (const DishEntry* dish : dishesOnPage(text(page.window)))
            controls << text(dish->pictureBox);
        for (const PageButton& b : page.buttonRow())
            controls << text(b.control);
        QStringList order = tabOrder(page);
        ASSERT_LE(page.tabCount, int(page.tabOrder.size()));
        controls.sort();
        order.sort();
        EXPECT_EQ(order, controls);
    }
}

// Photographs by number, then buttons left to right, on all but these pages.
TEST(PageCatalogue, TabOrderExceptions)
{
    const QStringList tens{u"Picture1"_s, u"Picture2"_s, u"Picture3"_s, u"Picture4"_s, u"Picture5"_s,
                           u"Picture6"_s, u"Picture7"_s, u"Picture8"_s, u"Picture9"_s, u"Picture10"_s};
    const QStringList fives = tens.mid(0, 5);
    const QStringList sixes = tens.mid(0, 6);
    const struct {
        const char* window;
        QStringList order;
    } cases[] = {
        {"Form5", {u"Picture4"_s, u"Picture1"_s, u"Picture2"_s, u"Picture3"_s, u"Picture5"_s, u"Picture6"_s,
                   u"Picture8"_s, u"Picture9"_s, u"Picture10"_s, u"Picture11"_s,
                   u"Command3"_s, u"Command2"_s, u"Command1"_s, u"Command4"_s}},
        {"Form8", tens + QStringList{u"Command1"_s, u"Command4"_s, u"Command2"_s}},
        {"Form12", tens + QStringList{u"Command1"_s, u"Command4"_s, u"Command2"_s}},
        {"Form13", tens + QStringList{u"Command2"_s, u"Command1"_s, u"Command5"_s, u"Command4"_s}},
        {"Form18", QStringList{u"Picture1"_s, u"Command1"_s, u"Command2"_s, u"Command5"_s, u"Command4"_s}
                       + tens.mid(2) + QStringList{u"Picture2"_s}},
        {"Form20", fives + QStringList{u"Command1"_s, u"Command4"_s, u"Command2"_s}},
        {"Form21", sixes + QStringList{u"Command1"_s, u"Command4"_s, u"Command5"_s}},
    };
    QSet<QString> exceptions;
    for (const auto& c : cases) {
        const PageEntry* page = findPage(text(c.window));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(tabOrder(*page), c.order) << c.window;
        exceptions.insert(text(c.window));
    }
    for (const PageEntry& page : pageCatalogue()) {
        if (exceptions.contains(text(page.window)))
            continue;
        std::vector<int> numbers;
        for (const DishEntry* dish : dishesOnPage(text(page.window)))
            numbers.push_back(text(dish->pictureBox).mid(7).toInt());
        std::sort(numbers.begin(), numbers.end());
        QStringList expected;
        for (int n : numbers)
            expected << u"Picture"_s + QString::number(n);
        for (const PageButton& b : page.buttonRow())
            expected << text(b.control);
        EXPECT_EQ(tabOrder(page), expected) << page.window;
    }
}

TEST(PageCatalogue, FivePagesCarryABackgroundPicture)
{
    const struct {
        const char* window;
        const char* background;
    } cases[] = {
        {"Form3", ":/photos/form3-picture2.jpg"},
        {"Form5", ":/backgrounds/form5.jpg"},
        {"Form8", ":/photos/form8-picture10.jpg"},
        {"Form18", ":/photos/form18-picture9.jpg"},
        {"Form20", ":/photos/form20-picture4.jpg"},
    };
    int withBackground = 0;
    for (const PageEntry& page : pageCatalogue())
        withBackground += page.background != nullptr;
    EXPECT_EQ(withBackground, 5);
    for (const auto& c : cases) {
        const PageEntry* page = findPage(text(c.window));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->background, nullptr) << c.window;
        EXPECT_STREQ(page->background, c.background);
    }
}

// Four pages reuse one of their own photographs as background.
TEST(PageCatalogue, ReusedBackgroundsAreOwnPhotographs)
{
    for (const PageEntry& page : pageCatalogue()) {
        if (page.background == nullptr || !text(page.background).startsWith(u":/photos/"))
            continue;
        const auto dishes = dishesOnPage(text(page.window));
        const bool own = std::any_of(dishes.begin(), dishes.end(), [&](const DishEntry* dish) {
            return std::string(dish->photo) == page.background;
        });
        EXPECT_TRUE(own) << page.window;
    }
}

} // namespace
