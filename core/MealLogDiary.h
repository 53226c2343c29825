#pragma once

#include "core/ContentFingerprint.h"
#include "core/DiaryEntry.h"
#include "core/DiaryLineReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QVarLengthArray>

// The entries of one date, in the order they were written, and their sums.
struct DiaryDay {
    QDate date;
    // Into MealLogDiary::entries(); a day's usual picks fit in place, so
    // that a log of decades does not ask for a block of memory per day.
    QVarLengthArray<int, 8> entryIndexes;
    double sugar = 0;
    double salt = 0;
    double kcal = 0;

    int entryCount() const { return int(entryIndexes.size()); }
    friend bool operator==(const DiaryDay &, const DiaryDay &) = default;
};

// The meal log read back: entries, days and the lines it could not read.
// It is fed the file's bytes from the start, whole or in appended pieces;
// either way gives the same diary.
//
// A line ends at LF (CR LF as the program writes, or LF alone). Its items
// are split at every comma: the first is the date, the last three are
// sugar, salt and kcal; of the items between, the first is the class and
// the rest, joined again with ",", the name (so a comma inside a name is
// kept; one inside a class moves its tail into the name).
//
// The date is read with the locale's short form, then yyyy/MM/dd,
// yyyy-MM-dd and yyyy/M/d; a two-digit year is taken as 20yy.
//
// Encoding, decided for the whole file: UTF-8 when it starts with a
// byte-order mark, or when its complete lines hold bytes beyond ASCII and
// are all valid UTF-8; Shift-JIS (code page 932) otherwise. A byte-order
// mark is not part of the first line's byte range.
class MealLogDiary final
{
public:
    explicit MealLogDiary(const QLocale &locale = QLocale());

    // Feeds the bytes that follow those fed so far. Returns false, leaving
    // the diary as it was, when they change how the whole file is decoded
    // (bytes that are not UTF-8 after lines read as UTF-8 without a
    // byte-order mark): the caller then feeds the whole file to a cleared
    // diary.
    [[nodiscard]] bool append(QByteArrayView bytes);
    // Forgets everything fed, keeping the locale.
    void clear();
    // The file to be fed from its start, in pieces, is about totalBytes
    // long: the first append makes room for as many lines as its own lines
    // suggest, where lists that grew step by step would touch twice their
    // memory. Room never used is never touched.
    void expectFileOf(qint64 totalBytes) { m_expectedBytes = totalBytes; }

    const QList<DiaryEntry> &entries() const { return m_entries; }
    // Newest date first.
    const QList<DiaryDay> &days() const { return m_days; }
    // The day of that date, or null.
    const DiaryDay *dayOf(QDate date) const;

    // In line order; a partial last line comes last.
    QList<UnreadableLine> unreadableLines() const;
    QList<int> unreadableLineNumbers() const;
    // Test support: the count without building the list.
    int unreadableLineCount() const;
    // The last line has no line end yet.
    bool hasPartialLine() const;

    // Every byte fed, the partial last line included: what a removal
    // checks the file against.
    const ContentFingerprint &content() const { return m_content; }
    // Test support: which of the two encodings the log was taken to be in.
    bool readsAsUtf8() const { return m_encoding == Encoding::Utf8 || m_encoding == Encoding::Utf8ByMark; }

private:
    enum class Encoding { Undecided, Utf8ByMark, Utf8, ShiftJis };

    void readLine(QByteArrayView line, qint64 offset, qint64 length);
    // Finds or makes the day of a run of lines of that date.
    void startRun(QDate date);
    // Puts the entries from m_runStart on, all of m_runDate, into their
    // day, with the run's sums.
    void addRunToDay();

    DiaryLineReader m_reader;
    Encoding m_encoding = Encoding::Undecided;
    QList<DiaryEntry> m_entries;
    // While lines are read: the entries written, the rest of m_entries
    // being room made for those to come, at m_fill.
    qint64 m_expectedBytes = 0;  // of the whole file, when told
    qsizetype m_filled = 0;
    qsizetype m_stretch = 1;
    DiaryEntry *m_fill = nullptr;
    QList<DiaryDay> m_days;    // newest first
    qsizetype m_lastDay = -1;  // where the latest entry went
    int m_runStart = -1;       // the first entry not yet in its day
    QDate m_runDate;
    // The day's sums with the run's entries added so far.
    double m_runSugar = 0;
    double m_runSalt = 0;
    double m_runKcal = 0;
    QList<UnreadableLine> m_unreadable;  // complete lines only
    QByteArray m_pending;                // the partial last line
    qint64 m_pendingOffset = 0;
    int m_nextLineNumber = 1;
    ContentFingerprint m_content;
};
