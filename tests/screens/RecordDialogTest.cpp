/*
 * Tests the dialog that chooses a date range for the meal record and saves it as a PDF. It covers
 * the opening range and proposed file name, which ranges enable its buttons, how a failed save is
 * reported, and that the diary window's record button opens it on the diary's log.
 * MessageBoxAnswerer answers the boxes the dialog raises, and a zero-delay timer drives the modal
 * dialog.
 */
#include "tests/screens/DiaryFixture.h"

#include "core/MealLogDiary.h"
#include "screens/diary/MealDiaryWindow.h"
#include "screens/report/RecordDialog.h"
#include "screens/report/RecordLayout.h"
#include "tests/screens/MessageBoxAnswerer.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A fixed today, so the default range and file name are known.
const QDate Today(2026, 11, 14);

// Builds a record for any range from an empty diary with the default limits, so the dialog tests
// need no log.
RecordLayout emptyRecord(QDate from, QDate to)
{
    return RecordLayout(DiaryReport::build(MealLogDiary(QLocale(QLocale::Japanese, QLocale::Japan)), from, to),
                        DailyLimits::defaults(), Today);
}

QPushButton *button(RecordDialog &dialog, const char *name)
{
    // Finds one of the dialog's buttons by object name.
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

TEST(RecordDialog, StartsOnTheFourteenDaysUpToTodayNamedForTheHomeFolder)
{
    RecordDialog dialog(Today, emptyRecord);
    // Fourteen days including today start 13 days before it.
    EXPECT_EQ(dialog.from(), QDate(2026, 11, 1));
    EXPECT_EQ(dialog.to(), Today);
    // The proposed file sits in the home folder and is named for both ends of the range.
    EXPECT_EQ(dialog.proposedPdfPath(), QDir::home().filePath(QStringLiteral("食事記録_2026-11-01_2026-11-14.pdf")));
    EXPECT_TRUE(button(dialog, "pdfButton")->isEnabled());
}

TEST(RecordDialog, RangesBackwardsOrLongerThanAYearAreRefused)
{
    struct Case {
        QDate from;
        QDate to;
        bool accepted;
        const char *problemHas;
    };
    // A range one day backwards is refused. A year back from the same day is 366 days inclusive
    // and is accepted, one day more is refused, and a single day is accepted.
    const Case cases[] = {
        {QDate(2026, 11, 15), QDate(2026, 11, 14), false, "後です"},
        {QDate(2025, 11, 13), QDate(2026, 11, 14), false, "366 日まで"},
        {QDate(2025, 11, 14), QDate(2026, 11, 14), true, "366 日間"},
        {QDate(2026, 11, 14), QDate(2026, 11, 14), true, "1 日間"},
    };
    RecordDialog dialog(Today, emptyRecord);
    for (const Case &c : cases) {
        // Labels any failure with the case's expected text.
        SCOPED_TRACE(c.problemHas);
        dialog.findChild<QDateEdit *>(QStringLiteral("fromDate"))->setDate(c.from);
        dialog.findChild<QDateEdit *>(QStringLiteral("toDate"))->setDate(c.to);
        ASSERT_EQ(dialog.from(), c.from);
        ASSERT_EQ(dialog.to(), c.to);
        // All three output buttons follow the range's acceptance together.
        for (const char *name : {"previewButton", "printButton", "pdfButton"})
            EXPECT_EQ(button(dialog, name)->isEnabled(), c.accepted) << name;
        // The label under the dates names the problem or, when the range is accepted, its length.
        EXPECT_TRUE(dialog.findChild<QLabel *>(QStringLiteral("rangeProblem"))
                        ->text()
                        .contains(QString::fromUtf8(c.problemHas)));
    }
}

TEST(RecordDialog, APdfThatCannotBeSavedIsSaidAndLeavesNoFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    RecordDialog dialog(Today, emptyRecord);
    // Answers the one expected box with OK and records what it showed.
    MessageBoxAnswerer answerer({QMessageBox::Ok});
    // The folder "gone" does not exist, so the save fails.
    EXPECT_FALSE(dialog.savePdfTo(folder.filePath(QStringLiteral("gone/record.pdf"))));
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(answerer.seen()[0].text.contains(QStringLiteral("ファイルは作っていません")));
    // No partial or hidden file is left behind.
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    EXPECT_TRUE(dialog.savePdfTo(folder.filePath(QStringLiteral("record.pdf"))));
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("record.pdf"))).size() > 0);
}

using DiaryRecordButtonTest = DiaryFixture;

// The diary's button opens the dialog on its own log and limits.
TEST_F(DiaryRecordButtonTest, TheDiarysButtonMakesTheRecordOfItsLog)
{
    writeMealLog(
        {logLine(QStringLiteral("2026/12/01"), QStringLiteral("ラーメン（しょうゆ）（汁を残す）"), 58, 8.1, 420)});
    openDiary();
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString path = out.filePath(QStringLiteral("record.pdf"));
    bool saved = false;
    QDate from;
    // Queued before the click. The dialog is modal, so this runs inside its loop, saves, then
    // closes it, and the click returns.
    QTimer::singleShot(0, diary(), [&] {
        auto *dialog = qobject_cast<RecordDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        from = dialog->from();
        saved = dialog->savePdfTo(path);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    });
    QTest::mouseClick(diary()->findChild<QPushButton *>(QStringLiteral("recordButton")), Qt::LeftButton);
    EXPECT_TRUE(saved);
    EXPECT_EQ(from, QDate(2026, 11, 20));  // 14 days up to the fixture's 2026/12/03
    EXPECT_GT(QFileInfo(path).size(), 0);
    // No errors were reported.
    EXPECT_TRUE(reports().empty());
}

}  // namespace
