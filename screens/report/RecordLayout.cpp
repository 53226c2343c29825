/*
 * Turns a diary report and its daily limits into A4 pages. The constructor builds the blocks
 * (heading, summary with two charts, one block per day, unreadable line numbers) and splits them
 * into pages once, through paginate. Later calls only read m_pages: text flattens them, paint
 * draws them on any paged device, and savePdf does so on a PDF writer behind a QSaveFile. Every
 * height comes from the one Looks table, so the pagination and the painting put each line in the
 * same place. Long class or name cells are wrapped into extra rows when a day block is built, so
 * pagination counts those rows too.
 */
#include "screens/report/RecordLayout.h"

#include "screens/diary/DiaryChart.h"
#include "screens/look/JapaneseDate.h"
#include "screens/look/ScreenFonts.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <array>
#include <cmath>

namespace {

using Kind = RecordLine::Kind;

// y in paint counts from here, in points, before it is scaled to the device.
constexpr double BodyTop = RecordLayout::Margin;
// 841.89 − 84 − 20 = 737.89 points per page for lines; the footer takes the 20 points below them,
// inside the bottom margin.
constexpr double BodyHeight = RecordLayout::PageHeight - 2 * RecordLayout::Margin - RecordLayout::FooterHeight;
// 595.276 − 84 = 511.276 points, and the five column widths add up to 511, so the table stays just
// inside the body.
constexpr double BodyWidth = RecordLayout::PageWidth - 2 * RecordLayout::Margin;

// 分類, 品名, 糖量, 塩分, カロリー, in points; together the body's width.
constexpr std::array<double, 5> ColumnWidths{104, 215, 62, 62, 68};
// Columns from this index on are figures and are right-aligned; class and name before it are
// left-aligned.
constexpr int FirstFigureColumn = 2;
// Taken off each column twice, both in dayBlock's wrapping and in paintLine's cells, so both work
// with the same room.
constexpr double CellPadding = 3;  // points, each side of a cell's text

// Unreadable line numbers per printed line.
constexpr int NumbersPerLine = 24;

// The pen for a total cell whose over flag is set.
const QColor OverColour{190, 30, 20};

// The height is per row, so an entry wrapped into three rows is three times as tall as its look.
struct LineLook {
    Kind kind;
    double height;  // points
    double fontSize;
    bool bold;
};

// One row per kind of line.
constexpr LineLook Looks[] = {
    {.kind = Kind::Title, .height = 30, .fontSize = 18, .bold = true},
    {.kind = Kind::Text, .height = 15, .fontSize = 9.5, .bold = false},
    {.kind = Kind::Section, .height = 24, .fontSize = 12, .bold = true},
    {.kind = Kind::DayHeading, .height = 19, .fontSize = 10.5, .bold = true},
    {.kind = Kind::ColumnHeadings, .height = 14, .fontSize = 8, .bold = true},
    {.kind = Kind::Entry, .height = 13.5, .fontSize = 9, .bold = false},
    {.kind = Kind::DayTotal, .height = 16, .fontSize = 9, .bold = true},
    {.kind = Kind::NoEntries, .height = 15, .fontSize = 9, .bold = false},
    {.kind = Kind::Chart, .height = 190, .fontSize = 9, .bold = false},
    {.kind = Kind::Gap, .height = 8, .fontSize = 9, .bold = false},
};

// A linear search; a kind without a row falls back to Looks[1], the Text look, instead of reading
// past the table.
const LineLook &lookOf(Kind kind)
{
    for (const LineLook &look : Looks) {
        if (look.kind == kind)
            return look;
    }
    return Looks[1];
}

// These lines put their cells into the five columns; every other kind paints cells[0] as one text.
bool isTableLine(Kind kind)
{
    return kind == Kind::ColumnHeadings || kind == Kind::Entry || kind == Kind::DayTotal;
}

// Every face in the record is built here, so measuring and painting start from the same family,
// size and weight.
QFont recordFont(const LineLook &look)
{
    QFont font(ScreenFonts::gothicFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(look.fontSize);
    font.setBold(look.bold);
    // Whole glyphs, so that the PDF's text reads back as the text written.
    font.setKerning(false);
    return font;
}

// The look's face at a hundred times the size and unhinted, so that the
// hinting of small sizes does not count in a measure.
QFontMetricsF measuringMetrics(const LineLook &look)
{
    QFont font = recordFont(look);
    // A 9-point entry face becomes 900 pixels; wrapped multiplies its room by 100 to match.
    font.setPixelSize(int(std::lround(look.fontSize * 100)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(font);
}

// Cuts a text into pieces that each fit the width, in points, measured
// with measuringMetrics and a little room to spare for the device's own
// face: at the last blank or bracket that fits where there is one, else
// between any two characters.
QStringList wrapped(const QString &text, double width, const QFontMetricsF &metrics)
{
    // The room is the width times 100, less 4%. The name column gives 215 − 6 = 209 points, so 209
    // × 100 × 0.96 = 20064 units.
    const double room = width * 100 * 0.96;
    // A text that fits is one piece, so its line stays one row and dayBlock leaves rows empty.
    if (metrics.horizontalAdvance(text) <= room)
        return {text};
    QStringList pieces;
    qsizetype start = 0;
    // Each piece takes at least one character, so the loop always moves on, even when one
    // character is wider than the room.
    while (start < text.size()) {
        // Grows the piece while the next longer piece still fits; end is the first character that
        // is left out.
        qsizetype end = start + 1;
        while (end < text.size() && metrics.horizontalAdvance(text.mid(start, end + 1 - start)) <= room)
            ++end;
        // Never between the two halves of a character beyond 16 bits.
        if (end < text.size() && end - start > 1 && text[end].isLowSurrogate())
            --end;
        // Only a piece that was cut short looks for a better break; the last piece simply ends
        // with the text.
        if (end < text.size()) {
            // A break after a blank or before an opening bracket reads better.
            for (qsizetype at = end; at > start + (end - start) / 2; --at) {
                // Only the back half of the piece is searched, so a break never leaves less than
                // half the fitted length. For a piece of 10 characters from 0, ends 10 down to 6
                // are tried. A blank stays at the end of the earlier piece.
                if (text[at - 1].isSpace() || text[at] == u'（' || text[at] == u'(') {
                    end = at;
                    break;
                }
            }
        }
        // The next piece starts where this one ended, so no character is dropped or repeated.
        pieces << text.mid(start, end - start);
        start = end;
    }
    return pieces;
}

// A line of the given kind with no over flags and no rows; chartOf is only read for Chart lines.
RecordLine line(Kind kind, QStringList cells = {})
{
    return RecordLine{kind, std::move(cells), {}, Nutrient::Salt, {}};
}

// Gives the nutrient's name, amount and unit, or its name and なし when that nutrient has no limit.
QString limitText(const DailyLimits &limits, Nutrient nutrient)
{
    const std::optional<double> limit = limits.limit(nutrient);
    return NutrientText::name(nutrient) + u' ' +
        (limit ? NutrientText::amount(nutrient, *limit) + u' ' + NutrientText::unit(nutrient) : QStringLiteral("なし"));
}

}  // namespace

// Pages are laid out only here. A different report or different limits need a new RecordLayout.
RecordLayout::RecordLayout(DiaryReport report, DailyLimits limits, QDate madeOn, QString presetNote)
    : m_report(std::move(report))
    , m_limits(limits)
    , m_madeOn(madeOn)
    , m_presetNote(std::move(presetNote))
{
    paginate();
}

// A Title is 30 points; an Entry wrapped into three rows is 3 × 13.5 = 40.5.
double RecordLayout::height(const RecordLine &line)
{
    return lookOf(line.kind).height * line.rowCount();
}

QString RecordLayout::pageNumber(int index, int count)
{
    // index counts from 0, so the first of three pages reads "1 / 3".
    return QStringLiteral("%1 / %2").arg(index + 1).arg(count);
}

QString RecordLayout::fileName(QDate from, QDate to)
{
    return QStringLiteral("食事記録_%1_%2.pdf")
        .arg(from.toString(QStringLiteral("yyyy-MM-dd")), to.toString(QStringLiteral("yyyy-MM-dd")));
}

// The blocks are in their order on paper, and the 日ごとの記録 heading is a block of one line.
QList<RecordLayout::Block> RecordLayout::blocks() const
{
    QList<Block> blocks{headingBlock(), summaryBlock()};
    blocks.append(Block{line(Kind::Section, {QStringLiteral("日ごとの記録")})});
    for (const ReportDay &day : m_report.days)
        blocks.append(dayBlock(day));
    // The unreadable block is added only when the report lists at least one line number.
    if (!m_report.unreadableLineNumbers.isEmpty())
        blocks.append(unreadableBlock());
    return blocks;
}

RecordLayout::Block RecordLayout::headingBlock() const
{
    Block block{line(Kind::Title, {QStringLiteral("食事記録")})};
    // The count is all days in the range, including those without entries.
    block.append(line(Kind::Text,
                      {QStringLiteral("期間: %1 〜 %2（%3 日間）")
                           .arg(JapaneseDate::withWeekday(m_report.from), JapaneseDate::withWeekday(m_report.to))
                           .arg(m_report.days.size())}));
    block.append(line(Kind::Text, {QStringLiteral("作成日: %1").arg(JapaneseDate::withWeekday(m_madeOn))}));
    QStringList limits;
    for (Nutrient nutrient : AllNutrients)
        limits << limitText(m_limits, nutrient);
    block.append(line(Kind::Text, {QStringLiteral("1日の上限: ") + limits.join(QStringLiteral("　"))}));
    // No note line when the note is empty.
    if (!m_presetNote.isEmpty())
        block.append(line(Kind::Text, {QStringLiteral("上限の目安: ") + m_presetNote}));
    return block;
}

RecordLayout::Block RecordLayout::summaryBlock() const
{
    Block block{line(Kind::Section, {QStringLiteral("まとめ")})};
    block.append(line(Kind::Text,
                      {QStringLiteral("記録のある日: %1 日（%2 日間のうち）")
                           .arg(m_report.daysWithEntries())
                           .arg(m_report.days.size())}));
    QStringList averages;
    QStringList overDays;
    // Days without entries count neither in the average nor as over, so they do not pull the
    // average down.
    for (Nutrient nutrient : AllNutrients) {
        double sum = 0;
        int recorded = 0;
        int over = 0;
        for (const ReportDay &day : m_report.days) {
            if (!day.hasEntries())
                continue;
            sum += amountOf(day, nutrient);
            ++recorded;
            if (m_limits.exceeds(nutrient, amountOf(day, nutrient)))
                ++over;
        }
        // With no recorded day the average reads 0, not a division by zero.
        averages << QStringLiteral("%1 %2 %3")
                        .arg(NutrientText::name(nutrient),
                             NutrientText::amount(nutrient, recorded ? sum / recorded : 0),
                             NutrientText::unit(nutrient));
        // A nutrient without a limit says 上限なし instead of a count of days.
        overDays << (m_limits.limit(nutrient) ? QStringLiteral("%1 %2 日").arg(NutrientText::name(nutrient)).arg(over)
                                              : QStringLiteral("%1 上限なし").arg(NutrientText::name(nutrient)));
    }
    block.append(
        line(Kind::Text, {QStringLiteral("1日あたりの平均（記録のある日）: ") + averages.join(QStringLiteral("　"))}));
    block.append(line(Kind::Text, {QStringLiteral("上限を超えた日: ") + overDays.join(QStringLiteral("　"))}));
    // Only salt and sugar get charts; each Chart line carries its nutrient in chartOf for
    // paintChart.
    for (Nutrient nutrient : {Nutrient::Salt, Nutrient::Sugar}) {
        RecordLine chart = line(Kind::Chart, {QStringLiteral("［グラフ: %1］").arg(NutrientText::name(nutrient))});
        chart.chartOf = nutrient;
        block.append(chart);
    }
    return block;
}

RecordLayout::Block RecordLayout::dayBlock(const ReportDay &day) const
{
    // A day always opens with a Gap and then its heading, so block[1] is the heading; paginate
    // relies on that to repeat it.
    Block block{line(Kind::Gap), line(Kind::DayHeading, {JapaneseDate::withWeekday(day.date)})};
    // An empty day has no column headings and no total, only 記録なし.
    if (!day.hasEntries()) {
        block.append(line(Kind::NoEntries, {QStringLiteral("記録なし")}));
        return block;
    }
    QStringList headings{QStringLiteral("分類"), QStringLiteral("品名")};
    for (Nutrient nutrient : AllNutrients)
        headings << NutrientText::heading(nutrient);
    block.append(line(Kind::ColumnHeadings, headings));
    const double padding = 2 * CellPadding;
    // Measured with the Entry face, the one paintLine uses for these cells.
    const QFontMetricsF metrics = measuringMetrics(lookOf(Kind::Entry));
    for (const DiaryEntry &entry : day.entries) {
        RecordLine each = line(Kind::Entry,
                               {entry.food->foodClass, entry.food->foodName, entry.food->sugarText.trimmed(),
                                entry.food->saltText.trimmed(), entry.food->kcalText.trimmed()});
        const QStringList classRows = wrapped(entry.food->foodClass, ColumnWidths[0] - padding, metrics);
        const QStringList nameRows = wrapped(entry.food->foodName, ColumnWidths[1] - padding, metrics);
        // Rows are filled only when class or name needs more than one, and the figures go on the
        // first row only. value() gives an empty text once the shorter column runs out: a class in
        // two pieces and a name in three make three rows.
        if (classRows.size() > 1 || nameRows.size() > 1) {
            for (qsizetype row = 0; row < std::max(classRows.size(), nameRows.size()); ++row) {
                each.rows.append(row == 0 ? QStringList{classRows.value(row), nameRows.value(row), each.cells[2],
                                                        each.cells[3], each.cells[4]}
                                          : QStringList{classRows.value(row), nameRows.value(row)});
            }
        }
        block.append(each);
    }
    // The empty second cell is kept for the over note, and the amounts appended after it fall
    // under the figure columns.
    RecordLine total = line(Kind::DayTotal, {QStringLiteral("合計（%1 件）").arg(day.entries.size()), QString()});
    // Two false flags for class and name keep the flags aligned with the columns: flag 2 belongs
    // to the first amount.
    total.over = {false, false};
    QStringList over;
    for (Nutrient nutrient : AllNutrients) {
        const double amount = amountOf(day, nutrient);
        const bool isOver = m_limits.exceeds(nutrient, amount);
        total.cells << NutrientText::amount(nutrient, amount);
        total.over << isOver;
        if (isOver)
            over << NutrientText::name(nutrient);
    }
    // In words as well as in colour, so that a copy in black and white says it too.
    if (!over.isEmpty())
        total.cells[1] = QStringLiteral("超過: ") + over.join(QStringLiteral("・"));
    block.append(total);
    return block;
}

RecordLayout::Block RecordLayout::unreadableBlock() const
{
    const QList<int> &numbers = m_report.unreadableLineNumbers;
    Block block{line(Kind::Section, {QStringLiteral("読めない行")}),
                line(Kind::Text,
                     {QStringLiteral("食事記録の次の %1 行は読めないため、この記録に入っていません（行番号）。")
                          .arg(numbers.size())})};
    // 24 numbers per line: 50 numbers give lines of 24, 24 and 2.
    for (qsizetype at = 0; at < numbers.size(); at += NumbersPerLine) {
        QStringList texts;
        for (int number : numbers.mid(at, NumbersPerLine))
            texts << QString::number(number);
        block.append(line(Kind::Text, {texts.join(QStringLiteral(", "))}));
    }
    return block;
}

void RecordLayout::paginate()
{
    // One empty page to begin with, so the first line always has a page to go on.
    m_pages = {Page{}};
    double used = 0;
    for (const Block &block : blocks()) {
        double blockHeight = 0;
        for (const RecordLine &each : block)
            blockHeight += height(each);
        // A block that fits on a page starts a page rather than break.
        if (used > 0 && used + blockHeight > BodyHeight && blockHeight <= BodyHeight) {
            // A block moves whole only when the page already holds something, the block would
            // overflow it and the block fits on a page of its own. A taller block starts where it
            // is and breaks line by line below.
            m_pages.append(Page{});
            used = 0;
        }
        for (const RecordLine &each : block) {
            // Any line that would overflow starts a page, whatever block it belongs to.
            if (used + height(each) > BodyHeight) {
                m_pages.append(Page{});
                used = 0;
                // A day that goes on says whose lines these are.
                if (block.size() > 1 && block[1].kind == Kind::DayHeading && &each != &block[1]) {
                    // A copy of the day heading marked 続き. The check against &block[1] keeps the
                    // heading itself from being doubled when it is the line that moves.
                    RecordLine heading = block[1];
                    heading.cells[0] += QStringLiteral("（続き）");
                    m_pages.last() << heading;
                    used += height(heading);
                    if (each.kind != Kind::ColumnHeadings && block.size() > 2 &&
                        block[2].kind == Kind::ColumnHeadings) {
                        // The column headings are repeated too, unless the line moving is the
                        // headings themselves.
                        m_pages.last() << block[2];
                        used += height(block[2]);
                    }
                }
            }
            // Nothing starts a page with a gap.
            if (used == 0 && each.kind == Kind::Gap)
                continue;
            m_pages.last() << each;
            used += height(each);
        }
    }
}

// Gap lines are left out, and each page ends with its number, so the text shows where the pages
// break.
QString RecordLayout::text() const
{
    QStringList lines;
    for (int index = 0; index < m_pages.size(); ++index) {
        for (const RecordLine &each : m_pages[index]) {
            if (each.kind != Kind::Gap)
                lines << each.text();
        }
        lines << pageNumber(index, int(m_pages.size()));
    }
    return lines.join(u'\n');
}

bool RecordLayout::paint(QPagedPaintDevice &device) const
{
    // No margins here, because the layout keeps its own margins in points.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Points to the device's own units.
    const double scale = device.logicalDpiY() / 72.0;
    // The footer look is local, not in Looks, so its height is FooterHeight rather than that of a
    // kind.
    const LineLook footer{Kind::Text, FooterHeight, 8.5, false};
    for (int index = 0; index < m_pages.size(); ++index) {
        // A new page only between pages, so there is no blank page at the end.
        if (index > 0)
            device.newPage();
        double y = BodyTop;
        for (const RecordLine &each : m_pages[index]) {
            const double lineHeight = height(each);
            // Each box is the line's place in points times scale; at 600 dpi the scale is 600 / 72
            // ≈ 8.33.
            paintLine(painter, each, QRectF(Margin * scale, y * scale, BodyWidth * scale, lineHeight * scale), scale);
            y += lineHeight;
        }
        painter.setPen(Qt::black);
        painter.setFont(recordFont(footer));
        // Both footer texts share this box, the page number on the right and the range on the
        // left.
        const QRectF footerBox(Margin * scale, (PageHeight - Margin - FooterHeight) * scale, BodyWidth * scale,
                               FooterHeight * scale);
        painter.drawText(footerBox, Qt::AlignRight | Qt::AlignBottom, pageNumber(index, int(m_pages.size())));
        painter.drawText(footerBox, Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("食事記録 %1 〜 %2")
                             .arg(JapaneseDate::withWeekday(m_report.from), JapaneseDate::withWeekday(m_report.to)));
    }
    return painter.end();
}

void RecordLayout::paintLine(QPainter &painter, const RecordLine &line, const QRectF &box, double scale) const
{
    const LineLook &look = lookOf(line.kind);
    // A Gap is only space.
    if (line.kind == Kind::Gap)
        return;
    if (line.kind == Kind::Chart) {
        // The chart keeps 4 points clear above and below within its 190-point line.
        paintChart(painter, line.chartOf, box.adjusted(0, 4 * scale, 0, -4 * scale));
        return;
    }
    const QFont font = recordFont(look);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Metrics for the device itself, not the measuring ones, so the eliding follows the face as it
    // is drawn.
    const QFontMetricsF metrics(font, painter.device());

    if (line.kind == Kind::Section || line.kind == Kind::DayHeading) {
        // The rule sits 2 points above the bottom of the line, under the text, which is lifted 3
        // points.
        const double rule = box.bottom() - 2 * scale;
        painter.setPen(QPen(QColor(120, 120, 120), 0.6 * scale));
        painter.drawLine(QPointF(box.left(), rule), QPointF(box.right(), rule));
        painter.setPen(Qt::black);
    }
    if (!isTableLine(line.kind)) {
        // One-text lines are cut with an ellipsis at the body's width, never wrapped.
        const QString text = metrics.elidedText(line.cells.value(0), Qt::ElideRight, box.width());
        const Qt::Alignment align = line.kind == Kind::Title ? Qt::AlignHCenter : Qt::AlignLeft;
        painter.drawText(box.adjusted(0, 0, 0, -3 * scale), align | Qt::AlignBottom, text);
        return;
    }

    if (line.kind == Kind::DayTotal) {
        painter.fillRect(box.adjusted(0, 1 * scale, 0, -1 * scale), QColor(238, 238, 238));
    } else if (line.kind == Kind::ColumnHeadings) {
        painter.setPen(QPen(QColor(160, 160, 160), 0.5 * scale));
        painter.drawLine(box.bottomLeft(), box.bottomRight());
    }
    const double padding = CellPadding * scale;
    // The box was sized from rowCount, so each row gets back the height of its kind.
    const double rowHeight = box.height() / line.rowCount();
    for (int row = 0; row < line.rowCount(); ++row) {
        // A wrapped line paints rows[row]; its later rows hold only class and name, so the column
        // loop stops after two.
        const QStringList &cells = line.rows.isEmpty() ? line.cells : line.rows[row];
        double x = box.left();
        for (int column = 0; column < int(ColumnWidths.size()) && column < cells.size(); ++column) {
            const double width = ColumnWidths[column] * scale;
            const QRectF cell(x + padding, box.top() + row * rowHeight, width - 2 * padding, rowHeight - 2.5 * scale);
            // value() gives false past the end of the list, so a line without flags paints all
            // black.
            painter.setPen(line.over.value(column) ? OverColour : QColor(Qt::black));
            const Qt::Alignment align = column >= FirstFigureColumn ? Qt::AlignRight : Qt::AlignLeft;
            // Wrapped to fit already; cut short only if the device's face is wider still.
            painter.drawText(cell, align | Qt::AlignBottom,
                             metrics.elidedText(cells[column], Qt::ElideRight, cell.width()));
            x += width;
        }
    }
    painter.setPen(Qt::black);
}

void RecordLayout::paintChart(QPainter &painter, Nutrient nutrient, const QRectF &box) const
{
    // Days without entries go to the chart as nullopt, not as 0.
    QList<ChartDay> days;
    days.reserve(m_report.days.size());
    for (const ReportDay &day : m_report.days)
        days.append({day.date, day.hasEntries() ? std::optional(amountOf(day, nutrient)) : std::nullopt});
    DiaryChart view;
    view.showDays(nutrient, days, m_limits);
    QChart *chart = view.chart();
    chart->setTitle(QStringLiteral("%1（%2 〜 %3）")
                        .arg(NutrientText::name(nutrient), m_report.from.toString(QStringLiteral("M/d")),
                             m_report.to.toString(QStringLiteral("M/d"))));
    chart->setBackgroundBrush(Qt::white);
    // Laid out as on a screen of 96 dots per inch, then drawn scaled into the box.
    const QRectF source(0, 0, box.width() / painter.device()->logicalDpiX() * 96,
                        box.height() / painter.device()->logicalDpiY() * 96);
    // The geometry is in 96-dpi pixels: a box 4260 device units wide at 600 dpi gives 4260 / 600 ×
    // 96 = 681.6.
    chart->setGeometry(source);
    view.scene()->setSceneRect(source);
    // render maps that source rectangle onto the box, scaling the chart up to the device.
    view.scene()->render(&painter, box, source);
}

bool RecordLayout::savePdf(const QString &path, QString *message) const
{
    // QSaveFile writes to a temporary file and replaces path only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (message)
            *message = file.errorString();
        return false;
    }
    {
        // The writer lives only in this scope, so it is gone before the file is committed.
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("food-tally"));
        writer.setTitle(QStringLiteral("食事記録 %1 〜 %2")
                            .arg(JapaneseDate::withWeekday(m_report.from), JapaneseDate::withWeekday(m_report.to)));
        // At 600 dpi, paint's scale comes to 600 / 72 ≈ 8.33 device units per point.
        writer.setResolution(600);
        if (!paint(writer)) {
            // Drops the temporary file, so whatever was at path stays as it was.
            file.cancelWriting();
            if (message)
                *message = QStringLiteral("PDF を作れませんでした。");
            return false;
        }
    }
    if (!file.commit()) {
        if (message)
            *message = file.errorString();
        return false;
    }
    return true;
}
