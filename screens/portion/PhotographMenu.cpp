#include "screens/portion/PhotographMenu.h"

#include "core/Tally.h"
#include "core/portion/Portion.h"
#include "core/recipes/RecipeBook.h"
#include "screens/WindowNames.h"
#include "screens/look/ScreenFonts.h"
#include "screens/portion/BreakdownWindow.h"
#include "screens/portion/PortionDialog.h"
#include "toolkit/Handler.h"
#include "toolkit/WindowRegistry.h"

#include <QMenu>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool anyRowHasBroth(const Tally &tally, const QString &dishName)
{
    const QList<int> found = tally.slotsOfDish(dishName);
    return std::any_of(found.cbegin(), found.cend(), [&tally](int slot) {
        const RecipeEntry *recipe = tally.recipeOf(slot);
        return recipe && recipe->hasBroth();
    });
}

void addPortions(QMenu *menu, Broth::Left left, const QString &dishName, WindowRegistry &windows, Tally &tally)
{
    for (const Portion::Preset &preset : Portion::presets()) {
        const Portion portion(preset.hundredths, left);
        QAction *action = menu->addAction(QString::fromUtf8(preset.label));
        Handler::bind(action, &QAction::triggered, windows,
                      [&tally, dishName, portion] { tally.SelectDish(dishName, portion); });
    }
}

}  // namespace

namespace PhotographMenu {

void open(QWidget *photograph, const QString &dishName, WindowRegistry &windows, Tally &tally,
          const QPoint &globalPosition)
{
    auto *menu = new QMenu(photograph);
    menu->setObjectName(ObjectName);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(ScreenFonts::gothic(ScreenFonts::Size::Small));
    addPortions(menu, Broth::Left::None, dishName, windows, tally);
    const bool broth = anyRowHasBroth(tally, dishName);
    QAction *typed = menu->addAction(u"量を入力…"_s);
    QObject::connect(typed, &QAction::triggered, photograph, [photograph, dishName, broth, &windows, &tally] {
        auto *dialog = new PortionDialog(photograph, dishName, broth, windows, tally);
        dialog->open();
    });
    if (broth) {
        menu->addSeparator();
        for (const Broth::Left left : {Broth::Left::Half, Broth::Left::All}) {
            QMenu *broth = menu->addMenu(Portion::brothText(left));
            broth->setObjectName(ObjectName + u'/' + Portion::brothText(left));
            broth->setFont(menu->font());
            addPortions(broth, left, dishName, windows, tally);
        }
    }
    menu->addSeparator();
    QAction *breakdown = menu->addAction(u"内訳…"_s);
    Handler::bind(breakdown, &QAction::triggered, windows, [&windows, dishName] {
        windows.ref<BreakdownWindow>(WindowNames::Breakdown).showDish(dishName);
        windows.show(WindowNames::Breakdown);
    });
    menu->popup(globalPosition);
}

}  // namespace PhotographMenu
