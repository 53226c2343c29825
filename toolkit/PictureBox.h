#pragma once

#include <QFrame>
#include <QPixmap>

// A picture box: a sunken frame holding one photograph drawn at its natural
// size from the inner top-left corner, cut off where the box is smaller. It
// takes the keyboard focus in tab order, but only a mouse click clicks it.
class PictureBox final : public QFrame
{
    Q_OBJECT
public:
    PictureBox(const QPixmap &picture, QWidget *parent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
    bool m_pressed = false;
};
