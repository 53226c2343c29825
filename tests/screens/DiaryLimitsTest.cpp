/*
 * Checks the diary's daily limits: their defaults, typing and clearing them, their storage in an
 * INI file beside the data, and their survival across a restart. A restart is a second Program on
 * the same folder, with the diary shown directly instead of through the menu. A failed save must
 * leave the old limit in use. A table of cases ties the over-limit rule to the figures the window
 * shows. Another checks typing a number over the box's "none" text from each cursor position.
 */
#include "tests/screens/DiaryFixture.h"

#include "screens/WindowNames.h"
#include "screens/diary/DayTableModel.h"
#include "screens/diary/DiaryChart.h"
#include "screens/diary/LimitsBox.h"
#include "screens/diary/MealDiaryWindow.h"
#include "tests/screens/MessageBoxAnswerer.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QSettings>
#include <QTableView>
#include <QTest>

namespace {

using DiaryLimitsTest = DiaryFixture;

// The program as started anew on the same folder, its diary open.
struct Restarted {
    // Members are built in declaration order, so environment exists before program is made from
    // it. Swapping the two declarations would pass program an environment not yet built.
    explicit Restarted(const QString &folder)
        : environment(folder)
        , program(environment)
    {
        // Shown directly, without the menu's button.
        program.windows().show(WindowNames::Diary);
    }
    MealDiaryWindow *diary() { return &program.windows().ref<MealDiaryWindow>(WindowNames::Diary); }
    FixedEnvironment environment;
    Program program;
};

QString limitText(MealDiaryWindow *diary, Nutrient nutrient)
{
    return diary->findChild<QDoubleSpinBox *>(LimitsBox::spinBoxName(nutrient))->text();
}

}  // namespace

TEST_F(DiaryLimitsTest, DefaultsShowBeforeTheUserSetsAny)
{
    openDiary();
    EXPECT_EQ(limitBoxText(Nutrient::Sugar), QStringLiteral("130.0"));
    EXPECT_EQ(limitBoxText(Nutrient::Salt), QStringLiteral("7.5"));
    // Energy has no default limit.
    EXPECT_EQ(limitBoxText(Nutrient::Kcal), QStringLiteral("なし"));
}

TEST_F(DiaryLimitsTest, ALimitSetIsUsedAtOnceAndKeptAfterARestart)
{
    writeMealLog({logLine(QStringLiteral("2026/12/03"), QStringLiteral("定食"), 100, 6, 1900)});
    openDiary();
    // 1900 kcal is not over while energy has no limit.
    ASSERT_EQ(cell(daysTable(), 0, DayTableModel::OverColumn), QString());

    typeLimit(Nutrient::Kcal, QStringLiteral("1800"));
    typeLimit(Nutrient::Salt, QStringLiteral("5.5"));
    // Salt 6 exceeds 5.5 and 1900 exceeds 1800, while sugar 100 stays under its default 130.
    EXPECT_EQ(cell(daysTable(), 0, DayTableModel::OverColumn), QStringLiteral("超過: 塩分・カロリー"));
    chooseChartNutrient(Nutrient::Kcal);
    ASSERT_NE(limitLine(), nullptr);
    EXPECT_DOUBLE_EQ(limitLine()->at(0).y(), 1800);
    // The last bar is the fixed day, now in the over set.
    EXPECT_EQ(bars(DiaryChart::OverSetName).last(), 1900);

    // Beside the data files, readable by anyone who looks.
    const QSettings stored(settingsPath(), QSettings::IniFormat);
    // The value is stored as the text typed, not reformatted.
    EXPECT_EQ(stored.value(QStringLiteral("limits/energy")).toString(), QStringLiteral("1800"));
    EXPECT_EQ(stored.value(QStringLiteral("limits/salt")).toString(), QStringLiteral("5.5"));

    closeWithCloseBox(WindowNames::Diary);
    Restarted again(folder().path());
    EXPECT_EQ(limitText(again.diary(), Nutrient::Kcal), QStringLiteral("1800"));
    EXPECT_EQ(limitText(again.diary(), Nutrient::Salt), QStringLiteral("5.5"));
    // Sugar, never typed, keeps its default after the restart.
    EXPECT_EQ(limitText(again.diary(), Nutrient::Sugar), QStringLiteral("130.0"));
    auto *days = again.diary()->findChild<QTableView *>(QStringLiteral("daysTable"));
    EXPECT_EQ(cell(days, 0, DayTableModel::OverColumn), QStringLiteral("超過: 塩分・カロリー"));
}

