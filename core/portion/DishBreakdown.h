#pragma once

#include "core/FoodTable.h"
#include "core/portion/Portion.h"
#include "core/portion/PortionedRow.h"

#include <QList>
#include <QString>

class RecipeBook;
struct RecipeEntry;

// Where a row's figures come from: for a row of the shipped table, the
// recipe's serving and each food with its grams and its sugar, salt and
// energy, scaled by the portion (the broth foods by the share still taken
// in), then the row as a count writes it. Texts only, ready to show; it
// reads nothing and counts nothing.
class DishBreakdown final
{
public:
    enum class Kind {
        Recipe,       // foods and figures
        OwnRow,       // a row the user added or changed: no recipe
        Unavailable,  // the recipes could not be read
    };

    struct FoodLine {
        QString number;
        QString name;
        QString grams;
        QString sugar;  // g, two decimals
        QString salt;   // g, two decimals
        QString kcal;   // one decimal
        bool broth = false;
    };

    DishBreakdown(const FoodRow &row, const Portion &portion, const RecipeBook &book);

    Kind kind() const { return m_kind; }
    // Why the recipes are unavailable, for Kind::Unavailable.
    const QString &problem() const { return m_problem; }
    const QString &serving() const { return m_serving; }
    const QList<FoodLine> &foods() const { return m_foods; }
    // The row as a count with the portion writes it: name and the three values.
    FoodRow counted() const { return m_counted.row(); }
    const Portion &portion() const { return m_counted.portion(); }
    // The foods' unrounded figures summed and rounded as the table rounds,
    // in tenths of a gram, tenths of a gram and kcal: at ×1 with the broth
    // drunk, the row's own values.
    qint64 sumSugarTenths() const { return m_sumSugarTenths; }
    qint64 sumSaltTenths() const { return m_sumSaltTenths; }
    qint64 sumKcal() const { return m_sumKcal; }

    // The line that names the tables the figures are computed from.
    static QString sourceText();

private:
    Kind m_kind = Kind::OwnRow;
    QString m_problem;
    QString m_serving;
    QList<FoodLine> m_foods;
    PortionedRow m_counted;
    qint64 m_sumSugarTenths = 0;
    qint64 m_sumSaltTenths = 0;
    qint64 m_sumKcal = 0;
};
