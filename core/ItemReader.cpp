#include "ItemReader.h"

#include "Failure.h"
#include "NumberSyntax.h"

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

ItemReader::ItemReader(QString text, QString fileLabel)
    : m_text(std::move(text))
    , m_fileLabel(std::move(fileLabel))
{
}

FieldValue ItemReader::readItem()
{
    if (atEnd()) {
        throw Failure(FailureCode::InputPastEndOfFile,
                      QStringLiteral("%1（%2 行目で項目が足りません）").arg(m_fileLabel).arg(m_lastItemLine));
    }
    m_lastItemLine = m_line;
    skipBlanks();
    if (!atEnd() && m_text[m_position] == u'"') {
        QString text = readQuoted();
        skipToDelimiter();
        consumeDelimiter();
        return FieldValue(std::move(text));
    }
    const QStringView raw = readUnquoted();
    consumeDelimiter();
    if (raw.isEmpty())
        return FieldValue();
    if (const auto number = NumberSyntax::readNumber(raw))
        return FieldValue(*number);
    return FieldValue(raw.toString());
}

void ItemReader::skipBlanks()
{
    while (!atEnd() && NumberSyntax::isBlank(m_text[m_position]))
        ++m_position;
}

bool ItemReader::atDelimiter() const
{
    const QChar c = m_text[m_position];
    return c == u',' || isLineEnd(c);
}

QString ItemReader::readQuoted()
{
    ++m_position;  // the opening quote
    QString text;
    while (!atEnd() && !isLineEnd(m_text[m_position])) {
        const QChar c = m_text[m_position++];
        if (c != u'"') {
            text += c;
        } else if (!atEnd() && m_text[m_position] == u'"') {
            text += c;
            ++m_position;
        } else {
            break;
        }
    }
    return text;
}

QStringView ItemReader::readUnquoted()
{
    const qsizetype begin = m_position;
    while (!atEnd() && !atDelimiter())
        ++m_position;
    qsizetype end = m_position;
    while (end > begin && NumberSyntax::isBlank(m_text[end - 1]))
        --end;
    return QStringView(m_text).sliced(begin, end - begin);
}

void ItemReader::skipToDelimiter()
{
    while (!atEnd() && !atDelimiter())
        ++m_position;
}

void ItemReader::consumeDelimiter()
{
    if (atEnd())
        return;
    const QChar c = m_text[m_position++];
    if (c == u'\r' && !atEnd() && m_text[m_position] == u'\n')
        ++m_position;
    if (isLineEnd(c))
        ++m_line;
}
