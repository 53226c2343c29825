/*
 * Builds a recipe fault's single message: the file, then ":line" when the line is positive, the
 * kind's fixed text, and the detail when one is given. The UTF-8 bytes are kept as a member so
 * that the pointer what() returns lives as long as the error.
 */
#include "core/recipes/RecipeError.h"

using namespace Qt::StringLiterals;

RecipeError::RecipeError(Kind kind, const QString &file, int line, const QString &detail)
    : m_kind(kind)
{
    QString where = file;
    // A line of 0 marks a fault of a whole file or folder, as fromFiles raises when there is no
    // recipe file.
    if (line > 0)
        where += u':' + QString::number(line);
    m_message = where + u": "_s + kindText(kind);
    if (!detail.isEmpty())
        m_message += u": "_s + detail;
    m_utf8 = m_message.toUtf8();
}

// Every enumerator has its case; a value cast from outside them falls through to an empty text.
QString RecipeError::kindText(Kind kind)
{
    // clang-format off
    switch (kind) {
    case Kind::CannotRead:         return u"cannot read the file"_s;
    case Kind::CannotWrite:        return u"cannot write the file"_s;
    case Kind::MalformedLine:      return u"malformed line"_s;
    case Kind::UnknownKey:         return u"unknown key"_s;
    case Kind::RepeatedKey:        return u"key given twice in one record"_s;
    case Kind::IncompleteRecord:   return u"record lacks"_s;
    case Kind::BadFoodNumber:      return u"food number is not 5 digits"_s;
    case Kind::BadWeight:          return u"weight is not a positive decimal"_s;
    case Kind::NameWithoutDish:    return u"name does not begin with the dish name"_s;
    case Kind::DuplicateDish:      return u"duplicate dish"_s;
    case Kind::OverlappingDish:    return u"row would also be found by another dish's photograph"_s;
    case Kind::ReadingNotKatakana: return u"reading is not in katakana"_s;
    case Kind::UnknownFood:        return u"unknown food number"_s;
    case Kind::BadFigure:          return u"figure is not a number"_s;
    case Kind::ForbiddenCharacter: return u"comma, quote or line break in a text"_s;
    case Kind::NotShiftJis:        return u"text not encodable in Shift-JIS"_s;
    case Kind::TooManyRows:        return u"more rows than the program loads"_s;
    }
    // clang-format on
    return {};
}
