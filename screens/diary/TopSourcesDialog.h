#pragma once

#include "core/DiaryReport.h"
#include "screens/diary/Nutrient.h"

#include <QDate>
#include <QDialog>

class MealLogDiary;
class QLabel;
class QTableWidget;

// "主な摂取源": for the chart's days and amount, the foods that gave most of
// it, largest first: each with its total over the days, how many times it
// was eaten and its share of the whole. Choosing one lists the dates it was
// eaten on. The window shows it again whenever its chart changes.
class TopSourcesDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit TopSourcesDialog(QWidget *parent = nullptr);

    enum Column { RankColumn, NameColumn, TotalColumn, CountColumn, ShareColumn, ColumnCount };

    void showSources(const MealLogDiary &diary, QDate from, QDate to, Nutrient nutrient);
    const QList<FoodSource> &sources() const { return m_sources; }

private:
    void showDates();

    QLabel *m_heading = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_dates = nullptr;
    QList<FoodSource> m_sources;
};
