#include "screens/TextCellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace {

// The text colour the style would choose for the cell.
QColor textColour(const QStyleOptionViewItem &cell)
{
    QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    return cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
}

void drawFocusFrame(QPainter *painter, const QStyleOptionViewItem &cell, const QStyle *style)
{
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(cell);
    frame.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, cell.widget);
    frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    frame.backgroundColor =
        cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, cell.widget);
}

// The text as the style lays it out and places it: one line as wide as the
// cell less its margins, aligned within it, centred on it as one block;
// too long a text cut short at the line's start.
void drawText(QPainter *painter, const QStyleOptionViewItem &cell)
{
    const int margin = TextCellDelegate::textMargin(cell.widget);
    const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
    QTextOption oneLine;
    oneLine.setWrapMode(QTextOption::ManualWrap);
    oneLine.setTextDirection(cell.direction);
    oneLine.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    QTextLayout layout(cell.text, cell.font);
    layout.setTextOption(oneLine);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(room.width());
    line.setPosition(QPointF(0, 0));
    layout.endLayout();

    const QRect block = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                            QSize(room.width(), int(line.height())), room);
    painter->setPen(textColour(cell));
    if (line.naturalTextWidth() > room.width()) {
        painter->setFont(cell.font);
        painter->drawText(QPointF(block.x() + line.x(), block.y() + line.y() + line.ascent()),
                          QFontMetrics(cell.font).elidedText(cell.text, cell.textElideMode, room.width()));
        return;
    }
    line.draw(painter, block.topLeft());
}

// The cell as the view lays it out when it draws the grid itself: less
// the bottom pixel line, and the trailing pixel column.
QRect withinGrid(const QRect &cell, Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? cell.adjusted(1, 0, 0, -1) : cell.adjusted(0, 0, -1, -1);
}

void drawGridEdges(QPainter *painter, const QStyleOptionViewItem &cell)
{
    const QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    const QColor colour = QColor::fromRgba(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &cell, cell.widget)));
    const QRect &area = cell.rect;
    const int x = cell.direction == Qt::RightToLeft ? area.left() : area.right();
    painter->fillRect(QRect(x, area.top(), 1, area.height() - 1), colour);
    painter->fillRect(QRect(area.left(), area.bottom(), area.width(), 1), colour);
}

}  // namespace

TextCellDelegate::TextCellDelegate(GridLines gridLines, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_gridLines(gridLines)
{
}

int TextCellDelegate::textMargin(const QWidget *widget)
{
    const QStyle *style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

void TextCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (m_gridLines == GridLines::LeftToView) {
        paintCell(painter, option, index);
        return;
    }
    QStyleOptionViewItem inner = option;
    inner.rect = withinGrid(option.rect, option.direction);
    paintCell(painter, inner, index);
    drawGridEdges(painter, option);
}

void TextCellDelegate::paintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const bool plain = !(cell.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator |
                                          QStyleOptionViewItem::WrapText)) &&
        !cell.text.contains(QChar::LineSeparator) && !cell.text.contains(u'\n');
    if (!plain) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    painter->save();
    painter->setClipRect(cell.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
    if (!cell.text.isEmpty())
        drawText(painter, cell);
    if (cell.state & QStyle::State_HasFocus)
        drawFocusFrame(painter, cell, style);
    painter->restore();
}
