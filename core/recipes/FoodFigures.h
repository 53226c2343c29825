#pragma once

#include <QMap>
#include <QString>
#include <QStringView>

#include <optional>

// One food of the standard tables with the four figures the food table needs,
// per 100 g of edible part, kept as printed there ("null" for a trace or an
// unmeasured figure).
struct FoodFigures {
    QString number;  // five digits, leading zero kept
    QString name;
    QString kcal;          // energy
    QString carbohydrate;  // carbohydrate, total
    QString fibre;         // dietary fibre, total
    QString salt;          // salt equivalent

    // Scale of the parsed figures: hundredths.
    static constexpr int Scale = 2;

    // A figure in hundredths; "null" and an empty field count as 0. Nothing
    // when the text is not a plain decimal.
    static std::optional<qint64> hundredths(QStringView figure);

    // The first of the four figures that does not read, or an empty text.
    QString unreadableFigure() const;
};

// Foods by number.
using FoodList = QMap<QString, FoodFigures>;
