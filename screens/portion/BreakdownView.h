#pragma once

#include <QWidget>

class FoodRow;
class Portion;
class QLabel;
class BreakdownModel;
class QTableView;
class RecipeBook;

// What is in a dish: the serving and a table of the recipe's foods (number,
// name as the 2020 tables give it, grams, sugar, salt, energy) with the
// row as counted below them, for the portion chosen; or a line saying why
// there is no breakdown. It shows what it is given and reads nothing.
class BreakdownView final : public QWidget
{
    Q_OBJECT
public:
    explicit BreakdownView(QWidget *parent);

    // Before any row is chosen.
    void showNoRow();
    void showRow(const FoodRow &row, const Portion &portion, const RecipeBook &book);

private:
    void setHeading(const QString &text);
    void showMessage(const QString &text);

    QLabel *m_heading;
    BreakdownModel *m_model;
    QTableView *m_table;
    QLabel *m_source;
    QLabel *m_message;
};
