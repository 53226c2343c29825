#pragma once

#include <QStringView>

#include <optional>

// Which texts read as numbers, for the food table reader and for adding a
// text to a total alike: blanks around it are ignored; then an optional
// sign, ASCII digits, an optional "." and more digits, an optional exponent
// ("e" or "E", optional sign, digits). "." is the decimal point whatever the
// locale; grouping separators, full-width digits and anything else make the
// text not a number, and so does a value too large for a double.
namespace NumberSyntax {

std::optional<double> readNumber(QStringView text);

inline bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

}  // namespace NumberSyntax
