/*
 * Tests how RecordLayout turns a diary report over a date range into page lines and text. It
 * covers headings, summary, each day's entries and totals, unreadable lines, page fitting and
 * numbering, continuation of long days, wrapping of long names, and saving as a PDF. Diaries are
 * built from meal-log text, either a small fixed log or regular generated days. The PDF tests read
 * the saved file back with pdftotext where it is installed, and check that a failed save leaves
 * the folder as it was.
 */
#include "screens/report/RecordLayout.h"
#include "core/MealLogDiary.h"
#include "tests/support/QtPrinting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QLocale Japanese(QLocale::Japanese, QLocale::Japan);

MealLogDiary diaryOf(const QString &log)
{
    MealLogDiary diary(Japanese);
    // Fails the test when the diary refuses the log text; the diary is returned either way.
    EXPECT_TRUE(diary.append(log.toUtf8()));
    return diary;
}

// Three days, the middle one empty, the last over the salt limit, and a
// line the diary cannot read.
const QString SmallLog = QStringLiteral("2026/11/03,肉料理,とんかつ, 10.0 , 1.5 , 400 \r\n"
                                        "2026/11/05,麺類,ラーメン（しょうゆ）（汁を残す）, 58.0 , 5.0 , 420 \r\n"
                                        "oops\r\n"
                                        "2026/11/05,魚介料理,さばの味噌煮, 8.0 , 2.7 , 250 \r\n");

RecordLayout smallRecord()
{
    DailyLimits limits = DailyLimits::defaults();  // salt 7.5 g, sugar 130 g
    // The range covers three days and the record is made the day after.
    return RecordLayout(DiaryReport::build(diaryOf(SmallLog), QDate(2026, 11, 3), QDate(2026, 11, 5)), limits,
                        QDate(2026, 11, 6));
}

// Days of n entries each, from `from` for `days` days.
MealLogDiary regularDiary(QDate from, int days, int entriesPerDay)
{
    QString log;
    for (int day = 0; day < days; ++day) {
        for (int entry = 0; entry < entriesPerDay; ++entry) {
            // Each entry is 10.0 g sugar, 1.0 g salt and 100 kcal, named by its index within the
            // day.
            log += QStringLiteral("%1,肉料理,料理%2, 10.0 , 1.0 , 100 \r\n")
                       .arg(from.addDays(day).toString(QStringLiteral("yyyy/MM/dd")))
                       .arg(entry);
        }
    }
    return diaryOf(log);
}

TEST(RecordLayout, TextHoldsHeadingSummaryEveryDayItsEntriesTotalsAndOverInWords)
{
    const QString text = smallRecord().text();
    // Day two's salt, 5.0 + 2.7 = 7.7, exceeds the 7.5 limit, so its total row says so. The middle
    // day has no entries, and the unreadable line is listed.
    const QStringList expected{
        QStringLiteral("食事記録"),
        QStringLiteral("期間: 2026/11/03（火） 〜 2026/11/05（木）（3 日間）"),
        QStringLiteral("作成日: 2026/11/06（金）"),
        QStringLiteral("1日の上限: 糖量 130.0 g　塩分 7.5 g　カロリー なし"),
        QStringLiteral("記録のある日: 2 日（3 日間のうち）"),
        QStringLiteral("上限を超えた日: 糖量 0 日　塩分 1 日　カロリー 上限なし"),
        QStringLiteral("2026/11/03（火）\n分類\t品名\t糖量 (g)\t塩分 (g)\tカロリー (kcal)\n"
                       "肉料理\tとんかつ\t10.0\t1.5\t400\n合計（1 件）\t\t10.0\t1.5\t400"),
        QStringLiteral("2026/11/04（水）\n記録なし"),
        QStringLiteral("麺類\tラーメン（しょうゆ）（汁を残す）\t58.0\t5.0\t420\n"
                       "魚介料理\tさばの味噌煮\t8.0\t2.7\t250\n"
                       "合計（2 件）\t超過: 塩分\t66.0\t7.7\t670"),
        QStringLiteral("読めない行"),
        QStringLiteral("\n3\n2 / 2"),
    };
    // Each part need only appear somewhere in the text. Worked averages: (10 + 66) / 2 = 38.0,
    // (1.5 + 7.7) / 2 = 4.6, (400 + 670) / 2 = 535.
    for (const QString &part : expected)
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n--- in ---\n" << text.toStdString();
    // Averages over the two days with entries.
    EXPECT_TRUE(text.contains(QStringLiteral("糖量 38.0 g　塩分 4.6 g　カロリー 535 kcal")));
}

TEST(RecordLayout, PagesAreNumberedAndNoPageRunsOverItsBody)
{
    // Ninety days of six entries each make more than ten pages.
    const RecordLayout record(
        DiaryReport::build(regularDiary(QDate(2026, 1, 1), 90, 6), QDate(2026, 1, 1), QDate(2026, 3, 31)),
        DailyLimits::defaults(), QDate(2026, 4, 1));
    const int count = int(record.pages().size());
    ASSERT_GT(count, 10);
    // The space for lines: the page less its top and bottom margins and the footer.
    const double body = RecordLayout::PageHeight - 2 * RecordLayout::Margin - RecordLayout::FooterHeight;
    int dayHeadings = 0;
    for (int index = 0; index < count; ++index) {
        double used = 0;
        for (const RecordLine &line : record.pages()[index]) {
            used += RecordLayout::height(line);
            // Counts first headings only; a heading ending in （続き） repeats a day already counted.
            if (line.kind == RecordLine::Kind::DayHeading && !line.cells[0].endsWith(QStringLiteral("（続き）")))
                ++dayHeadings;
        }
        EXPECT_LE(used, body) << "page " << index + 1;
        // Every page's number appears as "n / count" on its own line of the text.
        EXPECT_TRUE(record.text().contains(QStringLiteral("\n%1 / %2").arg(index + 1).arg(count)));
    }
    // One heading per day of the range.
    EXPECT_EQ(dayHeadings, 90);
    // A day of six entries fits on a page: none is cut.
    EXPECT_FALSE(record.text().contains(QStringLiteral("（続き）")));
}

