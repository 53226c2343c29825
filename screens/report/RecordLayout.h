#pragma once

#include "core/DiaryReport.h"
#include "screens/diary/DailyLimits.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;
class QRectF;

// One line of the printed record. Its kind decides its face, its height
// and whether its cells fill the table's columns (分類, 品名, 糖量, 塩分,
// カロリー) or run as one text.
struct RecordLine {
    enum class Kind { Title, Text, Section, DayHeading, ColumnHeadings, Entry, DayTotal, NoEntries, Chart, Gap };

    Kind kind = Kind::Text;
    QStringList cells;
    // A total over its limit, in the order of the columns: set in bold red
    // as well as named in words in the line.
    QList<bool> over;
    Nutrient chartOf = Nutrient::Salt;  // for Kind::Chart
    // A table line's cells as painted, one text per row of the line: a
    // class or a name too long for its column goes on over further rows
    // rather than lose its end. Empty for a line of one row.
    QList<QStringList> rows;

    int rowCount() const { return rows.isEmpty() ? 1 : int(rows.size()); }
    QString text() const { return cells.join(u'\t'); }
};

// The record of a range of days laid out on A4 portrait pages: the heading
// (range, date made, the limits in force), the summary with charts of salt
// and sugar, one block per day oldest first, and the lines the diary could
// not read. A block stays on one page when it fits on one; a longer one
// breaks between lines, its heading repeated on the next page. Heights are
// in points, so the pages come out the same on a printer and in a PDF.
class RecordLayout final
{
public:
    // presetNote: the limits' source, as the diary shows it, or empty.
    RecordLayout(DiaryReport report, DailyLimits limits, QDate madeOn, QString presetNote = {});

    using Page = QList<RecordLine>;
    const QList<Page> &pages() const { return m_pages; }
    // "1 / 3"
    static QString pageNumber(int index, int count);
    // Every page's lines, one a line with cells joined by tabs, then its
    // page number: the record's text, for the reader who cannot see it.
    QString text() const;

    // "食事記録_2026-11-01_2026-11-14.pdf"
    static QString fileName(QDate from, QDate to);

    // Paints every page on the device, first setting A4 portrait without
    // margins. False when the device would not take the painter.
    bool paint(QPagedPaintDevice &device) const;
    // Writes the record as a PDF through QSaveFile: a failure leaves no
    // file, or the one that was there, and sets the message.
    bool savePdf(const QString &path, QString *message) const;

    static constexpr double PageWidth = 595.276;  // A4 in points
    static constexpr double PageHeight = 841.89;
    static constexpr double Margin = 42;
    static constexpr double FooterHeight = 20;

    // In points: the line's kind's height, times its rows.
    static double height(const RecordLine &line);

private:
    using Block = QList<RecordLine>;
    QList<Block> blocks() const;
    Block headingBlock() const;
    Block summaryBlock() const;
    Block dayBlock(const ReportDay &day) const;
    Block unreadableBlock() const;
    void paginate();
    void paintLine(QPainter &painter, const RecordLine &line, const QRectF &box, double scale) const;
    void paintChart(QPainter &painter, Nutrient nutrient, const QRectF &box) const;

    DiaryReport m_report;
    DailyLimits m_limits;
    QDate m_madeOn;
    QString m_presetNote;
    QList<Page> m_pages;
};
