#pragma once

class QPushButton;
class QWidget;
class WindowRegistry;

// 「メニュー」 on the windows we added: shows the menu in front, building it
// again when its close box destroyed it, as the pages' 「メニュー画面」 does.
// The window that holds the button stays open.
namespace MenuButton {

QPushButton *make(WindowRegistry &windows, QWidget *parent);

}  // namespace MenuButton
