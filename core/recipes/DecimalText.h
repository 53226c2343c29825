#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Exact decimal arithmetic for the food table: values are held as whole
// counts of 10^-scale units, so sums and roundings never meet binary
// fractions (0.1 + 0.2 stays 0.3).
namespace DecimalText {

// A plain non-negative decimal ("37.1", "150", "0.25") as a count of
// 10^-scale units; nothing when the text is anything else or has more
// fraction digits than the scale holds.
std::optional<qint64> parse(QStringView text, int scale);

// The shortest decimal form of value (in 10^-scale units): trailing zeros of
// the fraction and a bare decimal point are dropped, so 120 at scale 1 is
// "12" and 123 is "12.3". Never an exponent, never a locale's separator.
QString format(qint64 value, int scale);

// value (in 10^-from units) rounded to 10^-to units, halves away from zero.
qint64 round(qint64 value, int from, int to);

}  // namespace DecimalText
