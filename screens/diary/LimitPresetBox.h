#pragma once

#include "screens/diary/LimitPresets.h"

#include <QGroupBox>

class QComboBox;
class QPushButton;
class QLabel;

// "目安": a choice among the limit presets, with the source of the one
// chosen shown under it, and 「この目安にする」 to use it. Passing over
// presets in the list changes nothing: only the button does, so that a
// preset of salt passed over on the way to one of sugar does not leave its
// limit behind. It only chooses: the window sets the limit and keeps the
// choice.
class LimitPresetBox final : public QGroupBox
{
    Q_OBJECT
public:
    explicit LimitPresetBox(QWidget *parent = nullptr);

    // Shows a choice in use (null: none) without announcing it.
    void showPreset(const LimitPreset *preset);
    // The preset in use, not merely shown in the list.
    const LimitPreset *preset() const { return m_inUse; }

signals:
    // Null when the user went back to setting limits by hand.
    void presetChosen(const LimitPreset *preset);

private:
    void showSource();
    const LimitPreset *shown() const;

    QComboBox *m_choice = nullptr;
    QLabel *m_source = nullptr;
    const LimitPreset *m_inUse = nullptr;
};
