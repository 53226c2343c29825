#include "FoodTable.h"

#include "Failure.h"

void FoodColumn::checkSlot(int slot)
{
    if (slot < FirstSlot || slot > LastSlot) {
        throw Failure(FailureCode::SubscriptOutOfRange,
                      QStringLiteral("食品表の %1 番は範囲外です（使えるのは %2 番から %3 番）。")
                          .arg(slot)
                          .arg(FirstSlot)
                          .arg(LastSlot));
    }
}

FieldValue &FoodColumn::at(int slot)
{
    checkSlot(slot);
    return m_slots[size_t(slot)];
}

const FieldValue &FoodColumn::at(int slot) const
{
    checkSlot(slot);
    return m_slots[size_t(slot)];
}
