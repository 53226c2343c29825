#pragma once

#include "screens/diary/DailyLimits.h"

#include <QSize>
#include <QString>

#include <optional>

// The diary's settings in food-tally.ini (ProgramFiles::settings), beside
// the food table and the meal log. A limit never set takes its default; a cleared one is stored as
// empty, so that it stays cleared after a restart.
class DiarySettings
{
public:
    explicit DiarySettings(const QString &programFolder);

    QString filePath() const { return m_path; }

    DailyLimits limits() const;
    // False when the file could not be written; the old value then stays.
    bool saveLimit(Nutrient nutrient, std::optional<double> value);

    // The key of the limit preset chosen (LimitPresets), or empty.
    QString preset() const;
    bool savePreset(const QString &key);

    struct WindowShape {
        QSize size;
        bool maximised = false;
    };
    std::optional<WindowShape> windowShape() const;
    bool saveWindowShape(const WindowShape &shape);

private:
    QString m_path;
};
