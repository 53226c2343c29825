#include "screens/portion/BreakdownView.h"

#include "core/portion/DishBreakdown.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum Column { Number, Name, Grams, Sugar, Salt, Kcal, BrothMark, ColumnCount };

const QStringList Headings{u"食品番号"_s, u"食品名"_s,         u"重量(g)"_s, u"糖量(g)"_s,
                           u"塩分(g)"_s,  u"カロリー"_s, u"汁"_s};

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

BreakdownView::BreakdownView(QWidget *parent)
    : QWidget(parent)
    , m_heading(new QLabel(this))
    , m_table(new QTableWidget(0, ColumnCount, this))
    , m_source(new QLabel(DishBreakdown::sourceText(), this))
    , m_message(new QLabel(this))
{
    m_heading->setObjectName(u"breakdownHeading"_s);
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);
    m_table->setObjectName(u"breakdownTable"_s);
    m_table->setHorizontalHeaderLabels(Headings);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    QHeaderView *header = m_table->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(Name, QHeaderView::Stretch);
    m_source->setObjectName(u"breakdownSource"_s);
    m_source->setWordWrap(true);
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

void BreakdownView::showMessage(const QString &text)
{
    m_table->hide();
    m_source->hide();
    m_message->setText(text);
    m_message->show();
}

void BreakdownView::showNoRow()
{
    m_heading->setText(u"内訳"_s);
    showMessage(u"行を選ぶと、その料理の材料と数値をここに示します。"_s);
}

void BreakdownView::showRow(const FoodRow &row, const Portion &portion, const RecipeBook &book)
{
    const DishBreakdown breakdown(row, portion, book);
    const FoodRow counted = breakdown.counted();
    const QString name = counted.name().toString();
    switch (breakdown.kind()) {
    case DishBreakdown::Kind::Unavailable:
        m_heading->setText(u"内訳：%1"_s.arg(name));
        showMessage(u"内訳は表示できません（料理の材料を読めませんでした: %1）。記録はこれまでどおりできます。"_s.arg(
            breakdown.problem()));
        return;
    case DishBreakdown::Kind::OwnRow:
        m_heading->setText(u"内訳：%1"_s.arg(name));
        showMessage(u"この行は利用者自身の食品表の行です（加えたか、数値を変えた行）。材料の分からない行なので、内訳はありません。"_s);
        return;
    case DishBreakdown::Kind::Recipe:
        break;
    }
    // The name carries the portion; the serving is the row's own.
    m_heading->setText(u"内訳：%1　%2"_s.arg(name, breakdown.serving()));
    m_message->hide();
    m_table->setUpdatesEnabled(false);
    const QList<DishBreakdown::FoodLine> &foods = breakdown.foods();
    m_table->setRowCount(int(foods.size()) + 1);
    const Qt::Alignment right = Qt::AlignRight;
    const Qt::Alignment left = Qt::AlignLeft;
    for (int index = 0; index < foods.size(); ++index) {
        const DishBreakdown::FoodLine &food = foods.at(index);
        m_table->setItem(index, Number, cell(food.number, left));
        QTableWidgetItem *foodName = cell(food.name, left);
        foodName->setToolTip(food.name);  // long names of the tables are cut short
        m_table->setItem(index, Name, foodName);
        m_table->setItem(index, Grams, cell(food.grams, right));
        m_table->setItem(index, Sugar, cell(food.sugar, right));
        m_table->setItem(index, Salt, cell(food.salt, right));
        m_table->setItem(index, Kcal, cell(food.kcal, right));
        m_table->setItem(index, BrothMark, cell(food.broth ? u"○"_s : QString(), Qt::AlignHCenter));
    }
    const int sumRow = int(foods.size());
    QFont bold = m_table->font();
    bold.setBold(true);
    const QStringList sums{QString(), u"計（記録する値）"_s, QString(), counted.sugar().toString(),
                           counted.salt().toString(), counted.kcal().toString(), QString()};
    for (int column = 0; column < ColumnCount; ++column) {
        QTableWidgetItem *item = cell(sums.at(column), column == Name ? left : right);
        item->setFont(bold);
        m_table->setItem(sumRow, column, item);
    }
    // As high as its rows, so that the source line follows right under them.
    m_table->setMaximumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              m_table->verticalHeader()->defaultSectionSize() * m_table->rowCount() +
                              2 * m_table->frameWidth() + m_table->horizontalScrollBar()->sizeHint().height());
    m_table->setUpdatesEnabled(true);
    m_table->show();
    m_source->show();
}
