#include "screens/MenuButton.h"

#include "screens/WindowNames.h"
#include "toolkit/WindowRegistry.h"

#include <QPushButton>

namespace MenuButton {

QPushButton *make(WindowRegistry &windows, QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("メニュー"), parent);
    button->setObjectName(QStringLiteral("menuButton"));
    button->setToolTip(QStringLiteral("メニューの画面を前に出します"));
    // The menu reads no file when it is built: nothing here can fail.
    QObject::connect(button, &QPushButton::clicked, button, [&windows] { windows.show(WindowNames::MainMenu); });
    return button;
}

}  // namespace MenuButton
