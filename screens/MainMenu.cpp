#include "screens/MainMenu.h"

#include "screens/WindowNames.h"
#include "screens/catalogue/CategoryCatalogue.h"
#include "screens/catalogue/PageCatalogue.h"
#include "screens/look/ScreenColours.h"
#include "screens/look/ScreenFonts.h"
#include "toolkit/Controls.h"
#include "toolkit/Handler.h"
#include "toolkit/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <optional>

namespace {

// A category button opens the first page of its category and bears the
// category's caption.
struct MenuButton {
    const char *control;
    QRect twips;
    std::optional<Category> opens = std::nullopt;
    bool hidesMenu = false;  // hidden before the first page is shown
    // Buttons that open no category: their caption, and the window they
    // show beside the menu; without one the button ends the run.
    const char *caption = nullptr;
    const char *shows = nullptr;
};

// In tab order: "終了" comes before "低糖質食品・パン・菓子類" although it stands below it.
// "食事記録" and "食品検索", the two buttons that open no category, follow
// the category buttons, in the right-hand column below "アルコール飲料".
// clang-format off
constexpr MenuButton Buttons[] = {
    {.control = "Command1",  .twips = {840, 1320, 1815, 735},  .opens = Category::Meat},
    {.control = "Command2",  .twips = {5760, 1320, 1815, 735}, .opens = Category::Seafood,               .hidesMenu = true},
    {.control = "Command3",  .twips = {840, 2400, 2655, 735},  .opens = Category::VegetablesAndPotatoes, .hidesMenu = true},
    {.control = "Command4",  .twips = {5760, 2400, 3735, 735}, .opens = Category::FishPasteAndRoe,       .hidesMenu = true},
    {.control = "Command5",  .twips = {840, 3480, 3735, 735},  .opens = Category::Staples,               .hidesMenu = true},
    {.control = "Command6",  .twips = {5760, 3480, 2655, 735}, .opens = Category::AlcoholicDrinks,       .hidesMenu = true},
    {.control = "Command7",  .twips = {840, 5520, 1695, 735},  .caption = "終了"},
    {.control = "Command8",  .twips = {840, 4560, 4455, 615},  .opens = Category::LowSugar,              .hidesMenu = true},
    {.control = "Command9",  .twips = {5760, 4560, 2175, 615}, .caption = "食事記録", .shows = "MealDiary"},
    {.control = "Command10", .twips = {5760, 5520, 2175, 735}, .caption = "食品検索", .shows = "FoodSearch"},
};
// clang-format on

std::function<void()> clickHandler(const MenuButton &entry, WindowRegistry &windows)
{
    if (entry.opens) {
        const QString firstPage = QString::fromUtf8(pagesOf(*entry.opens).front()->window);
        const bool hidesMenu = entry.hidesMenu;
        return [&windows, firstPage, hidesMenu] { windows.showFrom(WindowNames::MainMenu, hidesMenu, firstPage); };
    }
    if (entry.shows) {
        const QString window = QString::fromUtf8(entry.shows);
        return [&windows, window] { windows.show(window); };
    }
    return [&windows] { windows.end(0); };
}

constexpr QSize ClientTwips{11760, 6405};
constexpr QRect HeadingTwips{720, 360, 10455, 615};

}  // namespace

MainMenu::MainMenu(WindowRegistry &windows)
    : Window(WindowNames::MainMenu, ClientTwips, ScreenColours::PaleYellow)
{
    setWindowTitle(QStringLiteral("メニュー"));

    QLabel *heading =
        Controls::label(this, QStringLiteral("Label1"), QStringLiteral("食品の糖質・塩分量・カロリー管理メニュー"),
                        HeadingTwips, ScreenFonts::gothic(ScreenFonts::Size::Heading));
    QPalette headingColours = heading->palette();
    headingColours.setColor(QPalette::Button, ScreenColours::LightYellow);
    heading->setPalette(headingColours);

    const QFont font = ScreenFonts::gothic(ScreenFonts::Size::Medium);
    QList<QWidget *> tabOrder;
    for (const MenuButton &entry : Buttons) {
        const QString caption = entry.opens ? categoryCaption(*entry.opens) : QString::fromUtf8(entry.caption);
        QPushButton *button = Controls::button(this, QString::fromUtf8(entry.control), caption, entry.twips, font);
        tabOrder << button;
        Handler::bind(button, &QPushButton::clicked, windows, clickHandler(entry, windows));
        if (entry.shows) {
            const QString window = QString::fromUtf8(entry.shows);
            Handler::bind(button, &QPushButton::pressed, windows, [&windows, window] { windows.prepare(window); });
        }
    }
    setTabOrder(tabOrder);
}
