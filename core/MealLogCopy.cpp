#include "core/MealLogCopy.h"

#include "core/ContentFingerprint.h"
#include "core/DiaryEntry.h"
#include "core/FileErrorText.h"
#include "core/FileFailure.h"
#include "core/MealLogLine.h"
#include "core/TextCodec.h"
#include "system/FileAppending.h"
#include "system/FileReading.h"

namespace MealLogCopy {

namespace {

using Result = Outcome::Result;

// The entry's line with its date item swapped, or nothing when the bytes
// at its place are not one whole line with a date item.
std::optional<QByteArray> copiedLine(QByteArrayView log, const DiaryEntry &entry, QByteArrayView date)
{
    if (entry.offset < 0 || entry.length <= 0 || entry.offset + entry.length > log.size())
        return std::nullopt;
    const bool startsLine =
        entry.offset == 0 || log[entry.offset - 1] == '\n' || (entry.offset == 3 && log.startsWith("\xEF\xBB\xBF"));
    const QByteArrayView line = log.sliced(entry.offset, entry.length);
    if (!startsLine || !line.endsWith('\n') || line.chopped(1).contains('\n'))
        return std::nullopt;
    // A comma byte is never the second byte of a Shift-JIS character, nor
    // part of a UTF-8 one: the first is the end of the date item.
    const qsizetype comma = line.indexOf(',');
    if (comma <= 0)
        return std::nullopt;
    QByteArray copy;
    copy.reserve(date.size() + line.size() - comma);
    copy.append(date);
    copy.append(line.sliced(comma));
    return copy;
}

}  // namespace

Outcome appendAgain(const QString &logPath, const QList<DiaryEntry> &entries, const ContentFingerprint &readFrom,
                    QDate date, bool utf8)
{
    const QString dateText = MealLogLine::dateText(date);
    const std::optional<QByteArray> dateBytes =
        utf8 ? std::optional(dateText.toUtf8()) : TextCodec::encodeShiftJis(dateText);
    if (!dateBytes) {
        return {Result::Failed, 0,
                QStringLiteral("日付 %1 を食事記録の文字コードで書けません。何も追加していません。").arg(dateText)};
    }

    const FileIo::ReadOutcome log = FileIo::readWholeFile(logPath);
    if (log.error == FileError::NotFound)
        return {Result::LogChanged, 0, {}};
    if (log.error != FileError::None) {
        return {Result::Failed, 0,
                QStringLiteral("食事記録 %1 を読めませんでした。%2\n何も追加していません。")
                    .arg(fileLabel(logPath), FileErrorText::reason(log.error))};
    }
    if (log.bytes.size() < readFrom.size())
        return {Result::LogChanged, 0, {}};
    ContentFingerprint now;
    now.add(QByteArrayView(log.bytes).first(readFrom.size()));
    if (!(now == readFrom))
        return {Result::LogChanged, 0, {}};

    // Every line is made before the first is written, so that an entry
    // that does not fit refuses them all.
    QList<QByteArray> lines;
    lines.reserve(entries.size());
    for (const DiaryEntry &entry : entries) {
        const std::optional<QByteArray> line =
            copiedLine(QByteArrayView(log.bytes).first(readFrom.size()), entry, *dateBytes);
        if (!line)
            return {Result::LogChanged, 0, {}};
        lines.append(*line);
    }

    Outcome outcome{Result::Appended, 0, {}};
    for (const QByteArray &line : lines) {
        const FileError error = FileIo::appendWhole(logPath, line);
        if (error != FileError::None) {
            outcome.result = Result::Failed;
            outcome.message = QStringLiteral("食事記録 %1 に書き込めませんでした。%2\n%3 件目からは追加していません。")
                                  .arg(fileLabel(logPath), FileErrorText::reason(error))
                                  .arg(outcome.appended + 1);
            return outcome;
        }
        ++outcome.appended;
    }
    return outcome;
}

}  // namespace MealLogCopy
