#include "tests/screens/MessageBoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

MessageBoxAnswerer::MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers)
    : m_answers(std::move(answers))
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::look);
    m_timer.start();
}

void MessageBoxAnswerer::look()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || box == m_answered || !box->isVisible())
        return;
    m_answered = box;
    QAbstractButton *yes = box->button(QMessageBox::Yes);
    m_seen.append({box->icon(), box->windowTitle(), box->text(), yes ? yes->text() : QString()});
    if (m_answers.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    const QMessageBox::StandardButton answer = m_answers.takeFirst();
    if (m_hook)
        std::exchange(m_hook, {})();
    QAbstractButton *button = box->button(answer);
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QTest::keyClick(box, Qt::Key_Escape);
}
