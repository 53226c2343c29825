#pragma once

#include "toolkit/layout/Placement.h"

#include <QPixmap>
#include <QWidget>

// One top-level window of the program: a client area of given size, an
// optional background picture drawn under every control, and an optional
// Load handler. The registry creates, shows, hides and ends windows. The
// stored-layout windows (Form2 to Form22) hold a fixed layout and never
// move or change their controls; the diary and the search lay theirs out
// with Qt layouts, which follow the size the user gives them.
class Window : public QWidget
{
    Q_OBJECT
public:
    Window(const QString &name, QSize clientSizeTwips, const QColor &background);

    QString name() const { return objectName(); }

    void setBackgroundPicture(const QPixmap &picture) { m_backgroundPicture = picture; }

    void setPlacement(Placement placement) { m_placement = placement; }
    Placement placement() const { return m_placement; }

    // Runs each time the window is created, before anyone can see it.
    virtual void load() { }

    // Sets the tab order of the controls and gives the first one the focus.
    void setTabOrder(const QList<QWidget *> &controls);
    // The same for controls known by name only.
    void setTabOrder(const QStringList &controlNames);

signals:
    // The user closed the window with its close box; it is about to be destroyed.
    void closedByUser(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPixmap m_backgroundPicture;
    Placement m_placement = Placement::Centre;
};
