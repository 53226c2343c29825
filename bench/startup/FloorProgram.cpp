// The floor of start-up: the least a Qt Widgets program does to put a window
// on the screen. One titled window of the menu's client size (784 × 427 pixels)
// with one button; the start-up benchmark measures the program against it.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("メニュー"));
    window.resize(784, 427);
    QPushButton button(QStringLiteral("OK"), &window);
    button.setGeometry(56, 88, 121, 49);
    window.show();
    return QApplication::exec();
}
