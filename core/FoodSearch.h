#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

class FoodTable;

// Finds rows of the food table by words of their class or name. The class
// and name of every row are folded (SearchKey) once, when a load is taken
// in; a query is folded once and each of its words looked for in them.
class FoodSearch final
{
public:
    // Takes in the rows of the latest load, slots 1 to foodCount - 1 (the
    // records of the file); before any load there are none.
    void takeIn(const FoodTable &table, std::optional<int> foodCount, const QLocale &locale = QLocale());

    // The slots of the rows in whose class or name every word of the query
    // appears (each word in either), in table order; every row when the
    // query holds no word.
    QList<int> find(QStringView query) const;

    qsizetype rowCount() const { return qsizetype(m_rows.size()); }

private:
    struct Row {
        int slot;
        QString key;  // folded class, a line break, folded name: no word holds a line break
    };
    std::vector<Row> m_rows;
};
