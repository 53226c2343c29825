#pragma once

#include "DishCatalogue.h"

#include <QString>
#include <QStringView>

#include <array>
#include <span>

// The 19 category pages as data: title, size, placement, heading, button row,
// navigation targets, tab order and background picture. The pages' photographs
// and captions are in DishCatalogue. Data only; it builds no window.

enum class Placement { Centre, System };

enum class PageButtonRole { Menu, Next, Back, Verdict };

struct TwipSize {
    int width;
    int height;
};

struct PageButton {
    PageButtonRole role;
    const char* control;  // "Command2"
    int left;             // twips; the row's top is PageEntry::buttonTop
    const char* target;   // window shown by a click: "Form2", "Form4" or a neighbour page
};

struct PageEntry {
    const char* window;    // "Form3"
    const char* category;  // "肉料理", the caption of its menu button
    const char* titleBar;  // window title; the heading, or the window name on three pages
    const char* heading;   // Label1 text, the page title
    int clientWidth;       // twips
    int clientHeight;
    Placement placement;
    TwipRect headingRect;  // Label1
    int buttonTop;
    std::array<PageButton, 4> buttons;  // left to right
    int buttonCount;
    bool hidesItself;      // hides before showing a button's target
    bool hasLoadHandler;   // creating the page loads the food table
    std::array<const char*, 16> tabOrder;  // photographs and buttons by control name
    int tabCount;
    const char* background;  // resource path of the background picture, or nullptr

    std::span<const PageButton> buttonRow() const { return {buttons.data(), std::size_t(buttonCount)}; }
    std::span<const char* const> tabChain() const { return {tabOrder.data(), std::size_t(tabCount)}; }
};

// Form3, then Form5 to Form22.
std::span<const PageEntry> pageCatalogue();

// nullptr for a window that is not a category page.
const PageEntry* findPage(QStringView window);

QString buttonCaption(PageButtonRole role);
TwipSize buttonSize(PageButtonRole role);
