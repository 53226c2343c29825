#include "screens/diary/DayTableModel.h"

#include "screens/look/JapaneseDate.h"

#include <QBrush>
#include <QFont>
#include <QLocale>

#include <algorithm>

namespace {

const QColor OverBackground{255, 205, 196};
const QColor OverText{150, 20, 0};
const QColor TodayBackground{255, 240, 150};

}  // namespace

static_assert(DayTableModel::KcalColumn == DayTableModel::SugarColumn + int(Nutrient::Kcal) &&
              DayTableModel::OverColumn == DayTableModel::SugarColumn + int(AllNutrients.size()));

DayRow DayRow::of(const DiaryDay &day)
{
    return {day.date, day.entryCount(), {day.sugar, day.salt, day.kcal}};
}

std::optional<Nutrient> DayTableModel::nutrientOf(int column)
{
    if (column < SugarColumn || column >= OverColumn)
        return std::nullopt;
    return Nutrient(column - SugarColumn);
}

DayTableModel::DayTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_limits(DailyLimits::defaults())
{
}

void DayTableModel::setDays(QList<DayRow> days, QDate today)
{
    std::sort(days.begin(), days.end(), [](const DayRow &a, const DayRow &b) { return a.date > b.date; });
    if (days == m_days && today == m_today)
        return;
    beginResetModel();
    m_days = std::move(days);
    m_today = today;
    m_mostEntries = 0;
    m_highest.fill(0);
    m_lowest.fill(0);
    for (const DayRow &day : std::as_const(m_days)) {
        m_mostEntries = std::max(m_mostEntries, day.entryCount);
        for (std::size_t at = 0; at < AllNutrients.size(); ++at) {
            m_highest[at] = std::max(m_highest[at], day.amounts[at]);
            m_lowest[at] = std::min(m_lowest[at], day.amounts[at]);
        }
    }
    endResetModel();
}

void DayTableModel::setLimits(const DailyLimits &limits)
{
    m_limits = limits;
    if (!m_days.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int DayTableModel::rowOf(QDate date) const
{
    for (qsizetype row = 0; row < m_days.size(); ++row) {
        if (m_days[row].date == date)
            return int(row);
    }
    return -1;
}

QStringList DayTableModel::overLimit(const DayRow &day) const
{
    QStringList names;
    for (Nutrient nutrient : AllNutrients) {
        if (m_limits.exceeds(nutrient, day.amount(nutrient)))
            names << NutrientText::name(nutrient);
    }
    return names;
}

QString DayTableModel::dateText(QDate date)
{
    return JapaneseDate::withWeekday(date);
}

QString DayTableModel::overText(const QStringList &names)
{
    return names.isEmpty() ? QString() : QStringLiteral("超過: ") + names.join(QStringLiteral("・"));
}

QStringList DayTableModel::widestTexts(int column) const
{
    if (m_days.isEmpty())
        return {};
    switch (column) {
    case DateColumn: {
        QStringList dates{dateText(m_days.first().date)};
        if (rowOf(m_today) >= 0)
            dates << dateText(m_today) + QStringLiteral(" 今日");
        return dates;
    }
    case CountColumn:
        return {QLocale().toString(m_mostEntries)};
    case OverColumn: {
        QStringList limited;
        for (Nutrient nutrient : AllNutrients) {
            if (m_limits.limit(nutrient))
                limited << NutrientText::name(nutrient);
        }
        return {overText(limited)};
    }
    default: {
        const Nutrient nutrient = *nutrientOf(column);
        const std::size_t at = std::size_t(nutrient);
        // Rounding for display keeps the order, so these are the longest.
        return {NutrientText::amount(nutrient, m_highest[at]), NutrientText::amount(nutrient, m_lowest[at])};
    }
    }
}

int DayTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_days.size());
}

int DayTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DayTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_days.size())
        return {};
    const DayRow &day = m_days[index.row()];
    const bool today = day.date == m_today;
    const std::optional<Nutrient> nutrient = nutrientOf(index.column());
    const bool cellOver = nutrient && m_limits.exceeds(*nutrient, day.amount(*nutrient));

    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case DateColumn: {
            const QString date = dateText(day.date);
            return today ? date + QStringLiteral(" 今日") : date;
        }
        case CountColumn:
            return QLocale().toString(day.entryCount);
        case OverColumn:
            return overText(overLimit(day));
        default:
            return NutrientText::amount(*nutrient, day.amount(*nutrient));
        }
    case Qt::TextAlignmentRole:
        if (index.column() == DateColumn || index.column() == OverColumn)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (today) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        if (cellOver || (index.column() == OverColumn && !overLimit(day).isEmpty()))
            return QBrush(OverBackground);
        if (today)
            return QBrush(TodayBackground);
        return {};
    case Qt::ForegroundRole:
        if (cellOver || index.column() == OverColumn)
            return QBrush(OverText);
        return {};
    case Qt::ToolTipRole:
        if (cellOver) {
            return QStringLiteral("上限 %1 %2 を超えています")
                .arg(NutrientText::amount(*nutrient, *m_limits.limit(*nutrient)), NutrientText::unit(*nutrient));
        }
        return {};
    case DateRole:
        return day.date;
    default:
        return {};
    }
}

QVariant DayTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (const std::optional<Nutrient> nutrient = nutrientOf(section))
        return NutrientText::heading(*nutrient);
    switch (section) {
    case DateColumn:
        return QStringLiteral("日付");
    case CountColumn:
        return QStringLiteral("件数");
    case OverColumn:
        return QStringLiteral("上限");
    }
    return {};
}
