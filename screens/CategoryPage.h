#pragma once

#include "toolkit/Window.h"

struct PageEntry;
class Tally;
class WindowRegistry;

// One category page, built from its row of the page table and the dish
// rows of the catalogue: heading, photographs with their captions, and the
// button row. A click on a photograph picks its dish, its right button
// opens the portions menu (PhotographMenu); the buttons walk the category. Eight pages load the food table when they are created.
class CategoryPage final : public Window
{
    Q_OBJECT
public:
    CategoryPage(const PageEntry &page, WindowRegistry &windows, Tally &tally);

    void load() override;

private:
    void addHeading();
    void addPhotographs();
    void addButtons();
    void addCaptions();

    const PageEntry &m_page;
    WindowRegistry &m_windows;
    Tally &m_tally;
};
