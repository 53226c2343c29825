#include "core/ItemReader.h"

#include "core/Failure.h"
#include "core/NumberSyntax.h"

namespace {

bool isLineEnd(char16_t c)
{
    return c == u'\r' || c == u'\n';
}

bool isDelimiter(char16_t c)
{
    return c == u',' || isLineEnd(c);
}

}  // namespace

ItemReader::ItemReader(QString text, QString fileLabel)
    : m_text(std::move(text))
    , m_fileLabel(std::move(fileLabel))
    , m_at(QStringView(m_text).utf16())
    , m_end(m_at + m_text.size())
{
}

void ItemReader::readItem(FieldValue &into)
{
    if (atEnd()) {
        throw Failure(FailureCode::InputPastEndOfFile,
                      QStringLiteral("%1（%2 行目で項目が足りません）").arg(m_fileLabel).arg(m_lastItemLine));
    }
    m_lastItemLine = m_line;
    while (m_at != m_end && NumberSyntax::isBlank(*m_at))
        ++m_at;
    if (m_at != m_end && *m_at == u'"') {
        readQuoted(into);
        skipPastDelimiter();
        return;
    }
    const char16_t *begin = m_at;
    while (m_at != m_end && !isDelimiter(*m_at))
        ++m_at;
    const char16_t *end = m_at;
    while (end != begin && NumberSyntax::isBlank(end[-1]))
        --end;
    consumeDelimiter();

    const QStringView raw(begin, end);
    if (raw.isEmpty())
        into = FieldValue();
    else if (const auto number = NumberSyntax::readNumber(raw))
        into = FieldValue(*number);
    else
        into.setText(raw);
}

void ItemReader::readQuoted(FieldValue &into)
{
    const char16_t *begin = ++m_at;  // past the opening quote
    while (m_at != m_end && *m_at != u'"' && !isLineEnd(*m_at))
        ++m_at;
    const bool doubledQuote = m_end - m_at >= 2 && m_at[0] == u'"' && m_at[1] == u'"';
    if (!doubledQuote) {
        into.setText(QStringView(begin, m_at));
        if (m_at != m_end && *m_at == u'"')
            ++m_at;
        return;
    }
    // The rare item with "" inside: built a character at a time.
    QString text(reinterpret_cast<const QChar *>(begin), m_at - begin);
    while (m_at != m_end && !isLineEnd(*m_at)) {
        const char16_t c = *m_at++;
        if (c != u'"') {
            text += QChar(c);
        } else if (m_at != m_end && *m_at == u'"') {
            text += QChar(c);
            ++m_at;
        } else {
            break;
        }
    }
    into.setText(text);
}

void ItemReader::skipPastDelimiter()
{
    while (m_at != m_end && !isDelimiter(*m_at))
        ++m_at;
    consumeDelimiter();
}

void ItemReader::consumeDelimiter()
{
    if (m_at == m_end)
        return;
    const char16_t c = *m_at++;
    if (!isLineEnd(c))
        return;
    if (c == u'\r' && m_at != m_end && *m_at == u'\n')
        ++m_at;
    ++m_line;
}
