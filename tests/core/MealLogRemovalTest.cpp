/*
 * Tests that removing one diary entry from the meal log takes out exactly that entry's bytes,
 * renews the backup with the log as it was read, and leaves no stray files. The Removal fixture
 * writes the log, reloads a MealLogFollower over it, and hands the chosen entry and the content
 * the follower read to MealLogRemoval::removeEntry. Parameterised suites cover which line goes,
 * which changes to the file make the removal refuse, and which injected fault at which replacement
 * step makes it fail. Further cases let the system refuse instead: a folder in the temporary
 * file's place, a file size limit, a read-only folder, and an append that races the removal.
 */
#include "tests/core/CoreTestSupport.h"

#include "core/MealLogFollower.h"
#include "core/MealLogRemoval.h"
#include "core/ProgramFiles.h"
#include "system/FileAppending.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RunUnprivileged.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Result = MealLogRemoval::Outcome::Result;
using FileIo::ReplacementStep;
using FileIo::ReplacementTarget;

const QLocale Japanese(QLocale::Japanese, QLocale::Japan);

// Builds one CRLF-ended record in Shift-JIS as date, category, name and three padded numbers;
// logLine("ぶり", "2026/12/04") gives "2026/12/04,肉料理,ぶり, 12.5 , 1.2 , 290 \r\n" in that encoding.
QByteArray logLine(const char *name, const char *date = "2026/12/03")
{
    return shiftJis(
        QStringLiteral("%1,肉料理,%2, 12.5 , 1.2 , 290 \r\n").arg(QLatin1StringView(date), QString::fromUtf8(name)));
}

// Distinct names and dates, so each of the three lines is its own day and any removal can be
// checked by comparing bytes alone.
const QByteArray Saba = logLine("さば");
const QByteArray Buri = logLine("ぶり", "2026/12/04");
const QByteArray Aji = logLine("あじ", "2026/12/05");

class Removal : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path() const { return folder.filePath(QStringLiteral("syokujikiroku.csv")); }
    // strayFiles() expects this to be syokujikiroku.csv.bak, and the expected fault messages name
    // it too; if backupOf chose another name, every test would count the backup as a stray file.
    QString backup() const { return ProgramFiles::backupOf(path()); }

    // Everything in the folder but the log and its backup.
    QStringList strayFiles() const
    {
        // Hidden is included so that a dot-named temporary left behind would still be counted.
        QStringList names = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.removeAll(QStringLiteral("syokujikiroku.csv"));
        names.removeAll(QStringLiteral("syokujikiroku.csv.bak"));
        return names;
    }

    // The log written and read as the window reads it.
    const MealLogDiary &read(const QByteArray &bytes)
    {
        // reload() rather than refresh(), so the diary is read from the start whatever it held
        // before and read() can be called again within one test.
        writeFile(path(), bytes);
        follower.reload();
        return follower.diary();
    }
    const DiaryEntry &entryNamed(const char *name) const
    {
        // Returns the first entry with that name: with Buri + Saba + Buri the earlier ぶり is
        // picked, which is why that row expects Saba + Buri to remain.
        for (const DiaryEntry &entry : follower.diary().entries()) {
            if (entry.food->foodName == QString::fromUtf8(name))
                return entry;
        }
        // Records the failure but still returns a reference so the test can carry on to its
        // expectations.
        ADD_FAILURE() << "no entry " << name;
        return follower.diary().entries().front();
    }
    MealLogRemoval::Outcome remove(const char *name, const FileIo::ReplacementFaults &faults = {})
    {
        // The follower's content is passed as the bytes the entry's offset and length refer to;
        // the tests below show removeEntry refusing whenever the file on disk no longer matches
        // it. Empty faults inject nothing.
        return MealLogRemoval::removeEntry(path(), entryNamed(name), follower.diary().content(), faults);
    }

    QTemporaryDir folder;
    MealLogFollower follower{path(), Japanese};
};

struct RemovalRow {
    // name labels the test instance; removed is the food name of the entry to take out.
    const char *name;
    const char *removed;
    QByteArray before;
    QByteArray after;
};

