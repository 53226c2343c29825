/*
 * Builds the diary's chart side: two combo boxes choose the amount and how many days back, and
 * showDays turns the diary into one ChartDay per chosen day for DiaryChart. A change of either
 * choice only emits choiceChanged; nothing is redrawn here until showDays is called again. The
 * limits and preset boxes are made here and handed out through their getters.
 */
#include "screens/diary/DiaryChartPanel.h"

#include "core/MealLogDiary.h"
#include "screens/diary/DayTableModel.h"
#include "screens/diary/DiaryChart.h"
#include "screens/diary/DiaryLook.h"
#include "screens/diary/LimitPresetBox.h"
#include "screens/diary/LimitsBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// The choices of the range box, in days; each item keeps its count as data, read back by dayCount.
constexpr std::array<int, 4> ChartRanges{7, 14, 30, 90};
// Must be one of ChartRanges: otherwise findData gives -1, the box is left with no choice,
// dayCount reads 0 and the chart gets no days.
constexpr int DefaultChartRange = 30;

}  // namespace

DiaryChartPanel::DiaryChartPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_nutrient = new QComboBox(this);
    m_nutrient->setObjectName(QStringLiteral("chartNutrientBox"));
    // Each item keeps its nutrient as an int, cast back in nutrient().
    for (Nutrient nutrient : AllNutrients)
        m_nutrient->addItem(NutrientText::name(nutrient), int(nutrient));
    m_range = new QComboBox(this);
    m_range->setObjectName(QStringLiteral("chartRangeBox"));
    for (int days : ChartRanges)
        m_range->addItem(QStringLiteral("直近 %1 日").arg(days), days);
    m_range->setCurrentIndex(m_range->findData(DefaultChartRange));

    auto *choices = new QHBoxLayout;
    choices->addWidget(DiaryLook::heading(QStringLiteral("グラフ"), this));
    choices->addStretch(1);
    choices->addWidget(m_nutrient);
    choices->addWidget(m_range);
    auto *sourcesButton = new QPushButton(QStringLiteral("主な摂取源…"), this);
    sourcesButton->setObjectName(QStringLiteral("topSourcesButton"));
    choices->addWidget(sourcesButton);
    layout->addLayout(choices);
    connect(sourcesButton, &QPushButton::clicked, this, &DiaryChartPanel::topSourcesClicked);

    m_chart = new DiaryChart(this);
    layout->addWidget(m_chart, 1);

    m_limitsBox = new LimitsBox(this);
    m_limitsBox->setFont(DiaryLook::windowFont());
    m_presetBox = new LimitPresetBox(this);
    m_presetBox->setFont(DiaryLook::windowFont());
    auto *limits = new QHBoxLayout;
    limits->addWidget(m_limitsBox);
    limits->addWidget(m_presetBox, 1);
    layout->addLayout(limits);

    // Connected only after the items are added and the range is set, so building the boxes emits
    // no choiceChanged.
    connect(m_nutrient, &QComboBox::currentIndexChanged, this, &DiaryChartPanel::choiceChanged);
    connect(m_range, &QComboBox::currentIndexChanged, this, &DiaryChartPanel::choiceChanged);
}

Nutrient DiaryChartPanel::nutrient() const
{
    return Nutrient(m_nutrient->currentData().toInt());
}

int DiaryChartPanel::dayCount() const
{
    return m_range->currentData().toInt();
}

void DiaryChartPanel::showDays(const MealLogDiary &diary, QDate today, const DailyLimits &limits)
{
    const Nutrient shown = nutrient();
    QList<ChartDay> days;
    // Counts back from dayCount() - 1 to 0, so the list runs oldest first and ends on today: for 7
    // days with today the 10th, the 4th to the 10th.
    for (int back = dayCount() - 1; back >= 0; --back) {
        const QDate date = today.addDays(-back);
        const DiaryDay *day = diary.dayOf(date);
        // A date the diary has no day for gets nullopt, which the chart shows as a gap rather than
        // a zero bar.
        days.append({date, day ? std::optional(amountOf(*day, shown)) : std::nullopt});
    }
    m_chart->showDays(shown, days, limits);
}
