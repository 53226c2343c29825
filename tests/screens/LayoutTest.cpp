#include "tests/screens/ScreenFixture.h"

#include "toolkit/Controls.h"
#include "screens/catalogue/DishCatalogue.h"
#include "screens/catalogue/PageCatalogue.h"
#include "screens/look/ScreenFonts.h"
#include "screens/TotalsWindow.h"
#include "toolkit/Twips.h"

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
        return a->property(Controls::IndexProperty).toInt() < b->property(Controls::IndexProperty).toInt();
    });
    return result;
}

}  // namespace

TEST_P(PageLayoutTest, PageMatchesItsRows)
{
    const PageEntry &page = *GetParam();
    const QString name = QString::fromUtf8(page.window);
    writeFoodTable({});
    QWidget &window = windows().ref(name);

    EXPECT_EQ(window.windowTitle(), page.titleBar());
    EXPECT_EQ(window.size(), twipsToPixels(page.clientSize));
    auto *heading = window.findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), page.heading());
    EXPECT_TRUE(heading->font().bold());

    const auto dishes = dishesOnPage(name);
    const QList<QLabel *> labels = captions(&window);
    ASSERT_EQ(labels.size(), qsizetype(dishes.size()));
    for (std::size_t index = 0; index < dishes.size(); ++index) {
        const DishEntry &dish = *dishes[index];
        auto *picture = window.findChild<QWidget *>(QString::fromUtf8(dish.pictureBox));
        ASSERT_NE(picture, nullptr) << dish.pictureBox;
        EXPECT_EQ(picture->geometry(), twipsToPixels(dish.box));
        QLabel *caption = labels[qsizetype(index)];
        const std::string text = dish.captionText().toStdString();
        EXPECT_EQ(caption->text(), dish.captionText());
        const int gap = caption->y() - picture->geometry().bottom() - 1;
        EXPECT_GE(gap, -1) << text;
        EXPECT_LE(gap, twipsToPixels(345)) << text;
        EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()))
            << "caption cut off: " << text;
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
    for (const QString &expected : page.tabChain()) {
        EXPECT_EQ(current->objectName().toStdString(), expected.toStdString());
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

// 「食品検索」 stands beside 「終了」, in the font of the other menu buttons,
// and comes after 「低糖質食品・パン・菓子類」, last in the tab order.
TEST_F(ScreenFixture, MenuSearchButtonLooksLikeTheOthersAndComesLast)
{
    program().start();
    QWidget *menu = window(QStringLiteral("Form2"));
    auto *search = menu->findChild<QPushButton *>(QStringLiteral("Command10"));
    auto *end = menu->findChild<QPushButton *>(QStringLiteral("Command7"));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->font(), end->font());
    EXPECT_EQ(search->y(), end->y());
    QWidget *diary = menu->findChild<QWidget *>(QStringLiteral("Command9"));
    EXPECT_EQ(diary->nextInFocusChain(), search) << "after 食事記録";
    for (const QWidget *other : menu->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != search) {
            EXPECT_FALSE(search->geometry().intersects(other->geometry())) << other->objectName().toStdString();
        }
    }
    EXPECT_TRUE(menu->rect().contains(search->geometry()));
}

TEST_F(ScreenFixture, TotalsWindowLayout)
{
    windows().show(QStringLiteral("Form4"));
    TotalsWindow *form4 = totals();
    ASSERT_NE(form4, nullptr);
    EXPECT_EQ(form4->windowTitle(), QStringLiteral("判定"));
    QWidget *current = form4->focusWidget();
    for (const char *expected : {"List1", "Command1", "List2", "List3", "List4", "Command2", "Command3"}) {
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->objectName().toStdString(), expected) << "tab order";
        do
            current = current->nextInFocusChain();
        while (current->focusPolicy() == Qt::NoFocus || !current->isVisibleTo(form4));
    }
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

namespace {

struct ControlRow {
    const char *window;
    const char *control;
    int index;  // label array member, -1 elsewhere
    const char *caption;
    QRect twips;
};

class FixedLayoutTest : public ScreenFixture, public ::testing::WithParamInterface<ControlRow>
{
};

QString captionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    return {};
}

}  // namespace

