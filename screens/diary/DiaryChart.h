#pragma once

#include "screens/diary/DailyLimits.h"

#include <QChartView>
#include <QDate>
#include <QList>

#include <optional>
#include <utility>

class QAbstractAxis;
class QStackedBarSeries;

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

protected:
    void changeEvent(QEvent *event) override;

private:
    // The chart's texts in the window's font, as large as the tables' and
    // the same at any scale; its title in bold, a point larger.
    void applyFont();

    // Each adds its part to the chart: the bar sets within and over the
    // limit, the axes of days and amounts, and the dashed limit line.
    QStackedBarSeries *addBars(Nutrient nutrient, const QList<ChartDay> &days, const DailyLimits &limits);
    std::pair<QAbstractAxis *, QAbstractAxis *> addAxes(QStackedBarSeries *bars, Nutrient nutrient,
                                                        const QList<ChartDay> &days, std::optional<double> limit);
    void addLimitLine(Nutrient nutrient, double limit, qsizetype dayCount, QAbstractAxis *xAxis, QAbstractAxis *yAxis);
};
