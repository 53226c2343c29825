#include "MainMenu.h"

#include "Controls.h"
#include "Handler.h"
#include "ScreenColours.h"
#include "ScreenFonts.h"
#include "WindowNames.h"
#include "WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace {

struct MenuButton {
    const char *control;
    const char *caption;
    QRect twips;
    bool hidesMenu;      // hidden before the target is shown
    const char *target;  // first page of the category, or the diary; nullptr ends the run
};

// In tab order: "終了" comes before "低糖質食品・パン・菓子類" although it stands below it.
// "食事記録" came later and follows the category buttons.
constexpr std::array<MenuButton, 9> Buttons{{
    {"Command1", "肉料理", {840, 1320, 1815, 735}, false, "Form3"},
    {"Command2", "魚介料理", {5760, 1320, 1815, 735}, true, "Form8"},
    {"Command3", "野菜いも料理", {840, 2400, 2655, 735}, true, "Form12"},
    {"Command4", "魚介類練り製品・魚卵", {5760, 2400, 3735, 735}, true, "Form16"},
    {"Command5", "ごはん・パン類の主食", {840, 3480, 3735, 735}, true, "Form17"},
    {"Command6", "アルコール飲料", {5760, 3480, 2655, 735}, true, "Form20"},
    {"Command7", "終了", {840, 5520, 1695, 735}, false, nullptr},
    {"Command8", "低糖質食品・パン・菓子類", {840, 4560, 4455, 615}, true, "Form22"},
    {"Command9", "食事記録", {5760, 4560, 2175, 615}, false, "MealDiaryWindow"},
}};

constexpr QSize ClientTwips{11760, 6405};
constexpr QRect HeadingTwips{720, 360, 10455, 615};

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

    QStringList tabOrder;
    for (const MenuButton &entry : Buttons) {
        const QString name = QString::fromUtf8(entry.control);
        QPushButton *button = Controls::button(this, name, QString::fromUtf8(entry.caption), entry.twips,
                                               ScreenFonts::gothic(ScreenFonts::Size::Medium));
        tabOrder << name;
        if (!entry.target) {
            Handler::onClick(button, windows, [&windows] { windows.end(0); });
            continue;
        }
        const QString target = QString::fromUtf8(entry.target);
        const bool hidesMenu = entry.hidesMenu;
        Handler::onClick(button, windows, [&windows, target, hidesMenu] {
            if (hidesMenu)
                windows.hide(WindowNames::MainMenu);
            windows.show(target);
        });
    }
    setTabOrder(tabOrder);
}
