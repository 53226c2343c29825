#include "screens/TextCellDelegate.h"
#include "screens/look/ScreenFonts.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Cells of the kinds the diary and the search show: Japanese and digits,
// right and left aligned, coloured, bold, on a coloured ground, chosen,
// current, and too long for their column.
std::unique_ptr<QStandardItemModel> sampleCells()
{
    auto model = std::make_unique<QStandardItemModel>(5, 3);
    const QStringList texts{QStringLiteral("2026/12/03（木） 今日"), QStringLiteral("12.5"), QStringLiteral("超過: 塩分・糖量"),
                            QStringLiteral("肉料理"),                QStringLiteral("1,234"), QString(),
                            QStringLiteral("とんかつ（×0.5）（汁を残す）とても長い名前の料理"), QStringLiteral("0.0"),
                            QStringLiteral("主食")};
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            auto *item = new QStandardItem(texts[(row * 3 + column) % texts.size()]);
            if (column == 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (row == 1) {
                QFont bold;
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(QColor(255, 240, 150));
            }
            if (row == 2 && column == 2)
                item->setForeground(QColor(178, 34, 34));
            // Left to the style, grid and all.
            if (row == 4 && column == 0) {
                item->setCheckable(true);
                item->setCheckState(Qt::Checked);
            }
            model->setItem(row, column, item);
        }
    }
    return model;
}

struct Table {
    bool viewDrawsGrid = true;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    // Columns wide enough for every text.
    bool roomy = false;
};

QImage painted(QAbstractItemDelegate *delegate, QStandardItemModel *model, Table table = {})
{
    QTableView view;
    view.setLayoutDirection(table.direction);
    view.setShowGrid(table.viewDrawsGrid);
    view.setFont(ScreenFonts::gothicAt(11));
    view.setModel(model);
    view.setWordWrap(false);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    if (delegate)
        view.setItemDelegate(delegate);
    view.horizontalHeader()->resizeSection(0, 120);
    if (table.roomy) {
        for (int column = 0; column < model->columnCount(); ++column)
            view.horizontalHeader()->resizeSection(column, 380);
    }
    view.resize(table.roomy ? 1200 : 420, 220);
    view.selectRow(3);
    view.setCurrentIndex(model->index(3, 1));
    view.setFocus();
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    return image;
}

int differingPixels(const QImage &one, const QImage &other)
{
    if (one.size() != other.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            differing += one.pixel(x, y) != other.pixel(x, y);
    }
    return differing;
}

TEST(TextCellDelegateTest, PaintsPlainTextCellsExactlyAsTheStyleDoes)
{
    const auto model = sampleCells();
    const QImage byStyle = painted(nullptr, model.get());
    TextCellDelegate delegate;
    EXPECT_EQ(differingPixels(byStyle, painted(&delegate, model.get())), 0);
}

TEST(TextCellDelegateTest, DrawsTheGridOnTheSamePixelsAsTheView)
{
    // Roomy, as right-to-left texts cut short are not placed as the style
    // places them: the program's tables run left to right.
    const auto model = sampleCells();
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        const QImage byView = painted(nullptr, model.get(), {.direction = direction, .roomy = true});
        TextCellDelegate delegate(TextCellDelegate::GridLines::DrawnByCells);
        const Table gridless{.viewDrawsGrid = false, .direction = direction, .roomy = true};
        EXPECT_EQ(differingPixels(byView, painted(&delegate, model.get(), gridless)), 0);
        // Not trivially: without the grid the pictures differ.
        TextCellDelegate withoutGrid;
        EXPECT_GT(differingPixels(byView, painted(&withoutGrid, model.get(), gridless)), 0);
    }
}

}  // namespace
