#include "Controls.h"

#include "Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace Controls {

QLabel *label(QWidget *parent, const QString &name, const QString &text, QRect twips, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setGeometry(twipsToPixels(twips));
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
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(font);
    button->setGeometry(twipsToPixels(twips));
    // Not a default button, but pressed by Enter while it has the focus,
    // as push buttons are on Windows (Space works everywhere).
    button->setAutoDefault(true);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QListWidget *list(QWidget *parent, const QString &name, QRect twips, const QFont &font)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFont(font);
    list->setGeometry(twipsToPixels(twips));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setAutoScroll(false);
    list->setTextElideMode(Qt::ElideNone);
    return list;
}

}
