#include "screens/diary/DiaryChart.h"

#include "screens/look/ScreenColours.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

const QColor WithinColour{74, 127, 181};
const QColor OverColour{214, 69, 48};

// About seven labels whatever the range, always one under today.
int labelStep(qsizetype dayCount)
{
    return std::max(1, int(std::ceil(double(dayCount) / 7.0)));
}

}  // namespace

DiaryChart::DiaryChart(QWidget *parent)
    : QChartView(parent)
{
    setObjectName(QStringLiteral("DiaryChart"));
    // Bars, grid and limit line all run along the pixels, so they need no
    // antialiasing (text keeps its own); smoothing the edges of a month of
    // bars cost more than all the rest of the chart's first paint.
    setRenderHint(QPainter::Antialiasing, false);
    QChart *chart = this->chart();
    chart->setBackgroundBrush(ScreenColours::PaleYellow);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    setMinimumSize(360, 240);
    applyFont();
}

void DiaryChart::changeEvent(QEvent *event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyFont();
}

void DiaryChart::applyFont()
{
    QChart *chart = this->chart();
    QFont title = font();
    title.setPointSizeF(title.pointSizeF() + 1);
    title.setBold(true);
    chart->setTitleFont(title);
    chart->legend()->setFont(font());
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsFont(font());
        axis->setTitleFont(font());
    }
}

void DiaryChart::showDays(Nutrient nutrient, const QList<ChartDay> &days, const DailyLimits &limits)
{
    QChart *chart = this->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setTitle(QStringLiteral("%1（直近 %2 日）").arg(NutrientText::name(nutrient)).arg(days.size()));

    const std::optional<double> limit = limits.limit(nutrient);
    QStackedBarSeries *bars = addBars(nutrient, days, limits);
    const auto [xAxis, yAxis] = addAxes(bars, nutrient, days, limit);
    if (limit)
        addLimitLine(nutrient, *limit, days.size(), xAxis, yAxis);
}

QStackedBarSeries *DiaryChart::addBars(Nutrient nutrient, const QList<ChartDay> &days, const DailyLimits &limits)
{
    auto *within = new QBarSet(limits.limit(nutrient) ? QStringLiteral("上限以内") : NutrientText::name(nutrient));
    within->setObjectName(QString::fromLatin1(WithinSetName));
    within->setColor(WithinColour);
    within->setBorderColor(WithinColour.darker(130));
    auto *over = new QBarSet(QStringLiteral("上限超過"));
    over->setObjectName(QString::fromLatin1(OverSetName));
    over->setColor(OverColour);
    over->setBorderColor(OverColour.darker(130));

    for (const ChartDay &day : days) {
        const double amount = day.amount.value_or(0);
        const bool isOver = limits.exceeds(nutrient, amount);
        *within << (isOver ? 0.0 : amount);
        *over << (isOver ? amount : 0.0);
    }
    auto *bars = new QStackedBarSeries;
    bars->append(within);
    bars->append(over);
    bars->setBarWidth(0.7);
    chart()->addSeries(bars);
    if (!limits.limit(nutrient)) {
        // Without a limit nothing is over it: one colour, no legend entry for "over".
        for (QLegendMarker *marker : chart()->legend()->markers(bars)) {
            if (marker->label() == over->label())
                marker->setVisible(false);
        }
    }
    return bars;
}

std::pair<QAbstractAxis *, QAbstractAxis *> DiaryChart::addAxes(QStackedBarSeries *bars, Nutrient nutrient,
                                                                const QList<ChartDay> &days,
                                                                std::optional<double> limit)
{
    auto *xAxis = new QCategoryAxis;
    xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    xAxis->setLabelsFont(font());
    xAxis->setStartValue(-0.5);
    xAxis->setRange(-0.5, double(days.size()) - 0.5);
    xAxis->setGridLineVisible(false);
    // QCategoryAxis takes its labels in rising order; they are counted back from today.
    QList<qsizetype> labelled;
    for (qsizetype index = days.size() - 1; index >= 0; index -= labelStep(days.size()))
        labelled.prepend(index);
    for (qsizetype index : labelled)
        xAxis->append(days[index].date.toString(QStringLiteral("M/d")), double(index));
    chart()->addAxis(xAxis, Qt::AlignBottom);
    bars->attachAxis(xAxis);

    double highest = 0;
    for (const ChartDay &day : days)
        highest = std::max(highest, day.amount.value_or(0));
    auto *yAxis = new QValueAxis;
    yAxis->setLabelsFont(font());
    yAxis->setTitleText(NutrientText::unit(nutrient));
    yAxis->setTitleFont(font());
    yAxis->setLabelFormat(QStringLiteral("%.%1f").arg(NutrientText::decimals(nutrient)));
    const double top = std::max({highest, limit.value_or(0), facts(nutrient).chartFloor});
    yAxis->setRange(0, top * 1.1);
    yAxis->applyNiceNumbers();
    chart()->addAxis(yAxis, Qt::AlignLeft);
    bars->attachAxis(yAxis);
    return {xAxis, yAxis};
}

void DiaryChart::addLimitLine(Nutrient nutrient, double limit, qsizetype dayCount, QAbstractAxis *xAxis,
                              QAbstractAxis *yAxis)
{
    auto *line = new QLineSeries;
    line->setObjectName(QString::fromLatin1(LimitLineName));
    line->setName(
        QStringLiteral("上限 %1 %2").arg(NutrientText::amount(nutrient, limit), NutrientText::unit(nutrient)));
    QPen pen(OverColour.darker(120));
    pen.setWidthF(2);
    pen.setStyle(Qt::DashLine);
    line->setPen(pen);
    line->append(-0.5, limit);
    line->append(double(dayCount) - 0.5, limit);
    chart()->addSeries(line);
    line->attachAxis(xAxis);
    line->attachAxis(yAxis);
}
