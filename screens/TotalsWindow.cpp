#include "screens/TotalsWindow.h"

#include "core/Tally.h"
#include "screens/WindowNames.h"
#include "screens/look/ScreenColours.h"
#include "screens/look/ScreenFonts.h"
#include "toolkit/Controls.h"
#include "toolkit/Handler.h"
#include "toolkit/WindowRegistry.h"

#include <QListWidget>
#include <QPushButton>

#include <array>
#include <functional>

namespace {

enum class Kind { Label, List, Button };

// What a button does; labels and lists do nothing of their own.
enum class Click { Nothing, ShowTotals, ShowMenu, End };

using ScreenFonts::Size;

struct Control {
    Kind kind;
    const char *name;
    int index;  // members of the label array Label5; -1 elsewhere
    const char *caption;
    QRect twips;
    Click click = Click::Nothing;
    Size font = Size::Small;
};

// Top to bottom, left to right. This is also the tab order of the lists and
// buttons, and the lists stand in the order of TotalsWindowPort::List.
constexpr std::array<Control, 20> Layout{{
    {Kind::Label, "Label7", -1, "判定", {360, 0, 735, 375}, Click::Nothing, Size::Medium},
    {Kind::Label, "Label8", -1, "分類", {480, 720, 735, 375}},
    {Kind::Label, "Label9", -1, "品名", {2040, 720, 615, 375}},
    {Kind::Label, "Label10", -1, "糖量", {3360, 720, 615, 375}},
    {Kind::Label, "Label11", -1, "塩分", {4680, 720, 735, 375}},
    {Kind::Label, "Label12", -1, "カロリー", {6000, 720, 1215, 375}},
    {Kind::List, "List1", -1, "", {360, 1200, 8895, 5340}},
    {Kind::Label, "Label1", -1, "合計糖・塩分とカロリー", {480, 6960, 3015, 255}},
    {Kind::Button, "Command1", -1, "クリック", {3720, 6960, 1575, 375}, Click::ShowTotals},
    {Kind::Label, "Label2", -1, "合計糖量", {480, 7560, 1095, 375}},
    {Kind::List, "List2", -1, "", {1560, 7560, 1935, 300}},
    {Kind::Label, "Label5", 0, "ｇ", {3480, 7560, 375, 375}},
    {Kind::Label, "Label3", -1, "合計塩分量", {4560, 7560, 1335, 375}},
    {Kind::List, "List3", -1, "", {5880, 7560, 2055, 300}},
    {Kind::Label, "Label5", 1, "ｇ", {7920, 7560, 375, 375}},
    {Kind::Label, "Label4", -1, "合計カロリー", {480, 8160, 1815, 255}},
    {Kind::List, "List4", -1, "", {2400, 8160, 2295, 300}},
    {Kind::Label, "Label6", -1, "Kcal", {4800, 8160, 615, 375}},
    {Kind::Button, "Command2", -1, "メニュー画面", {480, 8760, 2175, 495}, Click::ShowMenu},
    {Kind::Button, "Command3", -1, "終　了", {3000, 8760, 1815, 495}, Click::End},
}};

constexpr QSize ClientTwips{9630, 9420};

std::function<void()> clickHandler(Click click, WindowRegistry &windows, Tally &tally)
{
    switch (click) {
    case Click::ShowTotals:
        return [&tally] { tally.ShowTotals(); };
    case Click::ShowMenu:
        return [&windows] { windows.show(WindowNames::MainMenu); };
    case Click::End:
        return [&windows] { windows.end(0); };
    case Click::Nothing:
        break;
    }
    return [] {};
}

}  // namespace

TotalsWindow::TotalsWindow(WindowRegistry &windows, Tally &tally)
    : Window(WindowNames::Totals, ClientTwips, ScreenColours::LightYellow)
{
    setWindowTitle(QStringLiteral("判定"));
    setFont(ScreenFonts::gothic(Size::Small));

    QList<QWidget *> tabOrder;
    for (const Control &control : Layout) {
        const QString name = QString::fromUtf8(control.name);
        const QString caption = QString::fromUtf8(control.caption);
        const QFont font = ScreenFonts::gothic(control.font);
        switch (control.kind) {
        case Kind::Label:
            if (control.index >= 0)
                Controls::arrayLabel(this, name, control.index, caption, control.twips, font);
            else
                Controls::label(this, name, caption, control.twips, font);
            break;
        case Kind::List:
            m_lists << Controls::list(this, name, control.twips, font);
            tabOrder << m_lists.last();
            break;
        case Kind::Button: {
            QPushButton *button = Controls::button(this, name, caption, control.twips, font);
            Handler::bind(button, &QPushButton::clicked, windows, clickHandler(control.click, windows, tally));
            tabOrder << button;
            break;
        }
        }
    }
    setTabOrder(tabOrder);
}

void TotalsWindow::addItem(TotalsWindowPort::List list, const QString &line)
{
    m_lists.at(qsizetype(list))->addItem(line);
}
