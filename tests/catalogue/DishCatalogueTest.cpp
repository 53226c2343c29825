#include "screens/catalogue/DishCatalogue.h"
#include "screens/catalogue/CategoryCatalogue.h"
#include "screens/catalogue/PageCatalogue.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

int boxNumber(const char *pictureBox)
{
    return text(pictureBox).mid(int(std::char_traits<char>::length("Picture"))).toInt();
}

std::string where(const DishEntry &dish)
{
    return std::string(dish.page) + ' ' + dish.pictureBox;
}

const DishEntry *findDish(const char *page, const char *pictureBox)
{
    for (const DishEntry *dish : dishesOnPage(text(page))) {
        if (std::string(dish->pictureBox) == pictureBox)
            return dish;
    }
    return nullptr;
}

TEST(DishCatalogue, HoldsEveryDishOfEachCategory)
{
    const struct {
        Category category;
        std::size_t dishes;
    } cases[] = {
        {Category::Meat, 39},           {Category::Seafood, 40}, {Category::VegetablesAndPotatoes, 39},
        {Category::FishPasteAndRoe, 6}, {Category::Staples, 30}, {Category::AlcoholicDrinks, 11},
        {Category::LowSugar, 6},
    };
    std::size_t total = 0;
    for (const auto &c : cases) {
        std::size_t counted = 0;
        for (const PageEntry *page : pagesOf(c.category))
            counted += dishesOnPage(text(page->window)).size();
        EXPECT_EQ(counted, c.dishes) << categoryCaption(c.category).toStdString();
        total += counted;
    }
    EXPECT_EQ(total, 171u);
    EXPECT_EQ(dishCatalogue().size(), 171u);
}

TEST(DishCatalogue, ListsThePagesInOrderAndEachPageInOneRun)
{
    std::size_t next = 0;
    const auto all = dishCatalogue();
    for (const PageEntry &page : pageCatalogue()) {
        SCOPED_TRACE(page.window);
        const auto onPage = dishesOnPage(text(page.window));
        EXPECT_GE(onPage.size(), 5u);
        EXPECT_LE(onPage.size(), 10u);
        for (const DishEntry *dish : onPage) {
            ASSERT_LT(next, all.size());
            EXPECT_EQ(dish, &all[next]);
            ++next;
        }
    }
    EXPECT_EQ(next, all.size());
}

// The Label2 index of a caption is its row's place on the page, so the rows
// read as the page does: row by row from the top, each left to right. A row
// ends where the next photograph stands no further right; every photograph of
// a later row stands lower than all of the row above. Sorting a page by box
// number would break this on Form5, Form7, Form18 and Form22.
TEST(DishCatalogue, ListsEachPageRowByRowLeftToRight)
{
    for (const PageEntry &page : pageCatalogue()) {
        SCOPED_TRACE(page.window);
        std::vector<std::vector<const DishEntry *>> rows;
        for (const DishEntry *dish : dishesOnPage(text(page.window))) {
            if (rows.empty() || dish->box.left() <= rows.back().back()->box.left())
                rows.emplace_back();
            rows.back().push_back(dish);
        }
        const std::size_t expectedRows = std::string(page.window) == "Form20" ? 1 : 2;
        EXPECT_EQ(rows.size(), expectedRows);
        for (std::size_t r = 1; r < rows.size(); ++r) {
            for (const DishEntry *upper : rows[r - 1]) {
                for (const DishEntry *lower : rows[r])
                    EXPECT_GT(lower->box.top(), upper->box.top()) << where(*lower) << " under " << where(*upper);
            }
        }
    }
}

TEST(DishCatalogue, FindsNothingOnOtherWindows)
{
    for (const char *window : {"Form2", "Form4", "form3", "Form23", ""})
        EXPECT_TRUE(dishesOnPage(text(window)).empty()) << window;
}

