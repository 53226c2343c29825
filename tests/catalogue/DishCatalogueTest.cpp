#include "DishCatalogue.h"
#include "PageCatalogue.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

int boxNumber(const char* pictureBox)
{
    return text(pictureBox).mid(int(std::char_traits<char>::length("Picture"))).toInt();
}

TEST(DishCatalogue, HoldsEveryDishOfEachCategory)
{
    const std::map<std::string, int> expected = {
        {"肉料理", 39},
        {"魚介料理", 40},
        {"野菜いも料理", 39},
        {"魚介類練り製品・魚卵", 6},
        {"ごはん・パン類の主食", 30},
        {"アルコール飲料", 11},
        {"低糖質食品・パン・菓子類", 6},
    };
    std::map<std::string, int> counted;
    for (const DishEntry& dish : dishCatalogue()) {
        const PageEntry* page = findPage(text(dish.page));
        ASSERT_NE(page, nullptr) << dish.page;
        ++counted[page->category];
    }
    EXPECT_EQ(dishCatalogue().size(), 171u);
    EXPECT_EQ(counted, expected);
}

TEST(DishCatalogue, ListsThePagesInOrderAndEachPageInOneRun)
{
    std::size_t next = 0;
    const auto all = dishCatalogue();
    for (const PageEntry& page : pageCatalogue()) {
        SCOPED_TRACE(page.window);
        const auto onPage = dishesOnPage(text(page.window));
        EXPECT_GE(onPage.size(), 5u);
        EXPECT_LE(onPage.size(), 10u);
        for (const DishEntry* dish : onPage) {
            ASSERT_LT(next, all.size());
            EXPECT_EQ(dish, &all[next]);
            ++next;
        }
    }
    EXPECT_EQ(next, all.size());
}

TEST(DishCatalogue, FindsNothingOnOtherWindows)
{
    for (const char* window : {"Form2", "Form4", "form3", "Form23", ""})
        EXPECT_TRUE(dishesOnPage(text(window)).empty()) << window;
}

