/*
 * Checks that MealLogDiary turns meal log bytes into entries, per-date days and unreadable lines,
 * whatever the log's encoding and however its bytes are split across append calls. Each parameter
 * row builds its bytes with logBytes, feeds them to a fresh diary, and compares what described
 * returns with the row's expected lines. expectRangesTileTheFile then checks that the byte ranges
 * the diary keeps cover the file with no gap or overlap. The standalone tests cover date lookup,
 * locale-dependent dates, partial lines that complete later, refused encoding changes, shared food
 * records, lines that cross 64-byte blocks, and clear.
 */
#include "tests/core/CoreTestSupport.h"

#include "core/MealLogDiary.h"

#include <algorithm>
#include <vector>

namespace {

// Every diary here except the English one is built with this locale, so year-first dates such as
// 2026/12/03 read.
const QLocale Japanese(QLocale::Japanese, QLocale::Japan);

// Picks how logBytes encodes a row's text: Shift-JIS through the support helper, plain UTF-8, or
// UTF-8 behind the three-byte mark.
enum class Written { ShiftJis, Utf8, Utf8WithMark };

// The log as bytes: the text in its encoding, then each "<BAD>" made a
// byte pair that code page 932 does not have, and each "<LONE>" a lead
// byte with no second byte.
QByteArray logBytes(const char *text, Written written)
{
    const QString unicode = QString::fromUtf8(text);
    QByteArray bytes;
    switch (written) {
    case Written::ShiftJis:
        bytes = shiftJis(unicode);
        break;
    case Written::Utf8:
        bytes = unicode.toUtf8();
        break;
    case Written::Utf8WithMark:
        // The three mark bytes go first, so the diary's first range starts at offset 3, as
        // expectRangesTileTheFile assumes.
        bytes = "\xEF\xBB\xBF" + unicode.toUtf8();
        break;
    }
    // The markers are replaced after encoding because they are ASCII and come through every
    // encoding unchanged, so a UTF-8 log can also carry the pair that code page 932 lacks, as the
    // byte order mark row does.
    bytes.replace("<BAD>", "\x85\x40");
    bytes.replace("<LONE>", "\x82");
    return bytes;
}

QString reasonName(UnreadableLine::Reason reason)
{
    switch (reason) {
    case UnreadableLine::Reason::UndecodableBytes:
        return QStringLiteral("undecodable");
    case UnreadableLine::Reason::TooFewItems:
        return QStringLiteral("too few items");
    case UnreadableLine::Reason::NoDate:
        return QStringLiteral("no date");
    case UnreadableLine::Reason::PartialLine:
        return QStringLiteral("partial");
    }
    // Reached only for a reason value outside the four named ones, and the empty text then shows
    // in the described list.
    return {};
}

// Everything the diary shows, one line of text per entry, day and
// unreadable line, in that order.
QStringList described(const MealLogDiary &diary)
{
    QStringList lines;
    for (const DiaryEntry &entry : diary.entries()) {
        // Each entry shows its log line number, its date, the five texts exactly as written, then
        // the sugar, salt and kcal the diary read from them. A row can therefore check both the
        // kept text and the parsed number, for example " 12.5 " shown raw and as 12.5.
        lines << QStringLiteral("%1: %2|%3|%4|%5|%6|%7 = %8 %9 %10")
                     .arg(entry.lineNumber)
                     .arg(entry.date.toString(QStringLiteral("yyyy/MM/dd")), entry.food->foodClass, entry.food->foodName, entry.food->sugarText,
                          entry.food->saltText, entry.food->kcalText)
                     .arg(entry.food->sugar)
                     .arg(entry.food->salt)
                     .arg(entry.food->kcal);
    }
    for (const DiaryDay &day : diary.days()) {
        QStringList numbers;
        // entryIndexes hold positions in entries(), turned here into log line numbers, so a day
        // reads like "2026-12-01 [1 4]: 9 9 9".
        for (const int index : day.entryIndexes)
            numbers << QString::number(diary.entries()[index].lineNumber);
        lines << QStringLiteral("%1 [%2]: %3 %4 %5")
                     .arg(day.date.toString(Qt::ISODate), numbers.join(u' '))
                     .arg(day.sugar)
                     .arg(day.salt)
                     .arg(day.kcal);
    }
    // Unreadable lines come last, each as its log line number and the name reasonName gives its
    // reason.
    for (const UnreadableLine &line : diary.unreadableLines())
        lines << QStringLiteral("%1: %2").arg(line.lineNumber).arg(reasonName(line.reason));
    return lines;
}

QStringList utf8List(const std::vector<const char *> &lines)
{
    QStringList list;
    for (const char *line : lines)
        list << QString::fromUtf8(line);
    return list;
}

// The entries and unreadable lines, with the mark before the first line,
// cover the file byte for byte, each ending at its line end but the
// partial last line.
void expectRangesTileTheFile(const MealLogDiary &diary, const QByteArray &bytes)
{
    // Ranges of both kinds go into one list, sorted by offset, so the walk below sees the file in
    // order whichever list a line came from.
    std::vector<std::pair<qint64, qint64>> ranges;
    for (const DiaryEntry &entry : diary.entries())
        ranges.emplace_back(entry.offset, entry.length);
    for (const UnreadableLine &line : diary.unreadableLines()) {
        ranges.emplace_back(line.offset, line.length);
        const bool lastLine = line.offset + line.length == bytes.size();
        // PartialLine must be the reason exactly when the range reaches the end of the bytes and
        // the bytes do not end in a line feed; a complete line that fails to read gets some other
        // reason.
        EXPECT_EQ(line.reason == UnreadableLine::Reason::PartialLine, lastLine && !bytes.endsWith('\n'));
    }
    std::sort(ranges.begin(), ranges.end());
    // A leading byte order mark belongs to no range, so the first range has to start right after
    // its three bytes.
    qint64 at = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (const auto &[offset, length] : ranges) {
        // Each range must begin where the previous one ended, so a gap or an overlap fails here.
        EXPECT_EQ(offset, at);
        at = offset + length;
        // Every range except one that reaches the end of the file must end just after a line feed,
        // which exempts a last line cut before its line feed.
        if (at < bytes.size()) {
            EXPECT_EQ(bytes[at - 1], '\n') << "range ending at " << at;
        }
    }
    // Empty bytes give no ranges and leave at at 0; otherwise the last range must end at the last
    // byte, which is 3 for a file that is only the mark.
    EXPECT_EQ(at, bytes.isEmpty() ? 0 : bytes.size());
}

// One parameter row: a name for the test, the log text with its markers, its encoding, and the
// lines described must return, in the order entries, days newest first, then unreadable lines.
struct DiaryRow {
    const char *name;
    const char *log;
    Written written;
    std::vector<const char *> shown;
};

// Lets Google Test print a row by its name instead of dumping its fields.
void PrintTo(const DiaryRow &row, std::ostream *os)
{
    *os << row.name;
}

class DiaryReading : public ::testing::TestWithParam<DiaryRow>
{
};

TEST_P(DiaryReading, ShowsEntriesDaysAndUnreadableLines)
{
    const DiaryRow &row = GetParam();
    const QByteArray bytes = logBytes(row.log, row.written);
    MealLogDiary diary(Japanese);
    // append returns true for every row, because none of them changes encoding partway through.
    ASSERT_TRUE(diary.append(bytes));
    EXPECT_EQ(described(diary), utf8List(row.shown));
    expectRangesTileTheFile(diary, bytes);
    ContentFingerprint whole;
    whole.add(bytes);
    // content() must fingerprint exactly the bytes appended, mark included.
    EXPECT_TRUE(diary.content() == whole);
}

// However the file arrives, in two pieces cut anywhere or a byte at a
// time, the diary comes out the same as when fed whole.
TEST_P(DiaryReading, IsTheSameFedInPieces)
{
    const DiaryRow &row = GetParam();
    const QByteArray bytes = logBytes(row.log, row.written);
    MealLogDiary whole(Japanese);
    ASSERT_TRUE(whole.append(bytes));
    // Cuts run from 0 to the full size, so both an empty first piece and an empty second piece are
    // tried.
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        MealLogDiary pieces(Japanese);
        ASSERT_TRUE(pieces.append(QByteArrayView(bytes).first(cut)));
        ASSERT_TRUE(pieces.append(QByteArrayView(bytes).sliced(cut)));
        EXPECT_EQ(described(pieces), described(whole)) << "cut at " << cut;
        EXPECT_TRUE(pieces.content() == whole.content());
    }
    // Feeding one byte at a time splits every Shift-JIS double-byte character and every CR LF
    // pair, so the diary must hold the unfinished bytes until the next call.
    MealLogDiary bytewise(Japanese);
    for (const char byte : bytes)
        ASSERT_TRUE(bytewise.append(QByteArrayView(&byte, 1)));
    EXPECT_EQ(described(bytewise), described(whole));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DiaryReading,
    ::testing::Values(
        DiaryRow{.name = "empty", .log = "", .written = Written::ShiftJis, .shown = {}},
        DiaryRow{.name = "one_line",
                 .log = "2026/12/03,肉料理,ハンバーグ, 12.5 , 1.2 , 290 \r\n",
                 .written = Written::ShiftJis,
                 .shown = {"1: 2026/12/03|肉料理|ハンバーグ| 12.5 | 1.2 | 290  = 12.5 1.2 290",
                           "2026-12-03 [1]: 12.5 1.2 290"}},
        DiaryRow{.name = "same_day_adds_up",
                 .log = "2026/12/03,肉料理,ハンバーグ, 12.5 , 1.2 , 290 \r\n"
                        "2026/12/03,魚介料理,さば, 0.5 ,-0.25 , 10 \r\n",
                 .written = Written::ShiftJis,
                 .shown = {"1: 2026/12/03|肉料理|ハンバーグ| 12.5 | 1.2 | 290  = 12.5 1.2 290",
                           "2: 2026/12/03|魚介料理|さば| 0.5 |-0.25 | 10  = 0.5 -0.25 10",
                           "2026-12-03 [1 2]: 13 0.95 300"}},
        DiaryRow{.name = "several_dates_newest_first",
                 .log = "2026/12/01,a,b, 1 , 1 , 1 \r\n"
                        "2026/12/03,a,c, 2 , 2 , 2 \r\n"
                        "2026/11/30,a,d, 4 , 4 , 4 \r\n"
                        "2026/12/01,a,e, 8 , 8 , 8 \r\n",
                 .written = Written::ShiftJis,
                 .shown = {"1: 2026/12/01|a|b| 1 | 1 | 1  = 1 1 1", "2: 2026/12/03|a|c| 2 | 2 | 2  = 2 2 2",
                           "3: 2026/11/30|a|d| 4 | 4 | 4  = 4 4 4", "4: 2026/12/01|a|e| 8 | 8 | 8  = 8 8 8",
                           "2026-12-03 [2]: 2 2 2", "2026-12-01 [1 4]: 9 9 9", "2026-11-30 [3]: 4 4 4"}},
        DiaryRow{
            .name = "comma_in_the_name_stays_in_the_name",
            .log = "2026/12/03,洋食,ハム,チーズ,サンド, 20 , 2 , 350 \r\n",
            .written = Written::ShiftJis,
            .shown = {"1: 2026/12/03|洋食|ハム,チーズ,サンド| 20 | 2 | 350  = 20 2 350", "2026-12-03 [1]: 20 2 350"}},
        DiaryRow{.name = "empty_items_count_zero",
                 .log = "2026/12/03,,,,,\r\n",
                 .written = Written::ShiftJis,
                 .shown = {"1: 2026/12/03||||| = 0 0 0", "2026-12-03 [1]: 0 0 0"}},
        DiaryRow{.name = "texts_count_zero_and_are_kept_as_written",
                 .log = "2026/12/03,a,b, 約10 ,\"1.5\", 1e2 \r\n"
                        "2026/12/03,a,b,１２,1,000, 5\t\r\n",
                 .written = Written::ShiftJis,
                 .shown = {"1: 2026/12/03|a|b| 約10 |\"1.5\"| 1e2  = 0 0 100",
                           "2: 2026/12/03|a|b,１２|1|000| 5\t = 1 0 5", "2026-12-03 [1 2]: 1 0 105"}},
        DiaryRow{.name = "unreadable_lines_are_told_and_the_rest_shown",
                 .log = "2026/12/03,a,b, 1 , 2 , 3 \r\n"
                        "きのう,a,b, 1 , 2 , 3 \r\n"
                        "2026/12/03,a, 1 , 2 \r\n"
                        "2026/12/03\r\n"
                        "\r\n"
                        "2026/12/03,<BAD>,b, 1 , 2 , 3 \r\n"
                        "2026/12/03,x<LONE>,b, 1 , 2 , 3 \r\n"
                        "2026/13/03,a,b, 1 , 2 , 3 \r\n"
                        " 2026/12/03,a,b, 1 , 2 , 3 \r\n"
                        "2026/12/04,肉,b, 4 , 5 , 6 \r\n",
                 .written = Written::ShiftJis,
                 .shown = {"1: 2026/12/03|a|b| 1 | 2 | 3  = 1 2 3", "10: 2026/12/04|肉|b| 4 | 5 | 6  = 4 5 6",
                           "2026-12-04 [10]: 4 5 6", "2026-12-03 [1]: 1 2 3", "2: no date", "3: too few items",
                           "4: too few items", "5: too few items", "6: undecodable", "7: undecodable", "8: no date",
                           "9: no date"}},
        DiaryRow{.name = "partial_last_line_waits",
                 .log = "2026/12/03,a,b, 1 , 2 , 3 \r\n2026/12/03,a,c, 1 ",
                 .written = Written::ShiftJis,
                 .shown = {"1: 2026/12/03|a|b| 1 | 2 | 3  = 1 2 3", "2026-12-03 [1]: 1 2 3", "2: partial"}},
        DiaryRow{.name = "line_cut_before_its_line_feed_is_partial",
                 .log = "2026/12/03,a,b, 1 , 2 , 3 \r",
                 .written = Written::ShiftJis,
                 .shown = {"1: partial"}},
        DiaryRow{.name = "line_feed_alone_ends_a_line",
                 .log = "2026/12/03,a,b, 1 , 2 , 3 \n2026/12/03,a,c, 1 , 2 , 3\n",
                 .written = Written::ShiftJis,
                 .shown = {"1: 2026/12/03|a|b| 1 | 2 | 3  = 1 2 3", "2: 2026/12/03|a|c| 1 | 2 | 3 = 1 2 3",
                           "2026-12-03 [1 2]: 2 4 6"}},
        DiaryRow{.name = "utf8_from_an_editor",
                 .log = "2026/12/03,肉料理,ハンバーグ, 12.5 , 1.2 , 290 \n2026/12/04,魚介料理,①～, 1 , 2 , 3 \n",
                 .written = Written::Utf8,
                 .shown = {"1: 2026/12/03|肉料理|ハンバーグ| 12.5 | 1.2 | 290  = 12.5 1.2 290",
                           "2: 2026/12/04|魚介料理|①～| 1 | 2 | 3  = 1 2 3", "2026-12-04 [2]: 1 2 3",
                           "2026-12-03 [1]: 12.5 1.2 290"}},
        DiaryRow{.name = "utf8_with_a_byte_order_mark",
                 .log = "2026/12/03,肉料理,ハンバーグ, 12.5 , 1.2 , 290 \r\n2026/12/03,a,<BAD>, 1 , 2 , 3 \r\n",
                 .written = Written::Utf8WithMark,
                 .shown = {"1: 2026/12/03|肉料理|ハンバーグ| 12.5 | 1.2 | 290  = 12.5 1.2 290",
                           "2026-12-03 [1]: 12.5 1.2 290", "2: undecodable"}},
        DiaryRow{.name = "byte_order_mark_alone_is_no_line", .log = "", .written = Written::Utf8WithMark, .shown = {}},
        DiaryRow{.name = "date_forms",
                 .log = "2026-12-03,a,b, 1 , 0 , 0 \r\n"
                        "2026/1/5,a,b, 2 , 0 , 0 \r\n"
                        "2026/01/05,a,b, 4 , 0 , 0 \r\n"
                        "2026/1/05,a,b, 8 , 0 , 0 \r\n",
                 .written = Written::ShiftJis,
                 .shown = {"1: 2026/12/03|a|b| 1 | 0 | 0  = 1 0 0", "2: 2026/01/05|a|b| 2 | 0 | 0  = 2 0 0",
                           "3: 2026/01/05|a|b| 4 | 0 | 0  = 4 0 0", "4: 2026/01/05|a|b| 8 | 0 | 0  = 8 0 0",
                           "2026-12-03 [1]: 1 0 0", "2026-01-05 [2 3 4]: 14 0 0"}}),
    [](const ::testing::TestParamInfo<DiaryRow> &info) { return std::string(info.param.name); });

