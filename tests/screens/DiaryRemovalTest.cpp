/*
 * Drives removal of one diary entry through the window's remove button and its confirmation box,
 * then checks the meal log file, its backup and the tables for each outcome: Yes, No, a log
 * changed meanwhile, and a backup that cannot be written. Every test starts from the same
 * three-line log written in SetUp, whose bytes are kept so later checks can compare the file with
 * what it held before. A MessageBoxAnswerer is built with the answers to give, in order, before
 * the button is clicked, and its seen() list is read afterwards to check each box's icon and text.
 * The file is read back as windows-31j text and compared with the expected lines, each ended by
 * CRLF.
 */
#include "tests/screens/DiaryFixture.h"

#include "screens/diary/MealDiaryWindow.h"
#include "tests/screens/MessageBoxAnswerer.h"
#include "screens/startup/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStringDecoder>
#include <QTableView>
#include <QTest>
#include <QTranslator>

namespace {

class DiaryRemovalTest : public DiaryFixture
{
protected:
    // The base setup runs first. m_before keeps the log's exact bytes rather than its lines, so
    // the later equality checks catch any change at all, including encoding or line endings.
    void SetUp() override
    {
        DiaryFixture::SetUp();
        writeMealLog(m_lines);
        m_before = folder().mealLogBytes();
    }

    QString logText()
    {
        // windows-31j is a Shift_JIS variant; the raw bytes are decoded with it so they can be
        // compared with the QString lines below.
        QStringDecoder fromShiftJis("windows-31j");
        return fromShiftJis.decode(folder().mealLogBytes());
    }

    // Builds the text expected after one removal: the fixture lines minus the one at index, each
    // ended by CRLF, the last included. For index 1 it keeps the さんまの塩焼き and ごはん lines.
    QString linesWithout(qsizetype index)
    {
        QStringList kept = m_lines;
        kept.removeAt(index);
        return kept.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }

    // Chooses 12/01, then its second entry, 冷奴.
    void chooseTheTofu()
    {
        clickRow(daysTable(), dayRow(QStringLiteral("2026/12/01")));
        clickRow(entriesTable(), 1);
        // A fatal assertion in a void helper only returns from the helper, so the calling test
        // goes on after a failure here.
        ASSERT_EQ(entryNames().value(1), QStringLiteral("冷奴"));
    }

    // Looked up by object name on every call; findChild gives null if the window has no such
    // child.
    QPushButton *removeButton() { return diary()->findChild<QPushButton *>(QStringLiteral("removeEntryButton")); }

    // Two entries on 12/01 and one on 12/03, the last without a category argument; index 1 is the
    // entry chosen by chooseTheTofu, and index 2 is the only entry of its day.
    const QStringList m_lines{
        logLine(QStringLiteral("2026/12/01"), QStringLiteral("さんまの塩焼き"), 0.1, 1.6, 300,
                QStringLiteral("魚介料理")),
        logLine(QStringLiteral("2026/12/01"), QStringLiteral("冷奴"), 1.25, 0.02, 85, QStringLiteral("野菜いも料理")),
        logLine(QStringLiteral("2026/12/03"), QStringLiteral("ごはん"), 55.3, 0, 234),
    };
    QByteArray m_before;
};

}  // namespace

TEST_F(DiaryRemovalTest, TheButtonWaitsForAnEntry)
{
    openDiary();
    // Nothing is chosen in the entries table when the diary first opens, so the button starts
    // disabled.
    EXPECT_FALSE(removeButton()->isEnabled());
    clickRow(entriesTable(), 0);
    EXPECT_TRUE(removeButton()->isEnabled());
    // Choosing another day refills the entries table, so the entry chosen a moment ago no longer
    // counts as chosen.
    clickRow(daysTable(), dayRow(QStringLiteral("2026/12/01")));
    EXPECT_FALSE(removeButton()->isEnabled()) << "another day's entry is not chosen";
}

TEST_F(DiaryRemovalTest, ConfirmedRemovalTakesOutThatLineAndKeepsABackup)
{
    openDiary();
    chooseTheTofu();
    MessageBoxAnswerer answerer({QMessageBox::Yes});
    removeButtonClick();

    // Exactly one box: the question answered Yes, with no notice or error after a removal that
    // succeeds.
    ASSERT_EQ(answerer.seen().size(), 1) << "one question and nothing after it";
    const MessageBoxAnswerer::Seen &question = answerer.seen()[0];
    EXPECT_EQ(question.icon, QMessageBox::Question);
    // The question must name the entry's date and name and all three figures as written in the
    // log: 1.25 sugar, 0.02 salt, 85 kcal.
    for (const char *named : {"2026/12/01", "冷奴", "1.25", "0.02", "85"})
        EXPECT_TRUE(question.text.contains(QString::fromUtf8(named)))
            << named << " not in: " << qPrintable(question.text);

    // Only line index 1 is gone, and the backup holds the file as it was before, byte for byte.
    EXPECT_EQ(logText(), linesWithout(1));
    QFile backup(backupPath());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), m_before);

    EXPECT_EQ(entryNames(), QStringList{QStringLiteral("さんまの塩焼き")});
    // 12/01 still has one entry, so its row remains the current day.
    EXPECT_TRUE(dayDates()[dayRow(QStringLiteral("2026/12/01"))].startsWith(QStringLiteral("2026/12/01")))
        << "the day stays chosen";
    EXPECT_FALSE(removeButton()->isEnabled());
    // No error report is made and the run has not ended.
    EXPECT_TRUE(reports().empty());
    EXPECT_FALSE(ended());
}

