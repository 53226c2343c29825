#pragma once

#include <QStyledItemDelegate>

// Paints cells that hold one line of text, as the style's item delegate
// does (the background and selection, the text in the cell's font, colour
// and alignment, cut short with "…" when it does not fit, the focus frame)
// but laying the text out once rather than three times: the diary's tables
// show a few hundred cells at once, and laying out their Japanese text was
// most of what it cost to paint them. Cells with icons or check boxes, or
// several lines, are left to the style.
class TextCellDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