TEST(DishCatalogue, PictureBoxesAreUniqueWithinAPage)
{
    for (const PageEntry &page : pageCatalogue()) {
        QSet<QString> seen;
        for (const DishEntry *dish : dishesOnPage(text(page.window))) {
            EXPECT_TRUE(text(dish->pictureBox).startsWith(u"Picture")) << dish->pictureBox;
            EXPECT_GE(boxNumber(dish->pictureBox), 1);
            EXPECT_FALSE(seen.contains(text(dish->pictureBox))) << page.window << ' ' << dish->pictureBox;
            seen.insert(text(dish->pictureBox));
        }
    }
}

TEST(DishCatalogue, PageFiveSkipsPictureSeven)
{
    QSet<int> numbers;
    for (const DishEntry *dish : dishesOnPage(u"Form5"))
        numbers.insert(boxNumber(dish->pictureBox));
    EXPECT_EQ(numbers, (QSet<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11}));
}

TEST(DishCatalogue, EveryDishNameIsOnOnePhotographOnly)
{
    QSet<QString> seen;
    for (const DishEntry &dish : dishCatalogue()) {
        EXPECT_FALSE(seen.contains(text(dish.dishName))) << dish.dishName;
        seen.insert(text(dish.dishName));
    }
}

// SelectDish matches by prefix, so one dish's name starting another's would
// make the shorter photograph count the longer dish's rows too.
TEST(DishCatalogue, NoDishNameBeginsAnother)
{
    const auto all = dishCatalogue();
    for (const DishEntry &shorter : all) {
        for (const DishEntry &longer : all) {
            if (&shorter == &longer)
                continue;
            EXPECT_FALSE(text(longer.dishName).startsWith(text(shorter.dishName)))
                << shorter.dishName << " begins " << longer.dishName;
        }
    }
}

// The same letter in another form: a full-width digit for an ASCII one, or
// katakana for hiragana.
bool sameLetterOtherForm(QChar a, QChar b)
{
    const int apart = std::abs(int(a.unicode()) - int(b.unicode()));
    const bool digits = a.isDigit() && b.isDigit() && apart == 0xFF10 - 0x30;
    const bool kana = apart == 0x60 && (a.script() == QChar::Script_Hiragana || b.script() == QChar::Script_Hiragana);
    return digits || kana;
}

// Five captions differ from their dish name, each in a known way: three
// photographs search with their caption cut short, so that a row spelled
// either way is found; two write letters in another form, so that only a row
// spelled like the dish name is found. Any other difference is a slip.
TEST(DishCatalogue, CaptionsDifferFromDishNamesOnlyWhereMeant)
{
    enum class Difference { CutShort, LetterForm };
    const struct {
        const char *page;
        const char *pictureBox;
        Difference difference;
    } cases[] = {
        {"Form12", "Picture7", Difference::LetterForm},  // ４ under 4
        {"Form13", "Picture3", Difference::CutShort},
        {"Form21", "Picture2", Difference::LetterForm},  // ブドウ under ぶどう
        {"Form22", "Picture2", Difference::CutShort},
        {"Form22", "Picture6", Difference::CutShort},
    };
    QSet<const DishEntry *> differing;
    for (const auto &c : cases) {
        const DishEntry *dish = findDish(c.page, c.pictureBox);
        ASSERT_NE(dish, nullptr) << c.page << ' ' << c.pictureBox;
        differing.insert(dish);
        const QString name = text(dish->dishName);
        const QString caption = dish->captionText();
        SCOPED_TRACE(where(*dish));
        if (c.difference == Difference::CutShort) {
            EXPECT_TRUE(caption.startsWith(name));
            EXPECT_GT(caption.size(), name.size());
        } else {
            ASSERT_EQ(caption.size(), name.size());
            EXPECT_NE(caption, name);
            for (qsizetype i = 0; i < name.size(); ++i) {
                EXPECT_TRUE(caption[i] == name[i] || sameLetterOtherForm(caption[i], name[i])) << "at " << i;
            }
        }
    }
    for (const DishEntry &dish : dishCatalogue()) {
        if (differing.contains(&dish))
            continue;
        EXPECT_EQ(dish.captionText(), text(dish.dishName)) << where(dish);
        // A caption equal to its dish name is not written a second time.
        EXPECT_EQ(dish.caption, nullptr) << where(dish);
    }
}

