#pragma once

#include "core/FieldValue.h"
#include "core/FoodTable.h"
#include "core/LoadListeners.h"

#include <QString>

#include <optional>

class Portion;
class ProgramEnvironment;
class RecipeBook;
class TotalsWindowPort;
struct RecipeEntry;

// All state of a run and the procedures on it:
// - LoadFoodTable reads syokutou.csv (ItemReader over TextCodec) into
//   FoodTable from slot 1, five items a record, and shows Form4;
//   readFoodTable does the same without showing Form4; after either, the
//   listeners added with onFoodTableRead hear of it;
// - SelectDish scans the slots 0 to FoodCount, stepping FoodCursor, and
//   counts each row whose name starts with the dish name (countRow): the
//   row goes into the totals (FieldValue's addition), its ListLine to List1
//   and, through AppendMealLog, its MealLogLine to the meal log;
// - a pick or a count with a Portion other than the row itself counts the
//   PortionedRow instead, through the same steps, so its lines and totals
//   are exactly those of a pick of a row with that name and those values;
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
    // The same pick, each matching row counted with the portion.
    void SelectDish(const QString &dishName, const Portion &portion);
    // The slots SelectDish counts for the dish name, in the order it counts them.
    QList<int> slotsOfDish(const QString &dishName) const;
    void ShowTotals();
    // The row is passed, not left on FoodCursor: the scan moves the cursor on.
    void AppendMealLog(int slot);

    // Counts the row at slot exactly as a pick that matches it does.
    void countRow(int slot);
    // Counts the portion of the row at slot (PortionedRow).
    void countRow(int slot, const Portion &portion);

    // The recipe of the row at slot, or nothing (a user's own row, or the
    // recipes unavailable). The shipped recipes unless a test set others;
    // they are read on the first call, never before.
    const RecipeEntry *recipeOf(int slot) const;
    const RecipeBook &recipeBook() const;
    void setRecipeBook(const RecipeBook *book) { m_recipeBook = book; }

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
    void count(const FoodRow &row);
    void appendMealLog(const FoodRow &row);

    const ProgramEnvironment &m_environment;
    TotalsWindowPort &m_totalsWindow;
    LoadListeners m_readListeners;
    const RecipeBook *m_recipeBook = nullptr;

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
