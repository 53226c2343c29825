#include "TotalsWindow.h"

#include "Controls.h"
#include "Handler.h"
#include "Tally.h"
#include "ScreenColours.h"
#include "ScreenFonts.h"
#include "WindowNames.h"
#include "WindowRegistry.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <array>

namespace {

enum class Kind { Label, List, Button };

struct Control {
    Kind kind;
    const char *name;
    int index;            // members of the label array Label5; -1 elsewhere
    const char *caption;
    QRect twips;
};

// Top to bottom, left to right.
constexpr std::array<Control, 20> Layout{{
    {Kind::Label, "Label7", -1, "判定", {360, 0, 735, 375}},
    {Kind::Label, "Label8", -1, "分類", {480, 720, 735, 375}},
    {Kind::Label, "Label9", -1, "品名", {2040, 720, 615, 375}},
    {Kind::Label, "Label10", -1, "糖量", {3360, 720, 615, 375}},
    {Kind::Label, "Label11", -1, "塩分", {4680, 720, 735, 375}},
    {Kind::Label, "Label12", -1, "カロリー", {6000, 720, 1215, 375}},
    {Kind::List, "List1", -1, "", {360, 1200, 8895, 5340}},
    {Kind::Label, "Label1", -1, "合計糖・塩分とカロリー", {480, 6960, 3015, 255}},
    {Kind::Button, "Command1", -1, "クリック", {3720, 6960, 1575, 375}},
    {Kind::Label, "Label2", -1, "合計糖量", {480, 7560, 1095, 375}},
    {Kind::List, "List2", -1, "", {1560, 7560, 1935, 300}},
    {Kind::Label, "Label5", 0, "ｇ", {3480, 7560, 375, 375}},
    {Kind::Label, "Label3", -1, "合計塩分量", {4560, 7560, 1335, 375}},
    {Kind::List, "List3", -1, "", {5880, 7560, 2055, 300}},
    {Kind::Label, "Label5", 1, "ｇ", {7920, 7560, 375, 375}},
    {Kind::Label, "Label4", -1, "合計カロリー", {480, 8160, 1815, 255}},
    {Kind::List, "List4", -1, "", {2400, 8160, 2295, 300}},
    {Kind::Label, "Label6", -1, "Kcal", {4800, 8160, 615, 375}},
    {Kind::Button, "Command2", -1, "メニュー画面", {480, 8760, 2175, 495}},
    {Kind::Button, "Command3", -1, "終　了", {3000, 8760, 1815, 495}},
}};

const QStringList TabOrder{
    QStringLiteral("List1"), QStringLiteral("Command1"), QStringLiteral("List2"), QStringLiteral("List3"),
    QStringLiteral("List4"), QStringLiteral("Command2"), QStringLiteral("Command3"),
};

constexpr QSize ClientTwips{9630, 9420};

QString listName(TotalsWindowPort::List list)
{
    switch (list) {
    case TotalsWindowPort::List::List1: return QStringLiteral("List1");
    case TotalsWindowPort::List::List2: return QStringLiteral("List2");
    case TotalsWindowPort::List::List3: return QStringLiteral("List3");
    case TotalsWindowPort::List::List4: return QStringLiteral("List4");
    }
    return {};
}

}

TotalsWindow::TotalsWindow(WindowRegistry &windows, Tally &tally)
    : Window(WindowNames::Totals, ClientTwips, ScreenColours::LightYellow)
{
    setWindowTitle(QStringLiteral("判定"));
    const QFont windowFont = ScreenFonts::gothic(ScreenFonts::Size::Small);
    setFont(windowFont);

    for (const Control &control : Layout) {
        const QString name = QString::fromUtf8(control.name);
        const QString caption = QString::fromUtf8(control.caption);
        switch (control.kind) {
        case Kind::Label: {
            const QFont font = name == u"Label7" ? ScreenFonts::gothic(ScreenFonts::Size::Medium) : windowFont;
            if (control.index >= 0)
                Controls::arrayLabel(this, name, control.index, caption, control.twips, font);
            else
                Controls::label(this, name, caption, control.twips, font);
            break;
        }
        case Kind::List:
            Controls::list(this, name, control.twips, windowFont);
            break;
        case Kind::Button:
            Controls::button(this, name, caption, control.twips, windowFont);
            break;
        }
    }

    auto *showTotals = findChild<QPushButton *>(QStringLiteral("Command1"));
    Handler::bind(showTotals, &QPushButton::clicked, windows, [&tally] { tally.ShowTotals(); });
    auto *menu = findChild<QPushButton *>(QStringLiteral("Command2"));
    Handler::bind(menu, &QPushButton::clicked, windows, [&windows] { windows.show(WindowNames::MainMenu); });
    auto *end = findChild<QPushButton *>(QStringLiteral("Command3"));
    Handler::bind(end, &QPushButton::clicked, windows, [&windows] { windows.end(0); });

    setTabOrder(TabOrder);
}

QListWidget *TotalsWindow::list(TotalsWindowPort::List list) const
{
    return findChild<QListWidget *>(listName(list));
}

void TotalsWindow::addItem(TotalsWindowPort::List which, const QString &line)
{
    list(which)->addItem(line);
}
