#include "screens/report/RecordDialog.h"

#include "core/DiaryReport.h"
#include "screens/look/ScreenColours.h"
#include "screens/look/ScreenFonts.h"
#include "screens/report/RecordLayout.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDateEdit *dateEdit(const QString &name, QDate date, QWidget *parent)
{
    auto *edit = new QDateEdit(date, parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    edit->setCalendarPopup(true);
    return edit;
}

QPushButton *button(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void preparePrinter(QPrinter &printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
}

}  // namespace

RecordDialog::RecordDialog(QDate today, MakeRecord makeRecord, QWidget *parent)
    : QDialog(parent)
    , m_makeRecord(std::move(makeRecord))
{
    setObjectName(QStringLiteral("RecordDialog"));
    setWindowTitle(QStringLiteral("印刷・PDF"));
    QFont font(ScreenFonts::gothicFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(11);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ScreenColours::PaleYellow);
    setPalette(palette);
    setAutoFillBackground(true);

    m_from = dateEdit(QStringLiteral("fromDate"), today.addDays(1 - DefaultDays), this);
    m_to = dateEdit(QStringLiteral("toDate"), today, this);
    auto *range = new QHBoxLayout;
    range->addWidget(m_from);
    range->addWidget(new QLabel(QStringLiteral("〜"), this));
    range->addWidget(m_to);
    range->addStretch(1);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("期間"), range);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("rangeProblem"));

    auto *note =
        new QLabel(QStringLiteral("A4 縦。日ごとの記録と合計、上限を超えた日、塩分と糖量のグラフを載せます。"), this);
    note->setWordWrap(true);

    m_previewButton = button(QStringLiteral("プレビュー"), QStringLiteral("previewButton"), this);
    m_printButton = button(QStringLiteral("印刷"), QStringLiteral("printButton"), this);
    m_pdfButton = button(QStringLiteral("PDFに保存"), QStringLiteral("pdfButton"), this);
    auto *close = button(QStringLiteral("閉じる"), QStringLiteral("closeButton"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_previewButton);
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_pdfButton);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(note);
    layout->addLayout(buttons);

    setMinimumWidth(480);
    connect(m_from, &QDateEdit::dateChanged, this, &RecordDialog::checkRange);
    connect(m_to, &QDateEdit::dateChanged, this, &RecordDialog::checkRange);
    connect(m_previewButton, &QPushButton::clicked, this, &RecordDialog::preview);
    connect(m_printButton, &QPushButton::clicked, this, &RecordDialog::print);
    connect(m_pdfButton, &QPushButton::clicked, this, &RecordDialog::savePdf);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    checkRange();
}

QDate RecordDialog::from() const
{
    return m_from->date();
}

QDate RecordDialog::to() const
{
    return m_to->date();
}

void RecordDialog::setRange(QDate from, QDate to)
{
    m_from->setDate(from);
    m_to->setDate(to);
}

QString RecordDialog::rangeProblem() const
{
    if (from() > to())
        return QStringLiteral("始めの日が終わりの日より後です。");
    if (!DiaryReport::isValidRange(from(), to()))
        return QStringLiteral("期間は %1 日までにしてください（いまは %2 日）。")
            .arg(DiaryReport::MaximumDays)
            .arg(from().daysTo(to()) + 1);
    return {};
}

void RecordDialog::checkRange()
{
    const QString problem = rangeProblem();
    m_problem->setText(problem.isEmpty() ? QStringLiteral("%1 日間").arg(from().daysTo(to()) + 1) : problem);
    QPalette palette = m_problem->palette();
    palette.setColor(QPalette::WindowText, problem.isEmpty() ? QColor(Qt::black) : QColor(150, 20, 0));
    m_problem->setPalette(palette);
    for (QPushButton *each : {m_previewButton, m_printButton, m_pdfButton})
        each->setEnabled(problem.isEmpty());
}

void RecordDialog::preview()
{
    if (!rangeProblem().isEmpty())
        return;
    const RecordLayout record = m_makeRecord(from(), to());
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("プレビュー"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&record](QPrinter *target) { record.paint(*target); });
    dialog.exec();
}

void RecordDialog::print()
{
    if (!rangeProblem().isEmpty())
        return;
    const RecordLayout record = m_makeRecord(from(), to());
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!record.paint(printer))
        QMessageBox::critical(this, QStringLiteral("印刷"), QStringLiteral("印刷を始められませんでした。"));
}

QString RecordDialog::proposedPdfPath() const
{
    return QDir::home().filePath(RecordLayout::fileName(from(), to()));
}

void RecordDialog::savePdf()
{
    if (!rangeProblem().isEmpty())
        return;
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("PDFに保存"), proposedPdfPath(),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty())
        savePdfTo(path);
}

bool RecordDialog::savePdfTo(const QString &path)
{
    QString message;
    if (m_makeRecord(from(), to()).savePdf(path, &message))
        return true;
    QMessageBox::critical(this, QStringLiteral("PDFに保存"),
                          QStringLiteral("PDF を保存できませんでした。\n%1\n%2\n"
                                         "ファイルは作っていません（前からあった同じ名前のファイルはそのままです）。")
                              .arg(QDir::toNativeSeparators(path), message));
    return false;
}
