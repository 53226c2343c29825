#pragma once

#include "core/FieldValue.h"
#include "core/FoodTable.h"
#include "core/LoadListeners.h"

#include <QString>

#include <optional>

class ProgramEnvironment;
class TotalsWindowPort;

// All state of a run and the procedures on it:
// - LoadFoodTable reads syokutou.csv (ItemReader over TextCodec) into
//   FoodTable from slot 1, five items a record, and shows Form4;
//   readFoodTable does the same without showing Form4; after either, the
//   listeners added with onFoodTableRead hear of it;
// - SelectDish scans the slots 0 to FoodCount, stepping FoodCursor, and
//   counts each row whose name starts with the dish name (countRow): the
//   row goes into the totals (FieldValue's addition), its ListLine to List1
//   and, through AppendMealLog, its MealLogLine to the meal log;
// - ShowTotals adds the three totals to List2 to List4.
// Failures are raised as Failure and never caught here. Windows are
// reached only through TotalsWindowPort; folder and date through
// ProgramEnvironment.
class Tally final
{
public:
    Tally(const ProgramEnvironment &environment, TotalsWindowPort &totalsWindow);

    void LoadFoodTable();
    // LoadFoodTable without bringing up Form4, for windows other than the
    // category pages that need the table.
    void readFoodTable();
    // The listener is called after each completed read of the food table,
    // by either of the two above, for as long as the handle lives.
    [[nodiscard]] LoadListeners::Handle onFoodTableRead(LoadListeners::Listener listener);
    void SelectDish(const QString &dishName);
    void ShowTotals();
    // The row is passed, not left on FoodCursor: the scan moves the cursor on.
    void AppendMealLog(int slot);

    // Counts the row at slot exactly as a pick that matches it does.
    void countRow(int slot);

    const FoodTable &foodTable() const { return m_foodTable; }
    std::optional<int> FoodCount() const { return m_foodCount; }
    // Test and fuzzing support: the rest of a run's state, which the
    // program only writes (ShowTotals reads the totals from inside).
    std::optional<int> FoodCursor() const { return m_foodCursor; }
    std::optional<int> DishNameLength() const { return m_dishNameLength; }
    const FieldValue &TotalSugar() const { return m_totalSugar; }
    double TotalSalt() const { return m_totalSalt; }
    const FieldValue &TotalKcal() const { return m_totalKcal; }

private:
    const ProgramEnvironment &m_environment;
    TotalsWindowPort &m_totalsWindow;
    LoadListeners m_readListeners;

    FoodTable m_foodTable;
    std::optional<int> m_foodCount;
    std::optional<int> m_foodCursor;
    std::optional<int> m_dishNameLength;  // written by each pick, read only by tests
    FieldValue m_totalSugar;
    // Salt alone is declared a double: it starts at 0, not empty, so even the first salt text that is not a number is
    // failure 13.
    double m_totalSalt = 0;
    FieldValue m_totalKcal;
};
