#include "screens/catalogue/PageCatalogue.h"
#include "screens/catalogue/CategoryCatalogue.h"
#include "screens/catalogue/DishCatalogue.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QStringList windows()
{
    QStringList names;
    for (const PageEntry &page : pageCatalogue())
        names << text(page.window);
    return names;
}

QStringList windowsOf(Category category)
{
    QStringList names;
    for (const PageEntry *page : pagesOf(category))
        names << text(page->window);
    return names;
}

const PageButton *button(const PageEntry &page, PageButtonRole role)
{
    for (const PageButton &b : page.buttonRow()) {
        if (b.role == role)
            return &b;
    }
    return nullptr;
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
    for (const PageEntry &page : pageCatalogue())
        EXPECT_EQ(findPage(text(page.window)), &page);
    for (const char *other : {"Form2", "Form4", "Form1", "Form23", "form3", "Form3 ", ""})
        EXPECT_EQ(findPage(text(other)), nullptr) << other;
}

// Each category's pages, first to last, are the chain its "次へ" and "戻る"
// walk; the menu opens the first.
TEST(PageCatalogue, EachCategoryHasItsChainOfPages)
{
    const struct {
        Category category;
        QStringList pages;
    } cases[] = {
        {Category::Meat, {u"Form3"_s, u"Form5"_s, u"Form6"_s, u"Form7"_s}},
        {Category::Seafood, {u"Form8"_s, u"Form9"_s, u"Form10"_s, u"Form11"_s}},
        {Category::VegetablesAndPotatoes, {u"Form12"_s, u"Form13"_s, u"Form14"_s, u"Form15"_s}},
        {Category::FishPasteAndRoe, {u"Form16"_s}},
        {Category::Staples, {u"Form17"_s, u"Form18"_s, u"Form19"_s}},
        {Category::AlcoholicDrinks, {u"Form20"_s, u"Form21"_s}},
        {Category::LowSugar, {u"Form22"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(windowsOf(c.category), c.pages) << categoryCaption(c.category).toStdString();
}

TEST(PageCatalogue, NextAndBackWalkEachCategory)
{
    for (const CategoryEntry &category : categoryCatalogue()) {
        const std::vector<const PageEntry *> chain = pagesOf(category.category);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const PageEntry &page = *chain[i];
            SCOPED_TRACE(page.window);
            const PageButton *next = button(page, PageButtonRole::Next);
            const PageButton *back = button(page, PageButtonRole::Back);
            if (i + 1 < chain.size()) {
                ASSERT_NE(next, nullptr);
                EXPECT_STREQ(next->target, chain[i + 1]->window);
            } else {
                EXPECT_EQ(next, nullptr);
            }
            if (i > 0) {
                ASSERT_NE(back, nullptr);
                EXPECT_STREQ(back->target, chain[i - 1]->window);
            } else {
                EXPECT_EQ(back, nullptr);
            }
            ASSERT_NE(button(page, PageButtonRole::Menu), nullptr);
            ASSERT_NE(button(page, PageButtonRole::Verdict), nullptr);
            EXPECT_STREQ(button(page, PageButtonRole::Menu)->target, "Form2");
            EXPECT_STREQ(button(page, PageButtonRole::Verdict)->target, "Form4");
        }
    }
}

// A heading is its category's caption and the page's full-width number in
// the category, the number left out where the category has one page; the
// title bar repeats it but on three pages, which bear their window name.
TEST(PageCatalogue, HeadingsAndTitleBars)
{
    const struct {
        const char *window;
        QString heading;
        QString titleBar;
    } cases[] = {
        {"Form3", u"肉料理１"_s, u"肉料理１"_s},
        {"Form7", u"肉料理４"_s, u"肉料理４"_s},
        {"Form10", u"魚介料理３"_s, u"Form10"_s},
        {"Form13", u"野菜いも料理２"_s, u"Form13"_s},
        {"Form15", u"野菜いも料理４"_s, u"Form15"_s},
        {"Form16", u"魚介類練り製品\u30FB魚卵"_s, u"魚介類練り製品\u30FB魚卵"_s},
        {"Form19", u"ごはん\u30FBパン類の主食３"_s, u"ごはん\u30FBパン類の主食３"_s},
        {"Form21", u"アルコール飲料２"_s, u"アルコール飲料２"_s},
        {"Form22", u"低糖質食品\u30FBパン\u30FB菓子類"_s, u"低糖質食品\u30FBパン\u30FB菓子類"_s},
    };
    for (const auto &c : cases) {
        const PageEntry *page = findPage(text(c.window));
        ASSERT_NE(page, nullptr) << c.window;
        EXPECT_EQ(page->heading(), c.heading) << c.window;
        EXPECT_EQ(page->titleBar(), c.titleBar) << c.window;
    }

    QSet<QString> headings;
    int bareTitles = 0;
    for (const PageEntry &page : pageCatalogue()) {
        EXPECT_FALSE(headings.contains(page.heading())) << page.window;
        headings.insert(page.heading());
        EXPECT_TRUE(page.heading().startsWith(categoryCaption(page.category))) << page.window;
        bareTitles += page.titleBar() != page.heading();
    }
    EXPECT_EQ(bareTitles, 3);
}

// The captions are the menu's buttons and the pages' headings: the dot is
// the katakana middle dot, and there are no blanks.
TEST(PageCatalogue, CategoryCaptionsUseTheKatakanaDot)
{
    ASSERT_EQ(categoryCatalogue().size(), 7u);
    QSet<QString> captions;
    for (const CategoryEntry &category : categoryCatalogue()) {
        const QString caption = text(category.caption);
        EXPECT_EQ(categoryCaption(category.category), caption);
        EXPECT_FALSE(captions.contains(caption)) << category.caption;
        captions.insert(caption);
        for (QChar c : caption) {
            EXPECT_FALSE(c == u'\u00B7' || c == u'\uFF65' || c == u'\u2022' || c.isSpace()) << category.caption;
        }
        EXPECT_FALSE(pagesOf(category.category).empty()) << category.caption;
    }
    EXPECT_TRUE(captions.contains(u"魚介類練り製品\u30FB魚卵"_s));
    EXPECT_TRUE(captions.contains(u"ごはん\u30FBパン類の主食"_s));
    EXPECT_TRUE(captions.contains(u"低糖質食品\u30FBパン\u30FB菓子類"_s));
}

TEST(PageCatalogue, ThreePagesOpenWhereTheSystemPlacesThem)
{
    const QStringList systemPlaced{u"Form10"_s, u"Form15"_s, u"Form16"_s};
    for (const PageEntry &page : pageCatalogue()) {
        const Placement expected = systemPlaced.contains(text(page.window)) ? Placement::System : Placement::Centre;
        EXPECT_EQ(page.placement, expected) << page.window;
    }
}

TEST(PageCatalogue, HeadingSitsInTheTopLeftCorner)
{
    for (const PageEntry &page : pageCatalogue()) {
        SCOPED_TRACE(page.window);
        const bool firstMeatPage = std::string(page.window) == "Form3";
        EXPECT_EQ(page.headingBox.topLeft(), firstMeatPage ? QPoint(360, 120) : QPoint(0, 0));
        EXPECT_LE(page.headingBox.x() + page.headingBox.width(), page.clientSize.width());
        EXPECT_GT(page.headingBox.height(), 0);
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
    for (const auto &c : cases) {
        EXPECT_EQ(buttonCaption(c.role), c.caption);
        EXPECT_EQ(buttonSize(c.role), QSize(c.width, 495));
    }
}

TEST(PageCatalogue, ButtonsRunLeftToRightInsideThePage)
{
    for (const PageEntry &page : pageCatalogue()) {
        SCOPED_TRACE(page.window);
        ASSERT_GE(page.buttonRow().size(), 2u);
        ASSERT_LE(page.buttonRow().size(), 4u);
        EXPECT_GT(page.buttonTop, page.headingBox.y() + page.headingBox.height());
        EXPECT_LE(page.buttonTop + 495, page.clientSize.height());
        int rightOfPrevious = 0;
        int previousRole = -1;
        for (const PageButton &b : page.buttonRow()) {
            EXPECT_GT(int(b.role), previousRole) << b.control;
            EXPECT_GE(b.left, rightOfPrevious) << b.control;
            rightOfPrevious = b.left + buttonSize(b.role).width();
            previousRole = int(b.role);
        }
        EXPECT_LE(rightOfPrevious, page.clientSize.width());
    }
}

TEST(PageCatalogue, ButtonsBearTheirUsualControlNames)
{
    for (const PageEntry &page : pageCatalogue()) {
        for (const PageButton &b : page.buttonRow()) {
            const char *expected = "Command5";
            switch (b.role) {
            case PageButtonRole::Menu:
                expected = "Command1";
                break;
            case PageButtonRole::Next:
                expected = "Command2";
                break;
            case PageButtonRole::Verdict:
                expected = "Command4";
                break;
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

TEST(PageCatalogue, OnlyTheMeatPagesStayOnScreen)
{
    for (const PageEntry &page : pageCatalogue())
        EXPECT_EQ(page.hidesItself, page.category != Category::Meat) << page.window;
}

// The first page of each category, and the second meat page.
TEST(PageCatalogue, EightPagesLoadTheFoodTable)
{
    QStringList loading{u"Form5"_s};
    for (const CategoryEntry &category : categoryCatalogue())
        loading << text(pagesOf(category.category).front()->window);
    EXPECT_EQ(loading.size(), 8);
    for (const PageEntry &page : pageCatalogue())
        EXPECT_EQ(page.hasLoadHandler, loading.contains(text(page.window))) << page.window;
}

TEST(PageCatalogue, TabOrderNamesEveryPhotographAndButtonOnce)
{
    for (const PageEntry &page : pageCatalogue()) {
        SCOPED_TRACE(page.window);
        QStringList controls;
        for (const DishEntry *dish : dishesOnPage(text(page.window)))
            controls << text(dish->pictureBox);
        for (const PageButton &b : page.buttonRow())
            controls << text(b.control);
        QStringList order = page.tabChain();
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
        const char *window;
        QStringList order;
    } cases[] = {
        {"Form5",
         {u"Picture4"_s, u"Picture1"_s, u"Picture2"_s, u"Picture3"_s, u"Picture5"_s, u"Picture6"_s, u"Picture8"_s,
          u"Picture9"_s, u"Picture10"_s, u"Picture11"_s, u"Command3"_s, u"Command2"_s, u"Command1"_s, u"Command4"_s}},
        {"Form8", tens + QStringList{u"Command1"_s, u"Command4"_s, u"Command2"_s}},
        {"Form12", tens + QStringList{u"Command1"_s, u"Command4"_s, u"Command2"_s}},
        {"Form13", tens + QStringList{u"Command2"_s, u"Command1"_s, u"Command5"_s, u"Command4"_s}},
        {"Form18",
         QStringList{u"Picture1"_s, u"Command1"_s, u"Command2"_s, u"Command5"_s, u"Command4"_s} + tens.mid(2) +
             QStringList{u"Picture2"_s}},
        {"Form20", fives + QStringList{u"Command1"_s, u"Command4"_s, u"Command2"_s}},
        {"Form21", sixes + QStringList{u"Command1"_s, u"Command4"_s, u"Command5"_s}},
    };
    QSet<QString> exceptions;
    for (const auto &c : cases) {
        const PageEntry *page = findPage(text(c.window));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->tabChain(), c.order) << c.window;
        exceptions.insert(text(c.window));
    }
    for (const PageEntry &page : pageCatalogue()) {
        if (exceptions.contains(text(page.window)))
            continue;
        std::vector<int> numbers;
        for (const DishEntry *dish : dishesOnPage(text(page.window)))
            numbers.push_back(text(dish->pictureBox).mid(7).toInt());
        std::sort(numbers.begin(), numbers.end());
        QStringList expected;
        for (int n : numbers)
            expected << u"Picture"_s + QString::number(n);
        for (const PageButton &b : page.buttonRow())
            expected << text(b.control);
        EXPECT_EQ(page.tabChain(), expected) << page.window;
    }
}

TEST(PageCatalogue, FivePagesCarryABackgroundPicture)
{
    const struct {
        const char *window;
        const char *background;
    } cases[] = {
        {"Form3", ":/photos/form3-picture2.jpg"},   {"Form5", ":/backgrounds/form5.jpg"},
        {"Form8", ":/photos/form8-picture10.jpg"},  {"Form18", ":/photos/form18-picture9.jpg"},
        {"Form20", ":/photos/form20-picture4.jpg"},
    };
    int withBackground = 0;
    for (const PageEntry &page : pageCatalogue())
        withBackground += page.background != nullptr;
    EXPECT_EQ(withBackground, 5);
    for (const auto &c : cases) {
        const PageEntry *page = findPage(text(c.window));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->background, nullptr) << c.window;
        EXPECT_STREQ(page->background, c.background);
    }
}

// Four pages reuse one of their own photographs as background.
TEST(PageCatalogue, ReusedBackgroundsAreOwnPhotographs)
{
    for (const PageEntry &page : pageCatalogue()) {
        if (page.background == nullptr || !text(page.background).startsWith(u":/photos/"))
            continue;
        const auto dishes = dishesOnPage(text(page.window));
        const bool own = std::any_of(dishes.begin(), dishes.end(),
                                     [&](const DishEntry *dish) { return dish->photoPath() == text(page.background); });
        EXPECT_TRUE(own) << page.window;
    }
}

// Rows hold their buttons and tab orders in place; the count follows from
// what is written.
TEST(ShortList, CountsWhatIsWritten)
{
    constexpr ShortList<int, 4> none;
    constexpr ShortList<int, 4> two{7, 9};
    static_assert(none.empty() && none.size() == 0);
    static_assert(two.size() == 2 && two.items()[0] == 7 && two.items()[1] == 9);
    EXPECT_EQ(std::vector<int>(two.begin(), two.end()), (std::vector<int>{7, 9}));
}

}  // namespace
