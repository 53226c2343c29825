#include "core/FoodTable.h"

#include "core/Failure.h"

void FoodColumn::failOutside(int slot)
{
    throw Failure(FailureCode::SubscriptOutOfRange,
                  QStringLiteral("食品表の %1 番は範囲外です（使えるのは %2 番から %3 番）。")
                      .arg(slot)
                      .arg(FirstSlot)
                      .arg(LastSlot));
}
