#include "screens/portion/PortionControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array BrothChoices{Broth::Left::None, Broth::Left::Half, Broth::Left::All};

int wholeIndex()
{
    const auto presets = Portion::presets();
    for (size_t index = 0; index < presets.size(); ++index) {
        if (presets[index].hundredths == Portion::wholePreset().hundredths)
            return int(index);
    }
    return 0;
}

}  // namespace

PortionControls::PortionControls(QWidget *parent)
    : QWidget(parent)
    , m_amount(new QComboBox(this))
    , m_message(new QLabel(this))
    , m_brothLabel(new QLabel(u"汁(&J)"_s, this))
    , m_broth(new QComboBox(this))
{
    auto *amountLabel = new QLabel(u"量(&Q)"_s, this);
    m_amount->setObjectName(u"portionField"_s);
    m_amount->setEditable(true);
    m_amount->setInsertPolicy(QComboBox::NoInsert);
    m_amount->setToolTip(u"量を選ぶか、0.1 から 5 までの倍率を入れます（例: 0.3）"_s);
    for (const Portion::Preset &preset : Portion::presets())
        m_amount->addItem(QString::fromUtf8(preset.label), QVariant::fromValue(preset.hundredths));
    m_amount->setCurrentIndex(wholeIndex());
    m_amount->lineEdit()->installEventFilter(this);
    amountLabel->setBuddy(m_amount);

    m_message->setObjectName(u"portionMessage"_s);
    m_message->setTextFormat(Qt::PlainText);
    // The reason takes the room the row has; it never widens the window.
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette warning = m_message->palette();
    warning.setColor(QPalette::WindowText, QColor(176, 0, 0));
    m_message->setPalette(warning);

    m_broth->setObjectName(u"brothField"_s);
    for (const Broth::Left left : BrothChoices)
        m_broth->addItem(Portion::brothText(left), QVariant::fromValue(int(left)));
    m_brothLabel->setBuddy(m_broth);
    // Shown or not, the controls keep their places.
    for (QWidget *broth : {static_cast<QWidget *>(m_brothLabel), static_cast<QWidget *>(m_broth)}) {
        QSizePolicy policy = broth->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        broth->setSizePolicy(policy);
    }
    setBrothApplies(false);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(amountLabel);
    layout->addWidget(m_amount);
    layout->addWidget(m_message, 1);
    layout->addWidget(m_brothLabel);
    layout->addWidget(m_broth);
    setTabOrder(m_amount, m_broth);
    setFocusProxy(m_amount);

    connect(m_amount, &QComboBox::editTextChanged, this, [this] {
        showReading();
        emit portionChanged();
    });
    connect(m_broth, &QComboBox::currentIndexChanged, this, &PortionControls::portionChanged);
}

Portion::Reading PortionControls::reading() const
{
    const QString text = m_amount->currentText();
    const int preset = m_amount->findText(text, Qt::MatchExactly);
    if (preset >= 0)
        return {m_amount->itemData(preset).value<qint64>(), Portion::Problem::Empty};
    return Portion::readFactor(text);
}

void PortionControls::showReading()
{
    const Portion::Reading read = reading();
    m_message->setText(read.hundredths ? QString() : Portion::problemText(read.problem));
    m_message->setToolTip(m_message->text());
}

std::optional<Portion> PortionControls::portion()
{
    const Portion::Reading read = reading();
    showReading();
    if (!read.hundredths)
        return std::nullopt;
    // A choice left on a hidden control is not the row's to take.
    const Broth::Left left = m_broth->isHidden() ? Broth::Left::None : Broth::Left(m_broth->currentData().toInt());
    return Portion(*read.hundredths, left);
}

void PortionControls::reset()
{
    const QSignalBlocker amountBlocker(m_amount);
    const QSignalBlocker brothBlocker(m_broth);
    m_amount->setCurrentIndex(wholeIndex());
    m_amount->setEditText(m_amount->itemText(wholeIndex()));
    m_broth->setCurrentIndex(0);
    m_message->clear();
    emit portionChanged();
}

void PortionControls::setBrothApplies(bool applies)
{
    m_brothLabel->setVisible(applies);
    m_broth->setVisible(applies);
}

bool PortionControls::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_amount->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit countRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
