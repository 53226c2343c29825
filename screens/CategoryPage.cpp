#include "CategoryPage.h"

#include "CaptionLayout.h"
#include "Controls.h"
#include "DishCatalogue.h"
#include "Handler.h"
#include "Tally.h"
#include "PageCatalogue.h"
#include "PictureBox.h"
#include "ScreenColours.h"
#include "ScreenFonts.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

QRect twipRect(const TwipRect &rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

// Captions are one line, 255 twips high and as wide as their text.
constexpr int CaptionHeightTwips = 255;
constexpr int CaptionPadding = 4;

}

CategoryPage::CategoryPage(const PageEntry &page, WindowRegistry &windows, Tally &tally)
    : Window(QString::fromUtf8(page.window), QSize(page.clientWidth, page.clientHeight), ScreenColours::PaleYellow)
    , m_page(page)
    , m_windows(windows)
    , m_tally(tally)
{
    setWindowTitle(QString::fromUtf8(page.titleBar));
    setPlacement(page.placement == ::Placement::Centre ? Window::Placement::Centre : Window::Placement::System);
    if (page.background)
        setBackgroundPicture(QPixmap(QString::fromUtf8(page.background)));

    addHeading();
    addPhotographs();
    addButtons();
    addCaptions();

    QStringList tabOrder;
    for (const char *control : page.tabChain())
        tabOrder << QString::fromUtf8(control);
    setTabOrder(tabOrder);
}

void CategoryPage::load()
{
    if (m_page.hasLoadHandler)
        m_tally.LoadFoodTable();
}

void CategoryPage::addHeading()
{
    Controls::label(this, QStringLiteral("Label1"), QString::fromUtf8(m_page.heading), twipRect(m_page.headingRect),
                    ScreenFonts::gothic(ScreenFonts::Size::Large));
}

void CategoryPage::addPhotographs()
{
    for (const DishEntry *dish : dishesOnPage(name())) {
        const QRect box = twipRect(dish->box);
        auto *picture = new PictureBox(QPixmap(QString::fromUtf8(dish->photo)), this);
        picture->setObjectName(QString::fromUtf8(dish->pictureBox));
        picture->setGeometry(twipsToPixels(box.x(), box.y(), box.width(), box.height()));
        const QString caption = QString::fromUtf8(dish->caption);
        picture->setAccessibleName(caption);
        picture->setToolTip(caption);

        const QString dishName = QString::fromUtf8(dish->dishName);
        connect(picture, &PictureBox::clicked, picture, [this, dishName] {
            Handler::run(m_windows, [this, &dishName] { m_tally.SelectDish(dishName); });
        });
    }
}

// After every other control, so that each caption can keep clear of them.
void CategoryPage::addCaptions()
{
    const QFont font = ScreenFonts::gothic(ScreenFonts::Size::Small);
    const QFontMetrics metrics(font);
    QList<QRect> occupied;
    for (const QWidget *control : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        occupied << control->geometry();

    int index = 0;
    for (const DishEntry *dish : dishesOnPage(name())) {
        const QString caption = QString::fromUtf8(dish->caption);
        const QSize size(metrics.horizontalAdvance(caption) + CaptionPadding, twipsToPixels(CaptionHeightTwips));
        const QRect photograph = findChild<QWidget *>(QString::fromUtf8(dish->pictureBox))->geometry();
        const QRect where = CaptionLayout::place(photograph, size, occupied, rect());
        QLabel *label = Controls::arrayLabel(this, QStringLiteral("Label2"), index++, caption, QRect(), font);
        label->setGeometry(where);
        occupied << where;
    }
}

void CategoryPage::addButtons()
{
    const QFont font = ScreenFonts::gothic(ScreenFonts::Size::Small);
    for (const PageButton &entry : m_page.buttonRow()) {
        const TwipSize size = buttonSize(entry.role);
        QPushButton *button = Controls::button(this, QString::fromUtf8(entry.control), buttonCaption(entry.role),
                                               QRect(entry.left, m_page.buttonTop, size.width, size.height), font);
        const QString target = QString::fromUtf8(entry.target);
        Handler::onClick(button, m_windows, [this, target] {
            if (m_page.hidesItself)
                m_windows.hide(name());
            m_windows.show(target);
        });
    }
}
