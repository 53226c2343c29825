#pragma once

#include <QString>

#include <span>

// The seven food categories, in the order of the main menu's buttons. A
// category's caption is the text of its menu button and the heading of its
// pages; its pages are those of PageCatalogue that name it.
enum class Category { Meat, Seafood, VegetablesAndPotatoes, FishPasteAndRoe, Staples, AlcoholicDrinks, LowSugar };

struct CategoryEntry {
    Category category;
    const char *caption;  // UTF-8
};

// One entry per category, in the order of the enum.
std::span<const CategoryEntry> categoryCatalogue();

QString categoryCaption(Category category);
