#include "screens/portion/BreakdownView.h"

#include "core/portion/DishBreakdown.h"
#include "screens/portion/BreakdownModel.h"
#include "toolkit/ElidedLabel.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int CellPadding = 12;

}  // namespace

BreakdownView::BreakdownView(QWidget *parent)
    : QWidget(parent)
    , m_heading(new ElidedLabel(this))
    , m_model(new BreakdownModel(this))
    , m_table(new QTableView(this))
    , m_source(new QLabel(DishBreakdown::sourceText(), this))
    , m_message(new QLabel(this))
{
    // One line each, whatever the text: a label that wraps lays its text out
    // again at every turn of the layout, and the pane changes at every move
    // of the selection. What does not fit ends in "…"; the tooltip holds it all.
    m_heading->setObjectName(u"breakdownHeading"_s);
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_table->setObjectName(u"breakdownTable"_s);
    m_table->setModel(m_model);
    QFont bold = m_table->font();
    bold.setBold(true);
    m_model->setSumFont(bold);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    QHeaderView *header = m_table->horizontalHeader();
    header->setHighlightSections(false);
    // Widths from the font once, not from the contents at every row: the pane
    // is refilled at every move of the selection.
    header->setSectionResizeMode(QHeaderView::Fixed);
    const QFontMetrics metrics = m_table->fontMetrics();
    const auto fit = [&](int column, const QString &widest) {
        const QString heading = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        header->resizeSection(
            column, std::max(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(heading)) + CellPadding);
    };
    using C = BreakdownModel::Column;
    header->setSectionResizeMode(C::Name, QHeaderView::Stretch);
    fit(C::Number, u"00000"_s);
    fit(C::Grams, u"0000.000"_s);
    fit(C::Sugar, u"000.00"_s);
    fit(C::Salt, u"000.00"_s);
    fit(C::Kcal, u"0000.0"_s);
    fit(C::BrothMark, u"○"_s);
    m_source->setObjectName(u"breakdownSource"_s);
    m_source->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_message->setObjectName(u"breakdownMessage"_s);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_heading);
    layout->addWidget(m_table);
    layout->addWidget(m_source);
    layout->addWidget(m_message);
    layout->addStretch(1);
    showNoRow();
}

void BreakdownView::setHeading(const QString &text)
{
    m_heading->setText(text);
    m_heading->setToolTip(text);
}

void BreakdownView::showMessage(const QString &text)
{
    m_table->hide();
    m_source->hide();
    m_message->setText(text);
    m_message->show();
}

void BreakdownView::showNoRow()
{
    setHeading(u"内訳"_s);
    showMessage(u"行を選ぶと、その料理の材料と数値をここに示します。"_s);
}

void BreakdownView::showRow(const FoodRow &row, const Portion &portion, const RecipeBook &book)
{
    const DishBreakdown breakdown(row, portion, book);
    const FoodRow counted = breakdown.counted();
    const QString name = counted.name().toString();
    switch (breakdown.kind()) {
    case DishBreakdown::Kind::Unavailable:
        setHeading(u"内訳：%1"_s.arg(name));
        showMessage(u"内訳は表示できません（料理の材料を読めませんでした: %1）。記録はこれまでどおりできます。"_s.arg(
            breakdown.problem()));
        return;
    case DishBreakdown::Kind::OwnRow:
        setHeading(u"内訳：%1"_s.arg(name));
        showMessage(
            u"この行は利用者自身の食品表の行です（加えたか、数値を変えた行）。材料の分からない行なので、内訳はありません。"_s);
        return;
    case DishBreakdown::Kind::Recipe:
        break;
    }
    // The name carries the portion; the serving is the row's own.
    setHeading(u"内訳：%1　%2"_s.arg(name, breakdown.serving()));
    m_message->hide();
    m_message->clear();
    const int rowsBefore = m_model->rowCount();
    m_model->show(breakdown.foods(), counted);
    // As high as its rows, so that the source line follows right under them.
    if (m_model->rowCount() != rowsBefore) {
        m_table->setMaximumHeight(m_table->horizontalHeader()->sizeHint().height() +
                                  m_table->verticalHeader()->defaultSectionSize() * m_model->rowCount() +
                                  2 * m_table->frameWidth() + m_table->horizontalScrollBar()->sizeHint().height());
    }
    m_table->show();
    m_source->show();
}
