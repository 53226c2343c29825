/*
 * Builds one row per nutrient (name, limit spin box, unit and a clear button) and turns each box's
 * changes into limitEdited, with 0 meaning no limit. The boxes sit in an array indexed by the
 * nutrient's enum value, which is how spinBox() finds one. showLimits() writes values while
 * m_showing is set, and the valueChanged handler checks that flag, so values put in by code never
 * come back as edits.
 */
#include "screens/diary/LimitsBox.h"

#include "screens/diary/LimitSpinBox.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

LimitsBox::LimitsBox(QWidget *parent)
    : QGroupBox(QStringLiteral("1日の上限"), parent)
{
    setObjectName(QStringLiteral("limitsBox"));
    auto *grid = new QGridLayout(this);
    int row = 0;
    for (Nutrient nutrient : AllNutrients) {
        auto *spin = new LimitSpinBox(this);
        spin->setObjectName(spinBoxName(nutrient));
        spin->setDecimals(NutrientText::decimals(nutrient));
        // The range starts at 0, the value the handler below turns into no limit.
        spin->setRange(0, facts(nutrient).limitMaximum);
        spin->setSingleStep(facts(nutrient).limitStep);
        // The lowest value is "no limit" (なし): a limit of nothing at all
        // would put every day over it.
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

        // Both typing and the clear button reach here: a value of 7.5 sends 7.5, and 0 sends
        // nullopt.
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this, nutrient](double value) {
            if (m_showing)
                return;
            emit limitEdited(nutrient, value > 0 ? std::optional<double>(value) : std::nullopt);
        });
        // Clearing only moves the box to its minimum, so the edit goes through valueChanged above.
        // A box already at the minimum emits nothing.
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
    return QLatin1StringView(facts(nutrient).key) + QStringLiteral("LimitBox");
}

QString LimitsBox::clearButtonName(Nutrient nutrient)
{
    const QString key = QString::fromLatin1(facts(nutrient).key);
    // With the key "salt" this gives "clearSaltLimitButton": the first letter is raised so the key
    // joins the name in camel case.
    return QStringLiteral("clear") + key.at(0).toUpper() + key.mid(1) + QStringLiteral("LimitButton");
}

QDoubleSpinBox *LimitsBox::spinBox(Nutrient nutrient) const
{
    return m_spinBoxes[std::size_t(nutrient)];
}
