#include "NumberSyntax.h"

#include <cmath>

namespace NumberSyntax {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype skipDigits(QStringView text, qsizetype at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

qsizetype skipSign(QStringView text, qsizetype at)
{
    return at < text.size() && (text[at] == u'+' || text[at] == u'-') ? at + 1 : at;
}

bool matchesGrammar(QStringView text)
{
    qsizetype at = skipSign(text, 0);
    const qsizetype wholeStart = at;
    at = skipDigits(text, at);
    if (at == wholeStart)
        return false;
    if (at < text.size() && text[at] == u'.') {
        const qsizetype fractionStart = ++at;
        at = skipDigits(text, at);
        if (at == fractionStart)
            return false;
    }
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        at = skipSign(text, at + 1);
        const qsizetype exponentStart = at;
        at = skipDigits(text, at);
        if (at == exponentStart)
            return false;
    }
    return at == text.size();
}

QStringView trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

std::optional<double> readNumber(QStringView text)
{
    const QStringView core = trimmedBlanks(text);
    if (!matchesGrammar(core))
        return std::nullopt;
    bool ok = false;
    const double value = core.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace NumberSyntax