// Lets gtest print a row by its name instead of dumping its byte arrays.
void PrintTo(const RemovalRow &row, std::ostream *os)
{
    *os << row.name;
}

class RemovingALine : public Removal, public ::testing::WithParamInterface<RemovalRow>
{
};

// The line goes, every other byte stays, and the backup holds the log as
// it was.
TEST_P(RemovingALine, TakesOutThatLineAlone)
{
    const RemovalRow &row = GetParam();
    // An older backup is put in place first, so the check below proves it is replaced by the log
    // as read, not merely created.
    writeFile(backup(), "an older backup");
    read(row.before);
    const MealLogRemoval::Outcome outcome = remove(row.removed);
    EXPECT_EQ(outcome.result, Result::Removed) << outcome.message.toStdString();
    EXPECT_EQ(fileBytesOrMissing(path()), row.after);
    EXPECT_EQ(fileBytesOrMissing(backup()), row.before);
    // No temporary file of the backup or the log may be left behind.
    EXPECT_EQ(strayFiles(), QStringList());
}

// Unreadable has no date field; Partial has no line end; Mark is the UTF-8 byte order mark, put
// before UTF-8 lines in one row.
const QByteArray Unreadable = "not a line\r\n";
const QByteArray Partial = "2026/12/06,a,b, 1";
const QByteArray Mark = "\xEF\xBB\xBF";

// Each row gives the log before and the exact bytes expected after: a trailing partial line and
// unreadable lines are kept as they were, a line ended by a lone LF takes its own LF with it, and
// the byte order mark stays at the front when the line right after it is removed.
INSTANTIATE_TEST_SUITE_P(
    Lines, RemovingALine,
    ::testing::Values(
        RemovalRow{.name = "first", .removed = "さば", .before = Saba + Buri + Aji, .after = Buri + Aji},
        RemovalRow{.name = "middle", .removed = "ぶり", .before = Saba + Buri + Aji, .after = Saba + Aji},
        RemovalRow{.name = "last", .removed = "あじ", .before = Saba + Buri + Aji, .after = Saba + Buri},
        RemovalRow{.name = "only", .removed = "さば", .before = Saba, .after = QByteArray()},
        RemovalRow{.name = "before_a_partial_line",
                   .removed = "ぶり",
                   .before = Saba + Buri + Partial,
                   .after = Saba + Partial},
        RemovalRow{.name = "unreadable_lines_stay",
                   .removed = "ぶり",
                   .before = Unreadable + Buri + Unreadable,
                   .after = Unreadable + Unreadable},
        RemovalRow{.name = "same_line_twice_takes_the_one_chosen",
                   .removed = "ぶり",
                   .before = Buri + Saba + Buri,
                   .after = Saba + Buri},
        RemovalRow{.name = "line_feeds_alone",
                   .removed = "b",
                   .before = QByteArray("2026/12/03,a,b, 1 , 2 , 3 \n2026/12/03,a,c,,,\n"),
                   .after = QByteArray("2026/12/03,a,c,,,\n")},
        RemovalRow{.name = "first_line_after_a_byte_order_mark",
                   .removed = "さば",
                   .before = Mark +
                       QStringLiteral("2026/12/03,肉料理,さば, 1 , 2 , 3 \r\n2026/12/03,肉料理,ぶり,,,\r\n").toUtf8(),
                   .after = Mark + QStringLiteral("2026/12/03,肉料理,ぶり,,,\r\n").toUtf8()}),
    [](const ::testing::TestParamInfo<RemovalRow> &info) { return std::string(info.param.name); });

TEST_F(Removal, SecondLineOfTheSameDayWithTheDiaryReadAgain)
{
    read(Saba + Buri + Aji);
    ASSERT_EQ(remove("ぶり").result, Result::Removed);
    // The log is now shorter than what was read, so refresh() reads it again rather than treating
    // it as appended.
    EXPECT_EQ(follower.refresh(), MealLogFollower::Change::Reread);
    ASSERT_EQ(follower.diary().entries().size(), 2);
    EXPECT_EQ(follower.diary().dayOf(QDate(2026, 12, 4)), nullptr);
    // And the next removal works on what was read again.
    EXPECT_EQ(remove("あじ").result, Result::Removed);
    EXPECT_EQ(fileBytesOrMissing(path()), Saba);
    // The backup holds the log as it stood just before the second removal, Saba + Aji, not the
    // first reading.
    EXPECT_EQ(fileBytesOrMissing(backup()), Saba + Aji);
}