TEST(RecordLayout, ADayLongerThanAPageGoesOnUnderItsHeadingRepeated)
{
    // One day of 80 entries, more than a page holds.
    const RecordLayout record(
        DiaryReport::build(regularDiary(QDate(2026, 1, 1), 1, 80), QDate(2026, 1, 1), QDate(2026, 1, 1)),
        DailyLimits::defaults(), QDate(2026, 1, 2));
    ASSERT_GE(record.pages().size(), 2);
    const RecordLayout::Page &second = record.pages()[1];
    ASSERT_GE(second.size(), 3);
    // The next page opens with the day's heading marked as continued, then the column headings.
    EXPECT_EQ(second[0].cells[0], QStringLiteral("2026/01/01（木）（続き）"));
    EXPECT_EQ(second[1].kind, RecordLine::Kind::ColumnHeadings);
    int entries = 0;
    for (const RecordLayout::Page &page : record.pages())
        entries += int(std::count_if(page.cbegin(), page.cend(),
                                     [](const RecordLine &line) { return line.kind == RecordLine::Kind::Entry; }));
    // No entry is lost or repeated across the split.
    EXPECT_EQ(entries, 80);
}

TEST(RecordLayout, ANameTooLongForItsColumnGoesOnOverMoreRowsWhole)
{
    const QString name =
        QStringLiteral("とても長い品名のラーメン（しょうゆ）（汁を残す）大盛り特製チャーシュー追加 No.17");
    const RecordLayout record(
        DiaryReport::build(diaryOf(QStringLiteral("2026/11/04,麺類,%1, 58.0 , 5.0 , 420 \r\n").arg(name)),
                           QDate(2026, 11, 4), QDate(2026, 11, 4)),
        DailyLimits::defaults(), QDate(2026, 11, 5));
    const RecordLine *entry = nullptr;
    // Keeps the last entry line on the last page, the only entry here.
    for (const RecordLine &line : record.pages().last()) {
        if (line.kind == RecordLine::Kind::Entry)
            entry = &line;
    }
    ASSERT_NE(entry, nullptr);
    ASSERT_GE(entry->rowCount(), 2);
    QString painted;
    // Joins column 1 across the entry's rows; "whole" means no character is dropped or added at
    // the breaks.
    for (const QStringList &row : entry->rows)
        painted += row.value(1);
    EXPECT_EQ(painted, name);
    // The numbers sit on the first row only.
    EXPECT_EQ(entry->rows[0].mid(2),
              (QStringList{QStringLiteral("58.0"), QStringLiteral("5.0"), QStringLiteral("420")}));
    RecordLine oneRow;
    oneRow.kind = RecordLine::Kind::Entry;
    // An entry's height is its row count times the height of a one-row entry.
    EXPECT_DOUBLE_EQ(RecordLayout::height(*entry), entry->rowCount() * RecordLayout::height(oneRow));
    EXPECT_TRUE(record.text().contains(name)) << "the record's text holds the name whole";
}

TEST(RecordLayout, FileNameNamesTheRange)
{
    EXPECT_EQ(RecordLayout::fileName(QDate(2026, 11, 1), QDate(2026, 11, 14)),
              QStringLiteral("食事記録_2026-11-01_2026-11-14.pdf"));
}

// The PDF read back as text by poppler's pdftotext, where it is installed.
class RecordPdf : public ::testing::Test
{
protected:
    // Each test writes in its own temporary folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString readBack(const QString &pdf)
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // Returns empty text when the tool is missing.
        if (tool.isEmpty())
            return {};
        QProcess process;
        // Writes UTF-8 text to standard output, given as "-".
        process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        // Waits at most 30 s for the tool to finish.
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir folder;
};

TEST_F(RecordPdf, SavedRecordReadsBackAsText)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString path = folder.filePath(QStringLiteral("食事記録.pdf"));
    QString message;
    ASSERT_TRUE(smallRecord().savePdf(path, &message)) << message.toStdString();
    const QString text = readBack(path);
    // The text is real text in an embedded face, not pictures of it.
    for (const char *part : {"食事記録", "2026/11/04（水）", "記録なし", "ラーメン（しょうゆ）（汁を残す）",
                             "さばの味噌煮", "超過: 塩分", "7.7", "670", "2 / 2", "読めない行"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n--- in ---\n" << text.toStdString();
    }
    // Only the PDF is left; no temporary file remains beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("食事記録.pdf")});
}

TEST_F(RecordPdf, AFolderThatCannotBeWrittenLeavesNoFileAndSaysWhy)
{
    const QString path = folder.filePath(QStringLiteral("missing/食事記録.pdf"));
    QString message;
    EXPECT_FALSE(smallRecord().savePdf(path, &message));
    EXPECT_FALSE(message.isEmpty());
    // Not even the missing folder is created.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(RecordPdf, AFailedSaveKeepsTheFileThatWasThere)
{
    // A name held by a folder: QSaveFile cannot put the record in its place.
    const QString path = folder.filePath(QStringLiteral("食事記録.pdf"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("食事記録.pdf")));
    QString message;
    EXPECT_FALSE(smallRecord().savePdf(path, &message));
    EXPECT_FALSE(message.isEmpty());
    // The folder is still there and nothing else was written.
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("食事記録.pdf")});
}

}  // namespace
