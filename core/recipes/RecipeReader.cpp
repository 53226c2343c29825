/*
 * Splits a recipe text into records at blank lines and passes each "key: value" line to a
 * RecordBuilder. The builder opens a Recipe on a record's first line, sets a field or appends an
 * ingredient for each key, and on close checks that the record is complete and consistent. A blank
 * line or the end of the text closes an open record, so the last record needs no trailing blank
 * line. The first fault throws RecipeError with the file and line and ends the parse.
 */
#include "core/recipes/RecipeReader.h"

#include "core/recipes/DecimalText.h"
#include "core/recipes/RecipeError.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

class RecordBuilder
{
public:
    explicit RecordBuilder(const QString &file)
        : m_file(file)
    {
    }

    bool isOpen() const { return m_open; }

    void addLine(const QString &key, const QString &value, int line)
    {
        if (!m_open) {
            m_recipe = Recipe();
            m_recipe.file = m_file;
            m_recipe.line = line;
            m_open = true;
        }
        if (key == u"food") {
            m_recipe.ingredients.append(ingredient(value, line));
            return;
        }
        QString *field = key == u"dish" ? &m_recipe.dish
            : key == u"name"            ? &m_recipe.name
            : key == u"class"           ? &m_recipe.foodClass
            : key == u"reading"         ? &m_recipe.reading
            : key == u"serving"         ? &m_recipe.serving
                                        : nullptr;
        if (!field)
            throw RecipeError(RecipeError::Kind::UnknownKey, m_file, line, key);
        // A field not yet given is null. parse never passes an empty value, since keyLine needs a
        // non-blank one.
        if (!field->isNull())
            throw RecipeError(RecipeError::Kind::RepeatedKey, m_file, line, key);
        // Messages and duplicate reports then point at the dish line, whatever key the record
        // begins with.
        if (key == u"dish")
            m_recipe.line = line;
        *field = value;
    }

    Recipe close()
    {
        m_open = false;
        QStringList missing;
        if (m_recipe.dish.isEmpty())
            missing << u"dish"_s;
        if (m_recipe.foodClass.isEmpty())
            missing << u"class"_s;
        if (m_recipe.reading.isEmpty())
            missing << u"reading"_s;
        if (m_recipe.serving.isEmpty())
            missing << u"serving"_s;
        if (m_recipe.ingredients.isEmpty())
            missing << u"food"_s;
        if (!missing.isEmpty())
            throw RecipeError(RecipeError::Kind::IncompleteRecord, m_file, m_recipe.line, missing.join(u", "_s));
        // A defaulted name equals the dish and so passes the check below.
        if (m_recipe.name.isEmpty())
            m_recipe.name = m_recipe.dish;
        // Example: dish "curry" with name "curry rice" passes, while name "rice curry" throws.
        if (!m_recipe.name.startsWith(m_recipe.dish))
            throw RecipeError(RecipeError::Kind::NameWithoutDish, m_file, m_recipe.line,
                              m_recipe.name + u" / "_s + m_recipe.dish);
        checkReading(m_recipe.reading, m_recipe.line);
        return m_recipe;
    }

private:
    Ingredient ingredient(const QString &value, int line) const
    {
        static const QRegularExpression number(u"^\\d{5}$"_s);
        static const QRegularExpression blanks(u"\\s+"_s);
        const QString data = value.section(u'#', 0, 0).trimmed();
        const QStringList parts = data.split(blanks, Qt::SkipEmptyParts);
        // Example: "12345 2.5 broth # note" gives three parts. A third part other than broth, or a
        // fourth part, is malformed.
        const bool broth = parts.size() == 3 && parts.at(2) == u"broth";
        if (parts.size() != 2 && !broth)
            throw RecipeError(RecipeError::Kind::MalformedLine, m_file, line, u"food: "_s + value);
        if (!number.match(parts.at(0)).hasMatch())
            throw RecipeError(RecipeError::Kind::BadFoodNumber, m_file, line, parts.at(0));
        // The weight is held in thousandths of a gram, so "2.5" gives 2500; zero is refused along
        // with negatives.
        const std::optional<qint64> weight = DecimalText::parse(parts.at(1), Ingredient::Scale);
        if (!weight || *weight <= 0)
            throw RecipeError(RecipeError::Kind::BadWeight, m_file, line, parts.at(1));
        return Ingredient{parts.at(0), *weight, broth, line};
    }

    // A reading is the name as said, in katakana: a kanji or a hiragana
    // there is a slip (or a machine's reading) that the search would carry.
    void checkReading(const QString &reading, int line) const
    {
        for (QChar c : reading) {
            if (c.script() == QChar::Script_Han || c.script() == QChar::Script_Hiragana)
                throw RecipeError(RecipeError::Kind::ReadingNotKatakana, m_file, line, reading);
        }
    }

    QString m_file;
    Recipe m_recipe;
    bool m_open = false;
};

}  // namespace

QList<Recipe> RecipeReader::parse(QStringView text, const QString &file)
{
    static const QRegularExpression keyLine(u"^([a-z]+):[ \\t]*(\\S.*)$"_s);
    // A byte order mark left in place would make the first line malformed.
    if (text.startsWith(QChar(0xFEFF)))
        text = text.sliced(1);

    QList<Recipe> recipes;
    RecordBuilder record(file);
    int lineNumber = 0;
    for (QStringView rawLine : text.split(u'\n')) {
        ++lineNumber;
        // Trimming drops a CRLF line's CR and any indent, so a line of blanks counts as blank.
        const QString line = rawLine.trimmed().toString();
        if (line.isEmpty()) {
            // Further blank lines find no open record and do nothing.
            if (record.isOpen())
                recipes.append(record.close());
            continue;
        }
        // A comment, even an indented one, neither closes a record nor counts as one of its lines.
        if (line.startsWith(u'#'))
            continue;
        const QRegularExpressionMatch match = keyLine.match(line);
        if (!match.hasMatch())
            throw RecipeError(RecipeError::Kind::MalformedLine, file, lineNumber, line);
        record.addLine(match.captured(1), match.captured(2).trimmed(), lineNumber);
    }
    if (record.isOpen())
        recipes.append(record.close());
    return recipes;
}
