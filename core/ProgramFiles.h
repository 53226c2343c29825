#pragma once

#include <QString>

// The user's files, all in the program folder so that one folder holds
// them: the food table, the meal log, the log as it was before the latest
// removal of an entry, and the diary's settings. Names and paths only;
// reading and writing belong to those who use them.
class ProgramFiles final
{
public:
    static constexpr const char *FoodTableName = "syokutou.csv";
    static constexpr const char *MealLogName = "syokujikiroku.csv";
    static constexpr const char *SettingsName = "food-tally.ini";

    // The folder as ProgramEnvironment gives it, with no trailing separator.
    explicit ProgramFiles(QString folder);

    const QString &folder() const { return m_folder; }
    QString foodTable() const { return path(FoodTableName); }
    QString mealLog() const { return path(MealLogName); }
    QString settings() const { return path(SettingsName); }

    // The copy that a rewrite of a log keeps beside it.
    static QString backupOf(const QString &logPath);

private:
    QString path(const char *name) const;

    QString m_folder;
};