TEST(DishCatalogue, PictureBoxesAreUniqueWithinAPage)
{
    for (const PageEntry& page : pageCatalogue()) {
        QSet<QString> seen;
        for (const DishEntry* dish : dishesOnPage(text(page.window))) {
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
    for (const DishEntry* dish : dishesOnPage(u"Form5"))
        numbers.insert(boxNumber(dish->pictureBox));
    EXPECT_EQ(numbers, (QSet<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11}));
}

TEST(DishCatalogue, EveryDishNameIsOnOnePhotographOnly)
{
    QSet<QString> seen;
    for (const DishEntry& dish : dishCatalogue()) {
        EXPECT_FALSE(seen.contains(text(dish.dishName))) << dish.dishName;
        seen.insert(text(dish.dishName));
    }
}

// SelectDish matches by prefix, so one dish's name starting another's would
// make the shorter photograph count the longer dish's rows too.
TEST(DishCatalogue, NoDishNameBeginsAnother)
{
    const auto all = dishCatalogue();
    for (const DishEntry& shorter : all) {
        for (const DishEntry& longer : all) {
            if (&shorter == &longer)
                continue;
            EXPECT_FALSE(text(longer.dishName).startsWith(text(shorter.dishName)))
                << shorter.dishName << " begins " << longer.dishName;
        }
    }
}

TEST(DishCatalogue, CaptionsEqualDishNamesExceptFive)
{
    const std::map<std::string, std::string> differing = {
        {"４色ナムル", "4色ナムル"},
        {"ゴーヤーチャンプル", "ゴーヤーチャンプルー"},
        {"ブドウ酒・白", "ぶどう酒・白"},
        {"ZERO・ノンシュガーチョコレート", "ZERO・ノンシュガーチョコレート1枚"},
        {"糖質オフ・スイートチョコレート", "糖質オフ・スイートチョコレート1枚"},
    };
    std::map<std::string, std::string> found;
    for (const DishEntry& dish : dishCatalogue()) {
        if (std::string(dish.dishName) != dish.caption)
            found[dish.dishName] = dish.caption;
    }
    EXPECT_EQ(found, differing);
}

// The food table is searched by these exact code points; a look-alike
// character would silently find nothing.
TEST(DishCatalogue, SpellsLookAlikeCharactersExactly)
{
    const struct {
        const char* page;
        const char* pictureBox;
        QString dishName;
    } cases[] = {
        {"Form12", "Picture7", u"\uFF14色ナムル"_s},
        {"Form20", "Picture3", u"しょうちゅう\u30FB25度"_s},
        {"Form20", "Picture4", u"清酒\uFF08特級\uFF09"_s},
        {"Form20", "Picture5", u"ウィスキー\u30FB2級"_s},
        {"Form21", "Picture2", u"ブドウ酒\u30FB白"_s},
        {"Form7", "Picture5", u"牛肉もも55g"_s},
        {"Form22", "Picture2", u"ZERO\u30FBノンシュガーチョコレート"_s},
        {"Form22", "Picture5", u"絹ごし豆腐140g"_s},
    };
    for (const auto& c : cases) {
        bool found = false;
        for (const DishEntry* dish : dishesOnPage(text(c.page))) {
            if (text(dish->pictureBox) == text(c.pictureBox)) {
                found = true;
                EXPECT_EQ(text(dish->dishName), c.dishName) << c.page << ' ' << c.pictureBox;
            }
        }
        EXPECT_TRUE(found) << c.page << ' ' << c.pictureBox;
    }
}

TEST(DishCatalogue, UsesNoStrayWidthsOrDots)
{
    // Katakana middle dot only; ASCII digits and letters except the one
    // full-width digit of "４色ナムル".
    for (const DishEntry& dish : dishCatalogue()) {
        for (const QString& s : {text(dish.dishName), text(dish.caption)}) {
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
    for (const DishEntry& dish : dishCatalogue()) {
        SCOPED_TRACE(std::string(dish.page) + ' ' + dish.pictureBox);
        EXPECT_GE(dish.photoSize.height, 69);
        EXPECT_LE(dish.photoSize.height, 479);
        if (dish.photoSize.width == 200)
            continue;
        ++wide;
        EXPECT_STREQ(dish.page, "Form3");
        EXPECT_GE(dish.photoSize.width, 220);
        EXPECT_LE(dish.photoSize.width, 276);
    }
    EXPECT_EQ(wide, 7);
}

TEST(DishCatalogue, BoxesLieInsideTheirPage)
{
    for (const DishEntry& dish : dishCatalogue()) {
        const PageEntry* page = findPage(text(dish.page));
        ASSERT_NE(page, nullptr);
        SCOPED_TRACE(std::string(dish.page) + ' ' + dish.pictureBox);
        EXPECT_GE(dish.box.left, 0);
        EXPECT_GT(dish.box.top, page->headingRect.top);
        EXPECT_GT(dish.box.width, 0);
        EXPECT_GT(dish.box.height, 0);
        EXPECT_LE(dish.box.left + dish.box.width, page->clientWidth);
        EXPECT_LE(dish.box.top + dish.box.height, page->clientHeight);
    }
}

TEST(DishCatalogue, PhotoPathFollowsPageAndBox)
{
    for (const DishEntry& dish : dishCatalogue()) {
        const QString expected = u":/photos/"_s + text(dish.page).toLower() + u'-'
            + text(dish.pictureBox).toLower() + u".jpg"_s;
        EXPECT_EQ(text(dish.photo), expected);
    }
}

// A few rows in full, chosen where the listing departs from box order.
TEST(DishCatalogue, KeepsRowsWhereTheyStand)
{
    const struct {
        std::size_t index;
        const char* page;
        const char* pictureBox;
        TwipRect box;
        PixelSize photo;
        const char* dishName;
    } cases[] = {
        {0, "Form3", "Picture1", {120, 840, 3135, 1815}, {200, 116}, "鶏の唐揚げ"},
        {3, "Form3", "Picture4", {10320, 840, 4095, 2775}, {276, 180}, "なんこつの唐揚げ"},
        {12, "Form5", "Picture4", {5880, 720, 3015, 1695}, {200, 113}, "しょうが焼き"},
        {34, "Form7", "Picture9", {13200, 720, 3135, 2055}, {200, 136}, "バンバンジー"},
        {143, "Form18", "Picture2", {13080, 4080, 3015, 1935}, {200, 134}, "ハヤシライス"},
        {164, "Form21", "Picture6", {13320, 5040, 2895, 4455}, {200, 286}, "ウィスキー・特級"},
        {170, "Form22", "Picture4", {7200, 4560, 2895, 2055}, {200, 134}, "糖類ゼロマドレーヌ"},
    };
    const auto all = dishCatalogue();
    for (const auto& c : cases) {
        ASSERT_LT(c.index, all.size());
        const DishEntry& dish = all[c.index];
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(dish.page, c.page);
        EXPECT_STREQ(dish.pictureBox, c.pictureBox);
        EXPECT_EQ(dish.box.left, c.box.left);
        EXPECT_EQ(dish.box.top, c.box.top);
        EXPECT_EQ(dish.box.width, c.box.width);
        EXPECT_EQ(dish.box.height, c.box.height);
        EXPECT_EQ(dish.photoSize.width, c.photo.width);
        EXPECT_EQ(dish.photoSize.height, c.photo.height);
        EXPECT_STREQ(dish.dishName, c.dishName);
    }
}

} // namespace
