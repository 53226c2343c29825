#include "screens/diary/DiaryChart.h"

#include "screens/look/ScreenColours.h"
#include "screens/look/ScreenFonts.h"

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

QFont chartFont(qreal points, bool bold = false)
{
    QFont font(ScreenFonts::gothicFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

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
    setRenderHint(QPainter::Antialiasing);
    QChart *chart = this->chart();
    chart->setBackgroundBrush(ScreenColours::PaleYellow);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setTitleFont(chartFont(11, true));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(chartFont(9));
    chart->setMargins(QMargins(4, 4, 4, 4));
    setMinimumSize(360, 240);
}

void DiaryChart::showDays(Nutrient nutrient, const QList<ChartDay> &days, const DailyLimits &limits)
{
    const std::optional<double> limit = limits.limit(nutrient);
    QChart *chart = this->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }

    const QString unit = NutrientText::unit(nutrient);
    chart->setTitle(QStringLiteral("%1（直近 %2 日）").arg(NutrientText::name(nutrient)).arg(days.size()));

    auto *within = new QBarSet(limit ? QStringLiteral("上限以内") : NutrientText::name(nutrient));
    within->setObjectName(QString::fromLatin1(WithinSetName));
    within->setColor(WithinColour);
    within->setBorderColor(WithinColour.darker(130));
    auto *over = new QBarSet(QStringLiteral("上限超過"));
    over->setObjectName(QString::fromLatin1(OverSetName));
    over->setColor(OverColour);
    over->setBorderColor(OverColour.darker(130));

    double highest = 0;
    for (const ChartDay &day : days) {
        const double amount = day.amount.value_or(0);
        const bool isOver = limits.exceeds(nutrient, amount);
        *within << (isOver ? 0.0 : amount);
        *over << (isOver ? amount : 0.0);
        highest = std::max(highest, amount);
    }
    auto *bars = new QStackedBarSeries;
    bars->append(within);
    bars->append(over);
    bars->setBarWidth(0.7);
    chart->addSeries(bars);

    auto *xAxis = new QCategoryAxis;
    xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    xAxis->setLabelsFont(chartFont(9));
    xAxis->setStartValue(-0.5);
    xAxis->setRange(-0.5, double(days.size()) - 0.5);
    xAxis->setGridLineVisible(false);
    // QCategoryAxis takes its labels in rising order; they are counted back from today.
    QList<qsizetype> labelled;
    for (qsizetype index = days.size() - 1; index >= 0; index -= labelStep(days.size()))
        labelled.prepend(index);
    for (qsizetype index : labelled)
        xAxis->append(days[index].date.toString(QStringLiteral("M/d")), double(index));
    chart->addAxis(xAxis, Qt::AlignBottom);
    bars->attachAxis(xAxis);

    auto *yAxis = new QValueAxis;
    yAxis->setLabelsFont(chartFont(9));
    yAxis->setTitleText(unit);
    yAxis->setTitleFont(chartFont(9));
    yAxis->setLabelFormat(QStringLiteral("%.%1f").arg(NutrientText::decimals(nutrient)));
    const double top = std::max({highest, limit.value_or(0), facts(nutrient).chartFloor});
    yAxis->setRange(0, top * 1.1);
    yAxis->applyNiceNumbers();
    chart->addAxis(yAxis, Qt::AlignLeft);
    bars->attachAxis(yAxis);

    if (limit) {
        auto *line = new QLineSeries;
        line->setObjectName(QString::fromLatin1(LimitLineName));
        line->setName(QStringLiteral("上限 %1 %2").arg(NutrientText::amount(nutrient, *limit), unit));
        QPen pen(OverColour.darker(120));
        pen.setWidthF(2);
        pen.setStyle(Qt::DashLine);
        line->setPen(pen);
        line->append(-0.5, *limit);
        line->append(double(days.size()) - 0.5, *limit);
        chart->addSeries(line);
        line->attachAxis(xAxis);
        line->attachAxis(yAxis);
    } else {
        // Without a limit nothing is over it: one colour, no legend entry for "over".
        for (QLegendMarker *marker : chart->legend()->markers(bars)) {
            if (marker->label() == over->label())
                marker->setVisible(false);
        }
    }
}
