#pragma once

#include "screens/diary/Nutrient.h"

#include <QString>

#include <array>

// Targets that set a daily limit in one step, each with where it comes
// from. A preset sets its one amount and leaves the others as they are.
struct LimitPreset {
    const char *key;  // as kept in food-tally.ini
    const char16_t *label;
    Nutrient nutrient;
    double limit;
    const char16_t *source;
};

inline constexpr std::array<LimitPreset, 4> LimitPresets{{
    {.key = "men",
     .label = u"男性（塩分 7.5 g 未満）",
     .nutrient = Nutrient::Salt,
     .limit = 7.5,
     .source = u"日本人の食事摂取基準（2020年版）（厚生労働省）: 食塩相当量の目標量、成人男性 7.5 g 未満"},
    {.key = "women",
     .label = u"女性（塩分 6.5 g 未満）",
     .nutrient = Nutrient::Salt,
     .limit = 6.5,
     .source = u"日本人の食事摂取基準（2020年版）（厚生労働省）: 食塩相当量の目標量、成人女性 6.5 g 未満"},
    {.key = "hypertension",
     .label = u"高血圧（塩分 6 g 未満）",
     .nutrient = Nutrient::Salt,
     .limit = 6.0,
     .source = u"日本高血圧学会 高血圧治療ガイドライン2019: 減塩目標 1日 6 g 未満"},
    {.key = "locabo",
     .label = u"ロカボ（糖量 1日 70〜130 g）",
     .nutrient = Nutrient::Sugar,
     .limit = 130.0,
     .source = u"ロカボ（食・楽・健康協会）: 糖質 1日 70〜130 g。上限の 130 g を使います"},
}};

namespace LimitPresetText {

// The preset of that key, or null (none chosen, or a key of another version).
const LimitPreset *find(const QString &key);
// "女性（塩分 6.5 g 未満）: 日本人の食事摂取基準…", for the printed record.
QString note(const LimitPreset &preset);

}  // namespace LimitPresetText
