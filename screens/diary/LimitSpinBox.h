#pragma once

#include <QDoubleSpinBox>

// A limit's box, whose lowest value reads "なし" (no limit). Typing a number
// over なし sets that limit, wherever the cursor stood: the letters of なし
// are dropped from what is typed, since no number holds them. A plain
// QDoubleSpinBox refuses every key there until the text is selected.
class LimitSpinBox final : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit LimitSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &position) const override;
};
