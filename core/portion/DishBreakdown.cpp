#include "core/portion/DishBreakdown.h"

#include "core/recipes/DecimalText.h"
#include "core/recipes/DishCalculator.h"
#include "core/recipes/RecipeBook.h"

using namespace Qt::StringLiterals;

namespace {

// value (10^-decimals units) with exactly that many decimals: "1.50", "0.05".
QString fixed(qint64 value, int decimals)
{
    QString digits = QString::number(value < 0 ? -value : value).rightJustified(decimals + 1, u'0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, u'.');
    return value < 0 ? u'-' + digits : digits;
}

const RecipeEntry *recipeOf(const FoodRow &row, const RecipeBook &book)
{
    return book.find(row);
}

}  // namespace

DishBreakdown::DishBreakdown(const FoodRow &row, const Portion &portion, const RecipeBook &book)
    : m_counted(row, portion, recipeOf(row, book))
{
    if (!book.isAvailable()) {
        m_kind = Kind::Unavailable;
        m_problem = book.problem();
        return;
    }
    const RecipeEntry *recipe = recipeOf(row, book);
    if (!recipe)
        return;
    m_kind = Kind::Recipe;
    m_serving = recipe->serving;

    // Each food's amounts times the factor (hundredths) and the share of it
    // taken in (percent): 10^-(AmountScale + 4) units, exact.
    constexpr int Scale = DishCalculator::AmountScale + Portion::FactorScale + 2;
    const Portion &counted = m_counted.portion();
    FoodAmounts sums;
    for (const RecipeFood &food : recipe->foods) {
        const qint64 percent = food.broth ? Broth::takenInPercent(counted.brothLeft()) : 100;
        const qint64 by = counted.hundredths() * percent;
        const FoodAmounts scaled{food.amounts.sugar * by, food.amounts.salt * by, food.amounts.kcal * by};
        sums += scaled;
        const auto shown = [](qint64 value, int decimals) {
            return fixed(DecimalText::round(value, Scale, decimals), decimals);
        };
        // The weight scales with the portion; the broth left is still in the bowl.
        const qint64 milligrams = DecimalText::round(food.milligrams * counted.hundredths(),
                                                     Ingredient::Scale + Portion::FactorScale, Ingredient::Scale);
        m_foods.append(FoodLine{food.number, food.name, DecimalText::format(milligrams, Ingredient::Scale),
                                shown(scaled.sugar, 2), shown(scaled.salt, 2), shown(scaled.kcal, 1), food.broth});
    }
    m_sumSugarTenths = DecimalText::round(sums.sugar, Scale, 1);
    m_sumSaltTenths = DecimalText::round(sums.salt, Scale, 1);
    m_sumKcal = DecimalText::round(sums.kcal, Scale, 0);
}

QString DishBreakdown::sourceText()
{
    return u"数値は日本食品標準成分表2020年版（八訂）をもとに算出しています。"_s;
}
