/*
 * Checks the diary's limit presets. A preset is applied only when it is chosen in the list and the
 * use button is pressed. It then sets its one limit, shows its source and is remembered after a
 * restart. Merely moving through the list changes no limit. Typing a different value for the
 * preset's own nutrient turns the choice back to the user's own. The table below pairs each
 * preset's label with its nutrient, the limit text expected and a part of its source's text.
 */
#include "tests/screens/DiaryFixture.h"

#include "screens/WindowNames.h"
#include "screens/diary/LimitPresets.h"
#include "screens/diary/MealDiaryWindow.h"
#include "screens/startup/Program.h"
#include "tests/support/FixedEnvironment.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

using DiaryPresetsTest = DiaryFixture;

QComboBox *presetChoice(MealDiaryWindow *diary)
{
    return diary->findChild<QComboBox *>(QStringLiteral("limitPresetChoice"));
}

// Steps with arrow keys to the label and then presses the use button; a label missing from the
// list fails before any key is sent.
void choose(MealDiaryWindow *diary, const QString &label)
{
    QComboBox *box = presetChoice(diary);
    const int wanted = box->findText(label);
    ASSERT_GE(wanted, 0) << label.toStdString();
    while (box->currentIndex() < wanted)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > wanted)
        QTest::keyClick(box, Qt::Key_Up);
    QTest::mouseClick(diary->findChild<QPushButton *>(QStringLiteral("usePresetButton")), Qt::LeftButton);
}

// One preset: its label in the list, the nutrient it sets, the text its limit shows and a part of
// the source text shown for it.
struct PresetCase {
    const char *label;
    Nutrient nutrient;
    const char *limitShown;
    const char *sourceHas;
};

// Each preset, the one limit it sets, and the source it names.
const PresetCase Cases[] = {
    {"男性（塩分 7.5 g 未満）", Nutrient::Salt, "7.5", "日本人の食事摂取基準（2020年版）"},
    {"女性（塩分 6.5 g 未満）", Nutrient::Salt, "6.5", "日本人の食事摂取基準（2020年版）"},
    {"高血圧（塩分 6 g 未満）", Nutrient::Salt, "6.0", "日本高血圧学会 高血圧治療ガイドライン2019"},
    {"ロカボ（糖量 1日 70〜130 g）", Nutrient::Sugar, "130.0", "食・楽・健康協会"},
};

}  // namespace

TEST_F(DiaryPresetsTest, EachPresetSetsItsLimitNamesItsSourceAndIsKeptAfterARestart)
{
    // Each pass opens and closes the diary itself, so every case works on a new window.
    for (const PresetCase &c : Cases) {
        SCOPED_TRACE(c.label);
        openDiary();
        // Start from limits of the user's own, so that the preset's shows.
        typeLimit(Nutrient::Salt, QStringLiteral("9"));
        typeLimit(Nutrient::Sugar, QStringLiteral("200"));
        typeLimit(Nutrient::Kcal, QStringLiteral("1800"));
        choose(diary(), QString::fromUtf8(c.label));

        EXPECT_EQ(limitBoxText(c.nutrient), QString::fromUtf8(c.limitShown));
        EXPECT_TRUE(diary()
                        ->findChild<QLabel *>(QStringLiteral("limitPresetSource"))
                        ->text()
                        .contains(QString::fromUtf8(c.sourceHas)));
        // The others stay as the user set them.
        EXPECT_EQ(limitBoxText(Nutrient::Kcal), QStringLiteral("1800"));
        // Salt presets leave sugar at the typed 200; the sugar preset leaves salt at the typed 9.
        EXPECT_EQ(limitBoxText(c.nutrient == Nutrient::Salt ? Nutrient::Sugar : Nutrient::Salt),
                  c.nutrient == Nutrient::Salt ? QStringLiteral("200.0") : QStringLiteral("9.0"));

        closeWithCloseBox(WindowNames::Diary);
        FixedEnvironment environment(folder().path());
        // A second program on the same folder stands for a restart.
        Program again(environment);
        again.windows().show(WindowNames::Diary);
        auto *restarted = &again.windows().ref<MealDiaryWindow>(WindowNames::Diary);
        // The restarted diary shows the kept preset as chosen.
        EXPECT_EQ(presetChoice(restarted)->currentText(), QString::fromUtf8(c.label));
        const QSettings stored(settingsPath(), QSettings::IniFormat);
        // The stored preset value must lead back through find to a preset; null would mean it
        // names none.
        const LimitPreset *kept = LimitPresetText::find(stored.value(QStringLiteral("limits/preset")).toString());
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(QString::fromUtf16(kept->label), QString::fromUtf8(c.label));
    }
}

TEST_F(DiaryPresetsTest, PresetsPassedOverInTheListChangeNothing)
{
    openDiary();
    QComboBox *box = presetChoice(diary());
    // Arrow keys reach the last entry, but the use button is never pressed.
    while (box->currentIndex() < box->count() - 1)
        QTest::keyClick(box, Qt::Key_Down);
    // Both limits keep their defaults.
    EXPECT_EQ(limitBoxText(Nutrient::Salt), QStringLiteral("7.5"));
    EXPECT_EQ(limitBoxText(Nutrient::Sugar), QStringLiteral("130.0"));
    // Only the source label follows the highlighted preset.
    EXPECT_TRUE(
        diary()->findChild<QLabel *>(QStringLiteral("limitPresetSource"))->text().contains(QStringLiteral("ロカボ")));
}

TEST_F(DiaryPresetsTest, ChangingThePresetsAmountByHandLeavesThePreset)
{
    openDiary();
    choose(diary(), QStringLiteral("女性（塩分 6.5 g 未満）"));
    typeLimit(Nutrient::Kcal, QStringLiteral("1600"));
    EXPECT_EQ(presetChoice(diary())->currentText(), QStringLiteral("女性（塩分 6.5 g 未満）"))
        << "another amount is not the preset's";
    typeLimit(Nutrient::Salt, QStringLiteral("7"));
    // Salt 7 differs from the preset's 6.5, so the choice turns to the user's own entry, and the
    // preset is stored as empty.
    EXPECT_EQ(presetChoice(diary())->currentText(), QStringLiteral("自分で決める"));
    EXPECT_EQ(limitBoxText(Nutrient::Salt), QStringLiteral("7.0"));
    const QSettings stored(settingsPath(), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("limits/preset")).toString(), QString());
}
