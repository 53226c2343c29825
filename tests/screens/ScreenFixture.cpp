/*
 * Shared setup for screen tests. Each test gets a temporary folder and a Program built on it, with
 * error reports and exit requests captured instead of shown or acted on. Helpers write the food
 * table, count meal log lines, find windows, read list lines, click controls and close windows.
 * TearDown destroys the program and flushes deferred deletions so no window outlives its test.
 */
#include "tests/screens/ScreenFixture.h"

#include "toolkit/ErrorReport.h"
#include "tests/support/ShiftJisText.h"
#include "screens/TotalsWindow.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

void ScreenFixture::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    m_program = std::make_unique<Program>(m_folder.environment());
    // Reports are collected in m_reports so tests can check them.
    ErrorReport::setPresenter([this](int number, const QString &message) { m_reports.push_back({number, message}); });
    // Records the status rather than ending the process.
    windows().setExitFunction([this](int status) { m_exitStatus = status; });
}

void ScreenFixture::TearDown()
{
    m_program.reset();
    // Runs deleteLater deletions now, so the program's windows are gone before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Drops the presenter, which captures this fixture.
    ErrorReport::setPresenter({});
}

void ScreenFixture::writeFoodTable(const QStringList &names)
{
    QStringList lines;
    for (const QString &name : names)
        lines << QStringLiteral("分類,%1,1,0.5,100").arg(name);
    writeFoodTableLines(lines);
}

void ScreenFixture::writeFoodTableLines(const QStringList &lines)
{
    m_folder.writeFoodTable(shiftJisLines(lines));
}

int ScreenFixture::mealLogLineCount() const
{
    // Each log line ends in CRLF, so counting CRLF gives the line count.
    return int(m_folder.mealLogBytes().count("\r\n"));
}

bool ScreenFixture::isVisible(const QString &name)
{
    QWidget *found = window(name);
    return found && found->isVisible();
}

TotalsWindow *ScreenFixture::totals()
{
    return qobject_cast<TotalsWindow *>(window(QStringLiteral("Form4")));
}

QStringList ScreenFixture::lines(const QString &listName)
{
    QStringList result;
    TotalsWindow *form4 = totals();
    // Returns empty when Form4 is not open.
    if (!form4)
        return result;
    auto *list = form4->findChild<QListWidget *>(listName);
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

void ScreenFixture::click(const QString &windowName, const QString &controlName)
{
    QWidget *owner = window(windowName);
    ASSERT_NE(owner, nullptr) << qPrintable(windowName);
    auto *control = owner->findChild<QWidget *>(controlName);
    ASSERT_NE(control, nullptr) << qPrintable(windowName + u'.' + controlName);
    QTest::mouseClick(control, Qt::LeftButton);
}

void ScreenFixture::closeWithCloseBox(const QString &name)
{
    QWidget *found = window(name);
    ASSERT_NE(found, nullptr);
    found->close();
    // Runs any deletions the close scheduled, so the window is gone on return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int ScreenFixture::closeAndRunUntilTheRunEnds(QWidget *windowToClose)
{
    // Queued so the close happens once exec below is running.
    QTimer::singleShot(0, windowToClose, [windowToClose] { windowToClose->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    // Ends the run with status 99 if the close has not ended it within 10 s.
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    // Returns the status the run ended with.
    return QApplication::exec();
}
