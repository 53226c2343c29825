#include "core/recipes/DecimalText.h"

#include <cstdlib>

namespace {

qint64 powerOfTen(int exponent)
{
    qint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

}  // namespace

namespace DecimalText {

std::optional<qint64> parse(QStringView text, int scale)
{
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.first(point);
    const QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    if (whole.isEmpty() || whole.size() > 12 || fraction.size() > scale)
        return std::nullopt;
    if (point >= 0 && fraction.isEmpty())
        return std::nullopt;

    qint64 value = 0;
    for (QChar c : whole) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    for (int i = 0; i < scale; ++i) {
        value *= 10;
        if (i < fraction.size()) {
            const QChar c = fraction.at(i);
            if (c < u'0' || c > u'9')
                return std::nullopt;
            value += c.unicode() - u'0';
        }
    }
    return value;
}

QString format(qint64 value, int scale)
{
    const qint64 unit = powerOfTen(scale);
    const qint64 magnitude = std::llabs(value);
    QString text = QString::number(magnitude / unit);
    QString fraction = QString::number(magnitude % unit).rightJustified(scale, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    if (value < 0)
        text.prepend(u'-');
    return text;
}

qint64 round(qint64 value, int from, int to)
{
    const qint64 step = powerOfTen(from - to);
    const qint64 half = step / 2;
    return value >= 0 ? (value + half) / step : -((-value + half) / step);
}

}  // namespace DecimalText
