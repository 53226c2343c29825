#include "tests/core/CoreTestSupport.h"

#include "core/MealLogFollower.h"
#include "core/MealLogKeeper.h"
#include "tests/support/RunUnprivileged.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <thread>

namespace {

using Change = MealLogFollower::Change;

class Following : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path() const { return folder.filePath(QStringLiteral("syokujikiroku.csv")); }

    void write(const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(mode));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    void append(const QByteArray &bytes) const { write(bytes, QIODevice::WriteOnly | QIODevice::Append); }
    // Writes over bytes in place: the file keeps its identity and length.
    void overwrite(qint64 offset, const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(offset));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QStringList names() const
    {
        QStringList list;
        for (const DiaryEntry &entry : follower.diary().entries())
            list << entry.food->foodName;
        return list;
    }

    static QByteArray line(const char *name, const char *date = "2026/12/03")
    {
        return shiftJis(QStringLiteral("%1,肉料理,%2, 12.5 , 1.2 , 290 \r\n")
                            .arg(QLatin1StringView(date), QString::fromUtf8(name)));
    }

    // Enough lines that an early one lies well before the bytes compared.
    static QByteArray manyLines()
    {
        QByteArray bytes;
        for (int i = 0; i < 40; ++i)
            bytes += line("ハンバーグ");
        return bytes;
    }

    QTemporaryDir folder;
    MealLogFollower follower{path(), QLocale(QLocale::Japanese, QLocale::Japan)};
};

TEST_F(Following, MissingLogIsAnEmptyDiary)
{
    EXPECT_EQ(follower.refresh(), Change::None);
    EXPECT_TRUE(follower.diary().entries().isEmpty());
    EXPECT_EQ(follower.error(), FileError::None);
    EXPECT_TRUE(follower.errorMessage().isEmpty());
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(Following, FirstReadingTakesTheWholeFile)
{
    write(line("さば") + line("ぶり"));
    EXPECT_EQ(follower.refresh(), Change::Reread);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("さば"), QStringLiteral("ぶり")}));
    EXPECT_EQ(follower.refresh(), Change::None);
}

// An edit far back in the file goes unseen by the next refresh: the proof
// that only the new bytes (and a few before them) were read.
TEST_F(Following, AppendedLineIsReadAlone)
{
    write(manyLines());
    ASSERT_EQ(follower.refresh(), Change::Reread);
    overwrite(0, "2026/12/01");
    append(line("さば"));
    EXPECT_EQ(follower.refresh(), Change::Appended);
    ASSERT_EQ(follower.diary().entries().size(), 41);
    EXPECT_EQ(follower.diary().entries().back().food->foodName, QStringLiteral("さば"));
    EXPECT_EQ(follower.diary().entries().back().lineNumber, 41);
    EXPECT_EQ(follower.diary().entries().front().date, QDate(2026, 12, 3));

    follower.reload();
    EXPECT_EQ(follower.diary().entries().front().date, QDate(2026, 12, 1));
}

TEST_F(Following, PartialLineIsCompletedWhenItsEndArrives)
{
    const QByteArray whole = line("ハンバーグ");
    write(line("さば") + whole.first(15));
    ASSERT_EQ(follower.refresh(), Change::Reread);
    EXPECT_EQ(follower.diary().unreadableLineNumbers(), QList<int>{2});
    EXPECT_EQ(names(), QStringList{QStringLiteral("さば")});

    append(whole.sliced(15, 5));
    EXPECT_EQ(follower.refresh(), Change::Appended);
    EXPECT_EQ(follower.diary().unreadableLineNumbers(), QList<int>{2});

    append(whole.sliced(20));
    EXPECT_EQ(follower.refresh(), Change::Appended);
    EXPECT_EQ(follower.diary().unreadableLineCount(), 0);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("さば"), QStringLiteral("ハンバーグ")}));
}