// dayOf returns the day for a date that has lines, and null both for a date with none between two
// that have lines and for an invalid QDate.
TEST(MealLogDiary, DayOfFindsTheDateOrNothing)
{
    MealLogDiary diary(Japanese);
    ASSERT_TRUE(
        diary.append(logBytes("2026/12/01,a,b, 1 , 1 , 1 \r\n2026/12/03,a,c, 2 , 2 , 2 \r\n", Written::ShiftJis)));
    const DiaryDay *day = diary.dayOf(QDate(2026, 12, 3));
    ASSERT_NE(day, nullptr);
    // 2026/12/03 holds only the second line, so one entry with sugar 2.
    EXPECT_EQ(day->entryCount(), 1);
    EXPECT_EQ(day->sugar, 2);
    EXPECT_EQ(diary.dayOf(QDate(2026, 12, 2)), nullptr);
    EXPECT_EQ(diary.dayOf(QDate()), nullptr);
}

TEST(MealLogDiary, ReadsTheDateInTheLocaleThatWroteIt)
{
    MealLogDiary diary(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(diary.append("12/3/26,a,b, 1 , 2 , 3 \r\n2026/12/04,a,b, 1 , 2 , 3 \r\n3/12/2026,a,b, 1 , 2 , 3 \r\n"));
    ASSERT_EQ(diary.days().size(), 2);
    EXPECT_EQ(diary.days()[0].date, QDate(2026, 12, 4));
    EXPECT_EQ(diary.days()[1].date, QDate(2026, 12, 3));
    EXPECT_EQ(diary.unreadableLineNumbers(), QList<int>{3});
}

TEST(MealLogDiary, PartialLineIsCompletedWhenItsEndArrives)
{
    MealLogDiary diary(Japanese);
    ASSERT_TRUE(diary.append(logBytes("2026/12/03,肉料理,ハン", Written::ShiftJis)));
    EXPECT_TRUE(diary.hasPartialLine());
    EXPECT_EQ(diary.unreadableLineNumbers(), QList<int>{1});
    EXPECT_TRUE(diary.entries().isEmpty());
    // The second piece completes the same log line: the name split between the two appends comes
    // out joined, and the unreadable count drops to 0.
    ASSERT_TRUE(diary.append(logBytes("バーグ, 1 , 2 , 3 \r\n", Written::ShiftJis)));
    EXPECT_FALSE(diary.hasPartialLine());
    EXPECT_EQ(diary.unreadableLineCount(), 0);
    ASSERT_EQ(diary.entries().size(), 1);
    EXPECT_EQ(diary.entries()[0].food->foodName, QStringLiteral("ハンバーグ"));
}

// A file that read as UTF-8 and then gets a line that is not UTF-8 reads
// otherwise as a whole: the piece is refused and the caller starts over.
TEST(MealLogDiary, BytesThatChangeTheEncodingAreRefused)
{
    const QByteArray utf8 = QStringLiteral("2026/12/03,肉料理,ハンバーグ, 1 , 2 , 3 \r\n").toUtf8();
    const QByteArray shiftJisLine = shiftJis(QStringLiteral("2026/12/04,魚介料理,さば, 1 , 2 , 3 \r\n"));
    MealLogDiary diary(Japanese);
    // Read alone, the first line decodes as UTF-8, so the diary settles on that encoding.
    ASSERT_TRUE(diary.append(utf8));
    EXPECT_TRUE(diary.readsAsUtf8());
    const QStringList before = described(diary);
    // The Shift-JIS line would force a different reading of the whole file, so append returns
    // false and leaves the entries, days and content fingerprint as they were.
    EXPECT_FALSE(diary.append(shiftJisLine));
    EXPECT_EQ(described(diary), before);
    EXPECT_EQ(diary.content().size(), utf8.size());

    // Read whole, the file is Shift-JIS, and the UTF-8 line does not read.
    diary.clear();
    // Fed together, the Shift-JIS bytes decide the encoding, so only the second line makes an
    // entry and the UTF-8 line is unreadable.
    ASSERT_TRUE(diary.append(utf8 + shiftJisLine));
    EXPECT_FALSE(diary.readsAsUtf8());
    ASSERT_EQ(diary.entries().size(), 1);
    EXPECT_EQ(diary.entries()[0].food->foodName, QStringLiteral("さば"));
    EXPECT_EQ(diary.unreadableLineNumbers(), QList<int>{1});
}

// The date of a line is read again whenever it differs from the line
// before: a date that comes back after others, or after a line whose date
// item does not decode, is read as the first time.
TEST(MealLogDiary, DateThatComesBackIsReadAgain)
{
    MealLogDiary diary(Japanese);
    ASSERT_TRUE(diary.append(logBytes("2026/12/03,a,b, 1 , 0 , 0 \r\n"
                                      "2026/12/01,a,b, 2 , 0 , 0 \r\n"
                                      "2026/12/03,a,b, 4 , 0 , 0 \r\n"
                                      "<BAD>,a,b, 8 , 0 , 0 \r\n"
                                      "2026/12/03,a,b, 16 , 0 , 0 \r\n"
                                      "2026/12/3,a,b, 32 , 0 , 0 \r\n",
                                      Written::ShiftJis)));
    ASSERT_EQ(diary.entries().size(), 5);
    const QList<QDate> dates{QDate(2026, 12, 3), QDate(2026, 12, 1), QDate(2026, 12, 3), QDate(2026, 12, 3),
                             QDate(2026, 12, 3)};
    for (qsizetype at = 0; at < dates.size(); ++at)
        EXPECT_EQ(diary.entries()[at].date, dates[at]) << at;
    EXPECT_EQ(diary.unreadableLineNumbers(), QList<int>{4});
    ASSERT_EQ(diary.days().size(), 2);
    EXPECT_EQ(diary.days()[0].date, QDate(2026, 12, 3));
    EXPECT_EQ(diary.days()[0].sugar, 1 + 4 + 16 + 32);
    EXPECT_EQ(diary.days()[1].sugar, 2);
}

// Lines with the same items share what was read from them, and entries
// keep theirs when the reader starts afresh on the encoding that later
// lines settle.
TEST(MealLogDiary, EntriesShareTheFoodOfTheSameItems)
{
    MealLogDiary diary(Japanese);
    // The first append is pure ASCII and reads the same in either encoding; the kana in the second
    // append settle Shift-JIS.
    ASSERT_TRUE(diary.append(logBytes("2026/12/01,soup,miso, 1.5 , 2 , 40 \r\n"
                                      "2026/12/02,soup,miso, 1.5 , 2 , 40 \r\n",
                                      Written::ShiftJis)));
    ASSERT_TRUE(diary.append(logBytes("2026/12/02,汁物,みそ汁, 1.5 , 2 , 40 \r\n"
                                      "2026/12/03,soup,miso, 1.5 , 2 , 40 \r\n",
                                      Written::ShiftJis)));
    EXPECT_FALSE(diary.readsAsUtf8());
    const QList<DiaryEntry> &entries = diary.entries();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].food, entries[1].food);
    EXPECT_NE(entries[1].food, entries[3].food);
    EXPECT_EQ(described(diary),
              utf8List({
                  "1: 2026/12/01|soup|miso| 1.5 | 2 | 40  = 1.5 2 40",
                  "2: 2026/12/02|soup|miso| 1.5 | 2 | 40  = 1.5 2 40",
                  "3: 2026/12/02|汁物|みそ汁| 1.5 | 2 | 40  = 1.5 2 40",
                  "4: 2026/12/03|soup|miso| 1.5 | 2 | 40  = 1.5 2 40",
                  "2026-12-03 [4]: 1.5 2 40",
                  "2026-12-02 [2 3]: 3 4 80",
                  "2026-12-01 [1]: 1.5 2 40",
              }));
}

