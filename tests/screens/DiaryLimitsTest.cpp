#include "DiaryFixture.h"

#include "DayTableModel.h"
#include "DiaryChart.h"
#include "LimitsBox.h"
#include "MealDiaryWindow.h"
#include "MessageBoxAnswerer.h"
#include "WindowNames.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QLineSeries>
#include <QSettings>
#include <QTableView>

namespace {

using DiaryLimitsTest = DiaryFixture;

// The program as started anew on the same folder, its diary open.
struct Restarted {
    explicit Restarted(const QString &folder)
        : environment(folder), program(environment)
    {
        program.windows().show(WindowNames::Diary);
    }
    MealDiaryWindow *diary()
    {
        return &program.windows().ref<MealDiaryWindow>(WindowNames::Diary);
    }
    FixedEnvironment environment;
    Program program;
};

QString limitText(MealDiaryWindow *diary, Nutrient nutrient)
{
    return diary->findChild<QDoubleSpinBox *>(LimitsBox::spinBoxName(nutrient))->text();
}

}

TEST_F(DiaryLimitsTest, DefaultsShowBeforeTheUserSetsAny)
{
    openDiary();
    EXPECT_EQ(limitBoxText(Nutrient::Sugar), QStringLiteral("130.0"));
    EXPECT_EQ(limitBoxText(Nutrient::Salt), QStringLiteral("7.5"));
    EXPECT_EQ(limitBoxText(Nutrient::Energy), QStringLiteral("なし"));
}

TEST_F(DiaryLimitsTest, ALimitSetIsUsedAtOnceAndKeptAfterARestart)
{
    writeMealLog({logLine(QStringLiteral("2026/12/03"), QStringLiteral("定食"), 100, 6, 1900)});
    openDiary();
    ASSERT_EQ(cell(daysTable(), 0, DayTableModel::OverColumn), QString());

    typeLimit(Nutrient::Energy, QStringLiteral("1800"));
    typeLimit(Nutrient::Salt, QStringLiteral("5.5"));
    EXPECT_EQ(cell(daysTable(), 0, DayTableModel::OverColumn), QStringLiteral("超過: 塩分・カロリー"));
    chooseChartNutrient(Nutrient::Energy);
    ASSERT_NE(limitLine(), nullptr);
    EXPECT_DOUBLE_EQ(limitLine()->at(0).y(), 1800);
    EXPECT_EQ(bars(DiaryChart::OverSetName).last(), 1900);

    // Beside the data files, readable by anyone who looks.
    const QSettings stored(settingsPath(), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("limits/energy")).toString(), QStringLiteral("1800"));
    EXPECT_EQ(stored.value(QStringLiteral("limits/salt")).toString(), QStringLiteral("5.5"));

    closeWithCloseBox(WindowNames::Diary);
    Restarted again(folder().path());
    EXPECT_EQ(limitText(again.diary(), Nutrient::Energy), QStringLiteral("1800"));
    EXPECT_EQ(limitText(again.diary(), Nutrient::Salt), QStringLiteral("5.5"));
    EXPECT_EQ(limitText(again.diary(), Nutrient::Sugar), QStringLiteral("130.0"));
    auto *days = again.diary()->findChild<QTableView *>(QStringLiteral("daysTable"));
    EXPECT_EQ(cell(days, 0, DayTableModel::OverColumn), QStringLiteral("超過: 塩分・カロリー"));
}

TEST_F(DiaryLimitsTest, AClearedLimitMarksNothingAndStaysClearedAfterARestart)
{
    writeMealLog({logLine(QStringLiteral("2026/12/03"), QStringLiteral("ラーメン"), 60, 8.5, 500)});
    openDiary();
    ASSERT_EQ(cell(daysTable(), 0, DayTableModel::OverColumn), QStringLiteral("超過: 塩分"));

    clearLimit(Nutrient::Salt);
    EXPECT_EQ(limitBoxText(Nutrient::Salt), QStringLiteral("なし"));
    EXPECT_EQ(cell(daysTable(), 0, DayTableModel::OverColumn), QString());
    chooseChartNutrient(Nutrient::Salt);
    EXPECT_EQ(limitLine(), nullptr);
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

    MessageBoxAnswerer answerer({QMessageBox::Ok});
    typeLimit(Nutrient::Salt, QStringLiteral("9"));
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(answerer.seen()[0].text.contains(QStringLiteral("保存できません"))) << qPrintable(answerer.seen()[0].text);
    EXPECT_EQ(limitBoxText(Nutrient::Salt), QStringLiteral("7.5"));
    EXPECT_EQ(cell(daysTable(), 0, DayTableModel::OverColumn), QStringLiteral("超過: 塩分"));
    EXPECT_TRUE(reports().empty());
    EXPECT_FALSE(ended());
}
