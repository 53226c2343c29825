#pragma once

#include <QFrame>
#include <QPixmap>

// A picture box: a sunken frame holding one photograph drawn at its natural
// size from the inner top-left corner, cut off where the box is smaller. It
// takes the keyboard focus in tab order, but only a mouse click clicks it.
// The right button and the context-menu key ask for a menu instead; what
// the menu holds is the owner's.
class PictureBox final : public QFrame
{
    Q_OBJECT
public:
    PictureBox(const QPixmap &picture, QWidget *parent);

signals:
    void clicked();
    // At the point, in global coordinates, where the menu belongs.
    void menuRequested(const QPoint &globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPixmap m_picture;
    bool m_pressed = false;
};
