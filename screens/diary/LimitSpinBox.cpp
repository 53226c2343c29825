/*
 * A double spin box that shows なし at its minimum and drops that word's characters from typed text.
 */
#include "screens/diary/LimitSpinBox.h"

LimitSpinBox::LimitSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setSpecialValueText(QStringLiteral("なし"));
}

QValidator::State LimitSpinBox::validate(QString &input, int &position) const
{
    const QString none = specialValueText();
    // The word as it stands is accepted and means no limit.
    if (input == none)
        return QValidator::Acceptable;
    QString typed;
    int typedPosition = 0;
    // Each character found in なし is dropped and the cursor keeps its place among the rest: "な1"
    // with the cursor after 1 becomes "1" with it at 1.
    for (qsizetype at = 0; at < input.size(); ++at) {
        if (none.contains(input.at(at)))
            continue;
        typed += input.at(at);
        if (at < position)
            ++typedPosition;
    }
    input = typed;
    position = typedPosition;
    return QDoubleSpinBox::validate(input, position);
}
