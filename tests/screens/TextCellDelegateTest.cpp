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
            model->setItem(row, column, item);
        }
    }
    return model;
}

QImage painted(QAbstractItemDelegate *delegate, QStandardItemModel *model)
{
    QTableView view;
    view.setFont(ScreenFonts::gothicAt(11));
    view.setModel(model);
    view.setWordWrap(false);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    if (delegate)
        view.setItemDelegate(delegate);
    view.horizontalHeader()->resizeSection(0, 120);
    view.resize(420, 220);
    view.selectRow(3);
    view.setCurrentIndex(model->index(3, 1));
    view.setFocus();
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    return image;
}

TEST(TextCellDelegateTest, PaintsPlainTextCellsExactlyAsTheStyleDoes)
{
    const auto model = sampleCells();
    const QImage byStyle = painted(nullptr, model.get());
    TextCellDelegate delegate;
    const QImage byDelegate = painted(&delegate, model.get());
    ASSERT_EQ(byStyle.size(), byDelegate.size());
    int differing = 0;
    for (int y = 0; y < byStyle.height(); ++y) {
        for (int x = 0; x < byStyle.width(); ++x)
            differing += byStyle.pixel(x, y) != byDelegate.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
