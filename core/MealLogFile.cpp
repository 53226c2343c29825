#include "core/MealLogFile.h"

#include "core/Failure.h"
#include "system/FileAppending.h"
#include "core/FileFailure.h"
#include "core/TextCodec.h"

namespace MealLogFile {

namespace {

// "「😀」(U+1F600)": the character and its code point, which the user needs
// when the character itself does not show.
QString describeCharacter(const QString &character)
{
    if (character.isEmpty())
        return QStringLiteral("ある文字");
    const char32_t code =
        character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
    return QStringLiteral("「%1」(U+%2)").arg(character, QString::number(code, 16).toUpper().rightJustified(4, u'0'));
}

}  // namespace

void appendLine(const QString &path, const QString &line)
{
    QString unencodable;
    const std::optional<QByteArray> bytes = TextCodec::encodeShiftJis(line + QLatin1StringView("\r\n"), &unencodable);
    if (!bytes) {
        throw Failure(FailureCode::PathFileAccessError,
                      QStringLiteral("%1（%2 は Shift-JIS で書けないため、この行は書き込んでいません）")
                          .arg(fileLabel(path), describeCharacter(unencodable)));
    }
    const FileError error = FileIo::appendWhole(path, *bytes);
    if (error != FileError::None)
        raiseFileFailure(error, path);
}

}  // namespace MealLogFile
