#pragma once

#include "system/FileReplacing.h"

#include <QString>

class ContentFingerprint;
struct DiaryEntry;

// Takes one line out of the meal log. The log is rewritten whole under the
// lock its appends take: the new content goes to a temporary file beside
// it, is flushed to the disk and renamed over the log; the previous log is
// kept, flushed the same way, as "<log>.bak". Nothing is changed unless
// the log still holds exactly the bytes the diary was read from (the same
// length and fingerprint of every byte, a partial last line included) and
// the entry's range is one whole line of them, so an append or an edit
// since the reading refuses the removal. No failure leaves the log changed
// or a temporary file behind (one after the backup is made leaves the
// backup holding the unchanged log); none is raised as Failure.
//
// After Removed the log is another file, so a follower's next refresh
// reads it whole; after LogChanged, reload the follower.
namespace MealLogRemoval {

struct Outcome {
    enum class Result {
        Removed,
        LogChanged,  // the log is not what was read: read it again
        Failed,      // message says what went wrong; the log is as it was
    };

    Result result = Result::Failed;
    QString message;  // Japanese, for Failed and LogChanged
};

// readFrom is the content the entry was read from (MealLogDiary::content).
// faults lets tests make a step of the rewrite fail.
Outcome removeEntry(const QString &logPath, const DiaryEntry &entry, const ContentFingerprint &readFrom,
                    const FileIo::ReplacementFaults &faults = {});

}  // namespace MealLogRemoval
