#include "core/FoodSearch.h"

#include "core/FoodTable.h"
#include "core/SearchKey.h"
#include "core/recipes/RecipeBook.h"

#include <algorithm>

void FoodSearch::takeIn(const FoodTable &table, std::optional<int> foodCount, const QLocale &locale)
{
    takeIn(table, foodCount, RecipeBook::shipped(), locale);
}

void FoodSearch::takeIn(const FoodTable &table, std::optional<int> foodCount, const RecipeBook &recipes,
                        const QLocale &locale)
{
    m_rows.clear();
    if (!foodCount)
        return;
    const int lastSlot = std::min(*foodCount - 1, FoodTable::LastSlot);
    m_rows.reserve(size_t(std::max(lastSlot, 0)));
    for (int slot = FoodTable::FirstSlot + 1; slot <= lastSlot; ++slot) {
        const FoodRow row = table.row(slot);
        QString key =
            SearchKey::fold(row.foodClass().toString(locale)) + u'\n' + SearchKey::fold(row.name().toString(locale));
        if (const RecipeEntry *recipe = recipes.find(row))
            key += u'\n' + SearchKey::fold(recipe->reading);
        m_rows.push_back({slot, std::move(key)});
    }
}

QList<int> FoodSearch::find(QStringView query) const
{
    const QStringList words = SearchKey::words(query);
    QList<int> result;
    result.reserve(rowCount());
    for (const Row &row : m_rows) {
        const bool found =
            std::all_of(words.cbegin(), words.cend(), [&row](const QString &word) { return row.key.contains(word); });
        if (found)
            result.append(row.slot);
    }
    return result;
}
