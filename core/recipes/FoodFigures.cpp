/*
 * Reads a food's four printed figures as hundredths, an empty or "null" figure counting as 0, and
 * finds the first one that does not read.
 */
#include "core/recipes/FoodFigures.h"

#include "core/recipes/DecimalText.h"

std::optional<qint64> FoodFigures::hundredths(QStringView figure)
{
    if (figure.isEmpty() || figure == u"null")
        return 0;
    return DecimalText::parse(figure, Scale);
}

QString FoodFigures::unreadableFigure() const
{
    for (const QString *figure : {&kcal, &carbohydrate, &fibre, &salt}) {
        if (!hundredths(*figure))
            return *figure;
    }
    return {};
}
