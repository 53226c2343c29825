#include "ScreenFixture.h"

#include "ErrorReport.h"
#include "TotalsWindow.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>

void ScreenFixture::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    m_environment = std::make_unique<FixedEnvironment>(m_folder.path());
    m_program = std::make_unique<Program>(*m_environment);
    ErrorReport::setPresenter([this](int number, const QString &message) { m_reports.push_back({number, message}); });
    windows().setExitFunction([this](int status) { m_exitStatus = status; });
}

void ScreenFixture::TearDown()
{
    m_program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ErrorReport::setPresenter({});
}

QString ScreenFixture::foodTablePath() const
{
    return m_folder.filePath(QStringLiteral("syokutou.csv"));
}

QString ScreenFixture::mealLogPath() const
{
    return m_folder.filePath(QStringLiteral("syokujikiroku.csv"));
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
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1StringView("\r\n");
    QStringEncoder toShiftJis("windows-31j");
    ASSERT_TRUE(toShiftJis.isValid());
    const QByteArray bytes = toShiftJis.encode(text);
    ASSERT_FALSE(toShiftJis.hasError());
    QFile file(foodTablePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ScreenFixture::mealLog() const
{
    QFile file(mealLogPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

int ScreenFixture::mealLogLineCount() const
{
    return int(mealLog().count("\r\n"));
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
