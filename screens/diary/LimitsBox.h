#pragma once

#include "screens/diary/DailyLimits.h"

#include <QGroupBox>

#include <array>
#include <optional>

class QDoubleSpinBox;

// "1日の上限": one spin box per amount, where the lowest value reads "なし"
// (no limit), and a button beside each that clears it. It only edits: the
// window keeps the limits and stores them.
class LimitsBox final : public QGroupBox
{
    Q_OBJECT
public:
    explicit LimitsBox(QWidget *parent = nullptr);

    // Shows limits without announcing them as edits.
    void showLimits(const DailyLimits &limits);

    static QString spinBoxName(Nutrient nutrient);
    static QString clearButtonName(Nutrient nutrient);

signals:
    void limitEdited(Nutrient nutrient, std::optional<double> limit);

private:
    QDoubleSpinBox *spinBox(Nutrient nutrient) const;

    std::array<QDoubleSpinBox *, AllNutrients.size()> m_spinBoxes{};
    bool m_showing = false;
};
