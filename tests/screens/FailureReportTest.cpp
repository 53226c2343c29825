/*
 * Covers failures reading the food table or writing the meal log. Each one must produce a single
 * error report with the expected number, end the run with a nonzero status, and leave the files as
 * they were. UnwritableMealLog shows Form3 over a one-row table, so its tests only call pick().
 * The last test clears the presenter so a real message box appears, and a timer answers that box.
 */
#include "tests/screens/ScreenFixture.h"

#include "toolkit/ErrorReport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RunUnprivileged.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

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
    // The run ended before any pick, so no meal log file may exist.
    EXPECT_FALSE(QFile::exists(folder().mealLogPath()));
}

TEST_F(ScreenFixture, FoodTableCutShortReportsPastEndOfFile)
{
    // One data line followed by an empty line; the page that reads it must report 62.
    folder().writeFoodTable("a,b,1,2,3\r\n\r\n");
    program().start();
    click(QStringLiteral("Form2"), QStringLiteral("Command1"));
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports().front().number, 62);
    EXPECT_TRUE(ended());
}

namespace {

// A pick that cannot write its line to the meal log, from the click to the
// end of the run.
class UnwritableMealLog : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        writeFoodTable({QStringLiteral("鶏の唐揚げ")});
        windows().show(QStringLiteral("Form3"));
    }

    void pick() { click(QStringLiteral("Form3"), QStringLiteral("Picture1")); }

    // The number the one error report showed when the pick ended the run
    // as a failure, else 0.
    int failureNumberOfTheRun() const
    {
        // Folds the three conditions into one number, so each test compares a single value;
        // anything other than one report and a failed end gives 0.
        return reports().size() == 1 && ended() && exitStatus() != 0 ? reports().front().number : 0;
    }
};

}  // namespace

TEST_F(UnwritableMealLog, FullDiskIsReportedAndTheEarlierLinesStayWhole)
{
    pick();
    const QByteArray before = folder().mealLogBytes();
    ASSERT_EQ(mealLogLineCount(), 1);
    {
        // Allows only 10 bytes beyond the current log, fewer than the line already there, so the
        // second pick's line cannot be written whole, and the log must stay byte for byte as
        // before.
        const FileSizeLimit limit(rlim_t(before.size() + 10));
        ASSERT_TRUE(limit.isActive());
        pick();
    }
    EXPECT_EQ(failureNumberOfTheRun(), 61);
    EXPECT_EQ(folder().mealLogBytes(), before);
}

TEST_F(UnwritableMealLog, FolderThatRefusesWritingIsReportedAndGetsNoFile)
{
    openFolderToOthers(folder().path());
    // The pick runs in a process without privileges, so the folder's permissions apply; a null
    // result means no such process could be had, and the test is skipped.
    const auto number = runUnprivileged([&] {
        pick();
        return failureNumberOfTheRun();
    });
    if (!number)
        GTEST_SKIP() << "no unprivileged process to be had";
    EXPECT_EQ(*number, 70);
    EXPECT_FALSE(QFile::exists(folder().mealLogPath()));
}

// The real message box: it shows the number and the description, and the
// run ends once the user has read it.
TEST_F(ScreenFixture, MessageBoxShowsNumberAndDescriptionThenTheRunEnds)
{
    ErrorReport::setPresenter({});
    QString shown;
    QString title;
    // A zero-delay timer fires inside the modal box's own event loop once the click has opened it;
    // it reads the box and accepts it, so the click returns and the run can end.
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
