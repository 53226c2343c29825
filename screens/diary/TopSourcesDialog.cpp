/*
 * Ranks, for one nutrient and date range, the foods that gave most of it, and fills a five-column
 * table from the ranked list kept in m_sources. Table rows and m_sources share indexes, which is
 * how showDates() finds a row's dates. showSources() rebuilds the table and reselects the food
 * chosen before, matched by name. showDates() then fills the bottom label from the selected row,
 * or with a hint when there is none.
 */
#include "screens/diary/TopSourcesDialog.h"

#include "screens/look/JapaneseDate.h"
#include "screens/look/ScreenColours.h"
#include "screens/look/ScreenFonts.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Picks which DiaryFood field FoodSources::rank sums. The return after the switch covers a value
// outside the enum.
double DiaryFood::*memberOf(Nutrient nutrient)
{
    switch (nutrient) {
    case Nutrient::Sugar:
        return &DiaryFood::sugar;
    case Nutrient::Salt:
        return &DiaryFood::salt;
    case Nutrient::Kcal:
        return &DiaryFood::kcal;
    }
    return &DiaryFood::salt;
}

QTableWidgetItem *item(const QString &text, Qt::Alignment align = Qt::AlignLeft)
{
    // Every cell is centred vertically; the alignment passed sets only the horizontal side.
    auto *cell = new QTableWidgetItem(text);
    cell->setTextAlignment(align | Qt::AlignVCenter);
    return cell;
}

}  // namespace

TopSourcesDialog::TopSourcesDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TopSourcesDialog"));
    setWindowTitle(QStringLiteral("主な摂取源"));
    QFont font(ScreenFonts::gothicFamily());
    // The SansSerif hint gives Qt a fallback when the gothic family is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(11);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ScreenColours::PaleYellow);
    setPalette(palette);
    setAutoFillBackground(true);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("sourcesHeading"));
    QFont bold = font;
    bold.setBold(true);
    m_heading->setFont(bold);

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("sourcesTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its contents except the name, which takes the remaining width.
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);

    m_dates = new QLabel(this);
    m_dates->setObjectName(QStringLiteral("sourceDates"));
    m_dates->setWordWrap(true);
    // Plain text, so a food name is never read as markup; selectable, so the dates can be copied.
    m_dates->setTextFormat(Qt::PlainText);
    m_dates->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_dates);
    resize(620, 520);

    // Choosing a food lists its dates. showSources() blocks this signal and calls showDates()
    // itself.
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &TopSourcesDialog::showDates);
}

void TopSourcesDialog::showSources(const MealLogDiary &diary, QDate from, QDate to, Nutrient nutrient)
{
    // The food chosen stays chosen when the figures are shown again.
    const int row = m_table->currentRow();
    // The chosen food is remembered by name before m_sources is replaced, since row numbers change
    // with a new ranking.
    const QString kept = row >= 0 && row < m_sources.size() ? m_sources[row].name : QString();

    m_sources = FoodSources::rank(diary, from, to, memberOf(nutrient));
    m_heading->setText(
        QStringLiteral("%1の主な摂取源（%2 〜 %3）")
            .arg(NutrientText::name(nutrient), JapaneseDate::withWeekday(from), JapaneseDate::withWeekday(to)));
    m_table->setHorizontalHeaderLabels({QStringLiteral("順位"), QStringLiteral("品名"),
                                        QStringLiteral("合計 (%1)").arg(NutrientText::unit(nutrient)),
                                        QStringLiteral("回数"), QStringLiteral("割合")});
    // Blocked so that clearing, refilling and reselecting do not call showDates() part-way
    // through, with rows half built.
    const QSignalBlocker quiet(m_table);
    m_table->clearSelection();
    m_table->setRowCount(int(m_sources.size()));
    const QLocale locale;
    int keptRow = -1;
    for (int index = 0; index < m_sources.size(); ++index) {
        const FoodSource &source = m_sources[index];
        // The rank is the row index plus one, so the order from rank() is the order shown.
        m_table->setItem(index, RankColumn, item(QString::number(index + 1), Qt::AlignRight));
        m_table->setItem(index, NameColumn, item(source.name));
        m_table->setItem(index, TotalColumn, item(NutrientText::amount(nutrient, source.total), Qt::AlignRight));
        m_table->setItem(index, CountColumn, item(locale.toString(source.count), Qt::AlignRight));
        // Shares show one decimal in the user's locale, e.g. 12.34 as "12.3 %".
        m_table->setItem(index, ShareColumn,
                         item(locale.toString(source.percent, 'f', 1) + QStringLiteral(" %"), Qt::AlignRight));
        // If a name occurred twice, the later row would be reselected.
        if (source.name == kept)
            keptRow = index;
    }
    if (keptRow >= 0)
        m_table->selectRow(keptRow);
    showDates();
}

void TopSourcesDialog::showDates()
{
    const QList<QTableWidgetItem *> chosen = m_table->selectedItems();
    // Only the first selected item's row is used; with SingleSelection, that is the one chosen
    // row.
    const int row = chosen.isEmpty() ? -1 : chosen.first()->row();
    // With no valid row, the label says either that the range has no records or that choosing a
    // food shows its dates.
    if (row < 0 || row >= m_sources.size()) {
        m_dates->setText(m_sources.isEmpty() ? QStringLiteral("この期間の記録はありません。")
                                             : QStringLiteral("品名を選ぶと、食べた日を示します。"));
        return;
    }
    QStringList dates;
    for (QDate date : m_sources[row].dates)
        dates << JapaneseDate::withWeekday(date);
    // Dates are listed in the order rank() stored them, joined by the Japanese comma.
    m_dates->setText(QStringLiteral("%1 を食べた日: %2").arg(m_sources[row].name, dates.join(QStringLiteral("、"))));
}
