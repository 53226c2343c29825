#pragma once

#include "core/FieldValue.h"
#include "core/FoodTable.h"
#include "core/portion/Portion.h"

#include <array>

struct RecipeEntry;

// The row a portion counts: the food table's row with the portion's suffix
// on its name and its three values scaled, each rounded half away from zero
// to the table's 0.1 g, 0.1 g and 1 kcal. The arithmetic is exact decimal:
// a value is taken as the decimal the table shows (its text form), times
// the factor, less the broth left; 0.3 × 0.5 is 0.15 and rounds to 0.2.
//
// The broth left is the broth foods' unrounded share that the recipe gives
// (RecipeEntry, Broth); without a recipe, or with a recipe without broth,
// the broth choice is dropped and the name says nothing of it. An empty
// value stays empty; a text that reads as a number scales as that number;
// any other text is the type mismatch failure, as adding it to a total is.
class PortionedRow final
{
public:
    PortionedRow(const FoodRow &row, const Portion &portion, const RecipeEntry *recipe);

    // The portion as counted: the broth choice dropped where it does not apply.
    const Portion &portion() const { return m_portion; }
    // A view of the counted values; valid while this object is.
    FoodRow row() const { return FoodRow(m_values); }

    // value × hundredths / 100 less leftUnits (10^-leftScale units),
    // rounded to 10^-decimals: exact, halves away from zero.
    static FieldValue scaled(const FieldValue &value, qint64 hundredths, qint64 leftUnits, int leftScale, int decimals);

private:
    Portion m_portion;
    std::array<FieldValue, 5> m_values;
};
