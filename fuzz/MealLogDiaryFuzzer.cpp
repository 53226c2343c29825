// Any bytes as the meal log, read back by the diary twice: whole, and cut
// into pieces as a log grows by appends and the diary follows it. Both
// readings must give the same diary, line for line and day for day.

#include "fuzz/FuzzCheck.h"

#include "core/MealLogDiary.h"

#include <QLocale>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>

namespace {

bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool sameEntry(const DiaryEntry &a, const DiaryEntry &b)
{
    const DiaryFood &x = *a.food;
    const DiaryFood &y = *b.food;
    return a.lineNumber == b.lineNumber && a.offset == b.offset && a.length == b.length && a.date == b.date &&
        x.foodClass == y.foodClass && x.foodName == y.foodName &&
        x.sugarText == y.sugarText && x.saltText == y.saltText && x.kcalText == y.kcalText &&
        sameNumber(x.sugar, y.sugar) && sameNumber(x.salt, y.salt) && sameNumber(x.kcal, y.kcal);
}

bool sameDay(const DiaryDay &a, const DiaryDay &b)
{
    return a.date == b.date && a.entryIndexes == b.entryIndexes && sameNumber(a.sugar, b.sugar) &&
        sameNumber(a.salt, b.salt) && sameNumber(a.kcal, b.kcal);
}

bool sameLine(const UnreadableLine &a, const UnreadableLine &b)
{
    return a.lineNumber == b.lineNumber && a.offset == b.offset && a.length == b.length && a.reason == b.reason;
}

template<typename T, typename Same>
bool sameLists(const QList<T> &a, const QList<T> &b, Same same)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i]))
            return false;
    }
    return true;
}

// What every entry and day promises about the bytes it came from.
void checkAgainstBytes(const MealLogDiary &diary, QByteArrayView log)
{
    for (const DiaryEntry &entry : diary.entries()) {
        FUZZ_CHECK(entry.offset >= 0 && entry.length > 0 && entry.offset + entry.length <= log.size());
        FUZZ_CHECK(log[entry.offset + entry.length - 1] == '\n');
        FUZZ_CHECK(entry.date.isValid());
        FUZZ_CHECK(diary.dayOf(entry.date) != nullptr);
    }
    qsizetype counted = 0;
    for (qsizetype i = 0; i < diary.days().size(); ++i) {
        const DiaryDay &day = diary.days()[i];
        FUZZ_CHECK(i == 0 || diary.days()[i - 1].date > day.date);
        FUZZ_CHECK(!day.entryIndexes.isEmpty());
        counted += day.entryIndexes.size();
    }
    FUZZ_CHECK(counted == diary.entries().size());
    FUZZ_CHECK(diary.content().size() == log.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool localeSet = [] {
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        return true;
    }();
    (void)localeSet;
    const QByteArrayView log(reinterpret_cast<const char *>(data), qsizetype(size));

    // Where the log is cut follows from its bytes, so that every input is
    // read the same way each time it is run.
    uint32_t fingerprint = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        fingerprint = (fingerprint ^ data[i]) * 16777619u;
    std::minstd_rand cuts(fingerprint | 1u);

    MealLogDiary whole;
    FUZZ_CHECK(whole.append(log));

    MealLogDiary pieces;
    std::uniform_int_distribution<qsizetype> pieceSize(0, 40);
    for (qsizetype at = 0; at < log.size();) {
        const qsizetype length = std::min(pieceSize(cuts), log.size() - at);
        if (!pieces.append(log.sliced(at, length))) {
            // The log no longer reads in the encoding its start chose: the
            // follower reads it whole again.
            pieces.clear();
            FUZZ_CHECK(pieces.append(log.first(at + length)));
        }
        at += length;
    }

    FUZZ_CHECK(sameLists(whole.entries(), pieces.entries(), sameEntry));
    FUZZ_CHECK(sameLists(whole.days(), pieces.days(), sameDay));
    FUZZ_CHECK(sameLists(whole.unreadableLines(), pieces.unreadableLines(), sameLine));
    FUZZ_CHECK(whole.hasPartialLine() == pieces.hasPartialLine());
    FUZZ_CHECK(whole.readsAsUtf8() == pieces.readsAsUtf8());
    FUZZ_CHECK(whole.content() == pieces.content());
    checkAgainstBytes(whole, log);
    return 0;
}
