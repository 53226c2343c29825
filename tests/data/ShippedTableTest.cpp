#include "core/Tally.h"
#include "core/TotalsWindowPort.h"
#include "core/portion/DishBreakdown.h"
#include "core/recipes/RecipeBook.h"
#include "screens/catalogue/DishCatalogue.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/ProgramFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PickedRowRecorder final : public TotalsWindowPort
{
public:
    void addItem(List list, const QString &line) override
    {
        if (list == List::PickedRows)
            lines.append(line);
    }
    void showTotalsWindow() override { }

    QStringList lines;
};

// The committed table in a program folder of its own, loaded by the
// program's loader.
class ShippedTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(sourcePath(u"data/syokutou.csv"_s), folder.foodTablePath()));
        ASSERT_NO_THROW(tally.LoadFoodTable());
    }

    int rowCount() const { return tally.FoodCount().value_or(1) - 1; }

    ProgramFolder folder;
    PickedRowRecorder window;
    Tally tally{folder.environment(), window};
};

TEST_F(ShippedTable, LoadsEveryLineAsOneWellFormedRecord)
{
    EXPECT_EQ(rowCount(), shippedTableLines().size());
    EXPECT_LT(rowCount(), 900);
    const FoodTable &table = tally.foodTable();
    for (int slot = 1; slot <= rowCount(); ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(table.FoodClass().at(slot).isText());
        EXPECT_TRUE(table.FoodName().at(slot).isText());
        EXPECT_TRUE(table.FoodSugar().at(slot).isNumber());
        EXPECT_TRUE(table.FoodSalt().at(slot).isNumber());
        EXPECT_TRUE(table.FoodKcal().at(slot).isNumber());
    }
}

TEST_F(ShippedTable, EveryDishOfTheCatalogueCountsExactlyItsOwnRow)
{
    QSet<QString> counted;
    for (const DishEntry &dish : dishCatalogue()) {
        const QString name = QString::fromUtf8(dish.dishName);
        window.lines.clear();
        tally.SelectDish(name);
        EXPECT_EQ(window.lines.size(), 1) << "rows found by " << dish.page << ' ' << dish.pictureBox << ' '
                                          << name.toStdString() << ": " << window.lines.join(u" / ").toStdString();
        for (const QString &line : std::as_const(window.lines))
            counted.insert(line);
    }
    EXPECT_EQ(dishCatalogue().size(), 171u);
    // The 171 clicks counted 171 different rows: none by two dishes.
    EXPECT_EQ(counted.size(), 171);
}

// The photographed dishes' rows come first and stay exactly as they were
// shipped before the everyday foods joined them: the same bytes, whose
// SHA-256 this is.
TEST(ShippedTableFile, BeginsWithThePhotographedRowsByteForByte)
{
    const QByteArray bytes = readBytes(sourcePath(u"data/syokutou.csv"_s));
    qsizetype end = 0;
    for (int line = 1; line <= 171; ++line) {
        const qsizetype lineEnd = bytes.indexOf("\r\n", end);
        ASSERT_GE(lineEnd, 0) << "the table ends before line " << line;
        end = lineEnd + 2;
    }
    EXPECT_EQ(QCryptographicHash::hash(bytes.first(end), QCryptographicHash::Sha256).toHex(),
              QByteArray("d465e31262f92146cfb7d562e2ebc2b9cedd2bc5bea1359bdb60dbc1bc574692"));
}

TEST_F(ShippedTable, LeavesTwoHundredLinesForTheUsersOwnFoods)
{
    EXPECT_LE(rowCount(), 900 - 200);
}

TEST_F(ShippedTable, EveryRowHasTheRecipeTheProgramCarries)
{
    const RecipeBook &book = RecipeBook::shipped();
    ASSERT_TRUE(book.isAvailable()) << book.problem().toStdString();
    EXPECT_EQ(qsizetype(book.entries().size()), rowCount());
    const FoodTable &table = tally.foodTable();
    for (int slot = 1; slot <= rowCount(); ++slot) {
        const RecipeEntry *recipe =
            book.find(table.FoodClass().at(slot), table.FoodName().at(slot), table.FoodSugar().at(slot),
                      table.FoodSalt().at(slot), table.FoodKcal().at(slot));
        ASSERT_NE(recipe, nullptr) << "no recipe gives row " << slot << ' '
                                   << table.FoodName().at(slot).toString().toStdString();
        EXPECT_FALSE(recipe->reading.isEmpty());
        EXPECT_FALSE(recipe->serving.isEmpty());
        EXPECT_FALSE(recipe->foods.isEmpty());
    }
}

// What the breakdown lists adds up, rounded as the table rounds, to the
// very figures the row holds; and the row as counted at ×1 is the row.
TEST_F(ShippedTable, EveryRowsBreakdownSumsToTheRow)
{
    const RecipeBook &book = RecipeBook::shipped();
    ASSERT_TRUE(book.isAvailable()) << book.problem().toStdString();
    const FoodTable &table = tally.foodTable();
    for (int slot = 1; slot <= rowCount(); ++slot) {
        const FoodRow row = table.row(slot);
        const DishBreakdown breakdown(row, Portion(), book);
        const auto sums = FieldValue(double(breakdown.sumSugarTenths()) / 10).toString() + u' ' +
            FieldValue(double(breakdown.sumSaltTenths()) / 10).toString() + u' ' +
            FieldValue(double(breakdown.sumKcal())).toString();
        EXPECT_EQ(sums, row.sugar().toString() + u' ' + row.salt().toString() + u' ' + row.kcal().toString())
            << "slot " << slot << ' ' << row.name().toString().toStdString() << ' '
            << (breakdown.kind() == DishBreakdown::Kind::Recipe ? "" : "has no recipe");
    }
}

// Soups are broth through and through; noodles and rice may be served in
// it; nothing else has any.
TEST(ShippedRecipes, BrothIsMarkedInSoupsAndOnlyInDishesServedInIt)
{
    const RecipeBook &book = RecipeBook::shipped();
    ASSERT_TRUE(book.isAvailable()) << book.problem().toStdString();
    const QStringList servedInBroth{u"汁物"_s, u"麺類"_s, u"主食"_s};
    for (const RecipeEntry &entry : book.entries()) {
        SCOPED_TRACE(entry.name.toStdString());
        if (entry.foodClass == u"汁物") {
            EXPECT_TRUE(entry.hasBroth());
        }
        if (entry.hasBroth()) {
            EXPECT_TRUE(servedInBroth.contains(entry.foodClass)) << entry.foodClass.toStdString();
        }
    }
}

TEST_F(ShippedTable, DishesWhoseCaptionDiffersFindTheirRowsByDishName)
{
    for (const char16_t *dishName : {u"４色ナムル", u"ブドウ酒・白", u"ゴーヤーチャンプル",
                                     u"ZERO・ノンシュガーチョコレート", u"糖質オフ・スイートチョコレート"}) {
        window.lines.clear();
        tally.SelectDish(QString::fromUtf16(dishName));
        EXPECT_EQ(window.lines.size(), 1) << QString::fromUtf16(dishName).toStdString();
    }
}

}  // namespace
