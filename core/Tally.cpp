#include "core/Tally.h"

#include "core/Failure.h"
#include "core/FileFailure.h"
#include "core/ItemReader.h"
#include "core/ListLine.h"
#include "core/MealLogFile.h"
#include "core/MealLogLine.h"
#include "core/ProgramEnvironment.h"
#include "core/ProgramFiles.h"
#include "core/TextCodec.h"
#include "core/TotalsWindowPort.h"
#include "core/portion/Portion.h"
#include "core/portion/PortionedRow.h"
#include "core/recipes/RecipeBook.h"
#include "system/FileReading.h"

#include <algorithm>

Tally::Tally(const ProgramEnvironment &environment, TotalsWindowPort &totalsWindow)
    : m_environment(environment)
    , m_totalsWindow(totalsWindow)
{
}

void Tally::LoadFoodTable()
{
    readFoodTable();
    m_totalsWindow.showTotalsWindow();
}

LoadListeners::Handle Tally::onFoodTableRead(LoadListeners::Listener listener)
{
    return m_readListeners.add(std::move(listener));
}

void Tally::readFoodTable()
{
    m_foodCursor = 1;
    const QString path = ProgramFiles(m_environment.programFolder()).foodTable();
    const FileIo::ReadOutcome file = FileIo::readWholeFile(path);
    if (file.error != FileError::None)
        raiseFileFailure(file.error, path);

    ItemReader reader(TextCodec::decodeFoodTable(file.bytes), fileLabel(path));
    // The end is tested before each record only, so a record cut short
    // (a blank line at the end included) runs into the end of the file.
    while (!reader.atEnd()) {
        const int slot = *m_foodCursor;
        if (slot < FoodTable::FirstSlot || slot > FoodTable::LastSlot) {
            throw Failure(FailureCode::SubscriptOutOfRange,
                          QStringLiteral("%1（%2 行目: 食品表は %3 件までです）")
                              .arg(fileLabel(path))
                              .arg(reader.line())
                              .arg(FoodTable::LastSlot));
        }
        for (int column = 0; column < FoodTable::ColumnCount; ++column)
            reader.readItem(m_foodTable.column(column).at(slot));
        m_foodCursor = slot + 1;
    }
    m_foodCount = m_foodCursor;
    m_readListeners.notify();
}

namespace {

// The name's first dishName.size() characters equal dishName, code for
// code. The first character is compared here, so that most rows of a scan
// are passed over without a call into the string library.
bool startsWithDish(const QString &name, const QString &dishName)
{
    if (name.size() < dishName.size())
        return false;
    if (dishName.isEmpty())
        return true;
    return name.front() == dishName.front() && name.startsWith(dishName);
}

// A name that is a number matches by its text form.
bool nameStartsWithDish(const FieldValue &name, const QString &dishName, const QLocale &locale)
{
    return name.isText() ? startsWithDish(name.text(), dishName) : startsWithDish(name.toString(locale), dishName);
}

}  // namespace

void Tally::SelectDish(const QString &dishName)
{
    SelectDish(dishName, Portion());
}

void Tally::SelectDish(const QString &dishName, const Portion &portion)
{
    m_dishNameLength = int(dishName.size());
    const int foodCount = m_foodCount.value_or(0);
    // After a table of exactly 900 records FoodCount is 901, one past the
    // last slot: the scan stops at slot 900 instead of failing there.
    const int lastSlot = std::min(foodCount, FoodTable::LastSlot);
    const QLocale locale;
    for (int slot = FoodTable::FirstSlot; slot <= lastSlot; ++slot) {
        m_foodCursor = slot;
        if (nameStartsWithDish(m_foodTable.FoodName().at(slot), dishName, locale))
            countRow(slot, portion);
    }
    m_foodCursor = foodCount + 1;
}

QList<int> Tally::slotsOfDish(const QString &dishName) const
{
    QList<int> found;
    const int lastSlot = std::min(m_foodCount.value_or(0), FoodTable::LastSlot);
    const QLocale locale;
    for (int slot = FoodTable::FirstSlot; slot <= lastSlot; ++slot) {
        if (nameStartsWithDish(m_foodTable.FoodName().at(slot), dishName, locale))
            found.append(slot);
    }
    return found;
}

void Tally::countRow(int slot)
{
    count(m_foodTable.row(slot));
}

void Tally::countRow(int slot, const Portion &portion)
{
    if (portion.isWholeRow()) {
        countRow(slot);
        return;
    }
    // The recipe matters only for the broth; a plain portion needs no recipes.
    const RecipeEntry *recipe = portion.brothLeft() == Broth::Left::None ? nullptr : recipeOf(slot);
    const PortionedRow portioned(m_foodTable.row(slot), portion, recipe);
    count(portioned.row());
}

const RecipeBook &Tally::recipeBook() const
{
    return m_recipeBook ? *m_recipeBook : RecipeBook::shipped();
}

const RecipeEntry *Tally::recipeOf(int slot) const
{
    return recipeBook().find(m_foodTable.row(slot));
}

void Tally::count(const FoodRow &row)
{
    m_totalSugar = m_totalSugar + row.sugar();
    m_totalSalt = (FieldValue(m_totalSalt) + row.salt()).number();
    m_totalKcal = m_totalKcal + row.kcal();
    m_totalsWindow.addItem(TotalsWindowPort::List::PickedRows, listLine(row));
    appendMealLog(row);
}

void Tally::ShowTotals()
{
    m_totalsWindow.addItem(TotalsWindowPort::List::SugarTotals, m_totalSugar.toString());
    m_totalsWindow.addItem(TotalsWindowPort::List::SaltTotals, FieldValue(m_totalSalt).toString());
    m_totalsWindow.addItem(TotalsWindowPort::List::KcalTotals, m_totalKcal.toString());
}

void Tally::AppendMealLog(int slot)
{
    appendMealLog(m_foodTable.row(slot));
}

void Tally::appendMealLog(const FoodRow &row)
{
    const QString path = ProgramFiles(m_environment.programFolder()).mealLog();
    const QString line = MealLogLine::compose(MealLogLine::dateText(m_environment.currentDate()), row);
    MealLogFile::appendLine(path, line);
}