TEST_F(Following, FileThatShrankIsReadAgain)
{
    write(line("さば") + line("ぶり"));
    ASSERT_EQ(follower.refresh(), Change::Reread);
    write(line("あじ"));
    EXPECT_EQ(follower.refresh(), Change::Reread);
    EXPECT_EQ(names(), QStringList{QStringLiteral("あじ")});
}

TEST_F(Following, ChangeJustBeforeTheReadPointIsReadAgain)
{
    write(line("さば") + line("ぶり"));
    ASSERT_EQ(follower.refresh(), Change::Reread);
    // Same length, same file, one name changed; then a line added.
    const qint64 at = line("さば").size() + shiftJis(QStringLiteral("2026/12/03,肉料理,")).size();
    overwrite(at, shiftJis(QStringLiteral("あじ")));
    append(line("たい"));
    EXPECT_EQ(follower.refresh(), Change::Reread);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("さば"), QStringLiteral("あじ"), QStringLiteral("たい")}));
}

TEST_F(Following, SameLengthChangeWithNothingAddedIsReadAgain)
{
    write(line("さば"));
    ASSERT_EQ(follower.refresh(), Change::Reread);
    overwrite(0, "2026/12/04");
    EXPECT_EQ(follower.refresh(), Change::Reread);
    EXPECT_EQ(follower.diary().entries().front().date, QDate(2026, 12, 4));
}

