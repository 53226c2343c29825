#include "tests/core/CoreTestSupport.h"

#include "core/DiaryDate.h"
#include "core/MealLogLine.h"

#include <algorithm>

namespace {

struct DateRow {
    const char *locale;
    const char *text;
    QDate date;  // invalid: not a date
};

void PrintTo(const DateRow &row, std::ostream *os)
{
    *os << row.locale << " \"" << row.text << '"';
}

class DateReading : public ::testing::TestWithParam<DateRow>
{
};

TEST_P(DateReading, GivesTheDateOrNone)
{
    const DateRow &row = GetParam();
    const QLocale locale(QString::fromLatin1(row.locale));
    EXPECT_EQ(DiaryDate::read(QString::fromUtf8(row.text), locale), row.date);
    // A reader made once reads each text as the one-off reading does.
    const DiaryDate::Reader reader(locale);
    EXPECT_EQ(reader.read(QString::fromUtf8(row.text)), row.date);
    EXPECT_EQ(reader.read(QString::fromUtf8(row.text)), row.date);
    const QByteArrayView bytes(row.text);
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return quint8(c) < 0x80; })) {
        EXPECT_EQ(reader.readAscii(bytes), row.date);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DateReading,
    ::testing::Values(
        // The locale's own short form first.
        DateRow{"ja_JP", "2026/12/03", QDate(2026, 12, 3)}, DateRow{"en_US", "12/3/26", QDate(2026, 12, 3)},
        DateRow{"en_US", "2/29/00", QDate(2000, 2, 29)}, DateRow{"de_DE", "03.12.26", QDate(2026, 12, 3)},
        DateRow{"en_GB", "03/12/2026", QDate(2026, 12, 3)}, DateRow{"ko_KR", "26. 12. 3.", QDate(2026, 12, 3)},
        DateRow{"zh_CN", "2026/12/3", QDate(2026, 12, 3)},
        // Then the three fixed forms, in any locale.
        DateRow{"en_US", "2026/12/03", QDate(2026, 12, 3)}, DateRow{"de_DE", "2026-12-03", QDate(2026, 12, 3)},
        DateRow{"en_GB", "2026/1/5", QDate(2026, 1, 5)}, DateRow{"C", "2026/12/03", QDate(2026, 12, 3)},
        // Not dates.
        DateRow{"ja_JP", "", QDate()}, DateRow{"ja_JP", "12/3/26", QDate()}, DateRow{"ja_JP", "2026/13/01", QDate()},
        DateRow{"ja_JP", "2026/02/29", QDate()}, DateRow{"ja_JP", "2026/12/03 ", QDate()},
        DateRow{"ja_JP", " 2026/12/03", QDate()}, DateRow{"ja_JP", "2026/12/03x", QDate()},
        DateRow{"ja_JP", "２０２６/１２/０３", QDate()}, DateRow{"ja_JP", "26/12/03", QDate()},
        DateRow{"en_US", "12/3/2026x", QDate()}, DateRow{"C", "2026/13/01", QDate()},
        DateRow{"C", "2026/1a/01", QDate()}, DateRow{"ja_JP", "0000/01/01", QDate()},
        DateRow{"ja_JP", "2026/1/003", QDate()}));

// Whatever locale wrote the log, the diary reads back the day written,
// the C locale's Japanese form included.
TEST(DiaryDate, ReadsWhatTheMealLogWroteInEachLocale)
{
    const QList<QDate> days{QDate(2026, 12, 3), QDate(2030, 1, 9), QDate(2000, 2, 29), QDate(2099, 12, 31)};
    for (const char *name : {"ja_JP", "C", "en_US", "en_GB", "de_DE", "fr_FR", "ko_KR", "zh_CN", "zh_TW", "ru_RU",
                             "nl_NL", "hu_HU", "ar_EG", "fa_IR", "hi_IN", "sv_SE"}) {
        const QLocale locale(QString::fromLatin1(name));
        const DiaryDate::Reader reader(locale);
        for (const QDate &day : days) {
            const QString text = MealLogLine::dateText(day, locale);
            EXPECT_EQ(DiaryDate::read(text, locale), day) << name << ' ' << text.toStdString();
            EXPECT_EQ(reader.read(text), day) << name << ' ' << text.toStdString();
        }
    }
}

// Read after the text of the day before it in the log, a date is the one
// read alone: in the same month or another, up to the 28th or past it,
// after a valid date or not, in a locale that reads yyyy/MM/dd first or
// one that does not.
TEST(DiaryDate, ReadsTheSameAfterThePreviousDay)
{
    QList<QByteArray> texts;
    for (QDate day(2023, 12, 26); day <= QDate(2024, 3, 3); day = day.addDays(1))
        texts << day.toString(QStringLiteral("yyyy/MM/dd")).toLatin1();
    texts << "2024/02/30" << "2024/02/00" << "2024/02/3x" << "2024/02/ 1" << "2024/02-01" << "2024/02/1"
          << "2023/02/29" << "2023/02/28" << "0000/01/01" << "0000/01/02" << "2024-02-01";
    for (const char *name : {"ja_JP", "C", "en_US", "de_DE"}) {
        const QLocale locale(QString::fromLatin1(name));
        const DiaryDate::Reader reader(locale);
        for (const QByteArray &previous : texts) {
            const QDate previousDate = reader.read(QString::fromLatin1(previous));
            for (const QByteArray &text : texts) {
                ASSERT_EQ(reader.readAscii(text, previous, previousDate), reader.read(QString::fromLatin1(text)))
                    << name << ' ' << previous.toStdString() << " then " << text.toStdString();
            }
        }
    }
}

}  // namespace
