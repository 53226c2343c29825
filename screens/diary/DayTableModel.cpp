#include "screens/diary/DayTableModel.h"

#include "screens/look/JapaneseDate.h"
#include "screens/look/ScreenColours.h"

#include <QBrush>
#include <QLocale>

#include <algorithm>

namespace {

const QColor OverBackground{255, 205, 196};
const QColor TodayBackground{255, 240, 150};

}  // namespace

static_assert(DayTableModel::KcalColumn == DayTableModel::SugarColumn + int(Nutrient::Kcal) &&
              DayTableModel::OverColumn == DayTableModel::SugarColumn + int(AllNutrients.size()));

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

void DayTableModel::setDays(const QList<DiaryDay> &days, QDate today)
{
    // The same list, as the diary hands it while nothing changed, compares
    // at once.
    if (days == m_days && today == m_today)
        return;
    beginResetModel();
    m_days = days;
    m_today = today;
    m_shown.clear();
    // The rows the view held stay held, and one more for a day added above.
    m_fetched = int(std::min<qsizetype>(m_days.size(), std::max(DaysPerFetch, m_fetched + 1)));
    m_mostEntries = 0;
    m_highest.fill(0);
    m_lowest.fill(0);
    for (const DiaryDay &day : std::as_const(m_days)) {
        m_mostEntries = std::max(m_mostEntries, day.entryCount());
        for (Nutrient nutrient : AllNutrients) {
            const std::size_t at = std::size_t(nutrient);
            m_highest[at] = std::max(m_highest[at], amountOf(day, nutrient));
            m_lowest[at] = std::min(m_lowest[at], amountOf(day, nutrient));
        }
    }
    endResetModel();
}

void DayTableModel::setLimits(const DailyLimits &limits)
{
    m_limits = limits;
    m_shown.clear();
    if (!m_days.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int DayTableModel::rowOf(QDate date) const
{
    const auto newerFirst = [](const DiaryDay &day, QDate wanted) { return day.date > wanted; };
    const auto found = std::lower_bound(m_days.cbegin(), m_days.cend(), date, newerFirst);
    return found != m_days.cend() && found->date == date ? int(found - m_days.cbegin()) : -1;
}

int DayTableModel::showRowOf(QDate date)
{
    const int row = rowOf(date);
    if (row >= m_fetched)
        fetchUpTo(row + 1);
    return row;
}

bool DayTableModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_fetched < m_days.size();
}

void DayTableModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid())
        fetchUpTo(m_fetched + DaysPerFetch);
}

void DayTableModel::fetchUpTo(int rowCount)
{
    rowCount = int(std::min<qsizetype>(rowCount, m_days.size()));
    if (rowCount <= m_fetched)
        return;
    beginInsertRows({}, m_fetched, rowCount - 1);
    m_fetched = rowCount;
    endInsertRows();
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
    return parent.isValid() ? 0 : m_fetched;
}

int DayTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const DayTableModel::ShownRow &DayTableModel::shownRow(int row) const
{
    if (const auto found = m_shown.constFind(row); found != m_shown.cend())
        return *found;
    const DiaryDay &day = m_days[row];
    ShownRow shown;
    const QString date = dateText(day.date);
    shown.texts[DateColumn] = day.date == m_today ? date + QStringLiteral(" 今日") : date;
    shown.texts[CountColumn] = QLocale().toString(day.entryCount());
    QStringList overNames;
    for (Nutrient nutrient : AllNutrients) {
        const int column = SugarColumn + int(nutrient);
        shown.texts[column] = NutrientText::amount(nutrient, amountOf(day, nutrient));
        shown.over[column] = m_limits.exceeds(nutrient, amountOf(day, nutrient));
        if (shown.over[column])
            overNames << NutrientText::name(nutrient);
    }
    shown.texts[OverColumn] = overText(overNames);
    shown.over[OverColumn] = !overNames.isEmpty();
    return *m_shown.insert(row, std::move(shown));
}

QVariant DayTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_fetched)
        return {};
    const DiaryDay &day = m_days[index.row()];
    const bool today = day.date == m_today;
    const int column = index.column();

    switch (role) {
    case Qt::DisplayRole:
        return shownRow(index.row()).texts[column];
    case Qt::TextAlignmentRole:
        if (column == DateColumn || column == OverColumn)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (shownRow(index.row()).over[column])
            return QBrush(OverBackground);
        if (today)
            return QBrush(TodayBackground);
        return {};
    case Qt::ForegroundRole:
        if (shownRow(index.row()).over[column] || column == OverColumn)
            return QBrush(ScreenColours::WarningText);
        return {};
    case Qt::ToolTipRole:
        if (const std::optional<Nutrient> nutrient = nutrientOf(column); nutrient && shownRow(index.row()).over[column]) {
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
