#include "screens/diary/DiarySettings.h"

#include "core/ProgramFiles.h"

#include <QSettings>

namespace {

QString limitKey(Nutrient nutrient)
{
    return QStringLiteral("limits/") + QLatin1StringView(facts(nutrient).key);
}

const QString PresetKey = QStringLiteral("limits/preset");
const QString SizeKey = QStringLiteral("diary/size");
const QString MaximisedKey = QStringLiteral("diary/maximised");

// QSettings only says whether it could write once it has synced.
bool written(QSettings &settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// Writes one value, or leaves the file and what QSettings holds of it as
// they were: QSettings keeps an unwritten change in memory for every later
// reader of the file and would write it at the next chance.
bool writeOrTakeBack(const QString &path, const QString &key, const QVariant &value)
{
    QSettings settings(path, QSettings::IniFormat);
    const QVariant before = settings.value(key);
    settings.setValue(key, value);
    if (written(settings))
        return true;
    if (before.isValid())
        settings.setValue(key, before);
    else
        settings.remove(key);
    return false;
}

}  // namespace

DiarySettings::DiarySettings(const QString &programFolder)
    : m_path(ProgramFiles(programFolder).settings())
{
}

DailyLimits DiarySettings::limits() const
{
    const QSettings settings(m_path, QSettings::IniFormat);
    DailyLimits limits = DailyLimits::defaults();
    for (Nutrient nutrient : AllNutrients) {
        const QString key = limitKey(nutrient);
        if (!settings.contains(key))
            continue;
        const QString text = settings.value(key).toString().trimmed();
        if (text.isEmpty()) {
            limits.setLimit(nutrient, std::nullopt);
            continue;
        }
        // Written by this class with a '.' whatever the locale; a value
        // mangled by hand keeps the default rather than losing the limit.
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (ok && value > 0)
            limits.setLimit(nutrient, value);
    }
    return limits;
}

bool DiarySettings::saveLimit(Nutrient nutrient, std::optional<double> value)
{
    return writeOrTakeBack(m_path, limitKey(nutrient), value ? QString::number(*value, 'g', 10) : QString());
}

QString DiarySettings::preset() const
{
    return QSettings(m_path, QSettings::IniFormat).value(PresetKey).toString();
}

bool DiarySettings::savePreset(const QString &key)
{
    return writeOrTakeBack(m_path, PresetKey, key);
}

std::optional<DiarySettings::WindowShape> DiarySettings::windowShape() const
{
    const QSettings settings(m_path, QSettings::IniFormat);
    const QSize size = settings.value(SizeKey).toSize();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return WindowShape{size, settings.value(MaximisedKey).toBool()};
}

bool DiarySettings::saveWindowShape(const WindowShape &shape)
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(SizeKey, shape.size);
    settings.setValue(MaximisedKey, shape.maximised);
    return written(settings);
}
