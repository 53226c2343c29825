#include "screens/CategoryPage.h"

#include "core/Tally.h"
#include "screens/CaptionLayout.h"
#include "screens/catalogue/DishCatalogue.h"
#include "screens/catalogue/PageCatalogue.h"
#include "screens/look/ScreenColours.h"
#include "screens/look/ScreenFonts.h"
#include "screens/portion/PhotographMenu.h"
#include "toolkit/Controls.h"
#include "toolkit/Handler.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowRegistry.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

// Captions are one line, 255 twips high and as wide as their text.
constexpr int CaptionHeightTwips = 255;
constexpr int CaptionPadding = 4;

}  // namespace

CategoryPage::CategoryPage(const PageEntry &page, WindowRegistry &windows, Tally &tally)
    : Window(QString::fromUtf8(page.window), page.clientSize, ScreenColours::PaleYellow)
    , m_page(page)
    , m_windows(windows)
    , m_tally(tally)
{
    setWindowTitle(page.titleBar());
    setPlacement(page.placement);
    if (page.background)
        setBackgroundPicture(QPixmap(QString::fromUtf8(page.background)));

    addHeading();
    addPhotographs();
    addButtons();
    addCaptions();
    setTabOrder(page.tabChain());
}

void CategoryPage::load()
{
    if (m_page.hasLoadHandler)
        m_tally.LoadFoodTable();
}

void CategoryPage::addHeading()
{
    Controls::label(this, QStringLiteral("Label1"), m_page.heading(), m_page.headingBox,
                    ScreenFonts::gothic(ScreenFonts::Size::Large));
}

void CategoryPage::addPhotographs()
{
    for (const DishEntry *dish : dishesOnPage(name())) {
        auto *picture = new PictureBox(QPixmap(dish->photoPath()), this);
        picture->setObjectName(QString::fromUtf8(dish->pictureBox));
        picture->setGeometry(twipsToPixels(dish->box));
        const QString caption = dish->captionText();
        picture->setAccessibleName(caption);
        picture->setToolTip(caption);

        const QString dishName = QString::fromUtf8(dish->dishName);
        Handler::bind(picture, &PictureBox::clicked, m_windows, [this, dishName] { m_tally.SelectDish(dishName); });
        connect(picture, &PictureBox::menuRequested, this, [this, picture, dishName](const QPoint &at) {
            Handler::run(m_windows, [&] { PhotographMenu::open(picture, dishName, m_windows, m_tally, at); });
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
        const QString caption = dish->captionText();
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
        const QRect twips(QPoint(entry.left, m_page.buttonTop), buttonSize(entry.role));
        QPushButton *button =
            Controls::button(this, QString::fromUtf8(entry.control), buttonCaption(entry.role), twips, font);
        const QString target = QString::fromUtf8(entry.target);
        Handler::bind(button, &QPushButton::clicked, m_windows,
                      [this, target] { m_windows.showFrom(name(), m_page.hidesItself, target); });
    }
}
