#include "ScreenFixture.h"

#include "DishCatalogue.h"
#include "PageCatalogue.h"
#include "ScreenFonts.h"
#include "TotalsWindow.h"
#include "Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class PageLayoutTest : public ScreenFixture, public ::testing::WithParamInterface<const PageEntry *>
{
};

std::vector<const PageEntry *> everyPage()
{
    std::vector<const PageEntry *> pages;
    for (const PageEntry &page : pageCatalogue())
        pages.push_back(&page);
    return pages;
}

QList<QLabel *> captions(QWidget *page)
{
    QList<QLabel *> result;
    for (QLabel *label : page->findChildren<QLabel *>(QStringLiteral("Label2")))
        result.append(label);
    std::sort(result.begin(), result.end(), [](QLabel *a, QLabel *b) {
        return a->property("controlIndex").toInt() < b->property("controlIndex").toInt();
    });
    return result;
}

}

TEST_P(PageLayoutTest, PageMatchesItsRows)
{
    const PageEntry &page = *GetParam();
    const QString name = QString::fromUtf8(page.window);
    writeFoodTable({});
    QWidget &window = windows().ref(name);

    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(page.titleBar));
    EXPECT_EQ(window.size(), QSize(twipsToPixels(page.clientWidth), twipsToPixels(page.clientHeight)));
    auto *heading = window.findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QString::fromUtf8(page.heading));
    EXPECT_TRUE(heading->font().bold());

    const auto dishes = dishesOnPage(name);
    const QList<QLabel *> labels = captions(&window);
    ASSERT_EQ(labels.size(), qsizetype(dishes.size()));
    for (std::size_t index = 0; index < dishes.size(); ++index) {
        const DishEntry &dish = *dishes[index];
        auto *picture = window.findChild<QWidget *>(QString::fromUtf8(dish.pictureBox));
        ASSERT_NE(picture, nullptr) << dish.pictureBox;
        EXPECT_EQ(picture->geometry(),
                  twipsToPixels(dish.box.left, dish.box.top, dish.box.width, dish.box.height));
        QLabel *caption = labels[qsizetype(index)];
        EXPECT_EQ(caption->text(), QString::fromUtf8(dish.caption));
        const int gap = caption->y() - picture->geometry().bottom() - 1;
        EXPECT_GE(gap, -1) << dish.caption;
        EXPECT_LE(gap, twipsToPixels(345)) << dish.caption;
        EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()))
            << "caption cut off: " << dish.caption;
    }

    // No caption hides behind, or covers, another control.
    for (QLabel *caption : labels) {
        for (const QWidget *other : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other == caption)
                continue;
            EXPECT_FALSE(caption->geometry().intersects(other->geometry()))
                << caption->text().toStdString() << " covers " << other->objectName().toStdString();
        }
        EXPECT_TRUE(window.rect().contains(caption->geometry())) << caption->text().toStdString();
    }

    for (const PageButton &entry : page.buttonRow()) {
        auto *button = window.findChild<QPushButton *>(QString::fromUtf8(entry.control));
        ASSERT_NE(button, nullptr) << entry.control;
        EXPECT_EQ(button->text(), buttonCaption(entry.role));
        EXPECT_EQ(button->y(), twipsToPixels(page.buttonTop));
        EXPECT_EQ(button->x(), twipsToPixels(entry.left));
    }
}

TEST_P(PageLayoutTest, TabWalksTheChainFromTheFirstControl)
{
    const PageEntry &page = *GetParam();
    const QString name = QString::fromUtf8(page.window);
    writeFoodTable({});
    QWidget &window = windows().ref(name);
    window.show();
    QApplication::setActiveWindow(&window);
    QWidget *current = window.focusWidget();
    ASSERT_NE(current, nullptr);
    for (const char *expected : page.tabChain()) {
        EXPECT_EQ(current->objectName().toStdString(), expected);
        current = current->nextInFocusChain();
        while (current->focusPolicy() == Qt::NoFocus || !current->isVisibleTo(&window))
            current = current->nextInFocusChain();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, PageLayoutTest, ::testing::ValuesIn(everyPage()),
                         [](const ::testing::TestParamInfo<const PageEntry *> &info) {
                             return std::string(info.param->window);
                         });

TEST_F(ScreenFixture, MenuLayoutAndTabOrder)
{
    program().start();
    QWidget *menu = window(QStringLiteral("Form2"));
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("メニュー"));
    EXPECT_EQ(menu->size(), QSize(twipsToPixels(11760), twipsToPixels(6405)));
    EXPECT_EQ(menu->focusWidget()->objectName(), QStringLiteral("Command1"));
    QWidget *current = menu->findChild<QWidget *>(QStringLiteral("Command6"));
    EXPECT_EQ(current->nextInFocusChain()->objectName(), QStringLiteral("Command7"));
    EXPECT_EQ(current->nextInFocusChain()->nextInFocusChain()->objectName(), QStringLiteral("Command8"));
    auto *heading = menu->findChild<QLabel *>(QStringLiteral("Label1"));
    EXPECT_EQ(heading->palette().color(heading->backgroundRole()), QColor(255, 255, 128));
    EXPECT_EQ(menu->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_DOUBLE_EQ(heading->font().pointSizeF(), 24.0);
    EXPECT_EQ(heading->font().family(), ScreenFonts::gothicFamily());
}

TEST_F(ScreenFixture, TotalsWindowLayout)
{
    windows().show(QStringLiteral("Form4"));
    TotalsWindow *form4 = totals();
    ASSERT_NE(form4, nullptr);
    EXPECT_EQ(form4->windowTitle(), QStringLiteral("判定"));
    EXPECT_EQ(form4->focusWidget()->objectName(), QStringLiteral("List1"));
    for (const char *name : {"List2", "List3", "List4"}) {
        auto *list = form4->findChild<QListWidget *>(QString::fromUtf8(name));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->height(), twipsToPixels(300));
        EXPECT_GE(list->viewport()->height(), list->fontMetrics().height()) << name << " shows one whole line";
    }
    const auto units = form4->findChildren<QLabel *>(QStringLiteral("Label5"));
    ASSERT_EQ(units.size(), 2);
    for (QLabel *unit : units)
        EXPECT_EQ(unit->text(), QStringLiteral("ｇ"));
}