// The food table is searched by these exact code points; a look-alike
// character would silently find nothing.
TEST(DishCatalogue, SpellsLookAlikeCharactersExactly)
{
    const struct {
        const char *page;
        const char *pictureBox;
        QString dishName;
    } cases[] = {
        {"Form12", "Picture7", u"\uFF14色ナムル"_s},
        {"Form20", "Picture3", u"しょうちゅう\u30FB25度"_s},
        {"Form20", "Picture4", u"清酒\uFF08特級\uFF09"_s},
        {"Form20", "Picture5", u"ウィスキー\u30FB2級"_s},
        {"Form21", "Picture1", u"ぶどう酒\u30FB赤"_s},
        {"Form21", "Picture2", u"ブドウ酒\u30FB白"_s},
        {"Form7", "Picture5", u"牛肉もも55g"_s},
        {"Form22", "Picture2", u"ZERO\u30FBノンシュガーチョコレート"_s},
        {"Form22", "Picture5", u"絹ごし豆腐140g"_s},
    };
    for (const auto &c : cases) {
        const DishEntry *dish = findDish(c.page, c.pictureBox);
        ASSERT_NE(dish, nullptr) << c.page << ' ' << c.pictureBox;
        EXPECT_EQ(text(dish->dishName), c.dishName) << c.page << ' ' << c.pictureBox;
    }
}

TEST(DishCatalogue, UsesNoStrayWidthsOrDots)
{
    // Katakana middle dot only; ASCII digits and letters except the one
    // full-width digit of "４色ナムル".
    for (const DishEntry &dish : dishCatalogue()) {
        for (const QString &s : {text(dish.dishName), dish.captionText()}) {
            for (QChar c : s) {
                EXPECT_FALSE(c == u'\u00B7' || c == u'\uFF65' || c == u'\u2022') << dish.dishName;
                const bool fullWidthAlnum = c.unicode() >= 0xFF10 && c.unicode() <= 0xFF5A;
                EXPECT_TRUE(!fullWidthAlnum || c == u'\uFF14') << dish.dishName;
                EXPECT_FALSE(c.isSpace()) << dish.dishName;
            }
        }
    }
}

TEST(DishCatalogue, PhotographsAreTwoHundredPixelsWideButSevenOnTheFirstPage)
{
    int wide = 0;
    for (const DishEntry &dish : dishCatalogue()) {
        SCOPED_TRACE(where(dish));
        EXPECT_GE(dish.photoSize.height(), 69);
        EXPECT_LE(dish.photoSize.height(), 479);
        if (dish.photoSize.width() == 200)
            continue;
        ++wide;
        EXPECT_STREQ(dish.page, "Form3");
        EXPECT_GE(dish.photoSize.width(), 220);
        EXPECT_LE(dish.photoSize.width(), 276);
    }
    EXPECT_EQ(wide, 7);
}

TEST(DishCatalogue, BoxesLieInsideTheirPage)
{
    for (const DishEntry &dish : dishCatalogue()) {
        const PageEntry *page = findPage(text(dish.page));
        ASSERT_NE(page, nullptr);
        SCOPED_TRACE(where(dish));
        EXPECT_GT(dish.box.width(), 0);
        EXPECT_GT(dish.box.height(), 0);
        EXPECT_GT(dish.box.top(), page->headingBox.top());
        EXPECT_TRUE(QRect(QPoint(0, 0), page->clientSize).contains(dish.box));
    }
}

TEST(DishCatalogue, PhotoPathFollowsPageAndBox)
{
    const struct {
        const char *page;
        const char *pictureBox;
        QString path;
    } cases[] = {
        {"Form3", "Picture1", u":/photos/form3-picture1.jpg"_s},
        {"Form18", "Picture2", u":/photos/form18-picture2.jpg"_s},
        {"Form5", "Picture11", u":/photos/form5-picture11.jpg"_s},
    };
    for (const auto &c : cases) {
        const DishEntry *dish = findDish(c.page, c.pictureBox);
        ASSERT_NE(dish, nullptr) << c.page << ' ' << c.pictureBox;
        EXPECT_EQ(dish->photoPath(), c.path);
    }
}

}  // namespace
