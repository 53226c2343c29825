#pragma once

#include "core/FieldValue.h"

#include <array>

// One column of the food table: 901 slots, 0 to 900. Every access checks
// the index and fails with the subscript failure outside that range.
class FoodColumn final
{
public:
    static constexpr int FirstSlot = 0;
    static constexpr int LastSlot = 900;

    FieldValue &at(int slot)
    {
        checkSlot(slot);
        return m_slots[size_t(slot)];
    }
    const FieldValue &at(int slot) const
    {
        checkSlot(slot);
        return m_slots[size_t(slot)];
    }

private:
    static void checkSlot(int slot)
    {
        if (slot < FirstSlot || slot > LastSlot)
            failOutside(slot);
    }
    [[noreturn]] static void failOutside(int slot);

    std::array<FieldValue, LastSlot + 1> m_slots;
};

// One row of the food table as the reader holds it: class, name and the
// three amounts of one slot, each as it was read (a number, a text or
// empty). A view: it refers to the table and is valid while the table is.
class FoodRow final
{
public:
    FoodRow() = default;
    // A row over values held elsewhere, such as a counted portion's.
    explicit FoodRow(const std::array<FieldValue, 5> &values)
    {
        for (size_t index = 0; index < values.size(); ++index)
            m_values[index] = &values[index];
    }

    const FieldValue &foodClass() const { return *m_values[0]; }
    const FieldValue &name() const { return *m_values[1]; }
    const FieldValue &sugar() const { return *m_values[2]; }
    const FieldValue &salt() const { return *m_values[3]; }
    const FieldValue &kcal() const { return *m_values[4]; }
    // The values by their place in a file record, 0 to 4.
    const FieldValue &value(int index) const { return *m_values.at(size_t(index)); }

private:
    friend class FoodTable;
    std::array<const FieldValue *, 5> m_values{};
};

// The five parallel columns of the food table, in the order of the items
// of a file record. A row is the five slots of one number. It holds values
// only; loading and scanning belong to Tally.
class FoodTable final
{
public:
    static constexpr int FirstSlot = FoodColumn::FirstSlot;
    static constexpr int LastSlot = FoodColumn::LastSlot;
    static constexpr int ColumnCount = 5;

    FoodColumn &FoodClass() { return m_columns[0]; }
    FoodColumn &FoodName() { return m_columns[1]; }
    FoodColumn &FoodSugar() { return m_columns[2]; }
    FoodColumn &FoodSalt() { return m_columns[3]; }
    FoodColumn &FoodKcal() { return m_columns[4]; }
    const FoodColumn &FoodClass() const { return m_columns[0]; }
    const FoodColumn &FoodName() const { return m_columns[1]; }
    const FoodColumn &FoodSugar() const { return m_columns[2]; }
    const FoodColumn &FoodSalt() const { return m_columns[3]; }
    const FoodColumn &FoodKcal() const { return m_columns[4]; }

    // Columns by their place in a file record, 0 to 4.
    FoodColumn &column(int index) { return m_columns.at(size_t(index)); }
    const FoodColumn &column(int index) const { return m_columns.at(size_t(index)); }

    // The row of a slot; the slot is checked as any access checks it.
    FoodRow row(int slot) const
    {
        FoodRow row;
        for (size_t index = 0; index < m_columns.size(); ++index)
            row.m_values[index] = &m_columns[index].at(slot);
        return row;
    }

private:
    std::array<FoodColumn, ColumnCount> m_columns;
};
