#include "core/MealLogRemoval.h"

#include "core/ContentFingerprint.h"
#include "core/DiaryEntry.h"
#include "core/FileErrorText.h"
#include "core/FileFailure.h"
#include "core/ProgramFiles.h"

namespace MealLogRemoval {

namespace {

using Result = Outcome::Result;
using FileIo::ReplacementStep;
using FileIo::ReplacementTarget;

QString temporaryFileName(const QString &path)
{
    return fileLabel(path + QStringLiteral(".tmp"));
}

// What was being done when the step failed, naming the file concerned.
QString stepText(const FileIo::ReplacementOutcome &failure, const QString &logPath)
{
    const QString target = failure.target == ReplacementTarget::Backup ? ProgramFiles::backupOf(logPath) : logPath;
    switch (failure.step) {
    case ReplacementStep::ReadFile:
        return QStringLiteral("食事記録 %1 を読めませんでした。").arg(fileLabel(logPath));
    case ReplacementStep::CreateTemporary:
        return QStringLiteral("一時ファイル %1 を作れませんでした。").arg(temporaryFileName(target));
    case ReplacementStep::WriteTemporary:
        return QStringLiteral("一時ファイル %1 に書き込めませんでした。").arg(temporaryFileName(target));
    case ReplacementStep::FlushTemporary:
        return QStringLiteral("一時ファイル %1 をディスクに書き出せませんでした。").arg(temporaryFileName(target));
    case ReplacementStep::Rename:
        return QStringLiteral("一時ファイルを %1 に置き換えられませんでした。").arg(fileLabel(target));
    }
    return {};
}

}  // namespace

Outcome removeEntry(const QString &logPath, const DiaryEntry &entry, const ContentFingerprint &readFrom,
                    const FileIo::ReplacementFaults &faults)
{
    const Outcome changed{Result::LogChanged,
                          QStringLiteral("食事記録が読み込んだ後に変わっています（ほかの記録が加わったか、"
                                         "編集されました）。読み直してから、もう一度削除してください。")};
    if (entry.offset < 0 || entry.length <= 0 || entry.offset + entry.length > readFrom.size())
        return changed;

    const FileIo::Rewrite withoutLine = [&](const QByteArray &current) -> std::optional<QByteArray> {
        // The file must hold exactly the bytes the diary was read from.
        ContentFingerprint now;
        now.add(current);
        if (!(now == readFrom))
            return std::nullopt;
        // And the range must be one whole line of them (an entry of another
        // diary would not be).
        const bool startsLine = entry.offset == 0 || current[entry.offset - 1] == '\n' ||
            (entry.offset == 3 && current.startsWith("\xEF\xBB\xBF"));
        const QByteArrayView line = QByteArrayView(current).sliced(entry.offset, entry.length);
        if (!startsLine || !line.endsWith('\n') || line.chopped(1).contains('\n'))
            return std::nullopt;
        QByteArray rest = current;
        rest.remove(entry.offset, entry.length);
        return rest;
    };
    const FileIo::ReplacementOutcome outcome =
        FileIo::replaceWhole(logPath, ProgramFiles::backupOf(logPath), withoutLine, faults);
    switch (outcome.result) {
    case FileIo::ReplacementOutcome::Result::Replaced:
        return {Result::Removed, {}};
    case FileIo::ReplacementOutcome::Result::Declined:
        return changed;
    case FileIo::ReplacementOutcome::Result::Failed:
        break;
    }
    // A log that is gone is one that changed since it was read.
    if (outcome.step == ReplacementStep::ReadFile && outcome.error == FileError::NotFound)
        return changed;
    return {Result::Failed,
            QStringLiteral("記録を削除できませんでした。%1%2\n食事記録は元のままです。")
                .arg(stepText(outcome, logPath), FileErrorText::reason(outcome.error))};
}

}  // namespace MealLogRemoval
