#pragma once

#include <QStyledItemDelegate>

// Paints cells that hold one line of text, as the style's item delegate
// does (the background and selection, the text in the cell's font, colour
// and alignment, cut short with "…" when it does not fit, the focus frame)
// but laying the text out once rather than three times: the diary's tables
// show a few hundred cells at once, and laying out their Japanese text was
// most of what it cost to paint them. Cells with icons or check boxes, or
// several lines, are left to the style.
//
// It can also draw the table's grid, the view's own turned off: the view
// strokes each grid line pixel by pixel across the table, which cost as
// much as a tenth of painting a full diary, where a cell fills its two
// edges at once. The lines fall on the same pixels in the same colour.
class TextCellDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class GridLines {
        LeftToView,
        // The view's showGrid is off; each cell gives up its bottom and
        // trailing pixel line to the grid, as the view's grid takes them.
        DrawnByCells,
    };

    explicit TextCellDelegate(GridLines gridLines = GridLines::LeftToView, QObject *parent = nullptr);

    // The room the style keeps each side of a cell's text.
    static int textMargin(const QWidget *widget);
    bool drawsGrid() const { return m_gridLines == GridLines::DrawnByCells; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    GridLines m_gridLines;
};
