#include "toolkit/Controls.h"

#include "toolkit/Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace Controls {
namespace {

// What every control of a layout has: its name, its font and its place.
template<typename Control>
Control *placed(Control *control, const QString &name, QRect twips, const QFont &font)
{
    control->setObjectName(name);
    control->setFont(font);
    control->setGeometry(twipsToPixels(twips));
    return control;
}

}  // namespace

QLabel *label(QWidget *parent, const QString &name, const QString &text, QRect twips, const QFont &font)
{
    auto *label = placed(new QLabel(text, parent), name, twips, font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setBackgroundRole(QPalette::Button);
    label->setForegroundRole(QPalette::ButtonText);
    label->setAutoFillBackground(true);
    return label;
}

QLabel *arrayLabel(QWidget *parent, const QString &name, int index, const QString &text, QRect twips, const QFont &font)
{
    QLabel *member = label(parent, name, text, twips, font);
    member->setProperty(IndexProperty, index);
    return member;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, QRect twips, const QFont &font)
{
    auto *button = placed(new QPushButton(caption, parent), name, twips, font);
    // Not a default button. Enter presses it while it has the focus, as it
    // does every button of ours (Window, EnterPressesButton); auto-default
    // too, since that is what draws the focused button's frame.
    button->setAutoDefault(true);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QListWidget *list(QWidget *parent, const QString &name, QRect twips, const QFont &font)
{
    auto *list = placed(new QListWidget(parent), name, twips, font);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setAutoScroll(false);
    list->setTextElideMode(Qt::ElideNone);
    return list;
}

}  // namespace Controls