// Lines are found 64 bytes at a time: lines of every length up to past
// two such blocks, fed whole or cut anywhere, each come out once, whole.
TEST(MealLogDiary, LinesOfEveryLengthAreFoundWhereverThePiecesEnd)
{
    QByteArray bytes;
    int lines = 0;
    for (int nameLength = 0; nameLength <= 140; ++nameLength) {
        // Each pass adds an entry whose name is nameLength bytes of n, then a line of 0 to 6 x
        // bytes ending in CR LF or a lone LF, which never reads as an entry.
        bytes += "2026/12/03,a," + QByteArray(nameLength, 'n') + ", 1 , 2 , 3 \r\n";
        bytes += QByteArray(nameLength % 7, 'x') + (nameLength % 2 == 0 ? "\r\n" : "\n");
        lines += 2;
    }
    MealLogDiary whole(Japanese);
    ASSERT_TRUE(whole.append(bytes));
    // nameLength runs 0 to 140, giving 141 entries; the 141 filler lines make up the rest of the
    // 282 lines as unreadable ones.
    ASSERT_EQ(whole.entries().size(), 141);
    EXPECT_EQ(whole.entries().size() + whole.unreadableLineCount(), lines);
    for (const DiaryEntry &entry : whole.entries())
        EXPECT_EQ(entry.food->foodName.size(), entry.length - 27) << entry.lineNumber;
    expectRangesTileTheFile(whole, bytes);
    // Every cut among the first lines starts the second piece at each place
    // in a block; the lines after it then meet the blocks at every length.
    for (qsizetype cut = 0; cut <= bytes.size(); cut += cut < 200 ? 1 : 97) {
        MealLogDiary pieces(Japanese);
        ASSERT_TRUE(pieces.append(QByteArrayView(bytes).first(cut)));
        ASSERT_TRUE(pieces.append(QByteArrayView(bytes).sliced(cut)));
        ASSERT_EQ(described(pieces), described(whole)) << "cut at " << cut;
    }
}

