#pragma once

#include "screens/diary/Nutrient.h"

#include <QDate>
#include <QWidget>

class DailyLimits;
class DiaryChart;
class LimitPresetBox;
class LimitsBox;
class MealLogDiary;
class QComboBox;

// The diary's right side: the chart with its two choices, which amount and
// how many days back, 主な摂取源… beside them, and the daily limits with
// their presets under it. It shows; the window saves what is edited.
class DiaryChartPanel final : public QWidget
{
    Q_OBJECT
public:
    explicit DiaryChartPanel(QWidget *parent);

    Nutrient nutrient() const;
    int dayCount() const;
    // The chosen amount of each of the chosen days up to today.
    void showDays(const MealLogDiary &diary, QDate today, const DailyLimits &limits);

    LimitsBox *limitsBox() const { return m_limitsBox; }
    LimitPresetBox *presetBox() const { return m_presetBox; }

signals:
    void choiceChanged();
    void topSourcesClicked();

private:
    QComboBox *m_nutrient = nullptr;
    QComboBox *m_range = nullptr;
    DiaryChart *m_chart = nullptr;
    LimitsBox *m_limitsBox = nullptr;
    LimitPresetBox *m_presetBox = nullptr;
};