TEST_F(Following, FileReplacedByAnotherIsReadAgain)
{
    write(manyLines());
    ASSERT_EQ(follower.refresh(), Change::Reread);
    // A new file that starts with the same bytes and adds a line, put in
    // place by a rename as an editor saves.
    const QString other = folder.filePath(QStringLiteral("saved.csv"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray edited = manyLines();
    edited.replace(0, 10, "2026/11/30");
    file.write(edited + line("さば"));
    file.close();
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QFile::rename(other, path()));
    EXPECT_EQ(follower.refresh(), Change::Reread);
    EXPECT_EQ(follower.diary().entries().size(), 41);
    EXPECT_EQ(follower.diary().entries().front().date, QDate(2026, 11, 30));
}

TEST_F(Following, LogThatDisappearsIsAnEmptyDiaryAgain)
{
    write(line("さば"));
    ASSERT_EQ(follower.refresh(), Change::Reread);
    ASSERT_TRUE(QFile::remove(path()));
    EXPECT_EQ(follower.refresh(), Change::Reread);
    EXPECT_TRUE(follower.diary().entries().isEmpty());
    EXPECT_EQ(follower.diary().content().size(), 0);
    EXPECT_EQ(follower.refresh(), Change::None);
    write(line("ぶり"));
    EXPECT_EQ(follower.refresh(), Change::Reread);
    EXPECT_EQ(names(), QStringList{QStringLiteral("ぶり")});
}

// UTF-8 lines, then one in Shift-JIS as this program appends it: the
// file as a whole is read again, as a fresh reading would.
TEST_F(Following, LineThatChangesTheEncodingSendsItBackToTheStart)
{
    write(QStringLiteral("2026/12/03,肉料理,さば, 1 , 2 , 3 \r\n").toUtf8());
    ASSERT_EQ(follower.refresh(), Change::Reread);
    ASSERT_TRUE(follower.diary().readsAsUtf8());
    append(line("ぶり"));
    EXPECT_EQ(follower.refresh(), Change::Reread);
    EXPECT_FALSE(follower.diary().readsAsUtf8());
    EXPECT_EQ(names(), QStringList{QStringLiteral("ぶり")});
    EXPECT_EQ(follower.diary().content().size(), QFileInfo(path()).size());
}

// A follower kept while no window showed it checks every byte it read
// before it is trusted: only an edit, wherever it lies, sends it back to
// the start; what was added is left to the next refresh.
TEST_F(Following, KeptReadingIsReadAgainOnlyWhenABytePreviouslyReadChanged)
{
    write(manyLines());
    ASSERT_EQ(follower.refresh(), Change::Reread);
    EXPECT_FALSE(follower.reloadUnlessUnchanged());
    EXPECT_EQ(names().size(), 40);

    append(line("さば"));
    EXPECT_FALSE(follower.reloadUnlessUnchanged());
    EXPECT_EQ(follower.refresh(), Change::Appended);
    EXPECT_EQ(names().size(), 41);

    // The first line's date, same length, far before the bytes refresh() compares.
    overwrite(0, "2026/12/04");
    EXPECT_EQ(follower.refresh(), Change::None) << "refresh() alone does not see it";
    EXPECT_TRUE(follower.reloadUnlessUnchanged());
    EXPECT_EQ(follower.diary().days().size(), 2);

    write(line("あじ"));  // shorter than what was read
    EXPECT_TRUE(follower.reloadUnlessUnchanged());
    EXPECT_EQ(names(), QStringList{QStringLiteral("あじ")});

    ASSERT_TRUE(QFile::remove(path()));
    EXPECT_TRUE(follower.reloadUnlessUnchanged());
    EXPECT_TRUE(follower.diary().entries().isEmpty());
    EXPECT_FALSE(follower.reloadUnlessUnchanged()) << "still no log";
}

TEST_F(Following, KeeperHandsBackTheSameReadingWhileTheLogOnlyGrew)
{
    write(manyLines());
    MealLogKeeper keeper;
    std::unique_ptr<MealLogFollower> first = keeper.take(path()).get();
    ASSERT_EQ(first->diary().entries().size(), 40);
    const MealLogFollower *kept = first.get();
    keeper.keep(std::move(first));

    append(line("さば"));
    std::unique_ptr<MealLogFollower> again = keeper.take(path()).get();
    EXPECT_EQ(again.get(), kept);
    EXPECT_EQ(again->refresh(), Change::Appended);
    EXPECT_EQ(again->diary().entries().size(), 41);
    keeper.keep(std::move(again));

    overwrite(0, "2026/12/04");
    std::unique_ptr<MealLogFollower> edited = keeper.take(path()).get();
    EXPECT_EQ(edited->diary().days().size(), 2) << "read again from the start";
    keeper.keep(std::move(edited));

    // Another log, as another program folder would have: a reading of its own.
    const QString otherPath = folder.filePath(QStringLiteral("other.csv"));
    std::unique_ptr<MealLogFollower> other = keeper.take(otherPath).get();
    EXPECT_EQ(other->path(), otherPath);
    EXPECT_TRUE(other->diary().entries().isEmpty());
}

// A reading begun as the diary's button goes down is the one the click
// takes; once it is old, it is checked against the file like a kept one.
TEST_F(Following, KeeperHandsOverAReadingPreparedMomentsAgo)
{
    write(manyLines());
    MealLogKeeper keeper;
    keeper.prepare(path());
    keeper.prepare(path());  // a second press while the first reads
    std::unique_ptr<MealLogFollower> taken = keeper.take(path()).get();
    EXPECT_EQ(taken->diary().entries().size(), 40);
    keeper.keep(std::move(taken));

    // Prepared for one path, taken for another: the other is read.
    const QString otherPath = folder.filePath(QStringLiteral("other.csv"));
    keeper.prepare(path());
    std::unique_ptr<MealLogFollower> other = keeper.take(otherPath).get();
    EXPECT_EQ(other->path(), otherPath);
    EXPECT_TRUE(other->diary().entries().isEmpty());
    std::unique_ptr<MealLogFollower> back = keeper.take(path()).get();
    EXPECT_EQ(back->path(), path()) << "the prepared reading was kept, not lost";
    EXPECT_EQ(back->diary().entries().size(), 40);
}

TEST_F(Following, KeeperChecksAPreparedReadingThatWaitedTooLong)
{
    write(manyLines());
    MealLogKeeper keeper(std::chrono::milliseconds(0));
    keeper.prepare(path());
    // Time for the prepared reading of 40 lines to end; then the log changes
    // in place, keeping its length, where a poll would not look.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    overwrite(0, "2026/12/04");
    std::unique_ptr<MealLogFollower> taken = keeper.take(path()).get();
    EXPECT_EQ(taken->diary().days().size(), 2) << "read again from the start";
}

// A long log is read in pieces; what comes of it is what the whole file
// read at once gives, the encoding decided by the whole file included.
TEST_F(Following, ALogLongerThanAPieceReadsAsTheWholeFileDoes)
{
    QByteArray shiftJisLog;
    for (int day = 1; day <= 28; ++day) {
        const QByteArray date = QStringLiteral("2026/11/%1").arg(day, 2, 10, QChar(u'0')).toLatin1();
        for (int pick = 0; pick < 200; ++pick)
            shiftJisLog += line(pick % 7 ? "ハンバーグ" : "さばの味噌煮", date.constData());
        shiftJisLog += "no date here\r\n";
    }
    shiftJisLog += "2026/11/30,partial";
    QByteArray utf8ThenShiftJis;
    while (utf8ThenShiftJis.size() < 3 * 64 * 1024)
        utf8ThenShiftJis += QStringLiteral("2026/11/01,肉料理,さば, 1 , 2 , 3 \r\n").toUtf8();
    utf8ThenShiftJis += line("ぶり");

    for (const QByteArray &bytes : {shiftJisLog, utf8ThenShiftJis}) {
        ASSERT_GT(bytes.size(), 3 * 64 * 1024);
        write(bytes);
        follower.reload();
        MealLogDiary whole(QLocale(QLocale::Japanese, QLocale::Japan));
        ASSERT_TRUE(whole.append(bytes));
        const MealLogDiary &read = follower.diary();
        EXPECT_EQ(read.readsAsUtf8(), whole.readsAsUtf8());
        EXPECT_EQ(read.content(), whole.content());
        ASSERT_EQ(read.entries().size(), whole.entries().size());
        for (qsizetype at = 0; at < whole.entries().size(); at += 997) {
            EXPECT_EQ(read.entries()[at].offset, whole.entries()[at].offset);
            EXPECT_EQ(read.entries()[at].food->foodName, whole.entries()[at].food->foodName);
        }
        ASSERT_EQ(read.days().size(), whole.days().size());
        for (qsizetype at = 0; at < whole.days().size(); ++at) {
            EXPECT_EQ(read.days()[at].entryIndexes, whole.days()[at].entryIndexes);
            EXPECT_EQ(read.days()[at].salt, whole.days()[at].salt);
        }
        EXPECT_EQ(read.unreadableLineNumbers(), whole.unreadableLineNumbers());
        // It follows on from there as from a whole reading (the partial
        // line, completed, is one more entry).
        const qsizetype before = read.entries().size();
        append(line("あじ", "2026/12/03"));
        EXPECT_EQ(follower.refresh(), Change::Appended);
        EXPECT_EQ(follower.diary().entries().size(), before + 1);
        EXPECT_TRUE(names().last().endsWith(QStringLiteral("あじ")));
    }
    EXPECT_FALSE(follower.diary().readsAsUtf8()) << "the Shift-JIS line at the end decides";
}

TEST_F(Following, UnreadableLogKeepsTheDiaryAndSaysWhy)
{
    write(line("さば"));
    ASSERT_EQ(follower.refresh(), Change::Reread);
    QFile::setPermissions(folder.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(path(), QFile::WriteOwner);
    const auto outcome = runUnprivileged([&] {
        const Change change = follower.refresh();
        const bool kept = follower.diary().entries().size() == 1;
        const bool told = follower.errorMessage().contains(QStringLiteral("読めませんでした"));
        return change == Change::None && kept && told ? int(follower.error()) : 100;
    });
    if (!outcome)
        GTEST_SKIP() << "no unprivileged process to be had";
    EXPECT_EQ(FileError(*outcome), FileError::PermissionDenied);
}

}  // namespace
