#include "core/FieldValue.h"

#include "core/Failure.h"
#include "core/NumberSyntax.h"

namespace {

double asNumber(const FieldValue &value)
{
    if (value.isNumber())
        return value.number();
    if (const auto number = NumberSyntax::readNumber(value.text()))
        return *number;
    throw Failure(FailureCode::TypeMismatch,
                  QStringLiteral("「%1」は数値として読めないため合計に加えられません。").arg(value.text()));
}

}  // namespace

void FieldValue::setText(QStringView text)
{
    if (auto *held = std::get_if<QString>(&m_value))
        held->setUnicode(text.data(), text.size());
    else
        m_value = text.toString();
}

QString FieldValue::toString(const QLocale &locale) const
{
    switch (kind()) {
    case Kind::Empty:
        return {};
    case Kind::Text:
        return text();
    case Kind::Number:
        break;
    }
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::OmitLeadingZeroInExponent);
    // 'G' drops trailing zeros and keeps plain digits up to 15 of them.
    return plain.toString(number(), 'G', 15);
}

FieldValue operator+(const FieldValue &total, const FieldValue &value)
{
    if (value.isEmpty())
        return total.isEmpty() ? FieldValue(0.0) : total;
    if (total.isEmpty())
        return value;
    const double left = asNumber(total);
    return FieldValue(left + asNumber(value));
}
