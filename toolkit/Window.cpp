#include "toolkit/Window.h"

#include "toolkit/EnterPressesButton.h"
#include "toolkit/Twips.h"

#include <QCloseEvent>
#include <QPainter>

Window::Window(const QString &name, QSize clientSizeTwips, const QColor &background)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twipsToPixels(clientSizeTwips));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
    setAutoFillBackground(true);
}

void Window::setTabOrder(const QList<QWidget *> &controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        else
            control->setFocus(Qt::OtherFocusReason);
        previous = control;
    }
}

void Window::setTabOrder(const QStringList &controlNames)
{
    QList<QWidget *> controls;
    for (const QString &controlName : controlNames) {
        auto *control = findChild<QWidget *>(controlName, Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(control, "Window::setTabOrder", qPrintable(controlName));
        if (control)
            controls << control;
    }
    setTabOrder(controls);
}

void Window::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_backgroundPicture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backgroundPicture);
}

void Window::keyPressEvent(QKeyEvent *event)
{
    if (!EnterPressesButton::press(focusWidget(), event))
        QWidget::keyPressEvent(event);
}

void Window::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closedByUser(name());
}
