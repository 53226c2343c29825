#include "screens/portion/BreakdownModel.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList Headings{u"食品番号"_s, u"食品名"_s,   u"重量(g)"_s, u"糖量(g)"_s,
                           u"塩分(g)"_s,  u"カロリー"_s, u"汁"_s};

}  // namespace

void BreakdownModel::show(const QList<DishBreakdown::FoodLine> &foods, const FoodRow &counted)
{
    QStringList sums{counted.sugar().toString(), counted.salt().toString(), counted.kcal().toString()};
    // With as many rows as before, the cells change in place: the view then
    // repaints the cells alone, not its headers and geometry as after a reset.
    if (!m_counted.isEmpty() && foods.size() == m_foods.size()) {
        m_foods = foods;
        m_counted = std::move(sums);
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::DisplayRole, Qt::ToolTipRole});
        return;
    }
    beginResetModel();
    m_foods = foods;
    m_counted = std::move(sums);
    endResetModel();
}

int BreakdownModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_foods.size()) + (m_counted.isEmpty() ? 0 : 1);
}

int BreakdownModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BreakdownModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = index.column();
    const bool sumRow = index.row() == m_foods.size();
    switch (role) {
    case Qt::DisplayRole:
        if (sumRow) {
            if (column == Name)
                return u"計（記録する値）"_s;
            return column >= Sugar && column <= Kcal ? QVariant(m_counted.at(column - Sugar)) : QVariant();
        } else {
            const DishBreakdown::FoodLine &food = m_foods.at(index.row());
            const QString texts[ColumnCount] = {
                food.number, food.name, food.grams, food.sugar, food.salt, food.kcal, food.broth ? u"○"_s : QString()};
            return texts[column];
        }
    case Qt::ToolTipRole:
        // Long names of the tables are cut short in the column.
        return !sumRow && column == Name ? QVariant(m_foods.at(index.row()).name) : QVariant();
    case Qt::TextAlignmentRole:
        if (column == Number || column == Name)
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant((column == BrothMark ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
    case Qt::FontRole:
        return sumRow ? QVariant(m_sumFont) : QVariant();
    default:
        return {};
    }
}

QVariant BreakdownModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return Headings.at(section);
    return {};
}
