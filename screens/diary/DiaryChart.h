#pragma once

#include "screens/diary/DailyLimits.h"

#include <QChartView>
#include <QDate>
#include <QList>

#include <optional>

// One day of the chart: its total, or nothing on a day without entries.
struct ChartDay {
    QDate date;
    std::optional<double> amount;
};

// The last days of one amount as bars, oldest on the left, with the limit
// as a dashed line and the days over it in a colour of their own. A day
// without entries keeps its place with no bar, so that gaps show.
class DiaryChart final : public QChartView
{
    Q_OBJECT
public:
    explicit DiaryChart(QWidget *parent = nullptr);

    void showDays(Nutrient nutrient, const QList<ChartDay> &days, const DailyLimits &limits);

    // Bar sets within and over the limit; a day has a value in at most one.
    static constexpr const char *WithinSetName = "withinLimit";
    static constexpr const char *OverSetName = "overLimit";
    static constexpr const char *LimitLineName = "limitLine";
};
