/*
 * Looks a preset up by its key and writes one as label and source for the printed record.
 */
#include "screens/diary/LimitPresets.h"

namespace LimitPresetText {

// Goes through the presets in order; the first with that key is returned.
const LimitPreset *find(const QString &key)
{
    for (const LimitPreset &preset : LimitPresets) {
        if (key == QLatin1StringView(preset.key))
            return &preset;
    }
    return nullptr;
}

QString note(const LimitPreset &preset)
{
    return QString::fromUtf16(preset.label) + QStringLiteral("　出典: ") + QString::fromUtf16(preset.source);
}

}  // namespace LimitPresetText
