#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the message boxes that come up, one after another, with the given
// buttons (a real click on each), and records what each said. A box past
// the last answer is closed with Escape, so that a test never hangs on a
// box it did not expect; it is recorded all the same.
class MessageBoxAnswerer final : public QObject
{
public:
    struct Seen {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QString yesText;  // empty when the box has no Yes button
    };

    explicit MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers);

    // Runs just before the next answer is given, while the box is open.
    void beforeAnswering(std::function<void()> hook) { m_hook = std::move(hook); }

    const QList<Seen> &seen() const { return m_seen; }

private:
    void look();

    QList<QMessageBox::StandardButton> m_answers;
    std::function<void()> m_hook;
    QList<Seen> m_seen;
    QPointer<QWidget> m_answered;
    QTimer m_timer;
};
