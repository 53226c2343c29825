#include "screens/portion/PortionDialog.h"

#include "core/Tally.h"
#include "screens/look/ScreenColours.h"
#include "screens/look/ScreenFonts.h"
#include "screens/portion/PortionControls.h"
#include "toolkit/Handler.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

PortionDialog::PortionDialog(QWidget *photograph, const QString &dishName, bool brothApplies, WindowRegistry &windows,
                             Tally &tally)
    : QDialog(photograph->window())
    , m_dishName(dishName)
    , m_windows(windows)
    , m_tally(tally)
    , m_portion(new PortionControls(this))
{
    setObjectName(QString::fromLatin1(ObjectName));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"量を入力"_s);
    setFont(ScreenFonts::gothic(ScreenFonts::Size::Small));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ScreenColours::PaleYellow);
    setPalette(colours);
    setAutoFillBackground(true);

    auto *heading = new QLabel(u"「%1」を記録する量（0.1 から 5 までの倍率）"_s.arg(dishName), this);
    heading->setTextFormat(Qt::PlainText);
    m_portion->setBrothApplies(brothApplies);
    // Room for the longest reason beside the field: the dialog has no other.
    int reason = 0;
    for (const Portion::Problem problem : {Portion::Problem::Empty, Portion::Problem::NotANumber,
                                           Portion::Problem::OutOfRange, Portion::Problem::TooManyDecimals})
        reason = std::max(reason, fontMetrics().horizontalAdvance(Portion::problemText(problem)));
    m_portion->setMinimumWidth(std::max(heading->sizeHint().width(), m_portion->sizeHint().width() + reason));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(u"記録"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"キャンセル"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_portion);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &PortionDialog::count);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_portion, &PortionControls::countRequested, this, &PortionDialog::count);
    // The field starts empty, ready for the factor.
    m_portion->amountField()->setEditText(QString());
    m_portion->amountField()->lineEdit()->setFocus(Qt::OtherFocusReason);
}

void PortionDialog::count()
{
    const std::optional<Portion> portion = m_portion->portion();
    if (!portion) {
        m_portion->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
    Handler::run(m_windows, [this, portion] { m_tally.SelectDish(m_dishName, *portion); });
}