// The menu and the totals window, control by control, as laid out.
TEST_P(FixedLayoutTest, ControlStandsWhereItsLayoutSays)
{
    const ControlRow &row = GetParam();
    QWidget &window = windows().ref(QString::fromUtf8(row.window));
    const QWidget *control = nullptr;
    for (const QWidget *candidate : window.findChildren<QWidget *>(QString::fromUtf8(row.control))) {
        if (row.index < 0 || candidate->property(Controls::IndexProperty).toInt() == row.index)
            control = candidate;
    }
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(captionOf(control), QString::fromUtf8(row.caption));
    EXPECT_EQ(control->geometry(), twipsToPixels(row.twips));
    EXPECT_TRUE(control->font().bold());
}

INSTANTIATE_TEST_SUITE_P(
    MenuAndTotals, FixedLayoutTest,
    ::testing::Values(
        ControlRow{"Form2", "Label1", -1, "食品の糖質・塩分量・カロリー管理メニュー", {720, 360, 10455, 615}},
        ControlRow{"Form2", "Command1", -1, "肉料理", {840, 1320, 1815, 735}},
        ControlRow{"Form2", "Command2", -1, "魚介料理", {5760, 1320, 1815, 735}},
        ControlRow{"Form2", "Command3", -1, "野菜いも料理", {840, 2400, 2655, 735}},
        ControlRow{"Form2", "Command4", -1, "魚介類練り製品・魚卵", {5760, 2400, 3735, 735}},
        ControlRow{"Form2", "Command5", -1, "ごはん・パン類の主食", {840, 3480, 3735, 735}},
        ControlRow{"Form2", "Command6", -1, "アルコール飲料", {5760, 3480, 2655, 735}},
        ControlRow{"Form2", "Command8", -1, "低糖質食品・パン・菓子類", {840, 4560, 4455, 615}},
        ControlRow{"Form2", "Command7", -1, "終了", {840, 5520, 1695, 735}},
        ControlRow{"Form2", "Command10", -1, "食品検索", {5760, 5520, 2175, 735}},
        ControlRow{"Form4", "Label7", -1, "判定", {360, 0, 735, 375}},
        ControlRow{"Form4", "Label8", -1, "分類", {480, 720, 735, 375}},
        ControlRow{"Form4", "Label9", -1, "品名", {2040, 720, 615, 375}},
        ControlRow{"Form4", "Label10", -1, "糖量", {3360, 720, 615, 375}},
        ControlRow{"Form4", "Label11", -1, "塩分", {4680, 720, 735, 375}},
        ControlRow{"Form4", "Label12", -1, "カロリー", {6000, 720, 1215, 375}},
        ControlRow{"Form4", "List1", -1, "", {360, 1200, 8895, 5340}},
        ControlRow{"Form4", "Label1", -1, "合計糖・塩分とカロリー", {480, 6960, 3015, 255}},
        ControlRow{"Form4", "Command1", -1, "クリック", {3720, 6960, 1575, 375}},
        ControlRow{"Form4", "Label2", -1, "合計糖量", {480, 7560, 1095, 375}},
        ControlRow{"Form4", "List2", -1, "", {1560, 7560, 1935, 300}},
        ControlRow{"Form4", "Label5", 0, "ｇ", {3480, 7560, 375, 375}},
        ControlRow{"Form4", "Label3", -1, "合計塩分量", {4560, 7560, 1335, 375}},
        ControlRow{"Form4", "List3", -1, "", {5880, 7560, 2055, 300}},
        ControlRow{"Form4", "Label5", 1, "ｇ", {7920, 7560, 375, 375}},
        ControlRow{"Form4", "Label4", -1, "合計カロリー", {480, 8160, 1815, 255}},
        ControlRow{"Form4", "List4", -1, "", {2400, 8160, 2295, 300}},
        ControlRow{"Form4", "Label6", -1, "Kcal", {4800, 8160, 615, 375}},
        ControlRow{"Form4", "Command2", -1, "メニュー画面", {480, 8760, 2175, 495}},
        ControlRow{"Form4", "Command3", -1, "終　了", {3000, 8760, 1815, 495}}),
    [](const ::testing::TestParamInfo<ControlRow> &info) {
        return std::string(info.param.window) + "_" + info.param.control +
            (info.param.index >= 0 ? "_" + std::to_string(info.param.index) : std::string());
    });