TEST_F(Removal, KeepsTheLogsPermissions)
{
    read(Saba + Buri);
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_EQ(remove("さば").result, Result::Removed);
    // The mask keeps the owner, group and other flags and drops QFile's user flags, which describe
    // the current user rather than the file's own mode bits.
    EXPECT_EQ(QFile::permissions(path()) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

TEST_F(Removal, LogThatIsALinkStaysALink)
{
    const QString real = folder.filePath(QStringLiteral("real.csv"));
    writeFile(real, Saba + Buri);
    ASSERT_TRUE(QFile::link(real, path()));
    follower.reload();
    ASSERT_EQ(remove("さば").result, Result::Removed);
    // The link itself survives; the shortened content lands in the file it points to.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(fileBytesOrMissing(real), Buri);
}

// What makes a removal refused: anything in the log that is not exactly
// what was read.
struct ChangeRow {
    const char *name;
    // Called after the log is read and before the removal, with the log's path and the bytes that
    // were read.
    std::function<void(const QString &path, const QByteArray &read)> change;
};

void PrintTo(const ChangeRow &row, std::ostream *os)
{
    *os << row.name;
}

class ChangedSinceRead : public Removal, public ::testing::WithParamInterface<ChangeRow>
{
};

TEST_P(ChangedSinceRead, IsRefusedAndTouchesNothing)
{
    const QByteArray original = Saba + Buri + Aji;
    read(original);
    GetParam().change(path(), original);
    // Taken after the change, so the test checks that the refused removal left even the changed
    // file untouched.
    const QByteArray changed = fileBytesOrMissing(path());
    const MealLogRemoval::Outcome outcome = remove("ぶり");
    EXPECT_EQ(outcome.result, Result::LogChanged);
    EXPECT_FALSE(outcome.message.isEmpty());
    EXPECT_EQ(fileBytesOrMissing(path()), changed);
    // No backup at all, so the comparison with what was read comes before any backup is written.
    EXPECT_FALSE(QFile::exists(backup()));
    EXPECT_EQ(strayFiles(), QStringList());
}

// Rows: a line added by appendWhole; a same-length edit of the first date; one byte cut off; the
// log emptied; the log deleted.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedSinceRead,
    ::testing::Values(
        ChangeRow{"appended",
                  [](const QString &path, const QByteArray &) {
                      ASSERT_EQ(FileIo::appendWhole(path, logLine("たい")), FileError::None);
                  }},
        ChangeRow{"edited_in_place",
                  [](const QString &path, const QByteArray &read) {
                      QByteArray edited = read;
                      edited.replace(0, 10, "2026/11/30");
                      writeFile(path, edited);
                  }},
        ChangeRow{"cut_short", [](const QString &path, const QByteArray &read) { writeFile(path, read.chopped(1)); }},
        ChangeRow{"emptied", [](const QString &path, const QByteArray &) { writeFile(path, {}); }},
        ChangeRow{"gone", [](const QString &path, const QByteArray &) { ASSERT_TRUE(QFile::remove(path)); }}),
    [](const ::testing::TestParamInfo<ChangeRow> &info) { return std::string(info.param.name); });

TEST_F(Removal, EntryOfAnotherReadingIsRefused)
{
    read(Saba + Buri);
    DiaryEntry shifted = entryNamed("ぶり");
    // One byte later, the entry's range no longer starts where a line of the read content starts,
    // and the removal is refused as LogChanged.
    shifted.offset += 1;
    const MealLogRemoval::Outcome outcome = MealLogRemoval::removeEntry(path(), shifted, follower.diary().content());
    EXPECT_EQ(outcome.result, Result::LogChanged);
    DiaryEntry beyond = entryNamed("ぶり");
    // ぶり is the last line, so one more byte of length runs past the end of the content read.
    beyond.length += 1;
    EXPECT_EQ(MealLogRemoval::removeEntry(path(), beyond, follower.diary().content()).result, Result::LogChanged);
    EXPECT_EQ(fileBytesOrMissing(path()), Saba + Buri);
}

struct FaultRow {
    // The fault is injected only at this target and step; every other step succeeds.
    ReplacementTarget target;
    ReplacementStep step;
    FileError error;
    // A piece of the message expected for that failure, in the program's own wording.
    const char *told;  // what the message must say
};

void PrintTo(const FaultRow &row, std::ostream *os)
{
    *os << (row.target == ReplacementTarget::Backup ? "backup " : "log ") << int(row.step);
}

class FailingStep : public Removal, public ::testing::WithParamInterface<FaultRow>
{
};

// Whatever step fails, the log is byte for byte as it was, no temporary
// file is left, and the message says what happened.
TEST_P(FailingStep, LeavesTheLogAsItWas)
{
    const FaultRow &row = GetParam();
    writeFile(backup(), "an older backup");
    const QByteArray original = Saba + Buri + Aji;
    read(original);
    // Counts the calls to the fault callback, so a test that passed without ever consulting it
    // would still fail.
    int asked = 0;
    const MealLogRemoval::Outcome outcome = remove("ぶり", [&](ReplacementTarget target, ReplacementStep step) {
        ++asked;
        return target == row.target && step == row.step ? row.error : FileError::None;
    });
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_TRUE(outcome.message.contains(QString::fromUtf8(row.told))) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("食事記録は元のままです"))) << outcome.message.toStdString();
    EXPECT_EQ(fileBytesOrMissing(path()), original);
    EXPECT_EQ(strayFiles(), QStringList());
    // The backup is renewed only once its own steps are through.
    const bool backupDone = row.target == ReplacementTarget::File && row.step != ReplacementStep::ReadFile;
    EXPECT_EQ(fileBytesOrMissing(backup()), backupDone ? original : QByteArray("an older backup"));
    EXPECT_GT(asked, 0);
}

