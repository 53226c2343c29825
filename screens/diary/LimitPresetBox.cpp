/*
 * Lists the presets in a combo box, after a first item, 自分で決める, whose data is empty, and shows the
 * chosen one's source under it. Moving through the list only changes that label; the button copies
 * what is shown into m_inUse and emits presetChosen, while showPreset sets both without emitting
 * it.
 */
#include "screens/diary/LimitPresetBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

LimitPresetBox::LimitPresetBox(QWidget *parent)
    : QGroupBox(QStringLiteral("目安"), parent)
{
    setObjectName(QStringLiteral("limitPresetBox"));
    m_choice = new QComboBox(this);
    m_choice->setObjectName(QStringLiteral("limitPresetChoice"));
    // The presets' names are long: the box may show the chosen one cut short
    // (its list shows them whole) rather than widen the diary past a
    // 1,280-pixel screen once today's row and every limit are in its table.
    m_choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_choice->setMinimumContentsLength(10);
    // Its empty data matches no preset, so shown() gives null for this item.
    m_choice->addItem(QStringLiteral("自分で決める"), QString());
    for (const LimitPreset &preset : LimitPresets)
        m_choice->addItem(QString::fromUtf16(preset.label), QString::fromLatin1(preset.key));

    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("limitPresetSource"));
    m_source->setWordWrap(true);
    m_source->setTextFormat(Qt::PlainText);

    auto *use = new QPushButton(QStringLiteral("この目安にする"), this);
    use->setObjectName(QStringLiteral("usePresetButton"));
    use->setAutoDefault(false);

    auto *row = new QHBoxLayout;
    row->addWidget(m_choice, 1);
    row->addWidget(use);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_source, 1, Qt::AlignTop);

    connect(m_choice, &QComboBox::currentIndexChanged, this, &LimitPresetBox::showSource);
    connect(use, &QPushButton::clicked, this, [this] {
        // Null is emitted when 自分で決める is the one shown.
        m_inUse = shown();
        emit presetChosen(m_inUse);
    });
    // Fills the label for the first item, as its index was set before the connection was made.
    showSource();
}

void LimitPresetBox::showPreset(const LimitPreset *preset)
{
    m_inUse = preset;
    // A key not in the list makes findData give -1, which max turns into 0, the hand-set item;
    // m_inUse still keeps the preset.
    m_choice->setCurrentIndex(preset ? std::max(0, m_choice->findData(QString::fromLatin1(preset->key))) : 0);
    // setCurrentIndex only signals when the index changes, so the label is set here either way.
    showSource();
}

const LimitPreset *LimitPresetBox::shown() const
{
    return LimitPresetText::find(m_choice->currentData().toString());
}

void LimitPresetBox::showSource()
{
    const LimitPreset *chosen = shown();
    m_source->setText(chosen ? QStringLiteral("出典: ") + QString::fromUtf16(chosen->source)
                             : QStringLiteral("上限を直接入力します。"));
}
