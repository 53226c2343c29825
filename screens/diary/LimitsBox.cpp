#include "screens/diary/LimitsBox.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

struct LimitRange {
    double maximum;
    double step;
};

LimitRange rangeOf(Nutrient nutrient)
{
    switch (nutrient) {
    case Nutrient::Sugar:
        return {2000, 5};
    case Nutrient::Salt:
        return {100, 0.5};
    case Nutrient::Energy:
        return {20000, 50};
    }
    return {};
}

QString key(Nutrient nutrient)
{
    switch (nutrient) {
    case Nutrient::Sugar:
        return QStringLiteral("sugar");
    case Nutrient::Salt:
        return QStringLiteral("salt");
    case Nutrient::Energy:
        return QStringLiteral("energy");
    }
    return {};
}

}  // namespace

LimitsBox::LimitsBox(QWidget *parent)
    : QGroupBox(QStringLiteral("1日の上限"), parent)
{
    setObjectName(QStringLiteral("limitsBox"));
    auto *grid = new QGridLayout(this);
    int row = 0;
    for (Nutrient nutrient : AllNutrients) {
        auto *spin = new QDoubleSpinBox(this);
        spin->setObjectName(spinBoxName(nutrient));
        spin->setDecimals(NutrientText::decimals(nutrient));
        spin->setRange(0, rangeOf(nutrient).maximum);
        spin->setSingleStep(rangeOf(nutrient).step);
        // The lowest value is "no limit": a limit of nothing at all would
        // put every day over it.
        spin->setSpecialValueText(QStringLiteral("なし"));
        spin->setAlignment(Qt::AlignRight);
        // A limit counts once typing is done (Enter or leaving the box), not at each digit.
        spin->setKeyboardTracking(false);
        m_spinBoxes[std::size_t(nutrient)] = spin;

        auto *name = new QLabel(NutrientText::name(nutrient), this);
        name->setBuddy(spin);
        auto *clear = new QPushButton(QStringLiteral("なしにする"), this);
        clear->setObjectName(clearButtonName(nutrient));
        clear->setAutoDefault(false);

        grid->addWidget(name, row, 0);
        grid->addWidget(spin, row, 1);
        grid->addWidget(new QLabel(NutrientText::unit(nutrient), this), row, 2);
        grid->addWidget(clear, row, 3);
        ++row;

        connect(spin, &QDoubleSpinBox::valueChanged, this, [this, nutrient](double value) {
            if (m_showing)
                return;
            emit limitEdited(nutrient, value > 0 ? std::optional<double>(value) : std::nullopt);
        });
        connect(clear, &QPushButton::clicked, spin, [spin] { spin->setValue(spin->minimum()); });
    }
    // The boxes need only the room of their longest value.
    grid->setColumnStretch(4, 1);
}

void LimitsBox::showLimits(const DailyLimits &limits)
{
    m_showing = true;
    for (Nutrient nutrient : AllNutrients)
        spinBox(nutrient)->setValue(limits.limit(nutrient).value_or(0));
    m_showing = false;
}

QString LimitsBox::spinBoxName(Nutrient nutrient)
{
    return key(nutrient) + QStringLiteral("LimitBox");
}

QString LimitsBox::clearButtonName(Nutrient nutrient)
{
    return QStringLiteral("clear") + key(nutrient).at(0).toUpper() + key(nutrient).mid(1) +
        QStringLiteral("LimitButton");
}

QDoubleSpinBox *LimitsBox::spinBox(Nutrient nutrient) const
{
    return m_spinBoxes[std::size_t(nutrient)];
}