// As the expected messages show, each target's temporary file is its own name with .tmp added.
INSTANTIATE_TEST_SUITE_P(Steps, FailingStep,
                         ::testing::Values(FaultRow{.target = ReplacementTarget::File,
                                                    .step = ReplacementStep::ReadFile,
                                                    .error = FileError::PermissionDenied,
                                                    .told = "を読めませんでした"},
                                           FaultRow{.target = ReplacementTarget::Backup,
                                                    .step = ReplacementStep::CreateTemporary,
                                                    .error = FileError::PermissionDenied,
                                                    .told = "syokujikiroku.csv.bak.tmp を作れませんでした"},
                                           FaultRow{.target = ReplacementTarget::Backup,
                                                    .step = ReplacementStep::WriteTemporary,
                                                    .error = FileError::DiskFull,
                                                    .told = "ディスクの空きが足りません"},
                                           FaultRow{.target = ReplacementTarget::Backup,
                                                    .step = ReplacementStep::FlushTemporary,
                                                    .error = FileError::AccessError,
                                                    .told = "ディスクに書き出せませんでした"},
                                           FaultRow{.target = ReplacementTarget::Backup,
                                                    .step = ReplacementStep::Rename,
                                                    .error = FileError::PermissionDenied,
                                                    .told = "syokujikiroku.csv.bak に置き換えられませんでした"},
                                           FaultRow{.target = ReplacementTarget::File,
                                                    .step = ReplacementStep::CreateTemporary,
                                                    .error = FileError::NotFound,
                                                    .told = "syokujikiroku.csv.tmp を作れませんでした"},
                                           FaultRow{.target = ReplacementTarget::File,
                                                    .step = ReplacementStep::WriteTemporary,
                                                    .error = FileError::DiskFull,
                                                    .told = "に書き込めませんでした"},
                                           FaultRow{.target = ReplacementTarget::File,
                                                    .step = ReplacementStep::FlushTemporary,
                                                    .error = FileError::AccessError,
                                                    .told = "ディスクに書き出せませんでした"},
                                           FaultRow{.target = ReplacementTarget::File,
                                                    .step = ReplacementStep::Rename,
                                                    .error = FileError::PermissionDenied,
                                                    .told = "ほかのプログラムが使用中"}));

