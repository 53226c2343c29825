#pragma once

#include <QDate>
#include <QList>
#include <QString>

class ContentFingerprint;
struct DiaryEntry;

// "今日に追加": writes entries of the meal log again under another date
// (yesterday's breakfast eaten again today). Each new line is the entry's
// own line, byte for byte, with only its date item replaced by the date
// as a pick writes it (MealLogLine::dateText), in the log's encoding; its
// line end is the original's. They are appended in the order given, one
// whole line per append, through the append a pick uses (the same lock,
// flushed to the disk).
//
// The bytes are taken from the log itself, which must still begin with
// exactly the bytes the entries were read from (readFrom): lines appended
// since are fine, an edit or a removal since refuses the copy.
namespace MealLogCopy {

struct Outcome {
    enum class Result {
        Appended,
        LogChanged,  // nothing written: read the log again
        Failed,      // message says what went wrong
    };

    Result result = Result::Failed;
    int appended = 0;  // lines written before a failure
    QString message;   // Japanese, for Failed
};

// utf8: the log reads as UTF-8 (MealLogDiary::readsAsUtf8), so the date is
// written in UTF-8 rather than Shift-JIS.
Outcome appendAgain(const QString &logPath, const QList<DiaryEntry> &entries, const ContentFingerprint &readFrom,
                    QDate date, bool utf8);

}  // namespace MealLogCopy
