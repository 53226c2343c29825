#include "screens/catalogue/CategoryCatalogue.h"

#include <iterator>

namespace {

// clang-format off
constexpr CategoryEntry Categories[] = {
    {.category = Category::Meat,                  .caption = "肉料理"},
    {.category = Category::Seafood,               .caption = "魚介料理"},
    {.category = Category::VegetablesAndPotatoes, .caption = "野菜いも料理"},
    {.category = Category::FishPasteAndRoe,       .caption = "魚介類練り製品・魚卵"},
    {.category = Category::Staples,               .caption = "ごはん・パン類の主食"},
    {.category = Category::AlcoholicDrinks,       .caption = "アルコール飲料"},
    {.category = Category::LowSugar,              .caption = "低糖質食品・パン・菓子類"},
};
// clang-format on

// The table is looked up by the enum's value.
constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < std::size(Categories); ++i) {
        if (Categories[i].category != Category(i))
            return false;
    }
    return true;
}
static_assert(inEnumOrder());

}  // namespace

std::span<const CategoryEntry> categoryCatalogue()
{
    return Categories;
}

QString categoryCaption(Category category)
{
    return QString::fromUtf8(Categories[std::size_t(category)].caption);
}