TEST_F(DiaryLimitsTest, AClearedLimitMarksNothingAndStaysClearedAfterARestart)
{
    writeMealLog({logLine(QStringLiteral("2026/12/03"), QStringLiteral("ラーメン"), 60, 8.5, 500)});
    openDiary();
    // Salt 8.5 is over the default 7.5 before anything is changed.
    ASSERT_EQ(cell(daysTable(), 0, DayTableModel::OverColumn), QStringLiteral("超過: 塩分"));

    clearLimit(Nutrient::Salt);
    EXPECT_EQ(limitBoxText(Nutrient::Salt), QStringLiteral("なし"));
    EXPECT_EQ(cell(daysTable(), 0, DayTableModel::OverColumn), QString());
    chooseChartNutrient(Nutrient::Salt);
    EXPECT_EQ(limitLine(), nullptr);
    // The fixed day's bar leaves the over set once there is no limit.
    EXPECT_EQ(bars(DiaryChart::OverSetName).last(), 0);

    closeWithCloseBox(WindowNames::Diary);
    Restarted again(folder().path());
    EXPECT_EQ(limitText(again.diary(), Nutrient::Salt), QStringLiteral("なし"));
    auto *days = again.diary()->findChild<QTableView *>(QStringLiteral("daysTable"));
    EXPECT_EQ(cell(days, 0, DayTableModel::OverColumn), QString());
}

TEST_F(DiaryLimitsTest, ALimitThatCannotBeSavedIsSaidAndTheOldOneStays)
{
    writeMealLog({logLine(QStringLiteral("2026/12/03"), QStringLiteral("ラーメン"), 60, 8.5, 500)});
    // A folder where the settings file should be: no one can write it.
    ASSERT_TRUE(QDir().mkpath(settingsPath()));
    openDiary();

    // Answers the expected warning with Ok and records each box shown.
    MessageBoxAnswerer answerer({QMessageBox::Ok});
    typeLimit(Nutrient::Salt, QStringLiteral("9"));
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(answerer.seen()[0].text.contains(QStringLiteral("保存できません")))
        << qPrintable(answerer.seen()[0].text);
    // The box shows the old value again, and the day is still judged against it.
    EXPECT_EQ(limitBoxText(Nutrient::Salt), QStringLiteral("7.5"));
    EXPECT_EQ(cell(daysTable(), 0, DayTableModel::OverColumn), QStringLiteral("超過: 塩分"));
    EXPECT_TRUE(reports().empty());
    EXPECT_FALSE(ended());
}

namespace {

// One case: an amount and a limit for a nutrient, the text the amount must show as, and whether it
// counts as over.
struct ShownCase {
    Nutrient nutrient;
    double amount;
    double limit;
    const char *shown;
    bool over;
};

}  // namespace

