#include "tests/core/CoreTestSupport.h"

#include "core/MealLogCopy.h"
#include "core/MealLogFollower.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>

namespace {

using Result = MealLogCopy::Outcome::Result;

const QLocale Japanese(QLocale::Japanese, QLocale::Japan);
const QDate Today(2026, 12, 5);

class CopyToToday : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QLocale::setDefault(Japanese);
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QString path() const { return folder.filePath(QStringLiteral("syokujikiroku.csv")); }
    const MealLogDiary &read(const QByteArray &bytes)
    {
        writeFile(path(), bytes);
        follower.reload();
        return follower.diary();
    }

    QTemporaryDir folder;
    MealLogFollower follower{path(), Japanese};
};

TEST_F(CopyToToday, EachLineAgainByteForByteButTheDateInTheOrderGiven)
{
    // Shift-JIS, a comma in the name, odd padding, an empty item and a
    // line ending in LF alone: all are kept.
    const QByteArray first = shiftJis(QStringLiteral("2026/12/03,肉料理,とんかつ, 12.5 , 1.2 , 290 \r\n"));
    const QByteArray second = shiftJis(QStringLiteral("2026/12/04,,ラーメン（しょうゆ）（汁を残す）,1,2,3,  4 \n"));
    const QByteArray third = shiftJis(QStringLiteral("2026/12/05,魚介料理,さば,  , 0.9 , 180 \r\n"));
    const MealLogDiary &diary = read(first + second + third);
    ASSERT_EQ(diary.entries().size(), 3);

    const QList<DiaryEntry> chosen{diary.entries()[2], diary.entries()[0], diary.entries()[1]};
    const auto outcome = MealLogCopy::appendAgain(path(), chosen, diary.content(), Today, false);
    ASSERT_EQ(outcome.result, Result::Appended) << outcome.message.toStdString();
    EXPECT_EQ(outcome.appended, 3);
    EXPECT_EQ(fileBytes(path()),
              first + second + third + "2026/12/05" + third.mid(10) + "2026/12/05" + first.mid(10) + "2026/12/05" +
                  second.mid(10));
}

TEST_F(CopyToToday, UtfEightLogGetsItsOwnBytesBack)
{
    const QByteArray line = QStringLiteral("2026-12-01,野菜いも料理,肉じゃが, 20 , 1.8 , 210 \r\n").toUtf8();
    const MealLogDiary &diary = read(line);
    ASSERT_TRUE(diary.readsAsUtf8());
    ASSERT_EQ(diary.entries().size(), 1);
    const auto outcome = MealLogCopy::appendAgain(path(), diary.entries(), diary.content(), Today, true);
    ASSERT_EQ(outcome.result, Result::Appended);
    EXPECT_EQ(fileBytes(path()), line + "2026/12/05" + line.mid(10));
}

TEST_F(CopyToToday, LinesAppendedSinceAreFineAnEditSinceRefuses)
{
    const QByteArray line = shiftJis(QStringLiteral("2026/12/03,肉料理,とんかつ, 12.5 , 1.2 , 290 \r\n"));
    const MealLogDiary &diary = read(line);
    const QList<DiaryEntry> entries = diary.entries();
    const ContentFingerprint readFrom = diary.content();

    const QByteArray later = shiftJis(QStringLiteral("2026/12/05,a,b, 1 , 1 , 1 \r\n"));
    writeFile(path(), line + later);
    EXPECT_EQ(MealLogCopy::appendAgain(path(), entries, readFrom, Today, false).result, Result::Appended);
    EXPECT_EQ(fileBytes(path()), line + later + "2026/12/05" + line.mid(10));

    const QByteArray edited = shiftJis(QStringLiteral("2026/12/03,肉料理,とんかつ, 99.5 , 1.2 , 290 \r\n"));
    writeFile(path(), edited);
    EXPECT_EQ(MealLogCopy::appendAgain(path(), entries, readFrom, Today, false).result, Result::LogChanged);
    EXPECT_EQ(fileBytes(path()), edited);

    QFile::remove(path());
    EXPECT_EQ(MealLogCopy::appendAgain(path(), entries, readFrom, Today, false).result, Result::LogChanged);
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(CopyToToday, ALogThatCannotBeWrittenSaysSoAndTheProgramGoesOn)
{
    const QByteArray line = shiftJis(QStringLiteral("2026/12/03,肉料理,とんかつ, 12.5 , 1.2 , 290 \r\n"));
    const MealLogDiary &diary = read(line);
    const QList<DiaryEntry> entries = diary.entries();
    const ContentFingerprint readFrom = diary.content();
    // A folder where the log was: it reads as a failure, not as a change.
    QFile::remove(path());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("syokujikiroku.csv")));
    const auto outcome = MealLogCopy::appendAgain(path(), entries, readFrom, Today, false);
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_EQ(outcome.appended, 0);
    EXPECT_FALSE(outcome.message.isEmpty());
}

}  // namespace
