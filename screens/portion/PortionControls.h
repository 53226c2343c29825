#pragma once

#include "core/portion/Portion.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;

// The 「量」 and 「汁」 controls of the search window: a portion by name or a
// factor typed into the same field, and for rows whose recipe has broth how
// much of it was left. A factor that cannot be counted is refused here,
// with the reason beside the field. After each count the window resets
// them, so that a portion is never carried over to the next row.
class PortionControls final : public QWidget
{
    Q_OBJECT
public:
    explicit PortionControls(QWidget *parent);

    // The chosen portion, or nothing while the field holds a factor that
    // cannot be counted; the reason is then beside the field.
    std::optional<Portion> portion();
    // ×1 and 「汁を全部飲む」, the reason cleared.
    void reset();
    // The broth control shows for rows whose recipe has broth only.
    void setBrothApplies(bool applies);

    QComboBox *amountField() const { return m_amount; }
    QComboBox *brothField() const { return m_broth; }

signals:
    // A portion was chosen or typed; also when it became one that cannot be counted.
    void portionChanged();
    // Enter in the 「量」 field.
    void countRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Portion::Reading reading() const;
    void showReading();

    QComboBox *m_amount;
    QLabel *m_message;
    QLabel *m_brothLabel;
    QComboBox *m_broth;
};