// A day is over its limit exactly when the figure shown is above the limit
// shown, also for sums that fall on a half of the last digit shown.
TEST(DailyLimitsRounding, OverExactlyWhenTheShownFigureIsAboveTheLimit)
{
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    // Energy shows no decimals: 2000.5 shows 2001 and is over, while 2000.49 shows 2000 and is
    // not. Sugar shows one decimal, so 130.05 reads 130.1 and is over.
    const ShownCase cases[] = {
        {Nutrient::Salt, 7.55, 7.5, "7.5", false},       // stored just below 7.55
        {Nutrient::Salt, 3.1 + 4.45, 7.5, "7.6", true},  // just above 7.55
        {Nutrient::Salt, 0.1 * 75, 7.5, "7.5", false},
        {Nutrient::Salt, 7.5 + 1e-9, 7.5, "7.5", false},
        {Nutrient::Salt, 7.56, 7.5, "7.6", true},
        {Nutrient::Salt, 7.6, 7.55, "7.6", true},  // a limit written by hand shows as 7.5
        {Nutrient::Salt, 7.5, 7.55, "7.5", false},
        {Nutrient::Sugar, 130.05, 130, "130.1", true},
        {Nutrient::Sugar, 130.049, 130, "130.0", false},
        {Nutrient::Kcal, 2000.5, 2000, "2001", true},
        {Nutrient::Kcal, 2000.4999, 2000, "2000", false},
        {Nutrient::Kcal, 2000.49, 2000, "2000", false},
        {Nutrient::Salt, -0.04, 7.5, "0.0", false},
    };
    for (const ShownCase &c : cases) {
        DailyLimits limits;
        limits.setLimit(c.nutrient, c.limit);
        const QString shown = NutrientText::amount(c.nutrient, c.amount);
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.amount;
        EXPECT_EQ(limits.exceeds(c.nutrient, c.amount), c.over) << c.amount << " against " << c.limit;
        // Ties the rule to the display: over exactly when the shown amount, read back as a number,
        // is above the shown limit.
        EXPECT_EQ(limits.exceeds(c.nutrient, c.amount),
                  shown.toDouble() > NutrientText::amount(c.nutrient, c.limit).toDouble())
            << c.amount;
    }
    QLocale::setDefault(before);
}

// Clicking into a box that reads なし and typing a number sets that limit,
// wherever the cursor stood in なし; nothing needs selecting first.
TEST_F(DiaryLimitsTest, ANumberTypedOverNoneSetsTheLimit)
{
    openDiary();
    // cursor only labels the case in failure traces.
    struct Case {
        const char *cursor;
        QList<Qt::Key> keys;  // after the click
        Nutrient nutrient;
        QString typed;
        QString shown;
    };
    // Sugar shows one decimal, so a typed 90 reads back as 90.0, while energy shows none.
    const QList<Case> cases{
        {"where the click put it", {}, Nutrient::Kcal, QStringLiteral("1800"), QStringLiteral("1800")},
        {"before な", {Qt::Key_Home}, Nutrient::Kcal, QStringLiteral("2000"), QStringLiteral("2000")},
        {"between な and し", {Qt::Key_Home, Qt::Key_Right}, Nutrient::Salt, QStringLiteral("6.5"), QStringLiteral("6.5")},
        {"after し", {Qt::Key_End}, Nutrient::Sugar, QStringLiteral("90"), QStringLiteral("90.0")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cursor);
        // Each case clears its limit first, so the box reads none whatever an earlier case set.
        clearLimit(c.nutrient);
        ASSERT_EQ(limitBoxText(c.nutrient), QStringLiteral("なし"));
        auto *edit = diary()->findChild<QDoubleSpinBox *>(LimitsBox::spinBoxName(c.nutrient))->findChild<QLineEdit *>();
        QTest::mouseClick(edit, Qt::LeftButton);
        for (Qt::Key key : c.keys)
            QTest::keyClick(edit, key);
        QTest::keyClicks(edit, c.typed);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(limitBoxText(c.nutrient), c.shown);
        const QSettings stored(settingsPath(), QSettings::IniFormat);
        // The stored value is the text as typed, under the nutrient's own settings key.
        EXPECT_EQ(stored.value(QStringLiteral("limits/") + QLatin1StringView(facts(c.nutrient).key)).toString(), c.typed);
    }
}
