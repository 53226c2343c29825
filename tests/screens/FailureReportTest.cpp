#include "ScreenFixture.h"

#include "ErrorReport.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

TEST_F(ScreenFixture, MissingFoodTableReportsFileNotFoundAndEnds)
{
    program().start();
    click(QStringLiteral("Form2"), QStringLiteral("Command2"));

    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports().front().number, 53);
    EXPECT_TRUE(reports().front().message.contains(QStringLiteral("syokutou.csv")));
    EXPECT_TRUE(ended());
    EXPECT_NE(exitStatus(), 0);
    EXPECT_FALSE(windows().exists(QStringLiteral("Form2")));
    EXPECT_FALSE(QFile::exists(mealLogPath()));
}

TEST_F(ScreenFixture, FoodTableCutShortReportsPastEndOfFile)
{
    QFile file(foodTablePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a,b,1,2,3\r\n\r\n");
    file.close();
    program().start();
    click(QStringLiteral("Form2"), QStringLiteral("Command1"));
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports().front().number, 62);
    EXPECT_TRUE(ended());
}

namespace {

// Caps the size of files this process may write, so that appending to the
// meal log fails the way a full disk makes it fail.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

}

TEST_F(ScreenFixture, UnwritableMealLogEndsTheRunWithEarlierLinesIntact)
{
    writeFoodTable({QStringLiteral("鶏の唐揚げ")});
    windows().show(QStringLiteral("Form3"));
    click(QStringLiteral("Form3"), QStringLiteral("Picture1"));
    const QByteArray before = mealLog();
    ASSERT_EQ(mealLogLineCount(), 1);
    {
        FileSizeLimit limit(rlim_t(before.size()));
        click(QStringLiteral("Form3"), QStringLiteral("Picture1"));
    }
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_TRUE(ended());
    EXPECT_NE(exitStatus(), 0);
    EXPECT_EQ(mealLog(), before);
}

// The real message box: it shows the number and the description, and the
// run ends once the user has read it.
TEST_F(ScreenFixture, MessageBoxShowsNumberAndDescriptionThenTheRunEnds)
{
    ErrorReport::setPresenter({});
    QString shown;
    QString title;
    QTimer::singleShot(0, qApp, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        title = box->windowTitle();
        box->accept();
    });
    program().start();
    click(QStringLiteral("Form2"), QStringLiteral("Command2"));

    EXPECT_TRUE(shown.contains(QStringLiteral("53"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("ファイルが見つかりません。"))) << shown.toStdString();
    EXPECT_EQ(title, ErrorReport::programTitle());
    EXPECT_TRUE(ended());
    EXPECT_EQ(exitStatus(), ErrorReport::FailureExitStatus);
}
