#include "MealLogRemoval.h"

#include "ContentFingerprint.h"
#include "MealLogDiary.h"

namespace MealLogRemoval {

QString backupPath(const QString &logPath)
{
    return logPath + QStringLiteral(".bak");
}

Outcome removeEntry(const QString &, const DiaryEntry &, const ContentFingerprint &, const FileIo::ReplacementFaults &)
{
    return {Outcome::Result::Failed, QStringLiteral("まだ削除できません。")};
}

} // namespace MealLogRemoval
