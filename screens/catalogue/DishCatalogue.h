#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>

#include <span>
#include <vector>

// The fixed list of dish photographs on the category pages: where each
// picture box stands, how large its photograph is, the dish name a click on it
// passes to SelectDish and the caption under it. Data only; it neither draws
// nor looks anything up.
struct DishEntry {
    const char *page;               // window name, "Form3"
    const char *pictureBox;         // "Picture1"
    QRect box;                      // twips, from the client area's top-left
    QSize photoSize;                // pixels: the photograph's natural size
    const char *dishName;           // UTF-8; the exact argument of SelectDish
    const char *caption = nullptr;  // UTF-8; only where it differs from the dish name

    // The Label2 text under the photograph.
    QString captionText() const;
    // The photograph's Qt resource path, ":/photos/form3-picture1.jpg".
    QString photoPath() const;
};

// Page by page, and within a page row by row from the top, left to right
// (which is not always the order of the picture box numbers). The position of
// an entry among its page's entries is its Label2 index.
std::span<const DishEntry> dishCatalogue();

// The entries of one page, in catalogue order; empty for an unknown window.
std::vector<const DishEntry *> dishesOnPage(QStringView page);
