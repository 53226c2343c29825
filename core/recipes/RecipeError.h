#pragma once

#include <QString>

#include <exception>

// A fault in the recipes or the foods they use: what went wrong, and where in
// which input file. Every kind has one fixed text; the details name the offending thing.
class RecipeError final : public std::exception
{
public:
    enum class Kind {
        CannotRead,
        CannotWrite,
        MalformedLine,
        UnknownKey,
        RepeatedKey,
        IncompleteRecord,
        BadFoodNumber,
        BadWeight,
        NameWithoutDish,
        DuplicateDish,
        OverlappingDish,
        ReadingNotKatakana,
        UnknownFood,
        BadFigure,
        ForbiddenCharacter,
        NotShiftJis,
        TooManyRows,
    };

    RecipeError(Kind kind, const QString &file, int line, const QString &detail);

    Kind kind() const { return m_kind; }
    // "file:line: text: detail", or without ":line" when the line is 0.
    QString message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    static QString kindText(Kind kind);

private:
    Kind m_kind;
    QString m_message;
    QByteArray m_utf8;
};
