#include "core/portion/PortionedRow.h"

#include "core/Failure.h"
#include "core/NumberSyntax.h"
#include "core/recipes/DishCalculator.h"
#include "core/recipes/RecipeBook.h"

#include <QByteArray>

#include <algorithm>
#include <optional>

namespace {

// Wide enough for fifteen significant digits times a factor, aligned to the
// recipes' finest unit, with room to spare.
__extension__ using Wide = __int128;

// A decimal: mantissa × 10^exponent.
struct Decimal {
    Wide mantissa = 0;
    int exponent = 0;
};

Wide powerOfTen(int exponent)
{
    Wide result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// The decimal the table shows for a number: its fifteen-digit form, which
// is the text the reader was given whenever that had fifteen digits or fewer.
Decimal decimalOf(double number)
{
    const QByteArray text = QByteArray::number(number, 'g', 15);
    Decimal decimal;
    bool negative = false;
    bool inFraction = false;
    qsizetype at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.') {
            inFraction = true;
        } else if (c >= '0' && c <= '9') {
            decimal.mantissa = decimal.mantissa * 10 + (c - '0');
            if (inFraction)
                --decimal.exponent;
        } else {
            break;  // 'e'
        }
    }
    if (at < text.size())
        decimal.exponent += text.mid(at + 1).toInt();
    if (negative)
        decimal.mantissa = -decimal.mantissa;
    return decimal;
}

QByteArray digitsOf(Wide value)
{
    if (value == 0)
        return "0";
    QByteArray digits;
    const bool negative = value < 0;
    Wide magnitude = negative ? -value : value;
    while (magnitude > 0) {
        digits.prepend(char('0' + int(magnitude % 10)));
        magnitude /= 10;
    }
    if (negative)
        digits.prepend('-');
    return digits;
}

// The double nearest to the decimal, which shows as the decimal again.
double doubleOf(const Decimal &decimal)
{
    if (decimal.mantissa == 0)
        return 0.0;
    return (digitsOf(decimal.mantissa) + 'e' + QByteArray::number(decimal.exponent)).toDouble();
}

Decimal roundedTo(const Decimal &value, int decimals)
{
    const int target = -decimals;
    if (value.exponent >= target)
        return value;
    const int drop = target - value.exponent;
    if (drop > 36)
        return Decimal{0, target};
    const Wide step = powerOfTen(drop);
    const Wide half = step / 2;
    const Wide mantissa = value.mantissa >= 0 ? (value.mantissa + half) / step : -((-value.mantissa + half) / step);
    return Decimal{mantissa, target};
}

double numberOf(const FieldValue &value)
{
    if (value.isNumber())
        return value.number();
    if (const std::optional<double> number = NumberSyntax::readNumber(value.text()))
        return *number;
    throw Failure(FailureCode::TypeMismatch,
                  QStringLiteral("「%1」は数値として読めないため量を掛けられません。").arg(value.text()));
}

}  // namespace

FieldValue PortionedRow::scaled(const FieldValue &value, qint64 hundredths, qint64 leftUnits, int leftScale,
                                int decimals)
{
    if (value.isEmpty())
        return value;
    Decimal exact = decimalOf(numberOf(value));
    if (leftUnits != 0) {
        const int common = std::min(exact.exponent, -leftScale);
        // Only a recipe's row has broth, and its values are small: the
        // alignment never comes near the width.
        const int shift = exact.exponent - common;
        if (shift <= 24) {
            exact.mantissa = exact.mantissa * powerOfTen(shift) - Wide(leftUnits) * powerOfTen(-leftScale - common);
            exact.exponent = common;
        }
    }
    const Decimal product{exact.mantissa * hundredths, exact.exponent - Portion::FactorScale};
    return FieldValue(doubleOf(roundedTo(product, decimals)));
}

PortionedRow::PortionedRow(const FoodRow &row, const Portion &portion, const RecipeEntry *recipe)
{
    const bool brothApplies = recipe && recipe->hasBroth();
    m_portion = brothApplies ? portion : portion.withBrothLeft(Broth::Left::None);

    // What the broth foods leave in the bowl, in hundredths of the recipes'
    // amount units, so that the share stays a whole number.
    FoodAmounts left;
    if (brothApplies && m_portion.brothLeft() != Broth::Left::None) {
        const qint64 leftPercent = 100 - Broth::takenInPercent(m_portion.brothLeft());
        for (const RecipeFood &food : recipe->foods) {
            if (food.broth)
                left += FoodAmounts{food.amounts.sugar * leftPercent, food.amounts.salt * leftPercent,
                                    food.amounts.kcal * leftPercent};
        }
    }
    constexpr int LeftScale = DishCalculator::AmountScale + 2;

    if (m_portion.isWholeRow()) {
        for (int index = 0; index < FoodTable::ColumnCount; ++index)
            m_values[size_t(index)] = row.value(index);
        return;
    }
    m_values[0] = row.foodClass();
    const FieldValue &name = row.name();
    m_values[1] = FieldValue((name.isText() ? name.text() : name.toString()) + m_portion.nameSuffix());
    const qint64 factor = m_portion.hundredths();
    m_values[2] = scaled(row.sugar(), factor, left.sugar, LeftScale, 1);
    m_values[3] = scaled(row.salt(), factor, left.salt, LeftScale, 1);
    m_values[4] = scaled(row.kcal(), factor, left.kcal, LeftScale, 0);
}
