#include "MainMenu.h"

#include "CategoryCatalogue.h"
#include "Controls.h"
#include "Handler.h"
#include "PageCatalogue.h"
#include "ScreenColours.h"
#include "ScreenFonts.h"
#include "WindowNames.h"
#include "WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

#include <iterator>

namespace {

// Each opens the first page of its category, under the category's caption.
struct CategoryButton {
    const char *control;
    Category category;
    QRect twips;
    bool hidesMenu;  // hidden before the first page is shown
};

// clang-format off
constexpr CategoryButton CategoryButtons[] = {
    {.control = "Command1", .category = Category::Meat,                  .twips = {840, 1320, 1815, 735},  .hidesMenu = false},
    {.control = "Command2", .category = Category::Seafood,               .twips = {5760, 1320, 1815, 735}, .hidesMenu = true},
    {.control = "Command3", .category = Category::VegetablesAndPotatoes, .twips = {840, 2400, 2655, 735},  .hidesMenu = true},
    {.control = "Command4", .category = Category::FishPasteAndRoe,       .twips = {5760, 2400, 3735, 735}, .hidesMenu = true},
    {.control = "Command5", .category = Category::Staples,               .twips = {840, 3480, 3735, 735},  .hidesMenu = true},
    {.control = "Command6", .category = Category::AlcoholicDrinks,       .twips = {5760, 3480, 2655, 735}, .hidesMenu = true},
    {.control = "Command8", .category = Category::LowSugar,              .twips = {840, 4560, 4455, 615},  .hidesMenu = true},
};
// clang-format on

constexpr QRect EndButtonTwips{840, 5520, 1695, 735};  // Command7, "終了"
constexpr QSize ClientTwips{11760, 6405};
constexpr QRect HeadingTwips{720, 360, 10455, 615};
constexpr int ButtonCount = int(std::size(CategoryButtons)) + 1;

}

MainMenu::MainMenu(WindowRegistry &windows)
    : Window(WindowNames::MainMenu, ClientTwips, ScreenColours::PaleYellow)
{
    setWindowTitle(QStringLiteral("メニュー"));

    QLabel *heading = Controls::label(this, QStringLiteral("Label1"),
                                      QStringLiteral("食品の糖質・塩分量・カロリー管理メニュー"),
                                      HeadingTwips, ScreenFonts::gothic(ScreenFonts::Size::Heading));
    QPalette headingColours = heading->palette();
    headingColours.setColor(QPalette::Button, ScreenColours::LightYellow);
    heading->setPalette(headingColours);

    const QFont font = ScreenFonts::gothic(ScreenFonts::Size::Medium);
    for (const CategoryButton &entry : CategoryButtons) {
        QPushButton *button = Controls::button(this, QString::fromUtf8(entry.control),
                                               categoryCaption(entry.category), entry.twips, font);
        const QString firstPage = QString::fromUtf8(pagesOf(entry.category).front()->window);
        const bool hidesMenu = entry.hidesMenu;
        Handler::bind(button, &QPushButton::clicked, windows, [&windows, firstPage, hidesMenu] {
            windows.showFrom(WindowNames::MainMenu, hidesMenu, firstPage);
        });
    }
    QPushButton *end = Controls::button(this, QStringLiteral("Command7"), QStringLiteral("終了"), EndButtonTwips, font);
    Handler::bind(end, &QPushButton::clicked, windows, [&windows] { windows.end(0); });

    // By number: "終了" comes before "低糖質食品・パン・菓子類" although it stands below it.
    QStringList tabOrder;
    for (int number = 1; number <= ButtonCount; ++number)
        tabOrder << QStringLiteral("Command%1").arg(number);
    setTabOrder(tabOrder);
}
