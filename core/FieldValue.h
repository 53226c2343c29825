#pragma once

#include <QLocale>
#include <QString>

#include <variant>

// A cell of the food table or a running total: empty, a number (double) or
// a text. It knows its text form and how two values add up; it does not
// know how it is read from or written to a file.
class FieldValue final
{
public:
    enum class Kind { Empty, Number, Text };

    FieldValue() = default;
    explicit FieldValue(double number)
        : m_value(number)
    {
    }
    explicit FieldValue(QString text)
        : m_value(std::move(text))
    {
    }

    Kind kind() const { return Kind(m_value.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }

    // Makes the value this text, reusing the memory of the text it held.
    void setText(QStringView text);

    // The stored number or text; the kind must match.
    double number() const { return std::get<double>(m_value); }
    const QString &text() const { return std::get<QString>(m_value); }

    // The text form: empty gives "", a text itself, a number its general
    // decimal form (at most 15 significant digits, no trailing zeros, no
    // grouping, the locale's decimal separator; exponent form such as
    // 1E+20 only where plain digits would need more than 15 of them).
    QString toString(const QLocale &locale = QLocale()) const;

    friend bool operator==(const FieldValue &, const FieldValue &) = default;

private:
    std::variant<std::monostate, double, QString> m_value;
};

// The total on the left, the row's value on the right:
//   empty + empty                  -> the number 0
//   empty + number or text         -> the right side, same kind
//   number or text + empty         -> the left side
//   number + number                -> the sum
//   number + text, text + number,
//   text + text                    -> the sum, each text read as a number
// A text that does not read as a number (NumberSyntax) is the type
// mismatch failure.
FieldValue operator+(const FieldValue &total, const FieldValue &value);
