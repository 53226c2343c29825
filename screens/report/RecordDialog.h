#pragma once

#include <QDate>
#include <QDialog>

#include <functional>
#include <optional>

class QDateEdit;
class QLabel;
class QPushButton;
class RecordLayout;

// "印刷・PDF…": the range of days of the printed record (from, to; at first
// the 14 days up to today), then 「プレビュー」 (Qt's print preview),
// 「印刷」 (the system's print dialog) and 「PDFに保存」 (a file dialog,
// named after the range, in the home folder). A range whose start is after
// its end, or longer than a year (DiaryReport::MaximumDays), is refused
// here: the three buttons wait for a range that is one. The record is made
// afresh at each press from the diary as it is then.
class RecordDialog final : public QDialog
{
    Q_OBJECT
public:
    using MakeRecord = std::function<RecordLayout(QDate from, QDate to)>;

    RecordDialog(QDate today, MakeRecord makeRecord, QWidget *parent = nullptr);

    static constexpr int DefaultDays = 14;

    QDate from() const;
    QDate to() const;
    void setRange(QDate from, QDate to);
    // Why the range is refused, or empty.
    QString rangeProblem() const;

    // What 「PDFに保存」 does once the file is chosen: the record to that
    // path, or a message box saying why not. True when it was written.
    bool savePdfTo(const QString &path);
    // Where 「PDFに保存」 proposes to put it.
    QString proposedPdfPath() const;

private:
    void checkRange();
    void preview();
    void print();
    void savePdf();

    MakeRecord m_makeRecord;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QLabel *m_problem = nullptr;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_pdfButton = nullptr;
};
