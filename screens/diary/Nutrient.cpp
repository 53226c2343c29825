#include "screens/diary/Nutrient.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <system_error>

namespace NutrientText {

QString name(Nutrient nutrient)
{
    return QString::fromUtf16(facts(nutrient).name);
}

QString unit(Nutrient nutrient)
{
    return QString::fromLatin1(facts(nutrient).unit);
}

QString heading(Nutrient nutrient)
{
    return QStringLiteral("%1 (%2)").arg(name(nutrient), unit(nutrient));
}

int decimals(Nutrient nutrient)
{
    return facts(nutrient).decimals;
}

namespace {

// Whether the value lies exactly halfway between two texts of that many
// decimals, as 0.25 does at one decimal: true just when it is an odd number
// of 2^-(decimals + 1), which doubling finds exactly.
bool exactlyHalfway(double value, int decimals)
{
    const double halves = std::ldexp(value, decimals + 1);
    return std::isfinite(halves) && std::trunc(halves) == halves && std::fmod(halves, 2.0) != 0;
}

}  // namespace

double shown(Nutrient nutrient, double value)
{
    // The decimal text, not value * 10 rounded: 7.55 is stored just below
    // 7.55 and shows as 7.5, while 7.55 * 10 comes out as 75.5 and rounds up.
    // "+ 0.0" makes a minus zero plain zero.
    //
    // std::to_chars writes the same text as Qt, some ten times faster, but
    // for a value exactly halfway, which it rounds to even where Qt rounds
    // away from zero: those take Qt's way, as do values too long to write.
    const int places = decimals(nutrient);
    if (!exactlyHalfway(value, places)) {
        char text[128];
        const auto written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, places);
        double read = 0;
        if (written.ec == std::errc() && std::from_chars(std::begin(text), written.ptr, read).ec == std::errc())
            return read + 0.0;
    }
    return QString::number(value, 'f', places).toDouble() + 0.0;
}

QString amount(Nutrient nutrient, double value)
{
    return QLocale().toString(shown(nutrient, value), 'f', decimals(nutrient));
}

}  // namespace NutrientText
