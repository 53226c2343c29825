#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

class FoodTable;
class RecipeBook;

// Finds rows of the food table by words of their class, name or reading.
// A row that a shipped recipe gives (RecipeBook) has the recipe's reading,
// so that kanji names are found by the kana people type; a row of the
// user's own has none. The class, name and reading of every row are folded
// (SearchKey) once, when a load is taken in; a query is folded once and
// each of its words looked for in them.
class FoodSearch final
{
public:
    // Takes in the rows of the latest load, slots 1 to foodCount - 1 (the
    // records of the file); before any load there are none. The readings
    // come from the recipes the program carries (read now if not yet read).
    void takeIn(const FoodTable &table, std::optional<int> foodCount, const QLocale &locale = QLocale());
    void takeIn(const FoodTable &table, std::optional<int> foodCount, const RecipeBook &recipes,
                const QLocale &locale = QLocale());

    // The slots of the rows in whose class, name or reading every word of
    // the query appears (each word in any of them), in table order; every
    // row when the query holds no word.
    QList<int> find(QStringView query) const;

    qsizetype rowCount() const { return qsizetype(m_rows.size()); }

private:
    struct Row {
        int slot;
        // Folded class, name and reading, a line break between: no word
        // holds a line break, so none is found across two of them.
        QString key;
    };
    std::vector<Row> m_rows;
};
