#include "toolkit/PictureBox.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(const QPixmap &picture, QWidget *parent)
    : QFrame(parent)
    , m_picture(picture)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inner = contentsRect();
    painter.setClipRect(inner);
    painter.drawPixmap(inner.topLeft(), m_picture);
    if (hasFocus()) {
        // A thin dotted frame so keyboard users see where they are.
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(inner.adjusted(1, 1, -2, -2));
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QFrame::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QFrame::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

// The second press of a double-click is not a second pick: one double-click
// counts its dish once.
void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->accept();
}

// From the keyboard the menu opens over the photograph, not where the
// mouse pointer happens to be.
void PictureBox::contextMenuEvent(QContextMenuEvent *event)
{
    const QPoint at =
        event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(contentsRect().center());
    event->accept();
    emit menuRequested(at);
}