TEST_F(DiaryRemovalTest, RemovingADaysLastEntryTakesTheDayAway)
{
    openDiary();
    clickRow(entriesTable(), 0);  // today's ごはん, the only one
    MessageBoxAnswerer answerer({QMessageBox::Yes});
    removeButtonClick();
    // Line index 2 was the only 12/03 entry; with it gone that day's row disappears and only 12/01
    // is left.
    EXPECT_EQ(logText(), linesWithout(2));
    EXPECT_EQ(dayRow(QStringLiteral("2026/12/03")), -1);
    EXPECT_EQ(daysTable()->model()->rowCount(), 1);
}

TEST_F(DiaryRemovalTest, AnsweringNoChangesNothing)
{
    openDiary();
    chooseTheTofu();
    MessageBoxAnswerer answerer({QMessageBox::No});
    removeButtonClick();
    ASSERT_EQ(answerer.seen().size(), 1);
    // On No the file is left as it was and no backup file is created.
    EXPECT_EQ(folder().mealLogBytes(), m_before);
    EXPECT_FALSE(QFile::exists(backupPath()));
    EXPECT_EQ(entryNames().size(), 2);
}

TEST_F(DiaryRemovalTest, RefusedWhenTheLogChangedSinceItWasReadAndReadAgain)
{
    openDiary();
    chooseTheTofu();
    MessageBoxAnswerer answerer({QMessageBox::Yes, QMessageBox::Ok});
    // Another copy of the program adds a pick while the question is open,
    // and the user takes time to answer: what was asked about is what the
    // log must still hold.
    const QString added = logLine(QStringLiteral("2026/12/01"), QStringLiteral("枝豆"), 3.8, 0, 118);
    // beforeAnswering runs while the question is still open: it appends a line as another writer
    // would, then waits three times FollowIntervalMs so the window has that long to see the change
    // before Yes is given.
    answerer.beforeAnswering([this, added] {
        appendMealLog(added);
        QTest::qWait(3 * MealDiaryWindow::FollowIntervalMs);
    });
    removeButtonClick();

    // Two boxes: the question answered Yes, then a warning answered Ok.
    ASSERT_EQ(answerer.seen().size(), 2);
    const MessageBoxAnswerer::Seen &refusal = answerer.seen()[1];
    EXPECT_EQ(refusal.icon, QMessageBox::Warning);
    EXPECT_TRUE(refusal.text.contains(QStringLiteral("変わって"))) << qPrintable(refusal.text);
    EXPECT_TRUE(refusal.text.contains(QStringLiteral("取り消しはしていません"))) << qPrintable(refusal.text);

    // The file keeps the other writer's addition and none of the removal: the three original
    // lines, then the added one, each ended by CRLF.
    EXPECT_EQ(logText(),
              m_lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") + added + QStringLiteral("\r\n"));
    // No backup is left behind, since nothing was removed.
    EXPECT_FALSE(QFile::exists(backupPath()));
    // Read again: the added pick is there.
    EXPECT_EQ(entryNames(),
              (QStringList{QStringLiteral("さんまの塩焼き"), QStringLiteral("冷奴"), QStringLiteral("枝豆")}));
    EXPECT_TRUE(reports().empty());
    EXPECT_FALSE(ended());
}

TEST_F(DiaryRemovalTest, AFailedRemovalIsSaidLeavesTheLogAndTheRunGoesOn)
{
    // A folder where the backup should go: it cannot be replaced, not even by root.
    ASSERT_TRUE(QDir().mkpath(backupPath()));
    openDiary();
    chooseTheTofu();
    MessageBoxAnswerer answerer({QMessageBox::Yes, QMessageBox::Ok});
    // With a directory standing at the backup path the backup cannot be written, and the log
    // itself must stay as it was.
    removeButtonClick();

    ASSERT_EQ(answerer.seen().size(), 2);
    // The failure is a Critical box answered Ok, not a Warning, and its text says the log is as it
    // was.
    EXPECT_EQ(answerer.seen()[1].icon, QMessageBox::Critical);
    EXPECT_TRUE(answerer.seen()[1].text.contains(QStringLiteral("元のまま"))) << qPrintable(answerer.seen()[1].text);
    EXPECT_EQ(folder().mealLogBytes(), m_before);
    EXPECT_EQ(entryNames().size(), 2);
    EXPECT_TRUE(reports().empty()) << "not the error report that ends the run";
    EXPECT_FALSE(ended());
    // The diary window stays open after the failure.
    EXPECT_TRUE(diary()->isVisible());
}

// As main() does at start, whatever the desktop's language.
TEST_F(DiaryRemovalTest, TheQuestionSpeaksJapaneseWithQtsTranslations)
{
    // The unique_ptr takes the returned translator and deletes it when the test ends; the
    // assertion requires that one was returned.
    const std::unique_ptr<QTranslator> translator(QtTranslations::install(*qApp));
    ASSERT_NE(translator, nullptr);
    openDiary();
    chooseTheTofu();
    MessageBoxAnswerer answerer({QMessageBox::No});
    removeButtonClick();
    ASSERT_EQ(answerer.seen().size(), 1);
    // Standard buttons take their text from Qt's own translations, so the Yes button begins with
    // はい only when those were installed.
    EXPECT_TRUE(answerer.seen()[0].yesText.startsWith(QStringLiteral("はい")))
        << qPrintable(answerer.seen()[0].yesText);
}
