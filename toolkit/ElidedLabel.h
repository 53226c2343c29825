#pragma once

#include <QLabel>

// A one-line label that ends a text too long for it with "…" rather than
// cutting it off mid-character; text() stays the whole text. For labels
// that must not widen their window (QSizePolicy::Ignored across).
class ElidedLabel final : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