// The same, with the system refusing rather than a test.
TEST_F(Removal, FolderWhereTheTemporaryFileGoesFailsCleanly)
{
    const QByteArray original = Saba + Buri;
    read(original);
    // A directory with the temporary file's name makes its creation fail; the test then checks
    // that the failure path leaves that directory in place.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("syokujikiroku.csv.tmp")));
    const MealLogRemoval::Outcome outcome = remove("さば");
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("を作れませんでした"))) << outcome.message.toStdString();
    EXPECT_EQ(fileBytesOrMissing(path()), original);
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("syokujikiroku.csv.tmp"))).isDir());
}

TEST_F(Removal, FullDiskFailsCleanly)
{
    QByteArray original;
    for (int i = 0; i < 20; ++i)
        original += Saba;
    read(original + Buri);
    {
        // Room for the backup's first bytes only.
        const FileSizeLimit limit(rlim_t(100));
        ASSERT_TRUE(limit.isActive());
        const MealLogRemoval::Outcome outcome = remove("ぶり");
        EXPECT_EQ(outcome.result, Result::Failed);
        EXPECT_TRUE(outcome.message.contains(QStringLiteral("ディスクの空きが足りません")))
            << outcome.message.toStdString();
    }
    EXPECT_EQ(fileBytesOrMissing(path()), original + Buri);
    // The partly written temporary is gone and no backup was put in place.
    EXPECT_FALSE(QFile::exists(backup()));
    EXPECT_EQ(strayFiles(), QStringList());
}

TEST_F(Removal, ReadOnlyFolderFailsCleanly)
{
    const QByteArray original = Saba + Buri;
    read(original);
    // Others may list and enter the folder but not create files in it, while the log itself stays
    // writable by others, so only the folder blocks the temporary file.
    QFile::setPermissions(folder.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    const auto result = runUnprivileged([&] {
        const MealLogRemoval::Outcome outcome = remove("さば");
        const bool told = outcome.message.contains(QStringLiteral("書き込みが許可されていない"));
        return outcome.result == Result::Failed && told ? 0 : 1;
    });
    // An empty result means no unprivileged process could be started, and the test is skipped
    // rather than failed.
    if (!result)
        GTEST_SKIP() << "no unprivileged process to be had";
    EXPECT_EQ(*result, 0);
    EXPECT_EQ(fileBytesOrMissing(path()), original);
    EXPECT_EQ(strayFiles(), QStringList());
}

// A pick that comes while the removal holds the lock waits for it, then
// goes into the new log, not the old file that the rename took away.
TEST_F(Removal, AppendDuringTheRemovalIsKept)
{
    // Tried once as the log's temporary file is created and once as it is renamed into place; in
    // both cases the append must wait for the removal.
    for (const ReplacementStep at : {ReplacementStep::CreateTemporary, ReplacementStep::Rename}) {
        read(Saba + Buri + Aji);
        const QByteArray pick = logLine("たい", "2026/12/07");
        std::atomic<bool> appended = false;
        // Starts as an error, so an append thread that never stored its result cannot pass the
        // check below.
        std::atomic<FileError> appendError = FileError::AccessError;
        std::thread appender;
        const MealLogRemoval::Outcome outcome = remove("ぶり", [&](ReplacementTarget target, ReplacementStep step) {
            if (target == ReplacementTarget::File && step == at) {
                appender = std::thread([&] {
                    appendError = FileIo::appendWhole(path(), pick);
                    appended = true;
                });
                // Gives the append time to finish if it were not held back by the lock.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                EXPECT_FALSE(appended) << "the append did not wait for the lock";
            }
            return FileError::None;
        });
        ASSERT_TRUE(appender.joinable());
        appender.join();
        EXPECT_EQ(outcome.result, Result::Removed);
        EXPECT_EQ(appendError, FileError::None);
        // The pick lands after the removal, in the new log: the removed line is gone and the pick
        // follows Aji.
        EXPECT_EQ(fileBytesOrMissing(path()), Saba + Aji + pick);
        EXPECT_EQ(fileBytesOrMissing(backup()), Saba + Buri + Aji);
    }
}

}  // namespace
