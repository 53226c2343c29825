#include "core/NumberSyntax.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

namespace NumberSyntax {

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype skipDigits(QStringView text, qsizetype at)
{
    while (at < text.size() && isDigit(text[at].unicode()))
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
    while (begin < end && isBlank(text[begin].unicode()))
        ++begin;
    while (end > begin && isBlank(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin);
}

// The common form, sign, digits and an optional fraction with at most 15
// digits in all, read without a general converter: the digits and the
// power of ten are then both exact doubles, and one division rounds
// correctly. Anything else goes the general way.
bool readPlainDecimal(QStringView text, double &value)
{
    static constexpr std::array<double, 16> PowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char16_t *at = text.utf16();
    const char16_t *const end = at + text.size();
    bool negative = false;
    if (at != end && (*at == u'+' || *at == u'-'))
        negative = *at++ == u'-';
    std::uint64_t digits = 0;
    int count = 0;
    const char16_t *const wholeStart = at;
    for (; at != end && isDigit(*at) && count <= 15; ++at, ++count)
        digits = digits * 10 + std::uint64_t(*at - u'0');
    if (at == wholeStart)
        return false;
    int fraction = 0;
    if (at != end && *at == u'.') {
        const char16_t *const fractionStart = ++at;
        for (; at != end && isDigit(*at) && count <= 15; ++at, ++count)
            digits = digits * 10 + std::uint64_t(*at - u'0');
        fraction = int(at - fractionStart);
        if (fraction == 0)
            return false;
    }
    if (at != end || count > 15)
        return false;
    value = double(digits) / PowersOfTen[size_t(fraction)];
    if (negative)
        value = -value;
    return true;
}

}  // namespace

std::optional<double> readNumber(QStringView text)
{
    QStringView core = trimmedBlanks(text);
    if (double value = 0; readPlainDecimal(core, value))
        return value;
    if (!matchesGrammar(core))
        return std::nullopt;
    // from_chars takes no plus sign; a minus sign it does.
    if (core.startsWith(u'+'))
        core = core.sliced(1);
    // The grammar admits ASCII only, so narrowing each character is exact.
    std::array<char, 64> small;
    std::string large;
    char *digits = small.data();
    if (core.size() > qsizetype(small.size())) {
        large.resize(size_t(core.size()));
        digits = large.data();
    }
    for (qsizetype i = 0; i < core.size(); ++i)
        digits[i] = char(core[i].unicode());
    double value = 0;
    const auto [end, error] = std::from_chars(digits, digits + core.size(), value);
    if (error != std::errc() || end != digits + core.size())
        return std::nullopt;
    return value;
}

}  // namespace NumberSyntax