// Only some of a line's bytes pick its place in the reader's table: lines
// that differ anywhere else, and are as long, each keep their own items.
TEST(MealLogDiary, ItemsThatDifferAnywhereAreToldApart)
{
    const QByteArray name(40, 'm');
    QByteArray bytes;
    QStringList written;
    for (qsizetype at = 0; at < name.size(); ++at) {
        QByteArray changed = name;
        changed[at] = 'z';
        // Each pass puts a copy with z at one position before the unchanged name, so both lines
        // are equally long and only that byte tells their items apart.
        bytes += "2026/12/03,a," + changed + ", 1 , 2 , 3 \r\n" + "2026/12/03,a," + name + ", 1 , 2 , 3 \r\n";
        written << QString::fromLatin1(changed) << QString::fromLatin1(name);
    }
    MealLogDiary diary(Japanese);
    ASSERT_TRUE(diary.append(bytes));
    QStringList read;
    for (const DiaryEntry &entry : diary.entries())
        read << entry.food->foodName;
    // Every entry must keep its own name in order; a food record shared by two differing lines
    // would show up here as a repeated name.
    EXPECT_EQ(read, written);
}

TEST(MealLogDiary, ClearForgetsEverything)
{
    MealLogDiary diary(Japanese);
    // The log leaves an entry, an unreadable x line and a partial 2026 line, so clear has to drop
    // all three kinds.
    ASSERT_TRUE(diary.append(logBytes("2026/12/03,a,b, 1 , 2 , 3 \r\nx\r\n2026", Written::ShiftJis)));
    diary.clear();
    EXPECT_TRUE(diary.entries().isEmpty());
    EXPECT_TRUE(diary.days().isEmpty());
    EXPECT_EQ(diary.unreadableLineCount(), 0);
    EXPECT_EQ(diary.content().size(), 0);
    ASSERT_TRUE(diary.append("2026/12/05,a,b, 1 , 2 , 3 \r\n"));
    ASSERT_EQ(diary.entries().size(), 1);
    // After clear, log line numbers and byte offsets start again from 1 and 0.
    EXPECT_EQ(diary.entries()[0].lineNumber, 1);
    EXPECT_EQ(diary.entries()[0].offset, 0);
}

}  // namespace
