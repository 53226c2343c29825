#pragma once

#include <QDate>
#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>
#include <QtGlobal>

// What one line of the meal log reads as: an entry, or a line that cannot
// be read and why.

// The food of a meal log line: the items after the date.
struct DiaryFood {
    QString foodClass;
    QString foodName;
    // The number items exactly as written, padding blanks included; the
    // window trims them for showing if it likes.
    QString sugarText;
    QString saltText;
    QString kcalText;
    // Their values; an empty item or a text that is not a number counts 0.
    double sugar = 0;
    double salt = 0;
    double kcal = 0;
};

// A DiaryFood that entries share, with its count of them: a pointer to it
// is one word, where a std::shared_ptr is two.
struct SharedDiaryFood : QSharedData, DiaryFood {
};
using DiaryFoodPointer = QExplicitlySharedDataPointer<const SharedDiaryFood>;

// One readable line of the meal log. A log repeats the same few hundred
// foods over and over: the entries of lines with the same items share one
// DiaryFood rather than each holding copies of its texts.
//
// A long log holds one of these per line, so it is kept to 32 bytes: the
// fields are ordered so that none needs padding, and a line's length fits
// an int (a longer line is never an entry: the diary lists it unreadable).
struct DiaryEntry {
    DiaryFoodPointer food;  // never null in an entry the diary gives
    qint64 offset = 0;      // of the line's first byte in the file
    QDate date;             // the line's own text is at offset, up to the first comma
    int lineNumber = 0;     // from 1
    int length = 0;         // of the line, its line end included
};

// A line that the diary cannot show; it stays in the file as it is.
struct UnreadableLine {
    enum class Reason {
        UndecodableBytes,  // not Shift-JIS (or not UTF-8 in a file read as UTF-8)
        TooFewItems,       // fewer than six comma-separated items
        NoDate,            // the first item is not a date
        PartialLine,       // the last line, with no line end yet
    };

    int lineNumber = 0;
    qint64 offset = 0;
    qint64 length = 0;
    Reason reason = Reason::NoDate;
};
