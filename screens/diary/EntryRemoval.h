#pragma once

#include "core/ContentFingerprint.h"
#include "core/DiaryEntry.h"

#include <QString>

#include <functional>

class QWidget;

// 取り消し of one entry: asks the user, showing the entry and where the
// earlier log is kept, then has MealLogRemoval rewrite the log and says
// what went wrong, if anything, in a message box of its own. The entry and
// the content it was read from are taken as they are when asked, so that
// what the user sees is what is removed.
namespace EntryRemoval {

enum class Ending {
    Declined,  // the user said no; nothing was done
    Removed,
    NotRemoved,  // the log changed since it was read, or could not be rewritten
};

// readAgain reads the log again and shows it; it runs when the log changed
// since it was read, before the user is told so.
Ending askAndRemove(QWidget *parent, const QString &logPath, DiaryEntry entry, ContentFingerprint readFrom,
                    const std::function<void()> &readAgain);

}  // namespace EntryRemoval
