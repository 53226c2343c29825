#pragma once

#include "screens/catalogue/CategoryCatalogue.h"
#include "toolkit/layout/Placement.h"
#include "screens/catalogue/ShortList.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>
#include <vector>

// The 19 category pages as data: category, size, placement, heading, button
// row, navigation targets, tab order and background picture. The pages'
// photographs and captions are in DishCatalogue. Data only; it builds no window.

enum class PageButtonRole { Menu, Next, Back, Verdict };

struct PageButton {
    PageButtonRole role;
    const char *control;  // "Command2"
    int left;             // twips; the row's top is PageEntry::buttonTop
    const char *target;   // window shown by a click: "Form2", "Form4" or a neighbour page
};

struct PageEntry {
    const char *window;  // "Form3"
    Category category;
    QSize clientSize;                  // twips
    QRect headingBox;                  // Label1, twips
    int buttonTop;                     // twips
    ShortList<PageButton, 4> buttons;  // left to right
    bool hidesItself;                  // hides before showing a button's target
    bool hasLoadHandler;               // creating the page loads the food table
    Placement placement = Placement::Centre;
    bool titleBarIsWindowName = false;  // the title bar reads "Form10" instead of the heading
    // Control names; empty for the usual order: photographs by number, then
    // the buttons from left to right.
    ShortList<const char *, 16> tabOrder = {};
    const char *background = nullptr;  // resource path of the background picture

    // Label1: the category's caption, followed by the page's number in its
    // category as a full-width digit where the category has several pages.
    QString heading() const;
    QString titleBar() const;
    QStringList tabChain() const;
    std::span<const PageButton> buttonRow() const { return buttons.items(); }
};

// Form3, then Form5 to Form22.
std::span<const PageEntry> pageCatalogue();

// nullptr for a window that is not a category page.
const PageEntry *findPage(QStringView window);

// The pages of a category, first to last: the chain that "次へ" walks.
std::vector<const PageEntry *> pagesOf(Category category);

QString buttonCaption(PageButtonRole role);
QSize buttonSize(PageButtonRole role);
